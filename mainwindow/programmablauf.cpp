/*
 * Runs the program's life cycle from one table of steps: `ProgrammSchritte` builds it,
 * `ProgrammSchrittEinfuegen` adds to it, and the two walkers take it forward at the start and
 * backward at the end. The same finished table must reach both walkers, or the shutdown no longer
 * mirrors the start. The program body, the start switch and the period checks are separate calls,
 * the checks working on the globals `Analysestart` and `Analyseende`. `ProgrammBeenden` has to
 * come before `NeustartNachEnde`, which takes an empty lock pointer as leave to start the next
 * program.
 */
#include "programmablauf.h"

#include "appumgebung.h"
#include "auswertungsdienste.h"
#include "auswertungsstart.h"
#include "ergebnistexte.h"
#include "erneuerungskerne.h"
#include "erneuerungsrechnung.h"
#include "homeordner.h"
#include "optionswerte.h"
#include "programmoptionen.h"
#include "protokoll.h"
#include "registrierung.h"
#include "statistik.h"
#include "statistikoptionen.h"
#include "stichproben.h"
#include "stoppuhr.h"
#include "verteilungsgruppen.h"
#include "verteilungsnamen.h"
#include "werkzeuge.h"
#include "zuletztliste.h"

#include <QFile>
#include <QProcess>
#include <exception>

// An empty function marks a side on which the unit has nothing to run, and both walkers skip it.
// In the table as built here "Zintool" has no end, so the shutdown begins with `oberflaeche`, then
// "Optionen", then the protocol's closing entry, while the units above those are still up.
std::vector<TProgrammSchritt> ProgrammSchritte(TProgrammSchritt oberflaeche) {
    std::vector<TProgrammSchritt> s;
    s.push_back({QStringLiteral("Statistik"), StatistikInitialisieren, StatistikFinalisieren});
    s.push_back({QStringLiteral("Stichproben"), StichprobenInitialisieren, StichprobenFinalisieren});
    s.push_back({QStringLiteral("Anagrenz"), AnagrenzInitialisieren, {}});
    s.push_back({QStringLiteral("Erneuerungskerne"), ErneuerungsKerneAnschliessen,
                 ErneuerungsRechnungFinalisieren});
    s.push_back({QStringLiteral("Auswertung"), AuswertungInitialisieren, AuswertungFinalisieren});
    s.push_back({QStringLiteral("Basis"), BasisInitialisieren, BasisFinalisieren});
    s.push_back({QStringLiteral("Registrierung"), RegistrierungInitialisieren,
                 RegistrierungFinalisieren});
    s.push_back({QStringLiteral("Verteilungsnamen"), VerteilungsnamenInitialisieren,
                 VerteilungsnamenFinalisieren});
    s.push_back({QStringLiteral("Homeordner"), HomeordnerInitialisieren, HomeordnerFinalisieren});
    s.push_back({QStringLiteral("Protokoll"),
                 [] {
                     SystemInfoProtokollieren();
                     ProgrammDatumQuelle.installieren(ProgrammDatumText);
                 },
                 ProgrammEndeProtokollieren});
    s.push_back({QStringLiteral("Optionen"),
                 [] {
                     OptionenEinrichten();
                     DyndatenInit();
                 },
                 [] { DyndatenEnde(); }});
    s.push_back(std::move(oberflaeche));
    s.push_back({QStringLiteral("Zintool"), ZintoolStart, {}});
    return s;
}

// The search stops at the first step of that name. Two insertions before the same name keep their
// call order: X, then Y, before "Optionen" gives X, Y, "Optionen". An unknown name leaves the
// iterator at the end, so the step lands after "Zintool".
void ProgrammSchrittEinfuegen(std::vector<TProgrammSchritt>& schritte, const QString& vor,
                              TProgrammSchritt schritt) {
    auto it = schritte.begin();
    while (it != schritte.end() && it->name != vor)
        ++it;
    schritte.insert(it, std::move(schritt));
}

// Exceptions are not caught here, unlike in `ProgrammSchritteBeenden`: a failing start step stops
// the walk and the error reaches the caller.
void ProgrammSchritteStarten(const std::vector<TProgrammSchritt>& schritte) {
    for (const TProgrammSchritt& s : schritte)
        if (s.start) s.start();
}

void ProgrammSchritteBeenden(const std::vector<TProgrammSchritt>& schritte) {
    for (auto it = schritte.rbegin(); it != schritte.rend(); ++it) {
        if (!it->ende) continue;
        // A failing unit must not keep the units below it from writing back their settings.
        try {
            it->ende();
        } catch (const std::exception& e) {
            LogFile().Log(QStringLiteral("Fehler beim Beenden von %1: %2")
                              .arg(it->name, QString::fromUtf8(e.what())));
        } catch (...) {
            LogFile().Log(QStringLiteral("Fehler beim Beenden von %1").arg(it->name));
        }
    }
}

void ProgrammKoerperStarten(const QStringList& argumente) {
    ZeitStoppZwischenstart();
    ZeitStoppMarke(QStringLiteral("VerfahrensBeginn"));
    ProgrammprotokollSchritt(QStringLiteral("Verfahrensbeginn"));
    StartParameterAuswerten(argumente);
    ZeitStoppMarke(QStringLiteral("Ressourcen Init"));
    // The report editor's action module is made by its own unit's start-up; nothing to make here.
    ProgrammprotokollSchritt(QStringLiteral("rvActionsResource"));
}

void StartParameterAuswerten(const QStringList& argumente) {
    if (!argumente.isEmpty() && argumente.first().toUpper() == QStringLiteral("/ID")) {
        QFile::remove(ProgrammIniDatei());
        QFile::remove(StichprobenIniDatei());
    }
    ProjektZeitraumPruefen();
    AnalysezeitraumPruefen();
}

QString StartDatei(const QStringList& argumente) {
    if (argumente.isEmpty() || !DateiVorhanden(argumente.first())) return {};
    return argumente.first();
}

// Two separate try blocks, so that an error while unlocking does not skip the period check. The
// pointer becomes null only after `unlock` has returned normally.
void ProgrammBeenden(std::unique_ptr<QLockFile>& sperre) {
    try {
        if (sperre) sperre->unlock();
        sperre.reset();
    } catch (...) {
    }
    try {
        AnalysezeitraumPruefen();
    } catch (...) {
    }
}

void ProgrammOptionenNeuLesen() {
    Programm_IniFile(u'R');
    ProjektZeitraumPruefen();
    AnalysezeitraumPruefen();
}

Port<bool(const QString&)> ProgrammStarten{"ProgrammStarten", PortBedarf::Vorgabe, [](const QString& programm) {
    return QProcess::startDetached(programm, {});
}};

// The conditions are tested from left to right, so `ProgrammStarten` is not called at all without
// a name or while the lock object still exists.
bool NeustartNachEnde(const std::unique_ptr<QLockFile>& sperre, const QString& neustart) {
    return !neustart.isEmpty() && !sperre && ProgrammStarten(neustart);
}

// Example: start 500 with end 400 clears both, and so does 400 with 400; start 0 with end 400
// stays. An end of 0 skips the test, so a start of 500 then stays as it is.
void AnalysezeitraumPruefen() {
    if (Analyseende > 0 && !(Analysestart < Analyseende)) {
        Analysestart = 0;
        Analyseende = 0;
    }
}
