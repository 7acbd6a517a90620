/*
 * Moves the report switches, the method default and the last project's name and folder between
 * memory and the program INI file. One macro list expands into the bool definitions and into a
 * table of key, address and default, which reading, writing and resetting loop over. The project
 * location passes through ports whose headless defaults share one remembered value.
 */
#include "analyseoptionen.h"

#include "homeordner.h"
#include "inidatei.h"

#include <QDir>

#define DURMEX_SCHALTER_DEFINIEREN(name, vorgabe) bool name = vorgabe;
DURMEX_ANALYSE_SCHALTER(DURMEX_SCHALTER_DEFINIEREN)
#undef DURMEX_SCHALTER_DEFINIEREN
Integer DU_Analysemethode = 1;

namespace {

// Built on first use, so the port defaults can reach it whatever the order of static
// initialisation.
TProjektOrt& gemerkterOrt() {
    static TProjektOrt ort;
    return ort;
}

const QString kSektion = QStringLiteral("Optionen");

struct TSchalter {
    const char* schluessel;
    bool* wert;
    bool vorgabe;
};

// The variable's own name becomes its INI key, so renaming a switch loses the value stored under
// the old name.
#define DURMEX_SCHALTER_EINTRAG(name, vorgabe) TSchalter{#name, &name, vorgabe},
const TSchalter kSchalter[] = {DURMEX_ANALYSE_SCHALTER(DURMEX_SCHALTER_EINTRAG)};
#undef DURMEX_SCHALTER_EINTRAG

const QString kName = QStringLiteral("TLX_Projektname");
const QString kOrdner = QStringLiteral("TLX_Projektordner");
const QString kMethode = QStringLiteral("DU_Analysemethode");

} // namespace

Port<TProjektOrt()> ProjektOrtLesen{"ProjektOrtLesen", PortBedarf::Programm,
                                    [] { return gemerkterOrt(); }};
Port<void(const TProjektOrt&)> ProjektOrtSetzen{
    "ProjektOrtSetzen", PortBedarf::Programm, [](const TProjektOrt& ort) { gemerkterOrt() = ort; }};
Port<void()> ErgebnisOrdnerVorgabe{"ErgebnisOrdnerVorgabe", PortBedarf::Programm, [] {}};

bool AnalyseOptionen(QChar Modus) {
    TIniDatei ini(ProgrammIniDatei());
    TProjektOrt ort = ProjektOrtLesen();
    if (Modus == u'R') {
        for (const TSchalter& s : kSchalter)
            *s.wert = ini.ReadBool(kSektion, QString::fromLatin1(s.schluessel), *s.wert);
        DU_Analysemethode = ini.ReadInteger(kSektion, kMethode, DU_Analysemethode);
        ort.name = ini.ReadString(kSektion, kName, ort.name);
        ort.ordner = ini.ReadString(kSektion, kOrdner, ort.ordner);
        // Set before the folder check, so that ErgebnisOrdnerVorgabe can replace a missing folder
        // and is not overwritten afterwards.
        ProjektOrtSetzen(ort);
        // Paths carry no drive letter here: a folder that is gone falls back to the defaults.
        if (ort.ordner.isEmpty() || !QDir(ort.ordner).exists()) ErgebnisOrdnerVorgabe();
        return true;
    }
    ini.BatchBeginn();
    for (const TSchalter& s : kSchalter)
        ini.WriteBool(kSektion, QString::fromLatin1(s.schluessel), *s.wert);
    ini.WriteInteger(kSektion, kMethode, DU_Analysemethode);
    ini.WriteString(kSektion, kName, ort.name);
    ini.WriteString(kSektion, kOrdner, ort.ordner);
    ini.BatchEndeMelden();
    return true;
}

void AnalyseOptionenZuruecksetzen() {
    for (const TSchalter& s : kSchalter)
        *s.wert = s.vorgabe;
    DU_Analysemethode = 1;
    // Cleared directly, because ProjektOrtSetzen may still lead to an installed handler here.
    gemerkterOrt() = {};
    ProjektOrtLesen.zuruecksetzen();
    ProjektOrtSetzen.zuruecksetzen();
    ErgebnisOrdnerVorgabe.zuruecksetzen();
}
