#pragma once
// Result lists: dynamic arrays of tagged values that grow when a higher index is written.

#include "basistypen.h"

#include <source_location>
#include <vector>

// One list element: a type tag and a value (0 byte, 1 integer, 2 long integer, 3 extended).
struct TWeClaRecord {
    Byte FeldTyp = 0;
    union {
        Byte WeKlaByte;
        Integer WeKlaInteger;
        Integer WeKlaLongInt;
        Extended WeKlaExtended;
        Byte WeKlaChar;
    };
    TWeClaRecord() : WeKlaExtended(0) {}
};

using ListMatrix = std::vector<TWeClaRecord>;

// Highest index a list grows to (320 MB of elements); the tables of the evaluations stay far
// below it, so a larger index is a caller's fault, never a reason to take the memory.
inline constexpr Integer ListeMaxIndex = 10000000;

// Makes the list n + 1 elements long (at least 1), keeping existing elements; with
// `freeFirst` the list is emptied first. An n above `ListeMaxIndex` grows nothing and returns
// false (logged with the caller's place).
bool ListeAnlegen(ListMatrix& liste, bool freeFirst, Integer n,
                  std::source_location ort = std::source_location::current());
// Empties the list.
void ListeFreigeben(ListMatrix& liste);
// The extended member of element i, whatever its tag; an index outside the list is the
// caller's fault: logged with the caller's place, the undefined value returned.
Extended ListeWertLesen(const ListMatrix& liste, Integer i,
                        std::source_location ort = std::source_location::current());
// `ListeTypWertSchreiben` with tag 3.
bool ListeWertSchreiben(ListMatrix& liste, Integer i, Extended wert,
                        std::source_location ort = std::source_location::current());
// Grows the list to hold index i, sets the tag and stores the value by tag (0 byte, 1/2
// integer, both rounded half to even; 3 unchanged; other tags store nothing). A negative
// index or one above `ListeMaxIndex`, or for tags 0-2 a value no 64-bit integer holds (undefined, NaN), writes nothing
// and returns false (logged with the caller's place).
bool ListeTypWertSchreiben(ListMatrix& liste, Integer i, Byte typ, Extended wert,
                           std::source_location ort = std::source_location::current());
// The smallest integer not below x.
Extended Aufrunden(Extended x);
