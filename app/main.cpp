// Program body: the single-instance check, the unit start-ups in their fixed order, the main
// window, and the shutdown in reverse order.
#include "anbindung.h"
#include "bildschirm.h"
#include "einzelinstanz.h"
#include "hauptfenster.h"
#include "programmablauf.h"
#include "programmanbindung.h"

#include <QApplication>
#include <QLockFile>
#include <QSocketNotifier>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int SignalPaar[2] = {-1, -1};
// What a polite stop does; once the main window exists it closes it without its question.
std::function<void()> SignalAktion;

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
        if (SignalAktion) SignalAktion();
        app.quit();
    });
    struct sigaction aktion = {};
    aktion.sa_handler = SignalEmpfangen;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &aktion, nullptr);
    ::sigaction(SIGINT, &aktion, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    OberflaecheAnbinden();
    std::unique_ptr<QLockFile> sperre;
    if (!ErsterAufrufPruefen(sperre, true)) return 0;
    const std::vector<TProgrammSchritt> schritte = ProgrammAnbinden();
    ProgrammSchritteStarten(schritte);
    ProgrammKoerperStarten(app.arguments().mid(1));
    BeendenBeiSignal(app);
    int rc = 0;
    {
        // The screen scaling is checked (and a warning shown) before the main window shows.
        BildschirmStart();
        // The window's first showing closes the start window and records the start time.
        TDurMexMain fenster(app.arguments().mid(1));
        SignalAktion = [&fenster] { fenster.Beenden(false); };
        fenster.show();
        rc = app.exec();
        SignalAktion = nullptr;
    }
    ProgrammBeenden(sperre);
    ProgrammSchritteBeenden(schritte);
    // After a verified update the new program starts once this one has released its lock.
    NeustartNachEnde(sperre, NeustartProgramm);
    ProgrammLoesen();
    return rc;
}
