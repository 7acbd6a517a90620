/*
 * Draws a sample of a chosen distribution into the generator's file, copies that to the chosen
 * simulation file and reads the copy back as the current sample. SimulationsVorgabe carries type,
 * size, parameters and file name between the functions, so it has to be filled before a run.
 * SimulationStarten settles the file name and hands over to SimulationAusfuehren, which settles
 * type and parameters, simulates, copies, reads and sets the sample limits. Failure comes back as
 * false, in some cases with the reason in RechenStatus.
 */
#include "simulation.h"

#include "analyseobjekte.h"
#include "dateikopie.h"
#include "meldung.h"
#include "optionswerte.h"
#include "parameterbereiche.h"
#include "parametertexte.h"
#include "parametervorgabe.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "stichsimulation.h"
#include "stichvorgaben.h"
#include "textbereinigung.h"
#include "textcodec.h"
#include "undefiniert.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

// The fallback answers 0, the same as a cancelled choice, so a run that asks for the type without
// a dialog ends with false in SimulationAusfuehren.
Port<Integer(const QString&)> VerteilungsWahlDienst{"VerteilungsWahlDienst", PortBedarf::Programm,
                                                    [](const QString&) -> Integer { return 0; }};

namespace {


// Copies the generator's file to the simulation file (whole or not at all).
bool DateiKopieren(const QString& von, const QString& nach) {
    // When both names lead to the same file the sample is already in place, and copying a file
    // onto itself is avoided.
    if (QFileInfo(von).absoluteFilePath() == QFileInfo(nach).absoluteFilePath()) return true;
    return DateiBlockweiseKopieren(von, nach, false, nullptr);
}

// The types whose lower sample limit is their location P3 after a simulation.
bool LageAlsUntergrenze(Integer typ) {
    static constexpr std::array<Integer, 14> typen{1, 2, 3, 5, 6, 7, 9, 10, 12, 14, 17, 18, 19, 20};
    if (std::find(typen.begin(), typen.end(), typ) == typen.end()) return false;
    // Only a type that uses a location has one to set.
    bool p1 = false, p2 = false, p3 = false;
    // The type list alone does not decide: P3 must also be in use as a parameter, otherwise the
    // lower limit found on reading stays.
    ParameterBelegung(p1, p2, p3);
    return p3;
}

} // namespace

// `index` counts from 0 while type numbers count from 1, so type 5 is stored as index 4.
void SimulationsVorgabeSetzen(const QString& datei, Integer index, Integer umfang, Extended p1,
                              Extended p2, Extended p3) {
    SimulationsVorgabe = TSimulationsVorgabe{index, umfang, p1, p2, p3, datei};
    Stichprobenfile = datei;
}

// Loops until a new name is given, an existing one is released for overwriting, or the dialog is
// cancelled. A refused overwrite asks again with the refused name as the proposal.
bool SimulationsDateiWaehlen(bool fragen) {
    if (!fragen) return true;
    TSimulationsVorgabe& v = SimulationsVorgabe;
    for (;;) {
        const QString name =
            DateiverweisDialog(false, QStringLiteral("Dateinamen für Datensimulation angeben"),
                               QStringLiteral("*.*"), QString(), v.datei, 0);
        if (name.isEmpty()) {
            // The cleared name is the sign of a cancel for SimulationStarten, which tests the name
            // and not this return value.
            v.datei.clear();
            return false;
        }
        v.datei = name;
        if (!QFileInfo::exists(name)) return true;
        if (FrageJaNein(QStringLiteral("Datei ") + name + QStringLiteral(" existiert !") + crlf +
                        QStringLiteral(" Überschreiben ?")))
            return true;
    }
}

// The loop settles type, size and parameters and repeats only where the user can enter something
// different. After it come simulating, copying, reading and setting the limits, each depending on
// the one before.
bool SimulationAusfuehren(bool verteilungFragen, bool kopfVorgabe, bool modellUebernehmen) {
    TSimulationsVorgabe& v = SimulationsVorgabe;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    TParaRech& pr = *ParaRech;
    TStichEin& se = *StichEin;
    QString kurz;
    for (;;) {
        Integer typ = v.verteilung + 1;
        // The current model wins over asking for the type; with `verteilungFragen` the parameter
        // dialog still follows.
        if (modellUebernehmen) {
            typ = av.fIVert;
            v.p1 = pr.fPar1, v.p2 = pr.fPar2, v.p3 = pr.fPar3;
        } else if (verteilungFragen) {
            typ = VerteilungsWahlDienst(QStringLiteral("Simulation"));
            if (typ < 1 || typ > 25) return false;
        }
        v.verteilung = typ - 1;
        kurz = VerteilungsTypKurztext(typ);
        LetzterMeldungsText = kurz;
        av.fIVert = typ;
        if (verteilungFragen && !SimulationsParameterDialog(QStringLiteral("Simulation von ") + kurz))
            return false;
        se.fUmfang = v.umfang;
        // The parameters must be in the model before the check below and before ParameterText
        // builds the comment from them.
        pr.fPar1 = v.p1, pr.fPar2 = v.p2, pr.fPar3 = v.p3;
        if (v.umfang < StiMinimum) {
            // Without the dialog the same size would come again: only an asked size repeats.
            if (verteilungFragen &&
                FrageJaNein(QChar(3) + QStringLiteral("Stichprobenumfang muß größer ") +
                            QString::number(StiMinimum) + QStringLiteral(" sein ") + crlf +
                            QStringLiteral(" Eingabe wiederholen ?")))
                continue;
            return false;
        }
        if (!ParameterVorgabenPruefen(true)) {
            // With the current model taken over, the next pass would load the same refused
            // parameters again, so repeating could never end.
            if (!verteilungFragen || modellUebernehmen) return false;
            continue;
        }
        break;
    }
    Kanal_Head& kopf = AktStichKopf;
    QString parameter;
    ParameterText(parameter);
    // Without `kopfVorgabe` only empty header fields get a default; texts the caller has set
    // survive.
    if (kopfVorgabe || kopf.KNam.isEmpty()) kopf.KNam = QStringLiteral("Simulation ") + kurz;
    if (kopfVorgabe || kopf.Komm.isEmpty()) kopf.Komm = parameter.left(255);
    if (kopfVorgabe || kopf.Dimension.isEmpty()) kopf.Dimension = LD_MERKMAL.left(255);
    if (!kopfVorgabe && !Ruhemodus) StichprobenangabenDialog(false);

    RechenStatus = 0;
    if (!StichprobeSimulieren(kopf.KNam, kopf.Komm, kopf.Dimension)) return false;
    if (!DateiKopieren(SimulationsDatei(), v.datei)) {
        RechenStatus = 99;
        return false;
    }
    Stichprobenfile = v.datei;
    QStringList zeilen;
    if (!TextDateiZeilenLesen(v.datei, zeilen, nullptr, StichprobenDateiGroesstens) ||
        !StichprobeAusStringliste(zeilen, v.datei))
        return false;
    // Status 2 leaves the decision to the user; after a yes it is replaced by the status set
    // further down.
    if (RechenStatus == 2 &&
        !FrageJaNein(StatusText(RechenStatus) + crlf + QStringLiteral("Abarbeitung fortführen ?")))
        return false;
    av.fIVert = v.verteilung + 1;
    if (LageAlsUntergrenze(av.fIVert)) se.fUGr = v.p3;
    // The negated comparison also catches limits that are not numbers, and equal limits, which
    // would give a class width of 0.
    if (!(se.fUGr < se.fOGr)) {
        RechenStatus = 6;
    } else {
        // A hundredth of the range: limits 0 and 500 give a class width of 5.
        se.fKlaBr = (se.fOGr - se.fUGr) / 100;
        // A sample without a single event or censored value gets status 9.
        RechenStatus = se.fUmfang < 1 || se.fNa + se.fNr + se.fNl < 1 ? 9 : 0;
    }
    return RechenStatusZulaessig();
}

bool SimulationStarten(bool verteilungFragen, bool kopfVorgabe, bool ohneDateiDialog,
                       bool modellUebernehmen) {
    AnalyseAusgewertet = false;
    RechenStatus = 0;
    // The result can be ignored because a cancel empties the file name, which is tested next.
    if (!ohneDateiDialog) SimulationsDateiWaehlen(true);
    const QString datei = SimulationsVorgabe.datei;
    if (datei.isEmpty()) {
        MeldungImmer(QStringLiteral("Kein gültiger Name für Simulationsdatei vorgegeben !"), 1);
        return false;
    }
    if (SimulationAusfuehren(verteilungFragen, kopfVorgabe, modellUebernehmen) &&
        RechenStatusZulaessig() && StichprobeVorhanden()) {
        // The flag was cleared at the start and is set only here, after the sample has been read
        // and found present.
        AnalyseAusgewertet = true;
        if (!ohneDateiDialog) StichprobeZuletztVerwendet(datei);
        return true;
    }
    AnalyseAusgewertet = false;
    return false;
}

bool VerteilungsStichprobeErzeugen(Integer typ, const QString& bezeichnung,
                                   const QString& kommentar, Extended p1, Extended p2,
                                   Extended p3, const QString& einheit) {
    if (typ < 1) {
        MeldungImmer(QStringLiteral("Ungültige Verteilungsvorgabe !"), 1);
        return false;
    }
    // The file name proposed in the dialog is the cleaned designation with the ending .TXT.
    SimulationsVorgabeSetzen(FeldnameBereinigen(bezeichnung) + QStringLiteral(".TXT"), typ - 1,
                             SimulationsUmfang, p1, p2, p3);
    if (!SimulationsDateiWaehlen(true)) return false;
    // The header goes in before the run, which is started without `kopfVorgabe`: given texts stay,
    // while an empty comment, for example, is filled with the parameter text.
    AktStichKopf.KNam = bezeichnung.left(255);
    AktStichKopf.Komm = kommentar.left(255);
    AktStichKopf.Dimension = einheit.left(255);
    return SimulationStarten(false, false, false, false);
}
