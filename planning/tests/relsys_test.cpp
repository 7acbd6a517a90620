// The k-out-of-n calculation without repair, with repair (Markov model) and by simulation.
// References: closed forms, and mpmath 1.3.0 at 30 digits (quad of expm(Q u), inverse of Q,
// enumeration of element states) where stated.
#include "planung_fixture.h"
#include "relsysbasis.h"
#include "relsysmarkow.h"
#include "relsyssimulation.h"
#include "undefiniert.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace {

// Direct probabilities: one shared p, or one per element when `einzeln` is given.
TRelsysvorgaben Direkt(Integer k, Integer n, Extended p, std::vector<Extended> einzeln = {}) {
    TRelsysvorgaben v;
    v.k_Anz = k;
    v.n_Anz = n;
    v.Wkt_VorArt = 0;
    v.Wkt_Alle = p;
    if (!einzeln.empty()) {
        v.Wkt_Art = 1;
        v.Wkt_Einz = {0};
        v.Wkt_Einz.insert(v.Wkt_Einz.end(), einzeln.begin(), einzeln.end());
    }
    return v;
}

// A shared exponential life of rate lambda; the element probability is F(t).
TRelsysvorgaben Exponentiell(Integer k, Integer n, Extended lambda, Extended t, Integer redundanz) {
    TRelsysvorgaben v;
    v.k_Anz = k;
    v.n_Anz = n;
    v.t_Vor = t;
    v.Wkt_VorArt = 1;
    v.Par_Aus = {1, lambda, 0, 0};
    v.Wkt_Alle = 1 - std::exp(-lambda * t);
    v.Red_Art = redundanz;
    return v;
}

TRelsysvorgaben MitReparatur(Integer k, Integer n, Extended lambda, Extended t, Integer folge, Extended repZeit) {
    TRelsysvorgaben v = Exponentiell(k, n, lambda, t, 0);
    v.Rep_Art = 1;
    v.Rep_Folg = folge;
    v.Rep_Zeit = repZeit;
    return v;
}

bool MemoEnthaelt(const QStringList& memo, const QString& zeile) {
    return memo.contains(zeile);
}

class RelsysTest : public PlanungTest {};

} // namespace

TEST_F(RelsysTest, HeisseReserveGemeinsam) {
    // 1 - binom.cdf(1, 4, 0.9) = 0.9963.
    TRelsysvorgaben v = Direkt(2, 4, 0.1L);
    QStringList memo;
    EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), 0.9963, 1e-12);
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Vorgabe von k und n erlauben exakte Auswertung")));
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("k=2   und   n=4")));
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Ohne Common Cause Failure")));
    // Common cause: 0.3 * 0.9^4 + 0.7 * 0.9963.
    v = Direkt(2, 4, 0.1L);
    v.ccf_Art = 1;
    v.ccf_Fak = 0.3L;
    EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), 0.89424, 1e-12);
    // Beta 1 leaves the probability that none of the n elements fails.
    v = Direkt(2, 4, 0.1L);
    v.ccf_Art = 1;
    v.ccf_Fak = 1;
    EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), 0.6561, 1e-12);
}

TEST_F(RelsysTest, HeisseReserveEinzeln) {
    // Enumeration of the 16 states of p = 0.1, 0.2, 0.3, 0.4.
    const struct {
        Integer k;
        double r;
    } faelle[] = {{1, 1 - 0.1 * 0.2 * 0.3 * 0.4}, {2, 0.9572}, {3, 0.7428}, {4, 0.9 * 0.8 * 0.7 * 0.6}};
    for (const auto& f : faelle) {
        TRelsysvorgaben v = Direkt(f.k, 4, 0, {0.1L, 0.2L, 0.3L, 0.4L});
        QStringList memo;
        EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), f.r, 1e-12) << f.k;
        EXPECT_TRUE(v.Wkt_Einz.empty());
    }
    // n = 30 with p_i = 0.51 .. 0.80: m = 8 enumerates (mpmath: 0.762002032662796300925),
    // m = 10 takes the binomial of the mean 0.75 of the 11 largest (0.105728122692660108858).
    std::vector<Extended> p(30);
    for (int i = 0; i < 30; ++i) p[size_t(i)] = Extended(51 + i) / 100;
    TRelsysvorgaben v = Direkt(9, 30, 0, p);
    QStringList memo;
    EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), 0.762002032662796300925, 1e-12);
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Vorgabe von k und n erlauben exakte Auswertung")));
    v = Direkt(11, 30, 0, p);
    memo.clear();
    EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), 0.105728122692660108858, 1e-12);
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Vorgabe von k und n erlauben nur genäherte Auswertung")));
}

TEST_F(RelsysTest, SichereElemente) {
    const QString meldung = QStringLiteral("Ausfall-Wkt der Elemente sind alle entweder 0 oder 1");
    for (auto [p, r] : {std::pair{0.0L, 1.0}, std::pair{1.0L, 0.0}}) {
        TRelsysvorgaben v = Direkt(2, 4, 0, {p, p, p, p});
        QStringList memo;
        EXPECT_EQ(double(SystemZuvBerechnen(v, memo)), r);
        EXPECT_TRUE(MemoEnthaelt(memo, meldung));
        v = Direkt(2, 4, p);
        memo.clear();
        EXPECT_EQ(double(SystemZuvBerechnen(v, memo)), r);
        EXPECT_TRUE(MemoEnthaelt(memo, meldung));
    }
    // Two certain elements of four leave a 1-out-of-2 system of the other two (the array is
    // compacted for the calculation and given back whole).
    TRelsysvorgaben v = Direkt(3, 4, 0, {0, 0.5L, 0, 0.5L});
    QStringList memo;
    EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), 0.75, 1e-15);
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Ausfallwahrscheinlichkeit Element 2=0,5")));
}

TEST_F(RelsysTest, KalteReserve) {
    // Erlang: 1 - gamma.cdf(2000, 3, scale=1000) = 5 e^-2.
    const double erlang = 0.676676416183063459469997474862;
    TRelsysvorgaben v = Exponentiell(2, 4, 0.001L, 1000, 1);
    QStringList memo;
    EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), erlang, 1e-15);
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Methode: Verwendung der Erlang-Verteilung")));
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Redundanzart : Kalte Reserve")));
    // Before (n - k + 1) t0 nothing can have failed.
    v = Exponentiell(2, 4, 0.001L, 1000, 1);
    v.Par_Aus.PA3 = 400;
    EXPECT_EQ(double(SystemZuvBerechnen(v, memo)), 1.0);
    // k = n: the series system of the given probabilities.
    v = Direkt(3, 3, 0.1L);
    v.Red_Art = 1;
    memo.clear();
    EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), 0.729, 1e-15);
    EXPECT_TRUE(MemoEnthaelt(memo,
                             QStringLiteral("Beim Seriensystem beliebige Vorgabe der Ausfall-Wkt der Elemente erlaubt")));
}

TEST_F(RelsysTest, KalteReserveWeibullFaltung) {
    // Weibull shape 1 is the exponential: three lives of mean 1000 summed, 5 e^-2 at 2000; the
    // 200-step grid is good to 1e-3.
    TRelsysvorgaben v = Exponentiell(1, 3, 0.001L, 2000, 1);
    v.Par_Aus = {2, 1, 1000, 0};
    QStringList memo;
    EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), 0.676676416183063, 1e-3);
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Methode: n-k Faltungen der jeweils gleichen Weibull-Dichten")));
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Weibullverteilung   Par1=1   Par2=1000   Par3=0")));
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("     (gemeinsamen) Verteilungsfunktionen für t = 2000;")));
    // 150 lives: the normal-ratio correction; Erlang(150) survival at 160000 is
    // gammainc(150, 160) = 0.20437381176567753816 (mpmath). An element would have failed by t
    // with probability 1 - e^-160, yet the waiting ones are not dropped as certain failures.
    v = Exponentiell(1, 150, 0.001L, 160000, 1);
    v.Par_Aus = {2, 1, 1000, 0};
    memo.clear();
    EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), 0.20437381176567753816, 0.02);
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Methode: Asymptotische Gesetzmäßigkeiten für Faltung verwendet")));
}

TEST_F(RelsysTest, MarkowModell) {
    // mpmath: 1 - lambda k * quad(expm(Q u)[s,1], 0..t); mean life lambda k [Q^-2]_{s,s}.
    TRelsysvorgaben v = MitReparatur(1, 2, 1, 1, 1, 1);
    QStringList memo;
    EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), 0.665143319366193887663754924290371, 1e-9);
    EXPECT_NEAR(double(v.MittLeb), 1.5, 1e-9);
    EXPECT_NEAR(double(v.Verfueg), 0.6, 1e-9);
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Modellierung der Ausfall-Wkt durch Markow-Prozess")));
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Reparaturart: nacheinander")));
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("     Reparaturzeit T=1")));

    v = MitReparatur(2, 3, 0.1L, 10, 0, 1);
    EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), 0.682030997588655243653958466016797, 1e-9);
    EXPECT_NEAR(double(v.MittLeb), 21.6666666666666666666666666666583, 1e-9);
    EXPECT_NEAR(double(v.Verfueg), 21.666666666666666667 / 22.166666666666666667, 1e-9);

    // Common cause 0.5: 0.5 e^-3 + 0.5 R; mean life 0.5 * 21.6667 + 0.5 / (3 lambda).
    v = MitReparatur(2, 3, 0.1L, 10, 0, 1);
    v.ccf_Art = 1;
    v.ccf_Fak = 0.5L;
    EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), 0.365909032978259593316650440833, 1e-9);
    EXPECT_NEAR(double(v.MittLeb), 12.5, 1e-9);
    EXPECT_NEAR(double(v.Verfueg), 12.5 / 13, 1e-9);
}

TEST_F(RelsysTest, MarkowKalteReserveOhneWirksameReparatur) {
    // The repair rate below a millionth of the failure rate: the Erlang value 5 e^-2, no
    // message 15 (the generator is one Jordan block).
    TRelsysvorgaben v = MitReparatur(2, 4, 0.001L, 1000, 0, 1e10L);
    v.Red_Art = 1;
    QStringList memo;
    EXPECT_NEAR(double(SystemZuvBerechnen(v, memo)), 0.676676416183063459469997474862, 1e-9);
    EXPECT_FALSE(memo.join(u'\n').contains(QStringLiteral("Unpassende Vorgaben")));
    // Mean life from the state with k working and no spare: 1 / (k lambda).
    EXPECT_NEAR(double(v.MittLeb), 500, 1e-6);
}

TEST_F(RelsysTest, MarkowOhneReparaturzeit) {
    TRelsysvorgaben v = MitReparatur(1, 2, 1, 1, 1, 1e-15L);
    QStringList memo;
    EXPECT_TRUE(WertUndefiniert(SystemZuvBerechnen(v, memo)));
    EXPECT_TRUE(WertUndefiniert(v.MittLeb));
    EXPECT_TRUE(WertUndefiniert(v.Verfueg));
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Reparaturzeit=0, daher Ausfall-Wkt=0")));
    EXPECT_TRUE(memo.filter(QStringLiteral("System-Zuverlässigkeit")).isEmpty());
}

TEST_F(RelsysTest, MatrixExponentialJordanBlock) {
    // exp of the Jordan block [[-1, 0], [1, -1]] * 3: e^-3 [[1, 0], [3, 1]].
    TRelMatrix a(2);
    a(0, 0) = a(1, 1) = -3;
    a(1, 0) = 3;
    const TRelMatrix e = MatrixExponential(a);
    EXPECT_NEAR(double(e(0, 0)), std::exp(-3.0), 1e-15);
    EXPECT_NEAR(double(e(1, 0)), 3 * std::exp(-3.0), 1e-15);
    EXPECT_NEAR(double(e(0, 1)), 0, 1e-15);
    TRelMatrix singulaer(2);
    std::vector<Extended> b{1, 1};
    EXPECT_FALSE(GleichungssystemLoesen(singulaer, b));
}

TEST_F(RelsysTest, SimulationOhneReparatur) {
    SimulationsSaat = 4711;
    TRelsysvorgaben v = Exponentiell(1, 1, 0.001L, 1000, 0);
    v.Ber_Art = 1;
    v.AnzSim = 100000;
    QStringList memo;
    const double r = double(SystemZuvBerechnen(v, memo));
    EXPECT_LT(std::fabs(r - std::exp(-1.0)), 4 * std::sqrt(r * (1 - r) / 100000));
    EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Berechnung der Ausfall-Wkt durch Simulation des Prozesses")));
    EXPECT_TRUE(WertUndefiniert(v.AnzErs));
    // Cold reserve 2 of 4: Erlang 5 e^-2.
    v = Exponentiell(2, 4, 0.001L, 1000, 1);
    v.Ber_Art = 1;
    v.AnzSim = 20000;
    const double kalt = double(SystemZuvBerechnen(v, memo));
    EXPECT_LT(std::fabs(kalt - 0.676676416183063), 4 * std::sqrt(kalt * (1 - kalt) / 20000));
    // Hot reserve 2 of 4 with p = 1 - e^-1 per element: 1 - binom.cdf(1, 4, e^-1).
    v = Exponentiell(2, 4, 0.001L, 1000, 0);
    v.Ber_Art = 1;
    v.AnzSim = 20000;
    const double q = std::exp(-1.0), heissRef = 1 - std::pow(1 - q, 4) - 4 * q * std::pow(1 - q, 3);
    const double heiss = double(SystemZuvBerechnen(v, memo));
    EXPECT_LT(std::fabs(heiss - heissRef), 4 * std::sqrt(heiss * (1 - heiss) / 20000));
}

TEST_F(RelsysTest, EinLebenGleichDemHorizontUeberlebt) {
    // Location 1000 and a rate so high that every drawn life is 1000 exactly: a life equal to
    // the mission time survives it, a mission a thousandth longer fails.
    SimulationsSaat = 5;
    for (auto [t, r] : {std::pair{1000.0L, 1.0}, std::pair{1000.001L, 0.0}}) {
        TRelsysvorgaben v = Exponentiell(1, 1, 1e30L, t, 0);
        v.Par_Aus.PA3 = 1000;
        v.Ber_Art = 1;
        v.AnzSim = 100;
        Integer code = 0;
        SystemSimulieren(v, code);
        EXPECT_EQ(double(v.Zuver), r) << double(t);
        EXPECT_EQ(code, RelsysMeldung::Simulation);
    }
}

TEST_F(RelsysTest, ErsatzteilBedarfQuantil) {
    std::mt19937 mischen(3);
    for (const int r : {1000, 1000000}) {
        std::vector<std::int32_t> anzahlen(static_cast<size_t>(r));
        std::iota(anzahlen.begin(), anzahlen.end(), 1);
        std::shuffle(anzahlen.begin(), anzahlen.end(), mischen);
        // The (0.9 R)-th smallest of 1..R is 0.9 R.
        EXPECT_DOUBLE_EQ(double(ErsatzteilBedarf(anzahlen, 0.9L, 0.4L)), 0.9 * r * 0.8) << r;
    }
}

TEST_F(RelsysTest, SimulationZeitueberschreitung) {
    // A clock that jumps 200 s at every look.
    SimulationsSaat = 1;
    Int64 ms = 0;
    SimulationsUhr = [&ms] { return ms += 200000; };
    for (Integer reparatur : {0, 1}) {
        TRelsysvorgaben v = MitReparatur(2, 3, 0.1L, 10, 0, 1);
        v.Rep_Art = reparatur;
        v.Ber_Art = 1;
        v.Par_Rep = {1, 1, 0, 0};
        QStringList memo;
        EXPECT_TRUE(WertUndefiniert(SystemZuvBerechnen(v, memo)));
        EXPECT_TRUE(MemoEnthaelt(memo, QStringLiteral("Abbruch der Simulation wegen Zeitüberschreitung!")));
        EXPECT_TRUE(WertUndefiniert(v.MittLeb));
        EXPECT_TRUE(WertUndefiniert(v.Verfueg));
        EXPECT_TRUE(WertUndefiniert(v.AnzErs));
    }
}

TEST_F(RelsysTest, SimulationMitReparatur) {
    // 2 of 3 hot, lambda 0.1, exponential repairs of mean 1 at once: the Markov values
    // (mpmath) R(10) = 0.6820309975886552, mean life 21.6667, availability 0.977444.
    SimulationsSaat = 7;
    TRelsysvorgaben v = MitReparatur(2, 3, 0.1L, 10, 0, 1);
    v.Ber_Art = 1;
    v.AnzSim = 1000;
    v.Par_Rep = {1, 1, 0, 0};
    ErneuRech->fSicherErneu = 0.9L;
    QStringList memo;
    const double r = double(SystemZuvBerechnen(v, memo));
    EXPECT_LT(std::fabs(r - 0.6820309975886552), 4 * std::sqrt(r * (1 - r) / 1000));
    EXPECT_NEAR(double(v.MittLeb), 21.6667, 21.6667 * 0.15);
    EXPECT_NEAR(double(v.Verfueg), 0.977444, 0.01);
    EXPECT_FALSE(WertUndefiniert(v.AnzErs));
    EXPECT_GE(double(v.AnzErs), 1.0);
    EXPECT_EQ(memo.filter(QStringLiteral("     Ersatzteilbedarf = ")).size(), 1);
}
