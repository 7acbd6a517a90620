#pragma once
// Density tables sampled from closed forms the way the renewal calculation samples its
// distributions (202 points on (upper - lower) / 199, the first step carrying F(lower + step),
// scaled to the mass within the limits), for kernels tested without the renewal engine.

#include "../../statistics/tests/statistik_fixture.h"

#include "dichtetabelle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using TWertFunktion = std::function<Extended(Extended)>;

// A table that owns its values.
struct TTestTabelle {
    std::shared_ptr<ListMatrix> werte = std::make_shared<ListMatrix>();
    TDichteTabelle tabelle;
};

// Density f with distribution function F on [unten, oben].
inline TTestTabelle TestTabelle(const TWertFunktion& verteilung, const TWertFunktion& dichte,
                                Extended unten, Extended oben) {
    TTestTabelle t;
    const Integer n = 201;
    const Extended a = (oben - unten) / 199;
    ListeAnlegen(*t.werte, true, n);
    for (Integer i = 1; i <= n; ++i)
        ListeWertSchreiben(*t.werte, i, dichte(unten + i * a));
    const Extended erster = 2 * (verteilung(unten + a) - verteilung(unten)) / a - dichte(unten + a);
    ListeWertSchreiben(*t.werte, 0, erster > 0 ? erster : 0);
    const Extended masse = verteilung(oben) - verteilung(unten);
    Extended flaeche = 0;
    for (Integer i = 0; i < n - 1; ++i)
        flaeche += a * (ListeWertLesen(*t.werte, i) + ListeWertLesen(*t.werte, i + 1)) / 2;
    for (Integer i = 0; i <= n; ++i)
        ListeWertSchreiben(*t.werte, i, ListeWertLesen(*t.werte, i) * masse / flaeche);
    t.tabelle = TDichteTabelle{t.werte.get(), unten, oben, a, n, masse};
    return t;
}

// Exponential life with the given mean, sampled on [t0, oben].
inline TTestTabelle ExponentialTabelle(Extended mittel, Extended t0, Extended oben) {
    return TestTabelle(
        [=](Extended t) { return t <= t0 ? 0 : 1 - std::exp(-(t - t0) / mittel); },
        [=](Extended t) { return t < t0 ? 0 : std::exp(-(t - t0) / mittel) / mittel; }, t0, oben);
}

// Weibull life with shape b and scale T, shifted by t0, sampled on [t0, oben].
inline TTestTabelle WeibullTabelle(Extended form, Extended skala, Extended t0, Extended oben) {
    return TestTabelle(
        [=](Extended t) { return t <= t0 ? 0 : 1 - std::exp(-std::pow((t - t0) / skala, form)); },
        [=](Extended t) {
            if (t <= t0) return Extended(0);
            const Extended u = (t - t0) / skala;
            return form / skala * std::pow(u, form - 1) * std::exp(-std::pow(u, form));
        },
        t0, oben);
}

// Uniform life on [unten, oben].
inline TTestTabelle GleichTabelle(Extended unten, Extended oben) {
    return TestTabelle(
        [=](Extended t) {
            return std::clamp((t - unten) / (oben - unten), Extended(0), Extended(1));
        },
        [=](Extended t) { return t < unten || t > oben ? 0 : 1 / (oben - unten); }, unten, oben);
}
