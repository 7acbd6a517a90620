// Backward and forward recurrence times at a reference time, task availability, and the
// instantaneous and interval availability of a renewal process with restoration.

#include "erneuerungshilfen.h"
#include "erneuerungsrechnung.h"
#include "rechenstatus.h"
#include "undefiniert.h"

#include <algorithm>
#include <cmath>

using namespace erneuerung;

namespace {

// Highest table index, so a table has 201 entries. The recurrence grids put their horizon at index
// 199, the availability grids at index 200.
constexpr Integer kPunkte = 200;

// Reliability 1 - c * (running trapezoid integral of the density), c so that the integral
// up to point 200 equals `masse`.
void UeberlebenAufbauen(ListMatrix& ziel, const ListMatrix& dichte, Extended schritt,
                        Extended masse) {
    ListeAnlegen(ziel, true, kPunkte);
    std::vector<Extended> integral(kPunkte + 1, 0);
    for (Integer i = 1; i <= kPunkte; ++i)
        integral[size_t(i)] =
            integral[size_t(i - 1)] + schritt * (Wert(dichte, i - 1) + Wert(dichte, i)) / 2;
    // Scaling takes the discretisation error out of the tail: an integral of 0.98 with mass 1
    // gives c = 1.0204, and the table ends at 0. A mass of 0.9 leaves 0.1 at the end. With a zero
    // integral the table stays at 1 throughout.
    const Extended c = integral[kPunkte] != 0 ? masse / integral[kPunkte] : 1;
    for (Integer i = 0; i <= kPunkte; ++i)
        ListeWertSchreiben(ziel, i, 1 - c * integral[size_t(i)]);
}

// Table value at time t of a table with index 0 at `unten`: `vorher` before it, the last
// value beyond it.
Extended TabellenWert(const ListMatrix& l, Extended unten, Extended schritt, Extended t,
                      Extended vorher) {
    if (t < unten) return vorher;
    // Without a positive step the table is a single jump at its lower limit, so its last value
    // applies at once.
    if (!(schritt > 0)) return Wert(l, Letzter(l));
    return InterpoliertHaltend(l, (t - unten) / schritt);
}

// Linear interpolation at t/schritt; from index 200 on the last interval is extended.
Extended TabelleLesen(const ListMatrix& l, Extended t, Extended schritt, bool letzterWert) {
    if (l.empty() || !(schritt > 0)) return UndefiniertWert;
    const Extended x = t / schritt;
    // Also keeps i + 1 inside the table further down. At x = 202 the extension adds three times
    // the last difference to entry 199; where entry 200 repeats entry 199 it is flat.
    if (x >= kPunkte) {
        if (letzterWert) return Wert(l, kPunkte);
        return Wert(l, kPunkte - 1) + (Wert(l, kPunkte) - Wert(l, kPunkte - 1)) * (x - 199);
    }
    const Integer i = static_cast<Integer>(std::floor(x));
    return Wert(l, i) + (Wert(l, i + 1) - Wert(l, i)) * (x - i);
}

} // namespace

// Tabulates both recurrence distributions in two renewal runs, Variante 0 for the restoration
// share at the reference time and Variante 1 for the densities. A reference time inside the
// horizon gets the finite form, otherwise the steady-state form applies. The drawing limit in the
// presets is overwritten on the way; after the finite form it stands at the caller's horizon plus
// t0, so a caller that needs its own limit has to keep it.
void TErneuerungsRechnung::RekurrenzRechnen() {
    if (!RechenStatusZulaessig()) return;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    TErneuRech& er = *ErneuRech;
    const Extended aufrufHorizont = av.fOGrZeich;
    const Extended t0 = av.fRekurZeit;
    ListeAnlegen(RueckwaertsRekurrenz, true, kPunkte);
    ListeAnlegen(VorwaertsRekurrenz, true, kPunkte);
    ListeAnlegen(UeberlebenF, true, kPunkte);
    ListeAnlegen(VerteilungF1, true, kPunkte);

    Variante = 0;
    Durchgang = 1;
    ErneuerungsLauf();
    if (!RechenStatusZulaessig()) return;
    // Renewals expected within one mean restoration time after t0, capped at 1 because the value
    // serves as a probability. It is read before the second run, which works on the other variant.
    er.fP0 = std::min<Extended>(1, ErneuerungsfunktionWert(0, t0 + er.fEWRep) -
                                       ErneuerungsfunktionWert(0, t0));
    Variante = 1;
    ErneuerungsLauf();
    if (!RechenStatusZulaessig()) return;
    const Extended mu = Zyklusmittel;
    // Long-run share of time in restoration: a mean life of 90 in a cycle of 100 gives 0.1.
    // VerfuegbarkeitRechnen stores the complement, 0.9, in the same field, so its meaning depends
    // on which of the two ran last.
    er.fDauerVer = 1 - er.fEWErneu / mu;
    er.fRekAsym = false;

    if (t0 <= Horizont && FrageKopie != 10) {
        // Finite form: the process started at 0 and is looked at t0.
        av.fOGrZeich = t0 + er.fEWRep;
        // Index 199 falls on t0 itself: t0 = 398 gives a step of 2.
        er.frukdif = t0 / 199;
        UeberlebenAufbauen(UeberlebenF, DichteF, SchrittF, MasseF);
        ListMatrix ueberlebenF1;
        UeberlebenAufbauen(ueberlebenF1, DichteF1, SchrittF1, MasseF1);
        // Reads the member table at call time. After UeberlebenF is rebuilt for the forward table,
        // the same lambda returns the new values.
        auto rF = [&](Extended y) {
            return TabellenWert(UeberlebenF, UntergrenzeF, SchrittF, y, 1);
        };
        const Extended d = er.frukdif;
        ListMatrix& rw = RueckwaertsRekurrenz;
        ListeWertSchreiben(rw, 0, 0);
        // Running trapezoid of h(t0 - y) R_F(y) over y = 0 .. x_k.
        Extended vorher = ErneuerungsdichteWert(t0) * rF(0);
        Extended summe = 0;
        for (Integer k = 1; k <= 199; ++k) {
            // A restart at t0 - y that has survived for y contributes to the time since the last
            // restart being y.
            const Extended jetzt = ErneuerungsdichteWert(t0 - k * d) * rF(k * d);
            summe += d * (vorher + jetzt) / 2;
            vorher = jetzt;
            ListeWertSchreiben(rw, k, summe);
        }
        ListeWertSchreiben(rw, 200, Wert(rw, 199));
        // The restoration pass shifted F1 by the mean restoration time; R_F1 is the unshifted.
        const Extended r1 = TabellenWert(ueberlebenF1, UntergrenzeF1 - er.fEWRep, SchrittF1, t0, 1);
        const Extended p199 = Wert(rw, 199);
        // Chosen so that the table ends at 1 - r1. With r1 = 0.2, fP0 = 0.1 and p199 = 0.68, v is
        // 1.029 and the table runs from 0.1 to 0.8. The missing 0.2 belongs to objects still in
        // their first life, whose age is exactly t0. The forward table uses the same v.
        const Extended v = p199 > 0 ? std::max<Extended>(0, (1 - r1 - er.fP0) / p199) : 0;
        for (Integer k = 0; k <= kPunkte; ++k)
            ListeWertSchreiben(rw, k, v * Wert(rw, k) + er.fP0);

        // Forward table over the caller's horizon.
        av.fOGrZeich = aufrufHorizont + t0;
        er.fvordif = aufrufHorizont / 199;
        // The forward integral needs survival up to t0 plus the horizon, so the distributions are
        // prepared again after the limit is raised.
        VerteilungenVorbereiten();
        if (!RechenStatusZulaessig()) return;
        UeberlebenAufbauen(UeberlebenF, DichteF, SchrittF, MasseF);
        ListeAnlegen(VerteilungF1, true, kPunkte);
        {
            ListMatrix r;
            UeberlebenAufbauen(r, DichteF1, SchrittF1, MasseF1);
            for (Integer i = 0; i <= kPunkte; ++i)
                ListeWertSchreiben(VerteilungF1, i, 1 - Wert(r, i));
        }
        ListMatrix& vw = VorwaertsRekurrenz;
        // For each y, the chance that the first life has ended by t0 + y, less the chance that a
        // later life begun before t0 is still running then. The inner sum is a trapezoid over
        // restart times 0..t0, hence half weights at both ends, and it uses the backward step d.
        // The result is kept at or above fP0. An abort leaves the later entries unfilled.
        for (Integer m = 0; m <= 199; ++m) {
            const Extended y = m * er.fvordif;
            Extended l = 0;
            for (Integer s = 0; s <= 199; ++s) {
                const Extended w = (s == 0 || s == 199) ? 0.5L : 1;
                l += w * ErneuerungsdichteWert(s * d) * rF(y + t0 - s * d);
            }
            l *= d;
            const Extended f1 = TabellenWert(VerteilungF1, UntergrenzeF1, SchrittF1, y + t0, 0);
            ListeWertSchreiben(vw, m, std::max(er.fP0, f1 - v * l));
            if (m % 50 == 0 && AbbruchAbfragen()) return;
        }
        ListeWertSchreiben(vw, 200, Wert(vw, 199));
        const Extended p = Wert(vw, 199);
        // Discretisation can push the end above 1; dividing the whole table brings it back without
        // changing its shape.
        if (p > 1)
            for (Integer m = 0; m <= kPunkte; ++m)
                ListeWertSchreiben(vw, m, Wert(vw, m) / p);
    } else {
        // Steady-state form: P = share in restoration + (1/mu) * integral of R_F.
        av.fOGrZeich = aufrufHorizont;
        er.frukdif = er.fvordif = av.fOGrZeich / 199;
        er.fRekAsym = true;
        VerteilungenVorbereiten();
        if (!RechenStatusZulaessig()) return;
        UeberlebenAufbauen(UeberlebenF, DichteF, SchrittF, MasseF);
        ListMatrix integral;
        ListeAnlegen(integral, true, kPunkte);
        // Index 0 is not written here, so the sum relies on ListeAnlegen starting it at 0.
        for (Integer i = 1; i <= kPunkte; ++i)
            ListeWertSchreiben(integral, i,
                               Wert(integral, i - 1) +
                                   SchrittF * (Wert(UeberlebenF, i - 1) + Wert(UeberlebenF, i)) /
                                       2);
        ListMatrix& vw = VorwaertsRekurrenz;
        ListeWertSchreiben(vw, 0, er.fDauerVer);
        for (Integer k = 1; k <= kPunkte; ++k) {
            const Extended zeit = k * er.frukdif;
            // Before the lower limit survival is 1, so the integral equals the time itself. With
            // limit 50, time 30, mu 100 and a restoration share of 0.1 the entry is 0.1 + 0.3 =
            // 0.4.
            Extended u = zeit;
            if (zeit > UntergrenzeF)
                u = UntergrenzeF +
                    (SchrittF > 0 ? InterpoliertHaltend(integral, (zeit - UntergrenzeF) / SchrittF)
                                  : 0);
            ListeWertSchreiben(vw, k, er.fDauerVer + u / mu);
        }
        // In the steady state both recurrence times have the same distribution.
        RueckwaertsRekurrenz = vw;
    }
    // Question 10 takes the steady-state branch and wants the probability of no event, so the
    // forward table is complemented. The backward table was copied before and keeps P.
    if (FrageKopie == 10)
        for (Integer k = 0; k <= kPunkte; ++k)
            ListeWertSchreiben(VorwaertsRekurrenz, k,
                               std::max<Extended>(0, 1 - Wert(VorwaertsRekurrenz, k)));
}

// Momentary availability is completed restorations plus 1 minus failures, which needs the renewal
// functions of both variants. Variante 1 therefore runs first and its table is put aside before
// Variante 0 runs.
void TErneuerungsRechnung::VerfuegbarkeitRechnen() {
    if (!RechenStatusZulaessig()) return;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    TErneuRech& er = *ErneuRech;
    ListeAnlegen(MomentanVerfuegbarkeit, true, kPunkte);
    ListeAnlegen(IntervallVerfuegbarkeit, true, kPunkte);
    Variante = 1;
    Durchgang = 1;
    ErneuerungsLauf();
    if (!RechenStatusZulaessig()) return;
    er.fUgrHS = er.fUgrH;
    ErneuerungsfunktionWiederherstellung = ErneuerungsfunktionTabelle();
    Variante = 0;
    ErneuerungsLauf();
    if (!RechenStatusZulaessig()) return;
    er.fDauerVer = er.fEWErneu / Zyklusmittel;
    er.fvdif = av.fOGrZeich / kPunkte;

    ListMatrix& a = MomentanVerfuegbarkeit;
    ListeWertSchreiben(a, 0, 1);
    Integer kleinster = 0;
    for (Integer i = 1; i <= kPunkte; ++i) {
        const Extended t = i * er.fvdif;
        // With 1.30 failures and 1.22 completed restorations expected, availability is 0.92.
        const Extended wert = std::max<Extended>(0, ErneuerungsfunktionWert(1, t) + 1 -
                                                        ErneuerungsfunktionWert(0, t));
        ListeWertSchreiben(a, i, wert);
        if (wert < Wert(a, kleinster)) kleinster = i;
    }
    // A settled tail is pinned to the steady-state availability after the minimum.
    const Extended a195 = Wert(a, 195);
    // The tail counts as settled if entries 196 to 200 stay within 1e-6 of entry 195. The test for
    // a positive value also protects the division below.
    bool ruhig = a195 > 0;
    for (Integer i = 196; i <= kPunkte && ruhig; ++i)
        if (std::fabs(Wert(a, i) - a195) >= 1e-6L) ruhig = false;
    // Entry 195 lands on the steady-state value when it lies after the minimum; the dip and
    // everything before it remain as calculated.
    if (ruhig)
        for (Integer i = kleinster + 1; i <= kPunkte; ++i)
            ListeWertSchreiben(a, i, Wert(a, i) * er.fDauerVer / a195);

    ListMatrix& iv = IntervallVerfuegbarkeit;
    ListeWertSchreiben(iv, 0, 1);
    Extended summe = 0;
    for (Integer j = 1; j <= kPunkte; ++j) {
        // The step cancels out of the mean: for 1, 0.9, 0.8 the second entry is (0.95 + 0.85) / 2
        // = 0.9. The pinned tail is already included.
        summe += (Wert(a, j - 1) + Wert(a, j)) / 2;
        ListeWertSchreiben(iv, j, summe / j);
    }
}

Extended TErneuerungsRechnung::RueckwaertsRekurrenzWert(Extended t) const {
    if (!(t >= -1e-9L)) return UndefiniertWert; // NaN included
    const TErneuRech& er = *ErneuRech;
    const Extended t0 = AnalyseVorgabe->fRekurZeit;
    // From t0 on the time since the last restart is certainly covered.
    if (!er.fRekAsym && !RueckwaertsRekurrenz.empty() && t >= t0 - UntergrenzeF1)
        return t < t0 ? Wert(RueckwaertsRekurrenz, kPunkte) : 1;
    // Times down to -1e-9 are accepted as rounding and read as 0.
    return TabelleLesen(RueckwaertsRekurrenz, std::max<Extended>(0, t), er.frukdif, false);
}

Extended TErneuerungsRechnung::VorwaertsRekurrenzWert(Extended t) const {
    if (!(t >= -1e-9L)) return UndefiniertWert; // NaN included
    return TabelleLesen(VorwaertsRekurrenz, std::max<Extended>(0, t), ErneuRech->fvordif, false);
}

Extended TErneuerungsRechnung::MomentanVerfuegbarkeitWert(Extended t) const {
    if (!(t >= 0)) return UndefiniertWert;
    // Beyond the grid the last value is held, where the recurrence tables are extended along their
    // slope.
    return TabelleLesen(MomentanVerfuegbarkeit, t, ErneuRech->fvdif, true);
}

Extended TErneuerungsRechnung::IntervallVerfuegbarkeitWert(Extended t) const {
    if (!(t >= 0)) return UndefiniertWert;
    return TabelleLesen(IntervallVerfuegbarkeit, t, ErneuRech->fvdif, true);
}
