#pragma once
// Screen scaling arithmetic and base constants. Qt already scales widgets by device-independent
// pixels, so these factors are applied only where sizes are device pixels (exported pictures,
// printing), never on top of Qt's own scaling.

#include "basistypen.h"
#include "port.h"

#include <QString>
#include <array>

// Array types of printed tables and the data matrix.
using DatMat = std::array<Extended, 8016>;
using BrTyp = std::array<Byte, 16>;     // column widths of a printed table
using SpaTyp = std::array<QString, 16>; // column titles
using FeTypN = std::array<Byte, 16>;    // column field kinds

// Column heads of a result table, also its layout (`TabellenLayout`). Columns 1..`SpaZa` use
// element i of the arrays (element 0 is left free); column i takes its values from column
// i - 1 of the `DatMat`.
struct KopfRec {
    Integer NrLi = 0;                   // running number of the report section
    Byte SpaZa = 0;                     // number of columns (at most 16)
    Integer ZZahl = 0;                  // number of data rows (at most 501)
    std::array<Byte, 17> SpaBr{};       // column widths in width units
    std::array<QString, 17> SpaTi;      // column titles (first head row)
    std::array<QString, 17> SpaEi;      // column units (second head row)
    bool KoSpa = false;                 // the rows are text lines of `ErgebnisZeilentexte`
    Integer SpezialKopfArt = 0;         // 5555: the first column is a long text
    std::array<Byte, 17> SpaFo{};       // column format codes (1, 2, 3, 4 or 20)
    std::array<Byte, 17> SpaNk{};       // column decimals
    Byte FoSumme = 0;                   // 1 + the format codes of the shown columns 0..`SpaZa`
};
using TabellenLayout = KopfRec;
// Columns and rows of the `DatMat`: column c, row r at index c × 501 + r.
inline constexpr int DatMatSpalten = 16;
inline constexpr int DatMatZeilen = 501;
// The text of each result-table row, filled by the analysis steps (rows 0..500).
extern std::array<QString, DatMatZeilen> ErgebnisZeilentexte;
// Empties every row text.
void ErgebnisZeilentexteLeeren();

// Pixels per inch taken once at start; 0 or less: none taken.
extern int GemerkteDPI;
// Current graphic export size and whether the small size is set.
extern int GrafikExportBreiteAktuell;
extern int GrafikExportHoeheAktuell;
extern bool GrafikExportKlein;
// Export settings of chart pictures besides the size: font height (10), rotation (off) and the
// size kind (0 "Standard", 1 "Anpassen an Seite", 2 "Freie Größe+stauchen",
// 3 "Freie Größe (Pixel)").
extern int GrafikExportSchrift;
extern bool GrafikExportDrehen;
extern int GrafikExportArt;
// Back to 10, off and 0.
void GrafikExportEinstellungenZuruecksetzen();
// Batch switches (never switched on by the program) and the run counter (starts at 1).
extern bool BatchLauf;
extern bool BatchAnalyse;
extern int LaufZaehler;

// Width, height and pixels per inch of the monitor nearest to the main window.
struct TMonitorAngaben {
    int breite = 0;
    int hoehe = 0;
    int dpi = 96;
};
// The monitor of the main window. Headless: 0 × 0 at 96 dpi.
extern Port<TMonitorAngaben()> MonitorAbfrage;

// `GemerkteDPI` when taken, else the monitor's.
int AktuelleDPI();
// dpi × 100 / 96, rounded up.
int SkalierungProzent(int dpi);
int SkalierungProzent();
// Percent / 100.
double SkalierungBruch(int dpi);
double SkalierungBruch();
// Percent >= 125.
bool HoheSkalierung(int dpi);
bool HoheSkalierung();
// Option "DPIModusAktivieren" and high scaling.
bool DPIModusAktiv(int dpi);
bool DPIModusAktiv();
// The fraction in DPI mode, else 1.0.
double SkalierungsFaktor(int dpi);
double SkalierungsFaktor();
// value × factor, rounded up.
int SkaliertAufrunden(int wert, int dpi);
int SkaliertAufrunden(int wert);
// value × fraction, to the nearest integer (ties to even), in and out of DPI mode.
int SkaliertRunden(int wert, int dpi);
int SkaliertRunden(int wert);
// Outside DPI mode the size; else s = size × dpi / 96 (nearest), and with factor > 0
// factor × s rounded up.
int DPIGroesseSkalieren(int groesse, double faktor, int dpi);
int DPIGroesseSkalieren(int groesse, double faktor);
// True when the scaling lies in 100..200 %; else false and, with `zeigen`, the warning.
bool SkalierungPruefen(bool zeigen, int dpi);
bool SkalierungPruefen(bool zeigen);
// "<width>|<height>|<dpi>".
QString MonitorKennung();
// "Bildschirmauflösung (BxH): <w> x <h> DPI = <dpi>".
QString BildschirmText();
// "DPI Scaling: <percent> % -> Skalierungsfaktor = <factor>".
QString SkalierungText();
// Takes `GemerkteDPI` and checks the scaling with the warning.
void BildschirmStart();

// Base row height option + (font size − 5); the base alone below 5 points.
int ZeilenhoeheAusSchrift(int schriftGroesse);
// The export size: 600 × 400 with the flag, else the size options.
void GrafikExportGroesseSetzen(bool klein);
// "Grafikexport (BxH)=<width>x<height>" of the options.
QString GrafikExportGroesseText();
// True for the component tags 0, 6, 7, 9 and 55.
bool SicherungsTag(int tag);
// The number with the user's thousands separators and no decimals.
QString ZahlMitTausendertrennung(qint64 zahl);
// Date-order code: "dmy" 1, "ymd" 2, "ydm" 3, "myd" 4, "dym" 5 (any case), else 255.
Byte DatumsReihenfolge(const QString& muster);
bool BatchAnalyseAktiv();
bool BatchOderMehrfachlauf();
// Text assignment helpers; the short forms cut at `maxLaenge`.
void TextZuweisen(QString& ziel, const QString& quelle);
void TextUebernehmen(QString& ziel, const QString& quelle);
void TextAnhaengen(QString& ziel, const QString& quelle);
void KurzTextZuweisen(QString& ziel, const QString& quelle, int maxLaenge);
void KurzTextAnhaengen(QString& ziel, const QString& quelle, int maxLaenge);
