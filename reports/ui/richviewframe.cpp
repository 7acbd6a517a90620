/*
 * Builds a report editor as a tabbed widget: the text editor with its bars on the first tab, a
 * chart on the second, and further pages appended by title through seiten_. The text lives in
 * bericht_, which the editor only displays, so most methods change the document through the RV
 * functions and leave the display to follow. Editing commands belong to rvAktionen, which is
 * shared between frames and works on one target editor at a time; a frame must make its editor the
 * target before it triggers a command. Chart methods pair each TGrafikFrame with its own series
 * table from Linien(). RVFrameAnlegen is the entry point that creates a frame, runs FormCreate and
 * empties it.
 */
#include "richviewframe.h"

#include "dialoglauf.h"
#include "formanpassung.h"
#include "grafikaussehen.h"
#include "grafikframe.h"
#include "grafzeichnen.h"
#include "tabellengrafikfenster.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "reportdokument.h"
#include "reportexport.h"
#include "reporttext.h"
#include "rtfleser.h"
#include "rtfschreiber.h"
#include "rvaktionen.h"
#include "rvlineal.h"
#include "schriftpass.h"
#include "stringtabelle.h"
#include "zahleingabe.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

// Until the program supplies a builder, the fallback returns null. AufSeite ignores null, so the
// page is still created but stays empty.
Port<QWidget*(QWidget*)> KomplexGrafikFrameAnlegen("KomplexGrafikFrameAnlegen",
                                                   PortBedarf::Programm,
                                                   [](QWidget*) -> QWidget* { return nullptr; });
Port<QWidget*(QWidget*, const QString&)>
    KennwerteFrameAnlegen("KennwerteFrameAnlegen", PortBedarf::Programm,
                          [](QWidget*, const QString&) -> QWidget* { return nullptr; });
// The signal for a font name or size that cannot be applied.
Port<void()> ReportPiepen("ReportPiepen", PortBedarf::Vorgabe, [] { QApplication::beep(); });
// Opens the target as given; LinkFolgen checks it and asks the user before coming here.
Port<bool(const QString&)> ReportLinkOeffnen("ReportLinkOeffnen", PortBedarf::Vorgabe,
                                             [](const QString& ziel) {
                                                 return QDesktopServices::openUrl(QUrl(ziel));
                                             });

namespace {

// Counts the frames created by RVFrameAnlegen during the program run and never goes down, so
// object names such as "RVFrame3" are not reused after a frame is deleted.
int rvFrameZaehler = 0;

// A widget put onto a page, filling it below what is there already.
void AufSeite(QWidget* seite, QWidget* w) {
    if (!seite || !w) return;
    // setParent() hides a widget, hence the show() at the end; an unchanged parent is left alone.
    if (w->parentWidget() != seite) w->setParent(seite);
    QLayout* l = seite->layout();
    if (!l) {
        l = new QVBoxLayout(seite);
        l->setContentsMargins(0, 0, 0, 0);
    }
    // A second call for the same widget does not insert it again.
    if (l->indexOf(w) < 0) l->addWidget(w);
    w->show();
}

} // namespace

// The order matters: the shared actions must exist before MenuesAufbauen and the connections use
// rvAktionen, and the font boxes must exist before MenuesAufbauen puts them into ToolBar2.
TRichViewFrame::TRichViewFrame(QWidget* parent)
    : QWidget(parent), bericht_(std::make_unique<TReportDokument>()), seiten_(*this) {
    RVAktionenAnlegen();
    bericht_->Dokument().setUndoRedoEnabled(true);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    haupt->addWidget(PageControl1);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    // The editor is tab 0 and the chart tab 1. GrafikTabZeigen and RVFrameAnlegen address the
    // chart tab by that number, so appended pages have to come after these two.
    PageControl1->addTab(TabSheet1, QStringLiteral("Editor"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Grafik"));

    auto* editorLayout = new QVBoxLayout(TabSheet1);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    editorLayout->setSpacing(0);
    RichMainMenu = new QMenuBar(TabSheet1);
    RichMainMenu->setObjectName(QStringLiteral("RichMainMenu"));
    editorLayout->addWidget(RichMainMenu);

    PanelTB = new QWidget(TabSheet1);
    PanelTB->setObjectName(QStringLiteral("PanelTB"));
    auto* tb = new QVBoxLayout(PanelTB);
    tb->setContentsMargins(0, 0, 0, 0);
    tb->setSpacing(0);
    ToolBar2 = new QToolBar(QStringLiteral("Formatting"), PanelTB);
    ToolBar1 = new QToolBar(QStringLiteral("Main"), PanelTB);
    ToolBar3 = new QToolBar(QStringLiteral("Table"), PanelTB);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));
    auto* leisten = new QHBoxLayout;
    leisten->setContentsMargins(0, 0, 0, 0);
    leisten->addWidget(ToolBar1);
    leisten->addWidget(ToolBar3);
    leisten->addStretch(1);
    tb->addWidget(ToolBar2);
    tb->addLayout(leisten);
    RVRuler1 = new TRVLineal(PanelTB);
    tb->addWidget(RVRuler1);
    editorLayout->addWidget(PanelTB);

    PanelToolbar = new QWidget(TabSheet1);
    PanelToolbar->setObjectName(QStringLiteral("PanelToolbar"));
    auto* zusatz = new QHBoxLayout(PanelToolbar);
    zusatz->setContentsMargins(0, 0, 0, 0);
    ZusatzToolBarN = new QToolBar(PanelToolbar);
    ZusatzToolBarN->setObjectName(QStringLiteral("ZusatzToolBarN"));
    zusatz->addWidget(ZusatzToolBarN);
    zusatz->addStretch(1);
    auto* zoomLabel = new QLabel(StringTabellenText("Zoom-Faktor"), PanelToolbar);
    zusatz->addWidget(zoomLabel);
    cmbZoom = new QComboBox(PanelToolbar);
    cmbZoom->setObjectName(QStringLiteral("cmbZoom"));
    cmbZoom->setToolTip(StringTabellenText("Zoom-Faktor"));
    cmbZoom->addItems(ZoomEintraege());
    cmbZoom->setCurrentIndex(0);
    zusatz->addWidget(cmbZoom);
    editorLayout->addWidget(PanelToolbar);

    // The editor works on the document inside bericht_, so bericht_ has to outlive it.
    RichViewEdit1 = new TRVEdit(*bericht_, TabSheet1);
    editorLayout->addWidget(RichViewEdit1, 1);
    auto* quelle = new QWidget(TabSheet1);
    quelle->setObjectName(QStringLiteral("QuellPanel"));
    quelle->hide();
    editorLayout->addWidget(quelle);

    cmbFont = new QComboBox(this);
    cmbFont->setObjectName(QStringLiteral("cmbFont"));
    cmbFont->setEditable(true);
    // A typed name is only looked up and never becomes a new list entry.
    cmbFont->setInsertPolicy(QComboBox::NoInsert);
    cmbFont->addItems(QFontDatabase::families());
    cmbFont->setMinimumContentsLength(14);
    cmbFontSize = new QComboBox(this);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    cmbFontSize->setEditable(true);
    cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
    cmbFontSize->addItems(SchriftGroessenListe());
    cmbFontSize->setMinimumContentsLength(3);

    MenuesAufbauen();

    // The activated signal comes only from a choice by the user. ZoomSetzen and
    // SchriftBoxenAktualisieren can therefore set the boxes from code without starting these
    // handlers again.
    connect(cmbZoom, &QComboBox::activated, this, [this](int i) { ZoomSetzen(i); });
    connect(cmbFont, &QComboBox::activated, this, [this] { SchriftNameUebernehmen(); });
    connect(cmbFontSize, &QComboBox::activated, this, [this] { SchriftGroesseUebernehmen(); });
    // The filter on the line edits catches Enter and the loss of focus, which apply typed text
    // that was not picked from the list.
    cmbFont->lineEdit()->installEventFilter(this);
    cmbFontSize->lineEdit()->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(ToolBar1), static_cast<QWidget*>(ToolBar2),
                       static_cast<QWidget*>(ToolBar3), static_cast<QWidget*>(RichMainMenu),
                       static_cast<QWidget*>(ZusatzToolBarN)})
        w->installEventFilter(this);
    connect(RichViewEdit1, &QTextEdit::currentCharFormatChanged, this,
            [this] { SchriftBoxenAktualisieren(); });
    // With several frames open, only the one whose editor is the current target may refresh the
    // state of the shared actions; the ruler belongs to this frame and follows its cursor in any
    // case.
    connect(RichViewEdit1, &QTextEdit::cursorPositionChanged, this, [this] {
        if (rvAktionen && rvAktionen->Ziel() == RichViewEdit1) rvAktionen->Aktualisieren();
        LinealAktualisieren();
    });
    connect(RichViewEdit1, &TRVEdit::LinkGeklickt, this, [this](const QString& z) { LinkFolgen(z); });
    // The signal goes out for whichever editor loaded or saved a file, so each frame picks out its
    // own.
    connect(rvAktionen, &TRVAktionen::DokumentDateiGeaendert, this,
            [this](TRVEdit* e, const QString& datei, bool neu) {
                if (e == RichViewEdit1) TitelSetzen(datei, neu);
            });
    // The first frame becomes the target at once; a later one leaves the existing target alone
    // until it is used.
    if (!rvAktionen->Ziel()) rvAktionen->ZielSetzen(RichViewEdit1);
    TitelSetzen(QStringLiteral("Untitled.rvf"), true);
}

// Deleting the tabs here, while the members still exist, also matters for linien_: a chart frame
// that goes with them emits destroyed(), and the handler set in Linien() then erases its entry
// from that map. Left to the base class, the children would be deleted after the map is gone.
TRichViewFrame::~TRichViewFrame() {
    // The pages and the editor go before the document they show.
    delete PageControl1;
    PageControl1 = nullptr;
}

// Fills the menu bar, the pop-up menu and the tool bars from two sources: shared actions fetched
// by name from rvAktionen, and actions owned by this frame whose handlers work on this frame
// directly.
void TRichViewFrame::MenuesAufbauen() {
    auto* m = rvAktionen;
    const auto a = [m](const char* name) { return m->Aktion(QString::fromLatin1(name)); };
    // Makes an action owned by the frame; wer is the handler run when it is triggered.
    const auto eigene = [this](const QString& text, const char* name, auto wer) {
        auto* act = new QAction(text, this);
        act->setObjectName(QString::fromLatin1(name));
        connect(act, &QAction::triggered, this, wer);
        return act;
    };
    Schalteranzeigen1 = eigene(StringTabellenText("Schalter anzeigen"), "Schalteranzeigen1",
                               [this] { SchalterAnzeigen(); });
    Schalteranzeigen1->setCheckable(true);
    Linealanzeigen1 = eigene(StringTabellenText("Lineal anzeigen"), "Linealanzeigen1",
                             [this] { LinealAnzeigen(); });
    Linealanzeigen1->setCheckable(true);
    // setChecked() does not emit triggered, so the handler does not run here and the ruler stays
    // as it was built.
    Linealanzeigen1->setChecked(true);
    auto* oben = eigene(StringTabellenText("Schalter oben"), "Schalteroben1",
                        [this] { SchalterPosition(true); });
    auto* unten = eigene(StringTabellenText("Schalter unten"), "Schalterunten1",
                         [this] { SchalterPosition(false); });
    auto* export1 = eigene(StringTabellenText("Erweiterter Export"), "ErweiterterExport1",
                           [this] { ErweiterterExport(); });
    auto* schrift = eigene(StringTabellenText("Font"), "Font2", [this] { SchriftStilDialog(); });
    auto* muster = eigene(StringTabellenText("Musterbeispiel laden"), "Musterbeispielladen1", [] {});
    // Asks before erasing, with the title of the editor tab as the heading of the question.
    auto* loeschen = eigene(StringTabellenText("Alle Einträge komplett löschen"), "ToolButton81",
                            [this] { ReportLoeschen(PageControl1->tabText(0), true); });
    auto* anfang = eigene(StringTabellenText("Zum Dokumentanfang"), "ToolButton82",
                          [this] { GeheZumDokumentenAnfang(); });
    auto* ende = eigene(StringTabellenText("Zum Dokumentende"), "ToolButton83",
                        [this] { GeheZumDokumentenEnde(); });
    // The document is laid out before the selection is made.
    auto* alles = eigene(StringTabellenText("Alles markieren"), "ToolButton84", [this] {
        RVFormatieren(*bericht_);
        RichViewEdit1->selectAll();
    });
    // The property goes back to 0 before FrameAnpassen, the same order that RVFrameAnlegen uses
    // after FormCreate has set it to 1.
    auto* aktualisieren = eigene(StringTabellenText("Anzeige aktualisieren"), "ToolButton87", [this] {
        TabSeitenFontAnpassen();
        setProperty("DurmexAngepasst", 0);
        FrameAnpassen(this);
    });

    // Builds the same tree into a QMenuBar or a QMenu, which is why the parameter is generic. Both
    // trees hold the same QAction objects, so a check mark or a disabled state shows in both.
    const auto baum = [&](auto* ziel) {
        QMenu* datei = ziel->addMenu(StringTabellenText("RTF-Editor"));
            for (const char* n : {"rvActionNew1", "rvActionOpen1", "rvActionSave1", "rvActionSaveAs1"})
            datei->addAction(a(n));
        datei->addAction(a("rvActionInsertFile1"));
        datei->addAction(muster);
        datei->addSeparator();
        datei->addAction(export1);
        datei->addAction(a("rvActionExport1"));
        datei->addSeparator();
        for (const char* n : {"rvActionPageSetup1", "rvActionPrintPreview1", "rvActionPrint1",
                              "rvActionQuickPrint1"})
            datei->addAction(a(n));
        datei->addSeparator();
        datei->addAction(a("rvActionBackground1"));
        datei->addSeparator();
        datei->addAction(Schalteranzeigen1);
        datei->addAction(Linealanzeigen1);
        datei->addAction(oben);
        datei->addAction(unten);
        // One menu made of several action categories, with a separator between them and none at
        // the top. "&Absatz", for example, takes three categories and gets two separators when
        // each has actions. The menu is returned so that the caller can append to it, as
        // "&Schrift" does with the font dialog.
        const auto kategorieMenue = [&](const char* titel, const char* name,
                                        std::initializer_list<const char*> kategorien) {
            QMenu* menue = ziel->addMenu(StringTabellenText(titel));
            menue->setObjectName(QString::fromLatin1(name));
            for (const char* k : kategorien) {
                if (!menue->isEmpty()) menue->addSeparator();
                for (const QString& n : m->Kategorie(QString::fromLatin1(k)))
                    menue->addAction(m->Aktion(n));
            }
            return menue;
        };
        kategorieMenue("&Bearbeiten", "mitEdit", {"RVE Edit"});
        kategorieMenue("&Schrift", "mitFont", {"RVE Text"})->addAction(schrift);
        kategorieMenue("&Absatz", "mitPara", {"RVE Paragraph", "RVE List", "RVE BiDi"});
        kategorieMenue("&Einfügen", "mitInsert", {"RVE Insert", "RVE Miscellaneous"});
        kategorieMenue("&Tabelle", "mitTable", {"RVE Table"});
    };
    baum(RichMainMenu);
    ZusatzPopupMenu = new QMenu(this);
    ZusatzPopupMenu->setObjectName(QStringLiteral("ZusatzPopupMenu"));
    baum(ZusatzPopupMenu);

    // A null entry in the list stands for a separator.
    const auto leiste = [&](QToolBar* t, std::initializer_list<const char*> namen) {
        for (const char* n : namen) {
            if (n) t->addAction(a(n));
            else t->addSeparator();
        }
    };
    leiste(ToolBar1, {"rvActionNew1", "rvActionOpen1", "rvActionSave1", nullptr,
                          "rvActionPrint1", "rvActionPrintPreview1", nullptr, "rvActionCut1",
                          "rvActionCopy1", "rvActionPaste1", nullptr, "rvActionUndo1",
                          "rvActionRedo1", nullptr, "rvActionFind1", nullptr,
                          "rvActionInsertPicture1", "rvActionInsertHyperlink1",
                          "rvActionInsertSymbol1"});
    ToolBar2->addWidget(cmbFont);
    ToolBar2->addWidget(cmbFontSize);
    leiste(ToolBar2, {"rvActionFontBold1", "rvActionFontItalic1", "rvActionFontUnderline1",
                          nullptr, "rvActionFontColor1", "rvActionFontBackColor1", nullptr,
                          "rvActionAlignLeft1", "rvActionAlignCenter", "rvActionAlignRight1",
                          "rvActionAlignJustify1", nullptr, "rvActionParaBullets1",
                          "rvActionParaNumbering1", "rvActionIndentDec1", "rvActionIndentInc1",
                          nullptr, "rvActionParaColor1"});
    for (const char* n : {"rvActionInsertTable1", "rvActionTableInsertRowsBelow1",
                          "rvActionTableInsertColRight1", "rvActionTableDeleteRows1",
                          "rvActionTableDeleteCols1", "rvActionTableMergeCells1",
                          "rvActionTableSplitCells1", "rvActionTableProperties1"})
        ToolBar3->addAction(a(n));

    export1->setToolTip(StringTabellenText("Erweiterter Export"));
    ZusatzToolBarN->addAction(export1);
    ZusatzToolBarN->addAction(loeschen);
    ZusatzToolBarN->addAction(anfang);
    ZusatzToolBarN->addAction(ende);
    ZusatzToolBarN->addAction(alles);
    // A separate action without a check mark; each click turns the formatting bars on or off.
    auto* bearbeiten = new QAction(StringTabellenText("Bearbeiten"), this);
    connect(bearbeiten, &QAction::triggered, this, [this] { SchalterAnzeigen(); });
    ZusatzToolBarN->addAction(bearbeiten);
    ZusatzToolBarN->addAction(aktualisieren);
    ToolButton85 = new QToolButton(ZusatzToolBarN);
    ToolButton85->setObjectName(QStringLiteral("ToolButton85"));
    ToolButton85->setToolTip(StringTabellenText("Weitere Optionen"));
    ToolButton85->setText(QStringLiteral("…"));
    ToolButton85->setMenu(ZusatzPopupMenu);
    // The button has no action of its own: a click opens the menu at once.
    ToolButton85->setPopupMode(QToolButton::InstantPopup);
    ZusatzToolBarN->addWidget(ToolButton85);
}

// The second stage of construction, run by RVFrameAnlegen once the frame sits in its container. It
// creates the chart on the second tab, so MyFormDia is usable only from here on.
void TRichViewFrame::FormCreate() {
    setProperty("DurmexAngepasst", 1);
    if (rvAktionen) rvAktionen->Lokalisieren();
    // Without a completer the typed text stays as entered; SchriftNameUebernehmen does the
    // matching itself when the entry is finished.
    cmbFont->setCompleter(nullptr);
    cmbFontSize->setCompleter(nullptr);
    GrafikSeiteAnlegen();
    PageControl1->setCurrentIndex(0);
    GrafikBelegt = false;
}

TReportDokument& TRichViewFrame::Bericht() { return *bericht_; }

int TRichViewFrame::SeitenAnzahl() const { return PageControl1->count(); }

QString TRichViewFrame::SeitenTitel(int index) const { return PageControl1->tabText(index); }

// Appends an empty page with a layout, ready for AufSeite. The page is made current once and the
// editor is then brought back to the front, so adding pages does not take the user away from the
// text.
void TRichViewFrame::SeiteAnhaengen(const QString& name, const QString& titel) {
    auto* seite = new QWidget;
    seite->setObjectName(name);
    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(0, 0, 0, 0);
    PageControl1->addTab(seite, titel);
    PageControl1->setCurrentWidget(seite);
    PageControl1->setCurrentIndex(0);
    SchriftAnpassen(seite, 2);
}

// removeTab() only detaches the page, so it is fetched before and deleted after; its content goes
// with it.
void TRichViewFrame::LetzteSeiteEntfernen() {
    QWidget* seite = PageControl1->widget(PageControl1->count() - 1);
    PageControl1->removeTab(PageControl1->count() - 1);
    delete seite;
}

void TRichViewFrame::GrafikTabZeigen(bool sichtbar) { PageControl1->setTabVisible(1, sichtbar); }

// The title is the key by which seiten_ looks for a page, and a missing page is created. Callers
// therefore need no check of their own before they ask for one.
QWidget* TRichViewFrame::Seite(const QString& titel) {
    return PageControl1->widget(seiten_.SeiteSuchenOderAnlegen(titel));
}

QWidget* TRichViewFrame::AddLeereSeite(const QString& titel) { return Seite(titel); }

// Adds a chart to the page and brings that page to the front, unlike the two methods that follow,
// which leave the current tab to seiten_.
QWidget* TRichViewFrame::AddGrafikSeite(const QString& titel) {
    QWidget* seite = Seite(titel);
    // Starts as null and is filled through the reference parameter.
    TGrafikFrame* grafik = nullptr;
    GrafikFrameErzeugen(grafik, seite);
    AufSeite(seite, grafik);
    PageControl1->setCurrentWidget(seite);
    return grafik;
}

QWidget* TRichViewFrame::AddKomplexGrafik(const QString& titel) {
    // Cleared first, so that NewZVGrafik does not keep pointing to an earlier chart when the
    // builder throws.
    NewZVGrafik = nullptr;
    QWidget* seite = Seite(titel);
    QWidget* frame = KomplexGrafikFrameAnlegen(seite);
    AufSeite(seite, frame);
    NewZVGrafik = frame;
    return frame;
}

// The chart mode is on only while the frame is built. Both ways out switch it off again, the
// exception too, which then goes on to the caller.
QWidget* TRichViewFrame::AddKennwerteSeite(const QString& titel) {
    QWidget* seite = Seite(titel);
    QWidget* frame = nullptr;
    ReportGrafikModus(true);
    try {
        frame = KennwerteFrameAnlegen(seite, StringTabellenText("Zuverlässigkeitsmatrix"));
    } catch (...) {
        ReportGrafikModus(false);
        throw;
    }
    ReportGrafikModus(false);
    AufSeite(seite, frame);
    return frame;
}

void TRichViewFrame::GrafikSeitenLoeschen() { seiten_.GrafikSeitenLoeschen(GrafikSeiteAktiv); }

// Empties text and appended pages together. RVLoeschen, by contrast, clears only the text.
void TRichViewFrame::AllesLoeschen() {
    RVLeeren(*bericht_);
    // The undo steps are dropped as well, so the erased text cannot be brought back with Undo.
    bericht_->Dokument().clearUndoRedoStacks();
    GrafikSeitenLoeschen();
}

QStringList TRichViewFrame::SeitenTitel() const { return seiten_.AddierteTitel(); }

// The report and the editor keep separate positions, so both are moved: RVAnfang handles the one
// used by code that writes into the report, moveCursor the one the user sees.
void TRichViewFrame::GeheZumDokumentenAnfang() {
    RVAnfang(*bericht_);
    RichViewEdit1->moveCursor(QTextCursor::Start);
}

void TRichViewFrame::GeheZumDokumentenEnde() {
    RVEnde(*bericht_);
    RichViewEdit1->moveCursor(QTextCursor::End);
}

void TRichViewFrame::ReportLoeschen(const QString& Reportbezeichnung) {
    ReportLoeschen(Reportbezeichnung, true);
}

// Without Abfrage the contents go at once. With it, only a clear yes erases; closing the question
// or answering no changes nothing.
void TRichViewFrame::ReportLoeschen(const QString& Reportbezeichnung, bool Abfrage) {
    if (Abfrage && Meldung(Reportbezeichnung + QStringLiteral("\r\n") +
                               StringTabellenText("Alle Inhalte komplett löschen ?"),
                           2) != MeldungsErgebnis::Ja)
        return;
    AllesLoeschen();
}

void TRichViewFrame::AddRichviewZeile(const QString& Zeile) { RVAddAufzaehlung(*bericht_, Zeile); }

void TRichViewFrame::RVLoeschen() {
    bericht_->Dokument().clear();
    // The report's caret is set up anew at the start of the emptied document, so the next
    // insertion begins there.
    bericht_->Caret() = QTextCursor(&bericht_->Dokument());
}

bool TRichViewFrame::RTFDateiEinlesen(const QString& RTFDateiname) {
    return ReportLaden(*RichViewEdit1, RTFDateiname);
}

// The shared action works on the current target, which may be the editor of another frame; setting
// the target first makes it open into this one.
void TRichViewFrame::Oeffnen() {
    rvAktionen->ZielSetzen(RichViewEdit1);
    rvAktionen->Aktion(QStringLiteral("rvActionOpen1"))->trigger();
}

// The target is set first for the same reason as in Oeffnen; otherwise another frame's text could
// be saved.
void TRichViewFrame::Speichern() {
    rvAktionen->ZielSetzen(RichViewEdit1);
    rvAktionen->Aktion(QStringLiteral("rvActionSave1"))->trigger();
}

bool TRichViewFrame::RtfLaden(const QString& datei) { return RTFDateiEinlesen(datei); }

bool TRichViewFrame::RtfSpeichern(const QString& datei) { return ReportSpeichern(*RichViewEdit1, datei); }

// Puts the caret at the start of the document and lays it out again; exceptions are swallowed, so
// the caller does not learn of a failure.
void TRichViewFrame::ErsteZeileLoeschen() {
    try {
        GeheZumDokumentenAnfang();
        RVFormatieren(*bericht_);
    } catch (...) {
    }
}

// The break is a property of the last paragraph, not an inserted character: text already in that
// paragraph moves to the new page with it.
void TRichViewFrame::NeueSeiteAmEnde() {
    QTextCursor c(bericht_->Dokument().lastBlock());
    QTextBlockFormat f = c.blockFormat();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.setBlockFormat(f);
}

// Takes the focus only while the frame is embedded in another window, not when it is a window
// itself.
void TRichViewFrame::RTFAktivieren() {
    if (window() != this) RichViewEdit1->setFocus();
}

// Starts after the fixed pages, so only appended pages are adapted, with the same level that
// SeiteAnhaengen uses.
void TRichViewFrame::TabSeitenFontAnpassen() {
    for (int i = FesteSeiten; i < PageControl1->count(); ++i)
        SchriftAnpassen(PageControl1->widget(i), 2);
}

// Brings each page with a chart to the front before its fonts are set, so the last such page is
// the current one afterwards.
void TRichViewFrame::GrafikSeitenAnpassen() {
    for (int i = 0; i < PageControl1->count(); ++i) {
        QWidget* seite = PageControl1->widget(i);
        for (auto* grafik : seite->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Tells which tab and widget are being worked on, and keeps the last pair looked at.
            // The test below runs on this combined text, so the cast decides in the end whether it
            // is a chart frame.
            DiagnoseText = PageControl1->tabText(i) + QStringLiteral(": ") + grafik->objectName();
            if (!DiagnoseText.contains(QStringLiteral("GrafikFrame"))) continue;
            PageControl1->setCurrentIndex(i);
            if (auto* g = qobject_cast<TGrafikFrame*>(grafik)) g->StandardFontTheme(true);
        }
    }
}

void TRichViewFrame::GrafikSeiteAnlegen() {
    GrafikFrameErzeugen(MyFormDia, TabSheet2);
    AufSeite(TabSheet2, MyFormDia);
}

// Gives the series table of a chart frame, creating an empty one on first request. The entry is
// keyed by the frame's address and removed when the frame is destroyed; otherwise a new frame at
// the same address would inherit the old series. The signal is connected only on the first
// request, so there is one connection per frame.
TLinienTabelle& TRichViewFrame::Linien(TGrafikFrame& frame) {
    const auto it = linien_.find(&frame);
    if (it != linien_.end())
        return it->second;
    connect(&frame, &QObject::destroyed, this, [this](QObject* o) { linien_.erase(o); });
    return linien_[&frame];
}

// Starts a new chart on the second tab: axes from the last chart are released and its series table
// is emptied before the titles are set. Without the reset, line numbers of the old chart would
// still be found. Does nothing before FormCreate has made the chart.
void TRichViewFrame::GrafikErstellen(bool XZahlen, const QString& Titel, const QString& TitelX,
                                     const QString& TitelY) {
    if (!MyFormDia)
        return;
    FreieGrafikAchsen(MyFormDia->CustomChart);
    Linien(*MyFormDia) = {};
    // TitelY is passed before TitelX, the reverse of this method's own parameter order.
    GrafikFrameVorbereiten(XZahlen, *MyFormDia, Titel, TitelY, TitelX);
}

// The same start for a chart frame given by the caller, which also sets the standard fonts and
// redraws; GrafikErstellen leaves those two steps out.
void TRichViewFrame::GrafikErstellenAllgemein(TGrafikFrame& TempFormDia, bool XZahlen, const QString& Titel,
                                              const QString& TitelX, const QString& TitelY) {
    FreieGrafikAchsen(TempFormDia.CustomChart);
    Linien(TempFormDia) = {};
    GrafikFrameVorbereiten(XZahlen, TempFormDia, Titel, TitelY, TitelX);
    StandardSchriftenGrafik(TempFormDia.CustomChart);
    TempFormDia.Neuzeichnen();
}

// The short form for the chart on the second tab; without one the call has no effect. The methods
// ending in "Allgemein" take the frame as a parameter and do the work.
void TRichViewFrame::LinieAnlegen(int GrafikArt, const QString& TitelVorgabe, bool durchgehend, bool markieren,
                                  int j, double MinY, double MaxY) {
    if (MyFormDia)
        LinieAnlegenAllgemein(*MyFormDia, GrafikArt, TitelVorgabe, durchgehend, markieren, j, MinY, MaxY, -1);
}

void TRichViewFrame::LinieAnlegenAllgemein(TGrafikFrame& MyCustomChart, int GrafikArt, const QString& TitelVorgabe,
                                           bool durchgehend, bool markieren, int j, double MinY, double MaxY,
                                           int FarbVorgabe) {
    // A negative result means that no line was added, so there is nothing to redraw.
    if (LinieAnlegenModell(MyCustomChart.CustomChart, Linien(MyCustomChart), GrafikArt, TitelVorgabe, durchgehend,
                           markieren, j, MinY, MaxY, FarbVorgabe) >= 0)
        MyCustomChart.Neuzeichnen();
}

// Adds to the line with this number in the table that LinieAnlegen filled, so the line has to be
// created first.
void TRichViewFrame::LinienPunktAddieren(int Liniennummer, const QString& PunktLabel, Extended XWert,
                                         Extended YWert) {
    if (MyFormDia)
        LinienPunktAddierenAllgemein(*MyFormDia, Liniennummer, PunktLabel, XWert, YWert);
}

void TRichViewFrame::LinienPunktAddierenAllgemein(TGrafikFrame& TempFormDia, int Liniennummer,
                                                  const QString& PunktLabel, Extended XWert, Extended YWert) {
    // Each accepted point redraws the chart; a rejected one leaves the picture as it is.
    if (LinienPunktAddierenModell(TempFormDia.CustomChart, Linien(TempFormDia), Liniennummer, PunktLabel, XWert,
                                  YWert))
        TempFormDia.Neuzeichnen();
}

void TRichViewFrame::XAchsenlabelAnpassen(TLabelStil LabelVorgabe) {
    if (MyFormDia)
        XAchsenlabelAnpassenAllgemein(*MyFormDia, LabelVorgabe);
}

void TRichViewFrame::XAchsenlabelAnpassenAllgemein(TGrafikFrame& MyCustomChart, TLabelStil LabelVorgabe) {
    XAchsenlabelAnpassenModell(MyCustomChart.CustomChart, LabelVorgabe);
    MyCustomChart.Neuzeichnen();
}

void TRichViewFrame::ErweiterterExport() {
    ReportExportDialog(bericht_->Dokument(), this, StringTabellenText("Export"));
}

bool TRichViewFrame::Exportieren(const QString& pfad, ReportExportArt art) {
    return ReportExportMitMeldung(bericht_->Dokument(), pfad, art);
}

// Lays the document out for the resolution that belongs to the zoom entry. A dpi of 0 stands for
// the editor's own resolution, and a negative one means that the index has no zoom, which leaves
// everything unchanged.
void TRichViewFrame::ZoomSetzen(int index) {
    const int dpi = ZoomDpi(index);
    if (dpi < 0) return;
    if (cmbZoom->currentIndex() != index) cmbZoom->setCurrentIndex(index);
    dpi_ = dpi;
    QAbstractTextDocumentLayout* layout = bericht_->Dokument().documentLayout();
    if (dpi == 0) {
        layout->setPaintDevice(nullptr);
    } else {
        // The layout keeps only a pointer to the paint device, so the image is a member and not a
        // local variable. One pixel is enough, since only its resolution is read.
        zoomGeraet_ = QImage(1, 1, QImage::Format_RGB32);
        // QImage counts dots per metre: 96 dpi / 0.0254 gives 3780 after rounding.
        zoomGeraet_.setDotsPerMeterX(qRound(dpi / 0.0254));
        zoomGeraet_.setDotsPerMeterY(qRound(dpi / 0.0254));
        layout->setPaintDevice(&zoomGeraet_);
    }
    // Changing the device does not discard line breaks already computed; marking the whole text
    // dirty has it laid out again.
    bericht_->Dokument().markContentsDirty(0, bericht_->Dokument().characterCount());
    RVFormatieren(*bericht_);
    // The ruler scales in percent of its own resolution: 144 dpi on a 96 dpi screen gives 150. At
    // 0 the editor's real resolution stands in, and the max avoids a division by zero.
    const int echt = dpi > 0 ? dpi : RichViewEdit1->logicalDpiY();
    RVRuler1->ZoomSetzen(int(std::lround(echt * 100.0 / std::max(1, RVRuler1->logicalDpiX()))));
    LinealAktualisieren();
    RichViewEdit1->viewport()->update();
}

// The ruler shows the margins that act on the paragraph at the cursor, so page and paragraph
// margins are added: 40 from the page and 20 from the paragraph give 60. It has to run after each
// move of the cursor, because the next paragraph may have other values.
void TRichViewFrame::LinealAktualisieren() {
    const QTextFrameFormat rahmen = bericht_->Dokument().rootFrame()->frameFormat();
    const QTextBlockFormat absatz = RichViewEdit1->textCursor().blockFormat();
    QList<qreal> tabs;
    for (const QTextOption::Tab& t : absatz.tabPositions()) tabs.append(t.position);
    RVRuler1->RaenderSetzen(rahmen.leftMargin() + absatz.leftMargin(),
                            rahmen.rightMargin() + absatz.rightMargin(), tabs);
}

// Shows font and size at the caret in the two boxes. UpdatingCombos is set meanwhile, so that the
// handlers do not take this display for an entry and write it back into the text. The exception is
// caught to make sure that the flag is cleared; left set, it would block both boxes for good.
void TRichViewFrame::SchriftBoxenAktualisieren() {
    UpdatingCombos = true;
    try {
        const TTextStil& stil = ReportStile().Text(StilAmCaret(*RichViewEdit1));
        // A font that is not in the list, for example one not installed here, is still shown by
        // name.
        const int i = cmbFont->findText(stil.schrift.name, Qt::MatchFixedString);
        if (i >= 0) cmbFont->setCurrentIndex(i);
        else cmbFont->setEditText(stil.schrift.name);
        cmbFontSize->setEditText(QString::number(stil.schrift.groesse));
    } catch (...) {
    }
    UpdatingCombos = false;
}

// Applies the font name in the box to the editor, then returns the focus to the text. The
// comparison ignores case, so "arial" finds "Arial" and the spelling of the list is the one
// applied. An unknown name only beeps and leaves the text as it is.
void TRichViewFrame::SchriftNameUebernehmen() {
    if (UpdatingCombos) return;
    const QString text = cmbFont->currentText();
    const int i = cmbFont->findText(text, Qt::MatchFixedString);
    if (i < 0) {
        ReportPiepen();
    } else {
        cmbFont->setCurrentIndex(i);
        SchriftNameAnwenden(*RichViewEdit1, cmbFont->itemText(i));
    }
    RichViewEdit1->setFocus();
}

// Takes the size only if SchriftGroesseLesen accepts the typed text; otherwise it beeps and the
// text keeps its size.
void TRichViewFrame::SchriftGroesseUebernehmen() {
    if (UpdatingCombos) return;
    int groesse = 0;
    if (SchriftGroesseLesen(cmbFontSize->currentText(), groesse))
        SchriftGroesseAnwenden(*RichViewEdit1, groesse);
    else
        ReportPiepen();
    RichViewEdit1->setFocus();
}

// Changes the style entry in use at the caret, not the selected text as the two boxes do.
void TRichViewFrame::SchriftStilDialog() {
    const int nr = StilAmCaret(*RichViewEdit1);
    // A copy, so that cancelling the dialog leaves the style table untouched.
    TTextStil stil = ReportStile().Text(nr);
    QFontDialog dialog(SchriftAlsQFont(stil.schrift), this);
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    if (DialogLauf(dialog) != QDialog::Accepted) return;
    // A QFont carries no colour, so the style's old colour is passed along to be kept.
    stil.schrift = SchriftDatenAusQFont(dialog.selectedFont(), stil.schrift.farbe);
    ReportStile().TextSetzen(nr, stil);
    RVFormatieren(*bericht_);
}

// Flips the check mark first and then lets the formatting bars follow it. RVFrameAnlegen relies on
// this and sets the opposite state before the call.
void TRichViewFrame::SchalterAnzeigen() {
    Schalteranzeigen1->setChecked(!Schalteranzeigen1->isChecked());
    PanelTB->setVisible(Schalteranzeigen1->isChecked());
    RVRuler1->setVisible(!PanelTB->isHidden());
}

void TRichViewFrame::LinealAnzeigen() {
    Linealanzeigen1->setChecked(!Linealanzeigen1->isChecked());
    RVRuler1->setVisible(Linealanzeigen1->isChecked());
}

// Moves the formatting bars within the editor's layout. Position 1 is just below the menu bar; the
// count, taken after the removal, is the end below the text.
void TRichViewFrame::SchalterPosition(bool oben) {
    auto* l = static_cast<QVBoxLayout*>(TabSheet1->layout());
    l->removeWidget(PanelTB);
    l->insertWidget(oben ? 1 : l->count(), PanelTB);
    RTFAktivieren();
}

// If building the title fails, the previous one stays, and loading or saving goes on undisturbed.
void TRichViewFrame::TitelSetzen(const QString& datei, bool neu) {
    try {
        titel_ = ReportDokumentTitel(datei, neu);
        setWindowTitle(titel_);
    } catch (...) {
    }
}

// Links come out of the document, so a click does not open them directly. ReportLinkErlaubt
// decides first, and a refused target is only shown; an allowed one opens after the user has
// agreed to the address displayed.
void TRichViewFrame::LinkFolgen(const QString& ziel) {
    if (!ReportLinkErlaubt(ziel)) {
        Meldung(StringTabellenText("Dieser Verweis wird nicht geöffnet:") + QStringLiteral("\r\n") + ziel, 0);
        return;
    }
    if (FrageJaNein(StringTabellenText("Verweis öffnen?") + QStringLiteral("\r\n") + ziel))
        ReportLinkOeffnen(ziel);
}

// Watches the bars and the two line edits. Only Enter in a font box is consumed; other events pass
// on after the handling here.
bool TRichViewFrame::eventFilter(QObject* o, QEvent* e) {
    // A press on a watched bar makes this frame's editor the target of the shared actions. The
    // line edits are left out, so clicking into a font box does not switch the target.
    if (e->type() == QEvent::MouseButtonPress && rvAktionen && !qobject_cast<QLineEdit*>(o))
        rvAktionen->ZielSetzen(RichViewEdit1);
    if (e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (o == cmbFont->lineEdit()) SchriftNameUebernehmen();
            else if (o == cmbFontSize->lineEdit()) SchriftGroesseUebernehmen();
            else return QWidget::eventFilter(o, e);
            // Returning true keeps Enter from the combo box, which would otherwise react to it as
            // well.
            return true;
        }
    }
    // The comparison with the style at the caret keeps a box that was merely visited from changing
    // the text. While the boxes are being filled by code, losing the focus is ignored.
    if (e->type() == QEvent::FocusOut && !UpdatingCombos) {
        // Leaving a box applies what it shows, as a click does.
        if (o == cmbFont->lineEdit() && cmbFont->currentText() != ReportStile().Text(StilAmCaret(*RichViewEdit1)).schrift.name)
            SchriftNameUebernehmen();
        else if (o == cmbFontSize->lineEdit() &&
                 cmbFontSize->currentText() != QString::number(ReportStile().Text(StilAmCaret(*RichViewEdit1)).schrift.groesse))
            SchriftGroesseUebernehmen();
    }
    return QWidget::eventFilter(o, e);
}

// Creates the frame if the pointer is null and stores it there; an existing one is reused. In both
// cases it comes back empty, so text and appended pages of a reused frame are lost.
void RVFrameAnlegen(TRichViewFrame*& frame, QWidget* seite, bool schalterAusblenden,
                    bool grafikSeite) {
    SanduhrAn();
    // The destructor turns the wait cursor off on each way out, including an exception while the
    // frame is being built.
    struct Zurueck {
        ~Zurueck() { SanduhrAus(); }
    } zurueck;
    if (!frame) {
        frame = new TRichViewFrame(seite);
        frame->setObjectName(QStringLiteral("RVFrame") + QString::number(++rvFrameZaehler));
        FrameEinsetzen(frame, seite, true);
        RVSchriftenSetzen();
        frame->Bericht().RVSpeicherPfad.clear();
        // SchalterAnzeigen flips the mark, so it is preset to the opposite: with
        // schalterAusblenden true it goes from checked to unchecked and the bars end up hidden;
        // with false they are shown.
        frame->Schalteranzeigen1->setChecked(schalterAusblenden);
        frame->SchalterAnzeigen();
        frame->GrafikSeiteAktiv = grafikSeite;
        frame->PageControl1->setTabVisible(1, grafikSeite);
        frame->FormCreate();
        // Takes only the background out of the page format; margins and the other properties are
        // written back as they were.
        frame->RichViewEdit1->document()->rootFrame()->setFrameFormat([&] {
            QTextFrameFormat f = frame->RichViewEdit1->document()->rootFrame()->frameFormat();
            f.clearBackground();
            return f;
        }());
        // FormCreate has set the property to 1, so it is reset before FrameAnpassen runs below.
        frame->setProperty("DurmexAngepasst", 0);
        // Choosing the current entry again looks redundant, but it is what first gives the layout
        // its resolution and the ruler its scale.
        frame->ZoomSetzen(frame->cmbZoom->currentIndex());
        FrameAnpassen(frame);
    }
    frame->AllesLoeschen();
}

// The number of frames created so far, not of those still open.
int RVFrameZaehler() { return rvFrameZaehler; }

// Makes a new frame on each call, with the formatting bars hidden and without the chart tab.
QWidget* RVFrameErzeugen(QWidget* behaelter) {
    TRichViewFrame* frame = nullptr;
    RVFrameAnlegen(frame, behaelter, true, false);
    // The window's registry puts the frame into its container itself.
    if (behaelter && behaelter->layout()) behaelter->layout()->removeWidget(frame);
    return frame;
}
