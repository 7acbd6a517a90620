/*
 * Fills a table from the settings the user enters, shows it in a grid and passes it on to a chart,
 * a print preview and Excel. StartBtnClick fills the table and sets Ergda; the chart, print and
 * export handlers stop with a message while Ergda is false. The grid's model reads the frame's
 * table by reference, so a refill has to be followed by Neu(). StichUmfangFrameErzeugen builds the
 * frame and then runs FormCreate, FormShow and FormActivate in that order. A separate dialog
 * computes one of four linked quantities from the texts of the other three.
 */
#include "stichumfangframe.h"

#include "ausgabegrenzen.h"
#include "binomialplanung.h"
#include "datenbasis.h"
#include "druckwerkzeuge.h"
#include "exceltool.h"
#include "formanpassung.h"
#include "fortschritt.h"
#include "grafikframe.h"
#include "meldung.h"
#include "nachrichten.h"
#include "radiogruppe.h"
#include "schriftpass.h"
#include "umfanggrafik.h"
#include "werkzeuge.h"
#include "zahlfelder.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QColor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

// The table as the grid shows it: every cell a text, the header row and column fixed.
class TOKGTabellenModell : public QAbstractTableModel {
public:
    // Holds a reference, not a copy: a refilled table is visible here at once, but the view learns
    // of it only through Neu().
    TOKGTabellenModell(const TOKGTabelle& t, QObject* eltern) : QAbstractTableModel(eltern), t_(t) {}
    // Cells have no children, so a valid parent must give 0 rows, as Qt expects of a flat table
    // model.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : t_.RowCount(); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : t_.ColCount(); }
    QVariant data(const QModelIndex& i, int rolle) const override {
        // Zelle takes the column first, the reverse of the row-then-column order of Qt indexes.
        if (rolle == Qt::DisplayRole) return t_.Zelle(i.column(), i.row());
        // Row 0 and column 0 hold captions: they keep the default alignment and turn grey below.
        // The flags are cast to int so that the view can read them from the QVariant.
        if (rolle == Qt::TextAlignmentRole && i.row() > 0 && i.column() > 0)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (rolle == Qt::BackgroundRole && (i.row() == 0 || i.column() == 0))
            return QColor(Qt::lightGray);
        return {};
    }
    // The table changed as a whole.
    void Neu() {
        // A refill can change the number of rows, which dataChanged cannot express; the reset
        // makes the view ask for the counts and all cells again.
        beginResetModel();
        endResetModel();
    }

private:
    const TOKGTabelle& t_;
};

namespace {

const QString kTitel = QStringLiteral("Stichprobenumfang");
const QString kKeineErgebnisse = QStringLiteral("Keine Berechnungsergebnisse vorhanden !");

QPlainTextEdit* Memo(QWidget* eltern, const QString& name, const QStringList& zeilen) {
    auto* m = new QPlainTextEdit(eltern);
    m->setObjectName(name);
    m->setReadOnly(true);
    m->setPlainText(zeilen.join(u'\n'));
    // Fixed texts: not part of the saved settings of the window.
    KomponentenTagSetzen(m, 1);
    return m;
}

} // namespace

TStichUmfangFrame::TStichUmfangFrame(QWidget* eltern) : QWidget(eltern) {
    // A frame: its controls keep their saved settings under its own name.
    setProperty("DurmexFrame", true);
    // Print and export read this title back as their heading, so changing it changes their output
    // too.
    setWindowTitle(kTitel);
    PageControl1 = new QTabWidget(this);
    TabSheet1 = new QWidget;
    cxTabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("Analyse"));
    PageControl1->addTab(cxTabSheet1, QStringLiteral("Grafik"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Erläuterungen"));

    Panel1 = new QLabel(TabSheet1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    StartBtn = new QPushButton(QStringLiteral("Analysestart"), TabSheet1);
    StartBtn->setObjectName(QStringLiteral("StartBtn"));
    StartBtn->setToolTip(QStringLiteral("Analyse starten"));
    BitBtn1 = new QPushButton(QStringLiteral("Schätzung von Einzelwerten"), TabSheet1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    StringGrid1 = new QTableView(TabSheet1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    modell_ = new TOKGTabellenModell(Tabelle, this);
    StringGrid1->setModel(modell_);
    // The table carries its own captions in row 0 and column 0, so the numbered headers of the
    // view would only repeat them.
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    Memo1 = Memo(TabSheet1, QStringLiteral("Memo1"), StichUmfangHinweis());
    Memo1->setMaximumWidth(280);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Panel1, 1);
    knoepfe->addWidget(StartBtn);
    knoepfe->addWidget(BitBtn1);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(StringGrid1, 1);
    mitte->addWidget(Memo1);
    auto* s1 = new QVBoxLayout(TabSheet1);
    s1->addLayout(knoepfe);
    s1->addLayout(mitte, 1);

    Memo2 = Memo(TabSheet2, QStringLiteral("Memo2"), StichUmfangErlaeuterung());
    Memo2->setFont(QFont(QStringLiteral("Courier New")));
    auto* s3 = new QVBoxLayout(TabSheet2);
    s3->addWidget(Memo2);

    PopupMenu1 = new QMenu(this);
    NeueAnalyse1 = PopupMenu1->addAction(QStringLiteral("Neue Analyse"), this, [this] { StartBtnClick(); });
    Grafik1 = PopupMenu1->addAction(QStringLiteral("Grafik"), this, [this] { Grafik1Click(); });
    Grafik1->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    Tabelledrucken1 = PopupMenu1->addAction(QStringLiteral("Drucken"), this, [this] { Tabelledrucken1Click(); });
    Tabelledrucken1->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    ExportzuExcel1 = PopupMenu1->addAction(QStringLiteral("Export zu Excel"), this, [this] { ExportzuExcel1Click(); });
    // Adding the actions to the frame as well makes Ctrl+G and Ctrl+D work while the menu is
    // closed; the context limits them to the time when the focus is in the frame or one of its
    // children.
    for (QAction* a : PopupMenu1->actions()) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt reports this position relative to the viewport, hence the mapping
    // through viewport() and not through the grid.
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(p)); });

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(PageControl1);
    connect(StartBtn, &QPushButton::clicked, this, [this] { StartBtnClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { OKGTestZeigen(); });
}

// Without DatenBasisKomponenten the grid simply keeps its default font. The chart sheet is current
// while the chart frame is built in it; FormShow then brings the analysis sheet back.
void TStichUmfangFrame::FormCreate() {
    if (DatenBasisKomponenten) StringGrid1->setFont(SchriftAlsQFont(DatenBasisKomponenten->SchriftNachArt(2)));
    PageControl1->setCurrentWidget(cxTabSheet1);
    GrafikFrameErzeugen(MyFormDia, cxTabSheet1);
}

void TStichUmfangFrame::FormShow() { PageControl1->setCurrentWidget(TabSheet1); }

void TStichUmfangFrame::FormActivate() { HauptformWerteMelden(0, 0); }

// True only for a complete run. After an Esc the finished rows still count as results and the
// chart opens, yet the return value is false. Row 0 is the caption row, so results need a row
// count above 1. A cancelled settings dialog leaves Ergda false.
bool TStichUmfangFrame::StartBtnClick() {
    Ergda = false;
    bool fertig = false;
    if (StichprobenumfangVorgabenDialog()) {
        Panel1->setText(KonfidenzText(OKGVorgaben.OK_Konfidenz));
        // Both ends count: sizes 10 to 50 give 41 rows. With the ends swapped, 50 to 10, the
        // difference of -39 is raised to 0.
        const Integer zeilen = std::max<Integer>(OKGVorgaben.OK_MaxUmfang - OKGVorgaben.OK_MinUmfang + 1, 0);
        FortschrittStarten(zeilen, kTitel);
        fertig = OKGTabelleFuellen(OKGVorgaben, Tabelle, [](Integer zeile, Integer gesamt) {
            // Progress and Esc are handled at every 500th row and at the last one, so 1200 rows
            // report at 500, 1000 and 1200. Returning false ends the filling, which means an Esc
            // takes effect at the next such row.
            if (zeile % 500 != 0 && zeile != gesamt) return true;
            FortschrittAnzeigeMelden(gesamt, zeile, kTitel, true);
            return !EscGedrueckt();
        });
        FortschrittBeenden();
        // Rows done before an Esc are results too.
        Ergda = Tabelle.RowCount() > 1;
    }
    // The reset comes before the resizing, because the column widths are measured from the
    // contents the view then sees.
    modell_->Neu();
    StringGrid1->resizeColumnsToContents();
    if (Ergda) Grafik1Click();
    return Ergda && fertig;
}

// Shared gate of chart, print and export. It also closes again when a new start is cancelled,
// since StartBtnClick clears Ergda first.
bool TStichUmfangFrame::ErgebnisseDa() {
    if (Ergda) return true;
    MeldungImmer(kKeineErgebnisse, 1);
    return false;
}

void TStichUmfangFrame::Grafik1Click() {
    if (!ErgebnisseDa()) return;
    PageControl1->setCurrentWidget(cxTabSheet1);
    // The chart data is prepared before the chart frame is asked for, so that the frame meets the
    // current values.
    StichprobenumfangGrafikDaten();
    GrafikFrameErzeugen(MyFormDia, cxTabSheet1);
}

void TStichUmfangFrame::Tabelledrucken1Click() {
    if (!ErgebnisseDa()) return;
    GridDruckvorschau(windowTitle() + QStringLiteral(": ") + Panel1->text(), StringGrid1);
}

void TStichUmfangFrame::ExportzuExcel1Click() {
    if (!ErgebnisseDa()) return;
    // Each call returns the row for the next one. The four heading lines therefore stand above the
    // table, which is written from Tabelle itself and not from the grid.
    int r = ZeileToExcel(0, DruckKopfzeile(false));
    r = ZeileToExcel(r, BenutzerAngabenText());
    r = ZeileToExcel(r, windowTitle());
    r = ZeileToExcel(r, Panel1->text());
    GridToExcel(r, Tabelle);
}

// A non-null pointer is returned untouched, and seite then plays no part. The object name is set
// before the frame is put into its sheet and adapted.
TStichUmfangFrame* StichUmfangFrameErzeugen(TStichUmfangFrame*& frame, QWidget* seite) {
    if (frame) return frame;
    frame = new TStichUmfangFrame(seite);
    frame->setObjectName(QStringLiteral("Stichumfangframe") + (seite ? seite->objectName() : QString()));
    FrameEinsetzen(frame, seite, false);
    frame->FormCreate();
    frame->FormShow();
    frame->FormActivate();
    // Shows the confidence level of the current settings before any analysis has run;
    // StartBtnClick renews it once the settings dialog is confirmed.
    frame->Panel1->setText(KonfidenzText(OKGVorgaben.OK_Konfidenz));
    FrameAnpassen(frame);
    return frame;
}

// ---- TOKGTestForm ----

QPointer<TOKGTestForm> OKGTestForm;

TOKGTestForm::TOKGTestForm(QWidget* eltern) : TBasisDialog(eltern) {
    setWindowTitle(QStringLiteral("Schätzung von Anteilswerten"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    PAEdit = ZahlFeld(this, QStringLiteral("PAEdit"));
    BEAEdit = ZahlFeld(this, QStringLiteral("BEAEdit"));
    KNEdit = ZahlFeld(this, QStringLiteral("KNEdit"));
    OKGEdit = ZahlFeld(this, QStringLiteral("OKGEdit"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Probandenanzahl"), PAEdit);
    form->addRow(QStringLiteral("Beobachtete Ereignisse"), BEAEdit);
    form->addRow(QStringLiteral("Konfidenzniveau"), KNEdit);
    form->addRow(QStringLiteral("Obere Konfidenzgrenze"), OKGEdit);
    OutputWahlRadioGroup = new TRadioGruppe(QStringLiteral("Auswahl der Zielgröße"),
                                            {QStringLiteral("Probandenanzahl"), QStringLiteral("Beobachtete Ereignisse"),
                                             QStringLiteral("Konfidenzniveau"), QStringLiteral("Obere Konfidenzgrenze")},
                                            this);
    OutputWahlRadioGroup->setObjectName(QStringLiteral("OutputWahlRadioGroup"));
    OutputWahlRadioGroup->SetItemIndex(0);
    // Nothing has been computed yet, so the label starts with the text for a failed estimate.
    KorrektLabel = new QLabel(OKGKorrektText(false), this);
    KorrektLabel->setObjectName(QStringLiteral("KorrektLabel"));
    StartBtn = new QPushButton(QStringLiteral("Schätzung"), this);
    StartBtn->setObjectName(QStringLiteral("StartBtn"));
    StartBtn->setToolTip(QStringLiteral("Schätzung vornehmen"));
    BitBtn2 = new QPushButton(QStringLiteral("Abbruch"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    auto* oben = new QHBoxLayout;
    oben->addLayout(form, 1);
    oben->addWidget(OutputWahlRadioGroup);
    auto* unten = new QHBoxLayout;
    unten->addWidget(KorrektLabel, 1);
    unten->addWidget(StartBtn);
    unten->addWidget(BitBtn2);
    auto* l = new QVBoxLayout(this);
    l->addLayout(oben);
    l->addLayout(unten);
    // The form's creation: the four fields cleared and disabled.
    for (QLineEdit* e : {PAEdit, BEAEdit, KNEdit, OKGEdit}) {
        e->clear();
        e->setEnabled(false);
    }
    // The connections come last, so presetting the group and clearing the fields above cannot
    // start a calculation. The button uses the same handler as the radio group: it empties the
    // target first, so no old result stays behind when the inputs fail.
    connect(StartBtn, &QPushButton::clicked, this, [this] { OutputWahlRadioGroupClick(); });
    connect(OutputWahlRadioGroup, &TRadioGruppe::Geklickt, this, [this] { OutputWahlRadioGroupClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { reject(); });
}

// The form is kept between calls, so each showing recalculates from whatever the fields still
// hold; this is also what first enables them.
void TOKGTestForm::showEvent(QShowEvent* e) {
    TBasisDialog::showEvent(e);
    OutputWahlRadioGroupClick();
}

// With index 2 KNEdit is emptied and read-only while the other three can be edited. With no
// choice, index -1, all four are disabled.
void TOKGTestForm::OutputWahlRadioGroupClick() {
    const int ziel = OutputWahlRadioGroup->ItemIndex();
    QLineEdit* felder[] = {PAEdit, BEAEdit, KNEdit, OKGEdit};
    for (int i = 0; i < 4; ++i) {
        felder[i]->setEnabled(ziel >= 0);
        felder[i]->setReadOnly(i == ziel);
        if (i == ziel) felder[i]->clear();
    }
    InputTestundBerechnung();
}

void TOKGTestForm::InputTestundBerechnung() {
    // An index of -1 becomes 0 so that it stays a valid position in felder. The order of felder
    // must match the radio entries and the values of TOKGGroesse, because one number selects all
    // three.
    const int ziel = std::max(OutputWahlRadioGroup->ItemIndex(), 0);
    QLineEdit* felder[] = {PAEdit, BEAEdit, KNEdit, OKGEdit};
    // All four texts are handed over, the target's too; coming from OutputWahlRadioGroupClick that
    // one is already empty.
    const TOKGSchaetzung e =
        OKGSchaetzen(TOKGGroesse(ziel), {PAEdit->text(), BEAEdit->text(), KNEdit->text(), OKGEdit->text()});
    // A failed estimate writes nothing into the target; the label tells the outcome, and a message
    // box appears only when there is a text for it.
    if (e.korrekt) felder[ziel]->setText(e.ziel);
    KorrektLabel->setText(OKGKorrektText(e.korrekt));
    if (!e.meldung.isEmpty()) MeldungImmer(e.meldung, 0);
}

void OKGTestZeigen() {
    // The QPointer turns null when the form is deleted, so a new one is made then; otherwise the
    // same form returns with its earlier entries.
    if (!OKGTestForm) OKGTestForm = new TOKGTestForm;
    DialogLauf(*OKGTestForm);
}
