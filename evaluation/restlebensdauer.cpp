// Residual life of an object of age T: its density and distribution, and the prognosis of
// one residual-life characteristic (mean or quantile) over the age.

#include "erneuerungshilfen.h"
#include "erneuerungsrechnung.h"
#include "rechenstatus.h"
#include "spezialfunktionen.h"
#include "undefiniert.h"

#include <algorithm>
#include <cmath>

using namespace erneuerung;

void TErneuerungsRechnung::RestlebensdauerRechnen() {
    if (!RechenStatusZulaessig()) return;
    QuantilWkt = 0.999999L;
    VerteilungenVorbereiten();
    if (!RechenStatusZulaessig()) return;
    ListMatrix& dichte = RestlebensdauerDichte();
    ListMatrix& vert = RestlebensdauerVerteilung();
    ListeAnlegen(dichte, true, PunkteF1 + 1);
    ListeAnlegen(vert, true, PunkteF1 + 1);
    for (Integer i = 0; i <= PunkteF1; ++i)
        ListeWertSchreiben(dichte, i, Wert(DichteF1, i));
    ListeWertSchreiben(vert, 0, 0);
    for (Integer i = 1; i <= PunkteF1; ++i)
        ListeWertSchreiben(
            vert, i, Wert(vert, i - 1) + SchrittF1 * (Wert(dichte, i - 1) + Wert(dichte, i)) / 2);
    // One closing point lets the density interpolate down to 0. PunkteF1 now counts that point,
    // which DichteF1 itself does not have, and RestlebensdauerWert relies on the raised count.
    ++PunkteF1;
    ListeWertSchreiben(dichte, PunkteF1, 0);
    ListeWertSchreiben(vert, PunkteF1, Wert(vert, PunkteF1 - 1));
}

// Rebuilds DichteF1 as the density of the life remaining at the age in fMiNuZeit. The age is
// rounded to a grid cell: start 100, step 5 and age 112 give c = 2. The rest of DichteF from there
// is divided by the surviving share, so s = 0.2 divides by 0.8, and is then scaled to MasseF1.
void TErneuerungsRechnung::ErstlebensdauerPrognoseTabelle() {
    const Integer c =
        std::max<Integer>(0, static_cast<Integer>(std::floor(
                                 (AnalyseVorgabe->fMiNuZeit - PrognoseStart) / SchrittF1 + 0.5L)));
    PunkteF1 = PunkteF - c;
    const Extended s = c < 1 ? 0 : SchrittFRoh * TrapezSumme(DichteFRoh, 0, c);
    // With almost no survivors the division would blow up. The table is emptied instead, and
    // RestCharakteristik then returns undefined for that age.
    if (s < 0.999999L && PunkteF1 >= 0) {
        ListeAnlegen(DichteF1, true, PunkteF1);
        for (Integer i = 0; i <= PunkteF1; ++i)
            ListeWertSchreiben(DichteF1, i, Wert(DichteF, c + i) / (1 - s));
        AufMasseSkalieren(DichteF1, PunkteF1, PunkteF1, SchrittF1, MasseF1);
    } else {
        PunkteF1 = 0;
        ListeAnlegen(DichteF1, true, 0);
    }
}

// fQuMRest selects the result: below 1 the time at which the integral passes 1 - q, above 1.5 the
// mean, in between the plain integral of the density.
Extended TErneuerungsRechnung::RestCharakteristik() const {
    const Extended q = AnalyseVorgabe->fQuMRest;
    if (PunkteF1 < 1) return UndefiniertWert;
    const Extended d = SchrittF1;
    Extended summe = 0;
    for (Integer j = 1; j <= PunkteF1; ++j) {
        const Extended f0 = Wert(DichteF1, j - 1), f1 = Wert(DichteF1, j);
        const Extended s = q <= 1.5L ? f0 + f1 : (j - 1) * d * f0 + j * d * f1;
        summe += s * d / 2;
        // Steps back inside the cell that crossed the target. With d = 10, both densities 0.01 and
        // q = 0.85, the sum reaches 0.2 at j = 2, and 20 - 0.05 * 2 / 0.02 gives 15.
        if (q < 1 && summe > 1 - q) return j * d - (summe - 1 + q) * 2 / s;
    }
    return summe;
}

// Prepares the distributions once at age 0, then moves the age forward cell by cell and stores one
// characteristic per age. Both fMiNuZeit and the drawing limit in the presets are changed on
// return.
void TErneuerungsRechnung::RestnutzungsdauerRechnen() {
    if (!RechenStatusZulaessig()) return;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    // The run leaves the horizon open; callers that draw keep their own.
    av.fOGrZeich = kOffenerHorizont;
    FrageKopie = 20;
    av.fMiNuZeit = 0;
    QuantilWkt = 0.999999L;
    VerteilungenVorbereiten();
    if (!RechenStatusZulaessig()) return;

    PrognoseStart = UntergrenzeZyklus;
    av.fMiNuZeit = PrognoseStart;
    FrageKopie = 21;
    PrognosePunkte =
        SchrittF1 > 0
            ? static_cast<Integer>(Floor((ObergrenzeLetzteTabelle - PrognoseStart) / SchrittF1))
            : 0;
    PrognosePunkte = std::max<Integer>(PrognosePunkte, 0);
    ListMatrix& prognose = RestlebensdauerPrognose();
    ListeAnlegen(prognose, true, PrognosePunkte);
    // The first table is the one the preparation left; later ages rebuild it.
    for (Integer i = 0; i <= PrognosePunkte; ++i) {
        ListeWertSchreiben(prognose, i, RestCharakteristik());
        // The age moves on before the rebuild, so the next pass reads the table that belongs to
        // its own index.
        av.fMiNuZeit += SchrittF1;
        ErstlebensdauerPrognoseTabelle();
        if (i % 50 == 0 && AbbruchAbfragen()) return;
    }
    // A nearly constant prognosis is reported as constant.
    Extended groesster = -kOffenerHorizont, kleinster = kOffenerHorizont;
    for (Integer i = 0; i <= PrognosePunkte; ++i) {
        const Extended w = Wert(prognose, i);
        if (WertUndefiniert(w)) continue;
        groesster = std::max(groesster, w);
        kleinster = std::min(kleinster, w);
    }
    // Values from 99.5 to 100 differ by less than 1 per cent and all become 100. If each entry is
    // undefined, the start values fail the first test and nothing is written.
    if (groesster >= kleinster && groesster - kleinster < 0.01L * std::fabs(groesster))
        for (Integer i = 0; i <= PrognosePunkte; ++i)
            if (!WertUndefiniert(Wert(prognose, i))) ListeWertSchreiben(prognose, i, groesster);
}

Extended TErneuerungsRechnung::RestlebensdauerWert(char16_t art, Extended t) const {
    if (!RechenStatusZulaessig()) return 0;
    if (!(t >= 0)) return UndefiniertWert; // NaN included
    if (t < UntergrenzeF1) return 0;
    const bool dichte = art == u'D' || art == u'd';
    const ListMatrix& l = dichte ? RestlebensdauerDichte() : RestlebensdauerVerteilung();
    const Extended x = SchrittF1 > 0 ? (t - UntergrenzeF1) / SchrittF1 : 0;
    // Past the last point the density is 0 and the distribution 1. The test also keeps i + 1
    // inside the table.
    if (l.empty() || x >= std::min(PunkteF1, Letzter(l))) return dichte ? 0 : 1;
    const Integer i = static_cast<Integer>(std::floor(x));
    return Wert(l, i) + (Wert(l, i + 1) - Wert(l, i)) * (x - i);
}

Extended TErneuerungsRechnung::RestnutzungsdauerWert(Extended t) const {
    const ListMatrix& l = RestlebensdauerPrognose();
    if (std::isnan(t)) return UndefiniertWert;
    if (t < PrognoseStart) {
        if (t < 0 || l.empty()) return UndefiniertWert;
        const Extended w = Wert(l, 0);
        // Before the prognosis starts, remaining life shrinks one for one with age: start 100,
        // first value 50 and age 30 give 120.
        return WertUndefiniert(w) ? UndefiniertWert : w + PrognoseStart - t;
    }
    if (!(SchrittF1 > 0)) return UndefiniertWert;
    const Extended x = (t - PrognoseStart) / SchrittF1;
    const Integer i = static_cast<Integer>(std::floor(x));
    // Ages past the table are undefined, not extrapolated, and one undefined neighbour makes the
    // whole interval undefined.
    if (i >= PrognosePunkte || i + 1 > Letzter(l)) return UndefiniertWert;
    const Extended a = Wert(l, i), b = Wert(l, i + 1);
    if (WertUndefiniert(a) || WertUndefiniert(b)) return UndefiniertWert;
    return a + (b - a) * (x - i);
}
