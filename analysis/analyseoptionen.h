#pragma once
// Settings of the analysis unit in section "Optionen" of the program INI file: nine
// report-content switches kept in the file, the analysis-method default of the run's readiness
// check, and the name and folder of the last open project.

#include "basistypen.h"
#include "port.h"

#include <QChar>
#include <QString>

// X(name = INI key, default)
#define DURMEX_ANALYSE_SCHALTER(X)                                                             \
    X(DU_Verteilung, true)                                                                     \
    X(DU_ZuvFkt, false)                                                                        \
    X(DU_Dichte, false)                                                                        \
    X(DU_Ausfallrate, true)                                                                    \
    X(DU_Komplexgrafik, false)                                                                 \
    X(DU_Weibull, false)                                                                       \
    X(DU_Verteilungsliste, true)                                                               \
    X(DU_Quantiltabelle, true)                                                                 \
    X(DU_Kenngroessen, true)

// The report-content switches: read and written back unchanged.
#define DURMEX_SCHALTER_DEKLARIEREN(name, vorgabe) extern bool name;
DURMEX_ANALYSE_SCHALTER(DURMEX_SCHALTER_DEKLARIEREN)
#undef DURMEX_SCHALTER_DEKLARIEREN
// 1: the readiness check first asks the model selection for valid model options; other values
// skip that query.
extern Integer DU_Analysemethode;

// The open project's name and folder as the project configuration holds them.
struct TProjektOrt {
    QString name;
    QString ordner;
};
// Reads them; headless: the values kept by this unit.
extern Port<TProjektOrt()> ProjektOrtLesen;
// Sets them; headless: kept by this unit.
extern Port<void(const TProjektOrt&)> ProjektOrtSetzen;
// Sets the default project name and results folder (used when a stored folder is missing);
// headless: nothing.
extern Port<void()> ErgebnisOrdnerVorgabe;

// 'R' reads the group from the program INI file (each key with the current value as default;
// a stored project folder that does not exist gives the default folder and name), any other
// character writes it. Always true.
bool AnalyseOptionen(QChar Modus);
// Switches back to their defaults, ports headless (tests).
void AnalyseOptionenZuruecksetzen();
