#pragma once
// Distribution groups and marks for the best-distribution search, captions of test plans and
// report sections, the chart caption of the lifetime characteristic, the project period check
// and the remembered parameters of earlier fits.

#include "basistypen.h"

#include <QString>
#include <array>

// Parameters of two earlier fits remembered by the analysis frames.
struct TParameterMerker {
    bool gueltig = false;
    std::array<Extended, 6> werte{};
};
extern TParameterMerker ParameterMerker;

// Number of model numbers: 40 with the series types, else 30 with the test distributions,
// else 21.
Integer VerteilungsAnzahl(bool mitTests, bool mitReihen);
// Group 0 accepts 1..21 and 37..40, group 1 accepts 1..21, group 2 accepts 37..40, any other
// group every number; the test distributions 27..30 exactly when `testsZulassen`.
bool VerteilungsTypGueltig(Integer gruppe, Integer n, bool testsZulassen);
// Marks 1..40 of `FuMark`: 1 for 1..21, 27..30 and 37..40, 0 for the placeholders.
void AlleVerteilungenMarkieren();
// 0 "Beste Verteilung", 1 parametric, 2 non-parametric, other kinds empty.
void BesteVerteilungText(Integer art, QString& text);
// The caption of a test-plan kind 1..4, "Ungültige Versuchsplanart" otherwise.
void VersuchsplanText(Integer art, QString& text);
// The report section number of an analysis kind (plus a positive offset); returns the kind.
Integer AbschnittsNummerNachArt(Integer art, Integer& nummer, Integer versatz);
// Section number of an analysis letter D, F, Q, E, A, W with offset a + b; other letters
// leave the number unchanged.
void AbschnittsNummer(QChar buchstabe, Integer& nummer, Integer a, Integer b);
// A text beginning with "* " loses it and clears the companion; a text with a macron also
// clears the companion.
void SternMarkeEntfernen(QString& text, QString& begleiter);
// Clears the headers of the current sample and of the test series.
void StichKoepfeLoeschen();
// Status and test-series number 0, then the current sample and its censored values cleared.
void AnalyseZuruecksetzen();
// The lifetime characteristic of charts: the unit of the loaded sample, else `LD_MERKMAL_GRA`.
void LDMerkmalGrafik(QString& ueberschrift);
// With the flag cleared the text (at most 255 characters) becomes `LD_MERKMAL_GRA`.
void LDMerkmalGrafikSetzen(const QString& text, bool beibehalten);
// Empty project dates become today; when either cannot be read as a date both become today.
void ProjektZeitraumPruefen();
// Sets the option `KlassierungsWahl`.
void KlassierungsWahlSetzen();
// The remembered parameters become invalid and undefined.
void ParameterMerkerLoeschen();
