#pragma once
// The six tables of the characteristic-value report database ("Dozaze-RUZ"), column by column:
// characteristic values with targets and limits, recipients, reports, the positions of a report
// (one characteristic value over a period) and the lines and cells a position produced. A
// report (`kwb_r_kennung`) has positions; a position (`kwb_rp_kennung`) refers to one
// characteristic value (`kwb_kw_kennung`) and has lines and cells.

#include "basistypen.h"
#include "feldtypen.h"

#include <QString>
#include <span>

// One column: type, length of a text column (0 otherwise), required (NOT NULL), description,
// the name of an index on it (empty for none) and whether that index is unique.
struct TFieldRecord {
    const char* Name;
    TFieldType FTyp;
    Integer FLang;
    bool FPflicht;
    const char* FBez;
    const char* FIndexBez;
    bool FIndexE;
};

// A table: its name and columns in their order (the first is the autoincrement identifier).
struct TKWBTabelle {
    const char* Name;
    std::span<const TFieldRecord> Felder;
};

// The table names as the database holds them.
inline constexpr const char* KWB_KENNWERTE = "KWB_KENNWERTE";
inline constexpr const char* KWB_EMPFAENGER = "KWB_EMPFAENGER";
inline constexpr const char* KWB_REPORTE = "KWB_REPORTE";
inline constexpr const char* KWB_REPORTPOSITIONEN = "KWB_REPORTPOSITIONEN";
inline constexpr const char* KWB_REPORTZEILEN = "KWB_REPORTZEILEN";
inline constexpr const char* KWB_REPORTZELLEN = "KWB_REPORTZELLEN";

// The definition of one of the six tables (by name, ignoring case); nullptr for any other.
const TKWBTabelle* KWBTabellenDefinition(const QString& tabelle);
// The six in the order they are created: recipients, characteristic values, reports,
// positions, lines, cells.
std::span<const TKWBTabelle> KWBTabellenDefinitionen();
