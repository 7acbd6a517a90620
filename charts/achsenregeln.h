#pragma once
// The rules of chart axes that need no chart: the increment of a range, the label mask, the
// power of ten of a value, the rounding of an upper limit and of a whole interval.

#include <QString>
#include <QStringList>

// True for a value the axis rules refuse: NaN, infinities, the undefined value and magnitudes
// above 1e300.
bool AchsenWertUngueltig(double x);
// The increment of an axis from `min` to `max`: (max - min)/N for an empty range or the ranges
// 0..1 and 0..100 (N the option `LinResolution`, else 10), (max - min)/`LinResolution` when
// that is set, else a tenth of the range rounded to one significant digit (halves to even).
// Writes the increment as text into `DiagnoseText`; 0 for refused input.
double AchsenSchritt(double max, double min);
// The label mask for an axis from `min` to `max` with increment `schritt`: the exponent mask
// when `ExpoAnzeige` is set or the increment needs an exponent, "#,##0" for whole numbers,
// else "#,##0." with as many zeros as the larger value needs (at most 49).
QString AchsenFormat(bool mitGanzzahl, double min, double max, double schritt);
// The exponent mask: "0." with `ExpoLang` - 1 zeros, "E+" and `ExpoHoch` zeros.
QString ExponentMaske();
// True when an axis ending at `max` needs exponent labels (|max| below 0.001).
bool ExponentNoetig(double max);
// The power of ten of a positive value: for x > 1 the n with 10^n < x <= 10^(n+1); for
// 1e-9 <= x <= 1 the n <= -1 with 10^n <= x < 10^(n+1); 0 below 1e-9 and for refused input.
int Zehnerexponent(double x);
// Rounds an upper axis limit up to a readable value (347 -> 350, 15 -> 17) and returns it;
// values that are whole multiples, at or below the base (also every negative value) and
// refused input stay unchanged.
double AchsenGrenzeRunden(double& wert);
// Widens [min, max] to multiples of the power of ten of its width and tightens the upper end;
// false (and nothing changed) when max lies below min by more than 1e-14 or for refused input.
bool AchsenIntervallRunden(double& min, double& max);
// The number of a limit edit rounded by `AchsenGrenzeRunden`, as a plain number text; the text
// itself when it is no number.
QString EditRundenText(const QString& text);
// Every how many'th of `anzahl` category labels an axis `laenge` pixels long shows when one
// label needs `labelBreite` pixels: 1 when all fit, else the smallest step at which they fit;
// the first label always shows.
int BeschriftungsSchritt(int anzahl, double laenge, double labelBreite);
// The labels of a value axis (values `werte`, `schritt` apart) that stay readable on an axis
// `laenge` pixels long when each label needs `bedarf` pixels along it (one more label's room is
// kept for the axis start): all when they fit, else those on multiples of 2, 5, 10, 20, ...
// times the step (every so many'th from the first when fewer than two values are such
// multiples), the smallest thinning that fits; at least the first label. Indexes, ascending.
QList<qsizetype> LesbareLabels(const QList<double>& werte, double schritt, double laenge,
                               double bedarf);
// Drops the trailing decimal zeros that every label of an axis shares (and the decimal
// separator `dezimal` when no decimals remain), so all labels keep one number of decimals;
// labels without that separator (exponent or whole-number forms) leave the list unchanged.
void GemeinsameNullenKuerzen(QStringList& labels, QChar dezimal);
// Whether a combined chart is active: never.
bool KombiGrafikAktiv();
