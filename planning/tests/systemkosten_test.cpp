// The system-cost planning with the real renewal kernels: element defaults and bad rows, the
// interval planning's columns and values for an exponential element (whose renewal function is
// exactly lambda x t), stress factors, the cost matrix and the system-cost file.
#include "erneuerungskerne.h"
#include "erneuerungsrechnung.h"
#include "planung_fixture.h"
#include "systemkosten.h"
#include "zahlentext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A table of texts, sized on demand.
class TTab : public TZellenTabelle {
public:
    // z holds the rows and its inner lists the columns, while the interface passes the column
    // first, so both cell accessors swap the indices.
    int RowCount() const override { return int(z.size()); }
    int ColCount() const override { return spalten; }
    // A column past the end of a row reads as an empty text through QStringList::value, whereas a
    // row past the end throws from vector::at.
    QString Zelle(int s, int r) const override { return z.at(size_t(r)).value(s); }
    // Writing needs a cell that exists: operator[] does not grow the list, so GroesseSetzen has to
    // come first.
    void ZelleSetzen(int s, int r, const QString& t) override { z.at(size_t(r))[s] = t; }
    void GroesseSetzen(int s, int r) override {
        spalten = s;
        z.resize(size_t(r));
        // Rows added by the resize are still empty lists, so the width is set for old and new rows
        // alike. Texts inside the new size stay; those outside are dropped.
        for (QStringList& zeile : z)
            zeile.resize(s);
    }
    std::vector<QStringList> z;
    int spalten = 0;
};

Extended W(const QString& text) {
    return TextInZahl(text);
}

class SystemkostenTest : public PlanungTest {
protected:
    void SetUp() override {
        PlanungTest::SetUp();
        ErneuerungsRechnungFinalisieren();
        // The real kernels are connected last, after the base fixture and the finalising call, so
        // that the calculation starts from a known state.
        ErneuerungsKerneAnschliessen();
    }
    void TearDown() override {
        // The kernels are global objects that outlive the fixture. They are reset here so that a
        // later test in the same process does not inherit them, and the base fixture is taken down
        // last, in reverse of SetUp.
        ErsatzteilzahlKern.zuruecksetzen();
        StrategieKurveKern.zuruecksetzen();
        InstandhaltungsOptimumKern.zuruecksetzen();
        ErneuerungsRechnungFinalisieren();
        PlanungTest::TearDown();
    }
    // The element table with the given rows (name, count, type, P1, P2, P3, cost).
    static TTab Elemente(const std::vector<QStringList>& zeilen) {
        TTab t;
        // Row 0 takes the headings, so the element at list index r stands in table row r + 1.
        t.GroesseSetzen(SysSpalte::Basis, 1 + int(zeilen.size()));
        SystemKopfSetzen(t);
        // A list may be shorter than the table is wide: {"a"} fills the name and leaves the count,
        // type, parameters and cost empty.
        for (size_t r = 0; r < zeilen.size(); ++r)
            for (int s = 0; s < zeilen[r].size(); ++s)
                t.ZelleSetzen(s, int(r) + 1, zeilen[r][s]);
        return t;
    }
    // One exponential element, lambda 0.001, cost 50, for 100 objects over intervals of 100.
    static TSystemVorgabe Exponential() {
        // Width 1 times conversion 100 puts the interval ends at 100, 200 up to 500. One interval
        // then needs 100 objects x 0.001 x 100 = 10 parts, or 10 x 50 = 500 in costs, the base for
        // the expected values of the tests below.
        TSystemVorgabe v;
        v.mittelwert = true;
        v.objektanzahl = QStringLiteral("100");
        v.bisIntervall = QStringLiteral("5");
        v.umrechnung = QStringLiteral("100");
        v.intervallBreite = QStringLiteral("1");
        v.stueckzahl = true;
        return v;
    }
    static std::vector<Extended> Intervallzeile(const TTab& t, int r) {
        std::vector<Extended> w;
        // Whatever stands behind the base columns is taken as an interval value, so the table must
        // hold nothing but interval columns there.
        for (int s = SysSpalte::Basis; s < t.ColCount(); ++s)
            w.push_back(W(t.Zelle(s, r)));
        return w;
    }
    // v is taken as a copy, so a setting changed during the planning does not reach the caller,
    // who goes on using the same v for the next case.
    std::vector<Extended> IntervallPlanung(TSystemVorgabe v) {
        TTab t = Elemente({{"Lager", "1", "1", "0,001", "", "", "50"}});
        QString fehler;
        // The columns must exist before the planning runs, since it is told to write its values
        // from column Basis on.
        EXPECT_TRUE(IntervallSpaltenAnlegen(t, v, fehler));
        const TSystemErgebnis e = Systemplanung(t, v, false, true, SysSpalte::Basis);
        EXPECT_TRUE(e.gerechnet);
        EXPECT_EQ(t.Zelle(SysSpalte::Bemerkung, 1), QString());
        // The sum row holds the one element's values.
        EXPECT_EQ(t.Zelle(0, 2), QStringLiteral("Gesamtsummen:"));
        EXPECT_EQ(Intervallzeile(t, 2), Intervallzeile(t, 1));
        return Intervallzeile(t, 1);
    }
};

void Nahe(const std::vector<Extended>& ist, const std::vector<double>& soll, double relativ) {
    // A failed ASSERT leaves this helper and not the calling test; it keeps the loop below from
    // reading past the end of ist.
    ASSERT_EQ(ist.size(), soll.size());
    for (size_t i = 0; i < soll.size(); ++i)
        EXPECT_NEAR(double(ist[i]), soll[i], std::fabs(soll[i]) * relativ) << "interval " << i + 1;
}

} // namespace

TEST_F(SystemkostenTest, ElementVorgabenUndFehlerhafteZeilen) {
    // The rows cover both ways of treating bad entries: a count that is empty or no number is
    // replaced by 1 and the row is calculated, while a bad parameter, cost or type number leaves a
    // remark.
    TTab t = Elemente({
        {"leer", "", "", "2", "1000", "", ""},
        {"benannt", "2", "Weibull", "2", "1000", "", "30"},
        {"null", "1", "1", "0", "", "0", "70"},
        {"Anzahltext", "viele", "1", "0,001", "", "", "5"},
        {"P1text", "1", "1", "x", "", "", "5"},
        {"Kostentext", "1", "1", "0,001", "", "", "teuer"},
        {"Typ99", "1", "99", "1", "1", "", "5"},
    });
    TSystemVorgabe v;
    v.planperiodeBis = QStringLiteral("100");
    v.kosten = QStringLiteral("1000");
    const TSystemErgebnis e = Systemplanung(t, v, false, false, 0);
    ASSERT_TRUE(e.gerechnet);
    // Of these six cells two were given, 2 and 1000 as parameters. The count became 1, the type 2
    // and the third parameter 0, and the cost 1000 came from v.kosten.
    EXPECT_EQ(t.z[1].mid(1, 6), (QStringList{"1", "2", "2", "1000", "0", "1000"}));
    EXPECT_EQ(t.Zelle(SysSpalte::VT, 2), QStringLiteral("2"));
    // Exponential: P2 unused, an empty P3 written as 0.
    EXPECT_EQ(t.z[3].mid(3, 3), (QStringList{"0", "ohne", "0"}));
    // This remark starts with a small letter and the one for type 99 with a capital. They are two
    // different texts, so a comparison must not mix them.
    EXPECT_EQ(t.Zelle(SysSpalte::Bemerkung, 3), QStringLiteral("ungültige Parameter"));
    EXPECT_EQ(t.Zelle(SysSpalte::Teile, 3), QString());
    EXPECT_EQ(t.Zelle(SysSpalte::Anzahl, 4), QStringLiteral("1"));
    EXPECT_EQ(t.Zelle(SysSpalte::Bemerkung, 4), QString());
    EXPECT_EQ(t.Zelle(SysSpalte::Bemerkung, 5), QStringLiteral("Ungültiger Parameter 1"));
    EXPECT_EQ(t.Zelle(SysSpalte::Bemerkung, 6), QStringLiteral("Ungültige Kosten"));
    EXPECT_EQ(t.Zelle(SysSpalte::Bemerkung, 7), QStringLiteral("Ungültige Parameter"));
    // Mean costs of the rows that got that far, the all-zero row included: 1000 + 30 + 70 + 5.
    EXPECT_EQ(t.Zelle(0, 8), QStringLiteral("Gesamtsummen:"));
    // The second row counts with 30 although its element count is 2, so mean costs are added per
    // row and not multiplied by the count. The rows with a bad first parameter, bad cost or type
    // 99 add nothing.
    EXPECT_DOUBLE_EQ(double(W(t.Zelle(SysSpalte::MiKo, 8))), 1105.0);
    Extended teile = 0, kosten = 0;
    for (int r = 1; r <= 7; ++r) {
        // Rows that were not calculated have empty cells here, which the default 0 turns into no
        // contribution.
        teile += TextInZahlMitVorgabe(t.Zelle(SysSpalte::Teile, r), 0);
        kosten += TextInZahlMitVorgabe(t.Zelle(SysSpalte::Kosten, r), 0);
    }
    EXPECT_NEAR(double(W(t.Zelle(SysSpalte::Teile, 8))), double(teile), 1e-6);
    EXPECT_NEAR(double(W(t.Zelle(SysSpalte::Kosten, 8))), double(kosten), 1e-3);
    EXPECT_EQ(e.meldung, QStringLiteral("Berechnung beendet !"));
    EXPECT_EQ(ElementanzahlText(t), QStringLiteral("Elementeanzahl = 7"));
    // An unknown type name falls back to the type the run started with, whatever the rows before.
    AnalyseVorgabe->fIVert = 2;
    // The first row is of type 1 on purpose: if the type were carried from row to row, the unknown
    // name in the second would get 1 and not 2. The global type must also be back at 2 afterwards.
    TTab fremd = Elemente({{"exp", "1", "1", "0,001", "", "", "5"},
                           {"fremd", "1", "Gauss-Krüger", "2", "1000", "", "5"}});
    Systemplanung(fremd, v, false, false, 0);
    EXPECT_EQ(fremd.Zelle(SysSpalte::VT, 2), QStringLiteral("2"));
    EXPECT_EQ(fremd.Zelle(SysSpalte::Bemerkung, 2), QString());
    EXPECT_EQ(AnalyseVorgabe->fIVert, 2);
    // A second run finds its sum row and adds none.
    Systemplanung(t, v, false, false, 0);
    // Nine rows are the heading, seven elements and one sum row.
    EXPECT_EQ(t.RowCount(), 9);
}

TEST_F(SystemkostenTest, UngueltigePeriodeRechnetNichts) {
    for (const char* ende : {"0", "-5", "abc"}) {
        TTab t = Elemente({{"a", "1", "1", "0,001", "", "", "5"}});
        TSystemVorgabe v;
        v.planperiodeBis = QString::fromUtf8(ende);
        const TSystemErgebnis e = Systemplanung(t, v, false, false, 0);
        EXPECT_FALSE(e.gerechnet);
        EXPECT_EQ(e.fehler, QStringLiteral("Ungültiges Intervall !"));
        // The empty cell shows that the period is checked before any element is calculated.
        EXPECT_EQ(t.Zelle(SysSpalte::Teile, 1), QString());
    }
    // The interval planning checks the period end it computes, not the hidden period entry.
    TSystemVorgabe v = Exponential();
    v.planperiodeBis = QStringLiteral("0");
    TTab t = Elemente({{"a", "1", "1", "0,001", "", "", "5"}});
    QString fehler;
    ASSERT_TRUE(IntervallSpaltenAnlegen(t, v, fehler));
    EXPECT_TRUE(Systemplanung(t, v, false, true, SysSpalte::Basis).gerechnet);
    // A conversion factor that is no number leaves no period end to compute, so the call already
    // fails while the columns are being set up.
    v.umrechnung = QStringLiteral("zehn");
    EXPECT_FALSE(IntervallSpaltenAnlegen(t, v, fehler));
    EXPECT_EQ(fehler, QStringLiteral("Ungültiges Intervall !"));
}

TEST_F(SystemkostenTest, IntervallAnzahlUndSpalten) {
    const struct {
        const char *bis, *breite;
        int n;
    } faelle[] = {{"15", "1", 15}, {"15", "2", 8}, {"5", "2", 2},
                  {"15", "x", -1}, {"0", "1", -1}, {"1e9", "1", -1}};
    for (const auto& f : faelle) {
        TSystemVorgabe v;
        v.bisIntervall = QString::fromUtf8(f.bis);
        v.intervallBreite = QString::fromUtf8(f.breite);
        // 15 / 2 = 7.5 gives 8 but 5 / 2 = 2.5 gives 2: halves go to the even neighbour, so
        // rounding half up would break the third case. The value -1 stands for an unusable width,
        // an end of 0 or a number of intervals that is too large.
        EXPECT_EQ(IntervallAnzahl(v), f.n) << f.bis << " / " << f.breite;
    }
    QString breite = QStringLiteral("eins");
    // The width is passed as a modifiable text: one that is no number counts as 1, and the entry
    // itself is rewritten to match.
    EXPECT_EQ(Intervallbreite(breite), 1);
    EXPECT_EQ(breite, QStringLiteral("1"));

    // 15 intervals of 1 with 100 lifetime units each: 15 columns headed 1..15, period end 1500
    // (one exponential element with lambda 0.001 has 1.5 renewals by then).
    TSystemVorgabe v = Exponential();
    v.bisIntervall = QStringLiteral("15");
    v.objektanzahl = QStringLiteral("1");
    v.stueckzahl = false;
    TTab t = Elemente({{"a", "1", "1", "0,001", "", "", "1"}});
    // Stress columns are put in first to show that setting up the intervals removes them: the
    // result has 10 + 15 = 25 columns, where keeping them would give 19 + 15 = 34.
    StressSpaltenEinfuegen(t);
    QString fehler;
    ASSERT_TRUE(IntervallSpaltenAnlegen(t, v, fehler));
    ASSERT_EQ(t.ColCount(), 25);
    EXPECT_EQ(t.Zelle(0, 0), QStringLiteral("Objekt/Jahr[Kost.]"));
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(t.Zelle(9 + k, 0), QString::number(k));
    Systemplanung(t, v, false, true, SysSpalte::Basis);
    // Column 24 is the last of the 15 intervals, 10 to 24. At cost 1 and for one object the cost
    // equals the number of renewals, 0.001 x 1500 = 1.5.
    EXPECT_NEAR(double(W(t.Zelle(24, 1))), 1.5, 1.5 * 0.005);
    EXPECT_EQ(v.nutz, QStringLiteral("0"));
}

TEST_F(SystemkostenTest, ExponentiellerBedarfNachArtUndBezug) {
    // 100 objects x lambda t, the exponential renewal function, at t = 100..500.
    TSystemVorgabe v = Exponential();
    Nahe(IntervallPlanung(v), {10, 20, 30, 40, 50}, 0.005);
    // The flags build on one v from case to case, so a case has to switch back what the next must
    // not see. Per interval the running totals 10, 20, 30 become their differences of 10.
    v.intervallweise = true;
    Nahe(IntervallPlanung(v), {10, 10, 10, 10, 10}, 0.005);
    v.intervallweise = false;
    v.stueckzahl = false;
    // Costs are the parts times 50, so the first interval gives 10 x 50 = 500.
    Nahe(IntervallPlanung(v), {500, 1000, 1500, 2000, 2500}, 0.005);
    v.stueckzahl = true;
    v.einObjekt = true;
    Nahe(IntervallPlanung(v), {0.1, 0.2, 0.3, 0.4, 0.5}, 0.005);
    v.proLDEinheit = true;
    // The value per object is divided by the lifetime reached, 0.1 / 100 at the first end and 0.5
    // / 500 at the last, hence the same 0.001 throughout.
    Nahe(IntervallPlanung(v), {0.001, 0.001, 0.001, 0.001, 0.001}, 0.005);
    v.proLDEinheit = false;
    // Rounded up before the division by the objects: ceil(10) / 100, not ceil(0.1).
    v.runden = true;
    // The tight tolerance matters: a fleet value a trace above 10 must not be rounded up to 11,
    // which would give 0.11 here.
    Nahe(IntervallPlanung(v), {0.1, 0.2, 0.3, 0.4, 0.5}, 1e-12);
    // A single interval is planned too.
    v = Exponential();
    v.bisIntervall = QStringLiteral("1");
    Nahe(IntervallPlanung(v), {10}, 0.005);
}

TEST_F(SystemkostenTest, PeriodenplanungRundetVorDerTeilung) {
    // The parts per object of a rounded plan are the fleet's parts rounded up, then shared out.
    const auto teile = [](bool runden) {
        TTab t = Elemente({{"a", "1", "1", "0,001", "", "", "5"}});
        TSystemVorgabe v;
        v.planperiodeBis = QStringLiteral("100");
        v.objektanzahl = QStringLiteral("100");
        v.einObjekt = true;
        v.runden = runden;
        Systemplanung(t, v, false, false, 0);
        return W(t.Zelle(SysSpalte::Teile, 1));
    };
    const Extended roh = teile(false), gerundet = teile(true);
    // With no parts at all the comparison below would hold for 0 = 0 and show nothing about
    // rounding.
    ASSERT_GT(roh, 0);
    // The value per object is scaled back to the fleet of 100, rounded up and shared out again:
    // 0.123 would become ceil(12.3) / 100 = 0.13. Taking off 1e-9 keeps a whole number with a
    // trace of floating-point error from being raised by one.
    EXPECT_NEAR(double(gerundet), std::ceil(double(roh) * 100 - 1e-9) / 100, 1e-9);
}

TEST_F(SystemkostenTest, ZinsUndInflationAufIntervallkosten) {
    // Equal rates leave the costs; 10 % interest alone discounts interval k by 1.1^k.
    TSystemVorgabe v = Exponential();
    v.stueckzahl = false;
    v.intervallweise = true;
    v.zinsAktiv = true;
    // The rates are still the defaults of TSystemVorgabe, so this run gives the undiscounted
    // reference of about 500 per interval.
    const std::vector<Extended> ohne = IntervallPlanung(v);
    v.zins = QStringLiteral("10");
    v.inflation = QStringLiteral("0");
    const std::vector<Extended> mit = IntervallPlanung(v);
    ASSERT_EQ(mit.size(), 5u);
    // The index starts at 0 but the first interval is already discounted once: 500 / 1.1 is about
    // 454.55, and the fifth gives 500 / 1.1^5, about 310.46.
    for (size_t k = 0; k < 5; ++k)
        EXPECT_NEAR(double(mit[k]), double(ohne[k]) / std::pow(1.1, double(k + 1)), 0.01) << k;
    v.zins = QStringLiteral("Prozent");
    TTab t = Elemente({{"Lager", "1", "1", "0,001", "", "", "50"}});
    QString fehler;
    ASSERT_TRUE(IntervallSpaltenAnlegen(t, v, fehler));
    // Called directly and not through IntervallPlanung, because the message has to be read from
    // the result's memo. A rate that is no number does not stop the planning: the costs come out
    // undiscounted.
    const TSystemErgebnis e = Systemplanung(t, v, false, true, SysSpalte::Basis);
    EXPECT_TRUE(e.memo.contains(QStringLiteral("Ungültige Angaben für Zins-/Inflationsrechnung:")));
    EXPECT_TRUE(e.memo.contains(QStringLiteral("Zinssatz pro Intervall [%]")));
    Nahe(Intervallzeile(t, 1), {500, 500, 500, 500, 500}, 0.005);
}

TEST_F(SystemkostenTest, StressfaktorenUndVariante) {
    TTab t = Elemente({
        {"sf2", "1", "1", "0,001", "", "", "50"},
        {"text", "1", "1", "0,001", "", "", "50"},
        {"null", "1", "1", "0,001", "", "", "50"},
        {"negativ", "1", "1", "0,001", "", "", "50"},
    });
    // The first factor that is no number takes 1.
    TTab erste = Elemente({{"text", "1", "1", "0,001", "", "", "50"}});
    for (TTab* tab : {&t, &erste})
        StressSpaltenEinfuegen(*tab);
    // Ten base columns and nine for the stress variant.
    ASSERT_EQ(t.ColCount(), 19);
    EXPECT_EQ(t.Zelle(SysSpalte::AnzahlS, 0), QStringLiteral("Elementeanzahl-S"));
    t.ZelleSetzen(SysSpalte::SF, 1, QStringLiteral("2"));
    // A factor that is no number takes the last valid one above it, here the 2 of row 1. The
    // numbers 0 and -1 in the next rows are readable but refused, and their rows get base values
    // without a variant.
    t.ZelleSetzen(SysSpalte::SF, 2, QStringLiteral("abc"));
    t.ZelleSetzen(SysSpalte::SF, 3, QStringLiteral("0"));
    t.ZelleSetzen(SysSpalte::SF, 4, QStringLiteral("-1"));
    erste.ZelleSetzen(SysSpalte::SF, 1, QStringLiteral("abc"));
    TSystemVorgabe v;
    v.stress = true;
    v.planperiodeBis = QStringLiteral("100");
    v.mittelwert = true;
    Systemplanung(t, v, false, false, 0);
    Systemplanung(erste, v, false, false, 0);
    // Twice the failure rate, from the factor 2 given and from the last valid one.
    for (int r : {1, 2}) {
        EXPECT_EQ(t.Zelle(SysSpalte::SF, r), QStringLiteral("2")) << r;
        EXPECT_DOUBLE_EQ(double(W(t.Zelle(SysSpalte::P1S, r))), 0.002) << r;
        EXPECT_EQ(t.Zelle(SysSpalte::P1S + 1, r), QStringLiteral("ohne"));
        EXPECT_GT(W(t.Zelle(SysSpalte::TeileS, r)), W(t.Zelle(SysSpalte::Teile, r)));
        // The factor acts on the failure rate and the parts; the mean cost of a part stays 50.
        EXPECT_EQ(W(t.Zelle(SysSpalte::MiKoS, r)), 50);
    }
    for (int r : {3, 4}) {
        EXPECT_EQ(t.Zelle(SysSpalte::TeileS, r), QString()) << r;
        EXPECT_EQ(t.Zelle(SysSpalte::KostenS, r), QString()) << r;
        EXPECT_NE(t.Zelle(SysSpalte::Teile, r), QString()) << r;
    }
    EXPECT_EQ(erste.Zelle(SysSpalte::SF, 1), QStringLiteral("1"));
    // With factor 1 both ways must give the very same text, not just a close number.
    EXPECT_EQ(erste.Zelle(SysSpalte::TeileS, 1), erste.Zelle(SysSpalte::Teile, 1));
    // Row 5 is the sum row; rows 3 and 4 have empty variant cells, so the total consists of rows 1
    // and 2.
    EXPECT_NEAR(double(W(t.Zelle(SysSpalte::TeileS, 5))),
                double(W(t.Zelle(SysSpalte::TeileS, 1)) + W(t.Zelle(SysSpalte::TeileS, 2))), 1e-6);

    // The stressed parameters become the base ones; the variant columns are emptied.
    const QString p1s = t.Zelle(SysSpalte::P1S, 1);
    ASSERT_TRUE(StressParameterUebernehmen(t));
    EXPECT_EQ(t.Zelle(SysSpalte::P1, 1), p1s);
    EXPECT_EQ(t.Zelle(SysSpalte::AnzahlS, 1), QStringLiteral("1"));
    EXPECT_EQ(t.Zelle(SysSpalte::SF, 1), QString());
    StressSpaltenLoeschen(t);
    EXPECT_EQ(t.ColCount(), 10);
    // Without stress columns there is nothing to take over, and the call reports that with false.
    EXPECT_FALSE(StressParameterUebernehmen(t));
}

TEST_F(SystemkostenTest, FehlerzeilenUndElementzeilen) {
    TTab t = Elemente({{"a"}, {"b"}, {"c"}, {"Gesamtsummen:"}});
    t.ZelleSetzen(SysSpalte::Bemerkung, 1, QStringLiteral("Ungültige Kosten"));
    t.ZelleSetzen(SysSpalte::Bemerkung, 3, QStringLiteral("ungültige Parameter"));
    t.ZelleSetzen(SysSpalte::Bemerkung, 4, QStringLiteral("bleibt"));
    // Rows 1 and 3 go because of their remarks. Row 4 has a remark too but is the sum row, which
    // must survive; so the heading, element b and the sum row remain.
    EXPECT_EQ(FehlerzeilenLoeschen(t), 2);
    ASSERT_EQ(t.RowCount(), 3);
    EXPECT_EQ(t.Zelle(0, 1), QStringLiteral("b"));
    EXPECT_EQ(t.Zelle(0, 2), QStringLiteral("Gesamtsummen:"));
    // The 4 counts element rows without the heading, which makes five rows. The old names are
    // cleared while the headings stay.
    ElementzeilenSetzen(t, 4, true);
    EXPECT_EQ(t.RowCount(), 5);
    EXPECT_EQ(t.Zelle(0, 1), QString());
    EXPECT_EQ(t.Zelle(1, 0), QStringLiteral("Anzahl "));
}

TEST_F(SystemkostenTest, MatrixRasterUndSummenspalte) {
    TMatrixVorgabe m;
    m.planungVon = 0;
    TMatrixRaster r;
    ASSERT_EQ(MatrixVorgabenPruefen(m, r), QString());
    EXPECT_EQ(r.spalten, 5);
    EXPECT_EQ(r.zeilen, 10);
    TSystemVorgabe v;
    v.planperiodeBis = QStringLiteral("77");
    v.mittelwert = true;
    // The matrix takes its object counts as they stand: the element count 3 is not multiplied in.
    TTab elemente = Elemente({{"a", "3", "1", "0,001", "", "", "5"}});
    // The three tables are kept side by side because the kinds are compared with one another
    // below: kind 0 holds running totals up to a period end, kinds 1 and 2 the single periods plus
    // a sum column.
    std::vector<TTab> matrizen(3);
    for (int art = 0; art < 3; ++art) {
        m.art = art;
        EXPECT_TRUE(KostenMatrixRechnen(matrizen[art], elemente, v, m, r, {}));
        // The calculation sets the period for its cells in the caller's v and must put the old 77
        // back. The object count is not restored: it ends at the last row's 20000.
        EXPECT_EQ(v.planperiodeBis, QStringLiteral("77"));
        EXPECT_EQ(v.objektanzahl, QStringLiteral("20000"));
    }
    const TTab& kum = matrizen[0];
    ASSERT_EQ(kum.ColCount(), 6);
    ASSERT_EQ(kum.RowCount(), 11);
    EXPECT_EQ(kum.z[0],
              (QStringList{"Objekte/Periode", "<=100", "<=200", "<=300", "<=400", "<=500"}));
    EXPECT_EQ(kum.Zelle(0, 10), QStringLiteral("20000"));
    TTab einzeln = Elemente({{"a", "1", "1", "0,001", "", "", "5"}});
    TSystemVorgabe direkt;
    direkt.planperiodeBis = QStringLiteral("100");
    direkt.objektanzahl = QStringLiteral("2000");
    Systemplanung(einzeln, direkt, false, false, 0);
    // The first cell must equal, as text, a direct planning of one element for 2000 objects up to
    // 100, the smallest values of the grid.
    EXPECT_EQ(kum.Zelle(1, 1), einzeln.Zelle(SysSpalte::Teile, 1));
    for (int art : {1, 2}) {
        const TTab& m2 = matrizen[size_t(art)];
        ASSERT_EQ(m2.ColCount(), 7);
        EXPECT_EQ(m2.Zelle(6, 0), QStringLiteral("Summe "));
        EXPECT_EQ(m2.Zelle(1, 0), art == 1 ? QStringLiteral("0 - 100") : QStringLiteral("1.BJ"));
        for (int j = 1; j <= 10; ++j) {
            // The first period starts at 0, so its single value and the running total are the same
            // text. Over the five periods the single values must add up to the last running total,
            // within a relative 1e-6 for the rounding of the cell texts.
            EXPECT_EQ(m2.Zelle(1, j), kum.Zelle(1, j));
            EXPECT_NEAR(double(W(m2.Zelle(6, j))), double(W(kum.Zelle(5, j))),
                        1e-6 * double(W(kum.Zelle(5, j))))
                << art << " " << j;
        }
    }
    // An abort keeps the cells computed so far and adds no sum.
    TTab halb;
    m.art = 1;
    int zellen = 0;
    // The callback allows 12 cells and refuses the 13th. Cells are filled down a period column of
    // 10 rows, so the abort comes after two cells of the second one: row 2 there is filled, row 3
    // is empty, and the later columns were not yet added.
    EXPECT_FALSE(
        KostenMatrixRechnen(halb, elemente, v, m, r, [&](int, int) { return ++zellen <= 12; }));
    EXPECT_EQ(halb.ColCount(), 3);
    EXPECT_EQ(halb.Zelle(2, 2), matrizen[1].Zelle(2, 2));
    EXPECT_EQ(halb.Zelle(2, 3), QString());
}

TEST_F(SystemkostenTest, MatrixVorgabenFehler) {
    const struct {
        const char *feld, *wert, *meldung;
    } faelle[] = {
        {"periodeSchritt", "0", "Ungültige Vorgaben für Planungsperiode !"},
        {"periodeSchritt", "-100", "Ungültige Vorgaben für Planungsperiode !"},
        {"periodeVon", "600", "Ungültige Vorgaben für Planungsperiode !"},
        {"objekteSchritt", "0", "Ungültige Vorgaben für Objektanzahlen !"},
        {"objekteSchritt", "30000", "Ungültige Vorgaben für Objektanzahlen !"},
        {"objekteBis", "abc", "Ungültige Vorgaben !"},
        {"objekteSchritt", "0,01", "Ungültige Vorgaben !"}, // 2 million cells
    };
    for (const auto& f : faelle) {
        // Each case starts from fresh defaults and changes one entry. That is why 600 fails as a
        // start, lying beyond the default end of 500, and 30000 as a step, exceeding the 20000
        // objects at the end.
        TMatrixVorgabe m;
        const QString feld = QString::fromUtf8(f.feld), wert = QString::fromUtf8(f.wert);
        if (feld == "periodeSchritt") m.periodeSchritt = wert;
        if (feld == "periodeVon") m.periodeVon = wert;
        if (feld == "objekteSchritt") m.objekteSchritt = wert;
        if (feld == "objekteBis") m.objekteBis = wert;
        TMatrixRaster r;
        EXPECT_EQ(MatrixVorgabenPruefen(m, r), QString::fromUtf8(f.meldung))
            << f.feld << " " << f.wert;
    }
    EXPECT_EQ(MatrixText(true, true), QStringLiteral("Kostenmatrix für Planungsvariante"));
    EXPECT_EQ(MatrixText(false, true), QStringLiteral("Kostenmatrix für Basiswerte"));
}

namespace {

TSystemkostenDatei BeispielDatei() {
    TSystemkostenDatei d;
    d.beschreibung = QStringLiteral("Kostenanalyse");
    d.zeit = QStringLiteral("1000");
    d.objektLabel = QStringLiteral("Betrachtungsobjekte");
    d.objekt = QStringLiteral("10");
    d.sicherheit = QStringLiteral("0,9");
    d.nutz = QStringLiteral("0");
    d.ih = QStringLiteral("0");
    d.waehrung = QStringLiteral("EURO");
    // The counts must agree with zellen, whose outer list holds the rows: two rows of three
    // columns. The reader relies on them to find the cells.
    d.spalten = 3;
    d.zeilen = 2;
    d.zellen = {{"Bezeichnung: ", "Anzahl ", "VT"}, {"Pumpe", "2", "Weibull"}};
    d.memo = {QStringLiteral("Periodenbezogene Planung"), QStringLiteral("Währung: EURO")};
    d.planperiodeBis = QStringLiteral("500");
    d.objektanzahl = QStringLiteral("100");
    d.umrechnung = QStringLiteral("100");
    d.bisIntervall = QStringLiteral("15");
    return d;
}

// A field added to the structure has to be added here as well, or the round trips below would not
// notice its loss. An absent trailing entry differs from one that is present but empty.
bool Gleich(const TSystemkostenDatei& a, const TSystemkostenDatei& b) {
    return a.beschreibung == b.beschreibung && a.zeit == b.zeit && a.objektLabel == b.objektLabel &&
           a.objekt == b.objekt && a.sicherheit == b.sicherheit && a.nutz == b.nutz &&
           a.ih == b.ih && a.waehrung == b.waehrung && a.spalten == b.spalten &&
           a.zeilen == b.zeilen && a.zellen == b.zellen && a.memo == b.memo &&
           a.planperiodeBis == b.planperiodeBis && a.objektanzahl == b.objektanzahl &&
           a.umrechnung == b.umrechnung && a.bisIntervall == b.bisIntervall;
}

} // namespace

TEST_F(SystemkostenTest, SystemkostenDateiHinUndZurueck) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Kostenanalyse.SSK"));
    const TSystemkostenDatei d = BeispielDatei();
    QString fehler;
    ASSERT_TRUE(SystemkostenDateiSchreiben(pfad, d, fehler)) << fehler.toStdString();
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes are examined because reading the file back with the matching reader would also
    // succeed with another encoding or line end.
    const QByteArray bytes = f.readAll();
    // Windows-1252 and CR LF; the cells column by column after the memo.
    EXPECT_TRUE(bytes.startsWith("Kostenanalyse\r\n1000\r\nBetrachtungsobjekte\r\n10\r\n"));
    EXPECT_TRUE(
        bytes.contains("\r\n3\r\n2\r\n2\r\nPeriodenbezogene Planung\r\nW\xe4hrung: EURO\r\n"
                       "Bezeichnung: \r\nPumpe\r\nAnzahl \r\n2\r\nVT\r\nWeibull\r\n0\r\n500\r\n"
                       "100\r\n100\r\n0\r\n15\r\n"));
    TSystemkostenDatei gelesen;
    ASSERT_TRUE(SystemkostenDateiLaden(pfad, gelesen, fehler));
    EXPECT_TRUE(Gleich(gelesen, d));

    // Through a table and back.
    TTab t;
    DateiInTabelle(gelesen, t);
    // The copy supplies the entries that are not table cells; the conversion must fill in the
    // cells and their counts without disturbing the rest.
    TSystemkostenDatei wieder = gelesen;
    TabelleInDatei(t, wieder);
    EXPECT_TRUE(Gleich(wieder, d));

    // A line break in a cell or an entry becomes a blank.
    TSystemkostenDatei umbruch = d;
    // The format finds its entries by line position, so a break written as it stands would shift
    // everything behind it. The pair CR LF counts as one break and gives a single blank. The last
    // entry, checked below, would show a shift.
    umbruch.zellen[1][0] = QStringLiteral("a\nb");
    umbruch.beschreibung = QStringLiteral("x\r\ny");
    ASSERT_TRUE(SystemkostenDateiLesen(SystemkostenDateiZeilen(umbruch), gelesen, fehler));
    EXPECT_EQ(gelesen.zellen[1][0], QStringLiteral("a b"));
    EXPECT_EQ(gelesen.beschreibung, QStringLiteral("x y"));
    EXPECT_EQ(gelesen.bisIntervall, d.bisIntervall);

    // Older files end after the cells: read without a message, the trailing entries absent.
    QStringList kurz = SystemkostenDateiZeilen(d);
    // Six lines follow the cells, so 19 of the 25 remain and the file ends exactly after the last
    // cell.
    kurz.erase(kurz.end() - 6, kurz.end());
    ASSERT_TRUE(SystemkostenDateiLesen(kurz, gelesen, fehler));
    EXPECT_EQ(gelesen.zellen, d.zellen);
    EXPECT_FALSE(gelesen.planperiodeBis.has_value());
    // The period end is the second trailing line. With two of the six present it is read, while
    // the entries behind it stay without a value.
    kurz << QStringLiteral("0") << QStringLiteral("700");
    ASSERT_TRUE(SystemkostenDateiLesen(kurz, gelesen, fehler));
    EXPECT_EQ(gelesen.planperiodeBis, QStringLiteral("700"));
    EXPECT_FALSE(gelesen.objektanzahl.has_value());
    // Extra lines at the end are ignored.
    ASSERT_TRUE(SystemkostenDateiLesen(SystemkostenDateiZeilen(d) + QStringList{"x", "y"}, gelesen,
                                       fehler));
    EXPECT_TRUE(Gleich(gelesen, d));
}

TEST_F(SystemkostenTest, KaputteSystemkostenDateien) {
    const QStringList gut = SystemkostenDateiZeilen(BeispielDatei());
    // The lambda works on a copy of the valid lines, so the cases stay independent. Index 8 holds
    // the column count, 9 the row count and 10 the number of memo lines.
    const auto mit = [&](int zeile, const char* text) {
        QStringList z = gut;
        z[zeile] = QString::fromUtf8(text);
        return z;
    };
    // The example has 25 lines with the cells at 13 to 18, so cutting to 18 lines loses just the
    // last cell. The huge row count times 3 columns is 6000000000, beyond 32 bits, and must be
    // refused rather than used to size the table.
    const std::vector<QStringList> faelle = {
        gut.mid(0, 10),       // ends before the counts
        gut.mid(0, 18),       // ends inside the cells
        mit(8, "drei"),       // column count no number
        mit(9, "2000000000"), // huge row count
        mit(8, "0"),          // no columns
        mit(10, "-1"),        // negative memo count
        mit(10, "999999"),    // memo longer than the file
        {QString::fromLatin1("\x01\x02\xff\xfe binary", 12)},
    };
    for (size_t i = 0; i < faelle.size(); ++i) {
        // The target is filled beforehand to show that a refused file leaves it wholly unchanged,
        // even when the error comes after several lines have been read.
        TSystemkostenDatei d = BeispielDatei();
        QString fehler;
        EXPECT_FALSE(SystemkostenDateiLesen(faelle[i], d, fehler)) << i;
        EXPECT_EQ(fehler, QStringLiteral("Ungültige Dateistruktur !")) << i;
        EXPECT_TRUE(Gleich(d, BeispielDatei())) << i;
    }
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("binaer.SSK"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is given because the data begins with a zero byte; built from the literal alone,
    // the array would be empty.
    f.write(QByteArray("\x00\x01\x02\xff\r\n\x00\x00", 8));
    // Closing writes out the buffered bytes before the loader opens the same path.
    f.close();
    TSystemkostenDatei d;
    QString fehler;
    EXPECT_FALSE(SystemkostenDateiLaden(pfad, d, fehler));
    EXPECT_FALSE(SystemkostenDateiLaden(dir.filePath(QStringLiteral("fehlt.SSK")), d, fehler));
}
