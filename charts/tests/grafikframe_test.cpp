// The chart frame, the chart windows and the export settings frame, offscreen.

#include "grafikframe.h"

#include "bildschirm.h"
#include "charts_ui_fixture.h"
#include "dienstoptionen.h"
#include "grafikdatei.h"
#include "grafikfenster.h"
#include "grafikzeichner.h"
#include "stichprobendienste.h"
#include "statistik.h"
#include "seldialog.h"
#include "teeexportframe.h"
#include "zellentabelle.h"
#include "ui_fixture.h"

#include <QAction>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImageReader>
#include <QTemporaryDir>
#include <map>
#include <QColorDialog>
#include <QTableWidget>
#include <QCoreApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QXYSeries>
#include <gtest/gtest.h>

namespace {

// Drives one chart frame after another through its menu entries and public methods and checks the
// chart model, the view, the rendered pictures and the windows that result. A test either fills
// the global chart record and lets the creator draw from it, or writes a series straight into the
// frame's model, which then needs a redraw or a rendering call to show. The dialogs and table
// export are replaced by installed callbacks that answer at once and note what they were given.
// Record, window pointers, developer flag and callbacks are global, so set-up and tear-down bring
// several of them back to a known state around each test.
class GrafikFrameTest : public ChartsUiTest {
protected:
    // The base set-up runs first, then the chart parts are connected. The developer flag is
    // cleared here because the first test expects the data entries to be missing until it sets the
    // flag itself.
    void SetUp() override {
        ChartsUiTest::SetUp();
        ChartsUiAnschliessen();
        Entwicklerbetrieb = false;
    }
    // Runs in reverse order of the set-up: the windows go before the base class takes down its
    // services. Deleting a null pointer does nothing, so tests that opened no window pass through.
    // The export callbacks are reset because a test's callback refers to that test's local
    // variables, which are gone by now.
    void TearDown() override {
        delete DiagrammFenster.data();
        delete GrafikBasForm.data();
        GrafikBildInTabelle.zuruecksetzen();
        TabelleMitTitelExportieren.zuruecksetzen();
        Entwicklerbetrieb = false;
        ChartsUiTest::TearDown();
    }
    // A record of n points in two line groups with a marker line at x = 10.
    void RecordFuellen(Integer n) {
        // The reference is taken after the init call, so the values below land in the record as
        // that call left it.
        GrafRecInit();
        TGrafRec& g = *GrafRec;
        g.nGType = 0;
        g.nPts = n;
        g.nGroup = 2;
        g.XLesen = true;
        g.XMin = 0;
        g.XMax = 40;
        // The caption test expects just the part before the tilde, followed by TitleY:
        // "Ausfallrate Rate".
        g.Title = QStringLiteral("Ausfallrate~Stichprobe A");
        g.TitleY = QStringLiteral("Rate");
        g.TitleX = QStringLiteral("Zeit");
        g.Paneltext = QStringLiteral("n = 20");
        // The two groups are interleaved in Data. Point i = 3 gives DataX[3] = 6, Data[6] = 13 for
        // group 1 and Data[7] = 27 for group 2; the click test relies on the 6 and the 13.
        for (Integer i = 0; i < n; ++i) {
            g.DataX[i] = 2.0L * i;
            g.Labels[i] = QStringLiteral("P%1").arg(i);
            g.Data[2 * i] = 10 + i;    // point after point: group 1 ...
            g.Data[2 * i + 1] = 30 - i; // ... then group 2
        }
    }
    // A chart of one series with points x 0..40 and a hatched region from x 10.
    static void EinfacheKurve(TGrafikFrame& f) {
        TGrafikReihe r;
        r.Titel = QStringLiteral("A");
        // Steps of two up to and including 40 give 21 points, and the remainder by 7 makes Y run
        // 0, 2, 4, 6, 1, 3, 5 and then repeat.
        for (int i = 0; i <= 40; i += 2)
            r.Punkte.push_back({QString(), double(i), double(i % 7)});
        // The model is replaced as a whole so that nothing from an earlier drawing stays. This
        // changes only the model and the record; the view follows when the caller redraws.
        f.CustomChart = TGrafikModell();
        f.CustomChart.Reihen = {r};
        f.DiaRecord.Rechteck = true;
        f.DiaRecord.RechteckWert = 10;
    }
    // Counts the pixels that match the colour exactly, over the full height and the columns x0 up
    // to but not including x1. A blended shade does not count, and x1 must not exceed the
    // picture's width.
    static int Anzahl(const QImage& bild, QRgb farbe, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = x0; x < x1; ++x)
                n += bild.pixel(x, y) == farbe;
        return n;
    }
    QWidget behaelter;
};

TEST_F(GrafikFrameTest, CreatorMakesOneFrameAndRedrawsOnlyWithPoints) {
    // The counter goes on across tests in the same process, so the expected names are reckoned
    // from its value here and not from 1.
    const int vorher = GrafikFrameZaehler();
    TGrafikFrame* frame = nullptr;
    RecordFuellen(0);
    GrafikFrameErzeugen(frame, &behaelter);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), QStringLiteral("GrafikFrame%1").arg(vorher + 1));
    EXPECT_TRUE(frame->CustomChart.Reihen.empty()); // no points: nothing drawn
    // Kept to show that a second call with a filled pointer reuses the frame and draws the new
    // record into it.
    TGrafikFrame* erster = frame;
    RecordFuellen(20);
    GrafikFrameErzeugen(frame, &behaelter);
    EXPECT_EQ(frame, erster);
    EXPECT_EQ(frame->CustomChart.Reihen.size(), 2u);
    EXPECT_EQ(frame->PanelZ->text(), QStringLiteral("n = 20"));
    GrafRec->nPts = 0;
    // The series are removed by hand first; if the creator drew despite nPts being 0, they would
    // come back and the next check would fail.
    frame->CustomChart.Reihen.clear();
    GrafikFrameErzeugen(frame, &behaelter);
    EXPECT_TRUE(frame->CustomChart.Reihen.empty());

    // Names count on across frees; the data entries only in developer mode.
    EXPECT_EQ(frame->Eintrag(QStringLiteral("DatenalsHTMLinZwischenablagekopieren1")), nullptr);
    delete frame;
    // Deleting leaves the old address in the variable. The creator takes the pointer by reference
    // and keeps a frame it finds there, so it must be null for a new one to be made.
    frame = nullptr;
    Entwicklerbetrieb = true;
    GrafikFrameErzeugen(frame, &behaelter);
    EXPECT_EQ(frame->objectName(), QStringLiteral("GrafikFrame%1").arg(vorher + 2));
    EXPECT_NE(frame->Eintrag(QStringLiteral("DatenalsHTMLinZwischenablagekopieren1")), nullptr);
    EXPECT_NE(frame->Eintrag(QStringLiteral("DatenalsXLSinZwischenablagekopieren1")), nullptr);
    // The creator was called four times but made two frames, so the counter has risen by two.
    EXPECT_EQ(GrafikFrameZaehler(), vorher + 2);
}

TEST_F(GrafikFrameTest, FooterTextShowsOrHidesBarAndCheck) {
    TGrafikFrame* frame = nullptr;
    GrafikFrameErzeugen(frame, &behaelter);
    QAction* haken = frame->Eintrag(QStringLiteral("ZusatzanzeigeAnzeigen"));
    ASSERT_NE(haken, nullptr);
    frame->ZusatzAnzeigeInit(QStringLiteral("Fuß"));
    // isHidden is asked and not isVisible, because the holder is never shown here and isVisible
    // would be false in both cases.
    EXPECT_FALSE(frame->PanelZ->isHidden());
    EXPECT_TRUE(haken->isChecked());
    frame->ZusatzAnzeigeInit(QString());
    EXPECT_TRUE(frame->PanelZ->isHidden());
    EXPECT_FALSE(haken->isChecked());
}

TEST_F(GrafikFrameTest, PicturesBySizeKindWithSixteenColours) {
    TGrafikFrame* frame = nullptr;
    GrafikFrameErzeugen(frame, &behaelter);
    EinfacheKurve(*frame);
    struct Fall { bool drehen; int art, proSeite; QSize groesse; };
    // Kind 0 gives 1600 x 1200 whether turned or not, kind 1 with four to a page gives 400 x 300,
    // and kind 2 gives 800 x 600 even when turned.
    for (const Fall& f : {Fall{false, 0, 1, {1600, 1200}}, Fall{true, 0, 1, {1600, 1200}},
                          Fall{false, 1, 4, {400, 300}}, Fall{true, 2, 1, {800, 600}}}) {
        const QImage bild = frame->EinzelGrafik(f.drehen, false, 10, f.art, f.proSeite);
        EXPECT_EQ(bild.size(), f.groesse) << f.drehen << f.art;
        EXPECT_LE(bild.colorCount(), 16);
    }
}

// "Grafik als Datei abspeichern" writes the format the chosen name asks for; the dialog
// offers PNG besides BMP and GIF.
TEST_F(GrafikFrameTest, SavedPictureHasTheFormatOfItsName) {
    TGrafikFrame* frame = nullptr;
    GrafikFrameErzeugen(frame, &behaelter);
    EinfacheKurve(*frame);
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QString name, filter;
    // The callback stands in for the file dialog. It refers to name, so changing that variable in
    // the loop changes the next answer, and it keeps the filter list it was offered.
    DateiverweisDialog.installieren([&](bool, const QString&, const QString& f, const QString&,
                                        const QString&, Integer) {
        filter = f;
        return ordner.filePath(name);
    });
    // The upper-case ending is there on purpose: the format must be found without regard to case.
    const std::pair<const char*, const char*> faelle[] = {
        {"en_grafik.png", "png"}, {"grafik.BMP", "bmp"}, {"grafik.gif", "gif"}};
    for (const auto& [datei, format] : faelle) {
        name = QString::fromLatin1(datei);
        frame->Eintrag(QStringLiteral("GrafikalsDateiabspeichern1"))->trigger();
        // The reader looks at the file on disk, and reading the whole picture afterwards shows
        // that the content is complete and not just correctly named.
        QImageReader leser(ordner.filePath(name));
        EXPECT_EQ(leser.format(), QByteArray(format)) << datei;
        EXPECT_FALSE(leser.read().isNull()) << datei;
    }
    EXPECT_TRUE(filter.contains(QStringLiteral("PNG-Datei (*.png)|*.png"))) << filter.toStdString();
}

TEST_F(GrafikFrameTest, HatchedRegionRunsFromItsValueToThePlotEdge) {
    TGrafikFrame* frame = nullptr;
    GrafikFrameErzeugen(frame, &behaelter);
    EinfacheKurve(*frame);
    const QRgb dunkelrot = qRgb(128, 0, 0);
    QImage bild = frame->EinzelGrafik(false, false, 10, 3, 1);
    ASSERT_FALSE(bild.isNull());
    // The bounds are fractions of the width, so the checks don't depend on the size this kind of
    // picture has.
    const int w = bild.width();
    // x = 10 of 0..40 lies about a quarter into the plot: hatch right of it, none left of it.
    EXPECT_GT(Anzahl(bild, dunkelrot, w / 2, w * 7 / 8), 500);
    // The value 10 sits a quarter into the plot, and the axis margin pushes it further right, so
    // the first fifth of the picture lies wholly left of the hatching.
    EXPECT_EQ(Anzahl(bild, dunkelrot, 0, w / 5), 0);

    frame->DiaRecord.dopgraf = true; // one series only: never hatched
    bild = frame->EinzelGrafik(false, false, 10, 3, 1);
    // The limit is small but not zero, so a few pixels of that colour from other parts of the
    // drawing don't matter; with hatching the same strip holds more than 500.
    EXPECT_LT(Anzahl(bild, dunkelrot, w / 2, w * 7 / 8), 20);
}

TEST_F(GrafikFrameTest, StreamLoadReplacesOnlyOnSuccess) {
    TGrafikFrame* quelle = nullptr;
    TGrafikFrame* ziel = nullptr;
    GrafikFrameErzeugen(quelle, &behaelter);
    GrafikFrameErzeugen(ziel, &behaelter);
    EinfacheKurve(*quelle);
    // The title marks the target's own content, so a failed load that cleared or half replaced the
    // model would show in the comparison.
    ziel->CustomChart.Titel.Zeilen = {QStringLiteral("bleibt")};
    const TGrafikModell vorher = ziel->CustomChart;
    // Taken before the source gets its title further down, so the stream holds the plain curve.
    QByteArray stream = quelle->GrafikAlsStream();
    QByteArray kaputt = stream;
    // Half a stream starts correctly and then breaks off. The load has to notice this before it
    // touches the target's model.
    kaputt.truncate(kaputt.size() / 2);
    EXPECT_FALSE(ziel->GrafikFromStream(kaputt));
    EXPECT_EQ(ziel->CustomChart, vorher);
    EXPECT_FALSE(ziel->GrafikFromStream(QByteArray("TEEDATA")));
    EXPECT_EQ(ziel->CustomChart, vorher);
    ASSERT_TRUE(ziel->GrafikFromStream(stream));
    ASSERT_EQ(ziel->CustomChart.Reihen.size(), 1u);
    EXPECT_EQ(ziel->CustomChart.Reihen[0].Punkte, quelle->CustomChart.Reihen[0].Punkte);

    // The menu's copy into the full-screen window: fonts from the option, no "maximieren" entry.
    quelle->CustomChart.Titel.Zeilen = {QStringLiteral("Lager")};
    // Must be set before the entry is triggered, since the copy takes its font sizes while the
    // window is being built.
    GrafikSchrifthoehe = 12;
    quelle->Eintrag(QStringLiteral("Ganzbildschirmanzeige1"))->trigger();
    ASSERT_TRUE(GrafikBasForm);
    TGrafikFrame& kopie = *GrafikBasForm->GrafikFrame;
    EXPECT_EQ(GrafikBasForm->windowTitle(), QStringLiteral("Grafik: Lager"));
    EXPECT_EQ(kopie.CustomChart.Titel.Schrift.Groesse, 12);
    EXPECT_EQ(kopie.CustomChart.Links.LabelSchrift.Groesse, 10);
    EXPECT_EQ(kopie.Eintrag(QStringLiteral("Ganzbildschirmanzeige1")), nullptr);
    EXPECT_TRUE(GrafikBasForm->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(GrafikFrameTest, DataTablePageShowsTheSeriesThroughAModel) {
    TGrafikFrame* frame = nullptr;
    GrafikFrameErzeugen(frame, &behaelter);
    EinfacheKurve(*frame);
    frame->Eintrag(QStringLiteral("Datentabelleanzeigen1"))->setChecked(true);
    EXPECT_EQ(frame->cxPageControl1->currentIndex(), 2);
    auto* modell = frame->FrameStringGrid->model();
    // One row for each of the 21 points. Column 1 holds X and column 2 the first series, so row 1
    // of column 1 reads 2.
    EXPECT_EQ(modell->rowCount(), 21);
    EXPECT_EQ(modell->headerData(2, Qt::Horizontal).toString(), QStringLiteral("A"));
    EXPECT_EQ(modell->index(1, 1).data().toString(), QStringLiteral("2"));

    // "Tabellenexport": the header row and the cells with their edits, titled by the chart.
    modell->setData(modell->index(0, 2), QStringLiteral("neu"));
    frame->CustomChart.Titel.Zeilen = {QStringLiteral("Lager"), QStringLiteral("A")};
    QStringList zellen;
    QString titel;
    // Notes a few cells while the table exists, as it is only lent to the callback. The 22 rows
    // are 21 points and one header row, and returning true reports success.
    TabelleMitTitelExportieren.installieren([&](const TZellenTabelle& t, const QString& ti) {
        titel = ti;
        zellen = {t.Zelle(2, 0), t.Zelle(1, 2), t.Zelle(2, 1), QString::number(t.RowCount()),
                  QString::number(t.FixedRows())};
        return true;
    });
    frame->findChild<QAction*>(QStringLiteral("ToolButton3"))->trigger();
    // The two title lines are joined by a space.
    EXPECT_EQ(titel, QStringLiteral("Lager A"));
    EXPECT_EQ(zellen, QStringList({"A", "2", "neu", "22", "1"}));
    frame->cxButton1->click();
    EXPECT_EQ(frame->cxPageControl1->currentIndex(), 0);
}

TEST_F(GrafikFrameTest, ChartWindowStaysOnTopWithCaptionAndYMaximum) {
    RecordFuellen(20);
    // Cleared so that the 30 checked below must come from opening the window.
    GrafRec->YMax = 0;
    TGrafikFrame* frame = DiagrammFensterZeigen(DiagrammFenster, 1, nullptr);
    ASSERT_NE(frame, nullptr);
    ASSERT_FALSE(DiagrammFenster.isNull());
    EXPECT_TRUE(DiagrammFenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(DiagrammFenster->isMaximized());
    EXPECT_EQ(DiagrammFenster->size(), QSize(787, 464));
    EXPECT_EQ(DiagrammFenster->windowTitle(), QStringLiteral("Grafik: Ausfallrate Rate"));
    // With 20 points the first 20 values are the pairs for i = 0 to 9: 10 to 19 from group 1 and
    // 30 down to 21 from group 2. The largest is Data[1] = 30.
    EXPECT_EQ(GrafRec->YMax, 30); // largest of the first nPts values
    EXPECT_EQ(frame->Eintrag(QStringLiteral("Ganzbildschirmanzeige1")), nullptr);
    EXPECT_FALSE(frame->Eintrag(QStringLiteral("EditorAnzeigen1"))->isChecked());

    // A second window without owner leaves the first open.
    QPointer<TFormDIAGRAMMNeu> erstes = DiagrammFenster;
    DiagrammFensterZeigen(DiagrammFenster, 1, nullptr);
    EXPECT_FALSE(erstes.isNull());
    EXPECT_NE(erstes.data(), DiagrammFenster.data());
    // The tear-down reaches just the window DiagrammFenster points to, so the first one has to be
    // deleted here.
    delete erstes.data();
}

TEST_F(GrafikFrameTest, ExportSettingsStoredOnChange) {
    QWidget panel;
    TTeeExportFrame* frame = nullptr;
    TeeExportFrameAnlegen(frame, &panel);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->objectName().startsWith(QStringLiteral("TeeExportFrame")));
    EXPECT_EQ(frame->SpinEdit3->value(), 800);
    EXPECT_EQ(frame->SpinEdit2->value(), 10);
    // A width of zero must not reach the options: the stored 800 stays.
    frame->SpinEdit3->setValue(0);
    EXPECT_EQ(DienstOptionen.grafikExportBreite, 800);
    frame->SpinEdit3->setValue(1024);
    // One change goes to two places, the stored option and the width currently in use.
    EXPECT_EQ(DienstOptionen.grafikExportBreite, 1024);
    EXPECT_EQ(GrafikExportBreiteAktuell, 1024);
    frame->SpinEdit4->setValue(700);
    EXPECT_EQ(DienstOptionen.grafikExportHoehe, 700);
    frame->SpinEdit2->setValue(12);
    EXPECT_EQ(GrafikExportSchrift, 12);
    frame->CheckBox16->click();
    EXPECT_TRUE(GrafikExportDrehen);
    // The button's id in the group is the export kind, so button 2 sets kind 2.
    frame->RadioGroup6->button(2)->click();
    EXPECT_EQ(GrafikExportArt, 2);
    panel.resize(420, 200);
    // A picture for looking at. The result of saving isn't checked, so a missing folder doesn't
    // fail the test.
    panel.grab().save(QStringLiteral("/tmp/gf/exportframe.png"));
}

} // namespace

namespace {

TEST_F(GrafikFrameTest, EditorChangesTitleVisibilityAndColourOfASeries) {
    TGrafikFrame* frame = nullptr;
    GrafikFrameErzeugen(frame, &behaelter);
    EinfacheKurve(*frame);
    // With two series the test can change the title in one row and visibility and colour in the
    // other, and see that neither row affects its neighbour.
    frame->CustomChart.Reihen.push_back(frame->CustomChart.Reihen[0]);
    frame->CustomChart.Reihen[1].Titel = QStringLiteral("B");
    // One callback answers both dialogs. The colour dialog opens while the editor is still being
    // answered, so the callback is entered a second time and has to tell the two apart by type.
    DialogLauf.installieren([](QDialog& d) {
        if (auto* wahl = qobject_cast<QColorDialog*>(&d)) {
            wahl->setCurrentColor(QColor(255, 0, 0));
            wahl->accept();
            return wahl->result();
        }
        auto* tabelle = d.findChild<QTableWidget*>(QStringLiteral("Reihen"));
        tabelle->item(0, 0)->setText(QStringLiteral("Lager"));
        tabelle->item(1, 1)->setCheckState(Qt::Unchecked);
        // Column 0 is the title, column 1 the visibility tick and column 2 the colour. Emitting
        // the click opens the colour dialog, which is answered before the editor itself is
        // accepted.
        emit tabelle->cellClicked(1, 2);
        d.accept();
        return d.result();
    });
    frame->EditorAnzeigen();
    const auto& reihen = frame->CustomChart.Reihen;
    EXPECT_EQ(reihen[0].Titel, QStringLiteral("Lager"));
    EXPECT_TRUE(reihen[0].Aktiv);
    EXPECT_EQ(reihen[0].Farbe, FarbeStandard); // untouched colour stays the renderer's choice
    EXPECT_FALSE(reihen[1].Aktiv);
    EXPECT_EQ(reihen[1].Farbe, TFarbe(0x0000FF)); // red as $00BBGGRR
}

} // namespace

namespace {

TEST_F(GrafikFrameTest, DraggedMarkKeepsItsDistanceWhenTheChartLaysOutAnew) {
    TGrafikFrame* frame = nullptr;
    GrafikFrameErzeugen(frame, &behaelter);
    TGrafikReihe r;
    r.Titel = QStringLiteral("A");
    r.Marken.Sichtbar = true;
    r.Marken.ZeigtLabel = true;
    r.Punkte = {{QStringLiteral("eins"), 2, 3}, {QStringLiteral("zwei"), 5, 6}, {QStringLiteral("drei"), 8, 4}};
    frame->CustomChart.Reihen = {r};
    // Both axes are fixed to 0..10, so a change in a point's pixel position comes from the new
    // layout and not from a new scale.
    for (TGrafikAchse* a : {&frame->CustomChart.Unten, &frame->CustomChart.Links}) {
        AchseAutomatisch(*a, false);
        a->Min = 0;
        a->Max = 10;
    }
    frame->Neuzeichnen();
    behaelter.resize(600, 400);
    behaelter.show();
    // The layout has to run before positions are read; until then mapToPosition has no final plot
    // area to work with.
    QCoreApplication::processEvents();
    QChart* chart = frame->ChartView->chart();
    QAbstractSeries* reihe = chart->series().at(0);
    // The movable mark texts with their distance from their point.
    const auto marken = [&] {
        std::map<QString, QPointF> abstand;
        for (QGraphicsItem* i : chart->scene()->items())
            if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(i);
                t && t->flags().testFlag(QGraphicsItem::ItemIsMovable)) {
                const int n = t->text() == QStringLiteral("eins") ? 0 : t->text() == QStringLiteral("zwei") ? 1 : 2;
                const auto& p = frame->CustomChart.Reihen[0].Punkte[std::size_t(n)];
                abstand[t->text()] = t->pos() - chart->mapToPosition(QPointF(p.X, p.Y), reihe);
            }
        return abstand;
    };
    const auto vorher = marken();
    ASSERT_EQ(vorher.size(), 3u) << "every mark can be dragged";
    // Moves one mark by 30 right and 20 down; the other two serve as a comparison that must stay
    // where they were relative to their points.
    for (QGraphicsItem* i : chart->scene()->items())
        if (auto* t = dynamic_cast<QGraphicsSimpleTextItem*>(i); t && t->text() == QStringLiteral("zwei"))
            t->setPos(t->pos() + QPointF(30, 20)); // as a mouse drag moves it
    behaelter.resize(700, 500); // a new layout places every mark again
    QCoreApplication::processEvents();
    const auto nachher = marken();
    ASSERT_EQ(nachher.size(), 3u);
    // One pixel of tolerance allows for rounding in the two layouts.
    EXPECT_NEAR(nachher.at("zwei").x(), vorher.at("zwei").x() + 30, 1.0);
    EXPECT_NEAR(nachher.at("zwei").y(), vorher.at("zwei").y() + 20, 1.0);
    EXPECT_NEAR(nachher.at("eins").x(), vorher.at("eins").x(), 1.0);
    EXPECT_NEAR(nachher.at("eins").y(), vorher.at("eins").y(), 1.0);
}

} // namespace

namespace {

TEST_F(GrafikFrameTest, ClickKindOneAddsTheAnsweredPointWithItsLabel) {
    TGrafikFrame* frame = nullptr;
    // Filled before the frame is created, so the creator draws it and the frame knows that it has
    // X data; without that the click would ask nothing.
    RecordFuellen(20);
    GrafikFrameErzeugen(frame, &behaelter);
    ASSERT_TRUE(frame->DiaRecord.XDaten);
    const std::size_t reihen = frame->CustomChart.Reihen.size();
    GrafikMausKlickArt = 1;
    // The question as the user sees it, answered with a new name and "u" for below.
    QStringList gezeigt;
    int fragen = 0;
    // Answers the question dialog and notes what it shows before changing it. The labels and edits
    // in use are numbered from 1 to 4, and the fifth panel must stay out of sight.
    fuehren([&](QDialog& d) {
        ++fragen;
        auto& s = static_cast<TSelDialog&>(d);
        gezeigt << s.Titel->text();
        for (std::size_t i = 1; i <= 4; ++i)
            gezeigt << s.Label[i]->text() + QLatin1Char('|') + s.EditE[i]->text();
        EXPECT_FALSE(s.PanelE[5]->isVisible());
        s.EditE[1]->setText(QStringLiteral("Ziel"));
        // Lower case with blanks around it, so the answer must be trimmed and compared without
        // regard to case.
        s.EditE[4]->setText(QStringLiteral(" u "));
        QTest::keyClick(&d, Qt::Key_Return);
    });
    // Series 0, point 3 of the record: X = 2 * 3 = 6 and Y = 10 + 3 = 13, the values the dialog
    // offers.
    frame->PunktAngeklickt(0, 3);
    EXPECT_EQ(gezeigt, (QStringList{"\r\nAngeklickten Punkt\r\nals neuen sichtbaren Punkt hinzufügen ?",
                                    "Bezeichnung: |" + frame->CustomChart.Reihen[0].Titel,
                                    "X-Koordinate: |6", "Y-Koordinate: |13",
                                    "U=Unterhalb; O=Oberhalb der Linie|O"}));
    ASSERT_EQ(frame->CustomChart.Reihen.size(), reihen + 1);
    const TGrafikReihe& neu = frame->CustomChart.Reihen.back();
    EXPECT_EQ(neu.Titel, QStringLiteral("Ziel"));
    EXPECT_EQ(neu.Punkte.at(0).X, 6);
    EXPECT_EQ(neu.Punkte.at(0).Y, 13);
    // The sign of the arrow length carries the side: negative puts the label below the point.
    EXPECT_LT(neu.Marken.PfeilLaenge, 0) << "label below the line";
    QStringList namen;
    for (QAbstractSeries* s : frame->ChartView->chart()->series())
        namen << s->name();
    EXPECT_TRUE(namen.contains(QStringLiteral("Ziel"))) << "the view shows the new point";

    // Cancel adds nothing; without X data the question is never asked.
    fuehren([&](QDialog& d) { ++fragen; QTest::keyClick(&d, Qt::Key_Escape); });
    frame->PunktAngeklickt(0, 3);
    EXPECT_EQ(frame->CustomChart.Reihen.size(), reihen + 1);
    frame->DiaRecord.XDaten = false;
    frame->PunktAngeklickt(0, 3);
    // The first click and the cancelled one asked; the third, without X data, did not raise the
    // count.
    EXPECT_EQ(fragen, 2);
    EXPECT_EQ(frame->CustomChart.Reihen.size(), reihen + 1);
}

TEST_F(GrafikFrameTest, PageToolPagesThroughTheChart) {
    TGrafikFrame* frame = nullptr;
    GrafikFrameErzeugen(frame, &behaelter);
    TGrafikReihe r;
    r.Titel = QStringLiteral("A");
    // Squares as Y make each point recognisable, so the first shown point tells which page is on
    // view.
    for (int i = 0; i < 25; ++i)
        r.Punkte.push_back({QString(), double(i), double(i * i)});
    frame->CustomChart.Reihen = {r};
    frame->Neuzeichnen();
    behaelter.resize(600, 400);
    behaelter.show();
    // Fetches the series from the view on each call, so no pointer is kept across a redraw that
    // may replace it. A series that isn't of XY type gives an empty list.
    const auto gezeigtePunkte = [&] {
        auto* xy = qobject_cast<QXYSeries*>(frame->ChartView->chart()->series().at(0));
        return xy ? xy->points() : QList<QPointF>();
    };
    EXPECT_EQ(frame->PageTool, nullptr) << "made on first use";
    EXPECT_EQ(gezeigtePunkte().size(), 25);

    // "Grafik verteilen auf mehrere Seiten": ten points a page, the tool on the first page.
    QAction* verteilen = frame->Eintrag(QStringLiteral("GrafikverteilenaufmehrereSeiten1"));
    verteilen->setChecked(true);
    ASSERT_NE(frame->PageTool, nullptr);
    EXPECT_TRUE(frame->PageTool->isVisible());
    EXPECT_EQ(frame->SeitenNummer->text(), QStringLiteral("Seite 1 von 3"));
    EXPECT_FALSE(frame->SeiteZurueck->isEnabled());
    EXPECT_TRUE(frame->SeiteVor->isEnabled());
    EXPECT_EQ(gezeigtePunkte().size(), 10);
    EXPECT_EQ(gezeigtePunkte().front(), QPointF(0, 0));

    frame->SeiteVor->click();
    frame->SeiteVor->click();
    // 25 points at ten a page make pages of 10, 10 and 5. The last begins with point 20, hence
    // (20, 400).
    EXPECT_EQ(frame->SeitenNummer->text(), QStringLiteral("Seite 3 von 3"));
    EXPECT_FALSE(frame->SeiteVor->isEnabled());
    EXPECT_TRUE(frame->SeiteZurueck->isEnabled());
    EXPECT_EQ(gezeigtePunkte().size(), 5);
    EXPECT_EQ(gezeigtePunkte().front(), QPointF(20, 400));
    frame->SeiteZurueck->click();
    EXPECT_EQ(frame->Seite(), 2);
    EXPECT_EQ(gezeigtePunkte().front(), QPointF(10, 100));
    EXPECT_EQ(frame->CustomChart.Reihen[0].Punkte.size(), 25u) << "the chart keeps every point";

    // A click on the shown series reaches the point of that page.
    GrafikMausKlickArt = 0;
    // Emptied so that the count of one below belongs to this click.
    dienste.boxen.clear();
    auto* xy = qobject_cast<QXYSeries*>(frame->ChartView->chart()->series().at(0));
    // Page 2 is on view, with X from 10 to 19. The click lies beside the point (12, 144), which is
    // the third on the page but index 12 in the series, so the page's offset has to be added.
    emit xy->clicked(QPointF(12.2, 140));
    ASSERT_EQ(dienste.boxen.size(), 1u) << "click kind 0 shows its message";
    EXPECT_EQ(dienste.boxen[0].text, QStringLiteral("Angeklickter Punkt: \nA\nX-Wert: 12\nY-Wert: 144"));

    // Fewer points after a new drawing: the page stays within the pages. Off: no paging.
    frame->CustomChart.Reihen[0].Punkte.resize(8);
    frame->Neuzeichnen();
    EXPECT_EQ(frame->SeitenNummer->text(), QStringLiteral("Seite 1 von 1"));
    EXPECT_FALSE(frame->SeiteVor->isEnabled());
    verteilen->setChecked(false);
    EXPECT_FALSE(frame->PageTool->isVisible());
    EXPECT_EQ(frame->CustomChart.PunkteProSeite, 0);
    EXPECT_EQ(gezeigtePunkte().size(), 8);
}

} // namespace
