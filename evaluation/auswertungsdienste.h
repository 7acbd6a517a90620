#pragma once
// Services that the evaluation procedures call in other units. Those not built yet are ports
// with a headless stand-in that the owning unit replaces at start-up; the renewal calculation
// and the bounds of the function values are ports whose default is the real routine, so tests
// can install fakes.

#include "basistypen.h"
#include "port.h"
#include "vertrauensgrenzen.h"

#include <QString>
#include <QStringList>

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

// The empirical-only model is switched on (model function values are undefined, the
// characteristic values use the empirical moments). Headless: off.
extern Port<bool()> NurEmpirischDienst;
// The fixed time point of characteristic value 69, or the undefined value while its switch is
// off. Headless: off.
extern Port<Extended()> Kennwert69ZeitpunktDienst;

// A quantile with its confidence bounds as numbers: the value with the mark of an empirical
// quantile, and each bound with the mark shown in front of it (blank, '<' or '>'), as
// `ParameterKonfidenzTexte` writes them.
struct TQuantilGrenzen {
    Extended wert, unten, oben;
    QChar wertMarke, untenMarke, obenMarke;
};
// The quantile of the current model (or the empirical one with `empirisch`) at p with its
// bounds. Default: `QuantilMarken`.
extern Port<TQuantilGrenzen(bool empirisch, bool mitGrenzen, Extended p)> QuantilMarkenDienst;
// The numbers and marks behind the texts of `ParameterKonfidenzTexte`: the quantile and its
// bounds through `QuantilGrenzenDienst`, each bound with its `GrenzMarke`.
TQuantilGrenzen QuantilMarken(bool empirisch, bool mitGrenzen, Extended p);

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

// Shows the window explaining the renewal terms. Headless: nothing.
extern Port<void()> ErneuHilfeDienst;

// Restores every default (tests).
void AuswertungsDiensteZuruecksetzen();
