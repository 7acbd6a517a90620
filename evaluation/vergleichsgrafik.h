#pragma once
// Series of the comparison charts: the models of several series records side by side in one
// function kind, led by the sample's empirical values, and the distribution or sample
// comparison with optional confidence bounds and an abscissa in months of use.

#include "basistypen.h"
#include "port.h"
#include "reihengrafik.h"

#include <QString>
#include <QStringList>
#include <span>

// The grid dialog "Lebensdauer pro Jahr vorgeben": one row per sample name, `werte` the
// lifetimes per year as texts on return; true when confirmed. Headless: false.
extern Port<bool(const QStringList& namen, QStringList& werte)> LebensdauerProJahrDienst;

// The empirical values are wanted in a comparison of the current kind (D, V, Z with "EmpWeAnz").
bool EmpirischeVergleichswerteGewuenscht();
// "(" n ") ".
QString ReihenNummerText(Integer n);
// Second footer line `ZeileU2` (at most 255 characters) from the sample name, the estimation
// captions and the model choice; also returned in `text`.
void GrafikFusszeileBilden(bool mitModell, bool mitOptionen, bool mitStichprobe, bool auchSerien,
                           QString& text);
// Comparison chart of the records' models of kind `kurvenart`; each distribution-free record
// is evaluated with its own estimate. True once the kind was selected.
bool VergleichsGrafikDaten(char16_t kurvenart, bool ausfuehren, std::span<const VEPARA> reihen);
// Distribution or sample comparison between `untergrenze` and `obergrenze`; `monatsweise` asks
// the lifetimes per year (into `kmprojahr`) and draws over months of use.
bool VerteilungsvergleichDaten(bool verschiedeneModelle, bool stichprobenvergleich,
                               char16_t kurvenart, bool mitKonfidenz, bool monatsweise,
                               Integer anzahl, Integer modellvorgabe, Extended untergrenze,
                               Extended obergrenze, bool ausfuehren, std::span<VEPARA> reihen);
