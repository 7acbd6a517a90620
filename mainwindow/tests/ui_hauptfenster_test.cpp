// The main window offscreen: pages and frames, closing, keys, messages and the recent files.
#include "../../estimation/tests/stichprobe_fixture.h"

#include "dialoglauf.h"
#include "fensteranbindung.h"
#include "dienstattrappen.h"
#include "grafrec.h"
#include "hauptdienste.h"
#include "hauptfenster.h"
#include "inidatei.h"
#include "homeordner.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "reportdokument.h"
#include "reportseiten.h"
#include "reporttext.h"
#include "rtfschreiber.h"
#include "ribbon.h"
#include "stichprobeneingabe.h"
#include "stichprobenliste.h"
#include "werkzeuge.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {

// An options frame that offers a text edit and records what the window asks of it.
class OptionenAttrappe : public QLineEdit, public TOptionsRahmenDienst {
public:
    explicit OptionenAttrappe(QWidget* eltern) : QLineEdit(eltern) {}
    // Counts calls only, so a test can tell how often the window asked for the options: one F9
    // leaves the counter at 1.
    void OptionenSetzen() override { ++gesetzt; }
    int gesetzt = 0;
};

// A distribution graphics frame that records the exponential graphic.
class GrafikAttrappe : public QWidget, public TVerteilungsGrafikRahmenDienst {
public:
    explicit GrafikAttrappe(QWidget* eltern) : QWidget(eltern) {}
    void ErsteEintraegeWaehlen() override { spur << "erste"; }
    // Each call leaves one string in spur, so a single list comparison checks the calls, their
    // arguments and their order at once; the arguments 1 and "0,00002" give "P1=0,00002".
    void ParameterSetzen(int n, const QString& t) override { spur << QString("P%1=%2").arg(n).arg(t); }
    // The inner brackets are needed because + and << bind tighter than ?:. With them t is appended
    // in both cases, so false with "0" gives "unten=0".
    void GrenzeSetzen(bool oben, const QString& t) override { spur << (oben ? "oben=" : "unten=") + t; }
    void AuswahlNeuZeichnen() override { spur << "zeichnen"; }
    void NeueGrafik() override { spur << "neu"; }
    QStringList spur;
};

// A project panel with the entries 1 and 7 ticked.
class PanelAttrappe : public QWidget, public TProjektPanel {
public:
    explicit PanelAttrappe(QWidget* eltern) : QWidget(eltern) {}
    // Must agree with AusgabeEintragGewaehlt, which says yes to exactly two numbers, 1 and 7.
    int MarkierungZaehlen() override { return 2; }
    bool AusgabeEintragGewaehlt(int i) override { return i == 1 || i == 7; }
    // Any number other than 1 gets the second text, which is enough while 7 is the only other
    // ticked entry.
    QString TeilReportText(int i) override { return i == 1 ? "Kenngrößen" : "Grafik Verteilung F(t)"; }
};

// A report frame that offers its pages only.
class ReportAttrappe : public QWidget, public TReportSeitenOhneFenster {
public:
    explicit ReportAttrappe(QWidget* eltern) : QWidget(eltern) {}
};

// An analysis layer whose steps write a line each into the single report.
class SchichtAttrappe : public TAnalyseSchicht {
public:
    int AnalyseStichprobenBedarf() override { return 0; }
    // Reports success and leaves the reference arguments as the caller passed them, so the run
    // goes on with the window's own values.
    bool AnalyseStarten(int&, int, Integer&, int, TIntAnzFeld&, TProjektPanel&) override {
        AnalyseLaeuft = true;
        return true;
    }
    void AnalyseVorbereiten(TAnalyseLaufKontext&, bool, TReportSeiten& r, TProjektPanel&) override {
        RVAddNL(r.Bericht(), "Reportkopf", 1, 0);
    }
    void StichprobenAusgabe(TReportSeiten&, TProjektPanel&) override {}
    // The number goes into the text so that a step can be recognised afterwards: step 7 writes
    // "Seite 7", the line the report test looks for in the overall report and in both saved files.
    bool AnalyseSchritt(int i, TAnalyseLaufKontext&, bool, TReportSeiten& r, TProjektPanel&) override {
        RVAddNL(r.Bericht(), QString("Seite %1").arg(i), 0, 0);
        return true;
    }
};

// The window and its services meet in global variables and installable handlers, so the fixture
// resets these around each test. A test registers its frames and writes its ini values first and
// calls Fenster() after that, because both have to be in place while the window starts.
class Hauptfenster : public StichprobeTest {
protected:
    // The base part comes first; then handlers, globals and files are put into a known state, so
    // that nothing left by an earlier test reaches the window.
    void SetUp() override {
        StichprobeTest::SetUp();
        // A fixed style makes the look independent of the platform's default. The application
        // takes ownership of the style object, so nobody deletes it here.
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        HauptfensterNachricht.zuruecksetzen();
        DiagrammFensterZeigen.zuruecksetzen();
        StichprobenWahl.zuruecksetzen();
        DateiNachArtOeffnen.zuruecksetzen();
        DateiArtAusDatei.zuruecksetzen();
        // The handler captures the fixture itself, so TearDown has to remove it before the object
        // goes.
        DiagrammFensterZeigen.installieren([this] { ++diagramme; });
        RahmenRegistrierungenLeeren();
        FensterAnbindungAnschliessen(); // numbered messages as events to the main window
        StartAbgeschlossen = false;
        Entwicklungsumgebung = false;
        // Comes back as "P1=0,00002" when message 1094 hands the texts to the graphics frame.
        PpmParameterText = "0,00002";
        PpmGrenzeText.clear();
        // Stored page, skin, recent files and web address live in this file; values from an
        // earlier test would decide what the next window shows.
        QFile::remove(ProgrammIniDatei());
        QFile::remove(HomeVerzeichnis() + "durmexribbon.ini");
    }
    // Takes back what SetUp and the tests installed, with the base part last, the reverse of the
    // order in SetUp.
    void TearDown() override {
        FensterAnbindungLoesen();
        RahmenRegistrierungenLeeren();
        StartAbgeschlossen = false;
        Entwicklungsumgebung = false;
        StatusZeilenText.clear();
        NachrichtDateiName.clear();
        PpmParameterText.clear();
        DiagrammFensterZeigen.zuruecksetzen();
        StichprobenWahl.zuruecksetzen();
        ReportDateiName.zuruecksetzen();
        EinzelreportDateiName.zuruecksetzen();
        ProEinzelReportNameIntern.clear();
        // The report test hands over the address of a local object, which no longer exists at this
        // point; clearing the pointer keeps the next test's window from using it.
        AnalyseSchichtSetzen(nullptr);
        LaufEinstellungenZuruecksetzen();
        QFile::remove(ProgrammIniDatei());
        StichprobeTest::TearDown();
    }
    // A window shown and active, its start finished.
    std::unique_ptr<TDurMexMain> Fenster(const QStringList& argumente = {}) {
        auto f = std::make_unique<TDurMexMain>(argumente);
        // Set before the window is shown. Only the titles are collected, and the closing test
        // compares them: none after a No, exactly one after a Yes.
        f->WarteFensterAnzeige = [this](const QString& titel, const QString&) { wartetitel << titel; };
        f->show();
        // Qt lets window shortcuts work only in the active window, so the window is activated and
        // waited for before a test sends keys. A failed wait is reported, but the window is still
        // returned.
        QApplication::setActiveWindow(f.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }
    // Runs of the analysis the window started: each ends with its closing line.
    static int Laeufe(TDurMexMain& f) {
        // The count is read from the log text, not from a counter: clearing the document sets it
        // back to 0, and a run that stops because settings are missing counts as well.
        return static_cast<int>(f.Lauf->Protokoll.Dokument().toPlainText().count("Analyse beendet"));
    }
    // Returns the path of the written file, which tests compare with the recent files and with
    // AktQuellenName.
    QString Probe(const QString& name) const {
        return Datei(name, {"Lager A", "Prüfstand", "h", "0", "12", "15", "19", "23"});
    }
    // Replies to message boxes are taken from antworten and the boxes shown are collected in
    // boxen; a test clears boxen first when it wants to count the boxes of one step.
    DienstAttrappen dienste;
    int diagramme = 0;
    QStringList wartetitel;
};

TEST_F(Hauptfenster, PagesFramesAndPlaceholders) {
    // Registered under the class name before the window is made; the window later hands the frame
    // out under its field name, "MyOptionsFrame".
    RahmenRegistrieren("TOptionsFrame", [](QWidget* e) { return new OptionenAttrappe(e); });
    // A frame that sends a message while the window is being made: nothing happens.
    RahmenRegistrieren("TKWUmRechFrame", [](QWidget* e) {
        HauptformNachricht(1099);
        return new QWidget(e);
    });
    auto f = Fenster();
    QTabWidget* seiten = f->cxPageControl1;
    for (int s = 0; s < Seite::Anzahl; ++s) {
        // Pages 0 to 9 and 12 have a visible tab, so 10, 11 and 13 must be hidden.
        const bool sichtbar = s <= 9 || s == 12;
        EXPECT_EQ(seiten->isTabVisible(s), sichtbar) << s;
        EXPECT_EQ(seiten->tabText(s).trimmed(), SeitenTitel(s)); // the font pass pads tab captions
    }
    // 1099 normally starts a run. It was sent above by a frame still being created, so the log
    // must not hold a closing line.
    EXPECT_EQ(Laeufe(*f), 0);
    // isHidden() is true only for a button that was hidden itself. A button on a ribbon tab that
    // is not in front is merely not visible, so testing isVisible() could not tell the two apart.
    for (const char* k : {"KalenderGesamtreportAction", "KalenderEinzelreportAction", "Programmprotoll"})
        EXPECT_TRUE(f->dxRibbon1->Knopf(k)->isHidden()) << k;
    EXPECT_FALSE(f->dxRibbon1->Knopf("ActionZuvAnalyse")->isHidden());

    QStringList erwartet;
    // The expected order comes from the same table the window works through, so the test checks
    // that every entry was made and in that sequence, without repeating the names here.
    for (const TRahmenEintrag& e : RahmenErzeugungsFolge(false)) erwartet << e.feld;
    EXPECT_EQ(f->Rahmen.erzeugt(), erwartet);
    EXPECT_NE(dynamic_cast<OptionenAttrappe*>(f->Rahmen.rahmen("MyOptionsFrame")), nullptr);
    // No factory is registered for this frame, so the window has to put a placeholder there whose
    // text names the missing part.
    auto* platzhalter = qobject_cast<TPlatzhalterRahmen*>(f->Rahmen.rahmen("MyErsatzteilDialogFrame"));
    ASSERT_NE(platzhalter, nullptr);
    EXPECT_TRUE(platzhalter->text().contains("Ersatzteilplanung"));
    // The Home page, the ribbon's first tab; page 13 only in developer mode.
    EXPECT_EQ(f->AktiveSeite(), Seite::Home);
    EXPECT_EQ(f->cxPageControl1->tabPosition(), QTabWidget::South);
    EXPECT_EQ(f->dxRibbon1->Tabs->tabText(0), "Analyse");
    EXPECT_EQ(f->dxRibbon1->Tabs->tabText(2), "Sonstiges");
    EXPECT_EQ(f->dxStatusBar->findChildren<QLabel*>().first()->text(), "Keine aktive Stichprobe");
    // A skin chosen in "Layout" colours the window, shows Home and is kept.
    f->SeiteZeigen(Seite::Grafik);
    // The window already stood on Home before the Grafik page was brought up; without that detour
    // the check for Home below would pass even if the skin change switched no page.
    f->dxRibbon1->SkinListe->setCurrentText("Office2007Blue");
    EXPECT_EQ(f->palette().color(QPalette::Highlight), QColor(SkinFarben("Office2007Blue").akzent));
    EXPECT_EQ(f->AktiveSeite(), Seite::Home);
    EXPECT_EQ(f->Einstellungen.StandardSkin, "Office2007Blue");
    // The flag is read while a window is made, so it takes a second window to see the effect. That
    // one is never shown, as a tab's visibility does not depend on it.
    Entwicklungsumgebung = true;
    auto entwickler = std::make_unique<TDurMexMain>();
    EXPECT_TRUE(entwickler->cxPageControl1->isTabVisible(Seite::Programmstatus));
}

// The quick-access bar's menu: its five entries, only "Ribbon minimieren" enabled, which
// hides and shows the tab groups.
TEST_F(Hauptfenster, QuickAccessMenuMinimisesTheRibbon) {
    auto f = Fenster();
    QMenu* menue = f->dxRibbon1->SchnellzugriffMenue;
    QStringList texte;
    // The suffix puts caption and enabled state into one string, so one comparison covers both.
    for (QAction* a : menue->actions())
        texte << a->text() + (a->isEnabled() ? "" : " (aus)");
    EXPECT_EQ(texte, QStringList({"Schnellzugriffsleiste konfigurieren (aus)",
                                  "Schellzugriffsleiste unter Ribbon anzeigen (aus)",
                                  "Schellzugriffsleiste über Ribbon anzeigen (aus)", "Ribbon minimieren",
                                  "Weitere Befehle... (aus)"}));
    ASSERT_TRUE(f->dxRibbon1->GruppenSichtbar());
    emit menue->aboutToShow();
    // Index 3 is "Ribbon minimieren", the only enabled entry; trigger() has no effect on a
    // disabled action.
    menue->actions().at(3)->trigger();
    EXPECT_FALSE(f->dxRibbon1->GruppenSichtbar());
    // The menu is never opened here, so its signal is sent by hand before the check mark is read.
    // A tick means that the groups are hidden, and triggering again brings them back.
    emit menue->aboutToShow();
    EXPECT_TRUE(menue->actions().at(3)->isChecked());
    menue->actions().at(3)->trigger();
    EXPECT_TRUE(f->dxRibbon1->GruppenSichtbar());
}

TEST_F(Hauptfenster, StoredPageOpensUnlessItIsAToolPageOrHidden) {
    for (const auto& [gespeichert, seite] :
         std::vector<std::pair<int, int>>{{12, 12}, {3, 3}, {6, 6}, {8, 0}, {10, 0}, {11, 0}, {13, 0}}) {
        // The first number of each pair is stored, the second is the page expected: 12, 3 and 6
        // open as stored, while 8, 10, 11 and 13 lead to 0, the Home page. Page 8 has a visible
        // tab, so visibility alone does not decide.
        TIniDatei(ProgrammIniDatei()).WriteInteger("Optionen", "DU_ActivePageIndex", gespeichert);
        // The flag is global and outlives the window of the previous round, so it is cleared to
        // give every window a complete start.
        StartAbgeschlossen = false;
        auto f = Fenster();
        EXPECT_EQ(f->AktiveSeite(), seite) << gespeichert;
    }
}

// The same window is closed twice. After the No nothing may have been stored or freed; after the
// Yes the settings are in the ini file and the frames are gone, in the order of
// RahmenFreigabeFolge(false).
TEST_F(Hauptfenster, CloseAsksNoKeepsEverythingYesSavesAndFreesInOrder) {
    RahmenRegistrieren("TOptionsFrame", [](QWidget* e) { return new OptionenAttrappe(e); });
    auto f = Fenster();
    f->SeiteZeigen(Seite::Protokoll);
    dienste.antworten = {MeldungsErgebnis::Nein};
    EXPECT_FALSE(f->close());
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text, "DUR-MEX\r\n beenden ?");
    // SetUp removed the ini file, so a missing key proves that the refused close saved no page.
    EXPECT_FALSE(TIniDatei(ProgrammIniDatei()).ValueExists("Optionen", "DU_ActivePageIndex"));
    EXPECT_EQ(f->Rahmen.freigegeben(), QStringList{});
    EXPECT_FALSE(f->Rahmen.leer());
    EXPECT_TRUE(wartetitel.isEmpty());

    f->SeiteZeigen(Seite::Protokoll);
    // A QPointer becomes null when its widget is deleted, so the check after closing proves that
    // the frame was really freed and not just hidden or detached.
    const QPointer<QWidget> optionen = f->Rahmen.rahmen("MyOptionsFrame");
    ASSERT_TRUE(optionen);
    dienste.antworten = {MeldungsErgebnis::Ja};
    EXPECT_TRUE(f->close());
    EXPECT_EQ(wartetitel, QStringList{"DUR-MEX wird beendet"});
    EXPECT_FALSE(optionen); // freed with the others
    const TIniDatei ini(ProgrammIniDatei());
    EXPECT_EQ(ini.ReadString("Optionen", "StandardSkin", ""), "Office2007Green");
    // The log page was in front when the window was closed, yet Home is what gets stored.
    EXPECT_EQ(ini.ReadInteger("Optionen", "DU_ActivePageIndex", -1), Seite::Home);
    EXPECT_EQ(ini.ReadInteger("Optionen", "Ribbon_DateiAnzahl", -1), 0);
    QStringList frei;
    for (const QString& feld : RahmenFreigabeFolge(false)) frei << feld;
    EXPECT_EQ(f->Rahmen.freigegeben(), frei);
    EXPECT_TRUE(f->Rahmen.leer());
    // After closing, messages and commands find nothing to do.
    HauptformNachricht(1099);
    f->Aktion("ActionZuvAnalyse")->trigger();
    f->Ausfuehren(THauptAktion::Vorgaben);
    // The window object still exists although it is closed, so its log can be read: neither the
    // message nor the commands added a closing line.
    EXPECT_EQ(Laeufe(*f), 0);
}

TEST_F(Hauptfenster, KeysRunReadSampleAndMinimalSizeEditsKeepTheirCopy) {
    RahmenRegistrieren("TOptionsFrame", [](QWidget* e) { return new OptionenAttrappe(e); });
    QStringList kontexte;
    // The handler holds a reference to the local list. It outlives the list until TearDown resets
    // it, so nothing may ask for a sample in between.
    StichprobenWahl.installieren([&kontexte](const QString& k) { kontexte << k; });
    auto f = Fenster();
    QTest::keyClick(f.get(), Qt::Key_F9);
    EXPECT_EQ(Laeufe(*f), 1);
    auto* optionen = dynamic_cast<OptionenAttrappe*>(f->Rahmen.rahmen("MyOptionsFrame"));
    ASSERT_NE(optionen, nullptr);
    EXPECT_EQ(optionen->gesetzt, 1); // the run takes the options over first
    // Back to 0, so that the last check counts one event only: of the page changes that follow,
    // leaving Vorgaben alone may raise it, to 1.
    optionen->gesetzt = 0;
    QTest::keyClick(f.get(), Qt::Key_F3);
    EXPECT_EQ(kontexte, QStringList{"Stichprobe für Analyse"});
    EXPECT_EQ(f->AktiveSeite(), Seite::Stichproben);
    EXPECT_EQ(f->StichprobenSeiten->tabText(f->StichprobenSeiten->currentIndex()).trimmed(), "Excelformat");
    // The sample list and the project panel follow onto the Stichproben page.
    EXPECT_EQ(f->PanelLinks->parentWidget(), f->cxPageControl1->widget(Seite::Stichproben));
    // A widget has one parent, so a panel found under this page has left the page it stood on
    // before.
    EXPECT_EQ(f->PanelRechts->parentWidget(), f->cxPageControl1->widget(Seite::Stichproben));
    f->SeiteZeigen(Seite::Stichprobenumfang);
    EXPECT_EQ(f->HilfeKontext, 8370);
    // Maximised first, so that the size expected after F12 cannot be left over from before.
    f->showMaximized();
    QTest::keyClick(f.get(), Qt::Key_F12);
    EXPECT_EQ(f->size(), QSize(1024, 746));

    f->SeiteZeigen(Seite::Vorgaben);
    auto* edit = dynamic_cast<OptionenAttrappe*>(f->Rahmen.rahmen("MyOptionsFrame"));
    ASSERT_NE(edit, nullptr);
    edit->setText("Kopiertext");
    edit->selectAll();
    edit->setFocus();
    // A known other text in the clipboard, so that the copy has to replace it for the test to
    // pass.
    QApplication::clipboard()->setText("alt");
    // The key goes to the edit and not to the window, since the window's own key handling must
    // leave Ctrl+C to the control with the focus.
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Kopiertext");
    // Leaving the options page takes its settings over.
    f->SeiteZeigen(Seite::Home);
    EXPECT_EQ(edit->gesetzt, 1);
}

TEST_F(Hauptfenster, MessagesStatusTextChartWindowExponentialGraphicAndSampleRead) {
    RahmenRegistrieren("TVerteilungsGrafikFrame", [](QWidget* e) { return new GrafikAttrappe(e); });
    auto f = Fenster();
    // 1037: trimmed text shown; empty text hides the bar.
    StatusZeilenText = "  läuft ";
    // The message carries nothing but its number; the window reads the text from StatusZeilenText,
    // which therefore has to be set before sending.
    HauptformNachricht(1037);
    EXPECT_EQ(f->TafelText->text(), "läuft");
    EXPECT_TRUE(f->Tafel->isVisible());
    StatusZeilenText.clear();
    HauptformNachricht(1037);
    EXPECT_FALSE(f->Tafel->isVisible());
    // 1047 changes nothing.
    const int seite = f->AktiveSeite();
    HauptformNachricht(1047);
    EXPECT_EQ(f->AktiveSeite(), seite);
    EXPECT_FALSE(f->Tafel->isVisible());
    // 1251 only with points and groups in the chart record.
    HauptformNachricht(1251);
    // 1251 is sent three times: without a record, with a fresh one, and with 3 points and 1 group.
    // The counter of 1 below shows that only the third opened the chart window.
    GrafikObjekteAnlegen();
    HauptformNachricht(1251);
    GrafRec->nPts = 3;
    GrafRec->nGroup = 1;
    HauptformNachricht(1251);
    GrafikObjekteFreigeben();
    EXPECT_EQ(diagramme, 1);
    // 1094: the Grafik page and the calculator's texts.
    HauptformNachricht(1094);
    EXPECT_EQ(f->AktiveSeite(), Seite::Grafik);
    auto* grafik = dynamic_cast<GrafikAttrappe*>(f->Rahmen.rahmen("MyVerteilungsGrafikFrame"));
    ASSERT_NE(grafik, nullptr);
    // Calls made before "erste", for instance while the window started, are cut off. If "erste"
    // were missing, the comparison would fail in any case, because the expected list begins with
    // it.
    EXPECT_EQ(grafik->spur.mid(grafik->spur.indexOf("erste")),
              (QStringList{"erste", "P1=0,00002", "P3=0", "unten=0", "zeichnen", "neu"}));
    // 1093: the sample goes into the list once; a data-sheet sample adds nothing.
    const QString pfad = Probe("lager.txt");
    ASSERT_TRUE(StichprobeTextLesen(pfad)); // sends 1093
    EXPECT_EQ(StichprobenlisteAnzahl, 1);
    // The sample also enters the recent files, with its full path.
    EXPECT_EQ(f->Einstellungen.LetzteDateien, QStringList{pfad});
    EXPECT_EQ(f->dxStatusBar->findChildren<QLabel*>().first()->text(), AktuelleStichprobenbezeichnung());
    DatenmatrixArt = u'X';
    HauptformNachricht(1093);
    EXPECT_EQ(StichprobenlisteAnzahl, 1);
    // Numbers nobody handles.
    for (Word n : {1141, 1183, 1195}) HauptformNachricht(n);
    // No message in this test is a start number; 1099 or 1125 would have left a closing line.
    EXPECT_EQ(Laeufe(*f), 0);
}

TEST_F(Hauptfenster, RecentFilesStartFileClickReadsClearEmptiesRefusedAddress) {
    const QString erste = Probe("erste.txt");
    const QString start = Probe("start.txt");
    {
        // The inner block ends the life of this ini object before the window opens the same file.
        TIniDatei ini(ProgrammIniDatei());
        ini.WriteString("Optionen", "Ribbon_Datei1", erste);
        // The count goes with the numbered keys, which begin at 1: one file means Ribbon_Datei1
        // and the count 1.
        ini.WriteInteger("Optionen", "Ribbon_DateiAnzahl", 1);
        ini.WriteString("Optionen", "WebAdresse", "file:///etc/passwd");
    }
    auto f = Fenster({start});
    // The file from the command line goes in front of the stored one.
    EXPECT_EQ(f->Einstellungen.LetzteDateien, (QStringList{start, erste}));
    EXPECT_FALSE(StichDatenGeladen); // the start file is not read

    // A click on the second entry of the application menu reads it.
    QMenu* menue = f->dxRibbon1->AnwendungsMenue;
    // The menu is not opened on screen, so the signal that precedes opening is sent by hand before
    // its entries are searched.
    emit menue->aboutToShow();
    QAction* eintrag = nullptr;
    for (QAction* a : menue->actions())
        if (a->text().endsWith("erste.txt")) eintrag = a;
    ASSERT_NE(eintrag, nullptr);
    eintrag->trigger();
    EXPECT_TRUE(StichDatenGeladen);
    EXPECT_EQ(AktQuellenName, erste);
    // A file that is read moves to the front without being listed twice: {start, erste} becomes
    // {erste, start}.
    EXPECT_EQ(f->Einstellungen.LetzteDateien, (QStringList{erste, start}));

    // An entry whose file vanished gives the reader's message and reads nothing.
    QFile::remove(start);
    emit menue->aboutToShow();
    dienste.boxen.clear();
    // actions() returns a list by value, so the loop runs over a snapshot even if triggering an
    // entry changes the menu.
    for (QAction* a : menue->actions())
        if (a->text().endsWith("start.txt")) a->trigger();
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text, start + "\r\nkann nicht geöffnet werden !");
    EXPECT_EQ(AktQuellenName, erste);

    f->Aktion("ActionListeEntfernen")->trigger();
    EXPECT_TRUE(f->Einstellungen.LetzteDateien.isEmpty());

    dienste.boxen.clear();
    f->Aktion("InternetAction")->trigger();
    // The refusal shows as exactly one box that names the stored address, which begins with
    // "file:".
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_TRUE(dienste.boxen[0].text.contains("file:///etc/passwd"));
}

} // namespace

// No layer is set and no frames are registered, so the run cannot analyse anything. It still has
// to go through to its closing line, bring the log to the front and list each missing part there
// as a bullet.
TEST_F(Hauptfenster, AnalysisRunWithNothingSetUpListsWhatIsMissing) {
    auto f = Fenster();
    QTest::keyClick(f.get(), Qt::Key_F9);
    EXPECT_EQ(f->AktiveSeite(), Seite::Protokoll);
    const QString text = f->ProtokollRichViewEdit->toPlainText();
    for (const QString& zeile : {QString(" \u2022") + AnalyseSchichtFehltText, QString(" \u2022") + ReportFehltText,
                                 QString(" \u2022Keine Ausgabe festgelegt"),
                                 QString(" \u2022Analyse noch nicht möglich - Bitte Vorgaben anpassen (siehe Protokoll)")})
        EXPECT_TRUE(text.contains(zeile)) << zeile.toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(Laeufe(*f), 1);
    // The progress panel must be hidden again even when the run gave up early.
    EXPECT_TRUE(f->BalkenPanel->isHidden());
    EXPECT_TRUE(ProEinzelReportNameIntern.isEmpty());
    // The ribbon, the panel's start button (1099) and the home tile (1125) start it too.
    for (const std::function<void()>& start : std::vector<std::function<void()>>{
             [&f] { f->Aktion("ActionZuvAnalyse")->trigger(); }, [] { HauptformNachricht(1099); },
             [] { HauptformNachricht(1125); }}) {
        // Clearing the log sets the count back to 0, so each way of starting is expected to give
        // 1; without it the numbers would go on as 2, 3 and 4.
        f->Lauf->Protokoll.Dokument().clear();
        start();
        EXPECT_EQ(Laeufe(*f), 1);
    }
}

// The layer writes its lines into the single report, the window appends that report to the overall
// one, and both are saved. The line "Seite 7" marks the new run and "Frühere Analyse" the older
// content, which may be found in the overall file only.
TEST_F(Hauptfenster, AnalysisRunAppendsTheSingleReportAndSavesBoth) {
    RahmenRegistrieren("TTLX_Pro_Frame", [](QWidget* e) { return new PanelAttrappe(e); });
    RahmenRegistrieren("TRichViewFrame", [](QWidget* e) { return new ReportAttrappe(e); });
    // Declared before the window, so it is destroyed after it and the window never holds a layer
    // that is already gone.
    SchichtAttrappe schicht;
    AnalyseSchichtSetzen(&schicht);
    const QString gesamtDatei = ordner.filePath("Projekt.rtf");
    const QString einzelDatei = ordner.filePath("20261216060056_Einzelreport.rtf");
    // The paths are captured by value, because the handlers stay installed until TearDown, after
    // the local strings are gone.
    ReportDateiName.installieren([gesamtDatei] { return gesamtDatei; });
    EinzelreportDateiName.installieren([einzelDatei] { return einzelDatei; });
    {
        // The overall report of earlier runs is loaded at the first showing and kept.
        TReportDokument frueher;
        RVAddNL(frueher, "Frühere Analyse", 0, 0);
        ASSERT_TRUE(RTFDateiSchreiben(frueher.Dokument(), gesamtDatei));
    }
    // The sample is read before the window exists, so the run has to find it in the global data
    // and not through message 1093.
    ASSERT_TRUE(StichprobeTextLesen(Probe("lager.txt")));
    auto f = Fenster();
    Analyseart = 0; // empirical statistics of the read sample
    QTest::keyClick(f.get(), Qt::Key_F9);

    const QString protokoll = f->ProtokollRichViewEdit->toPlainText();
    EXPECT_TRUE(protokoll.contains("Analyseschritt 7 : Report speichern")) << protokoll.toStdString();
    EXPECT_EQ(f->ProgressBar1->value(), 100);
    EXPECT_TRUE(f->BalkenPanel->isHidden());
    auto* gesamt = dynamic_cast<ReportAttrappe*>(f->Rahmen.rahmen("MyRichViewFrameErgebnisse"));
    ASSERT_NE(gesamt, nullptr);
    // The layer wrote this line to the single report; finding it in the overall frame shows that
    // the report was appended.
    EXPECT_TRUE(gesamt->Bericht().Dokument().toPlainText().contains("Seite 7"));
    EXPECT_EQ(ProEinzelReportNameIntern, einzelDatei);
    for (const QString& datei : {gesamtDatei, einzelDatei}) {
        QFile rtf(datei);
        ASSERT_TRUE(rtf.open(QIODevice::ReadOnly)) << datei.toStdString();
        const QByteArray inhalt = rtf.readAll();
        EXPECT_TRUE(inhalt.startsWith("{\\rtf1"));
        EXPECT_TRUE(inhalt.contains("Seite 7"));
        // RTF writes ü as \'fc, hence the escaped search text. The comparison works both ways: the
        // earlier text must be in the overall file and must not be in the single one.
        EXPECT_EQ(inhalt.contains("Fr\\'fchere Analyse"), datei == gesamtDatei);
    }
}
