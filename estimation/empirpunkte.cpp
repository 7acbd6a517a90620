#include "empirpunkte.h"

#include "analyseobjekte.h"
#include "chiquadrat.h"
#include "empirisch.h"
#include "rechenstatus.h"
#include "spezialfunktionen.h"
#include "verteilungen.h"

#include <algorithm>
#include <cmath>

namespace empir {

namespace {

constexpr Extended kPiQuadrat = 9.869604401089358618834490999876151L;
// Caps of the searches whose end the data decide; far above what converging data need.
constexpr int kLageSchritteMax = 200;
constexpr int kHalbierungenMax = 4000;

// Decimal places a of one value and whether it has a short decimal form (a <= 10).
int Nachkommastellen(Extended x) {
    Extended c = std::fabs(x);
    Extended t, u;
    if (c > 1) {
        t = c - Abgerundet(c);
        u = 1;
    } else {
        t = c;
        u = c;
    }
    int a = 0;
    while (a <= 10 && !(t - Floor(t) < u * 1e-9L)) {
        t *= 10;
        ++a;
    }
    if (a == 0 && !KleinerGleichTolerant(c, 0)) {
        // Whole numbers: trailing zeros make the resolution coarser (10 has resolution 10).
        while (c >= 10 && c < 1e13L && c - 10 * Floor(c / 10) <= 0.5L) {
            c /= 10;
            --a;
        }
    }
    return a;
}

// Class index 1..100 of x on the class scale `skala` (a value at the top stays in class 100).
Integer Klasse(Extended x, Extended ugr, Extended skala, Integer kleinste) {
    const Extended k = Abgerundet(skala * (x - ugr) + 1);
    if (k < 1) return kleinste;
    if (!(k <= 100)) return 100;
    return static_cast<Integer>(std::lrint(k)); // k is whole: no truncating conversion
}

// Adds one to the class of every value of `werte` in `zaehler`; runs of equal values (the
// columns are sorted, large samples repeat values often) take their class once.
template <class Zaehler>
void KlassenZaehlen(const std::vector<Extended>& werte, Extended ugr, Extended skala,
                    Integer kleinste, Zaehler& zaehler) {
    for (size_t i = 0; i < werte.size();) {
        const Extended x = werte[i];
        size_t j = i + 1;
        while (j < werte.size() && werte[j] == x)
            ++j;
        zaehler[static_cast<size_t>(Klasse(x, ugr, skala, kleinste))] +=
            static_cast<Integer>(j - i);
        i = j;
    }
}

// Class censoring corrections for the covariance of the parametric bounds.
void KlassenAnteile(const Arbeit& a, Extended skala) {
    KlassenLinksAnteil.fill(1);
    KlassenRechtsAnteil.fill(0);
    const Integer ze = AnalyseVorgabe->fZe;
    auto pos = [&](Extended x) { return skala * (x - a.ugr); };
    if ((ze == 2 || ze == 3) && a.nl > 0) {
        Extended n = a.umfang;
        Integer iA = a.na - 1, iR = a.nr - 1, iL = a.nl - 1;
        for (Integer k = 100; k >= 1; --k) {
            Extended cA = 0, cL = 0;
            while (iA >= 0 && pos(a.rohA[static_cast<size_t>(iA)]) > k - 1e-9L)
                --iA, ++cA;
            while (iR >= 0 && pos(a.rohR[static_cast<size_t>(iR)]) > k - 1e-9L)
                --iR, ++cA;
            while (iL >= 0 && pos(a.rohL[static_cast<size_t>(iL)]) > k - 1e-9L)
                --iL, ++cL;
            Extended anteil = KlassenLinksAnteil[static_cast<size_t>(k + 1)];
            if (anteil > 1e-9L) n -= cA / anteil;
            if (cL > 0) anteil = n < 1e-9L ? 0 : anteil - cL / n;
            KlassenLinksAnteil[static_cast<size_t>(k)] = std::max<Extended>(0, anteil);
        }
        KlassenLinksAnteil[0] = 0;
    }
    if ((ze == 1 || ze == 3) && a.nr > 0) {
        Extended n = a.umfang;
        Integer iA = 0, iR = 0, iL = 0;
        for (Integer k = 1; k <= 100; ++k) {
            Extended cA = 0, cR = 0;
            while (iA < a.na && pos(a.rohA[static_cast<size_t>(iA)]) < k + 1e-9L)
                ++iA, ++cA;
            while (iL < a.nl && pos(a.rohL[static_cast<size_t>(iL)]) < k + 1e-9L)
                ++iL, ++cA;
            while (iR < a.nr && pos(a.rohR[static_cast<size_t>(iR)]) < k + 1e-9L)
                ++iR, ++cR;
            Extended anteil = KlassenRechtsAnteil[static_cast<size_t>(k - 1)];
            if (1 - anteil > 1e-9L) n -= cA / (1 - anteil);
            if (cR > 0) anteil = n < 1e-9L ? 1 : anteil + cR / n;
            KlassenRechtsAnteil[static_cast<size_t>(k)] = std::min<Extended>(1, anteil);
        }
        KlassenRechtsAnteil[101] = 1;
    }
}

// One element per value (count 1).
void EinzelElemente(const std::vector<Extended>& roh, std::vector<Extended>& wert,
                    std::vector<Extended>& anz) {
    wert = roh;
    anz.assign(roh.size(), 1);
}

// One element per occupied class, at the class midpoint for classes 1..99 (class k holds
// [ugr + (k-1) w/99, ugr + k w/99)); class 100 holds only values at the upper limit and class 0
// the left-censored values below the lower one, so they sit at those limits. A mass at the
// lower class edge would pull every fit to the left by half a class.
void KlassenElemente(const std::array<Integer, 102>& zaehler, const Arbeit& a,
                     std::vector<Extended>& wert, std::vector<Extended>& anz) {
    wert.clear();
    anz.clear();
    for (Integer u = 0; u <= 100; ++u) {
        const Integer z = zaehler[static_cast<size_t>(u)];
        if (z <= 0) continue;
        const Extended x = u == 0     ? a.ugr
                           : u == 100 ? a.ogr
                                      : a.ugr + (u - 0.5L) * a.w / 99;
        if (!wert.empty() && wert.back() == x) {
            anz.back() += z;
        } else {
            wert.push_back(x);
            anz.push_back(z);
        }
    }
}

} // namespace

bool KleinerGleichTol(Extended a, Extended b) {
    return KleinerGleichTolerant(a, b);
}

void Grundlagen(Arbeit& a) {
    a.umfang = static_cast<Integer>(a.rohA.size() + a.rohR.size() + a.rohL.size());
    a.na = static_cast<Integer>(a.rohA.size());
    a.nr = static_cast<Integer>(a.rohR.size());
    a.nl = static_cast<Integer>(a.rohL.size());
    a.w = a.ogr - a.ugr;
    if (a.w < 1e-9L) {
        a.w = 1e-9L;
        a.ogr = a.ugr + 1e-9L;
    }
    a.gesA = a.na;
    a.gesR = a.nr;
    a.gesL = a.nl;
    a.gross = false;
    // A large sample takes classes in place of its values (`Vorbereiten`): no copy of them.
    if (a.umfang > UmfMax) {
        for (auto* v : {&a.wertA, &a.wertR, &a.wertL, &a.anzA, &a.anzR, &a.anzL})
            v->clear();
        return;
    }
    EinzelElemente(a.rohA, a.wertA, a.anzA);
    EinzelElemente(a.rohR, a.wertR, a.anzR);
    EinzelElemente(a.rohL, a.wertL, a.anzL);
}

void Vorbereiten(Arbeit& a) {
    StichEin->fUmfang = a.na + a.nr + a.nl;
    const Integer ze = AnalyseVorgabe->fZe;
    if (ze < 0 || ze > 3) {
        RechenStatus = 7;
        return;
    }

    // Resolution: the finest decimal step met among the values, halved.
    // The finest step 10^-a is the one of the most decimal places (one power, not one per value).
    Extended stiGen = 1e301L;
    int aMax = -1000;
    for (const auto* spalte : {&a.rohA, &a.rohR, &a.rohL})
        for (size_t i = 0; i < spalte->size(); ++i)
            if (i == 0 || (*spalte)[i] != (*spalte)[i - 1]) // a repeated value adds nothing
                aMax = std::max(aMax, Nachkommastellen((*spalte)[i]));
    if (aMax > -1000) stiGen = std::pow(10.0L, -static_cast<Extended>(aMax));
    if (aMax == 11) {
        stiGen = a.ogr > 0 ? std::pow(10.0L, std::floor(std::log10(a.ogr))) * 1e-9L : 1e-9L;
    }
    a.stiGen = stiGen * 0.5L;
    StichEin->fStiGen = a.stiGen;

    Extended referenz = 0;
    if (a.na > 0)
        referenz = a.rohA[static_cast<size_t>(a.na / 10)];
    else if (a.nl > 0)
        referenz = a.rohL[static_cast<size_t>(a.nl / 2)];
    else if (a.nr > 0)
        referenz = a.rohR[static_cast<size_t>(a.nr / 2)];
    StichEin->fStiStel = AutoNachkommastellen(referenz);

    if (a.ogr - a.ugr < 1e-9L) {
        StichEin->fOGr = a.ugr + 1e-9L;
        RechenStatus = 6;
    }
    Grundlagen(a);
    UngruppiertNa = a.na;
    UngruppiertNr = a.nr;
    UngruppiertNl = a.nl;

    // Classes on the scale 100 / w for the histogram-like class tables of the sample.
    StichEin->fAusfall.fill(0);
    StichEin->fReZens.fill(0);
    StichEin->fLiZens.fill(0);
    const Extended skala100 = 100 / a.w;
    KlassenZaehlen(a.rohA, a.ugr, skala100, 1, StichEin->fAusfall);
    KlassenZaehlen(a.rohR, a.ugr, skala100, 1, StichEin->fReZens);
    KlassenZaehlen(a.rohL, a.ugr, skala100, 1, StichEin->fLiZens);

    Extended klassenSkala = skala100;
    KlassenAusfaelle.fill(0);
    KlassenRechtsZens.fill(0);
    KlassenLinksZens.fill(0);
    if (a.umfang > UmfMax) {
        // Large sample: 100 classes on the scale 99 / w take the place of the values.
        klassenSkala = 99 / a.w;
        KlassenZaehlen(a.rohA, a.ugr, klassenSkala, 1, KlassenAusfaelle);
        KlassenZaehlen(a.rohR, a.ugr, klassenSkala, 1, KlassenRechtsZens);
        KlassenZaehlen(a.rohL, a.ugr, klassenSkala, 0, KlassenLinksZens);
        a.gross = true;
        KlassenElemente(KlassenAusfaelle, a, a.wertA, a.anzA);
        KlassenElemente(KlassenRechtsZens, a, a.wertR, a.anzR);
        KlassenElemente(KlassenLinksZens, a, a.wertL, a.anzL);
    }
    KlassenAnteile(a, klassenSkala);
}

void Verteilung(Arbeit& a) {
    const size_t nA = a.wertA.size(), nR = a.wertR.size(), nL = a.wertL.size();
    a.mA.assign(nA, 0);
    a.mR.assign(nR, 0);
    a.mL.assign(nL, 0);
    a.e0 = a.en = 0;
    a.direktUmfang = 0;
    a.punktWert.assign(1, 0);
    a.punktKum.assign(1, 0);
    a.punktMasse.assign(1, 0);
    if (a.umfang <= 0) return;
    const Extended n = a.umfang;
    const Extended skala = 100 / a.w;
    auto pos = [&](Extended x) { return (x - a.ugr) * skala; };

    // Right-censored values, ascending: their mass goes in equal shares per value to everything
    // still at risk above them. All values at risk carry the same mass per value, so one
    // running unit mass does the redistribution in a single pass.
    Extended einheit = 1 / n;
    Extended risiko = a.gesA + a.gesR;
    size_t iA = 0;
    for (size_t k = 0; k < nR; ++k) {
        const Extended grenze = pos(a.wertR[k]) + 1e-9L;
        for (; iA < nA && pos(a.wertA[iA]) <= grenze; ++iA) {
            a.mA[iA] = einheit * a.anzA[iA];
            risiko -= a.anzA[iA];
        }
        a.mR[k] = einheit * a.anzR[k];
        risiko -= a.anzR[k];
        if (risiko > 0) einheit += a.mR[k] / risiko;
    }
    for (size_t i = iA; i < nA; ++i)
        a.mA[i] = einheit * a.anzA[i];
    if (nR > 0 && iA == nA) a.en = a.mR[nR - 1];

    // Left-censored values, descending: their mass goes to everything below them. The share
    // per value is added on top of each event's mass as it is passed.
    Extended zusatz = 0;
    risiko = a.gesA + a.gesL;
    size_t oben = nA;
    for (size_t k = nL; k-- > 0;) {
        const Extended p = pos(a.wertL[k]);
        while (oben > 0) {
            const Extended pa = pos(a.wertA[oben - 1]);
            if (!(a.gross ? pa >= p - 1e-9L : pa >= p)) break;
            --oben;
            a.mA[oben] += zusatz * a.anzA[oben];
            risiko -= a.anzA[oben];
        }
        a.mL[k] = (1 / n + zusatz) * a.anzL[k];
        risiko -= a.anzL[k];
        if (risiko > 0) zusatz += a.mL[k] / risiko;
    }
    for (size_t i = 0; i < oben; ++i)
        a.mA[i] += zusatz * a.anzA[i];
    if (nL > 0 && oben == 0) a.e0 = a.mL[0];

    // Distinct points; ties keep the cumulative value of the last tied event.
    a.punktKum[0] = a.e0;
    Extended kum = a.e0;
    for (size_t i = 0; i < nA; ++i) {
        kum += a.mA[i];
        if (i == 0 || pos(a.wertA[i]) != pos(a.wertA[i - 1])) {
            a.punktWert.push_back(a.wertA[i]);
            a.punktKum.push_back(kum);
        } else {
            a.punktKum.back() = kum;
        }
    }
    a.direktUmfang = static_cast<Integer>(a.punktWert.size()) - 1;
    a.punktMasse.resize(a.punktKum.size());
    for (size_t i = 1; i < a.punktKum.size(); ++i)
        a.punktMasse[i] = a.punktKum[i] - a.punktKum[i - 1];

    const Integer d = a.direktUmfang;
    if (!a.gross && d > EmpirPunkteMax) {
        // Thinning: the first and last 50 points stay, the span between them becomes 900
        // intervals of equal width, each one point at its middle carrying the masses inside.
        const Integer rand = EmpirPunkteMax / 20;
        const Integer mitte = EmpirPunkteMax - 2 * rand;
        std::vector<Extended> wert(static_cast<size_t>(EmpirPunkteMax + 1));
        std::vector<Extended> masse(static_cast<size_t>(EmpirPunkteMax + 1));
        auto p = [&](Integer i) { return pos(a.punktWert[static_cast<size_t>(i)]); };
        for (Integer i = 1; i <= rand; ++i) {
            wert[static_cast<size_t>(i)] = a.punktWert[static_cast<size_t>(i)];
            masse[static_cast<size_t>(i)] = a.punktMasse[static_cast<size_t>(i)];
        }
        const Extended unten = (p(rand) + p(rand + 1)) / 2;
        const Extended obenGrenze = (p(d - rand) + p(d - rand + 1)) / 2;
        const Extended breite = (obenGrenze - unten) / mitte;
        Integer k = rand + 1;
        for (Integer j = 1; j <= mitte; ++j) {
            const Extended ende = unten + j * breite;
            Extended summe = 0;
            // The last interval takes every remaining middle point, whatever the rounding.
            while (k <= d - rand && (j == mitte || p(k) < ende))
                summe += a.punktMasse[static_cast<size_t>(k++)];
            wert[static_cast<size_t>(rand + j)] = a.ugr + (ende - breite / 2) * a.w / 100;
            masse[static_cast<size_t>(rand + j)] = summe;
        }
        for (Integer i = 1; i <= rand; ++i) {
            wert[static_cast<size_t>(EmpirPunkteMax - rand + i)] =
                a.punktWert[static_cast<size_t>(d - rand + i)];
            masse[static_cast<size_t>(EmpirPunkteMax - rand + i)] =
                a.punktMasse[static_cast<size_t>(d - rand + i)];
        }
        a.punktWert = std::move(wert);
        a.punktMasse = std::move(masse);
        a.direktUmfang = EmpirPunkteMax;
        a.punktKum.assign(static_cast<size_t>(EmpirPunkteMax + 1), a.e0);
        for (size_t i = 1; i < a.punktKum.size(); ++i)
            a.punktKum[i] = a.punktKum[i - 1] + a.punktMasse[i];
    }
    RueckSkala = a.w * 0.01L;
}

namespace {

// Binomial bound (m + 1) F / ((m + 1) F + n - m) with F the q-quantile of F(2(m+1), 2(n-m)).
Extended BinomialGrenze(Extended m, Extended n, Extended q) {
    if (m >= n || RechenStatus != 0) return 1;
    const Extended f = FQuantilGenau(2 * (m + 1), 2 * (n - m), q);
    if (RechenStatus != 0) return 1;
    return (m + 1) * f / ((m + 1) * f + (n - m));
}

} // namespace

void Band(Arbeit& a) {
    const Integer d = a.direktUmfang;
    a.bandUnten.assign(static_cast<size_t>(d + 1), 0);
    a.bandOben.assign(static_cast<size_t>(d + 1), 0);
    RechenStatus = 0;
    const Extended n = a.umfang;
    if (n <= 0) return;
    const Extended q = (AnalyseVorgabe->fSicherVor + 1) * 0.5L;
    const Extended z = n >= 40 ? InNo(q) : 0;
    Extended hVorher = -1;
    for (Integer i = 0; i <= d && RechenStatus == 0; ++i) {
        const auto zi = static_cast<size_t>(i);
        const Extended c = a.punktKum[zi] * n;
        const Extended h = static_cast<Extended>(Floor(c + 0.5L));
        if (i >= 2 && h == hVorher) {
            a.bandUnten[zi] = a.bandUnten[zi - 1];
            a.bandOben[zi] = a.bandOben[zi - 1];
            continue;
        }
        hVorher = h;
        if (n >= 40) {
            // Wilson score interval, widened by 1 / (n - 1.5 sqrt(n)) on each side.
            const Extended z2 = z * z;
            const Extended innen = z2 * z2 / 4 + (c < n ? c * z2 * (n - c) / n : 0);
            const Extended s = std::sqrt(innen) / (n + z2);
            const Extended e = std::max<Extended>(0, (c + z2 / 2) / (n + z2) - s);
            const Extended f = std::min<Extended>(1, e + 2 * s);
            const Extended r = n - 1.5L * std::sqrt(n);
            a.bandUnten[zi] = e <= 0.5L ? e - e / r : e - (1 - e) / r;
            a.bandOben[zi] = f <= 0.5L ? f + f / r : f + (1 - f) / r;
        } else {
            const Extended bh = BinomialGrenze(h, n, q);
            a.bandOben[zi] = bh + (BinomialGrenze(h + 1, n, q) - bh) * (c - h);
            const Extended k = static_cast<Extended>(Floor(n - c + 0.5L));
            const Extended bk = BinomialGrenze(k, n, q);
            a.bandUnten[zi] = 1 - bk - (BinomialGrenze(k + 1, n, q) - bk) * (n - c - k);
        }
    }
    if (RechenStatus > 0) {
        // A failed evaluation leaves no half-computed band behind.
        std::fill(a.bandUnten.begin(), a.bandUnten.end(), UndefiniertWert);
        std::fill(a.bandOben.begin(), a.bandOben.end(), UndefiniertWert);
        RechenStatus = 0;
    }
}

WeibullErgebnis WeibullAnpassen(Arbeit& a, Extended lage, Extended skala) {
    LageNull = lage;
    SkalaFaktor = skala;
    WeibullErgebnis erg;
    const Integer d = a.direktUmfang;
    const Extended n = std::max<Integer>(a.umfang, 1);
    // Logarithms of the positions once per fit: every power below is exp(b ln x).
    a.xs.resize(static_cast<size_t>(d + 1));
    a.yl.resize(static_cast<size_t>(a.liN));
    for (Integer i = 1; i <= d; ++i)
        a.xs[static_cast<size_t>(i)] = std::log(
            std::max<Extended>(1e-9L, (a.punktWert[static_cast<size_t>(i)] - lage) * skala));
    const Extended zensLage = d == 1 ? lage - 1e-9L : lage;
    // Tied censoring values (often the whole rest of a test) share one logarithm and one term
    // of the sums below, weighted by their number.
    a.yr.clear();
    a.yrAnzahl.clear();
    for (Integer k = 0; k < a.reN; ++k) {
        const Extended wert = a.rohR[static_cast<size_t>(a.nr - a.reN + k)];
        if (k > 0 && wert == a.rohR[static_cast<size_t>(a.nr - a.reN + k - 1)]) {
            a.yrAnzahl.back() += 1;
            continue;
        }
        a.yr.push_back(std::log(std::max<Extended>(1e-9L, (wert - zensLage) * skala)));
        a.yrAnzahl.push_back(1);
    }
    for (Integer k = 0; k < a.liN; ++k)
        a.yl[static_cast<size_t>(k)] = std::log(
            std::max<Extended>(1e-9L, (a.rohL[static_cast<size_t>(k)] - zensLage) * skala));

    Extended masse = a.e0, logSumme = 0;
    for (Integer i = 1; i <= d; ++i) {
        masse += a.punktMasse[static_cast<size_t>(i)];
        logSumme += a.punktMasse[static_cast<size_t>(i)] * a.xs[static_cast<size_t>(i)];
    }
    if (a.liN > 0) {
        Extended lnMittel = 0;
        for (Extended lnY : a.yl)
            lnMittel += lnY;
        logSumme += a.e0 * lnMittel / a.liN;
    }
    const Extended tailMasse = a.reN > 0 ? (1 - masse) / a.reN : 0;

    auto summen = [&](Extended b) {
        erg.s = erg.sLn = erg.a = erg.b = 0;
        for (Integer i = 1; i <= d; ++i) {
            const Extended lnX = a.xs[static_cast<size_t>(i)];
            const Extended t = a.punktMasse[static_cast<size_t>(i)] * std::exp(b * lnX);
            erg.s += t;
            erg.sLn += t * lnX;
        }
        for (size_t k = 0; k < a.yr.size(); ++k) {
            const Extended lnY = a.yr[k];
            const Extended t = tailMasse * a.yrAnzahl[k] * std::exp(b * lnY);
            erg.a += t;
            erg.b += t * lnY;
        }
    };
    const Extended konst = kPiQuadrat / (6 * n) - 1;
    Extended unten = 0, oben = 15, b = 7.5L;
    for (int schritt = 0; schritt < 20; ++schritt) {
        summen(b);
        const Extended g = b * ((erg.sLn + erg.b) / (erg.s + erg.a) - logSumme / masse) + konst;
        if (g >= 0)
            oben = b;
        else
            unten = b;
        b = (unten + oben) / 2;
    }
    summen(b);
    erg.form = b;
    erg.masse = masse;
    erg.logSumme = logSumme;
    erg.mittel = (erg.s + erg.a) / masse;
    erg.skala = std::pow(erg.mittel, 1 / b);

    Extended kum = a.e0, abstand = 0;
    for (Integer i = 1; i <= d; ++i) {
        const Extended f = 1 - std::exp(-std::exp(b * a.xs[static_cast<size_t>(i)]) / erg.mittel);
        const Extended nachher = kum + a.punktMasse[static_cast<size_t>(i)];
        abstand = std::max({abstand, std::fabs(f - kum), std::fabs(nachher - f)});
        kum = nachher;
    }
    erg.abstand = abstand;
    WeibullForm = erg.form;
    WeibullSkala = erg.skala;
    WeibullMittel = erg.mittel;
    return erg;
}

void Bereich(Arbeit& a) {
    const Integer d = a.direktUmfang;
    a.lageNull = a.ugr;
    a.ugrSchaetz = a.ugr;
    a.ogrSchaetz = a.ogr;
    if (a.na <= 0 || d <= 0) {
        a.reN = a.nr;
        a.liN = a.nl;
        a.iEnd = 1;
        a.ergPos.assign(2, 0);
        a.ergMasse.assign(2, a.e0);
        a.anfVer = 0;
        return;
    }
    const Extended erstesA = a.rohA.front(), letztesA = a.rohA.back();
    a.reN = 0;
    for (Integer k = a.nr - 1; k >= 0 && letztesA < a.rohR[static_cast<size_t>(k)] + 1e-9L; --k)
        ++a.reN;
    a.liN = 0;
    for (Integer k = 0; k < a.nl && erstesA >= a.rohL[static_cast<size_t>(k)] + 1e-9L; ++k)
        ++a.liN;

    auto skalaBei = [&](Extended t) { return 100 / (a.ogr - t); };
    LageNull = a.ugr;
    SkalaFaktor = skalaBei(a.ugr);
    WeibullErgebnis fit;
    if (a.reN + a.liN > 0) {
        // Location search: the Weibull location whose fit lies closest to the points.
        Extended schritt = 1, t = a.ugr - 1, bester = 2, abstand = 1;
        int verbesserungen = 0;
        for (int runde = 0; abstand < 2 && runde < kLageSchritteMax; ++runde) {
            fit = WeibullAnpassen(a, t, skalaBei(t));
            abstand = fit.abstand;
            if (!(abstand <= bester - 1e-9L)) break;
            schritt *= 2;
            t -= schritt;
            bester = abstand;
            ++verbesserungen;
        }
        Extended lo = t, hi = t + 1.5L * schritt;
        for (int runde = 0; runde < verbesserungen + 10; ++runde) {
            const Extended mitte = (lo + hi) / 2;
            const Extended d1 = WeibullAnpassen(a, mitte, skalaBei(mitte)).abstand;
            const Extended probe = mitte - 0.01L * (hi - lo);
            fit = WeibullAnpassen(a, probe, skalaBei(probe));
            if (d1 < fit.abstand)
                lo = mitte;
            else
                hi = mitte;
        }
    }
    a.lageNull = LageNull;
    const Extended lage = a.lageNull;

    // Upper tail: two points that carry the mass above the last event.
    Extended x1 = 100, x2 = 100;
    if (a.reN == 0 || a.en <= 0) {
        a.en = 0;
    } else {
        const Extended b = fit.form, mu = fit.mittel;
        const Extended g = fit.a / a.en + mu;
        const Extended verh = g / mu;
        Extended r = (2 / a.en) * (a.en * std::log(g) * (1 - verh) + 1 -
                                   kPiQuadrat / (6 * static_cast<Extended>(a.umfang)) +
                                   b * fit.logSumme - fit.sLn * b / mu);
        r = std::max<Extended>(0, r);
        Extended lo = 0, hi = 1, u = 0.5L;
        for (int schritt = 0; schritt < 21; ++schritt) {
            u = (lo + hi) / 2;
            const Extended h =
                verh * (u * std::log(u) + (2 - u) * std::log(2 - u)) - std::log(u * (2 - u));
            if (h > r)
                lo = u;
            else
                hi = u;
        }
        const Extended letzte = (a.punktWert[static_cast<size_t>(d)] - lage) * SkalaFaktor;
        x1 = std::max(letzte, std::pow(u * g, 1 / b));
        x2 = std::max(letzte, std::pow((2 - u) * g, 1 / b));
    }
    // Without a tail both points sit exactly at the sample's upper limit.
    auto wert = [&](Extended x) { return x == 100 ? a.ogr : lage + (a.ogr - lage) * 0.01L * x; };
    a.ogrSchaetz = wert(x2);
    a.tailWert1 = wert(x1);
    a.tailWert2 = a.ogrSchaetz;

    // Lower tail below the first event when left-censored values lie there.
    Extended ugrSchaetz = lage;
    if (a.liN > 0 && a.e0 > 0) {
        SkalaFaktor = 100 / (a.ogrSchaetz - lage);
        const Extended b = fit.form;
        auto posNeu = [&](Extended x) {
            return std::max<Extended>(1e-9L, (x - lage) * SkalaFaktor);
        };
        Extended v =
            (std::pow(posNeu(a.tailWert1), b) + std::pow(posNeu(a.tailWert2), b)) * a.en / 2;
        for (Integer i = 1; i <= d; ++i)
            v += std::pow(posNeu(a.punktWert[static_cast<size_t>(i)]), b) *
                 a.punktMasse[static_cast<size_t>(i)];
        auto gFunktion = [&](Extended mu) {
            Extended summe = 0;
            for (Integer k = 0; k < a.liN; ++k) {
                const Extended bk = std::pow(posNeu(a.rohL[static_cast<size_t>(k)]), b);
                const Extended c = std::exp(-bk / mu);
                summe += bk * (1 - c < 1e-9L ? 1 : c / (1 - c));
            }
            return (1 - a.e0) * mu - v + a.e0 / a.liN * summe;
        };
        Extended mu = v / (1 - a.e0);
        for (int k = 0; k < kHalbierungenMax && gFunktion(mu) > 0; ++k)
            mu /= 2;
        Extended lo = mu, hi = 2 * mu;
        for (int k = 0; k < kHalbierungenMax && (hi - lo) / hi >= 1e-4L; ++k) {
            const Extended mitte = (lo + hi) / 2;
            if (gFunktion(mitte) <= 0)
                lo = mitte;
            else
                hi = mitte;
        }
        ugrSchaetz = std::pow(std::max<Extended>(0, (hi - v) / a.e0), 1 / b) / SkalaFaktor + lage;
        ugrSchaetz = std::min(ugrSchaetz, a.rohL.front());
    }
    if (AusreisserTestLaeuft) {
        ugrSchaetz = lage;
    } else if (a.liN == 0) {
        Extended erster = erstesA;
        if (!a.t0nurAusf && !a.rohR.empty() && a.rohR.front() < erster) erster = a.rohR.front();
        ugrSchaetz = letztesA > erster ? erster : erster - a.stiGen * 1e-6L;
    }
    a.ugrSchaetz = ugrSchaetz;

    // Final rows: origin, the points, the two tail points, each as percent of the range.
    const Extended faktor = 100 / (a.ogrSchaetz - a.ugrSchaetz);
    auto prozent = [&](Extended x) {
        return std::clamp<Extended>((x - a.ugrSchaetz) * faktor, 0, 100);
    };
    a.iEnd = d + 3;
    a.ergPos.assign(static_cast<size_t>(a.iEnd + 1), 0);
    a.ergMasse.assign(static_cast<size_t>(a.iEnd + 1), 0);
    a.ergMasse[0] = a.e0;
    a.ergMasse[1] = a.e0;
    for (Integer i = 1; i <= d; ++i) {
        a.ergPos[static_cast<size_t>(i + 1)] = prozent(a.punktWert[static_cast<size_t>(i)]);
        a.ergMasse[static_cast<size_t>(i + 1)] = a.punktMasse[static_cast<size_t>(i)];
    }
    a.ergPos[static_cast<size_t>(d + 2)] = prozent(a.tailWert1);
    a.ergPos[static_cast<size_t>(d + 3)] = prozent(a.tailWert2);
    a.ergMasse[static_cast<size_t>(d + 2)] = a.en / 2;
    a.ergMasse[static_cast<size_t>(d + 3)] = a.en / 2;

    const Extended e = a.e0 > 0 ? a.e0 : a.ergMasse[2];
    a.anfVer = (e * a.na <= 3.1L || e <= 0.03L) ? 0 : e - 3 / static_cast<Extended>(a.na);
}

bool AusreisserRest(Arbeit& a) {
    Grundlagen(a);
    if (a.na <= 0) return false;
    Verteilung(a);
    Bereich(a);
    return true;
}

void Arbeit::inStichprobe() const {
    StichEin->fDirektUmfang = direktUmfang;
    StichEin->fIEnd = iEnd;
    StichEin->fReN = reN;
    StichEin->fLiN = liN;
    StichEin->fUGrSchaetz = ugrSchaetz;
    StichEin->fOGrSchaetz = ogrSchaetz;
    StichEin->fUgrSch1 = ugrSchaetz;
    StichEin->fE0 = e0;
    StichEin->fEn = en;
    NipaRech->fAnfVerNop = anfVer;
}

} // namespace empir
