/*
 * Brings the controls up and takes them down again in a fixed order. Start-up reads the options,
 * installs the colour and wait-window hooks, and connects the window services, histories and skin
 * helper. Exit undoes the steps that have a counterpart in exactly the reverse order, so a new
 * pair belongs at mirrored places in both functions. The colour hook translates system colour
 * indices into palette colours.
 */
#include "controlsstart.h"

#include "datenbasis.h"
#include "farben.h"
#include "fensteranbindung.h"
#include "formatkopie.h"
#include "hilfeanbindung.h"
#include "historie.h"
#include "inidatei.h"
#include "monatsnamen.h"
#include "protokoll.h"
#include "schriftpass.h"
#include "skalierung.h"
#include "skinhelfer.h"
#include "wartefenster.h"
#include "werkzeuge.h"
#include "zahledit.h"
#include "zahllauf.h"

#include <QApplication>
#include <QPalette>

namespace {

// System colours by index, taken from the palette of the running style.
TColor PalettenFarbe(int index) {
    // The palette is read on every call and not cached, so a changed palette shows with the next
    // colour query.
    const QPalette p = QApplication::palette();
    QColor c;
    switch (index) {
    case 5:
        c = p.color(QPalette::Base);
        break;
    case 8:
        c = p.color(QPalette::Text);
        break;
    case 13:
        c = p.color(QPalette::Highlight);
        break;
    case 14:
        c = p.color(QPalette::HighlightedText);
        break;
    case 15:
        c = p.color(QPalette::Button);
        break;
    case 16:
        c = p.color(QPalette::Mid);
        break;
    case 17:
        // Index 17 takes the text colour of the disabled group; the other cases use the palette's
        // current group.
        c = p.color(QPalette::Disabled, QPalette::Text);
        break;
    case 18:
        c = p.color(QPalette::ButtonText);
        break;
    case 20:
        c = p.color(QPalette::Light);
        break;
    case 21:
        c = p.color(QPalette::Shadow);
        break;
    case 22:
        c = p.color(QPalette::Midlight);
        break;
    case 23:
        c = p.color(QPalette::ToolTipText);
        break;
    case 24:
        c = p.color(QPalette::ToolTipBase);
        break;
    default:
        // Indices without a palette role keep their fixed standard colour and do not follow the
        // style.
        return StandardSystemFarbe(index);
    }
    return FarbeRGB(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                    static_cast<std::uint8_t>(c.blue()));
}

} // namespace

void ControlsInitialisieren(TIniDatei& ini) {
    AnpassungsOptionenLesenSchreiben(ini, 'R');
    MonatsnamenSetzen(FormatKopie, SystemMonatsnamen());
    SystemFarbe.installieren(PalettenFarbe);
    DatenBasisInitialisieren(PlattformSchrift(), ini);
    StartFensterZeigen.installieren(StartWarteFensterZeigen);
    FensterAnbindungAnschliessen();
    ZaehlfensterAnschliessen();
    HilfeAnschliessen();
    ZahlEditLookRegelnRegistrieren();
    ProgrammprotokollSchritt(QStringLiteral("SortGrid initialization"));
    HistorienInitialisieren();
    SkinHelferInitialisieren();
}

void ControlsFinalisieren() {
    SkinHelferFinalisieren();
    HistorienFinalisieren();
    HilfeLoesen();
    ZaehlfensterLoesen();
    FensterAnbindungLoesen();
    StartFensterZeigen.zuruecksetzen();
    DatenBasisFinalisieren();
    SystemFarbe.zuruecksetzen();
    GroessenVorgabenSkaliert = false;
}
