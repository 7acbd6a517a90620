// The rules of the k-out-of-n tab: the view of the options, the reading of k and n, and the
// validation table with its report lines.
#include "planung_fixture.h"
#include "relsysregeln.h"
#include "relsyssimulation.h"
#include "undefiniert.h"

#include <cmath>

namespace {

// googletest builds a new fixture object for each test, so memo and v start fresh per test but
// carry over between calls inside one test. Tests that read several inputs clear memo in between;
// otherwise lines of an earlier case could satisfy or spoil a later expectation.
class RelsysRegelnTest : public PlanungTest {
protected:
    // A shared exponential life, model, hot reserve.
    TRelsysEingabe Verteilung() {
        // Lambda 0,001 over t = 1000 gives lambda x t = 1, so the failure probability of an
        // element is 1 - e^-1, about 0.632. The tests change single fields and rely on the rest
        // being valid.
        TRelsysEingabe e;
        e.optionen.vorgabeArt = 1;
        e.k = QStringLiteral("2");
        e.n = QStringLiteral("4");
        e.t = QStringLiteral("1000");
        e.typ = 1;
        e.p1 = QStringLiteral("0,001");
        e.p3 = QStringLiteral("0");
        return e;
    }
    QStringList memo;
    TRelsysvorgaben v;
};

} // namespace

TEST_F(RelsysRegelnTest, KalteReserveBietetNurExponentialUndGemeinsameVerteilung) {
    TRelsysOptionen o;
    o.redundanz = 1;
    o.vorgabeArt = 0;
    // Cold reserve can keep neither of these choices: the returned view carries corrected options,
    // vorgabeArt going from 0 to 1 and parameterArt from 1 to 0, and locks both.
    o.parameterArt = 1;
    const TRelsysAnsicht a = RelsysAnsichtBestimmen(o, 2, 4);
    EXPECT_TRUE(a.nurExponential);
    EXPECT_EQ(a.optionen.vorgabeArt, 1);
    EXPECT_EQ(a.optionen.parameterArt, 0);
    EXPECT_FALSE(a.vorgabeArtAktiv);
    EXPECT_FALSE(a.parameterArtAktiv);
    EXPECT_TRUE(a.parameterAlle);
    EXPECT_TRUE(a.tAktiv);
    // Hot reserve by the model without repair keeps every choice.
    o.redundanz = 0;
    // The 0 set for vorgabeArt at the start is expected back here, so the first call must correct
    // its own copy and leave the caller's o as it was.
    const TRelsysAnsicht h = RelsysAnsichtBestimmen(o, 2, 4);
    EXPECT_FALSE(h.nurExponential);
    EXPECT_EQ(h.optionen.vorgabeArt, 0);
    EXPECT_TRUE(h.wktAlle);
    EXPECT_FALSE(h.tAktiv);
    // Simulation with repair: runs, repair distribution and safety level.
    o.berechnung = 1;
    o.reparatur = 1;
    const TRelsysAnsicht s = RelsysAnsichtBestimmen(o, 2, 4);
    EXPECT_TRUE(s.simAnzahl && s.repVerteilung && s.sicherheit && s.repFolge);
    EXPECT_FALSE(s.repZeit);
    EXPECT_FALSE(s.nurExponential);
}

TEST_F(RelsysRegelnTest, ElementanzahlenUngueltig) {
    Integer k = 0, n = 0;
    // k = 5 and n = 4 read well one by one, so that case yields the joint line alone; in the
    // others a line for the bad entry comes first. The lists are compared whole, so their order
    // and the double blanks in the text count.
    const struct {
        const char* k;
        const char* n;
        QStringList zeilen;
    } faelle[] = {
        {"abc", "4", {"Vorgabe für k ist ungültig", "Vorgabe für  k und/oder n  ist ungültig"}},
        {"2", "0", {"Vorgabe für n ist ungültig", "Vorgabe für  k und/oder n  ist ungültig"}},
        {"5", "4", {"Vorgabe für  k und/oder n  ist ungültig"}},
        {"2", "1000000000", {"Vorgabe für n ist ungültig", "Vorgabe für  k und/oder n  ist ungültig"}},
    };
    for (const auto& f : faelle) {
        memo.clear();
        EXPECT_FALSE(ElementanzahlenLesen(QString::fromUtf8(f.k), QString::fromUtf8(f.n), k, n, memo)) << f.k;
        EXPECT_EQ(memo, f.zeilen) << f.k << " " << f.n;
    }
    memo.clear();
    // Blanks around a number do not make it invalid.
    EXPECT_TRUE(ElementanzahlenLesen(QStringLiteral("2"), QStringLiteral(" 4 "), k, n, memo));
    EXPECT_EQ(k, 2);
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(memo.isEmpty());
}

TEST_F(RelsysRegelnTest, FehlerfreieVorgabenBerechnenDieElementWkt) {
    TRelsysEingabe e = Verteilung();
    // A successful reading also has an effect outside v: the time limit lands in the global
    // SimulationsZeitlimit.
    e.zeitlimit = 7;
    ASSERT_TRUE(SystemZuvVorgabenLesen(e, v, memo));
    EXPECT_EQ(memo, (QStringList{QStringLiteral("Analysevorgaben sind fehlerfrei"), QString()}));
    EXPECT_NEAR(double(v.Wkt_Alle), 1 - std::exp(-1.0), 1e-15);
    EXPECT_EQ(SimulationsZeitlimit, 7);
    EXPECT_EQ(v.AnzSim, 1000);
    // One distribution per element: per element at t.
    e.optionen.parameterArt = 1;
    // With t = 1000 the exponents are 0.001 x 1000 = 1, (1000 / 1000)^2 = 1, 0.002 x 1000 = 2 and
    // 0.003 x (1000 - 500) = 1.5. The last row shows the third parameter at work as a failure-free
    // time subtracted from t.
    e.zeilen = {{QStringLiteral("Exponentialverteilung"), QStringLiteral("0,001"), QStringLiteral("ohne"), QStringLiteral("0")},
                {QStringLiteral("Weibullverteilung"), QStringLiteral("2"), QStringLiteral("1000"), QStringLiteral("0")},
                {QStringLiteral("Exponentialverteilung"), QStringLiteral("0,002"), QStringLiteral("ohne"), QStringLiteral("0")},
                {QStringLiteral("Exponentialverteilung"), QStringLiteral("0,003"), QStringLiteral("ohne"), QStringLiteral("500")}};
    memo.clear();
    ASSERT_TRUE(SystemZuvVorgabenLesen(e, v, memo)) << memo.join(u'\n').toStdString();
    // Four elements give five entries because the elements are numbered from 1; index 0 lies in
    // front of them.
    ASSERT_EQ(v.Wkt_Einz.size(), 5u);
    EXPECT_NEAR(double(v.Wkt_Einz[1]), 1 - std::exp(-1.0), 1e-15);
    EXPECT_NEAR(double(v.Wkt_Einz[2]), 1 - std::exp(-1.0), 1e-15);
    EXPECT_NEAR(double(v.Wkt_Einz[3]), 1 - std::exp(-2.0), 1e-15);
    EXPECT_NEAR(double(v.Wkt_Einz[4]), 1 - std::exp(-1.5), 1e-15);
}

TEST_F(RelsysRegelnTest, ElementWktAusserhalbMeldetElementUndForderung) {
    TRelsysEingabe e;
    e.k = QStringLiteral("2");
    e.n = QStringLiteral("4");
    e.optionen.werteArt = 1;
    // The bad value 1,2 has list index 2 and is reported as element 3, counted from 1.
    e.wktEinz = {QStringLiteral("0,1"), QStringLiteral("0,2"), QStringLiteral("1,2"), QStringLiteral("0,4")};
    EXPECT_FALSE(SystemZuvVorgabenLesen(e, v, memo));
    EXPECT_EQ(memo, (QStringList{QStringLiteral("Fehlerhafte Analysevorgaben:"),
                                 QStringLiteral("     Elementeausfallwahrscheinlichkeit p von Element 3"),
                                 QStringLiteral("     Forderung: 0.0 <= p <= 1.0"), QString()}));
}

TEST_F(RelsysRegelnTest, MitReparaturHoechstensDreissigElemente) {
    TRelsysEingabe e = Verteilung();
    e.optionen.reparatur = 1;
    // k = 20 keeps the second limit quiet: 31 - 20 = 11 is within 15, so the limit on n alone must
    // refuse the input. With the k = 2 of Verteilung() the difference would be 29 and break both.
    e.k = QStringLiteral("20");
    e.n = QStringLiteral("31");
    EXPECT_FALSE(SystemZuvVorgabenLesen(e, v, memo));
    EXPECT_EQ(memo.count(QStringLiteral("     Mit Reparatur / zu große Laufzeit")), 1);
    EXPECT_TRUE(memo.contains(QStringLiteral("     Forderung: n darf nicht größer als 30 sein")));
    EXPECT_FALSE(memo.contains(QStringLiteral("     Forderung: n-k darf nicht größer als 15 sein")));
}

TEST_F(RelsysRegelnTest, UngueltigeTexteUndBereiche) {
    // Each input spoilt on its own: the invalid line or the rule's cause, never a result.
    const struct {
        // A lambda without captures converts to this plain function pointer, so a case can change
        // several fields where one alone would not reach the rule. Expected lines without indent
        // report a text that could not be read; the indented ones name the cause of a broken rule.
        void (*verderben)(TRelsysEingabe&);
        const char* zeile;
    } faelle[] = {
        {[](TRelsysEingabe& e) { e.k = QStringLiteral("abc"); }, "Vorgabe für k ist ungültig"},
        {[](TRelsysEingabe& e) { e.n = QStringLiteral("0"); }, "     Variable n"},
        {[](TRelsysEingabe& e) { e.p1 = QStringLiteral("NaN"); }, "Vorgabe für Parameter 1 ist ungültig"},
        {[](TRelsysEingabe& e) { e.p1 = QStringLiteral("1e4000"); }, "Vorgabe für Parameter 1 ist ungültig"},
        {[](TRelsysEingabe& e) { e.p1 = QStringLiteral("0"); }, "     Parameter der Lebensdauerverteilung (Exponential)"},
        {[](TRelsysEingabe& e) { e.t = QStringLiteral("-1"); }, "     t für Verteilungsfunktion"},
        {[](TRelsysEingabe& e) {
             e.optionen.ccf = 1;
             e.beta = QStringLiteral("1,5");
         },
         "     Common Cause Failure, Beta-Faktor"},
        {[](TRelsysEingabe& e) {
             // The simulation is switched on so that the number of runs matters; 999 is a readable
             // number below the accepted range, unlike the text in the next case.
             e.optionen.berechnung = 1;
             e.simAnzahl = QStringLiteral("999");
         },
         "     Anzahl der Simulationen"},
        {[](TRelsysEingabe& e) {
             e.optionen.berechnung = 1;
             e.simAnzahl = QStringLiteral("viele");
         },
         "Vorgabe für Anzahl Simulationen ist ungültig"},
        {[](TRelsysEingabe& e) {
             e.optionen.berechnung = 1;
             e.optionen.reparatur = 1;
             e.sicherheit = QStringLiteral("1");
             e.repP1 = QStringLiteral("1");
         },
         "     Sicherheit für Ersatzteilbedarf "},
        {[](TRelsysEingabe& e) {
             e.optionen.vorgabeArt = 0;
             e.wktAlle = QStringLiteral("-0,1");
         },
         "     Elementeausfallwahrscheinlichkeit p"},
        {[](TRelsysEingabe& e) {
             // 2 and 1000 are usable parameters for the other distribution, which leaves its
             // combination with cold reserve as the cause to be reported.
             e.optionen.redundanz = 1;
             e.typ = 2;
             e.p2 = QStringLiteral("1000");
             e.p1 = QStringLiteral("2");
         },
         "     Kalte Reserve / Exponentialverteilung"},
    };
    for (const auto& f : faelle) {
        TRelsysEingabe e = Verteilung();
        f.verderben(e);
        memo.clear();
        EXPECT_FALSE(SystemZuvVorgabenLesen(e, v, memo)) << f.zeile;
        // Further lines may accompany the expected one, but it must match in full, including
        // indent and trailing blank.
        EXPECT_TRUE(memo.contains(QString::fromUtf8(f.zeile))) << f.zeile << "\n" << memo.join(u'\n').toStdString();
        EXPECT_FALSE(memo.contains(QStringLiteral("Analysevorgaben sind fehlerfrei")));
    }
}

TEST_F(RelsysRegelnTest, AusfallRate) {
    Extended lambda = 0;
    // The first argument is the survival probability: -ln(e^-1) / 1000 = 0.001.
    ASSERT_TRUE(RelsysAusfallRate(std::exp(-1.0L), 1000, lambda));
    EXPECT_NEAR(double(lambda), 0.001, 1e-15);
    // No rate exists for an undefined probability, for a probability of 0, whose logarithm is
    // unbounded, or for t = 0, which would be the divisor.
    EXPECT_FALSE(RelsysAusfallRate(UndefiniertWert, 1000, lambda));
    EXPECT_FALSE(RelsysAusfallRate(0, 1000, lambda));
    EXPECT_FALSE(RelsysAusfallRate(0.5L, 0, lambda));
}
