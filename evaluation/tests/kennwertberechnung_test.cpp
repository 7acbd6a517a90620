// Characteristic values by item: decimals, undefined and empty time points, renewal-based
// figures on a closed-form model, and what a call leaves of the user's model and presets.
#include "kennwert_fixture.h"

#include "auswertungsdienste.h"
#include "bestesuche.h"
#include "kennwertberechnung.h"
#include "undefiniert.h"

#include <cmath>
#include <limits>

namespace {

using KennwertBerechnungTest = KennwertTest;

TEST_F(KennwertBerechnungTest, StellenJeKennwert) {
    const Extended u = UndefiniertWert;
    const struct {
        Integer nr;
        Extended wert;
        bool prozent;
        Integer stellen;
    } faelle[] = {
        {73, 0, true, 8},      {73, 1e-9L, true, 8}, {73, 12345.6L, true, 8}, {73, u, true, 8},
        {16, 0.123L, true, 3}, {16, 1e6L, true, 3},  {20, 5, true, 6},        {21, 1e-7L, true, 6},
        {22, 1e7L, true, 6},   {74, 0.5L, true, 2},  {74, 0.5L, false, 4},    {78, 50, false, 4},
        {4, 3.7L, true, 0},    {69, 14, true, 0},    {-7, 0.3L, true, 4},     {40, 0.1L, true, 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.nr << " " << static_cast<double>(f.wert));
        Ve_in_pro = f.prozent;
        EXPECT_EQ(KennwertStellen(f.nr, f.wert), f.stellen);
    }
    DezZahl = 7;
    EXPECT_EQ(KennwertStellen(12, 1.5L), 7);
    ZahlOptionenZuruecksetzen();
}

TEST_F(KennwertBerechnungTest, ZeitpunktOhneWertUndNaN) {
    Modell(2, 1.5L, 200);
    GWEnde = 0;
    // A spare-part count over an interval ending at 0 is a computed 0.
    EXPECT_EQ(KennwerteBerechnung(60, true), 0);
    EXPECT_EQ(UntereGrenzeText, QStringLiteral("ohne"));
    EXPECT_EQ(ObereGrenzeText, QStringLiteral("ohne"));
    EXPECT_TRUE(KennwertText.isEmpty());
    // Rates and residual life at a time point that does not exist have no value.
    for (Integer nr : {51, 52, 53, 63}) {
        SCOPED_TRACE(nr);
        EXPECT_TRUE(WertUndefiniert(KennwerteBerechnung(nr, true)));
        EXPECT_EQ(UntereGrenzeText, QStringLiteral("ohne"));
    }
    ParaRech->fSchiefe = std::numeric_limits<Extended>::quiet_NaN();
    EXPECT_TRUE(WertUndefiniert(KennwerteBerechnung(11, true)));
    EXPECT_EQ(KennwertText, QStringLiteral("ohne"));
    for (Integer nr : {-8, 0, 41, 44})
        EXPECT_TRUE(WertUndefiniert(KennwerteBerechnung(nr, true)));
    // Parameters of a series model are no parameters of a distribution type.
    AnalyseVorgabe->fIVert = 38;
    EXPECT_TRUE(WertUndefiniert(KennwerteBerechnung(35, true)));
    EXPECT_EQ(AnalyseVorgabe->fIVert, 38);
}

// Exponential model with mean 100: the renewals form a Poisson process, H(t) = t / 100, and
// the mean residual life is 100 at any age. Ten objects up to t = 100 need Poisson(10) parts;
// its 90 % quantile is 14 (scipy.stats.poisson.ppf(0.9, 10) = 14.0).
TEST_F(KennwertBerechnungTest, ErneuerungsKennwerteDesExponentialmodells) {
    Modell(1, 0.01L);
    ASSERT_NEAR(static_cast<double>(ParaRech->fEW), 100, 1e-9);
    EXPECT_NEAR(static_cast<double>(KennwerteBerechnung(84, true)), 1.0, 0.01);
    NFaktor = 10;
    ErneuRech->fSicherErneu = 0.9L;
    EXPECT_EQ(KennwerteBerechnung(69, true), 14);
    EXPECT_NEAR(static_cast<double>(KennwerteBerechnung(70, true)), 100, 1);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 1);
}

TEST_F(KennwertBerechnungTest, ErneuerungsfigurenLassenDieVorgabenStehen) {
    Modell(1, 0.01L);
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    a.fHKosten = 7, a.fAKosten = 8, a.fBKosten = 9;
    a.fUGrZeich = 3, a.fOGrZeich = 4;
    a.fQuMRest = 0.25L, a.fRekurZeit = 11, a.fMiNuZeit = 12, a.fRepDauer = 13;
    a.fRepSch = false, a.fReSch = false, a.fFrageSch = 0;
    a.fIVer1 = 5, a.fIVer2 = 6, a.fIVer3 = 7;
    ErneuRech->fSicherErneu = 0.95L;
    ErneuRech->fAnzObjekt = 3;
    ParaRech->fPar2 = 42; // not used by the exponential model, still the user's
    const TAnalyseVorgabe vorher = a;
    for (Integer art = 1; art <= 7; ++art)
        IHOPT_Wert(art, 150);
    RND_Wert(50);
    ErsatzteilAnzahl(10, 100);
    for (Integer nr : {60, 70, 71, 72, 73, 74, 84})
        KennwerteBerechnung(nr, true);
    EXPECT_EQ(a.fHKosten, vorher.fHKosten);
    EXPECT_EQ(a.fAKosten, vorher.fAKosten);
    EXPECT_EQ(a.fBKosten, vorher.fBKosten);
    EXPECT_EQ(a.fUGrZeich, vorher.fUGrZeich);
    EXPECT_EQ(a.fOGrZeich, vorher.fOGrZeich);
    EXPECT_EQ(a.fQuMRest, vorher.fQuMRest);
    EXPECT_EQ(a.fRekurZeit, vorher.fRekurZeit);
    EXPECT_EQ(a.fMiNuZeit, vorher.fMiNuZeit);
    EXPECT_EQ(a.fRepDauer, vorher.fRepDauer);
    EXPECT_EQ(a.fRepSch, vorher.fRepSch);
    EXPECT_EQ(a.fReSch, vorher.fReSch);
    EXPECT_EQ(a.fIVer1, vorher.fIVer1);
    EXPECT_EQ(a.fIVer2, vorher.fIVer2);
    EXPECT_EQ(a.fIVer3, vorher.fIVer3);
    EXPECT_EQ(ErneuRech->fSicherErneu, 0.95L);
    EXPECT_EQ(ErneuRech->fAnzObjekt, 3);
    EXPECT_EQ(ParaRech->fPar1, 0.01L);
    EXPECT_EQ(ParaRech->fPar2, 42);
}

// The empirical-only model: the mean of the censored sample with the mark of the mean in its
// value text; the returned value carries no mark.
TEST_F(KennwertBerechnungTest, EmpirischerErwartungswertMitMarke) {
    Stichprobe({100, 150, 200}, {400, 500});
    NurEmpirischDienst.installieren([] { return true; });
    const Extended v = KennwerteBerechnung(7, false);
    ASSERT_FALSE(WertUndefiniert(v));
    const QChar marke = EmpirRech->fGroeM;
    EXPECT_EQ(KennwertText, (marke == u' ' ? QString() : QString(marke)) + ZahlFormatieren(v));
    EXPECT_NEAR(static_cast<double>(v), static_cast<double>(EmpirErwartungswert()), 1e-3);
    EXPECT_TRUE(WertUndefiniert(KennwerteBerechnung(9, false))) << "no deviation of its own";
}

// One event: the renewal items run on a Weibull estimate, yet the user's normal model with its
// parameters and bounds stays the analysis's model.
TEST_F(KennwertBerechnungTest, ErsatzmodellLaesstParameterUndGrenzenStehen) {
    Stichprobe({50}, {80, 90, 120});
    Modell(6, 100, 20);
    ParaRech->fUPar1 = 90, ParaRech->fOPar1 = 110, ParaRech->fUPar2 = 15, ParaRech->fOPar2 = 25;
    const TParaRech vorher = *ParaRech;
    for (Integer nr : {62, 70, 84})
        KennwerteBerechnung(nr, true);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 6);
    EXPECT_EQ(AnalyseVorgabe->fPSchaetzVer, 0);
    EXPECT_EQ(ParaRech->fPar1, vorher.fPar1);
    EXPECT_EQ(ParaRech->fPar2, vorher.fPar2);
    EXPECT_EQ(ParaRech->fPar3, vorher.fPar3);
    EXPECT_EQ(ParaRech->fUPar1, vorher.fUPar1);
    EXPECT_EQ(ParaRech->fOPar1, vorher.fOPar1);
    EXPECT_EQ(ParaRech->fUPar2, vorher.fUPar2);
    EXPECT_EQ(ParaRech->fOPar2, vorher.fOPar2);
    EXPECT_EQ(ParaRech->fEW, vorher.fEW);
}

// Quantile bounds keep their number and mark; the minimum and maximum items take the bound as
// their value with its mark in the value text.
TEST_F(KennwertBerechnungTest, GrenzenMitMarkeBleibenZahlen) {
    Stichprobe({100, 150, 200, 260, 330});
    Modell(2, 2, 250);
    AuswertungsWeg.quantilMarken = [](bool, bool, Extended) {
        return TQuantilGrenzen{123.4L, 100, 150, u' ', u'<', u'>'};
    };
    const Extended q = KennwerteBerechnung(17, true);
    EXPECT_NEAR(static_cast<double>(q), 250 * std::pow(-std::log(0.9), 0.5), 1e-3);
    EXPECT_EQ(UntereGrenze.wert, 100);
    EXPECT_EQ(UntereGrenze.marke, u'<');
    EXPECT_EQ(ObereGrenze.wert, 150);
    EXPECT_EQ(ObereGrenze.marke, u'>');
    EXPECT_TRUE(UntereGrenzeText.startsWith(u'<'));
    EXPECT_TRUE(ObereGrenzeText.startsWith(u'>'));

    EXPECT_EQ(KennwerteBerechnung(85, true), 100);
    EXPECT_TRUE(KennwertText.startsWith(u'<'));
    EXPECT_EQ(UntereGrenzeText, QStringLiteral("ohne"));
    EXPECT_EQ(ObereGrenzeText, QStringLiteral("ohne"));
    EXPECT_EQ(KennwerteBerechnung(86, true), 150);
    // Without bounds the mean stays the value.
    EXPECT_NEAR(static_cast<double>(KennwerteBerechnung(85, false)),
                static_cast<double>(ParaRech->fEW), 1e-3);
    EXPECT_EQ(UntereGrenzeText, QStringLiteral("ohne"));
}

// Numbers and marks behind the quantile texts: the bound character's marks, and a bound on the
// wrong side of the quantile shown as the quantile itself, marked as a bound.
TEST_F(KennwertBerechnungTest, QuantilMarkenDerGrenzen) {
    Stichprobe({100, 150, 200, 260, 330});
    Modell(2, 2, 250);
    const Extended q = 250 * std::sqrt(std::log(2.0L)); // Weibull median
    const Extended u = UndefiniertWert;
    const struct {
        char16_t c;
        Extended unten, oben, wantU, wantO;
        char16_t markeU, markeO;
    } faelle[] = {
        {u'#', q - 10, q + 10, q - 10, q + 10, u'<', u'>'},
        {u' ', q - 10, q + 10, q - 10, q + 10, u' ', u' '},
        {u'-', q - 10, q + 10, q - 10, q + 10, u'>', u'>'},
        {u' ', q + 5, q - 5, q, q, u'<', u'>'},
        {u'&', u, u, u, u, u' ', u' '},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<char>(f.c));
        AuswertungsWeg.quantilGrenzen = [&](FunktionsKurvenRecord&, bool, Extended&, Extended,
                                            Extended& unten, Extended& oben) {
            unten = f.unten;
            oben = f.oben;
            return f.c;
        };
        const TQuantilGrenzen g = QuantilMarken(false, true, 0.5L);
        EXPECT_NEAR(static_cast<double>(g.wert), static_cast<double>(q), 1e-3);
        EXPECT_NEAR(static_cast<double>(g.unten), static_cast<double>(f.wantU), 1e-3);
        EXPECT_NEAR(static_cast<double>(g.oben), static_cast<double>(f.wantO), 1e-3);
        EXPECT_EQ(g.untenMarke, f.markeU);
        EXPECT_EQ(g.obenMarke, f.markeO);
    }
}

// The exponential reference: MTBF and its marked bounds, and the mean failure rate whose bounds
// are in the same unit as the value.
TEST_F(KennwertBerechnungTest, ExponentialreferenzMitMarkenUndEinheit) {
    Stichprobe({100, 150, 200, 260, 330});
    Modell(2, 2, 250);
    ExpoReferenz = {200, 120, 400, u'<', u' ', 0.0025L, 0.0083L};
    EXPECT_EQ(KennwerteBerechnung(45, true), 120);
    EXPECT_EQ(KennwertGrenzZeichen, u'<');
    EXPECT_EQ(KennwerteBerechnung(46, true), 200);
    EXPECT_EQ(UntereGrenze.wert, 120);
    EXPECT_EQ(ObereGrenze.wert, 400);
    for (Integer einheit : {0, 1}) {
        SCOPED_TRACE(einheit);
        FIT = einheit;
        const Extended v = KennwerteBerechnung(49, true);
        ASSERT_FALSE(WertUndefiniert(v));
        EXPECT_NEAR(static_cast<double>(UntereGrenze.wert / v), 0.5, 1e-4);
        EXPECT_NEAR(static_cast<double>(ObereGrenze.wert / v), 1.66, 1e-4);
    }
}

// Weibull shape 2, scale 250 at t = 250: F = 1 - e^-1, f = 2/250 e^-1, lambda = 2/250.
TEST_F(KennwertBerechnungTest, FunktionswerteDesModells) {
    Modell(2, 2, 250);
    const Extended e1 = std::exp(-1.0L);
    const struct {
        char16_t art;
        Extended wert;
    } faelle[] = {{u'V', 1 - e1},         {u'B', 1 - e1}, {u'Z', e1},
                  {u'D', 2 * e1 / 250},   {u'A', 0.008L}, {u'I', 8000},
                  {u'E', UndefiniertWert}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<char>(f.art));
        QChar art(f.art);
        Extended t = 250;
        const Extended v = FunktionsWertBerechnen(false, true, false, art, t);
        if (WertUndefiniert(f.wert))
            EXPECT_TRUE(WertUndefiniert(v));
        else
            EXPECT_NEAR(static_cast<double>(v), static_cast<double>(f.wert), 1e-9);
    }
    QChar art(u'E');
    Extended t = 250;
    EXPECT_NEAR(static_cast<double>(FunktionsWertBerechnen(true, true, false, art, t)),
                static_cast<double>(1 - e1), 1e-9);
    // Asking: the chosen kind and t are taken; a cancelled question gives 0.
    FunktionsArtFrage.installieren([](const QString&, bool, char16_t) { return u'Z'; });
    ZahlEingabeDienst.installieren([](const QString&, const QString& prompt, Extended& wert) {
        EXPECT_EQ(prompt, QStringLiteral("Lebensdauerpunkt t"));
        wert = 250;
        return true;
    });
    art = u'V';
    t = 0;
    EXPECT_NEAR(static_cast<double>(FunktionsWertBerechnen(true, true, true, art, t)),
                static_cast<double>(e1), 1e-9);
    EXPECT_EQ(art, u'Z');
    EXPECT_TRUE(FunktionsWertText.startsWith(QStringLiteral("R(t)       bei t = ")))
        << FunktionsWertText.toStdString();
    FunktionsArtFrage.installieren([](const QString&, bool, char16_t) { return char16_t(27); });
    EXPECT_EQ(FunktionsWertBerechnen(true, true, true, art, t), 0);
    // The empirical-only model has no model function values.
    NurEmpirischDienst.installieren([] { return true; });
    EXPECT_TRUE(WertUndefiniert(FunktionsWertBerechnen(true, true, false, art, t)));
}

// Probability and reliability at the mean (items 27 and 33) are numbers rounded to their four
// decimals: Weibull shape 2 has F(mean) = 1 - exp(-pi/4) = 0.544061872234. With bounds the
// value is in the unit of its text (percent when "Ve_in_pro" is on), without them a fraction.
TEST_F(KennwertBerechnungTest, WahrscheinlichkeitBeimMittelwertGerundet) {
    Stichprobe({100, 150, 200, 260, 330});
    Modell(2, 2, 250);
    EXPECT_NEAR(KennwerteBerechnung(27, true), 54.4062L, 1e-12L);
    EXPECT_EQ(KennwertText, QStringLiteral("54,4062"));
    EXPECT_NEAR(KennwerteBerechnung(33, true), 45.5938L, 1e-12L);
    EXPECT_NEAR(KennwerteBerechnung(27, false), 0.5441L, 1e-15L);
    Ve_in_pro = false;
    EXPECT_NEAR(KennwerteBerechnung(27, true), 0.5441L, 1e-15L);
    EXPECT_NEAR(KennwerteBerechnung(33, true), 0.4559L, 1e-15L);
}

} // namespace
