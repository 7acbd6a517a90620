/*
 * Shows the input form for a k-out-of-n system, runs the analysis and presents its report and
 * results. Each option click and each finished entry of k or n leads to EingabeKontrolle, which
 * sizes the element tables and shows the panels that RelsysAnsichtBestimmen names for the options.
 * BitBtn1Click collects the controls' texts, has them read into MySysVorgaben, computes SystemZuv
 * and fills the result fields. The report lives in memo_, and an undefined SystemZuv means that
 * there is nothing to copy or print. InitSysFrame has to follow the constructor, since it sets up
 * the table rows, the element type list and the panel visibility.
 */
#include "relsysframe.h"

#include "analyseobjekte.h"
#include "druckwerkzeuge.h"
#include "formanpassung.h"
#include "meldung.h"
#include "multiwertdialog.h"
#include "radiogruppe.h"
#include "relsyssimulation.h"
#include "rechnerdialog.h"
#include "undefiniert.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

const QString kKeinErgebnis = QStringLiteral("Kein gültiges Ergebnis vorhanden!");
// Cells hold this text as data, not just for display: the delegate refuses to edit a cell that has
// it, and ParameterZellenMarkieren compares against it.
const QString kOhne = QStringLiteral("ohne");

// The grids' editors: a pick list in the type column, number edits elsewhere; a parameter the
// row's type does not use ("ohne") cannot be edited.
class TGridDelegate : public QStyledItemDelegate {
public:
    // Borrows the list, so type names that VerteilungslistenFuellen puts into it later appear in
    // the next editor. A null list marks a grid without a type column, whose column 1 then takes
    // numbers.
    TGridDelegate(QObject* eltern, const QStringList* typen) : QStyledItemDelegate(eltern), typen_(typen) {}
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // A null editor keeps the cell from being edited; column 0 holds the element's name.
        if (i.column() == 0) return nullptr;
        if (typen_ && i.column() == 1) {
            auto* c = new QComboBox(eltern);
            c->addItems(*typen_);
            return c;
        }
        if (i.data().toString() == kOhne) return nullptr;
        auto* e = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(eltern, o, i));
        if (e) ZahlTastenFilterSetzen(e, false);
        return e;
    }
    void setEditorData(QWidget* editor, const QModelIndex& i) const override {
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            // findText gives -1 for a text missing from the list; the first type is then offered
            // instead of an empty selection.
            c->setCurrentIndex(std::max(0, c->findText(i.data().toString())));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, i);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override {
        if (auto* c = qobject_cast<QComboBox*>(editor)) {
            // The type goes into the cell as text because ParameterZellenMarkieren and
            // EingabeLesen read it back by name. Writing it fires itemChanged, which adjusts the
            // row's parameter cells.
            m->setData(i, c->currentText());
            return;
        }
        QStyledItemDelegate::setModelData(editor, m, i);
    }

private:
    const QStringList* typen_;
};

// Label and edit share one panel, so a caller can show, hide or disable the pair through b.panel.
// Equal stretch gives both the same share of the width.
TBeschriftetesEdit Beschriftet(QWidget* eltern, QLayout* layout, const QString& name, const QString& titel,
                               const QString& text) {
    TBeschriftetesEdit b;
    b.panel = new QWidget(eltern);
    auto* l = new QHBoxLayout(b.panel);
    l->setContentsMargins(0, 0, 0, 0);
    b.label = new QLabel(titel, b.panel);
    b.edit = new QLineEdit(text, b.panel);
    b.edit->setObjectName(name);
    b.label->setBuddy(b.edit);
    l->addWidget(b.label, 1);
    l->addWidget(b.edit, 1);
    layout->addWidget(b.panel);
    return b;
}

// A titled box with the type list and the edits "Parameter 1 =" .. "Parameter 3 =".
QGroupBox* VerteilungsBox(QWidget* eltern, const QString& titel, const QString& listenName, const QString& editPraefix,
                          QComboBox*& liste, TBeschriftetesEdit& p1, TBeschriftetesEdit& p2, TBeschriftetesEdit& p3) {
    // The type list stays empty here, as its entries depend on the use: ComboBox2 is filled at the
    // end of the constructor, ComboBox1 by VerteilungslistenFuellen.
    auto* box = new QGroupBox(titel, eltern);
    auto* l = new QVBoxLayout(box);
    auto* typ = new QHBoxLayout;
    typ->addWidget(new QLabel(QStringLiteral("Verteilungstyp"), box));
    liste = new QComboBox(box);
    liste->setObjectName(listenName);
    typ->addWidget(liste, 1);
    l->addLayout(typ);
    int i = 0;
    for (TBeschriftetesEdit* p : {&p1, &p2, &p3}) {
        // Counting starts at 1, so the prefix RepEditP gives the object names RepEditP1 to
        // RepEditP3, in step with the captions.
        ++i;
        *p = Beschriftet(box, l, editPraefix + QString::number(i), QStringLiteral("Parameter %1 =").arg(i),
                         VorgabeZahlText(QStringLiteral("0,3")));
    }
    return box;
}

// The value passes through a double, so digits beyond its precision are lost in the shown and the
// copied text alike.
QString Zahl(Extended x) {
    return VariantZahlKurz(QVariant(static_cast<double>(x)));
}

QString Jetzt() {
    return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

// Which of the parameters 1 to 3 a type uses (1 exponential: rate and location; 2 Weibull: all).
std::array<bool, 3> ParameterGenutzt(int typ) {
    // Index 0 stands for parameter 1. Type 1 gives true, false, true; a number other than 1 and 2
    // gives false throughout, so an empty choice shows no parameter.
    return {typ == 1 || typ == 2, typ == 2, typ == 1 || typ == 2};
}

} // namespace

// Builds the widgets but does not apply the options yet: EingabeKontrolle touches widgets from all
// parts of the form, so its first run is left to InitSysFrame, when construction is complete.
TRelSysEingabeFrame::TRelSysEingabeFrame(QWidget* eltern) : QWidget(eltern) {
    setProperty("DurmexFrame", true);
    setObjectName(QStringLiteral("MyRelSysEingabeFrame"));
    SystemZuv = UndefiniertWert;
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(this);
    haupt->addWidget(PageControl1);
    TabSheet1 = new QWidget(PageControl1);
    PageControl1->addTab(TabSheet1, QStringLiteral("k aus n Analyse"));
    auto* seite = new QHBoxLayout(TabSheet1);

    // Left: the inputs.
    auto* rollen = new QScrollArea(TabSheet1);
    // The content follows the area's width, and its height may change as panels come and go. With
    // the horizontal bar off, the minimum width below keeps the fields from being cut off too
    // early.
    rollen->setWidgetResizable(true);
    auto* links = new QWidget(rollen);
    auto* l = new QVBoxLayout(links);
    rollen->setWidget(links);
    rollen->setMinimumWidth(420);
    rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    seite->addWidget(rollen, 2);

    auto* system = new QGroupBox(QStringLiteral("Systemvorgaben"), links);
    auto* sl = new QVBoxLayout(system);
    sl->addWidget(new QLabel(QStringLiteral("(Elementeanzahlen > 0 und k<=n)"), system));
    LabeledEditK = Beschriftet(system, sl, QStringLiteral("LabeledEditK"), QStringLiteral("k ="), QStringLiteral("3"));
    LabeledEditN = Beschriftet(system, sl, QStringLiteral("LabeledEditN"), QStringLiteral("n ="), QStringLiteral("4"));
    l->addWidget(system);
    // A radio group of two columns whose clicks run the option check.
    const auto radio = [this](const QString& name, const QString& titel, const QStringList& eintraege, QWidget* besitzer,
                              QLayout* layout) {
        auto* r = new TRadioGruppe(titel, eintraege, besitzer, 2);
        r->setObjectName(name);
        // The index is preset before the signal is connected, so setting up a group cannot start
        // EingabeKontrolle while later widgets are still missing.
        r->SetItemIndex(0);
        layout->addWidget(r);
        connect(r, &TRadioGruppe::Geklickt, this, [this] { EingabeKontrolle(); });
        return r;
    };
    RadioGroupRedundanz = radio(QStringLiteral("RadioGroupRedundanz"), QStringLiteral("Redundanz ist ausgelegt als"),
                                {QStringLiteral("Heiße Reserve"), QStringLiteral("Kalte Reserve")}, links, l);
    RadioGroupBerechnungsart = radio(QStringLiteral("RadioGroupBerechnungsart"), QStringLiteral("Berechnung durch"),
                                     {QStringLiteral("Mathemat. Modell"), QStringLiteral("Simulation")}, links, l);
    LabeledEditSimAnzahl = Beschriftet(links, l, QStringLiteral("LabeledEditSimAnzahl"),
                                       QStringLiteral("Anzahl Simulationen\n(>=1000)"), QStringLiteral("1000"));
    RadioGroupRepArt = radio(QStringLiteral("RadioGroupRepArt"), QStringLiteral("Sofortige Reparatur bei Ausfall ?"),
                             {QStringLiteral("Nein"), QStringLiteral("Ja")}, links, l);
    RepFolgeRadioGroup = radio(QStringLiteral("RepFolgeRadioGroup"), QStringLiteral("Reparaturabfolge"),
                               {QStringLiteral("Gleichzeitig (Heiß)"), QStringLiteral("Nacheinander (Kalt)")}, links, l);
    LabeledEdit4 = Beschriftet(links, l, QStringLiteral("LabeledEdit4"), QStringLiteral("Mittl. Rep.Zeit T ="),
                               QStringLiteral("1"));
    PanelRepVerteilung = VerteilungsBox(links, QStringLiteral("Verteilungsparameter Reparaturzeit"),
                                        QStringLiteral("ComboBox2"), QStringLiteral("RepEditP"), ComboBox2, RepP1, RepP2, RepP3);
    l->addWidget(PanelRepVerteilung);
    RadioGroupCCF = radio(QStringLiteral("RadioGroupCCF"), QStringLiteral("Common Cause Failure"),
                          {QStringLiteral("Nein"), QStringLiteral("Ja")}, links, l);
    Panel7 = new QWidget(links);
    auto* p7 = new QVBoxLayout(Panel7);
    p7->setContentsMargins(0, 0, 0, 0);
    LabeledEdit5 = Beschriftet(Panel7, p7, QStringLiteral("LabeledEdit5"),
                               QStringLiteral("CCF-Anteil beta ="),
                               VorgabeZahlText(QStringLiteral("0,3")));
    l->addWidget(Panel7);
    LabeledEdit3 = Beschriftet(links, l, QStringLiteral("LabeledEdit3"), QStringLiteral("t (für Wkt bei Vert-Vorgabe) ="),
                               QStringLiteral("365"));
    LabeledEdit2 = Beschriftet(links, l, QStringLiteral("LabeledEdit2"),
                               QStringLiteral("Einheit Lebensdauer (für t=... und Vert.Par)"), QStringLiteral("Betriebstage"));
    RadioGroupVorgabeArt = radio(QStringLiteral("RadioGroupVorgabeArt"),
                                 QStringLiteral("Vorgabe Ausfallwahrscheinlichkeiten durch"),
                                 {QStringLiteral("Direkte Werteeingabe"), QStringLiteral("Verteilungsparameter")}, links, l);
    PanelAwkt = new QWidget(links);
    auto* pa = new QVBoxLayout(PanelAwkt);
    pa->setContentsMargins(0, 0, 0, 0);
    const QStringList gleichOderNicht{QStringLiteral("Sind alle gleich"), QStringLiteral("Sind unterschiedlich")};
    RadioGroupWerteArt = radio(QStringLiteral("RadioGroupWerteArt"), QStringLiteral("Werte für Ausfallwahrscheinlichkeit ?"),
                               gleichOderNicht, PanelAwkt, pa);
    Panel9 = new QWidget(PanelAwkt);
    auto* p9 = new QVBoxLayout(Panel9);
    p9->setContentsMargins(0, 0, 0, 0);
    LabeledEdit1 = Beschriftet(Panel9, p9, QStringLiteral("LabeledEdit1"), QStringLiteral("Ausfallwahrscheinlichkeit Elemente ="),
                               VorgabeZahlText(QStringLiteral("0,5")));
    pa->addWidget(Panel9);
    l->addWidget(PanelAwkt);
    PanelVert = new QWidget(links);
    auto* pv = new QVBoxLayout(PanelVert);
    pv->setContentsMargins(0, 0, 0, 0);
    RadioGroupParameterArt = radio(QStringLiteral("RadioGroupParameterArt"),
                                   QStringLiteral("Verteilungsparameter der Elemente ?"), gleichOderNicht, PanelVert, pv);
    Panel10 = VerteilungsBox(PanelVert, QStringLiteral("Verteilungsparameter Elemente"), QStringLiteral("ComboBox1"),
                             QStringLiteral("LabeledEditP"), ComboBox1, LabeledEditP1, LabeledEditP2, LabeledEditP3);
    pv->addWidget(Panel10);
    l->addWidget(PanelVert);
    PanelVG = new QWidget(links);
    auto* vg = new QVBoxLayout(PanelVG);
    vg->setContentsMargins(0, 0, 0, 0);
    PanelVT = new QGroupBox(QStringLiteral("Verteilungsparameter der Elemente"), PanelVG);
    auto* vt = new QVBoxLayout(PanelVT);
    VODDataGrid1 = new QTableWidget(0, 5, PanelVT);
    VODDataGrid1->setObjectName(QStringLiteral("VODDataGrid1"));
    // setItemDelegate does not take ownership, so the grid is passed as parent and deletes the
    // delegate. The delegate keeps the address of typNamen_, which must therefore stay the same
    // object when its entries change.
    VODDataGrid1->setItemDelegate(new TGridDelegate(VODDataGrid1, &typNamen_));
    vt->addWidget(VODDataGrid1);
    vg->addWidget(PanelVT);
    PanelAW = new QGroupBox(QStringLiteral("Ausfallwahrscheinlichkeiten Elemente"), PanelVG);
    auto* aw = new QVBoxLayout(PanelAW);
    VODDataGrid2 = new QTableWidget(0, 2, PanelAW);
    VODDataGrid2->setObjectName(QStringLiteral("VODDataGrid2"));
    VODDataGrid2->setItemDelegate(new TGridDelegate(VODDataGrid2, nullptr));
    aw->addWidget(VODDataGrid2);
    vg->addWidget(PanelAW);
    l->addWidget(PanelVG);
    for (QTableWidget* g : {VODDataGrid1, VODDataGrid2}) {
        g->verticalHeader()->hide();
        g->setMinimumHeight(160);
        // The grid itself is the connection's context, so the lambda cannot run with a pointer to
        // a deleted grid.
        connect(g, &QTableWidget::cellDoubleClicked, g, [g] { g->resizeColumnsToContents(); });
    }
    // Picking another type in column 1 re-marks the parameter cells of that row. Those lie in
    // columns 2 to 4, so the handler does not trigger itself again. While aufbau_ is set it stays
    // quiet: setItem fires this signal too, and a row being built has its type cell before the
    // parameter cells that ParameterZellenMarkieren dereferences.
    connect(VODDataGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (!aufbau_ && i->column() == 1) ParameterZellenMarkieren(i->row());
    });
    l->addStretch(1);

    ErgebnisteilAufbauen(seite);

    for (QLineEdit* e : {LabeledEditK.edit, LabeledEditN.edit, LabeledEditSimAnzahl.edit}) ZahlTastenFilterSetzen(e, true);
    for (QLineEdit* e : {LabeledEdit4.edit, LabeledEdit5.edit, LabeledEdit3.edit, LabeledEdit1.edit, LabeledEditP1.edit,
                         LabeledEditP2.edit, LabeledEditP3.edit, RepP1.edit, RepP2.edit, RepP3.edit})
        ZahlTastenFilterSetzen(e, false);
    // editingFinished comes with Return or on leaving the field, so the tables follow the finished
    // number and not each digit: typing 12 with k = 1 does not first cut them down to one row.
    connect(LabeledEditK.edit, &QLineEdit::editingFinished, this, [this] { EingabeKontrolle(); });
    connect(LabeledEditN.edit, &QLineEdit::editingFinished, this, [this] { EingabeKontrolle(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    // The order follows the type numbers: index 0 is the one-point distribution, 1 and 2 are the
    // types 1 and 2. Filling the empty list moves its index from -1 to 0 and so runs
    // ComboBox2Change, which needs the panels of RepP1 to RepP3.
    ComboBox2->addItems({QStringLiteral("Einpunktverteilung"), VerteilungsTypText(1), VerteilungsTypText(2)});
    aufbau_ = false;
}

void TRelSysEingabeFrame::ErgebnisteilAufbauen(QHBoxLayout* seite) {
    // The report, the results and the buttons.
    auto* rechts = new QVBoxLayout;
    seite->addLayout(rechts, 3);
    Memo1 = new QPlainTextEdit(TabSheet1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    KomponentenTagSetzen(Memo1, 1);
    rechts->addWidget(Memo1, 1);
    // Builds one result row and sets the members through the references. The rows start hidden;
    // later code shows them by their result or, for Ersatzteilpanel, by the options.
    const auto ergebnis = [&](QWidget*& panel, QLineEdit*& edit, QPushButton*& knopf, const QString& name,
                              const QString& titel, QLabel** label = nullptr) {
        panel = new QWidget(TabSheet1);
        auto* h = new QHBoxLayout(panel);
        h->setContentsMargins(0, 0, 0, 0);
        auto* lab = new QLabel(titel, panel);
        if (label) *label = lab;
        edit = new QLineEdit(panel);
        edit->setObjectName(name);
        edit->setReadOnly(true);
        knopf = new QPushButton(QStringLiteral("Kopieren"), panel);
        h->addWidget(lab, 1);
        h->addWidget(edit, 1);
        h->addWidget(knopf);
        rechts->addWidget(panel);
        panel->hide();
    };
    ergebnis(Panel3, ErgEdit, BitBtn2, QStringLiteral("ErgEdit"), QStringLiteral("  Systemzuverlässigkeit"));
    ergebnis(Panel11, Edit2, BitBtn5, QStringLiteral("Edit2"), QStringLiteral("   Mittl.Systemlebensdauer"));
    ergebnis(Panel15, Edit3, BitBtn6, QStringLiteral("Edit3"), QStringLiteral("   Verfügbarkeit"));
    ergebnis(Panel5, Edit1, BitBtn4, QStringLiteral("Edit1"), QStringLiteral("   Ausfallrate (expon.)"), &Label10);
    ergebnis(Ersatzteilpanel, ETEdit, BitBtn7, QStringLiteral("ETEdit"), QStringLiteral("  Ersatzteilbedarf  "));
    auto* sicher = new QLabel(QStringLiteral("Sicherheit"), Ersatzteilpanel);
    SicherheitEdit = new QLineEdit(VorgabeZahlText(QStringLiteral("0,9")), Ersatzteilpanel);
    SicherheitEdit->setObjectName(QStringLiteral("SicherheitEdit"));
    ZahlTastenFilterSetzen(SicherheitEdit, false);
    // The row already holds caption, field and button at positions 0 to 2. Inserting at 2 and then
    // at 3 places the safety caption and its edit before the button, which ends up at 4. The cast
    // holds because the lambda above gave the panel a QHBoxLayout.
    static_cast<QHBoxLayout*>(Ersatzteilpanel->layout())->insertWidget(2, sicher);
    static_cast<QHBoxLayout*>(Ersatzteilpanel->layout())->insertWidget(3, SicherheitEdit);
    // This button formats SystemZuv afresh; the other four copy the text of their field.
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Kopieren(Zahl(SystemZuv)); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { Kopieren(Edit2->text()); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { Kopieren(Edit3->text()); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { Kopieren(Edit1->text()); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { Kopieren(ETEdit->text()); });

    auto* knoepfe = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("Neue Analyse"), TabSheet1);
    BitBtn3 = new QPushButton(QStringLiteral("Ergebnis drucken"), TabSheet1);
    cxButton1 = new QPushButton(QStringLiteral("Rechner"), TabSheet1);
    for (QPushButton* k : {BitBtn1, BitBtn3, cxButton1}) knoepfe->addWidget(k);
    knoepfe->addStretch(1);
    knoepfe->addWidget(new QLabel(QStringLiteral("Zeitlimit (in Sek.) für Simulation"), TabSheet1));
    cxSpinEditZL = new QSpinBox(TabSheet1);
    cxSpinEditZL->setObjectName(QStringLiteral("cxSpinEditZL"));
    // 86400 seconds are one day. The spin box clamps to this range, so a SimulationsZeitlimit
    // outside it is cut to the nearer bound in InitSysFrame.
    cxSpinEditZL->setRange(1, 86400);
    knoepfe->addWidget(cxSpinEditZL);
    RxClock1 = new QLabel(TabSheet1);
    RxClock1->setObjectName(QStringLiteral("RxClock1"));
    knoepfe->addWidget(RxClock1);
    rechts->addLayout(knoepfe);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    auto* uhr = new QTimer(this);
    const auto ticken = [this] { RxClock1->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); };
    connect(uhr, &QTimer::timeout, this, ticken);
    // Sets the time at once; the first tick of the timer comes a second later.
    ticken();
    uhr->start(1000);

}

// Brings a built frame to its start state. The closing EingabeKontrolle creates the element rows
// from the k and n fields, preset to 3 and 4, fills ComboBox1 and picks the visible panels.
void TRelSysEingabeFrame::InitSysFrame() {
    ErgebnisseLoeschen();
    cxSpinEditZL->setValue(SimulationsZeitlimit);
    VODDataGrid2->setHorizontalHeaderLabels({QStringLiteral("Element"), QStringLiteral("Ausfallwahrscheinlichkeit")});
    VODDataGrid1->setHorizontalHeaderLabels({QStringLiteral("Element"), QStringLiteral("Verteilungstyp"),
                                             QStringLiteral("Parameter 1"), QStringLiteral("Parameter 2"),
                                             QStringLiteral("Parameter 3")});
    EingabeKontrolle();
}

// memo_ is the master copy of the report, and Memo1 displays it joined by line breaks. Appending
// and printing work on memo_, so new text has to come in through this method to keep the two
// equal.
void TRelSysEingabeFrame::MemoSetzen(const QStringList& zeilen) {
    memo_ = zeilen;
    Memo1->setPlainText(memo_.join(u'\n'));
}

QStringList TRelSysEingabeFrame::MemoZeilen() const {
    return memo_;
}

// Runs before each analysis, so that a failed one leaves no old numbers behind. Ersatzteilpanel is
// not hidden here, as it also carries the safety level, which is an input; just its result field
// is emptied.
void TRelSysEingabeFrame::ErgebnisseLoeschen() {
    MemoSetzen({});
    for (QLineEdit* e : {Edit1, Edit2, Edit3, ErgEdit, ETEdit}) e->clear();
    for (QWidget* p : {Panel3, Panel11, Panel15, Panel5}) p->hide();
    SystemZuv = UndefiniertWert;
}

// Applies the current options to the form. With an invalid k or n it stops after showing the
// messages, and tables and panels keep their last state. In either case the report text is
// replaced by what the check of k and n writes.
void TRelSysEingabeFrame::EingabeKontrolle() {
    QStringList memo;
    Integer k = 0, n = 0;
    const bool gueltig = ElementanzahlenLesen(LabeledEditK.edit->text(), LabeledEditN.edit->text(), k, n, memo);
    MemoSetzen(memo);
    if (!gueltig) return;
    // Silences the itemChanged handler while rows are incomplete. A return between here and the
    // reset would leave it silent, and later type choices would no longer adjust their rows.
    aufbau_ = true;
    // Every element has a row; rows already filled keep their entries.
    const int alt = VODDataGrid1->rowCount();
    // alt has to be read before this call. With n going from 4 to 6, alt is 4: rows 0 to 3 keep
    // their entries, and rows 4 and 5 get the defaults below. A smaller n deletes the surplus rows
    // with their entries.
    VODDataGrid1->setRowCount(n);
    VODDataGrid2->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        const QString element = QStringLiteral("Element %1").arg(i + 1);
        for (QTableWidget* g : {VODDataGrid1, VODDataGrid2}) {
            // setItem takes ownership and deletes the item it replaces, so renewing column 0 on
            // each pass does not pile up items.
            auto* zelle = new QTableWidgetItem(element);
            zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
            g->setItem(i, 0, zelle);
        }
        if (i >= alt) {
            // New rows start as type 1 with location 0 and, in line with ParameterGenutzt, the
            // marker in parameter 2. They therefore also fit when the list is limited to the
            // exponential type.
            VODDataGrid1->setItem(i, 1, new QTableWidgetItem(VerteilungsTypText(1)));
            VODDataGrid1->setItem(
                i, 2, new QTableWidgetItem(VorgabeZahlText(QStringLiteral("0,001"))));
            VODDataGrid1->setItem(i, 3, new QTableWidgetItem(kOhne));
            VODDataGrid1->setItem(i, 4, new QTableWidgetItem(QStringLiteral("0")));
            VODDataGrid2->setItem(
                i, 1, new QTableWidgetItem(VorgabeZahlText(QStringLiteral("0,1"))));
        }
    }
    const TRelsysOptionen o = OptionenLesen();
    // The rules return options besides the visibility. Two of them are written back, so that the
    // radio groups agree with the panels shown below.
    const TRelsysAnsicht a = RelsysAnsichtBestimmen(o, k, n);
    RadioGroupVorgabeArt->SetItemIndex(a.optionen.vorgabeArt);
    RadioGroupParameterArt->SetItemIndex(a.optionen.parameterArt);
    LabeledEditSimAnzahl.panel->setVisible(a.simAnzahl);
    Panel7->setVisible(a.beta);
    RadioGroupParameterArt->setEnabled(a.parameterArtAktiv);
    RepFolgeRadioGroup->setVisible(a.repFolge);
    LabeledEdit4.panel->setVisible(a.repZeit);
    PanelRepVerteilung->setVisible(a.repVerteilung);
    RadioGroupVorgabeArt->setEnabled(a.vorgabeArtAktiv);
    PanelAwkt->setVisible(a.werteArt);
    RadioGroupWerteArt->setVisible(a.werteArt);
    Panel9->setVisible(a.wktAlle);
    PanelVert->setVisible(a.parameterArt);
    Panel10->setVisible(a.parameterAlle);
    // PanelVG encloses both table boxes, so it must be visible as soon as one of them is; a child
    // of a hidden parent does not appear.
    PanelVG->setVisible(a.wktGrid || a.parameterGrid);
    PanelAW->setVisible(a.wktGrid);
    PanelVT->setVisible(a.parameterGrid);
    // AusfallRateBerechnen later asks this panel's enabled state, so tAktiv also decides whether a
    // failure rate is computed.
    LabeledEdit3.panel->setEnabled(a.tAktiv);
    // The safety level is entered before a simulation with repair; the demand shows after it.
    Ersatzteilpanel->setVisible(a.sicherheit);
    // Comes after the rows are complete, because it accesses their items, and before aufbau_ is
    // reset, because it may rewrite type cells.
    VerteilungslistenFuellen(a.nurExponential);
    aufbau_ = false;
    // VerteilungslistenFuellen changes ComboBox1 with its signals blocked, so the parameter panels
    // have to be brought in line by a direct call.
    ComboBox1Change();
    ComboBox2Change();
    for (QTableWidget* g : {VODDataGrid1, VODDataGrid2}) g->resizeColumnsToContents();
}

void TRelSysEingabeFrame::VerteilungslistenFuellen(bool nurExponential) {
    const int anzahl = nurExponential ? 1 : 2;
    // The number of entries tells which list is loaded: 1 for exponential alone, 2 with Weibull.
    // An unchanged list is left alone, so that a click on some other option does not reset the
    // chosen type. At the first run the count is 0 and the list gets filled.
    if (ComboBox1->count() == anzahl) return;
    typNamen_ = {VerteilungsTypText(1)};
    if (!nurExponential) typNamen_ << VerteilungsTypText(2);
    // Otherwise clear would report index -1 and the refill index 0, each running ComboBox1Change,
    // which EingabeKontrolle calls once afterwards anyway.
    ComboBox1->blockSignals(true);
    ComboBox1->clear();
    ComboBox1->addItems(typNamen_);
    ComboBox1->setCurrentIndex(0);
    ComboBox1->blockSignals(false);
    ComboBox1->setEnabled(!nurExponential);
    LabeledEditP3.edit->setEnabled(!nurExponential);
    // Without the Weibull type, existing rows turn into type 1 with location 0. The itemChanged
    // handler is silent at this point, hence the direct call of ParameterZellenMarkieren, which
    // sets parameter 2 to "ohne" and keeps a number in parameter 1. When Weibull returns, the rows
    // stay exponential.
    if (nurExponential) {
        LabeledEditP3.edit->setText(QStringLiteral("0"));
        for (int i = 0; i < VODDataGrid1->rowCount(); ++i) {
            VODDataGrid1->item(i, 1)->setText(typNamen_[0]);
            VODDataGrid1->item(i, 4)->setText(QStringLiteral("0"));
            ParameterZellenMarkieren(i);
        }
    }
}

void TRelSysEingabeFrame::ComboBox1Change() {
    // ComboBox1 has no entry for the one-point distribution, so index 0 is type 1 and index 1 is
    // type 2. An empty list has index -1, which gives type 0 and no visible parameter.
    const auto genutzt = ParameterGenutzt(ComboBox1->currentIndex() + 1);
    LabeledEditP1.panel->setVisible(genutzt[0]);
    LabeledEditP2.panel->setVisible(genutzt[1]);
    LabeledEditP3.panel->setVisible(genutzt[2]);
}

void TRelSysEingabeFrame::ComboBox2Change() {
    const int typ = ComboBox2->currentIndex();
    // Here the index is the type number itself. Index 0, the one-point distribution, takes a
    // single value, which ParameterGenutzt would deny, as it knows just the types 1 and 2.
    const auto genutzt = typ == 0 ? std::array<bool, 3>{true, false, false} : ParameterGenutzt(typ);
    RepP1.panel->setVisible(genutzt[0]);
    RepP2.panel->setVisible(genutzt[1]);
    RepP3.panel->setVisible(genutzt[2]);
}

// Fits the parameter cells to the row's type, which is found by its name in typNamen_; parameter p
// + 1 stands in column p + 2. Going from Weibull to exponential overwrites column 3 with "ohne",
// and going back empties it, so the old number has to be entered again. A name that is not in the
// list gives type 0 and marks all three cells.
void TRelSysEingabeFrame::ParameterZellenMarkieren(int zeile) {
    if (zeile < 0 || zeile >= VODDataGrid1->rowCount()) return;
    const int typ = typNamen_.indexOf(VODDataGrid1->item(zeile, 1)->text()) + 1;
    const auto genutzt = ParameterGenutzt(typ);
    for (int p = 0; p < 3; ++p) {
        QTableWidgetItem* zelle = VODDataGrid1->item(zeile, p + 2);
        if (!genutzt[size_t(p)])
            zelle->setText(kOhne);
        else if (zelle->text() == kOhne)
            zelle->setText(QString());
    }
}

// The indices count from 0 in the order in which the constructor lists the entries, so reordering
// entries there changes what the rules receive. Hidden and disabled groups are read too.
TRelsysOptionen TRelSysEingabeFrame::OptionenLesen() const {
    TRelsysOptionen o;
    o.redundanz = RadioGroupRedundanz->ItemIndex();
    o.berechnung = RadioGroupBerechnungsart->ItemIndex();
    o.reparatur = RadioGroupRepArt->ItemIndex();
    o.repFolge = RepFolgeRadioGroup->ItemIndex();
    o.ccf = RadioGroupCCF->ItemIndex();
    o.vorgabeArt = RadioGroupVorgabeArt->ItemIndex();
    o.werteArt = RadioGroupWerteArt->ItemIndex();
    o.parameterArt = RadioGroupParameterArt->ItemIndex();
    return o;
}

// Takes the fields as raw text, those of hidden panels included; turning them into numbers is left
// to SystemZuvVorgabenLesen.
TRelsysEingabe TRelSysEingabeFrame::EingabeLesen() const {
    TRelsysEingabe e;
    e.optionen = OptionenLesen();
    e.k = LabeledEditK.edit->text();
    e.n = LabeledEditN.edit->text();
    e.simAnzahl = LabeledEditSimAnzahl.edit->text();
    e.t = LabeledEdit3.edit->text();
    e.ldMerkmal = LabeledEdit2.edit->text();
    e.repZeit = LabeledEdit4.edit->text();
    e.repTyp = ComboBox2->currentIndex();
    e.repP1 = RepP1.edit->text();
    e.repP2 = RepP2.edit->text();
    e.repP3 = RepP3.edit->text();
    // Mirrors ComboBox2Change, where RepP3 shows for the indices 1 and 2. The widget's own
    // visibility would not do, since it is also false while an enclosing panel is hidden.
    e.repP3Sichtbar = e.repTyp > 0;
    e.beta = LabeledEdit5.edit->text();
    e.wktAlle = LabeledEdit1.edit->text();
    // The items exist because EingabeKontrolle creates them along with their rows. The row count
    // stems from the last valid n, while e.n is the text as it now stands.
    for (int i = 0; i < VODDataGrid2->rowCount(); ++i) e.wktEinz << VODDataGrid2->item(i, 1)->text();
    e.typ = ComboBox1->currentIndex() + 1;
    e.p1 = LabeledEditP1.edit->text();
    e.p2 = LabeledEditP2.edit->text();
    e.p3 = LabeledEditP3.edit->text();
    for (int i = 0; i < VODDataGrid1->rowCount(); ++i)
        e.zeilen.push_back({VODDataGrid1->item(i, 1)->text(), VODDataGrid1->item(i, 2)->text(),
                            VODDataGrid1->item(i, 3)->text(), VODDataGrid1->item(i, 4)->text()});
    e.sicherheit = SicherheitEdit->text();
    e.zeitlimit = cxSpinEditZL->value();
    return e;
}

// The reader extends a copy of the report, which is stored on success and failure alike, so its
// messages reach the user either way. BitBtn1Click computes only after a true result.
bool TRelSysEingabeFrame::SystemZuvVorgabenOK() {
    QStringList memo = memo_;
    const bool ok = SystemZuvVorgabenLesen(EingabeLesen(), MySysVorgaben, memo);
    MemoSetzen(memo);
    return ok;
}

// An undefined value hides the row and empties its field, so no placeholder number is shown for a
// quantity the analysis did not deliver.
void TRelSysEingabeFrame::ErgebnisZeigen(QWidget* panel, QLineEdit* edit, Extended wert) {
    const bool da = !WertUndefiniert(wert);
    panel->setVisible(da);
    edit->setText(da ? Zahl(wert) : QString());
}

// Runs one analysis. The results are cleared first, so after rejected input or an exception in the
// computation SystemZuv is still undefined, and copying and printing refuse.
void TRelSysEingabeFrame::BitBtn1Click() {
    ErgebnisseLoeschen();
    MemoSetzen({QStringLiteral("Berechnung Ausfallwahrscheinlichkeit für k aus n System"), QString()});
    // Adds the closing line to the report as it stands at the time of the call, which is why it
    // reads memo_ only then. It runs after success, rejected input and an exception alike.
    const auto abschluss = [this] {
        MemoSetzen(memo_ + QStringList{QString(), QStringLiteral("Analyse beendet ") + Jetzt()});
    };
    try {
        if (SystemZuvVorgabenOK()) {
            // The computation writes into a copy. If it throws, the lines it has gathered are
            // dropped, and the report keeps the earlier ones plus the closing line.
            QStringList memo = memo_;
            SystemZuv = SystemZuvBerechnen(MySysVorgaben, memo);
            MemoSetzen(memo);
            ErgebnisZeigen(Panel3, ErgEdit, SystemZuv);
            ErgebnisZeigen(Panel11, Edit2, MySysVorgaben.MittLeb);
            ErgebnisZeigen(Panel15, Edit3, MySysVorgaben.Verfueg);
            AusfallRateBerechnen();
            // Index 1 is "Simulation" in the first group and "Ja" in the second: the demand is
            // shown for a simulation with repair. If AnzErs is undefined, the field stays blank
            // but the panel remains, as it holds the safety level.
            const bool ersatz = RadioGroupBerechnungsart->ItemIndex() == 1 && RadioGroupRepArt->ItemIndex() == 1;
            ETEdit->setText(ersatz && !WertUndefiniert(MySysVorgaben.AnzErs) ? Zahl(MySysVorgaben.AnzErs) : QString());
            Ersatzteilpanel->setVisible(ersatz);
        }
    } catch (...) {
        abschluss();
        // Passes the same exception on, so that closing the report does not hide the failure from
        // the caller.
        throw;
    }
    abschluss();
}

// Derives the rate from SystemZuv and the time t_Vor, so it has to run after both are set. While
// the t field is disabled it stops early, and Panel5 stays hidden as ErgebnisseLoeschen left it.
void TRelSysEingabeFrame::AusfallRateBerechnen() {
    Edit1->clear();
    if (!LabeledEdit3.panel->isEnabled()) return;
    Extended lambda = 0;
    if (!RelsysAusfallRate(SystemZuv, MySysVorgaben.t_Vor, lambda)) {
        Panel5->hide();
        Edit1->setText(QStringLiteral("Fehler"));
        return;
    }
    Panel5->show();
    Edit1->setText(Zahl(lambda));
    // The caption of Label10 begins with three blanks, which trimmed removes; the report line then
    // reads "  Ausfallrate (expon.): " followed by the value.
    MemoSetzen(memo_ + QStringList{QStringLiteral("  ") + Label10->text().trimmed() + QStringLiteral(": ") + Edit1->text()});
}

// True means that the message has been shown and the caller has to stop. SystemZuv alone is
// tested, so a copy button goes by the state of the analysis and not by whether its own field has
// text.
bool TRelSysEingabeFrame::KeinErgebnis() {
    if (!WertUndefiniert(SystemZuv)) return false;
    MeldungImmer(kKeinErgebnis, 1);
    return true;
}

void TRelSysEingabeFrame::Kopieren(const QString& text) {
    if (KeinErgebnis()) return;
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear();
    ablage->setText(text);
}

void TRelSysEingabeFrame::BitBtn3Click() {
    if (KeinErgebnis()) return;
    // Prints the report lines from memo_ in the font of Memo1; the result fields are not passed
    // on.
    MemoMitSeitenkopfDrucken(QStringLiteral("Berechnung der Systemzuverlässigkeit eines k aus n - Systems"), memo_,
                             Memo1->font());
}

void TRelSysEingabeFrame::cxButton1Click() {
    TaschenrechnerZeigen(this);
}
