/*
 * Keeps the one report module behind `rvActionsResource`, colours its styles and guides the
 * reports through start-up and exit. Start-up must create the module before choosing the language,
 * because the choice is stored in the module and is dropped while there is none.
 */
#include "aktionsmodul.h"

#include "grafikelement.h"
#include "protokoll.h"
#include "reporttext.h"

TrvActionsResource* rvActionsResource = nullptr;

TrvActionsResource::TrvActionsResource() {
    std::vector<std::pair<int, TTextStil>> farben;
    for (const auto& [nr, farbe] : {std::pair{TextStil::Heading, clBlack},
                                    std::pair{TextStil::Subheading, ReportAkzentfarbe()},
                                    std::pair{TextStil::Ueberschrift, ReportAkzentfarbe()}}) {
        // Each style is copied whole and only its font colour replaced, so the other attributes go
        // back unchanged when the list is handed over in one call.
        TTextStil s = RVStyle2.Text(nr);
        s.schrift.farbe = farbe;
        farben.emplace_back(nr, s);
    }
    RVStyle2.TextStileSetzen(farben);
}

TrvActionsResource::~TrvActionsResource() {
    // The comparison keeps the shared pointer intact when some other instance is destroyed.
    if (rvActionsResource == this) rvActionsResource = nullptr;
}

bool AktionsModulAnlegen() {
    if (!rvActionsResource) {
        ProgrammprotokollSchritt(QStringLiteral("RichViewEditorActions initialization Anfang"));
        rvActionsResource = new TrvActionsResource();
        ProgrammprotokollSchritt(QStringLiteral("RichViewEditorActions initialization Ende"));
    }
    return rvActionsResource != nullptr;
}

void AktionsModulFreigeben() {
    try {
        delete rvActionsResource;
    } catch (...) {
    }
    rvActionsResource = nullptr;
}

QStringList RVSprachen() {
    return {QStringLiteral("German"), QStringLiteral("English")};
}

void RTFSprachAuswahl(const QString& sprache) {
    DiagnoseText = QStringLiteral("RTFSprachAuswahl");
    // The check comes before the assignment, so an unknown name leaves the current language as it
    // was.
    if (!RVSprachen().contains(sprache))
        throw ERVSpracheFehler(QStringLiteral("Invalid language: ") + sprache);
    if (rvActionsResource) rvActionsResource->Sprache = sprache;
}

void ReportsInitialisieren() {
    AktionsModulAnlegen();
    GrafikElementRegistrieren();
    ReportTabellenMasseSkalieren();
    RTFSprachAuswahl();
}

void ReportsFinalisieren() {
    GrafikElementAbmelden();
    AktionsModulFreigeben();
}
