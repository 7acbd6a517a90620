#pragma once
// Axis rules that act on a chart: extremes of the series per axis, the right axis, setting
// ranges, adapting the Y axes to the series, the Pareto check and the values of the limits
// dialog "Grafikkonfiguration".

#include "grafikmodell.h"

#include <QString>

// The undefined limit of the range routines ("leave this axis alone").
inline constexpr double AchseOhneWert = -1e301;

// Exponent labels with the mask "0.000E+00" when |max| is below 0.001.
void ExponentFormat(TGrafikAchse& achse, double min, double max);
// Smallest (art 1) or largest (art 2) value of the active series on the left or right axis
// whose titles do not contain "Pareto "; the axis maximum when there is none; 0 within 1e-40.
double Achsenextrem(const TGrafikModell& chart, int art, bool rechts);
// `Achsenextrem` (2, left).
double AchsenMaximum(const TGrafikModell& chart);
// True when a series is bound to the right axis, else the right axis's visibility.
bool RechteAchseBenutzt(const TGrafikModell& chart);
// Shows the right axis when an active series is bound to it.
void RechteAchseEinblenden(TGrafikModell& chart);
// The right axis from 0 to its rounded largest value (nothing when it is hidden).
void RechteAchseAnpassen(TGrafikModell& chart);
// `RechteAchseEinblenden`, then `RechteAchseAnpassen`.
void AchsenNachReihenAnpassen(TGrafikModell& chart);
// The right axis when `rechts`, else the left one.
TGrafikAchse& AchseNachSeite(TGrafikModell& chart, bool rechts);
// Sets the bottom axis to [xMin, xMax] and the left or right axis to [yMin, yMax], each only
// when both limits are defined and in order; increments above 0 are taken, else computed.
bool AchsenBereichSetzen(TGrafikModell& chart, bool pruefen, bool rechts, double xMin,
                         double xMax, double yMin, double yMax, double xSchritt,
                         double ySchritt);
// Adapts the left axis, and the right one when used, to the series (from 0 with `abNull`).
void YGrenzenAnpassenChartAllgemein(TGrafikModell& chart, bool abNull);
// `YGrenzenAnpassenChartAllgemein` from 0.
void YAchseAbNullAnpassen(TGrafikModell& chart);
// `YGrenzenAnpassenChartAllgemein` without the zero (the menu "Y-Achse automatisch anpassen";
// the option of the same short name is `YAchseAnpassen`).
void YAchseAnpassenOhneNull(TGrafikModell& chart);
// Sets the left axis to a rounded range [min, max].
void YAchseGrenzenSetzen(TGrafikModell& chart, bool pruefen, double min, double max);
// A Pareto chart: by its first series' title, a Pareto second of two series, or the colours
// of the options `PRC1` and `PRC2` among the values of series 0.
bool ParetoGrafik(const TGrafikModell& chart);

// The six texts of the limits dialog; the X fields only when the bottom axis shows values.
struct TGrafGrenzenTexte {
    bool MitX = true;
    QString XMin, XMax, XSchritt, YMin, YMax, YSchritt;
};
// The dialog's texts for a chart: X from the bottom axis (for categories "0", count + 1,
// "1"), Y from the left axis.
TGrafGrenzenTexte GrafGrenzenVorbelegen(const TGrafikModell& chart);
// Applies the dialog's texts; a text that is no number gives false with the conversion
// message in `fehler` and leaves the axes as they were.
bool GrafGrenzenAnwenden(TGrafikModell& chart, const TGrafGrenzenTexte& texte, QString& fehler);
