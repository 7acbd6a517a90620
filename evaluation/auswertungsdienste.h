#pragma once
// Services that the evaluation procedures call in other units. Those not built yet are ports
// with a headless stand-in that the owning unit replaces at start-up; the renewal calculation
// and the bounds of the function values are ports whose default is the real routine, so tests
// can install fakes.

#include "basistypen.h"
#include "port.h"

#include <QString>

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

// Restores every default (tests).
void AuswertungsDiensteZuruecksetzen();
