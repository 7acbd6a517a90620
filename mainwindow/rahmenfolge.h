#pragma once
// The frames of the main window's pages: which frame class sits where, the order in which the
// window creates them and the order in which it frees them at closing.

#include <QString>
#include <vector>

// The explorer and the calendar are built into the English edition; the build option
// DURMEX_EXPLORER_KALENDER (off as delivered) builds them into the German edition too.
bool ExplorerKalenderEingebaut();

// Where a frame sits on its page.
enum class TRahmenPlatz {
    Seite,  // fills its page (or inner page)
    Links,  // left panel (Home: sample list; explorer: tree)
    Mitte,  // centre panel of Home
    Rechts, // right panel (Home: project panel; explorer: preview)
};

// One frame of the main window.
struct TRahmenEintrag {
    QString feld;          // the window's name for it ("MyTLX_Pro_Frame")
    QString klasse;        // its class, the key of the frame registry ("TTLX_Pro_Frame")
    int seite;             // main page index
    QString innenSeite;    // inner page caption, empty when the page has none
    TRahmenPlatz platz;
    bool seiteAktivieren;  // the page is shown before the frame is created
    QString beschreibung;  // what it is, for the placeholder
};

// The frames in creation order; the explorer's and the calendar's only when built in.
std::vector<TRahmenEintrag> RahmenErzeugungsFolge(bool explorerKalender);
// The window's names of the frames in the order they are freed at closing.
std::vector<QString> RahmenFreigabeFolge(bool explorerKalender);
