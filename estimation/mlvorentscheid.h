#pragma once
// Pre-decisions of the maximum-likelihood iterations from sums in double precision. Most steps
// of the Weibull, extreme value II and bathtub iterations use only the sign of an equation or
// the order of two log-likelihoods. The double sums come with a rigorous bound of their
// distance to the Extended sums (rounding of the arguments, the documented ulp error of the
// double exp/log with a margin for the Extended ones, the summation error); a step is decided
// here only when the bound leaves no doubt, so every decision is the Extended one. Values that
// a result is taken from always come from the Extended sums.

#include "basistypen.h"

#include <vector>

// How the pre-decisions run: `Automatisch` takes AVX2 vector exp/log when the processor has
// them and scalar double otherwise, `Skalar` always scalar, `Aus` leaves every step to the
// Extended sums (the last two for the tests that compare the paths).
enum class TVorentscheidArt { Automatisch, Skalar, Aus };
// The way the pre-decisions run in every thread; `Automatisch` unless a test changes it.
extern TVorentscheidArt VorentscheidArt;

// Steps decided by the double sums (`schnell`) and left to the Extended sums (`genau`).
struct TVorentscheidZaehler {
    long schnell = 0, genau = 0;
};
// The counts of the calling thread since it started (tests reset them by assignment).
TVorentscheidZaehler& VorentscheidZaehler();

// R(b) = sum w e^(b l) l / sum w e^(b l) over logarithms l and weights w (the Weibull and
// extreme value II equations), for the sign of R(b) - v.
class TPotenzQuotient {
public:
    // Copies n logarithms and weights (nullptr: all weights 1) as doubles.
    void Setzen(const Extended* logs, const Extended* gewichte, Integer n);
    // The sign of e = R(b) - v as the Extended sums (`ExpBegrenzt`(b l) summed in order, R
    // formed as S1 / S0, then at most three operations with the summands of v) give it: +1 or
    // -1, 0 when the double sums leave it open. `v` is formed in Extended from at most three
    // summands with at most three operations, `teile` is the sum of their absolute values.
    int Vorzeichen(Extended b, Extended v, Extended teile) const;

private:
    std::vector<double> logs_, gewichte_; // padded with weight 0 to a multiple of 4
    Integer n_ = 0;
    double lMin_ = 0, lMax_ = 0;
    Extended lBetrag_ = 0; // the largest |l|
    bool brauchbar_ = false;
};

// One shape p of the bathtub walk: k = ln(2p + 1) - ln(2 length), a = p^2 and b = 2p + 1 of
// its log-likelihood as the Extended sum uses them, and its double sum once a comparison
// needed it.
struct TBadewannenStelle {
    Extended k = 0, a = 0, b = 0;
    bool summeDa = false, summeGueltig = false;
    double summe = 0, fehler = 0;
};

// The bathtub log-likelihood sum w (k - ln(a + b y) / 2) over weights w and positions y, as
// the Extended sum forms it (terms w * (k - 0.5L * Ln(a + b * y)) in order).
class TBadewannenSumme {
public:
    // Copies n weights and positions as doubles.
    void Setzen(const Extended* gewichte, const Extended* anteile, Integer n);
    // True when the Extended sum at `s` is surely finite and not below -1e300.
    bool UeberAnfang(const TBadewannenStelle& s) const;
    // The order of the Extended sums: +1 when the one at `neu` is surely the larger, -1 when
    // surely the smaller, 0 when the double sums leave it open.
    int Vergleich(TBadewannenStelle& neu, TBadewannenStelle& alt) const;

private:
    bool Zulaessig(const TBadewannenStelle& s) const;
    double ExtendedFehler(double betragssumme) const;
    double Betragssumme(const TBadewannenStelle& s) const;
    bool Wert(TBadewannenStelle& s) const;
    bool Differenz(const TBadewannenStelle& neu, const TBadewannenStelle& alt, double& wert,
                   double& fehler) const;

    std::vector<double> gewichte_, anteile_; // padded with weight 0 to a multiple of 4
    Integer n_ = 0;
    double gewichtBetrag_ = 0; // sum |w|
    Extended yMin_ = 0, yMax_ = 0;
    bool brauchbar_ = false;
};
