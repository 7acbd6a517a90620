/*
 * Runs a modal form of up to seven caption and edit rows and hands the entered texts back in the
 * caller's list. The public functions differ only in the number flags and active fields they pass
 * to SelDialogLauf, which fills the form, runs it and reads it back after OK. Row arrays are used
 * from index 1, while the value list starts at 0. During input the form filters the keys of its
 * own edits by each row's number flags.
 */
#include "seldialog.h"

#include "dialogregeln.h"
#include "dialogtexte.h"
#include "formanpassung.h"
#include "stepframe.h"
#include "tastenfilter.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kSelZeile = 25;
constexpr int kTitelHoehe = 60;
constexpr int kStepHoehe = 35;

// The first two texts form the title and the captions follow: row 1 shows text 2 and value 0, row
// 3 shows text 4 and value 2. Null flag lists leave the form's own number flags unchanged.
bool SelDialogLauf(QStringList& werte, int anzahl, const QStringList& texte, const GanzTyp* ganz,
                   const GanzTyp* real, const GanzTyp& felder) {
    anzahl = std::max(anzahl, 0);
    // A caller that passes fewer values than rows gets the missing ones as empty texts.
    while (werte.size() < anzahl)
        werte.append(QString());
    TSelDialog dialog(nullptr, anzahl);
    dialog.Titel->setText(SelDialogTitel(texte.value(0), texte.value(1)));
    if (ganz) dialog.GanzeZahlen = *ganz;
    if (real) dialog.RealZahlen = *real;
    // Padding and trimming happen before the dialog runs, so the caller's list can differ even
    // after a cancel.
    SelWerteTrimmen(werte, anzahl);
    dialog.Anzeigeanpassen(anzahl);
    const int zeilen = std::min(anzahl, SelZeilenMax);
    for (int i = 1; i <= zeilen; ++i) {
        const std::size_t z = static_cast<std::size_t>(i);
        // A field switched off gets neither caption nor value, and its entry is not read back
        // below.
        if (!felder[z]) continue;
        dialog.Label[z]->setText(AnzeigeText(texte.value(i + 1)));
        dialog.EditE[z]->setText(werte.at(i - 1));
    }
    if (DialogLauf(dialog) != mrOk) return false;
    for (int i = 1; i <= zeilen; ++i)
        if (felder[static_cast<std::size_t>(i)])
            werte[i - 1] = dialog.EditE[static_cast<std::size_t>(i)]->text();
    SelWerteTrimmen(werte, anzahl);
    // Set only after OK; a cancel keeps the text of the dialog before.
    LetzterDialogText = SelDialogText(werte, anzahl);
    return true;
}

GanzTyp AlleFelder() {
    GanzTyp f;
    f.fill(true);
    return f;
}

} // namespace

TSelDialog::TSelDialog(QWidget* parent, int anzahl) : TBasisDialog(parent), ButZahlIntern(anzahl) {
    setObjectName(QStringLiteral("SelDialog"));
    setWindowTitle(QStringLiteral("Bitte eingeben und bestätigen"));
    resize(701, 272);
    auto* layout = new QVBoxLayout(this);
    // Keeps the layout from forcing its own size limits on the form, whose height is worked out
    // when it is shown.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    Titel = new QLabel(QStringLiteral("Bitte eingeben"), this);
    Titel->setObjectName(QStringLiteral("Titel"));
    Titel->setAlignment(Qt::AlignCenter);
    Titel->setWordWrap(true);
    Titel->setFixedHeight(kTitelHoehe);
    layout->addWidget(Titel);
    // Slot 0 of the row arrays stays unused so that the index equals the row number in the object
    // names.
    for (std::size_t i = 1; i <= 7; ++i) {
        PanelE[i] = new QWidget(this);
        PanelE[i]->setObjectName(QStringLiteral("PanelE%1").arg(i));
        PanelE[i]->setFixedHeight(kSelZeile);
        auto* reihe = new QHBoxLayout(PanelE[i]);
        reihe->setContentsMargins(0, 0, 0, 0);
        Label[i] = new QLabel(PanelE[i]);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        Label[i]->setFixedWidth(250);
        EditE[i] = new QLineEdit(PanelE[i]);
        EditE[i]->setObjectName(QStringLiteral("Edit%1E").arg(i));
        // The form watches its own edits; eventFilter depends on this.
        EditE[i]->installEventFilter(this);
        reihe->addWidget(Label[i]);
        reihe->addWidget(EditE[i]);
        layout->addWidget(PanelE[i]);
    }
    layout->addStretch(1);
    StepPanel = new QWidget(this);
    StepPanel->setObjectName(QStringLiteral("StepPanel"));
    // Room for the 38-pixel button frame and its margins.
    StepPanel->setFixedHeight(kStepHoehe + 10);
    layout->addWidget(StepPanel);
    // Creation handler.
    UmschaltStrgLoesen();
    SkinFormAnpassen(this, true, false);
}

// Hides from the bottom up: with 3 visible rows, panels 7 to 4 go. It never shows a panel again,
// so a later call with a larger count brings none back.
void TSelDialog::Anzeigeanpassen(int anzahl) {
    for (int i = 7; i > SelSichtbareZeilen(anzahl); --i)
        PanelE[static_cast<std::size_t>(i)]->hide();
}

void TSelDialog::showEvent(QShowEvent* e) {
    StepByStepErzeugen(MyStepFrame, this, StepPanel);
    // An edit that already has text leaves the focus where the dialog would put it.
    if (EditE[1]->text().isEmpty()) EditE[1]->setFocus();
    SchriftFormAnpassen(this);
    // Only the height is computed, from the title, the button panel, one row and the row count;
    // the width stays.
    resize(width(), SelDialogHoehe(Titel->height(), StepPanel->height(), PanelE[1]->height(),
                                   ButZahlIntern));
    TBasisDialog::showEvent(e);
}

// Each typed character goes through the row's filter with three outcomes: a null character
// swallows the key, a changed one is inserted in its place, and an unchanged one takes the normal
// path.
bool TSelDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        for (std::size_t i = 1; i <= 7; ++i) {
            if (objekt != EditE[i]) continue;
            const QString text = static_cast<QKeyEvent*>(ereignis)->text();
            // Keys without text, such as the arrows, skip the filter.
            if (text.size() != 1) break;
            const QChar taste =
                SelZeileTasteFiltern(text.at(0), GanzeZahlen[i], RealZahlen[i], EditE[i]->text());
            if (taste.isNull()) return true;
            if (taste != text.at(0)) {
                // Inserting replaces a selection, just as typing would; the original key must then
                // be stopped or both characters would appear.
                EditE[i]->insert(QString(taste));
                return true;
            }
            break;
        }
    }
    return TBasisDialog::eventFilter(objekt, ereignis);
}

bool SelDialogZahlenEingabe(QStringList& Werte, int Anzahl, const QStringList& Texte,
                            const GanzTyp& GanzFelder, const GanzTyp& RealFelder,
                            const GanzTyp& Felder) {
    return SelDialogLauf(Werte, Anzahl, Texte, &GanzFelder, &RealFelder, Felder);
}

bool SelDialogZahlenEingabeOhneDatum(QStringList& Werte, int Anzahl, const QStringList& Texte,
                                     const GanzTyp& GanzFelder, const GanzTyp& RealFelder) {
    return SelDialogLauf(Werte, Anzahl, Texte, &GanzFelder, &RealFelder, AlleFelder());
}

bool SelDialogTextEingabe(QStringList& Werte, int Anzahl, const QStringList& Texte) {
    return SelDialogLauf(Werte, Anzahl, Texte, nullptr, nullptr, AlleFelder());
}

bool SelDialogListenEingabe(QStringList& Werte, const QStringList& Texte) {
    // The row count follows from the texts less the two for the title: five texts give three rows,
    // and two or fewer give none.
    return SelDialogLauf(Werte, std::max<int>(static_cast<int>(Texte.size()) - 2, 0), Texte,
                         nullptr, nullptr, AlleFelder());
}
