/*
 * Computes the empirical distribution of the current sample in `StichEin` and answers queries on
 * it. `EmpirischeVerteilungBerechnen` copies the sample into an `Arbeit`, prepares it, tests its
 * extremes for outliers, derives points and band, and writes them to the data matrix. The moments
 * and the quantile then read those matrix columns together with the limits and tail masses in
 * `StichEin`, so the computation has to run before them. `EmpirAktuell` decides whether mean and
 * variance are summed afresh or taken from the stored values.
 */
#include "empirisch.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "empirpunkte.h"
#include "meldung.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "stringtabelle.h"
#include "zahlentext.h"

#include <algorithm>
#include <cmath>
#include <exception>

// Must be false while `Berechnen` runs, otherwise the moment functions would hand back the
// undefined start values instead of summing.
bool EmpirAktuell = false;
Extended EmpirMittelwert = UndefiniertWert, EmpirVarianz = UndefiniertWert;
Extended EmpirStdAbw = UndefiniertWert, EmpirVarKoeff = UndefiniertWert;
bool AusreisserTestLaeuft = false;
Integer UngruppiertNa = 0, UngruppiertNr = 0, UngruppiertNl = 0;
std::array<Integer, 102> KlassenAusfaelle{}, KlassenRechtsZens{}, KlassenLinksZens{};
std::array<Extended, 102> KlassenLinksAnteil{}, KlassenRechtsAnteil{};
Extended LageNull = 0, SkalaFaktor = 0, RueckSkala = 0;
Extended WeibullForm = 0, WeibullSkala = 0, WeibullMittel = 0;

using namespace empir;

namespace {

// Reads `anzahl` values of column `spalte` (rows 1..anzahl) into `ziel`, sorted ascending.
void SpalteEinlesen(Integer spalte, Integer anzahl, std::vector<Extended>& ziel) {
    const auto n = static_cast<size_t>(std::max<Integer>(anzahl, 0));
    // Row 0 is not part of the sample, so the block copy needs a column height above `n`: 5 values
    // need at least 6 rows. Shorter or missing columns are read cell by cell.
    if (spalte < DatenMatrix->GetMatrixWidth() &&
        n < static_cast<size_t>(DatenMatrix->GetMatrixheight(spalte))) {
        const std::vector<Extended>& von = DatenMatrix->Spalte(spalte);
        ziel.assign(von.begin() + 1, von.begin() + 1 + static_cast<std::ptrdiff_t>(n));
    } else {
        ziel.resize(n);
        for (Integer i = 1; i <= anzahl; ++i)
            ziel[static_cast<size_t>(i - 1)] = DatenMatrix->WertLesen(spalte, i);
    }
    // The sample is mostly sorted already; the check costs one pass, the sort far more.
    if (!std::is_sorted(ziel.begin(), ziel.end())) std::sort(ziel.begin(), ziel.end());
}

// Writes the results of a computation into the data matrix (columns 0, 4..7).
void PunkteSchreiben(const Arbeit& a) {
    const Integer d = a.direktUmfang;
    const Integer iEnd = a.iEnd;
    for (Integer w : {0, 4, 7})
        DatenMatrixSpaltenReset(w, iEnd + 1);
    // The band columns 5 and 6 have their own length, rows 0 to `direktUmfang`, independent of the
    // point count `iEnd`.
    DatenMatrixSpaltenReset(5, d + 1);
    DatenMatrixSpaltenReset(6, d + 1);
    DatenMatrixSchreiben(4, 0, a.e0);
    for (Integer i = 1; i <= iEnd; ++i) {
        const Extended p = a.ergPos[static_cast<size_t>(i)];
        DatenMatrixSchreiben(7, i, p);
        DatenMatrixSchreiben(0, i, p);
        DatenMatrixSchreiben(4, i, a.ergMasse[static_cast<size_t>(i)]);
    }
    for (Integer i = 0; i <= d; ++i) {
        DatenMatrixSchreiben(5, i, a.bandUnten[static_cast<size_t>(i)]);
        DatenMatrixSchreiben(6, i, a.bandOben[static_cast<size_t>(i)]);
    }
}

// Copies the limits and counts of `StichEin` into a fresh computation.
void ArbeitAusStichprobe(Arbeit& a) {
    a.na = StichEin->fNa;
    a.nr = StichEin->fNr;
    a.nl = StichEin->fNl;
    a.ugr = StichEin->fUGr;
    a.ogr = StichEin->fOGr;
    a.stiGen = StichEin->fStiGen;
    a.t0nurAusf = StichEin->fT0nurAusf;
    // The copies come back sorted while the matrix keeps its order. The outlier test relies on
    // this when it takes `front()` and `back()` as smallest and largest value.
    SpalteEinlesen(1, a.na, a.rohA);
    SpalteEinlesen(2, a.nr, a.rohR);
    SpalteEinlesen(3, a.nl, a.rohL);
}

// The outlier test of the largest and the smallest value (at least three events).
void Ausreissertest(const Arbeit& ganz) {
    // Each half removes one extreme value, fits a Weibull distribution to the rest and asks how
    // improbable the removed value is under that fit. `fAusReiExist` becomes 0 for none, 1 for the
    // largest only, -1 for the smallest only and 2 for both.
    StichEin->fAusReiExist = 0;
    StichEin->fAusU = QStringLiteral("(keine)");
    StichEin->fAusO = QStringLiteral("(keine)");
    if (ganz.na < 3) return;
    AusreisserTestLaeuft = true;
    const Extended p = AnalyseVorgabe->fSicherVor;

    Arbeit rest;
    // Largest value: the last event, or the last right-censored value when that is larger.
    {
        rest = ganz;
        Extended a = rest.rohA.back();
        // On a tie the event is removed, not the censored value.
        if (!rest.rohR.empty() && rest.rohR.back() > a) {
            a = rest.rohR.back();
            rest.rohR.pop_back();
            --rest.nr;
        } else {
            rest.rohA.pop_back();
            --rest.na;
        }
        // The removed value still bounds the range of the rest, raised if a left-censored value
        // lies higher.
        rest.ogr = a;
        if (!rest.rohL.empty()) rest.ogr = std::max(rest.ogr, rest.rohL.back());
        if (AusreisserRest(rest)) {
            const WeibullErgebnis fit =
                WeibullAnpassen(rest, rest.ugrSchaetz, 100 / (rest.ogrSchaetz - rest.ugrSchaetz));
            const Extended y = (a - rest.ugrSchaetz) * SkalaFaktor;
            // A value at or below the lower limit gets probability 0, which also keeps a negative
            // base out of `pow`.
            const Extended f = y < 1e-9L ? 0 : 1 - std::exp(-std::pow(y / fit.skala, fit.form));
            // The limit grows with the sample size, because the maximum of many values is
            // naturally large. With p = 0.95 and `umfang` 9 it is 0.95^(1/10), about 0.9949, so
            // the fitted probability below the value must exceed that.
            if (f > std::pow(p, 1 / static_cast<Extended>(rest.umfang + 1))) {
                StichEin->fAusReiExist = 1;
                StichEin->fAusO = ZahlFormatieren(a);
            }
        }
    }
    // Smallest value: the first event, or the first left-censored value when that is smaller.
    {
        // Starts from the full sample again, so the largest value is back in even if it was just
        // flagged.
        rest = ganz;
        Extended r = rest.rohA.front();
        if (!rest.rohL.empty() && rest.rohL.front() < r) {
            r = rest.rohL.front();
            rest.rohL.erase(rest.rohL.begin());
            --rest.nl;
        } else {
            rest.rohA.erase(rest.rohA.begin());
            --rest.na;
        }
        rest.ugr = r;
        if (!rest.rohR.empty()) rest.ugr = std::min(rest.ugr, rest.rohR.front());
        // This fit starts at 0 instead of the estimated lower limit, so the upper limit alone is
        // the divisor and must be positive.
        if (AusreisserRest(rest) && rest.ogrSchaetz > 0) {
            const WeibullErgebnis fit = WeibullAnpassen(rest, 0, 100 / rest.ogrSchaetz);
            const Extended y = r * SkalaFaktor;
            const Extended ueberleben =
                y < 1e-9L ? 1 : std::exp(-std::pow(y / fit.skala, fit.form));
            // Mirror of the upper test using the probability of survival: with the limit 0.9949,
            // less than about 0.0051 of the fitted distribution may lie below the value.
            if (ueberleben > std::pow(p, 1 / static_cast<Extended>(rest.umfang + 1))) {
                StichEin->fAusReiExist = StichEin->fAusReiExist == 1 ? 2 : -1;
                StichEin->fAusU = ZahlFormatieren(r);
            }
        }
    }
    AusreisserTestLaeuft = false;
}

bool Berechnen() {
    EmpirAktuell = false;
    const bool empKonf = AnalyseVorgabe->fEmpKonf;
    EmpirMittelwert = EmpirVarianz = EmpirStdAbw = EmpirVarKoeff = UndefiniertWert;

    Arbeit a;
    ArbeitAusStichprobe(a);
    Vorbereiten(a);
    // An inadmissible status still returns true; the failure shows in `RechenStatus`, in the
    // undefined moments and in `EmpirAktuell` staying false.
    if (!RechenStatusZulaessig()) return true;
    const Integer vorbereitungsStatus = RechenStatus;

    if (a.umfang <= UmfMax && a.na > 0) Ausreissertest(a);
    AusreisserTestLaeuft = false;
    AnalyseVorgabe->fEmpKonf = true;

    Verteilung(a);
    Band(a);
    // A notice from the preparation is put back only if the later steps reported nothing of their
    // own.
    if (RechenStatus == 0) RechenStatus = vorbereitungsStatus;
    Bereich(a);
    // The moments below read the points back from the matrix and the limits from `StichEin`, so
    // both transfers have to come first.
    PunkteSchreiben(a);
    a.inStichprobe();

    // The mean has to precede the variance, whose function also derives the coefficient of
    // variation from `EmpirMittelwert` and `fGroeM`.
    EmpirMittelwert = EmpirErwartungswert();
    EmpirVarianz = EmpirStreuung();
    AnalyseVorgabe->fEmpKonf = empKonf;
    EmpirAktuell = true;
    return true;
}

} // namespace

// Returns false only when an exception ended the computation, which sets status 98. The argument
// is ignored.
bool EmpirischeVerteilungBerechnen(Integer /*wieder*/) {
    StichEin->fWieder = 0;
    StichEin->fUGrSchaetz = StichEin->fUGr;
    StichEin->fOGrSchaetz = StichEin->fOGr;
    bool ok = false;
    try {
        ok = Berechnen();
    } catch (const std::exception&) {
        RechenStatus = 98;
    } catch (...) {
        RechenStatus = 98;
    }
    AusreisserTestLaeuft = false;
    if (ok) P3ErstSetzen();
    StichEin->fWieder = 0;
    return ok;
}

namespace {

// Value in the units of the sample of the point in row i of column 7.
Extended PunktWert(Integer i) {
    // Column 7 holds positions in percent of the estimated range: with limits 200 and 700,
    // position 40 gives 200 + 0.4 * 500 = 400.
    return StichEin->fUGrSchaetz +
           DatenMatrixLesen(7, i) * 0.01L * (StichEin->fOGrSchaetz - StichEin->fUGrSchaetz);
}

// Sums x m and x^2 m over the points and the censored tails.
struct Momente {
    Extended s1 = 0, s2 = 0;
    Extended rechts = 0, links = 0; // tail contributions of the mean
};

Momente MomenteSummieren() {
    Momente m;
    // Row 1 and the last two rows are left out; the mass in the tails is added separately below.
    for (Integer i = 2; i <= StichEin->fIEnd - 2; ++i) {
        const Extended x = PunktWert(i);
        const Extended masse = DatenMatrixLesen(4, i);
        m.s1 += x * masse;
        m.s2 += x * x * masse;
    }
    // The whole right tail mass is placed at the largest right-censored value. With 800 and `fEn`
    // 0.1 it adds 80 to `s1` and 64000 to `s2`. The column is scanned because the matrix need not
    // be sorted.
    if (StichEin->fNr > 0) {
        Extended x = DatenMatrixLesen(2, 1);
        for (Integer i = 2; i <= StichEin->fNr; ++i)
            x = std::max(x, DatenMatrixLesen(2, i));
        m.rechts = x * StichEin->fEn;
        m.s1 += m.rechts;
        m.s2 += x * m.rechts;
    }
    // Likewise the left tail mass `fE0` sits at the smallest left-censored value.
    if (StichEin->fNl > 0) {
        Extended x = DatenMatrixLesen(3, 1);
        for (Integer i = 2; i <= StichEin->fNl; ++i)
            x = std::min(x, DatenMatrixLesen(3, i));
        m.links = x * StichEin->fE0;
        m.s1 += m.links;
        m.s2 += x * m.links;
    }
    return m;
}

} // namespace

Extended EmpirErwartungswert() {
    if (EmpirAktuell) return EmpirMittelwert;
    if (StichEin->fNa <= 0) {
        EmpirMittelwert = UndefiniertWert;
        return StatusFehler(99);
    }
    EmpirRech->fGroeM = u' ';
    const Momente m = MomenteSummieren();
    // Right-censored units fail later than assumed, so the true mean is larger ('>');
    // left-censored ones pull it down ('<'). The larger contribution decides, and equal ones give
    // '>'.
    if (m.rechts + m.links > 1e-9L) EmpirRech->fGroeM = m.rechts < m.links ? u'<' : u'>';
    return m.s1;
}

Extended EmpirStreuung() {
    if (EmpirAktuell) return EmpirVarianz;
    EmpirVarianz = EmpirStdAbw = EmpirVarKoeff = UndefiniertWert;
    if (StichEin->fNa <= 0) return StatusFehler(99);
    EmpirRech->fGroeV = u' ';
    Extended letztesA = DatenMatrixLesen(1, 1), erstesA = letztesA;
    for (Integer i = 2; i <= StichEin->fNa; ++i) {
        letztesA = std::max(letztesA, DatenMatrixLesen(1, i));
        erstesA = std::min(erstesA, DatenMatrixLesen(1, i));
    }
    // A censored value outside the range of the events means the true spread is larger than
    // computed, on either side.
    for (Integer i = 1; i <= StichEin->fNr; ++i)
        if (DatenMatrixLesen(2, i) > letztesA) EmpirRech->fGroeV = u'>';
    for (Integer i = 1; i <= StichEin->fNl; ++i)
        if (DatenMatrixLesen(3, i) < erstesA) EmpirRech->fGroeV = u'>';
    const Integer n = StichEin->fUmfang;
    if (n < 2) return UndefiniertWert;
    const Momente m = MomenteSummieren();
    // Converts to the sample variance: `s1` 10, `s2` 104 and n = 5 give 4 * 5 / 4 = 5. Rounding
    // can push the difference below zero, which would break the square root.
    const Extended v = std::max<Extended>(0, (m.s2 - m.s1 * m.s1) * n / (n - 1));
    EmpirVarianz = v;
    EmpirStdAbw = std::sqrt(v);
    // The coefficient is given only for a nonzero mean and when neither mean nor variance is a
    // mere bound.
    if (!WertUndefiniert(EmpirMittelwert) && EmpirMittelwert != 0 && EmpirRech->fGroeM == u' ' &&
        EmpirRech->fGroeV == u' ')
        EmpirVarKoeff = EmpirStdAbw / EmpirMittelwert;
    return v;
}

Extended EmpirStandardabweichung() {
    return EmpirAktuell ? EmpirStdAbw : UndefiniertWert;
}

Extended EmpirVariationskoeffizient() {
    return EmpirAktuell ? EmpirVarKoeff : UndefiniertWert;
}

Extended EmpirSpannweite() {
    // These start values require `UndefiniertWert` to lie below every real value and its negation
    // above.
    Extended gross = UndefiniertWert, klein = -UndefiniertWert;
    bool gefunden = false;
    const Integer anzahl[4] = {0, StichEin->fNa, StichEin->fNr, StichEin->fNl};
    for (Integer s = 1; s <= 3; ++s)
        for (Integer i = 1; i <= anzahl[s]; ++i) {
            const Extended x = DatenMatrixLesen(s, i);
            gross = std::max(gross, x);
            klein = std::min(klein, x);
            gefunden = true;
        }
    if (!gefunden) return UndefiniertWert - 1e301L;
    return gross - klein;
}

Extended EmpirQuantil(Extended p) {
    EmpirRech->fGroeQ = u' ';
    // Written as a negation so that a NaN is refused too.
    if (!(p > 1e-14L && p < 0.99999999999999L)) return StatusFehler(96);
    if (StichEin->fNa <= 0) return StatusFehler(99);
    // Within the left-censored mass only an upper bound is known, so the first point is returned
    // with '<'.
    if (p <= StichEin->fE0) {
        EmpirRech->fGroeQ = u'<';
        return PunktWert(2);
    }
    Extended summe = StichEin->fE0;
    for (Integer i = 2; i <= StichEin->fIEnd - 2; ++i) {
        summe += DatenMatrixLesen(4, i);
        // The tolerance keeps rounding in the sum from skipping to the next point. With `fE0` 0.1
        // and masses 0.2 and 0.3, p = 0.25 stops at the first point, where the sum is 0.3.
        if (KleinerGleichTol(p, summe)) return PunktWert(i);
    }
    EmpirRech->fGroeQ = u'>';
    return StichEin->fOGr;
}

// Resets an admissible status to 0, so a caller needing the notice must read it beforehand. Codes
// 3 and 11 fail without a message.
bool StatusKontrolle() {
    if (RechenStatusZulaessig()) {
        RechenStatus = 0;
        return true;
    }
    if (RechenStatus != 3 && RechenStatus != 11) Meldung(EmpirFehlerText(RechenStatus), 1);
    return false;
}

QString EmpirFehlerText(Integer code) {
    if (code == 0) return QString();
    QString text = StatusText(code);
    // The fallback text applies only to code 999, and only if the status table has no entry for
    // it.
    if (text.isEmpty() && code == 999) text = StringTabellenText("Fehler bei EmpirVer");
    return text;
}

QString AusreisserText() {
    switch (StichEin->fAusReiExist) {
    case 0:
        return StringTabellenText("Keine Ausreißer erkennbar");
    case 1:
        return StatusText(71);
    case 2:
        return StatusText(72);
    case -1:
        return StatusText(70);
    default:
        return QString();
    }
}
