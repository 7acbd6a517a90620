/*
 * Checks the sorting of sample columns and the evaluation of empirical mass points for sums and
 * histogram classes. The sort tests fill columns of the shared data matrix, sort them and read
 * them back through one layout: row 0 holds the count and the values start at row 1. The histogram
 * tests use a fixture with a few points that can be checked by hand, and ask for masses, rate and
 * failure counts at a position x. RechenStatus is the shared error state, and an error already set
 * there makes a column sum undefined.
 */
#include "statistik_fixture.h"

#include "stichzugriff.h"
#include "undefiniert.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

void SpalteFuellen(Integer spalte, const std::vector<Extended>& werte) {
    StichWertSetzen(spalte, 0, static_cast<Extended>(werte.size()));
    for (size_t i = 0; i < werte.size(); ++i)
        StichWertSetzen(spalte, static_cast<Integer>(i + 1), werte[i]);
}

std::vector<Extended> SpalteLesen(Integer spalte) {
    std::vector<Extended> werte;
    const auto n = static_cast<Integer>(StichWert(spalte, 0));
    for (Integer i = 1; i <= n; ++i)
        werte.push_back(StichWert(spalte, i));
    return werte;
}

} // namespace

using StichSortierTest = StatistikTest;

TEST_F(StichSortierTest, AufUndAbsteigendMitDoppelten) {
    SpalteFuellen(1, {3, 1, 2});
    SpalteFuellen(2, {5, 5, -1, 7, 5});
    SpalteFuellen(3, {4});
    // Direction 0 sorts descending and 1 ascending; one call sorts the three columns, each by its
    // own count.
    StichprobeSortieren(0);
    EXPECT_EQ(SpalteLesen(1), (std::vector<Extended>{3, 2, 1}));
    EXPECT_EQ(SpalteLesen(2), (std::vector<Extended>{7, 5, 5, 5, -1}));
    EXPECT_EQ(SpalteLesen(3), (std::vector<Extended>{4}));
    StichprobeSortieren(1);
    EXPECT_EQ(SpalteLesen(1), (std::vector<Extended>{1, 2, 3}));
    EXPECT_EQ(SpalteLesen(2), (std::vector<Extended>{-1, 5, 5, 5, 7}));
    EXPECT_EQ(RechenStatus, 0);
}

TEST_F(StichSortierTest, GrosseSpalteWieVergleichssortierung) {
    // Large columns take the digit sort: negatives, both zeros, infinities, subnormals, ties.
    std::vector<Extended> werte;
    // The fixed seed gives the same data on every run. The exponent runs from -100 to 99, so the
    // values differ widely in magnitude as well as in sign.
    std::mt19937_64 zufall(17);
    std::uniform_real_distribution<double> gleich(-1, 1);
    for (int i = 0; i < 60000; ++i)
        werte.push_back(std::ldexp(static_cast<Extended>(gleich(zufall)), i % 200 - 100));
    for (Extended x : {0.0L, -0.0L, 1e-4940L, -1e-4940L, std::numeric_limits<Extended>::infinity(),
                       -std::numeric_limits<Extended>::infinity(), 2.5L, 2.5L})
        werte.push_back(x);
    SpalteFuellen(1, werte);
    std::vector<Extended> erwartet = werte;
    std::sort(erwartet.begin(), erwartet.end());
    StichprobeSortieren(1);
    EXPECT_EQ(SpalteLesen(1), erwartet);
    // A NaN sorts last, by comparison.
    werte.push_back(std::numeric_limits<Extended>::quiet_NaN());
    // Moves the NaN to the front, so it has to travel the whole column. It is checked apart from
    // the rest because a NaN is unequal even to itself.
    std::swap(werte.front(), werte.back());
    SpalteFuellen(1, werte);
    StichprobeSortieren(1);
    const std::vector<Extended> mitNaN = SpalteLesen(1);
    EXPECT_TRUE(std::isnan(mitNaN.back()));
    EXPECT_EQ(std::vector<Extended>(mitNaN.begin(), mitNaN.end() - 1), erwartet);
    EXPECT_EQ(RechenStatus, 0);
}

TEST_F(StichSortierTest, UnbekannteRichtungSetzt80UndLaesstSpalten) {
    SpalteFuellen(1, {3, 1, 2});
    StichprobeSortieren(2);
    EXPECT_EQ(RechenStatus, 80);
    EXPECT_EQ(SpalteLesen(1), (std::vector<Extended>{3, 1, 2}));
}

TEST_F(StichSortierTest, LeereSpalteBleibtLeer) {
    StichprobeSortieren(1);
    EXPECT_EQ(StichWert(1, 0), 0);
    EXPECT_EQ(DatenMatrixHoehe(1), 1);
}

// Empirical points 2..4 at positions 10, 20, 30 (estimate range 0..100, so the column-7 value
// is the position itself) with masses 0.5, 0.495, 0.005; failures 5, 12, 18, 25.
class EmpirikPunkteTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        StichEin->fUGrSchaetz = StichEin->fUGr = 0;
        StichEin->fOGrSchaetz = StichEin->fOGr = 100;
        StichEin->fIEnd = 6;
        // Index 0 is only filler, as the rows count from 1. Points 1, 5 and 6 carry no mass, and
        // the masses of 2 to 4 add up to 1.
        const Extended pos[] = {0, 0, 10, 20, 30, 100, 100};
        const Extended masse[] = {0, 0, 0.5L, 0.495L, 0.005L, 0, 0};
        for (Integer i = 1; i <= 6; ++i) {
            StichWertSetzen(7, i, pos[i]);
            StichWertSetzen(4, i, masse[i]);
            // Each row gets its own number in columns 5 and 6, so a result tells which row it was
            // read from: 102 means row 2.
            StichWertSetzen(5, i, 100 + i);
            StichWertSetzen(6, i, 200 + i);
        }
        SpalteFuellen(1, {5, 12, 18, 25});
        StichEin->fNa = 4;
        AnalyseVorgabe->fUGrZeich = 0;
        AnalyseVorgabe->fOGrZeich = 100;
        AnalyseVorgabe->fHistKla = 10;
    }
};

TEST_F(EmpirikPunkteTest, SpaltensummeBis) {
    EXPECT_NEAR(StichSpalteSummeBis(1, 1000), 1.0L, 1e-15L); // above the range: all mass
    EXPECT_NEAR(StichSpalteSummeBis(1, 15), 0.5L, 1e-15L);
    EXPECT_NEAR(StichSpalteSummeBis(101, 25), 30.0L, 1e-15L); // 0 + 0 + 10 + 20
    EXPECT_TRUE(WertUndefiniert(StichSpalteSummeBis(1, UndefiniertWert)));
    EXPECT_TRUE(WertUndefiniert(StichSpalteSummeBis(2, 15)));
    RechenStatus = 99;
    EXPECT_TRUE(WertUndefiniert(StichSpalteSummeBis(1, 15)));
}

TEST_F(EmpirikPunkteTest, HistogrammKlasseAnBeliebigerStelle) {
    Extended x = 15;
    THistogrammKlasse k;
    HistogrammKlassenwerte(false, x, k);
    // Class (10, 20]: the point at 20 with mass 0.495; the distribution is 0.5 at x.
    EXPECT_NEAR(k.kumMasse, 0.5L, 1e-15L);
    EXPECT_TRUE(k.punkt);
    EXPECT_NEAR(k.klassenMasse, 0.495L, 1e-15L);
    // Class mass over the mass still left: 0.495 / (1 - 0.5) = 0.99.
    EXPECT_NEAR(k.klassenRate, 0.99L, 1e-15L);
    EXPECT_EQ(k.anzahlAusfaelle, 2); // 12 and 18
    EXPECT_EQ(k.anzahlRechts, 0);
    EXPECT_EQ(k.wert5, 102 + 0); // last point passed: point 2 at 10
    EXPECT_EQ(k.wert6, 202);
}

TEST_F(EmpirikPunkteTest, HistogrammRateUndefiniertAb99Prozent) {
    Extended x = 35;
    THistogrammKlasse k;
    HistogrammKlassenwerte(false, x, k);
    EXPECT_NEAR(k.kumMasse, 1.0L, 1e-15L);
    // Here 1 - kumMasse is 0, so there is no remaining mass to divide by.
    EXPECT_TRUE(WertUndefiniert(k.klassenRate));
}

// The confidence band has a row per step only (rows 0..3 here): past the last step the
// walk reports the last step's bounds and reads nothing outside the matrix.
TEST_F(EmpirikPunkteTest, HistogrammBandEndetMitDerLetztenStufe) {
    DatenMatrixSpaltenReset(5, 4);
    DatenMatrixSpaltenReset(6, 4);
    for (Integer i = 0; i <= 3; ++i) {
        StichWertSetzen(5, i, 100 + i);
        StichWertSetzen(6, i, 200 + i);
    }
    const Integer fehler = DatenMatrix->ReadFehler;
    Extended x = 35;
    THistogrammKlasse k;
    // At x = 35 the last point passed is 4, at 30, but the band has no row 4, so row 3 supplies
    // 103 and 203. An unchanged ReadFehler shows that no read went outside.
    HistogrammKlassenwerte(false, x, k);
    EXPECT_EQ(k.wert5, 103);
    EXPECT_EQ(k.wert6, 203);
    EXPECT_EQ(DatenMatrix->ReadFehler, fehler);
}

// Fresh steps sharing a run go on from the previous step while x grows and start again when
// it falls; every step gives what it gives alone.
TEST_F(EmpirikPunkteTest, LaufGibtJedeKlasseWieEinEinzelnerSchritt) {
    struct Fall {
        Extended x, kumMasse, klassenMasse;
        Integer ausfaelle;
    };
    // At x = 25 the class is (20, 30]: the mass 0.995 of the points at 10 and 20 lies below, 0.005
    // falls in the class, and so does the failure at 25. The order rises to 35, falls twice and
    // then skips from 5 to 25, which covers both going on and starting again.
    const Fall faelle[] = {{5, 0, 0.5L, 1},        {15, 0.5L, 0.495L, 2}, {25, 0.995L, 0.005L, 1},
                           {35, 1, 0, 0},          {15, 0.5L, 0.495L, 2}, {5, 0, 0.5L, 1},
                           {25, 0.995L, 0.005L, 1}};
    THistogrammLauf lauf;
    for (const Fall& f : faelle) {
        // A copy, because the call takes x by reference and can change it, as the next test shows.
        Extended x = f.x;
        THistogrammKlasse k;
        HistogrammKlassenwerte(false, x, k, &lauf);
        EXPECT_NEAR(k.kumMasse, f.kumMasse, 1e-15L) << f.x;
        EXPECT_NEAR(k.klassenMasse, f.klassenMasse, 1e-15L) << f.x;
        EXPECT_EQ(k.anzahlAusfaelle, f.ausfaelle) << f.x;
        EXPECT_EQ(k.punkt, f.x > 10) << f.x;
    }
}

TEST_F(EmpirikPunkteTest, FortgesetzterLaufBeginntAnDerZeichengrenze) {
    // With true as first argument the call lifts x from 0 to this lower drawing limit.
    AnalyseVorgabe->fUGrZeich = 12;
    Extended x = 0;
    THistogrammKlasse k;
    HistogrammKlassenwerte(true, x, k);
    EXPECT_EQ(x, 12);
    EXPECT_NEAR(k.kumMasse, 0.5L, 1e-15L); // the point at 10 lies below the raised x
    EXPECT_FALSE(k.punkt);
}
