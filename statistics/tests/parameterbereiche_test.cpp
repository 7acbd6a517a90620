// Admissible parameters, range texts, failure-rate classes, parameter roles and time scaling.
#include "verteilung_fixture.h"

#include "parameterbereiche.h"

#include <cmath>

using ParameterbereicheTest = VerteilungTest;

// Most cases sit close to a limit. For type 7 the sum 3*Par2*Par2 + Par1 counts: 3 + 997 = 1000 is
// accepted, 3 + 998 = 1001 is not. Type 4 accepts a hair above 3 but not 3.01, and type 14 wants
// Par1 strictly below Par2. NaN as Par2 does not disturb types 1 and 27.
TEST_F(ParameterbereicheTest, Zulaessigkeit) {
    const struct {
        Integer typ;
        Extended par1, par2;
        bool zulaessig;
    } faelle[] = {
        {2, 200, 1, true},
        {2, 200.0001L, 1, false},
        {2, 2, 0, false},
        {4, 3.0000000005L, 1, true},
        {4, 3.01L, 1, false},
        {4, 1e-9L, 1, false},
        {5, 1e-9L, 1, true},
        {5, 100000.1L, 1, false},
        {7, 997, 1, true},
        {7, 998, 1, false},
        {8, -20, 2, true},
        {14, 3, 3, false},
        {14, 3, 3.5L, true},
        {19, 5000, 2, true},
        {20, 10000, 10000, true},
        {20, 10000.5L, 1, false},
        {21, -0.333333L, 1, true},
        {21, -0.3334L, 1, false},
        {27, -5, std::nanl(""), true},
        {28, 2000000, 0, true},
        {28, 2.5L, 0, false},
        {29, 20000, 1, true},
        {29, 3, 20001, false},
        {30, 1000, 0, true},
        {30, 0, 0, false},
        {1, 0.5L, std::nanl(""), true},
        {11, std::nanl(""), 1, false},
        {39, -1, -1, true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ParameterZulaessig(f.typ, f.par1, f.par2), f.zulaessig)
            << "Typ " << f.typ << " " << double(f.par1) << " " << double(f.par2);
        // A refused parameter is an ordinary answer and leaves the error status at 0.
        EXPECT_EQ(RechenStatus, 0);
    }
    // Type 24 answers true yet sets the status to 3, so the return value alone does not tell the
    // whole result. The status stays set until it is cleared by hand.
    EXPECT_TRUE(ParameterZulaessig(24, 1, 1));
    EXPECT_EQ(RechenStatus, 3);
    // Beta I needs an estimate range of positive width.
    RechenStatus = 0;
    // A width of 1e-10 still counts as none, although 2 and 2 are otherwise acceptable parameters.
    StichEin->fOGrSchaetz = StichEin->fUGrSchaetz + 1e-10L;
    EXPECT_FALSE(ParameterZulaessig(19, 2, 2));
}

// The texts are compared character by character, including the unpaired bracket and the two blanks
// that remain for type 28.
TEST_F(ParameterbereicheTest, BereichTexte) {
    EXPECT_EQ(ParameterBereichText(14), QString::fromUtf8("Forderung : Par1<Par2"));
    EXPECT_EQ(ParameterBereichText(28), QString::fromUtf8("Forderung :  "));
    EXPECT_EQ(ParameterBereichText(7),
              QString::fromUtf8("Forderung : 0.0<Par2 und (3*Par2*Par2+Par1<1000.0"));
    EXPECT_EQ(ParameterBereichText(19),
              QString::fromUtf8("Forderung : 0.0<Par1<=3000.0 und 0.0<Par2<=3000.0 und Ugr<Ogr"));
}

// The two answers are independent and neither may be derived from the other: types 18, 28, 0 and
// 38 report rising without reporting non-falling. For type 2 the shape decides: 0.9 gives neither,
// exactly 1 only non-falling, and slightly more than 1 both.
TEST_F(ParameterbereicheTest, AusfallratenKlassen) {
    const struct {
        Integer typ;
        Extended form;
        bool nichtFallend, steigend;
    } faelle[] = {
        {1, 1, true, false},     {2, 1, true, false},     {2, 1.000000001L, true, true},
        {2, 0.9L, false, false}, {5, 2, true, true},      {7, 1, false, false},
        {16, 1, true, false},    {18, 0.5L, false, true}, {20, 3, true, false},
        {28, 1, false, true},    {29, 2, true, true},     {30, 1, true, true},
        {0, 1, false, true},     {38, 1, false, true},
    };
    for (const auto& f : faelle) {
        // Both functions take no arguments and work on the distribution that Setze has stored.
        Setze(f.typ, f.form, 1);
        EXPECT_EQ(AusfallrateNichtFallend(), f.nichtFallend) << "Typ " << f.typ;
        EXPECT_EQ(AusfallrateSteigend(), f.steigend) << "Typ " << f.typ;
    }
}

TEST_F(ParameterbereicheTest, ParameterRollen) {
    const struct {
        Integer typ;
        bool p1, p2, t0;
    } faelle[] = {{1, true, false, true},  {3, true, false, true},    {6, true, true, false},
                  {17, true, true, false}, {27, false, false, false}, {28, true, false, false},
                  {29, true, true, false}, {30, true, false, false},  {38, false, false, false},
                  {2, true, true, true},   {19, true, true, true},    {0, true, true, true}};
    for (const auto& f : faelle) {
        Setze(f.typ, 1, 1);
        // The flags start as false, so an expected true proves that the call has set it. Type 0
        // reports all three as used.
        bool p1 = false, p2 = false, t0 = false;
        ParameterBelegung(p1, p2, t0);
        EXPECT_EQ(p1, f.p1) << "Typ " << f.typ;
        EXPECT_EQ(p2, f.p2) << "Typ " << f.typ;
        EXPECT_EQ(t0, f.t0) << "Typ " << f.typ;
    }
}

TEST_F(ParameterbereicheTest, ZeitachseSkalieren) {
    // Shape 2 has no time unit and stays, while the scale becomes 100 * 24 = 2400 and the shift 5
    // * 24 = 120.
    Setze(2, 2, 100, 5);
    EXPECT_TRUE(ParameterSkalieren(24));
    EXPECT_EQ(ParaRech->fPar1, 2);
    EXPECT_EQ(ParaRech->fPar2, 2400);
    EXPECT_EQ(ParaRech->fPar3, 120);

    // The false result does not mean that nothing happened: the shift has already been scaled to
    // 120, and only Par2 keeps its 3.
    Setze(20, 2, 3, 5);
    EXPECT_FALSE(ParameterSkalieren(24));
    EXPECT_EQ(ParaRech->fPar3, 120);
    EXPECT_EQ(ParaRech->fPar2, 3);

    // For type 19 the estimate range in StichEin is scaled too, here doubled to 20 and 220.
    Setze(19, 2, 3, 0);
    EXPECT_TRUE(ParameterSkalieren(2));
    EXPECT_EQ(StichEin->fUGrSchaetz, 20);
    EXPECT_EQ(StichEin->fOGrSchaetz, 220);

    // Each rule keeps the distribution: F at the scaled time equals F before.
    const struct {
        Integer typ;
        Extended par1, par2, t0, x;
    } faelle[] = {{1, 0.02L, 0, 3, 40}, {3, 2, 0, 1, 3},    {5, 2.5L, 0.2L, 1, 10},
                  {7, 1, 0.5L, 0, 4},   {8, 1, 2, 0, 2},    {9, 3, 0.5L, 0, 5},
                  {10, 3, 0.5L, 0, 5},  {12, 3, 10, 0, 12}, {21, 0.5L, 10, 0, 4}};
    for (const auto& f : faelle) {
        Setze(f.typ, f.par1, f.par2, f.t0);
        // The value must be taken before scaling, which overwrites the stored parameters. For type
        // 1 this compares F at 40 with F at 3.5 * 40 = 140 afterwards.
        const Extended vorher = ParaFunktionsWert('V', f.x);
        ASSERT_TRUE(ParameterSkalieren(3.5L));
        EXPECT_NEAR(ParaFunktionsWert('V', 3.5L * f.x), vorher, 1e-12) << "Typ " << f.typ;
    }
}

// A fitted Erlang shape becomes its stage count: below 0.500000001 one stage, else the nearest
// integer with halves to even.
TEST_F(ParameterbereicheTest, ErlangStufenAusGeschaetzterForm) {
    // Rounding halves to even would turn 0.5 into 0 stages, which the lower limit prevents. The
    // pairs 1.5 and 2.5, both giving 2, and 3.5 and 4.5, both giving 4, tell this rule from
    // rounding halves up.
    const struct {
        Extended k, stufen;
    } faelle[] = {{0.3L, 1}, {0.5L, 1}, {1.5L, 2}, {2.5L, 2}, {3.5L, 4}, {4.5L, 4}, {2.4L, 2}, {2.6L, 3}};
    for (const auto& f : faelle) EXPECT_EQ(ErlangStufen(f.k), f.stufen) << double(f.k);
}
