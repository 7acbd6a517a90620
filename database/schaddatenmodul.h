#pragma once
// The damage database's data module `TDatenBasis`: the named tables and queries of the damage
// database (failures and repairs of technical objects, named by `StoerFelder`), its two batch
// copy components, the running-lifetime query per object, the 27 extra tables, the import
// progress object `TImportMeldung` and the check of the report database's alias. Every
// dataset of the module gets the dataset defaults when it is opened. One module exists from
// the database start-up step to its end step.

#include "adobatchmove.h"
#include "basistypen.h"
#include "datenmenge.h"

#include <QString>
#include <QVariant>
#include <array>
#include <memory>

class TDatenBasis {
public:
    // Creates the two batch components and hooks every dataset to the defaults (`AbbruchInit`).
    TDatenBasis();
    ~TDatenBasis();
    TDatenBasis(const TDatenBasis&) = delete;
    TDatenBasis& operator=(const TDatenBasis&) = delete;

    // Tables (no table name, statement or connection until a caller sets one).
    TDatenmenge SCHADEN{TDatenmengenArt::Tabelle, QStringLiteral("SCHADEN")};
    TDatenmenge TRANSFER{TDatenmengenArt::Tabelle, QStringLiteral("TRANSFER")};
    TDatenmenge OBJEKTE{TDatenmengenArt::Tabelle, QStringLiteral("OBJEKTE")};
    TDatenmenge KENNWERTE{TDatenmengenArt::Tabelle, QStringLiteral("KENNWERTE")};
    TDatenmenge SCHADKAT{TDatenmengenArt::Tabelle, QStringLiteral("SCHADKAT")};
    TDatenmenge BAUGRU{TDatenmengenArt::Tabelle, QStringLiteral("BAUGRU")};
    TDatenmenge OBJK_KLA{TDatenmengenArt::Tabelle, QStringLiteral("OBJK_KLA")};
    TDatenmenge SCHADUR{TDatenmengenArt::Tabelle, QStringLiteral("SCHADUR")};
    TDatenmenge EIN_KAT{TDatenmengenArt::Tabelle, QStringLiteral("EIN_KAT")};
    TDatenmenge LEXIKON{TDatenmengenArt::Tabelle, QStringLiteral("LEXIKON")};
    TDatenmenge BGLAUF{TDatenmengenArt::Tabelle, QStringLiteral("BGLAUF")};
    TDatenmenge NUTZUNG{TDatenmengenArt::Tabelle, QStringLiteral("NUTZUNG")};
    TDatenmenge EINBAU{TDatenmengenArt::Tabelle, QStringLiteral("EINBAU")};
    TDatenmenge SaveTable{TDatenmengenArt::Tabelle, QStringLiteral("SaveTable")};
    TDatenmenge PROJEKTSTAMM{TDatenmengenArt::Tabelle, QStringLiteral("PROJEKTSTAMM")};
    TDatenmenge STICHPRO{TDatenmengenArt::Tabelle, QStringLiteral("STICHPRO")};
    TDatenmenge ZUSATZ1{TDatenmengenArt::Tabelle, QStringLiteral("ZUSATZ1")};
    TDatenmenge ZUSATZ2{TDatenmengenArt::Tabelle, QStringLiteral("ZUSATZ2")};
    TDatenmenge ZUSATZ3{TDatenmengenArt::Tabelle, QStringLiteral("ZUSATZ3")};
    TDatenmenge HilfsTable{TDatenmengenArt::Tabelle, QStringLiteral("HilfsTable")};
    TDatenmenge HilfsTab{TDatenmengenArt::Tabelle, QStringLiteral("HilfsTab")};
    TDatenmenge ObjekteHI{TDatenmengenArt::Tabelle, QStringLiteral("ObjekteHI")};
    TDatenmenge LaufleistungsTab{TDatenmengenArt::Tabelle, QStringLiteral("LaufleistungsTab")};
    TDatenmenge LZTable{TDatenmengenArt::Tabelle, QStringLiteral("LZTable")};
    TDatenmenge ImportTableTemp{TDatenmengenArt::Tabelle, QStringLiteral("ImportTableTemp")};
    TDatenmenge Batch_Import{TDatenmengenArt::Tabelle, QStringLiteral("Batch_Import")};
    // Queries.
    TDatenmenge SCHADEN_SQL{TDatenmengenArt::Abfrage, QStringLiteral("SCHADEN_SQL")};
    TDatenmenge DATBAS_SQL{TDatenmengenArt::Abfrage, QStringLiteral("DATBAS_SQL")};
    TDatenmenge Delete_Query{TDatenmengenArt::Abfrage, QStringLiteral("Delete_Query")};
    TDatenmenge Q_Query{TDatenmengenArt::Abfrage, QStringLiteral("Q_Query")};
    TDatenmenge Z_Query{TDatenmengenArt::Abfrage, QStringLiteral("Z_Query")};
    TDatenmenge LaufQuery{TDatenmengenArt::Abfrage, QStringLiteral("LaufQuery")};
    TDatenmenge MaxLLQuery{TDatenmengenArt::Abfrage, QStringLiteral("MaxLLQuery")};
    TDatenmenge ReportQuery{TDatenmengenArt::Abfrage, QStringLiteral("ReportQuery")};
    TDatenmenge ObjektSuchQuery{TDatenmengenArt::Abfrage, QStringLiteral("ObjektSuchQuery")};
    TDatenmenge UpdateQuery{TDatenmengenArt::Abfrage, QStringLiteral("UpdateQuery")};
    TDatenmenge ZuvKostenQueryX{TDatenmengenArt::Abfrage, QStringLiteral("ZuvKostenQueryX")};
    TDatenmenge ZuvKostenQueryEinzeln{TDatenmengenArt::Abfrage, QStringLiteral("ZuvKostenQueryEinzeln")};
    TDatenmenge LZQuery{TDatenmengenArt::Abfrage, QStringLiteral("LZQuery")};
    TDatenmenge HilfsSchaden{TDatenmengenArt::Abfrage, QStringLiteral("HilfsSchaden")};
    TDatenmenge HilfsObjekte{TDatenmengenArt::Abfrage, QStringLiteral("HilfsObjekte")};
    TDatenmenge ObjektBezQuery{TDatenmengenArt::Abfrage, QStringLiteral("ObjektBezQuery")};
    TDatenmenge EreignisGrenzQuery{TDatenmengenArt::Abfrage, QStringLiteral("EreignisGrenzQuery")};
    TDatenmenge ObjektDABSuchQuery{TDatenmengenArt::Abfrage, QStringLiteral("ObjektDABSuchQuery")};
    TDatenmenge LLproTagQuery{TDatenmengenArt::Abfrage, QStringLiteral("LLproTagQuery")};
    TDatenmenge ObjektLDQuery{TDatenmengenArt::Abfrage, QStringLiteral("ObjektLDQuery")};
    // A plain dataset.
    TDatenmenge ADODataSet1{TDatenmengenArt::Datenmenge, QStringLiteral("ADODataSet1")};
    // The two batch copy components.
    std::unique_ptr<TADOBatchMove> BatchMove1;
    std::unique_ptr<TADOBatchMove> ImportBatch;
    // Lookups of `ObjektLDAbfrage` that found a record / found none.
    Integer LDTreffer = 0;
    Integer LDFehlt = 0;

    // Every dataset of the module, in the order above.
    std::vector<TDatenmenge*> Datenmengen();
    // Each dataset is hooked to be set up when opened (SCHADEN_SQL by `DataSetBeforeOpen`,
    // the others by `SCHADENBeforeOpen`), then gets the defaults.
    void AbbruchInit();
    // Prepares the running-lifetime query of the objects: false without a lifetime field
    // (LD_MI_TAG) or without a table name of OBJEKTE. With `filter` it is left for
    // `ObjektLDAbfrage`, else it reads every object ordered by key.
    bool ObjektLDAbfrageInit(bool filter);
    // The running lifetime of the object with the key; -1 when there is no record.
    double ObjektLDAbfrage(const QVariant& schluessel);
    // Status code 0; SCHADEN_SQL loses the layer object's cancel button and gets the block
    // reading, then the defaults.
    void DataSetBeforeOpen(TDatenmenge& datenmenge);
    // The defaults.
    void SCHADENBeforeOpen(TDatenmenge& datenmenge);
};

// The module of the program run (null before the start-up step and after the end step).
extern TDatenBasis* DatenBasis;
// Creates the module when there is none; false (the error shown) when that failed.
bool DatenBasisAnlegen();
// Frees the module. Outside the program end the diagnostic text becomes SCHADEN's alias and
// that alias's connection is closed.
void DatenBasisFreigeben(bool programmEnde);

// The 27 extra tables "Zusatz4" .. "Zusatz30" of the run (empty until created).
extern std::array<std::unique_ptr<TDatenmenge>, 27> ZusatzTabellen;
void ZusatzTabellenAnlegen();
void ZusatzTabellenFreigeben();

// Progress and abort of a data import: every 10th record reports and tests for Esc.
class TImportMeldung {
public:
    // The user stopped the import.
    bool ImportAbbruch = false;
    // Records counted, the report step and the progress text.
    Integer Satzzaehler = 0;
    Integer Schrittweite = 10;
    QString Fortschrittstext;
    // The stop flag of a registered import component (none here).
    bool* ImportStopp = nullptr;
    // One record imported: counted; every 10th reports and tests for an abort.
    void QImport3DataSet1ImportRecord();
};
// The import object of the run (null outside it).
extern TImportMeldung* ImportMeldung;
void ImportMeldungAnlegen();
void ImportMeldungFreigeben();

// The alias of the report database.
QString ReportAliasName();
// True when the alias is known and its connection opens; else, with `zeigen`, an error box
// names the alias and says "existiert nicht oder ist falsch konfiguriert".
bool ReportAliasPruefen(bool zeigen);
