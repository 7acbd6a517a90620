#pragma once
// Services that the evaluation procedures call in other units. Those not built yet are ports
// with a headless stand-in that the owning unit replaces at start-up; the renewal calculation
// and the bounds of the function values are ports whose default is the real routine, so tests
// can install fakes.

#include "basistypen.h"
#include "port.h"

#include <QString>
#include <QStringList>

// Checks the given parameters of the current model; with `zeigen` a refusal shows
// "Ungültige Parametervorgaben". Headless: `ParameterZulaessig` of `fIVert`, `fPar1`, `fPar2`.
extern Port<bool(bool zeigen)> ParameterVorgabenPruefenDienst;
// One run of the renewal calculation on the current renewal presets; reports through
// `RechenStatus`. Default: `ErneuerungsRechnung`.
extern Port<void()> ErneuerungsRechnungDienst;
// The spare-part series over `intervalle` intervals (mean flag, digits); reports through
// `RechenStatus`. Default: `ErsatzteilReiheRechnen`.
extern Port<void(bool mittelwert, Integer intervalle, Integer stellen)> ErsatzteilReiheDienst;

// The model hint that the sample check shows for a requested model. Headless: empty.
extern Port<QString(Integer modell)> VerteilungstypHinweisDienst;
// Fits the requested model (0 best) of the candidate group and leaves it in the analysis
// objects with the status. Headless: status 11 (no candidate gave a result).
extern Port<void(Integer gruppe, Integer modell)> BesteVerteilungBestimmenDienst;
// Confidence bounds of the function values between the estimate limits (upper, lower) into
// `KonfidenzRecord`; false when their computation failed. Default: `FunktionsVertrauensgrenzen`,
// a failure status taken back.
extern Port<bool(Extended oben, Extended unten)> AktuelleVertrauensgrenzenDienst;
// Quantile of the current model (parametric or series) at p. Default: `Quantilwert`.
extern Port<Extended(Extended p)> AktuellesQuantilDienst;
// The goodness-of-fit test accepted the current model. Headless: significance at most the
// confidence level.
extern Port<bool()> AnpassungstestAngenommenDienst;

// The empirical-only model is switched on (model function values are undefined, the
// characteristic values use the empirical moments). Headless: off.
extern Port<bool()> NurEmpirischDienst;
// An analysis run evaluates given parameters with a sample (no model bounds). Headless: no.
extern Port<bool()> VorgabeModellLaeuftDienst;
// The fixed time point of characteristic value 69, or the undefined value while its switch is
// off. Headless: off.
extern Port<Extended()> Kennwert69ZeitpunktDienst;

// A quantile with its confidence bounds as numbers: the value with the mark of an empirical
// quantile, and each bound with the mark shown in front of it (blank, '<' or '>').
struct TQuantilGrenzen {
    Extended wert, unten, oben;
    QChar wertMarke, untenMarke, obenMarke;
};
// The quantile of the current model (or the empirical one with `empirisch`) at p with its
// bounds. Default: `QuantilMitVertrauensgrenzen` with the marks of its bound character.
extern Port<TQuantilGrenzen(bool empirisch, bool mitGrenzen, Extended p)> QuantilGrenzenDienst;
// The prefix of a quantile bound for the bound character `c` of `QuantilMitVertrauensgrenzen`
// on side 'L' (lower) or 'R' (upper).
QChar GrenzMarkeZeichen(char16_t c, char16_t seite);

// Asks which function value is wanted: the kind letter, or 27 when cancelled. `alleArten`
// offers distribution, density, failure rate and reliability, else the first two; `vorwahl`
// is preselected. Headless: `vorwahl`.
extern Port<char16_t(const QString& frage, bool alleArten, char16_t vorwahl)> FunktionsArtFrage;
// Asks a number (caption, prompt, value in/out); false when cancelled. Headless: false.
extern Port<bool(const QString& titel, const QString& prompt, Extended& wert)> ZahlEingabeDienst;
// The include/exclude list dialog: caption suffix, titles of the left (excluded) and right
// (included) list, and the two lists, which it rewrites on closing; true when confirmed.
// Headless: false (cancelled).
extern Port<bool(const QString& titel, const QString& linksTitel, const QString& rechtsTitel,
                 QStringList& links, QStringList& rechts)>
    ListenAuswahlDienst;

// Restores every default (tests).
void AuswertungsDiensteZuruecksetzen();
