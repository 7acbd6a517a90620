// A whole reliability analysis run through the real routines, offscreen and quiet: test series
// 12 (23 failures, 10 right-censored) read from a sample text file, a Weibull fit with location
// 0, the entries 1, 2, 3, 7 and 12 as the run driver calls them. Reference values of the fit:
// R survreg(Surv(t, status) ~ 1, dist = "weibull"): shape 1.901358, scale 1398.621; mean and
// quantiles from the closed forms scale·Γ(1 + 1/shape) and scale·(-ln(1 - p))^(1/shape).

#include "ui_fixture.h"

#include "analyseanbindung.h"
#include "analyselauf.h"
#include "analyseobjekte.h"
#include "analysestart.h"
#include "homeordner.h"
#include "modellvorgaben.h"
#include "rechenstatus.h"
#include "reportdokument.h"
#include "reportseiten.h"
#include "schaetzschalter.h"
#include "statistik.h"
#include "stichprobendienste.h"
#include "stichvorgaben.h"
#include "textcodec.h"
#include "textstichprobe.h"
#include "zahlentext.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <cmath>

namespace {

// Stands in for the project panel of the window: it fixes the kind of run and answers which output
// entries are wanted.
struct LaufPanel : TProjektPanel {
    std::vector<int> eintraege{1, 2, 3, 7, 12};
    void InitEinstellungen() override {
        Analyseart = 1;
        Stichprobenausgabeart = 1;
    }
    bool ZeichenGrenzenMerken(bool) override { return true; }
    // Entry 7 is in the list and runs; entry 4 is not and is skipped by the loop of the test.
    bool AusgabeEintragGewaehlt(int i) override {
        return std::find(eintraege.begin(), eintraege.end(), i) != eintraege.end();
    }
};

// The runs work on global settings. ModellAuswahl is copied before each test and put back
// afterwards, and the sample file name and the other run settings are cleared, so the tests do not
// depend on their order.
class AnalyseLauf : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StatistikInitialisieren();
        AnalyseDialogeAnschliessen();
        ASSERT_TRUE(ordner.isValid());
        modell_ = ModellAuswahl;
    }
    void TearDown() override {
        AnalyseDialogeTrennen();
        LaufEinstellungenZuruecksetzen();
        ModellAuswahl = modell_;
        BesteVerteilungModus = false;
        Stichprobenfile.clear();
        StatistikFinalisieren();
        UiTest::TearDown();
    }
    // The Q-table value of row `zeile` (from 0): the second field of its text row.
    static double QWert(int zeile) {
        const QStringList felder =
            ErgebnisZeilentexte[size_t(zeile)].split(u'\t', Qt::SkipEmptyParts);
        // Empty fields are dropped, so several tabs in a row count as one. A row without a second
        // field gives NaN, which fails every EXPECT_NEAR instead of reading past the list. The
        // rows belong to the latest step, so call this right after it.
        return felder.size() > 1 ? static_cast<double>(TextInZahl(felder[1])) : std::nan("");
    }
    QTemporaryDir ordner;

private:
    TModellAuswahlRecord modell_;
};

TEST_F(AnalyseLauf, AWeibullFitOfACensoredSampleEndToEnd) {
    // Four heading lines come first, then one time per line.
    QStringList zeilen{"Testreihe 12", "Prüfstand", "h", "1"};
    for (int t : {1066, 810, 632, 499, 1280, 674, 889, 1881, 767, 1454, 658, 1062,
                  677,  1450, 1618, 1326, 739, 803, 1327, 570, 887, 863, 868})
        zeilen << QString::number(t);
    // This line separates the 23 failures above from the 10 censored times below.
    zeilen << "#";
    for (int t : {3650, 794, 820, 308, 1769, 771, 461, 706, 781, 462})
        zeilen << QString::number(t);
    Stichprobenfile = ordner.filePath(QStringLiteral("reihe12.txt"));
    ASSERT_TRUE(TextDateiZeilenSchreiben(Stichprobenfile, zeilen));
    ASSERT_TRUE(TextStichprobeEinlesen(false));

    // Weibull preset, maximum likelihood, location 0, no bias correction.
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    a.fIVert = 2;
    a.fPSchaetzVer = 0;
    a.fP3Sch = 4;
    a.fBiasKorr = false;
    a.fHistKla = 10;
    ModellAuswahl.VertKlasVorgabe = 3;
    ModellAuswahl.IVertVorgabe = 2;

    // The driver's order of calls.
    LaufPanel panel;
    TAnalyseLaufKontext kontext;
    TReportSeitenOhneFenster bericht;
    // Sets Analyseart before the need for a sample is asked and the run is started, since both
    // steps depend on the kind of run.
    panel.InitEinstellungen();
    ASSERT_EQ(AnalyseStichprobenBedarf(), 0);
    Integer schritte = 0;
    ASSERT_TRUE(AnalyseStarten(schritte, 1, kontext.OFRS, 1, kontext.MyFuMark, panel));
    kontext.Ergart = u'&';
    AnalyseVorbereiten(kontext, false, bericht, panel);
    StichprobenAusgabe(bericht, panel);
    double p1 = 0, p2 = 0;
    // Goes through the entries in ascending order, so entry 2 is checked before entry 3 has filled
    // p1 and p2.
    for (int eintrag = 0; eintrag < AusgabeEintraege; ++eintrag) {
        if (!panel.AusgabeEintragGewaehlt(eintrag)) continue;
        // Each step starts with a cleared status, so the outcome of an earlier one cannot affect
        // it.
        RechenStatus = 0;
        // The chosen distribution is saved and put back around the step, so a step that changes it
        // leaves the following ones with the Weibull preset.
        const Integer iVert = a.fIVert;
        ASSERT_TRUE(AnalyseSchritt(eintrag, kontext, false, bericht, panel)) << eintrag;
        a.fIVert = iVert;
        if (eintrag == 3) {
            EXPECT_EQ(kontext.BKopf.ZZahl, 13);
            p1 = QWert(0), p2 = QWert(1);
            EXPECT_NEAR(p1, 1.901358, 1e-4);
            EXPECT_NEAR(p2, 1398.621, 0.1);
            // Mean and quantiles of the fitted model by the closed forms.
            const double ew = p2 * std::tgamma(1 + 1 / p1);
            EXPECT_NEAR(QWert(3), ew, 1e-3 * ew);
            // Row 4 holds the 10 % quantile, row 8 the median and row 12, the last of 13, the 90 %
            // quantile. For p = 0.5 the formula gives about 1153.
            for (auto [zeile, p] : {std::pair{4, 0.1}, {8, 0.5}, {12, 0.9}}) {
                const double q = p2 * std::pow(-std::log(1 - p), 1 / p1);
                EXPECT_NEAR(QWert(zeile), q, 1e-3 * q) << p;
            }
        }
        if (eintrag == 2) {
            ASSERT_GT(kontext.BKopf.ZZahl, 1);
            // The parameters come from ParaRech, because p1 and p2 are still 0 at this entry.
            const double b = static_cast<double>(ParaRech->fPar1);
            const double t = static_cast<double>(ParaRech->fPar2);
            for (int z = 0; z < kontext.BKopf.ZZahl; ++z) {
                // The matrix lies column after column with DatMatZeilen places each, however many
                // rows are filled: the x value of row z is at DatMatZeilen + z, its percentage one
                // column further on.
                const double x = static_cast<double>(kontext.BMatrix[size_t(DatMatZeilen + z)]);
                const double f = static_cast<double>(kontext.BMatrix[size_t(2 * DatMatZeilen + z)]);
                // Every point must lie on the fitted curve in percent; at x = t it is 100 · (1 -
                // 1/e), about 63.2.
                EXPECT_NEAR(f, 100 * (1 - std::exp(-std::pow(x / t, b))), 1e-6) << x;
            }
        }
    }
    // The 33 is the 23 failures plus the 10 censored times, so both parts of the file were read.
    const QString text = bericht.Bericht().Dokument().toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Stichprobenumfang: 33"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Fehlermeldungen")));
    EXPECT_EQ(bericht.SeitenTitel(), (QStringList{QStringLiteral("Kennwerte"),
                                                  QStringLiteral("Verteilung"),
                                                  QStringLiteral("Weibull-Papier")}));
    // The paper's picture follows its caption at the export size of reports.
    QSize papier;
    const QTextDocument& dok = bericht.Bericht().Dokument();
    // Pictures are fragments with an image format inside the text blocks, so every fragment is
    // visited and the others are skipped. Without a matching picture papier stays an invalid size
    // and the comparison below fails.
    for (QTextBlock b = dok.begin(); b != dok.end(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat() ||
                !f.toImageFormat().name().contains(QStringLiteral("Weibull-Papier")))
                continue;
            // Pictures are kept as their encoded bytes.
            const QVariant bild =
                dok.resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name()));
            // A resource can hold encoded bytes or a finished image; both ways give the size in
            // pixels.
            papier = bild.canConvert<QByteArray>()
                         ? QImage::fromData(bild.toByteArray()).size()
                         : bild.value<QImage>().size();
        }
    EXPECT_EQ(papier, QSize(800, 600));
}

// Kind 0 (empirical) on test series 4 and kind 3 (given Weibull 2/250, no sample): the
// characteristic values and quantiles of a run. Mean 250 Γ(1.5) = 221.5567; quantiles
// 250 (-ln(1 - p))^(1/2).
TEST_F(AnalyseLauf, EmpiricalAndGivenParameterRuns) {
    LaufPanel panel;
    TAnalyseLaufKontext kontext;
    TReportSeitenOhneFenster bericht;
    Integer schritte = 0;
    Stichprobenfile = ordner.filePath(QStringLiteral("reihe4.txt"));
    ASSERT_TRUE(TextDateiZeilenSchreiben(
        Stichprobenfile, {"Testreihe 4", "", "h", "0", "175", "331", "345", "160", "243", "259",
                          "327", "296", "91", "200"}));
    ASSERT_TRUE(TextStichprobeEinlesen(false));
    // Set directly, because InitEinstellungen of the panel would choose kind 1.
    Analyseart = 0;
    ASSERT_TRUE(AnalyseStarten(schritte, 1, kontext.OFRS, 1, kontext.MyFuMark, panel));
    AnalyseVorbereiten(kontext, false, bericht, panel);
    ASSERT_TRUE(AnalyseSchritt(1, kontext, false, bericht, panel));
    EXPECT_EQ(kontext.BKopf.ZZahl, 11);
    // Smallest and largest value, count and mean of the ten times: their sum is 2427, so the mean
    // is 242.7.
    const double erwartet[] = {91, 345, 10, 242.7};
    for (int zeile : {0, 1, 2, 3})
        EXPECT_NEAR(QWert(zeile), erwartet[zeile], 1e-9) << zeile;
    EXPECT_NEAR(QWert(7), 254, 1e-9);

    TAnalyseVorgabe& a = *AnalyseVorgabe;
    Analyseart = 3;
    a.fIVert = 2;
    // This kind takes its parameters as given, so they are entered by hand before the start: shape
    // 2, scale 250, location 0.
    ParaRech->fPar1 = 2;
    ParaRech->fPar2 = 250;
    ParaRech->fPar3 = 0;
    ASSERT_TRUE(AnalyseStarten(schritte, 1, kontext.OFRS, 1, kontext.MyFuMark, panel));
    // Context and report are used again, so the pages of the empirical run are removed before the
    // second one writes.
    bericht.AllesLoeschen();
    AnalyseVorbereiten(kontext, false, bericht, panel);
    ASSERT_TRUE(AnalyseSchritt(3, kontext, false, bericht, panel));
    EXPECT_EQ(kontext.BKopf.ZZahl, 13);
    EXPECT_NEAR(QWert(0), 2, 1e-9);
    EXPECT_NEAR(QWert(1), 250, 1e-9);
    EXPECT_NEAR(QWert(3), 221.5567, 1e-3);
    // The 10 % quantile: 250 · √0.10536 = 81.148. The 90 % one below is 250 · √2.30259 = 379.357.
    EXPECT_NEAR(QWert(4), 81.14821, 1e-3);
    EXPECT_NEAR(QWert(12), 379.3568, 1e-3);
}

} // namespace
