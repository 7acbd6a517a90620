#pragma once
// Services that the evaluation procedures call in other units: ports with a headless stand-in
// that the owning unit replaces at start-up. And the routines the procedures reach each other
// through, as one injected strategy (`AuswertungsWeg`) that tests replace to fake a fit, a bound
// or the renewal run. Start-up and reset of the whole library: `auswertungsstart.h`.

#include "basistypen.h"
#include "modellauswertung.h"
#include "port.h"
#include "vertrauensgrenzen.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <utility>

// The message box of the evaluation (text, kind as `Meldung`, `immer` also in quiet mode).
// Default: `MeldungImmer` or `Meldung`.
extern Port<Word(const QString& text, Byte art, bool immer)> AuswertungsMeldung;
// The application's display of an unexpected exception (its message). Headless: error box.
extern Port<void(const QString& text)> AusnahmeAnzeige;

// The empirical-only model is switched on (model function values are undefined, the
// characteristic values use the empirical moments). Headless: off.
extern Port<bool()> NurEmpirischDienst;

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

// The routines the evaluation procedures call on each other. A member left empty runs the real
// routine named beside it; a test injects its own (`AuswertungsWeg.erneuerungsRechnung = ...`)
// and `AuswertungsWeg = {}` takes every one back.
struct TAuswertungsWeg {
    // One renewal run on the current presets; reports through `RechenStatus`:
    // `ErneuerungsRechnung`.
    std::function<void()> erneuerungsRechnung;
    // The spare-part series (mean flag, intervals, digits): `ErsatzteilReiheRechnen`.
    std::function<void(bool, Integer, Integer)> ersatzteilReihe;
    // Fits the requested model (0 best) of the candidate group: `BesteVerteilungBestimmen`.
    std::function<void(Integer gruppe, Integer modell)> besteVerteilung;
    // Confidence bounds of the function values between the estimate limits (upper, lower);
    // false when they failed: `ModellVertrauensgrenzen`.
    std::function<bool(Extended oben, Extended unten)> vertrauensgrenzen;
    // The goodness-of-fit test accepted the current model: `AnpassungstestAngenommen`.
    std::function<bool()> anpassungstest;
    // A quantile with its bounds and bound character: `QuantilMitVertrauensgrenzen`.
    std::function<char16_t(FunktionsKurvenRecord&, bool, Extended&, Extended, Extended&, Extended&)>
        quantilGrenzen;
    // The fit of the sample (group, model, confidence record): `Verteilungsanpassung`.
    std::function<void(Integer, Integer, FunktionsKurvenRecord&)> verteilungsanpassung;
    // A quantile and its bounds as numbers with marks: `QuantilMarken`.
    std::function<TQuantilGrenzen(bool empirisch, bool mitGrenzen, Extended p)> quantilMarken;
};
// The strategy in force; empty in the programs.
extern TAuswertungsWeg AuswertungsWeg;

// Runs the injected routine when there is one, else the real one.
template <typename R, typename... P, typename Standard, typename... A>
R WegAufruf(const std::function<R(P...)>& ersatz, Standard&& standard, A&&... argumente) {
    if (ersatz) return ersatz(std::forward<A>(argumente)...);
    if constexpr (std::is_void_v<R>)
        standard(std::forward<A>(argumente)...);
    else
        return standard(std::forward<A>(argumente)...);
}
