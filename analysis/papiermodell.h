#pragma once
// The probability paper: paper units, axis transforms of the Weibull, normal and log-normal
// papers, grid tables, drawing geometry, the display list of the curves and its replay on any
// canvas, the grid drawing and the complete paper output.

#include "basistypen.h"
#include "grafikmodell.h"

#include <QString>
#include <vector>

// Paper kinds (distribution numbers).
inline constexpr Integer PapierWeibull = 2, PapierNormal = 6, PapierLognormal = 7;
// Right edge and top edge of the paper in paper units; x of the shape scale.
inline constexpr double PapierBreite = 16.6, PapierHoehe = 20.0, FormSkalaX = 16.85;
// u(0.01) and u(0.99) of the Weibull paper and the normal quantile at 0.99.
inline constexpr double WeibullU1 = -4.60014922677658, WeibullU99 = 1.5271796258079,
                        NormalU99 = 2.32634787404085;

// Pen styles and font style bits of the canvas.
enum TPapierStift : int { StiftDurchgehend = 0, StiftGestrichelt = 1 };
inline constexpr int SchriftFett = 1;

// A drawing surface: pixel operations plus the pen and font state the display list copies.
class TZeichenflaeche {
public:
    virtual ~TZeichenflaeche() = default;
    // Moves the pen to pixel (x, y).
    virtual void MoveTo(int x, int y) = 0;
    // Draws a line from the pen to (x, y) and moves the pen there.
    virtual void LineTo(int x, int y) = 0;
    // Draws the ellipse inside the box (x1, y1)-(x2, y2).
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Draws a text with its top left corner at (x, y).
    virtual void TextOut(int x, int y, const QString& text) = 0;
    // Draws a text rotated by `winkel` degrees (90 reads upwards) with the character height.
    virtual void TextGedreht(int x, int y, const QString& text, int hoehe, double winkel) = 0;
    // Width and height of a text in the current font.
    virtual int TextBreite(const QString& text) = 0;
    virtual int TextHoehe(const QString& text) = 0;
    // Pen and font state, applied by the next drawing call.
    int stiftStil = StiftDurchgehend, stiftBreite = 1;
    TFarbe stiftFarbe = 0, schriftFarbe = 0;
    int schriftStil = 0, schriftGroesse = 10;
};

// Drawing geometry of the canvas at hand (pixels); set before every drawing.
struct TPapierGeometrie {
    int hoehe = 0, breite = 0, xdiff = 1, ydiff = 1, LiRand = 0, ObRand = 0;
    double scalx = 16.6, scaly = 20.0, yoffset = 20.0;
};
extern TPapierGeometrie PapMod;

// Pixel x of paper x; 0 for a non-finite or overflowing value.
int BildX(double x);
// Pixel y of paper y; 0 for a non-finite or overflowing value.
int BildY(double y);
// Pen width of the canvas: round(min(breite, hoehe) / 1000), at least 1.
int Linienbreite();
// Sizes of the paper's texts on a canvas (pixels): the text height, the width of a label of the
// probability axis as drawn (ten characters, blank-padded) and of its digits, and the width of
// the widest label of the shape scale.
struct TPapierTextMasse {
    int hoehe = 0, linksBreite = 0, linksZiffern = 0, rechtsBreite = 0;
};
// The text sizes of the grid's font (the chart font height, plain) on a canvas.
TPapierTextMasse PapierTextMasse(TZeichenflaeche& c);
// Geometry for a drawing surface of h x w pixels (screen or bitmap, or a printer page). With
// text sizes the margins grow where the texts need room: the left axis caption clear of the
// probability labels, the title above and the axis captions below the paper, the shape scale's
// labels and caption inside the surface.
void SeitenGeometrie(int h, int w, bool drucker, const TPapierTextMasse& masse = {});
// Left edge of the rotated shape-scale caption: its place right of the shape scale, moved
// right of the scale's labels when they reach it.
int FormSkalaTitelX(const TPapierTextMasse& masse);

// One drawing entry of the display list.
struct TZeichenRec {
    int ZeichArt = 0; // 0 line-to, 1 move-to, 2 ellipse, 3 text
    int LinienNr = 0;
    int penstyle = 0, penwidth = 0;
    TFarbe pencolor = 0, fontcolor = 0;
    int fontstyle = 0;
};
// A line-to or move-to point (paper units).
struct TLineRec {
    double x = 0, y = 0;
    int LinienNr = 0;
};
// An ellipse entry (paper units).
struct TEllipseRec {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int LinienNr = 0;
};
// A text entry (paper units), at most 255 characters.
struct TTextOutRec {
    double x = 0, y = 0;
    QString Text;
    int LinienNr = 0;
};

// One paper: kind, grid tables, axis range and the display list of its samples.
struct TWeibullPapierRec {
    bool WP_Ana_OK = true;
    bool KonFiAnzWPHI = true;
    std::vector<TZeichenRec> ZeichenMerk;
    std::vector<TLineRec> LineToMerk, MoveToMerk;
    std::vector<TEllipseRec> EllipseMerk;
    std::vector<TTextOutRec> TextOutMerk;
    int LinienAnzahl = 0;
    double SMinMerk = 0, SMaxMerk = 0;
    int MinExp27 = 0, MaxExp27 = 1;
    double MinExp6 = 0, MaxExp6 = 1;
    int jgesMerk = 0;
    double Par3Merk = 0;
    int GitterIvert = PapierWeibull;
    int AZa = 0, OZa = 0, P2Z = 0;
    double hilf = 0;
    std::vector<std::array<double, 3>> AbsLi;  // rows 1..AZa: axis value, paper x
    std::vector<std::array<double, 2>> OrdLi;  // rows 0..OZa-1: F, paper y
    std::vector<std::array<double, 2>> P2_Li;  // rows 0..P2Z-1: x, y of the shape-scale ticks
};

// Grid colour and its substitute for sample lines of the same colour (0xRRGGBB).
extern TFarbe Gitterfarbe;
inline constexpr TFarbe Ersatzfarbe = 0x808080;

// Linearised probability of F on the paper kind.
double PapierU(Integer art, double F);
// Paper y of a linearised value u.
double PapierY(Integer art, double u);
// Axis quantity of a time t (ln t, or t on normal paper).
double PapierS(Integer art, double t);
// Paper x of an axis value s on the paper's range.
double PapierX(const TWeibullPapierRec& rec, double s);
// Axis range [sMin, sMax] of the paper.
void PapierBereich(const TWeibullPapierRec& rec, double& sMin, double& sMax);
// Indices of the labelled horizontal rows of the kind.
const std::vector<int>& BeschrifteteZeilen(Integer art);
// Pole x and reference-line y of the kind.
double PolX(Integer art);
double BezugsY(Integer art);

// Decades of a logarithmic paper from the drawing limits; false (exponents untouched) unless
// 0 < unten < oben and both finite.
bool DekadenBestimmen(double unten, double oben, int& minExp, int& maxExp);
// Axis ends of the normal paper from the drawing limits.
void NormalAchsenEnden(double unten, double oben, double& minExp6, double& maxExp6);

// Builds the grid tables of the kind (AZa of the logarithmic papers from the decades).
void GitterAufbauen(Integer art, TWeibullPapierRec& rec);
// Releases the vertical-line table.
void GitterFreigeben(TWeibullPapierRec& rec);
// Resets the counters; together with `ZeichenlisteLeeren` this empties a paper.
void ZaehlerLoeschen(TWeibullPapierRec& rec);
void ZeichenlisteLeeren(TWeibullPapierRec& rec);

// Append one entry to the display list (paper units, stored as absolute values).
void LineToMerken(const TZeichenflaeche& c, TWeibullPapierRec& rec, double x, double y);
void MoveToMerken(const TZeichenflaeche& c, TWeibullPapierRec& rec, double x, double y);
void EllipseMerken(const TZeichenflaeche& c, TWeibullPapierRec& rec, double x1, double y1,
                   double x2, double y2);
void TextOutMerken(const QString& text, const TZeichenflaeche& c, TWeibullPapierRec& rec,
                   double x, double y);

// Replays the display list on the canvas with the current geometry.
void ZeichenlisteAusgeben(TZeichenflaeche& c, const TWeibullPapierRec& rec);
// Pen and font colour of every entry of sample `nr` become `farbe`.
void LinieUmfaerben(TWeibullPapierRec& rec, int nr, TFarbe farbe);
// Pen colour of the n-th sample on a paper.
TFarbe StichprobenFarbe(int n);

// One step point of the staircase: time and probability increment.
struct TTreppenPunkt {
    double t = 0, p = 0;
};
// Records the staircase of points 1..n (point 1 the start row) with start probability F0.
void TreppeAufbauen(const TZeichenflaeche& c, TWeibullPapierRec& rec,
                    const std::vector<TTreppenPunkt>& punkte, double F0);
// Records the fitted line of the model (P1, P2 as the kind reads them).
void AusgleichsgeradeAufbauen(const TZeichenflaeche& c, TWeibullPapierRec& rec, double p1,
                              double p2);
// Records the mean mark and the three quantile marks.
void MarkenAufbauen(TZeichenflaeche& c, TWeibullPapierRec& rec, double p1, double p2,
                    double ew, const int (&qw)[3]);
// Records the confidence bounds of F across the paper (bounds of the current model).
void VertrauensgrenzenAufbauen(TZeichenflaeche& c, TWeibullPapierRec& rec, double p3);
// Builds the curves of the current sample and model.
void WeibullKurvenAufbauen(TZeichenflaeche& c, TWeibullPapierRec& rec);

// Draws grid, scales, labels and texts; an empty title gives the standard title.
void GitterZeichnen(TZeichenflaeche& c, TWeibullPapierRec& rec, const QString& titel);
// Draws the complete paper; `hinzu` appends the curves of a further sample.
void PapierAusgeben(bool hinzu, TZeichenflaeche& c, bool nurGitter, const QString& titel,
                    TWeibullPapierRec& rec);
// The diagnostic text of the geometry.
QString GeometrieText();
