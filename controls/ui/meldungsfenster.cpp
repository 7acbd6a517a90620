/*
 * Shows a resolved message as a QMessageBox and translates between the program's result numbers
 * and Qt's standard buttons. One table serves both directions: KnopfFuer uses it to build the box,
 * and MeldungsFensterZeigen searches it backwards for the pressed button. The last two functions
 * plug this display into MeldungsFenster and take it out again.
 */
#include "meldungsfenster.h"

#include "dialoglauf.h"
#include "stringtabelle.h"

#include <QApplication>
#include <QMessageBox>

namespace {

struct MeldungsKnopf {
    Word ergebnis;
    QMessageBox::StandardButton knopf;
};

// Each result and each button may appear once only, since both lookups stop at the first match.
constexpr MeldungsKnopf kKnoepfe[] = {
    {MeldungsErgebnis::Ok, QMessageBox::Ok},
    {MeldungsErgebnis::Abbrechen, QMessageBox::Cancel},
    {MeldungsErgebnis::Abbruch, QMessageBox::Abort},
    {MeldungsErgebnis::Wiederholen, QMessageBox::Retry},
    {MeldungsErgebnis::Ignorieren, QMessageBox::Ignore},
    {MeldungsErgebnis::Ja, QMessageBox::Yes},
    {MeldungsErgebnis::Nein, QMessageBox::No},
};

QMessageBox::StandardButton KnopfFuer(Word ergebnis) {
    for (const MeldungsKnopf& k : kKnoepfe)
        if (k.ergebnis == ergebnis) return k.knopf;
    // A result that is not in the table yields NoButton.
    return QMessageBox::NoButton;
}

} // namespace

Word MeldungsFensterZeigen(const TMeldungsBox& box) {
    QMessageBox fenster(box.aufHauptfenster ? QApplication::activeWindow() : nullptr);
    switch (box.typ) {
    case MeldungsTyp::Information:
        fenster.setIcon(QMessageBox::Information);
        fenster.setWindowTitle(StringTabellenText("Informationen"));
        break;
    case MeldungsTyp::Fehler:
        fenster.setIcon(QMessageBox::Critical);
        fenster.setWindowTitle(StringTabellenText("Fehler"));
        break;
    case MeldungsTyp::Bestaetigung:
        fenster.setIcon(QMessageBox::Question);
        fenster.setWindowTitle(StringTabellenText("Bestätigen"));
        break;
    case MeldungsTyp::Warnung:
        fenster.setIcon(QMessageBox::Warning);
        fenster.setWindowTitle(StringTabellenText("Warnung"));
        break;
    }
    fenster.setText(box.text);
    // An empty button list becomes a lone OK, which also guarantees that first() below has an
    // element.
    const QList<Word> knoepfe = box.knoepfe.isEmpty() ? QList<Word>{MeldungsErgebnis::Ok} : box.knoepfe;
    for (Word k : knoepfe) fenster.addButton(KnopfFuer(k));
    if (box.standard != 0) fenster.setDefaultButton(KnopfFuer(box.standard));
    DialogLauf(fenster);
    // The pressed button decides; a box closed without one counts as its cancel button.
    if (QAbstractButton* gedrueckt = fenster.clickedButton()) {
        const auto knopf = fenster.standardButton(gedrueckt);
        for (const MeldungsKnopf& k : kKnoepfe)
            if (k.knopf == knopf) return k.ergebnis;
    }
    // Reached when no button was recorded or the table does not know it: Ja, Nein, Abbrechen gives
    // Abbrechen, while Ja, Nein gives Ja.
    return knoepfe.contains(MeldungsErgebnis::Abbrechen) ? MeldungsErgebnis::Abbrechen
                                                          : knoepfe.first();
}

void MeldungsFensterAnschliessen() { MeldungsFenster.installieren(MeldungsFensterZeigen); }

void MeldungsFensterLoesen() { MeldungsFenster.zuruecksetzen(); }
