/*
 * Asks the user to pick one of several answers in a modal dialog and returns the choice as a code.
 * `KritDialogAnzeigen` turns codes into positions and back, `KritDialog` fills and runs the
 * dialog, and the dialog class handles layout, size and the final choice. Positions count from 1,
 * with 0 for a dialog that was not accepted. Scaling is done at creation, while size and fonts
 * follow on show, when the texts are known.
 */
#include "kritdialog.h"

#include "dialogregeln.h"
#include "dialogtexte.h"
#include "formanpassung.h"
#include "stepframe.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kDesignBreite = 629;
constexpr int kDesignHoehe = 461;
constexpr int kZeile = 25;

QLabel* Textpanel(QWidget* eltern, const char* name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setFixedHeight(kZeile);
    // The ignored width keeps a long text from widening the dialog; the height stays fixed at one
    // line.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return l;
}

} // namespace

TAuswahlDialog::TAuswahlDialog(QWidget* parent) : TBasisDialog(parent) {
    setObjectName(QStringLiteral("AuswahlDialog"));
    setWindowTitle(QStringLiteral("Bitte eine Antwort auswählen !"));
    resize(kDesignBreite, kDesignHoehe);
    auto* layout = new QVBoxLayout(this);
    // The show handler sets the size; the layout must not force a wider window.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    Label1 = Textpanel(this, "Label1");
    Label2 = Textpanel(this, "Label2");
    GroupBoxWahl = new QGroupBox(this);
    GroupBoxWahl->setObjectName(QStringLiteral("GroupBoxWahl"));
    GroupBoxWahl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* wahl = new QVBoxLayout(GroupBoxWahl);
    for (std::size_t i = 0; i < RadioButton.size(); ++i) {
        RadioButton[i] = new QRadioButton(GroupBoxWahl);
        RadioButton[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        RadioButton[i]->setFixedHeight(kZeile);
        RadioButton[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        wahl->addWidget(RadioButton[i]);
    }
    wahl->addStretch(1);
    Panel3 = Textpanel(this, "Panel3");
    Panel4 = Textpanel(this, "Panel4");
    Zusatzpanel = Textpanel(this, "Zusatzpanel");
    StepPanel = new QWidget(this);
    StepPanel->setObjectName(QStringLiteral("StepPanel"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, GroupBoxWahl, Panel3, Panel4,
                                                      Zusatzpanel, StepPanel})
        layout->addWidget(w, w == GroupBoxWahl ? 1 : 0);
    // One answer is checked from the start, so an accepted dialog has a choice even when no
    // preselection was made.
    RadioButton[0]->setChecked(true);
    // Creation handler.
    UmschaltStrgLoesen();
    Zusatzpanel->hide();
    StepByStepErzeugen(MyStepFrame, this, StepPanel);
    // Scaling pass only; the font pass runs in `showEvent`.
    SkinFormAnpassen(this, true, false);
}

void TAuswahlDialog::WahlBtnZuweisen(int index) {
    // Positions 2 to 7 are kept and everything else, such as 0 or 9, falls back to the first
    // button. The array must therefore hold at least seven buttons.
    const int i = index >= 2 && index <= 7 ? index : 1;
    RadioButton[static_cast<std::size_t>(i - 1)]->setChecked(true);
}

void TAuswahlDialog::LabelanzeigeAnpassen() {
    for (QLabel* l : {Label1, Label2, Panel3, Panel4})
        l->setVisible(!l->text().isEmpty());
}

// Derives the width from the widest visible answer and the height from the number of visible
// answers and the label lines that are gone. Texts and hidden states must be set before this runs.
void TAuswahlDialog::GroesseAnpassen(int bildschirmBreite) {
    int groesste = 0;
    int sichtbar = 0;
    const QFontMetrics fm(font());
    for (QRadioButton* r : RadioButton) {
        // `isHidden` is used because `isVisible` is false for every child until the dialog itself
        // is on screen.
        if (r->isHidden()) continue;
        ++sichtbar;
        groesste = std::max(groesste, fm.horizontalAdvance(r->text()));
    }
    int versteckt = 0;
    // With Label2 and Zusatzpanel hidden at 25 each, 50 is passed on as hidden height.
    for (QLabel* l : {Label1, Label2, Zusatzpanel})
        if (l->isHidden()) versteckt += l->height();
    resize(KritDialogBreite(groesste, bildschirmBreite),
           KritDialogHoehe(kDesignHoehe, sichtbar, versteckt));
}

void TAuswahlDialog::showEvent(QShowEvent* e) {
    // The width of the monitor showing the dialog is handed to the size rule.
    GroesseAnpassen(MonitorRechteck(this).breite);
    LabelanzeigeAnpassen();
    SkinFormAnpassen(this, false, true);
    TBasisDialog::showEvent(e);
}

// Accepting and rejecting both end here, so a value of `Auswahl` set before the run does not
// survive a cancel: it is reset first and set again only for an accepted result.
void TAuswahlDialog::done(int ergebnis) {
    // Close handler: the first checked answer counts only for an accepted result.
    Auswahl = 0;
    if (IstOKErgebnis(ergebnis))
        for (std::size_t i = 0; i < RadioButton.size(); ++i)
            if (RadioButton[i]->isChecked()) {
                // Button index 0 is answer 1, which leaves 0 free for "no choice".
                Auswahl = static_cast<int>(i) + 1;
                break;
            }
    TBasisDialog::done(ergebnis);
}

// `anzahl` must not exceed 5, the size of `antworten`; `KritDialogAnzeigen` limits it before
// calling. `vorauswahl` counts from 1.
int KritDialog(const QString& frage, const std::array<QString, 5>& antworten, int anzahl,
               int vorauswahl) {
    // A dialog with the main window as parent opens centred on it.
    TAuswahlDialog dialog(HauptFormular);
    // All buttons are hidden first and only the used ones shown again, because the dialog has more
    // buttons than a question may need and the size depends on the visible ones.
    for (QRadioButton* r : dialog.RadioButton)
        r->hide();
    dialog.Label1->setText(frage);
    dialog.Label1->setVisible(!frage.isEmpty());
    dialog.Label2->hide();
    for (int i = 1; i <= anzahl; ++i) {
        QRadioButton* r = dialog.RadioButton[static_cast<std::size_t>(i - 1)];
        r->setText(antworten[static_cast<std::size_t>(i - 1)]);
        r->show();
        r->setChecked(i == vorauswahl);
    }
    dialog.Auswahl = vorauswahl;
    // Settles the checked button after the loop: a `vorauswahl` of 0 matches no answer there and
    // checks the first one here.
    dialog.WahlBtnZuweisen(vorauswahl);
    const int ergebnis = DialogLauf(dialog);
    // `Auswahl` was set by `done` when the dialog closed.
    return IstOKErgebnis(ergebnis) ? dialog.Auswahl : 0;
}

// `Ergebnis` works both ways: its incoming value selects the answer checked at the start, and on
// return it holds the code worked out from the user's choice.
void KritDialogAnzeigen(const QString& Frage, const QString& Antwort1, const QString& Antwort2,
                        const QString& Antwort3, const QString& Antwort4, const QString& Antwort5,
                        Word Code1, Word Code2, Word Code3, Word Code4, Word Code5, Word& Ergebnis,
                        Byte Anzahl) {
    // The limit comes before the loop below, which indexes arrays of five with it.
    const int anzahl = KritAnzahlBegrenzen(Anzahl);
    const std::array<Word, 5> codes{Code1, Code2, Code3, Code4, Code5};
    const int vorauswahl = KritVorauswahl(Ergebnis, codes);
    const std::array<QString, 5> roh{Antwort1, Antwort2, Antwort3, Antwort4, Antwort5};
    // Only the first `anzahl` captions are filled; the rest stay empty and their buttons stay
    // hidden.
    std::array<QString, 5> antworten;
    for (int i = 0; i < anzahl; ++i)
        antworten[static_cast<std::size_t>(i)] = KritBeschriftung(roh[static_cast<std::size_t>(i)]);
    const int index = KritDialog(Frage, antworten, anzahl, vorauswahl);
    // `index` is 0 when the dialog was not accepted; otherwise answer 2, for example, belongs to
    // `codes[1]`.
    Ergebnis = KritErgebnisCode(index, anzahl, codes);
}
