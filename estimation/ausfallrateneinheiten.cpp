/*
 * Converts failure rates between the sample's lifetime unit and the report units, and formats them
 * for output. Conversion and text are separate steps: the text functions only append a unit label,
 * so a rate must already be scaled with the same unit code. Option values and the sample's unit
 * kind are read afresh on each call, so a changed option affects the next conversion.
 */
#include "ausfallrateneinheiten.h"

#include "optionswerte.h"
#include "rechenstatus.h"
#include "stichprobeneingabe.h"
#include "undefiniert.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <QVariant>
#include <cmath>

namespace {

// Repeated multiplications keep the powers of ten exact in extended precision.
Extended MalZehnHoch(Extended x, int n) {
    for (int i = 0; i < n; ++i)
        x *= 10;
    return x;
}

// Dividing by 10 avoids the representation error that a factor of 0.1 would bring into each step.
Extended DurchZehnHoch(Extended x, int n) {
    for (int i = 0; i < n; ++i)
        x /= 10;
    return x;
}

void EinheitText(Extended x, const char* einheit, QString& text) {
    if (WertUndefiniert(x)) {
        text.clear();
        return;
    }
    // Fixed point with two decimals; more than ten integer digits switch to the general form.
    text = GleitText(x, TGleitFormat::Fest, 10, 2) + QString::fromUtf8(einheit);
}

} // namespace

Extended Periodenfaktor(Integer art, Extended x) {
    switch (art) {
    case 1: return 1 / x;
    case 2: return 1 / (30 * x);
    case 3: return 1 / (90 * x);
    case 4: return 1 / (182 * x);
    case 5: return 1 / (365 * x);
    default: return 1;
    }
}

Extended PeriodeUmrechnen(Extended x) {
    if (WertUndefiniert(x)) return x;
    const Integer art = StichZeiteinheit;
    const Extended km = KM_Mittel;
    // The mean use defaults to 0: a period unit then has no factor (never divide by it).
    if (art >= 1 && art <= 5 && !(km > 0 && std::isfinite(km))) return StatusFehler(19);
    // Kinds outside 1 to 5 get here even with a mean use of 0, because their factor is 1. For kind
    // 2 and km = 50, x = 3000 gives 3000 / 1500 = 2.
    return x * Periodenfaktor(art, km);
}

Extended StundenProTag() {
    const Extended h = STU_proTag;
    // NaN fails the comparison and also gives 24, so `LambdaInFit` never divides by zero.
    return h > 0 && h <= 24 ? h : 24;
}

Extended StundenMittel() {
    const Extended m = STU_Mittel;
    return m > 0 ? m : 1;
}

Extended LambdaInFit(bool umrechnen, Integer art, Extended x) {
    if (!umrechnen || WertUndefiniert(x)) return x;
    const Extended faktor = art != 0 ? Periodenfaktor(art, StundenProTag()) : StundenMittel();
    // For kind 1 and 24 hours per day, x = 0.000024 becomes 24000 / 24 = 1000 fit.
    return MalZehnHoch(x, 9) * faktor;
}

Extended LambdaInFitAktuell(Extended x) { return LambdaInFit(true, StichZeiteinheit, x); }

Extended LambdaInFid(Extended x) { return WertUndefiniert(x) ? x : MalZehnHoch(x, 6); }

Extended FitInLambda(Extended x) {
    if (WertUndefiniert(x)) return x;
    // The result is per year whatever the sample's unit, so it reverses `LambdaInFit` only for
    // kind 5 with matching day and hour options.
    return DurchZehnHoch(x, 9) * STU_proTag * Tage_Pro_Jahr;
}

Extended AusfallrateUmrechnen(Integer einheit, Extended x) {
    if (WertUndefiniert(x)) return x;
    switch (einheit) {
    case 1: return LambdaInFitAktuell(x);
    case 2: return LambdaInFid(x);
    default: return x;
    }
}

void AusfallrateText(Integer einheit, Extended x, QString& text) {
    switch (einheit) {
    case 0: text = VariantZahlKurz(QVariant(static_cast<double>(x))); break;
    case 1: FitText(x, text); break;
    case 2: FidText(x, text); break;
    default: break;
    }
}

void FitText(Extended x, QString& text) { EinheitText(x, " [fit] ", text); }

void FidText(Extended x, QString& text) { EinheitText(x, " [fid] ", text); }
