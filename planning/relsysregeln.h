#pragma once
// The rules of the k-out-of-n tab without widgets: which inputs the chosen options show
// (`RelsysAnsichtBestimmen`), the reading of k and n, the reading of all inputs into the record
// with the table of validation rules (`SystemZuvVorgabenLesen`), and the exponential failure
// rate of the result (`RelsysAusfallRate`).

#include "basistypen.h"
#include "relsysbasis.h"

#include <QString>
#include <QStringList>
#include <vector>

// Largest n the tab accepts: every element has a grid row.
inline constexpr Integer RelsysGroessteElementzahl = 10000;

// The item indexes of the tab's radio groups.
struct TRelsysOptionen {
    int redundanz = 0;    // "Heiße Reserve", "Kalte Reserve"
    int berechnung = 0;   // "Mathemat. Modell", "Simulation"
    int reparatur = 0;    // "Nein", "Ja"
    int repFolge = 0;     // "Gleichzeitig (Heiß)", "Nacheinander (Kalt)"
    int ccf = 0;          // "Nein", "Ja"
    int vorgabeArt = 0;   // "Direkte Werteeingabe", "Verteilungsparameter"
    int werteArt = 0;     // probabilities "Sind alle gleich", "Sind unterschiedlich"
    int parameterArt = 0; // distributions "Sind alle gleich", "Sind unterschiedlich"
};

// What the tab shows for a choice of options; `optionen` holds the options as the rules force them.
struct TRelsysAnsicht {
    TRelsysOptionen optionen;
    bool simAnzahl = false;       // runs edit
    bool beta = false;            // common-cause share
    bool parameterArtAktiv = false;
    bool repFolge = false;        // order of repairs
    bool repZeit = false;         // mean repair time (model)
    bool repVerteilung = false;   // repair distribution (simulation)
    bool sicherheit = false;      // safety level of the spare-part demand
    bool vorgabeArtAktiv = false;
    bool werteArt = false;        // shared or individual probabilities
    bool wktAlle = false;         // one probability
    bool wktGrid = false;         // grid of probabilities
    bool parameterArt = false;    // shared or individual distributions
    bool parameterAlle = false;   // one distribution
    bool parameterGrid = false;   // grid of distributions
    bool tAktiv = false;          // mission time
    bool nurExponential = false;  // only the exponential distribution is offered
};

// The view of the options for k and n.
TRelsysAnsicht RelsysAnsichtBestimmen(const TRelsysOptionen& o, Integer k, Integer n);

// Reads k and n: a text that is no whole number from 1 to `RelsysGroessteElementzahl` adds
// "Vorgabe für k ist ungültig" (or n) to `memo`; with both read, n < k adds the line for
// " k und/oder n ". True when both are valid.
bool ElementanzahlenLesen(const QString& kText, const QString& nText, Integer& k, Integer& n, QStringList& memo);

// One row of the distribution grid: type name and the three parameter texts.
struct TRelsysGridZeile {
    QString typ, p1, p2, p3;
};

// The texts and choices of the tab.
struct TRelsysEingabe {
    TRelsysOptionen optionen;
    QString k = QStringLiteral("3"), n = QStringLiteral("4"), simAnzahl = QStringLiteral("1000");
    QString t = QStringLiteral("365"), ldMerkmal = QStringLiteral("Betriebstage");
    QString repZeit = QStringLiteral("1");
    int repTyp = 0; // 0 one-point, 1 exponential, 2 Weibull
    QString repP1, repP2, repP3;
    bool repP3Sichtbar = false;
    QString beta;
    QString wktAlle;
    QStringList wktEinz; // rows 1..n of the probability grid
    int typ = 1;         // shared distribution: 1 exponential, 2 Weibull
    QString p1, p2, p3;
    std::vector<TRelsysGridZeile> zeilen; // rows 1..n of the distribution grid
    QString sicherheit = QStringLiteral("0,9");
    Integer zeitlimit = 120;
};

// Reads the inputs into `v`, checks the rules and lists the failed ones in `memo` ("Fehlerhafte
// Analysevorgaben:", cause, requirement, empty line); with distributions the element
// probabilities at t are computed. Sets the simulation's time limit and, for a simulation with
// repair, the safety level `ErneuRech->fSicherErneu`. A text that is no number (or beyond
// 1e300) adds "Vorgabe für <name> ist ungültig". True ("Analysevorgaben sind fehlerfrei") when
// every text is read and every rule holds.
bool SystemZuvVorgabenLesen(const TRelsysEingabe& e, TRelsysvorgaben& v, QStringList& memo);

// The constant failure rate -ln(R) / t that gives the system reliability R at t; false when
// R is undefined or not in (0, 1] or t <= 0.
bool RelsysAusfallRate(Extended zuver, Extended t, Extended& lambda);
