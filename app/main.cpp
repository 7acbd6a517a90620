// Program body: start-up in the fixed order, the single-instance check, the main window, and
// shutdown in reverse order.
#include "appumgebung.h"
#include "auswertungsdienste.h"
#include "controlsstart.h"
#include "grafikdatei.h"
#include "grafikzeichner.h"
#include "einzelinstanz.h"
#include "bildschirm.h"
#include "ergebnistexte.h"
#include "erneuerungskerne.h"
#include "erneuerungsrechnung.h"
#include "filtersicherung.h"
#include "formanpassung.h"
#include "homeordner.h"
#include "inidatei.h"
#include "meldungsfenster.h"
#include "plattformanbindung.h"
#include "aktionsmodul.h"
#include "protokoll.h"
#include "registrierung.h"
#include "skalierung.h"
#include "statistik.h"
#include "statistikoptionen.h"
#include "stichproben.h"
#include "stringtabelle.h"
#include "verteilungsnamen.h"
#include "wartefenster.h"
#include "werkzeuge.h"

#include <QApplication>
#include <QLockFile>
#include <QMainWindow>
#include <QSocketNotifier>
#include <QSqlDatabase>
#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int SignalPaar[2] = {-1, -1};

void SignalEmpfangen(int) {
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(SignalPaar[0], &c, 1);
}

// SIGTERM and SIGINT (session end, Ctrl+C) close the program like its window does, so the
// settings are written back and nothing is lost.
void BeendenBeiSignal(QApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalPaar) != 0) return;
    auto* melder = new QSocketNotifier(SignalPaar[1], QSocketNotifier::Read, &app);
    QObject::connect(melder, &QSocketNotifier::activated, &app, [&app] {
        char c;
        [[maybe_unused]] const auto n = ::read(SignalPaar[1], &c, 1);
        app.quit();
    });
    struct sigaction aktion = {};
    aktion.sa_handler = SignalEmpfangen;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &aktion, nullptr);
    ::sigaction(SIGINT, &aktion, nullptr);
}

// Unit start-up in link order: statistics core, sample code and evaluation, base environment and
// home folder, protocol, then the program options and the controls' settings; last the tools'
// start step, which shows the start window (its port is the controls' wait window).
void ProgrammStarten() {
    StatistikInitialisieren();
    StichprobenInitialisieren();
    AnagrenzInitialisieren();
    ErneuerungsKerneAnschliessen();
    AuswertungInitialisieren();
    BasisInitialisieren();
    RegistrierungInitialisieren();
    VerteilungsnamenInitialisieren();
    HomeordnerInitialisieren();
    DatenbanktreiberListe.installieren([] { return QSqlDatabase::drivers(); });
    SystemInfoProtokollieren();
    ProgrammDatumQuelle.installieren(ProgrammDatumText);
    OptionenEinrichten();
    DyndatenInit();
    TIniDatei ini(ProgrammIniDatei());
    ControlsInitialisieren(ini);
    // The reports' shared module (style sheet) and chart item exist before any window.
    ReportsInitialisieren();
    ZintoolStart();
}

// Shutdown in reverse order; the options are written back first, in one save.
void ProgrammBeenden() {
    {
        TIniDatei ini(ProgrammIniDatei());
        AnpassungsOptionenLesenSchreiben(ini, 'W');
    }
    DyndatenEnde();
    ReportsFinalisieren();
    ControlsFinalisieren();
    ProgrammEndeProtokollieren();
    HomeordnerFinalisieren();
    VerteilungsnamenFinalisieren();
    RegistrierungFinalisieren();
    BasisFinalisieren();
    AuswertungFinalisieren();
    ErneuerungsRechnungFinalisieren();
    StichprobenFinalisieren();
    StatistikFinalisieren();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The message box first: the single-instance check may already need it. Then the pump
    // that notices Esc, the wait cursor and the main-window test.
    MeldungsFensterAnschliessen();
    PlattformAnschliessen();
    // Chart pictures for the libraries without widgets, and the theme palettes.
    ChartsUiAnschliessen();
    ThemenDateienAnschliessen();
    std::unique_ptr<QLockFile> sperre;
    if (!ErsterAufrufPruefen(sperre, true)) return 0;
    ProgrammStarten();
    BeendenBeiSignal(app);
    int rc = 0;
    {
        // The screen scaling is checked (and a warning shown) before the main window shows.
        BildschirmStart();
        QMainWindow fenster;
        fenster.setObjectName(QStringLiteral("DurMexMain"));
        HauptFormular = &fenster;
        fenster.setWindowTitle(QStringLiteral("DUR-MEX"));
        fenster.resize(1024, 700);
        fenster.show();
        // The window keeps its layout and its filter state in two settings files.
        FensterEinstellungSichern(true, true, QStringLiteral("KXV_DurMex"), &fenster,
                                  QStringLiteral("MainForm"));
        FilterLaden(&fenster, true);
        // The main window is up: the start window closes and the start time is recorded.
        WarteFensterSchliessen();
        StartzeitProtokollieren();
        rc = app.exec();
        FensterEinstellungSichern(true, false, QStringLiteral("KXV_DurMex"), &fenster,
                                  QStringLiteral("MainForm"));
        FilterLaden(&fenster, false);
    }
    ProgrammBeenden();
    PlattformLoesen();
    MeldungsFensterLoesen();
    return rc;
}
