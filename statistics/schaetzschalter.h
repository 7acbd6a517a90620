#pragma once
// Engine-wide switches of the estimation: sample present, best-distribution mode, sample
// reduction, and the saving and restoring of the estimation presets around a temporary change
// (for example while a user-given distribution is evaluated).

#include "basistypen.h"

// Divisor by which a very large sample was thinned when loaded (1 = not thinned).
extern Integer StichReduktionsTeiler;
// Sample size before thinning (0 = not thinned).
extern Integer StichUmfangVorReduktion;
// Sample data are loaded and counted for the current analysis.
extern bool StichDatenGeladen;
// The best distribution is searched instead of one given type.
extern bool BesteVerteilungModus;

// Puts every switch and saved preset back to its start value.
void SchaetzSchalterZuruecksetzen();

// Teiler 1, size before thinning 0.
void StichReduktionZuruecksetzen();
// True while either quiet switch (`Ruhemodus`, `FensterRuhemodus`) is set.
bool MeldungenUnterdrueckt();
// True in best-distribution mode or when the model number lies outside 1..40.
bool BesteVerteilungGewaehlt();
// true: saves the estimation presets (method, test plan, location mode, empirical bounds, fit
// test); false: restores them (the start values when nothing was saved).
void SchaetzVorgabenMerken(bool merken);
// Switches to user-given parameters: method 4, empirical bounds by mode, location given.
void ParameterVorgabeEinstellen();
// True when the parameters are given by the user (method 4).
bool ParameterVorgegeben();
// merken true: saves the empirical-bounds switch and sets it to `wert`; false: restores it.
void EmpKonfSetzen(bool wert, bool merken);
// The location gets its start value at the next estimation; empirical bounds are switched off
// (their previous state saved).
void P3ErstSetzen();
// Empirical bounds on exactly in best-distribution mode (the previous state is saved).
void EmpKonfNachModus();
// True when sample data are loaded.
bool StichprobeVorhanden();
// True when sample data are loaded and the parameters are to be estimated from them.
bool StichprobeFuerSchaetzung();
