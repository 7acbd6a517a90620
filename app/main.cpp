// Program body: start-up in the fixed order, the single-instance check, the main window, and
// shutdown in reverse order.
#include "appumgebung.h"
#include "einzelinstanz.h"
#include "homeordner.h"
#include "protokoll.h"
#include "registrierung.h"
#include "statistik.h"
#include "stichproben.h"
#include "stringtabelle.h"

#include <QApplication>
#include <QLockFile>
#include <QMainWindow>
#include <memory>

namespace {

// Unit start-up in link order: statistics core, base environment and home folder, protocol.
void ProgrammStarten() {
    StatistikInitialisieren();
    StichprobenInitialisieren();
    BasisInitialisieren();
    RegistrierungInitialisieren();
    HomeordnerInitialisieren();
    SystemInfoProtokollieren();
}

void ProgrammBeenden() {
    ProgrammEndeProtokollieren();
    HomeordnerFinalisieren();
    RegistrierungFinalisieren();
    BasisFinalisieren();
    StichprobenFinalisieren();
    StatistikFinalisieren();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::unique_ptr<QLockFile> sperre;
    if (!ErsterAufrufPruefen(sperre, true)) return 0;
    ProgrammStarten();
    int rc = 0;
    {
        QMainWindow fenster;
        fenster.setWindowTitle(QStringLiteral("DUR-MEX"));
        fenster.resize(1024, 700);
        fenster.show();
        rc = app.exec();
    }
    ProgrammBeenden();
    return rc;
}
