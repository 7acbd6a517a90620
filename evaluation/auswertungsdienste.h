#pragma once
// Services of the statistics core and the renewal calculation that the evaluation procedures
// call but that live in units not built yet. Each is a port with a headless stand-in; the
// owning unit installs the real routine at start-up, tests install fakes.

#include "basistypen.h"
#include "port.h"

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
// `RechenStatus`. Headless: status 56 (not computable).
extern Port<void()> ErneuerungsRechnungDienst;
// The spare-part series over `intervalle` intervals (mean flag, digits); reports through
// `RechenStatus`. Headless: status 56.
extern Port<void(bool mittelwert, Integer intervalle, Integer stellen)> ErsatzteilReiheDienst;

// Restores every headless stand-in (tests).
void AuswertungsDiensteZuruecksetzen();
