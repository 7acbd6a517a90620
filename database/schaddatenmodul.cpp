/*
 * Owns the datasets of the damage evaluation in one global module, gives them their open handlers
 * and looks up single object values by key. The handlers assign the ADO defaults again before each
 * open; the one of SCHADEN_SQL also resets the calculation state. ObjektLDAbfrageInit with a
 * filter must precede ObjektLDAbfrage. The extra tables and the import progress have their own
 * create and free calls.
 */
#include "schaddatenmodul.h"

#include "adoobjekt.h"
#include "adovorgaben.h"
#include "aliasregister.h"
#include "datenmengenwerkzeuge.h"
#include "fortschritt.h"
#include "meldung.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "schaddatenbank.h"
#include "werkzeuge.h"

TDatenBasis* DatenBasis = nullptr;
std::array<std::unique_ptr<TDatenmenge>, 27> ZusatzTabellen;
TImportMeldung* ImportMeldung = nullptr;

TDatenBasis::TDatenBasis()
    : BatchMove1(std::make_unique<TADOBatchMove>()), ImportBatch(std::make_unique<TADOBatchMove>()) {
    AbbruchInit();
}

TDatenBasis::~TDatenBasis() = default;

// AbbruchInit reaches only what stands in this list, so a dataset left out gets neither handler
// nor defaults there.
std::vector<TDatenmenge*> TDatenBasis::Datenmengen() {
    return {&SCHADEN, &TRANSFER, &OBJEKTE, &KENNWERTE, &SCHADKAT, &BAUGRU, &OBJK_KLA, &SCHADUR,
            &EIN_KAT, &LEXIKON, &BGLAUF, &NUTZUNG, &EINBAU, &SaveTable, &PROJEKTSTAMM, &STICHPRO,
            &ZUSATZ1, &ZUSATZ2, &ZUSATZ3, &HilfsTable, &HilfsTab, &ObjekteHI, &LaufleistungsTab,
            &LZTable, &ImportTableTemp, &Batch_Import, &SCHADEN_SQL, &DATBAS_SQL, &Delete_Query,
            &Q_Query, &Z_Query, &LaufQuery, &MaxLLQuery, &ReportQuery, &ObjektSuchQuery,
            &UpdateQuery, &ZuvKostenQueryX, &ZuvKostenQueryEinzeln, &LZQuery, &HilfsSchaden,
            &HilfsObjekte, &ObjektBezQuery, &EreignisGrenzQuery, &ObjektDABSuchQuery,
            &LLproTagQuery, &ObjektLDQuery, &ADODataSet1};
}

void TDatenBasis::AbbruchInit() {
    for (TDatenmenge* d : Datenmengen()) {
        if (d == &SCHADEN_SQL)
            d->BeforeOpen = [this](TDatenmenge& m) { DataSetBeforeOpen(m); };
        else
            d->BeforeOpen = [this](TDatenmenge& m) { SCHADENBeforeOpen(m); };
        ADOVorgabenZuweisen(d);
    }
    SCHADEN_SQL.AfterOpen = [](TDatenmenge&) { DiagnoseTextSetzen(QStringLiteral("open")); };
}

void TDatenBasis::DataSetBeforeOpen(TDatenmenge& datenmenge) {
    RechenStatus = 0;
    if (&datenmenge != &SCHADEN_SQL) return;
    if (ADOObject) {
        ADOObject->CancelBtn = nullptr;
        ADOObject->FetchInit(&datenmenge);
    }
    ADOVorgabenZuweisen(&datenmenge);
}

void TDatenBasis::SCHADENBeforeOpen(TDatenmenge& datenmenge) {
    ADOVorgabenZuweisen(&datenmenge);
}

// With a filter the query is only prepared and left for ObjektLDAbfrage to open, so true does not
// mean that the table could be read. Without one it is opened here, sorted by key, and true means
// the open succeeded.
bool TDatenBasis::ObjektLDAbfrageInit(bool filter) {
    if (!StoerFelder || StoerFelder->LD_MI_TAG.isEmpty() || OBJEKTE.TableName.isEmpty()) return false;
    TDatenmenge& q = ObjektLDQuery;
    ADOQueryAliasZuweisen(&q, DataSetAliasName(&OBJEKTE));
    ADOLeseModusQuery(&q);
    const QString schluessel = QueryNameSQL(&q, StoerFelder->STRUKTURNR);
    q.SQL = QStringList{QStringLiteral("SELECT "), schluessel + u',', QueryNameSQL(&q, StoerFelder->LD_MI_TAG),
                        QStringLiteral("FROM ") + TabellennameSQL(&OBJEKTE)};
    q.FilterWerte.clear();
    if (filter) {
        // The key travels as a bound value.
        q.Filter = schluessel + QStringLiteral(" = ?");
        return true;
    }
    // The empty filter also makes ObjektLDAbfrage answer -1 until a filtered init follows.
    q.Filter.clear();
    q.SQL << QStringLiteral("ORDER BY ") + schluessel;
    try {
        q.Open();
        return true;
    } catch (const Exception& e) {
        DiagnoseTextSetzen(q.Name + QStringLiteral(": ") + e.Message());
        return false;
    }
}

double TDatenBasis::ObjektLDAbfrage(const QVariant& schluessel) {
    TDatenmenge& q = ObjektLDQuery;
    q.Close();
    if (!StoerFelder || q.Filter.isEmpty()) {
        ++LDFehlt;
        return -1;
    }
    q.FilterWerte = {schluessel};
    try {
        q.Open();
    } catch (const Exception& e) {
        // A failed open is not passed on: the test below turns it into a miss with -1, like a key
        // without a row.
        DiagnoseTextSetzen(q.Name + QStringLiteral(": ") + e.Message());
    }
    if (!q.Active() || q.Eof()) {
        ++LDFehlt;
        return -1;
    }
    ++LDTreffer;
    // The value is the last selected column: with the key and LD_MI_TAG the count is 2, so index 1
    // is read. A null value gives 0 and counts as a hit.
    return q.Record().value(q.Record().count() - 1).toDouble();
}

bool DatenBasisAnlegen() {
    if (DatenBasis) return true;
    try {
        DatenBasis = new TDatenBasis();
    } catch (const std::exception& e) {
        DatenbankFehlerZeigen(QString::fromUtf8(e.what()));
        DatenBasis = nullptr;
    }
    return DatenBasis != nullptr;
}

void DatenBasisFreigeben(bool programmEnde) {
    if (!DatenBasis) return;
    try {
        DatenBasis->BatchMove1.reset();
        DatenBasis->ImportBatch.reset();
        if (!programmEnde) {
            // The alias has to be read while SCHADEN still exists, as it leads to the connection
            // that is closed after the dataset.
            const QString alias = DataSetAliasName(&DatenBasis->SCHADEN);
            DiagnoseTextSetzen(alias);
            DatenBasis->SCHADEN.Close();
            if (!alias.isEmpty())
                if (TVerbindung* v = AliasVerbindung(alias)) v->Schliessen();
        }
    } catch (...) {
        // Freeing and closing at the end never stops the program.
    }
    delete DatenBasis;
    DatenBasis = nullptr;
}

void ZusatzTabellenAnlegen() {
    // The numbering goes on after ZUSATZ1 to ZUSATZ3: i = 0 gives "Zusatz4", i = 26 gives
    // "Zusatz30". A second call destroys the earlier tables, so pointers to them become invalid.
    for (int i = 0; i < 27; ++i)
        ZusatzTabellen[i] = std::make_unique<TDatenmenge>(TDatenmengenArt::Tabelle,
                                                          QStringLiteral("Zusatz%1").arg(i + 4));
}

void ZusatzTabellenFreigeben() {
    for (auto& t : ZusatzTabellen) t.reset();
}

// Progress and abort are handled once per Schrittweite records, which must not be 0: with 100 and
// a count starting at 0, records 100 and 200 get there, while 101 to 199 return early.
void TImportMeldung::QImport3DataSet1ImportRecord() {
    ++Satzzaehler;
    if (Satzzaehler % Schrittweite != 0) return;
    LaufBalkenProgress(Fortschrittstext, Schrittweite);
    if (!AbbruchPruefen()) return;
    ImportAbbruch = true;
    if (ImportStopp) *ImportStopp = true;
}

void ImportMeldungAnlegen() {
    if (!ImportMeldung) ImportMeldung = new TImportMeldung();
}

void ImportMeldungFreigeben() {
    delete ImportMeldung;
    ImportMeldung = nullptr;
}

QString ReportAliasName() {
    return QStringLiteral("KXV_KWB_REPORTING");
}

bool ReportAliasPruefen(bool zeigen) {
    const QString alias = ReportAliasName();
    // The connection is tested only when the alias exists.
    if (AliasVorhanden(alias) && AliasVerbindungTesten(alias, false)) return true;
    if (zeigen)
        MeldungImmer(QStringLiteral("Alias ") + alias +
                         QStringLiteral("\r\nexistiert nicht oder ist falsch konfiguriert"),
                     1);
    return false;
}
