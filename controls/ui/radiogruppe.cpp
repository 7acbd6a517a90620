/*
 * Builds a box of radio buttons whose group numbers them in the order they are added, so a
 * button's id is also its index and the number both signals carry.
 */
#include "radiogruppe.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGruppe::TRadioGruppe(const QString& titel, const QStringList& eintraege, QWidget* parent, int spalten)
    : QGroupBox(titel, parent), gruppe_(new QButtonGroup(this)), spalten_(spalten) {
    if (spalten_ > 1)
        new QGridLayout(this);
    else
        new QVBoxLayout(this);
    for (const QString& e : eintraege) Hinzufuegen(e);
    connect(gruppe_, &QButtonGroup::idClicked, this, &TRadioGruppe::Geklickt);
    // A change toggles two buttons, the old one off and the new one on; only the second is passed
    // on.
    connect(gruppe_, &QButtonGroup::idToggled, this, [this](int i, bool an) {
        if (an) emit Umgeschaltet(i);
    });
}

void TRadioGruppe::Hinzufuegen(const QString& text) {
    auto* r = new QRadioButton(text, this);
    // The count before adding is the next free id. With 3 columns, id 4 lands in row 4 / 3 = 1 and
    // column 4 % 3 = 1.
    const int i = Anzahl();
    gruppe_->addButton(r, i);
    if (auto* gitter = qobject_cast<QGridLayout*>(layout()))
        gitter->addWidget(r, i / spalten_, i % spalten_);
    else
        layout()->addWidget(r);
}

int TRadioGruppe::ItemIndex() const { return gruppe_->checkedId(); }
// An index without a button, such as -1, leaves the choice as it is.
void TRadioGruppe::SetItemIndex(int i) {
    if (QAbstractButton* b = gruppe_->button(i)) b->setChecked(true);
}
int TRadioGruppe::Anzahl() const { return static_cast<int>(gruppe_->buttons().size()); }
QRadioButton* TRadioGruppe::Knopf(int i) const {
    return qobject_cast<QRadioButton*>(gruppe_->button(i));
}
