#pragma once
// Charts of tables and data sets in a chart window of their own, and an embedded chart frame
// made ready for a free chart that its caller fills series by series.

#include "zeilengrafik.h"

class TGrafikFrame;

// The row chart of `TabellenGrafikErstellen` in the chart window, sorted as chosen, Y from zero,
// and without choice copied to the clipboard; its frame, null on a cancel or without series.
// The option `BeiBedarf2GrafikAchsen` is off only while the window opens.
TGrafikFrame* TabellenGrafikFenster(const TReihenGrafikVorgabe& vorgabe, const TZellenTabelle& grid);
// The two-column chart of a grid (`ZweiSpaltenGrafik`) in the chart window; null when it fails.
TGrafikFrame* GridGrafikFenster(const QString& titel, const TZellenTabelle& grid, int anzahl);
// The characteristic-value chart of a grid (`TabellenGrafik` titled `titel`; without a chosen
// label column the X caption reads "Kennwert") in the chart window; null when cancelled.
TGrafikFrame* KennwertGrafikFenster(const QString& titel, const TZellenTabelle& grid);
// The chart of a data set (`DatensatzGrafikErstellen`) in the chart window; null when it fails.
TGrafikFrame* DatensatzGrafikFenster(const QString& titel, TDatensatz& datensatz);
// `FreieGrafikVorbereiten` on the frame's chart and drawing record, then redrawn.
void GrafikFrameVorbereiten(bool werteLabels, TGrafikFrame& frame, const QString& titel, const QString& yTitel,
                            const QString& xTitel);
