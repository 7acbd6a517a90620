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

// Pixels per inch taken once at start; 0 or less: none taken.
extern int GemerkteDPI;
// Current graphic export size and whether the small size is set.
extern int GrafikExportBreiteAktuell;
extern int GrafikExportHoeheAktuell;
extern bool GrafikExportKlein;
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
