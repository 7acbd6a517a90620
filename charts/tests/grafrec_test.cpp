// The chart record: resets, labels, reference marks, chart kinds and the small questions.

#include "grafrec.h"

#include "optionswerte.h"
#include "protokoll.h"
#include "statistik_fixture.h"
#include "stichvorgaben.h"
#include "zahlentext.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Fixture that creates the global chart record for each test and frees it afterwards. The tests
// also change settings that live outside the record; TearDown sets those it names back to their
// defaults, so that one test does not steer the next.
class GrafRecTest : public StatistikTest {
protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the chart objects exist only while the
        // base fixture does.
        StatistikTest::SetUp();
        GrafikObjekteAnlegen();
        ASSERT_NE(GrafRec, nullptr);
    }
    void TearDown() override {
        GrafikObjekteFreigeben();
        // These settings survive the freeing of the record. A test that changes a further global
        // needs it added here, or later tests depend on their order.
        Punkte_sichtbar = true;
        StandardGrafikTyp = 0;
        BeiBedarf2GrafikAchsen = false;
        GradientVorgabe = true;
        DiagnoseText.clear();
        StatistikTest::TearDown();
    }
    TGrafRec& g() { return *GrafRec; }
    // Abscissas 10, 20, 30, ... for points 1..n.
    void Abszissen(Integer n) {
        // Reference marks are refused unless the record reads its X values, so the flag belongs to
        // the abscissas. Points count from 1 but the array from 0: point 3 stands at DataX[2] with
        // 30.
        g().XLesen = true;
        for (Integer i = 0; i < n; ++i)
            g().DataX[i] = 10.0L * (i + 1);
    }
};

// Dirties one field of each sort, preferring high indices such as Labels[5000] and Legends[100],
// so that a reset loop ending one place too early is noticed.
TEST_F(GrafRecTest, InitSetztAllesZurueckAusserMerkTitelUndWerten) {
    g().TitleYMerk = QStringLiteral("Anzahl");
    g().Data[499999] = 7;
    g().Title = QStringLiteral("alt");
    g().Labels[5000] = QStringLiteral("x");
    g().Legends[100] = QStringLiteral("y");
    g().Balken[100] = g().Treppen[3] = g().RechteGrafAchsen[1] = true;
    g().DataX[17] = 3;
    g().nPts = 40;
    g().XLesen = g().DatenLinear = true;
    g().GBPT[100] = QStringLiteral("Q=1");
    g().Funk = 0;
    DiagnoseText = QStringLiteral("Schritt");
    LD_MERKMAL_GRA = QStringLiteral("Kilometer");
    GrafRecInit();
    // The kept title and the values in Data survive this reset. Code that needs empty values must
    // use GrafRecDatenInit, which clears them.
    EXPECT_EQ(g().TitleYMerk, QStringLiteral("Anzahl"));
    EXPECT_EQ(g().Data[499999], 7);
    EXPECT_TRUE(g().Title.isEmpty());
    EXPECT_TRUE(g().Labels[5000].isEmpty());
    EXPECT_TRUE(g().Legends[100].isEmpty());
    EXPECT_FALSE(g().Balken[100] || g().Treppen[3] || g().RechteGrafAchsen[1]);
    EXPECT_EQ(g().DataX[17], 0);
    EXPECT_EQ(g().nPts, 0);
    EXPECT_FALSE(g().XLesen || g().DatenLinear);
    EXPECT_TRUE(g().GBPT[100].isEmpty());
    // Reference coordinates go back to the undefined marker and not to 0, because 0 is a valid
    // position on either axis.
    EXPECT_TRUE(WertUndefiniert(g().GBPWX[1]) && WertUndefiniert(g().GBPWY[100]));
    EXPECT_EQ(g().Funk, 1);
    EXPECT_TRUE(DiagnoseText.isEmpty());
    // The X title is not emptied but taken from LD_MERKMAL_GRA, which therefore has to be set
    // before the reset.
    EXPECT_EQ(g().TitleX, QStringLiteral("Kilometer"));
}

// The second reset prepares a value chart: it clears Data up to index 500000, sets fixed chart
// settings and turns on lines, not bars, for group 1. It leaves ZeileU alone, so an old footer
// stays unless the caller replaces it.
TEST_F(GrafRecTest, DatenInitFuerWertgrafik) {
    g().Data[500000] = 5;
    g().Labels[3] = g().Legends[0] = g().TitleX = QStringLiteral("a");
    g().ZeileU = QStringLiteral("Fuss");
    g().YMax = 9;
    GrafRecDatenInit();
    EXPECT_EQ(g().Data[500000], 0);
    EXPECT_TRUE(g().Labels[3].isEmpty() && g().Legends[0].isEmpty() && g().TitleX.isEmpty());
    EXPECT_EQ(g().ZeileU, QStringLiteral("Fuss")); // not named by the reset: kept
    EXPECT_TRUE(g().NuA && g().Linien[1] && !g().Balken[1] && g().XLesen);
    EXPECT_EQ(g().nGType, 6);
    EXPECT_EQ(g().nStyle, 24588);
    EXPECT_EQ(g().nstats, 3);
    EXPECT_EQ(g().XTicks, 10);
    EXPECT_EQ(g().XLab, 10);
    EXPECT_EQ(g().YMax, 0);
}

// Indices 0 to 5000 are valid. An index outside is not clamped to the nearest label but dropped,
// and the diagnosis text names it before the bar: 5001 first, then -1. An undefined value at a
// valid index is written as the text of TextOhne().
TEST_F(GrafRecTest, LabelNurImGueltigenBereich) {
    GrafLabelSetzen(0, UndefiniertWert);
    EXPECT_EQ(g().Labels[0], TextOhne());
    GrafLabelSetzen(5000, 12);
    EXPECT_EQ(g().Labels[5000], ZahlFormatieren(12));
    GrafLabelSetzen(5001, 13);
    EXPECT_EQ(g().Labels[5000], ZahlFormatieren(12));
    EXPECT_EQ(DiagnoseText, QStringLiteral("5001|5001"));
    GrafLabelSetzen(-1, 13);
    EXPECT_EQ(DiagnoseText, QStringLiteral("-1|5001"));
}

TEST_F(GrafRecTest, BezugspunktAmOberenEndeDesIntervalls) {
    Abszissen(5);
    // Point 2 spans (DataX[1], DataX[2]] = (20, 30]: X equal to the lower neighbour is not
    // taken, equal to the upper one is.
    GrafBezugspunktSetzen(2, 0, 1, 20, 0.5L, QStringLiteral("Q10"), true);
    EXPECT_TRUE(g().GBPT[1].isEmpty());
    GrafBezugspunktSetzen(2, 1, 1, 30, 0.5L, QStringLiteral("Q10"), true);
    // The stored point is one less than the one passed in: 2 becomes 1, counted from 0. The group
    // is stored unchanged.
    EXPECT_EQ(g().GBPX[1], 1);
    EXPECT_EQ(g().GBPT[1], QStringLiteral("Q10=") + ZahlFormatieren(30));
    EXPECT_EQ(g().GBPS[1], 1);
    EXPECT_TRUE(g().GBPM[1]);
    EXPECT_EQ(g().GBPWX[1], 30);
    EXPECT_EQ(g().GBPWY[1], 0.5L);
    // The same text again: the slot holds text "=" value, so it is overwritten; the mark is
    // drawn at the upper point of the interval, not at X.
    GrafBezugspunktSetzen(3, 0, 1, 35, UndefiniertWert, QStringLiteral("Q10"), false);
    EXPECT_EQ(g().GBPX[1], 2);
    // Point 3 spans (30, 40], so X = 35 is accepted and the mark lands on 40. The undefined Y is
    // stored as it is; the drawing later has to find a height for it.
    EXPECT_EQ(g().GBPWX[1], 40);
    EXPECT_TRUE(WertUndefiniert(g().GBPWY[1]));
}

TEST_F(GrafRecTest, BezugspunktAbgewiesen) {
    Abszissen(5);
    struct Fall {
        const char* name;
        Integer punkt, platz;
        Extended x;
        const char* text;
    };
    const Fall faelle[] = {
        {"X undefiniert", 2, 1, UndefiniertWert, "A"},
        {"Punkt 0", 0, 1, 15, "A"},
        {"leerer Text im freien Platz", 2, 1, 15, ""},
        {"X ausserhalb", 2, 1, 35, "A"},
        {"Platz 0", 2, 0, 15, "A"},
        {"Platz 101", 2, 101, 15, "A"},
        {"Punkt jenseits der Abszissen", 5001, 1, 15, "A"},
    };
    // All slots are searched, not just the one addressed, so that a refused call writing into a
    // wrong slot would show up. The record is not reset between cases; a mark left by one case
    // would be reported by the following ones too.
    for (const Fall& f : faelle) {
        GrafBezugspunktSetzen(f.punkt, 0, f.platz, f.x, 1, QString::fromUtf8(f.text), false);
        for (Integer n = 1; n <= GrafBezugspunkte; ++n)
            EXPECT_TRUE(g().GBPT[n].isEmpty()) << f.name;
    }
    Punkte_sichtbar = false;
    GrafBezugspunktSetzen(2, 0, 1, 15, 1, QStringLiteral("A"), false);
    EXPECT_TRUE(g().GBPT[1].isEmpty());
    Punkte_sichtbar = true;
    g().XLesen = false;
    GrafBezugspunktSetzen(2, 0, 1, 15, 1, QStringLiteral("A"), false);
    EXPECT_TRUE(g().GBPT[1].isEmpty());
}

TEST_F(GrafRecTest, GrafikTypAusVorgabe) {
    // The index is the setting, the entry the resulting chart kind: 1 gives 10, 4 gives 0, and
    // both 0 and 6 give 3.
    const Integer erwartet[] = {3, 10, 8, 1, 0, 6, 3};
    for (Integer vorgabe = 0; vorgabe <= 6; ++vorgabe) {
        // Setting 1 switches XLesen off, so each pass starts from a fresh record with the flag
        // turned on again; otherwise the change could not be told from a leftover.
        GrafRecInit();
        g().XLesen = true;
        StandardGrafikTyp = vorgabe;
        EXPECT_EQ(GrafTypAusVorgabe(), erwartet[vorgabe]) << vorgabe;
        // The kind is returned and also written into the record, and callers may use either.
        EXPECT_EQ(g().nGType, erwartet[vorgabe]);
        // Horizontal bars are categories with both axes automatic.
        EXPECT_EQ(!g().XLesen && g().xAchseAutoSkal && g().yAchseAutoSkal, vorgabe == 1);
        EXPECT_EQ(XLabelAbstand(), vorgabe == 1 ? 5 : 0);
    }
}

// A mix means exactly one bar group together with at least one line group. Two bar groups beside a
// line are no mix, and neither is a single bar group alone.
TEST_F(GrafRecTest, EinzelbalkenMix) {
    struct Fall {
        std::vector<bool> balken; // groups 1..n
        bool mix;
    };
    const Fall faelle[] = {
        {{true}, false},              // one bar group, no line group
        {{true, true, false}, false}, // two bar groups and one line group
        {{false, true, false}, true},
        {{false, false}, false},
    };
    for (const Fall& f : faelle) {
        // The reset clears the bar flags of the previous case, which may have had more groups. The
        // flags count from 1, so balken[0] goes to Balken[1].
        GrafRecInit();
        g().nGroup = static_cast<Integer>(f.balken.size());
        for (size_t i = 0; i < f.balken.size(); ++i)
            g().Balken[i + 1] = f.balken[i];
        EXPECT_EQ(EinzelbalkenMix(), f.mix);
        EXPECT_EQ(KeinEinzelbalkenMix(), !f.mix);
    }
    // The last case has no bar group and leaves the index of the one before it, so the variable
    // has a meaning only after a positive answer.
    EXPECT_EQ(EinzelbalkenGruppe, 1); // last bar group found was group 2 (index 1)
    // KeinEinzelbalkenMix is not a plain negation: with the gradient setting off it is false even
    // though the current groups form no mix.
    GradientVorgabe = false;
    EXPECT_FALSE(KeinEinzelbalkenMix());
}

// With two bar groups and the option on, each group gets its own axis named after its legend. The
// former Y title moves to the panel text and to TitleYMerk.
TEST_F(GrafRecTest, ZweiAchsenFuerZweiBalkengruppen) {
    g().nGroup = 2;
    g().nGType = 3;
    g().TitleY = QStringLiteral("Werte");
    g().Legends[0] = QStringLiteral("Ausfälle");
    g().Legends[1] = QStringLiteral("Kosten");
    ZweiAchsenVorbereiten(); // option off: only the kept title is emptied
    EXPECT_FALSE(RechteAchsenGewaehlt());
    BeiBedarf2GrafikAchsen = true;
    ZweiAchsenVorbereiten();
    EXPECT_TRUE(RechteAchsenGewaehlt());
    EXPECT_EQ(g().TitleYMerk, QStringLiteral("Werte"));
    EXPECT_EQ(g().Paneltext, QStringLiteral("Werte"));
    EXPECT_EQ(g().TitleY, QStringLiteral("Ausfälle"));
    EXPECT_EQ(g().TitleYRechts, QStringLiteral("Kosten"));
    // A second preparation finds the right axis in use and only empties the kept title.
    ZweiAchsenVorbereiten();
    // The kept title lasts until the next preparation, so whoever wants to restore it must read it
    // before then.
    EXPECT_TRUE(g().TitleYMerk.isEmpty());
}

TEST_F(GrafRecTest, TexteUndVergleiche) {
    // The first text has 37 characters, more than the 30 allowed, but no place to break, and stays
    // whole.
    EXPECT_EQ(TextUmbrechen(QStringLiteral("OhneUmbruchszeichenAberSehrLangerText"), 30, 15),
              QStringLiteral("OhneUmbruchszeichenAberSehrLangerText"));
    EXPECT_EQ(TextUmbrechen(QStringLiteral("kurz genug"), 30, 15), QStringLiteral("kurz genug"));
    // At 38 characters this one is too long and is broken behind the colon, its 23rd character.
    // The carriage return is inserted and replaces nothing, so the blank stays at the start of the
    // second line.
    EXPECT_EQ(TextUmbrechen(QStringLiteral("Quantil der Verteilung: Weibull-Modell"), 30, 15),
              QStringLiteral("Quantil der Verteilung:\r Weibull-Modell"));
    // The word is found anywhere in the text and in any case, but it must be complete.
    EXPECT_TRUE(IstParetoText(QStringLiteral("Kumulierte PARETO-Linie")));
    EXPECT_TRUE(IstParetoText(QStringLiteral("Pareto ")));
    EXPECT_FALSE(IstParetoText(QStringLiteral("Paret")));
    EXPECT_TRUE(DeutlichGroesser(2, 1));
    EXPECT_FALSE(DeutlichGroesser(1, 1 + 1e-15L));
    EXPECT_FALSE(DeutlichGroesser(1, 2));
    LabelWinkelVorgabe = 0;
    // The limit depends on the label angle: 30 marks with level labels, 50 with labels turned by
    // 90 degrees.
    EXPECT_EQ(MarkenHoechstzahl(), 30);
    LabelWinkelVorgabe = 90;
    EXPECT_EQ(MarkenHoechstzahl(), 50);
}

// The cell is the distance from the lower limit divided by the width: 9.99 / 2.5 = 3.996 gives
// cell 3. The upper limit 10 would compute to 4 and is counted into the last cell. Values outside
// the range and undefined ones give -1, which callers must check before indexing.
TEST_F(GrafRecTest, RasterIndex) {
    struct Fall {
        Extended wert;
        Integer index;
    };
    // Four cells of width 2.5 on [0, 10].
    const Fall faelle[] = {
        {0, 0},  {2.4L, 0},   {2.5L, 1},   {2.5L - 1e-16L, 1},    {9.99L, 3},
        {10, 3}, {-0.1L, -1}, {10.1L, -1}, {UndefiniertWert, -1},
    };
    // The case 2.5 - 1e-16 lies just below the cell border and still gives 1: a rounding error
    // must not push a border value into the lower cell.
    for (const Fall& f : faelle)
        EXPECT_EQ(RasterIndex(4, 0, 10, 2.5L, f.wert), f.index) << static_cast<double>(f.wert);
}

} // namespace
