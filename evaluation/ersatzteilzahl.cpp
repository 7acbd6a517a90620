/*
 * Turns two density tables into the distribution of one object's renewals within the planning time
 * and derives a spare-part count, a confidence or an object count from it. The tables become
 * rasters on one common step, the rasters give the probabilities of at least k renewals, and
 * differences of these give the single-object distribution. That distribution is summed over the
 * objects while their number is small; otherwise a normal approximation with its mean and variance
 * answers. The stages share the fields of one calculation object and must run in this order.
 * Question and results travel through the global AnalyseVorgabe and ErneuRech, while the table
 * masses and quantilWkt in the input are changed on the way.
 */
#include "ersatzteilzahl.h"

#include "analyseobjekte.h"
#include "rechenstatus.h"
#include "spezialfunktionen.h"

#include <algorithm>
#include <cmath>

namespace {

// RasterAufbauen divides the cycle range by 199, the number of intervals between these points, so
// both numbers must change together.
constexpr Integer kZyklusPunkte = 200;      // points of the cycle raster
constexpr Integer kExakteTerme = 20;        // exact convolutions of the cycle density
constexpr Integer kFortsetzungsTerme = 200; // terms of the normal continuation
constexpr Extended kFastSicher = 0.999999999L;
constexpr Integer kExakteObjekte = 30; // beyond this the demand is approximated
constexpr Integer kSuchObjekte = 35;   // object search of question 3
constexpr Integer kBisektionsGrenze = 200;

// The sum carries no step width, so callers multiply by it. `bis` is the index of the last point
// included, and a value beyond the end simply sums the whole raster.
Extended Trapezsumme(const std::vector<Extended>& r, size_t bis) {
    Extended summe = 0;
    for (size_t i = 0; i < bis && i + 1 < r.size(); ++i)
        summe += (r[i] + r[i + 1]) / 2;
    return summe;
}

// Density of `tabelle` on the step d, points 0 .. letzter; point 0 is chosen so that the first
// raster step carries the table's exact area of its first d.
std::vector<Extended> Raster(const TDichteTabelle& tabelle, Extended d, Integer letzter) {
    // At least two points are needed because r[1] is read below even when letzter is 0.
    std::vector<Extended> r(static_cast<size_t>(std::max(letzter, 1) + 1), 0);
    for (size_t i = 1; i < r.size(); ++i)
        r[i] = DichteBei(tabelle, static_cast<Extended>(i) * d);
    // Solves d * (r[0] + r[1]) / 2 = area for r[0], which also copes with a density that is steep
    // at its lower limit. With d = 0.5, area 0.2 and r[1] = 0.3, r[0] becomes 0.8 - 0.3 = 0.5, and
    // the trapezoid gives 0.5 * 0.8 / 2 = 0.2 again.
    r[0] = 2 * DichteFlaecheBis(tabelle, d) / d - r[1];
    return r;
}

// Running trapezoid integral of d (step h), starting at 0.
std::vector<Extended> Verteilung(const std::vector<Extended>& d, Extended h) {
    std::vector<Extended> v(d.size(), 0);
    for (size_t i = 1; i < d.size(); ++i)
        v[i] = v[i - 1] + h * (d[i - 1] + d[i]) / 2;
    return v;
}

// Distribution function at y: 0 below 0, linear inside, 1 beyond the table.
Extended VerteilungBei(const std::vector<Extended>& v, Extended h, Extended y) {
    if (y <= 0) return 0;
    const Extended x = y / h;
    const auto i = static_cast<size_t>(std::floor(x));
    // The last table point already counts as beyond the table, which keeps v[i + 1] inside the
    // vector.
    if (i + 1 >= v.size()) return 1;
    return v[i] + (v[i + 1] - v[i]) * (x - static_cast<Extended>(i));
}

// Trapezoid convolution of two densities on the step h; the result is one point shorter than
// both lengths together.
std::vector<Extended> Falten(const std::vector<Extended>& a, const std::vector<Extended>& b,
                             Extended h) {
    std::vector<Extended> c(a.size() + b.size() - 1, 0);
    for (size_t n = 0; n < c.size(); ++n) {
        // von and bis limit j so that both j and n - j stay valid indices, as the two densities
        // may differ in length.
        const size_t von = n >= b.size() ? n - b.size() + 1 : 0;
        const size_t bis = std::min(n, a.size() - 1);
        Extended summe = (a[von] * b[n - von] + a[bis] * b[n - bis]) / 2;
        for (size_t j = von + 1; j < bis; ++j)
            summe += a[j] * b[n - j];
        if (von == bis) summe = a[von] * b[n - von] / 2; // a single term counts half
        c[n] = h * summe;
    }
    return c;
}

// Probability of at least k renewals from k = 2 on: F1 density against the distribution
// function of k-1 cycles, over the raster points up to the planning time.
Extended MindestensK(const std::vector<Extended>& erst, Extended untergrenzeF1, Extended planung,
                     Extended versatz, const std::vector<Extended>& verteilung, Extended h) {
    // Integrates over the first life u: k renewals fit when the k-1 following cycles need no more
    // than planung - u. The cycle distribution starts at index 0, so their common lower limit
    // `versatz` is subtracted as well.
    const Extended xEnde = (planung - untergrenzeF1) / h;
    if (xEnde <= 0) return 0;
    auto integrand = [&](size_t i) {
        const Extended u = untergrenzeF1 + static_cast<Extended>(i) * h;
        return erst[i] * VerteilungBei(verteilung, h, planung - versatz - u);
    };
    const auto ganz = static_cast<size_t>(std::floor(xEnde));
    const size_t letzter = std::min(ganz, erst.size() - 1);
    Extended summe = 0;
    for (size_t i = 0; i < letzter; ++i)
        summe += (integrand(i) + integrand(i + 1)) / 2;
    // Skipped when the raster of the first life ends before the planning time, because no density
    // is left there to integrate.
    if (ganz < erst.size() - 1) {
        // the partial step up to the planning time; the integrand ends at D(-versatz) = 0
        const Extended rest = xEnde - static_cast<Extended>(ganz);
        summe += rest * integrand(ganz) / 2;
    }
    return h * summe;
}

// u is an index into p, not a renewal count; -1 gives 0, which SicherheitFuerAnzahl relies on for
// the first entry.
Extended KumuliertBis(const TZaehlVerteilung& v, Integer u) {
    Extended summe = 0;
    for (Integer i = 0; i <= u && i < static_cast<Integer>(v.p.size()); ++i)
        summe += v.p[static_cast<size_t>(i)];
    return summe;
}

// Sum of two independent counts, cut where values fall below schwelle times the largest,
// normalised to 1.
TZaehlVerteilung Summe(const TZaehlVerteilung& a, const TZaehlVerteilung& b, Extended schwelle) {
    TZaehlVerteilung c;
    c.versatz = a.versatz + b.versatz;
    c.p.assign(a.p.size() + b.p.size() - 1, 0);
    for (size_t i = 0; i < a.p.size(); ++i)
        for (size_t j = 0; j < b.p.size(); ++j)
            c.p[i + j] += a.p[i] * b.p[j];
    // Trimming works from both ends inwards and leaves small values between larger ones alone. It
    // keeps the lists short when many objects are added, and at least one entry remains.
    const Extended grenze = schwelle * *std::max_element(c.p.begin(), c.p.end());
    size_t vorne = 0;
    while (vorne + 1 < c.p.size() && c.p[vorne] < grenze)
        ++vorne;
    size_t hinten = c.p.size();
    while (hinten > vorne + 1 && c.p[hinten - 1] < grenze)
        --hinten;
    c.p = std::vector<Extended>(c.p.begin() + static_cast<std::ptrdiff_t>(vorne),
                                c.p.begin() + static_cast<std::ptrdiff_t>(hinten));
    // Entries dropped at the front must move into the offset, otherwise every remaining
    // probability would belong to too small a count.
    c.versatz += static_cast<Integer>(vorne);
    Extended summe = 0;
    for (Extended x : c.p)
        summe += x;
    if (summe > 0)
        for (Extended& x : c.p)
            x /= summe;
    return c;
}

// a - w (a - b) on a common index range.
TZaehlVerteilung Mischen(const TZaehlVerteilung& a, const TZaehlVerteilung& b, Extended w) {
    // w = 0 gives a and w = 1 gives b; counts outside one of the two ranges enter with probability
    // 0. This is how a fractional number of objects is represented.
    TZaehlVerteilung c;
    c.versatz = std::min(a.versatz, b.versatz);
    const Integer ende = std::max(a.versatz + static_cast<Integer>(a.p.size()),
                                  b.versatz + static_cast<Integer>(b.p.size()));
    auto wert = [](const TZaehlVerteilung& v, Integer k) {
        const Integer i = k - v.versatz;
        return i >= 0 && i < static_cast<Integer>(v.p.size()) ? v.p[static_cast<size_t>(i)] : 0;
    };
    for (Integer k = c.versatz; k < ende; ++k)
        c.p.push_back(wert(a, k) - w * (wert(a, k) - wert(b, k)));
    return c;
}

// Zero renewals with certainty. It stands at index 0 of the list below, so that entry j belongs to
// j objects.
TZaehlVerteilung KeinObjekt() {
    return TZaehlVerteilung{0, {1}};
}

// The distributions of the demand of 0 .. bis objects (tails cut at a relative 1e-7 / j).
std::vector<TZaehlVerteilung> Gesamtverteilungen(const TZaehlVerteilung& einzel, Integer bis) {
    std::vector<TZaehlVerteilung> gesamt{KeinObjekt()};
    if (bis >= 1) gesamt.push_back(einzel);
    Extended schwelle = 1e-7L;
    for (Integer j = 2; j <= bis; ++j) {
        // The factors telescope: 1e-7 * 1/2 for two objects, then * 2/3 gives 1e-7 / 3 for three.
        schwelle *= static_cast<Extended>(j - 1) / static_cast<Extended>(j);
        gesamt.push_back(Summe(gesamt.back(), einzel, schwelle));
    }
    return gesamt;
}

// One run over one input. It keeps a reference to that input, which must outlive it, and Rechnen
// fills the fields stage by stage.
class TErsatzteilRechnung {
public:
    explicit TErsatzteilRechnung(TErsatzteilEingabe& e) : ein(e) {}
    void Rechnen();

private:
    TErsatzteilEingabe& ein;
    // planung and sicherheit are copies taken at the start, because the answer may overwrite the
    // confidence in ErneuRech.
    Extended schritt = 0, planung = 0, sicherheit = 0;
    // mindestens[i] is the probability of at least zaehlversatz + i renewals for i >= 1; entry 0
    // is the certain start value 1.
    std::vector<Extended> zyklusRaster, erstRaster, mindestens;
    Integer zaehlversatz = 0;
    // Set when the exact route does not carry the result; the answer then comes from mittel and
    // varianz, the moments of one object's demand.
    bool naeherung = false;
    Extended mittel = 0, varianz = 0;

    bool RasterAufbauen();
    void MindestensWktRechnen();
    void NormalFortsetzung();
    TZaehlVerteilung Einzelverteilung();
    void ExaktBeantworten(const TZaehlVerteilung& einzel);
    void ObjekteExaktSuchen(const TZaehlVerteilung& einzel);
    void NormalBeantworten(Integer frage);
};

bool TErsatzteilRechnung::RasterAufbauen() {
    const TDichteTabelle& z = ein.zyklus;
    const TDichteTabelle& f1 = ein.erstleben;
    // The lower bound keeps the step positive when both cycle limits coincide, since everything
    // later divides by it.
    schritt = std::max<Extended>((z.obergrenze - z.untergrenze) / 199, 1e-9L);
    const Extended ersteSpanne = (f1.obergrenze - f1.untergrenze) / schritt - 1e-9L;
    // The negated comparison also catches an undefined span, before the conversion to an integer
    // below.
    if (!(ersteSpanne < 1e7L)) { // a first life far longer than the cycle: no raster holds it
        StatusFehler(StatusIterationsGrenze);
        return false;
    }
    // Rounds the span up to whole steps. The 1e-9 taken off above prevents an extra step on exact
    // multiples: a span of 3 steps gives 2 + 1 = 3, a span of 3.2 gives 4.
    const Integer m1 = static_cast<Integer>(std::floor(ersteSpanne)) + 1;
    zyklusRaster = Raster(z, schritt, kZyklusPunkte - 1);
    erstRaster = Raster(f1, schritt, m1);

    // These comparisons need the caller's quantilWkt, so they must come before it is replaced at
    // the end of this method. A table holding more than that quantile counts as complete.
    if (ein.quantilWkt < ein.erstleben.masse) ein.erstleben.masse = 1;
    if (ein.quantilWkt < ein.zyklus.masse) ein.zyklus.masse = 1;
    // a raster without area (planning time before the first cycle) is left as it is
    auto faktor = [](Extended masse, Extended flaeche) {
        return flaeche > 0 ? masse / flaeche : Extended(1);
    };
    const Extended c1 =
        faktor(ein.erstleben.masse, schritt * Trapezsumme(erstRaster, erstRaster.size()));
    // If the planning time falls inside the cycle raster, the area up to that point is scaled to
    // the table's mass; otherwise the mass itself is the factor.
    const Extended bisPunkt = std::floor((planung - z.untergrenze) / schritt);
    Extended c2 = ein.zyklus.masse;
    if (bisPunkt < kZyklusPunkte)
        c2 = faktor(
            ein.zyklus.masse,
            bisPunkt > 0 ? schritt * Trapezsumme(zyklusRaster, static_cast<size_t>(bisPunkt)) : 0);
    // The calculation goes on with status 58; Rechnen asks after the next stage whether the status
    // is acceptable.
    if (std::fabs(1 - c1) > 0.05L || std::fabs(1 - c2) > 0.05L) RechenStatus = 58;
    for (Extended& x : erstRaster)
        x *= c1;
    for (Extended& x : zyklusRaster)
        x *= c2;
    // Allows a tail of one hundredth of the permitted risk, but at most 1e-5. Confidence 0.9 would
    // give 0.999 and is raised to 0.99999; confidence 0.9999 gives 0.999999.
    ein.quantilWkt = std::max<Extended>(0.01L * (sicherheit + 99), 0.99999L);
    return true;
}

// Fills mindestens term by term until the remaining probability falls to the tail limit or the
// exact terms are used up.
void TErsatzteilRechnung::MindestensWktRechnen() {
    const Extended uF1 = ein.erstleben.untergrenze;
    const Extended schwanz = 1 - ein.quantilWkt;
    mindestens = {1};
    const Extended x = (planung - uF1) / schritt;
    Extended p1 = 0;
    // A planning time less than one step past the lower limit of the first life leaves the
    // probability of a first renewal at 0.
    if (planung - uF1 >= schritt) {
        if (x <= static_cast<Extended>(erstRaster.size() - 1)) {
            const auto ganz = static_cast<size_t>(std::floor(x));
            p1 = schritt * Trapezsumme(erstRaster, ganz);
            // The planning time rarely hits a raster point, so the last piece is a trapezoid up to
            // a linearly interpolated density.
            const Extended rest = x - static_cast<Extended>(ganz);
            if (rest > 0 && ganz + 1 < erstRaster.size()) {
                const Extended fEnde =
                    erstRaster[ganz] + (erstRaster[ganz + 1] - erstRaster[ganz]) * rest;
                p1 += schritt * rest * (erstRaster[ganz] + fEnde) / 2;
            }
        } else {
            // The planning time lies beyond the whole first-life raster, so its full mass counts.
            p1 = ein.erstleben.masse;
        }
    }
    mindestens.push_back(p1);
    std::vector<Extended> d = zyklusRaster;
    for (Integer k = 2; k <= kExakteTerme && mindestens.back() > schwanz; ++k) {
        const Extended versatz = static_cast<Extended>(k - 1) * ein.zyklus.untergrenze;
        const Extended pk =
            MindestensK(erstRaster, uF1, planung, versatz, Verteilung(d, schritt), schritt);
        // Numerical error could let a later term exceed the one before; the cap keeps the sequence
        // falling, so that its differences are never negative probabilities.
        mindestens.push_back(std::min(pk, mindestens.back()));
        // In pass k, d holds the density of k-1 cycles. Folding in one more prepares the next pass
        // and lengthens d by 199 points, so the last pass leaves it out.
        if (k < kExakteTerme) d = Falten(d, zyklusRaster, schritt);
    }
    if (static_cast<Integer>(mindestens.size()) - 1 == kExakteTerme) NormalFortsetzung();
}

// Continues P(at least k) beyond the exact terms by the ratio of normal approximations,
// blended from the last exact ratio into the plain normal ratio by the 50th term.
void TErsatzteilRechnung::NormalFortsetzung() {
    const Extended mu = ein.zyklusmittel;
    const Extended streu = ein.zyklusvarianz * planung;
    const Extended schwanz = 1 - ein.quantilWkt;
    // Without a positive mean and spread there is no normal ratio, so the sequence is closed right
    // after the exact terms.
    if (!(mu > 0) || !(streu > 0)) {
        mindestens.push_back(0);
        return;
    }
    // Reciprocal standard deviation of the total duration, fixed at the expected planung / mu
    // cycles. With mu = 10, variance 4 and planung = 400, that is 40 cycles with variance 160, and
    // sqrt(10 / 1600) = 1 / sqrt(160).
    const Extended skala = std::sqrt(mu / streu);
    auto phi = [&](Integer j) {
        return StandardNormalVerteilung((planung - mu * static_cast<Extended>(j)) * skala);
    };
    auto verhaeltnis = [&](Integer j) {
        const Extended unten = phi(j - 1);
        return unten > 0 ? phi(j) / unten : Extended(0);
    };
    const Extended p19 = mindestens[19], p20 = mindestens[20];
    const Extended v19 = verhaeltnis(19);
    // Correction of the normal ratio so that it reproduces the last exact step. phi(j) belongs to
    // at least j + 1 renewals, since the first life precedes the j cycles; hence p20 / p19 is
    // compared with the ratio at 19.
    const Extended rho = p19 > 0 && v19 > 0 ? (p20 / p19) / v19 : 1;
    Integer j0 = 19;
    // When 20 renewals are practically certain, the list restarts with offset 19, so that index 1
    // again means at least 20.
    if (p20 > kFastSicher) {
        j0 = 0;
        zaehlversatz = 19;
        mindestens = {1, p20};
    }
    Extended letzter = p20;
    Integer terme = 0;
    for (Integer j = 20; letzter > schwanz; ++j) {
        if (terme >= kFortsetzungsTerme) {
            // The tail is still too heavy after 200 terms. Repeating the last value gives the
            // final count probability 0 and hands the open remainder to Einzelverteilung as its
            // last entry.
            naeherung = true;
            mindestens.push_back(mindestens.back());
            return;
        }
        ++terme;
        // Linear blend that reaches 1 at j = 50. With rho = 0.9 and j0 = 19, j = 35 gives 0.9 + 16
        // * 0.1 / 31, about 0.952.
        const Extended b =
            j >= 50 ? 1 : rho + static_cast<Extended>(j - j0) * (1 - rho) / (50 - j0);
        letzter = std::min<Extended>(1, letzter * verhaeltnis(j) * b);
        if (letzter <= kFastSicher) {
            mindestens.push_back(letzter);
        } else {
            // an almost certain count moves the origin of the count by one
            ++zaehlversatz;
            mindestens = {1, letzter};
        }
    }
    // The closing 0 assigns the whole remaining probability to the last count.
    mindestens.push_back(0);
}

// Takes differences of neighbouring entries of mindestens and computes mittel and varianz of one
// object as a side effect, which NormalBeantworten needs later.
TZaehlVerteilung TErsatzteilRechnung::Einzelverteilung() {
    TZaehlVerteilung v;
    v.versatz = zaehlversatz;
    const size_t letzter = mindestens.size() - 1; // K + 1
    v.p.push_back(1 - mindestens[1]);
    for (size_t k = 1; k < letzter; ++k)
        v.p.push_back(mindestens[k] - mindestens[k + 1]);
    // Probability not covered by the list; it is 0 when the sequence was closed with 0.
    Extended r = mindestens[letzter];
    if (r >= 0.2L) r *= r;
    mittel = 0;
    Extended quadrat = 0;
    // Entry 0 can be left out: it contributes nothing without an offset, and with one its
    // probability is below 1e-9.
    for (size_t k = 1; k < v.p.size(); ++k) {
        const Extended n = static_cast<Extended>(k) + static_cast<Extended>(zaehlversatz);
        mittel += n * v.p[k];
        quadrat += n * n * v.p[k];
    }
    varianz = quadrat - mittel * mittel;
    if (naeherung && ein.zyklusmittel > 0) {
        const Extended mu = ein.zyklusmittel;
        // Long-run mean and variance of a renewal count. With planung = 400, mu = 10 and cycle
        // variance 4, a = 40 and b = 40 * 4 / 100 = 1.6.
        const Extended a = planung / mu;
        const Extended b = a * ein.zyklusvarianz / (mu * mu);
        if (a < 1000 && a > 0 && b > 0) {
            // Moves the truncated moments towards the long-run values with weight r. A mean of 90
            // with a = 100 and r = 0.25 becomes 92.5.
            mittel = (mittel / a + r * (1 - mittel / a)) * a;
            varianz = (varianz / b + r * (1 - varianz / b)) * b;
        } else {
            mittel = a;
            varianz = b;
        }
    }
    return v;
}

void TErsatzteilRechnung::ExaktBeantworten(const TZaehlVerteilung& einzel) {
    TErneuRech& e = *ErneuRech;
    const Extended n = std::max<Extended>(e.fAnzObjekt, 0);
    const auto oben = static_cast<Integer>(std::ceil(n - 1e-9L));
    const std::vector<TZaehlVerteilung> gesamt = Gesamtverteilungen(einzel, std::max(oben, 0));
    TZaehlVerteilung v = gesamt.back();
    // A fractional object number blends the two neighbouring whole ones: 2.3 objects give 0.3
    // times the distribution for three plus 0.7 times that for two.
    if (oben >= 1 && static_cast<Extended>(oben) - n > 1e-12L)
        v = Mischen(gesamt[static_cast<size_t>(oben)], gesamt[static_cast<size_t>(oben - 1)],
                    static_cast<Extended>(oben) - n);
    if (AnalyseVorgabe->fFrageSch == 2) {
        e.fSicherErneu = SicherheitFuerAnzahl(v, e.fStuck);
    } else {
        AnzahlFuerSicherheit(v, sicherheit, e.fStuckInt, e.fStuck);
    }
}

// Looks for the first object number j whose confidence for the given count drops below the
// required one; the answer then lies between j-1 and j.
void TErsatzteilRechnung::ObjekteExaktSuchen(const TZaehlVerteilung& einzel) {
    TErneuRech& e = *ErneuRech;
    const std::vector<TZaehlVerteilung> gesamt = Gesamtverteilungen(einzel, kSuchObjekte);
    for (Integer j = 1; j <= kSuchObjekte; ++j) {
        const TZaehlVerteilung& jetzt = gesamt[static_cast<size_t>(j)];
        if (SicherheitFuerAnzahl(jetzt, e.fStuck) >= sicherheit) continue;
        // between j-1 and j objects: blend both distributions until the count fits
        const TZaehlVerteilung& vorher = gesamt[static_cast<size_t>(j - 1)];
        // w is the share of the distribution for j-1 objects. The range extends slightly past 1 so
        // that a search finding no fitting blend ends above 1 and can be recognised below.
        Extended unten = 0, oben = 1.01L;
        for (Integer schrittZahl = 0; oben - unten >= 1e-9L; ++schrittZahl) {
            if (schrittZahl >= kBisektionsGrenze) {
                StatusFehler(StatusIterationsGrenze);
                return;
            }
            const Extended mitte = (unten + oben) / 2;
            Integer ganz = 0;
            Extended stueck = 0;
            AnzahlFuerSicherheit(Mischen(jetzt, vorher, mitte), sicherheit, ganz, stueck);
            (stueck <= e.fStuck ? oben : unten) = mitte;
        }
        const Extended w = (unten + oben) / 2;
        if (w > 1) {
            naeherung = true;
            return NormalBeantworten(3);
        }
        // A larger share of j-1 means fewer objects: j = 5 and w = 0.3 give 4.7.
        e.fAnzObjekt = static_cast<Extended>(j) - w;
        // Results above 30 objects are replaced by the approximation, the same limit that Rechnen
        // applies to the other questions.
        if (e.fAnzObjekt > kExakteObjekte) NormalBeantworten(3);
        return;
    }
    // Reached when even 35 objects keep the required confidence.
    NormalBeantworten(3);
}

// Treats the total demand of n objects as normal with mean mittel * n and variance varianz * n,
// and solves for the quantity asked.
void TErsatzteilRechnung::NormalBeantworten(Integer frage) {
    TErneuRech& e = *ErneuRech;
    const Extended n = e.fAnzObjekt;
    if (frage == 2) {
        const Extended streu = std::sqrt(std::max<Extended>(varianz * n, 0));
        const Extended erwartet = mittel * n;
        if (streu > 0)
            e.fSicherErneu = std::fabs(StandardNormalVerteilung((e.fStuck - erwartet) / streu));
        else // a certain demand: reached or not
            e.fSicherErneu = e.fStuck >= erwartet - 1e-9L ? 1 : 0;
        return;
    }
    const Extended z = InNo(sicherheit);
    if (frage == 3) {
        if (!(mittel > 0)) { // no renewals expected: the count serves any number of objects
            e.fAnzObjekt = UndefiniertWert;
            return;
        }
        // Solves n + 2w sqrt(n) = s for n, a quadratic equation in sqrt(n). With mittel = 2,
        // varianz = 4, z = 2 and 16 parts, w = 1 and s = 8, so n = 8 + 2 - 2 * 3 = 4; check: 2 * 4
        // + 2 * sqrt(16) = 16.
        const Extended w = z * std::sqrt(std::max<Extended>(varianz, 0)) / (2 * mittel);
        const Extended s = e.fStuck / mittel;
        e.fAnzObjekt = s + 2 * w * w - 2 * w * std::sqrt(std::max<Extended>(s + w * w, 0));
        return;
    }
    const Extended x =
        std::max<Extended>(mittel * n + z * std::sqrt(std::max<Extended>(varianz * n, 0)), 0);
    e.fStuck = x;
    // The small deduction keeps rounding noise just above a whole number from costing an extra
    // part.
    e.fStuckInt = static_cast<Integer>(std::ceil(x - 1e-9L));
}

void TErsatzteilRechnung::Rechnen() {
    const TErneuRech& e = *ErneuRech;
    planung = e.fPlanungsZeit;
    sicherheit = e.fSicherErneu;
    if (ein.ersatzteilReihe != nullptr && ein.ersatzteilReihe->empty())
        ein.ersatzteilReihe->resize(1);
    if (!RasterAufbauen()) return;
    MindestensWktRechnen();
    if (!RechenStatusZulaessig()) return;
    const TZaehlVerteilung einzelRoh = Einzelverteilung();
    // leading counts below 1e-7 of the most likely one move into the offset
    TZaehlVerteilung einzel = einzelRoh;
    // The cut front is not renormalised, and mittel and varianz were already taken from the full
    // list.
    const Extended groesste = *std::max_element(einzel.p.begin(), einzel.p.end());
    size_t vorne = 0;
    while (vorne + 1 < einzel.p.size() && einzel.p[vorne] < 1e-7L * groesste)
        ++vorne;
    einzel.p.erase(einzel.p.begin(), einzel.p.begin() + static_cast<std::ptrdiff_t>(vorne));
    einzel.versatz += static_cast<Integer>(vorne);

    const Integer frage = AnalyseVorgabe->fFrageSch;
    // The number of objects is the unknown here, so the limit of 30 cannot be tested beforehand;
    // the search applies it to its result.
    if (frage == 3) {
        if (naeherung) return NormalBeantworten(3);
        return ObjekteExaktSuchen(einzel);
    }
    if (e.fAnzObjekt <= kExakteObjekte && !naeherung) return ExaktBeantworten(einzel);
    NormalBeantworten(frage);
}

} // namespace

// With p = {0.5, 0.3, 0.2} and s = 0.74 the cumulative sum reaches 0.8 at count 1, so ganz = 1 and
// stueck = 1 - 0.06 / 0.3 = 0.8.
void AnzahlFuerSicherheit(const TZaehlVerteilung& v, Extended s, Integer& ganz, Extended& stueck) {
    Extended kum = 0;
    size_t u = 0;
    for (; u < v.p.size(); ++u) {
        kum += v.p[u];
        if (kum >= s) break;
    }
    // Cut tails can leave the total below s; the last count is then taken.
    if (u >= v.p.size()) u = v.p.empty() ? 0 : v.p.size() - 1;
    const Extended pu = v.p.empty() ? 0 : v.p[u];
    ganz = v.versatz + static_cast<Integer>(u);
    stueck = static_cast<Extended>(ganz);
    // a count without probability (confidence 0 at an empty first count) is not interpolated
    if (pu > 0) stueck -= (kum - s) / pu;
    // Needed when s is below the first probability: s = 0.4 with p[0] = 0.5 would give -0.2.
    stueck = std::max<Extended>(stueck, 0);
}

// Reverses the interpolation of AnzahlFuerSicherheit: for p = {0.5, 0.3, 0.2} and x = 0.8 it
// returns 0.5 + 0.8 * 0.3 = 0.74.
Extended SicherheitFuerAnzahl(const TZaehlVerteilung& v, Extended x) {
    const Extended lokal = x - static_cast<Extended>(v.versatz);
    // Between one below the offset and the offset itself the confidence rises linearly from 0 to
    // the first probability.
    if (lokal <= -1) return 0;
    const Integer u = static_cast<Integer>(std::ceil(lokal));
    const Extended pu = u < static_cast<Integer>(v.p.size()) ? v.p[static_cast<size_t>(u)] : 0;
    const Extended s = KumuliertBis(v, u - 1) + (lokal - static_cast<Extended>(u - 1)) * pu;
    return std::min<Extended>(s, 1);
}

// With a refused status or a missing global object it returns at once and leaves input and results
// unchanged.
void ErsatzteilzahlRechnen(TErsatzteilEingabe& eingabe) {
    if (!RechenStatusZulaessig() || ErneuRech == nullptr || AnalyseVorgabe == nullptr) return;
    TErsatzteilRechnung(eingabe).Rechnen();
}
