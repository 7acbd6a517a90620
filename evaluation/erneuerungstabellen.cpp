// Density tables of F1, F and G on equidistant grids, harmonised steps and the cycle density
// (life followed by restoration) by trapezoid convolution.

#include "erneuerungshilfen.h"
#include "erneuerungsrechnung.h"
#include "nipaverteilung.h"
#include "quantile.h"
#include "rechenstatus.h"
#include "spezialfunktionen.h"
#include "undefiniert.h"
#include "verteilungen.h"

#include <algorithm>
#include <cmath>

using namespace erneuerung;

namespace {

// Source of one renewal distribution as the presets and `ErneuRech` hold it.
struct Quelle {
    char16_t methode;
    Integer typ;
    Extended p1, p2, p3;
    Integer satz; // series coefficient set 1 F1, 2 F, 3 G
};

// `welche` 1 means F, 2 means F1 and 3 means G, whereas the presets, parameters and coefficient
// sets number F1 as 1 and F as 2. The first two cases therefore cross over: `welche` 1 reads
// `fPa21` to `fPa23` and set 2. Any other value falls to G.
Quelle QuelleVon(Integer welche) {
    const TAnalyseVorgabe& av = *AnalyseVorgabe;
    const TErneuRech& er = *ErneuRech;
    switch (welche) {
    case 1:
        return {av.fMethSch2, av.fIVer2, er.fPa21, er.fPa22, er.fPa23, 2};
    case 2:
        return {av.fMethSch1, av.fIVer1, er.fPa11, er.fPa12, er.fPa13, 1};
    default:
        return {av.fMethSch3, av.fIVer3, er.fPa31, er.fPa32, er.fPa33, 3};
    }
}

bool IstReihe(char16_t methode) {
    return methode == u'N' || methode == u'n';
}

// Makes the chosen series the current series estimate; returns its limits.
void ReiheEinsetzen(const Quelle& q, Extended& unten, Extended& oben) {
    TNipaRech& np = *NipaRech;
    Extended ug = 0, og = 0, anf = 0;
    Integer lang = 0;
    switch (q.satz) {
    case 1:
        ug = np.fUGrNop1, og = np.fOGrNop1, anf = np.fAnfVer1, lang = np.fRei1;
        break;
    case 2:
        ug = np.fUGrNop2, og = np.fOGrNop2, anf = np.fAnfVer2, lang = np.fRei2;
        break;
    default:
        ug = np.fUGrNop3, og = np.fOGrNop3, anf = np.fAnfVer3, lang = np.fRei3;
        break;
    }
    // The stored length is forced into 0 to 200 before it serves as a loop bound. The array is
    // zeroed before the copy so that a shorter series keeps no coefficients of a longer one used
    // earlier.
    lang = std::clamp<Integer>(lang, 0, 200);
    np.fUGrNop = ug;
    np.fOGrNop = og;
    np.fReiI = lang;
    np.fReiKoff.fill(0);
    for (Integer i = 0; i <= lang; ++i)
        np.fReiKoff[static_cast<size_t>(i)] =
            ErneuReihenKoeffizienten[static_cast<size_t>(q.satz)][static_cast<size_t>(i)];
    np.fAnfVerNop = anf;
    AnalyseVorgabe->fIVert = q.typ + 36;
    np.fVerSch = 9;
    // The series evaluation takes limits, length and density coefficients per type.
    if (q.typ >= 1 && q.typ <= 4) {
        np.fUNop[static_cast<size_t>(q.typ)] = ug;
        np.fONop[static_cast<size_t>(q.typ)] = og;
        np.fReiLang[static_cast<size_t>(q.typ)] = lang;
        NipaDichteKoeff[static_cast<size_t>(q.typ - 1)] = np.fReiKoff;
    }
    unten = ug;
    oben = og;
}

} // namespace

// Evaluates whatever estimate is current in the global state, so the parameters in `ParaRech` or
// the series put in by `ReiheEinsetzen` must match `methode` before the call. `art` is u'V' for
// the distribution function and u'D' for the density.
Extended TErneuerungsRechnung::VerteilungsWert(char16_t methode, char16_t art, Extended x) const {
    return IstReihe(methode) ? NipaFunktionsWert(art, x) : ParaFunktionsWert(art, x);
}

// Loads the source into the global state, finds the limits, samples into a scratch list and then
// moves list, limits, step and mass to F, F1 or G. For F with `fReSch` set it also fills
// `DichteFRoh`, which `ErstlebensdauerTabelle` needs. When `QuantilWkt` is not above 0.9999,
// limits, mass and step are still determined but no density is sampled.
void TErneuerungsRechnung::VerteilungsTabelle(Integer welche) {
    if (!RechenStatusZulaessig()) return;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    TErneuRech& er = *ErneuRech;
    const Quelle q = QuelleVon(welche);
    const bool reihe = IstReihe(q.methode);
    const Integer n = welche == 1 ? PunkteF : 201;
    const bool abtasten = QuantilWkt > 0.9999L;
    ListeAnlegen(DichteArbeit, true, n);

    Extended unten = 0, oben = 0, korrektur = 0;
    if (reihe) {
        ReiheEinsetzen(q, unten, oben);
    } else {
        ParaRech->fPar1 = q.p1;
        ParaRech->fPar2 = q.p2;
        ParaRech->fPar3 = q.p3;
        av.fIVert = q.typ;
        unten = q.p3;
        if (q.typ == 14) unten = q.p1;
        if (q.typ == 15) unten = q.p3 + q.p2;
        // A negative lower limit is moved to 0, which raises the mean by the integral of F from
        // the old limit to 0. The loop integrates 1 - F with 50 trapezoids: for `unten` = -50, `l`
        // is -1 and the inner points run from -49 to -1. If F is 0 throughout, `s` is 50 and the
        // correction is -50 + 50 = 0.
        if (unten < 0) {
            if (abtasten) {
                const Extended l = unten / 50;
                Extended s = 1 - ParaFunktionsWert(u'V', 0) / 2;
                for (Integer e = 1; e <= 49; ++e)
                    s += 1 - ParaFunktionsWert(u'V', unten - e * l);
                korrektur = l * s - unten;
            }
            unten = 0;
        }
        oben = ParaQuantil(q.typ, q.p1, q.p2, q.p3, QuantilWkt);
    }
    if (!RechenStatusZulaessig()) return;
    const Extended reiheOben = oben;
    if (av.fFrageSch == 21)
        oben *= 2;
    else if (av.fOGrZeich < oben)
        oben = av.fOGrZeich;
    const Extended masse = VerteilungsWert(q.methode, u'V', oben);
    if (!RechenStatusZulaessig()) return;

    // Samples the density on `unten + i * a` so that the first trapezoid carries F(unten + a).
    auto abtastung = [&](ListMatrix& ziel, Extended a, Extended m) {
        for (Integer i = 1; i <= n; ++i)
            ListeWertSchreiben(ziel, i, VerteilungsWert(q.methode, u'D', unten + i * a));
        // A parametric density can be unbounded at `unten`, so point 0 is solved from (p0 +
        // f(unten + a)) / 2 * a = F(unten + a). With a = 1, F = 0.632 and f = 0.368 this gives p0
        // = 0.896. A series has its start mass `fAnfVerNop` put on point 0 instead, doubled
        // because that point counts half.
        Extended p0;
        if (reihe)
            p0 = VerteilungsWert(q.methode, u'D', unten) + 2 * NipaRech->fAnfVerNop / a;
        else
            p0 = std::max<Extended>(0, 2 * VerteilungsWert(q.methode, u'V', unten + a) / a -
                                           VerteilungsWert(q.methode, u'D', unten + a));
        ListeWertSchreiben(ziel, 0, p0);
        if (!reihe && q.typ == 19) {
            // Beta I: beyond the estimation limit the remaining mass fills the points.
            Extended summe = 0;
            for (Integer i = 0; i <= n; ++i) {
                if (unten + (i + 1) * a > StichEin->fOGrSchaetz)
                    ListeWertSchreiben(ziel, i, std::max<Extended>(0, m / a - summe));
                summe += i == 0 ? ListeWertLesen(ziel, i) / 2 : ListeWertLesen(ziel, i);
            }
        }
    };

    // The remaining life needs F up to T plus the upper limit, beyond the normal table, hence a
    // raw table with its own step. A T past `fMiNuMax` is pulled back to it and reported as status
    // 51.
    if (welche == 1 && abtasten && av.fReSch) {
        er.fMiNuMax = reihe ? reiheOben : ParaQuantil(q.typ, q.p1, q.p2, q.p3, ErneuWkt);
        ObergrenzeF1 = oben;
        if (er.fMiNuMax + 1e-9L < av.fMiNuZeit) {
            av.fMiNuZeit = er.fMiNuMax;
            RechenStatus = 51;
        }
        const Extended t = av.fMiNuZeit;
        Extended l = 0, m = masse;
        if (t > 1e-9L) {
            l = VerteilungsWert(q.methode, u'V', t);
            m = VerteilungsWert(q.methode, u'V', ObergrenzeF1 + t);
        }
        const Extended grenze = reihe ? 0.999999999L : 0.99999999999999L;
        // Probability that an item which has reached age T fails within the next `ObergrenzeF1`.
        // With F(T) = 0.5 and F(ObergrenzeF1 + T) = 0.95 it is 0.45 / 0.5 = 0.9. When almost
        // nothing survives T the divisor would vanish, so `m` is used as it is.
        MasseF1 = l <= grenze ? (m - l) / (1 - l) : m;
        SchrittFRoh = (ObergrenzeF1 + t - unten) / 199;
        ListeAnlegen(DichteFRoh, true, n);
        abtastung(DichteFRoh, SchrittFRoh, MasseF1);
        AufMasseSkalieren(DichteFRoh, n - 1, n, SchrittFRoh, MasseF1);
        if (!RechenStatusZulaessig()) return;
    }

    if (reihe) {
        const Extended mindest = 1e-5L * (reiheOben - unten);
        if (oben - unten < mindest) oben = unten + mindest;
    } else {
        if (oben <= unten * 1.00001L) oben = unten * 1.00001L;
        if (oben < 1e-5L) oben = 1e-5L;
    }
    // Point 199 lies on `oben`; with n = 201 the table runs two steps past the limit.
    const Extended a = (oben - unten) / 199;

    if (abtasten) {
        abtastung(DichteArbeit, a, masse);
        // Series tables are scaled too: the series density is 0 on the support's ends, so the
        // sampled table misses half a step at each end, and over the ten cycles of a series
        // renewal table that defect grows to a tenth of H.
        AufMasseSkalieren(DichteArbeit, n - 1, n, a, masse);
    }
    if (!RechenStatusZulaessig()) return;

    // Mean and variance from the table, with absolute times t_i = unten + i a.
    auto momente = [&](Extended& mittel, Extended& varianz) {
        // The first point counts half, as in the trapezoid rule, and the last one is left out. The
        // second result is a variance, so `fStreuErneu` and `fStreuRep` hold variances and
        // `VerteilungenVorbereiten` can add them for the cycle.
        const Extended f0 = Wert(DichteArbeit, 0);
        Extended s1 = f0 * unten / 2, s2 = f0 * unten * unten / 2;
        for (Integer i = 1; i <= n - 1; ++i) {
            const Extended ti = unten + i * a, fi = Wert(DichteArbeit, i);
            s1 += ti * fi;
            s2 += ti * ti * fi;
        }
        mittel = a * s1;
        varianz = a * s2 - mittel * mittel;
    };

    ObergrenzeLetzteTabelle = oben;
    switch (welche) {
    case 1:
        UntergrenzeF = unten, ObergrenzeF = oben, SchrittF = a, MasseF = masse;
        // The corrections of F and G add up for the cycle mean, and `VerteilungenVorbereiten`
        // zeroes the sum beforehand. F1 adds nothing because it is not part of the cycle.
        Mittelkorrektur += korrektur;
        if (FUnbekannt && abtasten) momente(er.fEWErneu, er.fStreuErneu);
        DichteF = std::move(DichteArbeit);
        break;
    case 2:
        UntergrenzeF1 = unten, ObergrenzeF1 = oben, SchrittF1 = a, MasseF1 = masse;
        PunkteF1 = n;
        DichteF1 = std::move(DichteArbeit);
        break;
    default:
        UntergrenzeG = unten, ObergrenzeG = oben, SchrittG = a, MasseG = masse;
        PunkteG = n;
        Mittelkorrektur += korrektur;
        if (GUnbekannt && abtasten) momente(er.fEWRep, er.fStreuRep);
        DichteG = std::move(DichteArbeit);
        break;
    }
    ListeFreigeben(DichteArbeit);
}

// Derives F1 as the remaining life after age T: the raw table of F is cut at T and a new time axis
// starts there. `DichteFRoh`, `SchrittFRoh`, `ObergrenzeF1` and `MasseF1` must come from a
// preceding `VerteilungsTabelle(1)` with `fReSch` set.
void TErneuerungsRechnung::ErstlebensdauerTabelle() {
    if (!RechenStatusZulaessig()) return;
    const TAnalyseVorgabe& av = *AnalyseVorgabe;
    if (av.fFrageSch == 21 && FrageKopie == 21) {
        ErstlebensdauerPrognoseTabelle();
        return;
    }
    const Extended t = av.fMiNuZeit;
    Extended start;
    if (t >= UntergrenzeF + 1e-9L) {
        UntergrenzeF1 = 0;
        start = t;
    } else {
        // F has no mass before `UntergrenzeF`, so the time still free of failures becomes the new
        // lower limit: 100 with T = 30 gives 70.
        UntergrenzeF1 = UntergrenzeF - t;
        if (av.fFrageSch == 21) ObergrenzeF1 = ObergrenzeF - t;
        start = UntergrenzeF;
    }
    PunkteF1 = PunkteF;
    ListeAnlegen(DichteF1, true, PunkteF1);
    if (ObergrenzeF1 >= UntergrenzeF1 + SchrittF) {
        SchrittF1 = (ObergrenzeF1 - UntergrenzeF1) / 199;
        if (FrageKopie != 0) SchrittF1 = std::max<Extended>(SchrittF1, 1e-9L);
        for (Integer i = 0; i <= PunkteF1; ++i) {
            Extended wert;
            if (FrageKopie == 0) {
                wert = Wert(DichteFRoh, i);
            } else {
                const Extended zeit = start + i * SchrittF1;
                wert = zeit < UntergrenzeF || SchrittFRoh <= 0
                           ? 0
                           : InterpoliertHaltend(DichteFRoh, (zeit - UntergrenzeF) / SchrittFRoh);
            }
            ListeWertSchreiben(DichteF1, i, wert);
        }
    } else {
        // With less than one step between the limits F1 becomes a point mass: 2 * MasseF1 /
        // SchrittF at point 0, counted half and multiplied by the step, is `MasseF1`.
        SchrittF1 = SchrittF;
        ObergrenzeF1 = PunkteF1 * SchrittF + UntergrenzeF1;
        ListeWertSchreiben(DichteF1, 0, 2 * MasseF1 / SchrittF);
        ListeWertSchreiben(DichteF1, 1, 0);
    }
    if (PunkteF1 >= 2) AufMasseSkalieren(DichteF1, PunkteF1 - 1, PunkteF1, SchrittF1, MasseF1);
}

// F has to be built first: its step sets the width of the point mass for a constant restoration,
// and its raw table feeds F1. Only then are the steps of F and G matched, which the convolution
// needs because it pairs points by index.
void TErneuerungsRechnung::VerteilungenVorbereiten() {
    if (!RechenStatusZulaessig()) return;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    TErneuRech& er = *ErneuRech;
    Mittelkorrektur = 0;
    ListeAnlegen(DichteF, true, 201);
    PunkteF = av.fFrageSch == 21 ? 402 : 201;
    VerteilungsTabelle(1);
    if (!RechenStatusZulaessig()) return;

    if (av.fRepSch) {
        // A constant restoration time: a point mass one step wide.
        if (WertUndefiniert(er.fEWRep) || er.fEWRep < 0) er.fEWRep = 0;
        if (WertUndefiniert(er.fStreuRep)) er.fStreuRep = 0;
        UntergrenzeG = ObergrenzeG = er.fEWRep;
        SchrittG = SchrittF;
        PunkteG = 0;
        MasseG = 1;
        ListeAnlegen(DichteG, true, 0);
        // Point 0 counts half in the trapezoid rule, so 2 / SchrittF times half a step has area 1.
        ListeWertSchreiben(DichteG, 0, 2 / SchrittF);
    } else {
        VerteilungsTabelle(3);
    }
    if (!RechenStatusZulaessig()) return;

    if (QuantilWkt > 0.9999L) {
        if (av.fReSch) {
            if (av.fFrageSch == 21 && FrageKopie != 21 && !WertUndefiniert(av.fMiNuZeit))
                av.fMiNuZeit = UntergrenzeF;
            ErstlebensdauerTabelle();
        } else {
            VerteilungsTabelle(2);
        }
        if (!RechenStatusZulaessig()) return;
    } else {
        ObergrenzeZyklus = ObergrenzeF + ObergrenzeG;
        return;
    }

    // Harmonising the steps: the finer table is resampled on the coarser step, or becomes a
    // point mass at its mean when it is more than ten times finer.
    auto angleichen = [](ListMatrix& d, Integer& punkte, Extended& schritt, Extended& ug,
                         Extended& og, Extended masse, Extended mittel, Extended neu) {
        if (schritt >= 0.1L * neu) {
            ListMatrix r;
            ListeAnlegen(r, true, 0);
            ListeWertSchreiben(r, 0, Wert(d, 0));
            Integer o = 0;
            // Resampling ends at the last coarse point inside the old range. With steps 0.4 and 1
            // and a range of 79.6 it stops at o = 79, and point 5 is read at old index 12.5.
            while ((o + 1) * neu <= og - ug && o < 100000) {
                ++o;
                ListeWertSchreiben(r, o, Interpoliert(d, o * neu / schritt));
            }
            punkte = o;
            schritt = neu;
            d = std::move(r);
            AufMasseSkalieren(d, punkte, punkte, schritt, masse);
        } else {
            const Extended m = mittel < 0 || WertUndefiniert(mittel) ? 0 : mittel;
            ug = og = m;
            schritt = neu;
            punkte = 0;
            ListeAnlegen(d, true, 0);
            ListeWertSchreiben(d, 0, 2 / neu);
        }
    };
    if (SchrittF < SchrittG)
        angleichen(DichteF, PunkteF, SchrittF, UntergrenzeF, ObergrenzeF, MasseF, er.fEWErneu,
                   SchrittG);
    else if (SchrittG < SchrittF)
        angleichen(DichteG, PunkteG, SchrittG, UntergrenzeG, ObergrenzeG, MasseG, er.fEWRep,
                   SchrittF);

    Zyklusmittel = Mittelkorrektur + er.fEWErneu + er.fEWRep;
    Zyklusvarianz = er.fStreuErneu + er.fStreuRep;

    const Integer n = PunkteF + PunkteG;
    const Extended schritt = SchrittF;
    ListeAnlegen(DichteF, false, n);
    ListeAnlegen(DichteG, false, n);
    std::vector<Extended> f(static_cast<size_t>(n) + 1), g(static_cast<size_t>(n) + 1);
    for (Integer i = 0; i <= n; ++i) {
        f[static_cast<size_t>(i)] = i <= PunkteF ? Wert(DichteF, i) : 0;
        g[static_cast<size_t>(i)] = i <= PunkteG ? Wert(DichteG, i) : 0;
        ListeWertSchreiben(DichteF, i, f[static_cast<size_t>(i)]);
        ListeWertSchreiben(DichteG, i, g[static_cast<size_t>(i)]);
    }
    ListeAnlegen(DichteZyklus, true, n);
    if (FrageKopie == 0) {
        for (Integer i = 0; i <= n; ++i)
            ListeWertSchreiben(DichteZyklus, i, f[size_t(i)]);
    } else {
        // Halving the product lets two point masses give a point mass again: with step h, 2/h *
        // 2/h * h / 2 = 2/h.
        ListeWertSchreiben(DichteZyklus, 0, f[0] * g[0] * schritt / 2);
        for (Integer k = 1; k <= n; ++k) {
            // The two end terms count half. For a constant restoration g[0] is 2/h and the inner
            // loop stays empty, so the result is h * f[k] * (2/h) / 2 = f[k]. The life density
            // passes through unchanged and the delay sits in `UntergrenzeG`.
            Extended s = (f[size_t(k)] * g[0] + f[0] * g[size_t(k)]) / 2;
            // These bounds keep both indices inside their tables: with `PunkteF` and `PunkteG` at
            // 201, k = 300 lets j run from 99 to 201.
            const Integer von = std::max<Integer>(1, k - PunkteG);
            const Integer bis = std::min<Integer>(k - 1, PunkteF);
            for (Integer j = von; j <= bis; ++j)
                s += f[size_t(j)] * g[size_t(k - j)];
            ListeWertSchreiben(DichteZyklus, k, schritt * s);
        }
    }
    PunkteZyklus = PunkteF = n;
    UntergrenzeZyklus = UntergrenzeF + UntergrenzeG;
    ObergrenzeZyklus = ObergrenzeF + ObergrenzeG;

    // Mass of the cycle density up to the first grid time that reaches the horizon.
    Extended summe = Wert(DichteZyklus, 0) / 2;
    for (Integer i = 1; i <= n - 1; ++i) {
        summe += Wert(DichteZyklus, i);
        if (UntergrenzeZyklus + i * schritt >= av.fOGrZeich) break;
    }
    // A cycle cannot end before its life does, so its mass up to the horizon is capped by that of
    // F.
    MasseZyklus = std::min(schritt * summe, MasseF);
}

// The cycle table `DichteZyklus` is kept, as are the limits, steps, masses and point counts.
void TErneuerungsRechnung::ArbeitstabellenFreigeben() {
    ListeFreigeben(DichteF1);
    ListeFreigeben(DichteF);
    ListeFreigeben(DichteG);
    ListeFreigeben(DichteFRoh);
}
