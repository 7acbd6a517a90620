// Axis increments, label masks, powers of ten and the rounding of limits and intervals.

#include "achsenregeln.h"

#include "charts_fixture.h"
#include "undefiniert.h"

#include <cmath>
#include <limits>

namespace {

class AchsenRegelnTest : public ChartsTest {};

TEST_F(AchsenRegelnTest, SchrittNachSpanne) {
    struct Fall {
        double max, min;
        int aufloesung;
        double schritt;
    };
    const Fall faelle[] = {{100, 0, 0, 10},   {1, 0, 0, 0.1},     {347, 0, 0, 30},
                           {0.05, 0, 0, 0.005}, {5, 5, 0, 0},     {347, 0, 4, 86.75},
                           {100, 0, 4, 25},   {-3, -8, 0, 0.5},   {4, 5, 0, -0.1}};
    for (const Fall& f : faelle) {
        LinResolution = static_cast<Byte>(f.aufloesung);
        EXPECT_DOUBLE_EQ(AchsenSchritt(f.max, f.min), f.schritt) << f.max << " " << f.min;
    }
    LinResolution = 0;
    AchsenSchritt(347, 0);
    EXPECT_EQ(DiagnoseText, QStringLiteral("30"));
}

TEST_F(AchsenRegelnTest, MaskeNachStellen) {
    EXPECT_EQ(AchsenFormat(true, 0, 100, 10), QStringLiteral("#,##0"));
    EXPECT_EQ(AchsenFormat(true, 0, 2.5, 0.5), QStringLiteral("#,##0.000"));
    // A whole step above 5 keeps whole-number labels even when a limit has decimals.
    EXPECT_EQ(AchsenFormat(true, 0.5, 12.5, 1), QStringLiteral("#,##0"));
    EXPECT_EQ(AchsenFormat(false, 0.5, 12.5, 1), QStringLiteral("#,##0.000"));
    ExpoAnzeige = true;
    ExpoLang = 4;
    ExpoHoch = 2;
    EXPECT_EQ(AchsenFormat(true, 0, 100, 10), QStringLiteral("0.000E+00"));
    ExpoAnzeige = false;
    // A step whose plain text needs an exponent gives the exponent mask as well.
    EXPECT_EQ(AchsenFormat(true, 0, 1e-30, 1e-31), QStringLiteral("0.000E+00"));
}

TEST_F(AchsenRegelnTest, Zehnerexponent) {
    const std::pair<double, int> faelle[] = {{347, 2}, {10, 0}, {1, -1},  {0.5, -1}, {0.1, -1},
                                             {0.099, -2}, {1e-9, -9}, {1e-10, 0}, {1000.5, 3}};
    for (const auto& [x, n] : faelle)
        EXPECT_EQ(Zehnerexponent(x), n) << x;
}

TEST_F(AchsenRegelnTest, GrenzeRunden) {
    const std::pair<double, double> faelle[] = {{347, 350}, {1234.5, 1300}, {5.5, 6},  {15, 17},
                                                {340, 340}, {7, 7},         {0.37, 0.37},
                                                {-347, -347}, {10, 10},     {99.5, 100},
                                                // 2.5 and 4.5 tens round half away from zero
                                                // to 30 (16.7 % over, stepped back to 29) and
                                                // 50 (10 % over, kept)
                                                {25, 29}, {45, 50}};
    for (const auto& [ein, aus] : faelle) {
        double w = ein;
        EXPECT_DOUBLE_EQ(AchsenGrenzeRunden(w), aus) << ein;
        EXPECT_DOUBLE_EQ(w, aus);
    }
}

TEST_F(AchsenRegelnTest, IntervallRunden) {
    struct Fall {
        double min, max, neuMin, neuMax;
    };
    const Fall faelle[] = {{0, 347, 0, 360}, {5, 5, 5, 5.4}, {-350, 347, -350, 360},
                           {12, 87, 10, 90}};
    for (const Fall& f : faelle) {
        double a = f.min, b = f.max;
        ASSERT_TRUE(AchsenIntervallRunden(a, b)) << f.min;
        EXPECT_DOUBLE_EQ(a, f.neuMin) << f.min << " " << f.max;
        EXPECT_NEAR(b, f.neuMax, 1e-12) << f.min << " " << f.max;
    }
    double a = 5, b = 5 - 2e-14;
    EXPECT_FALSE(AchsenIntervallRunden(a, b));
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 5 - 2e-14);
}

// The interval rounding as the rule counts it, step by step: the reference for the closed form.
void IntervallGezaehlt(long double& mn, long double& mx) {
    const long double minEin = mn, maxEin = mx, d = mx - mn;
    const bool spiegel = mx < 0;
    if (spiegel) {
        const long double t = mn;
        mn = -mx;
        mx = -t;
    }
    const int e = Zehnerexponent(static_cast<double>(d));
    const long double p = std::pow(10.0L, e);
    // Division by a negative power of ten as multiplication by the whole number 10^-e.
    const auto durch = [e, p](long double x) { return e < 0 ? x * std::pow(10.0L, -e) : x / p; };
    long double b;
    if (mn >= 0) {
        b = std::floor(durch(mn)) * p;
        mn = b;
    } else {
        b = mn * p;
    }
    long double w = (d < 1e-14L ? 1 : std::floor(durch(d))) * p;
    while (mx - w * 1e-14L > b + w)
        w += p;
    mx = b + w;
    if (spiegel) {
        const long double t = mn;
        mn = -mx;
        mx = -t;
    }
    if (mx > 0) {
        long double t = mx;
        while (t - mx / 10 > maxEin)
            t -= mx / 10;
        mx = t;
    }
    if (minEin < 0) mn = minEin;
}

TEST_F(AchsenRegelnTest, IntervallGeschlossenWieGezaehlt) {
    const double mins[] = {-10000, -9999.5, -2500, -347, -12.25, -1, -0.3, 0, 0.7, 42, 9999};
    const double breiten[] = {0, 0.004, 0.5, 3, 97, 1234.5, 20000};
    for (double mn : mins)
        for (double breite : breiten) {
            double a = mn, b = mn + breite;
            long double ra = a, rb = b;
            ASSERT_TRUE(AchsenIntervallRunden(a, b));
            IntervallGezaehlt(ra, rb);
            EXPECT_DOUBLE_EQ(a, static_cast<double>(ra)) << mn << " + " << breite;
            EXPECT_NEAR(b, static_cast<double>(rb), 1e-9 * std::max(1.0L, std::fabs(rb)))
                << mn << " + " << breite;
        }
}

TEST_F(AchsenRegelnTest, UngueltigeWerteBleibenDraussen) {
    const double schlecht[] = {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               static_cast<double>(UndefiniertWert), 2e300, -5e300};
    for (double x : schlecht) {
        double w = x;
        AchsenGrenzeRunden(w);
        EXPECT_TRUE(w == x || (std::isnan(w) && std::isnan(x)));
        double a = 0, b = x;
        EXPECT_FALSE(AchsenIntervallRunden(a, b));
        double c = x, e = 1;
        EXPECT_FALSE(AchsenIntervallRunden(c, e));
        EXPECT_EQ(AchsenSchritt(x, 0), 0);
        EXPECT_EQ(AchsenSchritt(1, x), 0);
        EXPECT_EQ(Zehnerexponent(x), 0);
    }
    // Huge but allowed magnitudes end in bounded time.
    double riesig = 9.87e299;
    EXPECT_GE(AchsenGrenzeRunden(riesig), 9.87e299);
    double a = -1e9, b = 1e9;
    EXPECT_TRUE(AchsenIntervallRunden(a, b));
    EXPECT_EQ(a, -1e9);
    EXPECT_GE(b, 1e9);
}

TEST_F(AchsenRegelnTest, KategorieLabelsGelichtet) {
    struct Fall { int anzahl; double laenge, labelBreite; int schritt; };
    const Fall faelle[] = {
        {10, 500, 40, 1},    // all fit
        {301, 330, 40, 38},  // histogram classes: 8 labels fit
        {301, 10, 40, 301},  // not even one fits: the first still shows
        {1, 5, 40, 1},
        {0, 100, 40, 1},
        {50, 400, 0, 1},     // no width measured: nothing thinned
    };
    for (const Fall& f : faelle) {
        const int k = BeschriftungsSchritt(f.anzahl, f.laenge, f.labelBreite);
        EXPECT_EQ(k, f.schritt) << f.anzahl << " " << f.laenge;
        const int gezeigt = f.anzahl > 0 ? (f.anzahl + k - 1) / k : 0;
        if (f.laenge > f.labelBreite && f.labelBreite > 0) {
            EXPECT_LE(gezeigt * f.labelBreite, f.laenge);
        }
        if (f.anzahl > 0) {
            EXPECT_GE(gezeigt, 1);
        }
    }
}

TEST_F(AchsenRegelnTest, WerteLabelsBleibenLesbar) {
    // 0, 0.2, ..., 2 (eleven labels) on a value axis; each label needs 22 pixels.
    QList<double> nullBisZwei;
    for (int i = 0; i <= 10; ++i)
        nullBisZwei << 0.2 * i;
    const QList<double> ab03{0.3, 0.6, 0.9};
    struct Fall {
        QList<double> werte;
        double schritt, laenge, bedarf;
        QList<qsizetype> gezeigt;
    };
    const Fall faelle[] = {
        {nullBisZwei, 0.2, 400, 22, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, // all fit
        {nullBisZwei, 0.2, 165, 22, {0, 2, 4, 6, 8, 10}}, // 0, 0.4, ..., 2: six need 154
        {nullBisZwei, 0.2, 140, 22, {0, 5, 10}},          // 0, 1, 2
        {nullBisZwei, 0.2, 70, 22, {0, 10}},              // 0 and 2
        {nullBisZwei, 0.2, 60, 22, {0}},                  // one label only
        {ab03, 0.3, 80, 22, {0, 2}}, // one multiple of 0.6 only: every second label
        {nullBisZwei, 0.2, 10, 22, {0}}, // nothing fits: the first label
        {nullBisZwei, 0.2, 100, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, // nothing measured
        {{}, 1, 100, 22, {}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(LesbareLabels(f.werte, f.schritt, f.laenge, f.bedarf), f.gezeigt)
            << f.laenge << " " << f.werte.size();
}

TEST_F(AchsenRegelnTest, GemeinsameNullenGekuerzt) {
    struct Fall { QStringList vorher, nachher; QChar dezimal; };
    const Fall faelle[] = {
        // Failure rates with the mask of the largest value: one length, shorter.
        {{"0.00000000", "0.00050000", "0.00100000", "0.00350000"}, {"0.0000", "0.0005", "0.0010", "0.0035"}, u'.'},
        {{"1,000.00", "1,500.00"}, {"1,000", "1,500"}, u'.'},  // no decimals left: no separator
        {{"0,10", "0,25"}, {"0,10", "0,25"}, u','},            // one label keeps both places
        {{"10", "20.00"}, {"10", "20.00"}, u'.'},              // a label without decimals: unchanged
        {{"1.00E-03", "2.00E-03"}, {"1.00E-03", "2.00E-03"}, u'.'}, // exponent form: unchanged
        {{}, {}, u'.'},
    };
    for (Fall f : faelle) {
        GemeinsameNullenKuerzen(f.vorher, f.dezimal);
        EXPECT_EQ(f.vorher, f.nachher) << f.nachher.join(' ').toStdString();
    }
}

TEST_F(AchsenRegelnTest, EditRundenUndKombi) {
    EXPECT_EQ(EditRundenText(QStringLiteral("347")), QStringLiteral("350"));
    EXPECT_EQ(EditRundenText(QStringLiteral("1234,5")), QStringLiteral("1300"));
    EXPECT_EQ(EditRundenText(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_FALSE(KombiGrafikAktiv());
}

} // namespace
