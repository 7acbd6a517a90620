#pragma once
// Skin colours of the standard controls: each skin is a named colour set, and each kind of
// control takes some of its colours (background, fixed cells, bar) or becomes transparent.
// The widgets (controls/ui/skinhelfer.h) decide the kind by class and apply the result; the
// option `SkinAnwenden` gates everything.

#include "farben.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The colours of one skin, as a skin painter hands them out ($00BBGGRR).
struct TSkinFarbSatz {
    TColor Inhalt = clWhite;            // content
    TColor InhaltGerade = clWhite;      // content of even rows
    TColor InhaltUngerade = clWhite;    // content of odd rows
    TColor Kopf = clWhite;              // header
    TColor KopfHintergrund = clWhite;   // header background
    TColor KopfText = clBlack;          // header text
    TColor Fuss = clWhite;              // footer
    TColor Gruppe = clWhite;            // group
    TColor GruppierFeld = clWhite;      // group-by box
    TColor Inaktiv = clWhite;           // inactive selection
    TColor Auswahl = clWhite;           // selection
    TColor VorschauText = clBlack;      // preview text
    TColor RegisterHintergrund = clWhite;       // tabs background
    TColor WurzelRegisterHintergrund = clWhite; // root tabs background
    TColor Register = clWhite;          // tab
    TColor FesteTrennlinie = clBlack;   // fixed separator (fixed cells of grids)
    TColor Gitterlinie = clBlack;       // grid lines
    TColor EditorHintergrund = clWhite; // editor background in the normal state
    TColor PlanerRahmen = clBlack;      // scheduler border
    TColor Kategorie = clWhite;         // vertical-grid category
    TColor InhaltText = clBlack;        // content text
    bool operator==(const TSkinFarbSatz&) const = default;
};

// The skins that have a colour set ("Office2007Green" first, the default).
QStringList SkinFarbSatzNamen();
// True when the name has a colour set: only then a skin painter is active.
bool SkinFarbSatzVorhanden(const QString& name);
// The colour set of a skin; an unknown name gives the default skin's.
TSkinFarbSatz SkinFarbSatz(const QString& name);
// The current skin name (`SkinName`); an empty name is first set back to "Office2007Green".
QString SkinNameLesen();

// What a control is for the skin pass; the first matching kind of the widget's class decides.
enum class TSkinRegel {
    Keine,          // no rule (owned controls are still visited)
    BildKnopf,      // button with a glyph: no colour, owned controls visited
    Transparent,    // flat tool buttons, labels
    Panel,          // panel: content colour, only while it shows the standard face colour
    Inhalt,         // buttons, group boxes, tool-bar buttons, status bars, tool bars
    Fortschritt,    // progress bar: background content, bar content even
    Gitter,         // string and data grids: content, fixed cells fixed separator
    DatenGitterKXV, // the data-bound header grid: fixed cells content
    Editor,         // combo boxes: editor background
};

// The colours one control gets; a flag off leaves that property as it is.
struct TSkinFarbwahl {
    bool farbeSetzen = false;
    TColor farbe = clNone;      // background (window, button or base colour by control)
    bool festSetzen = false;
    TColor fest = clNone;       // fixed cells (headers) of a grid
    bool balkenSetzen = false;
    TColor balken = clNone;     // the bar of a progress bar
    bool transparent = false;   // no background of its own
    bool operator==(const TSkinFarbwahl&) const = default;
};

// The colours of a rule. A panel takes the content colour only while `standardFarbe` (it shows
// the standard face colour, or one the skin gave it): a panel with a colour of its own keeps it.
TSkinFarbwahl SkinRegelFarben(TSkinRegel regel, const TSkinFarbSatz& satz, bool standardFarbe);

// How the skin pass reaches one kind of component handle K.
template <typename K> struct TSkinZugriff {
    std::function<TSkinRegel(K)> regel;              // the kind of the component
    std::function<void(K, TSkinRegel)> anwenden;     // applies the rule's colours
    std::function<std::vector<K>(K)> kinder;         // owned components in index order
    std::function<QString(K)> name;                  // for the diagnostic text
};

// The skin pass over one component: nothing with `SkinAnwenden` off; otherwise its rule
// (none for a button with a glyph), then every component it owns. A failure writes the
// component's name as the diagnostic text and ends this component.
template <typename K> void SkinKomponenteVerarbeiten(K k, const TSkinZugriff<K>& z);

// True while the option `SkinAnwenden` is on.
bool SkinPassAktiv();
// Writes a component's name as the diagnostic text.
void SkinPassFehler(const QString& name);

template <typename K> void SkinKomponenteVerarbeiten(K k, const TSkinZugriff<K>& z) {
    if (!SkinPassAktiv()) return;
    std::vector<K> kinder;
    try {
        const TSkinRegel regel = z.regel(k);
        if (regel != TSkinRegel::BildKnopf && regel != TSkinRegel::Keine) z.anwenden(k, regel);
        kinder = z.kinder(k);
    } catch (...) {
        SkinPassFehler(z.name(k));
        return;
    }
    for (K kind : kinder)
        SkinKomponenteVerarbeiten(kind, z);
}
