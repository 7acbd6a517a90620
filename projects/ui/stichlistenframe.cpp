/*
 * Builds the sample list frame and keeps three views of the global `Stichprobenliste` in step: the
 * tree, the check list and the header text. `StichprobenlisteAnlegen` constructs the widgets, puts
 * the frame into its parent and then runs `Einrichten`, which adds the tree and the file explorer.
 * After that `StichListeAktualisieren` is the common refill path. The row in the check list, the
 * integer value of a sample node and the index in `Stichprobenliste` are the same number, and the
 * methods rely on this to get from a selection to its sample. Ticks travel from the check list
 * into `StichAusgewaehlt`, from which the selection count is taken.
 */
#include "stichlistenframe.h"

#include "ankreuzen.h"
#include "dialoglauf.h"
#include "fensteranbindung.h"
#include "formanpassung.h"
#include "homeordner.h"
#include "kritdialog.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "reportdokument.h"
#include "reporttext.h"
#include "rvaktionen.h"
#include "rvedit.h"
#include "schaetzschalter.h"
#include "shellframe.h"
#include "stichlistendatei.h"
#include "stichlisten.h"
#include "stichprobenbegrenzung.h"
#include "stichprobendoku.h"
#include "stichprobeneingabe.h"
#include "stichprobenliste.h"
#include "stichprobenwahl.h"
#include "stichvorgaben.h"
#include "stilvorlage.h"
#include "strukframe.h"
#include "suchbaum.h"
#include "werkzeugknopf.h"
#include "werkzeuge.h"
#include "zensuranpassung.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One string holds the filters, separated by ";;"; `ListenDateiWaehlen` splits it there into two
// entries, the first for *.SLI and the second for all files.
const QString ListenFilter = QStringLiteral("Stichprobenlisten (*.SLI);;Alle Dateien (*)");


// The two list headings have no case of their own and get the folder icon through the default
// branch.
QIcon KnotenBild(const QWidget* w, int bild) {
    switch (bild) {
    case StichBaumBild::Stichprobe: return w->style()->standardIcon(QStyle::SP_FileIcon);
    case StichBaumBild::Analyse: return w->style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    default: return w->style()->standardIcon(QStyle::SP_DirIcon);
    }
}

// The open or save dialog of the sample-list files, starting in the remembered folder; the
// overwrite question is the program's own. The chosen name or empty.
QString ListenDateiWaehlen(bool oeffnen) {
    QFileDialog d(Hauptfenster(),
                  oeffnen ? QStringLiteral("Stichprobenliste einlesen")
                          : QStringLiteral("Stichprobenliste speichern"),
                  InitialDirMerken(QString()));
    d.setAcceptMode(oeffnen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    d.setFileMode(oeffnen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Without this option a save over an existing file would ask twice, here and in
    // `UeberschreibenBestaetigen`, which `ListeSpeichernKlick` calls afterwards.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setNameFilters(ListenFilter.split(QStringLiteral(";;")));
    // The dialog appends this suffix when the typed name has none: "Probe" comes back as
    // "Probe.SLI".
    d.setDefaultSuffix(QStringLiteral("SLI"));
    // A cancelled dialog gives an empty name, which both callers take as the sign to do nothing.
    if (DialogLauf(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    const QString datei = d.selectedFiles().first();
    // Passing a file name records its place for the next dialog, while the empty text further up
    // just asks for the start folder.
    InitialDirMerken(datei);
    return datei;
}

// An index must lie below both the counter and the real size of the vector. With a counter of 3
// and 2 stored samples, index 2 is refused. The loops over the samples use this as their end
// condition, so they stop at the smaller of the two numbers and do nothing on an empty list.
bool IndexGueltig(int i) {
    return i >= 0 && i < StichprobenlisteAnzahl && static_cast<size_t>(i) < Stichprobenliste.size();
}

} // namespace

// Builds the fixed part of the frame; the tree and the explorer stay null until `Einrichten`. The
// document `kopf_` is created in the initialiser list because `KopfAnsichtAnlegen` binds the view
// to it by reference.
TStichListenFrame::TStichListenFrame(QWidget* eltern)
    : QWidget(eltern), kopf_(std::make_unique<TReportDokument>()) {
    setProperty("DurmexFrame", true);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->setSpacing(2);
    WerkzeugeAnlegen();
    aussen->addWidget(ToolBar1);

    auto* teiler = new QSplitter(Qt::Vertical, this);
    teiler->setObjectName(QStringLiteral("Splitter1"));
    PageControl1 = new QTabWidget(teiler);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    // The order of the `addTab` calls gives "Liste" index 0, "Suche" index 1 and "Auswahl" index
    // 2. `Einrichten` renames page 0 by its number, so "Liste" has to stay first.
    PageControl1->addTab(TabSheet1, QStringLiteral("Liste"));
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Suche"));
    // Needs `PageControl1`, which becomes the parent of the third page.
    AuswahlSeiteAnlegen();
    // The pages (the file explorer's tool bar above all) must not widen the narrow side panel.
    PageControl1->setMinimumWidth(120);
    teiler->addWidget(PageControl1);
    KopfAnsichtAnlegen();
    teiler->addWidget(RichViewEdit1);
    // The stretch factors share out the height between pages and header view at about 3 to 2 when
    // the frame is resized.
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);
    aussen->addWidget(teiler, 1);
}

// The member `kopf_` is destroyed right after this body, but child widgets go later, in the base
// class destructor. Left to Qt, the view would for a while refer to a document that no longer
// exists, so it is deleted by hand here.
TStichListenFrame::~TStichListenFrame() {
    // The view goes before the document it shows.
    delete RichViewEdit1;
    RichViewEdit1 = nullptr;
}

// Creates the buttons and connects them. Most clicks are handled by a method of this frame; the
// two analysis buttons instead send a message to the active form, which does the work there.
void TStichListenFrame::WerkzeugeAnlegen() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolButton1 = WerkzeugKnopf(ToolBar1, "ToolButton1", "Stichprobe\r\neinlesen", QStyle::SP_DialogOpenButton);
    ToolButton6 = WerkzeugKnopf(ToolBar1, "ToolButton6", "Alle Stichproben\r\neines Verzeichnisses \r\neinlesen",
                        QStyle::SP_DirOpenIcon);
    ToolButton5 = WerkzeugKnopf(ToolBar1, "ToolButton5", "Stichprobenliste\r\nspeichern", QStyle::SP_DialogSaveButton);
    ToolButton4 = WerkzeugKnopf(ToolBar1, "ToolButton4", "Stichprobenliste\r\nladen", QStyle::SP_FileDialogStart);
    ToolButton3 = WerkzeugKnopf(ToolBar1, "ToolButton3", "Stichprobe(n) entfernen", QStyle::SP_TrashIcon);
    ToolButtonDeleteAnalyse = WerkzeugKnopf(ToolBar1, "ToolButtonDeleteAnalyse", "Analyse(n) löschen",
                                    QStyle::SP_DialogDiscardButton);
    ToolButton2 = WerkzeugKnopf(ToolBar1, "ToolButton2", "Ausgewählte Analyse \r\nin Ergebnisreport speichern",
                        QStyle::SP_FileDialogDetailedView);
    GrenzToolButton = WerkzeugKnopf(ToolBar1, "GrenzToolButton", "Grenzen für \r\naktive Stichprobe\r\nvorgeben",
                            QStyle::SP_ToolBarHorizontalExtensionButton);
    connect(ToolButton1, &QToolButton::clicked, this, [this] { StichprobeEinlesenKlick(); });
    connect(ToolButton6, &QToolButton::clicked, this, [this] { VerzeichnisEinlesenKlick(); });
    connect(ToolButton5, &QToolButton::clicked, this, [this] { ListeSpeichernKlick(); });
    connect(ToolButton4, &QToolButton::clicked, this, [this] { ListeLadenKlick(); });
    connect(ToolButton3, &QToolButton::clicked, this, [this] { EntfernenKlick(); });
    connect(ToolButtonDeleteAnalyse, &QToolButton::clicked, this, [this] {
        // The message goes out just while this frame is on screen, so a hidden sample list does
        // not trigger a deletion in the active form.
        if (isVisible()) AktivesFormularNachricht(Nachricht::AnalysenLoeschen);
    });
    connect(ToolButton2, &QToolButton::clicked, this, [this] {
        if (isVisible()) AktivesFormularNachricht(Nachricht::AnalyseInReport);
    });
    connect(GrenzToolButton, &QToolButton::clicked, this, [this] { GrenzenKlick(); });
}

// Builds the page with the check list. The rows themselves come later from
// `StichListeAktualisieren`, so the count label starts at 0.
void TStichListenFrame::AuswahlSeiteAnlegen() {
    TabSheet3 = new QWidget(PageControl1);
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* l = new QVBoxLayout(TabSheet3);
    l->setContentsMargins(2, 2, 2, 2);
    auto* kopf = new QHBoxLayout;
    Label1 = new QLabel(AuswahlAnzahlText(0), TabSheet3);
    Label1->setObjectName(QStringLiteral("Label1"));
    kopf->addWidget(Label1, 1);
    ToolButton7 = new QToolButton(TabSheet3);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    ToolButton7->setText(QStringLiteral("Alle auswählen"));
    ToolButton8 = new QToolButton(TabSheet3);
    ToolButton8->setObjectName(QStringLiteral("ToolButton8"));
    ToolButton8->setText(QStringLiteral("Alle abwählen"));
    kopf->addWidget(ToolButton7);
    kopf->addWidget(ToolButton8);
    l->addLayout(kopf);
    CheckListBox1 = new QListWidget(TabSheet3);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    l->addWidget(CheckListBox1, 1);
    PageControl1->addTab(TabSheet3, QStringLiteral("Auswahl"));
    // `itemChanged` fires for changes made by code as well as for clicks by the user. Methods that
    // fill or tick many rows therefore block the signals of the list while they work.
    connect(CheckListBox1, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* e) { ListenKlick(e); });
    connect(ToolButton7, &QToolButton::clicked, this, [this] { AlleSetzen(true); });
    connect(ToolButton8, &QToolButton::clicked, this, [this] { AlleSetzen(false); });
}

void TStichListenFrame::KopfAnsichtAnlegen() {
    RichViewEdit1 = new TRVEdit(*kopf_, this);
    RichViewEdit1->setObjectName(QStringLiteral("RichViewEdit1"));
    RichViewEdit1->setReadOnly(true);
    RichViewEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Offers the select, export and save actions for the header view. Nothing opens while
    // `rvAktionen` is not set.
    connect(RichViewEdit1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (!rvAktionen) return;
        // The actions belong to a shared object, so the target is switched to this view before the
        // menu runs; otherwise they could work on another editor.
        rvAktionen->ZielSetzen(RichViewEdit1);
        QMenu menue(this);
        // An action that is not found by its name is left out of the menu.
        for (const char* n : {"rvActionSelectAll1", "rvActionExport1", "rvActionSave1", "rvActionSaveAs1"})
            if (QAction* a = rvAktionen->Aktion(QString::fromLatin1(n))) menue.addAction(a);
        menue.exec(RichViewEdit1->viewport()->mapToGlobal(p));
    });
}

// Second stage of the construction, run once for a new frame. The order matters: mode and
// calculation list are stored first because `BaumAufbauen` reads them, and the tree frame must
// exist before `StichListeAktualisieren`, which expands the tree.
void TStichListenFrame::Einrichten(bool mitLoeschen, int festeSeiten, TBerechnungsliste* liste,
                                   QTabWidget* seiten) {
    MitLoeschenIntern = mitLoeschen;
    FesteSeitenIntern = festeSeiten;
    InternBerechnungsliste = liste;
    InternPageControl = seiten;
    StichprobenobjektNummerMerk = BerechnungsObjektNummerMerk = AktuelleBerechnungsObjektNummer = -1;
    StrukturbaumAnlegen(MyTreeFrame, TabSheet1);
    MyTreeFrame->TreeNT1->setToolTip(QStringLiteral("Element durch\r\nDoppelklick auswählen"));
    StichListeAktualisieren(false);
    // Hides the search row of the tree frame, which is not offered in this place.
    MyTreeFrame->SucheAnpassen(false);
    MyVerzFrame = ShellFrameAnlegen(StichTempOrdner, TabSheet2, QStringLiteral("*.TXT"), true);
    PageControl1->setCurrentWidget(TabSheet1);
    PageControl1->setTabText(0, mitLoeschen ? QStringLiteral("Aktive Struktur") : QStringLiteral("Liste"));
    ToolButton2->setVisible(mitLoeschen);
    if (mitLoeschen) {
        ToolButtonDeleteAnalyse->setVisible(true);
    } else {
        // Without analyses the button goes for good.
        delete ToolButtonDeleteAnalyse;
        // The null pointer records that the button is gone; deleting null again has no effect.
        ToolButtonDeleteAnalyse = nullptr;
    }
}

// Refills check list, header and tree from the global sample list. The tree frame must already
// exist, since the tree is expanded at the end. The selection flags of the samples decide which
// rows are ticked, so a refill keeps the user's choice.
void TStichListenFrame::StichListeAktualisieren(bool letzte) {
    DiagnoseText = QStringLiteral("TStichListenFrame.StichListeAktualisieren 3");
    {
        // Without the block, `setFlags` would already report a change while the new row has no
        // tick yet. `ListenKlick` would then clear the sample's flag before it is read for the
        // check state, and the selection would be lost.
        const QSignalBlocker sperre(CheckListBox1);
        CheckListBox1->clear();
        for (int i = 0; IndexGueltig(i); ++i) {
            const TStichprobenobjekt& s = *Stichprobenliste[static_cast<size_t>(i)];
            auto* e = new QListWidgetItem(StichListenEintragText(i, s.ReadDatenQuelleKurz()), CheckListBox1);
            e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
            e->setCheckState(s.StichAusgewaehlt ? Qt::Checked : Qt::Unchecked);
        }
        // Changes just the ticks, since the signals are still blocked. The flags of the samples
        // and `Label1` follow with the next call of `StichAuswahlAnzahl`.
        if (letzte) CheckListBoxLetztenWaehlen(CheckListBox1);
    }
    StichprobenKopfAnzeigeErneuern();
    // Remembers the index of the last calculation: 3 entries give 2, an empty list gives -1. The
    // cast comes before the subtraction, so the unsigned size cannot wrap around.
    if (InternBerechnungsliste)
        BerechnungsObjektNummerMerk = static_cast<int>(InternBerechnungsliste->size()) - 1;
    DiagnoseText = QStringLiteral("TStichListenFrame.StichListeAktualisieren 5");
    BaumAufbauen();
    DiagnoseText = QStringLiteral("TStichListenFrame.StichListeAktualisieren 6");
    MyTreeFrame->TreeNT1->expandAll();
    DiagnoseText = QStringLiteral("TStichListenFrame.StichListeAktualisieren 7");
    StichprobenobjektNummerMerk = StichprobenlisteAnzahl;
}

// Turns the flat node list of `StichBaumKnoten` into tree items. Each entry names its parent by
// position in that list, with a negative number for a top node. A parent must come before its
// children, because `items` holds just the nodes created so far: an entry with `eltern` 0 is hung
// under the first item.
void TStichListenFrame::BaumAufbauen() {
    if (!MyTreeFrame) return;
    TSuchBaum* baum = MyTreeFrame->TreeNT1;
    baum->setUpdatesEnabled(false);
    // Clearing and filling can change the current item. The block keeps the tree frame from
    // answering this with a `BaumKlick` message in the middle of the rebuild.
    const QSignalBlocker sperre(baum);
    baum->ClearNodes();
    // The old items are gone after the clearing, so the remembered pointers must not survive it.
    StartNode = StichNode = AnalyseNodeListe = AnalyseNode = nullptr;
    std::vector<QTreeWidgetItem*> items;
    const auto knoten = StichBaumKnoten(MitLoeschenIntern, InternBerechnungsliste);
    items.reserve(knoten.size());
    for (const TStichBaumKnoten& k : knoten) {
        QTreeWidgetItem* eltern = k.eltern >= 0 ? items[static_cast<size_t>(k.eltern)] : nullptr;
        QTreeWidgetItem* item = baum->AddChild(eltern, k.text);
        // These values are what the other methods read back from a node: the level tells samples
        // from the rest, the integer is the index, and string value 0 is the title that
        // `ReiterSuchen` looks for.
        TSuchBaum::setTreeEbene(item, k.ebene);
        TSuchBaum::setIntWert(item, k.intWert);
        TSuchBaum::setStringWert(item, k.stringWert, 0);
        TSuchBaum::setStringWert(item, k.stringWert1, 1);
        item->setIcon(0, KnotenBild(this, k.bild));
        items.push_back(item);
        // With several nodes of a kind, the pointer ends up on the last one created.
        if (k.bild == StichBaumBild::Stichprobenliste) StartNode = item;
        else if (k.bild == StichBaumBild::Analyseliste) AnalyseNodeListe = item;
        else if (k.bild == StichBaumBild::Stichprobe) StichNode = item;
        else AnalyseNode = item;
    }
    // The tree frame keeps its own copy of the root pointer and frees the children of that node in
    // `KnotenReset`, so it has to be renewed with each rebuild.
    MyTreeFrame->StartNode = StartNode;
    baum->setUpdatesEnabled(true);
}

// Row i belongs to sample i. A sample without a row counts as not selected.
void TStichListenFrame::StichAuswahlKontrolle() {
    for (int i = 0; IndexGueltig(i); ++i) {
        const QListWidgetItem* e = CheckListBox1->item(i);
        Stichprobenliste[static_cast<size_t>(i)]->StichAusgewaehlt = e && e->checkState() == Qt::Checked;
    }
}

// Copies the ticks into the samples first, because the number is counted from the flags and not
// from the check list.
int TStichListenFrame::StichAuswahlAnzahl() {
    StichAuswahlKontrolle();
    const int n = AusgewaehlteStichprobenAnzahl();
    Label1->setText(AuswahlAnzahlText(n));
    return n;
}

// Returns the number of selected samples and leaves the text of the check in `meldung`, even when
// `anzeigen` is false, so that a caller can show it in its own way. An empty text means there is
// nothing to report.
int TStichListenFrame::AnzahlWahlStichproben(bool anzeigen, int minimum, QString& meldung,
                                             int vorgabe, int hoechstens) {
    // With an empty sample list the count is 0 without touching the ticks or `Label1`.
    const int k = StichprobenlisteAnzahl > 0 ? StichAuswahlAnzahl() : 0;
    meldung = AnzahlWahlText(StichprobenlisteAnzahl, k, minimum, vorgabe, hoechstens);
    if (anzeigen && !meldung.isEmpty()) Meldung(meldung, 1);
    return k;
}

void TStichListenFrame::AuswahlAnzeige(bool sichtbar) {
    const int i = PageControl1->indexOf(TabSheet3);
    PageControl1->setTabVisible(i, sichtbar);
    if (sichtbar) PageControl1->setCurrentIndex(i);
}

// Appends to the header document without emptying it, so the selection appears below the sample
// header. The next `StichprobenKopfAnzeigeErneuern` removes it again.
void TStichListenFrame::AuswahListeAnzeigen() {
    RVAddNL(*kopf_, QStringLiteral("Stichprobenauswahl"), TextStil::Heading, 0);
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            RVAddAufzaehlung(*kopf_, CheckListBox1->item(i)->text());
    RVFormatieren(*kopf_);
}

void TStichListenFrame::StichprobenKopfAnzeigeErneuern() {
    RVLeeren(*kopf_);
    StichprobenKopfText(false, QString(), AktStichKopf, *kopf_, QString(), false, false);
}

// Level 2 marks the sample nodes. For a heading, an analysis or no selection the result is false
// without a message; just a sample node whose index no longer fits the list is reported. Otherwise
// the result is that of loading the sample.
bool TStichListenFrame::StichAusListeLesen() {
    if (StichprobenlisteAnzahl <= 0 || !MyTreeFrame) return false;
    const QTreeWidgetItem* k = MyTreeFrame->TreeNT1->currentItem();
    if (!k || TSuchBaum::TreeEbene(k) != 2) return false;
    const int i = TSuchBaum::IntWert(k);
    if (!IndexGueltig(i)) {
        Meldung(QStringLiteral("Keine gültige Stichprobe"), 1);
        return false;
    }
    return Stichprobenliste[static_cast<size_t>(i)]->StichprobeToMatrix();
}

// Answers false without a search when the frame runs without analyses, has no calculation list or
// no valid current sample.
bool TStichListenFrame::Analyse_Zu_Stichprobe_Vorhanden(bool anzeige) {
    if (!MitLoeschenIntern || !InternBerechnungsliste || !IndexGueltig(AktStichNummer)) return false;
    if (!AnalyseZuStichprobe(*InternBerechnungsliste, AktStichNummer)) return false;
    if (anzeige)
        MeldungImmer(QStringLiteral("Zu ausgewählter Stichprobe existieren noch Analysen !\r\n"
                                    "Stichprobe kann nicht gelöscht werden !"),
                     1);
    return true;
}

// Hides the result pages behind the fixed ones and brings back the one that belongs to the
// selected node. The page is looked for by the full title, then by the file name alone, and
// finally page 0 is taken. A node with the text "Daten/Probe1.TXT" thus also finds a page titled
// "Probe1.TXT".
void TStichListenFrame::ReiterSuchen() {
    const QTreeWidgetItem* k = MyTreeFrame ? MyTreeFrame->TreeNT1->currentItem() : nullptr;
    if (!InternPageControl || !k) return;
    SeitenAusblenden(FesteSeitenIntern, InternPageControl);
    SeitenTitel = TSuchBaum::StringWert(k, 0);
    AktuelleBerechnungsObjektNummer = TSuchBaum::IntWert(k);
    QWidget* seite = SeiteMitTitel(InternPageControl, SeitenTitel);
    if (!seite) seite = SeiteMitTitel(InternPageControl, QFileInfo(SeitenTitel).fileName());
    if (!seite) seite = InternPageControl->widget(0);
    if (!seite) return;
    // Must come before `SeiteAktivieren`, which ignores hidden tabs.
    InternPageControl->setTabVisible(InternPageControl->indexOf(seite), true);
    SeiteAktivieren(InternPageControl, seite);
}

// This method sets no signal block, so changed ticks can reach the samples and `Label1` through
// `ListenKlick`.
void TStichListenFrame::LetzteStichprobeWaehlen() {
    CheckListBoxLetztenWaehlen(CheckListBox1);
}

// Compares node texts with the short name of the current sample, ignoring upper and lower case.
// The first match is selected, and its stored index becomes the current one. Without a match
// nothing changes.
void TStichListenFrame::AktuelleStichprobeSuchen() {
    if (!MyTreeFrame || !IndexGueltig(AktStichNummer)) return;
    const QString name = Stichprobenliste[static_cast<size_t>(AktStichNummer)]->ReadDatenQuelleKurz();
    for (QTreeWidgetItem* k : MyTreeFrame->TreeNT1->Knoten())
        if (k->text(0).compare(name, Qt::CaseInsensitive) == 0) {
            MyTreeFrame->TreeNT1->setCurrentItem(k);
            AktStichNummer = TSuchBaum::IntWert(k);
            return;
        }
}

// Does nothing unless a sample node with a valid index is selected.
void TStichListenFrame::EinzelneStichprobeWaehlen() {
    const QTreeWidgetItem* k = MyTreeFrame ? MyTreeFrame->TreeNT1->currentItem() : nullptr;
    if (!k || TSuchBaum::TreeEbene(k) != 2 || !IndexGueltig(TSuchBaum::IntWert(k))) return;
    const int gewaehlt = TSuchBaum::IntWert(k);
    // Flag and tick are set together in the loop, so the detour through `ListenKlick` is not
    // needed. `Label1` keeps its number until `StichAuswahlAnzahl` runs.
    const QSignalBlocker sperre(CheckListBox1);
    for (int i = 0; IndexGueltig(i); ++i) {
        Stichprobenliste[static_cast<size_t>(i)]->StichAusgewaehlt = i == gewaehlt;
        if (QListWidgetItem* e = CheckListBox1->item(i))
            e->setCheckState(i == gewaehlt ? Qt::Checked : Qt::Unchecked);
    }
}

// Showing the tree again does not refill it; that takes a call of `StichListeAktualisieren`. When
// the nodes are cleared, the pointers here and in the tree frame are reset with them.
void TStichListenFrame::StrukturBaumsichtbar(bool sichtbar) {
    if (!MyTreeFrame) return;
    MyTreeFrame->setVisible(sichtbar);
    if (!sichtbar) {
        MyTreeFrame->TreeNT1->ClearNodes();
        StartNode = StichNode = AnalyseNodeListe = AnalyseNode = nullptr;
        MyTreeFrame->StartNode = nullptr;
    }
}

void TStichListenFrame::StichprobenRichviewAnzeigen(bool sichtbar) {
    RichViewEdit1->setVisible(sichtbar);
}

// Runs after each reported change of a row, and brings flags and count label up to date.
void TStichListenFrame::ListenKlick(QListWidgetItem* eintrag) {
    const int i = CheckListBox1->row(eintrag);
    if (IndexGueltig(i))
        Stichprobenliste[static_cast<size_t>(i)]->StichAusgewaehlt = eintrag->checkState() == Qt::Checked;
    StichAuswahlAnzahl();
}

void TStichListenFrame::AlleSetzen(bool an) {
    {
        // With the block the count runs once after all rows are set. Otherwise each changed row
        // would start a pass over the whole list.
        const QSignalBlocker sperre(CheckListBox1);
        CheckListBoxAlleSetzen(CheckListBox1, an);
    }
    StichAuswahlAnzahl();
}

void TStichListenFrame::StichprobeEinlesenKlick() {
    StichprobenWahl(QStringLiteral("Stichprobenverwaltung"), 0, 0);
}

// Cancelling the folder choice or the mask input ends the action before anything is read. The mask
// starts as "*.TXT" and can be changed by the user.
void TStichListenFrame::VerzeichnisEinlesenKlick() {
    const QString ordner = StichprobenVerzeichnisWaehlen();
    if (ordner.isEmpty()) return;
    QString maske = QStringLiteral("*.TXT");
    if (!EingabeBoxZeigen(QStringLiteral("Stichprobenfilter"), QStringLiteral("Filtermaske"), maske))
        return;
    StichprobenVerzeichnisEinlesen(ordner, maske);
}

void TStichListenFrame::ListeSpeichernKlick() {
    const QString datei = ListenDateiWaehlen(false);
    if (datei.isEmpty() || !UeberschreibenBestaetigen(datei)) return;
    StichprobenlisteSpeichern(datei);
}

void TStichListenFrame::ListeLadenKlick() {
    const QString datei = ListenDateiWaehlen(true);
    if (!datei.isEmpty()) StichprobenlisteLaden(datei);
}

// The page is recognised by its title, which must be exactly "Stichprobe: " followed by the short
// name. Deleting the page widget also takes its tab out of the page control.
void TStichListenFrame::ErgebnisseiteFreigeben(const QString& kurzname) {
    if (!InternPageControl) return;
    if (QWidget* seite = SeiteMitTitel(InternPageControl, QStringLiteral("Stichprobe: ") + kurzname))
        delete seite;
}

// Removes either the selected sample or all of them. With fewer than 2 samples or no valid current
// one, a yes/no question offers to remove all. Otherwise the dialog decides: with 3 samples and
// index 1 current, 65 removes that one and 71 empties the list.
void TStichListenFrame::EntfernenKlick() {
    if (StichprobenlisteAnzahl <= 0) return;
    // Called for its effect: a sample selected in the tree becomes the current one, to which the
    // question below refers. The result is not needed, since `AktStichNummer` is checked next.
    StichAusListeLesen();
    bool alle = true;
    if (StichprobenlisteAnzahl < 2 || !IndexGueltig(AktStichNummer)) {
        if (!FrageJaNein(QStringLiteral("Keine Stichprobe ausgewählt,\r\nalle Stichproben aus Liste entfernen ?")))
            return;
    } else {
        const QString kurz = Stichprobenliste[static_cast<size_t>(AktStichNummer)]->ReadDatenQuelleKurz();
        Word ergebnis = 65;
        KritDialogAnzeigen(QStringLiteral("Entfernen aus Stichprobenliste von ?"),
                           QStringLiteral("Ausgewählter Stichprobe: ") + kurz,
                           QStringLiteral("Allen Stichproben"), QString(), QString(), QString(), 65,
                           71, 0, 0, 0, ergebnis, 2);
        // Any other result counts as cancelled and leaves the list as it is.
        if (ergebnis != 65 && ergebnis != 71) return;
        alle = ergebnis == 71;
        if (!alle) {
            if (Analyse_Zu_Stichprobe_Vorhanden(true)) return;
            ErgebnisseiteFreigeben(kurz);
        }
    }
    // The result pages go before the samples, because their titles are formed from the names of
    // samples still in the list.
    if (alle)
        for (int i = 0; IndexGueltig(i); ++i)
            ErgebnisseiteFreigeben(Stichprobenliste[static_cast<size_t>(i)]->ReadDatenQuelleKurz());
    // The remembered numbers refer to the old list. The refill below sets the first one anew, and
    // the second if there is a calculation list; the third stays -1 until a node is chosen again.
    StichprobenobjektNummerMerk = BerechnungsObjektNummerMerk = AktuelleBerechnungsObjektNummer = -1;
    StichprobenEntfernen(alle);
    StichListeAktualisieren(false);
}

void TStichListenFrame::GrenzenKlick() {
    if (!StichprobeEingelesen()) {
        Meldung(QStringLiteral("Es ist keine Stichprobe eingelesen !"), 1);
        return;
    }
    StichprobenbegrenzungAusfuehren(false);
}

// A frame that already exists is renamed, inserted and adapted again, but not set up a second
// time. The arguments for mode, fixed pages, calculation list and result pages have an effect just
// on the first call.
TStichListenFrame* StichprobenlisteAnlegen(bool mitLoeschen, int festeSeiten,
                                           TBerechnungsliste* liste, QWidget* eltern,
                                           TStichListenFrame*& frame, QTabWidget* seiten) {
    const bool neu = !frame;
    if (neu) frame = new TStichListenFrame(eltern);
    frame->setObjectName(FrameNameNachBehaelter(QStringLiteral("Stichprobenliste"), eltern));
    if (eltern) eltern->resize(280, eltern->height());
    FrameEinsetzen(frame, eltern, false);
    if (neu) frame->Einrichten(mitLoeschen, festeSeiten, liste, seiten);
    FrameAnpassen(frame);
    return frame;
}
