#pragma once
// Services that the evaluation procedures call in other units: those not built yet are ports
// with a headless stand-in that the owning unit replaces at start-up; the renewal calculation
// is reached through ports whose default is the real routine, so tests can install fakes.

#include "basistypen.h"
#include "port.h"

#include <QString>

// Checks the given parameters of the current model; with `zeigen` a refusal shows
// "Ungültige Parametervorgaben". Headless: `ParameterZulaessig` of `fIVert`, `fPar1`, `fPar2`.
extern Port<bool(bool zeigen)> ParameterVorgabenPruefenDienst;
// Recomputes the drawing step from the drawing limits. Headless: nothing.
extern Port<void()> ZeichenSchrittweiteDienst;
// Clears the keep flags of the remembered renewal distributions F, F1, G. Headless: nothing.
extern Port<void(bool f, bool f1, bool g)> ErneuMerkerLoeschenDienst;
// Copies the renewal distributions to (false) or from (true) the remembered settings.
// Headless: nothing.
extern Port<void(bool wiederherstellen)> ErneuVerteilungenMerkenDienst;
// Sets the default renewal settings; false when that fails. Headless: true.
extern Port<bool()> ErneuStandardVorgabenDienst;
// The mean of the parametric (true) or the series estimate. Headless: `ParaRech->fEW`.
extern Port<Extended(bool parametrisch)> ErwartungswertWahlDienst;
// One run of the renewal calculation on the current renewal presets; reports through
// `RechenStatus`. Default: `ErneuerungsRechnung`.
extern Port<void()> ErneuerungsRechnungDienst;
// The spare-part series over `intervalle` intervals (mean flag, digits); reports through
// `RechenStatus`. Default: `ErsatzteilReiheRechnen`.
extern Port<void(bool mittelwert, Integer intervalle, Integer stellen)> ErsatzteilReiheDienst;

// Restores every headless stand-in (tests).
void AuswertungsDiensteZuruecksetzen();

// --- services of the parametric evaluation and the best-distribution choice ---

// The model hint that the sample check shows for a requested model. Headless: empty.
extern Port<QString(Integer modell)> VerteilungstypHinweisDienst;
// Fits the requested model (0 best) of the candidate group and leaves it in the analysis
// objects with the status. Headless: status 11 (no candidate gave a result).
extern Port<void(Integer gruppe, Integer modell)> BesteVerteilungBestimmenDienst;
// The WeiBayes switch of the model presets. Headless: off.
extern Port<bool()> WeiBayesSchalterDienst;
// Confidence bounds of the function values between the estimate limits (upper, lower); false
// when their computation failed. Headless: true (no bounds).
extern Port<bool(Extended oben, Extended unten)> AktuelleVertrauensgrenzenDienst;
// Quantile of the current model at p with its upper and lower bound; returns the bound mark
// (' ', '#', '-', '+', '<', '>'). Headless: the model quantile, bounds undefined, mark ' '.
extern Port<char16_t(bool mitGrenzen, Extended& quantil, Extended& oben, Extended& unten,
                     Extended p)>
    QuantilMitVertrauensgrenzenDienst;
// Quantile of the current model (parametric or series) at p. Headless: the same as above.
extern Port<Extended(Extended p)> AktuellesQuantilDienst;
// The goodness-of-fit test accepted the current model. Headless: significance at most the
// confidence level.
extern Port<bool()> AnpassungstestAngenommenDienst;
// The option percentages "QW1", "QW2", "QW3" (i = 1..3). Headless: 10, 50, 90.
extern Port<Extended(Integer i)> QuantilProzentDienst;
