/*
 * Lets the user choose where a sample comes from and keeps the choice in auswahl_, which each
 * control updates as it is used. RadioGroup1Click shows the controls of the source and refills
 * Einzelbox, whose current row EinzelboxClick turns into a test series or a file. Each way of
 * closing goes through done(), which checks an accepted choice and keeps the dialog open if it is
 * refused. StichAuswahlDialogAusfuehren copies the choice back to the caller when the result is an
 * accepted one.
 */
#include "stichauswahldialog.h"

#include "dialogregeln.h"
#include "formanpassung.h"
#include "meldung.h"
#include "stepframe.h"
#include "textstichprobe.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Result of the offer button, distinct from the 1 of a normal acceptance, so that done() can let
// it pass without checking the choice.
constexpr int ErgebnisBeibehalten = 5;
// Least window height while the list and the preview are shown.
constexpr int MindestHoeheMitListe = 350;

// The button ids are the positions in `eintraege`, counted from 0, and are stored unchanged as
// source or censoring kind; reordering the texts changes their meaning. The button group is handed
// out through `knoepfe` and owned by the returned box. No button is checked yet.
QGroupBox* RadioGruppe(const QString& titel, const QString& name, const QStringList& eintraege,
                       QButtonGroup*& knoepfe, QWidget* eltern) {
    auto* gruppe = new QGroupBox(titel, eltern);
    gruppe->setObjectName(name);
    auto* layout = new QVBoxLayout(gruppe);
    knoepfe = new QButtonGroup(gruppe);
    for (int i = 0; i < eintraege.size(); ++i) {
        auto* knopf = new QRadioButton(eintraege[i], gruppe);
        knoepfe->addButton(knopf, i);
        layout->addWidget(knopf);
    }
    return gruppe;
}

// A named panel whose children line up in a row without margins.
QWidget* Leiste(const QString& name, QWidget* eltern, QHBoxLayout*& reihe) {
    auto* panel = new QWidget(eltern);
    panel->setObjectName(name);
    reihe = new QHBoxLayout(panel);
    reihe->setContentsMargins(0, 0, 0, 0);
    return panel;
}

// A push button with its object name.
QPushButton* Knopf(const QString& text, const QString& name, QWidget* eltern) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(name);
    return knopf;
}

} // namespace

TStichAuswahlDialog::TStichAuswahlDialog(const TStichAuswahl& auswahl, QWidget* parent)
    : TBasisDialog(parent), auswahl_(auswahl) {
    setObjectName(QStringLiteral("StichAuswahlDialog"));
    setWindowTitle(auswahl.titel);
    resize(934, 611);
    auto* layout = new QVBoxLayout(this);

    // The offer: the button in Panel6, the read sample's name in Panel7 on Panel5.
    auto* angebot = new QHBoxLayout;
    QHBoxLayout* panel6 = nullptr;
    Panel6 = Leiste(QStringLiteral("Panel6"), this, panel6);
    BitBtnAktiveStichprobe = Knopf(QString(), QStringLiteral("BitBtnAktiveStichprobe"), Panel6);
    BitBtnAktiveStichprobe->setToolTip(QStringLiteral("Eingelesene\r\nStichprobe beibehalten"));
    panel6->addWidget(BitBtnAktiveStichprobe);
    QHBoxLayout* panel5 = nullptr;
    Panel5 = Leiste(QStringLiteral("Panel5"), this, panel5);
    Panel7 = new QLabel(Panel5);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    panel5->addWidget(Panel7);
    angebot->addWidget(Panel6);
    angebot->addWidget(Panel5, 1);
    layout->addLayout(angebot);
    // One evaluation of the choice decides the button text, the caption and whether the offer
    // appears at all.
    const TAngebotsAnzeige anzeige = AngebotsAnzeige(auswahl);
    BitBtnAktiveStichprobe->setText(anzeige.knopf);
    Panel7->setText(anzeige.eingelesen);
    Panel7->setVisible(anzeige.eingelesenZeigen);
    Panel5->setVisible(anzeige.zeigen);
    Panel6->setVisible(anzeige.zeigen);
    connect(BitBtnAktiveStichprobe, &QPushButton::clicked, this,
            [this] { done(ErgebnisBeibehalten); });

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet2 = new QWidget(PageControl1);
    PageControl1->addTab(TabSheet1, QStringLiteral("Stichprobenauswahl"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Stichprobenverwaltung"));
    // The administration page is not offered.
    PageControl1->setTabVisible(1, false);
    PageControl1->setCurrentWidget(TabSheet1);
    layout->addWidget(PageControl1, 1);

    auto* seite = new QHBoxLayout(TabSheet1);
    auto* links = new QVBoxLayout;
    // Positions 0, 1 and 2 are the source numbers that RadioGroup1Click and EinzelboxClick compare
    // with.
    RadioGroup1 = RadioGruppe(QStringLiteral("Datenquelle"), QStringLiteral("RadioGroup1"),
                              {QStringLiteral("Testdaten"), QStringLiteral("Textdatei"),
                               QStringLiteral("Simulation")},
                              Quellen, TabSheet1);
    RadioGroup2 = RadioGruppe(QStringLiteral("Zensierungsart"), QStringLiteral("RadioGroup2"),
                              {QStringLiteral("vollständig"), QStringLiteral("rechtszensiert"),
                               QStringLiteral("linkszensiert"),
                               QStringLiteral("beidseitigzensiert")},
                              Zensierungsarten, TabSheet1);
    links->addWidget(RadioGroup1);
    links->addWidget(RadioGroup2);
    links->addStretch(1);
    seite->addLayout(links);

    auto* rechts = new QVBoxLayout;
    QHBoxLayout* panel4 = nullptr;
    Panel4 = Leiste(QStringLiteral("Panel4"), TabSheet1, panel4);
    BitBtn1 = Knopf(QStringLiteral("Stichprobe wählen"), QStringLiteral("BitBtn1"), Panel4);
    BitBtn2 = Knopf(QStringLiteral("Liste löschen"), QStringLiteral("BitBtn2"), Panel4);
    CheckBox1 = new QCheckBox(QStringLiteral("Komplette Anzeige"), Panel4);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    panel4->addWidget(BitBtn1);
    panel4->addWidget(BitBtn2);
    panel4->addWidget(CheckBox1);
    panel4->addStretch(1);
    rechts->addWidget(Panel4);
    auto* teiler = new QSplitter(Qt::Vertical, TabSheet1);
    Einzelbox = new QListWidget(teiler);
    Einzelbox->setObjectName(QStringLiteral("Einzelbox"));
    Einzelbox->setToolTip(
        QStringLiteral("Auswahl durch\r\nAnklicken + <Tastenbestätigung>\r\noder Doppelklick "));
    Memo1 = new QPlainTextEdit(teiler);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    rechts->addWidget(teiler, 1);
    seite->addLayout(rechts, 1);

    StepPanel = new QWidget(this);
    StepPanel->setObjectName(QStringLiteral("StepPanel"));
    StepPanel->setFixedHeight(45);
    layout->addWidget(StepPanel);

    // A source outside 0..2 falls back to 0, for example 7 to "Testdaten". The corrected value
    // goes back into auswahl_ so that button and choice agree, and button() would return null for
    // an unknown id. The censoring kind is treated alike with 0..3.
    const Integer quelle = auswahl.quelle >= 0 && auswahl.quelle <= 2 ? auswahl.quelle : 0;
    auswahl_.quelle = quelle;
    Quellen->button(quelle)->setChecked(true);
    const Integer art = auswahl.zensierungsart >= 0 && auswahl.zensierungsart <= 3
                            ? auswahl.zensierungsart
                            : 0;
    Zensierungsarten->button(art)->setChecked(true);
    auswahl_.zensierungsart = art;
    // idClicked reports clicks, not setChecked, so the preselection above triggers nothing and
    // RadioGroup1Click is called explicitly at the end.
    connect(Quellen, &QButtonGroup::idClicked, this, [this](int id) {
        auswahl_.quelle = id;
        RadioGroup1Click();
    });
    connect(Zensierungsarten, &QButtonGroup::idClicked, this,
            [this](int id) { auswahl_.zensierungsart = id; });
    // Listens to the current row and not to clicks, so moving through the list with the keyboard
    // updates choice and preview too.
    connect(Einzelbox, &QListWidget::currentRowChanged, this, [this] { EinzelboxClick(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { EinzelboxClick(); });
    // A double click accepts with result 1 and so passes the same check in done() as the other
    // accepting controls.
    connect(Einzelbox, &QListWidget::itemDoubleClicked, this, [this] { done(1); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    FormAnpassenNachTyp(this, 1);
    RadioGroup1Click();
}

// Visibility is set before the list is filled, because EinzelboxClick ignores a hidden list and
// the preselected test series would not be taken over.
void TStichAuswahlDialog::RadioGroup1Click() {
    const TQuellenAnsicht ansicht = QuellenAnsicht(auswahl_.quelle);
    RadioGroup2->setVisible(ansicht.zensierung);
    Panel4->setVisible(ansicht.dateiKnoepfe);
    Einzelbox->setVisible(ansicht.liste);
    Memo1->setVisible(ansicht.liste);
    // Grows a window that is too low for the list; it is not shrunk again when a source without a
    // list follows.
    if (ansicht.liste && height() < MindestHoeheMitListe) resize(width(), MindestHoeheMitListe);
    if (auswahl_.quelle == 0) TestReihenEinlesen();
    if (auswahl_.quelle == 1) TextdateienEinlesen();
    // Cleared last, so a preview from the file source does not remain beside another source. A
    // file that is preselected by the refill is previewed once the user changes the row or toggles
    // CheckBox1.
    Memo1->clear();
}

// Signals are blocked because clearing and filling can move the current row, and the handler would
// then overwrite auswahl_.testreihe before it is used. EinzelboxClick is called by hand afterwards
// to store the row really selected.
void TStichAuswahlDialog::TestReihenEinlesen() {
    const QSignalBlocker sperre(Einzelbox);
    Einzelbox->clear();
    Einzelbox->addItems(TestreihenListe());
    // Series count from 1, rows from 0. With 10 entries, series 3 selects row 2, while 0 selects
    // row 0 and 12 selects row 9; EinzelboxClick then stores 3, 1 and 10.
    Einzelbox->setCurrentRow(std::clamp(auswahl_.testreihe - 1, 0, Einzelbox->count() - 1));
    EinzelboxClick();
}

// With signals blocked, refilling leaves auswahl_.datei alone. If that file is not in the list,
// indexOf gives -1, no row is selected and the file still stands as the choice.
void TStichAuswahlDialog::TextdateienEinlesen() {
    const QSignalBlocker sperre(Einzelbox);
    Einzelbox->clear();
    const QStringList dateien = ZuletztStichprobenDateien();
    Einzelbox->addItems(dateien);
    // The entry of the current file, compared exactly.
    Einzelbox->setCurrentRow(static_cast<int>(dateien.indexOf(auswahl_.datei)));
}

void TStichAuswahlDialog::EinzelboxClick() {
    const int zeile = Einzelbox->currentRow();
    // isHidden is already false after setVisible(true), even before the dialog is on screen, so
    // this also works from the constructor. Row -1 means no selection.
    if (zeile < 0 || Einzelbox->isHidden() || Einzelbox->count() == 0) return;
    if (auswahl_.quelle == 0) {
        auswahl_.testreihe = zeile + 1;
    } else if (auswahl_.quelle == 1) {
        auswahl_.datei = Einzelbox->item(zeile)->text();
        // Also reached from CheckBox1, so toggling it builds the preview of the selected file anew
        // with the other setting.
        Memo1->setPlainText(StichprobenVorschau(auswahl_.datei, CheckBox1->isChecked()).join(u'\n'));
    }
}

// Cancelling the file selection changes nothing. Otherwise the list is read again before done(1),
// because the check there uses the number of entries; if it refuses, the dialog stays open with
// the new file as the choice.
void TStichAuswahlDialog::BitBtn1Click() {
    QString datei;
    if (!StichprobendateiWaehlen(datei)) return;
    auswahl_.datei = datei;
    TextdateienEinlesen();
    done(1);
}

void TStichAuswahlDialog::BitBtn2Click() {
    StichprobenListeLoeschen();
    Einzelbox->clear();
    Memo1->clear();
}

// The check applies to accepted results; cancelling passes straight to the base class.
void TStichAuswahlDialog::done(int ergebnis) {
    // The offer button reads nothing, so the choice need not be valid for it.
    if (IstOKErgebnis(ergebnis) && ergebnis != ErgebnisBeibehalten &&
        PageControl1->currentWidget() == TabSheet1) {
        bool ablehnen = false;
        const QString meldung = StichAuswahlPruefen(auswahl_, Einzelbox->count(), ablehnen);
        if (ablehnen) {
            // A refusal without a text keeps the dialog open silently.
            if (!meldung.isEmpty()) MeldungImmer(meldung, 1);
            return;
        }
    }
    TBasisDialog::done(ergebnis);
}

// The step frame has to exist before its buttons are relabelled for reading a sample.
void TStichAuswahlDialog::showEvent(QShowEvent* e) {
    StepByStepErzeugen(MyStepFrame, this, StepPanel);
    MyStepFrame->ToolButton2->setText(QStringLiteral("Einlesen"));
    MyStepFrame->ToolButton2->setToolTip(QStringLiteral("Stichprobe einlesen"));
    MyStepFrame->ToolButton4->setText(QStringLiteral("Einlesen"));
    MyStepFrame->ToolButton5->setToolTip(QStringLiteral("Einlesen abbrechen"));
    // isVisibleTo asks whether the button would show once the dialog does, which isVisible cannot
    // answer while the window is still opening. The focus goes to ToolButton4 when ToolButton2 is
    // not in use.
    if (MyStepFrame->ToolButton2->isVisibleTo(this))
        MyStepFrame->ToolButton2->setFocus();
    else
        MyStepFrame->ToolButton4->setFocus();
    PageControl1->setCurrentWidget(TabSheet1);
    FormAnpassenNachTyp(this, 2);
    TBasisDialog::showEvent(e);
}

// On a result that is not accepted, `auswahl` keeps what the caller passed in, although the
// dialog's own copy may have changed.
int StichAuswahlDialogAusfuehren(TStichAuswahl& auswahl) {
    TStichAuswahlDialog dialog(auswahl);
    const int ergebnis = DialogLauf(dialog);
    if (IstOKErgebnis(ergebnis)) auswahl = dialog.Auswahl();
    return ergebnis;
}
