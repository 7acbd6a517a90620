/*
 * Builds the main window in code, creates the program's frames into its pages and passes commands,
 * page changes and numbered messages on to them. A command runs from its `QAction` through
 * `Befehl`, which catches errors, to `Ausfuehren`; a numbered message arrives in `event` and is
 * distributed from there. Frames are reached by their field name through `dienst`, so such a call
 * needs the frame to exist. The flags `erzeugt_` and `geschlossen_`, together with the global
 * `StartAbgeschlossen`, hold back work that would reach frames too early or too late. The first
 * showing restores the last session, and `SchliessenAbfrage` saves it and then frees the frames.
 */
#include "hauptfenster.h"

#include "dialoglauf.h"
#include "fensteranbindung.h"
#include "fenstergroesse.h"
#include "filtersicherung.h"
#include "formanpassung.h"
#include "hauptdienste.h"
#include "homeordner.h"
#include "inidatei.h"
#include "mail.h"
#include "meldung.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "programmablauf.h"
#include "protokoll.h"
#include "reportseiten.h"
#include "ribbon.h"
#include "rtfleser.h"
#include "rtfschreiber.h"
#include "schriftpass.h"
#include "skalierung.h"
#include "skinhelfer.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "stoppuhr.h"
#include "stringtabelle.h"
#include "wartefenster.h"
#include "werkzeuge.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

const QString Optionen = QStringLiteral("Optionen");

// The main window whose messages the bus delivers; one at a time.
TDurMexMain* NachrichtenFenster = nullptr;

// `SP_CustomBase` stands for "no icon": `AktionenAnlegen` tests for it and leaves such an action
// without a picture. A new action that is not listed here falls to that default.
QStyle::StandardPixmap Symbol(THauptAktion a) {
    using A = THauptAktion;
    switch (a) {
    case A::Analyse: return QStyle::SP_MediaPlay;
    case A::Home: return QStyle::SP_DirHomeIcon;
    case A::StichprobeEinlesen: return QStyle::SP_DialogOpenButton;
    case A::DatenblattEinlesen: return QStyle::SP_ArrowDown;
    case A::NeuesDatenblatt: return QStyle::SP_FileIcon;
    case A::DatenblattEntfernen: return QStyle::SP_DialogDiscardButton;
    case A::AlleDatenblaetterWeg: return QStyle::SP_DialogNoButton;
    case A::StichprobeSichern:
    case A::ArbeitsmappeSpeichern:
    case A::ReportSpeichern: return QStyle::SP_DialogSaveButton;
    case A::ArbeitsmappeLaden:
    case A::ReportLaden: return QStyle::SP_DirOpenIcon;
    case A::ReportLoeschen:
    case A::DateilisteLoeschen: return QStyle::SP_TrashIcon;
    case A::Begrenzen: return QStyle::SP_ToolBarHorizontalExtensionButton;
    case A::VerteilungsGrafik: return QStyle::SP_FileDialogContentsView;
    case A::Vorgaben: return QStyle::SP_FileDialogDetailedView;
    case A::Standardvorgaben:
    case A::Standardansicht:
    case A::StandardansichtPanels: return QStyle::SP_BrowserReload;
    case A::Ersatzteilplanung: return QStyle::SP_DriveHDIcon;
    case A::Internet: return QStyle::SP_DriveNetIcon;
    case A::Update: return QStyle::SP_ArrowUp;
    case A::ProtokollSenden: return QStyle::SP_ArrowForward;
    case A::Arbeitspfad: return QStyle::SP_DirIcon;
    case A::Testfehler: return QStyle::SP_MessageBoxWarning;
    case A::ProgrammReset: return QStyle::SP_DialogResetButton;
    case A::MinimaleGroesse: return QStyle::SP_TitleBarNormalButton;
    case A::Info: return QStyle::SP_MessageBoxInformation;
    case A::Hilfe: return QStyle::SP_DialogHelpButton;
    case A::Ende: return QStyle::SP_DialogCloseButton;
    case A::Programmprotokoll: return QStyle::SP_FileDialogInfoView;
    default: return QStyle::SP_CustomBase;
    }
}

// A container that fills its place; frames are created into it.
QWidget* Flaeche(const QString& name, QWidget* eltern) {
    auto* w = new QWidget(eltern);
    w->setObjectName(name);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    return w;
}

} // namespace

THauptSeiten::THauptSeiten(QWidget* eltern) : QTabWidget(eltern) {
    // The static initialiser registers the look rule once, however many objects are created. The
    // rule works on the widget it is given and holds no pointer to this object. The cast to void
    // only keeps the compiler from reporting an unused variable.
    static const bool regel = [] {
        LookRegelRegistrieren("THauptSeiten", [](QWidget* w) { SchriftAnpassen(w, 2); });
        return true;
    }();
    (void)regel;
    setObjectName(QStringLiteral("cxPageControl1"));
    setTabPosition(QTabWidget::South);
    setDocumentMode(true);
    tabBar()->setExpanding(false);
}

TDurMexMain::TDurMexMain(const QStringList& argumente, QWidget* eltern) : QMainWindow(eltern) {
    setObjectName(QStringLiteral("DurMexMain"));
    setWindowTitle(ProduktName);
    QGuiApplication::setApplicationDisplayName(ProduktName);
    WarteFensterAnzeige = [](const QString& titel, const QString& text) {
        WarteFensterZeigen(titel, text, false);
    };
    // The run driver has to exist before the pages are built, because the protocol page shows the
    // document that `Lauf` owns.
    Lauf = std::make_unique<AnalyseLaufSteuerung>(*this);
    // Ribbon and status bar look the actions up in `aktionen_`, so the table is filled before
    // `OberflaecheBauen`.
    AktionenAnlegen();
    OberflaecheBauen();
    resize(1100, 760);
    // Set before the frames are created, so code that runs during their creation and reads
    // `HauptFormular` finds this window.
    HauptFormular = this;
    RahmenErzeugen(argumente);
    SkinFormAnpassen(this, true, false);
    // Comes last because the installed handler asks the frame `MyTLX_Pro_Frame`, which
    // `RahmenErzeugen` has created by now.
    NachrichtenAnschliessen(true);
}

TDurMexMain::~TDurMexMain() {
    // After a normal close `SchliessenAbfrage` has already disconnected, and this second call
    // returns at once because `NachrichtenFenster` no longer points here.
    NachrichtenAnschliessen(false);
    // The protocol document goes with the run driver, before the page's editor.
    ProtokollRichViewEdit->setDocument(new QTextDocument(ProtokollRichViewEdit));
    // Cleared only if it still points here, so a window that has taken its place stays registered.
    if (HauptFormular == this) HauptFormular = nullptr;
}

void TDurMexMain::NachrichtenAnschliessen(bool an) {
    if (an) {
        NachrichtenFenster = this;
        // The handler captures nothing and goes through the global pointer. Once that is null it
        // returns an empty string and does not touch a destroyed window.
        MethodenString.installieren([](bool lang) {
            return NachrichtenFenster ? NachrichtenFenster->Rahmen
                                            .dienst<TProjektRahmenDienst>(QStringLiteral("MyTLX_Pro_Frame"))
                                            .MethodenString(lang)
                                      : QString();
        });
        return;
    }
    // A window that is not the registered one must not remove the handler of the one that is.
    if (NachrichtenFenster != this) return;
    NachrichtenFenster = nullptr;
    MethodenString.zuruecksetzen();
}

bool TDurMexMain::event(QEvent* e) {
    // Other events go to the base class. The program's own type counts as handled even when it is
    // dropped below, so it is not passed on.
    if (e->type() != TNachrichtEvent::Typ()) return QMainWindow::event(e);
    // Numbered messages count only between the end of the creation and the closing; a
    // handler's error stays here and the sender goes on.
    if (erzeugt_ && !geschlossen_) {
        try {
            HauptfensterNachrichtVerteilen(static_cast<TNachrichtEvent*>(e)->Nummer(), *this);
        } catch (const std::exception& f) {
            DiagnoseTextSetzen(QString::fromUtf8(f.what()));
        } catch (...) {
        }
    }
    return true;
}

void TDurMexMain::AktionenAnlegen() {
    for (const TBefehl& b : Befehle()) {
        auto* a = new QAction(EinzeiligerText(b.caption), this);
        a->setObjectName(b.name);
        if (!b.hinweis.isEmpty())
            a->setToolTip(QString(b.hinweis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        if (!b.taste.isEmpty()) {
            a->setShortcut(QKeySequence(b.taste));
            a->setShortcutContext(Qt::WindowShortcut);
        }
        const QStyle::StandardPixmap s = Symbol(b.aktion);
        if (s != QStyle::SP_CustomBase) a->setIcon(style()->standardIcon(s));
        // The value is copied so that the handler holds the command itself and not a reference to
        // the loop's table entry.
        const THauptAktion aktion = b.aktion;
        connect(a, &QAction::triggered, this, [this, aktion] { Befehl(aktion); });
        addAction(a); // the keys work wherever the focus is in the window
        // The name is the key by which ribbon, status bar and the loop below find the action, so
        // it has to be unique: a second entry with the same name would replace the first.
        aktionen_.insert(b.name, a);
    }
    // Without the explorer the three actions are hidden but stay in the table, so lookups by name
    // still succeed. The names must exist in `Befehle()`, since the result of `value` is used
    // without a test.
    const bool explorer = ExplorerKalenderEingebaut();
    for (const char* name : {"KalenderGesamtreportAction", "KalenderEinzelreportAction", "Programmprotoll"})
        aktionen_.value(QString::fromLatin1(name))->setVisible(explorer);
}

void TDurMexMain::OberflaecheBauen() {
    dxRibbon1 = new TRibbon(aktionen_, this);
    setMenuWidget(dxRibbon1);
    connect(dxRibbon1, &TRibbon::dateiGewaehlt, this, [this](const QString& d) {
        // A file in the recent list may be gone by now. The user then gets a message and nothing
        // is opened.
        if (!DateiVorhanden(d)) {
            MeldungImmer(d + QStringLiteral("\r\n") + StringTabellenText("kann nicht geöffnet werden !"), 1);
            return;
        }
        DateiOeffnen(d, true);
    });
    connect(dxRibbon1->Tabs, &QTabBar::currentChanged, this, [this](int tab) {
        // The tab with index 1 brings its page along. Until the start is complete this is held
        // back, so that setting the tab from code does not move the page.
        if (tab == 1 && StartAbgeschlossen) SeiteZeigen(Seite::Stichproben, QStringLiteral("Excelformat"));
    });
    connect(dxRibbon1->SkinListe, &QComboBox::currentTextChanged, this, &TDurMexMain::SkinSetzen);
    // `activated` reports a choice by the user and not a change made by the program, so refilling
    // the list does not start a sheet search. Choosing the sheet that is already active does
    // nothing.
    connect(dxRibbon1->DatenblattListe, &QComboBox::activated, this, [this](int i) {
        auto& blaetter = dienst<TDatenblattRahmenDienst>("MyFeaturesMainForm");
        if (i >= 0 && i != blaetter.AktivesBlatt())
            blaetter.Blattsuche(dxRibbon1->DatenblattListe->itemText(i));
    });

    auto* zentrum = new QWidget(this);
    auto* spalte = new QVBoxLayout(zentrum);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    cxPageControl1 = new THauptSeiten(zentrum);
    spalte->addWidget(cxPageControl1, 1);

    // There is one pair of side panels for three pages. They start in the Home splitter, and
    // `PanelsVerschieben` carries them to the page that needs them.
    PanelLinks = Flaeche(QStringLiteral("PanelLinks"), zentrum);
    PanelRechts = Flaeche(QStringLiteral("PanelRechts"), zentrum);
    homeMitte_ = Flaeche(QStringLiteral("HomeMitte"), zentrum);
    // Creates an inner tab widget, stores it in the member passed by reference and enters each
    // page in `innenSeiten_` under its caption. `SeiteZeigen` and `Behaelter` look pages up by
    // that text, so a caption may occur only once across the inner tab widgets.
    const auto innen = [this](QTabWidget*& tabs, const char* name, std::initializer_list<const char*> titel) {
        tabs = new QTabWidget;
        tabs->setObjectName(QString::fromLatin1(name));
        tabs->setDocumentMode(true);
        for (const char* t : titel) {
            const QString caption = QString::fromUtf8(t);
            QWidget* w = Flaeche(caption, tabs);
            tabs->addTab(w, caption);
            innenSeiten_.insert(caption, w);
        }
        return tabs;
    };
    // The pages are added in the order of their constants, so a tab's index equals its `Seite`
    // value. `AktiveSeite`, `SeiteZeigen` and the `setTabVisible` calls rely on this, and
    // inserting a tab elsewhere would shift them.
    for (int s = 0; s < Seite::Anzahl; ++s) {
        QWidget* seite = nullptr;
        switch (s) {
        case Seite::Home:
        case Seite::Stichproben:
        case Seite::Report: {
            auto* t = new QSplitter(Qt::Horizontal);
            t->setChildrenCollapsible(false);
            QWidget* mitte = s == Seite::Home ? homeMitte_
                             : s == Seite::Stichproben
                                 ? innen(StichprobenSeiten, "StichprobenSeiten", {"Excelformat", "Textformat"})
                                 : innen(ReportSeiten, "ReportSeiten", {"Gesamtreport", "Einzelreport"});
            if (s == Seite::Home) {
                // The order left, middle, right is what the code that reads or sets three sizes
                // expects: index 1 is the middle, index 2 the right panel. The other two splitters
                // hold just their middle until the panels move in.
                t->addWidget(PanelLinks);
                t->addWidget(mitte);
                t->addWidget(PanelRechts);
                t->setSizes({222, 600, 249});
            } else {
                t->addWidget(mitte);
            }
            // Only the middle has a stretch factor, so a wider window gives its extra room to the
            // content and the side panels keep their width.
            t->setStretchFactor(t->indexOf(mitte), 1);
            teiler_[s] = t;
            seite = t;
            break;
        }
        case Seite::DichteKennwerte:
            seite = innen(DichteSeiten, "DichteSeiten", {"Dichtefunktionen", "Kennwerte"});
            break;
        case Seite::Explorer: {
            auto* t = new QSplitter(Qt::Horizontal);
            explorerLinks_ = Flaeche(QStringLiteral("ExplorerLinks"), t);
            explorerRechts_ = Flaeche(QStringLiteral("ExplorerRechts"), t);
            t->addWidget(explorerLinks_);
            t->addWidget(explorerRechts_);
            seite = t;
            break;
        }
        case Seite::Protokoll: {
            seite = new QWidget;
            auto* zeile = new QHBoxLayout(seite);
            zeile->setContentsMargins(0, 0, 0, 0);
            ProtokollRichViewEdit = new QTextEdit(seite);
            ProtokollRichViewEdit->setObjectName(QStringLiteral("ProtokollRichViewEdit"));
            ProtokollRichViewEdit->setReadOnly(true);
            // The editor shows the document of the run driver without owning it. That is why the
            // destructor gives the editor a new one before `Lauf` goes.
            ProtokollRichViewEdit->setDocument(&Lauf->Protokoll.Dokument());
            zeile->addWidget(ProtokollRichViewEdit, 1);
            auto* bild = new QLabel(seite);
            bild->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(64, 64));
            bild->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
            bild->setMargin(12);
            zeile->addWidget(bild);
            break;
        }
        case Seite::Programmstatus:
            ProgrammstatusMemo = new QPlainTextEdit;
            ProgrammstatusMemo->setObjectName(QStringLiteral("ProgrammstatusMemo"));
            ProgrammstatusMemo->setReadOnly(true);
            seite = ProgrammstatusMemo;
            break;
        default:
            // A page without an inner structure is a plain container without a parent; `addTab`
            // below takes it over.
            seite = Flaeche(SeitenTitel(s), nullptr);
            break;
        }
        seiten_[s] = seite;
        const int i = cxPageControl1->addTab(seite, SeitenTitel(s));
        cxPageControl1->setTabToolTip(i, SeitenHinweis(s));
    }

    // The progress panel and the status-text bar below the pages.
    BalkenPanel = new QWidget(zentrum);
    BalkenPanel->setObjectName(QStringLiteral("BalkenPanel"));
    auto* balken = new QHBoxLayout(BalkenPanel);
    balken->setContentsMargins(6, 3, 6, 3);
    auto* arbeitet = new QLabel(QStringLiteral("Programm arbeitet,\nbitte warten"), BalkenPanel);
    arbeitet->setFrameShape(QFrame::Panel);
    arbeitet->setFrameShadow(QFrame::Raised);
    balken->addWidget(arbeitet);
    ProgressBar1 = new QProgressBar(BalkenPanel);
    balken->addWidget(ProgressBar1, 1);
    LaufLabel = new QLabel(BalkenPanel);
    balken->addWidget(LaufLabel);
    BalkenPanel->hide();
    spalte->addWidget(BalkenPanel);
    Tafel = new QStatusBar(zentrum);
    Tafel->setObjectName(QStringLiteral("Tafel"));
    Tafel->setSizeGripEnabled(false);
    TafelText = new QLabel(Tafel);
    Tafel->addWidget(TafelText, 1);
    // The bar stays hidden until the command `StatusText` finds a text to show.
    Tafel->hide();
    spalte->addWidget(Tafel);
    setCentralWidget(zentrum);

    dxStatusBar = new QStatusBar(this);
    dxStatusBar->setObjectName(QStringLiteral("dxStatusBar"));
    dxStatusBar->setToolTip(QStringLiteral("Aktuelle Stichprobe und\nArbeitsverzeichnis"));
    StatusStichprobe = new QLabel(dxStatusBar);
    StatusStichprobe->setMinimumWidth(400);
    StatusOrdner = new QLabel(dxStatusBar);
    StatusOrdner->setMinimumWidth(300);
    dxStatusBar->addWidget(StatusStichprobe);
    dxStatusBar->addWidget(StatusOrdner, 1);
    auto* umgebung = new QWidget(dxStatusBar);
    umgebung->setObjectName(QStringLiteral("Arbeitsumgebung"));
    umgebung->setToolTip(QStringLiteral("Arbeitsumgebung"));
    auto* knoepfe = new QHBoxLayout(umgebung);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    for (const QString& name : ArbeitsumgebungBefehle()) {
        auto* k = new QToolButton(umgebung);
        // The button shares the `QAction` with the ribbon, so icon, tooltip and enabled state stay
        // equal in both places. The one for the working folder also shows its text.
        k->setDefaultAction(aktionen_.value(name));
        k->setAutoRaise(true);
        k->setToolButtonStyle(name == QStringLiteral("ActionArbeitspfad") ? Qt::ToolButtonTextBesideIcon
                                                                           : Qt::ToolButtonIconOnly);
        knoepfe->addWidget(k);
    }
    dxStatusBar->addPermanentWidget(umgebung);
    setStatusBar(dxStatusBar);

    // Connected after the build because adding the first tab already reports a page change, and
    // `SeiteGewechselt` would then run on a half-built window.
    connect(cxPageControl1, &QTabWidget::currentChanged, this, &TDurMexMain::SeiteGewechselt);
}

// Translates a frame's place into the widget that takes it. Left and right mean the two halves of
// the explorer page there and the movable side panels otherwise; the middle means Home. An entry
// for a page goes into the inner page it names, or into the whole page if it names none.
QWidget* TDurMexMain::Behaelter(const TRahmenEintrag& e) {
    switch (e.platz) {
    case TRahmenPlatz::Links: return e.seite == Seite::Explorer ? explorerLinks_ : PanelLinks;
    case TRahmenPlatz::Rechts: return e.seite == Seite::Explorer ? explorerRechts_ : PanelRechts;
    case TRahmenPlatz::Mitte: return homeMitte_;
    case TRahmenPlatz::Seite: break;
    }
    return e.innenSeite.isEmpty() ? seiten_[e.seite] : innenSeiten_.value(e.innenSeite);
}

void TDurMexMain::RahmenErzeugen(const QStringList& argumente) {
    ribbonDatei_ = HomeVerzeichnis() + QStringLiteral("durmexribbon.ini");
    {
        // The settings are read before the first frame is created, so frames find them in place.
        // The block ends the life of the ini object right after reading.
        TIniDatei ini(ProgrammIniDatei());
        EinstellungenLesenSchreiben(ini, 'R', Einstellungen);
    }
    if (AutoUpdateKontrolle) UpdateSuchen(false);
    const bool explorer = ExplorerKalenderEingebaut();
    const std::vector<TRahmenEintrag> folge = RahmenErzeugungsFolge(explorer);
    // The tile portal first, then the skin list, then the rest in order.
    Rahmen.erzeugen(folge.front(), Behaelter(folge.front()));
    for (const QString& skin : SkinNamen())
        dxRibbon1->SkinListe->addItem(skin);
    ZeitStoppMarke(QStringLiteral("FormCreate Schritt 1"));
    for (size_t i = 1; i < folge.size(); ++i) {
        const TRahmenEintrag& e = folge[i];
        // Some entries want their page in front while their frame is created, so the switch comes
        // before `erzeugen`.
        if (e.seiteAktivieren) SeiteZeigen(e.seite, e.innenSeite);
        Rahmen.erzeugen(e, Behaelter(e));
        // These follow-up steps need the frame just created, so they hang on its field name and
        // not on a position in the list.
        if (e.feld == QStringLiteral("MyTLX_Pro_Frame")) {
            dienst<TProjektRahmenDienst>("MyTLX_Pro_Frame").ProjektOptionenAusblenden();
            const QString start = StartDatei(argumente);
            // A start file is opened only if the recent list accepts it; otherwise the program
            // starts without it.
            if (!start.isEmpty() && LetzteDateiMerken(start)) DateiOeffnen(start, false);
            // With an empty name the saving at closing skips the single report, until a name is
            // set.
            ProEinzelReportNameIntern.clear();
            HilfeKontext = 5;
        } else if (e.feld == QStringLiteral("MyDichteFormFrame")) {
            dienst<TDichteFormRahmenDienst>("MyDichteFormFrame").Kommentarschreiben();
        } else if (e.feld == QStringLiteral("MyOptionsFrame")) {
            dienst<TOptionsRahmenDienst>("MyOptionsFrame").DatenbankOptionenAusblenden();
        } else if (e.feld == QStringLiteral("MyFeaturesMainForm")) {
            dienst<TDatenblattRahmenDienst>("MyFeaturesMainForm").ProjektTabellenLaden();
        }
    }
    if (!explorer) {
        // Hidden, not removed: the tabs behind them keep their index, which has to match the page
        // constants.
        cxPageControl1->setTabVisible(Seite::Explorer, false);
        cxPageControl1->setTabVisible(Seite::Kalender, false);
    }
    cxPageControl1->setTabVisible(Seite::Programmstatus, Entwicklungsumgebung);
    dxRibbon1->LetzteDateienSetzen(Einstellungen.LetzteDateien);
    ZeitStoppMarke(QStringLiteral("FormCreate Ende"));
    // From here on numbered messages are delivered and page changes may reach the frames. Setting
    // it earlier would let both call a frame that does not exist yet.
    erzeugt_ = true;
}

void TDurMexMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Qt sends a show event again whenever the window is shown anew, so the flag limits the start
    // work to the first. It is cleared before the call, so a show event raised during that work
    // does not start it a second time.
    if (ersteAnzeige_) {
        ersteAnzeige_ = false;
        ErsteAnzeige();
    }
}

// An error in the first part skips its remaining steps but not what follows the `catch`. The skin
// is still set, the wait window is still closed and the window still comes to the front.
void TDurMexMain::ErsteAnzeige() {
    try {
        ProgrammprotokollSchritt(QStringLiteral("Programmfenster wird initialisiert"));
        SeiteZeigen(Seite::Home);
        dxRibbon1->Tabs->setCurrentIndex(0);
        FensterEinstellungSichern(true, true, QStringLiteral("KXV_DurMex"), this, QStringLiteral("MainForm"));
        ProgrammprotokollSchritt(QStringLiteral("Initialisierung Programmfenster Schritt 1"));
        dienst<TProjektRahmenDienst>("MyTLX_Pro_Frame").AnzeigeOptionenAbfragen();
        // Gives the right panel 255 pixels and takes the difference from the middle, so the sum
        // stays the same. With 222, 600 and 249 the middle becomes 600 + 249 - 255 = 594 and the
        // right 255, again 1071 in total.
        if (auto* teiler = teiler_[Seite::Home]) {
            QList<int> g = teiler->sizes();
            if (g.size() == 3) {
                g[1] += g[2] - 255;
                g[2] = 255;
                teiler->setSizes(g);
            }
        }
        ReportsLadenSpeichern(true, false);
        ProgrammprotokollSchritt(QStringLiteral("Initialisierung Programmfenster Schritt 2"));
        // Loading the reports has switched pages, so the start page is chosen after it. A page
        // that is hidden in this run, such as the explorer when it is not built in, is replaced by
        // Home.
        int seite = StartSeite(Einstellungen.DU_ActivePageIndex);
        if (!cxPageControl1->isTabVisible(seite)) seite = Seite::Home;
        SeiteZeigen(seite);
        DokumentnameAnzeigen();
        DatenblattListeAktualisieren();
        ProgrammprotokollSchritt(QStringLiteral("Initialisierung Programmfenster Schritt 3"));
        StatusleisteAktualisieren();
        ProgrammprotokollSchritt(QStringLiteral("Initialisierung Programmfenster Schritt 4"));
    } catch (const std::exception& e) {
        DiagnoseTextSetzen(QString::fromUtf8(e.what()));
    }
    dxRibbon1->GruppenZeigen(RibbonTabMerk);
    FilterLaden(this, true);
    SkinFormAnpassen(this, false, true);
    // InitSkins: the stored skin is selected in the list, whose change handler applies it.
    const QString skin = SkinNameGueltig(Einstellungen.StandardSkin);
    // If the list already shows this name, selecting it again sends no change signal, so the skin
    // is applied by a direct call.
    if (dxRibbon1->SkinListe->currentText() == skin) SkinSetzen(skin);
    else dxRibbon1->SkinListe->setCurrentText(skin);
    ProgrammprotokollSchritt(QStringLiteral("Initialisierung Programmfenster Schritt 5"));
    WarteFensterSchliessen();
    // Old and new page are made equal first. `SeiteGewechselt` then brings the display up to date
    // without taking the call for a departure from the Vorgaben page, which would set the options.
    vorherigeSeite_ = AktiveSeite();
    SeiteGewechselt(AktiveSeite());
    raise();
    activateWindow();
    ProgrammprotokollSchritt(QStringLiteral("Programmfenster ist aktiviert"));
    StartzeitProtokollieren();
    if (Entwicklungsumgebung) ProgrammstatusMemo->setPlainText(ZeitStoppBericht());
}

// Both values are written between `BatchBeginn` and `BatchEnde`, so they belong to one batch. The
// target is `ribbonDatei_`, which the command for the working folder computes anew.
void TDurMexMain::RibbonLayoutSchreiben() {
    TIniDatei ini(ribbonDatei_);
    const QString sektion = QStringLiteral("Ribbon");
    ini.BatchBeginn();
    ini.WriteInteger(sektion, QStringLiteral("Tab"), dxRibbon1->Tabs->currentIndex());
    ini.WriteBool(sektion, QStringLiteral("Gruppen"), dxRibbon1->GruppenSichtbar());
    ini.BatchEnde();
}

int TDurMexMain::AktiveSeite() const { return cxPageControl1->currentIndex(); }

// A number outside the pages is ignored. The inner page is given by its caption; if that is
// unknown, the outer page is still shown and its inner tab stays as it was.
void TDurMexMain::SeiteZeigen(int seite, const QString& innen) {
    if (seite < 0 || seite >= Seite::Anzahl) return;
    cxPageControl1->setCurrentIndex(seite);
    if (innen.isEmpty()) return;
    // `QTabWidget` keeps its pages in an inner stack widget, so the tab widget is the grandparent
    // of the page and not its parent.
    if (QWidget* w = innenSeiten_.value(innen))
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
            tabs->setCurrentWidget(w);
}

// Runs after the tab has changed, so the page left behind is known only from `vorherigeSeite_`.
// Each step has its own `try`: a failure when the options are set must not keep the panels from
// moving.
void TDurMexMain::SeiteGewechselt(int seite) {
    if (StartAbgeschlossen && erzeugt_ && !geschlossen_) {
        try {
            // Leaving the Vorgaben page takes over the options entered there. A change between two
            // other pages does not touch them.
            if (vorherigeSeite_ == Seite::Vorgaben && seite != Seite::Vorgaben)
                dienst<TOptionsRahmenDienst>("MyOptionsFrame").OptionenSetzen();
        } catch (...) {
            DiagnoseTextSetzen(QStringLiteral("Fehler bei cxPageControl1PageChanging"));
        }
        try {
            PanelsVerschieben(seite);
        } catch (...) {
            DiagnoseTextSetzen(QStringLiteral("Fehler bei PageControl2Change"));
        }
        if (seite == Seite::Grafik) {
            try {
                dienst<TVerteilungsGrafikRahmenDienst>("MyVerteilungsGrafikFrame").AuswahlNeuZeichnen();
            } catch (...) {
            }
        }
    }
    // Kept up to date during the start too, outside the condition above, so the first change that
    // counts is compared with the right page.
    vorherigeSeite_ = seite;
    DokumentnameAnzeigen();
    if (StartAbgeschlossen && erzeugt_) HilfekontextSetzen();
}

// Moves the one pair of side panels into the splitter of the new page. On a page that has no place
// for them they stay where they were last.
void TDurMexMain::PanelsVerschieben(int seite) {
    if (seite != Seite::Home && seite != Seite::Stichproben && seite != Seite::Report) return;
    QSplitter* t = teiler_[seite];
    // If the left panel is already in this splitter there is nothing to do, so repeated calls for
    // the same page cost little.
    if (!t || t->indexOf(PanelLinks) >= 0) return;
    // The widths are read before the move, because taking the panels out changes the old splitter.
    // The cast needs the panel's parent to be a splitter, which holds since `OberflaecheBauen` put
    // it into the Home splitter.
    const QList<int> alt = PanelLinks->parentWidget() ? static_cast<QSplitter*>(PanelLinks->parentWidget())->sizes()
                                                      : QList<int>();
    // `insertWidget` and `addWidget` take the panels out of their old splitter and restore the
    // order left, middle, right, so the three old widths fit the new page.
    t->insertWidget(0, PanelLinks);
    t->addWidget(PanelRechts);
    if (alt.size() == 3) t->setSizes(alt);
    dienst<TStichListenRahmenDienst>("MyStichListenFrame").StichListeAktualisieren();
}

void TDurMexMain::DokumentnameAnzeigen() { dxRibbon1->Dokumentname->setText(Dokumentname(AktiveSeite())); }

void TDurMexMain::HilfekontextSetzen() {
    HilfeKontext = Hilfekontext(AktiveSeite());
    setProperty("HelpContext", HilfeKontext); // F1 asks the window for it
}

bool TDurMexMain::LetzteDateiMerken(const QString& datei) {
    // The leading `::` calls the free function, which this method of the same name would otherwise
    // hide. A refused file leaves the ribbon's list unchanged and is reported to the caller as
    // false.
    if (!::LetzteDateiMerken(Einstellungen, datei)) return false;
    dxRibbon1->LetzteDateienSetzen(Einstellungen.LetzteDateien);
    return true;
}

// Known kinds are handled by `DateiNachArtOeffnen`. What it declines is shown in the explorer's
// preview, and without a built-in explorer nothing happens.
void TDurMexMain::DateiOeffnen(const QString& datei, bool lesen) {
    if (DateiNachArtOeffnen(datei, lesen)) return;
    if (!ExplorerKalenderEingebaut()) return;
    SeiteZeigen(Seite::Explorer);
    dienst<TVorschauRahmenDienst>("MyTLXDateiFrame").DateiAuswahl(datei);
}

// Returns whether a sample is active. With one the sheet list is refilled; without one the sheet
// frame checks its active sheet instead.
bool TDurMexMain::StatusleisteAktualisieren() {
    const bool aktiv = StichprobeAktiv();
    StatusStichprobe->setText(StatusStichprobenText());
    if (aktiv) DatenblattListeAktualisieren();
    else dienst<TDatenblattRahmenDienst>("MyFeaturesMainForm").KontrolleAktivesDatenblatt();
    StatusOrdner->setText(ProgrammOrdner);
    return aktiv;
}

void TDurMexMain::DatenblattListeAktualisieren() {
    auto& blaetter = dienst<TDatenblattRahmenDienst>("MyFeaturesMainForm");
    QComboBox* liste = dxRibbon1->DatenblattListe;
    // The signals are blocked so that no listener sees the list empty or half filled. The block
    // ends with the method.
    const QSignalBlocker sperre(liste);
    liste->clear();
    liste->addItems(blaetter.BlattNamen());
    liste->setCurrentIndex(blaetter.AktivesBlatt());
}

// Moves only the selection and does not refill the list. An active index outside the names is
// ignored; a name the list does not hold yet gives -1 from `findText` and clears the selection.
void TDurMexMain::DatenblattAuswahlAbgleichen() {
    auto& blaetter = dienst<TDatenblattRahmenDienst>("MyFeaturesMainForm");
    const QStringList namen = blaetter.BlattNamen();
    const int aktiv = blaetter.AktivesBlatt();
    if (aktiv < 0 || aktiv >= namen.size()) return;
    QComboBox* liste = dxRibbon1->DatenblattListe;
    if (liste->currentText() != namen[aktiv]) {
        const QSignalBlocker sperre(liste);
        liste->setCurrentIndex(liste->findText(namen[aktiv]));
    }
}

void TDurMexMain::SkinSetzen(const QString& name) {
    // An unknown name is dropped before anything changes, so this method does not store one as the
    // standard skin.
    if (!SkinNamen().contains(name)) return;
    try {
        // A skin chosen by the user shows Home; the one applied at the first showing does not
        // move the page stored from the last run.
        if (erzeugt_ && StartAbgeschlossen) SeiteZeigen(Seite::Home);
        Einstellungen.StandardSkin = name;
        SkinFarbenAnwenden(name);
        // The standard controls of every open window take the skin's colours.
        SkinWechseln(name);
    } catch (...) {
    }
}

// Needs the finished window, since it sets style sheets on the page control and the central
// widget. The skin's colours are texts, so the same value serves `QColor` and the style sheet.
void TDurMexMain::SkinFarbenAnwenden(const QString& name) {
    dxRibbon1->SkinAnwenden(name);
    const TSkinFarben f = SkinFarben(name);
    // The skin is a named palette for the window and its frames, and the ribbon's colours.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(f.seite));
    p.setColor(QPalette::Highlight, QColor(f.akzent));
    p.setColor(QPalette::Button, QColor(f.flaeche));
    setPalette(p);
    cxPageControl1->setStyleSheet(QStringLiteral(
        "QTabWidget#cxPageControl1 > QTabBar::tab { padding: 4px 12px; }"
        "QTabWidget#cxPageControl1 > QTabBar::tab:selected { background: %1; color: white; }")
                                      .arg(f.akzent));
    centralWidget()->setStyleSheet(QStringLiteral("#BalkenPanel { background: %1; }").arg(f.flaeche));
}

// Loading shows the page of each file that exists and fills it; a missing file is passed over
// without a message. Saving leaves the page as it is. The caller has to choose the page again
// after loading, as `ErsteAnzeige` does.
void TDurMexMain::ReportsLadenSpeichern(bool laden, bool neuerEinzelreport) {
    dxRibbon1->Dokumentname->clear();
    auto& blaetter = dienst<TDatenblattRahmenDienst>("MyFeaturesMainForm");
    const QString report = ReportDateiName();
    if (laden) {
        if (DateiVorhanden(report)) {
            SeiteZeigen(Seite::Report, QStringLiteral("Gesamtreport"));
            ReportRtf(QStringLiteral("MyRichViewFrameErgebnisse"), report, true);
        }
        if (DateiVorhanden(blaetter.ProjektTabelleName())) {
            SeiteZeigen(Seite::Stichproben, QStringLiteral("Excelformat"));
            blaetter.LetzteStichprobentabelleBearbeiten(true, true);
        }
        return;
    }
    if (!report.isEmpty()) ReportRtf(QStringLiteral("MyRichViewFrameErgebnisse"), report, false);
    // A new single report gets a fresh name, which stays stored. A later call with false, as at
    // closing, writes to that name again, and with an empty name no single report is written.
    if (neuerEinzelreport) ProEinzelReportNameIntern = EinzelreportDateiName();
    if (!ProEinzelReportNameIntern.isEmpty())
        ReportRtf(QStringLiteral("MyRichViewFrameErgebnisseEinzeln"), ProEinzelReportNameIntern, false);
    blaetter.LetzteStichprobentabelleBearbeiten(false, false);
}

bool TDurMexMain::ReportRtf(const QString& feld, const QString& pfad, bool laden) {
    QWidget* rahmen = Rahmen.rahmen(feld);
    // A frame that can load and save by itself does so. If the name leads to neither kind of
    // frame, the result is false.
    if (auto* d = dynamic_cast<TReportRahmenDienst*>(rahmen)) return laden ? d->RtfLaden(pfad) : d->RtfSpeichern(pfad);
    // A frame that offers only its pages is read and written through the RTF reader and writer.
    auto* seiten = dynamic_cast<TReportSeiten*>(rahmen);
    if (!seiten) return false;
    if (laden) return RTFDateiEinlesen(seiten->Bericht(), pfad);
    QString fehler;
    if (!RTFDateiSchreiben(seiten->Bericht().Dokument(), pfad, &fehler)) {
        MeldungImmer(pfad + QStringLiteral(" kann nicht gespeichert werden !\r\n") + fehler, 1);
        return false;
    }
    // The change mark is removed only after a successful write, so a report whose saving failed
    // still counts as changed.
    seiten->Bericht().Geaendert = false;
    return true;
}

// Gives a null pointer if the frame does not offer this interface, so callers have to test the
// result. The same holds for the two report methods below.
TProjektPanel* TDurMexMain::ProjektPanel() {
    return dynamic_cast<TProjektPanel*>(Rahmen.rahmen(QStringLiteral("MyTLX_Pro_Frame")));
}

TReportSeiten* TDurMexMain::Gesamtreport() {
    return dynamic_cast<TReportSeiten*>(Rahmen.rahmen(QStringLiteral("MyRichViewFrameErgebnisse")));
}

TReportSeiten* TDurMexMain::Einzelreport() {
    return dynamic_cast<TReportSeiten*>(Rahmen.rahmen(QStringLiteral("MyRichViewFrameErgebnisseEinzeln")));
}

TStichListenRahmenDienst& TDurMexMain::StichListe() { return dienst<TStichListenRahmenDienst>("MyStichListenFrame"); }
TDatenblattRahmenDienst& TDurMexMain::Datenblaetter() { return dienst<TDatenblattRahmenDienst>("MyFeaturesMainForm"); }
TOptionsRahmenDienst& TDurMexMain::Optionen() { return dienst<TOptionsRahmenDienst>("MyOptionsFrame"); }
bool TDurMexMain::Sichtbar() { return isVisible(); }

void TDurMexMain::FortschrittAnzeigen(bool an) {
    // While the panel shows, status texts do not open the status-text bar (message 1037).
    BalkenPanel->setVisible(an);
}

void TDurMexMain::FortschrittSetzen(int prozent) {
    ProgressBar1->setValue(prozent);
    // `repaint` draws at once and does not wait for the event loop, so the bar also moves while a
    // calculation keeps this thread busy.
    ProgressBar1->repaint();
}

void TDurMexMain::ReportsSpeichern(bool neuerEinzelreport) { ReportsLadenSpeichern(false, neuerEinzelreport); }

void TDurMexMain::SkinAnwenden() {
    try {
        SkinFormAnwenden(this);
    } catch (...) {
    }
}

// Repeats the page-change work for the page in front. Since `vorherigeSeite_` already holds that
// page, the options are not set again, but a distribution chart in front is redrawn.
void TDurMexMain::SeitenwechselAusfuehren() { SeiteGewechselt(AktiveSeite()); }
void TDurMexMain::Piepen() { QApplication::beep(); }

void TDurMexMain::Beenden(bool fragen) {
    // `close` runs `closeEvent` before it returns, so the flag is read in between. It goes back to
    // true afterwards, and if the window stays open the next attempt asks again.
    fragen_ = fragen;
    close();
    fragen_ = true;
}

void TDurMexMain::closeEvent(QCloseEvent* e) {
    // Once closing has been carried out, a further close event is accepted directly. Saving and
    // freeing would otherwise run a second time on frames that are gone.
    if (geschlossen_ || SchliessenAbfrage()) e->accept();
    else e->ignore();
}

// Asks, saves and frees, in that order. If the question is not answered with Ja it returns false
// before anything is saved or freed, and the window stays usable, though on the Home page.
bool TDurMexMain::SchliessenAbfrage() {
    SeiteZeigen(Seite::Home);
    dienst<THomeRahmenDienst>("MyHomeMetroFrame").ErsteKachelseite();
    dienst<TProjektRahmenDienst>("MyTLX_Pro_Frame").AktivereMethodenseite();
    if (fragen_ && Meldung(ProduktName + QStringLiteral("\r\n beenden ?"), 2) != MeldungsErgebnis::Ja)
        return false;
    // Closing goes on whatever step fails.
    const auto schritt = [](const std::function<void()>& f) {
        try {
            f();
        } catch (...) {
        }
    };
    // The saving steps come before the frames are freed, because they take their data from those
    // frames.
    schritt([this] { dienst<TDatenblattRahmenDienst>("MyFeaturesMainForm").ProjektTabellenSpeichern(); });
    schritt([this] {
        WarteFensterAnzeige(ProduktName + QStringLiteral(" wird beendet"),
                            QStringLiteral("Einstellungen werden gespeichert\r\n Bitte warten..."));
    });
    schritt([this] {
        FensterEinstellungSichern(true, false, QStringLiteral("KXV_DurMex"), this, QStringLiteral("MainForm"));
    });
    // Comes before the step that writes the settings file, so what the options frame sets is in
    // place by then.
    schritt([this] { dienst<TOptionsRahmenDienst>("MyOptionsFrame").OptionenSetzen(); });
    schritt([this] { ReportsLadenSpeichern(false, false); });
    schritt([this] {
        Einstellungen.DU_ActivePageIndex = AktiveSeite();
        TIniDatei ini(ProgrammIniDatei());
        EinstellungenLesenSchreiben(ini, 'W', Einstellungen);
    });
    schritt([] { WarteFensterSchliessen(); });
    schritt([this] {
        RibbonTabMerk = dxRibbon1->GruppenSichtbar();
        RibbonLayoutSchreiben();
    });
    schritt([this] { FilterLaden(this, false); });
    // The calendar's events are saved before its frame is freed.
    if (ExplorerKalenderEingebaut())
        schritt([this] { dienst<TKalenderRahmenDienst>("MySchedulerBasisFrame").KalenderSpeicherDatei(false); });
    // Set before the first frame goes. From here on numbered messages are dropped, page changes no
    // longer call frames, and `Ausfuehren` lets only `Ende` through.
    geschlossen_ = true;
    // The handler for `MethodenString` asks a frame, so it has to be removed before that frame is
    // freed.
    NachrichtenAnschliessen(false);
    // Each frame is freed in a step of its own, so an error in one does not keep the others from
    // being freed. The order comes from `RahmenFreigabeFolge`.
    for (const QString& feld : RahmenFreigabeFolge(ExplorerKalenderEingebaut()))
        schritt([this, &feld] { Rahmen.freigeben(feld); });
    return true;
}

void TDurMexMain::WebAdresseOeffnen(const QString& adresse) {
    // Trimmed before the test, so that the address tested is exactly the one opened. A refused
    // address produces a message and does not reach the desktop.
    const QString a = adresse.trimmed();
    if (!WebAdresseErlaubt(a)) {
        MeldungImmer(WebAdresseAbgelehntText(a), 1);
        return;
    }
    SanduhrAn();
    QDesktopServices::openUrl(QUrl(a));
    SanduhrAus();
}

// Brings the sheet page to the front and hands back its frame, so a command works on the page the
// user sees. Some commands call it just for the page change and ignore the result.
TDatenblattRahmenDienst& TDurMexMain::DatenblattSeite() {
    SeiteZeigen(Seite::Stichproben, QStringLiteral("Excelformat"));
    return dienst<TDatenblattRahmenDienst>("MyFeaturesMainForm");
}

TReportRahmenDienst& TDurMexMain::GesamtreportSeite() {
    SeiteZeigen(Seite::Report, QStringLiteral("Gesamtreport"));
    return dienst<TReportRahmenDienst>("MyRichViewFrameErgebnisse");
}

void TDurMexMain::Befehl(THauptAktion aktion) {
    // A command's error is shown; it never leaves the handler.
    try {
        Ausfuehren(aktion);
    } catch (const std::exception& e) {
        MeldungImmer(QString::fromUtf8(e.what()), 1);
    } catch (...) {
        MeldungImmer(QStringLiteral("Unbekannter Fehler"), 1);
    }
}

void TDurMexMain::Ausfuehren(THauptAktion aktion) {
    using A = THauptAktion;
    // After closing, the frames that most branches need have been freed, so a late command ends
    // here.
    if (geschlossen_ && aktion != A::Ende) return;
    switch (aktion) {
    case A::Analyse: Lauf->ActionZuvAnalyseExecute(); break;
    case A::Vorgaben: SeiteZeigen(Seite::Vorgaben); break;
    case A::Standardvorgaben: dienst<TOptionsRahmenDienst>("MyOptionsFrame").StandardSetzen(); break;
    case A::Home:
        SeiteZeigen(Seite::Home);
        dienst<THomeRahmenDienst>("MyHomeMetroFrame").ErsteKachelseite();
        dienst<TProjektRahmenDienst>("MyTLX_Pro_Frame").AktivereMethodenseite();
        break;
    case A::VerteilungsGrafik: SeiteZeigen(Seite::Grafik); break;
    case A::Ppm: SeiteZeigen(Seite::Kennwerte); break;
    case A::Dichtefunktionen: SeiteZeigen(Seite::DichteKennwerte, QStringLiteral("Dichtefunktionen")); break;
    case A::DichteKennwerte: SeiteZeigen(Seite::DichteKennwerte, QStringLiteral("Kennwerte")); break;
    case A::Internet: WebAdresseOeffnen(Einstellungen.WebAdresse); break;
    case A::Ende: close(); break;
    case A::StichprobeEinlesen:
        DatenblattSeite();
        StichprobenWahl(QStringLiteral("Stichprobe für Analyse"));
        break;
    case A::DatenblattEinlesen: {
        auto& blaetter = DatenblattSeite();
        const QString gewaehlt = dxRibbon1->DatenblattListe->currentText();
        // The sheet selected in the ribbon is made the active one before its data are taken as the
        // sample. With an empty list the frame's current sheet is used.
        if (!gewaehlt.isEmpty()) blaetter.Blattsuche(gewaehlt);
        blaetter.StichAusDatenblatt();
        break;
    }
    case A::NeuesDatenblatt:
        DatenblattSeite().StichprobenblattPruefen();
        DatenblattListeAktualisieren();
        break;
    case A::DatenblattEntfernen:
        DatenblattSeite().SeiteEntfernen();
        DatenblattListeAktualisieren();
        break;
    case A::AlleDatenblaetterWeg:
        DatenblattSeite().AlleSeitenEntfernen();
        break;
    case A::Begrenzen:
        DatenblattSeite();
        StichprobeBegrenzen();
        break;
    case A::StichprobeSichern:
        DatenblattSeite();
        StichprobeSpeichern();
        break;
    case A::ArbeitsmappeLaden: {
        SeiteZeigen(Seite::Stichproben, QStringLiteral("Excelformat"));
        // The old data matrix is emptied before the workbook is loaded, so no values of the former
        // sample remain beside the new tables.
        LeereDatenMatrix();
        auto& blaetter = dienst<TDatenblattRahmenDienst>("MyFeaturesMainForm");
        blaetter.ProjektTabellenLaden();
        blaetter.KontrolleAktivesDatenblatt();
        LetzteDateiMerken(blaetter.ProjektTabelleName());
        break;
    }
    case A::ArbeitsmappeSpeichern: {
        auto& blaetter = DatenblattSeite();
        blaetter.ProjektTabellenSpeichern();
        LetzteDateiMerken(blaetter.ProjektTabelleName());
        break;
    }
    case A::ReportLoeschen:
        GesamtreportSeite().ReportLoeschen(QStringLiteral("Gesamtreport"));
        break;
    case A::ReportLaden:
        GesamtreportSeite().Oeffnen();
        break;
    case A::ReportSpeichern:
        GesamtreportSeite().Speichern();
        break;
    case A::Arbeitspfad: {
        const QString ordner = OrdnerDialog(QStringLiteral("Arbeitsordner auswählen"), ProgrammOrdner);
        // An empty result means that no folder was chosen, and the old one stays. A chosen folder
        // gets a closing slash if it lacks one: `/daten/a` becomes `/daten/a/`, while `/daten/a/`
        // stays as it is.
        if (!ordner.isEmpty()) {
            ProgrammOrdner = ordner.endsWith(u'/') ? ordner : ordner + u'/';
            ArbeitsOrdnerSetzen();
        }
        // Computed anew after the change of folder, so the ribbon layout is written to the path
        // that `HomeVerzeichnis` gives now.
        ribbonDatei_ = HomeVerzeichnis() + QStringLiteral("durmexribbon.ini");
        StatusleisteAktualisieren();
        break;
    }
    case A::DateilisteLoeschen:
        Einstellungen.LetzteDateien.clear();
        dxRibbon1->LetzteDateienSetzen({});
        break;
    case A::Info: InfoAnzeigen(); break;
    case A::Update: UpdateSuchen(true); break;
    case A::ProtokollSenden: {
        // The mail program shows the mail; its failures are shown by the mail routine.
        const TProtokollMail m = ProtokollMail();
        QString fehler;
        MailSenden(m.anhang, m.betreff, m.text, fehler, Einstellungen.SupportAdresse);
        break;
    }
    case A::Hilfe: HilfeAufrufen(5); break;
    case A::KalenderGesamtreport:
    case A::KalenderEinzelreport:
        if (ExplorerKalenderEingebaut())
            KalenderEintragen(aktion == A::KalenderEinzelreport, Rahmen.rahmen(QStringLiteral("MySchedulerBasisFrame")));
        break;
    case A::Programmprotokoll:
        // The folder view goes to the protocol file and the preview shows the same file. Both
        // frames belong to the explorer, so without it the command does nothing.
        if (ExplorerKalenderEingebaut()) {
            SeiteZeigen(Seite::Explorer);
            const QString protokoll = ProgrammprotokollDatei();
            dienst<TExplorerRahmenDienst>("MyShellBasisFrame").Verzeichnisaufrufen(protokoll);
            dienst<TVorschauRahmenDienst>("MyTLXDateiFrame").DateiAuswahl(protokoll);
        }
        break;
    case A::Kalender:
        if (ExplorerKalenderEingebaut()) SeiteZeigen(Seite::Kalender);
        break;
    case A::Testfehler: TestfehlerErzeugen(); // throws; the command handler shows it
    case A::ProgrammReset:
        SanduhrAn();
        // The hourglass is taken back on both ways out. The error is thrown on, so that `Befehl`
        // can show it.
        try {
            ProgrammResetAusfuehren();
        } catch (...) {
            SanduhrAus();
            throw;
        }
        SanduhrAus();
        break;
    case A::MinimaleGroesse: MinimalesFenster(this); break;
    case A::Ersatzteilplanung: SeiteZeigen(Seite::Ersatzteile); break;
    case A::Standardansicht: dienst<TProjektRahmenDienst>("MyTLX_Pro_Frame").StandardAnsichtProjektFrame(); break;
    case A::StandardansichtPanels:
        // Works on the splitter that holds the panels at the moment, whichever page that is. The
        // sides get 200 and 245 and the middle the rest: from a total of 1071 that is 1071 - 445 =
        // 626. Below 445 the middle gets 0 instead of a negative width.
        if (auto* t = qobject_cast<QSplitter*>(PanelLinks->parentWidget())) {
            const QList<int> g = t->sizes();
            int summe = 0;
            for (int x : g) summe += x;
            if (g.size() == 3) t->setSizes({200, std::max(0, summe - 445), 245});
        }
        dienst<TProjektRahmenDienst>("MyTLX_Pro_Frame").StandardAnsichtProjektFrame();
        break;
    case A::StatusText:
        // An empty text hides the bar and resets the cursor. A new text appears only while the
        // progress panel is hidden; otherwise bar and cursor stay as they are.
        if (StatusZeilenText.isEmpty()) {
            CursorSetzen(0);
            TafelText->clear();
            Tafel->hide();
        } else if (BalkenPanel->isHidden()) {
            CursorSetzen(1);
            Tafel->show();
            TafelText->setText(StatusZeilenText);
        }
        break;
    case A::StichAusListe:
        // A sample taken from the list is checked against the model lock like one read anew.
        if (dienst<TStichListenRahmenDienst>("MyStichListenFrame").StichAusListeLesen())
            dienst<TProjektRahmenDienst>("MyTLX_Pro_Frame").ModellwahlPruefen();
        break;
    case A::Statusleiste: StatusleisteAktualisieren(); break;
    case A::DateiAusNachricht: {
        // Files of every kind are previewed; only those of a known kind enter the recent list.
        const QString datei = NachrichtDateiName;
        LetzteDateiMerken(datei);
        DateiOeffnen(datei, false);
        break;
    }
    case A::StichprobeGelesen:
        StichprobeGelesenVerarbeiten(Einstellungen, dienst<TProjektRahmenDienst>("MyTLX_Pro_Frame"),
                                     dienst<TDatenblattRahmenDienst>("MyFeaturesMainForm"),
                                     dienst<TStichListenRahmenDienst>("MyStichListenFrame"),
                                     [this] { StatusleisteAktualisieren(); });
        // The settings were passed to the routine above, which may change the recent list, so the
        // ribbon reads it again.
        dxRibbon1->LetzteDateienSetzen(Einstellungen.LetzteDateien);
        break;
    case A::ExponentialGrafik: {
        SeiteZeigen(Seite::Grafik);
        auto& grafik = dienst<TVerteilungsGrafikRahmenDienst>("MyVerteilungsGrafikFrame");
        // The entries are chosen first, then parameters and limits are set, and only then is the
        // chart redrawn, so it shows the new values. The limit passed with false is set to 0 in
        // each case; the one passed with true is set only if `PpmGrenzeText` holds a text.
        grafik.ErsteEintraegeWaehlen();
        grafik.ParameterSetzen(1, PpmParameterText);
        grafik.ParameterSetzen(3, QStringLiteral("0"));
        grafik.GrenzeSetzen(false, QStringLiteral("0"));
        if (!PpmGrenzeText.isEmpty()) grafik.GrenzeSetzen(true, PpmGrenzeText);
        grafik.AuswahlNeuZeichnen();
        grafik.NeueGrafik();
        break;
    }
    case A::DatenblattListe: DatenblattListeAktualisieren(); break;
    // Uses `NachrichtDateiName2`, not the name that `DateiAusNachricht` reads, and only enters the
    // file in the recent list without opening it.
    case A::DateiMerken: LetzteDateiMerken(NachrichtDateiName2); break;
    case A::DatenblattAbgleichen: DatenblattAuswahlAbgleichen(); break;
    case A::DokumentnameZeigen: DokumentnameAnzeigen(); break;
    case A::Diagrammfenster:
        // Without diagram data no window is opened, so the user does not get an empty one.
        if (DiagrammDatenVorhanden()) DiagrammFensterZeigen();
        break;
    case A::OptionenNeuLesen: ProgrammOptionenNeuLesen(); break;
    }
}
