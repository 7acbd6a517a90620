/*
 * Builds a row of buttons that end the owning dialog, each with its own modal result, so the code
 * that ran the dialog learns from the result which button was used. StepByStepErzeugen creates the
 * frame when the variable is null and hands StepAnsichtAnpassen to FrameErzeugen as the view step.
 * While StepAnzeige is false, that step reduces the row to the two closing buttons.
 */
#include "stepframe.h"

#include "formanpassung.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TStepByStep::TStepByStep(QDialog* eigentuemer, QWidget* parent)
    : QFrame(parent), eigentuemer_(eigentuemer) {
    setObjectName(QStringLiteral("StepByStep"));
    setMinimumHeight(38);
    auto* aussen = new QHBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    BasisPanel = new QWidget(this);
    BasisPanel->setObjectName(QStringLiteral("BasisPanel"));
    aussen->addWidget(BasisPanel);
    auto* reihe = new QHBoxLayout(BasisPanel);
    reihe->setContentsMargins(3, 3, 3, 3);
    ToolButton4 = knopf("OK", "Einstellungen\r\nbestätigen", 1);
    ToolButton5 = knopf("Abbruch", "Abarbeitung abbrechen \roder Schritt übergehen", 2);
    ToolButton3 = knopf("Start", "Vorbereitung abschließen\r\nund Berechnung starten", 88);
    SprungBitBtn =
        knopf("Sprung", "Aktuellen Schritt\r\nüberspringen und \r\nzum nächsten wechseln", 99);
    ToolButton1 = knopf("Zurück", "Einen Schritt\r\nzurück", 66);
    ToolButton2 = knopf("Vor", "Schritt ausführen und \r\nzum nächsten wechseln", 77);
    for (QPushButton* k :
         {ToolButton4, ToolButton5, ToolButton3, SprungBitBtn, ToolButton1, ToolButton2})
        reihe->addWidget(k);
    Label1 = new QLabel(QStringLiteral("Schritt x von N"), BasisPanel);
    Label1->setObjectName(QStringLiteral("Label1"));
    reihe->addWidget(Label1);
    reihe->addStretch(1);
    // Hidden here once, since StepAnsichtAnpassen does not touch this button.
    SprungBitBtn->hide();
    ToolButton4->setDefault(true);
}

// BasisPanel must exist before the first call, as it becomes the button's parent. The result is
// captured by value, so a click on "Abbruch" calls done(2); without an owner a click does nothing.
QPushButton* TStepByStep::knopf(const char* text, const char* hinweis, int ergebnis) {
    auto* k = new QPushButton(QString::fromUtf8(text), BasisPanel);
    k->setToolTip(QString::fromUtf8(hinweis));
    k->setFixedSize(75, 32);
    // Push buttons in a dialog are auto-default and would take over the Enter key when focused;
    // switched off, Enter stays with the button marked by setDefault.
    k->setAutoDefault(false);
    connect(k, &QPushButton::clicked, this, [this, ergebnis] {
        if (eigentuemer_) eigentuemer_->done(ergebnis);
    });
    return k;
}

void TStepByStep::StepAnsichtAnpassen() {
    if (StepAnzeige) return;
    ToolButton3->hide();
    Label1->hide();
    Label1->clear();
    ToolButton1->hide();
    ToolButton2->hide();
    ToolButton4->show();
    // isHidden tells only whether the button itself was hidden, so this also holds before the
    // dialog is on screen.
    if (!ToolButton4->isHidden()) ToolButton4->setFocus();
}

void StepByStepErzeugen(TStepByStep*& frame, QDialog* eigentuemer, QWidget* panel) {
    // The variable must be null before the first call, since any other value counts as an existing
    // frame.
    if (!frame) frame = new TStepByStep(eigentuemer, panel);
    FrameErzeugen(frame, panel, QStringLiteral("StepFrame"),
                  [](TStepByStep& f) { f.StepAnsichtAnpassen(); });
}
