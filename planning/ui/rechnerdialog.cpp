/*
 * Lays out a calculator with an expression line and a read-only result line, and evaluates the
 * text whenever the = button or Return asks for it.
 */
#include "rechnerdialog.h"

#include "rechenausdruck.h"
#include "zahlentext.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TRechnerDialog::TRechnerDialog(QWidget* eltern) : TBasisDialog(eltern) {
    setWindowTitle(QStringLiteral("Rechner"));
    auto* l = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Ausdruck = new QLineEdit(this);
    Ausdruck->setObjectName(QStringLiteral("Ausdruck"));
    Ergebnis = new QLineEdit(this);
    Ergebnis->setObjectName(QStringLiteral("Ergebnis"));
    Ergebnis->setReadOnly(true);
    form->addRow(QStringLiteral("Ausdruck"), Ausdruck);
    form->addRow(QStringLiteral("Ergebnis"), Ergebnis);
    l->addLayout(form);
    auto* gleich = new QPushButton(QStringLiteral("="), this);
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(gleich);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);
    l->addLayout(knoepfe);
    connect(gleich, &QPushButton::clicked, this, [this] { Rechnen(); });
    connect(Ausdruck, &QLineEdit::returnPressed, this, [this] { Rechnen(); });
    connect(schliessen, &QPushButton::clicked, this, [this] { accept(); });
}

void TRechnerDialog::Rechnen() {
    // Filled by the evaluation through its second parameter. The condition runs before either
    // branch, so the number is read after a successful evaluation and ignored otherwise.
    Extended wert = 0;
    Ergebnis->setText(RechenAusdruckAuswerten(Ausdruck->text(), wert)
                          ? VariantZahlKurz(QVariant(static_cast<double>(wert)))
                          : QStringLiteral("Fehler"));
}

void TaschenrechnerZeigen(QWidget* eltern) {
    // The dialog lives on the stack, so each call starts with empty lines and drops them on
    // return.
    TRechnerDialog d(eltern);
    DialogLauf(d);
}
