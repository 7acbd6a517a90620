#pragma once
// Program options and current-sample state that the sample code reads, with their start-up
// values. `StichVorgabenZuruecksetzen` restores those values (start-up and tests).

#include "basistypen.h"
#include "kanalkopf.h"

#include <QString>

// Smallest and largest accepted sample value; 0 means no limit.
extern double LaufMin, LaufMax;
// Smallest sample size the sample checks accept (1).
extern Integer StiMinimum;
// When false, scattered test-series values below 0 become 0 (default true).
extern bool MinusZensierung;
// Number of the built-in test series last used (1).
extern Integer Testreihe;
// Source name of the current sample file.
extern QString Stichprobenfile;
// Lifetime characteristic of the usage presets ("LD-Merkmal: ") and of charts ("Lebensdauer").
extern QString LD_MERKMAL, LD_MERKMAL_GRA;
// Lifetime unit of the sample for conversions (0 lifetime).
extern Integer FIT_Umrechnungsart;
// Folder the file dialogs remembered last (empty: none).
extern QString MerkInitialDir;

// Header of the current sample and of the test series last described.
extern Kanal_Head AktStichKopf, TestreihenStichKopf;
// Number of the built-in test series chosen as current sample, 0 = none.
extern Word TestreihenNummer;
// The sample analysis frames are ready; false after a reset.
extern bool StichAuswertungBereit;
// First value of the sample as read.
extern Extended ErsterStichWert;

// Restores the start-up values above.
void StichVorgabenZuruecksetzen();

// Failure count and test-series number to 0, failure classes 1..100 to 0.
void AusfallKlassenLoeschen();
// Right-censored count and classes to 0.
void RechtsZensLoeschen();
// Left-censored count and classes to 0.
void LinksZensLoeschen();
// Clears the current sample's counts, limits, classes and characteristic values (not the
// data matrix itself).
void StichprobeLoeschen();
// "Testreihe " + number + blank + censoring-kind caption.
void TestreiheText(Integer nummer, Integer zensArt, QString& text);
