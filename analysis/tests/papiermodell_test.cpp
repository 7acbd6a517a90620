/*
 * Checks probability papers of three kinds, Weibull, normal and lognormal, from the axis formulas
 * to the drawing calls. Axis limits become decades or axis ends in a paper record, GitterAufbauen
 * fills its grid lines, and lines, marks and steps are stored in paper units of 16.6 by 20.
 * ZeichenlisteAusgeben later replays the stored entries in pixels. The conversion to pixels reads
 * the global PapMod, so SeitenGeometrie has to run before anything is drawn whose pixels are
 * compared. A recording canvas collects the calls for the comparisons.
 */
#include "papier_fixture.h"

#include <cmath>

namespace {

// PapierU turns a probability into the scale on which the model is a straight line, and PapierY
// stretches 1 % to 99 % over the heights 0 to 20. For the Weibull paper u = ln(-ln(1 - F)) is 0 at
// F = 1 - 1/e, and 4.60015 · 20 / 6.12733 = 15.015.
TEST_F(PapierTest, AchsenkonstantenUndBezugslinie) {
    EXPECT_NEAR(PapierU(PapierWeibull, 0.01), -4.60014922677658, 1e-12);
    EXPECT_NEAR(PapierU(PapierWeibull, 0.99), 1.5271796258079, 1e-12);
    EXPECT_NEAR(PapierU(PapierNormal, 0.99), 2.32634787404085, 1e-12);
    EXPECT_NEAR(PapierY(PapierWeibull, PapierU(PapierWeibull, 1 - std::exp(-1.0))), 15.0151863477549, 1e-9);
    EXPECT_NEAR(PapierY(PapierNormal, PapierU(PapierNormal, 0.5)), 10.0, 1e-12);
}

// OrdLi holds F and the height of each row, and BeschrifteteZeilen gives the indices of the rows
// that carry a label. The two have to fit together, or a label would stand beside the wrong line.
TEST_F(PapierTest, ZeilenTabellenMitBeschriftetenZeilen) {
    struct Fall {
        Integer art;
        int zeilen;
        std::vector<int> prozent; // F of the labelled rows
    };
    const Fall faelle[] = {
        {PapierWeibull, 89, {1, 2, 3, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 99}},
        {PapierLognormal, 117, {1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 96, 97, 98, 99}},
        {PapierNormal, 117, {1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 96, 97, 98, 99}},
    };
    for (const Fall& f : faelle) {
        const TWeibullPapierRec rec = Papier(f.art, 1, 3);
        ASSERT_EQ(rec.OZa, f.zeilen);
        ASSERT_EQ(rec.OrdLi.size(), static_cast<size_t>(f.zeilen));
        EXPECT_DOUBLE_EQ(rec.OrdLi.front()[1], 0.0);
        EXPECT_DOUBLE_EQ(rec.OrdLi.back()[1], 20.0);
        const auto& zeilen = BeschrifteteZeilen(f.art);
        ASSERT_EQ(zeilen.size(), f.prozent.size());
        for (size_t k = 0; k < zeilen.size(); ++k)
            EXPECT_NEAR(rec.OrdLi[zeilen[k]][0] * 100, f.prozent[k], 1e-9) << f.art << " " << k;
        // Rows rise strictly.
        for (size_t i = 1; i < rec.OrdLi.size(); ++i) EXPECT_LT(rec.OrdLi[i - 1][1], rec.OrdLi[i][1]);
    }
}

TEST_F(PapierTest, FormskalenSchrittFolgtAusPolgeometrie) {
    // A line of slope parameter v through the pole meets the scale at tick j, where the label
    // there reads v: kind 2 beta = 0.15 j / D, kind 6 sigma/F = 1/(0.05 j), kind 7 sigma = D/(0.15 j).
    const double ln10 = std::log(10.0), du = 1.5271796258079 + 4.60014922677658, dn = 2 * 2.32634787404085;
    // The steps are computed here from the paper's dimensions instead of being read from the code.
    // For the Weibull paper 4.117634 · 20 / 6.12733 = 13.440, times ln 10 / 16.6 = 1.8643, times
    // 0.15 = 0.27964.
    const double w = (16.85 - 12.73236598) * 20.0 / du * ln10 / 16.6 * 0.15;
    const double n = (16.85 - 12.45) * 20.0 / dn / 16.6 * 10 * 0.05;
    const double l = (16.85 - 11.06666667) * 20.0 / dn * ln10 / 16.6 * 0.15;
    // Fixed numbers guard the test's own formulas, so a slip in both the formulas and the program
    // does not go unnoticed.
    EXPECT_NEAR(w, 0.279643938, 1e-9);
    EXPECT_NEAR(n, 0.569691756, 1e-9);
    EXPECT_NEAR(l, 0.517252295, 1e-9);
    EXPECT_NEAR(Papier(PapierWeibull, 1, 3).hilf, w, 1e-9);
    EXPECT_NEAR(Papier(PapierNormal, 0, 100).hilf, n, 1e-9);
    EXPECT_NEAR(Papier(PapierLognormal, 1, 3).hilf, l, 1e-9);
}

// The lower limit is rounded down to a power of ten and the upper one up: 0.05 gives -2 and 500
// gives 3. A limit that is a power of ten already, such as 10, gets no extra decade.
TEST_F(PapierTest, DekadenAusZeichengrenzen) {
    struct Fall {
        double unten, oben;
        int minExp, maxExp;
    };
    const Fall faelle[] = {{10, 500, 1, 3}, {0.2, 0.5, -1, 0}, {0.05, 1, -2, 0}, {1, 10, 0, 1}, {1e-300, 1e300, -300, 300}};
    for (const Fall& f : faelle) {
        // The start values of 99 lie outside the expected results, so an exponent that is not
        // written shows up.
        int a = 99, b = 99;
        ASSERT_TRUE(DekadenBestimmen(f.unten, f.oben, a, b)) << f.unten;
        EXPECT_EQ(a, f.minExp) << f.unten;
        EXPECT_EQ(b, f.maxExp) << f.oben;
    }
    TWeibullPapierRec rec;
    // GitterAufbauen reads the exponents from the record, so they have to be set before it runs.
    DekadenBestimmen(10, 500, rec.MinExp27, rec.MaxExp27);
    GitterAufbauen(PapierWeibull, rec);
    EXPECT_EQ(rec.AZa, 37);
    EXPECT_DOUBLE_EQ(rec.AbsLi[19][0], 10.0);
    EXPECT_DOUBLE_EQ(rec.AbsLi[37][0], 100.0); // relative to the lowest decade
    // Limits that give no decades leave the exponents alone and never hang.
    const double schlecht[][2] = {{0, 500}, {-1, 5}, {5, 5}, {7, 3}, {NAN, 5}, {1, INFINITY}};
    for (const auto& s : schlecht) {
        int a = 4, b = 6;
        EXPECT_FALSE(DekadenBestimmen(s[0], s[1], a, b));
        EXPECT_EQ(a, 4);
        EXPECT_EQ(b, 6);
    }
}

// The lower end is cut towards zero, 57 to 50 and -57 to -50, and the upper end goes up, 523 to
// 600. A small lower limit such as 8 beside 500 becomes 0.
TEST_F(PapierTest, NormalpapierAchsenenden) {
    struct Fall {
        double unten, oben, min6, max6;
    };
    const Fall faelle[] = {{57, 523, 50, 600}, {8, 500, 0, 500}, {0, 7, 0, 7}, {0, 0.5, 0, 1}, {-57, 50, -50, 50}};
    for (const Fall& f : faelle) {
        double a, b;
        NormalAchsenEnden(f.unten, f.oben, a, b);
        EXPECT_DOUBLE_EQ(a, f.min6) << f.unten;
        EXPECT_DOUBLE_EQ(b, f.max6) << f.oben;
    }
}

TEST_F(PapierTest, NormalpapierBeschriftungUndFaktor) {
    SeitenGeometrie(600, 800, false);
    TWeibullPapierRec rec = Papier(PapierNormal, 0, 1);
    NormalAchsenEnden(57, 523, rec.MinExp6, rec.MaxExp6);
    // The record was first built with the ends 0 and 1. After the ends change to 50 and 600 the
    // grid must be built again, or the old axis would be drawn.
    GitterAufbauen(PapierNormal, rec);
    TMerkFlaeche c;
    PapierAusgeben(false, c, true, {}, rec);
    std::vector<QString> unten;
    // Selects the labels below the paper by their height. Texts that start with a space are left
    // out of the comparison.
    for (const auto& a : c.aufrufe)
        if (a.art == 'T' && a.y1 > PapMod.ObRand + PapMod.ydiff && !a.text.startsWith(' ')) unten.push_back(a.text);
    std::vector<QString> erwartet;
    // Ten equal steps over 600 - 50 give 55 per step, so the labels run 50, 105, 160 up to 600.
    for (int k = 0; k <= 10; ++k) erwartet.push_back(QString::number(50 + 55 * k));
    EXPECT_EQ(unten, erwartet);
    rec.WP_Ana_OK = true;
    TMerkFlaeche d;
    PapierAusgeben(false, d, false, {}, rec);
    bool faktor = false;
    // With WP_Ana_OK set the axis caption carries the step between two labels as its factor, here
    // 55.
    for (const auto& a : d.aufrufe) faktor = faktor || a.text.endsWith(" t, Faktor F=55");
    EXPECT_TRUE(faktor);
}

TEST_F(PapierTest, SeitengeometrieBildUndDrucker) {
    // The arguments are height and then width, followed by the printer flag.
    SeitenGeometrie(600, 800, false);
    EXPECT_EQ(PapMod.hoehe, 520);
    EXPECT_EQ(PapMod.breite, 766);
    EXPECT_EQ(PapMod.LiRand, 53);
    EXPECT_EQ(PapMod.ObRand, 60);
    EXPECT_EQ(PapMod.xdiff, 690);
    EXPECT_EQ(PapMod.ydiff, 480);
    EXPECT_EQ(Linienbreite(), 1);
    EXPECT_EQ(static_cast<int>(std::nearbyint(PapMod.xdiff / 125.0)), 6);
    // Printer page 4000 x 6000 (height x width): bottom reserve H div 10.
    SeitenGeometrie(4000, 6000, true);
    EXPECT_EQ(PapMod.hoehe, 3200);
    EXPECT_EQ(PapMod.breite, 5700);
    // 5700 / 12 = 475 is an integer division before the factor 1.4, which gives 665. The top
    // margin below is 3 · 246 = 738 in the same way.
    EXPECT_EQ(PapMod.LiRand, static_cast<int>(std::nearbyint(1.4 * (5700 / 12))));
    EXPECT_EQ(PapMod.ObRand, 3 * (3200 / 13));
    EXPECT_EQ(Linienbreite(), 3);
}

TEST_F(PapierTest, BildkoordinatenRundenHalbeZurGeradenUndFangenUngueltigesAb) {
    PapMod.LiRand = 0;
    PapMod.xdiff = 166;
    PapMod.xdiff = 1;
    // A paper one pixel wide puts 8.3 of 16.6 units at exactly half a pixel, the case in which the
    // rounding rule shows.
    EXPECT_EQ(BildX(8.3), 0); // 0.5 -> 0
    PapMod.LiRand = 1;
    // The margin is added before rounding: 1.5 goes to 2. Rounding first would give 0 + 1 = 1.
    EXPECT_EQ(BildX(8.3), 2); // 1.5 -> 2
    PapMod.ObRand = 0;
    PapMod.yoffset = 20;
    PapMod.scaly = 0; // treated as 1
    EXPECT_EQ(BildY(17.5), 2); // 2.5 -> 2
    EXPECT_EQ(BildY(16.5), 4); // 3.5 -> 4
    PapMod.scaly = 0.5;        // (20 - y) / 0.5
    EXPECT_EQ(BildY(19.75), 0); // 0.5 -> 0
    PapMod.ObRand = 1;
    EXPECT_EQ(BildY(19.75), 2); // 1.5 -> 2
    EXPECT_EQ(BildY(18.75), 4); // 3.5 -> 4
    // The pen width: the smaller side / 1000, halves to even, at least 1.
    const struct {
        int breite, hoehe, linie;
    } linien[] = {{2500, 3000, 2}, {3500, 3600, 4}, {4500, 4500, 4}, {500, 800, 1}, {1500, 1600, 2}};
    for (const auto& l : linien) {
        PapMod.breite = l.breite;
        PapMod.hoehe = l.hoehe;
        EXPECT_EQ(Linienbreite(), l.linie) << l.breite;
    }
    // Values that are not finite or do not fit into an int become 0, since converting them
    // directly is undefined in C++.
    EXPECT_EQ(BildX(NAN), 0);
    EXPECT_EQ(BildX(INFINITY), 0);
    EXPECT_EQ(BildY(-INFINITY), 0);
    EXPECT_EQ(BildX(1e300), 0);
}

// Weibull shape 2, scale 250 on decades 1..3; quantile marks from u = ln(-ln(1-F)).
TEST_F(PapierTest, AusgleichsgeradeUndQuantilmarkenWeibull) {
    TWeibullPapierRec rec = Papier(PapierWeibull, 1, 3);
    TMerkFlaeche c;
    // The line runs from the 1 % to the 99 % quantile, from 25.06 to 536.5. On two decades from 10
    // this gives x = ln(2.506) / ln(100) · 16.6 = 3.312 at the lower end.
    AusgleichsgeradeAufbauen(c, rec, 2, 250);
    ASSERT_EQ(rec.MoveToMerk.size(), 1u);
    ASSERT_EQ(rec.LineToMerk.size(), 1u);
    EXPECT_NEAR(rec.MoveToMerk[0].x, 3.311951, 1e-6);
    EXPECT_NEAR(rec.MoveToMerk[0].y, 0.0, 1e-12);
    EXPECT_NEAR(rec.LineToMerk[0].x, 14.355372, 1e-6);
    EXPECT_NEAR(rec.LineToMerk[0].y, 20.0, 1e-9);
    // Removes the line's entries, so that the counts below belong to the marks alone.
    ZeichenlisteLeeren(rec);
    const int qw[3] = {10, 50, 90};
    // Mean of Weibull(2, 250): 250 * Gamma(1.5) = 221.5567313.
    MarkenAufbauen(c, rec, 2, 250, 221.55673136318637, qw);
    // The mean has the first mark and the three quantiles follow in the order of qw, which is why
    // the loop below reads entry k + 1. The 10 % mark lies at ln(8.115) / ln(100) · 16.6 = 7.547.
    ASSERT_EQ(rec.EllipseMerk.size(), 4u);
    ASSERT_EQ(rec.TextOutMerk.size(), 4u);
    EXPECT_EQ(rec.TextOutMerk[0].Text, "EW");
    const double erwartet[3][2] = {{7.547015, 7.669841}, {10.942328, 13.818864}, {13.106097, 17.737523}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(rec.EllipseMerk[k + 1].X1, erwartet[k][0], 1e-6);
        EXPECT_NEAR(rec.EllipseMerk[k + 1].Y1, erwartet[k][1], 1e-6);
        EXPECT_EQ(rec.TextOutMerk[k + 1].Text, QString::number(qw[k]) + "%");
    }
}

TEST_F(PapierTest, AusgleichsgeradeLinksAbgeschnitten) {
    // 1 % quantile of Weibull(1, 5) lies below 10: the line starts at x = 0 with y = T((ln 10 - ln 5) * 1).
    TWeibullPapierRec rec = Papier(PapierWeibull, 1, 3);
    TMerkFlaeche c;
    // With shape 1 and scale 50 the 1 % quantile is 0.50, left of the axis start at 10. The line
    // then begins at the edge at u = ln(10/50) = -1.609, height 9.76, instead of at the bottom.
    AusgleichsgeradeAufbauen(c, rec, 1, 50);
    ASSERT_EQ(rec.MoveToMerk.size(), 1u);
    EXPECT_DOUBLE_EQ(rec.MoveToMerk[0].x, 0.0);
    EXPECT_NEAR(rec.MoveToMerk[0].y, PapierY(PapierWeibull, std::log(10.0 / 50.0)), 1e-9);
}

TEST_F(PapierTest, MarkenMitEigenenQuantilenUndRadiusOhneVertrauensgrenzen) {
    SeitenGeometrie(600, 800, false);
    TWeibullPapierRec rec = Papier(PapierWeibull, 1, 3);
    TMerkFlaeche c;
    const int qw[3] = {20, 50, 80};
    rec.KonFiAnzWPHI = false;
    MarkenAufbauen(c, rec, 2, 250, 1e9 /* mean off the paper */, qw);
    // Three marks instead of four: a mean outside the paper is dropped and does not shift the
    // texts of the quantiles.
    ASSERT_EQ(rec.TextOutMerk.size(), 3u);
    EXPECT_EQ(rec.TextOutMerk[0].Text, "20%");
    EXPECT_EQ(rec.TextOutMerk[2].Text, "80%");
    EXPECT_NEAR(rec.EllipseMerk[0].Y1, PapierY(PapierWeibull, std::log(-std::log(0.8))), 1e-12);
    TMerkFlaeche d;
    ZeichenlisteAusgeben(d, rec);
    int ellipsen = 0;
    for (const auto& a : d.aufrufe)
        if (a.art == 'E') {
            ++ellipsen;
            EXPECT_EQ(a.x2 - a.x1, 12);
            // y1 is the larger value, because the ellipse is stored with its lower edge first and
            // pixels count downwards. The diameter of 12 agrees with a radius of 690 / 125 = 5.52,
            // rounded to 6.
            EXPECT_EQ(a.y1 - a.y2, 12);
        }
    EXPECT_EQ(ellipsen, 3);
}

TEST_F(PapierTest, TreppeStartniveauUndUnterkante) {
    TWeibullPapierRec rec = Papier(PapierWeibull, 1, 3);
    TMerkFlaeche c;
    // Start row, two points at time 0 (into the start level), then failures.
    std::vector<TTreppenPunkt> p = {{0, 0}, {0, 0}, {0, 0.05}, {0, 0.05}, {20, 0.1}, {50, 0.2}, {100, 0.2}, {200, 0.2}, {400, 0.1}};
    // The second number of a point is its share of the probability, not the running sum: the two
    // points at time 0 add 0.05 + 0.05, so the steps start at F = 0.1.
    TreppeAufbauen(c, rec, p, 0.0);
    ASSERT_FALSE(rec.MoveToMerk.empty());
    const double yF = PapierY(PapierWeibull, PapierU(PapierWeibull, 0.1));
    EXPECT_DOUBLE_EQ(rec.MoveToMerk[0].x, 0.0);
    EXPECT_NEAR(rec.MoveToMerk[0].y, yF, 1e-12);
    EXPECT_NEAR(rec.LineToMerk[0].x, PapierX(rec, std::log(20.0)), 1e-12);
    EXPECT_NEAR(rec.LineToMerk[0].y, yF, 1e-12);
    // Start probability below 1 %: begins with a move to the bottom edge.
    TWeibullPapierRec r2 = Papier(PapierWeibull, 1, 3);
    std::vector<TTreppenPunkt> q = {{0, 0}, {0, 0}, {20, 0.1}, {50, 0.2}, {100, 0.2}, {200, 0.2}, {400, 0.3}};
    TreppeAufbauen(c, r2, q, 0.0);
    ASSERT_FALSE(r2.MoveToMerk.empty());
    // Without a share at time 0 the curve has no height before the first failure. It starts at t =
    // 20 on the bottom edge and rises from there.
    EXPECT_NEAR(r2.MoveToMerk[0].x, PapierX(r2, std::log(20.0)), 1e-12);
    EXPECT_DOUBLE_EQ(r2.MoveToMerk[0].y, 0.0);
    // Stays on the paper.
    for (const auto& l : r2.LineToMerk) {
        EXPECT_LE(l.x, 16.6);
        EXPECT_LE(l.y, 20.0);
    }
}

TEST_F(PapierTest, AlleZeilenErstUeber2000Pixeln) {
    for (Integer art : {PapierWeibull, PapierNormal}) {
        // The normal paper takes axis ends, here 0 to 100, and the other kind takes the decades 1
        // to 3.
        TWeibullPapierRec rec = Papier(art, art == PapierNormal ? 0 : 1, art == PapierNormal ? 100 : 3);
        for (int hoehe : {2000, 2001}) {
            SeitenGeometrie(600, 800, false);
            // Set after SeitenGeometrie, which would overwrite it. The grid decides by this height
            // how many rows it draws.
            PapMod.hoehe = hoehe;
            TMerkFlaeche c;
            GitterZeichnen(c, rec, "T");
            int waagerecht = 0;
            for (const auto& a : c.aufrufe)
                if (a.art == 'L' && a.farbe == Gitterfarbe && a.y1 == a.y2 && a.x1 == PapMod.LiRand && a.x2 == PapMod.LiRand + PapMod.xdiff) ++waagerecht;
            // Up to 2000 pixels just the labelled rows are drawn, 14 of 89 on the Weibull paper
            // and 19 of 117 on the normal paper. Above that the full set of rows appears.
            const int erwartet = hoehe > 2000 ? rec.OZa : static_cast<int>(BeschrifteteZeilen(art).size());
            EXPECT_EQ(waagerecht, erwartet) << art << " " << hoehe;
        }
    }
}

// With the sizes of its texts the margins make room: the left caption (rotated, from
// LiRand/2 - 0.9 th) ends before the probability labels' digits, the title fits above the
// paper, the captions below it, and the shape scale with its labels and caption inside the
// width. Without text sizes the geometry is the one above.
TEST_F(PapierTest, RaenderAusTextgroessen) {
    const TPapierTextMasse masse{16, 60, 16, 32}; // height, padded label, its digits, shape label
    const int hc = static_cast<int>(std::nearbyint(0.9 * masse.hoehe));
    for (const auto& [h, w] : {std::pair{600, 800}, {300, 420}, {400, 600}, {1200, 1600}, {250, 300}}) {
        SCOPED_TRACE(w);
        SeitenGeometrie(h, w, false, masse);
        // With a text height of 16 hc is 14. The caption starts at half the left margin less 14
        // and is given 1.25 · 14 = 17.5 pixels, which must end before the digits of the labels.
        const double captionEnde = PapMod.LiRand / 2 - hc + 1.25 * hc;
        EXPECT_LE(captionEnde, PapMod.LiRand - 0.2 * masse.linksBreite - masse.linksZiffern);
        EXPECT_GE(PapMod.LiRand / 2 - hc, 0);
        EXPECT_GE(PapMod.ObRand - 3 * masse.hoehe, 0);
        // The shape scale of the normal paper has the longest reach: 40 ticks of 0.5697 end 2.79
        // paper units above the top edge, and half a label height comes on top.
        EXPECT_GE(PapMod.ObRand - (40 * 0.569691756 - 20) / PapMod.scaly - masse.hoehe / 2.0, 0);
        EXPECT_LE(PapMod.ObRand + PapMod.ydiff + 3.5 * masse.hoehe, h);
        const double labelEnde = PapMod.LiRand + (FormSkalaX + 0.25) / PapMod.scalx + masse.rechtsBreite;
        EXPECT_LE(labelEnde, FormSkalaTitelX(masse));
        EXPECT_LE(FormSkalaTitelX(masse) + 1.25 * hc, w);
        EXPECT_DOUBLE_EQ(PapMod.scalx, 16.6 / PapMod.xdiff);
        EXPECT_DOUBLE_EQ(PapMod.scaly, 20.0 / PapMod.ydiff);
    }
    // Where the texts fit, a margin stays as it was: the large picture keeps its left margin.
    SeitenGeometrie(1200, 1600, false);
    const TPapierGeometrie ohne = PapMod;
    SeitenGeometrie(1200, 1600, false, masse);
    // A margin grows when its text needs the room and otherwise keeps its size.
    EXPECT_EQ(PapMod.LiRand, ohne.LiRand);
}

TEST_F(PapierTest, ZeichenlisteSkaliertUndFaerbtNurEineLinieUm) {
    TWeibullPapierRec rec = Papier(PapierWeibull, 1, 3);
    TMerkFlaeche c;
    // The current LinienAnzahl is stored with each entry as its LinienNr. It has to be set before
    // the line is built, as recolouring finds the entries by it.
    rec.LinienAnzahl = 1;
    AusgleichsgeradeAufbauen(c, rec, 2, 250);
    rec.LinienAnzahl = 2;
    c.stiftFarbe = 0xFF0000;
    AusgleichsgeradeAufbauen(c, rec, 3, 100);
    // Replays the same stored list on a page of another size. It changes PapMod, so the margins
    // needed for the comparison are set again below.
    auto abspielen = [&](int h, int w) {
        SeitenGeometrie(h, w, false);
        TMerkFlaeche d;
        ZeichenlisteAusgeben(d, rec);
        return d.aufrufe;
    };
    const auto klein = abspielen(600, 800);
    const auto gross = abspielen(1200, 1600);
    ASSERT_EQ(klein.size(), gross.size());
    SeitenGeometrie(600, 800, false);
    // Kept in variables because the next call of SeitenGeometrie overwrites the margins of the
    // small page.
    const int l1 = PapMod.LiRand, o1 = PapMod.ObRand;
    SeitenGeometrie(1200, 1600, false);
    for (size_t k = 0; k < klein.size(); ++k) {
        // Measured from its margin, a point on the page of double size lies about twice as far
        // out. The 1.5 pixels allow for rounding of points and paper sizes.
        EXPECT_NEAR((gross[k].x2 - PapMod.LiRand) / 2.0, klein[k].x2 - l1, 1.5);
        EXPECT_NEAR((gross[k].y2 - PapMod.ObRand) / 2.0, klein[k].y2 - o1, 1.5);
    }
    // Recolouring sample 2 (as the legend does) touches only its entries.
    const auto vorher = rec.ZeichenMerk;
    LinieUmfaerben(rec, 2, 0x0000FF);
    for (size_t k = 0; k < rec.ZeichenMerk.size(); ++k) {
        const auto& z = rec.ZeichenMerk[k];
        if (z.LinienNr == 2) {
            EXPECT_EQ(z.pencolor, 0x0000FFu);
            EXPECT_EQ(z.fontcolor, 0x0000FFu);
        } else {
            EXPECT_EQ(z.pencolor, vorher[k].pencolor);
        }
    }
}

TEST_F(PapierTest, ExtremeDekadenZeichnenBegrenzt) {
    TWeibullPapierRec rec;
    ASSERT_TRUE(DekadenBestimmen(1e-300, 1e300, rec.MinExp27, rec.MaxExp27));
    GitterAufbauen(PapierWeibull, rec);
    // 600 decades with 18 lines each and the closing line give 10801 entries.
    EXPECT_EQ(rec.AZa, 18 * 600 + 1);
    SeitenGeometrie(600, 800, false);
    TMerkFlaeche c;
    PapierAusgeben(false, c, true, {}, rec);
    // The drawing has to finish even on this grid, and the lower bound shows that the lines were
    // really issued.
    EXPECT_GT(c.aufrufe.size(), 10000u);
}

} // namespace
