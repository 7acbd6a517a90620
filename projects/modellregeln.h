#pragma once
// Rules of the model selection without widgets: the admissible significance level, the
// comparison range of lifetimes, the restriction of samples with too few events, and the
// distributions a selection list offers with the mapping of its ticks back to numbers.

#include "analyseobjekte.h"

#include <QString>
#include <QStringList>
#include <vector>

// 0.001 <= level < 0.999.
bool SignifikanzGueltig(double niveau);
// The message of a refused level.
QString SignifikanzFehlerText();
// The comparison range holds when its upper point lies above the lower.
bool LDBereichGueltig(Extended minimum, Extended maximum);
// The text of a refused range.
QString LDBereichFehlerText();

// What the number of events leaves of the model choice.
struct TEreignisBeschraenkung {
    bool frei = true; // the model choice is open
    QString hinweis;  // the note shown instead ("" when free)
};
// No sample, or more than one event: free. 0 or 1 events: only a chosen distribution.
TEreignisBeschraenkung EreignisBeschraenkung(bool stichprobeGeladen, Integer ereignisse);

// A model choice and its distribution number (0 for none).
struct TModellWahl {
    int wahl = -1;
    Integer verteilung = 0;
};
// The user's own model choice, kept while a sample with too few events locks the choice.
struct TModellWahlMerker {
    bool gesperrt = false;
    TModellWahl eigene;
};
// Follows the lock for one check of a sample: a lock that starts remembers `aktuell`, a lock
// that ends gives the remembered choice back (true, in `zurueck`); otherwise false.
bool ModellWahlSperreFolgen(TModellWahlMerker& merker, bool frei, const TModellWahl& aktuell,
                            TModellWahl& zurueck);

// Distribution numbers a selection list offers, in number order: 1 .. `VerteilungsAnzahl`
// that are selectable and have a short name.
std::vector<Integer> AuswahlVerteilungsNummern(bool mitTests, bool mitReihen);
// Sets marks 1..n (n = `VerteilungsAnzahl`) from the ticks of the list of `nummern`: 0 for
// every number, 1 for a number whose entry is ticked; mark 0 and marks above n stay. Returns
// the number of ticked distributions.
Integer FumarkAusHaken(const std::vector<Integer>& nummern, const std::vector<bool>& haken,
                       Integer n, TIntAnzFeld& marken);
// Distribution numbers of the parameter list: 1..30 (21 without test distributions) whose
// mark is set, never 22..26, the test distributions 27..30 exactly with `mitTests`.
std::vector<Integer> ParameterListeNummern(const TIntAnzFeld& marken, bool mitTests);
// List entry of a distribution number: "<number>=<short name>".
QString ParameterListenText(Integer nummer);
// The common unit of result items given by their labels; "verschiedene Einheiten" as soon as
// two differ, empty for none.
QString GemeinsameEinheit(const QStringList& bezeichnungen);
