// The conversion tools: ppm, failure fraction and failure rate of the exponential model, the
// basic-event models of fault trees, the availability conversion, day differences and the
// sample-size table. Reference values are the closed forms written out in the comments.
#include "analyse_fixture.h"

#include "binomialplanung.h"
#include "ftamodelle.h"
#include "ppmumrechnung.h"
#include "stichumfang.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Konversion = std::function<Extended(Integer&)>;

// One conversion with its expected value and code. The function gets the code by reference,
// starting at 0. A refused input gives the value 0 and the number of the conversion: 2 Ftoppm, 3
// ppmtoF, 4 ppmtolam, 5 lamtoppm, 6 lamtoF, 7 Ftolam.
struct KonversionsFall {
    const char* name;
    Konversion f;
    Extended erwartet;
    Integer code;
};

// ln 2 to 20 digits.
constexpr Extended Ln2 = 0.69314718055994530942L;

// Saves the global OKGVorgaben around each test, so that a test which changes these defaults
// cannot influence the next one.
class Umrechnung : public AnalyseTest {
protected:
    void SetUp() override {
        AnalyseTest::SetUp();
        // Copied after the base set-up and restored before the base tear-down, so the copy holds
        // the state the base class has prepared.
        okg_ = OKGVorgaben;
    }
    void TearDown() override {
        OKGVorgaben = okg_;
        AnalyseTest::TearDown();
    }
    TOKG_Record okg_;
};

TEST_F(Umrechnung, TheSixConversionsFollowTheirFormulasAndRefuseTheirInputs) {
    // The first group covers each conversion with a valid input, followed by zeros that are valid
    // results and then the refused inputs. A ppm or a time of 0 gives F = 0 with code 0, whereas a
    // divisor of 0 is refused.
    const KonversionsFall faelle[] = {
        // F 0.5, t 100, d 200, r 1: 200 · ln 2 · 10⁶ / 100 = 2·10⁶ · ln 2.
        {"Ftoppm initial", [](Integer& c) { return Ftoppm(c, 0.5L, 100, 200, 1); }, 2e6L * Ln2, 0},
        // ln 2 / 100.
        {"Ftolam initial", [](Integer& c) { return Ftolam(c, 0.5L, 100, 1); }, Ln2 / 100, 0},
        // 1386294.36111989 · 10⁻⁶ / 200 = 0.00693147180559945.
        {"ppmtolam initial", [](Integer& c) { return ppmtolam(c, 1386294.36111989L, 200, 1); },
         0.00693147180559945L, 0},
        // 1 − exp(−100 · ln 2 / 100) = 1/2.
        {"lamtoF initial", [](Integer& c) { return lamtoF(c, Ln2 / 100, 100, 1); }, 0.5L, 0},
        // 1 − exp(−2 · 100 · 10000 · 10⁻⁶ / 500) = 1 − e^−0.004 = 0.0039920106560085.
        {"ppmtoF example", [](Integer& c) { return ppmtoF(c, 10000, 500, 100, 2); },
         0.0039920106560085L, 0},
        // 500 · 0.002 · 10⁶ / 4 = 250000.
        {"lamtoppm", [](Integer& c) { return lamtoppm(c, 0.002L, 500, 4); }, 250000, 0},
        {"ppmtoF ppm 0", [](Integer& c) { return ppmtoF(c, 0, 500, 100, 2); }, 0, 0},
        {"lamtoF t 0", [](Integer& c) { return lamtoF(c, 0.01L, 0, 1); }, 0, 0},
        {"Ftoppm F 1", [](Integer& c) { return Ftoppm(c, 1, 100, 200, 1); }, 0, 2},
        {"Ftoppm r 0", [](Integer& c) { return Ftoppm(c, 0.5L, 100, 200, 0); }, 0, 2},
        {"Ftoppm t 0", [](Integer& c) { return Ftoppm(c, 0.5L, 0, 200, 1); }, 0, 2},
        {"ppmtoF d 0", [](Integer& c) { return ppmtoF(c, 100, 0, 100, 1); }, 0, 3},
        {"ppmtolam d 0", [](Integer& c) { return ppmtolam(c, 100, 0, 1); }, 0, 4},
        {"lamtoppm r 0", [](Integer& c) { return lamtoppm(c, 0.01L, 200, 0); }, 0, 5},
        {"lamtoF negative", [](Integer& c) { return lamtoF(c, -0.01L, 10, 1); }, 0, 6},
        {"Ftolam r 0", [](Integer& c) { return Ftolam(c, 0.5L, 100, 0); }, 0, 7},
        {"Ftolam NaN", [](Integer& c) { return Ftolam(c, std::nanl(""), 100, 1); }, 0, 7},
        // An overflow is a failure, not an infinite result.
        {"lamtoppm overflow", [](Integer& c) { return lamtoppm(c, 1e4000L, 1e4000L, 1); }, 0, 5},
    };
    for (const KonversionsFall& f : faelle) {
        // A fresh code for each case is needed: a code left over from a refused case would make
        // the next conversion return 0.
        Integer fc = 0;
        const Extended x = f.f(fc);
        EXPECT_EQ(fc, f.code) << f.name;
        // The tolerance is relative above 1 and absolute below it. For 2·10⁶ · ln 2 it is about
        // 1.4·10⁻⁶, for 0.5 it is 10⁻¹². Refused cases are compared with 0 here as well.
        EXPECT_NEAR(double(x), double(f.erwartet), 1e-12 * std::max(1.0, double(std::fabs(f.erwartet)))) << f.name;
    }
}

// The code is both input and output of a conversion, which lets calls be chained with one check at
// the end.
TEST_F(Umrechnung, AChainStopsAtTheFirstFailureAndKeepsItsCode) {
    Integer fc = 0;
    // F = 1 would need -ln 0, so Ftoppm refuses and sets code 2.
    Ftoppm(fc, 1, 100, 200, 1);
    ASSERT_EQ(fc, 2);
    // These inputs are valid and would give 100 · 10⁻⁶ / 200 on their own. The result is 0 just
    // because the code was already set, and the code stays 2 instead of turning into 4 or 7.
    EXPECT_EQ(ppmtolam(fc, 100, 200, 1), 0);
    EXPECT_EQ(Ftolam(fc, 0.5L, 100, 1), 0);
    EXPECT_EQ(fc, 2);
}

TEST_F(Umrechnung, RoundTripsAreExactInExtended) {
    for (Extended F = 1e-3L; F < 0.9995L; F += 0.0111L) {
        Integer fc = 0;
        // The two functions take their arguments in different order: Ftoppm has t = 100 before d =
        // 200, ppmtoF has d before t. With the same r = 2 on both ways the factors cancel.
        const Extended zurueck = ppmtoF(fc, Ftoppm(fc, F, 100, 200, 2), 200, 100, 2);
        ASSERT_EQ(fc, 0);
        // The ratio minus 1 is formed in Extended and narrowed afterwards, so a deviation near
        // 10⁻¹⁵ is not lost in a rounding to double.
        EXPECT_NEAR(double(zurueck / F - 1), 0, 1e-15) << double(F);
    }
    for (Extended x : {1e-9L, 0.37L, 1386294.36111989L, 7.5e12L}) {
        Integer fc = 0;
        // With d = 333 and r = 3 the rate is x · 10⁻⁶ · 3 / 333, and lamtoppm undoes this. The
        // values of x run from 10⁻⁹ to 7.5·10¹² to show that the relative error does not depend on
        // the size.
        const Extended zurueck = lamtoppm(fc, ppmtolam(fc, x, 333, 3), 333, 3);
        ASSERT_EQ(fc, 0);
        EXPECT_NEAR(double(zurueck / x - 1), 0, 1e-15) << double(x);
    }
}

// Whether these results fit depends on the range of Extended, so the first two checks accept
// either a finite value or the conversion's own code, but no infinite value with code 0.
TEST_F(Umrechnung, ExtremeInputsGiveAFiniteResultOrTheCode) {
    Integer fc = 0;
    // -ln(10⁻¹⁶) = 36.84, so the result is about 36.84 · 200 · 10⁶ / 10⁻³²⁰ = 7.4·10³²⁹. That is
    // beyond double but within an 80-bit format.
    const Extended ppm = Ftoppm(fc, 0.9999999999999999L, 1e-320L, 200, 1);
    EXPECT_TRUE(fc == 2 || (fc == 0 && std::isfinite(ppm)));
    fc = 0;
    const Extended lam = Ftolam(fc, 0.9999999999999999L, 1e-320L, 1);
    EXPECT_TRUE(fc == 7 || (fc == 0 && std::isfinite(lam)));
    fc = 0;
    // The exponent is so large that exp(-x) becomes 0 and F becomes 1. This is a valid limit and
    // not an overflow, so the code stays 0.
    EXPECT_EQ(lamtoF(fc, 1e300L, 1e300L, 1e300L), 1);
    EXPECT_EQ(fc, 0);
}

// PpmUmrechnen returns the value and code together with a memo text and the flag parameter, which
// tells whether there is a rate that can serve as an exponential model.
TEST_F(Umrechnung, TheCalculatorReportsItsResultAndTheExponentialModel) {
    TPpmWerte w;
    w.fitwert = 2000;
    TPpmErgebnis e = PpmUmrechnen(TPpmArt::FitInLam, w);
    EXPECT_EQ(e.fc, 0);
    EXPECT_DOUBLE_EQ(double(e.wert), 2e-6); // 2000 / 10⁹
    EXPECT_TRUE(e.parameter);
    // value(i) gives an empty string for a missing line, so a memo that is too short fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(e.memo.value(0), QStringLiteral("Berechnung ohne Fehler"));
    EXPECT_TRUE(e.memo.value(1).startsWith(QStringLiteral(" P1 Exp.-Verteil.: ")));
    EXPECT_EQ(e.memo.value(2), QStringLiteral(" P3 Exp.-Verteil.: 0"));

    // Kind 0 has no Lambda: no model to draw.
    w = TPpmWerte{UndefiniertWert, 0, 1, 100, 200, 1, UndefiniertWert};
    // F is 1 here, which Ftoppm refuses with code 2. The memo then holds the error and the note
    // that there are no parameters.
    e = PpmUmrechnen(TPpmArt::FInPpm, w);
    EXPECT_EQ(e.fc, 2);
    EXPECT_FALSE(e.parameter);
    EXPECT_EQ(e.memo, (QStringList{"Fehler in Ftoppm", "Keine Parameter für Exponential-Verteil."}));

    // A failed rate is no parameter either, though its field holds 0.
    w = TPpmWerte{UndefiniertWert, 100, 0, 100, 0, 1, UndefiniertWert};
    // d is 0, so ppmtolam refuses with code 4. The flag has to follow the code, because a rate
    // field of 0 looks the same after a failure as before the calculation.
    e = PpmUmrechnen(TPpmArt::PpmInLam, w);
    EXPECT_EQ(e.fc, 4);
    EXPECT_FALSE(e.parameter);
    EXPECT_EQ(PpmFehlerText(12), QStringLiteral("Berechnungs-Fehler-Nummer: 12"));
    // The input fields of a conversion are a bit mask. This conversion needs ppm, d and r but no
    // time.
    EXPECT_EQ(PpmEingabeFelder(TPpmArt::PpmInLam), unsigned(PpmFeldPpm | PpmFeldD | PpmFeldR));
}

TEST_F(Umrechnung, TheExplanationNamesTheSixSigmaFigure) {
    const QStringList text = PpmErlaeuterung();
    EXPECT_EQ(text.size(), 30);
    EXPECT_TRUE(text[1].endsWith(QStringLiteral("ppm = 3,4."))) << text[1].toStdString();
    // The same example as in the conversion table: 10000 ppm, d = 500, t = 100 and r = 2 give
    // 0.0039920, here printed with six decimals.
    EXPECT_EQ(text.last(), QStringLiteral("Berechnungsergebnis ist F(100 tkm) = 0,003992."));
}

// One model with its inputs and four expected results. They are tied together by h = 1/(MUT + MDT)
// and U = MDT · h, for instance 8 and 2 give 0.1 and 0.2.
struct ModellFall {
    const char* name;
    Integer modell;
    TFTAEingaben e;
    Extended MUT, MDT, h, U;
};

// Starts from the default inputs and lets the caller set just the fields the case needs, so a
// table row stays a single expression.
TFTAEingaben Eingaben(std::function<void(TFTAEingaben&)> setzen) {
    TFTAEingaben e;
    setzen(e);
    return e;
}

// Models 1 to 4 describe the same unit through different pairs of inputs and must agree on MUT 8,
// MDT 2, h 0.1 and U 0.2. Models 5 to 7 have closed forms of their own.
TEST_F(Umrechnung, TheBasicEventModelsMatchTheirClosedForms) {
    const ModellFall faelle[] = {
        // 1/λ = 8, 1/μ = 2, h = 1/10, U = 2/10.
        {"model 1", 1, Eingaben([](auto& e) { e.Lambda1 = 0.125L, e.Mue = 0.5L; }), 8, 2, 0.1L, 0.2L},
        {"model 2", 2, Eingaben([](auto& e) { e.MUT = 8, e.MDT = 2; }), 8, 2, 0.1L, 0.2L},
        // MUT = (1 − 0.2)/0.1, MDT = 0.2/0.1.
        {"model 3", 3, Eingaben([](auto& e) { e.U = 0.2L, e.h = 0.1L; }), 8, 2, 0.1L, 0.2L},
        {"model 4", 4, Eingaben([](auto& e) { e.Lambda1 = 0.125L, e.MDT = 2; }), 8, 2, 0.1L, 0.2L},
        // MDT = 100/(1 − e⁻¹) − 95 = 63.19767...; h = 1/(100 + MDT); U = MDT · h.
        {"model 5", 5, Eingaben([](auto& e) { e.Lambda1 = 0.01L, e.Tau = 100, e.MTTR = 5; }), 100,
         100 / (1 - std::exp(-1.0L)) - 95, 1 / (5 + 100 / (1 - std::exp(-1.0L))),
         (100 / (1 - std::exp(-1.0L)) - 95) / (5 + 100 / (1 - std::exp(-1.0L)))},
        // 1-out-of-2, one crew: U = 2λ²/(μ² + 2λμ + 2λ²) = 1/13, h = λ·P1/I = 1/26, MDT = 1/μ.
        {"model 6", 6, Eingaben([](auto& e) {
             // With I = μ² + 2λμ + 2λ² = 0.40625 the state with one failed unit has P1 = 2λμ/I =
             // 0.3077, and h = 0.125 · 0.3077 = 1/26.
             e.n = 2, e.k = 1, e.Lambda1 = e.Lambda2 = 0.125L, e.Mue = 0.5L, e.m = 1;
         }), 24, 2, 1 / 26.0L, 1 / 13.0L},
        // q = λ/(λ + μ) = 0.2; 2-out-of-3: U = 1 − (0.8³ + 3·0.2·0.8²) = 0.104,
        // h = λ·k·P(1 failed) = 0.125·2·0.384 = 0.096.
        {"model 7 2oo3", 7, Eingaben([](auto& e) { e.n = 3, e.k = 2, e.Lambda1 = 0.125L, e.Mue = 0.5L; }),
         1 / 0.096L - 0.104L / 0.096L, 0.104L / 0.096L, 0.096L, 0.104L},
        // 2-out-of-4: U = 0.2⁴ + 4·0.2³·0.8 = 0.0272, h = 0.25 · 6·0.2²·0.8² = 0.0384.
        {"model 7 2oo4", 7, Eingaben([](auto& e) { e.n = 4, e.k = 2, e.Lambda1 = 0.125L, e.Mue = 0.5L; }),
         1 / 0.0384L - 0.0272L / 0.0384L, 0.0272L / 0.0384L, 0.0384L, 0.0272L},
    };
    for (const ModellFall& f : faelle) {
        TFTAErgebnis r;
        ASSERT_EQ(FTAModellBerechnen(f.modell, f.e, r), 0) << f.name;
        // The mean times are compared relative to their size, h and U with a fixed 10⁻¹⁴, as these
        // two are below 1.
        EXPECT_NEAR(double(r.MUT), double(f.MUT), 1e-12 * double(f.MUT)) << f.name;
        EXPECT_NEAR(double(r.MDT), double(f.MDT), 1e-12 * double(f.MDT)) << f.name;
        EXPECT_NEAR(double(r.h), double(f.h), 1e-14) << f.name;
        EXPECT_NEAR(double(r.U), double(f.U), 1e-14) << f.name;
    }
    EXPECT_EQ(FTAModellName(5), QStringLiteral("dormant failure with periodic inspection model"));
    EXPECT_EQ(FTAModellName(0), QStringLiteral("Unbekanntes Modell"));
}

// In these cases the code of a refused model is its own number, and an unknown model gives 8.
TEST_F(Umrechnung, BasicEventModelsSetTheirCodeAndLeaveTheResultsAlone) {
    // A valid input of model 6, the same as in the table of closed forms. The cases built on it
    // copy it first and then spoil one field, so the code can be traced to that field.
    const TFTAEingaben standby = Eingaben([](auto& e) {
        e.n = 2, e.k = 1, e.Lambda1 = e.Lambda2 = 0.125L, e.Mue = 0.5L, e.m = 1;
    });
    const struct {
        const char* name;
        Integer modell;
        TFTAEingaben e;
        Integer code;
    } faelle[] = {
        {"lambda 0", 1, Eingaben([](auto& e) { e.Mue = 0.5L; }), 1},
        {"MUT + MDT 0", 2, TFTAEingaben{}, 2},
        {"h 0", 3, Eingaben([](auto& e) { e.U = 0.2L; }), 3},
        {"tau 0", 5, Eingaben([](auto& e) { e.Lambda1 = 0.01L, e.MTTR = 5; }), 5},
        {"variant 3", 6, Eingaben([&](auto& e) { e = standby, e.AusfallVariante = 3; }), 6},
        {"team variant 2", 6, Eingaben([&](auto& e) { e = standby, e.TeamVariante = 2; }), 6},
        {"k > n", 6, Eingaben([&](auto& e) { e = standby, e.k = 3; }), 6},
        {"no crew", 6, Eingaben([&](auto& e) { e = standby, e.m = 0; }), 6},
        {"k > n binomial", 7, Eingaben([](auto& e) { e.n = 2, e.k = 3, e.Lambda1 = 0.125L, e.Mue = 0.5L; }), 7},
        {"k 0 binomial", 7, Eingaben([](auto& e) { e.n = 2, e.k = 0, e.Lambda1 = 0.125L, e.Mue = 0.5L; }), 7},
        {"unknown", 9, TFTAEingaben{}, 8},
    };
    for (const auto& f : faelle) {
        // The value -7 cannot come from a model. If MUT still holds it afterwards, the refused
        // calculation has not written to it.
        TFTAErgebnis r{-7, -7, -7, -7};
        EXPECT_EQ(FTAModellBerechnen(f.modell, f.e, r), f.code) << f.name;
        EXPECT_EQ(r.MUT, -7) << f.name;
    }
}

// Ten million units with k at the lower end, in the middle and at the upper end. The binomial
// coefficient in the middle has about three million digits, far more than Extended can hold, so a
// direct product would overflow.
TEST_F(Umrechnung, LargeGroupsEndInBoundedTimeWithAResultOrTheCode) {
    for (Integer modell : {6, 7})
        for (Integer k : {1, 5000000, 10000000}) {
            TFTAEingaben e;
            e.n = 10000000, e.k = k, e.Lambda1 = e.Lambda2 = 0.125L, e.Mue = 0.5L, e.m = 1;
            TFTAErgebnis r;
            const Integer code = FTAModellBerechnen(modell, e, r);
            // A refusal with the model's code is as acceptable as a finite result. An infinite or
            // undefined value with code 0 is not.
            EXPECT_TRUE(code == modell ||
                        (code == 0 && std::isfinite(r.U) && std::isfinite(r.h) && std::isfinite(r.MUT)))
                << modell << " " << k;
        }
}

// The first argument selects the given pair: 0 takes MUT and MDT, 1 takes U or A with H, 2 takes
// the two rates. The others are filled in through references. The first flag after the rates asks
// for a copy to the clipboard, the second allows message boxes.
TEST_F(Umrechnung, AvailabilityConversionByKind) {
    QString ablage;
    // Stands in for the clipboard: it keeps the text and reports success, so the test does not
    // touch the system's clipboard.
    auto kopie = [&ablage](const QString& t) {
        ablage = t;
        return true;
    };
    // Kind 0, MUT 8, MDT 2: H = 1/10, A = 8/10, U = 2/10, λ = 1/8, μ = 1/2.
    double l = 0, my = 0, H = 0, U = 0, A = 0, MDT = 2, MUT = 8;
    ASSERT_TRUE(KennwertUmrechnung(0, l, my, true, true, H, U, A, MDT, MUT, kopie));
    EXPECT_DOUBLE_EQ(H, 0.1);
    EXPECT_DOUBLE_EQ(A, 0.8);
    EXPECT_NEAR(U, 0.2, 1e-15);
    EXPECT_DOUBLE_EQ(l, 0.125);
    EXPECT_DOUBLE_EQ(my, 0.5);
    // Kind 0 copies the availability, with a decimal comma.
    EXPECT_EQ(ablage, QStringLiteral("0,8"));
    // MDT 0: no repair rate, always available.
    MDT = 0;
    // 1/MDT does not exist for MDT = 0. The repair rate is reported as 0 and the result counts as
    // valid, with A = 1 and U = 0.
    ASSERT_TRUE(KennwertUmrechnung(0, l, my, false, true, H, U, A, MDT, MUT));
    EXPECT_EQ(my, 0);
    EXPECT_EQ(A, 1);
    EXPECT_EQ(U, 0);
    // Kind 1, A 0, U 0.2, H 0.1: A = 0.8, MUT = 0.8/0.1, MDT = 0.2/0.1; H to the clipboard.
    A = 0, U = 0.2, H = 0.1;
    // A = 0 means that A is not given, so it is taken from U as 1 - 0.2 = 0.8.
    ASSERT_TRUE(KennwertUmrechnung(1, l, my, true, true, H, U, A, MDT, MUT, kopie));
    EXPECT_DOUBLE_EQ(A, 0.8);
    EXPECT_NEAR(MUT, 8, 1e-14);
    EXPECT_NEAR(MDT, 2, 1e-14);
    EXPECT_EQ(ablage, QStringLiteral("0,1"));
    // Kind 2: MDT = 1/μ, MUT = 1/λ.
    l = 0.125, my = 0.5;
    ASSERT_TRUE(KennwertUmrechnung(2, l, my, false, true, H, U, A, MDT, MUT));
    EXPECT_DOUBLE_EQ(MUT, 8);
    EXPECT_DOUBLE_EQ(MDT, 2);
    EXPECT_DOUBLE_EQ(H, 0.1);
    EXPECT_TRUE(boxen.isEmpty());

    // Failures leave every value as it was: H = 0, a rate of 0, a refusing clipboard.
    A = 0.8, U = 0.2, H = 0, MUT = 5, MDT = 6;
    // H = 0 would be a divisor for both mean times. The call fails with one message, and MUT keeps
    // its 5.
    EXPECT_FALSE(KennwertUmrechnung(1, l, my, false, true, H, U, A, MDT, MUT));
    EXPECT_EQ(MUT, 5);
    EXPECT_EQ(boxen.size(), 1);
    my = 0;
    // A repair rate of 0 is refused when it is an input, although kind 0 may return it as a
    // result. Message boxes are off in this call, so their number stays at 1.
    EXPECT_FALSE(KennwertUmrechnung(2, l, my, false, false, H, U, A, MDT, MUT));
    EXPECT_EQ(MUT, 5);
    EXPECT_EQ(MDT, 6);
    EXPECT_EQ(boxen.size(), 1);
    MUT = 8, MDT = 2;
    EXPECT_FALSE(KennwertUmrechnung(0, l, my, true, false, H, U, A, MDT, MUT,
                                    [](const QString&) { return false; }));
    // H still holds the 0 from before, although MUT 8 and MDT 2 would give 0.1. The results are
    // therefore handed over after the clipboard has accepted the text, not before.
    EXPECT_EQ(H, 0);
    // λ = 1e-300 with μ = 1e300: MUT 1e300 is finite, MDT 1e-300.
    l = 1e-300, my = 1e300;
    EXPECT_TRUE(KennwertUmrechnung(2, l, my, false, false, H, U, A, MDT, MUT));
    EXPECT_DOUBLE_EQ(MUT, 1e300);
    EXPECT_TRUE(std::isfinite(H) && std::isfinite(A) && std::isfinite(U));
}

// The seven texts are MUT, MDT, A, U, H, LAMBDA and MY in this order. The check looks at the
// fields of the chosen kind, so the empty ones of the other kinds are not reported.
TEST_F(Umrechnung, TheConversionInputsAreCheckedByKind) {
    QStringList falsch;
    TKennwertWerte w = KennwertEingabenPruefen(0, {"8", "2", "", "", "", "", ""}, falsch);
    EXPECT_TRUE(falsch.isEmpty());
    EXPECT_EQ(w.MUT, 8);
    KennwertEingabenPruefen(0, {"0", "-1", "", "", "", "", ""}, falsch);
    EXPECT_EQ(falsch, (QStringList{"MUT", "MDT"}));
    // The list of wrong fields is rebuilt by each call, which is why it is empty here after the
    // two entries before. A = 0 is accepted because U is given.
    w = KennwertEingabenPruefen(1, {"", "", "0", "0,2", "0,1", "", ""}, falsch);
    EXPECT_TRUE(falsch.isEmpty());
    EXPECT_EQ(w.A, 0);
    EXPECT_DOUBLE_EQ(w.U, 0.2);
    // Without U an A of 0 is no longer enough, so both are reported. H is reported because "x" is
    // no number.
    KennwertEingabenPruefen(1, {"", "", "0", "", "x", "", ""}, falsch);
    EXPECT_EQ(falsch, (QStringList{"A", "U", "H"}));
    KennwertEingabenPruefen(2, {"", "", "", "", "", "0,125", "0"}, falsch);
    EXPECT_EQ(falsch, QStringList{"MY"});
    KennwertEingabenPruefen(2, {"", "", "", "", "", "0", "0,5"}, falsch);
    EXPECT_EQ(falsch, QStringList{"LAMBDA"});
}

TEST_F(Umrechnung, DayDifferenceCountsTheFraction) {
    double tage = 0;
    ASSERT_TRUE(TagesDifferenz(QStringLiteral("01.01.2024 12:00"), QStringLiteral("03.01.2024"), tage));
    // A date without a time counts from midnight: from noon on the 1st to 0:00 on the 3rd is 1.5
    // days.
    EXPECT_DOUBLE_EQ(tage, 1.5);
    tage = 7;
    EXPECT_FALSE(TagesDifferenz(QStringLiteral("kein Datum"), QStringLiteral("03.01.2024"), tage));
    // A date that cannot be read leaves the result as it was, here the 7 set before.
    EXPECT_EQ(tage, 7);
}

TEST_F(Umrechnung, TheSampleSizeTableHoldsTheUpperBounds) {
    TOKG_Record v;
    v.OK_MinUmfang = 1, v.OK_MaxUmfang = 50, v.OK_MinEreignisse = 0, v.OK_MaxEreignisse = 3;
    v.OK_Konfidenz = 0.95L;
    TOKGTabelle t;
    ASSERT_TRUE(OKGTabelleFuellen(v, t));
    // One heading row and the sizes 1 to 50 give 51 rows. One label column and the event counts 0
    // to 3 give 5 columns. Cells are addressed by column and then row, so column k + 1 and row n
    // belong together.
    EXPECT_EQ(t.RowCount(), 51);
    EXPECT_EQ(t.ColCount(), 5);
    EXPECT_EQ(t.Zelle(0, 0), QStringLiteral("Stichprobenumfang: "));
    EXPECT_EQ(t.Zelle(2, 0), QStringLiteral("1 Ereigniss"));
    EXPECT_EQ(t.Zelle(3, 0), QStringLiteral("2 Ereignisse"));
    EXPECT_EQ(t.Zelle(0, 36), QStringLiteral("36"));
    // k = 0: qbeta(0.95, 1, n) = 1 − 0.05^(1/n); n = 36: 0.0798465, n = 35: 0.0820316.
    EXPECT_NEAR(t.Wert(1, 36), 1 - std::pow(0.05, 1.0 / 36), 1e-12);
    EXPECT_NEAR(t.Wert(1, 35), 1 - std::pow(0.05, 1.0 / 35), 1e-12);
    // The cell shows three decimals of the stored value: 0.0798465 becomes 0,080, while Wert keeps
    // the full precision.
    EXPECT_EQ(t.Zelle(1, 36), QStringLiteral("0,080"));
    EXPECT_EQ(t.Zelle(1, 35), QStringLiteral("0,082"));
    // k = n − 1: qbeta(γ, n, 1) = γ^(1/n); n = 3, k = 2: 0.95^(1/3) = 0.983048.
    EXPECT_NEAR(t.Wert(3, 3), std::pow(0.95, 1.0 / 3), 1e-12);
    // k ≥ n stays empty.
    EXPECT_EQ(t.Zelle(2, 1), QString());
    // Column 4 is k = 3 and row 3 is n = 3. With as many events as units no bound is shown.
    EXPECT_EQ(t.Zelle(4, 3), QString());
    EXPECT_EQ(KonfidenzText(0.95L), QStringLiteral("Konfidenzniveau: 0,950"));

    // Stopped after the second row: the rows done stay.
    EXPECT_FALSE(OKGTabelleFuellen(v, t, [](Integer zeile, Integer) { return zeile < 2; }));
    // The callback returns false at row 2, and that row is kept: the heading and two rows remain.
    // The fill itself reports false when it is stopped.
    EXPECT_EQ(t.RowCount(), 3);
}

TEST_F(Umrechnung, TheProportionEstimateFindsTheTarget) {
    // n = 36, k = 0, γ = 0.95: OKG = 1 − 0.05^(1/36) = 0.0798465.
    TOKGSchaetzung e = OKGSchaetzen(TOKGGroesse::OKG, {"36", "0", "0,95", ""});
    EXPECT_TRUE(e.korrekt);
    EXPECT_TRUE(e.ziel.startsWith(QStringLiteral("0,0798465"))) << e.ziel.toStdString();
    EXPECT_TRUE(e.meldung.isEmpty());
    // The smallest n with 1 − 0.05^(1/n) ≤ 0.08 is 36.
    e = OKGSchaetzen(TOKGGroesse::Probandenanzahl, {"", "0", "0,95", "0,08"});
    // The search runs over whole numbers: n = 35 gives 0.0820, still above 0.08, and n = 36 gives
    // 0.0798.
    EXPECT_EQ(e.ziel, QStringLiteral("36"));
    // 5 probands with 6 events, a level of 1: refused, nothing computed.
    e = OKGSchaetzen(TOKGGroesse::OKG, {"5", "6", "0,95", ""});
    EXPECT_FALSE(e.korrekt);
    EXPECT_TRUE(e.ziel.isEmpty());
    EXPECT_EQ(OKGKorrektText(e.korrekt), QStringLiteral("Eingaben nicht korrekt!"));
    EXPECT_FALSE(OKGSchaetzen(TOKGGroesse::OKG, {"5", "1", "1", ""}).korrekt);
    // A level of 1 is refused in the line above, while 0.999 is accepted, so the limit itself lies
    // outside the permitted range.
    EXPECT_TRUE(OKGSchaetzen(TOKGGroesse::OKG, {"5", "1", "0,999", ""}).korrekt);
    EXPECT_FALSE(OKGSchaetzen(TOKGGroesse::OKG, {"fünf", "1", "0,9", ""}).korrekt);
}

} // namespace
