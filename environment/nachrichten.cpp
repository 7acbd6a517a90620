/*
 * Passes numbered messages and shared values from calculations to the windows. A sender first
 * fills the shared variables and then sends the number, since the receiver gets nothing but that
 * number. Messages for the main window all go through `HauptformNachricht`, which asks whether
 * such a window exists before it uses the port. Calls to the ports run inside `Geschuetzt`, so an
 * exception from a window is logged and the calculation goes on.
 */
#include "nachrichten.h"

#include "programmlog.h"
#include "protokoll.h"
#include "rechenanbindung.h"
#include "runden.h"

#include <QCoreApplication>
#include <cmath>

QString StatusZeilenText;
Integer FortschrittProzent = 0;
Integer FortschrittGesamt = 0;
Integer FortschrittErledigt = 0;
QString FortschrittZaehlerText;
bool FortschrittLaeuft = false;
QString FensterTitel;
bool FensterTitelNeu = false;
QString NachrichtDateiName;
QString NachrichtDateiName2;
QString ExplorerVerzeichnis;
QString NachrichtZellWert;
Byte KindFensterAktion = 0;
Integer KindFensterWert1 = 0;
Integer KindFensterWert2 = 0;
QStringList HinweisListe;
QString PpmParameterText;
QString PpmGrenzeText;
Byte AktuellerCursor = 0;

Port<void(Word)> HauptformNachrichtPort("HauptformNachrichtPort", PortBedarf::Programm,
                                        [](Word) {});
Port<void(Word)> AktivesFormularPort("AktivesFormularPort", PortBedarf::Programm, [](Word) {});
Port<void(Word)> AlleFensterPort("AlleFensterPort", PortBedarf::Programm, [](Word) {});
// With this default `HauptformNachricht` stops before its port, so senders need no check of their
// own.
Port<bool()> HauptfensterVorhanden("HauptfensterVorhanden", PortBedarf::Programm,
                                   [] { return false; });
Port<QString()> AktivesKindFensterTitel("AktivesKindFensterTitel", PortBedarf::Programm,
                                        [] { return QString(); });
Port<bool(bool, int)> NachrichtenPumpe("NachrichtenPumpe", PortBedarf::Programm,
                                       [](bool alle, int) {
                                           // Without an application object there are no events to
                                           // handle. The key is not looked at here, so the result
                                           // is false in either case.
                                           if (QCoreApplication::instance()) {
                                               if (alle)
                                                   QCoreApplication::processEvents();
                                               else
                                                   QCoreApplication::sendPostedEvents();
                                           }
                                           return false;
                                       });
Port<void(Byte)> CursorPort("CursorPort", PortBedarf::Programm, [](Byte) {});

namespace {

// Window errors never reach the sender; they are logged.
template <typename F> void Geschuetzt(F&& f) {
    try {
        f();
    } catch (...) {
        AbgefangeneAusnahmeLoggen(QStringLiteral("Fensternachricht"));
    }
}

} // namespace

bool NachrichtenVerarbeitenTaste(int taste) {
    // Stays false when the pump throws, so a window error is not taken for the key press.
    bool gefunden = false;
    Geschuetzt([&] { gefunden = NachrichtenPumpe(true, taste); });
    return gefunden;
}

bool NachrichtVerarbeiten() {
    Geschuetzt([] { NachrichtenPumpe(false, 0); });
    return true;
}

void CursorSetzen(Byte art) {
    if (art > 2) return;
    // Stored before the port is called, so `SanduhrAn` sees the new kind even if showing it fails.
    AktuellerCursor = art;
    Geschuetzt([art] { CursorPort(art); });
}

void SanduhrAn() {
    // Leaves the database wait cursor (2) in place instead of replacing it with the hourglass.
    if (AktuellerCursor == 0) CursorSetzen(1);
}

void SanduhrAus() {
    CursorSetzen(0);
}

void HauptformNachricht(Word nummer) {
    Geschuetzt([nummer] {
        if (HauptfensterVorhanden()) HauptformNachrichtPort(nummer);
    });
}

void HauptformSenden(Word nummer) {
    HauptformNachricht(nummer);
}

void AktivesFormularNachricht(Word nummer) {
    Geschuetzt([nummer] { AktivesFormularPort(nummer); });
}

void AlleFensterNachricht(Word nummer) {
    Geschuetzt([nummer] { AlleFensterPort(nummer); });
}

void HauptformBefehl1033() {
    HauptformNachricht(Nachricht::IniDateiGeaendert);
}
void HauptformBefehl1034() {
    HauptformNachricht(Nachricht::StichprobenZahlen);
}
void HauptformBefehl1035() {
    HauptformNachricht(Nachricht::DatenfelderLeer);
}

void HauptformWerteMelden(Integer wert1, Integer wert2) {
    KindFensterWert1 = wert1;
    KindFensterWert2 = wert2;
    HauptformNachricht(Nachricht::KindFensterWerte);
}

void HauptformZustandMelden(Byte& aktion) {
    // The window gets a copy: with `aktion` 1 it reads 1 in `KindFensterAktion`, while the caller
    // gets 2 back whatever the handler does.
    KindFensterAktion = aktion;
    HauptformNachricht(Nachricht::KindFensterZustand);
    aktion = 2;
}

void StatusTextSetzen(const QString& text) {
    // Comes before the comparison, so a status text set by a handler in the meantime is the one
    // compared with.
    NachrichtVerarbeiten();
    // An empty text passes even when the status is already empty, so the cursor is put back to the
    // default each time.
    if (!text.isEmpty() && text == StatusZeilenText) return;
    if (!text.isEmpty()) {
        CursorSetzen(1);
        StatusZeilenText = text;
    } else {
        StatusZeilenText.clear();
        CursorSetzen(0);
    }
    HauptformNachricht(Nachricht::StatusText);
    if (StatusZeilenText.isEmpty()) HauptformNachricht(Nachricht::StatusGeaendert);
}

void StatusAnzeigen(const QString& text) {
    StatusTextSetzen(text);
}
void StatusMeldung(const QString& text) {
    StatusTextSetzen(text);
}

void StatusTextNeu(const QString& text) {
    StatusZeilenText = text;
    DiagnoseText = text;
    StatusAnzeigen(text);
    HauptformNachricht(Nachricht::StatusGeaendert);
}

void FortschrittAnzeigeMelden(Integer gesamt, Integer erledigt, const QString& titel,
                              bool zaehler) {
    // A negative total leaves the earlier progress values untouched and sends nothing.
    if (gesamt < 0) return;
    // Cleared first, so a report without counter does not show the text of an earlier one.
    FortschrittZaehlerText.clear();
    // Also keeps a total of 0 out of the division. 1 of 4 steps gives 25; the value is not capped,
    // so 5 of 4 gives 125.
    if (gesamt < 1 || erledigt < 1)
        FortschrittProzent = 0;
    else
        FortschrittProzent =
            RundenGeradeInt(static_cast<double>(erledigt) / gesamt * 100.0);
    // An empty title keeps the step text set before.
    if (!titel.isEmpty()) *RechenAnbindung.schrittText = titel;
    if (!zaehler) {
        HauptformSenden(Nachricht::Fortschritt);
        return;
    }
    // With 5 of 4 the percentage is stored, but the counter text stays empty and no message goes
    // out.
    if (gesamt >= erledigt) {
        FortschrittZaehlerText =
            QString::number(erledigt) + QStringLiteral(" von ") + QString::number(gesamt);
        HauptformSenden(Nachricht::Fortschritt);
    }
}

void FensterTitelMelden(const QString& titel) {
    FensterTitelNeu = true;
    FensterTitel = titel;
    // If the caption cannot be fetched, the title stays empty and the message is still sent.
    if (titel.isEmpty()) Geschuetzt([] { FensterTitel = AktivesKindFensterTitel(); });
    HauptformNachricht(Nachricht::FensterTitel);
}

bool AblaufverfolgungSchalter(const QStringList& argumente) {
    if (argumente.isEmpty()) return false;
    // Only the first argument counts: "/t" switches it on, while "/t" in second place does not.
    const QString erster = argumente.first().toUpper();
    return erster == u"/IF" || erster == u"/T";
}

bool AblaufverfolgungSchalter() {
    // The argument list can only be asked for while an application object exists; `mid(1)` then
    // drops the program name.
    if (!QCoreApplication::instance()) return false;
    return AblaufverfolgungSchalter(QCoreApplication::arguments().mid(1));
}

// Sets the variables directly: no message is sent, and `CursorPort` is not called, so the cursor
// on the screen stays as it is.
void NachrichtenZuruecksetzen() {
    StatusZeilenText.clear();
    FortschrittProzent = FortschrittGesamt = FortschrittErledigt = 0;
    FortschrittZaehlerText.clear();
    FortschrittLaeuft = false;
    FensterTitel.clear();
    FensterTitelNeu = false;
    NachrichtDateiName.clear();
    NachrichtDateiName2.clear();
    ExplorerVerzeichnis.clear();
    NachrichtZellWert.clear();
    KindFensterAktion = 0;
    KindFensterWert1 = KindFensterWert2 = 0;
    HinweisListe.clear();
    AktuellerCursor = 0;
}
