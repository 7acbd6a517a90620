#pragma once
// Services that the evaluation procedures call in other units. Those not built yet are ports
// with a headless stand-in that the owning unit replaces at start-up; the renewal calculation
// and the bounds of the function values are ports whose default is the real routine, so tests
// can install fakes.

#include "basistypen.h"
#include "port.h"
#include "vertrauensgrenzen.h"

#include <QString>

// Checks the given parameters of the current model; with `zeigen` a refusal is shown.
// Default: `ParameterVorgabenPruefen`.
extern Port<bool(bool zeigen)> ParameterVorgabenPruefenDienst;
// One run of the renewal calculation on the current renewal presets; reports through
// `RechenStatus`. Default: `ErneuerungsRechnung`.
extern Port<void()> ErneuerungsRechnungDienst;
// The spare-part series over `intervalle` intervals (mean flag, digits); reports through
// `RechenStatus`. Default: `ErsatzteilReiheRechnen`.
extern Port<void(bool mittelwert, Integer intervalle, Integer stellen)> ErsatzteilReiheDienst;

// The model hint that the sample check shows for a requested model. Default:
// `VerteilungstypHinweis`.
extern Port<QString(Integer modell)> VerteilungstypHinweisDienst;
// Fits the requested model (0 best) of the candidate group and leaves it in the analysis
// objects with the status. Default: `BesteVerteilungBestimmen`.
extern Port<void(Integer gruppe, Integer modell)> BesteVerteilungBestimmenDienst;
// Confidence bounds of the function values between the estimate limits (upper, lower) into
// `KonfidenzRecord`; false when their computation failed. Default: `AktuelleVertrauensgrenzen`
// from the lower to the upper limit, a failure status taken back.
extern Port<bool(Extended oben, Extended unten)> AktuelleVertrauensgrenzenDienst;
// Quantile of the current model at p. Default: `AktuellesQuantil`.
extern Port<Extended(Extended p)> AktuellesQuantilDienst;
// Quantile at p with its confidence bounds and bound character (`QuantilMitVertrauensgrenzen`
// arguments). Default: `QuantilMitVertrauensgrenzen`.
extern Port<char16_t(FunktionsKurvenRecord& rec, bool mitGrenzen, Extended& q, Extended p,
                     Extended& unten, Extended& oben)>
    QuantilGrenzenDienst;
// The goodness-of-fit test accepted the current model. Default: `AnpassungstestAngenommen`.
extern Port<bool()> AnpassungstestAngenommenDienst;
// The fit of the sample: group, model (0 best), confidence record. Default:
// `Verteilungsanpassung`; tests install fits that change the marks or throw.
extern Port<void(Integer gruppe, Integer modell, FunktionsKurvenRecord& rec)>
    VerteilungsanpassungDienst;
// The message box of the evaluation (text, kind as `Meldung`, `immer` also in quiet mode).
// Default: `MeldungImmer` or `Meldung`.
extern Port<Word(const QString& text, Byte art, bool immer)> AuswertungsMeldung;
// The application's display of an unexpected exception (its message). Headless: error box.
extern Port<void(const QString& text)> AusnahmeAnzeige;

// Start-up of the evaluation units: the chart record and the example presets.
void AuswertungInitialisieren();
// Exit: frees the chart record.
void AuswertungFinalisieren();

// Restores every default (tests).
void AuswertungsDiensteZuruecksetzen();
