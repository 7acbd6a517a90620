#include "analyseobjekte.h"
#include "erneuerung_fixture.h"
#include "erneuerungskerne.h"
#include "erneuerungsrechnung.h"
#include "rechenstatus.h"

#include <cmath>

namespace {

// The kernels run inside the renewal calculation: F1 the residual life of F at age 0, no
// restoration time, parametric life F.
class ErneuerungsKerneTest : public ErneuerungsFixture {
protected:
    void SetUp() override {
        ErneuerungsFixture::SetUp();
        ErneuerungsKerneAnschliessen();
        AnalyseVorgabe->fMethSch1 = AnalyseVorgabe->fMethSch2 = AnalyseVorgabe->fMethSch3 = u'P';
    }
    void Leben(Integer typ, Extended p1, Extended p2, Extended mittel, Extended varianz) {
        AnalyseVorgabe->fIVer1 = AnalyseVorgabe->fIVer2 = typ;
        ErneuRech->fPa11 = ErneuRech->fPa21 = p1;
        ErneuRech->fPa12 = ErneuRech->fPa22 = p2;
        ErneuRech->fEWErneu = mittel;
        ErneuRech->fStreuErneu = varianz;
    }
};

TEST_F(ErneuerungsKerneTest, ErsatzteilzahlExponentiell) {
    // Poisson(10) renewals within 1000 (mean life 100): scipy poisson(10) gives 14 parts for
    // 0.9, interpolated 13.682; the confidence of that count is 0.9 again.
    Leben(1, 0.01L, 0, 100, 10000);
    ErneuRech->fPlanungsZeit = 1000;
    ErneuRech->fAnzObjekt = 1;
    ErneuRech->fSicherErneu = 0.9L;
    AnalyseVorgabe->fFrageSch = 0;
    ErneuerungsRechnung();
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    EXPECT_EQ(ErneuRech->fStuckInt, 14);
    EXPECT_NEAR(ErneuRech->fStuck, 13.682L, 0.05L);
    EXPECT_FALSE(ErneuerungsWerte.empty());
    AnalyseVorgabe->fFrageSch = 2;
    ErneuerungsRechnung();
    // question 2 asks the count's confidence against the preset 0.999 tail
    EXPECT_NEAR(ErneuRech->fSicherErneu, 0.9L, 0.002L);
}

TEST_F(ErneuerungsKerneTest, OptimalerAltersersatzUndStrategie) {
    // Weibull(2, 1000), preventive cost 1, corrective 10: t = 336.45, rate 6.0561e-3 (scipy).
    Leben(2, 2, 1000, 886.2269254527580L, 1000.0L * 1000 * (1 - M_PI / 4));
    AnalyseVorgabe->fHKosten = 10;
    AnalyseVorgabe->fAKosten = 1;
    AnalyseVorgabe->fBKosten = 10;
    AnalyseVorgabe->fWartArt = u'A';
    AnalyseVorgabe->fKuTy = 0;
    AnalyseVorgabe->fOGrZeich = 5000;
    AnalyseVorgabe->fFrageSch = 8;
    ErneuerungsRechnung();
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    EXPECT_NEAR(ErneuRech->fOptZeit, 336.45L, 3716.92L / 199);
    EXPECT_NEAR(ErneuRech->fOptKost, 6.0561e-3L, 6.0561e-3L * 0.005L);
    EXPECT_EQ(AnalyseVorgabe->fOGrZeich, 5000);
    // question 9: cheap age replacement, block as dear as a failure: age replacement is chosen
    AnalyseVorgabe->fWartArt = u'E';
    AnalyseVorgabe->fFrageSch = 9;
    ErneuerungsRechnung();
    ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
    EXPECT_EQ(AnalyseVorgabe->fWartArt, u'A');
    EXPECT_GT(ErneuRech->fKurvLang, 0);
    EXPECT_NEAR(ErneuRech->fOptZeit, 336.45L, 3716.92L / 199);
}

} // namespace
