#pragma once
// Rules of the main window that need no window: its pages, the settings it keeps in section
// "Optionen" (skin, active page, recent files), the page shown at the start, the help context
// and the document name of a page, and the skins known by name.

#include "basistypen.h"
#include "port.h"

#include <QString>
#include <QStringList>

class TIniDatei;

// The main pages in tab order; the index is the value stored as "DU_ActivePageIndex".
namespace Seite {
inline constexpr int Home = 0;
inline constexpr int Stichproben = 1;
inline constexpr int Report = 2;
inline constexpr int Grafik = 3;
inline constexpr int Kennwerte = 4;
inline constexpr int KausN = 5;
inline constexpr int Stichprobenumfang = 6;
inline constexpr int Ersatzteile = 7;
inline constexpr int DichteKennwerte = 8;
inline constexpr int Vorgaben = 9;
inline constexpr int Explorer = 10;
inline constexpr int Kalender = 11;
inline constexpr int Protokoll = 12;
inline constexpr int Programmstatus = 13;
inline constexpr int Anzahl = 14;
} // namespace Seite

// The tab caption of a page ("Home", "Stichproben", ...); empty outside 0..13.
QString SeitenTitel(int seite);
// The tab hint of a page ("Parametergrafik" on Grafik, ...); empty when it has none.
QString SeitenHinweis(int seite);

// The project file kind (1..35) of an existing file by its extension, -1 when the file is
// missing or of no known kind. Headless: 1 for an existing ".TXT" file (sample text).
extern Port<int(const QString& datei)> DateiArtAusDatei;
// The project panel's analysis-method text (long or short form). Headless: empty.
extern Port<QString(bool lang)> MethodenString;

// The skins by name, "Office2007Green" first (the default).
QStringList SkinNamen();
// The name itself when it is a known skin, else "Office2007Green".
QString SkinNameGueltig(const QString& name);

// What the main window keeps between runs.
struct THauptfensterEinstellungen {
    QString StandardSkin = QStringLiteral("Office2007Green"); // the skin in force
    int DU_ActivePageIndex = 0;                                // active page at exit
    QStringList LetzteDateien;                                 // recent files, top first
    QString FFileName;                                         // file last put on the list
    QString WebAdresse;                                        // the maker's web site
    QString UpdateOrdner;                                      // update folder; empty: no update check
    QString FacebookAdresse;                                   // the maker's social-network page
    QString NeuigkeitenAdresse;                                // the maker's news page
    QString SupportAdresse;                                    // the maker's support mail
};

// Puts an existing file of a known kind (kind > 0) on top of the list, removing an entry with
// the same text first; the list has no upper bound. False when the file was not taken.
bool LetzteDateiMerken(THauptfensterEinstellungen& e, const QString& datei);

// Mode 'R' reads, any other mode writes the settings in section "Optionen": "StandardSkin"
// (an unknown name reads as the default skin), "DU_ActivePageIndex" (outside 0..13 or not a
// number reads 0), then the recent files "Ribbon_Datei1".."n" (entry 1 on top) and their count
// "Ribbon_DateiAnzahl", and the maker's addresses "WebAdresse", "UpdateOrdner", "FacebookAdresse",
// "NeuigkeitenAdresse" and "SupportMailAdresse".
// Reading takes every entry through `LetzteDateiMerken`; only keys that
// exist are read, whatever count is stored. Writing stores the entries whose file still exists.
void EinstellungenLesenSchreiben(TIniDatei& ini, char modus, THauptfensterEinstellungen& e);
// The web address kept under a setting's key ("WebAdresse", "FacebookAdresse",
// "NeuigkeitenAdresse"); empty for any other key.
QString WebAdresseEinstellung(const THauptfensterEinstellungen& e, const QString& schluessel);

// The page shown at the first showing for a stored index: 7..10 and anything outside 0..13
// give Home, every other index itself.
int StartSeite(int gespeichert);
// The help context of a page: 1→14, 2→20, 3→29, 4→28, 5→31, 6→8370, 7→33, 8→35, 9→41,
// 10→42, 11→43, every other page 5.
int Hilfekontext(int seite);
// The ribbon's document name on a page: on Home, Stichproben, Report and Stichprobenumfang the
// long analysis-method text (`MethodenString`), elsewhere the page's caption.
QString Dokumentname(int seite);
