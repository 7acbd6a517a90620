// Captions of a fit, single result values, model numbers from names and the parameter check.
#include "statistik_fixture.h"

#include "modellvorgaben.h"
#include "parametertexte.h"
#include "schaetzschalter.h"
#include "zahlentext.h"

// Puts the model presets and the parameter message hook back after each test, before the base
// class finalises the statistics core. The hook matters because ParameterPruefungUndPapierwerte
// installs a lambda that refers to a list local to the test body, and that list is gone by the
// time TearDown runs.
class ParametertexteTest : public StatistikTest {
protected:
    void TearDown() override {
        ModellVorgabenInitialisieren();
        ParameterHinweisDialog.zuruecksetzen();
        StatistikTest::TearDown();
    }
    // Selects type 2 along with its parameters, so a call also undoes another type set before, as
    // ParameterPruefungUndPapierwerte needs after its step with type 6.
    static void Weibull(Extended form, Extended skala, Extended t0) {
        AnalyseVorgabe->fIVert = 2;
        ParaRech->fPar1 = form;
        ParaRech->fPar2 = skala;
        ParaRech->fPar3 = t0;
    }
};

TEST_F(ParametertexteTest, VerfahrenKurztexte) {
    // Codes 5 and -1 both give the UBK text, so even a negative code gets a name instead of an
    // empty caption. The brackets bring their own blanks at both ends.
    const struct {
        Integer verfahren;
        bool klammern;
        const char* text;
    } faelle[] = {
        {0, false, "ML-Schätzung"},       {1, false, "KQ-Schätzung"},
        {2, false, "MM-Schätzung"},       {3, false, "VP-Schätzung"},
        {4, false, "PV-Schätzung"},       {9, false, "BS-Schätzung"},
        {5, true, " (UBK-Schätzung) "},   {-1, false, "UBK-Schätzung"},
    };
    for (const auto& f : faelle) {
        QString text = QStringLiteral("alt");
        SchaetzverfahrenKurzText(f.verfahren, f.klammern, text);
        EXPECT_EQ(text, QString::fromUtf8(f.text)) << f.verfahren;
    }
}

TEST_F(ParametertexteTest, BiasUndWeiBayesHinweis) {
    QString text = QStringLiteral("alt");
    Weibull(2, 250, 0);
    BiasKorrekturText(text);
    EXPECT_TRUE(text.isEmpty()) << "without sample data no note";
    StichDatenGeladen = true;
    BiasKorrekturText(text);
    EXPECT_EQ(text, QStringLiteral(" (ohne Bias-Korrektur) "));
    AnalyseVorgabe->fBiasKorr = true;
    WeiBayesOderBiasText(text);
    EXPECT_EQ(text, QStringLiteral(" (mit Bias-Korrektur) "));
    // fBiasKorr stays true here, so the result shows that the WeiBayes switch takes precedence
    // over the bias note.
    WeiBayesSchalter = true;
    WeiBayesOderBiasText(text);
    EXPECT_EQ(text, QStringLiteral(" (WeiBayes)"));
    // Sample and fBiasKorr are still set; with WeiBayes off again, it is type 6 that makes the
    // note vanish.
    AnalyseVorgabe->fIVert = 6;
    WeiBayesSchalter = false;
    WeiBayesOderBiasText(text);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(ParametertexteTest, ParameterTextJeTyp) {
    StichDatenGeladen = true;
    Weibull(1.5L, 1250, 10);
    QString text;
    ParameterText(text);
    // Scale of a Weibull fit in the sample's format (3 decimals, grouped), shape compact.
    EXPECT_EQ(text, QString::fromUtf8(" P1=1,5 P2=1.250,000  P3= 10,000 ML-Schätzung"
                                      " (ohne Bias-Korrektur) "));
    // This variant writes P2 compactly as 1250 and leaves out the estimation method, while P3
    // keeps its three decimals and padding. ParameterTextMitWerten with false drops the bias note
    // as well.
    ParameterTextGenau(text);
    EXPECT_EQ(text, QString::fromUtf8(" P1=1,5 P2=1250  P3= 10,000 (ohne Bias-Korrektur) "));
    ParameterTextMitWerten(false, text);
    EXPECT_EQ(text, QString::fromUtf8(" P1=1,5 P2=1250  P3= 10,000"));

    // P2 still holds 1250 from above and must not appear for type 1. fBestPS = 1 selects the same
    // method name as code 1 in VerfahrenKurztexte.
    AnalyseVorgabe->fIVert = 1;
    ParaRech->fPar1 = 0.004L;
    ParaRech->fBestPS = 1;
    ParameterText(text);
    EXPECT_FALSE(text.contains(QStringLiteral("P2=")));
    EXPECT_EQ(text, QString::fromUtf8(" P1=0,004  P3= 10,000 KQ-Schätzung"));

    AnalyseVorgabe->fIVert = 6; // normal: no location
    ParaRech->fPar1 = 100;
    ParaRech->fPar2 = 5;
    StichDatenGeladen = false;
    ParameterText(text);
    EXPECT_EQ(text, QString::fromUtf8(" P1=100 P2=5 "));

    AnalyseVorgabe->fIVert = 19; // beta I shows its limits
    StichEin->fUGrSchaetz = 0;
    StichEin->fOGrSchaetz = 100;
    ParaRech->fPar1 = 2;
    ParaRech->fPar2 = 3;
    ParameterText(text);
    EXPECT_EQ(text, QString::fromUtf8(" P1=2 P2=3  [Ugr,Ogr]=[0,000 ; 100,000]"));
}

TEST_F(ParametertexteTest, ErgebnisWerteNachItem) {
    QString text;
    // The second argument does not set the decimals of item 2: it is 5, yet 1234.5 comes out with
    // three. For item 40 below it does: 0.123456 with 4 is rounded to 0,1235.
    ErgebnisWertFormatieren(2, 5, text, 1234.5L);
    EXPECT_EQ(text, QStringLiteral("1.234,500")) << "time-like: the sample's decimals";
    ErgebnisWertFormatieren(35, 5, text, 0.125L);
    EXPECT_EQ(text, QStringLiteral("0,125"));
    ErgebnisWertFormatieren(36, 5, text, 2.5L);
    EXPECT_EQ(text, QStringLiteral("2,5")) << "second parameter outside Weibull is compact";
    AnalyseVorgabe->fIVert = 2;
    ErgebnisWertFormatieren(36, 5, text, 2.5L);
    EXPECT_EQ(text, QStringLiteral("2,500"));
    ErgebnisWertFormatieren(40, 4, text, 0.123456L);
    EXPECT_EQ(text, QStringLiteral("0,1235"));
    ErgebnisWertFormatieren(40, 4, text, UndefiniertWert);
    EXPECT_EQ(text, QStringLiteral("ohne"));
}

TEST_F(ParametertexteTest, TypAusName) {
    QString text = QStringLiteral("Verteilung = \tWeibull \r\n"), rest;
    TextNachGleichheitszeichen(text, rest);
    EXPECT_EQ(text, QStringLiteral("Weibull"));
    EXPECT_EQ(rest, QStringLiteral("Weibull"));

    AnalyseVorgabe->fIVert = 0;
    EXPECT_EQ(VerteilungsTypAusName(QStringLiteral("Verteilung = Weibull"), false), 2);
    EXPECT_EQ(VerteilungsTypAusName(QStringLiteral("Student"), false), 30);
    EXPECT_EQ(VerteilungsTypAusName(QStringLiteral("Typ=Normalverteilung"), false), 6);
    // The flag decides whether this name may match type 37; with false the same text falls through
    // to the fallback.
    EXPECT_EQ(VerteilungsTypAusName(QStringLiteral("Trigon.Funk."), true), 37);
    // No match: Weibull while no type is current, else the current type.
    EXPECT_EQ(VerteilungsTypAusName(QStringLiteral("Trigon.Funk."), false), 2);
    AnalyseVorgabe->fIVert = 7;
    // Matching is case-sensitive: lower-case weibull is not recognised, so the current type 7
    // comes back and not 2.
    EXPECT_EQ(VerteilungsTypAusName(QStringLiteral("weibull"), false), 7);
    // With these presets an unknown name gives the preset type 5, ahead of the current type 7.
    ModellAuswahl.IVertVorgabe = 5;
    ModellAuswahl.VertKlasVorgabe = 3;
    EXPECT_EQ(VerteilungsTypAusName(QStringLiteral("unbekannt"), false), 5);
}

TEST_F(ParametertexteTest, ParameterPruefungUndPapierwerte) {
    QStringList hinweise;
    ParameterHinweisDialog.installieren([&](const QString& t) { hinweise << t; });
    // Shape above 200 is outside the Weibull range; the scale is not limited.
    Weibull(250, 2, 0);
    EXPECT_FALSE(ParameterVorgabenPruefen(false));
    EXPECT_TRUE(hinweise.isEmpty());
    EXPECT_FALSE(ParameterVorgabenPruefen(true));
    ASSERT_EQ(hinweise.size(), 1);
    EXPECT_TRUE(hinweise[0].startsWith(
        QString::fromUtf8("Ungültige Parametervorgaben\nfür gewählten Verteilungstyp !\n")));
    Weibull(2, 250000, 0);
    EXPECT_TRUE(ParameterVorgabenPruefen(true));
    EXPECT_EQ(hinweise.size(), 1);

    QString u, o, f, s, l;
    // Type 6 gets fixed defaults: the scale reads 250 although fPar2 is 250000. Under Weibull
    // below, the undefined upper drawing limit still leaves the default 500 in place.
    AnalyseVorgabe->fIVert = 6;
    WeibullPapierWerte(u, o, f, s, l);
    EXPECT_EQ(QStringList({u, o, f, s, l}), QStringList({"10", "500", "2", "250", "0"}));
    Weibull(1.5L, 300, 5);
    AnalyseVorgabe->fUGrZeich = 1;
    AnalyseVorgabe->fOGrZeich = UndefiniertWert;
    WeibullPapierWerte(u, o, f, s, l);
    EXPECT_EQ(QStringList({u, o, f, s, l}), QStringList({"1,000", "500", "1,5", "300", "5"}));

    // Different values in the two sources show which one is read: type 2 takes fEW, type 38 takes
    // fNopEW. The last check covers both edges of the range 37 to 40.
    NipaRech->fNopEW = 42;
    ParaRech->fEW = 7;
    EXPECT_EQ(ErwartungswertAktuell(), 7);
    AnalyseVorgabe->fIVert = 38;
    EXPECT_EQ(ErwartungswertAktuell(), 42);
    EXPECT_TRUE(IstNipaTyp(37) && IstNipaTyp(40) && !IstNipaTyp(36) && !IstNipaTyp(41));
}
