/*
 * Runs a step dialog whose state lives in its tab widget. Showing it goes to the first page. From
 * then on Tabwechsel picks the next page from the visible tabs, and Schalterabfrage turns the same
 * visibility list and the current index into buttons, step text and focus. A page change by the
 * user ends in Schalterabfrage too, so that method has to work from the widgets alone, whatever
 * led to the change.
 */
#include "standarddialog.h"

#include "seitendialog.h"
#include "stringtabelle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TTLX_Std_Dlg::TTLX_Std_Dlg(QWidget* parent) : TBasisDialog(parent) {
    setObjectName(QStringLiteral("TLX_Std_Dlg"));
    setWindowTitle(StringTabellenText("Arbeitsblattdialog mit Seitenregistern"));
    setWindowFlag(Qt::Tool);
    setSizeGripEnabled(true);
    auto* haupt = new QVBoxLayout(this);
    BasisPageControl = new QTabWidget(this);
    BasisPageControl->setObjectName(QStringLiteral("BasisPageControl"));
    TabSheet1 = new QWidget(BasisPageControl);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    BasisPageControl->addTab(TabSheet1, QStringLiteral("TabSheet1"));
    haupt->addWidget(BasisPageControl, 1);
    Label1 = new QLabel(this);
    haupt->addWidget(Label1);
    SchalterPanel = new QWidget(this);
    SchalterPanel->setFixedHeight(31);
    auto* knoepfe = new QHBoxLayout(SchalterPanel);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    ToolButton1 = new QToolButton(SchalterPanel);
    ToolButton1->setText(StringTabellenText("Zurück"));
    ToolButton1->setToolTip(StringTabellenText("Einen Schritt\r\nzurück"));
    ToolButton2 = new QToolButton(SchalterPanel);
    ToolButton2->setText(StringTabellenText("Vor"));
    ToolButton2->setToolTip(StringTabellenText("Schritt ausführen und \r\nzum nächsten wechseln"));
    BitBtn1 = new QPushButton(StringTabellenText("OK"), SchalterPanel);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(StringTabellenText("Abbrechen"), SchalterPanel);
    for (QWidget* k : {static_cast<QWidget*>(ToolButton1), static_cast<QWidget*>(ToolButton2),
                       static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2)}) {
        k->setFixedWidth(90);
        knoepfe->addWidget(k);
    }
    knoepfe->addStretch();
    haupt->addWidget(SchalterPanel);
    resize(758, 504);
    connect(ToolButton1, &QToolButton::clicked, this, &TTLX_Std_Dlg::ToolButton1Click);
    // The lambda supplies the direction. Connected directly, Tabwechsel would receive the signal's
    // checked flag, which is false for this button, and would step back.
    connect(ToolButton2, &QToolButton::clicked, this, [this] { Tabwechsel(true); });
    connect(BitBtn1, &QPushButton::clicked, this, &TTLX_Std_Dlg::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &TTLX_Std_Dlg::reject);
    // Page changes while the dialog is hidden, such as pages added by a derived constructor, are
    // skipped here; showEvent brings the buttons up to date later.
    connect(BasisPageControl, &QTabWidget::currentChanged, this, [this] {
        if (isVisible()) Schalterabfrage();
    });
}

// Hidden tabs stay in the list as false, so a position in it equals the tab index that
// NaechsteSeite and SchalterZustand work with.
QList<bool> TTLX_Std_Dlg::TabsSichtbar() const {
    QList<bool> sichtbar;
    for (int i = 0; i < BasisPageControl->count(); ++i) sichtbar << BasisPageControl->isTabVisible(i);
    return sichtbar;
}

void TTLX_Std_Dlg::Schalterabfrage() {
    const QList<bool> sichtbar = TabsSichtbar();
    for (int i = 0; i < sichtbar.size(); ++i)
        if (sichtbar[i]) BasisPageControl->setTabEnabled(i, true);
    const TSchalterZustand z = SchalterZustand(sichtbar, BasisPageControl->currentIndex());
    ToolButton1->setVisible(z.schritteSichtbar);
    ToolButton2->setVisible(z.schritteSichtbar);
    Label1->setVisible(z.schritteSichtbar);
    ToolButton1->setEnabled(z.zurueck);
    ToolButton2->setEnabled(z.vor);
    BitBtn1->setEnabled(z.ok);
    Label1->setText(z.text);
    // The index is -1 when there are no pages. The current page is enabled even if its tab is
    // hidden, which the loop above leaves out.
    if (BasisPageControl->currentIndex() >= 0) BasisPageControl->setTabEnabled(BasisPageControl->currentIndex(), true);
    // Focus comes last because AktivesElement reads the visibility and enabled states set above.
    AktivesElement();
}

void TTLX_Std_Dlg::AktivesElement() {
    // isVisibleTo(this) ignores whether the dialog itself is on screen, so the choice also works
    // before it appears.
    if (ToolButton2->isVisibleTo(this) && ToolButton2->isEnabled())
        ToolButton2->setFocus();
    else if (BitBtn1->isVisibleTo(this) && BitBtn1->isEnabled())
        BitBtn1->setFocus();
}

void TTLX_Std_Dlg::Tabwechsel(bool vorwaerts) {
    BasisPageControl->setCurrentIndex(NaechsteSeite(TabsSichtbar(), BasisPageControl->currentIndex(), vorwaerts));
    // Needed for the case where the index stays the same and currentChanged is not emitted.
    Schalterabfrage();
}

void TTLX_Std_Dlg::ToolButton1Click() {
    // The step must come first: its Schalterabfrage enables the visible tabs again and would undo
    // the closing below. Going back from page 2 to page 1 thus enables tab 2 and then disables it.
    Tabwechsel(false);
    // The page after the one gone back to stays closed until the next step.
    const int aktiv = BasisPageControl->currentIndex();
    if (aktiv + 1 < BasisPageControl->count()) BasisPageControl->setTabEnabled(aktiv + 1, false);
}

void TTLX_Std_Dlg::showEvent(QShowEvent* e) {
    TBasisDialog::showEvent(e);
    BasisPageControl->setCurrentIndex(0);
    for (int i = 1; i < BasisPageControl->count(); ++i) BasisPageControl->setTabEnabled(i, false);
    BasisPageControl->setTabEnabled(0, true);
    Schalterabfrage();
    // Runs after Schalterabfrage so that a derived dialog's view changes are not overwritten by
    // it.
    Zusatzanzeige();
}
