#pragma once
// Drawing limits of the probability paper: kept in the program INI file, checked, completed,
// taken from the sample or from quantiles of the fitted model.

#include "basistypen.h"

#include <QChar>
#include <QString>
#include <vector>

// Lower and upper paper limit; negative or undefined means not set.
extern Extended LDNetzUnten, LDNetzOben;

// 'R' reads both limits from the program INI file (missing or non-finite keys give -1),
// 'W' writes both.
void LDNetzGrenzenIni(QChar modus);
// True unless 0 < lower < upper (lower not zero within 1e-40, the two not equal within 1e-14).
bool ZeichengrenzenUngueltig();
// A lower limit <= 0 becomes one tenth of the first power of ten below the upper limit; an
// upper limit <= 0 leaves both unchanged.
void UntereGrenzeErgaenzen();
// Times of the current sample's matrix rows 1..fIEnd (index 0 unused).
std::vector<double> StichprobenZeiten();
// Reads the limits; the lower becomes the start row's time when forced or not set, the upper
// the last point's time when forced or not set.
void ZeichengrenzenAusStichprobe(bool erzwingen);
// Limits from quantiles a% and b% of the current model on the paper kind; false (limits
// unchanged) unless 0 < a < b < 100.
bool GrenzenAusQuantilen(Integer art, int a, int b);
// The check on confirming the settings: the error text, or empty when the limits are taken
// (completed by `UntereGrenzeErgaenzen` on the logarithmic papers).
QString GrenzenBestaetigen(Integer art, Extended unten, Extended oben);
// Limits of an unattended paper from the drawing limits of the evaluation: completed, replaced
// by the sample's times when invalid, and always valid afterwards; written to the INI file.
void GrenzenFuerLauf(Extended unten, Extended oben);
