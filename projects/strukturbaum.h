#pragma once
// The rules of the structure tree: a stored calculation of an analysis list (`TBerechnung`)
// and the level coding that turns the selection of a tree node into the codes and names of
// its ancestors, one entry per tree level.

#include "analyseobjekte.h"
#include "basistypen.h"
#include "modellvorgaben.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// One stored calculation of an analysis list.
class TBerechnung {
public:
    bool BGespeichert = false;        // saved
    bool BSichtbar = false;           // shown in lists
    QString BBezeichnung;             // its name
    TAnalyseVorgabe BAnalyseVorgabe;  // the presets it ran with
    TModellAuswahlRecord BModellAuswahlRecord; // the model-selection presets it ran with
    Integer BStichprobeInternNummer = -1; // index of its sample in the sample list
    // Takes nothing into the data matrix (kept for callers that expect it).
    void DatenInMatrixIntern() {}
};

// An analysis list: the calculations in the order they were stored.
using TBerechnungsliste = std::vector<std::unique_ptr<TBerechnung>>;

// True when the calculation is shown in lists: visible and named.
bool BerechnungAngezeigt(const TBerechnung& b);

// The values of one node on the way from the selected node to the root: code (`StringWert`)
// and name (`StringWert1`).
struct TEbenenWert {
    QString code;
    QString name;
};

// The level coding of a tree: on when `aktiv` and `start` >= 0; `anzahl` levels, one code and
// one name per level.
struct TEbenenCodierung {
    bool aktiv = false;
    int start = -1;  // first coded level, -1 none
    int anzahl = 0;  // number of levels
    QStringList codierungen;
    QStringList bezeichnungen;

    // Empties the codes and names of the levels `start` .. `anzahl` - 1 (when on).
    void AuswahlInit();
    // The non-empty codes of the levels `start` .. `anzahl` - 1 joined by "-" (when on).
    QString AuswahlTitel() const;
    // The selection of a node on tree level `ebene`; `kette` holds the node (index 0), its
    // parent, its grandparent ... up to the root. Entry i (from `ebene` - 1 down to `start`)
    // gets the ancestor on tree level i + 1. Entries from `anzahl` on, and entries beyond the
    // known ancestors, stay untouched. Nothing when off.
    void Codieren(int ebene, const std::vector<TEbenenWert>& kette);
};
