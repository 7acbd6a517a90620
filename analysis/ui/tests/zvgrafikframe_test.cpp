// The reliability graphics frame and the drawing-limits dialog, offscreen.

#include "anbindung.h"
#include "zvgrafikframe.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "auswertungsstart.h"
#include "bildschirm.h"
#include "charts_ui_fixture.h"
#include "dienstoptionen.h"
#include "ergebnistexte.h"
#include "grafikframe.h"
#include "grafikvorgabedlg.h"
#include "grafikzeichner.h"
#include "grafikzustand.h"
#include "rechenstatus.h"
#include "stichprobeneingabe.h"

#include <QAction>
#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A composite of four chart quadrants is checked, from its creation through drawing, export and
// toolbar to the analyses that fill it, along with the dialog that asks for drawing limits. The
// fixture supplies a container of fixed size, a sample file and helpers that judge the rendered
// pixels; two derived fixtures add access to the dialog and to the axis titles. Limits, chart
// records and services are shared program-wide, so they are reset on both sides of a case. Dialogs
// are either operated by a script or replaced by an installed service that answers for them.
class ZvGrafikFrameTest : public ChartsUiTest {
protected:
    void SetUp() override {
        ChartsUiTest::SetUp();
        ChartsUiAnschliessen();
        Zuruecksetzen();
        ASSERT_TRUE(ordner.isValid());
        LeereDatenMatrix();
    }
    void TearDown() override {
        // The container takes its frames with it, and this happens before the data matrix and the
        // graphics state they draw from are cleared.
        delete behaelter;
        LeereDatenMatrix();
        Zuruecksetzen();
        ChartsUiTest::TearDown();
    }
    static void Zuruecksetzen() {
        GemerkteZeichenGrenzen = {0, 0};
        GrafikZeichenGrenzen = {0, 0};
        GrafikVorgabeLetzteWahl = 0;
        GrafikZustandZuruecksetzen();
        AuswertungsDiensteZuruecksetzen();
        // Cases install lambdas that refer to their own locals; resetting the services in TearDown
        // keeps a later case from calling into variables that no longer exist.
        TextStichprobeEinlesen.zuruecksetzen();
        GrafikDruckvorschau.zuruecksetzen();
        RechenStatus = 0;
    }
    // A sample text file of 12 failures, Weibull-like, in the temporary folder.
    QString Probendatei() {
        const QString pfad = ordner.filePath(QStringLiteral("probe.txt"));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Four leading lines come before the values, one value to a line.
        f.write("Probe\nKommentar\nh\n0\n");
        for (int w : {120, 190, 240, 300, 350, 410, 460, 520, 590, 660, 750, 880})
            f.write(QByteArray::number(w) + "\n");
        return pfad;
    }
    TZV_GrafikFrame* Erzeugen(bool punkte = true) {
        TZV_GrafikFrame* frame = nullptr;
        KomplexGrafikFrameErzeugen(punkte, frame, behaelter);
        // The composite takes its size from here: 800 x 600 makes quadrants of 400 x 300, the
        // numbers the image checks rely on.
        behaelter->resize(800, 600);
        return frame;
    }
    // Fills a quadrant's chart with one line.
    static void Linie(TGrafikFrame& f, const QString& titel) {
        TGrafikReihe r;
        r.Titel = titel;
        for (int i = 0; i <= 10; ++i)
            r.Punkte.push_back({QString(), double(i), double(i * i)});
        // The series list is replaced, not extended, so the chart holds exactly one line however
        // often the helper runs.
        f.CustomChart.Reihen = {r};
        f.CustomChart.Titel.Zeilen = {titel};
        f.CustomChart.Titel.Sichtbar = true;
        f.Neuzeichnen();
    }
    static bool Weiss(const QImage& bild, const QRect& bereich) {
        // QRect's bottom() and right() belong to the rectangle, hence <=: a width of 400 from x =
        // 400 ends at 799, the last column of an 800 pixel image.
        for (int y = bereich.top(); y <= bereich.bottom(); ++y)
            for (int x = bereich.left(); x <= bereich.right(); ++x)
                if (bild.pixel(x, y) != qRgb(255, 255, 255)) return false;
        return true;
    }
    // Counts the distinct pixel values of the picture, used to check that an image was reduced to
    // at most 16 colours.
    static int Farben(const QImage& bild) {
        QSet<QRgb> farben;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                farben.insert(bild.pixel(x, y));
        return int(farben.size());
    }
    QTemporaryDir ordner;
    QWidget* behaelter = new QWidget;
};

TEST_F(ZvGrafikFrameTest, CreatorNamesItsOwnCountAndMakesFourEmptyQuadrants) {
    // A value other than 0, so that the check after creation proves that the points were cleared.
    GrafRec->nPts = 5;
    // The counters run on through the whole program, so names and counts are compared with the
    // values read here. With 3 composites so far, the new one would be number 4.
    const int komplex = KomplexGrafikFrameZaehler(), diagramme = GrafikFrameZaehler();
    TZV_GrafikFrame* frame = Erzeugen(false);
    EXPECT_EQ(GrafRec->nPts, 0);
    EXPECT_EQ(frame->objectName(), "GrafikKomplexFrame" + QString::number(komplex + 1));
    EXPECT_EQ(GrafikFrameZaehler(), diagramme + 4);
    EXPECT_EQ(frame->InternerTitel, "Komplexgrafik");
    EXPECT_FALSE(frame->Punkte_anzeigen);
    EXPECT_TRUE(frame->MiGra && frame->KonFi);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(frame->GrafikFrames[i], nullptr);
        EXPECT_TRUE(frame->GrafikFrames[i]->ISKomplexGrafik);
        EXPECT_TRUE(frame->GrafikFrames[i]->CustomChart.Reihen.empty());
        EXPECT_EQ(frame->GrafikFrames[i]->parentWidget(), frame->GrafPanel[i]);
    }
    TZV_GrafikFrame* gleich = frame;
    // The pointer is already set, so the call must keep that frame and leave the counter alone; a
    // null pointer, as below, creates a new one.
    KomplexGrafikFrameErzeugen(true, gleich, behaelter);
    EXPECT_EQ(gleich, frame);
    EXPECT_EQ(KomplexGrafikFrameZaehler(), komplex + 1);

    TZV_GrafikFrame* zweiter = nullptr;
    KomplexGrafikFrameErzeugen(true, zweiter, behaelter);
    EXPECT_EQ(zweiter->objectName(), "GrafikKomplexFrame" + QString::number(komplex + 2));
}

TEST_F(ZvGrafikFrameTest, CompositeSizesColoursAndBlankQuadrants) {
    TZV_GrafikFrame* frame = Erzeugen();
    // Two quadrants on the diagonal are filled, so a swap of rows or of columns would show as ink
    // in an area expected to be blank.
    Linie(*frame->GrafikFrames[0], "Eins");
    Linie(*frame->GrafikFrames[3], "Vier");

    const QImage bild = frame->Gesamtgrafik(false, true, 8, 1, 1);
    ASSERT_EQ(bild.size(), QSize(800, 600));
    for (const QImage& q : frame->Einzelgrafiken)
        EXPECT_EQ(q.size(), QSize(400, 300));
    EXPECT_LE(Farben(bild), 16);
    EXPECT_FALSE(Weiss(bild, QRect(0, 0, 400, 300)));  // quadrant 1 drawn top left
    EXPECT_TRUE(Weiss(bild, QRect(400, 0, 400, 300))); // quadrant 2 empty: blank
    EXPECT_TRUE(Weiss(bild, QRect(0, 300, 400, 300)));
    EXPECT_FALSE(Weiss(bild, QRect(400, 300, 400, 300))); // quadrant 4 bottom right

    GrafikExportGroesseSetzen(true); // the report size 600 x 400
    // The fourth argument selects the size: 1 followed the frame's 800 x 600, 0 takes the export
    // size. Half of 600 x 400 gives the 300 x 200 of a quadrant.
    const QImage report = frame->Gesamtgrafik(false, false, 8, 0, 1);
    EXPECT_EQ(report.size(), QSize(600, 400));
    EXPECT_EQ(frame->Einzelgrafiken[0].size(), QSize(300, 200));

    const QImage gedreht = frame->Gesamtgrafik(true, true, 8, 1, 1);
    EXPECT_EQ(gedreht.size(), QSize(800, 600)); // 600 x 800 of 300 x 400 quadrants, turned back
    // 7 is no known size kind; the answer is a null image and not one of some default size.
    EXPECT_TRUE(frame->Gesamtgrafik(false, true, 8, 7, 1).isNull());
}

TEST_F(ZvGrafikFrameTest, ToolbarTogglesTitlesExportsAndDashboardEntriesGo) {
    TZV_GrafikFrame* frame = Erzeugen();
    for (TGrafikFrame* f : frame->GrafikFrames)
        Linie(*f, "T");
    frame->GrafikFrames[2]->CustomChart.Titel.Sichtbar = false; // only the first one decides
    // The first quadrant's title is visible, so one press hides all four. Were each title flipped
    // by itself, the third, already hidden, would appear instead.
    frame->ToolButton[3]->trigger();
    for (TGrafikFrame* f : frame->GrafikFrames)
        EXPECT_FALSE(f->CustomChart.Titel.Sichtbar);
    frame->ToolButton[3]->trigger();
    for (TGrafikFrame* f : frame->GrafikFrames)
        EXPECT_TRUE(f->CustomChart.Titel.Sichtbar);

    QImage vorschau;
    QString titel;
    // The preview is caught here in place of a print window, which lets the case examine the title
    // and the image that would have been shown.
    GrafikDruckvorschau.installieren([&](const QString& t, const QImage& b) {
        titel = t;
        vorschau = b;
    });
    frame->InternenTitelZuweisen("Bericht");
    frame->ToolButton[2]->trigger();
    EXPECT_EQ(titel, "Bericht");
    EXPECT_EQ(vorschau.size(), QSize(1600, 1200));
    EXPECT_EQ(frame->Einzelgrafiken[0].size(), QSize(800, 600)); // size kind 0: the export size

    frame->DashboardAusschalten();
    // Keep the entry's name as it is spelled: the check expects to find nothing, so a mistyped
    // name would let it pass without proving anything.
    for (TGrafikFrame* f : frame->GrafikFrames)
        EXPECT_EQ(f->Eintrag("GrafikinDashboardbernehmen1"), nullptr);
    EXPECT_LE(Farben(frame->GetGrafikBitmap()), 16);
}

// The drawing-limits dialog.
class GrafikVorgabeTest : public ZvGrafikFrameTest {
protected:
    // The cast is unchecked, so a script may use it only where the limits dialog is the one being
    // opened; with another dialog the behaviour would be undefined.
    static TGrafikVorgabeDialog& Dlg(QDialog& d) { return static_cast<TGrafikVorgabeDialog&>(d); }
};

TEST_F(GrafikVorgabeTest, OpensWithRememberedLimitsAndTheLastValidChoice) {
    QString unten, oben;
    int gewaehlt = -2, eintraege = 0;
    fuehren([&](QDialog& d) {
        unten = Dlg(d).Edit1->text();
        oben = Dlg(d).Edit2->text();
        gewaehlt = Dlg(d).GewaehlterIndex();
        eintraege = int(Dlg(d).Auswahl->buttons().size());
        Dlg(d).Auswahl->button(6)->click();
        Dlg(d).OKBtn->click();
    });
    EXPECT_EQ(GrafikVorgabeDialogZeigen(1, false), u'A');
    // The fixture set the remembered limits to {0, 0}, yet the fields open with 0 and 500: an
    // empty pair is not offered as it stands.
    EXPECT_EQ(unten, "0");
    EXPECT_EQ(oben, "500");
    EXPECT_EQ(eintraege, 8);
    EXPECT_EQ(GrafikVorgabeLetzteWahl, 6);

    fuehren([&](QDialog& d) {
        gewaehlt = Dlg(d).GewaehlterIndex();
        eintraege = int(Dlg(d).Auswahl->buttons().size());
        Dlg(d).OKBtn->click();
    });
    EXPECT_EQ(GrafikVorgabeDialogZeigen(0, false), u'V');
    EXPECT_EQ(gewaehlt, 0); // 6 is no index of the parametric list
    EXPECT_EQ(eintraege, 4);
    EXPECT_EQ(GrafikVorgabeLetzteWahl, 0);
}

TEST_F(GrafikVorgabeTest, RefusedLimitsStayOutOfThePresetsAndCancelKeepsTheValidOnes) {
    GemerkteZeichenGrenzen = {5, 50};
    QStringList gesehen;
    fuehren([&](QDialog& d) {
        // Three kinds of refusal in one dialog: equal limits, a number beyond the range of a
        // double, and text that is no number. The dialog must survive each of them to take the
        // next pair.
        for (const auto& [u, o] : {std::pair{"10", "10"}, {"20", "1e400"}, {"x", "3"}}) {
            Dlg(d).Edit1->setText(u);
            Dlg(d).Edit2->setText(o);
            Dlg(d).OKBtn->click();
            EXPECT_TRUE(d.isVisible()) << u << o;
            EXPECT_EQ(AnalyseVorgabe->fUGrZeich, 5); // never the refused pair
        }
        Dlg(d).CancelBtn->click();
    });
    // 27 is the code of the Escape character and stands for a cancelled choice; callers compare
    // the returned character with it.
    EXPECT_EQ(GrafikVorgabeDialogZeigen(0, false), 27);
    for (const TMeldungsBox& b : dienste.boxen)
        gesehen.append(b.text);
    // One message for each refused pair and none for cancelling. The third text differs because
    // the conversion to a number already fails, before the limits are compared.
    EXPECT_EQ(gesehen, QStringList({"Ungültige Grenzenvorgabe !", "Ungültige Grenzenvorgabe !",
                                    "'x' is not a valid floating point value"}));
    EXPECT_EQ(AnalyseVorgabe->fUGrZeich, 5);
    EXPECT_EQ(AnalyseVorgabe->fOGrZeich, 50);
    EXPECT_EQ(GemerkteZeichenGrenzen, (std::array<Extended, 2>{5, 50}));
}

TEST_F(GrafikVorgabeTest, AcceptedLimitsReachPresetsRememberedLimitsAndStep) {
    ZeiKlaZaNeu = 9;
    bool listeSichtbar = true;
    GrafikVorgabeLetzteWahl = 2;
    fuehren([&](QDialog& d) {
        listeSichtbar = Dlg(d).RadioGroup1->isVisible();
        Dlg(d).Edit1->setText("10");
        // A decimal comma is accepted, so this reads as 10.5.
        Dlg(d).Edit2->setText("10,5");
        Dlg(d).OKBtn->click();
    });
    // With the list hidden there is no letter to choose; the accepted dialog returns 86, the code
    // of u'V', which is distinct from the 27 of a cancelled one.
    EXPECT_EQ(GrafikVorgabeDialogZeigen(0, true), 86);
    EXPECT_FALSE(listeSichtbar);
    EXPECT_EQ(GrafikVorgabeLetzteWahl, 2); // the limits-only form never changes the choice
    EXPECT_EQ(AnalyseVorgabe->fUGrZeich, 10);
    EXPECT_EQ(AnalyseVorgabe->fOGrZeich, 10.5L);
    EXPECT_EQ(GemerkteZeichenGrenzen, (std::array<Extended, 2>{10, 10.5L}));
    // The span 10.5 - 10 = 0.5 comes out as ten steps of 0.05, one more than the 9 in ZeiKlaZaNeu.
    // 0.05 has no exact binary form, hence the tolerance, while 10.5 above can be compared
    // exactly.
    EXPECT_NEAR(double(ZeichenSchrittweite), 0.05, 1e-15);

    GrafikVorgabeDialogAnschliessen();
    fuehren([&](QDialog& d) { Dlg(d).OKBtn->click(); });
    EXPECT_EQ(GrafikVorgabeDialogAusfuehren(5, false), 27); // no list of that kind
}

// The analyses that fill the quadrants.
class ZvAnalyseTest : public ZvGrafikFrameTest {
protected:
    // The left-axis title of each quadrant.
    static QStringList Achsen(const TZV_GrafikFrame& f) {
        QStringList titel;
        // A quadrant without a series adds an empty string, so position i in the list remains
        // quadrant i.
        for (const TGrafikFrame* q : f.GrafikFrames)
            titel.append(q->CustomChart.Reihen.empty() ? QString() : q->CustomChart.Links.Titel);
        return titel;
    }
};

TEST_F(ZvAnalyseTest, StandardAnalyseReadsTheFileOnlyWithoutSample) {
    TZV_GrafikFrame* frame = Erzeugen();
    int dialoge = 0;
    GrafikVorgabeDialogAusfuehren.installieren([&](Integer, bool nurGrenzen) -> char16_t {
        ++dialoge;
        EXPECT_TRUE(nurGrenzen);
        return 27;
    });
    // The file is missing, so the analysis must give up before the limits are asked for: the
    // dialog count stays 0.
    EXPECT_FALSE(frame->StandardAnalyse(ordner.filePath("fehlt.txt"), 2, true));
    EXPECT_FALSE(StichprobeEingelesen());
    EXPECT_EQ(dialoge, 0);

    const QString datei = Probendatei();
    EXPECT_FALSE(frame->StandardAnalyse(datei, 2, true)); // read, then the dialog cancelled
    EXPECT_EQ(dialoge, 1);
    ASSERT_TRUE(StichprobeEingelesen());

    int gelesen = 0;
    // From here on reading would fail and be counted. The analysis below gets a missing file and
    // still succeeds, because the sample loaded earlier is used.
    TextStichprobeEinlesen.installieren([&](const QString&) { return ++gelesen, false; });
    // Usable limits stand both in the remembered pair and in the presets, so the dialog is not
    // asked again and its count stays at 1.
    GemerkteZeichenGrenzen = {0, 1000};
    AnalyseVorgabe->fUGrZeich = 0;
    AnalyseVorgabe->fOGrZeich = 1000;
    EXPECT_TRUE(frame->StandardAnalyse(ordner.filePath("fehlt.txt"), 2, true));
    EXPECT_EQ(gelesen, 0);
    EXPECT_EQ(dialoge, 1);
    EXPECT_TRUE(frame->KonFi);
    EXPECT_EQ(frame->IRechTyp, 2);
    for (const TGrafikFrame* q : frame->GrafikFrames)
        EXPECT_FALSE(q->CustomChart.Reihen.empty());
    // Reliability first, then distribution, density and failure rate.
    const QStringList titel = Achsen(*frame);
    EXPECT_TRUE(titel[0].startsWith("Zuverl.Funktion")) << titel.join('|').toStdString();
    EXPECT_TRUE(titel[1].startsWith("Verteilung")) << titel.join('|').toStdString();
    EXPECT_TRUE(titel[2].startsWith("Dichte")) << titel.join('|').toStdString();
    EXPECT_TRUE(titel[3].startsWith("Ausfallrate")) << titel.join('|').toStdString();

    EXPECT_TRUE(frame->StandardAnalyseParametrisch());
    const QStringList parametrisch = Achsen(*frame);
    // The parametric set swaps the first two quadrants, which is why the titles are compared
    // crosswise with those of the run before.
    EXPECT_EQ(parametrisch[0], titel[1]); // distribution first
    EXPECT_EQ(parametrisch[1], titel[0]);
}

TEST_F(ZvAnalyseTest, SeriesTypesEvaluateWithoutConfidenceBounds) {
    TZV_GrafikFrame* frame = Erzeugen();
    ASSERT_TRUE(TextStichprobeEinlesen(Probendatei()));
    for (Integer typ : {37, 40}) {
        frame->StandardAnalyse(QString(), typ, false);
        EXPECT_FALSE(frame->KonFi) << typ;
        EXPECT_FALSE(frame->ErgebnisPara) << typ;
    }
    // Run on the same frame after the two series types, which also shows that KonFi is set anew by
    // each analysis and does not stay off.
    frame->StandardAnalyse(QString(), 0, false); // the best distribution keeps the bounds
    EXPECT_TRUE(frame->KonFi);
}

TEST_F(ZvAnalyseTest, EmpiricalSetAndFailingBuildersLeaveEmptyQuadrants) {
    TZV_GrafikFrame* frame = Erzeugen(false);
    EXPECT_FALSE(frame->StandardAnalyseEmpirisch()); // no sample
    ASSERT_TRUE(TextStichprobeEinlesen(Probendatei()));
    GemerkteZeichenGrenzen = {0, 1000};
    AnalyseVorgabe->fUGrZeich = 0;
    AnalyseVorgabe->fOGrZeich = 1000;
    EXPECT_TRUE(frame->StandardAnalyseEmpirisch());
    for (const TGrafikFrame* q : frame->GrafikFrames) {
        EXPECT_FALSE(q->CustomChart.Reihen.empty());
        EXPECT_TRUE(q->ISKomplexGrafik);
    }
    EXPECT_TRUE(Punkte_sichtbar); // the frame's point option was used while drawing only

    // A letter outside the lists asks the dialog; a dialog that throws fails the builder.
    GrafikVorgabeDialogAusfuehren.installieren(
        [](Integer, bool) -> char16_t { throw std::runtime_error("kaputt"); });
    // The empirical set had filled this quadrant, so an empty series list afterwards proves that
    // the failed builder left a cleared chart and not the old one.
    frame->AllgemeineGrafik(1, u'?', 2);
    ASSERT_NE(frame->GrafikFrames[1], nullptr);
    EXPECT_TRUE(frame->GrafikFrames[1]->CustomChart.Reihen.empty());
    EXPECT_TRUE(frame->GrafikFrames[1]->ISKomplexGrafik);
    // Both switches apply program-wide while a quadrant is being drawn; they must return to their
    // former state even when the builder ends in an exception, or later charts would be drawn with
    // them.
    EXPECT_TRUE(Punkte_sichtbar);
    EXPECT_FALSE(KomplexGrafikAktiv);
    // The composite can still be made after the failure, with quadrant 2 blank at the top right.
    const QImage bild = frame->Gesamtgrafik(false, true, 8, 1, 1);
    EXPECT_TRUE(Weiss(bild, QRect(400, 0, 400, 300)));
    frame->TitelUmschalten(); // every quadrant has a frame to toggle
    frame->DashboardAusschalten();
}

} // namespace
