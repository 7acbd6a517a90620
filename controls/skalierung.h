#pragma once
// Window geometry and the options that steer the adaptation of forms; the scaling arithmetic
// itself (percent, factor, rounding, DPI mode) is the environment's (bildschirm.h). The widgets
// work in Qt's device-independent pixels, so the adaptation uses `FensterDPI` (96: no DPI mode)
// and never scales a control a second time; device-pixel code passes its own DPI.

#include "basistypen.h"
#include "bildschirm.h"
#include "dienstoptionen.h"

#include <QString>
#include <vector>

class TIniDatei;

// Program options of section "Optionen" that steer the adaptation of forms and controls.
struct TAnpassungsOptionen {
    bool FontAnpassungAktivieren = true; // master switch of the component adaptation
    bool BitMapsSkalieren = true;        // image pass
    bool DoubleBufferedVorgabe = true;   // redraw lock
    bool AlignwithMarginsVorgabe = true; // flat panels and scroll boxes
    int RegisterPositionsIndex = 0;      // tab position: 0 top, 1 bottom, 2 left, 3 right
    bool SkinAnwenden = true;
};
// The options in force.
extern TAnpassungsOptionen AnpassungsOptionen;
// Name of the skin (a named palette and style sheet) the user chose.
extern QString SkinName;
// Reads (mode 'R') or writes (any other mode) the options above in section "Optionen", with
// "DPIModusAktivieren" and "TreeStandardZeilenHoehePlus" kept in `DienstOptionen`. False when
// the write could not be saved (shown and logged).
bool AnpassungsOptionenLesenSchreiben(TIniDatei& ini, char modus);

// The DPI the widgets are laid out in (96: Qt scales them itself); only tests change it.
extern int FensterDPI;

// 96 x the scaling percentage / 100, halves to even.
int SkalierteDPI(int dpi = FensterDPI);
// True once the report-table presets are scaled; a new start of the controls clears it.
extern bool GroessenVorgabenSkaliert;
// Scales the report-table presets (cell unit, table width, column width) once per run: times
// the scaling factor, rounded up. Later calls change nothing.
void GroessenVorgabenSkalieren(int& zellenEinheit, int& tabellenBreite, int& spaltenBreite,
                               int dpi = FensterDPI);
// Room a grid needs: the sum of its column widths (row heights) plus scaled `linienFaktor`
// x grid-line width per column (row). With an outer size the side gets the outer size less
// that sum, else the sum; at least scaled 3.
int GridPanelMass(const std::vector<int>& masse, int linienBreite, int linienFaktor,
                  int aussenMass = -1, int dpi = FensterDPI);

// Tag marks of forms and frames: +9 scaled, +8 fonts applied, 9 excluded, 17 both done.
enum class TAnpassungsPass { Skalierung, Schrift };
// True when the pass has not yet been done on a component with this Tag.
bool AnpassungOffen(int tag, TAnpassungsPass pass);

// Alignment of a control inside its parent.
enum class TAusrichtung { Keine, Oben, Unten, Links, Rechts, Client };
// How a control takes part in the per-control scaling.
enum class TSkalierArt {
    Standard,  // width, left edge and height
    Knopf,     // like Standard with 0.95 of the scaled width
    HoeheFest, // edits, buttons and fixed panels: width and left edge only
    NurLinks,  // date edits, record labels, check boxes: the left edge only
};
// Position and size of a control and the room its parent gives it.
struct TSteuerelementGeometrie {
    int links = 0;
    int breite = 0;
    int hoehe = 0;
    int elternBreite = 0;
    int elternHoehe = 0;
};
// Scales one control in DPI mode (top edge never). A width or height that would exceed the
// parent stays; the rejected value is written to `DiagnoseText`. Tag 9 excludes the control.
TSteuerelementGeometrie SteuerelementSkalierenRechnen(TSteuerelementGeometrie g, TSkalierArt art,
                                                      TAusrichtung ausrichtung, int tag,
                                                      int dpi = FensterDPI);

// A rectangle in screen coordinates.
struct TRechteck {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;
    bool operator==(const TRechteck&) const = default;
};

// Size limit to 90 % of the monitor and centring 10 pixels right of and below its middle.
TRechteck FormZentrierenRechnen(TRechteck form, const TRechteck& monitor);
// Form size at a high scaling: times the factor unless the form scales itself, each side
// limited to 90 % of the monitor; the position is left to `FormZentrierenRechnen`.
TRechteck FormGroesseSkalierenRechnen(TRechteck form, const TRechteck& monitor,
                                      bool formSkaliertSelbst, int dpi = FensterDPI);
// Width and height as fractions of the monitor (where below the monitor size); left and top
// at least 20. Centring follows separately.
TRechteck FensterGroesseRelativRechnen(TRechteck form, const TRechteck& monitor,
                                       double breitenAnteil, double hoehenAnteil);

// True unless width > 1024 and height > 746 (the screen less 20 x 80 when no control).
bool KleinerBildschirmRechnen(int breite, int hoehe);
