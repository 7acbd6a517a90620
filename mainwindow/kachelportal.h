#pragma once
// Rules of the Home page's tile portal without widgets: the table of tiles, the tile size by
// the frame's size, which buttons the action bar shows, the layout file and the five portal
// settings in section "Optionen". The portal itself is `THomeMetroFrame` (ui/homemetroframe.h).

#include "basistypen.h"

#include <QRect>
#include <QString>
#include <map>
#include <vector>

class TIniDatei;

// One tile of the portal as delivered.
struct TKachel {
    QString name;        // "EinstellungenPanel"
    QString caption;     // with its line breaks ("\r\n")
    int gruppe;          // 0 or 1
    int platz;           // place within the group
    bool gross;          // two cells wide
    Word nummer;         // message to the main window; 0 for a web tile
    QString adresse;     // web tile: the setting holding the address ("FacebookAdresse")
    bool angeboten;      // shown in this build
};
// Every tile in design order (group 0, then group 1, by place).
const std::vector<TKachel>& Kacheln();
// The tile of that name; null when none.
const TKachel* KachelNachName(const QString& name);

// Range of the tile size ("Schalterbreite", "MetroKachelBreite").
inline constexpr int KachelBreiteMin = 40;
inline constexpr int KachelBreiteMax = 400;
// The tile size of a frame `breite` x `hoehe`: with `fest` the fixed size (clamped to the
// range); else 200/160/130/90 by the width, 170 or 135 for a wide frame at 200, then at most
// 110, 125 or 80 by the height. A visible settings panel's height is taken off the height
// first.
int KachelGroesse(int breite, int hoehe, bool fest, int festeBreite, int panelHoehe);

// Which buttons of the action bar are visible.
struct TAktionsleiste {
    bool groesser = false;      // "Größer": something selected, all of it small
    bool kleiner = false;       // "Kleiner": something selected, all of it large
    bool zuruecksetzen = false; // "Auswahl zurücksetzen": something selected
};
// The action bar for the selected tiles, given whether each is large (every tile is one row
// high).
TAktionsleiste KachelAktionsleiste(const std::vector<bool>& auswahlGross);

// Where one tile sits and how large it is.
struct TKachelLage {
    QString name;
    int gruppe = 0;
    int platz = 0;
    bool gross = false;
    bool operator==(const TKachelLage&) const = default;
};
// The design layout: every tile of the table, offered or not.
std::vector<TKachelLage> KachelDesignLage();
// Sorts by group, then place, and numbers the places of each group 0, 1, ... again.
void KachelLageOrdnen(std::vector<TKachelLage>& lage);
// Moves a tile to `platz` of `gruppe` (the end of the group when beyond it); the others close
// up. False when no tile has that name or the group is not 0 or 1.
bool KachelVerschieben(std::vector<TKachelLage>& lage, const QString& name, int gruppe, int platz);

// Largest layout file read; a larger one is not ours.
inline constexpr qint64 KachelLayoutMaxBytes = 64 * 1024;
// The layout file: "<home>/KXVHomePortal3_<program>.INI".
QString KachelLayoutDatei();
// Reads a layout file; empty (the design layout) when it is missing, too large, of another
// version, or does not name every tile of the table exactly once on places of its own.
std::vector<TKachelLage> KachelLayoutLesen(const QString& datei);
// Writes the layout safely (the old file stays on failure); false with `fehler` set.
bool KachelLayoutSchreiben(const QString& datei, const std::vector<TKachelLage>& lage,
                           QString* fehler = nullptr);

// The portal's settings in section "Optionen".
struct TMetroEinstellungen {
    int Gruppenanordnung = 0;          // "MetroGruppenanordnung": 0 vertical, 1 horizontal
    bool KachelBreiteFest = false;     // "MetroKachelBreiteFest"
    int KachelBreite = 160;            // "MetroKachelBreite", within the range above
    bool HorizontalZentrieren = false; // "MetroKachelHorizontalZentrieren"
    bool VertikalZentrieren = false;   // "MetroKachelVertikalZentrieren"
};
// The settings in force; read by the "Home" start-up step, written back by its end.
extern TMetroEinstellungen MetroEinstellungen;
// Mode 'R' reads (an arrangement other than 0 or 1 reads 0, the size is clamped to the
// range), any other mode writes the five keys.
void MetroEinstellungenLesenSchreiben(TIniDatei& ini, char modus, TMetroEinstellungen& e);
// The "Home" step: reads the settings from the program INI file; the end writes them back,
// ignoring errors.
void HomePortalInitialisieren();
void HomePortalFinalisieren();
// The sizes stored under "Metro_<tile>" for the tiles that have such a key.
std::map<QString, bool> KachelFormatLesen(const TIniDatei& ini);

// Arrangement of the tiles: each tile's rectangle for a cell size `s` in an area `breite` x
// `hoehe`. Vertical (0): the groups one below the other, each as wide as the area;
// horizontal (1): side by side, sharing its width. Tiles flow left to right in rows; a large
// tile takes two cells. Centring moves the whole arrangement when it is smaller than the area.
struct TKachelAnordnung {
    std::map<QString, QRect> rechtecke;
    QSize groesse; // the extent of all tiles with the margins
};
inline constexpr int KachelAbstand = 8; // between tiles
inline constexpr int KachelRand = 12;   // around the arrangement; twice between groups
TKachelAnordnung KachelnAnordnen(const std::vector<TKachelLage>& lage, int s, int breite, int hoehe,
                                 int anordnung, bool horizontalZentrieren, bool vertikalZentrieren);
