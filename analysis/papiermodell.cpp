/*
 * Draws probability paper and the curves of samples on it, working in paper units: x runs 0 to
 * 16.6, y 0 to 20. SeitenGeometrie fits the paper to the surface and fills the shared PapMod,
 * which the pixel conversions read, so it has to run before drawing. GitterAufbauen needs the axis
 * ends in the record and computes the grid lines. PapierAusgeben draws that grid, records the
 * curves of a sample as pen commands in paper units and replays the whole list, so recorded curves
 * can be redrawn at another size without being recalculated.
 */
#include "papiermodell.h"
#include "weibullnetz.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "grafikregeln.h"
#include "optionswerte.h"
#include "runden.h"
#include "schaetzschalter.h"
#include "spezialfunktionen.h"
#include "stichvorgaben.h"
#include "stichzugriff.h"
#include "stringtabelle.h"
#include "verteilungsnamen.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Shared by the pixel conversions, the grid and the replay; a new SeitenGeometrie call therefore
// moves everything drawn afterwards.
TPapierGeometrie PapMod;
TFarbe Gitterfarbe = 0x008000;

namespace {

constexpr double Ln10 = 2.302585092994045684;

// U0 and U20 are the transformed probabilities at the lower and upper paper edge; PapierY maps
// them to 0 and 20.
double U0(Integer art) { return art == PapierWeibull ? WeibullU1 : -NormalU99; }
double U20(Integer art) { return art == PapierWeibull ? WeibullU99 : NormalU99; }

// F values of the horizontal rows in thousandths: runs of (end, step).
std::vector<int> Zeilenwerte(Integer art) {
    // Each run continues from the last value until `bis` is reached, so `bis` must be a whole
    // number of steps away. For Weibull: 10, 11 ... 20, 22 ... 30, 35 and so on up to 990, 89
    // values in total; the normal list has 117. BeschrifteteZeilen holds indices into these lists
    // and must be adapted when a run changes.
    struct Lauf { int bis, schritt; };
    static const std::vector<Lauf> weibull = {{20, 1}, {30, 2}, {100, 5}, {300, 10}, {900, 20}, {990, 10}};
    static const std::vector<Lauf> normal = {{100, 5}, {900, 10}, {990, 5}};
    const auto& laeufe = art == PapierWeibull ? weibull : normal;
    std::vector<int> werte{10};
    for (const Lauf& l : laeufe)
        while (werte.back() < l.bis) werte.push_back(werte.back() + l.schritt);
    return werte;
}

// Canvas pixel of paper x and y without the pixel-transform's rounding (grid drawing).
double GX(double x) { return PapMod.LiRand + x / PapMod.scalx; }
// Counts down from the upper paper edge, because canvas y grows downwards; y above 20 lands above
// the paper, where the shape scale ends.
double GY(double y) { return PapMod.ObRand + (20.0 - y) / PapMod.scaly; }

// A snapshot of the current pen and font, tagged with the current line number so that
// LinieUmfaerben can find it. Moves (kind 1) draw nothing and keep the record's own defaults.
TZeichenRec Eintrag(const TZeichenflaeche& c, const TWeibullPapierRec& rec, int art) {
    TZeichenRec z;
    z.ZeichArt = art;
    z.LinienNr = rec.LinienAnzahl;
    if (art != 1) {
        z.penstyle = c.stiftStil;
        z.penwidth = c.stiftBreite;
        z.pencolor = c.stiftFarbe;
        z.fontcolor = c.schriftFarbe;
        z.fontstyle = c.schriftStil;
    }
    return z;
}

// 15 significant digits hide binary residue, so a computed 0.30000000000000004 is labelled 0.3.
QString KurzText(double v) { return QString::number(v, 'g', 15); }

} // namespace

int BildX(double x) { return RundenGeradeInt(PapMod.LiRand + x * PapMod.xdiff / 16.6); }

// The substitute scale avoids a division by zero while PapMod has no geometry yet.
int BildY(double y) {
    const double s = PapMod.scaly > 0 ? PapMod.scaly : 1.0;
    return RundenGeradeInt(PapMod.ObRand + (PapMod.yoffset - y) / s);
}

// One thousandth of the smaller side, at least one pixel: 860 by 1300 gives 1, 3000 by 4000 gives
// 3.
int Linienbreite() {
    return std::max(1, RundenGeradeInt(std::min(PapMod.breite, PapMod.hoehe) / 1000.0));
}

namespace {

// Highest top of the shape scales in paper units (normal paper: 40 ticks of 0.569691756).
constexpr double FormSkalaOben = 40 * 0.569691756;
// Room between texts, in pixels.
constexpr int TextAbstand = 4;
// Width a rotated caption of character height `hc` takes across its lines.
int GedrehteBreite(int hc) { return static_cast<int>(std::ceil(1.25 * hc)); }
// Character height of the rotated captions.
int TitelHoehe(const TPapierTextMasse& m) { return RundenGeradeInt(0.9 * m.hoehe); }

} // namespace

// Leaves the font size and a plain style set on the surface. The sample texts have the same
// formats as the labels in GitterZeichnen, the percentage padded to ten characters and the shape
// value with two decimals; the margins fit only while both agree.
TPapierTextMasse PapierTextMasse(TZeichenflaeche& c) {
    c.schriftGroesse = static_cast<int>(GrafikSchrifthoehe);
    c.schriftStil = 0;
    TPapierTextMasse m;
    m.hoehe = c.TextHoehe("M");
    m.linksBreite = c.TextBreite(QString("%1").arg(99.0, 10, 'f', 0));
    m.linksZiffern = c.TextBreite("99");
    m.rechtsBreite = c.TextBreite("00.00");
    return m;
}

// First takes fixed fractions of the surface, then widens the margins where the measured texts
// need more room. For h = 1500, w = 900 on screen: hoehe 1300, breite 860, l0 43, t0 52, hence
// LiRand 60, ObRand 156, xdiff 774, ydiff 1196. A text height of 0 keeps these values.
void SeitenGeometrie(int h, int w, bool drucker, const TPapierTextMasse& masse) {
    const int unten = drucker ? h / 10 : h / 15;
    const int rechts = drucker ? w / 40 : w / 45;
    PapMod.hoehe = h - 2 * unten;
    PapMod.breite = w - 2 * rechts;
    const int l0 = drucker ? PapMod.breite / 12 : PapMod.breite / 20;
    const int t0 = drucker ? PapMod.hoehe / 13 : PapMod.hoehe / 25;
    PapMod.LiRand = RundenGeradeInt(1.4 * l0);
    PapMod.ObRand = 3 * t0;
    PapMod.xdiff = std::max(1, PapMod.breite - 2 * l0);
    PapMod.ydiff = std::max(1, PapMod.hoehe - 2 * t0);
    if (masse.hoehe > 0) {
        const int th = masse.hoehe, hc = TitelHoehe(masse), gedreht = GedrehteBreite(hc);
        // Left: the caption (from LiRand/2 - hc) ends before the labels' digits begin.
        const double ziffernAbstand = 0.2 * masse.linksBreite + masse.linksZiffern;
        // The row labels start 1.2 label widths left of the paper, and their padding puts the
        // digits ziffernAbstand before its edge. Solving LiRand/2 - hc + gedreht + TextAbstand <=
        // LiRand - ziffernAbstand for LiRand gives the last term; 2 * hc keeps the caption's start
        // from going negative.
        PapMod.LiRand = std::max({PapMod.LiRand, 2 * hc,
                                  static_cast<int>(std::ceil(2 * (ziffernAbstand + gedreht - hc + TextAbstand)))});
        // Top: the title three text heights above the paper, and the shape scale's top label
        // (the scales reach up to 22.8 paper units); bottom: the captions 3.5 below.
        const double skalaUeber = (FormSkalaOben - PapierHoehe) * PapMod.ydiff / PapierHoehe;
        // Uses ydiff before it is reduced below. A smaller ydiff only shrinks the part of the
        // scale above the paper, so the margin stays sufficient.
        PapMod.ObRand = std::max({PapMod.ObRand, 3 * th + TextAbstand,
                                  static_cast<int>(std::ceil(skalaUeber + th / 2.0)) + TextAbstand});
        const int untenFrei = static_cast<int>(std::ceil(3.5 * th)) + TextAbstand;
        PapMod.ydiff = std::max(1, std::min(PapMod.ydiff, h - PapMod.ObRand - untenFrei));
        // Right: scale, labels and caption inside the surface, wherever the caption sits.
        const double rest = w - PapMod.LiRand - gedreht - TextAbstand;
        // The two limits solve the two caption positions of FormSkalaTitelX for xdiff, one behind
        // the scale labels and one at a fixed offset from the scale. A change to either formula
        // has to be made in both places.
        const double mitLabeln = (rest - masse.rechtsBreite - TextAbstand) / ((FormSkalaX + 0.25) / PapierBreite);
        const double mitVersatz = (rest - PapMod.LiRand / 3 - 14) / (FormSkalaX / PapierBreite);
        PapMod.xdiff = std::max(1, std::min({PapMod.xdiff, static_cast<int>(std::floor(mitLabeln)),
                                             static_cast<int>(std::floor(mitVersatz))}));
    }
    // Paper units per pixel. They are derived last because xdiff and ydiff may have been reduced
    // above.
    PapMod.scalx = 16.6 / PapMod.xdiff;
    PapMod.scaly = 20.0 / PapMod.ydiff;
    PapMod.yoffset = 20.0;
}

// Takes the position further right, so the caption clears the scale labels even when the left
// margin is narrow. Without text measures only the fixed offset counts.
int FormSkalaTitelX(const TPapierTextMasse& masse) {
    const double skala = PapMod.LiRand + FormSkalaX / PapMod.scalx;
    const int spezifisch = RundenGeradeInt(skala + PapMod.LiRand / 3 + 14);
    if (masse.hoehe <= 0) return spezifisch;
    const int nachLabeln = RundenGeradeInt(skala + 0.25 / PapMod.scalx + masse.rechtsBreite + TextAbstand);
    return std::max(spezifisch, nachLabeln);
}

double PapierU(Integer art, double F) {
    if (art == PapierWeibull) return std::log(-std::log(1.0 - F));
    // The core's approximation, refined by two Newton steps on the exact distribution function.
    double x = static_cast<double>(InNo(F));
    for (int k = 0; k < 2 && std::isfinite(x); ++k) {
        const double phi = std::exp(-0.5 * x * x) / std::sqrt(2 * M_PI);
        // Far out in the tails the density underflows to zero and the Newton step would divide by
        // it.
        if (!(phi > 0)) break;
        x -= (0.5 * std::erfc(-x / std::sqrt(2.0)) - F) / phi;
    }
    return x;
}

double PapierY(Integer art, double u) { return (u - U0(art)) * 20.0 / (U20(art) - U0(art)); }

// The logarithm is infinite at t = 0 and NaN below it; callers have to skip such points or test
// the result.
double PapierS(Integer art, double t) { return art == PapierNormal ? t : std::log(t); }

// Delivers the axis ends on the scale of PapierS: plain values for normal paper, natural
// logarithms of the decades otherwise. Decades 1 to 3 give 2.303 to 6.908.
void PapierBereich(const TWeibullPapierRec& rec, double& sMin, double& sMax) {
    if (rec.GitterIvert == PapierNormal) {
        sMin = rec.MinExp6;
        sMax = rec.MaxExp6;
    } else {
        sMin = rec.MinExp27 * Ln10;
        sMax = rec.MaxExp27 * Ln10;
    }
}

// The axis ends must differ, or this divides by zero; DekadenBestimmen and NormalAchsenEnden
// deliver distinct ends when they succeed.
double PapierX(const TWeibullPapierRec& rec, double s) {
    double sMin, sMax;
    PapierBereich(rec, sMin, sMax);
    return (s - sMin) * 16.6 / (sMax - sMin);
}

// Zero-based row indices, not percentages. On Weibull paper index 29 is the row of 10 % and 88
// that of 99 %; on normal paper 18 and 116 are those rows.
const std::vector<int>& BeschrifteteZeilen(Integer art) {
    static const std::vector<int> weibull = {0, 10, 15, 19, 29, 39, 49, 54, 59, 64, 69, 74, 79, 88};
    static const std::vector<int> normal = {0,  2,  4,  6,  8,   18,  28,  38,  48, 58,
                                            68, 78, 88, 98, 108, 110, 112, 114, 116};
    return art == PapierWeibull ? weibull : normal;
}

// Belongs to the tick spacing rec.hilf and the scale values in GitterZeichnen: a parallel to the
// fitted line through this point on the lower edge meets the shape scale at the line's shape
// value. Changing one of the three makes the scale read wrong.
double PolX(Integer art) {
    return art == PapierWeibull ? 12.73236598 : art == PapierNormal ? 12.45 : 11.06666667;
}

// The height at which the transformed probability is 0: 63.2 % on Weibull paper, 50 % on the
// others.
double BezugsY(Integer art) { return art == PapierWeibull ? 15.0151863477549 : 10.0; }

bool DekadenBestimmen(double unten, double oben, int& minExp, int& maxExp) {
    if (!std::isfinite(unten) || !std::isfinite(oben) || !(unten > 0) || !(unten < oben))
        return false;
    // Each loop ends within the exponent range of double; the cap only guards it.
    constexpr int Grenze = 400;
    int k = 0;
    double v = unten;
    if (v > 1 - 1e-14) {
        while (v > 1 - 1e-14 && k < Grenze) { v /= 10; ++k; }
        minExp = k - 1;
    } else {
        while (v < 1 - 1e-14 && k > -Grenze) { v *= 10; --k; }
        minExp = k;
    }
    k = 0;
    v = oben;
    if (v > 1 + 1e-14) {
        while (v > 1 + 1e-14 && k < Grenze) { v /= 10; ++k; }
        maxExp = k;
    } else {
        while (v < 1 + 1e-14 && k > -Grenze) { v *= 10; --k; }
        maxExp = k + 1;
    }
    // Both ends can meet on one power within the tolerance; the axis still needs at least one
    // decade.
    if (maxExp <= minExp) maxExp = minExp + 1;
    return true;
}

// Rounds the ends to a leading digit times a power of ten. For 35 to 72 the power is 10 for both:
// the lower end becomes 10 * 3 = 30, the upper 10 * (7 + 1) = 80. A lower end with magnitude below
// 10 becomes 0.
void NormalAchsenEnden(double unten, double oben, double& minExp6, double& maxExp6) {
    auto groesstePotenz = [](double betrag, double ohne) {
        double p = ohne;
        for (double q = 10; q < betrag + 1e-14 && std::isfinite(q); q *= 10) p = q;
        return p;
    };
    const double bu = std::fabs(unten);
    const double pu = groesstePotenz(bu, 0);
    double lo = pu > 0 ? pu * Abschneiden(bu / pu + 1e-14) : 0;
    if (unten < -1e-14) lo = -lo;
    const double bo = std::fabs(oben);
    const double po = groesstePotenz(bo, 1);
    // The small subtraction keeps an upper end that is already round: 40 gives 3.99..., truncated
    // 3, plus 1, so 40 and not 50.
    double q = bo / po - 1e-14;
    if (q < 0) q -= 1;
    double hi = po * (Abschneiden(q) + 1);
    if (oben < -1e-14) hi = -hi;
    // An empty or non-finite interval would break the division in PapierX, so the axis falls back
    // to 0 to 1.
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi)) { lo = 0; hi = 1; }
    minExp6 = lo;
    maxExp6 = hi;
}

// Needs the axis ends in the record beforehand, since the decades decide the number of vertical
// lines. The paper kind is also written to AnalyseVorgabe if it exists, so the call has an effect
// outside the record.
void GitterAufbauen(Integer art, TWeibullPapierRec& rec) {
    rec.GitterIvert = art;
    if (AnalyseVorgabe) AnalyseVorgabe->fIVert = art;
    double sMin, sMax;
    PapierBereich(rec, sMin, sMax);
    if (art == PapierNormal) {
        rec.AZa = 51;
        rec.P2Z = 41;
    } else {
        // 18 half steps per decade plus the closing line: three decades need 55 lines.
        rec.AZa = 18 * (rec.MaxExp27 - rec.MinExp27) + 1;
        rec.P2Z = art == PapierWeibull ? 81 : 41;
    }
    // Vertical lines are stored from index 1; entry 0 is only a placeholder.
    rec.AbsLi.assign(static_cast<size_t>(rec.AZa) + 1, {0, 0, 0});
    if (art == PapierNormal) {
        for (int k = 1; k <= rec.AZa; ++k) {
            const double prozent = 2.0 * (k - 1);
            rec.AbsLi[k] = {prozent, prozent * 0.166, 0};
        }
    } else {
        double wert = 1, schritt = 0.5;
        for (int k = 1; k <= rec.AZa; ++k) {
            if (k > 1) {
                wert += schritt;
                // Runs 1, 1.5 ... 10, then 15, 20 ... 100: after 18 lines the step grows tenfold.
                // The values count from the start of the axis, so the actual decade appears only
                // in the labels.
                if ((k - 1) % 18 == 0) schritt *= 10;
            }
            rec.AbsLi[k] = {wert, 16.6 * std::log(wert) / (sMax - sMin), 0};
        }
    }
    const std::vector<int> werte = Zeilenwerte(art);
    rec.OZa = static_cast<int>(werte.size());
    rec.OrdLi.clear();
    for (int w : werte) {
        const double F = w / 1000.0;
        rec.OrdLi.push_back({F, PapierY(art, PapierU(art, F))});
    }
    // Pins the 1 % and 99 % rows exactly to the paper edges, free of rounding in the
    // transformation.
    rec.OrdLi.front()[1] = 0;
    rec.OrdLi.back()[1] = 20;
    rec.hilf = art == PapierWeibull ? 0.279643938 : art == PapierNormal ? 0.569691756 : 0.517252295;
    rec.P2_Li.clear();
    for (int j = 0; j < rec.P2Z; ++j) rec.P2_Li.push_back({FormSkalaX, rec.hilf * j});
    rec.SMinMerk = sMin;
    rec.SMaxMerk = sMax;
}

// Releases only the vertical lines. GitterZeichnen checks the size and then leaves them out, while
// the rows and the shape scale remain.
void GitterFreigeben(TWeibullPapierRec& rec) { rec.AbsLi.clear(); }

// Restarts the numbering, and with it the colours of StichprobenFarbe; curves already recorded
// stay in the list.
void ZaehlerLoeschen(TWeibullPapierRec& rec) { rec.LinienAnzahl = 0; }

// All five lists have to be emptied together, because the replay pairs each entry of ZeichenMerk
// with the next one in the list of its kind. An empty list also makes PapierAusgeben record the
// sample again.
void ZeichenlisteLeeren(TWeibullPapierRec& rec) {
    rec.ZeichenMerk.clear();
    rec.LineToMerk.clear();
    rec.MoveToMerk.clear();
    rec.EllipseMerk.clear();
    rec.TextOutMerk.clear();
}

// The absolute value absorbs tiny negatives from rounding or from the -1e-9 marker of the
// confidence limits. A clearly negative coordinate would be mirrored into the paper, so callers
// must clip first.
void LineToMerken(const TZeichenflaeche& c, TWeibullPapierRec& rec, double x, double y) {
    rec.ZeichenMerk.push_back(Eintrag(c, rec, 0));
    rec.LineToMerk.push_back({std::fabs(x), std::fabs(y), rec.LinienAnzahl});
}

void MoveToMerken(const TZeichenflaeche& c, TWeibullPapierRec& rec, double x, double y) {
    rec.ZeichenMerk.push_back(Eintrag(c, rec, 1));
    rec.MoveToMerk.push_back({std::fabs(x), std::fabs(y), rec.LinienAnzahl});
}

void EllipseMerken(const TZeichenflaeche& c, TWeibullPapierRec& rec, double x1, double y1,
                   double x2, double y2) {
    rec.ZeichenMerk.push_back(Eintrag(c, rec, 2));
    rec.EllipseMerk.push_back(
        {std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2), rec.LinienAnzahl});
}

void TextOutMerken(const QString& text, const TZeichenflaeche& c, TWeibullPapierRec& rec,
                   double x, double y) {
    rec.ZeichenMerk.push_back(Eintrag(c, rec, 3));
    rec.TextOutMerk.push_back({std::fabs(x), std::fabs(y), text.left(255), rec.LinienAnzahl});
}

// Replays the commands in recording order with one cursor per kind. The recorded pen width is
// added to the basic width for the current size, and the circle radius is computed here too, so
// both follow the page and not the size at recording time.
void ZeichenlisteAusgeben(TZeichenflaeche& c, const TWeibullPapierRec& rec) {
    size_t l = 0, m = 0, e = 0, t = 0;
    const int r = RundenGeradeInt(PapMod.xdiff / 125.0);
    for (const TZeichenRec& z : rec.ZeichenMerk) {
        c.stiftStil = z.penstyle;
        c.stiftBreite = Linienbreite() + z.penwidth;
        c.stiftFarbe = z.pencolor;
        c.schriftFarbe = z.fontcolor;
        c.schriftStil = z.fontstyle;
        switch (z.ZeichArt) {
        case 0:
            if (l < rec.LineToMerk.size()) {
                const TLineRec& p = rec.LineToMerk[l++];
                c.LineTo(BildX(p.x), BildY(p.y));
            }
            break;
        case 1:
            if (m < rec.MoveToMerk.size()) {
                const TLineRec& p = rec.MoveToMerk[m++];
                c.MoveTo(BildX(p.x), BildY(p.y));
            }
            break;
        case 2:
            if (e < rec.EllipseMerk.size()) {
                const TEllipseRec& p = rec.EllipseMerk[e++];
                // Marks are recorded with both corners on the same point; the radius r gives them
                // their size.
                c.Ellipse(BildX(p.X1) - r, BildY(p.Y1) + r, BildX(p.X2) + r, BildY(p.Y2) - r);
            }
            break;
        case 3:
            if (t < rec.TextOutMerk.size()) {
                const TTextOutRec& p = rec.TextOutMerk[t++];
                c.TextOut(BildX(p.x) - RundenGeradeInt(1.5 * c.TextBreite("MM")),
                          BildY(p.y) - c.TextHoehe("MM"), p.Text);
            }
            break;
        default:
            break;
        }
    }
}

// Moves are recoloured as well, which is harmless because they draw nothing. The change shows at
// the next replay.
void LinieUmfaerben(TWeibullPapierRec& rec, int nr, TFarbe farbe) {
    for (TZeichenRec& z : rec.ZeichenMerk)
        if (z.LinienNr == nr) {
            z.pencolor = farbe;
            z.fontcolor = farbe;
        }
}

TFarbe StichprobenFarbe(int n) {
    static const TGrafikModell leer;
    return ReihenFarbeAusser(n - 1, Gitterfarbe, Ersatzfarbe, leer);
}

// Draws the empirical distribution function as a staircase. F is the sum before the current point,
// G the sum including it. With F0 = 0 and p = 0.1 per point, the curve rises at point 2 to the 10
// % row, runs across to point 3 and rises to 20 %. Point 1 is passed over and point n only ends
// the last step.
void TreppeAufbauen(const TZeichenflaeche& c, TWeibullPapierRec& rec,
                    const std::vector<TTreppenPunkt>& punkte, double F0) {
    const Integer art = rec.GitterIvert;
    const int n = static_cast<int>(punkte.size()) - 1; // points 1..n
    if (n < 2) return;
    auto X = [&](int j) { return PapierX(rec, PapierS(art, punkte[j].t)); };
    auto T = [&](double F) { return PapierY(art, PapierU(art, F)); };
    double F = F0;
    int j = 2;
    // Times at or near zero have no usable logarithm; their probabilities are still added so that
    // the later steps keep the right height.
    if (art != PapierNormal)
        while (j < n - 2 && punkte[j].t < 1e-9) F += punkte[j++].p;
    while (j < n - 2 && X(j) < 0) F += punkte[j++].p;
    // Steps ending below 1 % lie under the paper and are merged into the first visible one. F is
    // not carried along; it is below 1 % in that case, so the curve starts at the lower edge.
    double G = F + punkte[j].p;
    while (G < 0.01 && j < n - 2) G += punkte[++j].p;
    const double yF = (F < 0.01 || F > 0.99) ? -1.0 : T(F);
    double x = X(j);
    if (((x < 0 || x > 16.6) || yF < 0) && j == n - 2) return;
    if (!std::isfinite(x)) return;
    if (yF >= 0) {
        MoveToMerken(c, rec, 0, yF);
        LineToMerken(c, rec, x, yF);
    } else {
        MoveToMerken(c, rec, x, 0);
    }
    double yG = G <= 0.99 ? T(G) : 20.0;
    if (yG <= 20) LineToMerken(c, rec, x, yG);
    for (int i = j + 1; i <= n && x < 16.59999999 && yG < 19.999999999; ++i) {
        double xi = X(i);
        // The last point, or one beyond the right edge, extends the step horizontally to the edge.
        if (xi > 16.6 || i == n || !std::isfinite(xi)) xi = 16.6;
        LineToMerken(c, rec, xi, yG);
        G += i == n ? 0.0 : punkte[i].p;
        yG = G <= 0.99 ? T(G) : 20.0;
        if (xi < 16.59999999) LineToMerken(c, rec, xi, yG);
        x = xi;
    }
}

// Computes the points where the fitted line reaches 1 % and 99 % and clips them at the sides.
// Weibull with p1 = 2 and p2 = 1000 runs from t = 100 to t = 2146. On the other papers p1 is the
// location and p2 the spread on the axis scale.
void AusgleichsgeradeAufbauen(const TZeichenflaeche& c, TWeibullPapierRec& rec, double p1,
                              double p2) {
    const Integer art = rec.GitterIvert;
    double sMin, sMax;
    PapierBereich(rec, sMin, sMax);
    double s1, s99;
    if (art == PapierWeibull) {
        s1 = std::log(p2) + WeibullU1 / p1;
        s99 = std::log(p2) + WeibullU99 / p1;
    } else {
        s1 = p1 - NormalU99 * p2;
        s99 = p1 + NormalU99 * p2;
    }
    auto uAn = [&](double s) { return art == PapierWeibull ? (s - std::log(p2)) * p1 : (s - p1) / p2; };
    const double xa = PapierX(rec, s1), xe = PapierX(rec, s99);
    double x0 = xa, y0 = 0, x1 = xe, y1 = 20;
    // Beyond the left edge the line is entered at x = 0 with the height it has there; the right
    // edge is handled likewise.
    if (x0 < 0) { x0 = 0; y0 = PapierY(art, uAn(sMin)); }
    if (x1 > 16.6) { x1 = 16.6; y1 = PapierY(art, uAn(sMax)); }
    if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) return;
    // Nothing is recorded when the clipped line passes the paper entirely to one side, above or
    // below.
    if (xa <= 16.6 && y0 <= 20 && xe >= 0 && y1 >= 0) {
        MoveToMerken(c, rec, x0, y0);
        LineToMerken(c, rec, x1, y1);
    }
}

void MarkenAufbauen(TZeichenflaeche& c, TWeibullPapierRec& rec, double p1, double p2, double ew,
                    const int (&qw)[3]) {
    const Integer art = rec.GitterIvert;
    c.stiftStil = StiftDurchgehend;
    c.stiftFarbe = 0;
    c.stiftBreite = 0;
    c.schriftFarbe = 0;
    c.schriftStil = SchriftFett;
    auto marke = [&](double x, double y, const QString& text) {
        // The circle has no size here; the replay adds it. The label EW is moved one paper unit
        // right, apart from the percentage labels.
        MoveToMerken(c, rec, x, y);
        EllipseMerken(c, rec, x, y, x, y);
        TextOutMerken(text, c, rec, text == "EW" ? x + 1 : x, y);
    };
    auto lot = [&](double x, double y) {
        // The recording functions copy the pen from the surface, so the dashed style must be set
        // before them and reset afterwards, or the next circle would be dashed.
        c.stiftStil = StiftGestrichelt;
        MoveToMerken(c, rec, x, y);
        LineToMerken(c, rec, x, 0);
        c.stiftStil = StiftDurchgehend;
    };
    const double s = art == PapierNormal ? ew : std::log(ew);
    const double u = art == PapierWeibull ? (s - std::log(p2)) * p1 : (s - p1) / p2;
    const double x = PapierX(rec, s), y = PapierY(art, u);
    if (x >= 0 && x <= 16.6 && y >= 0 && y <= 20) {
        marke(x, y, "EW");
        lot(x, y);
    }
    for (int q : qw) {
        const double F = q / 100.0;
        // Only whole percentages from 1 to 99 give a mark; 0 or 100 has no finite position and is
        // skipped.
        if (!(F > 0 && F < 1)) continue;
        const double uq = PapierU(art, F);
        const double sq = art == PapierWeibull ? std::log(p2) + uq / p1 : p1 + uq * p2;
        const double xq = PapierX(rec, sq), yq = PapierY(art, uq);
        if (!(xq >= 0 && xq <= 16.6)) continue;
        if (yq <= 20) marke(xq, yq, QString::number(q) + "%");
        lot(xq, yq);
    }
}

// Samples both limits at 501 positions across the paper and joins neighbouring samples. WegAufruf
// has to come before each reading of fUGrVer and fOGrVer. If it fails, the display is switched off
// in this record and the segments recorded so far remain.
void VertrauensgrenzenAufbauen(TZeichenflaeche& c, TWeibullPapierRec& rec, double p3) {
    const Integer art = rec.GitterIvert;
    double sMin, sMax;
    PapierBereich(rec, sMin, sMax);
    c.stiftStil = StiftDurchgehend;
    c.stiftBreite = 1;
    c.stiftFarbe = StichprobenFarbe(rec.LinienAnzahl);
    c.schriftFarbe = 1;
    c.schriftStil = SchriftFett;
    auto abbilden = [&](double g, bool anfang) {
        if (std::isfinite(g) && g >= 0.01 && g <= 0.99) return PapierY(art, PapierU(art, g));
        // Written as a negation so that NaN also counts as below the paper.
        const bool unter = !(g > 0.01);
        if (anfang) return unter ? 0.0 : 20.0;
        // Off-paper values lie just outside the edges, so the tests for > 0 and < 20 below drop
        // segments running along an edge yet keep those that enter the paper at the bottom or
        // leave it at the top.
        return unter ? -1e-9 : 20.000000001;
    };
    double xAlt = 0, yuAlt = 0, yoAlt = 0;
    for (int k = 0; k <= 500 && rec.KonFiAnzWPHI; ++k) {
        const double x = 16.6 * k / 500.0;
        const double s = sMin + x * (sMax - sMin) / 16.6;
        // The axis shows t - P3, so P3 is added back for the evaluation. The cap at 700 keeps exp
        // below its overflow near 709.
        const double t = art == PapierNormal ? s : std::exp(std::min(s, 700.0)) + p3;
        if (!WegAufruf(AuswertungsWeg.vertrauensgrenzen, ModellVertrauensgrenzen, t, t) ||
            !ParaRech) {
            rec.KonFiAnzWPHI = false;
            break;
        }
        const double yu = abbilden(static_cast<double>(ParaRech->fUGrVer), k == 0);
        const double yo = abbilden(static_cast<double>(ParaRech->fOGrVer), k == 0);
        if (k > 0) {
            if (yu > 0 && yuAlt < 20) { MoveToMerken(c, rec, xAlt, yuAlt); LineToMerken(c, rec, x, yu); }
            if (yo > 0 && yoAlt < 20) { MoveToMerken(c, rec, xAlt, yoAlt); LineToMerken(c, rec, x, yo); }
        }
        xAlt = x;
        yuAlt = yu;
        yoAlt = yo;
    }
}

// Records one sample with the parameters in ParaRech. The caller must have raised LinienAnzahl
// before, since the colour and the line tag depend on it. Without parameters or sample, WP_Ana_OK
// is cleared and later output stops after the grid.
void WeibullKurvenAufbauen(TZeichenflaeche& c, TWeibullPapierRec& rec) {
    rec.KonFiAnzWPHI = KonFiAnz;
    if (!ParaRech || !StichEin) { rec.WP_Ana_OK = false; return; }
    const double p1 = static_cast<double>(ParaRech->fPar1), p2 = static_cast<double>(ParaRech->fPar2);
    const double p3 = static_cast<double>(ParaRech->fPar3);
    const TFarbe farbe = StichprobenFarbe(rec.LinienAnzahl);
    c.stiftStil = StiftDurchgehend;
    c.stiftBreite = 2;
    c.stiftFarbe = farbe;
    c.schriftFarbe = farbe;
    const Integer n = StichEin->fIEnd;
    // Column 7 is scaled by a hundredth of the span between the two bounds: with a span of 2000,
    // an entry of 35 becomes t = 700.
    const double faktor = static_cast<double>(StichEin->fOGrSchaetz - StichEin->fUGrSchaetz) / 100.0;
    std::vector<TTreppenPunkt> punkte(static_cast<size_t>(std::max<Integer>(n, 0)) + 1);
    for (Integer j = 1; j <= n; ++j)
        punkte[j] = {static_cast<double>(StichWert(7, j)) * faktor, static_cast<double>(StichWert(4, j))};
    if (EmpWeAnz) TreppeAufbauen(c, rec, punkte, static_cast<double>(StichEin->fE0));
    if (WP_Ausgleichsgerade) {
        c.stiftStil = StiftDurchgehend;
        c.stiftBreite = 2;
        c.stiftFarbe = farbe;
        AusgleichsgeradeAufbauen(c, rec, p1, p2);
    }
    if (rec.KonFiAnzWPHI) VertrauensgrenzenAufbauen(c, rec, p3);
    if (Punkte_sichtbar) {
        const int qw[3] = {static_cast<int>(QW1), static_cast<int>(QW2), static_cast<int>(QW3)};
        MarkenAufbauen(c, rec, p1, p2, static_cast<double>(ParaRech->fEW), qw);
    }
    rec.jgesMerk = n;
    rec.Par3Merk = p3;
}

// Draws directly onto the surface, not into the list, so the grid is redrawn each time.
// PapierTextMasse comes first because it sets the font with which all the following widths are
// measured.
void GitterZeichnen(TZeichenflaeche& c, TWeibullPapierRec& rec, const QString& titel) {
    const Integer art = rec.GitterIvert;
    double sMin, sMax;
    PapierBereich(rec, sMin, sMax);
    const TPapierTextMasse masse = PapierTextMasse(c);
    c.stiftStil = StiftDurchgehend;
    c.stiftBreite = Linienbreite();
    c.stiftFarbe = Gitterfarbe;
    c.schriftFarbe = Gitterfarbe;
    c.schriftStil = 0;
    const int unten = PapMod.ObRand + PapMod.ydiff;
    auto linie = [&](double x0, double y0, double x1, double y1) {
        c.MoveTo(RundenGeradeInt(x0), RundenGeradeInt(y0));
        c.LineTo(RundenGeradeInt(x1), RundenGeradeInt(y1));
    };
    auto zentriert = [&](double x, double oben, const QString& text) {
        c.TextOut(RundenGeradeInt(x - c.TextBreite(text) / 2.0), RundenGeradeInt(oben), text);
    };
    const int th = c.TextHoehe("M");
    for (int i = 0; i < rec.AZa && i + 1 < static_cast<int>(rec.AbsLi.size()); ++i) {
        const double X = GX(rec.AbsLi[i + 1][1]);
        linie(X, PapMod.ObRand, X, unten);
        if (art != PapierNormal && i % 2 == 0) {
            // Even lines carry whole numbers, and the first digit is enough: 1, 2 ... 9 and again
            // 1 for 10. Each 18th line adds its power of ten.
            const QString ziffer = KurzText(rec.AbsLi[i + 1][0]).left(1);
            zentriert(X, unten + 0.9 * th, ziffer);
            zentriert(X, PapMod.ObRand - 1.2 * th, ziffer);
            if (i % 18 == 0)
                zentriert(X, unten + 1.6 * th, "10**" + QString::number(rec.MinExp27 + i / 18));
        } else if (art == PapierNormal && i % 5 == 0) {
            linie(X, unten, X, unten + 10);
            const QString wert = KurzText(sMin + (sMax - sMin) * 0.1 * (i / 5));
            zentriert(X, unten + 1.0 * th, wert);
            zentriert(X, PapMod.ObRand - 1.4 * th, wert);
        }
    }
    // The scale ends at its last tick, above the upper paper edge of 20.
    const double oben = (art == PapierWeibull ? 80 : 40) * rec.hilf;
    linie(GX(FormSkalaX), GY(0), GX(FormSkalaX), GY(oben));
    linie(GX(16.725), GY(0), GX(16.975), GY(0));
    linie(GX(16.725), GY(oben), GX(16.975), GY(oben));
    const double D = (sMax - sMin) / Ln10;
    for (int j = 1; j < rec.P2Z && j < static_cast<int>(rec.P2_Li.size()); ++j) {
        const double y = rec.P2_Li[j][1];
        if (j == 20) linie(GX(PolX(art)), GY(0), GX(FormSkalaX), GY(y));
        const double d = j % 10 == 0 ? 0.1875 : j % 2 == 0 ? 0.125 : 0.0625;
        linie(GX(FormSkalaX), GY(y), GX(FormSkalaX + d), GY(y));
        if (j % 10 == 0) {
            // Turns the tick into a shape value for the current axis length. With three decades,
            // tick 20 gives 0.15 * 20 / 3 = 1.00 on Weibull paper. Normal paper shows 1 / (0.05 *
            // 20) = 1.00, to be multiplied by the factor F from the axis caption.
            const double wert = art == PapierWeibull ? 0.15 * j / D
                                : art == PapierNormal ? 1.0 / (0.05 * j)
                                                      : D / (0.15 * j);
            c.TextOut(RundenGeradeInt(GX(FormSkalaX + 0.25)), RundenGeradeInt(GY(y) - th / 2.0),
                      QString::number(wert, 'f', 2));
        }
    }
    const auto& beschriftet = BeschrifteteZeilen(art);
    for (int i = 0; i < rec.OZa && i < static_cast<int>(rec.OrdLi.size()); ++i) {
        const bool mitText = std::find(beschriftet.begin(), beschriftet.end(), i) != beschriftet.end();
        // The unlabelled rows would run together on a low surface, so they appear only above 2000
        // pixels.
        if (!mitText && PapMod.hoehe <= 2000) continue;
        const double Y = GY(rec.OrdLi[i][1]);
        linie(PapMod.LiRand, Y, PapMod.LiRand + PapMod.xdiff, Y);
        if (mitText) {
            // The padding to ten characters is part of the margin calculation in SeitenGeometrie.
            const QString text = QString("%1").arg(RundenGerade(rec.OrdLi[i][0] * 100), 10, 'f', 0);
            c.TextOut(RundenGeradeInt(PapMod.LiRand - 1.2 * c.TextBreite(text)), RundenGeradeInt(Y - th / 2.0), text);
        }
    }
    c.schriftStil = SchriftFett;
    const QString kopf = titel.isEmpty()
        ? StringTabellenText("Lebensdauernetz ") + VerteilungsName(art) : titel;
    zentriert(GX(8.3), PapMod.ObRand - 3.0 * th, kopf);
    c.schriftStil = 0;
    const int h = RundenGeradeInt(0.9 * th);
    // The rotated captions read upwards from y; a caption longer than the room above y starts
    // lower, so it is not cut at the top (its characters are a little larger than the grid's).
    const auto gedrehtY = [&](const QString& text) {
        return std::max(PapMod.ydiff - PapMod.ydiff / 4, RundenGeradeInt(1.1 * c.TextBreite(text)) + 2);
    };
    const QString links = StringTabellenText("Ausfallwahrscheinlichkeit in [%]");
    c.TextGedreht(PapMod.LiRand / 2 - h, gedrehtY(links), links, h, 90);
    const QString zusatz = art == PapierWeibull ? " Beta "
                         : art == PapierNormal ? " Sigma = Skalenwert * (Faktor F) " : " Sigma ";
    const QString rechts = StringTabellenText("Formparameter") + zusatz;
    c.TextGedreht(FormSkalaTitelX(masse), gedrehtY(rechts), rechts, h, 90);
    const int r = RundenGeradeInt(PapMod.xdiff / 125.0);
    c.Ellipse(RundenGeradeInt(GX(PolX(art))) - r, RundenGeradeInt(GY(0)) - r, RundenGeradeInt(GX(PolX(art))) + r, RundenGeradeInt(GY(0)) + r);
    c.stiftFarbe = 0;
    c.stiftStil = StiftGestrichelt;
    c.stiftBreite = 2;
    linie(GX(0), GY(BezugsY(art)), GX(16.6), GY(BezugsY(art)));
    c.stiftStil = StiftDurchgehend;
    c.schriftFarbe = 0;
    c.schriftStil = SchriftFett;
    rec.SMinMerk = sMin;
    rec.SMaxMerk = sMax;
}

// Draws the grid, then records the current sample if it is to be added or nothing is recorded yet,
// and finally replays the list. A redraw without `hinzu` therefore repeats the existing curves.
// With only the grid wanted, or without a valid analysis, it ends after the grid.
void PapierAusgeben(bool hinzu, TZeichenflaeche& c, bool nurGitter, const QString& titel,
                    TWeibullPapierRec& rec) {
    const double sMinAlt = rec.SMinMerk, sMaxAlt = rec.SMaxMerk;
    GitterZeichnen(c, rec, titel);
    if (nurGitter || !rec.WP_Ana_OK) return;
    c.stiftFarbe = Gitterfarbe;
    c.schriftFarbe = Gitterfarbe;
    c.schriftStil = 0;
    if ((hinzu || rec.ZeichenMerk.empty()) && StichprobeVorhanden()) {
        // Must come before the recording, which takes its colour and tag from this number.
        ++rec.LinienAnzahl;
        WeibullKurvenAufbauen(c, rec);
    }
    ZeichenlisteAusgeben(c, rec);
    c.stiftStil = StiftDurchgehend;
    c.stiftFarbe = Gitterfarbe;
    c.stiftBreite = Linienbreite();
    c.schriftFarbe = Gitterfarbe;
    c.schriftStil = 0;
    double sMin, sMax;
    PapierBereich(rec, sMin, sMax);
    const QString einheit = AktStichKopf.Dimension;
    // The factor is a tenth of the axis length, matching the normal paper's shape scale: an axis
    // of 0 to 500 gives F = 50.
    const QString zusatz = rec.GitterIvert == PapierNormal
        ? " t, Faktor F=" + QString::number((sMax - sMin) / 10, 'f', 0) : QString(" (t-P3)");
    const int th = c.TextHoehe("M");
    c.TextOut(RundenGeradeInt(GX(8.3) - c.TextBreite(zusatz) - 20), RundenGeradeInt(PapMod.ObRand + PapMod.ydiff + 2.5 * th),
              einheit + zusatz);
    // GitterZeichnen has overwritten the noted axis ends; the earlier ones are put back. The early
    // return above leaves the new ones in place.
    rec.SMinMerk = sMinAlt;
    rec.SMaxMerk = sMaxAlt;
}

QString GeometrieText() {
    return QString("hoehe: %1\nbreite: %2\nxdiff: %3\nydiff: %4\nscalx: %5\nscaly: %6\nyoffset: %7")
        .arg(PapMod.hoehe).arg(PapMod.breite).arg(PapMod.xdiff).arg(PapMod.ydiff)
        .arg(PapMod.scalx).arg(PapMod.scaly).arg(PapMod.yoffset);
}
