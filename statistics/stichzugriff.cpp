#include "stichzugriff.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "rechenstatus.h"
#include "runden.h"
#include "undefiniert.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

Extended StichWert(Integer spalte, Integer index) {
    return DatenMatrixLesen(spalte, index);
}

bool StichWertSetzen(Integer spalte, Integer index, Extended wert) {
    DatenMatrixSchreiben(spalte, index, wert);
    return true;
}

void EmpirikPunktLesen(Integer index, Extended& position, Extended& masse) {
    position = StichWert(7, index);
    masse = StichWert(4, index);
}

Extended StichSpalteSummeBis(Integer art, Extended x) {
    Integer spalte = 0;
    switch (art) {
    case 1:
        spalte = 4;
        break;
    case 101:
        spalte = 7;
        break;
    case 201:
        spalte = 5;
        break;
    case 301:
        spalte = 6;
        break;
    default:
        return UndefiniertWert;
    }
    if (x < -1e300L || std::isnan(x) || RechenStatus == 99) return UndefiniertWert;
    const Extended r = 0.01L * (StichEin->fOGrSchaetz - StichEin->fUGrSchaetz);
    const Extended q = (x - StichEin->fUGrSchaetz) / r + r * 1e-9L;
    Extended summe = 0;
    for (Integer i = 1; i <= StichEin->fIEnd; ++i) {
        const Extended p = StichWert(7, i);
        // A position that is no number never stops the sum.
        if (!(q > p) && !std::isnan(p)) break;
        summe += StichWert(spalte, i);
    }
    return summe;
}

namespace {

// Below this count the comparison sort is quicker than the digit passes.
constexpr Integer kRadixAb = 50000;

// Sorts ascending by 16-bit digits of the 80-bit format (least significant first): the key of
// a value is its bit pattern with the sign bit flipped, or all bits flipped for a negative
// value. Linear in the count, where a comparison sort of a million extended values costs
// more. False (nothing done) when a NaN is present, whose place the caller decides.
// `puffer` (of `pufferGroesse` values) is kept between calls and grown without being zeroed:
// every place is written before it is read.
bool RadixSortieren(Extended* werte, size_t n, std::unique_ptr<Extended[]>& puffer,
                    size_t& pufferGroesse) {
    static_assert(sizeof(Extended) == 16 && std::numeric_limits<Extended>::digits == 64);
    constexpr int kStellen = 5;
    auto schluessel = [](const Extended& x, uint16_t(&k)[kStellen]) {
        std::memcpy(k, &x, sizeof k);
        if (k[4] & 0x8000)
            for (auto& s : k)
                s = static_cast<uint16_t>(~s);
        else
            k[4] |= 0x8000;
    };
    if (n > std::numeric_limits<uint32_t>::max()) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::isnan(werte[i])) return false;
    // One table of counts serves every digit in turn (256 kB, whatever the sample size).
    std::vector<uint32_t> start(size_t(1) << 16);
    Extended* von = werte;
    Extended* nach = nullptr;
    uint16_t k[kStellen];
    for (int s = 0; s < kStellen; ++s) {
        std::fill(start.begin(), start.end(), 0);
        for (size_t i = 0; i < n; ++i) {
            schluessel(von[i], k);
            ++start[k[s]];
        }
        if (start[k[s]] == n) continue; // every value has this digit: no reordering
        uint32_t summe = 0;
        for (auto& z : start) {
            const uint32_t anzahl = z;
            z = summe;
            summe += anzahl;
        }
        if (nach == nullptr) {
            if (pufferGroesse < n) {
                puffer = std::make_unique_for_overwrite<Extended[]>(n);
                pufferGroesse = n;
            }
            nach = puffer.get();
        }
        for (size_t i = 0; i < n; ++i) {
            schluessel(von[i], k);
            nach[start[k[s]]++] = von[i];
        }
        std::swap(von, nach);
    }
    if (von != werte) std::copy(von, von + n, werte);
    return true;
}

} // namespace

void StichprobeSortieren(Integer richtung) {
    if (richtung != 0 && richtung != 1) {
        RechenStatus = 80;
        return;
    }
    std::unique_ptr<Extended[]> puffer;
    size_t pufferGroesse = 0;
    for (Integer spalte = 1; spalte <= 3; ++spalte) {
        const Integer m = RundenGeradeInt(StichWert(spalte, 0));
        if (m < 2) continue;
        // Sorted in place (rows 1..m): a copy would double the memory of a large sample.
        auto& werte = DatenMatrix->SpalteBearbeiten(spalte, m);
        const auto anfang = werte.begin() + 1, ende = werte.begin() + 1 + m;
        // NaN sorts last, so the order stays strict and weak.
        auto kleiner = [](Extended a, Extended b) {
            return std::isnan(b) ? !std::isnan(a) : a < b;
        };
        // Large columns go by digits; small ones, and any column with a NaN, by comparison.
        if (!std::is_sorted(anfang, ende, kleiner) &&
            (m < kRadixAb ||
             !RadixSortieren(&*anfang, static_cast<size_t>(m), puffer, pufferGroesse)))
            std::sort(anfang, ende, kleiner);
        if (richtung == 0) std::reverse(anfang, ende);
    }
}

namespace {

// Position of empirical point i in the units of x.
Extended PunktPosition(Integer i) {
    return StichWert(7, i) * 0.01L * (StichEin->fOGrSchaetz - StichEin->fUGrSchaetz) +
           StichEin->fUGrSchaetz;
}

// Advances a column index over the values at or below `grenze`; returns how many it passed.
Integer WerteUeberspringen(Integer spalte, Integer anzahl, Integer& index, Extended grenze) {
    Integer n = 0;
    while (index <= anzahl && StichWert(spalte, index) <= grenze) {
        ++index;
        ++n;
    }
    return n;
}

} // namespace

void HistogrammKlassenwerte(bool fortsetzen, Extended& x, THistogrammKlasse& klasse,
                            THistogrammLauf* lauf) {
    TStichEin& se = *StichEin;
    TEmpirRech& er = *EmpirRech;
    const TAnalyseVorgabe& av = *AnalyseVorgabe;
    if (!lauf) {
        // Without a caller's run, continued steps go on from the previous call, as the class
        // state does; a fresh step (or other objects) starts it anew.
        thread_local THistogrammLauf fortlauf;
        thread_local const TEmpirRech* fortlaufRech = nullptr;
        thread_local const TDynMatrix* fortlaufMatrix = nullptr;
        if (!fortsetzen || fortlaufRech != &er || fortlaufMatrix != DatenMatrix) {
            fortlauf = THistogrammLauf{};
            fortlaufRech = &er;
            fortlaufMatrix = DatenMatrix;
        }
        lauf = &fortlauf;
    }
    const Integer letzterPunkt = se.fIEnd - 2;

    Extended c = se.fE0;
    const Extended unten = std::max(se.fUGr, av.fUGrZeich);
    const Extended oben = std::min(se.fOGr, av.fOGrZeich);
    er.fZeiBrei = (oben - unten) / std::max<Integer>(av.fHistKla, 1);

    Integer i = 2;       // walk over the empirical points of this call
    Integer letzter = 0; // last point passed
    bool vorgelaufen = false; // the walk went below the drawing limit first
    auto neuerLauf = [&er] {
        er.fI00 = 2;
        er.fI01 = er.fI02 = er.fI03 = 1;
        er.fDiZae = 1;
    };
    if (fortsetzen) {
        if (x < av.fUGrZeich) {
            x = av.fUGrZeich;
            er.fIntGren = unten;
            neuerLauf();
            vorgelaufen = true;
            for (; i <= letzterPunkt && PunktPosition(i) < x; ++i) {
                c += StichWert(4, i);
                letzter = i;
            }
        }
    } else {
        neuerLauf();
        Integer g = 1;
        if (er.fZeiBrei > 0 && x > se.fUGr) {
            g = static_cast<Integer>(std::ceil((x - se.fUGr) / er.fZeiBrei));
            if (g < 1) g = 1;
        }
        er.fIntGren = se.fUGr + (g - 1) * er.fZeiBrei;
        // The walks from the start up to a bound pass what a walk to a lower bound passed.
        if (lauf->klasseGueltig && er.fIntGren >= lauf->klassenGrenze) {
            er.fI00 = lauf->i00;
            er.fI01 = lauf->i01;
            er.fI02 = lauf->i02;
            er.fI03 = lauf->i03;
        }
        while (er.fI00 <= letzterPunkt && PunktPosition(er.fI00) <= er.fIntGren)
            ++er.fI00;
        WerteUeberspringen(1, se.fNa, er.fI01, er.fIntGren);
        WerteUeberspringen(2, se.fNr, er.fI02, er.fIntGren);
        WerteUeberspringen(3, se.fNl, er.fI03, er.fIntGren);
        lauf->klasseGueltig = true;
        lauf->klassenGrenze = er.fIntGren;
        lauf->i00 = er.fI00;
        lauf->i01 = er.fI01;
        lauf->i02 = er.fI02;
        lauf->i03 = er.fI03;
    }

    const Extended g = x + 1e-9L;
    klasse.punkt = false;
    if (!vorgelaufen && lauf->punktGueltig && g >= lauf->punktGrenze) {
        // The masses are added in the same order as from the first point.
        i = lauf->naechster;
        c = lauf->kumMasse;
        letzter = lauf->letzter;
        klasse.punkt = i > 2;
    }
    for (; i <= letzterPunkt && PunktPosition(i) <= g; ++i) {
        klasse.punkt = true;
        c += StichWert(4, i);
        letzter = i;
    }
    lauf->punktGueltig = true;
    lauf->punktGrenze = g;
    lauf->naechster = i;
    lauf->kumMasse = c;
    lauf->letzter = letzter;
    if (g > er.fIntGren + er.fZeiBrei) {
        er.fDiZae = 1;
        er.fIntGren += er.fZeiBrei;
    }
    if (g < se.fUGr) {
        klasse.klassenRate = klasse.klassenMasse = 0;
        klasse.anzahlAusfaelle = klasse.anzahlRechts = klasse.anzahlLinks = 0;
    } else if (er.fDiZae == 1) {
        er.fDiZae = 0;
        const Extended h = er.fIntGren + er.fZeiBrei;
        Extended masse = 0;
        for (; er.fI00 <= letzterPunkt && PunktPosition(er.fI00) <= h; ++er.fI00)
            masse += StichWert(4, er.fI00);
        klasse.klassenMasse = masse;
        klasse.klassenRate = c < 0.99L ? masse / (1 - c) : UndefiniertWert;
        klasse.anzahlAusfaelle = WerteUeberspringen(1, se.fNa, er.fI01, h);
        klasse.anzahlRechts = WerteUeberspringen(2, se.fNr, er.fI02, h);
        klasse.anzahlLinks = WerteUeberspringen(3, se.fNl, er.fI03, h);
    }
    klasse.kumMasse = c;
    // The band has a row per step of the empirical distribution only; past its last step
    // (the tail point after the last event) it keeps that step's bounds.
    const Integer punkt = std::min(letzter > 0 ? letzter : 1,
                                   std::min(DatenMatrixHoehe(5), DatenMatrixHoehe(6)) - 1);
    klasse.wert5 = StichWert(5, punkt);
    klasse.wert6 = StichWert(6, punkt);
}
