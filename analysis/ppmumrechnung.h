#pragma once
// Conversions between a failure fraction F(t) up to a lifetime t, a ppm rate referred to an
// observation range d, a constant failure rate Lambda and a fit rate, for exponentially
// distributed lifetimes with an acceleration factor r (lifetime under normal use over lifetime
// under forced test conditions), and the rules of the ppm calculator that shows them.
//
// Each conversion takes the error code first. A code already set makes it return 0 and keep
// the code (so chained conversions stop at the first failure); otherwise it sets the code to 0,
// checks its inputs and computes. A refused input, a zero divisor or a result that is not
// finite sets its own code and returns 0; nothing throws.

#include "basistypen.h"

#include <QString>
#include <QStringList>

// d · (−ln(1 − F)) · 10⁶ / (r · t); 0 ≤ F < 1, t > 0, d ≥ 0, r ≥ 0; code 2.
Extended Ftoppm(Integer& fc, Extended F, Extended t, Extended d, Extended r);
// 1 − exp(−r · t · ppm · 10⁻⁶ / d), exactly 0 for ppm = 0 or t = 0; ppm ≥ 0, t ≥ 0, d > 0,
// r ≥ 0; code 3.
Extended ppmtoF(Integer& fc, Extended ppm, Extended d, Extended t, Extended r);
// r · ppm · 10⁻⁶ / d; ppm ≥ 0, d > 0, r ≥ 0; code 4.
Extended ppmtolam(Integer& fc, Extended ppm, Extended d, Extended r);
// d · Lambda · 10⁶ / r; Lambda ≥ 0, d > 0, r ≥ 0; code 5.
Extended lamtoppm(Integer& fc, Extended lam, Extended d, Extended r);
// 1 − exp(−r · t · Lambda), exactly 0 for Lambda = 0 or t = 0; Lambda ≥ 0, t ≥ 0, r ≥ 0;
// code 6.
Extended lamtoF(Integer& fc, Extended lam, Extended t, Extended r);
// −ln(1 − F) / (r · t); 0 ≤ F < 1, t > 0, r ≥ 0; code 7.
Extended Ftolam(Integer& fc, Extended F, Extended t, Extended r);

// The conversion kinds of the calculator (items of "Umrechnungsart").
enum class TPpmArt {
    FInPpm = 0,   // "Fehleranteil in ppm-Rate umrechnen"
    PpmInF = 1,   // "ppm-Rate in Fehleranteil umrechnen"
    PpmInLam = 2, // "ppm-Rate in Ausfallrate umrechnen"
    LamInPpm = 3, // "Ausfallrate in ppm-Rate umrechnen"
    LamInF = 4,   // "Ausfallrate in Fehleranteil umrechnen"
    FInLam = 5,   // "Fehleranteil in Ausfallrate umrechnen"
    FitInLam = 6  // "fit-Rate in Ausfallrate umrechnen"
};

// The input fields of the calculator.
enum TPpmFeld : unsigned {
    PpmFeldF = 1u << 0,
    PpmFeldLam = 1u << 1,
    PpmFeldPpm = 1u << 2,
    PpmFeldT = 1u << 3,
    PpmFeldD = 1u << 4,
    PpmFeldR = 1u << 5,
    PpmFeldFit = 1u << 6
};

// The seven captions of "Umrechnungsart" in item order.
QStringList PpmArtTexte();
// The input fields a kind shows (bits of `TPpmFeld`).
unsigned PpmEingabeFelder(TPpmArt art);
// The result label of a kind: "ppm-Rate", "Fehleranteil" or "Ausfallrate".
QString PpmErgebnisText(TPpmArt art);

// The working values of the calculator; Lambda and fit are undefined while their fields are
// hidden.
struct TPpmWerte {
    Extended lam = 0, ppm = 0, F = 0, t = 0, d = 0, r = 0, fitwert = 0;
};

// The outcome of one conversion.
struct TPpmErgebnis {
    Integer fc = 0;          // error code of the conversion, 0 success
    Extended wert = 0;       // the result (ppm, F or Lambda by kind)
    bool parameter = false;  // Lambda is known: the exponential model can be drawn
    QStringList memo;        // the calculation messages, one a line
};

// Runs the conversion of a kind on the working values, stores the result in its value and
// writes the memo lines. Lambda is a parameter of the exponential model only when it is defined
// and the conversion succeeded.
TPpmErgebnis PpmUmrechnen(TPpmArt art, TPpmWerte& werte);
// The memo line of an error code: "Berechnung ohne Fehler", "Fehler in Ftoppm", ... or
// "Berechnungs-Fehler-Nummer: " + code.
QString PpmFehlerText(Integer fc);

// The explanation of the calculator, one entry a line ("" for an empty line), in the
// edition's language.
QStringList PpmErlaeuterung();
