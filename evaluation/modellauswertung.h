#pragma once
// The parametric evaluation of the current sample: the sample check, the fit of the chosen
// model or of the best one of a candidate group, or the model with given parameters; and the
// small services every result page, table and chart reads afterwards: the quantile of the
// current model, quantile and function-value texts with their bound marks, the bounds of the
// function values, the parameter texts of the entry and graphics frames, saved drawing limits.

#include "basistypen.h"
#include "vertrauensgrenzen.h"

#include <QChar>
#include <QString>

// Model codes that ask for the best model of one group: '7' best parametric, 'B' best series.
inline constexpr Integer ModellBesteParametrisch = 55;
inline constexpr Integer ModellBesteReihe = 66;

// Turns the codes 55 and 66 into model 0 of group 1 or 2; other models stay as they are.
void GruppenModellAufloesen(Integer& gruppe, Integer& modell);

// Evaluates the current sample: with given parameters (`fVpSch` >= 1) only the fit of them;
// otherwise sample check, model adjustment, candidate check and `AnpassungAusfuehren`. True when
// the model was evaluated and has parameters. `skalenFaktor` is passed on unused.
bool ParametrischeAuswertung(Integer ignoriert, Integer gruppe, Integer modell,
                             FunktionsKurvenRecord& rec, Extended skalenFaktor);
// Fits `modell` of `gruppe` and the function-value bounds at the model mean; true when the
// status is acceptable and no given-parameter mode is on.
bool AnpassungAusfuehren(Integer gruppe, Integer modell, FunktionsKurvenRecord& rec,
                         Extended skalenFaktor);
// Exponential (1) for a sample without usable events, Weibull (2) for a single event unless
// exponential was asked; the result goes to `fIVert` too.
void VerteilungstypAnpassen(Integer& modell);
// "<long name> wird verwendet !" when `VerteilungstypAnpassen` changes the model, else empty;
// the adjusted model is written to `fIVert`.
QString VerteilungstypHinweis(Integer modell);
// False only for a parametric type 1..21 whose P1, P2 and P3 are all undefined.
bool ParameterBelegt(Integer modell);
// Status reset, histogram markers cleared, `fSicherVor` limited to 1 and a negative level
// replaced by 0.0001.
void KonfidenzniveauBegrenzen();
// Quantile of the current model at p (empirical while no single model is chosen); undefined
// for p outside (0, 1), at 0 or 1 within the tolerances, and for NaN.
Extended AktuellesQuantil(Extended p);
// Texts of the quantile at p and its bounds ("ohne" when undefined); always true.
bool ParameterKonfidenzTexte(bool empirisch, Integer ignoriert, bool mitGrenzen, Extended p,
                             QString& unten, QString& wert, QString& oben);
// `ParameterKonfidenzTexte` at the probability of lifetime t (empirical or model F(t)).
bool LebensdauerKonfidenzTexte(bool empirisch, Integer ignoriert, bool mitGrenzen, Extended t,
                               QString& unten, QString& wert, QString& oben);
// The six bound fields of `ParaRech` for the function values between a and b; all undefined
// without a sample, with given parameters or an argument below -1e300.
void AktuelleVertrauensgrenzen(FunktionsKurvenRecord& rec, Extended a, Extended b);
// Value and bound texts of function `art` at t: 'D' density, 'L' failure rate (in the unit of
// option "FIT"), 'R' reliability, 'V' distribution (both in percent with "Ve_in_pro"); any
// other letter gives zeros.
void FunktionswertTexte(QChar art, QString& unten, QString& wert, Extended t, QString& oben,
                        int praezision, int stellen);
// Prefix of a bound text for the bound character c of a quantile and side 'L' or 'R'.
QChar GrenzMarke(QChar c, QChar seite);
// True when `fIVert` is a test distribution 27..30.
bool IstTestverteilung();

// Texts of the current model for the parameter entry frame; a null text is a field the frame
// leaves as it is.
struct TParameterAnzeige {
    bool gueltig = false;              // a parametric model with admissible parameters
    Integer modellIndex = -1;          // entry of the model list: `fIVert` - 1
    QString untereGrenze, obereGrenze; // limits, only when lower < upper and upper != 0
    QString p1, p2, p3;                // only the parameters the model uses
    QString merkmal;                   // lifetime characteristic caption
};
// The entry frame's texts from `fIVert`, P1..P3 and the sample limits; for an invalid model
// and `meldung` the message "Keine gültigen Parameter vorhanden !" (always shown).
TParameterAnzeige ParameterAnzeigen(bool meldung);
// The same for the graphics frame with the drawing limits; false for invalid parameters.
bool GrafikParameterTexte(bool meldung, QString& p1, QString& p2, QString& p3, QString& untere,
                          QString& obere, QString& merkmal, Integer& modellIndex);
// true saves `fUGrZeich`/`fOGrZeich`, false restores the saved pair.
void ZeichengrenzenSichern(bool sichern);
// Marks the saved parameter copy as not valid.
void ParameterSicherungVerwerfen();
// The saved parameter copy is valid (only ever cleared).
extern bool ParameterSicherungGueltig;

// A quantile with its confidence bounds as numbers: the value with the mark of an empirical
// quantile, and each bound with the mark shown in front of it (blank, '<' or '>'), as
// `ParameterKonfidenzTexte` writes them.
struct TQuantilGrenzen {
    Extended wert, unten, oben;
    QChar wertMarke, untenMarke, obenMarke;
};
// The numbers and marks behind the texts of `ParameterKonfidenzTexte`: the quantile and its
// bounds through `QuantilMitVertrauensgrenzen`, each bound with its `GrenzMarke`.
TQuantilGrenzen QuantilMarken(bool empirisch, bool mitGrenzen, Extended p);
