#pragma once
// The chart pages of a run: a page of the report frame with a live chart and the same chart as
// a picture in the report text, for the main evaluation (distribution, reliability, density,
// failure rate, histogram), the probability paper, the comparisons and the renewal charts.

#include "basistypen.h"
#include "port.h"
#include "reihengrafik.h"

#include <QImage>
#include <QString>
#include <span>

class QWidget;
class TReportSeiten;

// Draws the probability paper of the current sample and model, with the drawing limits of the
// presets and nothing asked, as a picture of `breite` × `hoehe`. `seite` is the page widget
// `AddLeereSeite` returned (nullptr without window); with a page the paper frame lives on it.
// A null image when no paper can be drawn. Headless: the paper model drawn on an image.
extern Port<QImage(QWidget* seite, int breite, int hoehe)> WeibullPapierBild;

// How the reliability-graphics frame of a complex-graphic page is evaluated.
enum class TKomplexAnalyse {
    Empirisch,             // the empirical charts of the current sample
    Standard,              // the model `iVert` fitted to the current sample
    Parametrisch,          // the model of the presets without sample
    ParametrischVergleich  // the compared distributions or samples of `reihen`
};
// What a complex-graphic page is to show.
struct TKomplexAuftrag {
    TKomplexAnalyse art = TKomplexAnalyse::Empirisch;
    Integer iVert = 0;                 // distribution number (Standard)
    Integer anzahl = 0;                // number of selected samples (comparison)
    Integer grafikTyp = 0;             // 0 distributions, 1 samples (comparison)
    std::span<const VEPARA> reihen{};  // compared series (comparison)
};
// Evaluates the reliability-graphics frame `rahmen` (the page widget `AddKomplexGrafik`
// returned, nullptr without window) and gives its combined picture of 2 × 2 charts in the
// current export size; a null image when nothing could be evaluated. Headless: null image.
extern Port<QImage(QWidget* rahmen, const TKomplexAuftrag& auftrag)> KomplexGrafikAuswerten;

// The complex-graphic page "Komplexgrafik" and, when the frame yields a picture, that picture
// under the caption "Komplexgrafik" in the report text. True when the picture was added.
bool KomplexGrafikSeite(TReportSeiten& bericht, const TKomplexAuftrag& auftrag);

// Caption of a result chart: 'A' "Ausfallrate", 'D' "Dichte", 'O' "Häufigkeiten",
// 'V' "Verteilung", 'Z' "Zuverl.Funktion", else empty.
QString ErgebnisGrafikTitel(char16_t ergart);
// Caption of a renewal or availability chart by letter and question code.
QString ErneuerungsDiagrammTitel(char16_t ergart, Integer frage);

// Chart or probability-paper page of the main evaluation: `quelle` 0 the empirical charts,
// 1, 2, 3 and 5 the model of the analysis kind. True when a page was added.
bool GrafikSeite(Integer quelle, TReportSeiten& bericht, char16_t ergart);
// Chart page of a comparison: `grafikTyp` 0 distributions, 1 samples; letter '4' the complex
// graphic. True when a page was added.
bool VergleichsGrafikSeite(Integer grafikTyp, bool konfBeiVergleich, std::span<VEPARA> veListe,
                           char16_t ergart, TReportSeiten& bericht);
// Renewal or availability chart page for question code `frage`. True when a page was added.
bool ErneuerungsGrafikSeite(Integer frage, TReportSeiten& bericht, char16_t ergart);
