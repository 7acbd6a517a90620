/*
 * Builds and runs the system cost planning: one page with an element table that is planned for a
 * period or interval by interval, and a second page with a matrix over periods and object counts.
 * The controls of both pages and of the owning frame are gathered by `Vorgabe()` into one value,
 * which the calculations take together with `StringGrid4`; they write back into the grids, the
 * memo and the labels. `stressok`, `JahrOK`, `WahlCol` and `WahlRow` carry the table's state from
 * one command to the next. The controls must exist before `RadioGroup10Click()` or
 * `Elementeanzahl()` runs, since both reach straight into them. Saving and loading move the table
 * and its inputs through a `TSystemkostenDatei`.
 */
#include "systemkostenseite.h"

#include "analyseobjekte.h"
#include "auswahldialoge.h"
#include "datagrid.h"
#include "dateidialoge.h"
#include "druckwerkzeuge.h"
#include "ersatzteilframe.h"
#include "ersatzteilregeln.h"
#include "ersatzteilteilframes.h"
#include "exceltool.h"
#include "fortschritt.h"
#include "gitterzellen.h"
#include "gridroutinen.h"
#include "gridschalterframe.h"
#include "gridzwischenablage.h"
#include "meldung.h"
#include "modellvorgaben.h"
#include "multiwertdialog.h"
#include "nachrichten.h"
#include "radiogruppe.h"
#include "rechenstatus.h"
#include "sortgrid.h"
#include "sqleingabe.h"
#include "tabellengrafikfenster.h"
#include "tabellenlayout.h"
#include "textbereinigung.h"
#include "werkzeuge.h"
#include "zahlentext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The form makes the caption from `titel`, so callers keep just the edit. Nothing is connected
// here: a caller adds key filters and signals after the preset text is in, and so the preset
// triggers no handler.
QLineEdit* Eingabe(QWidget* eltern, QFormLayout* form, const QString& titel, const QString& name,
                   const QString& text) {
    auto* e = new QLineEdit(text, eltern);
    e->setObjectName(name);
    e->setMinimumWidth(90);
    form->addRow(titel, e);
    return e;
}

// The preset is chosen before a caller connects `Geklickt`, so building the page runs no option
// handler; the constructor calls `RadioGroup10Click()` itself to bring the panels in line with the
// presets.
TRadioGruppe* Gruppe(QWidget* eltern, const QString& titel, const QString& name,
                     const QStringList& eintraege, int vorgabe = 0) {
    auto* g = new TRadioGruppe(titel, eintraege, eltern);
    g->setObjectName(name);
    g->SetItemIndex(vorgabe);
    return g;
}

QPushButton* Knopf(QWidget* eltern, const QString& text, const QString& name) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

// Caption of the chosen entry, for use in titles. With no entry chosen the index is negative and
// the result is an empty string, so `Knopf()` is not asked for a button that does not exist.
QString Eintrag(const TRadioGruppe* g) {
    const int i = g->ItemIndex();
    return i >= 0 ? g->Knopf(i)->text() : QString();
}

QString Titel() {
    return QStringLiteral("Ersatzteilplanung");
}

} // namespace

// The order matters. `SeiteAufbauen()` creates the panels, the table and `Label13`;
// `RadioGroup10Click()` then hides the panel that does not fit the preset planning type, and
// `Elementeanzahl()` writes the first count. As a QObject child of `frame` the page ends with it,
// which keeps the reference `F` valid. The frame's tab sheets and panels must already exist.
TSystemkostenSeite::TSystemkostenSeite(TErsatzteilDialogFrame& frame) : QObject(&frame), F(frame) {
    setObjectName(QStringLiteral("SystemkostenSeite"));
    SeiteAufbauen();
    MatrixAufbauen();
    RadioGroup10Click();
    Elementeanzahl();
}

// Builds the page from top to bottom: inputs, toolbar, element table, status line, memo. The
// toolbar comes before the table it works on; that is fine because its commands read `StringGrid4`
// when they are triggered, not while they are being connected.
void TSystemkostenSeite::SeiteAufbauen() {
    Seite = new QWidget(F.TabSheet3);
    Seite->setObjectName(QStringLiteral("SystemkostenPanel"));
    auto* l = new QVBoxLayout(Seite);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(VorgabenAufbauen());
    WerkzeugeAnlegen();
    l->addWidget(ToolBar1);
    StringGrid4 = new TStringAlignGrid(Seite);
    StringGrid4->setObjectName(QStringLiteral("StringGrid4"));
    // The base table has the columns 0 to `Basis` - 1. Interval planning starts its columns at
    // index `Basis`, so a larger column count tells the other methods that the table has been
    // extended. The two rows are the header and one element row.
    StringGrid4->setColCount(SysSpalte::Basis);
    StringGrid4->setRowCount(2);
    StringGrid4->setFixedRows(1);
    StringGrid4->setEditing(true);
    StringGrid4->setToolTip(QStringLiteral("VT=Verteilungstyp\nMiKo=Mittlere Kosten pro Ereignis\n"
                                           "Kst.=prognostizierte Kosten\nTeile=prognostizierter "
                                           "Teilebedarf\nSF=Stressfaktor\nS=Stress"));
    TGitterZellen z(*StringGrid4);
    SystemKopfSetzen(z);
    // A distribution type is dragged from the list onto an element row.
    if (F.MyVertListFrame)
        F.MyVertListFrame->ListBox1->setDragDropMode(QAbstractItemView::DragOnly);
    // In a Qt scroll area the drag events arrive at the viewport, not at the widget around it.
    // That is why the viewport must accept drops too and why `eventFilter()` is installed there.
    StringGrid4->setAcceptDrops(true);
    StringGrid4->viewport()->setAcceptDrops(true);
    StringGrid4->viewport()->installEventFilter(this);
    // Without this policy Qt does not emit `customContextMenuRequested`, and `PopupMenu4` would
    // not open.
    StringGrid4->setContextMenuPolicy(Qt::CustomContextMenu);
    l->addWidget(StringGrid4, 1);
    auto* unten = new QHBoxLayout;
    Label13 = new QLabel(Seite);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label30 = new QLabel(QStringLiteral("Ausgewähltes Element: "), Seite);
    Label30->setObjectName(QStringLiteral("Label30"));
    ProgressBar1 = new QProgressBar(Seite);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    unten->addWidget(Label13);
    unten->addWidget(Label30, 1);
    unten->addWidget(ProgressBar1);
    l->addLayout(unten);
    Memo3 = new QPlainTextEdit(Seite);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setMaximumHeight(120);
    l->addWidget(Memo3);
    // The page sits right of the distribution list and the lifetime entries, taking the room.
    F.Panel11->setMaximumWidth(170);
    F.Panel44->setMaximumWidth(240);
    // The old spacers would share the free width with the page, so they go before it is added with
    // stretch 1. The loop runs backwards because `takeAt(i)` moves the later items down by one;
    // going forwards would skip the item after each removed one. `takeAt()` hands over ownership,
    // hence the `delete`.
    if (auto* box = qobject_cast<QBoxLayout*>(F.TabSheet3->layout())) {
        for (int i = box->count() - 1; i >= 0; --i)
            if (box->itemAt(i)->spacerItem()) delete box->takeAt(i);
        box->addWidget(Seite, 1);
    }
    // The current index turns invalid when the current cell disappears. Such a change is ignored,
    // so `WahlCol` and `WahlRow` then keep their last values.
    connect(StringGrid4->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid()) ZelleGewaehlt(i.column(), i.row());
            });
    // For a scroll area the signal gives the position in viewport coordinates. Mapping it from the
    // grid itself would shift the menu by the frame and the headers.
    connect(StringGrid4, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PopupMenu4->popup(StringGrid4->viewport()->mapToGlobal(p));
    });
    // A double click puts a picture of the table, as it is drawn at that moment, on the clipboard;
    // the cell texts are not copied as text.
    connect(StringGrid4, &QAbstractItemView::doubleClicked, this,
            [this] { QApplication::clipboard()->setPixmap(StringGrid4->grab()); });
}

// The upper row holds the object data and the options, the lower one both planning panels side by
// side, of which `RadioGroup10Click()` shows one. `IntervallAufbauen()` has to run before the
// connections at the end, because it creates `RadioGroup8` and `RadioGroup9`.
QWidget* TSystemkostenSeite::VorgabenAufbauen() {
    auto* oben = new QWidget(Seite);
    auto* spalten = new QVBoxLayout(oben);
    spalten->setContentsMargins(0, 0, 0, 0);
    auto* l = new QHBoxLayout;
    auto* zweite = new QHBoxLayout;
    spalten->addLayout(l);
    spalten->addLayout(zweite);
    auto* objekte = new QGroupBox(QStringLiteral("Objektvorgaben"), oben);
    auto* of = new QFormLayout(objekte);
    Edit16 = Eingabe(objekte, of, QStringLiteral("Bezeichnung"), QStringLiteral("Edit16"),
                     QStringLiteral("Betrachtungsobjekte"));
    ObjektanzahlEdit = Eingabe(objekte, of, QStringLiteral("Anzahl"),
                               QStringLiteral("ObjektanzahlEdit"), QStringLiteral("100"));
    ZahlTastenFilterSetzen(ObjektanzahlEdit, false);
    l->addWidget(objekte);
    auto* gruppen = new QVBoxLayout;
    RadioGroup11 = Gruppe(oben, QStringLiteral("Werte  für:"), QStringLiteral("RadioGroup11"),
                          {QStringLiteral("Alle Objekte"), QStringLiteral("Ein Objekt")});
    RadioGroup12 = Gruppe(oben, QStringLiteral("Bezugsbasis"), QStringLiteral("RadioGroup12"),
                          {QStringLiteral("LD gesamt"), QStringLiteral("pro LD-Einheit")});
    gruppen->addWidget(RadioGroup11);
    gruppen->addWidget(RadioGroup12);
    l->addLayout(gruppen);
    auto* art = new QVBoxLayout;
    RadioGroup10 = Gruppe(oben, QStringLiteral("Planungsart"), QStringLiteral("RadioGroup10"),
                          {QStringLiteral("Periodenplanung"), QStringLiteral("Intervallplanung")});
    art->addWidget(RadioGroup10);
    auto* beschreibung = new QFormLayout;
    Edit5 = Eingabe(oben, beschreibung, QStringLiteral("Beschreibung"), QStringLiteral("Edit5"),
                    QStringLiteral("Kostenanalyse"));
    art->addLayout(beschreibung);
    RundenCheckBox = new QCheckBox(QStringLiteral("Stückzahlen auf Ganze aufrunden"), oben);
    RundenCheckBox->setObjectName(QStringLiteral("RundenCheckBox"));
    art->addWidget(RundenCheckBox);
    l->addLayout(art);
    PeriodenPanel = new QWidget(oben);
    PeriodenPanel->setObjectName(QStringLiteral("PeriodenPanel"));
    auto* pf = new QFormLayout(PeriodenPanel);
    PlanperiodeBis = Eingabe(PeriodenPanel, pf, QStringLiteral("Periode von 0 bis"),
                             QStringLiteral("PlanperiodeBis"), QStringLiteral("0"));
    ZahlTastenFilterSetzen(PlanperiodeBis, false);
    BitBtn3 = Knopf(PeriodenPanel, QStringLiteral("Periodenplanung"), QStringLiteral("BitBtn3"));
    pf->addRow(BitBtn3);
    l->addStretch(1);
    zweite->addWidget(PeriodenPanel);
    zweite->addWidget(IntervallAufbauen());
    zweite->addStretch(1);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(RadioGroup10, &TRadioGruppe::Geklickt, this, [this] { RadioGroup10Click(); });
    // Changing the calculation type or the planned quantity makes the drawn intervals outdated.
    // `Ungueltig()` therefore locks the graph button and also refreshes the panels, since the
    // interest inputs depend on `RadioGroup9`.
    for (TRadioGruppe* g : {RadioGroup8, RadioGroup9})
        connect(g, &TRadioGruppe::Geklickt, this, [this] { Ungueltig(); });
    // `textEdited` reports typing but not `setText()`. So the object count that `LadenVon()` or
    // `BitBtn10Click()` writes into this edit does not lock the graph button.
    connect(ObjektanzahlEdit, &QLineEdit::textEdited, this, [this] { Ungueltig(); });
    // Unlike the object count this uses `textChanged`, so a term set by `LadenVon()` reaches the
    // frame's captions as well as a typed one.
    connect(Edit16, &QLineEdit::textChanged, this, [this] { ObjektBegriffGeaendert(); });
    return oben;
}

// Builds the inputs for planning by intervals. The interest group and its check box are separate
// widgets, and `RadioGroup10Click()` has to show and hide them as a pair.
QWidget* TSystemkostenSeite::IntervallAufbauen() {
    IntervallPanel = new QWidget(Seite);
    IntervallPanel->setObjectName(QStringLiteral("IntervallPanel"));
    auto* l = new QHBoxLayout(IntervallPanel);
    l->setContentsMargins(0, 0, 0, 0);
    auto* gruppen = new QVBoxLayout;
    RadioGroup8 =
        Gruppe(IntervallPanel, QStringLiteral("Berechnungsart"), QStringLiteral("RadioGroup8"),
               {QStringLiteral("Kumulativ"), QStringLiteral("Intervallweise")});
    RadioGroup9 =
        Gruppe(IntervallPanel, QStringLiteral("Planungsgröße"), QStringLiteral("RadioGroup9"),
               {QStringLiteral("Kosten"), QStringLiteral("Stückzahl")});
    gruppen->addWidget(RadioGroup8);
    gruppen->addWidget(RadioGroup9);
    l->addLayout(gruppen);
    auto* form = new QFormLayout;
    Edit14 = Eingabe(IntervallPanel, form, QStringLiteral("Umrechnungsfaktor"),
                     QStringLiteral("Edit14"), QStringLiteral("100"));
    Edit15 = Eingabe(IntervallPanel, form, QStringLiteral("Von 0 bis Intervall"),
                     QStringLiteral("Edit15"), QStringLiteral("15"));
    IBezEdit = Eingabe(IntervallPanel, form, QStringLiteral("Bezeichnung"),
                       QStringLiteral("IBezEdit"), QStringLiteral("Jahr"));
    EditIVB = Eingabe(IntervallPanel, form, QStringLiteral("Intervall-\nBreite"),
                      QStringLiteral("EditIVB"), QStringLiteral("1"));
    for (QLineEdit* e : {Edit14, Edit15, EditIVB})
        ZahlTastenFilterSetzen(e, false);
    l->addLayout(form);
    auto* rechts = new QVBoxLayout;
    ZinsGruppe = new QGroupBox(IntervallPanel);
    ZinsGruppe->setObjectName(QStringLiteral("ZinsGruppe"));
    auto* zf = new QFormLayout(ZinsGruppe);
    LabeledEditZins = Eingabe(ZinsGruppe, zf, QStringLiteral("Zinssatz \npro Intervall [%]"),
                              QStringLiteral("LabeledEditZins"), QStringLiteral("1"));
    LabeledEditInflation =
        Eingabe(ZinsGruppe, zf, QStringLiteral("Inflationssatz \npro Intervall [%]"),
                QStringLiteral("LabeledEditInflation"), QStringLiteral("1"));
    CheckBoxZins = new QCheckBox(QStringLiteral("Verzinsung/Inflation"), IntervallPanel);
    CheckBoxZins->setObjectName(QStringLiteral("CheckBoxZins"));
    rechts->addWidget(ZinsGruppe);
    rechts->addWidget(CheckBoxZins);
    JahresBitBtn =
        Knopf(IntervallPanel, QStringLiteral("Intervallplanung"), QStringLiteral("JahresBitBtn"));
    GrafikBtn =
        Knopf(IntervallPanel, QStringLiteral("Intervallgrafik"), QStringLiteral("GrafikBtn"));
    // There is nothing to draw until `JahresBitBtnClick()` has created the interval columns and
    // enabled the button. Period planning and changed inputs lock it again.
    GrafikBtn->setEnabled(false);
    rechts->addWidget(JahresBitBtn);
    rechts->addWidget(GrafikBtn);
    l->addLayout(rechts);
    connect(JahresBitBtn, &QPushButton::clicked, this, [this] { JahresBitBtnClick(); });
    connect(GrafikBtn, &QPushButton::clicked, this, [this] { GrafikBtnClick(); });
    return IntervallPanel;
}

// Adds one toolbar command. With `f` null nothing is connected, and the caller has to fetch the
// action with `Befehl(name)` and connect it; this serves commands that need more than a call of a
// method without arguments. `replace()` changes its string in place, so it works on a copy of
// `hinweis`.
QAction* TSystemkostenSeite::Werkzeug(const QString& name, const QString& text,
                                      const QString& hinweis, void (TSystemkostenSeite::*f)()) {
    auto* a = ToolBar1->addAction(text);
    a->setObjectName(name);
    a->setToolTip(QString(hinweis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (f) connect(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
    return a;
}

// Fills the toolbar and the table's context menu. The names given here are also the keys for
// `Befehl()`: renaming an action without changing its lookup below would leave the command without
// a handler.
void TSystemkostenSeite::WerkzeugeAnlegen() {
    ToolBar1 = new QToolBar(Seite);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    using S = TSystemkostenSeite;
    Werkzeug(QStringLiteral("ToolButton5"), QStringLiteral("Elemente"),
             QStringLiteral("Tabelle löschen\r\nund/oder Elementeanzahl\r\nvorgeben"),
             &S::ElementanzahlVorgeben);
    Werkzeug(QStringLiteral("ToolButton3"), QStringLiteral("Zeile"),
             QStringLiteral("Ausgewählte \r\nZeile löschen"), nullptr);
    Werkzeug(QStringLiteral("ToolButton4"), QStringLiteral("Spalte"),
             QStringLiteral("Inhalt der\r\nausgewählten\r\nSpalte löschen"), nullptr);
    Werkzeug(QStringLiteral("ToolButton2"), QStringLiteral("Leeren"),
             QStringLiteral("Komplette Tabelle\r\nlöschen "), &S::TabelleKomplettLoeschen);
    Werkzeug(QStringLiteral("ToolButton1"), QStringLiteral("Layout"),
             QStringLiteral("Tabellen-Layout\r\nanpassen"), nullptr);
    Werkzeug(QStringLiteral("ToolButton6"), QStringLiteral("Fehlerzeilen"),
             QStringLiteral("Alle Zeilen\r\nmit Fehlermeldungen\r\nlöschen"),
             &S::FehlerzeilenEntfernen);
    Werkzeug(QStringLiteral("ToolButton17"), QStringLiteral("Speichern"),
             QStringLiteral("Analyseergebnisse\r\nals Textdatei speichern"), &S::BitBtn5Click);
    Werkzeug(QStringLiteral("ToolButton18"), QStringLiteral("Laden"),
             QStringLiteral("Analyseergebnisse aus\r\nTextdatei laden"), &S::BitBtn6Click);
    Werkzeug(QStringLiteral("ToolButton20"), QStringLiteral("Stress +"),
             QStringLiteral("Spalten für\r\nVariantenplanung\r\nmit Stressfaktoren\r\neinfügen"),
             &S::StressEinfuegen);
    Werkzeug(QStringLiteral("ToolButton21"), QStringLiteral("Stress übernehmen"),
             QStringLiteral("Stressparameter\r\nals Normalparameter\r\nübernehmen"),
             &S::StressUebernehmen);
    Werkzeug(QStringLiteral("ToolButton22"), QStringLiteral("Stress -"),
             QStringLiteral("Spalten für\r\nVariantenplanung\r\nlöschen"), &S::StressLoeschen);
    Werkzeug(QStringLiteral("ToolButton9"), QStringLiteral("Excel"), QStringLiteral("Excel"),
             nullptr);
    // The commands that need the grid as it is at the click.
    connect(Befehl(QStringLiteral("ToolButton3")), &QAction::triggered, this, [this] {
        // The letter is kept in `LoeschArt` and also passed on: `A` is used for deleting the
        // chosen row, `I` for clearing the chosen column. The row and the column are those last
        // stored by `ZelleGewaehlt()`. Deleting a row changes the table's size, so the count is
        // refreshed here.
        LoeschArt = u'A';
        TGitterZellen z(*StringGrid4);
        GridZeilenSpaltenLoeschen(u'A', z, WahlRow);
        Elementeanzahl();
    });
    connect(Befehl(QStringLiteral("ToolButton4")), &QAction::triggered, this, [this] {
        LoeschArt = u'I';
        TGitterZellen z(*StringGrid4);
        GridZeilenSpaltenLoeschen(u'I', z, WahlCol);
    });
    connect(Befehl(QStringLiteral("ToolButton1")), &QAction::triggered, this,
            [this] { TabellenLayoutVorgabe(StringGrid4); });
    // Shared by the toolbar button and the context menu, so both export the same thing: title,
    // memo and table. The memo lines and the cell adapter are locals passed by address and are
    // valid just for the duration of the call.
    const auto excel = [this] {
        const QStringList memo = MemoZeilen();
        TGitterZellen z(*StringGrid4);
        TitelMemoGridToExcel(0, Titel(), &memo, &z);
    };
    connect(Befehl(QStringLiteral("ToolButton9")), &QAction::triggered, this, excel);
    PopupMenu4 = new QMenu(Seite);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    PopupMenu4->addAction(QStringLiteral("Tabellenexport zu Excel"), this, excel);
    PopupMenu4->addAction(QStringLiteral("Tabelle Drucken"), this,
                          [this] { GridDruckvorschau(Titel(), StringGrid4); });
    // Here the row and column range stays at the defaults of `TReihenGrafikVorgabe`;
    // `GrafikBtnClick()` is the variant that limits the graph to the interval columns.
    PopupMenu4->addAction(QStringLiteral("Tabellengrafik"), this, [this] {
        TReihenGrafikVorgabe g;
        g.titel = QStringLiteral("Systemkosten") + ZusatzOptionsText(Vorgabe());
        TGitterZellen z(*StringGrid4);
        TabellenGrafikFenster(g, z);
    });
    PopupMenu4->addAction(QStringLiteral("Excel einfügen aus Zwischenablage"), this, [this] {
        // Pasting starts at the chosen cell but not inside the fixed header. With one fixed row
        // and `WahlRow` at 0 it starts at row 1, which is the first element. The question shows
        // these grid indexes, so the header counts as row 0.
        const int zeile = std::max(WahlRow, StringGrid4->FixedRows());
        const int spalte = std::max(WahlCol, StringGrid4->FixedCols());
        if (FrageJaNein(QStringLiteral("Zwischenablage ab Zeile ") + QString::number(zeile) +
                        QStringLiteral(" und Spalte ") + QString::number(spalte) +
                        QStringLiteral(" einfügen?")))
            ZwischenablageInGrid(StringGrid4, spalte, zeile);
        Elementeanzahl();
    });
}

// Builds the matrix page: the ranges for periods and object counts, the options and the result
// grid. The elements themselves are not entered here; `BitBtn10Click()` takes them from
// `StringGrid4` on the other page.
void TSystemkostenSeite::MatrixAufbauen() {
    QVBoxLayout* l = nullptr;
    MatrixSeite = SeitenPanelAnlegen(F.TabSheet4, QStringLiteral("MatrixPanel"), l);
    auto* oben = new QHBoxLayout;
    auto* perioden = new QGroupBox(QStringLiteral("Planungsperiode"), MatrixSeite);
    auto* pf = new QFormLayout(perioden);
    Edit6 = Eingabe(perioden, pf, QStringLiteral("Von"), QStringLiteral("Edit6"),
                    QStringLiteral("100"));
    Edit7 = Eingabe(perioden, pf, QStringLiteral("Bis"), QStringLiteral("Edit7"),
                    QStringLiteral("500"));
    Edit9 = Eingabe(perioden, pf, QStringLiteral("Intervall\n(LD pro BJ)"), QStringLiteral("Edit9"),
                    QStringLiteral("100"));
    auto* objekte = new QGroupBox(QStringLiteral("Objektanzahl"), MatrixSeite);
    auto* of = new QFormLayout(objekte);
    Edit8 = Eingabe(objekte, of, QStringLiteral("Von"), QStringLiteral("Edit8"),
                    QStringLiteral("2000"));
    Edit10 = Eingabe(objekte, of, QStringLiteral("Bis"), QStringLiteral("Edit10"),
                     QStringLiteral("20000"));
    Edit11 = Eingabe(objekte, of, QStringLiteral("Intervall"), QStringLiteral("Edit11"),
                     QStringLiteral("2000"));
    for (QLineEdit* e : {Edit6, Edit7, Edit9, Edit8, Edit10, Edit11})
        ZahlTastenFilterSetzen(e, false);
    // Index 1 is preset, so the matrix starts out planning costs, not spare parts.
    RadioGroup3 = Gruppe(MatrixSeite, QStringLiteral("Planung von"), QStringLiteral("RadioGroup3"),
                         {QStringLiteral("Ersatzteilen"), QStringLiteral("Kosten")}, 1);
    RadioGroup4 =
        Gruppe(MatrixSeite, QStringLiteral("Berechnungsart"), QStringLiteral("RadioGroup4"),
               {QStringLiteral("Kumulativ"), QStringLiteral("Lebensdauer-Intervall"),
                QStringLiteral("Betriebsjahre")});
    RadioGroup5 =
        Gruppe(MatrixSeite, QStringLiteral("Werte berechnen für"), QStringLiteral("RadioGroup5"),
               {QStringLiteral("Basiswerte"), QStringLiteral("Variante")});
    auto* knoepfe = new QVBoxLayout;
    BitBtn10 = Knopf(MatrixSeite, QStringLiteral("Matrix"), QStringLiteral("BitBtn10"));
    BitBtn11 = Knopf(MatrixSeite, QStringLiteral("Exportieren"), QStringLiteral("BitBtn11"));
    knoepfe->addWidget(BitBtn10);
    knoepfe->addWidget(BitBtn11);
    knoepfe->addStretch(1);
    for (QWidget* w :
         std::initializer_list<QWidget*>{perioden, objekte, RadioGroup3, RadioGroup4, RadioGroup5})
        oben->addWidget(w);
    oben->addLayout(knoepfe);
    oben->addStretch(1);
    l->addLayout(oben);
    StringGrid5 = new TStringAlignGrid(MatrixSeite);
    StringGrid5->setObjectName(QStringLiteral("StringGrid5"));
    // The empty matrix is a single cell without a fixed row. `BitBtn10Click()` sets the header row
    // and column once the result is large enough to have them.
    StringGrid5->setColCount(1);
    StringGrid5->setRowCount(1);
    StringGrid5->setFixedRows(0);
    l->addWidget(StringGrid5, 1);
    connect(BitBtn10, &QPushButton::clicked, this, [this] { BitBtn10Click(); });
    connect(BitBtn11, &QPushButton::clicked, this, [this] { BitBtn11Click(); });
}

// Finds an action by its object name. It works because `addAction(text)` makes the toolbar the
// action's parent. An unknown name gives null, so the names must match those in
// `WerkzeugeAnlegen()` exactly.
QAction* TSystemkostenSeite::Befehl(const QString& name) const {
    return ToolBar1->findChild<QAction*>(name);
}

// A snapshot of the inputs on this page and in the frame; later changes to the controls do not
// reach it, so a method that corrects an edit must do so before the next call. Numbers are passed
// on as text. In the options the second entry means true, and a group without a choice counts like
// its first entry.
TSystemVorgabe TSystemkostenSeite::Vorgabe() const {
    TSystemVorgabe v;
    v.objektanzahl = ObjektanzahlEdit->text();
    v.einObjekt = RadioGroup11->ItemIndex() == 1;
    v.intervallPlanung = RadioGroup10->ItemIndex() == 1;
    v.proLDEinheit = RadioGroup12->ItemIndex() == 1;
    v.planperiodeBis = PlanperiodeBis->text();
    v.intervallweise = RadioGroup8->ItemIndex() == 1;
    v.stueckzahl = RadioGroup9->ItemIndex() == 1;
    v.umrechnung = Edit14->text();
    v.bisIntervall = Edit15->text();
    v.intervallName = IBezEdit->text();
    v.intervallBreite = EditIVB->text();
    v.zins = LabeledEditZins->text();
    v.inflation = LabeledEditInflation->text();
    // Interest counts when its box is offered, checked and the planning tab is in front, so a
    // matrix started from the other tab is calculated without it. `isHidden()` asks whether the
    // box itself was hidden by `RadioGroup10Click()`; `isVisible()` would also be false while a
    // parent is not shown.
    v.zinsAktiv = !CheckBoxZins->isHidden() && CheckBoxZins->isChecked() &&
                  F.PageControl1->currentWidget() == F.TabSheet3;
    v.runden = RundenCheckBox->isChecked();
    v.stress = stressok;
    v.matrixVariante = RadioGroup5->ItemIndex() == 1;
    v.mittelwert = F.MittelwertCheckbox->isChecked();
    v.sicherheit = F.SicherheitEdit->text();
    v.kosten = F.KostenEdit->text();
    v.nutz = F.MyMiNuFrame->NutzEdit->text();
    v.ih = F.MyMiNuFrame->IHEdit->text();
    v.waehrung = F.Edit1->text();
    v.merkmal = F.Edit2->text();
    v.objektBegriff = Edit16->text();
    v.beschreibung = Edit5->text();
    return v;
}

// Period planning: one calculation up to the end of the planning period. The graph is locked
// because it draws interval columns, which this run does not create. `ErneuMerkerLoeschen()` has
// to come before the calculation.
void TSystemkostenSeite::BitBtn3Click() {
    F.PlanStandardWerte();
    GrafikBtn->setEnabled(false);
    StringGrid4->setCells(0, 0, QStringLiteral("Objekt"));
    ErneuMerkerLoeschen(true, true, true);
    Systemplanung(false, false, 0);
}

// Interval planning: first creates the columns, then calculates into them from column `Basis`.
// `stressok` is cleared before `Vorgabe()` because the snapshot copies it; the other way round the
// run would still be treated as one with stress. If the columns cannot be created, the message is
// shown and no calculation starts.
void TSystemkostenSeite::JahresBitBtnClick() {
    F.PlanStandardWerte();
    stressok = false;
    JahrOK = true;
    ErneuMerkerLoeschen(true, true, true);
    TSystemVorgabe v = Vorgabe();
    TGitterZellen z(*StringGrid4);
    QString fehler;
    if (!IntervallSpaltenAnlegen(z, v, fehler)) {
        Meldung(fehler, 1);
        return;
    }
    // The width has to go back into its edit before the calculation, because `Systemplanung()`
    // takes a new snapshot from the controls and would otherwise miss a value changed in `v`.
    EditIVB->setText(v.intervallBreite);
    Systemplanung(false, true, SysSpalte::Basis);
    GrafikBtn->setEnabled(true);
}

// Runs the calculation for both planning types and shows its progress and results. `automatisch`
// suppresses the closing message, but an error text is still shown. `jahresspalte` is the first
// interval column, and 0 is passed when there is none. The result tells whether a calculation took
// place.
bool TSystemkostenSeite::Systemplanung(bool automatisch, bool jahresbezug, int jahresspalte) {
    TSystemVorgabe v = Vorgabe();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    CursorSetzen(1);
    TGitterZellen z(*StringGrid4);
    // The leading `::` is needed: inside the class the method of the same name hides the free
    // function that does the calculation.
    const TSystemErgebnis e = ::Systemplanung(
        z, v, automatisch, jahresbezug, jahresspalte, [this](int p, const QString& text) {
            ProgressBar1->setValue(p);
            if (!text.isEmpty()) Label13->setText(text);
            // Repaint the two, take no input.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    if (!e.fehler.isEmpty()) Meldung(e.fehler, 1);
    // `v` is read again after the call, so `stressok` and the edit for `nutz` follow what the
    // calculation leaves in it.
    stressok = v.stress;
    JahrOK = jahresbezug;
    F.MyMiNuFrame->NutzEdit->setText(v.nutz);
    MatrixSummeT = e.summeTeile;
    MatrixSummeK = e.summeKosten;
    ProgressBar1->hide();
    GridSpaltenbreiteOptimieren(StringGrid4);
    // During the run `Label13` shows the progress texts; this puts the element count back.
    Elementeanzahl();
    Memo3->setPlainText(e.memo.join(u'\n'));
    CursorSetzen(0);
    if (!automatisch) Meldung(e.meldung, e.meldungsArt);
    return e.gerechnet;
}

// Matches the panels to the planning type. Both are hidden first, and then the fitting one is
// shown, so the method can be called again at any time, as `Ungueltig()` does.
void TSystemkostenSeite::RadioGroup10Click() {
    PeriodenPanel->hide();
    IntervallPanel->hide();
    // Extra columns whose first header is empty are cut off, and the stress flag goes with them;
    // extra columns with a header stay. The count is tested first, because the cell at `Basis`
    // exists only in an extended table.
    if (StringGrid4->ColCount() > SysSpalte::Basis &&
        StringGrid4->Cells(SysSpalte::Basis, 0).isEmpty()) {
        StringGrid4->setColCount(SysSpalte::Basis);
        stressok = false;
    }
    ZinsGruppe->hide();
    CheckBoxZins->hide();
    if (RadioGroup10->ItemIndex() == 0) {
        PeriodenPanel->show();
        return;
    }
    IntervallPanel->show();
    // Interest and inflation belong to costs (index 0). For quantities the group and the box stay
    // hidden, and `Vorgabe()` then ignores a box that is still checked.
    if (RadioGroup9->ItemIndex() == 0) {
        ZinsGruppe->show();
        CheckBoxZins->show();
    }
}

// Called when an input changes that the interval columns depend on. The table keeps its values,
// but the graph stays locked until interval planning has run again.
void TSystemkostenSeite::Ungueltig() {
    GrafikBtn->setEnabled(false);
    RadioGroup10Click();
}

// Draws the interval columns as curves. Row 0 is the header, so a selection there is moved to row
// 1 first.
void TSystemkostenSeite::GrafikBtnClick() {
    WahlRow = std::max(1, WahlRow);
    const TSystemVorgabe v = Vorgabe();
    const QString name = v.intervallName.isEmpty() ? QStringLiteral("Intervall") : v.intervallName;
    TReihenGrafikVorgabe g;
    // With the preset inputs this gives "Kostenanalyse Intervallplanung Jahr (Angaben Kumulativ LD
    // gesamt)", followed by the text for the additional options.
    g.titel = Edit5->text() + QStringLiteral(" Intervallplanung ") + name +
              QStringLiteral(" (Angaben ") + Eintrag(RadioGroup8) + u' ' + Eintrag(RadioGroup12) +
              u')' + ZusatzOptionsText(v);
    g.xTitel = name;
    g.yTitel = Eintrag(RadioGroup9);
    // The element rows run from 1 to the last index: a table with 4 rows gives the rows 1 to 3.
    // The curves start one column after `Basis`, so the first extra column is not drawn.
    g.ersteZeile = 1;
    g.letzteZeile = StringGrid4->RowCount() - 1;
    g.ersteSpalte = SysSpalte::Basis + 1;
    g.spaltenSchritt = 1;
    TGitterZellen z(*StringGrid4);
    TabellenGrafikFenster(g, z);
}

// Setting `stressok` is what makes the next calculation use the new columns, since `Vorgabe()`
// passes the flag on. Columns and flag must change together, here and in `StressLoeschen()`.
void TSystemkostenSeite::StressEinfuegen() {
    TGitterZellen z(*StringGrid4);
    StressSpaltenEinfuegen(z);
    stressok = true;
    GridSpaltenbreiteOptimieren(StringGrid4);
}

void TSystemkostenSeite::StressUebernehmen() {
    TGitterZellen z(*StringGrid4);
    // Without stress columns the first test already decides, and the table is not touched. The
    // same message appears when the takeover itself reports false.
    if (!stressok || !StressParameterUebernehmen(z))
        Meldung(QStringLiteral("Es existiert keine \nVariantenrechnung "), 0);
}

void TSystemkostenSeite::StressLoeschen() {
    TGitterZellen z(*StringGrid4);
    StressSpaltenLoeschen(z);
    stressok = false;
    GridSpaltenbreiteOptimieren(StringGrid4);
}

// Deletes rows only after a confirmation. The count is refreshed before the message, so the label
// is already right while the message is open.
void TSystemkostenSeite::FehlerzeilenEntfernen() {
    if (!FrageJaNein(QStringLiteral("Alle Zeilen mit\nFehlermeldungen löschen ?"))) return;
    TGitterZellen z(*StringGrid4);
    const int n = FehlerzeilenLoeschen(z);
    Elementeanzahl();
    Meldung(QStringLiteral("Gelöschte Zeilen: ") + QString::number(n), 0);
}

void TSystemkostenSeite::ElementanzahlVorgeben() {
    TGitterZellen z(*StringGrid4);
    // The dialog starts with the present number of elements, raised to at least 1 so that an empty
    // table still gives a value inside the permitted range.
    Integer n = std::max(1, SystemDatenzeilen(z));
    if (!GanzzahlEingabeDialog(QStringLiteral("Vorgabe"),
                               QStringLiteral("Elementeanzahl (1..10000)"), n, 1, 10000))
        return;
    // The number of rows is set first with the contents kept; a yes to the question sets the same
    // number again, this time clearing. A no therefore still leaves the table with the new row
    // count.
    ElementzeilenSetzen(z, n, false);
    if (FrageJaNein(QStringLiteral("Tabelleninhalte löschen ?"))) ElementzeilenSetzen(z, n, true);
    Elementeanzahl();
}

// Clears without asking and leaves one empty element row, so the table still has a row for input
// and as a target for drops.
void TSystemkostenSeite::TabelleKomplettLoeschen() {
    LoeschArt = u'K';
    TGitterZellen z(*StringGrid4);
    ElementzeilenSetzen(z, 1, true);
    Elementeanzahl();
}

// Asks for a description and a file name, then saves. Cancelling or a blank description stops
// before the page is changed. The description also supplies the suggested file name, cleaned of
// unsuitable characters by `FeldnameBereinigen()`.
void TSystemkostenSeite::BitBtn5Click() {
    QString beschreibung;
    if (!EingabeAbfrageMitAbbruch(QStringLiteral("Beschreibung vorgeben"),
                                  QStringLiteral("Beschreibung zur Analyse"), Edit5->text(),
                                  beschreibung, QString()) ||
        beschreibung.trimmed().isEmpty())
        return;
    Edit5->setText(beschreibung);
    const QString vorschlag =
        QDir(InitialDirMerken(QString()))
            .filePath(FeldnameBereinigen(beschreibung) + QStringLiteral(".SSK"));
    const QString datei =
        DateiDialogMitModus(false, QStringLiteral("Analyseergebnisse als Textdatei speichern"),
                            QStringLiteral("Systemkosten-Dateien (*.SSK);;Alle Dateien (*)"),
                            QStringLiteral("SSK"), vorschlag, true);
    // The second test runs only with a file chosen, so a cancelled dialog does not lead to the
    // question about overwriting. The folder is remembered after both have passed.
    if (datei.isEmpty() || !UeberschreibenBestaetigen(datei)) return;
    InitialDirMerken(datei);
    SpeichernNach(datei);
}

// Saves without a dialog, so it can be called with a known path. It collects the frame's fields,
// the table, the memo and four planning inputs; a field added here also has to be restored in
// `LadenVon()`. On failure the error is shown and the result is false.
bool TSystemkostenSeite::SpeichernNach(const QString& pfad) {
    TSystemkostenDatei d;
    d.beschreibung = Edit5->text();
    d.zeit = F.ZeitEdit->text();
    d.objektLabel = F.ObjektLabel->text();
    d.objekt = F.ObjektEdit->text();
    d.sicherheit = F.SicherheitEdit->text();
    d.nutz = F.MyMiNuFrame->NutzEdit->text();
    d.ih = F.MyMiNuFrame->IHEdit->text();
    d.waehrung = F.Edit1->text();
    TabelleInDatei(TGitterZellen(*StringGrid4), d);
    d.memo = MemoZeilen();
    d.planperiodeBis = PlanperiodeBis->text();
    d.objektanzahl = ObjektanzahlEdit->text();
    d.umrechnung = Edit14->text();
    d.bisIntervall = Edit15->text();
    QString fehler;
    if (SystemkostenDateiSchreiben(pfad, d, fehler)) return true;
    MeldungImmer(fehler, 1);
    return false;
}

void TSystemkostenSeite::BitBtn6Click() {
    const QString datei =
        DateiDialogMitModus(true, QStringLiteral("Analyseergebnisse aus Textdatei laden"),
                            QStringLiteral("Systemkosten-Dateien (*.SSK);;Alle Dateien (*)"),
                            QStringLiteral("SSK"), QString());
    if (datei.isEmpty()) return;
    InitialDirMerken(datei);
    LadenVon(datei);
}

// Reads the whole file into `d` before touching the page, so a file that cannot be read leaves the
// inputs and the table as they were. The column widths and the count are refreshed in both cases.
bool TSystemkostenSeite::LadenVon(const QString& pfad) {
    TSystemkostenDatei d;
    QString fehler;
    const bool ok = SystemkostenDateiLaden(pfad, d, fehler);
    if (ok) {
        Edit5->setText(d.beschreibung);
        F.ZeitEdit->setText(d.zeit);
        F.ObjektLabel->setText(d.objektLabel);
        // This triggers `ObjektBegriffGeaendert()`, which carries the loaded term on to the radio
        // button and the column header in the frame.
        Edit16->setText(d.objektLabel);
        F.ObjektEdit->setText(d.objekt);
        F.SicherheitEdit->setText(d.sicherheit);
        F.MyMiNuFrame->NutzEdit->setText(d.nutz);
        F.MyMiNuFrame->IHEdit->setText(d.ih);
        F.Edit1->setText(d.waehrung);
        TGitterZellen z(*StringGrid4);
        DateiInTabelle(d, z);
        Memo3->setPlainText(d.memo.join(u'\n'));
        // A table saved with its stress columns keeps them for the next run.
        stressok = d.spalten == SysSpalte::Stress &&
                   StringGrid4->Cells(SysSpalte::AnzahlS, 0) ==
                       SystemKopfzeile(SysSpalte::Stress).value(SysSpalte::AnzahlS);
        // These four values may be missing in a file. Each is paired with its edit, and one
        // without a value leaves the edit as it is instead of emptying it.
        const std::pair<const std::optional<QString>*, QLineEdit*> rest[] = {
            {&d.planperiodeBis, PlanperiodeBis},
            {&d.objektanzahl, ObjektanzahlEdit},
            {&d.umrechnung, Edit14},
            {&d.bisIntervall, Edit15}};
        for (const auto& [wert, edit] : rest)
            if (wert->has_value()) edit->setText(**wert);
    } else {
        MeldungImmer(fehler, 1);
    }
    GridSpaltenbreiteOptimieren(StringGrid4);
    Elementeanzahl();
    return ok;
}

// Calculates the matrix for each combination of period and object count. The ranges are checked
// before the counter window opens and the cursor changes; from there on the method runs through to
// the end, where both are reset. An early return in between would leave the window open.
void TSystemkostenSeite::BitBtn10Click() {
    F.PlanStandardWerte();
    TMatrixVorgabe m;
    m.periodeVon = Edit6->text();
    m.periodeBis = Edit7->text();
    m.periodeSchritt = Edit9->text();
    m.objekteVon = Edit8->text();
    m.objekteBis = Edit10->text();
    m.objekteSchritt = Edit11->text();
    m.planungVon = RadioGroup3->ItemIndex();
    m.art = RadioGroup4->ItemIndex();
    TMatrixRaster r;
    const QString fehler = MatrixVorgabenPruefen(m, r);
    if (!fehler.isEmpty()) {
        Meldung(fehler, 1);
        return;
    }
    CursorSetzen(1);
    StatusZuruecksetzen();
    ZaehlfensterOeffnen(
        QStringLiteral("Matrix wird erstellt, Bitte warten..."), 2,
        {QStringLiteral("Berechnungsspalte:"), QStringLiteral("Berechnungszeile:")});
    TSystemVorgabe v = Vorgabe();
    // The fixed header is removed while the matrix is written, so the grid can take on any size;
    // otherwise headers from the previous matrix could exceed a smaller new one.
    StringGrid5->setFixedRows(0);
    StringGrid5->setFixedCols(0);
    TGitterZellen matrix(*StringGrid5), elemente(*StringGrid4);
    // Called with the current column and row; it shows both in the counter window. Its result says
    // whether to go on: false after the user has cancelled.
    KostenMatrixRechnen(matrix, elemente, v, m, r, [](int spalte, int zeile) {
        ZaehlerWerte[0] = spalte;
        ZaehlerWerte[1] = zeile;
        ZaehlerAnzeigen();
        return !BenutzerAbbruch();
    });
    // `v` was handed to the calculation, so the object count it holds afterwards goes back into
    // the edit.
    ObjektanzahlEdit->setText(v.objektanzahl);
    // A header needs at least one normal row or column beside it, so a matrix with a single row or
    // column stays without one.
    if (StringGrid5->RowCount() > 1) StringGrid5->setFixedRows(1);
    if (StringGrid5->ColCount() > 1) StringGrid5->setFixedCols(1);
    GridSpaltenbreiteOptimieren(StringGrid5);
    // The element table is adjusted as well, because the matrix calculation works on its cells
    // too.
    GridSpaltenbreiteOptimieren(StringGrid4);
    Elementeanzahl();
    ZaehlfensterSchliessen();
    CursorSetzen(0);
}

// Exports the matrix as a print, to Excel or as a graph. The captions are read from the options at
// the time of the export, not at the time the matrix was calculated.
void TSystemkostenSeite::BitBtn11Click() {
    const Word art = FrageMitAntworten(QStringLiteral("Art des Exports ?"),
                                       {QStringLiteral("Tabelle drucken"),
                                        QStringLiteral("Tabelle zu Microsoft Excel exportieren"),
                                        QStringLiteral("Tabellengrafik")},
                                       {u'D', u'E', u'G'}, u'D');
    const QString planung = Eintrag(RadioGroup3);
    TGitterZellen matrix(*StringGrid5);
    if (art == u'D') {
        GridDruckvorschau(DruckKopfzeile(false) + QStringLiteral("-Kostenmatrix-") + planung,
                          StringGrid5);
    } else if (art == u'E') {
        // The heading lines are written first; what this call returns is passed on as the start
        // for the memo and the table, where the other export on this page passes 0.
        const int r = StringsToExcel(0, {DruckKopfzeile(false), Titel(),
                                         QStringLiteral("Kostenmatrix: Planung von ") + planung,
                                         QStringLiteral("Planungsintervall: ") + Edit9->text(),
                                         MatrixText(stressok, RadioGroup5->ItemIndex() == 1)});
        const QStringList memo = MemoZeilen();
        TitelMemoGridToExcel(r, Titel(), &memo, &matrix);
    } else if (art == u'G') {
        TReihenGrafikVorgabe g;
        g.titel = QStringLiteral("Kostenmatrix-") + planung;
        TabellenGrafikFenster(g, matrix);
    }
}

// Splitting an empty string would give a list with one empty line, so an empty memo is handled
// separately and gives an empty list. Blank lines inside the text are kept: "a", "", "b" come back
// as three entries.
QStringList TSystemkostenSeite::MemoZeilen() const {
    const QString text = Memo3->toPlainText();
    return text.isEmpty() ? QStringList{} : text.split(u'\n');
}

// Has to be called after changes to the number of element rows; the label does not follow the
// table by itself.
void TSystemkostenSeite::Elementeanzahl() {
    Label13->setText(ElementanzahlText(TGitterZellen(*StringGrid4)));
}

// Stores the selection for the later commands and, for a complete element row, makes the element
// the current model. The selection is stored before the checks, so a click on the header counts
// too and the users of `WahlRow` have to limit it themselves.
void TSystemkostenSeite::ZelleGewaehlt(int spalte, int zeile) {
    WahlCol = spalte;
    WahlRow = zeile;
    Label30->setText(QStringLiteral("Ausgewähltes Element: ") + StringGrid4->Cells(0, zeile));
    const QString typ = StringGrid4->Cells(SysSpalte::VT, zeile).trimmed();
    bool ganz = false;
    const int n = typ.toInt(&ganz);
    // A distribution type is a whole number from 1 to 40. A cell with " 7 " passes after trimming;
    // "0", "41", "2.5" or an empty cell leave the current model unchanged, as does the header row.
    if (zeile < 1 || !ganz || n < 1 || n > 40) return;
    // The element becomes the current model; parameters that are no number are left as they were.
    AnalyseVorgabe->fIVert = n;
    // The three parameters stand side by side from column `P1`. Each goes through `w`, so a failed
    // conversion does not touch the model: with "12", "" and "3" the first and third are set and
    // the second keeps its value.
    Extended* par[] = {&ParaRech->fPar1, &ParaRech->fPar2, &ParaRech->fPar3};
    for (int k = 0; k < 3; ++k) {
        Extended w = 0;
        if (TextInWert(StringGrid4->Cells(SysSpalte::P1 + k, zeile), w)) *par[k] = w;
    }
}

// Passes the term for the objects on to the three places in the frame that show it: the label, the
// third radio button and the header of column 2 in the other table. The button and that table may
// be absent, which is why both are tested first.
void TSystemkostenSeite::ObjektBegriffGeaendert() {
    const QString begriff = Edit16->text();
    if (F.ObjektLabel->text() != begriff) F.ObjektLabel->setText(begriff);
    if (QRadioButton* k = F.RadioGroup1->Knopf(2)) k->setText(begriff);
    if (F.MyStringGridSchalterFrame) {
        const QStringList kopf = ErsatzteilKopfzeile(begriff);
        if (kopf.size() > 2)
            F.MyStringGridSchalterFrame->FrameStringGrid->setCells(2, 0, AnzeigeText(kopf[2]));
    }
}

// Handles drags onto the element table. True means the event is finished and the grid's own drop
// handling does not run; events of other objects and other types go to the base class.
bool TSystemkostenSeite::eventFilter(QObject* o, QEvent* e) {
    if (o != StringGrid4->viewport()) return QObject::eventFilter(o, e);
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
        // The cast is valid because Qt derives the enter and move events from `QDropEvent`. They
        // are accepted whatever is dragged; what can be used is decided at the drop.
        static_cast<QDropEvent*>(e)->acceptProposedAction();
        return true;
    }
    if (e->type() != QEvent::Drop) return QObject::eventFilter(o, e);
    auto* d = static_cast<QDropEvent*>(e);
    // The event belongs to the viewport, so its position already is in the coordinates that
    // `indexAt()` expects. A drop beside the cells or on the header is consumed without changing
    // anything.
    const QModelIndex ziel = StringGrid4->indexAt(d->position().toPoint());
    if (!ziel.isValid() || ziel.row() < 1) return true;
    auto* liste = F.MyVertListFrame ? F.MyVertListFrame->ListBox1 : nullptr;
    if (liste && d->source() == liste && liste->currentRow() >= 0) {
        // List rows count from 0, distribution types from 1: the first entry writes "1", the fifth
        // "5". It goes into the type column of the target row, whichever column it was dropped on.
        StringGrid4->setCells(SysSpalte::VT, ziel.row(), QString::number(liste->currentRow() + 1));
    } else if (auto* grid = qobject_cast<TStringAlignGrid*>(d->source())) {
        // From a grid the text of the cell at `WahlCol` and `WahlRow` is copied to the exact
        // target cell. An empty source cell leaves the target as it is.
        const QString text = grid->Cells(WahlCol, WahlRow);
        if (!text.isEmpty()) StringGrid4->setCells(ziel.column(), ziel.row(), text);
    }
    d->acceptProposedAction();
    return true;
}
