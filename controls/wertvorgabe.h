#pragma once
// Rules of the value-entry frame: checking an entered value, adding it to the list with its
// function kind, and the texts of the grid's cells. Kind 0 lists function values at given
// times (each with a function kind 1..6, 0 for none), kind 1 quantiles in percent.

#include "quantilliste.h"

#include <QString>
#include <QStringList>

// "F(t)", "R(t)", "f(t)", "Lambda(t)", "H(t)", "ppm(t)" for kinds 1..6; empty otherwise.
QString WertVorgabeFunktionsText(Integer art);
// The list entries of the function choice: "(1) = F(t)" .. "(6) = ppm(t)".
QStringList WertVorgabeFunktionsAuswahl();
// The function text of a list entry: what follows its "=", trimmed.
QString WertVorgabeAuswahlText(const QString& eintrag);

// The OK test of the number field: an empty text asks for the value ("Bitte <caption>
// eingeben !"), a text that is no number is refused, and for quantiles the number / 100 must
// lie strictly between 0 and 1. False with the message when refused.
bool WertVorgabeEingabePruefen(const QString& text, Integer wertArt, const QString& wertText,
                               QString& meldung);

// Adds the value of a text: divided by 100 for quantiles with `normieren`, inserted unsorted,
// and for function values a kind (`funktionsVorgabe` + 1, 0 for none) so both lists stay
// equally long. False (nothing changed) for an empty text or one that is no number.
bool WertVorgabeAddieren(TQuantile& quantile, TIntegerArray& typen, const QString& text,
                         Integer funktionsVorgabe, bool normieren, Integer wertArt);
// Removes one entry from both lists.
void WertVorgabeLoeschen(TQuantile& quantile, TIntegerArray& typen, Integer index);

// Text of a grid cell by the column's data index: 0 row number (and the function text),
// 2 the function kind (function values only), otherwise the entry ("#.##", or percent
// "0.00%" for quantiles).
QString WertVorgabeZellText(const TQuantile& quantile, const TIntegerArray& typen,
                            Integer wertArt, Integer zeile, Integer datenIndex);
