/*
 * Converts between failure fraction, ppm rate and failure rate for exponentially distributed
 * lifetimes, based on F = 1 - exp(-x). PpmUmrechnen picks the formula for the wanted kind, stores
 * the result back into the value set and adds the message lines. The six formulas share an error
 * code that must be 0 on entry; a failure sets the formula's own code, 2 to 7, and yields the
 * value 0.
 */
#include "ppmumrechnung.h"

#include "stringtabelle.h"
#include "undefiniert.h"
#include "zahlformat.h"

#include <cmath>

namespace {

// Starts a conversion: false (and the code kept) when an earlier one failed.
bool Beginnen(Integer& fc) {
    // An older code stays in place, so in a chain of conversions sharing one fc the first failure
    // is the one reported.
    if (fc != 0) return false;
    fc = 0;
    return true;
}

// Ends a conversion: the value when it is finite, else 0 with the code.
Extended Ergebnis(Integer& fc, Integer code, Extended wert) {
    // Catches overflow that the argument checks cannot see, so no infinity or NaN is returned as a
    // result.
    if (!std::isfinite(wert)) {
        fc = code;
        return 0;
    }
    return wert;
}

Extended Fehler(Integer& fc, Integer code) {
    fc = code;
    return 0;
}

// 1 − exp(−x) for x ≥ 0; an argument that is not finite fails.
bool EinsMinusExp(Extended x, Extended& wert) {
    if (!std::isfinite(x)) return false;
    // expm1 keeps the digits that 1 - exp(-x) would cancel for small x. For large x, such as 100,
    // the result rounds to exactly 1, which Ftoppm and Ftolam refuse.
    wert = -std::expm1(-x);
    return true;
}

} // namespace

Extended Ftoppm(Integer& fc, Extended F, Extended t, Extended d, Extended r) {
    if (!Beginnen(fc)) return 0;
    // Written as a negated conjunction so that a NaN fails too. F = 1 is excluded because its
    // logarithm is infinite.
    if (!(F >= 0 && F < 1 && t > 0 && d >= 0 && r >= 0)) return Fehler(fc, 2);
    const Extended nenner = r * t;
    if (nenner == 0) return Fehler(fc, 2);
    // log1p keeps the precision of a small F. F = 0.003992, t = 100, d = 500 and r = 2 give 0.004
    // * 500 * 1e6 / 200, about 10000 ppm.
    return Ergebnis(fc, 2, d * -std::log1p(-F) * 1000000.0L / nenner);
}

Extended ppmtoF(Integer& fc, Extended ppm, Extended d, Extended t, Extended r) {
    if (!Beginnen(fc)) return 0;
    if (!(ppm >= 0 && t >= 0 && d > 0 && r >= 0)) return Fehler(fc, 3);
    // A zero factor gives F = 0 at once; multiplied by an infinite partner it would become NaN and
    // be reported as an error.
    if (ppm == 0 || t == 0) return 0;
    Extended F = 0;
    if (!EinsMinusExp(r * t * ppm * 1e-6L / d, F)) return Fehler(fc, 3);
    return Ergebnis(fc, 3, F);
}

Extended ppmtolam(Integer& fc, Extended ppm, Extended d, Extended r) {
    if (!Beginnen(fc)) return 0;
    if (!(ppm >= 0 && d > 0 && r >= 0)) return Fehler(fc, 4);
    // The rate already contains r: 10000 ppm with d = 500 and r = 2 give 0.00004. lamtoF
    // multiplies by r itself, so this rate needs r = 1 there.
    return Ergebnis(fc, 4, r * ppm * 1e-6L / d);
}

Extended lamtoppm(Integer& fc, Extended lam, Extended d, Extended r) {
    if (!Beginnen(fc)) return 0;
    if (!(lam >= 0 && d > 0 && r >= 0)) return Fehler(fc, 5);
    // Zero passes the range check above but is the divisor here, so it needs its own test.
    if (r == 0) return Fehler(fc, 5);
    return Ergebnis(fc, 5, d * lam * 1000000.0L / r);
}

Extended lamtoF(Integer& fc, Extended lam, Extended t, Extended r) {
    if (!Beginnen(fc)) return 0;
    if (!(lam >= 0 && t >= 0 && r >= 0)) return Fehler(fc, 6);
    if (lam == 0 || t == 0) return 0;
    Extended F = 0;
    // Here lam is the rate without r: 2 * 100 * 0.00002 = 0.004 gives F = 0.003992. Ftolam is the
    // inverse and divides by r * t again.
    if (!EinsMinusExp(r * t * lam, F)) return Fehler(fc, 6);
    return Ergebnis(fc, 6, F);
}

Extended Ftolam(Integer& fc, Extended F, Extended t, Extended r) {
    if (!Beginnen(fc)) return 0;
    if (!(F >= 0 && F < 1 && t > 0 && r >= 0)) return Fehler(fc, 7);
    const Extended nenner = r * t;
    if (nenner == 0) return Fehler(fc, 7);
    return Ergebnis(fc, 7, -std::log1p(-F) / nenner);
}

// The texts stand in the order in which the switch in PpmUmrechnen lists the kinds.
QStringList PpmArtTexte() {
    return {QStringLiteral("Fehleranteil in ppm-Rate umrechnen"),
            QStringLiteral("ppm-Rate in Fehleranteil umrechnen"),
            QStringLiteral("ppm-Rate in Ausfallrate umrechnen"),
            QStringLiteral("Ausfallrate in ppm-Rate umrechnen"),
            QStringLiteral("Ausfallrate in Fehleranteil umrechnen"),
            QStringLiteral("Fehleranteil in Ausfallrate umrechnen"),
            QStringLiteral("fit-Rate in Ausfallrate umrechnen")};
}

// The mask names the inputs that PpmUmrechnen reads for the same kind, so a changed formula
// argument needs a change in both places.
unsigned PpmEingabeFelder(TPpmArt art) {
    switch (art) {
    case TPpmArt::FInPpm: return PpmFeldF | PpmFeldT | PpmFeldD | PpmFeldR;
    case TPpmArt::PpmInF: return PpmFeldPpm | PpmFeldT | PpmFeldD | PpmFeldR;
    case TPpmArt::PpmInLam: return PpmFeldPpm | PpmFeldD | PpmFeldR;
    case TPpmArt::LamInPpm: return PpmFeldLam | PpmFeldD | PpmFeldR;
    case TPpmArt::LamInF: return PpmFeldLam | PpmFeldT | PpmFeldR;
    case TPpmArt::FInLam: return PpmFeldF | PpmFeldT | PpmFeldR;
    case TPpmArt::FitInLam: return PpmFeldFit;
    }
    return 0;
}

QString PpmErgebnisText(TPpmArt art) {
    switch (art) {
    case TPpmArt::FInPpm:
    case TPpmArt::LamInPpm: return QStringLiteral("ppm-Rate");
    case TPpmArt::PpmInF:
    case TPpmArt::LamInF: return QStringLiteral("Fehleranteil");
    default: return QStringLiteral("Ausfallrate");
    }
}

QString PpmFehlerText(Integer fc) {
    switch (fc) {
    case 0: return QStringLiteral("Berechnung ohne Fehler");
    case 2: return QStringLiteral("Fehler in Ftoppm");
    case 3: return QStringLiteral("Fehler in ppmtoF");
    case 4: return QStringLiteral("Fehler in ppmtolam");
    case 5: return QStringLiteral("Fehler in lamtoppm");
    case 6: return QStringLiteral("Fehler in lamtoF");
    case 7: return QStringLiteral("Fehler in Ftolam");
    default: return QStringLiteral("Berechnungs-Fehler-Nummer: ") + QString::number(fc);
    }
}

TPpmErgebnis PpmUmrechnen(TPpmArt art, TPpmWerte& w) {
    TPpmErgebnis e;
    Integer& fc = e.fc;
    switch (art) {
    // Each result also replaces its field in w, so a following conversion can continue from it; a
    // failed formula puts 0 there.
    case TPpmArt::FInPpm: e.wert = w.ppm = Ftoppm(fc, w.F, w.t, w.d, w.r); break;
    case TPpmArt::PpmInF: e.wert = w.F = ppmtoF(fc, w.ppm, w.d, w.t, w.r); break;
    case TPpmArt::PpmInLam: e.wert = w.lam = ppmtolam(fc, w.ppm, w.d, w.r); break;
    case TPpmArt::LamInPpm: e.wert = w.ppm = lamtoppm(fc, w.lam, w.d, w.r); break;
    case TPpmArt::LamInF: e.wert = w.F = lamtoF(fc, w.lam, w.t, w.r); break;
    case TPpmArt::FInLam: e.wert = w.lam = Ftolam(fc, w.F, w.t, w.r); break;
    // One fit is one failure in 1e9 hours, so 25 fit become a rate of 2.5e-8 per hour.
    case TPpmArt::FitInLam: e.wert = w.lam = w.fitwert / 1e9L; break;
    }
    e.memo << PpmFehlerText(fc);
    // A failed conversion leaves no model to draw, whatever its result field holds.
    e.parameter = fc == 0 && !WertUndefiniert(w.lam);
    if (!e.parameter) {
        e.memo << QStringLiteral("Keine Parameter für Exponential-Verteil.");
    } else {
        e.memo << QStringLiteral(" P1 Exp.-Verteil.: ") + GleitTextAllgemein(w.lam)
               << QStringLiteral(" P3 Exp.-Verteil.: ") + QStringLiteral("0");
    }
    return e;
}

// The closing example is ppmtoF with the four inputs it lists: 2 * 100 * 10000 * 1e-6 / 500 =
// 0.004, and 1 - exp(-0.004) = 0.003992. A change to that formula has to keep this text true.
QStringList PpmErlaeuterung() {
    // nullptr stands for an empty line.
    static const char* const zeilen[] = {
        "In verschiedenen Industriebereichen wird der Fehleranteil in ppm (parts per million) untersucht.",
        "Bekannt ist z.B. der höchstzulässige Fehleranteil in einem Prüfzeitraum nach Methode Six Sigma: ppm = 3,4.",
        "Verschiedene Angaben für Fehleranteile können dabei bei exponentialverteilten Lebensdauern ineinander umgerechnet werden:",
        nullptr,
        "F(t)\tFehleranteil bis zum Lebensdauerwert t",
        "ppm(d)\tFehleranteil, Angabe in parts per million, Bezugsbasis ist Betrachtungszeitraum d",
        "Lambda\tAusfallrate - konstanter Wert im Falle Exponentialverteilung",
        nullptr,
        "Ein Raffungsfaktor r repräsentiert höhere Belastungen unter Voraussetzung gleicher Ausfallmechanismen.",
        "Es gilt r = LD1/LD2 mit:",
        "LD1 - unter normalen Einsatzbedingungen erreichte Lebensdauer",
        "LD2 - unter zeitraffenden (forcierten) Versuchsbedingungen erreichte Lebensdauer",
        "Sind keine forcierten Versuchsbedingungen vorhanden, gilt r = 1.",
        nullptr,
        "Beispiel:",
        "Zur Ermittlung des Raffungsfaktors lassen sich folgende Informationen nutzen:",
        "1. Durch eine forcierte Belastung halbieren sich die Lebensdauern [tkm] im Mittel gegenüber der Normalnutzung.",
        "2. Die mittlere jährliche Laufleistung bei Normalnutzung beträgt 500 tkm.",
        nullptr,
        "Bekannt ist der ppm-Wert für 1 Jahr bei normaler Belastung: ppm(1a) = 10000.",
        "Bezugsbasis d (=1a) wird in der Rechnung durch das tkm-Äquivalent ersetzt.",
        "Für den Raffungsfaktor gilt damit r = 2.",
        "Es soll die Ausfallwahrscheinlichkeit eines Items im Intervall [0 tkm, 100 tkm] unter forcierten Bedingungen berechnet werden.",
        nullptr,
        "Zur Berechnung sind folgende Werte einzugeben:",
        "ppm-Rate: 10000",
        "Lebensdauerwert t: 100",
        "Betrachtungsbereich d: 500",
        "Raffungsfaktor r: 2",
        "Berechnungsergebnis ist F(100 tkm) = 0,003992.",
    };
    QStringList text;
    for (const char* z : zeilen)
        text << (z ? StringTabellenText(z) : QString());
    return text;
}
