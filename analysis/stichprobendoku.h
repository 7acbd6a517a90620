#pragma once
// The documentation of the current sample in a report: designation, comment, unit, censoring
// kind, sizes and counts, limits, warnings, and the model used with its density formula and
// fit-test verdict; and the sample table written after the report head (single values,
// 100 standard classes or free classes).

#include "basistypen.h"
#include "kanalkopf.h"
#include "port.h"

#include <QString>

class TReportDokument;

// The class dialog of the free classes: lower and upper class limit, class count and width
// in and out; false when cancelled. Default: the class dialog of the analysis presets.
extern Port<bool(Extended& minKla, Extended& maxKla, Integer& zaKla, Extended& brKla)>
    KlassierungsVorgabeDienst;

// The title block ("Stichprobe: " or `titel`, then `quellentext` or the current sample's short
// name) when `immer` is set or a sample is read; with a read sample the bullet lines of its
// header `kopf`, counts, limits and warnings; with `mitModell` the model block (`mitFormel`:
// with density formula and fit test).
void StichprobenKopfText(bool immer, const QString& quellentext, Kanal_Head kopf,
                         TReportDokument& ansicht, const QString& titel, bool mitModell,
                         bool mitFormel);
// The model block alone: rule, "Verwendetes Modell: ", with `mitFormel` the density formula,
// the parameters and, with a read sample, the fit-test verdict with its icon.
void ModellText(TReportDokument& ansicht, bool mitFormel);
// The deficiency text of a sample that cannot be evaluated, with the warning icon.
void StichprobenMangelHinweis(TReportDokument& ansicht);
// The caption of a sample table: 0 single values, 2 standard classes, 3 free classes.
QString StichprobenTabellenTitel(Integer modus);
// The sample table of the current sample object in `modus` 0, 2 or 3; free classes ask the
// limits and class width or count (`minKla`, `maxKla`, `brKla`, `zaKla` in and out); a
// cancelled class dialog adds no table.
void StichprobenTabelle(Integer modus, TReportDokument& bericht, Extended& minKla,
                        Extended& maxKla, Extended& brKla, Integer& zaKla);
