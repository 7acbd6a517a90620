// Renewal density and renewal function: the renewal equation h = f1 + h * c solved on an
// equidistant grid by the trapezoid rule, continued beyond the table by H(t) ~ t/mu + D.

#include "erneuerungshilfen.h"
#include "erneuerungsrechnung.h"
#include "parameterbereiche.h"
#include "rechenstatus.h"
#include "runden.h"
#include "spezialfunktionen.h"
#include "undefiniert.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace erneuerung;

// Pass 2 runs only if pass 1 ended with an admissible status, because it reads the tables, the
// step and the drawing limit fOGrZeich that pass 1 leaves behind.
void TErneuerungsRechnung::ErneuerungsfunktionRechnen(Extended p) {
    ErneuWkt = p;
    FrageKopie = AnalyseVorgabe->fFrageSch;
    Variante = 0;
    Durchgang = 1;
    ErneuerungsLauf();
    if (!RechenStatusZulaessig()) return;
    Durchgang = 2;
    ErneuerungsLauf();
}

// Resamples the first-life and cycle densities from their own step widths onto the common renewal
// step. It must run before Rekursion, which reads both raster lists and ZyklusVersatz.
void TErneuerungsRechnung::RasterAufbauen() {
    const Integer n = ErneuerungsSchritte;
    const Extended d = ErneuerungsSchritt;

    // First-life density on the renewal grid.
    ListeAnlegen(ErstDichteRaster, true, n);
    for (Integer i = 0; i <= n; ++i) {
        const Extended t = UntergrenzeF1 + i * d;
        // x is a fractional index into the source table: with SchrittF1 = 2 and d = 1, raster
        // point 5 reads at 2.5, between entries 2 and 3. A source step of 0 maps to index 0
        // instead of dividing by it.
        const Extended x = SchrittF1 > 0 ? i * d / SchrittF1 : 0;
        Extended wert = 0;
        if (x < 201 && KleinerGleichTolerant(t, ObergrenzeF1)) wert = Interpoliert(DichteF1, x);
        ListeWertSchreiben(ErstDichteRaster, i, wert);
    }
    AufMasseSkalieren(ErstDichteRaster, n, n, d, MasseF1);

    // Cycle density on the renewal grid, shifted by the cycle's lower limit in whole steps.
    ZyklusVersatz = static_cast<Integer>(Floor(UntergrenzeZyklus / d + 1e-9L));
    // The part of a raster step that the whole-step shift leaves over. A lower limit of 7.3 with d
    // = 2 gives 3.65, hence shift 3 and rest 0.65. The 1e-9 in the shift keeps a quotient just
    // below a whole number from losing a full step.
    ZyklusRest = UntergrenzeZyklus / d - ZyklusVersatz;
    ListeAnlegen(ZyklusDichteRaster, true, n);
    // Takes an absolute time and returns 0 outside the cycle's limits or past the source table, so
    // the caller can run over the whole raster without range checks.
    auto zyklus = [&](Extended t) -> Extended {
        if (t > ObergrenzeZyklus || SchrittF <= 0) return 0;
        const Extended x = (t - UntergrenzeZyklus) / SchrittF;
        if (x < 0) return 0;
        const Integer i = static_cast<Integer>(std::floor(x + 1e-9L));
        if (i > 200 || i > Letzter(DichteZyklus)) return 0;
        return Interpoliert(DichteZyklus, x);
    };
    for (Integer k = 1; k <= n; ++k)
        ListeWertSchreiben(ZyklusDichteRaster, k, zyklus(d * (ZyklusVersatz + k)));
    // Point 0 makes the first raster step carry the cycle density's start, shortened by the
    // part of the step that lies before the cycle's lower limit.
    const Extended c0 = Wert(DichteZyklus, 0);
    // v is the density one full step after the lower limit. The formula below makes the first
    // trapezoid carry the area from the limit to raster point 1: c0 = 0.4, v = 0.2, c1 = 0.3 and
    // rest 0.5 give 0.05, and (0.05 + 0.3) / 2 equals the true 0.5 * (0.4 + 0.3) / 2 = 0.175.
    // Negative results are cut to 0.
    const Extended v = SchrittF > 0 ? Interpoliert(DichteZyklus, d / SchrittF) : 0;
    const Extended c1 = Wert(ZyklusDichteRaster, 1);
    ListeWertSchreiben(ZyklusDichteRaster, 0,
                       std::max<Extended>(0, c0 + v - c1 - (v + c1) * ZyklusRest));
    AufMasseSkalieren(ZyklusDichteRaster, n, n, d, MasseZyklus);
}

// Solves the equation forwards: h at point k needs only earlier values of h, once the term with
// h(k) itself is moved to the left side. The table is written after the last point, so either
// early exit leaves its former contents.
void TErneuerungsRechnung::Rekursion() {
    const Integer n = ErneuerungsSchritte;
    const Extended d = ErneuerungsSchritt;
    std::vector<Extended> f1(static_cast<size_t>(n) + 1), g(static_cast<size_t>(n) + 1);
    for (Integer i = 0; i <= n; ++i) {
        f1[size_t(i)] = Wert(ErstDichteRaster, i);
        // g(m) = raster point m - offset: the cycle cannot end before its lower limit.
        const Integer j = i - ZyklusVersatz;
        g[size_t(i)] = j >= 0 ? Wert(ZyklusDichteRaster, j) : 0;
    }
    // Raster point 0 stands for a trapezoid end (half weight), as its construction and the
    // mass scaling assume; inside the sum it would count fully and the cycle would carry more
    // than its mass, so that h drifts upwards without bound.
    if (ZyklusVersatz > 0 && ZyklusVersatz <= n) g[size_t(ZyklusVersatz)] /= 2;
    // Index of the last non-zero cycle value. It bounds the inner sum, so that long horizons do
    // not multiply through a tail of zeros.
    Integer gLetzter = n;
    while (gLetzter > 0 && g[size_t(gLetzter)] == 0)
        --gLetzter;

    std::vector<Extended> h(static_cast<size_t>(n) + 1, 0);
    // Factor of h(k) after the trapezoid end d/2 * h(k) * g(0) has moved to the left side; d = 0.1
    // and g(0) = 2 give 0.9. It must stay positive for the division below, and the negated test
    // also catches NaN.
    const Extended v = 1 - d / 2 * g[0];
    if (!(v > 1e-9L)) {
        RechenStatus = 56;
        return;
    }
    h[0] = f1[0];
    for (Integer k = 1; k <= n; ++k) {
        // The end x = 0 has half weight, the inner points count fully. For k = 2 this gives s =
        // h(0)g(2)/2 + h(1)g(1).
        Extended s = k <= gLetzter ? h[0] * g[size_t(k)] / 2 : 0;
        for (Integer x = std::max<Integer>(1, k - gLetzter); x <= k - 1; ++x)
            s += h[size_t(x)] * g[size_t(k - x)];
        h[size_t(k)] = (f1[size_t(k)] + d * s) / v;
        if (k % 200 == 0 && AbbruchAbfragen()) return;
    }
    ListMatrix& tabelle = ErneuerungsdichteTabelle();
    ListeAnlegen(tabelle, true, n);
    for (Integer k = 0; k <= n; ++k)
        ListeWertSchreiben(tabelle, k, h[size_t(k)]);
}

// Pass 1 chooses step and horizon, then builds density and function tables. Pass 2 reads the value
// at the horizon from them and rebuilds the grid only when that point lies beyond the table.
void TErneuerungsRechnung::ErneuerungsLauf() {
    if (!RechenStatusZulaessig()) return;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    TErneuRech& er = *ErneuRech;
    ListMatrix& h = ErneuerungsdichteTabelle();
    ListMatrix& hf = ErneuerungsfunktionTabelle();
    bool aufbauen = true;
    bool nachskalieren = false;
    Extended gesichert = av.fOGrZeich;

    if (Durchgang == 1) {
        // The caller's drawing limit is kept here because pass 1 replaces it, first by the open
        // horizon and later by the computed one.
        GezeichnetGespeichert = av.fOGrZeich;
        av.fOGrZeich = kOffenerHorizont;
        Stationaer = false;
        QuantilWkt = 0.99L;
        VerteilungenVorbereiten();
        if (!RechenStatusZulaessig()) return;
        // s has to be taken between the two preparations: the second one replaces the limit by
        // that of the far quantile, and its densities are the ones used for the grid.
        const Extended s = ObergrenzeZyklus;
        QuantilWkt = 0.999999L;
        VerteilungenVorbereiten();
        if (!RechenStatusZulaessig()) return;
        // The ratio of the two limits measures the tail and sets how many multiples of s the table
        // covers. With s = 1000 and a far limit of 1500, r is 1.5, so k = 5, the horizon is 5000,
        // the step 5 and the grid has 1000 steps.
        const Extended r = ObergrenzeZyklus / s;
        Integer k;
        if (!(s > 0) || !(r < 100)) {
            RechenStatus = 56;
            return;
        }
        if (r < 1.2L)
            k = 10;
        else if (r < 2)
            k = 5;
        else if (r < 3)
            k = 3;
        else if (r < 6)
            k = 2;
        else
            k = 1;
        // 51 (age lowered) outranks the warning: it decides which age the caller gets back.
        if (k == 10 && RechenStatus == 0) RechenStatus = 50;
        if (!(Zyklusmittel > 0) || WertUndefiniert(Zyklusmittel)) {
            RechenStatus = 56;
            return;
        }
        // The shift comes before fUgrH is set, so the origin of the tables moves with it.
        if (Variante == 1) {
            UntergrenzeF1 += er.fEWRep;
            ObergrenzeF1 += er.fEWRep;
        }
        // Index 0 of the tables stands for this time; both lookup methods subtract it before they
        // compute an index.
        er.fUgrH = UntergrenzeF1;
        KehrMittel = 1 / Zyklusmittel;
        ErneuerungsSchritt = s / 200;
        Horizont = k * s;
        if (Horizont < 1e-9L) Horizont = 0;
        av.fOGrZeich = Horizont;
        ErneuerungsSchritte = 200 * k;
    } else {
        // Pass 2: the value at the horizon, from the table of pass 1.
        const Extended d = ErneuerungsSchritt;
        const Extended x = av.fOGrZeich - er.fUgrH;
        av.fOGrZeich = x;
        const Extended t0 = std::floor(x / d) * d;
        const Extended nf = (x - t0) / d;
        // These three lookups and the density lookup below depend on the old step and tables, so
        // they must precede any change of the step.
        const Extended h0 = ErneuerungsfunktionWert(Variante, er.fUgrH + t0);
        const Extended h1 = ErneuerungsfunktionWert(Variante, er.fUgrH + t0 + d);
        const Extended h2 = ErneuerungsfunktionWert(Variante, er.fUgrH + t0 + 2 * d);
        // Newton's quadratic through three neighbouring points: values 1, 1.5 and 2.2 with nf =
        // 0.5 give 1 + 0.25 - 0.025 = 1.225.
        ZielAmHorizont =
            std::max<Extended>(0, h0 + nf * (h1 - h0) + nf * (nf - 1) / 2 * (h2 - 2 * h1 + h0));
        DichteAmHorizont = ErneuerungsdichteWert(er.fUgrH + x);
        const bool verlaengert = x > Horizont;
        if (verlaengert) {
            Horizont = x;
            const bool wenige = RundenGerade(x / d) < 10;
            ErneuerungsSchritt = x / 200;
            ErneuerungsSchritte = 200;
            VerteilungenVorbereiten();
            nachskalieren = !wenige;
        }
        // Only a horizon beyond the table needs a new grid (ending at x, so that its end can be
        // matched to the continuation). Inside the table the pass-1 values stand: rescaling the
        // old grid's end to the value at x would compress H by the first-life offset.
        aufbauen = verlaengert;
        if (!aufbauen || !RechenStatusZulaessig()) {
            av.fOGrZeich = gesichert;
            return;
        }
    }

    const Integer n = ErneuerungsSchritte;
    const Extended d = ErneuerungsSchritt;
    // A vanishing horizon still gets full-length tables, filled with zeros, so lookups find valid
    // entries.
    if (Horizont < 1e-9L) {
        ListeAnlegen(h, true, n);
        ListeAnlegen(hf, true, n);
        for (Integer i = 0; i <= n; ++i)
            ListeWertSchreiben(h, i, 0), ListeWertSchreiben(hf, i, 0);
    } else {
        RasterAufbauen();
        Rekursion();
        if (!RechenStatusZulaessig()) {
            if (Durchgang == 2) av.fOGrZeich = gesichert;
            return;
        }
        const Extended mu = Zyklusmittel;
        if (Durchgang == 1) {
            // Tests whether h has settled: m adds up the distances of the 20 points before the end
            // from the end value r. Below 0.02/mu it counts as stationary.
            const Extended r = Wert(h, n);
            Extended m = 0;
            bool steigend = false;
            for (Integer k = std::max<Integer>(0, n - 20); k <= n - 1; ++k)
                m += std::fabs(Wert(h, k) - r);
            for (Integer k = std::max<Integer>(1, n - 20); k <= n; ++k)
                if (Wert(h, k - 1) < Wert(h, k)) steigend = true;
            bool stationaer = m < 0.02L / mu;
            if (!steigend) {
                Extended rho;
                if ((AusfallrateSteigend() && r < 1 / mu) || r == 0)
                    rho = 0;
                else
                    rho = 0.05L * m / r;
                // 0.05 * m / r is the mean relative deviation over those 20 points. If h nowhere
                // rises there, a mean deviation under 20 percent is enough.
                if (rho < 0.2L) stationaer = true;
            }
            Stationaer = stationaer;
            if (Stationaer) {
                // A settled density must end at its limit 1/mu, so the whole table is scaled: mu =
                // 500 and r = 0.0019 give c of about 1.053. The range test skips extreme factors.
                const Extended c = r > 0 ? (1 / mu) / r : 1;
                if (c > 1e-9L && c < 1e9L)
                    for (Integer k = 0; k <= n; ++k)
                        ListeWertSchreiben(h, k, Wert(h, k) * c);
            }
            LetzterHorizont = av.fOGrZeich;
        } else if (nachskalieren && Wert(h, n) > 0) {
            const Extended c = DichteAmHorizont / Wert(h, n);
            if (c > 1e-9L && c < 1e9L)
                for (Integer k = 0; k <= n; ++k)
                    ListeWertSchreiben(h, k, Wert(h, k) * c);
        }
        // H is summed from h by trapezoids, so it has to follow the scaling of h.
        ListeAnlegen(hf, true, n);
        ListeWertSchreiben(hf, 0, 0);
        for (Integer k = 1; k <= n; ++k)
            ListeWertSchreiben(hf, k, Wert(hf, k - 1) + d * (Wert(h, k - 1) + Wert(h, k)) / 2);
        if (Durchgang == 1) {
            Tabellenende = Horizont;
            // The distance D between H and the line t/mu at the table's end;
            // ErneuerungsfunktionWert uses it beyond the table.
            AsymptotikAbstand = Wert(hf, n) - Tabellenende / mu;
        } else if (nachskalieren) {
            const Extended hn = Wert(hf, n);
            const Extended c = hn > 0 ? ZielAmHorizont / hn : 1;
            for (Integer k = 0; k <= n; ++k)
                ListeWertSchreiben(hf, k, Wert(hf, k) * c);
            AsymptotikAbstand = Wert(hf, n) - Tabellenende / mu;
        }
    }
    // If no first life can end before the reference point, both tables become zero but keep their
    // length.
    if (FrageKopie == 6 && UntergrenzeF1 >= av.fRekurZeit) {
        for (Integer k = 0; k <= n; ++k)
            ListeWertSchreiben(h, k, 0), ListeWertSchreiben(hf, k, 0);
    }
    if (Durchgang == 2) av.fOGrZeich = gesichert;
}

Extended TErneuerungsRechnung::ErneuerungsdichteWert(Extended t) const {
    if (std::isnan(t)) return UndefiniertWert; // a NaN index would be undefined behaviour
    const ListMatrix& h = ErneuerungsdichteTabelle();
    const Extended a = ErneuRech->fUgrH;
    if (t < a || h.empty() || !(ErneuerungsSchritt > 0)) return 0;
    const Integer n = std::min(ErneuerungsSchritte, Letzter(h));
    const Extended x = (t - a) / ErneuerungsSchritt;
    // Beyond the table the last value holds. Below it x < n guarantees that entry i + 1 exists.
    if (x >= n) return Wert(h, n);
    const Integer i = static_cast<Integer>(std::floor(x));
    return Wert(h, i) + (Wert(h, i + 1) - Wert(h, i)) * (x - i);
}

Extended TErneuerungsRechnung::ErneuerungsfunktionWert(Integer variante, Extended t) const {
    if (std::isnan(t)) return UndefiniertWert;
    const Extended a = variante == 1 ? ErneuRech->fUgrHS : ErneuRech->fUgrH;
    if (t < a) return 0;
    const ListMatrix& tab =
        Variante == 1 ? ErneuerungsfunktionWiederherstellung : ErneuerungsfunktionTabelle();
    const Extended x = t - a;
    const Integer n = std::min(ErneuerungsSchritte, Letzter(tab));
    if (n < 0 || !(ErneuerungsSchritt > 0)) return 0;
    const Extended q = x / ErneuerungsSchritt;
    if (q < n) {
        const Integer i = static_cast<Integer>(std::floor(q));
        return Wert(tab, i) + (Wert(tab, i + 1) - Wert(tab, i)) * (q - i);
    }
    const Extended grenze = Tabellenende;
    const Extended mu = Zyklusmittel;
    if (x < grenze) return Wert(tab, n);
    // D fades out linearly between one and two table lengths. With a table end of 5000, mu = 1000
    // and D = 0.3, x = 7500 gives 7.5 + 0.15 = 7.65, and from 10000 on x/mu alone remains, so H
    // has no jump at either joint.
    if (x >= 2 * grenze) return x / mu;
    return x / mu + AsymptotikAbstand * (2 * grenze - x) / grenze;
}
