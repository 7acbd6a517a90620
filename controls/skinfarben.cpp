/*
 * Turns a skin name into a full colour set and then into the few colours one control receives.
 * Each skin is stored as five base colours, which `SkinFarbSatz` spreads over all roles of the
 * set; `SkinRegelFarben` then picks from that set by the control's rule. The recursive pass in the
 * header asks `SkinPassAktiv` before each component and reports failures through `SkinPassFehler`.
 */
#include "skinfarben.h"

#include "protokoll.h"
#include "skalierung.h"

namespace {

// $00BBGGRR from a 0xRRGGBB literal.
constexpr TColor Rgb(std::uint32_t rrggbb) {
    // Red and blue change places while green stays: 0x3D7A3A becomes 0x3A7A3D.
    return ((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16);
}

// The five colours a skin is drawn from: accent (selection, title), area (headers, groups),
// border (lines, inactive), text and page (content).
struct TSkinGrund {
    const char* name;
    std::uint32_t akzent, flaeche, rahmen, text, seite;
};

// The skins in the colours of the window's ribbon.
constexpr TSkinGrund kSkins[] = {
    {"Office2007Green", 0x3D7A3A, 0xF0F6EE, 0xB9D3B2, 0x203020, 0xF6F9F5},
    {"Office2007Blue", 0x2B5797, 0xEEF3FA, 0xB7C8E0, 0x1E2A3A, 0xF5F8FC},
    {"Office2007Silver", 0x6D737D, 0xF3F4F6, 0xC5C9CF, 0x25282C, 0xF7F7F8},
    {"Office2007Black", 0x2D2D30, 0xE6E6E8, 0x9A9AA0, 0x1C1C1C, 0xEDEDEE},
};

// The match is exact, including case. The result points into the constant table, so it stays valid
// and nobody frees it; null means an unknown name.
const TSkinGrund* Grund(const QString& name) {
    for (const TSkinGrund& g : kSkins)
        if (name == QLatin1String(g.name)) return &g;
    return nullptr;
}

} // namespace

QStringList SkinFarbSatzNamen() {
    QStringList namen;
    for (const TSkinGrund& g : kSkins)
        namen << QString::fromLatin1(g.name);
    return namen;
}

bool SkinFarbSatzVorhanden(const QString& name) { return Grund(name) != nullptr; }

TSkinFarbSatz SkinFarbSatz(const QString& name) {
    const TSkinGrund* g = Grund(name);
    // The fallback is the first table entry, so reordering the table changes the default colours.
    if (!g) g = &kSkins[0];
    const TColor akzent = Rgb(g->akzent), flaeche = Rgb(g->flaeche), rahmen = Rgb(g->rahmen),
                 text = Rgb(g->text), seite = Rgb(g->seite);
    TSkinFarbSatz s;
    s.Inhalt = s.InhaltGerade = seite;
    s.InhaltUngerade = flaeche;
    s.Kopf = s.KopfHintergrund = s.Fuss = s.Gruppe = s.GruppierFeld = flaeche;
    s.RegisterHintergrund = s.Register = s.Kategorie = flaeche;
    s.WurzelRegisterHintergrund = seite;
    s.KopfText = s.InhaltText = text;
    s.Inaktiv = s.FesteTrennlinie = s.Gitterlinie = s.PlanerRahmen = rahmen;
    s.Auswahl = s.VorschauText = akzent;
    // The editor background is white for every skin and does not come from the table.
    s.EditorHintergrund = clWhite;
    return s;
}

// An empty name is repaired in the global itself, so later readers see the default too. An unknown
// name is returned as it is.
QString SkinNameLesen() {
    if (SkinName.isEmpty()) SkinName = QStringLiteral("Office2007Green");
    return SkinName;
}

TSkinFarbwahl SkinRegelFarben(TSkinRegel regel, const TSkinFarbSatz& satz, bool standardFarbe) {
    TSkinFarbwahl w;
    // Sets the flag together with the colour, since a colour without its flag would be ignored by
    // the caller.
    const auto farbe = [&w](TColor f) {
        w.farbeSetzen = true;
        w.farbe = f;
    };
    switch (regel) {
    case TSkinRegel::Transparent:
        w.transparent = true;
        break;
    case TSkinRegel::Panel:
        if (standardFarbe) farbe(satz.Inhalt);
        break;
    case TSkinRegel::Inhalt:
        farbe(satz.Inhalt);
        break;
    case TSkinRegel::Fortschritt:
        farbe(satz.Inhalt);
        w.balkenSetzen = true;
        w.balken = satz.InhaltGerade;
        break;
    case TSkinRegel::Gitter:
        farbe(satz.Inhalt);
        w.festSetzen = true;
        w.fest = satz.FesteTrennlinie;
        break;
    case TSkinRegel::DatenGitterKXV:
        w.festSetzen = true;
        w.fest = satz.Inhalt;
        break;
    case TSkinRegel::Editor:
        farbe(satz.EditorHintergrund);
        break;
    // Both rules return with every flag off, which leaves the control's own colours in place.
    case TSkinRegel::Keine:
    case TSkinRegel::BildKnopf:
        break;
    }
    return w;
}

bool SkinPassAktiv() { return AnpassungsOptionen.SkinAnwenden; }

void SkinPassFehler(const QString& name) { DiagnoseText = name; }
