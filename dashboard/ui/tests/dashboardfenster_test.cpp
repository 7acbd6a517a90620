// The dashboard window offscreen: charts onto the board and the single slots, the grid, fonts,
// the question when opened without a chart, and a dashboard file saved and opened again.

#include "auswahldialoge.h"
#include "dashboardfenster.h"
#include "dialoglauf.h"
#include "grafikdatei.h"
#include "dienstattrappen.h"
#include "formatkopie.h"
#include "grafikframe.h"
#include "textcodec.h"
#include "stichprobendienste.h"
#include "zvgrafikframe.h"

#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QTableWidget>
#include <QTest>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Builds a small chart with one series that bears the chart's title. The tests count on its four
// points and on the highest Y being 2, so a change here shifts their expected values.
TGrafikModell Grafik(const QString& titel) {
    TGrafikModell m;
    m.Titel.Zeilen = {titel};
    TGrafikReihe r;
    r.Titel = titel;
    // X runs 0, 1, 2, 3 and Y is i % 3, so the points are 0, 1, 2, 0. The reload test reads the
    // third one back as 2.0.
    for (int i = 0; i < 4; ++i)
        r.Punkte.push_back({QString(), double(i), double(i % 3)});
    m.Reihen.push_back(r);
    return m;
}

// Keeps the chart alive for the call it is passed to.
const TGrafikModell& Tmp(const TGrafikModell& m) {
    // One static holder serves all callers: each call overwrites the chart of the call before. A
    // pointer taken from the result is good only until the next Tmp, so two results must not be
    // used side by side.
    static TGrafikModell halter;
    halter = m;
    return halter;
}

// The tests share global state: the DashboardForm pointer, the installable ports and the copy of
// the number formats. SetUp and TearDown bracket each test so that none of it reaches the next
// one.
class DashboardFensterTest : public testing::Test {
protected:
    // The English edition's number formats, as the program sets them at start.
    void SetUp() override { FormatKopieSetzen(EnglischeFormatEinstellungen()); }
    // The form goes first, while the ports it may still call are in place; the ports and formats
    // are reset after that. Deleting a null pointer does nothing, so a test that opened no global
    // form needs no special case.
    void TearDown() override {
        delete DashboardForm;
        AllePortsZuruecksetzen();
        FormatKopieSetzen(TFormatEinstellungen());
    }
    // Stands in for the message boxes: `antworten` holds the answers to give, and `boxen` collects
    // what was shown for the checks.
    DienstAttrappen dienste;
};

// QPoint holds column and row. The expected places match a grid with as many columns as the
// rounded-up square root of the count: 5 charts give 3 columns, so index 4 lands at column 1, row
// 1.
TEST(DashboardRaster, ChartsFillASquareGrid) {
    EXPECT_EQ(DashboardRasterPlatz(0, 1), QPoint(0, 0));
    EXPECT_EQ(DashboardRasterPlatz(2, 3), QPoint(0, 1));
    EXPECT_EQ(DashboardRasterPlatz(1, 3), QPoint(1, 0));
    EXPECT_EQ(DashboardRasterPlatz(15, 16), QPoint(3, 3));
    EXPECT_EQ(DashboardRasterPlatz(4, 5), QPoint(1, 1));
}

TEST(DashboardRaster, ArrangedWindowsShareTheBoard) {
    // One case: chart index, number of charts, size of the board, and the rectangle expected for
    // it.
    struct Fall {
        int index, anzahl;
        QSize flaeche;
        QRect rechteck;
    };
    // Three charts on 1000 x 600 share a 2 x 2 grid of 500 x 300 cells. Sixteen on 400 x 300 would
    // get cells of 100 x 75; the expected cell is 200 x 240 instead, so index 15 in column 3, row
    // 3 starts at 600, 720.
    const Fall faelle[] = {
        {0, 1, {800, 500}, {0, 0, 800, 500}},
        {1, 3, {1000, 600}, {500, 0, 500, 300}},
        {2, 3, {1000, 600}, {0, 300, 500, 300}},
        {15, 16, {400, 300}, {600, 720, 200, 240}}, // a small board scrolls: charts stay readable
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DashboardRasterRechteck(f.index, f.anzahl, f.flaeche), f.rechteck) << f.index;
}

// The sub window is the direct parent of the chart frame. The cast gives null if a frame is ever
// wrapped in another widget, and the tests below use the result unchecked.
QMdiSubWindow* Fenster(TDashboardForm& f, size_t i) {
    return qobject_cast<QMdiSubWindow*>(f.BoardFrames.at(i)->parentWidget());
}

// The steps build on each other: fill the board and slots, save, decline to open twice, empty the
// board, then open for real. Moving a step changes the counts that the later checks expect.
TEST_F(DashboardFensterTest, ChartsGoToTheBoardAndTheSlotsAndASavedDashboardOpensAgain) {
    // The last argument picks the place: false puts the chart on the board, true into the single
    // slots.
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(DashboardAnzeigen(false, &Tmp(Grafik(QStringLiteral("Board %1").arg(i))),
                                      QStringLiteral("Quelle"), false));
    ASSERT_NE(DashboardForm, nullptr);
    TDashboardForm& f = *DashboardForm;
    ASSERT_EQ(f.BoardFrames.size(), 3u);
    EXPECT_EQ(f.cxComboBox1->count(), 3);
    // List entries are the chart title with its number from 1 in brackets, so index 2 reads "(3)".
    EXPECT_EQ(f.cxComboBox1->itemText(2), QStringLiteral("Board 3 (3)"));
    // Five charts for the single slots: the fifth lands in the first slot again and replaces E1
    // there.
    for (int i = 1; i <= 5; ++i)
        DashboardAnzeigen(false, &Tmp(Grafik(QStringLiteral("E%1").arg(i))), {}, true);
    EXPECT_EQ(f.cxPageControl1->currentIndex(), 1);
    EXPECT_EQ(f.MyZVGrafikFrame->GrafikFrames[0]->CustomChart.Titel.Zeilen,
              QStringList{QStringLiteral("E5")});
    // Lets pending layout and paint events run first, so the saved picture shows the finished
    // window.
    QCoreApplication::processEvents();
    f.grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/dashboard_einzel.png"));
    const int vorher = f.BoardFrames[0]->CustomChart.Titel.Schrift.Groesse;
    // The argument -1 makes the fonts one size larger. The size is taken from chart 0 and compared
    // on chart 2, which works because all three charts start with the same title font.
    f.DashboardfontAnpassen(-1);
    EXPECT_EQ(f.BoardFrames[2]->CustomChart.Titel.Schrift.Groesse, vorher + 1);
    f.DashboardSeiteAktivieren(1);
    QCoreApplication::processEvents();
    f.grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/dashboard.png"));

    QTemporaryDir ordner;
    // The chart files are written beside this file and named after it. Board charts count from 0,
    // so the third one becomes DB_2_x.TEE.
    const QString datei = ordner.filePath(QStringLiteral("x.DASH"));
    DateiverweisDialog.installieren([&](bool, const QString&, const QString&, const QString&,
                                        const QString&, Integer) { return datei; });
    // The flag gives the direction: false saves the dashboard, true opens one.
    ASSERT_TRUE(f.DashboardTransfer(false));
    EXPECT_TRUE(QFileInfo(ordner.filePath(QStringLiteral("DB_2_x.TEE"))).isFile());

    // Opened without a chart and answered No: the charts stay.
    dienste.antworten = {MeldungsErgebnis::Nein};
    DashboardAnzeigen(false, nullptr, {}, false);
    EXPECT_EQ(f.BoardFrames.size(), 3u);
    // A dashboard file opened and answered No: the charts stay and are arranged again.
    Fenster(f, 0)->move(300, 200);
    dienste.antworten = {MeldungsErgebnis::Nein};
    // Answering No still returns true: a declined opening is not an error, and only the charts and
    // their arrangement are checked.
    EXPECT_TRUE(f.DashboardTransfer(true));
    EXPECT_EQ(f.BoardFrames.size(), 3u);
    EXPECT_EQ(Fenster(f, 0)->geometry(),
              DashboardRasterRechteck(0, 3, f.DashBoard1->viewport()->size()));
    f.AlleChartsinStandarddarstellung();
    EXPECT_EQ(f.BoardFrames[0]->CustomChart.Reihen.at(0).Punkte.size(), 4u);
    // The board is emptied so that the charts found after the next opening can only have come from
    // the files.
    f.DasboardReset();
    EXPECT_TRUE(f.BoardFrames.empty());
    f.DashboardfontAnpassen(-1); // an empty board: nothing to do
    EXPECT_FALSE(f.AusgewaehlteGrafikFormatieren()) << "no editor on an empty board";

    dienste.antworten = {MeldungsErgebnis::Ja};
    ASSERT_TRUE(f.DashboardTransfer(true));
    ASSERT_EQ(f.BoardFrames.size(), 3u);
    // Refers into the frame's own chart, so it holds only as long as the board is not reset or
    // loaded again.
    const TGrafikReihe& r = f.BoardFrames[1]->CustomChart.Reihen.at(0);
    ASSERT_EQ(r.Punkte.size(), 4u);
    EXPECT_EQ(r.Titel, QStringLiteral("Board 2"));
    EXPECT_DOUBLE_EQ(r.Punkte[2].Y, 2.0);
    EXPECT_EQ(f.MyZVGrafikFrame->GrafikFrames[0]->CustomChart.Titel.Zeilen,
              QStringList{QStringLiteral("E5")});
}

// The texts a chart frame's view shows that Qt had to cut ("..."), with the frame's name.
QStringList GekuerzteTexte(TGrafikFrame& frame) {
    QStringList gekuerzt;
    // Walks all items of the scene, axis labels and titles alike, and keeps the visible text items
    // only. Both three dots and the single ellipsis character count as cut text.
    for (QGraphicsItem* item : frame.ChartView->scene()->items())
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->isVisible())
            if (const QString s = t->toPlainText();
                s.contains(QStringLiteral("...")) || s.contains(QChar(0x2026)))
                gekuerzt << frame.objectName() + QStringLiteral(": ") + s;
    return gekuerzt;
}

TEST_F(DashboardFensterTest, BoardChartsAreWindowsToChooseMoveAndArrangeWithReadableLabels) {
    for (int i = 1; i <= 4; ++i)
        DashboardAnzeigen(false, &Tmp(Grafik(QStringLiteral("Board %1").arg(i))),
                          QStringLiteral("Analyse %1").arg(i), false);
    TDashboardForm& f = *DashboardForm;
    f.resize(1000, 700);
    // isVisible() is false for each child of a window that is not shown, so the button checks need
    // the window shown and its events handled.
    f.show();
    QCoreApplication::processEvents();

    // Every tool button shows inside a window 1000 pixels wide; nothing hides behind ">>".
    for (QAction* a : f.ToolBar1->actions()) {
        // Separators are actions of the tool bar too, but have no button or text to check.
        if (a->isSeparator()) continue;
        QWidget* knopf = f.ToolBar1->widgetForAction(a);
        ASSERT_NE(knopf, nullptr) << a->text().toStdString();
        EXPECT_TRUE(knopf->isVisible()) << a->text().toStdString();
        // The button's corner is mapped into window coordinates. contains() needs the whole
        // rectangle inside, so a button that is only partly cut off fails as well.
        EXPECT_TRUE(f.rect().contains(QRect(knopf->mapTo(&f, QPoint()), knopf->size())))
            << a->text().toStdString();
        EXPECT_EQ(a->toolTip(), a->text());
    }
    // Qt gives its own overflow button this object name and shows it when the actions do not fit
    // the bar.
    for (auto* k : f.ToolBar1->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        EXPECT_FALSE(k->isVisible());
    // The board charts' axis labels are drawn in full.
    QStringList gekuerzt;
    for (TGrafikFrame* frame : f.BoardFrames)
        gekuerzt << GekuerzteTexte(*frame);
    EXPECT_TRUE(gekuerzt.isEmpty()) << gekuerzt.join(u'|').toStdString();
    EXPECT_EQ(Fenster(f, 1)->windowTitle(), QStringLiteral("Analyse 2"));

    // Choosing in the list brings that chart to the front, also from the other page.
    f.DashboardSeiteAktivieren(2);
    // Qt emits activated() only for a choice by the user, not for setCurrentIndex(), so the test
    // emits it itself. Index 2 is the third chart.
    emit f.cxComboBox1->activated(2);
    EXPECT_EQ(f.cxPageControl1->currentIndex(), 0);
    EXPECT_EQ(f.DashBoard1->currentSubWindow(), Fenster(f, 2));
    // A chart clicked on the board becomes the chosen one.
    f.DashBoard1->setActiveSubWindow(Fenster(f, 1));
    // The way back: activating a sub window has to move the list to the same index.
    EXPECT_EQ(f.cxComboBox1->currentIndex(), 1);

    // A chart moved and resized by the user stays where it is put when the window grows,
    // until "Grafiken anordnen".
    Fenster(f, 0)->setGeometry(420, 330, 300, 200);
    f.resize(1100, 750);
    QCoreApplication::processEvents();
    // Compared with the exact rectangle set before the resize; any automatic arranging on the
    // resize would overwrite it.
    EXPECT_EQ(Fenster(f, 0)->geometry(), QRect(420, 330, 300, 200));
    f.Anordnen();
    EXPECT_EQ(Fenster(f, 0)->geometry(),
              DashboardRasterRechteck(0, 4, f.DashBoard1->viewport()->size()));
    // Arranged charts follow the window's size.
    const int breite = Fenster(f, 0)->width();
    f.resize(1300, 900);
    QCoreApplication::processEvents();
    // The last of four charts sits at the lower right of the 2 x 2 grid, so both its position and
    // its size depend on the new board size.
    EXPECT_EQ(Fenster(f, 3)->geometry(),
              DashboardRasterRechteck(3, 4, f.DashBoard1->viewport()->size()));
    // Without this the check above would also pass if the board had kept its old size.
    EXPECT_GT(Fenster(f, 0)->width(), breite);

    // What the user changed in a chart frame (its editor) stays through the dashboard's
    // commands, and the list shows it when it opens.
    f.BoardFrames[1]->CustomChart.Titel.Zeilen = {QStringLiteral("Neu")};
    // The title was changed in the frame alone. The command has to work from the frame's present
    // chart; starting from an older copy would bring back "Board 2".
    f.DashboardfontAnpassen(1);
    EXPECT_EQ(f.BoardFrames[1]->CustomChart.Titel.Zeilen, QStringList{QStringLiteral("Neu")});
    EXPECT_EQ(f.cxComboBox1->itemText(1), QStringLiteral("Neu (2)"));
    f.BoardFrames[0]->CustomChart.Titel.Zeilen = {QStringLiteral("Anders")};
    // No dashboard command ran after this change, so opening the list must itself read the titles
    // again.
    f.cxComboBox1->showPopup();
    EXPECT_EQ(f.cxComboBox1->itemText(0), QStringLiteral("Anders (1)"));
    f.cxComboBox1->hidePopup();

    // "Alle Charts in Standarddarstellung" fits the axes to the series again.
    TGrafikAchse& links = f.BoardFrames[3]->CustomChart.Links;
    // Fixes the axis at 0 to 0.5, which cuts off the series' highest value of 2. After the command
    // the upper end must be at least 2 again.
    links.Automatisch = links.AutoMin = links.AutoMax = false;
    links.Min = 0;
    links.Max = 0.5;
    f.AlleChartsinStandarddarstellung();
    EXPECT_GE(f.BoardFrames[3]->CustomChart.Links.Max, 2.0);
    QCoreApplication::processEvents();
    f.grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/dashboard_board.png"));
}

TEST_F(DashboardFensterTest, TheEditorOpensOnTheChosenChartAlsoByADoubleClick) {
    for (int i = 1; i <= 3; ++i)
        DashboardAnzeigen(false, &Tmp(Grafik(QStringLiteral("Board %1").arg(i))), {}, false);
    TDashboardForm& f = *DashboardForm;
    QStringList bearbeitet;
    // Takes the place of running the dialog: it notes the first series name from the editor's
    // table and returns Rejected, so no chart is changed. A dialog without that table leaves no
    // entry.
    DialogLauf.installieren([&](QDialog& d) {
        if (auto* reihen = d.findChild<QTableWidget*>(QStringLiteral("Reihen")))
            bearbeitet << reihen->item(0, 0)->text();
        return int(QDialog::Rejected);
    });
    f.cxComboBox1->setCurrentIndex(-1);
    EXPECT_TRUE(f.AusgewaehlteGrafikFormatieren()) << "none chosen: the first chart";
    // Emitting the signal does not move the box's own index, so the index is set as well; together
    // they act like a user's choice.
    emit f.cxComboBox1->activated(1);
    f.cxComboBox1->setCurrentIndex(1);
    QTest::mouseDClick(f.Panel14, Qt::LeftButton);
    QTest::mouseDClick(f.DashBoard1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // One entry for each opening in order: the direct call with nothing chosen, the double click
    // on the panel, and the one on the board.
    EXPECT_EQ(bearbeitet, (QStringList{QStringLiteral("Board 1"), QStringLiteral("Board 2"),
                                       QStringLiteral("Board 2")}));
    // The handler writes into a local list, so it is taken out while that list still exists.
    DialogLauf.zuruecksetzen();

    // Closing the window frees it.
    f.close();
    // A deferred deletion waits for the event loop, which does not run here, so the event is
    // delivered by hand. The global pointer must be null afterwards, or TearDown would delete the
    // window a second time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(DashboardForm, nullptr);
}

TEST_F(DashboardFensterTest, AChartFileIsAddedAsBoardOrSingleChartOrNotAtAll) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("a.TEE"));
    QString meldung;
    ASSERT_TRUE(GrafikDateiSpeichern(Grafik(QStringLiteral("Datei")), datei, meldung));
    // Captured by reference: giving it a new value later changes which file the next dialog call
    // returns.
    QString gewaehlt = datei;
    DateiverweisDialog.installieren([&](bool, const QString&, const QString&, const QString&,
                                        const QString&, Integer) { return gewaehlt; });
    // One answer for each expected question. The handler takes the front without testing for an
    // empty queue, so a fourth question would have nothing to take; the count of three is checked
    // below.
    std::deque<Word> antworten{68, 69, 27};
    QStringList fragen;
    FrageMitAntworten.installieren(
        [&](const QString& frage, const QStringList& texte, const QList<Word>& codes, Word) {
            fragen << frage + u'|' + texte.join(u'|') + u'|' + QString::number(codes.value(0));
            const Word w = antworten.front();
            antworten.pop_front();
            return w;
        });
    TDashboardForm f;
    f.TeeDateiHinzufuegen(); // 68: on the board
    ASSERT_EQ(f.BoardFrames.size(), 1u);
    EXPECT_EQ(f.BoardFrames[0]->CustomChart.Titel.Zeilen, QStringList{QStringLiteral("Datei")});
    EXPECT_EQ(f.cxPageControl1->currentIndex(), 0);
    f.TeeDateiHinzufuegen(); // 69: into the next single slot
    EXPECT_TRUE(f.Dashboard.EinzelBelegt[0]);
    EXPECT_EQ(f.cxPageControl1->currentIndex(), 1);
    f.TeeDateiHinzufuegen(); // cancelled
    gewaehlt = ordner.filePath(QStringLiteral("fehlt.TEE"));
    f.TeeDateiHinzufuegen(); // a file that is not there: no question
    EXPECT_EQ(f.BoardFrames.size(), 1u);
    EXPECT_FALSE(f.Dashboard.EinzelBelegt[1]);
    ASSERT_EQ(fragen.size(), 3);
    // The recorded text joins the question, the button texts and the first button's code. It ties
    // 69 to "Einzelgrafik", the first button.
    EXPECT_EQ(fragen[0], QStringLiteral("Tee-Datei hinzufügen als|Einzelgrafik|Board-Grafik|69"));

    // Opened with `reset`, the dashboard starts empty.
    DashboardAnzeigen(false, &Tmp(Grafik(QStringLiteral("alt"))), {}, false);
    DashboardAnzeigen(true, &Tmp(Grafik(QStringLiteral("neu"))), {}, false);
    ASSERT_EQ(DashboardForm->BoardFrames.size(), 1u);
    // The numbering starts afresh too: the only chart is Chart1, not the second of a running
    // count.
    EXPECT_EQ(DashboardForm->Dashboard.Board[0].Name, QStringLiteral("Chart1"));
}

TEST_F(DashboardFensterTest, FilesThatCannotBeWrittenOrReadAreSaidSo) {
    QTemporaryDir ordner;
    // The folder "fehlt" does not exist, so writing must fail. The dialog handler sees this
    // variable by reference, which lets one handler serve the three files of the test.
    QString datei = ordner.filePath(QStringLiteral("fehlt/x.DASH"));
    DateiverweisDialog.installieren([&](bool, const QString&, const QString&, const QString&,
                                        const QString&, Integer) { return datei; });
    TDashboardForm f;
    f.AddGrafik(Grafik(QStringLiteral("a")), {});
    EXPECT_FALSE(f.DashboardTransfer(false)) << "no such folder";
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].typ, MeldungsTyp::Fehler);

    datei = ordner.filePath(QStringLiteral("kaputt.DASH"));
    ASSERT_TRUE(TextDateiSchreiben(datei, QStringLiteral("nur eine Zeile")));
    EXPECT_FALSE(f.DashboardTransfer(true));
    ASSERT_EQ(dienste.boxen.size(), 2u);
    EXPECT_TRUE(dienste.boxen[1].text.contains(QStringLiteral("keine Dashboard-Datei")));
    EXPECT_EQ(f.BoardFrames.size(), 1u) << "the board stays";

    // Two board charts named, one of them missing: the other loads, the missing one is named.
    datei = ordner.filePath(QStringLiteral("y.DASH"));
    f.AddGrafik(Grafik(QStringLiteral("b")), {});
    ASSERT_TRUE(f.DashboardTransfer(false));
    // Index 0 is chart "a", whose file is DB_0_y.TEE. The dashboard file still names it, so only
    // "b" can be loaded.
    ASSERT_TRUE(QFile::remove(TeeDateiname(datei, false, 0)));
    dienste.antworten = {MeldungsErgebnis::Ja};
    ASSERT_TRUE(f.DashboardTransfer(true));
    ASSERT_EQ(f.BoardFrames.size(), 1u);
    EXPECT_EQ(f.BoardFrames[0]->CustomChart.Titel.Zeilen, QStringList{QStringLiteral("b")});
    EXPECT_TRUE(dienste.boxen.back().text.contains(QStringLiteral("DB_0_y.TEE")))
        << dienste.boxen.back().text.toStdString();
}

// DashboardSeiteAktivieren counts pages from 1 while the tab widget counts from 0: page 2 is tab
// index 1. The search page exists in either case and is only hidden.
TEST_F(DashboardFensterTest, TheSearchPageShowsOnlyWhenAskedFor) {
    TDashboardForm ohne;
    ASSERT_EQ(ohne.cxPageControl1->count(), 3);
    EXPECT_EQ(ohne.cxPageControl1->tabText(2), QStringLiteral("Suche/Konfiguration"));
    EXPECT_FALSE(ohne.cxPageControl1->isTabVisible(2));
    // 3 is the hidden search page, 0 and 4 lie outside the range; none of them may move the
    // current page.
    for (int seite : {3, 0, 4})
        ohne.DashboardSeiteAktivieren(seite);
    EXPECT_EQ(ohne.cxPageControl1->currentIndex(), 0) << "hidden or unknown pages do nothing";
    ohne.DashboardSeiteAktivieren(2);
    EXPECT_EQ(ohne.cxPageControl1->currentIndex(), 1);

    // The second constructor argument makes the search page visible, so page 3 can now be reached
    // as tab index 2.
    TDashboardForm mit(nullptr, true);
    EXPECT_TRUE(mit.cxPageControl1->isTabVisible(2));
    mit.DashboardSeiteAktivieren(3);
    EXPECT_EQ(mit.cxPageControl1->currentIndex(), 2);
}

TEST_F(DashboardFensterTest, TheChartFramesCommandsOpenTheDashboard) {
    // Connects the chart frame's port to the real dashboard function, as the frame itself knows
    // only the port.
    GrafikAnDashboard.installieren(DashboardUebernehmen);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Analyse 1"));
    // The frame belongs to the outer widget and is freed with it. That widget's window title is
    // what arrives as the chart's hint.
    auto* frame = new TGrafikFrame(&fenster);
    frame->CustomChart = Grafik(QStringLiteral("Quelle"));
    GrafikAnDashboard(*frame, false);
    ASSERT_NE(DashboardForm, nullptr);
    ASSERT_EQ(DashboardForm->Dashboard.Board.size(), 1u);
    EXPECT_EQ(DashboardForm->Dashboard.Board[0].Hinweis, QStringLiteral("Analyse 1"));
    GrafikAnDashboard(*frame, true);
    EXPECT_TRUE(DashboardForm->Dashboard.EinzelBelegt[0]);
    EXPECT_EQ(DashboardUebergabe.Frame, nullptr) << "no message for the main window";
}

} // namespace
