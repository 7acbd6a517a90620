#include "tabellen_fixture.h"

#include "analyseobjekte.h"
#include "ersatzteilzahl.h"
#include "rechenstatus.h"

#include <cmath>

namespace {

// Renewals of an exponential life (mean 100) within 1000 are Poisson(10) distributed; the tables
// are cut at the planning time as the renewal calculation cuts them for the spare-part questions.
class ErsatzteilTest : public StatistikTest {
protected:
    TTestTabelle leben = ExponentialTabelle(100, 0, 1000);
    TErsatzteilEingabe eingabe;

    void SetUp() override {
        StatistikTest::SetUp();
        eingabe.erstleben = leben.tabelle;
        eingabe.zyklus = leben.tabelle;
        eingabe.zyklusmittel = 100;
        eingabe.zyklusvarianz = 10000;
        ErneuRech->fPlanungsZeit = 1000;
        ErneuRech->fSicherErneu = 0.9L;
        ErneuRech->fAnzObjekt = 1;
    }
    void Frage(Integer frage) {
        AnalyseVorgabe->fFrageSch = frage;
        TErsatzteilEingabe e = eingabe;
        ErsatzteilzahlRechnen(e);
    }
};

TEST_F(ErsatzteilTest, PoissonAnzahlFuerEinUndMehrereObjekte) {
    // Reference: scipy.stats.poisson(mu).ppf(0.9) and q - (cdf(q) - 0.9) / pmf(q); 31 objects by
    // 310 + norm.ppf(0.9) * sqrt(310). The grid (step 5 against the mean 100) over-states each
    // P(at least k) by up to 5e-4, 0.004 renewals per object in all: hence the wider tolerance
    // for 30 objects (exact: 322, the normal formula would give 323) and for 31.
    struct Fall {
        Extended objekte;
        Integer ganz;
        Extended stueck, toleranz;
    };
    for (const Fall f : {Fall{1, 14, 13.682365L, 0.05L}, Fall{5, 59, 58.679392L, 0.05L},
                         Fall{30, 322, 321.806219L, 0.2L}, Fall{31, 333, 332.564044L, 0.2L}}) {
        ErneuRech->fAnzObjekt = f.objekte;
        Frage(0);
        EXPECT_EQ(RechenStatus, 0) << f.objekte;
        EXPECT_EQ(ErneuRech->fStuckInt, f.ganz) << f.objekte;
        EXPECT_NEAR(ErneuRech->fStuck, f.stueck, f.toleranz) << f.objekte;
    }
}

TEST_F(ErsatzteilTest, SicherheitDerAnzahlGibtDieVorgabeZurueck) {
    for (Extended objekte : {1.0L, 5.0L, 30.0L, 31.0L}) {
        ErneuRech->fAnzObjekt = objekte;
        ErneuRech->fSicherErneu = 0.9L;
        Frage(0);
        Frage(2);
        EXPECT_NEAR(ErneuRech->fSicherErneu, 0.9L, 0.002L) << objekte;
    }
}

TEST_F(ErsatzteilTest, ObjektzahlFuerEineAnzahl) {
    // 59 parts serve 5 objects (Poisson(50) reaches 0.9 at 58.68); the exact search blends
    // 5 and 6 objects. Above 30 objects the normal formula answers: 333 parts give about 31.
    ErneuRech->fStuck = 58.68L;
    Frage(3);
    EXPECT_NEAR(ErneuRech->fAnzObjekt, 5.0L, 0.02L);
    ErneuRech->fStuck = 332.564L;
    Frage(3);
    EXPECT_NEAR(ErneuRech->fAnzObjekt, 31.0L, 0.05L);
}

TEST_F(ErsatzteilTest, PlanungszeitVorDemErstenAusfall) {
    // Lives start at 50; nothing can fail within 40: zero parts, confidence 1 for zero parts,
    // and no density-correction warning although the cycle raster has no area before 40.
    const TTestTabelle spaet = ExponentialTabelle(100, 50, 1000);
    eingabe.erstleben = spaet.tabelle;
    eingabe.zyklus = spaet.tabelle;
    ErneuRech->fPlanungsZeit = 40;
    Frage(0);
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_EQ(ErneuRech->fStuckInt, 0);
    EXPECT_EQ(ErneuRech->fStuck, 0);
    ErneuRech->fStuck = 0;
    Frage(2);
    EXPECT_EQ(ErneuRech->fSicherErneu, 1);
    // no renewals at all: any number of objects is served, which has no finite answer
    Frage(3);
    EXPECT_TRUE(WertUndefiniert(ErneuRech->fAnzObjekt));
}

TEST_F(ErsatzteilTest, SichereEinzelerneuerungBeiVielenObjekten) {
    // The first life ends within 10, the next cycle needs at least 600: within 550 every object
    // renews exactly once. 31 objects (normal formula) need 31 parts; 20 parts reach nothing.
    const TTestTabelle erst = GleichTabelle(0, 10);
    const TTestTabelle zyklus = GleichTabelle(600, 700);
    eingabe.erstleben = erst.tabelle;
    eingabe.zyklus = zyklus.tabelle;
    eingabe.zyklusmittel = 650;
    eingabe.zyklusvarianz = 100.0L * 100 / 12;
    ErneuRech->fPlanungsZeit = 550;
    ErneuRech->fAnzObjekt = 31;
    Frage(0);
    EXPECT_EQ(ErneuRech->fStuckInt, 31);
    ErneuRech->fStuck = 20;
    Frage(2);
    EXPECT_EQ(ErneuRech->fSicherErneu, 0);
    ErneuRech->fStuck = 31;
    Frage(2);
    EXPECT_EQ(ErneuRech->fSicherErneu, 1);
}

TEST_F(ErsatzteilTest, WarnungBeiStarkerDichtekorrekturUndUnzulaessigerStatus) {
    eingabe.erstleben.masse = 0.5L; // the table carries twice the stated mass
    Frage(0);
    EXPECT_EQ(RechenStatus, 58);
    RechenStatus = 3;
    ErneuRech->fStuckInt = -7;
    Frage(0);
    EXPECT_EQ(RechenStatus, 3);
    EXPECT_EQ(ErneuRech->fStuckInt, -7);
}

TEST_F(ErsatzteilTest, SchwanzWahrscheinlichkeitFolgtDerSicherheit) {
    for (const auto& [sicher, schwanz] :
         {std::pair{0.9L, 0.99999L}, std::pair{0.9999L, 0.999999L}}) {
        TErsatzteilEingabe e = eingabe;
        ErneuRech->fSicherErneu = sicher;
        AnalyseVorgabe->fFrageSch = 0;
        ErsatzteilzahlRechnen(e);
        EXPECT_NEAR(e.quantilWkt, schwanz, 1e-12L);
    }
}

TEST(ZaehlVerteilung, AnzahlUndSicherheitSindUmkehrungen) {
    // 3, 4, 5 renewals with 0.2, 0.5, 0.3
    const TZaehlVerteilung v{3, {0.2L, 0.5L, 0.3L}};
    Integer ganz = 0;
    Extended stueck = 0;
    AnzahlFuerSicherheit(v, 0.45L, ganz, stueck);
    EXPECT_EQ(ganz, 4);
    EXPECT_NEAR(stueck, 3.5L, 1e-15L);
    EXPECT_NEAR(SicherheitFuerAnzahl(v, 3.5L), 0.45L, 1e-15L);
    EXPECT_NEAR(SicherheitFuerAnzahl(v, 5), 1, 1e-15L);
    EXPECT_EQ(SicherheitFuerAnzahl(v, 1.5L), 0);
}

TEST(ZaehlVerteilung, SicherheitNullBeiLeeremErstenWert) {
    // confidence 0 stops at the first count; its probability 0 must not be divided by
    const TZaehlVerteilung v{2, {0, 0.5L, 0.5L}};
    Integer ganz = -1;
    Extended stueck = -1;
    AnzahlFuerSicherheit(v, 0, ganz, stueck);
    EXPECT_EQ(ganz, 2);
    EXPECT_EQ(stueck, 2);
}

} // namespace
