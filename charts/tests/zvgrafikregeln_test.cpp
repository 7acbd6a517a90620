// Rules of the reliability graphics frame and the drawing-limits dialog.

#include "zvgrafikregeln.h"

#include "charts_fixture.h"

#include <gtest/gtest.h>

namespace {

using ZvGrafikRegelnTest = ChartsTest;

// The export size is 800 x 600 and the report size 600 x 400 in each row. Kind 1 divides the
// chosen size, so one chart per page gets 800 / 2 by 600 / 2, and rotation exchanges the two
// results.
TEST_F(ZvGrafikRegelnTest, QuadrantSizesByKindRotationAndReportSize) {
    struct Fall { int art; bool drehen; int proSeite; bool report; int w, h; };
    const Fall faelle[] = {
        {1, false, 1, false, 400, 300}, // half the export size
        {1, true, 1, false, 300, 400},  // swapped when rotated
        {1, false, 4, false, 200, 150}, // two of four per page
        {1, true, 3, false, 100, 133},  // rotated k = 1, whole-number division
        {0, false, 1, true, 300, 200},  // half the report size 600 x 400
        {0, true, 1, false, 600, 800},  // the whole export size, swapped
        {2, true, 1, false, 400, 300},  // free sizes never swap
        {3, false, 5, false, 400, 300},
        {4, false, 1, false, 0, 0},     // unknown kind: nothing
    };
    for (const Fall& f : faelle) {
        // Starting at -1 makes the last row meaningful: 0 x 0 can only come from the function
        // writing zeros, not from untouched outputs.
        int w = -1, h = -1;
        KomplexQuadrantMasse(f.art, f.drehen, 800, 600, f.proSeite, f.report, 600, 400, w, h);
        EXPECT_EQ(w, f.w) << f.art << f.drehen << f.proSeite << f.report;
        EXPECT_EQ(h, f.h) << f.art << f.drehen << f.proSeite << f.report;
    }
}

TEST_F(ZvGrafikRegelnTest, CurveListsCodesAndStartIndex) {
    EXPECT_EQ(GrafikVorgabeEintraege(0),
              QStringList({"Verteilung", "Dichte", "Ausfallrate", "Zuverlässigkeitsfunktion"}));
    const QStringList empirisch = GrafikVorgabeEintraege(1);
    // This must stop the test, because the accesses below reach index 7 and would run past a
    // shorter list.
    ASSERT_EQ(empirisch.size(), 8);
    EXPECT_EQ(empirisch[0], "Summendarstellung");
    EXPECT_EQ(empirisch[7], "Empirische Ausfallrate (Balken)");
    EXPECT_TRUE(GrafikVorgabeEintraege(2).isEmpty());

    // The letters are joined in list order, so the comparison fails when a code moves to another
    // position as well as when one changes. The first is wrapped in a QString so that + builds
    // text.
    EXPECT_EQ(QString(QChar(GrafikVorgabeCode(0, 0))) + QChar(GrafikVorgabeCode(0, 1)) +
                  QChar(GrafikVorgabeCode(0, 2)) + QChar(GrafikVorgabeCode(0, 3)),
              "VDAZ");
    QString codes;
    for (int i = 0; i < 8; ++i)
        codes += QChar(GrafikVorgabeCode(1, i));
    EXPECT_EQ(codes, "SEUODBAR");
    // The pairs cover one past the end of both lists, a negative index and a kind without entries.
    // Each must give 27, which therefore marks "no curve here".
    for (const auto& [art, index] : {std::pair{0, 4}, {1, 8}, {1, -1}, {2, 0}})
        EXPECT_EQ(GrafikVorgabeCode(art, index), 27) << art << index;

    EXPECT_EQ(GrafikVorgabeStartIndex(0, 6), 0); // the empirical choice 6 is no parametric item
    EXPECT_EQ(GrafikVorgabeStartIndex(1, 6), 6);
    EXPECT_EQ(GrafikVorgabeStartIndex(0, 3), 3);
    EXPECT_EQ(GrafikVorgabeStartIndex(1, -1), 0);
}

TEST_F(ZvGrafikRegelnTest, LimitCheckRefusesRangesThatDrawNothing) {
    struct Fall { const char* unten; const char* oben; TGrenzenPruefung ergebnis; };
    // Ungueltig covers texts that are understood but give no drawable range, including equal
    // limits and "ohne"; KeineZahl is for texts that cannot be read, including an empty one.
    const Fall faelle[] = {
        {"10", "10,5", TGrenzenPruefung::Gueltig},
        {"-3", "1.000", TGrenzenPruefung::Gueltig}, // thousands separator
        {"10", "10", TGrenzenPruefung::Ungueltig},
        {"20", "10", TGrenzenPruefung::Ungueltig},
        {"NaN", "10", TGrenzenPruefung::Ungueltig},
        {"0", "inf", TGrenzenPruefung::Ungueltig},
        {"0", "1e400", TGrenzenPruefung::Ungueltig}, // beyond what a chart axis can hold
        {"-1e400", "0", TGrenzenPruefung::Ungueltig},
        {"ohne", "5", TGrenzenPruefung::Ungueltig},
        {"abc", "5", TGrenzenPruefung::KeineZahl},
        {"1", "", TGrenzenPruefung::KeineZahl},
    };
    for (const Fall& f : faelle) {
        // -7 occurs in no row, so finding it afterwards shows that a refused check did not write
        // the lower limit.
        Extended u = -7, o = -7;
        QString meldung;
        EXPECT_EQ(ZeichengrenzenPruefen(f.unten, f.oben, u, o, meldung), f.ergebnis)
            << f.unten << " " << f.oben;
        if (f.ergebnis != TGrenzenPruefung::Gueltig) {
            EXPECT_EQ(u, -7) << f.unten; // untouched
        }
        // Only KeineZahl brings a message. A range refused as Ungueltig leaves it empty, so
        // callers cannot use the message alone to detect refusal.
        EXPECT_EQ(meldung.isEmpty(), f.ergebnis != TGrenzenPruefung::KeineZahl);
    }
    Extended u = 0, o = 0;
    QString meldung;
    ASSERT_EQ(ZeichengrenzenPruefen("10", "10,5", u, o, meldung), TGrenzenPruefung::Gueltig);
    EXPECT_EQ(u, 10);
    // 10.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(o, 10.5L);
    ZeichengrenzenPruefen("1x", "2", u, o, meldung);
    EXPECT_EQ(meldung, "'1x' is not a valid floating point value");
}

} // namespace
