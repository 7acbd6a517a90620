// The dashboard window offscreen: charts onto the board and the single slots, the grid, fonts,
// the question when opened without a chart, and a dashboard file saved and opened again.

#include "dashboardfenster.h"
#include "dienstattrappen.h"
#include "grafikframe.h"
#include "stichprobendienste.h"
#include "zvgrafikframe.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TGrafikModell Grafik(const QString& titel) {
    TGrafikModell m;
    m.Titel.Zeilen = {titel};
    TGrafikReihe r;
    r.Titel = titel;
    for (int i = 0; i < 4; ++i)
        r.Punkte.push_back({QString(), double(i), double(i % 3)});
    m.Reihen.push_back(r);
    return m;
}

// Keeps the chart alive for the call it is passed to.
const TGrafikModell& Tmp(const TGrafikModell& m) {
    static TGrafikModell halter;
    halter = m;
    return halter;
}

class DashboardFensterTest : public testing::Test {
protected:
    void TearDown() override {
        delete DashboardForm;
        AllePortsZuruecksetzen();
    }
    DienstAttrappen dienste;
};

TEST(DashboardRaster, ChartsFillASquareGrid) {
    EXPECT_EQ(DashboardRasterPlatz(0, 1), QPoint(0, 0));
    EXPECT_EQ(DashboardRasterPlatz(2, 3), QPoint(0, 1));
    EXPECT_EQ(DashboardRasterPlatz(1, 3), QPoint(1, 0));
    EXPECT_EQ(DashboardRasterPlatz(15, 16), QPoint(3, 3));
    EXPECT_EQ(DashboardRasterPlatz(4, 5), QPoint(1, 1));
}

TEST_F(DashboardFensterTest, ChartsGoToTheBoardAndTheSlotsAndASavedDashboardOpensAgain) {
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(DashboardAnzeigen(false, &Tmp(Grafik(QStringLiteral("Board %1").arg(i))),
                                      QStringLiteral("Quelle"), false));
    ASSERT_NE(DashboardForm, nullptr);
    TDashboardForm& f = *DashboardForm;
    ASSERT_EQ(f.BoardFrames.size(), 3u);
    EXPECT_EQ(f.cxComboBox1->count(), 3);
    EXPECT_EQ(f.cxComboBox1->itemText(2), QStringLiteral("Board 3 (3)"));
    for (int i = 1; i <= 5; ++i)
        DashboardAnzeigen(false, &Tmp(Grafik(QStringLiteral("E%1").arg(i))), {}, true);
    EXPECT_EQ(f.cxPageControl1->currentIndex(), 1);
    EXPECT_EQ(f.MyZVGrafikFrame->GrafikFrames[0]->CustomChart.Titel.Zeilen,
              QStringList{QStringLiteral("E5")});
    const int vorher = f.BoardFrames[0]->CustomChart.Titel.Schrift.Groesse;
    f.DashboardfontAnpassen(-1);
    EXPECT_EQ(f.BoardFrames[2]->CustomChart.Titel.Schrift.Groesse, vorher + 1);
    f.DashboardSeiteAktivieren(1);
    QCoreApplication::processEvents();
    f.grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/dashboard.png"));

    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("x.DASH"));
    DateiverweisDialog.installieren([&](bool, const QString&, const QString&, const QString&,
                                        const QString&, Integer) { return datei; });
    ASSERT_TRUE(f.DashboardTransfer(false));
    EXPECT_TRUE(QFileInfo(ordner.filePath(QStringLiteral("DB_2_x.TEE"))).isFile());

    // Opened without a chart and answered No: the charts stay.
    dienste.antworten = {MeldungsErgebnis::Nein};
    DashboardAnzeigen(false, nullptr, {}, false);
    EXPECT_EQ(f.BoardFrames.size(), 3u);
    f.AlleChartsinStandarddarstellung();
    EXPECT_EQ(f.BoardFrames[0]->CustomChart.Reihen.at(0).Punkte.size(), 4u);
    f.DasboardReset();
    EXPECT_TRUE(f.BoardFrames.empty());
    f.DashboardfontAnpassen(-1); // an empty board: nothing to do
    EXPECT_FALSE(f.AusgewaehlteGrafikFormatieren()) << "no editor on an empty board";

    dienste.antworten = {MeldungsErgebnis::Ja};
    ASSERT_TRUE(f.DashboardTransfer(true));
    ASSERT_EQ(f.BoardFrames.size(), 3u);
    const TGrafikReihe& r = f.BoardFrames[1]->CustomChart.Reihen.at(0);
    ASSERT_EQ(r.Punkte.size(), 4u);
    EXPECT_EQ(r.Titel, QStringLiteral("Board 2"));
    EXPECT_DOUBLE_EQ(r.Punkte[2].Y, 2.0);
    EXPECT_EQ(f.MyZVGrafikFrame->GrafikFrames[0]->CustomChart.Titel.Zeilen,
              QStringList{QStringLiteral("E5")});
}

TEST_F(DashboardFensterTest, TheChartFramesCommandsOpenTheDashboard) {
    GrafikAnDashboard.installieren(DashboardUebernehmen);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Analyse 1"));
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
