/*
 * Turns the texts and option choices of an input form into a calculation record and decides
 * whether that record may be calculated. `SystemZuvVorgabenLesen` first reads every needed text,
 * then runs the rules over the filled record, and finally derives element failure probabilities
 * from the distributions. Messages go to one shared list, whose growth also tells the reader that
 * a text was unreadable. The simulation's time limit and safety level are passed on through global
 * state, and the safety level has to be set before the rules run. `RelsysAnsichtBestimmen` works
 * out separately which inputs an option choice shows and which options it forces.
 */
#include "relsysregeln.h"

#include "analyseobjekte.h"
#include "parameterbereiche.h"
#include "ppmumrechnung.h"
#include "relsyssimulation.h"
#include "undefiniert.h"
#include "verteilungen.h"
#include "zahlformat.h"

#include <cmath>

namespace {

// Cause and requirement of each rule.
struct TRegel {
    // Key used by `Melden`; it must not be 0, which stands for "no rule failed".
    int code;
    // Texts ending in "von Element " get the element number appended, so their trailing blank is
    // needed.
    const char16_t* ursache;
    const char16_t* forderung;
};

// Entries are found by code, not by position. A code used twice would print both entries; a code
// without an entry would still count as a failure but print no cause.
const TRegel Regeln[] = {
    {5, u"Anzahl der Simulationen", u"1000 <= Anz <= 10000000"},
    {1, u"Variable n", u"n > 0"},
    {2, u"Variable k", u"k > 0   und   k <= n"},
    {13, u"t für Verteilungsfunktion", u"t >= 0.0"},
    {10, u"Sicherheit für Ersatzteilbedarf ", u"0.001< Sicherheit < 0.999"},
    {3, u"Parameter der Lebensdauerverteilung (Exponential)", u"0.0 < P1  und  0.0 <= P3"},
    {4, u"Parameter der Lebensdauerverteilung (Weibull)", u"0.01 < P1 < 300.0  und  0.01 < P2  und  0.0 <= P3"},
    {7, u"Parameter der Lebensdauerverteilung (Exponential) von Element ", u"0.0 < P1  und  0.0 <= P3"},
    {8, u"Parameter der Lebensdauerverteilung (Weibull) von Element ",
     u"0.01 < P1 < 300.0  und  0.01 < P2  und  0.0 <= P3"},
    {11, u"Elementeausfallwahrscheinlichkeit p", u"0.0 <= p <= 1.0"},
    {12, u"Elementeausfallwahrscheinlichkeit p von Element ", u"0.0 <= p <= 1.0"},
    {15, u"Kalte Reserve / Verteilungsfunktion", u"Vorgabe von Verteilungsfunktionen bei k<n "},
    {16, u"Kalte Reserve / gleiche Verteilungen", u"Vorgabe identischer Verteilungen bei k<n "},
    {17, u"Kalte Reserve / Exponentialverteilung", u"Vorgabe von Exponentialverteilungen bei k>1"},
    {18, u"Mit Reparatur / Reparaturzeit", u"Reparaturzeit bei k<n muss positiv sein"},
    {19, u"Mit Reparatur / Verteilungsfunktion", u"Vorgabe von Verteilungsfunktionen bei k<n"},
    {20, u"Mit Reparatur / Verteilungsfunktion", u"Vorgabe identischer Verteilungen bei k<n"},
    {21, u"Mit Reparatur / Verteilungsfunktion", u"Vorgabe von Exponentialverteilungen bei k<n"},
    {22, u"Mit Reparatur / Verteilungsparameter P3", u"Parameter P3=0 bei k<n"},
    {23, u"Mit Reparatur / zu große Laufzeit", u"n-k darf nicht größer als 15 sein"},
    {24, u"Mit Reparatur / zu große Laufzeit", u"n darf nicht größer als 30 sein"},
    {27, u"Parameter der Reparaturverteilung (Einpunkt))", u"0.0 < P1"},
    {28, u"Parameter der Reparaturverteilung (Exponential)", u"0.0 < P1  und  0.0 <= P3"},
    {29, u"Parameter der Reparaturverteilung (Weibull)", u"0.01 < P1 < 300.0  und  0.01 < P2  und  0.0 <= P3"},
    {25, u"Common Cause Failure, Beta-Faktor", u"0.0 <= ß <= 1.0"},
};

// Shared by every unreadable text, so the wording of these lines is the same throughout.
QString Ungueltig(const QString& name) {
    return QStringLiteral("Vorgabe für ") + name + QStringLiteral(" ist ungültig");
}

// A whole number from 1 to `hoechstens`; otherwise the invalid line and 0.
Integer GanzzahlLesen(const QString& text, const QString& name, Integer hoechstens, QStringList& memo) {
    bool ok = false;
    const qlonglong wert = text.trimmed().toLongLong(&ok);
    if (ok && wert >= 1 && wert <= hoechstens) return Integer(wert);
    memo << Ungueltig(name);
    // With n = 20000 the invalid line is added and 20000 returned, so the rule "n > 0" does not
    // fail as well. The clamp keeps huge numbers within 32 bits.
    return ok && wert >= 1 ? Integer(std::min<qlonglong>(wert, INT32_MAX)) : 0;
}

// A number; "ohne" gives the undefined value, a text that is no number the invalid line and 0.
Extended GleitzahlLesen(const QString& text, const QString& name, QStringList& memo) {
    if (text.trimmed() == QStringLiteral("ohne")) return UndefiniertWert;
    Extended wert = 0;
    // Beyond the double range (1e4000 is an Extended) no input is meant seriously.
    if (TextInGleit(text, wert) && std::fabs(wert) <= 1e300L) return wert;
    // The returned 0 may satisfy every rule, so this line in `memo` is what makes the whole input
    // fail.
    memo << Ungueltig(name);
    return 0;
}

// The type number of a long distribution name among 1..40; 0 for none.
Integer VerteilungsTypNummer(const QString& text) {
    // The name must match exactly. Types other than 1 and 2 can be returned here; rule 7 rejects
    // them later.
    for (Integer typ = 1; typ <= 40; ++typ)
        if (VerteilungsTypText(typ) == text) return typ;
    return 0;
}

// A lifetime distribution's parameters are admissible (and its location not negative).
bool LebensdauerZulaessig(const TRelsysParameter_Aus& p) {
    // The comparison is false for a NaN location, which therefore counts as inadmissible.
    return ParameterZulaessig(p.A_vtyp, p.PA1, p.PA2) && p.PA3 >= 0;
}

// Every type other than 1 is evaluated as Weibull, so the type has to be settled before the call.
// Note the differing argument order: the exponential takes rate, location, time.
Extended VerteilungBeiT(const TRelsysParameter_Aus& p, Extended t) {
    return p.A_vtyp == 1 ? ExpVerteilung(p.PA1, p.PA3, t) : WeibullVerteilung(p.PA1, p.PA2, p.PA3, t);
}

// The failed rules, in the order of the table, with the element number where one belongs.
class TRegelPruefung {
public:
    // Keeps a reference to the list, which must outlive this object.
    explicit TRegelPruefung(QStringList& memo) : memo_(memo) {}
    void Melden(int code, Integer element = 0) {
        // The heading appears once, ahead of the first failed rule, because `letzte_` is still 0
        // only then.
        if (letzte_ == 0) memo_ << QStringLiteral("Fehlerhafte Analysevorgaben:");
        letzte_ = code;
        for (const TRegel& r : Regeln) {
            if (r.code != code) continue;
            QString ursache = QStringLiteral("     ") + QString::fromUtf16(r.ursache);
            if (element > 0) ursache += QString::number(element);
            memo_ << ursache << QStringLiteral("     Forderung: ") + QString::fromUtf16(r.forderung) << QString();
        }
    }
    // The code reported most recently, or 0 when no rule has failed.
    int Letzte() const { return letzte_; }

private:
    QStringList& memo_;
    int letzte_ = 0;
};

// Fills the record from the texts that the options make relevant and leaves the judgement to
// `Pruefen`. The options are taken as given, not forced here. `Rep_Zeit` and `ccf_Fak` keep their
// earlier values when their option is off, and the rules do not look at them then.
void Lesen(const TRelsysEingabe& e, TRelsysvorgaben& v, QStringList& memo) {
    const TRelsysOptionen& o = e.optionen;
    // A global of the simulation, set on every read, even when the mathematical model is chosen.
    SimulationsZeitlimit = e.zeitlimit;
    v.Ber_Art = o.berechnung;
    // The model needs no runs, so the fixed 1000 simply satisfies rule 5 and a leftover text in
    // the field is not reported.
    v.AnzSim = o.berechnung == 1 ? GanzzahlLesen(e.simAnzahl, QStringLiteral("Anzahl Simulationen"), INT32_MAX, memo)
                                 : 1000;
    v.k_Anz = GanzzahlLesen(e.k, QStringLiteral("k"), RelsysGroessteElementzahl, memo);
    v.n_Anz = GanzzahlLesen(e.n, QStringLiteral("n"), RelsysGroessteElementzahl, memo);
    // Read even when probabilities are entered directly, so rule 13 applies to it in that case
    // too.
    v.t_Vor = GleitzahlLesen(e.t, QStringLiteral("t"), memo);
    v.ld_merkmal_text = e.ldMerkmal;
    v.Wkt_VorArt = o.vorgabeArt;
    v.Wkt_Art = o.werteArt;
    v.Par_Art = o.parameterArt;
    v.Red_Art = o.redundanz;
    v.Rep_Art = o.reparatur;
    v.Rep_Folg = o.repFolge;
    // Cleared first, so that a parameter the chosen repair type does not read is 0 and not left
    // from an earlier calculation.
    v.Par_Rep = {};
    if (o.reparatur == 1) {
        if (o.berechnung == 0) {
            v.Rep_Zeit = GleitzahlLesen(e.repZeit, QStringLiteral("Reparaturzeit T"), memo);
        } else {
            v.Par_Rep.R_vtyp = e.repTyp;
            v.Par_Rep.PR1 = GleitzahlLesen(e.repP1, QStringLiteral("Parameter 1 Rep.Zeit"), memo);
            if (e.repTyp == 2) v.Par_Rep.PR2 = GleitzahlLesen(e.repP2, QStringLiteral("Parameter 2 Rep. Zeit"), memo);
            if (e.repP3Sichtbar) v.Par_Rep.PR3 = GleitzahlLesen(e.repP3, QStringLiteral("Parameter 3 Rep. Zeit"), memo);
        }
    }
    v.ccf_Art = o.ccf;
    if (o.ccf == 1) v.ccf_Fak = GleitzahlLesen(e.beta, QStringLiteral("CCF-Anteil beta"), memo);
    // `GanzzahlLesen` can return a rejected n far above the limit; without this bound, a typed
    // 2000000000 would size the arrays below.
    const Integer n = std::max<Integer>(0, std::min(v.n_Anz, RelsysGroessteElementzahl));
    v.Wkt_Einz.clear();
    v.Par_Einz.clear();
    if (o.vorgabeArt == 0) {
        if (o.werteArt == 0) {
            v.Wkt_Alle = GleitzahlLesen(e.wktAlle, QStringLiteral("Ausfallwahrscheinlichkeit Elemente"), memo);
        } else {
            // One entry more than elements, because elements count from 1 and entry 0 stays
            // unused.
            v.Wkt_Einz.assign(size_t(n) + 1, 0);
            for (Integer i = 1; i <= n; ++i)
                v.Wkt_Einz[size_t(i)] = GleitzahlLesen(e.wktEinz.value(i - 1),
                                                       QStringLiteral("Element %1: Ausfallwahrscheinlichkeit").arg(i), memo);
        }
    } else if (o.parameterArt == 0) {
        // The choice between shared and individual probabilities belongs to direct entry; here the
        // kind of distribution decides it, so a leftover option is overwritten.
        v.Wkt_Art = 0;
        v.Par_Aus.A_vtyp = e.typ;
        v.Par_Aus.PA1 = GleitzahlLesen(e.p1, QStringLiteral("Parameter 1"), memo);
        // The exponential has no second parameter, so its text is not read and cannot cause a
        // message.
        v.Par_Aus.PA2 = e.typ == 2 ? GleitzahlLesen(e.p2, QStringLiteral("Parameter 2"), memo) : 0;
        v.Par_Aus.PA3 = GleitzahlLesen(e.p3, QStringLiteral("Parameter 3"), memo);
    } else {
        v.Wkt_Art = 1;
        // Only sized here; `SystemZuvVorgabenLesen` fills in the probabilities once the parameters
        // have been checked.
        v.Wkt_Einz.assign(size_t(n) + 1, 0);
        v.Par_Einz.assign(size_t(n) + 1, {});
        for (Integer i = 1; i <= n; ++i) {
            // A missing grid row is treated as an empty one, so every element up to n still gets
            // its own check.
            const TRelsysGridZeile z = size_t(i) <= e.zeilen.size() ? e.zeilen[size_t(i - 1)] : TRelsysGridZeile{};
            TRelsysParameter_Aus& p = v.Par_Einz[size_t(i)];
            const QString name = QStringLiteral("Element %1: Parameter ").arg(i);
            p.A_vtyp = VerteilungsTypNummer(z.typ);
            p.PA1 = GleitzahlLesen(z.p1, name + u'1', memo);
            p.PA2 = p.A_vtyp == 2 ? GleitzahlLesen(z.p2, name + u'2', memo) : 0;
            p.PA3 = GleitzahlLesen(z.p3, name + u'3', memo);
        }
    }
}

// Runs the rules in the order of the table, which makes the messages appear in that order. Range
// tests are mostly written as a negated "is valid", so that a NaN fails them. Every violated rule
// is reported, not just the first.
void Pruefen(const TRelsysvorgaben& v, TRegelPruefung& p) {
    const Integer k = v.k_Anz, n = v.n_Anz;
    const bool verteilung = v.Wkt_VorArt == 1, einzeln = v.Par_Art == 1, modell = v.Ber_Art == 0;
    // The rules on reserves and repair below apply only for k < n; with k = n there is no spare
    // element.
    const bool kKleinerN = k < n, reparatur = v.Rep_Art == 1;
    if (v.AnzSim < 1000 || v.AnzSim > 10000000) p.Melden(5);
    if (n < 1) p.Melden(1);
    if (k < 1 || n < k) p.Melden(2);
    if (!(v.t_Vor >= 0)) p.Melden(13);
    // The safety level is read, and matters, only for a simulation with repair.
    if (reparatur && !modell && !(ErneuRech->fSicherErneu >= 0.001L && ErneuRech->fSicherErneu <= 0.999L))
        p.Melden(10);
    if (verteilung && !einzeln) {
        if (v.Par_Aus.A_vtyp == 1 && !LebensdauerZulaessig(v.Par_Aus)) p.Melden(3);
        if (v.Par_Aus.A_vtyp == 2 && !LebensdauerZulaessig(v.Par_Aus)) p.Melden(4);
    }
    if (verteilung && einzeln && !reparatur)
        for (Integer i = 1; i < Integer(v.Par_Einz.size()); ++i) {
            const TRelsysParameter_Aus& par = v.Par_Einz[size_t(i)];
            // A row without a known type counts as an inadmissible exponential.
            if (par.A_vtyp != 2 && (par.A_vtyp != 1 || !LebensdauerZulaessig(par))) p.Melden(7, i);
            // Together with the test above, a row can fail rule 7 or rule 8, but not both.
            if (par.A_vtyp == 2 && !LebensdauerZulaessig(par)) p.Melden(8, i);
        }
    // Probabilities are checked only when entered directly; those derived from distributions are
    // computed after the rules have run.
    if (!verteilung && v.Wkt_Art == 0 && !(v.Wkt_Alle >= 0 && v.Wkt_Alle <= 1)) p.Melden(11);
    if (!verteilung && v.Wkt_Art == 1)
        for (Integer i = 1; i < Integer(v.Wkt_Einz.size()); ++i)
            if (!(v.Wkt_Einz[size_t(i)] >= 0 && v.Wkt_Einz[size_t(i)] <= 1)) p.Melden(12, i);
    if (!reparatur && kKleinerN && v.Red_Art == 1) {
        if (!verteilung) p.Melden(15);
        if (verteilung && einzeln) p.Melden(16);
        // With k = 1 the elements live one after another, so the system life is a sum of lives
        // that `FaltungBerechnen` can handle for Weibull. With several running at once only the
        // exponential remains.
        if (verteilung && !einzeln && k > 1 && v.Par_Aus.A_vtyp != 1) p.Melden(17);
    }
    if (reparatur && kKleinerN) {
        if (modell && !(v.Rep_Zeit >= 0)) p.Melden(18);
        if (!verteilung) p.Melden(19);
        if (verteilung && einzeln) p.Melden(20);
        // The Markov model works with constant rates, so it needs the exponential distribution
        // and, by the next rule, a location of 0. The simulation is exempt from both.
        if (modell && verteilung && !einzeln && v.Par_Aus.A_vtyp != 1) p.Melden(21);
        if (modell && verteilung && !einzeln && v.Par_Aus.PA3 > 0) p.Melden(22);
        // The two limits act separately: n = 20, k = 4 fails this one with 16 spares, while n =
        // 31, k = 30 fails only the next. They hold for model and simulation alike.
        if (n - k > 15) p.Melden(23);
        if (n > 30) p.Melden(24);
    }
    // Unlike the repair rules above, these also apply for k = n.
    if (reparatur && !modell) {
        const TRelsysParameter_Rep& r = v.Par_Rep;
        if (r.R_vtyp == 0 && !(r.PR1 >= 0 && r.PR3 >= 0)) p.Melden(27);
        if (r.R_vtyp == 1 && !(ParameterZulaessig(1, r.PR1, r.PR2) && r.PR3 >= 0)) p.Melden(28);
        if (r.R_vtyp == 2 && !(ParameterZulaessig(2, r.PR1, r.PR2) && r.PR3 >= 0)) p.Melden(29);
    }
    if (v.ccf_Art == 1 && !(v.ccf_Fak >= 0 && v.ccf_Fak <= 1)) p.Melden(25);
}

} // namespace

// Decides in two stages: options that the choice rules out are first overwritten in the returned
// copy, then visibility is derived from the corrected values. Reading the inputs does not call
// this function.
TRelsysAnsicht RelsysAnsichtBestimmen(const TRelsysOptionen& o, Integer k, Integer n) {
    TRelsysAnsicht a;
    a.optionen = o;
    // A reference into the result, so each forced value is both returned and seen by the lines
    // below.
    TRelsysOptionen& f = a.optionen;
    const bool modell = o.berechnung == 0, reparatur = o.reparatur == 1, kalt = o.redundanz == 1;
    a.simAnzahl = !modell;
    a.beta = o.ccf == 1;
    a.parameterArtAktiv = modell && !reparatur && !kalt;
    if (!a.parameterArtAktiv) f.parameterArt = 0;
    a.repFolge = reparatur;
    a.repZeit = reparatur && modell;
    a.repVerteilung = reparatur && !modell;
    a.sicherheit = reparatur && !modell;
    a.vorgabeArtAktiv = !kalt && modell && !reparatur;
    // Cold reserve, repair and simulation all need distributions. With a cold reserve and direct
    // entry chosen, the option becomes 1, so the distribution fields and the mission time are
    // shown.
    if (!a.vorgabeArtAktiv) f.vorgabeArt = 1;
    // Depends on k but not on n, whereas rules 17 and 21 reject other distributions only for k <
    // n.
    a.nurExponential = (kalt && k > 1 && modell) || (reparatur && modell);
    (void)n;
    // Must follow the forcing of `vorgabeArt`; taken from `o`, it could show probability fields
    // for a cold reserve.
    const bool direkt = f.vorgabeArt == 0;
    a.werteArt = direkt;
    a.wktAlle = direkt && f.werteArt == 0;
    a.wktGrid = direkt && f.werteArt == 1;
    a.parameterArt = !direkt;
    a.parameterAlle = !direkt && f.parameterArt == 0;
    a.parameterGrid = !direkt && f.parameterArt == 1;
    a.tAktiv = !direkt;
    return a;
}

// Sets k and n even when it returns false. An unreadable text yields its own line and the combined
// one; k = 5, n = 4 yields only the combined one.
bool ElementanzahlenLesen(const QString& kText, const QString& nText, Integer& k, Integer& n, QStringList& memo) {
    k = GanzzahlLesen(kText, QStringLiteral("k"), RelsysGroessteElementzahl, memo);
    n = GanzzahlLesen(nText, QStringLiteral("n"), RelsysGroessteElementzahl, memo);
    // The upper limits are tested again because `GanzzahlLesen` passes an oversized number
    // through.
    const bool gueltig = k >= 1 && n >= 1 && n >= k && k <= RelsysGroessteElementzahl && n <= RelsysGroessteElementzahl;
    if (!gueltig) memo << Ungueltig(QStringLiteral(" k und/oder n "));
    return gueltig;
}

bool SystemZuvVorgabenLesen(const TRelsysEingabe& e, TRelsysvorgaben& v, QStringList& memo) {
    // `memo` may already hold earlier lines, so success is judged by growth from here, not by
    // whether it is empty.
    const qsizetype zeilenVorher = memo.size();
    Lesen(e, v, memo);
    const bool sicherheitNoetig = e.optionen.reparatur == 1 && e.optionen.berechnung == 1;
    if (sicherheitNoetig) {
        Extended s = 0;
        if (!TextInGleit(e.sicherheit, s) || !(std::fabs(s) <= 1e300L)) {
            memo << Ungueltig(QStringLiteral("Sicherheit"));
            // A value of 0 also fails rule 10, so an unreadable safety level brings both the
            // invalid line and the rule's requirement.
            s = 0;
        }
        // Must happen before `Pruefen`, which reads the level from this global and would otherwise
        // test the one left from an earlier run.
        ErneuRech->fSicherErneu = s;
    }
    TRegelPruefung pruefung(memo);
    Pruefen(v, pruefung);
    const int letzte = pruefung.Letzte();
    if (v.Wkt_VorArt == 1) {
        if (v.Par_Art == 0 && letzte != 3 && letzte != 4 && letzte != 13) {
            v.Wkt_Alle = VerteilungBeiT(v.Par_Aus, v.t_Vor);
        } else if (v.Par_Art == 1 && v.Rep_Art == 0 && letzte != 7 && letzte != 8) {
            // Both arrays were sized to n + 1 in `Lesen`, so one index serves both; entry 0 is
            // skipped.
            for (size_t i = 1; i < v.Par_Einz.size(); ++i) v.Wkt_Einz[i] = VerteilungBeiT(v.Par_Einz[i], v.t_Vor);
        }
    }
    // An unreadable text fails the inputs too, even where its stand-in 0 passes every rule.
    if (letzte != 0 || memo.size() > zeilenVorher) return false;
    // Reached only if neither reading nor checking added a line, so this message never follows an
    // error of the same call.
    memo << QStringLiteral("Analysevorgaben sind fehlerfrei") << QString();
    return true;
}

// On false, `lambda` holds no usable rate.
bool RelsysAusfallRate(Extended zuver, Extended t, Extended& lambda) {
    if (WertUndefiniert(zuver)) return false;
    Integer fc = 0;
    // `Ftolam` is given the failure probability, not the reliability: R = 0.9 at t = 365 is passed
    // as 0.1, and -ln(0.9)/365 is about 0.000289. A nonzero `fc` means no rate was found.
    lambda = Ftolam(fc, 1 - zuver, t, 1);
    return fc == 0;
}
