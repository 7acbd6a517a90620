#include "multiwertdialog.h"

#include "ausnahme.h"
#include "fensteranbindung.h"
#include "meldung.h"
#include "stepframe.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

TMEingabe::~TMEingabe() = default;

TMEingabeFloat::~TMEingabeFloat() {
    delete edit_;
}

TMEingabeTextLookup::~TMEingabeTextLookup() {
    delete ListBox;
}

TMEingabeFloat::TMEingabeFloat() : edit_(new QLineEdit) {}

void TMEingabeFloat::GetErgebnis(QString& text) const {
    text = edit_->text();
}

QWidget* TMEingabeFloat::Widget() const {
    return edit_;
}

TMEingabeTextLookup::TMEingabeTextLookup() : ListBox(new QListWidget) {}

void TMEingabeTextLookup::GetErgebnis(QString& text) const {
    const QListWidgetItem* item = ListBox->currentItem();
    text = item && ListBox->currentRow() >= 0 ? item->text() : QString();
}

QWidget* TMEingabeTextLookup::Widget() const {
    return ListBox;
}

TMEingabe* TMEingabeFeldListe::Add(TDatenTyp typ) {
    std::unique_ptr<TMEingabe> feld;
    if (typ == TDatenTyp::dtFloat)
        feld = std::make_unique<TMEingabeFloat>();
    else
        feld = std::make_unique<TMEingabeTextLookup>();
    feld->Index = Count();
    felder_.push_back(std::move(feld));
    return felder_.back().get();
}

TMultiWertDialog::TMultiWertDialog(TMEingabeFeldListe& liste, const QString& titel,
                                   QWidget* parent)
    : TBasisDialog(parent), liste_(liste) {
    setObjectName(QStringLiteral("MultiWertDialog"));
    setWindowTitle(titel);
    auto* haupt = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    for (int i = 0; i < liste.Count(); ++i)
        formular->addRow(liste.GetItem(i)->Caption, liste.GetItem(i)->Widget());
    haupt->addLayout(formular);
    auto* stepPanel = new QWidget(this);
    haupt->addWidget(stepPanel);
    TStepByStep* step = nullptr;
    StepByStepErzeugen(step, this, stepPanel);
}

TMultiWertDialog::~TMultiWertDialog() {
    // The fields belong to the list: they leave with it, not with the dialog.
    for (int i = 0; i < liste_.Count(); ++i) liste_.GetItem(i)->Widget()->setParent(nullptr);
}

void TMultiWertDialog::accept() {
    for (int i = 0; i < liste_.Count(); ++i) {
        TMEingabe& feld = *liste_.GetItem(i);
        QString meldung;
        if (feld.FOKTest && !feld.FOKTest(feld, i, feld.Tag, meldung)) {
            Meldung(meldung, 1);
            feld.Widget()->setFocus();
            return;
        }
    }
    TBasisDialog::accept();
}

bool MultiWertDialogAusfuehren(TMEingabeFeldListe* liste, const QString& titel) {
    if (!liste) throw Exception(QStringLiteral("EingabeListe nicht definiert"));
    TMultiWertDialog dialog(*liste, titel, AktivesFormular());
    return DialogLauf(dialog) == 1;
}
