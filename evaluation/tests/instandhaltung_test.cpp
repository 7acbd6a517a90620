#include "tabellen_fixture.h"

#include "analyseobjekte.h"
#include "instandhaltung.h"
#include "rechenstatus.h"

#include <cmath>

namespace {

// The maintenance questions run with an infinite horizon and no restoration time, so the cycle
// table is the life table up to its 0.999999-quantile.
class InstandhaltungTest : public StatistikTest {
protected:
    TTestTabelle leben;
    TInstandhaltung rechnung;

    void Leben(const TTestTabelle& t, Extended mittel, bool steigend) {
        leben = t;
        rechnung.eingabe.zyklus = leben.tabelle;
        rechnung.eingabe.zyklusmittel = mittel;
        rechnung.eingabe.gezeichnetGespeichert = 2 * leben.tabelle.obergrenze;
        rechnung.eingabe.obergrenzeLetzteTabelle = leben.tabelle.obergrenze;
        rechnung.eingabe.ausfallrateSteigend = [steigend] { return steigend; };
    }
    void SetUp() override {
        StatistikTest::SetUp();
        AnalyseVorgabe->fOGrZeich = 1e301L;
        AnalyseVorgabe->fKuTy = 0;
        AnalyseVorgabe->fMethSch2 = u'P';
    }
};

// 1000 * sqrt(ln 1e6): the 0.999999-quantile of Weibull(2, 1000); mean 1000 * Gamma(1.5).
constexpr Extended kWeibullOben = 3716.922188849838L;
constexpr Extended kWeibullMittel = 886.2269254527580L;

TEST_F(InstandhaltungTest, AltersersatzWeibull) {
    // Reference: scipy.optimize.minimize_scalar of (R + 10 F) / int_0^t R with R =
    // exp(-(t/1000)^2): t = 336.451, cost rate 6.056121e-3.
    Leben(WeibullTabelle(2, 1000, 0, kWeibullOben), kWeibullMittel, true);
    rechnung.AltersersatzRechnen(0, 0, 1, 10);
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_NEAR(ErneuRech->fOptZeit, 336.451L, leben.tabelle.schritt);
    EXPECT_NEAR(ErneuRech->fOptKost, 6.056121e-3L, 6.056121e-3L * 0.005L);
    // the same with the availability criterion and durations in place of costs: cost 1 for a
    // preventive, 10 for a corrective replacement is the time lost, so 1 - A = cost rate / (1 +
    // rate)
    AnalyseVorgabe->fKuTy = 1;
    rechnung.AltersersatzRechnen(1, 10, 0, 0);
    EXPECT_LT(ErneuRech->fOptKost, 1);
    EXPECT_GT(ErneuRech->fOptKost, 1 - 6.1e-3L);
    EXPECT_NEAR(ErneuRech->fOptZeit, 336.451L, 2 * leben.tabelle.schritt);
}

TEST_F(InstandhaltungTest, KonstanteAusfallrateErsetztNurBeiAusfall) {
    Leben(ExponentialTabelle(1000, 0, 13815.510557964274L), 1000, false);
    rechnung.AltersersatzRechnen(0, 0, 1, 10);
    EXPECT_TRUE(WertUndefiniert(ErneuRech->fOptZeit));
    EXPECT_NEAR(ErneuRech->fOptKost, 10.0L / 1000, 1e-15L);
}

TEST_F(InstandhaltungTest, AusfallfreieZeitBegrenztDieKostenrate) {
    // lives start at 2000: replacing at 2000 costs 1 / (0.5 + 2000) per time unit at most
    Leben(WeibullTabelle(2, 1000, 2000, 2000 + kWeibullOben), 2000 + kWeibullMittel, true);
    rechnung.AltersersatzRechnen(0.5L, 0, 1, 10);
    EXPECT_LE(ErneuRech->fOptKost, 1 / 2000.5L + 1e-15L);
    EXPECT_GE(ErneuRech->fOptZeit, 2000);
}

TEST_F(InstandhaltungTest, BlockersatzErlang) {
    // Erlang(2) with rate 0.01: H(t) = t/200 - 1/4 + exp(-t/50)/4. Reference: scipy
    // minimize_scalar of (1 + 10 H(t)) / t: t = 68.821, cost rate 0.0373760.
    const Extended oben = 1670.0L;
    Leben(TestTabelle([](Extended t) { return 1 - std::exp(-t / 100) * (1 + t / 100); },
                      [](Extended t) { return t / 10000 * std::exp(-t / 100); }, 0, oben),
          200, true);
    rechnung.eingabe.erneuerungsSchritte = 400;
    rechnung.eingabe.erneuerungsfunktion = [](Extended t) {
        return t / 200 - 0.25L + std::exp(-t / 50) / 4;
    };
    rechnung.BlockersatzRechnen(0, 0, 1, 10);
    EXPECT_NEAR(ErneuRech->fOptZeit, 68.821L, leben.tabelle.schritt);
    EXPECT_NEAR(ErneuRech->fOptKost, 0.0373760L, 0.0373760L * 0.005L);
    // replacement at failure only ('E') computes the block optimum from the presets
    const Extended zeit = ErneuRech->fOptZeit;
    AnalyseVorgabe->fWartArt = u'E';
    AnalyseVorgabe->fBKosten = 1;
    AnalyseVorgabe->fHKosten = 10;
    ErneuRech->fOptZeit = 0;
    rechnung.InstandhaltungsOptimum();
    EXPECT_EQ(ErneuRech->fOptZeit, zeit);
    // a finite horizon computes no block optimum
    ErneuRech->fOptZeit = 5;
    AnalyseVorgabe->fOGrZeich = 1000;
    rechnung.BlockersatzRechnen(0, 0, 1, 10);
    EXPECT_EQ(ErneuRech->fOptZeit, 5);
}

TEST_F(InstandhaltungTest, StrategieWaehltNachKostenverhaeltnis) {
    // Erlang(2) life: age replacement pays up to some age cost ratio, block replacement up to
    // some block ratio; the curve rises from 0 and the choice follows the ratios.
    Leben(TestTabelle([](Extended t) { return 1 - std::exp(-t / 100) * (1 + t / 100); },
                      [](Extended t) { return t / 10000 * std::exp(-t / 100); }, 0, 1670.0L),
          200, true);
    rechnung.eingabe.erneuerungsSchritte = 400;
    rechnung.eingabe.erneuerungsfunktion = [](Extended t) {
        return t / 200 - 0.25L + std::exp(-t / 50) / 4;
    };
    AnalyseVorgabe->fHKosten = 10;
    AnalyseVorgabe->fAKosten = 1;
    AnalyseVorgabe->fBKosten = 5;
    AnalyseVorgabe->fKuTy = 1;
    rechnung.StrategieKurveRechnen();
    EXPECT_EQ(AnalyseVorgabe->fKuTy, 0);
    const Integer lang = ErneuRech->fKurvLang;
    ASSERT_GT(lang, 10);
    EXPECT_LT(lang, KurvenStufen);
    for (Integer i = 1; i <= lang; ++i) {
        EXPECT_GE(rechnung.strategieKurve[static_cast<size_t>(i)], 0) << i;
        EXPECT_LE(rechnung.strategieKurve[static_cast<size_t>(i)], 1) << i;
    }
    // cheap age replacement (1/10), expensive block (5/10): age
    EXPECT_EQ(AnalyseVorgabe->fWartArt, u'A');
    // age replacement too expensive to pay, block at least as expensive as the last point: 'E'
    AnalyseVorgabe->fAKosten = 10;
    AnalyseVorgabe->fBKosten = 10;
    rechnung.WartungsartWaehlen();
    EXPECT_EQ(AnalyseVorgabe->fWartArt, u'E');
    // ... and block cheaper than the curve's last point: 'B'
    AnalyseVorgabe->fBKosten = 0;
    rechnung.WartungsartWaehlen();
    EXPECT_EQ(AnalyseVorgabe->fWartArt, u'B');
    // failures that cost nothing never make a preventive replacement pay
    AnalyseVorgabe->fHKosten = 0;
    rechnung.WartungsartWaehlen();
    EXPECT_EQ(AnalyseVorgabe->fWartArt, u'E');
}

TEST_F(InstandhaltungTest, OhneAusfallLohntKeinVorbeugenderErsatz) {
    // a table without any failure inside: M grows linearly, the cost rate falls to the end,
    // which means no preventive replacement for a series estimate as well
    ListMatrix null;
    ListeAnlegen(null, true, 201);
    Leben(ExponentialTabelle(1000, 0, 1000), 1000, false);
    rechnung.eingabe.zyklus.werte = &null;
    AnalyseVorgabe->fMethSch2 = u'N';
    rechnung.AltersersatzRechnen(0, 0, 1, 10);
    EXPECT_TRUE(WertUndefiniert(ErneuRech->fOptZeit));
}

} // namespace
