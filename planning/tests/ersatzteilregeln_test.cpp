// The rules of the spare-parts tab with a recording kernel fake: the question table, the
// checks of the entries, what the kernel receives, the exponential estimate, stress, the
// variant cost change, the P2 forecast and the target-cost chart.
#include "dienstattrappen.h"
#include "ersatzteilplanung.h"
#include "ersatzteilregeln.h"
#include "grafrec.h"
#include "optionswerte.h"
#include "planung_fixture.h"
#include "undefiniert.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// What the kernel saw in one run.
struct TKernAufruf {
    bool automatisch;
    char16_t art;
    Integer frage;
    // The entries objekte to stueck are copied from the global planning presets and p1 to p3 from
    // ParaRech at the moment of the call, so a test sees what the kernel was given even if the
    // globals change afterwards.
    Extended rep, nutz, objekte, zeit, sicherheit, stueck, p1, p2, p3;
    Integer typ;
};

// Replaces the calculation kernel by a fake that records its inputs and answers with a simple
// demand formula. Tests set ParaRech through Schieber, run a planning on r, and then compare
// aufrufe with the results left in r. The globals are shared between tests, so they are reset
// before and after each one.
class ErsatzteilRegelnTest : public PlanungTest {
protected:
    void SetUp() override {
        PlanungTest::SetUp();
        attrappen = std::make_unique<DienstAttrappen>();
        ErsatzteilPlanungZuruecksetzen();
        ErsatzteilKernLauf.installieren([this](bool a, char16_t art, Integer frage, Extended rep,
                                               Extended nutz) {
            const TErsatzteilPlanung& p = PlanungsVorgaben;
            // Recorded before anything else, so failed and aborted runs count too, and stueck is
            // still the input value; the fake overwrites that same global further down.
            aufrufe.push_back({a, art, frage, rep, nutz, p.objekte, p.planungsZeit, p.sicherheit,
                               p.stueck, ParaRech->fPar1, ParaRech->fPar2, ParaRech->fPar3,
                               AnalyseVorgabe->fIVert});
            // The current call is already in the list, so the number counts from 1, and the
            // default 0 can never match. Key code 27 (Esc) is queued while the kernel runs and is
            // noticed only when the calling loop next looks at the keys.
            if (abbrechenBeiAufruf == aufrufe.size()) attrappen->tasten.push_back(27);
            if (!kernOk) return Integer{0};
            // Demand falls as the scale grows: objects x period / P2 (exponential: x lambda).
            const Extended rate = ParaRech->fPar2 > 0 ? 1 / ParaRech->fPar2 : ParaRech->fPar1;
            // A preset answer of 0 or more replaces the formula; the default -1 selects it. For
            // example, 30 objects over 1000 with P2 = 250 give 30 x 1000 x 1/250 = 120 parts. The
            // assignment writes to the object that p refers to.
            PlanungsVorgaben.stueck = antwortStueck >= 0 ? antwortStueck : p.objekte * p.planungsZeit * rate;
            ErneuRech->fStuckInt = static_cast<Integer>(std::ceil(PlanungsVorgaben.stueck));
            return Integer{1};
        });
    }
    // Undoes SetUp in reverse order: the planning state first, then the service fakes, and the
    // base fixture last.
    void TearDown() override {
        ErsatzteilPlanungZuruecksetzen();
        attrappen.reset();
        PlanungTest::TearDown();
    }
    // A base planning of parts with the Weibull sliders 2, 250, 0.
    TErsatzteilEingabe Basis() {
        TErsatzteilEingabe e;
        e.objekte = QStringLiteral("10");
        e.zeit = QStringLiteral("1000");
        e.sicherheit = QStringLiteral("0,9");
        return e;
    }
    // Must succeed before a Weibull planning, since the kernel fake reads the parameters from the
    // global ParaRech and not from the entries. The texts use the decimal comma, as typed by a
    // user.
    bool Schieber(const char* p1 = "2", const char* p2 = "250", const char* p3 = "0") {
        return WeibullParameterUebernehmen(QString::fromUtf8(p1), QString::fromUtf8(p2),
                                           QString::fromUtf8(p3));
    }
    std::unique_ptr<DienstAttrappen> attrappen;
    std::vector<TKernAufruf> aufrufe;
    bool kernOk = true;
    Extended antwortStueck = -1;
    size_t abbrechenBeiAufruf = 0;
    // Keeps its state between runs within a test: the variant check and the variant values build
    // on the last base planning made with this object.
    TErsatzteilRechnung r;
};

} // namespace

// Checks the mapping from model and planned quantity to the kind of question. Quantity 3 gives
// kind 3 with model 0 but kind 4 with model 2, and kind 4 asks the kernel the same question as
// kind 0 (E, 1): the estimate of lambda is made through a parts calculation.
TEST_F(ErsatzteilRegelnTest, FrageTabelleUndLebensdauerfall) {
    const struct {
        int modell, groesse, anArt;
        char16_t art;
        Integer frage;
    } faelle[] = {{0, 0, 0, u'E', 1}, {0, 1, 1, u'Z', 4}, {1, 2, 2, u'O', 3},
                  {0, 3, 3, u'S', 2}, {2, 3, 4, u'E', 1}};
    for (const auto& f : faelle) {
        const int anArt = ErsatzteilAnArt(f.modell, f.groesse);
        EXPECT_EQ(anArt, f.anArt);
        EXPECT_EQ(ErsatzteilFrage(anArt, false).planungsArt, f.art) << anArt;
        EXPECT_EQ(ErsatzteilFrage(anArt, false).frageSch, f.frage) << anArt;
    }
    EXPECT_EQ(ErsatzteilFrage(4, true).memoZeile, QStringLiteral("Ermittlung Lambda aus N = "));
    // The four cases follow 1 + (first value set) + 2 x (second value set), so 0 and 5 give 1 + 0
    // + 2 = 3.
    EXPECT_EQ(ErsatzteilModHi(0, 0), 1);
    EXPECT_EQ(ErsatzteilModHi(5, 0), 2);
    EXPECT_EQ(ErsatzteilModHi(0, 5), 3);
    EXPECT_EQ(ErsatzteilModHi(5, 5), 4);
}

// Each case changes one entry of a valid base, so exactly one message is expected. The texts are
// compared literally: a period of 0 and a period that is no number give different messages, the
// first with a leading blank.
TEST_F(ErsatzteilRegelnTest, PruefungDerEingaben) {
    const struct {
        const char* feld;
        const char* text;
        const char* fehler; // empty: accepted
    } faelle[] = {
        {"sicherheit", "0,000001", ""},
        {"sicherheit", "0,999999", ""},
        {"sicherheit", "0", "Sicherheit ungültig"},
        {"sicherheit", "1", "Sicherheit ungültig"},
        {"sicherheit", "abc", "Sicherheit ungültig"},
        {"komponenten", "0,5", "Anzahl Komponenten pro Objekt ungültig"},
        {"komponenten", "1", ""},
        {"zeit", "0", " Planungszeitraum ungültig"},
        {"zeit", "abc", "Planungsperiode bis ungültig"},
        {"objekte", "0", "Anzahl Objekte ungültig"},
        {"stress", "0", "Stressfaktor ungültig"},
        {"nutz", "x", "Mittlere Nutzungsdauer ungültig"},
        {"teile", "x", ""}, // the sought value is not read
    };
    for (const auto& f : faelle) {
        TErsatzteilEingabe e = Basis();
        const QString text = QString::fromUtf8(f.text), feld = QString::fromLatin1(f.feld);
        if (feld == u"sicherheit") e.sicherheit = text;
        if (feld == u"komponenten") e.komponenten = text;
        if (feld == u"zeit") e.zeit = text;
        if (feld == u"objekte") e.objekte = text;
        if (feld == u"stress") e.stress = text;
        if (feld == u"nutz") e.nutz = text;
        if (feld == u"teile") e.teile = text;
        TErsatzteilWerte w;
        const QStringList fehler = ErsatzteilVorgabenLesen(e, 0, false, w);
        // An empty expected text means the entry is accepted, and then the whole message list must
        // be empty.
        if (*f.fehler)
            EXPECT_EQ(fehler, QStringList{QString::fromUtf8(f.fehler)}) << f.feld << ' ' << f.text;
        else
            EXPECT_TRUE(fehler.isEmpty()) << f.feld << ' ' << f.text << ' ' << fehler.join(u'|').toStdString();
    }
    // Sought period: the period entry is neither checked nor used.
    TErsatzteilEingabe e = Basis();
    e.zeit = QStringLiteral("abc");
    e.teile = QStringLiteral("5");
    TErsatzteilWerte w;
    EXPECT_TRUE(ErsatzteilVorgabenLesen(e, 1, false, w).isEmpty());
    // The unreadable text "abc" leaves the period at 0 instead of some leftover value, because the
    // period is the quantity sought here.
    EXPECT_EQ(w.periodeBis, 0);
    // The forecast fixes the safety whatever the entry says.
    e = Basis();
    e.sicherheit = QStringLiteral("1");
    EXPECT_TRUE(ErsatzteilVorgabenLesen(e, 0, true, w).isEmpty());
    EXPECT_EQ(w.sicherheit, 0.632L);
}

// Follows the entries through to the kernel: 10 objects with 3 components each must arrive as 30,
// while period, safety and T arrive as entered. The later runs reuse r and the call list, so the
// expected list sizes build on each other.
TEST_F(ErsatzteilRegelnTest, KernErhaeltObjekteMalKomponenten) {
    ASSERT_TRUE(Schieber());
    TErsatzteilEingabe e = Basis();
    e.komponenten = QStringLiteral("3");
    e.nutz = QStringLiteral("100");
    TErsatzteilLauf lauf = r.Planungsrechnung(e, false, QStringLiteral("EURO"));
    ASSERT_TRUE(lauf.gerechnet);
    ASSERT_EQ(aufrufe.size(), 1u);
    const TKernAufruf& a = aufrufe[0];
    EXPECT_TRUE(a.automatisch);
    EXPECT_EQ(a.art, u'E');
    EXPECT_EQ(a.frage, 1);
    EXPECT_EQ(a.nutz, 100);
    EXPECT_EQ(a.objekte, 30);
    EXPECT_EQ(a.zeit, 1000);
    EXPECT_EQ(a.sicherheit, 0.9L);
    EXPECT_EQ(a.typ, 2);
    EXPECT_EQ(r.ModHi, 2);
    // 30 x 1000 / 250 = 120 parts, cost 120 x 1000.
    EXPECT_EQ(r.ErgText, QStringLiteral(" 120 (120 rechn.)"));
    EXPECT_EQ(r.Kostenwert, 120000);
    EXPECT_EQ(lauf.memo, QStringList{QStringLiteral("Kostenwert = 120000 EURO")});

    // The sought object count is not multiplied (nor read).
    e.planungsGroesse = 2;
    e.teile = QStringLiteral("7");
    lauf = r.Planungsrechnung(e, false, QStringLiteral("EURO"));
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_EQ(aufrufe[1].art, u'O');
    // 0 marks the quantity being sought; the 7 parts given take its place as input.
    EXPECT_EQ(aufrufe[1].objekte, 0);
    EXPECT_EQ(aufrufe[1].stueck, 7);

    // Refused entries never reach the kernel.
    e = Basis();
    e.sicherheit = QStringLiteral("0");
    lauf = r.Planungsrechnung(e, false, QStringLiteral("EURO"));
    EXPECT_EQ(lauf.fehler, QStringList{QStringLiteral("Sicherheit ungültig")});
    // Still 2 calls: the refusal comes before the kernel is asked.
    EXPECT_EQ(aufrufe.size(), 2u);

    // A failed kernel run leaves no result.
    kernOk = false;
    lauf = r.Planungsrechnung(Basis(), false, QStringLiteral("EURO"));
    EXPECT_FALSE(lauf.gerechnet);
    // r still carries the state of the earlier successful runs, so a failure has to leave the
    // result flag off.
    EXPECT_FALSE(r.ErgDa);
}

// Lambda is first estimated from the number of failures, then the kernel computes the parts for
// it, and the estimate is scaled by given over computed parts.
TEST_F(ErsatzteilRegelnTest, LambdaAusAusfallzahl) {
    TErsatzteilEingabe e = Basis();
    e.modell = 2;
    e.lambdaAusN = true;
    e.teile = QStringLiteral("3");
    // A fixed answer makes the correction factor known: 3 given / 6 computed = 0.5. The demand
    // formula would make it depend on lambda itself.
    antwortStueck = 6;
    const TErsatzteilLauf lauf = r.Planungsrechnung(e, false, QStringLiteral("EURO"));
    ASSERT_TRUE(lauf.gerechnet);
    ASSERT_EQ(aufrufe.size(), 1u);
    // scipy: chi2.ppf(0.9, 8) / 20000 = 6.680783e-4.
    const Extended lambda = 6.6807831e-4L;
    EXPECT_NEAR(double(aufrufe[0].p1), double(lambda), 1e-10);
    EXPECT_EQ(aufrufe[0].typ, 1);
    // The given 3 parts are not passed on, because parts are what this run computes; they return
    // only in the correction.
    EXPECT_EQ(aufrufe[0].stueck, 0);
    EXPECT_EQ(aufrufe[0].objekte, 10);
    // Corrected by given over computed parts: 3 / 6.
    EXPECT_NEAR(double(ParaRech->fPar1), double(lambda / 2), 1e-10);
    EXPECT_EQ(r.PlaArt, u'L');
    EXPECT_EQ(lauf.ergText, lauf.lambdaText);
    EXPECT_EQ(r.Kostenwert, -1); // no cost for the estimate of lambda
}

TEST_F(ErsatzteilRegelnTest, StressSkaliertDieZeitachse) {
    ASSERT_TRUE(Schieber());
    TErsatzteilEingabe e = Basis();
    e.stress = QStringLiteral("2");
    const TErsatzteilLauf lauf = r.Planungsrechnung(e, false, QStringLiteral("EURO"));
    ASSERT_TRUE(lauf.gerechnet);
    EXPECT_TRUE(r.MitStress);
    // Twice the stress halves the Weibull scale; the shape stays.
    EXPECT_EQ(aufrufe[0].p1, 2);
    // 250 / 2 = 125. The scaling is done before the kernel call, so the kernel needs no knowledge
    // of stress.
    EXPECT_EQ(aufrufe[0].p2, 125);
    EXPECT_TRUE(lauf.stressParameter.contains(QStringLiteral("125"))) << lauf.stressParameter.toStdString();
}

TEST_F(ErsatzteilRegelnTest, SchieberTexte) {
    EXPECT_TRUE(Schieber("1,5", "300", "10"));
    EXPECT_EQ(ParaRech->fPar2, 300);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 2);
    EXPECT_FALSE(Schieber("abc"));
    // Asserted, not just expected, because back() on an empty list would be undefined behaviour.
    ASSERT_FALSE(attrappen->boxen.empty());
    EXPECT_EQ(attrappen->boxen.back().text, QStringLiteral("Ungültige Parametervorgaben"));
}

TEST_F(ErsatzteilRegelnTest, VariantenUndKostenaenderung) {
    // The change is (new - base) / base x 100, as in (750 - 500) / 500 = 50 %. A base of 0 cannot
    // be divided by, so it gives 100 for any new cost tested here and 0 when both are 0.
    EXPECT_EQ(KostenAenderungProzent(0, 500), -100);
    EXPECT_EQ(KostenAenderungProzent(500, 0), 100);
    EXPECT_EQ(KostenAenderungProzent(0, 0), 0);
    EXPECT_EQ(KostenAenderungProzent(750, 500), 50);

    const TSchieberWerte schieber{2, 250, 0};
    // No base planning yet.
    EXPECT_EQ(r.VarianteOK(Basis(), schieber),
              (QStringList{QStringLiteral("Es wurde noch keine zugehörige"),
                           QStringLiteral("Basisplanung durchgeführt !")}));
    ASSERT_TRUE(Schieber());
    ASSERT_TRUE(r.Planungsrechnung(Basis(), false, QStringLiteral("EURO")).gerechnet);
    EXPECT_EQ(r.Kostenwert, 40000); // 10 x 1000 / 250 = 40 parts
    TErsatzteilEingabe e = Basis();
    e.objekte = QStringLiteral("zehn");
    EXPECT_EQ(r.VarianteOK(e, schieber).value(0), QStringLiteral("Ungültige Vorgabe für"));
    e = Basis();
    // Stricter than the check of a base planning, which accepts even 0,999999.
    e.sicherheit = QStringLiteral("0,9999");
    EXPECT_EQ(r.VarianteOK(e, schieber).value(1), QStringLiteral("Planungssicherheit"));
    ASSERT_TRUE(r.VarianteOK(Basis(), schieber).isEmpty());
    const size_t vorher = aufrufe.size();
    // P2 of 0 or below does not run.
    r.Variantenwert(false, 0, schieber, 1000);
    EXPECT_FALSE(r.ErgDa);
    // With true the number is a percentage change of the base P2, so -100 % of 250 gives 0 and is
    // refused like a direct 0.
    r.Variantenwert(true, -100, schieber, 1000);
    EXPECT_FALSE(r.ErgDa);
    EXPECT_EQ(aufrufe.size(), vorher);
    // P2 500 halves the demand: 20 parts at 2000 per event = the base cost, change 0 %.
    EXPECT_EQ(r.Variantenwert(false, 500, schieber, 2000), 0);
    EXPECT_TRUE(r.ErgDa);
    EXPECT_EQ(r.KostenwertNeu, 40000);
    // +25 % on P2 250: 312.5 -> 32 parts at 1000: -20 %.
    EXPECT_NEAR(double(r.Variantenwert(true, 25, schieber, 1000)), -20, 1e-12);
    EXPECT_EQ(aufrufe.back().p2, 312.5L);
}

// The search takes the demand as a function, so these cases need no kernel. It is judged by how
// closely the demand meets the target (within 1 %), not by P2 itself, and laeufe must stay within
// 30.
TEST_F(ErsatzteilRegelnTest, P2Prognose) {
    // Demand 10000 / P2: the target 25 is met at P2 400.
    Extended p2 = 0;
    Integer laeufe = 0;
    ASSERT_TRUE(P2PrognoseSuchen(25, 250, [](Extended d) { return 10000 / d; }, p2, laeufe));
    EXPECT_LT(std::fabs(double(10000 / p2 - 25)) / 25, 0.01);
    EXPECT_LE(laeufe, 30);
    // Target above the start demand: halving finds it (1000 at P2 10).
    ASSERT_TRUE(P2PrognoseSuchen(1000, 250, [](Extended d) { return 10000 / d; }, p2, laeufe));
    EXPECT_LT(std::fabs(double(10000 / p2 - 1000)) / 1000, 0.01);
    EXPECT_LE(laeufe, 30);
    // No bracket: the demand never reaches the target.
    EXPECT_FALSE(P2PrognoseSuchen(25, 250, [](Extended) { return Extended(5); }, p2, laeufe));
    // A constant demand of 5 never crosses 25, so the search for a bracket uses up its 15 runs and
    // gives up.
    EXPECT_EQ(laeufe, 15);
    EXPECT_FALSE(P2PrognoseSuchen(25, 250, [](Extended) { return UndefiniertWert; }, p2, laeufe));
    EXPECT_LE(laeufe, 15);
}

// The chart computes one variant per point, so it needs a base planning and a passed variant check
// first, and the chart objects must exist before it is filled.
TEST_F(ErsatzteilRegelnTest, Zielkostengrafik) {
    GrafikObjekteAnlegen();
    const bool punkteSichtbar = Punkte_sichtbar;
    Punkte_sichtbar = true;
    ASSERT_TRUE(Schieber());
    ASSERT_TRUE(r.Planungsrechnung(Basis(), false, QStringLiteral("EURO")).gerechnet);
    ASSERT_TRUE(r.VarianteOK(Basis(), {2, 250, 0}).isEmpty());
    TZielkostenVorgabe v;
    v.art = u'Z';
    v.unten = 125;
    v.oben = 375;
    v.schieber = {2, 250, 0};
    v.kostenNeu = 1000;
    v.waehrung = QStringLiteral("EURO");
    v.kostenText = QStringLiteral("1000");
    const size_t vorher = aufrufe.size();
    EXPECT_EQ(ZielkostenGrafikFuellen(r, v), 101);
    EXPECT_EQ(aufrufe.size() - vorher, 101u);
    const TGrafRec& g = *GrafRec;
    EXPECT_EQ(g.nPts, 101);
    EXPECT_EQ(g.nGroup, 1);
    EXPECT_EQ(g.Legends[0], QStringLiteral("Zielkosten"));
    EXPECT_EQ(g.TitleY, QStringLiteral("Zielkosten in EURO"));
    EXPECT_EQ(g.DataX[0], 125);
    EXPECT_EQ(g.DataX[100], 375);
    // 101 points span 125 to 375 in steps of 250 / 100 = 2.5, so point 50 lies at 125 + 50 x 2.5 =
    // 250, exactly the base P2.
    EXPECT_EQ(g.DataX[50], 250);
    EXPECT_EQ(g.Data[50], 40000); // the base point: 40 parts
    EXPECT_TRUE(g.GBPT[1].startsWith(QStringLiteral("P2-Basis="))) << g.GBPT[1].toStdString();

    // Esc after point 10: the check at point 15 ends the loop, the points so far stay.
    abbrechenBeiAufruf = aufrufe.size() + 11;
    EXPECT_EQ(ZielkostenGrafikFuellen(r, v), 15);
    EXPECT_EQ(GrafRec->nPts, 15);
    // Global state: the abort status and the point visibility are put back so that later tests do
    // not start with them.
    RechenStatus = 0;
    Punkte_sichtbar = punkteSichtbar;
    GrafikObjekteFreigeben();
}

TEST_F(ErsatzteilRegelnTest, ErgebniszeileUndKopf) {
    TErsatzteilZeilenDaten d;
    d.anArt = 1;
    d.eingaben = {QStringLiteral("5"), QStringLiteral("abc"), QStringLiteral("10"),
                  QStringLiteral("0,9"), QStringLiteral("0"), QStringLiteral("0")};
    d.sichtbar = {true, false, true, true, true, true};
    d.ergText = QStringLiteral("1234");
    d.planungsGroesse = QStringLiteral("Planungsperiode");
    // A start value that none of the expected results uses, so an unset output would be noticed.
    int fest = -2;
    QStringList z = ErsatzteilZeileBilden(d, fest);
    ASSERT_EQ(z.size(), 14);
    // The sought quantity's column is reported as fixed and holds the result text; the entry "abc"
    // for it does not appear.
    EXPECT_EQ(fest, 1);
    EXPECT_EQ(z[1], QStringLiteral("1234"));
    EXPECT_EQ(z[0], QStringLiteral("5"));
    EXPECT_TRUE(z[6].isEmpty());
    EXPECT_TRUE(z[11].isEmpty());
    d.anArt = 0;
    d.sichtbar[1] = true;
    d.parameterSpalten = true;
    d.par = {2, 250, 0};
    d.mitKosten = true;
    d.kostenwert = 5000;
    z = ErsatzteilZeileBilden(d, fest);
    EXPECT_EQ(fest, 0);
    // Now the period is a given entry, and its text is copied as typed, without a check, behind "
    // bis ".
    EXPECT_EQ(z[1], QStringLiteral(" bis abc"));
    EXPECT_EQ(z.mid(6, 3), (QStringList{QStringLiteral("2"), QStringLiteral("250"), QStringLiteral("0")}));
    EXPECT_EQ(z[11], QStringLiteral("5000"));
    d.anArt = 4;
    ErsatzteilZeileBilden(d, fest);
    // Kind 4, the estimate of lambda, has no entry column of its own to mark, so -1 is reported.
    EXPECT_EQ(fest, -1);
    EXPECT_EQ(ErsatzteilKopfzeile(QStringLiteral("Fahrzeuge")).value(2), QStringLiteral("Fahrzeuge: "));
    EXPECT_EQ(VariantenKopfzeile().size(), 13);
    EXPECT_EQ(P2PrognoseKopfzeile().size(), 11);
}
