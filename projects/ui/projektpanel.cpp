/*
 * Builds the tabbed panel in which an analysis run is set up, and moves the choices between its
 * controls and the shared run settings. The constructor only creates widgets and handlers;
 * Einrichten has to follow, because it fills the method list, creates the sub-frames and loads the
 * settings. From then on a click on the method, process kind or test plan runs MethodeGeklickt,
 * which has AnzeigeOptionenAbfragen store the settings, show the panels that suit the method and
 * lock the output entries that don't. The query methods at the end read the controls or the
 * sub-frames directly.
 */
#include "projektpanel.h"

#include "ausgabelisten.h"
#include "erneuerungstitel.h"
#include "ergebnistexte.h"
#include "formanpassung.h"
#include "grafikzustand.h"
#include "historycombo.h"
#include "auswahldialoge.h"
#include "kennwerttabellen.h"
#include "kwauswahlframe.h"
#include "modellauswahlframe.h"
#include "modellvorgaben.h"
#include "nachrichten.h"
#include "optionsframe.h"
#include "panelregeln.h"
#include "projektdaten.h"
#include "parameterframe.h"
#include "schaetzschalter.h"
#include "stringtabelle.h"
#include "verteilungsgruppen.h"
#include "werkzeuge.h"
#include "wertvorgabeframe.h"
#include "zahlformat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>


namespace {
// `text` and `hinweis` go through the string table, `name` is used as it stands. A null `text`
// gives an ellipsis as label, which the caller may replace.
QToolButton* PanelKnopf(QWidget* eltern, QBoxLayout* l, const char* text, const char* hinweis,
                   const char* name) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    if (text) b->setText(StringTabellenText(text));
    else b->setText(QStringLiteral("…"));
    b->setToolTip(StringTabellenText(hinweis));
    l->addWidget(b);
    return b;
}

QWidget* Panel(QWidget* eltern, const char* name) {
    auto* w = new QWidget(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Keeps the order of the literals, because a text's position becomes the index that the radio
// group reports and the run settings store.
QStringList PanelTexte(std::initializer_list<const char*> l) {
    QStringList t;
    for (const char* s : l) t << StringTabellenText(s);
    return t;
}
} // namespace

// RadioGroup2 starts without entries and the sub-frame pointers are null until Einrichten. The
// widgets hang below this panel as Qt children, so nothing is deleted by hand.
TTLX_Pro_Frame::TTLX_Pro_Frame(QWidget* parent) : QWidget(parent) {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(this);
    haupt->addWidget(PageControl1);
    TabSheet1 = Panel(PageControl1, "TabSheet1");
    TabSheet2 = Panel(PageControl1, "TabSheet2");
    TabSheet3 = Panel(PageControl1, "TabSheet3");
    TabSheet4 = Panel(PageControl1, "TabSheet4");
    PageControl1->addTab(TabSheet1, StringTabellenText("Methode"));
    PageControl1->addTab(TabSheet2, StringTabellenText("Report"));
    PageControl1->addTab(TabSheet3, StringTabellenText("Grafik"));
    PageControl1->addTab(TabSheet4, StringTabellenText("Sonstige"));

    // Page "Methode".
    auto* m = new QVBoxLayout(TabSheet1);
    m->setContentsMargins(2, 2, 2, 2);
    MethodenPanel = Panel(TabSheet1, "MethodenPanel");
    auto* mp = new QVBoxLayout(MethodenPanel);
    mp->setContentsMargins(0, 0, 0, 0);
    auto* leiste = new QHBoxLayout;
    ToolButton2 = PanelKnopf(MethodenPanel, leiste, "Standard-Vorgaben",
                        "Analysevorgaben\r\nauf Standardwerte\r\nsetzen", "ToolButton2");
    ToolButton3 = PanelKnopf(MethodenPanel, leiste, "Neue Vorgaben", "Neue\r\nAnalysevorgaben", "ToolButton3");
    ToolButton4 = PanelKnopf(MethodenPanel, leiste, "Verteilungswahl",
                        "Auswahl\r\nder zulässigen\r\nVerteilungen", "ToolButton4");
    ToolButton6 = PanelKnopf(MethodenPanel, leiste, "KG-Auswahl",
                        "Auswahl der\r\ngewünschten\r\nKenngrößen", "ToolButton6");
    KGSpeichernToolButton = PanelKnopf(MethodenPanel, leiste, nullptr,
                                  "Auswahl der\r\nAnalysekenngrößen\r\nspeichern",
                                  "KGSpeichernToolButton");
    ToolButton5 = PanelKnopf(MethodenPanel, leiste, nullptr,
                        "Auswahl der\r\nAnalysekenngrößen\r\nladen", "ToolButton5");
    // Both buttons were created with a null text and would otherwise keep the ellipsis.
    KGSpeichernToolButton->setText(StringTabellenText("Speichern"));
    ToolButton5->setText(StringTabellenText("Laden"));
    leiste->addStretch();
    mp->addLayout(leiste);
    RadioGroup2 = new TRadioGruppe(StringTabellenText("Analysemethode (* Stichprobe erforderlich)  "),
                                   {}, MethodenPanel);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    mp->addWidget(RadioGroup2);
    // The carriage returns are line breaks for the tool tip. The label gets a copy with spaces
    // instead, so that it stays on one line.
    const QString hinweis = StringTabellenText("Für Analyse\rist Stichprobe \rerforderlich");
    cxImage1 = new QLabel(QStringLiteral("* ") + QString(hinweis).replace(u'\r', u' '), MethodenPanel);
    cxImage1->setToolTip(hinweis);
    mp->addWidget(cxImage1);
    m->addWidget(MethodenPanel);
    auto* scroll = new QScrollArea(TabSheet1);
    scroll->setWidgetResizable(true);
    auto* basis = Panel(scroll, "Basispanel");
    scroll->setWidget(basis);
    auto* b = new QVBoxLayout(basis);
    b->setContentsMargins(0, 0, 0, 0);
    ModellauswahlPanel = Panel(basis, "ModellauswahlPanel");
    VerteilungsauswahlPanel = Panel(basis, "VerteilungsauswahlPanel");
    VersuchsplanpanelN = Panel(basis, "VersuchsplanpanelN");
    ParameterPanelN = Panel(basis, "ParameterPanelN");
    auto* vp = new QVBoxLayout(VersuchsplanpanelN);
    vp->setContentsMargins(0, 0, 0, 0);
    // The position counts: Versuchsplanart stores the index plus one, so "N,E,T" at index 1 is
    // kept as 2.
    RadioGroup4 = new TRadioGruppe(StringTabellenText("Versuchsplan"),
                                   {"N,O,T", "N,E,T", "N,O,r", "N,E,r"}, VersuchsplanpanelN);
    RadioGroup4->setObjectName(QStringLiteral("Versuchsplan"));
    RadioGroup3 = new TRadioGruppe(
        StringTabellenText("Prozessart"),
        PanelTexte({"Erneuerung", "Momentan-/Intervallverfügbarkeit",
               "Aufgabenverfügbarkeit  (asymptotisch)  ", "Rekurrenzzeiten",
               "Restnutzungsdauerverteilung", "Restnutzungsdauerprognose"}),
        VersuchsplanpanelN);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    vp->addWidget(RadioGroup4);
    vp->addWidget(RadioGroup3);
    // All four panels get the same stretch. AnzeigeOptionenAbfragen hides those the method doesn't
    // use, and the visible ones then share the height.
    for (QWidget* w : {ModellauswahlPanel, VerteilungsauswahlPanel, VersuchsplanpanelN, ParameterPanelN})
        b->addWidget(w, 1);
    b->addStretch(0);
    m->addWidget(scroll, 1);

    // Page "Report".
    auto* r = new QVBoxLayout(TabSheet2);
    auto* vorgaben = new QGroupBox(StringTabellenText("Reportvorgaben"), TabSheet2);
    auto* rv = new QVBoxLayout(vorgaben);
    CheckListBox1 = new QListWidget(vorgaben);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    rv->addWidget(CheckListBox1, 1);
    auto* knoepfe = new QHBoxLayout;
    cxButton1 = PanelKnopf(vorgaben, knoepfe, "Alles auswählen", "Alles auswählen", "cxButton1");
    cxButton2 = PanelKnopf(vorgaben, knoepfe, "Alles abwählen", "Alles abwählen", "cxButton2");
    knoepfe->addStretch();
    rv->addLayout(knoepfe);
    RadioGroup5 = new TRadioGruppe(StringTabellenText("Stichprobenausgabe"),
                                   PanelTexte({"Keine Ausgabe", "Ausgabe Einzelwerte",
                                          "Ausgabe Standardklassen", "Ausgabe freie Klassierung"}),
                                   vorgaben);
    RadioGroup5->setObjectName(QStringLiteral("RadioGroup5"));
    rv->addWidget(RadioGroup5);
    QPanel = Panel(vorgaben, "QPanel");
    FPanel = Panel(vorgaben, "FPanel");
    rv->addWidget(QPanel, 1);
    rv->addWidget(FPanel, 1);
    r->addWidget(vorgaben);

    // Page "Grafik".
    auto* g = new QVBoxLayout(TabSheet3);
    auto* grafik = new QGroupBox(StringTabellenText("Grafikvorgaben"), TabSheet3);
    auto* gv = new QVBoxLayout(grafik);
    auto* grenzen = new QGroupBox(StringTabellenText("Zeichnungsgrenzen"), grafik);
    auto* gf = new QFormLayout(grenzen);
    GrenzCheckBox = new QCheckBox(StringTabellenText("Grenzen aus Stichprobe beim Einlesen übernehmen"), grenzen);
    GrenzCheckBox->setObjectName(QStringLiteral("GrenzCheckBox"));
    // While this is ticked, GrenzenZuweisung replaces both limits below with those of the sample.
    GrenzCheckBox->setChecked(true);
    gf->addRow(GrenzCheckBox);
    Edit1 = new QLineEdit(QStringLiteral("0"), grenzen);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(QStringLiteral("1000"), grenzen);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    gf->addRow(StringTabellenText("Untere   "), Edit1);
    gf->addRow(StringTabellenText("Obere    "), Edit2);
    gv->addWidget(grenzen);
    auto* zusatz = new QGroupBox(StringTabellenText("Zusatzeinstellungen"), grafik);
    auto* zf = new QFormLayout(zusatz);
    Edit3 = new THistoryComboBox(zusatz);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setHistoryId(QStringLiteral("Grafikzusatztext"));
    // A QComboBox has a line edit only while it is editable, hence the test before the length
    // limit.
    if (Edit3->lineEdit()) Edit3->lineEdit()->setMaxLength(80);
    SollCheckBox = new QCheckBox(StringTabellenText("Sollwert Ausfallrate"), zusatz);
    SollCheckBox->setObjectName(QStringLiteral("SollCheckBox"));
    CheckBox2 = new QCheckBox(StringTabellenText("Zusatztext für Grafiken"), zusatz);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox1 = new QCheckBox(StringTabellenText("Konfidenzgrenzen bei Vergleich"), zusatz);
    CheckBox1->setObjectName(QStringLiteral("Konfidenzgrenzen bei Vergleich"));
    Solledit = new QLineEdit(zusatz);
    Solledit->setObjectName(QStringLiteral("Solledit"));
    zf->addRow(CheckBox2);
    zf->addRow(Edit3);
    zf->addRow(SollCheckBox, Solledit);
    zf->addRow(CheckBox1);
    gv->addWidget(zusatz);
    g->addWidget(grafik);
    g->addStretch();

    // Page "Sonstige".
    auto* s = new QFormLayout(TabSheet4);
    HistoryComboBox1 = new THistoryComboBox(TabSheet4);
    HistoryComboBox1->setObjectName(QStringLiteral("HistoryComboBox1"));
    HistoryComboBox1->setHistoryId(QStringLiteral("TLX_Analysekommentar"));
    s->addRow(StringTabellenText("Analysekommentar:"), HistoryComboBox1);
    AutoSpeichernCheckBox = new QCheckBox(StringTabellenText("automatisch speichern"), TabSheet4);
    AutoSpeichernCheckBox->setChecked(true);
    SpeicherSpinEdit = new QSpinBox(TabSheet4);
    SpeicherSpinEdit->setRange(1, 10000);
    SpeicherSpinEdit->setValue(5);
    s->addRow(AutoSpeichernCheckBox);
    s->addRow(StringTabellenText("Speicherabstand"), SpeicherSpinEdit);
    ErgebnisCheckBox = new QCheckBox(StringTabellenText("Automatischer Gesamtreport"), TabSheet4);
    StichCheckBox = new QCheckBox(StringTabellenText("Stichproben in Datenblätter"), TabSheet4);
    AnalyseAnpassenCheckbox = new QCheckBox(StringTabellenText("Analysebezeichnung anpassen"), TabSheet4);
    for (QCheckBox* c : {ErgebnisCheckBox, StichCheckBox, AnalyseAnpassenCheckbox}) {
        c->setChecked(true);
        s->addRow(c);
    }
    RadioGroup6 = new TRadioGruppe(StringTabellenText("Stichprobenhistorie"),
                                   PanelTexte({"Alle Ereignisse", "Erstereignisse", "Folgeereignisse"}),
                                   TabSheet4);
    RadioGroup6->setObjectName(QStringLiteral("RadioGroup6"));
    s->addRow(RadioGroup6);

    // Handlers.
    connect(RadioGroup2, &TRadioGruppe::Geklickt, this, [this] { MethodeGeklickt(); });
    connect(RadioGroup3, &TRadioGruppe::Geklickt, this, [this] { MethodeGeklickt(); });
    connect(RadioGroup4, &TRadioGruppe::Geklickt, this, [this] { MethodeGeklickt(); });
    connect(RadioGroup6, &TRadioGruppe::Geklickt, this,
            [](int i) { StichprobenHistorieWahl = i; });
    connect(cxButton1, &QToolButton::clicked, this, [this] { AlleEintraegeSetzen(true); });
    connect(cxButton2, &QToolButton::clicked, this, [this] { AlleEintraegeSetzen(false); });
    connect(ToolButton2, &QToolButton::clicked, this, [] { AnalyseStandardVorgaben(true); });
    // The message goes out however the options dialog was closed, as its result isn't looked at.
    connect(ToolButton3, &QToolButton::clicked, this, [] {
        OptionenDialogZeigen(false);
        AlleFensterNachricht(Nachricht::QuantileNeu);
    });
    connect(ToolButton4, &QToolButton::clicked, this,
            [] { BesteVerteilungKandidatenWaehlen(QString(), KandidatenGruppeDerModellwahl()); });
    connect(ToolButton6, &QToolButton::clicked, this, [] { KennwerteAuswahlDialog(); });
    connect(KGSpeichernToolButton, &QToolButton::clicked, this, [] { KGAuswahlDateiDialog(false); });
    connect(ToolButton5, &QToolButton::clicked, this, [] { KGAuswahlDateiDialog(true); });
}

// Second half of the creation, meant to run once: the method texts are appended to RadioGroup2, so
// another call would add them again. The frames must exist before the display is refreshed, and
// the model frame is created last because AnzeigeOptionenAbfragen takes its presence as the sign
// that the others are there too.
void TTLX_Pro_Frame::Einrichten(bool permanenteStichauswahl, int anzeigeUmfang, int methoden) {
    // Requests outside the range are cut, so 12 gives 8 and -1 gives 0.
    const int anzahl = std::clamp(methoden, 0, 8);
    QStringList texte;
    AnalyseartenEintragen(texte, anzahl);
    for (const QString& text : texte) RadioGroup2->Hinzufuegen(text);
    PermanenteStichauswahl = permanenteStichauswahl;
    // Marks the elements from 1 on and leaves element 0 as it is. This has to come before the
    // parameter frame, which is created with this array.
    for (size_t d = 1; d < Wahl_FuMark.size(); ++d) Wahl_FuMark[d] = 1;
    ParameterframeAnlegen(Wahl_FuMark, ParameterPanelN, MyParameterFrame);
    KWAuswahlframeAnlegen(1, 1, MyKWAuswahlFrame, VerteilungsauswahlPanel);
    WertVorgabeFrameAnlegen(true, StringTabellenText("LD-Wert"), 0, MyWertVorgabeFrame, FPanel);
    WertVorgabeFrameAnlegen(false, StringTabellenText("Ausfall-Wkt. [%]"), 1, MyQVorgabeFrame, QPanel);
    ModellauswahlAnlegen(false, MyModellAuswahlFrm, ModellauswahlPanel);
    AnalyseUmfangInit();
    // Loading comes before anything that stores. InitEinstellungen(false) would otherwise
    // overwrite the run settings with the untouched controls. RadioGroup2 must already have its
    // entries so that the stored method can be selected.
    InitEinstellungen(true);
    InitAnzeige(anzeigeUmfang);
    AnalyseGestartet = false;
    RadioGroup6->SetItemIndex(StichprobenHistorieWahl);
}

// Loading and storing mirror each other except for the test plan, whose stored number starts at 1.
// When storing, a negative index (nothing selected) is kept for the method but becomes the first
// choice for the other groups.
void TTLX_Pro_Frame::InitEinstellungen(bool laden) {
    if (laden) {
        RadioGroup2->SetItemIndex(Analyseart);
        RadioGroup3->SetItemIndex(ProzessArt);
        RadioGroup4->SetItemIndex(VersuchsplanIndexLaden(Versuchsplanart, RadioGroup4->Anzahl()));
        RadioGroup5->SetItemIndex(Stichprobenausgabeart);
        return;
    }
    Analyseart = RadioGroup2->ItemIndex();
    ProzessArt = std::max(0, RadioGroup3->ItemIndex());
    // Index 2 ("N,O,r") is stored as 3; with nothing selected, max(0, -1) + 1 gives 1.
    Versuchsplanart = std::max(0, RadioGroup4->ItemIndex()) + 1;
    Stichprobenausgabeart = std::max(0, RadioGroup5->ItemIndex());
    // The chart layer keeps its own copy of the run settings (the process kind is shared).
    ErneuerungsMethode = Analyseart;
    VersuchsplanNr = Versuchsplanart;
    StichprobenAusgabe = Stichprobenausgabeart;
}

// The texts go out into a list, are changed there by position and are put back. Ticks and locks
// survive, because only the text of each item is set. A list that isn't fully built yet is left
// alone, since the positions wouldn't match.
void TTLX_Pro_Frame::AbfrageAnalyseMethode() {
    InitEinstellungen(false);
    if (CheckListBox1->count() < AusgabeEintraege) return;
    QStringList texte;
    for (int i = 0; i < CheckListBox1->count(); ++i) texte << CheckListBox1->item(i)->text();
    AusgabelisteFuellen(texte);
    for (int i = 0; i < CheckListBox1->count(); ++i) CheckListBox1->item(i)->setText(texte[i]);
}

// Rebuilds the list from scratch, so the user's ticks are lost. Passing the list as parent appends
// the item, which makes row i output entry i; the other methods rely on that.
void TTLX_Pro_Frame::AnalyseUmfangInit() {
    CheckListBox1->clear();
    for (int i = 0; i < AusgabeEintraege; ++i) {
        // Entry 14's text already ends with " Poisson-Prozess".
        auto* item = new QListWidgetItem(AusgabeArtText(i), CheckListBox1);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(i == 0 || i == 1 || i == 7 ? Qt::Checked : Qt::Unchecked);
    }
}

// Locking leaves the tick in place, so an entry that is unlocked later has its old choice back.
// MarkierungZaehlen and AusgabeEintragGewaehlt therefore test the lock as well as the tick.
void TTLX_Pro_Frame::ListeAuswahlAktualisieren(const std::vector<int>& gesperrt) {
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* item = CheckListBox1->item(i);
        const bool aus = std::find(gesperrt.begin(), gesperrt.end(), i) != gesperrt.end();
        item->setFlags(aus ? item->flags() & ~Qt::ItemIsEnabled : item->flags() | Qt::ItemIsEnabled);
        if (item->checkState() == Qt::PartiallyChecked) item->setCheckState(Qt::Unchecked);
    }
}

// Brings the whole panel in line with the chosen method: store the settings, hide all sub-choices,
// then show what the method needs. Without the model frame it only asks for a repaint, because the
// code below uses the model and parameter frames without further tests.
void TTLX_Pro_Frame::AnzeigeOptionenAbfragen() {
    if (!MyModellAuswahlFrm) {
        update();
        return;
    }
    if (CheckListBox1->count() < 12) AnalyseUmfangInit();
    // Has to run before Analyseart and ProzessArt are read below, as it copies the clicked buttons
    // into them.
    AbfrageAnalyseMethode();
    MyModellAuswahlFrm->Modelloptionsabfrage(false);
    // Everything is hidden first, so each case below only names what it shows and nothing stays
    // behind from the previous method.
    for (QWidget* w : {ModellauswahlPanel, ParameterPanelN, VerteilungsauswahlPanel, VersuchsplanpanelN})
        w->hide();
    MyModellAuswahlFrm->ModellAnsichtanpassen(false, false);
    RadioGroup3->hide();
    RadioGroup4->hide();
    ListeAuswahlAktualisieren({});
    const int methode = Analyseart;
    cxImage1->setVisible(MethodeBrauchtStichprobe(methode));
    MyParameterFrame->WeibullBayesInit(false, false);
    // The locks depend on the method, the process kind and the model choice together, so a change
    // to one of them needs this call again.
    ListeAuswahlAktualisieren(AusgabeSperrliste(methode, ProzessArt, ModellAuswahl.IVertVorgabe,
                                                MyModellAuswahlFrm->ModellWahl() == 2));
    // Methods 5 and 6 share VersuchsplanpanelN but show different groups in it: 5 the test plan, 6
    // the process kind. A value without a case, such as 0 or -1, leaves all four panels hidden.
    switch (methode) {
    case 1: ModellauswahlPanel->show(); break;
    case 2:
        ParameterPanelN->show();
        MyParameterFrame->InitFrame(Wahl_FuMark, false);
        // The Bayes part was switched off above for every method; here it comes back with the
        // state its check box already has.
        MyParameterFrame->WeibullBayesInit(true, MyParameterFrame->cxCheckBoxBayesWeibull->isChecked());
        break;
    case 3:
        ParameterPanelN->show();
        MyParameterFrame->InitFrame(Wahl_FuMark, true);
        break;
    case 4: VerteilungsauswahlPanel->show(); break;
    case 5:
        VersuchsplanpanelN->show();
        RadioGroup4->show();
        break;
    case 6:
        VersuchsplanpanelN->show();
        RadioGroup3->show();
        break;
    case 7:
        ModellauswahlPanel->show();
        // Method 7 uses the same panel as 1 and 8 in another view, which the (false, false) call
        // above undoes for the rest.
        MyModellAuswahlFrm->ModellAnsichtanpassen(true, true);
        break;
    case 8: ModellauswahlPanel->show(); break;
    default: break;
    }
    MyParameterFrame->ParameterAbfrage();
    ParentPlus = !ParentPlus;
    updateGeometry();
}

// Counts entries that are ticked and not locked: with 0, 1 and 7 ticked and 7 locked the result is
// 2.
int TTLX_Pro_Frame::MarkierungZaehlen() {
    int n = 0;
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        const QListWidgetItem* item = CheckListBox1->item(i);
        if (item->checkState() == Qt::Checked && (item->flags() & Qt::ItemIsEnabled)) ++n;
    }
    return n;
}

// Asking has a side effect: the entry's text becomes the diagnosis text, even when the answer is
// no. An index outside the list returns false before that.
bool TTLX_Pro_Frame::AusgabeEintragGewaehlt(int i) {
    if (i < 0 || i >= CheckListBox1->count()) return false;
    const QListWidgetItem* item = CheckListBox1->item(i);
    DiagnoseTextSetzen(item->text());
    return item->checkState() == Qt::Checked && (item->flags() & Qt::ItemIsEnabled);
}

QString TTLX_Pro_Frame::TeilReportText(int i) {
    return i >= 0 && i < CheckListBox1->count() ? CheckListBox1->item(i)->text() : QString();
}

// Reads the clicked buttons rather than the stored settings, and is empty while no method is
// selected. `lang` appends the sub-choice for methods 1, 5 and 6; the others have none to add.
QString TTLX_Pro_Frame::MethodenString(bool lang) {
    const int methode = RadioGroup2->ItemIndex();
    if (methode < 0) return {};
    QString text = RadioGroup2->Knopf(methode)->text();
    // Methods that need a sample carry this three-character marker at the end, which doesn't
    // belong in the name.
    if (text.endsWith(QStringLiteral(" * "))) text.chop(3);
    if (!lang) return text;
    if (methode == 5 && RadioGroup4->ItemIndex() >= 0)
        text += QStringLiteral(": ") + RadioGroup4->Knopf(RadioGroup4->ItemIndex())->text();
    else if (methode == 6 && RadioGroup3->ItemIndex() >= 0)
        text += QStringLiteral(": ") + RadioGroup3->Knopf(RadioGroup3->ItemIndex())->text();
    else if (methode == 1 && MyModellAuswahlFrm)
        text += QStringLiteral(": ") + MyModellAuswahlFrm->VerteilungsAuswahlText();
    return text;
}

// Returns whether usable limits are now in the fields. Both texts are written back whatever the
// check says. If they fail and a message is allowed, the limits dialog gets a chance to supply
// them; when that is refused, the chart page comes to the front.
bool TTLX_Pro_Frame::ZeichenGrenzenMerken(bool ohneMeldung) {
    QString unten = Edit1->text(), oben = Edit2->text();
    const bool gueltig =
        ZeichenGrenzenAusTexten(unten, oben, StichDatenGeladen, MinKlaWert, MaxKlaWert);
    Edit1->setText(unten);
    Edit2->setText(oben);
    // The chart page counts as visible only when it is the current tab of a shown panel; otherwise
    // the failure is just returned.
    if (gueltig || ohneMeldung || !TabSheet3->isVisible()) return gueltig;
    // Unticked so that a sample read later doesn't replace the limits entered in the dialog.
    GrenzCheckBox->setChecked(false);
    if (AusgabegrenzenDialogDienst(1)) {
        Edit1->setText(GleitTextAllgemein(AnalyseVorgabe->fUGrZeich));
        Edit2->setText(GleitTextAllgemein(AnalyseVorgabe->fOGrZeich));
        return true;
    }
    PageControl1->setCurrentWidget(TabSheet3);
    return false;
}

// The limits of a sample are not taken over once a run has started. The remembered pair is set
// along with the texts so that both describe the same range.
void TTLX_Pro_Frame::GrenzenZuweisung() {
    if (AnalyseGestartet || !GrenzCheckBox->isChecked()) return;
    Edit1->setText(GleitTextAllgemein(StichEin->fUGr));
    Edit2->setText(GleitTextAllgemein(StichEin->fOGr));
    GemerkteZeichenGrenzen = {StichEin->fUGr, StichEin->fOGr};
}

void TTLX_Pro_Frame::ModellwahlPruefen() {
    if (MyModellAuswahlFrm) MyModellAuswahlFrm->Modelloptionsabfrage(false);
}

void TTLX_Pro_Frame::StandardAnsicht(bool breiteAnpassen) {
    if (!breiteAnpassen) return;
    RadioGroup5->setMinimumHeight(100);
    MethodenPanel->setMinimumHeight(235);
    StichCheckBox->setChecked(true);
}

void TTLX_Pro_Frame::AktivereMethodenseite() { PageControl1->setCurrentWidget(TabSheet1); }

void TTLX_Pro_Frame::ProjektOptionenAusblenden() {
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet4), false);
}

// Extent 1 leaves "Methode" and "Sonstige", 2 leaves "Report", "Grafik" and "Sonstige"; other
// values hide nothing. Tabs are only hidden here, so a later call with another value doesn't bring
// them back.
void TTLX_Pro_Frame::InitAnzeige(int umfang) {
    AktivereMethodenseite();
    if (umfang == 1) {
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), false);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), false);
    } else if (umfang == 2) {
        PageControl1->setCurrentWidget(TabSheet2);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet1), false);
    }
}

// The refresh comes before the ticks, because it may rebuild the list with its default ticks.
void TTLX_Pro_Frame::AlleEintraegeSetzen(bool haken) {
    AbfrageAnalyseMethode();
    MethodeGeklickt();
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(haken ? Qt::Checked : Qt::Unchecked);
    MarkierungZaehlen();
}

// The refresh stores the new method first, so the help context and the windows that get the
// message already work with it.
void TTLX_Pro_Frame::MethodeGeklickt() {
    AnzeigeOptionenAbfragen();
    setProperty("HelpContext", MethodenHilfeKontext(Analyseart));
    AlleFensterNachricht(Nachricht::MethodeGeaendert);
}

// Counts from 0, unlike Versuchsplanart: "N,O,r" is 2 here and 3 there.
int TTLX_Pro_Frame::Versuchsplan() { return std::max(0, RadioGroup4->ItemIndex()); }
bool TTLX_Pro_Frame::KonfidenzgrenzenBeiVergleich() { return CheckBox1->isChecked(); }
QString TTLX_Pro_Frame::GrafikZusatztextEingabe() { return Edit3->currentText(); }
bool TTLX_Pro_Frame::GrafikZusatztextGewaehlt() { return CheckBox2->isChecked(); }
QString TTLX_Pro_Frame::SollAusfallrateEingabe() { return Solledit->text(); }
bool TTLX_Pro_Frame::SollAusfallrateGewaehlt() { return SollCheckBox->isChecked(); }
// Until Einrichten has created the sub-frames, this and the next two queries return empty
// defaults.
TQuantile TTLX_Pro_Frame::QuantilVorgaben() { return MyQVorgabeFrame ? MyQVorgabeFrame->FQuantile : TQuantile(); }
TQuantile TTLX_Pro_Frame::WertVorgaben() { return MyWertVorgabeFrame ? MyWertVorgabeFrame->FQuantile : TQuantile(); }
std::vector<Integer> TTLX_Pro_Frame::WertFunktionsarten() {
    return MyWertVorgabeFrame ? MyWertVorgabeFrame->FW_Typen : std::vector<Integer>();
}
// The frame's flag has the opposite sense of `ohneMeldung`. A missing frame counts as passed here,
// whereas ParameterOK reports failure in that case.
bool TTLX_Pro_Frame::Modelloptionsabfrage(bool ohneMeldung) {
    return !MyModellAuswahlFrm || MyModellAuswahlFrm->Modelloptionsabfrage(!ohneMeldung);
}
bool TTLX_Pro_Frame::ParameterOK(bool) { return MyParameterFrame && MyParameterFrame->ParameterOK(); }
// Without the frame the result is 0 and `marken` stays unchanged.
int TTLX_Pro_Frame::FumarkAbfrage(TIntAnzFeld& marken) {
    return MyKWAuswahlFrame ? MyKWAuswahlFrame->FumarkAbfrage(marken) : 0;
}

// Einrichten is handed over as the setup step for the new panel. `eltern` must not be null, since
// its object name becomes part of the frame's name.
TTLX_Pro_Frame* ProjektPanelAnlegen(bool permanenteStichauswahl, TTLX_Pro_Frame*& frame,
                                    QWidget* eltern, int anzeigeUmfang, int methoden) {
    const QString name = QStringLiteral("Projektframe") + eltern->objectName();
    return FrameErzeugen(frame, eltern, name, [&](TTLX_Pro_Frame& f) {
        f.Einrichten(permanenteStichauswahl, anzeigeUmfang, methoden);
    });
}
