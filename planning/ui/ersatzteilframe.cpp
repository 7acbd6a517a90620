/*
 * Builds the spare-parts planning frame and runs its base plan. The constructor creates the pages
 * and plain controls; FormCreate then inserts the sub-frames and tables and loads the saved
 * entries, and must run before any plan is started. A plan goes from SpeedButton1Click through
 * Planungsrechnung, which hands the control texts to `R`, then writes the answer to the memo and
 * lets TabRechnung add a table row. RadioGroup1Click and ModellRadioGroupClick decide which fields
 * are visible, and TabRechnung later reads that visibility back. The model parameters and the
 * usage and repair times are shared through ParaRech and AnalyseVorgabe, which a calculation may
 * change, so the order of reading and writing back matters.
 */
#include "ersatzteilframe.h"

#include "analyseobjekte.h"
#include "datagrid.h"
#include "druckwerkzeuge.h"
#include "ersatzteilplanung.h"
#include "ersatzteilteilframes.h"
#include "exceltool.h"
#include "farben.h"
#include "fensteranbindung.h"
#include "filtersicherung.h"
#include "formanpassung.h"
#include "fristenseite.h"
#include "gridschalterframe.h"
#include "homeordner.h"
#include "meldung.h"
#include "multiwertdialog.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "parametertexte.h"
#include "programmoptionen.h"
#include "radiogruppe.h"
#include "schaddatenbank.h"
#include "sortgrid.h"
#include "systemkostenseite.h"
#include "stringtabelle.h"
#include "tabellengrafikfenster.h"
#include "undefiniert.h"
#include "werkzeuge.h"
#include "zahlentext.h"
#include "zahlformat.h"
#include "zeilengrafik.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The number passes through double because QVariant takes no wider floating type; digits beyond
// double precision are lost.
QString Kurz(Extended x) {
    return VariantZahlKurz(QVariant(static_cast<double>(x)));
}

// A caption and an edit in a small panel of their own.
QWidget* Feld(QWidget* eltern, QLayout* layout, const QString& titel, const QString& name,
                 const QString& text, QLineEdit*& edit, QLabel** label = nullptr) {
    // Caption and edit are children of this panel, so a caller hides both at once by hiding the
    // returned widget. The edit comes back through the reference parameter.
    auto* panel = new QWidget(eltern);
    auto* l = new QHBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    auto* lab = new QLabel(titel, panel);
    edit = new QLineEdit(text, panel);
    edit->setObjectName(name);
    lab->setBuddy(edit);
    l->addWidget(lab, 1);
    l->addWidget(edit, 1);
    if (label) *label = lab;
    layout->addWidget(panel);
    return panel;
}

QWidget* Behaelter(QWidget* eltern, const QString& name) {
    auto* w = new QWidget(eltern);
    w->setObjectName(name);
    return w;
}

} // namespace

// Creates the tabs first, because the page builders attach their layouts to the sheets. LDPanel
// sits beside the scroll area, not on a tab, and so stays in view whichever page is current. The
// sub-frame pointers are still null when this returns; FormCreate fills them.
TErsatzteilDialogFrame::TErsatzteilDialogFrame(QWidget* eltern) : QWidget(eltern) {
    setProperty("DurmexFrame", true);
    auto* haupt = new QHBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    PageControl1 = new QTabWidget(ScrollBox1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    ScrollBox1->setWidget(PageControl1);
    haupt->addWidget(ScrollBox1, 1);
    TabSheet1 = Behaelter(PageControl1, QStringLiteral("TabSheet1"));
    TabSheet2 = Behaelter(PageControl1, QStringLiteral("TabSheet2"));
    TabSheet3 = Behaelter(PageControl1, QStringLiteral("TabSheet3"));
    TabSheet4 = Behaelter(PageControl1, QStringLiteral("TabSheet4"));
    TabSheet5 = Behaelter(PageControl1, QStringLiteral("TabSheet5"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Basisplanung"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Variantenplanung"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Systemkosten"));
    PageControl1->addTab(TabSheet4, QStringLiteral("Systemkosten-Matrix"));
    PageControl1->addTab(TabSheet5, QStringLiteral("Kostenplanung Fristarbeiten"));
    BasisseiteAufbauen();
    VariantenseiteAufbauen();
    // The system-cost page holds the distribution list and, while it is shown, the T and E(Y)
    // entries.
    auto* sys = new QHBoxLayout(TabSheet3);
    Panel11 = Behaelter(TabSheet3, QStringLiteral("Panel11"));
    Panel44 = Behaelter(TabSheet3, QStringLiteral("Panel44"));
    sys->addWidget(Panel11);
    sys->addWidget(Panel44);
    sys->addStretch(1);
    LDPanelAufbauen();
    haupt->addWidget(LDPanel);
    // Connected last: adding the first tab already makes it current, and the handler would then
    // reach controls that have not been created.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
}

// Saves the entries. The child widgets still exist here, since Qt deletes them in the base class
// destructor, after this body.
TErsatzteilDialogFrame::~TErsatzteilDialogFrame() {
    Einstellungen(false);
}

void TErsatzteilDialogFrame::LDPanelAufbauen() {
    LDPanel = Behaelter(this, QStringLiteral("LDPanel"));
    auto* l = new QVBoxLayout(LDPanel);
    Feld(LDPanel, l, QStringLiteral("Kosten pro \nEreignis"), QStringLiteral("KostenEdit"),
            QStringLiteral("1000"), KostenEdit);
    Feld(LDPanel, l, QString(), QStringLiteral("Edit1"), QStringLiteral("EURO"), Edit1);
    Feld(LDPanel, l, QStringLiteral("Lebensdauer (LD)-\nMerkmal"), QStringLiteral("Edit2"), QString(),
            Edit2);
    // The panel is kept so that RadioGroup1Click can hide the entry when the planning certainty is
    // itself the answer.
    PanelV4 = Feld(LDPanel, l, QStringLiteral("Planungssicherheit \n(> 0 und <1)"),
                      QStringLiteral("SicherheitEdit"), VorgabeZahlText(QStringLiteral("0,9")),
                      SicherheitEdit);
    PanelV4->setObjectName(QStringLiteral("PanelV4"));
    SicherheitEdit->setMaxLength(8);
    ZahlTastenFilterSetzen(SicherheitEdit, false);
    ZahlTastenFilterSetzen(KostenEdit, false);
    MittelwertCheckbox = new QCheckBox(QStringLiteral("Mittelwertberechnung für Ersatzteile"), LDPanel);
    MittelwertCheckbox->setObjectName(QStringLiteral("MittelwertCheckbox"));
    l->addWidget(MittelwertCheckbox);
    l->addStretch(1);
    // `clicked` reports user action only, so the setChecked in FormCreate does not write the ini
    // file again.
    connect(MittelwertCheckbox, &QCheckBox::clicked, this, [](bool an) {
        ET_MittelWertBerechnung = an;
        Programm_IniFile(u'W');
    });
    // An edited certainty makes the last plan outdated, so the variant entries are locked until a
    // new plan is made. `textEdited` ignores setText from code.
    connect(SicherheitEdit, &QLineEdit::textEdited, this, [this] { VariantenSchalter(false); });
}

// Lays out the base page. Panel10, SchiebPanel and Panel12 stay empty here; FormCreate puts the
// usage-time frame, the sliders and the result table into them.
void TErsatzteilDialogFrame::BasisseiteAufbauen() {
    auto* seite = new QVBoxLayout(TabSheet1);
    auto* oben = new QHBoxLayout;
    seite->addLayout(oben, 0);
    oben->addWidget(EingabenAufbauen(TabSheet1), 0);
    auto* mitte = new QVBoxLayout;
    oben->addLayout(mitte, 1);
    Panel10 = Behaelter(TabSheet1, QStringLiteral("Panel10"));
    mitte->addWidget(Panel10);
    ParameterPanel = Behaelter(TabSheet1, QStringLiteral("ParameterPanel"));
    auto* pp = new QVBoxLayout(ParameterPanel);
    pp->setContentsMargins(0, 0, 0, 0);
    SchiebPanel = Behaelter(ParameterPanel, QStringLiteral("SchiebPanel"));
    pp->addWidget(SchiebPanel);
    mitte->addWidget(ParameterPanel);
    auto* knoepfe = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("Basisplanung"), TabSheet1);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    BitBtn4 = new QPushButton(QStringLiteral("Tabelle löschen"), TabSheet1);
    BitBtn12 = new QPushButton(QStringLiteral("Export in Projekt"), TabSheet1);
    BitBtn12->hide();
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(BitBtn4);
    knoepfe->addStretch(1);
    mitte->addLayout(knoepfe);
    VariantenHinweis = new QLabel(QStringLiteral("Variantenplanung nur für Ersatzteile/Kap. und Weibull möglich"),
                                  TabSheet1);
    mitte->addWidget(VariantenHinweis);
    Memo1 = new QPlainTextEdit(TabSheet1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    KomponentenTagSetzen(Memo1, 99);
    oben->addWidget(Memo1, 1);
    Panel12 = Behaelter(TabSheet1, QStringLiteral("Panel12"));
    Panel12->setMinimumHeight(180);
    seite->addWidget(Panel12, 1);
    connect(OKBtn, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        GrafReihen = 0;
        TabReset();
    });
}

// Builds the input column and returns it for the caller to place. Each entry that can become the
// unknown of a plan has its own panel, so the layout code can hide it as a unit.
QWidget* TErsatzteilDialogFrame::EingabenAufbauen(QWidget* seite) {
    auto* links = new QWidget(seite);
    auto* l = new QVBoxLayout(links);
    l->setContentsMargins(0, 0, 0, 0);
    RadioGroup1 = new TRadioGruppe(QStringLiteral("Planungsgröße"),
                                   {QStringLiteral("Ersatzteile/Kap."), QStringLiteral("Planungsperiode"),
                                    QStringLiteral("Objektanzahl"), QStringLiteral("Sicherheit")},
                                   links, 2);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    ModellRadioGroup = new TRadioGruppe(QStringLiteral("Daten/Modell"),
                                        {QStringLiteral("Weibull"), QStringLiteral("Freie Auswahl"),
                                         QStringLiteral("Ersatzteilverbrauch")},
                                        links, 3);
    ModellRadioGroup->setObjectName(QStringLiteral("ModellRadioGroup"));
    ExpGruppe = new QGroupBox(QStringLiteral("Abschätzung über Exp.-Verteilung"), links);
    ExpGruppe->setObjectName(QStringLiteral("ExpGruppe"));
    auto* eg = new QVBoxLayout(ExpGruppe);
    RadioGroup13 = new TRadioGruppe(QString(), {QStringLiteral("N aus lambda"), QStringLiteral("Lamda aus N")},
                                    ExpGruppe, 2);
    RadioGroup13->setObjectName(QStringLiteral("RadioGroup13"));
    eg->addWidget(RadioGroup13);
    Feld(ExpGruppe, eg, QStringLiteral("Lambda"), QStringLiteral("Edit19"),
         VorgabeZahlText(QStringLiteral("0,0001")), Edit19);
    // The first option is chosen before the click handlers are connected, so ItemIndex has a
    // defined value from the start.
    for (TRadioGruppe* r : {RadioGroup1, ModellRadioGroup, RadioGroup13}) r->SetItemIndex(0);
    l->addWidget(RadioGroup1);
    l->addWidget(ModellRadioGroup);
    l->addWidget(ExpGruppe);
    AnzahlPanel = Feld(links, l, QStringLiteral("Anzahl Komponenten \npro Objekt (>=1)"),
                          QStringLiteral("AnzahlEdit"), QStringLiteral("1"), AnzahlEdit);
    StressPanel = Feld(links, l, QStringLiteral("Stressfaktor  \n( > 0)"), QStringLiteral("Edit18"),
                          QStringLiteral("1"), Edit18);
    ObjektPanel = Feld(links, l, QStringLiteral("Objektbezeichnung"), QStringLiteral("ObjektEdit"),
                          QStringLiteral("0"), ObjektEdit, &ObjektLabel);
    TeilePanel = Feld(links, l, QStringLiteral("Ersatzteile/Kapazitäten"), QStringLiteral("TeileEdit"),
                         QStringLiteral("0"), TeileEdit);
    ZeitPanel = Feld(links, l, QStringLiteral("Planungsperiode von 0 bis"), QStringLiteral("ZeitEdit"),
                        QStringLiteral("0"), ZeitEdit);
    l->addStretch(1);
    for (QLineEdit* e : {Edit19, AnzahlEdit, Edit18, ObjektEdit, TeileEdit, ZeitEdit})
        ZahlTastenFilterSetzen(e, false);
    connect(RadioGroup1, &TRadioGruppe::Geklickt, this, [this] { RadioGroup1Click(); });
    connect(RadioGroup13, &TRadioGruppe::Geklickt, this, [this] { RadioGroup1Click(); });
    connect(ModellRadioGroup, &TRadioGruppe::Geklickt, this, [this] {
        RadioGroup1Click();
        VariantenOK();
    });
    // Only typing locks the variants. When Planungsrechnung writes a computed lambda into Edit19
    // with setText, no `textEdited` is sent and the lock is not touched.
    for (QLineEdit* e : {ObjektEdit, Edit19})
        connect(e, &QLineEdit::textEdited, this, [this] { VariantenSchalter(false); });
    return links;
}

// Creates the three result tables and writes their headings to row 0. The column count follows
// from the length of each heading list, so a column is added by extending its list. The rows
// filled by TabRechnung must keep the same column order.
void TErsatzteilDialogFrame::TabellenAnlegen() {
    GridSchalterFrameAnlegen(QStringLiteral("Basisplanung"), MyStringGridSchalterFrame, Panel12, false);
    GridSchalterFrameAnlegen(QStringLiteral(" Variantenrechnung "), MyStringGridSchalterFrame2, Panel30, false);
    GridSchalterFrameAnlegen(QStringLiteral("P2-Prognose"), MyStringGridSchalterFrame3, Panel31, false);
    KomponentenTagSetzen(MyStringGridSchalterFrame->FrameStringGrid, 99);
    const std::pair<TStringGridSchalterFrame*, QStringList> tabellen[] = {
        {MyStringGridSchalterFrame, ErsatzteilKopfzeile(ObjektBezeichnung())},
        {MyStringGridSchalterFrame2, VariantenKopfzeile()},
        {MyStringGridSchalterFrame3, P2PrognoseKopfzeile()}};
    for (const auto& [f, kopf] : tabellen) {
        f->FrameTabelleInitialisieren(int(kopf.size()), 2, 0, 1);
        for (int s = 0; s < kopf.size(); ++s) f->FrameStringGrid->setCells(s, 0, AnzeigeText(kopf[s]));
        // Befehl may return null for a command the frame does not have, hence the test before
        // hiding.
        if (QAction* a = f->Befehl(QStringLiteral("ToolButton5"))) a->setVisible(false);
        f->SpaltenbreiteAnpassen();
    }
    MyStringGridSchalterFrame->ErgebnisSpalteKennzeichnen(10);
}

// Must run after TabellenAnlegen: the print action captures the grid pointer at this moment, while
// the other two actions look the table up when they are triggered.
void TErsatzteilDialogFrame::MenueAnlegen() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    TStringAlignGrid* grid = MyStringGridSchalterFrame->FrameStringGrid;
    PopupMenu1->addAction(QStringLiteral("Tabelle Drucken"), this,
                          [this, grid] { GridDruckvorschau(QStringLiteral("Ersatzteilplanung"), grid); });
    PopupMenu1->addAction(QStringLiteral("Tabellengrafik"), this, [this] {
        TReihenGrafikVorgabe v;
        v.titel = QStringLiteral("Basisplanung");
        TabellenGrafikFenster(v, MyStringGridSchalterFrame->Zellen());
    });
    PopupMenu1->addAction(QStringLiteral("Tabellenexport zu Excel"), this, [this] {
        const QStringList memo = memo_;
        TitelMemoGridToExcel(0, QStringLiteral("Ersatzteilplanung"), &memo, &MyStringGridSchalterFrame->Zellen());
    });
    TabSheet1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TabSheet1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(TabSheet1->mapToGlobal(p)); });
}

QString TErsatzteilDialogFrame::StatusSaveName() {
    return HomeDateiName(false, QStringLiteral(".OPT"), QStringLiteral("_ErsatzteilplanungOptionen"));
}

// One routine serves both directions: true loads the entries from the settings file into the
// frame's controls, false saves them.
void TErsatzteilDialogFrame::Einstellungen(bool laden) {
    QString beschreibung;
    FilterSicherung(1, true, StatusSaveName(), QString(), this, laden, beschreibung,
                    laden ? StringTabellenText("Filter laden") : StringTabellenText("Filter speichern"));
}

// Completes the frame once the constructor has built the panels. Sub-frames come first, because
// the tables, the menu, the layout code and the loading of settings all work on them.
void TErsatzteilDialogFrame::FormCreate() {
    MittelwertCheckbox->setChecked(ET_MittelWertBerechnung);
    BitBtn12->hide();
    VertListFrameAnlegen(MyVertListFrame, Panel11);
    ParSchiebFrameAnlegen(MyParSchiebFrame, this, SchiebPanel);
    MiNuFrameAnlegen(MyMiNuFrame, Panel10);
    TabellenAnlegen();
    MenueAnlegen();
    if (!SystemkostenSeite) SystemkostenSeite = new TSystemkostenSeite(*this);
    if (!FristenSeite) FristenSeite = new TFristenSeite(*this);
    R = TErsatzteilRechnung();
    GrafReihen = 0;
    // Set to zero before TabReset runs, otherwise TabReset would ask whether the old results may
    // be deleted.
    lfn = 0;
    KostenEdit->setText(QStringLiteral("1000"));
    KostenEditNeu->setText(QStringLiteral("1000"));
    // The term for the planned objects appears both as field caption and as the third planning
    // question. Eingabe later reads it back from the caption.
    const QString objekte = ObjektBezeichnung();
    ObjektLabel->setText(objekte);
    RadioGroup1->Knopf(2)->setText(objekte);
    RadioGroup1->SetItemIndex(0);
    MemoSetzen({});
    TabReset();
    RadioGroup1Click();
    // The entries as they were left; a missing or damaged file leaves the defaults.
    Einstellungen(true);
    // Loading may have changed the chosen question or model, so the visible fields and the memo
    // line are worked out again.
    RadioGroup1Click();
}

// Has to follow FormCreate, because the loaded settings may have selected another model. The
// variant page stays hidden afterwards since VariantenOK also tests DurmexIntern.
void TErsatzteilDialogFrame::DurMexAnpassung() {
    ModellRadioGroup->SetItemIndex(0);
    for (QWidget* s : {TabSheet2, TabSheet3, TabSheet4, TabSheet5}) SeiteZeigen(s, false);
    KomponentenTagSetzen(ExpGruppe, 6);
    VariantenHinweis->hide();
    BitBtn12->hide();
    RadioGroup1Click();
}

// Acts only on a real change. Hiding the current tab makes Qt select another, which runs
// PageControl1Change and comes back here through VariantenOK; the comparison ends that inner call.
// A widget that is not a page gives index -1 and is ignored.
void TErsatzteilDialogFrame::SeiteZeigen(QWidget* seite, bool zeigen) {
    const int i = PageControl1->indexOf(seite);
    if (i >= 0 && PageControl1->isTabVisible(i) != zeigen) PageControl1->setTabVisible(i, zeigen);
}

bool TErsatzteilDialogFrame::SeiteSichtbar(QWidget* seite) const {
    const int i = PageControl1->indexOf(seite);
    return i >= 0 && PageControl1->isTabVisible(i);
}

// Combines model and planning question into the one case number that selects the visible fields,
// the memo line and the layout of a result row.
int TErsatzteilDialogFrame::AnArt() const {
    return ErsatzteilAnArt(ModellRadioGroup->ItemIndex(), RadioGroup1->ItemIndex());
}

// `memo_` is the master copy and Memo1 only displays it. Change the lines through here or
// MemoAnhaengen, otherwise the next update overwrites the change in the widget.
void TErsatzteilDialogFrame::MemoSetzen(const QStringList& zeilen) {
    memo_ = zeilen;
    Memo1->setPlainText(memo_.join(u'\n'));
}

void TErsatzteilDialogFrame::MemoAnhaengen(const QString& zeile) {
    MemoSetzen(memo_ + QStringList{zeile});
}

QStringList TErsatzteilDialogFrame::MemoZeilen() const {
    return memo_;
}

// Shows all entries, then hides the one the current question solves for, and restarts the memo
// with the question's line. Earlier memo content is lost, so results must be appended after this
// call, as Planungsrechnung does.
void TErsatzteilDialogFrame::RadioGroup1Click() {
    VariantenOK();
    for (QWidget* w : {ObjektPanel, TeilePanel, ZeitPanel, PanelV4, ParameterPanel, SchiebPanel})
        w->setVisible(true);
    ExpGruppe->setVisible(!DurmexIntern);
    const int anArt = AnArt();
    const bool lambdaAusN = RadioGroup13->ItemIndex() == 1;
    QString erste = ErsatzteilFrage(anArt, lambdaAusN).memoZeile;
    switch (anArt) {
    case 0: TeilePanel->hide(); break;
    case 1: ZeitPanel->hide(); break;
    case 2: ObjektPanel->hide(); break;
    case 3:
        // The question line belongs to the base page only in this case; with another page current
        // the memo starts empty.
        if (PageControl1->currentWidget() != TabSheet1) erste.clear();
        PanelV4->hide();
        break;
    case 4:
        // With "N aus lambda" the number of parts is the result and its entry disappears; with
        // "Lamda aus N" it is an input and stays.
        if (!lambdaAusN) TeilePanel->hide();
        SchiebPanel->hide();
        break;
    default: break;
    }
    MemoSetzen(erste.isEmpty() ? QStringList{} : QStringList{erste});
    // Runs last because the model has the final say on the slider, stress and exponential panels:
    // ExpGruppe, shown above, is hidden again unless the third model is chosen.
    ModellRadioGroupClick();
}

// Sets a common starting state, then adapts it to the model. It does not restore ParameterPanel
// for the third model, so it relies on RadioGroup1Click having shown that panel first.
void TErsatzteilDialogFrame::ModellRadioGroupClick() {
    VariantenOK();
    ExpGruppe->hide();
    SchiebPanel->hide();
    RadioGroup1->show();
    StressPanel->show();
    switch (ModellRadioGroup->ItemIndex()) {
    case 0:
        ParameterPanel->show();
        SchiebPanel->show();
        break;
    case 1:
        // Freely chosen distributions use neither sliders nor stress factor, and variants of P2 do
        // not apply, so those entries are hidden or locked.
        ParameterPanel->hide();
        VariantenSchalter(false);
        StressPanel->hide();
        break;
    case 2:
        ExpGruppe->setVisible(!DurmexIntern);
        RadioGroup1->hide();
        break;
    default: break;
    }
}

// Fills only entries that are blank or hold just spaces. Wrong text is left alone for the
// calculation to report, and the planning quantities themselves get no default.
void TErsatzteilDialogFrame::PlanStandardWerte() {
    const auto leer = [](QLineEdit* e, const char* text) {
        if (e->text().trimmed().isEmpty()) e->setText(QString::fromUtf8(text));
    };
    leer(AnzahlEdit, "1");
    leer(MyMiNuFrame->NutzEdit, "0");
    leer(MyMiNuFrame->IHEdit, "0");
    leer(Edit18, "1");
    if (Edit2->text().trimmed().isEmpty()) Edit2->setText(QStringLiteral("Lebensdauer"));
    leer(KostenEdit, "1");
}

// Collects the entries as raw text, including those of hidden panels; which of them count is
// decided from `modell`, `planungsGroesse` and `lambdaAusN`.
TErsatzteilEingabe TErsatzteilDialogFrame::Eingabe() const {
    TErsatzteilEingabe e;
    e.modell = ModellRadioGroup->ItemIndex();
    e.planungsGroesse = RadioGroup1->ItemIndex();
    e.lambdaAusN = RadioGroup13->ItemIndex() == 1;
    e.lambda = Edit19->text();
    e.komponenten = AnzahlEdit->text();
    e.stress = Edit18->text();
    e.objekte = ObjektEdit->text();
    e.teile = TeileEdit->text();
    e.zeit = ZeitEdit->text();
    e.sicherheit = SicherheitEdit->text();
    e.kosten = KostenEdit->text();
    e.nutz = MyMiNuFrame->NutzEdit->text();
    e.ih = MyMiNuFrame->IHEdit->text();
    e.objektBegriff = ObjektLabel->text();
    return e;
}

TSchieberWerte TErsatzteilDialogFrame::Schieber() const {
    return {TextInWertUndefiniert(MyParSchiebFrame->Par1Edit->text()),
            TextInWertUndefiniert(MyParSchiebFrame->Par2Edit->text()),
            TextInWertUndefiniert(MyParSchiebFrame->Par3Edit->text())};
}

QString TErsatzteilDialogFrame::Waehrung() const {
    return Edit1->text();
}

// Starts a base plan, from the button or from an input message of the sliders. The defaults must
// come first, so that blank usage and repair times are read as 0.
void TErsatzteilDialogFrame::SpeedButton1Click() {
    PlanStandardWerte();
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    a.fMiNuZeit = TextInWertUndefiniert(MyMiNuFrame->NutzEdit->text());
    a.fRepDauer = TextInWertUndefiniert(MyMiNuFrame->IHEdit->text());
    // Keeps the value as entered. The calculation may lower or change `fMiNuZeit`, and the later
    // comparison with this copy reveals the adjustment.
    R.NutzungsdauerVorgabe = a.fMiNuZeit;
    // Holds the number of rows before this plan: with three results in the table it becomes 3, and
    // the new result goes to row 4.
    if (lfn > 0) GrafReihen = lfn;
    RadioGroup1Click();
    Planungsrechnung(false);
    // Planungsrechnung can return early, before its own layout pass, so the variant tab is checked
    // again against the current state of `R.ErgDa`.
    VariantenOK();
}

// Runs the calculation and shows its outcome. For a P2 forecast it stops after the error handling:
// no memo text, no table row, and the variant entries keep their state. A base plan locks the
// variants first and releases them only if the result allows them.
void TErsatzteilDialogFrame::Planungsrechnung(bool P2Prognose) {
    if (!MyParSchiebFrame->ParameterAuslesen()) return;
    if (!P2Prognose) VariantenSchalter(false);
    const TErsatzteilEingabe e = Eingabe();
    CursorSetzen(1);
    TErsatzteilLauf lauf;
    try {
        lauf = R.Planungsrechnung(e, P2Prognose, Waehrung());
    } catch (const std::exception&) {
        // The cursor is restored on this path too, and before the message opens; otherwise the
        // busy cursor would stay.
        CursorSetzen(0);
        R.ErsteRechnung = true;
        Meldung(QStringLiteral("Ungültige Planungsvorgaben !"), 1);
        return;
    }
    CursorSetzen(0);
    // Input errors end the run before any control is changed, so the user can correct the entries
    // and start again.
    if (!lauf.fehler.isEmpty()) {
        Meldung(QStringLiteral("Fehlerhafte Vorgaben\n") + lauf.fehler.join(u'\n'), 1);
        return;
    }
    // Written back even if the plan was not completed, because the `gerechnet` test comes
    // afterwards.
    if (!lauf.lambdaText.isEmpty()) Edit19->setText(lauf.lambdaText);
    if (!lauf.gerechnet) {
        if (!lauf.statusText.isEmpty()) {
            DiagnoseTextSetzen(lauf.statusText);
            MemoAnhaengen(lauf.statusText);
            // In automatic mode the reason for the stop appears only as status and memo text,
            // without a message box.
            if (!R.Auto)
                MeldungImmer(QStringLiteral("Abbruch der Analyse:\n") + lauf.statusText, 1);
        }
        return;
    }
    if (P2Prognose) return;
    // Restarts the memo at the question line; the result text is then joined to that same line, so
    // question and answer read as one sentence.
    RadioGroup1Click();
    QStringList memo = memo_;
    // The question may have no line, and `memo[0]` needs an element to append to.
    if (memo.isEmpty()) memo << QString();
    memo[0] += lauf.ergText;
    MemoSetzen(memo + lauf.memo);
    if (R.PlaArt == u'E') {
        VariantenSchalter(true);
        P2Anpassung->setValue(0);
    }
    // Must precede the lines below: TabRechnung writes the adjusted usage time into NutzEdit, and
    // the memo quotes it from there.
    TabRechnung();
    const Extended miNu = AnalyseVorgabe->fMiNuZeit;
    // Reports a changed usage time. If 5000 was entered and the model now holds 4000, the two
    // notes appear; differences up to 1e-14 count as equal, and an undefined entry is not
    // compared.
    if (!WertUndefiniert(R.NutzungsdauerVorgabe) &&
        std::fabs(static_cast<double>(R.NutzungsdauerVorgabe - miNu)) > 1e-14) {
        MemoAnhaengen(QStringLiteral("Mittl. Nutzungsdauer von ") + Kurz(R.NutzungsdauerVorgabe) +
                      QStringLiteral(" zu groß !"));
        MemoAnhaengen(QStringLiteral("Anpassung auf ") + MyMiNuFrame->NutzEdit->text());
    }
    if (R.MitStress) {
        MemoAnhaengen(QStringLiteral(" Stressfaktor: ") + Kurz(R.Stauchfaktor));
        // The text comes from `lauf` and not from ParaRech, because TabRechnung has already set
        // the model back to the unstressed parameters.
        MemoAnhaengen(QStringLiteral(" Parameter gestresst: ") + lauf.stressParameter);
    }
}

// Adds one result row. `lfn` is both the number of results and the index of the newest row, as row
// 0 holds the headings.
void TErsatzteilDialogFrame::TabRechnung() {
    TStringAlignGrid* g = MyStringGridSchalterFrame->FrameStringGrid;
    ++lfn;
    // After a reset the grid has two rows. The first result (lfn 1) fits, the second (lfn 2) needs
    // three, so the grid grows by one.
    if (g->RowCount() < lfn + 1) g->setRowCount(lfn + 1);
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    // The values actually used go into the edits first, since the row data below is collected from
    // these edits.
    MyMiNuFrame->NutzEdit->setText(Kurz(a.fMiNuZeit));
    MyMiNuFrame->IHEdit->setText(Kurz(a.fRepDauer));
    TErsatzteilZeilenDaten d;
    d.anArt = AnArt();
    d.eingaben = {TeileEdit->text(), ZeitEdit->text(), ObjektEdit->text(), SicherheitEdit->text(),
                  MyMiNuFrame->NutzEdit->text(), MyMiNuFrame->IHEdit->text()};
    // Same order as `eingaben`; the two lists are matched by position. isHidden is used because
    // isVisible would also be false whenever the page or the whole frame is not on screen.
    d.sichtbar = {!TeilePanel->isHidden(), !ZeitPanel->isHidden(), !ObjektPanel->isHidden(),
                  !PanelV4->isHidden(), !MyMiNuFrame->PanelND->isHidden(), !MyMiNuFrame->PanelIHD->isHidden()};
    const int modell = ModellRadioGroup->ItemIndex();
    d.parameterSpalten = (modell == 0 || modell == 2) && !SchiebPanel->isHidden();
    // Taken before the stress branch below resets the model, so the row records the parameters the
    // plan was calculated with.
    d.par = {ParaRech->fPar1, ParaRech->fPar2, ParaRech->fPar3};
    // In case 4 the question is chosen in RadioGroup13, so the row takes its caption from there.
    d.planungsGroesse = d.anArt == 4 ? RadioGroup13->Knopf(RadioGroup13->ItemIndex())->text()
                                     : RadioGroup1->Knopf(RadioGroup1->ItemIndex())->text();
    d.ergText = R.ErgText;
    d.mitKosten = R.PlaArt == u'E';
    d.kostenwert = R.Kostenwert;
    d.datenbasis = ErgebnisTextErneuerung;
    if (!WertUndefiniert(R.NutzungsdauerVorgabe) &&
        std::fabs(static_cast<double>(R.NutzungsdauerVorgabe - a.fMiNuZeit)) > 1e-14) {
        const QString anpassung = NutzungsdauerAnpassungText(false);
        d.bemerkung = anpassung.isEmpty()
                          ? QStringLiteral("Mittlere Nutzungsdauer angepasst: ") + MyMiNuFrame->NutzEdit->text()
                          : anpassung;
    }
    if (R.MitStress) {
        d.bemerkung = QStringLiteral(" Stressfaktor: ") + Kurz(R.Stauchfaktor);
        if (!SchiebPanel->isHidden()) {
            // The row keeps the stressed parameters; the model goes back to the sliders.
            if (MyParSchiebFrame->ParameterAuslesen()) {
                QString text;
                ParameterTextMitWerten(false, text);
                d.bemerkung += QStringLiteral("\n Basisparameter: ") + text;
            }
        } else {
            // Without sliders there is nothing to read the basic parameters from; the first one is
            // restored from the lambda entry.
            ParaRech->fPar1 = TextInWertUndefiniert(Edit19->text());
        }
    }
    // Receives the index of the column to be shown in the fixed colour. At -1 no column matches
    // and the row has one background throughout.
    int fest = -1;
    const QStringList zellen = ErsatzteilZeileBilden(d, fest);
    const QColor festeFarbe = AlsQColor(SystemFarbe(15)), fensterFarbe = AlsQColor(SystemFarbe(5));
    for (int s = 0; s < zellen.size(); ++s) {
        g->setCells(s, lfn, zellen[s]);
        g->setCellColor(s, lfn, s == fest ? festeFarbe : fensterFarbe);
    }
    MyStringGridSchalterFrame->SpaltenbreiteAnpassen();
}

// Empties the base table and the memo and locks the variants. The question is asked only if
// results exist; on "no" nothing here is changed.
void TErsatzteilDialogFrame::TabReset() {
    if (lfn > 0 && !FrageJaNein(QStringLiteral("Letzte Analyseergebnisse löschen ?"))) return;
    VariantenSchalter(false);
    lfn = 0;
    TStringAlignGrid* g = MyStringGridSchalterFrame->FrameStringGrid;
    // Keeps the heading and one empty row. Row 1 survives this call with its text and colour, so
    // the loop clears both cell by cell.
    g->setRowCount(2);
    const QColor fensterFarbe = AlsQColor(SystemFarbe(5));
    for (int s = 0; s < g->ColCount(); ++s) {
        g->setCells(s, 1, QString());
        g->setCellColor(s, 1, fensterFarbe);
    }
    MyStringGridSchalterFrame->SpaltenbreiteAnpassen();
    MemoSetzen({});
}

// The variant page needs four things at once: the parts question, the Weibull model, an existing
// result and the full mode. Call it after anything that changes one of them.
void TErsatzteilDialogFrame::VariantenOK() {
    const bool zeigen = RadioGroup1->ItemIndex() == 0 && ModellRadioGroup->ItemIndex() == 0 && R.ErgDa &&
                        !DurmexIntern;
    SeiteZeigen(TabSheet2, zeigen);
}

void TErsatzteilDialogFrame::VariantenSchalter(bool An) {
    // The list type is spelled out because the pointers have different widget types, from which
    // the compiler could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn5, Edit3, P2Anpassung, Edit4, BitBtn7})
        w->setEnabled(An);
}

void TErsatzteilDialogFrame::PageControl1Change() {
    RadioGroup1Click();
    // There is one usage-time frame for two pages; it moves to Panel44 on the system-cost page and
    // back to Panel10 for the others. It is null until FormCreate has created it.
    if (MyMiNuFrame) {
        QWidget* ziel = PageControl1->currentWidget() == TabSheet3 ? Panel44 : Panel10;
        if (MyMiNuFrame->parentWidget() != ziel) FrameEinsetzen(MyMiNuFrame, ziel, true);
    }
    ScrollboxZuruecksetzen(ScrollBox1);
}

// Handles the sliders' messages: a changed value only locks the variants, a confirmed entry starts
// a plan. The type is tested first because the cast is valid for this event class only. Other
// events go to QWidget.
bool TErsatzteilDialogFrame::event(QEvent* e) {
    if (e->type() == TNachrichtEvent::Typ()) {
        switch (static_cast<TNachrichtEvent*>(e)->Nummer()) {
        case Nachricht::SchieberGeaendert: VariantenSchalter(false); return true;
        case Nachricht::SchieberEingabe: SpeedButton1Click(); return true;
        default: break;
        }
    }
    return QWidget::event(e);
}

void TErsatzteilDialogFrame::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A quarter of the frame width, but at least 280: at width 1000 the limit is 280 instead of
    // 250, at 1600 it is 400.
    Panel10->setMaximumWidth(std::max(280, width() / 4));
}

// The sheet must not have a layout yet, as Qt does not accept a second one on the same widget.
QWidget* SeitenPanelAnlegen(QWidget* tabSeite, const QString& name, QVBoxLayout*& inhalt) {
    auto* panel = new QWidget(tabSeite);
    panel->setObjectName(name);
    auto* rahmen = new QVBoxLayout(tabSeite);
    rahmen->addWidget(panel, 1);
    inhalt = new QVBoxLayout(panel);
    inhalt->setContentsMargins(0, 0, 0, 0);
    return panel;
}

// The mode flag has to be set before FormCreate, whose layout calls already read it. The parent's
// name is appended to the object name, so frames in differently named containers can be told
// apart; without a parent the plain name remains.
QWidget* ErsatzteilFrameErzeugen(QWidget* eltern, bool durmexIntern) {
    auto* f = new TErsatzteilDialogFrame(eltern);
    const QString behaelter = eltern ? eltern->objectName() : QString();
    f->setObjectName(QStringLiteral("ErsatzteilFrame") + behaelter);
    f->DurmexIntern = durmexIntern;
    f->R.AnalyseType = 1;
    f->FormCreate();
    if (durmexIntern) f->DurMexAnpassung();
    FrameAnpassen(f);
    return f;
}
