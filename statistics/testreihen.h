#pragma once
// The twelve built-in demonstration samples ("test series"): their values and headers.
// Series are numbered 1..12, elements 1..count; anything outside gives 9999.

#include "basistypen.h"
#include "kanalkopf.h"

#include <QString>

// Number of built-in test series.
inline constexpr Integer TestreihenAnzahl = 12;
// Value of an element outside a series.
inline constexpr Extended TestreiheKeinWert = 9999;

// Element of a series; `zensiert` asks for the right-censored part (series 12 only).
Extended Testreihenwert(Integer reihe, Integer element, bool zensiert = false);
// As `Testreihenwert`; with `streuen` (and not the censored part) odd elements are raised and
// even ones lowered by 25 %; without the option `MinusZensierung` a negative result becomes 0.
Extended TestreihenwertGestreut(bool streuen, Integer reihe, Integer element, bool zensiert);
// Clears the header and fills it for the series; with `merkmalSetzen` the series' unit becomes
// the lifetime characteristic of charts (`LD_MERKMAL_GRA`).
void TestreihenKopf(Integer reihe, Kanal_Head& kopf, bool merkmalSetzen);
// Fills `TestreihenStichKopf` and gives the one-line description of the series.
void TestreihenBeschreibung(Integer reihe, QString& text);
// The same operation under the name the sample import uses.
void TestreihenText(Integer reihe, QString& text);
