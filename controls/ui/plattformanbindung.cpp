#include "plattformanbindung.h"

#include "nachrichten.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>

namespace {

// Notes an Esc key press anywhere in the program; the pump hands it to the abort check once.
class TEscFilter : public QObject {
public:
    bool gesehen = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
            gesehen = true;
        return false;
    }
};

TEscFilter* EscFilter = nullptr;
// Our own override cursor, so restoring never removes one that another window set.
bool WarteCursorGesetzt = false;

bool Pumpen(bool alle, int taste) {
    // Only an Esc that arrives while the work pumps asks to stop: one pressed before (closing a
    // dialog, leaving an edit) must not stop the next work that checks for it.
    if (taste == 27 && EscFilter) EscFilter->gesehen = false;
    if (alle)
        QCoreApplication::processEvents();
    else
        QCoreApplication::sendPostedEvents();
    if (taste != 27 || !EscFilter || !EscFilter->gesehen) return false;
    EscFilter->gesehen = false;
    return true;
}

void Cursor(Byte art) {
    if (art != 0 && !WarteCursorGesetzt) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        WarteCursorGesetzt = true;
    } else if (art == 0 && WarteCursorGesetzt) {
        QApplication::restoreOverrideCursor();
        WarteCursorGesetzt = false;
    }
}

bool HauptfensterDa() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return true;
    return false;
}

} // namespace

void PlattformAnschliessen() {
    if (!EscFilter) {
        EscFilter = new TEscFilter;
        QCoreApplication::instance()->installEventFilter(EscFilter);
    }
    NachrichtenPumpe.installieren(Pumpen);
    CursorPort.installieren(Cursor);
    HauptfensterVorhanden.installieren(HauptfensterDa);
}

void PlattformLoesen() {
    NachrichtenPumpe.zuruecksetzen();
    CursorPort.zuruecksetzen();
    HauptfensterVorhanden.zuruecksetzen();
    Cursor(0);
    delete EscFilter;
    EscFilter = nullptr;
}
