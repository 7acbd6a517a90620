/*
 * Provides the base of forms that run either as a window with buttons or embedded in another
 * widget. Both constructors build the same content through aufbauen and then differ in window
 * state, buttons and lifetime. FAsChild records the embedded use and makes closeEvent delete the
 * form.
 */
#include "kindformular.h"

#include "formanpassung.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TCustomChildForm::TCustomChildForm(QWidget* eltern, bool istMdi) : QDialog(eltern)
{
    MinWidth = 500;
    MinHeight = 400;
    aufbauen();
    setMinimumSize(MinWidth, MinHeight);
    if (istMdi)
        setWindowState(Qt::WindowMaximized);
    hide();
}

TCustomChildForm::TCustomChildForm(QWidget* eltern, QWidget* einbetten) : QDialog(eltern), FAsChild(true)
{
    aufbauen();
    // Embedded: no buttons, no frame, the whole parent.
    setWindowFlags(Qt::Widget);
    // The host replaces eltern as parent and thereby owns the form. The window flags are cleared
    // first because a dialog would otherwise remain a separate window.
    setParent(einbetten);
    BtnPanel->hide();
    FrameEinsetzen(this, einbetten, false);
}

void TCustomChildForm::aufbauen()
{
    inhalt_ = new QWidget(this);
    BtnPanel = new QWidget(this);
    BtnPanel->setObjectName(QStringLiteral("BtnPanel"));
    BtnPanel->setFixedHeight(41);
    BtnOk = new QPushButton(QStringLiteral("OK"), BtnPanel);
    BtnOk->setDefault(true);
    BtnAbort = new QPushButton(QStringLiteral("Abbrechen"), BtnPanel);
    BtnHelp = new QPushButton(QStringLiteral("Hilfe"), BtnPanel);
    auto* knoepfe = new QHBoxLayout(BtnPanel);
    knoepfe->addStretch();
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnAbort);
    knoepfe->addWidget(BtnHelp);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(inhalt_, 1);
    l->addWidget(BtnPanel);
    // OKTest is asked at each click, so a derived form can veto closing. The results are 1 for OK
    // and 2 for the cancel button, whereas Escape yields Qt's own 0.
    connect(BtnOk, &QPushButton::clicked, this, [this] {
        if (OKTest())
            done(1);
    });
    connect(BtnAbort, &QPushButton::clicked, this, [this] { done(2); });
}

void TCustomChildForm::IniForm(TChildPointer* zeiger)
{
    if (!zeiger)
        throw EChildFormException(QStringLiteral("Für das Formular %1 wurde kein ChildPointer übergeben!")
                                      .arg(objectName() + QStringLiteral(" : ") + windowTitle()));
}

void TCustomChildForm::closeEvent(QCloseEvent* e)
{
    QDialog::closeEvent(e);
    // Deleted later because the object is still handling its event; pointers to an embedded form
    // become invalid after closing.
    if (FAsChild)
        deleteLater();
}
