/*
 * Checks four binomial planning functions that each solve for one of sample size n, event count k,
 * upper bound OKG and confidence KonfNiv from the other three. Results come back through reference
 * parameters, together with a message that is empty on success. Beyond the reference values, the
 * tests require that a refused call leaves the caller's result as it was, and that the
 * calculations leave the shared analysis model and RechenStatus unchanged.
 */
#include "auswertung_fixture.h"

#include "binomialplanung.h"
#include "rechenstatus.h"

#include <cmath>

namespace {

// References by Clopper-Pearson (scipy 1.10): the smallest n with binom.cdf(k, n, OKG) <=
// 1 - KonfNiv, OKG = beta.ppf(KonfNiv, k + 1, n - k), KonfNiv = 1 - binom.cdf(k, n, OKG).
// The core's F distribution (incomplete beta) is accurate to about 3e-7, hence 1e-6.
using BinomialTest = AuswertungTest;

TEST_F(BinomialTest, StichprobenUmfang) {
    struct Fall {
        Integer k;
        Extended okg, konf;
        Integer n;
        QString meldung;
    };
    // In the first row 0.9^22 = 0.0985 is the first power not above 1 - 0.9 = 0.1, while 0.9^21 =
    // 0.1094 still exceeds it, so n = 22. An OKG of 1 gives n = k, and a confidence of 0 gives n =
    // 0. NaN compares false with everything, so a check written as konf >= 1 would let that row
    // through.
    const Fall faelle[] = {
        {0, 0.1L, 0.9L, 22, {}},
        {1, 0.1L, 0.9L, 38, {}},
        {0, 0.5L, 0.5L, 1, {}}, // C(k + 1) already holds
        // 9210 lies between the doubling probes 8192 and 16384; it is found below the cap.
        {0, 2.5e-4L, 0.9L, 9210, {}},
        {0, 1e-4L, 0.9L, -1, QStringLiteral("SP_Umfang zu hoch")}, // 23025 needed
        {3, 1, 0.9L, 3, {}},
        {3, 0.1L, 0, 0, {}},
        {0, 0.1L, -0.1L, -1, QStringLiteral("KonfNiv darf nicht negativ sein")},
        {0, 0.1L, 1, -1, QStringLiteral("KonfNiv muß kleiner 1 sein")},
        {0, 0.1L, std::nanl(""), -1, QStringLiteral("KonfNiv muß kleiner 1 sein")},
        {-1, 0.1L, 0.9L, -1, QStringLiteral("EreigAnzahl darf nicht negativ sein")},
        {0, 1.1L, 0.9L, -1, QStringLiteral("OKG darf nicht größer 1 sein")},
        {0, 0, 0.9L, -1, QStringLiteral("OKG muß positiv sein")},
    };
    for (const Fall& f : faelle) {
        Integer n = -1;
        // The stale text makes the rows with an empty message prove that a successful call clears
        // it.
        QString meldung = QStringLiteral("alt");
        // The confidence goes before OKG, the reverse of their order in Fall; both are Extended,
        // so swapped arguments would still compile.
        SPUmfangBerechnen(f.k, n, meldung, f.konf, f.okg);
        EXPECT_EQ(n, f.n) << f.k << " " << static_cast<double>(f.okg);
        EXPECT_EQ(meldung, f.meldung);
    }
}

TEST_F(BinomialTest, OKGUndKonfidenzniveau) {
    Extended okg = -1, konf = -1;
    QString meldung;
    OKGBerechnen(22, 0, okg, 0.9L, meldung);
    EXPECT_TRUE(meldung.isEmpty());
    EXPECT_NEAR(static_cast<double>(okg), 0.0993719797887215, 1e-6);
    OKGBerechnen(40, 2, okg, 0.95L, meldung);
    EXPECT_NEAR(static_cast<double>(okg), 0.14915196127321298, 1e-6);
    // With k = n the second beta parameter n - k is 0, so the bound has to be exactly 1 without a
    // quantile search.
    OKGBerechnen(5, 5, okg, 0.9L, meldung);
    EXPECT_EQ(okg, 1);

    KonfNivBerechnen(22, 0, konf, 0.1L, meldung);
    EXPECT_TRUE(meldung.isEmpty());
    EXPECT_NEAR(static_cast<double>(konf), 0.9015229097816388, 1e-6);
    KonfNivBerechnen(50, 3, konf, 0.1L, meldung);
    EXPECT_NEAR(static_cast<double>(konf), 0.749706094046692, 1e-6);
}

TEST_F(BinomialTest, EreignisAnzahl) {
    struct Fall {
        Integer n;
        Extended okg, konf;
        Integer k;
        QString meldung;
    };
    // The answer is the largest k that still proves the confidence: for n = 50 the binomial sum is
    // 0.034 at k = 1 but 0.112 at k = 2, above 0.1, so k = 1. With n = 21 even k = 0 leaves
    // 0.1094, hence the refusal.
    const Fall faelle[] = {
        {50, 0.1L, 0.9L, 1, {}},
        {100, 0.05L, 0.95L, 1, {}},
        {22, 0.1L, 0.9L, 0, {}},
        {21, 0.1L, 0.9L, -1,
         QStringLiteral("Die geforderte Zuverlässigkeit läßt sich nicht nachweisen")},
        {7, 1, 0.9L, 7, {}},
        {7, 0.1L, 0, 7, {}},
        {0, 0.1L, 0.9L, -1, QStringLiteral("SP_Umfang muß mindestens 1 sein")},
        {5, 0, 0.9L, -1, QStringLiteral("OKG muß größer 0 sein")},
    };
    for (const Fall& f : faelle) {
        Integer k = -1;
        QString meldung;
        EreigAnzahlBerechnen(f.n, k, meldung, f.konf, f.okg);
        EXPECT_EQ(k, f.k) << f.n;
        EXPECT_EQ(meldung, f.meldung);
    }
}

TEST_F(BinomialTest, PruefungenLassenWertStehen) {
    struct Fall {
        Integer n, k;
        Extended okg;
        QString meldung;
    };
    const Fall konfFaelle[] = {
        {10, 1, -0.1L, QStringLiteral("OKG darf nicht negativ sein")},
        {10, 10, 0.1L, QStringLiteral("Für OKG < 1 muß EreigAnzahl kleiner als SP_Umfang sein")},
        {0, 0, 0.1L, QStringLiteral("SP_Umfang muß mindestens 1 sein")},
        {10, -1, 0.1L, QStringLiteral("EreigAnzahl darf nicht negativ sein")},
    };
    for (const Fall& f : konfFaelle) {
        // 7 cannot be a probability, so any computed value written here would show.
        Extended konf = 7;
        QString meldung;
        KonfNivBerechnen(f.n, f.k, konf, f.okg, meldung);
        EXPECT_EQ(meldung, f.meldung);
        EXPECT_EQ(konf, 7);
    }
    // In this table the field okg holds the confidence, which is passed as the KonfNiv argument
    // below.
    const Fall okgFaelle[] = {
        {10, 11, 0.9L, QStringLiteral("EreigAnzahl darf nicht größer als SP_Umfang sein")},
        {10, 1, 1, QStringLiteral("KonfNiv muß kleiner 1 sein")},
        {10, 1, -0.5L, QStringLiteral("KonfNiv darf nicht negativ sein")},
    };
    for (const Fall& f : okgFaelle) {
        Extended okg = 7;
        QString meldung;
        OKGBerechnen(f.n, f.k, okg, f.okg, meldung);
        EXPECT_EQ(meldung, f.meldung);
        EXPECT_EQ(okg, 7);
    }
}

TEST_F(BinomialTest, ModellDerAnalyseBleibt) {
    AnalyseVorgabe->fIVert = 2;
    ParaRech->fPar1 = 1.7L;
    ParaRech->fPar2 = 420;
    ParaRech->fPar3 = 3;
    ParaRech->fUPar1 = 1.2L;
    ParaRech->fOPar2 = 480;
    // A non-zero status shows that the calculations neither reset it nor replace it, even after
    // the failing call.
    RechenStatus = 5;
    Integer n = 0, k = 0;
    Extended okg = 0, konf = 0;
    QString meldung;
    SPUmfangBerechnen(1, n, meldung, 0.9L, 0.1L);
    EreigAnzahlBerechnen(50, k, meldung, 0.9L, 0.1L);
    KonfNivBerechnen(22, 0, konf, 0.1L, meldung);
    OKGBerechnen(22, 0, okg, 0.9L, meldung);
    OKGBerechnen(22, 0, okg, 1e-12L, meldung); // the quantile search refuses this level
    EXPECT_EQ(meldung, QStringLiteral("Fehler bei der Berechnung von OKG"));
    EXPECT_EQ(AnalyseVorgabe->fIVert, 2);
    EXPECT_EQ(ParaRech->fPar1, 1.7L);
    EXPECT_EQ(ParaRech->fPar2, 420);
    EXPECT_EQ(ParaRech->fPar3, 3);
    EXPECT_EQ(ParaRech->fUPar1, 1.2L);
    EXPECT_EQ(ParaRech->fOPar2, 480);
    EXPECT_EQ(RechenStatus, 5);
}

} // namespace
