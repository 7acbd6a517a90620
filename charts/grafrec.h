#pragma once
// Folder charts/: the chart record `TGrafRec` that every chart computation fills, the headless
// chart model `TGrafikModell` it is drawn into (`grafzeichnen`), axes, looks and themes, chart
// and chart-format files, export pictures, the chart presets for table data (`grafikvorgaben`),
// charts from table cells (`tabellengrafik`), row, data-set and free charts (`zeilengrafik`) and
// data sets over Qt Sql (`datensatz`); ui/ draws a model with Qt Charts and holds the chart
// frame, windows, limits and presets dialogs. Nothing in charts/ knows the evaluation above it.
//
// More: free charts built series by series in slots (`liniengrafik`), the chart presets shown
// through the port `GrafikVorgabenZeigen`, and the chart frame's commands as rules on the chart
// (`grafikbefehle`: filter with its backup file, statistics entries, anonymising, the data sheet's
// layout). In ui/: the chart presets dialog `TGrafikVorgabeDlg` (`ausgabevorgabedlg`), table and
// data-set charts in a chart window (`tabellengrafikfenster`), the frame's popup menu and filter
// panel (`grafikframebefehle`) with its ports for the data sheet (`GrafikDatenInTabelle`), the
// slide (`GrafikInPraesentation`) and the dashboard hand-over (`GrafikAnDashboard`, by default
// message 1237 with the frame in `DashboardUebergabe`).
//
// The one chart record that every chart computation fills and the chart frame draws, the
// module switches of the charts, and the routines that reset the record, set point labels and
// reference marks and answer simple questions about its content. Plain data: no drawing here.

#include "basistypen.h"
#include "port.h"

#include <QByteArray>
#include <QString>
#include <array>

// Number of values, points, groups and reference slots the record holds.
inline constexpr Integer GrafDatenAnzahl = 500001; // Data 0..500000
inline constexpr Integer GrafPunkteAnzahl = 5001;  // Labels, LabelsW, DataX 0..5000
inline constexpr Integer GrafGruppenAnzahl = 101;  // Legends and per-group flags 0..100
inline constexpr Integer GrafBezugspunkte = 100;   // reference slots 1..100

// The chart record. Short strings are cut at 255 characters by the routines that write them.
struct TGrafRec {
    QString Title;        // chart title; "~" becomes a line break when drawn
    QString TitleX;       // bottom axis title
    QString TitleY;       // left axis title
    QString TitleYMerk;   // copy of TitleY kept by the two-axis preparation
    QString TitleYRechts; // right axis title
    std::array<bool, GrafGruppenAnzahl> Linien{};   // group n (1..100) is a line group
    std::array<bool, GrafGruppenAnzahl> Balken{};   // group n (1..100) is a bar group
    Byte Funk = 0;                                  // 1 model function chart, 0 data chart
    std::array<QString, GrafPunkteAnzahl> LabelsW;  // second label of point p (index p-1)
    std::array<QString, GrafPunkteAnzahl> Labels;   // label of point p (index p-1)
    std::array<QString, GrafGruppenAnzahl> Legends; // legend of group g (index g from 0)
    Integer nPts = 0;                               // points per group (at most 5000)
    Integer nGroup = 0;                             // groups (at most 100)
    std::array<Extended, GrafDatenAnzahl> Data{};   // Y values, laid out by DatenLinear
    std::array<Extended, GrafPunkteAnzahl> DataX{}; // X of point p (index p-1)
    bool XLesen = false;                            // points have numeric X values from DataX
    Integer Backgrnd = 0, Mono = 0;                 // kept at zero
    Integer nGType = 0; // chart kind: 0 clipped lines, 1/2 pie, 3/4 bars, 6 lines, 8 areas, ...
    Integer nStyle = 0; // bar arrangement: 2 side by side, 5 stacked, 0 plain
    Integer nstats = 0; // statistics setting of the builders
    bool NuA = false;
    Integer XTicks = 0, XLab = 0;
    double XMax = 0, XMin = 0;
    Integer YMode = 0, YTicks = 0, YLab = 0;
    double YMax = 0, YMin = 0;
    double XMaxUr = 0, XMinUr = 0; // kept at zero
    QString Zeile1, Zeile2;        // text lines kept by the builders
    QString ZeileU, ZeileU2;       // foot line and sub-foot line
    // Reference marks, index 1..100 (index 0 unused).
    std::array<Integer, GrafBezugspunkte + 1> GBPX{};   // lower neighbouring point (from 0)
    std::array<QString, GrafBezugspunkte + 1> GBPT;     // label: text "=" value; empty = free
    std::array<Integer, GrafBezugspunkte + 1> GBPS{};   // group (from 0)
    std::array<Extended, GrafBezugspunkte + 1> GBPWX{}; // X where it is drawn
    std::array<Extended, GrafBezugspunkte + 1> GBPWY{}; // Y where it is drawn (undefined: mid)
    std::array<bool, GrafBezugspunkte + 1> GBPM{};      // arrow direction
    QString Linientext; // caption of a vertical marker line; empty = none
    Extended LinienXWert = 0;
    QString Paneltext;        // note for the frame's information panel
    bool DatenLinear = false; // Data group after group (true) or point after point (false)
    bool ErsteReihe_Als_Punkte = false;
    std::array<bool, GrafGruppenAnzahl> Treppen{};          // group g (from 0) as step line
    std::array<bool, GrafGruppenAnzahl> RechteGrafAchsen{}; // group g (from 0) on right axis
    bool xAchseAutoSkal = false;
    bool yAchseAutoSkal = false;
};

// The global record; null before `GrafikObjekteAnlegen` and after `GrafikObjekteFreigeben`.
extern TGrafRec* GrafRec;

// Module switches of the charts.
extern Integer GrafSchrifthoehe;             // font height of chart texts
extern Integer FettSchwelle;                 // texts bold above this height (6)
extern bool RechterAchsentitelSichtbar;      // program caption on an unused right axis
extern bool PalettenFarbenErlaubt;           // a layout palette may be applied
extern bool KomplexGrafikAktiv;              // complex-graphics mode
extern Integer EinzelbalkenGruppe;           // bar group (from 0) of a lines-plus-one-bar mix
extern Integer YAchseFestMin, YAchseFestMax; // forced whole-number Y limits; <= 0 none
extern bool YAchseWirdGesetzt;               // set while the left axis is configured
extern Integer StatistikLinienZaehler;       // running number of statistics-line series
extern bool GrafikGefuellt;                  // the record holds a new chart
extern QByteArray Grafikablage;              // chart store for later pasting
// Running minimum and maximum of the series builders; cleared by `GrafRecInit`.
extern Extended GrafLaufMinimum, GrafLaufMaximum;

// Program-wide chart states the evaluation procedures read and write.
extern bool GrafikDatenVorhanden; // the record holds data to draw
extern bool BerichtsGrafikModus;  // charts are made for report pages
extern Integer YMaximumVorgabe;   // positive: Y maximum of the next drawing; -1 after drawing
extern QString GrafikHinweisText; // note written by the builders

// Allocates the record (everything empty and zero), runs `GrafRecInit`, empties the chart
// store, takes the font height from the option `GrafikSchrifthoehe`, clears the forced Y
// limits. A second call keeps the allocated record.
void GrafikObjekteAnlegen();
// Frees the record and empties the chart store.
void GrafikObjekteFreigeben();
// Full reset before a new chart (nothing without a record); `TitleYMerk` and `Data` stay.
void GrafRecInit();
// Lighter reset for a value chart: labels, legends and all values cleared, line chart kind 6.
void GrafRecDatenInit();
// Labels[index] := x as formatted number; an index outside 0..5000 changes nothing and puts
// "<index>|5001" into `DiagnoseText`.
void GrafLabelSetzen(Integer index, Extended x);
// Reference mark `platz` (1..100) for X on group `reihe`, taken only when the option
// "Punkte_sichtbar" is on, X is defined, `punkt` >= 1, `XLesen` is set, the slot's label differs
// from `text` and DataX[punkt-1] < X <= DataX[punkt].
void GrafBezugspunktSetzen(Integer punkt, Integer reihe, Integer platz, Extended x, Extended y,
                           const QString& text, bool pfeil);
// Chart kind from the option `StandardGrafikTyp`: 1 -> 10 (horizontal bars), 2 -> 8, 3 -> 1,
// 4 -> 0, 5 -> 6, else 3; stored in `nGType` and returned.
Integer GrafTypAusVorgabe();
// Horizontal bars with categories, both axes automatic.
void QuerbalkenModus();
// True when `nGType` is 3.
bool IstBalken2D();
// True when any group 0..nGroup-1 uses the right axis.
bool RechteAchsenGewaehlt();
// Two bar groups go on two axes when the option `BeiBedarf2GrafikAchsen` asks for it.
void ZweiAchsenVorbereiten();
// Exactly one of the groups 1..nGroup is a bar group and at least one is not; remembers the
// last bar group found in `EinzelbalkenGruppe`.
bool EinzelbalkenMix();
// No single-bar mix and the option `GradientVorgabe` is on.
bool KeinEinzelbalkenMix();
// Most values a chart may hold and still show value marks: 50 with a label angle, else 30.
Integer MarkenHoechstzahl();
// Label separation of the bottom axis: 5 for horizontal bars by option, else 0.
Integer XLabelAbstand();
// True for a title of a Pareto line ("pareto" in any case, or "Pareto ").
bool IstParetoText(const QString& text);
// Wraps a text longer than `laenge` after the next break character once a line holds at least
// `zeile` characters.
QString TextUmbrechen(const QString& text, Integer laenge, Integer zeile);
// True when a and b differ by more than 1e-14 and a >= b.
bool DeutlichGroesser(Extended a, Extended b);
// The grid cell n (from 0) of [start + n*schritt, start + (n+1)*schritt) that holds `wert`,
// the last cell taking everything beyond; -1 for an undefined value or one outside
// [start, ende].
Integer RasterIndex(Integer anzahl, Extended start, Extended ende, Extended schritt, Extended wert);
// Both forced Y limits -1.
void YAchseFestwerteLoeschen();
