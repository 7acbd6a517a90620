#pragma once
// The window half of the environment's main-window messages and of the small services the
// lower libraries call upward: numbered messages reach the windows as events sent
// synchronously, the monitor of the main window, folder choice, showing a file, the printer's
// resolution and the plain message and input box of the statistics core. Installed at
// start-up (`FensterAnbindungAnschliessen`); `FensterAnbindungLoesen` restores the headless
// defaults.

#include "basistypen.h"

#include <QEvent>

class QWidget;

// A numbered message as a window receives it; windows react in `event()` to the numbers they
// know and read the shared variables of nachrichten.h meanwhile.
class TNachrichtEvent : public QEvent {
public:
    explicit TNachrichtEvent(Word nummer) : QEvent(Typ()), nummer_(nummer) {}
    Word Nummer() const { return nummer_; }
    // The event type of all numbered messages.
    static QEvent::Type Typ();

private:
    Word nummer_;
};

// The program's main window: `HauptFormular` when set, else the first main window shown.
QWidget* Hauptfenster();
// The active form: the active modal dialog, else the active window.
QWidget* AktivesFormular();
// The main window, or the active form while there is none.
QWidget* HauptfensterHandle();
// Sends the number to the control's window; errors of the receiver are swallowed.
void ControlNachricht(QWidget* control, Word nummer);
// Sends to the form and, unless it is the main window, to every frame it owns directly.
void FormularNachricht(Word nummer, QWidget* form);
// The forms of the main window's child windows (MDI), first to last.
QList<QWidget*> KindFenster();

// A plain message (no icon, one OK button) centred on the main window.
void EinfacheMeldungZeigen(const QString& text);
// An input box: caption, prompt and the text to edit; false on cancel.
bool EingabeBoxZeigen(const QString& titel, const QString& frage, QString& text);
// Pixels per inch of the default printer along an axis (0 x, 1 y); 0 without a printer.
int DruckerAufloesung(int achse);

void FensterAnbindungAnschliessen();
void FensterAnbindungLoesen();
