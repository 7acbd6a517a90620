#include "auswertung_fixture.h"

#include "exponentialweibayes.h"
#include "modellvorgaben.h"
#include "nachrichten.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "stichvorgaben.h"
#include "weibullnetz.h"

#include <cmath>

namespace {

// The sample has three failures and two units still running at 400, so its range is 100 to 400.
// The range is set by hand and has to reappear as the drawing limits.
class WeibullNetzTest : public AuswertungTest {
protected:
    void SetUp() override {
        AuswertungTest::SetUp();
        WeibullNetzInitialisieren();
        Laden({100, 200, 300}, {400, 400});
        StichDatenGeladen = true;
        StichEin->fUGr = 100;
        StichEin->fOGr = 400;
        AnalyseVorgabe->fSicherVor = 0.9L;
        // A value other than 0, so that a test can see the evaluation reset it.
        AnalyseVorgabe->fFrageSch = 7;
    }
    void TearDown() override {
        // The flag is global and would otherwise stay set after the test.
        StichDatenGeladen = false;
        AuswertungTest::TearDown();
    }
    // The search "finds" the given Weibull model or fails with a status.
    static void BesteVerteilungFinden(Integer modell, Extended p1, Extended p2,
                                      Integer status = 0) {
        AuswertungsWeg.besteVerteilung = [=](Integer, Integer) {
            AnalyseVorgabe->fIVert = modell;
            ParaRech->fPar1 = p1;
            ParaRech->fPar2 = p2;
            ParaRech->fPar3 = 0;
            RechenStatus = status;
        };
    }
};

// Weibull quantile closed form: scale * (-ln(1 - p))^(1/shape).
Extended WeibullQuantil(Extended form, Extended skala, Extended p) {
    // For shape 1.5, scale 250 and p = 0.5 this is 250 * 0.6931^(2/3) = 195.8. p has to stay below
    // 1, since the logarithm of 0 is not finite.
    return skala * std::pow(-std::log(1 - p), 1 / form);
}

TEST_F(WeibullNetzTest, ParametrischesModellMitZehnQuantilen) {
    BesteVerteilungFinden(2, 1.5L, 250);
    TWeibullNetzErgebnis erg;
    Integer gezeigt = -1;
    ASSERT_TRUE(WeibullNetzAuswertung(false, 0, gezeigt, erg, 1));
    EXPECT_EQ(gezeigt, 2);
    EXPECT_TRUE(PlotRecordGueltig);
    EXPECT_EQ(WeibullNetzModell, 2);
    EXPECT_EQ(AnalyseVorgabe->fFrageSch, 0);
    EXPECT_EQ(AnalyseVorgabe->fUGrZeich, 100);
    EXPECT_EQ(AnalyseVorgabe->fOGrZeich, 400);
    // Probabilities and quantiles are both counted from 1, so index k names the same pair in each
    // array.
    for (size_t k = 1; k <= 10; ++k) {
        const Extended p = WeibullNetzWahrscheinlichkeiten[k];
        EXPECT_NEAR(static_cast<double>(erg.quantil[k]),
                    static_cast<double>(WeibullQuantil(1.5L, 250, p)), 1e-9)
            << k;
    }
}

TEST_F(WeibullNetzTest, WeiBayesErsetztDasGewaehlteModell) {
    // The search chose the normal distribution; the WeiBayes switch shows Weibull with the
    // shape preset: eta = sqrt(S / 3) = 391.578 (see the WeiBayes tests).
    BesteVerteilungFinden(6, 250, 100);
    WeiBayesSchalter = true;
    // Only the shape is preset; the scale comes from the sample: S = 100² + 200² + 300² + 2 * 400²
    // = 460000, and sqrt(460000 / 3) = 391.578. The running units add to S but not to the divisor
    // 3.
    WeiBayesVorgabe.form = 2;
    TWeibullNetzErgebnis erg;
    Integer gezeigt = -1;
    ASSERT_TRUE(WeibullNetzAuswertung(false, 0, gezeigt, erg, 0));
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(ParaRech->fPar1, 2);
    EXPECT_NEAR(static_cast<double>(ParaRech->fPar2), 391.57800414902437, 1e-9);
    // Index 5 belongs to the probability 0.5: 391.578 * sqrt(ln 2) = 326.0.
    EXPECT_NEAR(static_cast<double>(erg.quantil[5]),
                static_cast<double>(WeibullQuantil(2, ParaRech->fPar2, 0.5L)), 1e-9);
    WeiBayesVorgabe = {};
    WeiBayesSchalter = false;
}

TEST_F(WeibullNetzTest, FehlgeschlageneAuswertungLaesstErgebnisLeer) {
    BesteVerteilungFinden(2, 1.5L, 250, 11);
    TWeibullNetzErgebnis erg;
    // An old quantile and a set flag are planted, so the test shows that a failed run clears both
    // rather than leaving them as they were.
    erg.quantil[3] = 99;
    PlotRecordGueltig = true;
    Integer gezeigt = -1;
    EXPECT_FALSE(WeibullNetzAuswertung(true, 0, gezeigt, erg, 0));
    EXPECT_FALSE(PlotRecordGueltig);
    EXPECT_EQ(erg.quantil[3], 0);
    // The real run refuses this sample (its size was never counted) the same way.
    AuswertungsWeg.besteVerteilung = nullptr;
    EXPECT_FALSE(WeibullNetzAuswertung(true, 2, gezeigt, erg, 0));
    EXPECT_EQ(RechenStatus, 9);
}

TEST_F(WeibullNetzTest, GrenzfehlerMarkiertP1UndTitel) {
    BesteVerteilungFinden(2, 1.5L, 250);
    AuswertungsWeg.vertrauensgrenzen = [](Extended, Extended) { return false; };
    // A valid bound is stored first, so the undefined mark can be traced to the failed bounds. The
    // evaluation as a whole still succeeds, because the model itself was found.
    ParaRech->fUPar1 = 1.2L;
    TWeibullNetzErgebnis erg;
    Integer gezeigt = -1;
    EXPECT_TRUE(WeibullNetzAuswertung(true, 0, gezeigt, erg, 0));
    EXPECT_TRUE(WertUndefiniert(ParaRech->fUPar1));
    EXPECT_EQ(FensterTitel, QStringLiteral("Parakonf: Fehler bei ") + VerteilungsTypKurztext(2));
}

TEST_F(WeibullNetzTest, VergleichslisteGemeinsameGrenzenUndUrteil) {
    static TVergleichsliste liste;
    // Clearing the list also makes the common limits undefined, so the first entry sets them
    // alone.
    VergleichslisteLeeren(liste);
    EXPECT_TRUE(WertUndefiniert(VergleichsUntergrenze));
    EXPECT_TRUE(WertUndefiniert(VergleichsObergrenze));

    AktStichKopf.KNam = QStringLiteral("Lager");
    AktStichKopf.Komm = QStringLiteral("Prüfstand");
    AnalyseVorgabe->fIVert = 2;
    ParaRech->fPar1 = 1.5L;
    ParaRech->fPar2 = 250;
    ParaRech->fPar3 = 0;
    ParaRech->fEW = 225;
    ParaRech->fSicherErg = 0.3L;
    // This entry takes the range 100 to 400 from the fixture; the next one brings 50 to 300, and
    // the common limits then span both, 50 to 400.
    VergleichslisteEintragen(true, 1, liste);
    const TVergleichsEintrag& e1 = liste[1];
    EXPECT_EQ(e1.bezeichnung, QStringLiteral("Lager|") + VerteilungsTypKurztext(2));
    EXPECT_EQ(e1.urteil, QStringLiteral(" angenommen"));
    EXPECT_TRUE(e1.angenommen);
    EXPECT_EQ(e1.erwartungswert, 225);
    // In the list, index 1 holds the median, 195.8 here, unlike the plot result, where the median
    // has index 5.
    EXPECT_NEAR(static_cast<double>(e1.quantil[1]),
                static_cast<double>(WeibullQuantil(1.5L, 250, 0.5L)), 1e-9);

    // A failed evaluation: verdict with the status text, limits still widened.
    StichEin->fUGr = 50;
    StichEin->fOGr = 300;
    RechenStatus = 11;
    VergleichslisteEintragen(false, 2, liste);
    EXPECT_EQ(liste[2].urteil, " (" + StatusText(11) + ")");
    // With false as the first argument the sample name and the bar are left out of the label.
    EXPECT_EQ(liste[2].bezeichnung, VerteilungsTypKurztext(2));
    EXPECT_TRUE(WertUndefiniert(liste[2].erwartungswert));
    EXPECT_EQ(VergleichsUntergrenze, 50);
    EXPECT_EQ(VergleichsObergrenze, 400);

    // A given text replaces the label, an empty one falls back to the sample name. The comment
    // comes from the current sample head, so the head must still be filled at this point.
    VergleichslisteKopf(liste, 1, QStringLiteral("Variante B"));
    EXPECT_EQ(liste[1].bezeichnung, QStringLiteral("Variante B"));
    EXPECT_EQ(liste[1].kommentar, QStringLiteral("Prüfstand"));
    VergleichslisteKopf(liste, 2, QString());
    EXPECT_EQ(liste[2].bezeichnung, QStringLiteral("Lager"));
    VergleichslisteEintragen(true, 101, liste); // outside the list: ignored

    // The exponential model has no second parameter: it is cleared in the results too.
    RechenStatus = 0;
    // The status was set back to 0 just before; a leftover 11 would make this entry count as
    // failed too.
    AnalyseVorgabe->fIVert = 1;
    ParaRech->fPar1 = 0.01L;
    ParaRech->fPar2 = 5;
    VergleichslisteEintragen(false, 3, liste);
    EXPECT_TRUE(WertUndefiniert(ParaRech->fPar2));
    EXPECT_TRUE(WertUndefiniert(liste[3].par2));
    // The exponential median is ln 2 / 0.01 = 69.3.
    EXPECT_NEAR(static_cast<double>(liste[3].quantil[1]), 100 * std::log(2.0), 1e-9);
    AktStichKopf = {};
}

} // namespace
