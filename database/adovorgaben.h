#pragma once
// The dataset defaults of "Optionen" (cursor, lock, cache size, timeout and three values kept
// for the maker's other programs), how they, the access modes 1..32 and the fixed reading and
// editing modes set a dataset's mode record, the binding of a dataset to an alias, and the
// settings text of a dataset for messages and the protocol.

#include "basistypen.h"
#include "datenmenge.h"
#include "optionswerte.h"

#include <QString>

// The defaults, as read from "Optionen" (the values when a key is missing).
extern Integer ADOConnectionSyncTypeVorgabe; // 1; kept only
// ADOCursorTypeVorgabe (3; cursor option 0..3) is a program option (optionswerte.h) that is
// also kept here.
extern Integer ADOCacheSizeVorgabe;          // 50
extern Integer ADOLockTypeVorgabe;           // 2; lock option 0..3
extern Integer ADOTimeOutVorgabe;            // 90; command timeout in seconds
extern bool ADODISTINCT;                     // false; kept only
extern Integer ADOMaxRecordsVorgabe;         // 5; kept only

// 'R' reads the defaults from "Optionen" of the program INI file (a missing key gives the
// default above), 'W' writes them; false when writing failed.
bool ADOVorgabenIni(char modus);
// The defaults back to the values above (start-up and tests).
void ADOVorgabenZuruecksetzen();

// Closes the dataset and sets its modes: cursor option 0 client/static, 1 client/dynamic,
// 2 server/keyset, 3 server/static, other client/static; lock option 0 read-only,
// 1 pessimistic, 2 optimistic, 3 batch optimistic, other pessimistic; the cache size (50 when
// not above 0) and, for queries and tables, the timeout (0 when not above 0). With `anpassen`
// a dataset on a server database is adjusted (client location, dynamic cursor, optimistic
// locking) and the alias's closed connection gets the cursor location and the timeout.
void ADOVorgabenSetzen(TDatenmenge* datenmenge, Integer cursorOption, Integer lockOption,
                       bool anpassen, Integer timeout, Integer cacheGroesse);
// `ADOVorgabenSetzen` with the defaults and every adjustment.
void ADOVorgabenZuweisen(TDatenmenge* datenmenge);

// The dataset's alias: its connection's name, else its own connection text (empty for none).
QString DataSetAliasName(const TDatenmenge* datenmenge);
// Closes the dataset; true when its alias differs (case-sensitive) from `alias`.
bool AliasGeaendert(TDatenmenge* datenmenge, const QString& alias);
// When the alias changed: binds the dataset to the alias's shared connection, or, when the
// alias does not resolve, takes the text as its own connection text.
void DataSetAliasSetzen(TDatenmenge* datenmenge, const QString& alias);
// Closes, `DataSetAliasSetzen`, then the connection settings with the default cursor option
// and timeout.
void DataSetAliasZuweisen(TDatenmenge* datenmenge, const QString& alias);
// The connection settings of the defaults: the alias's closed connection gets the cursor
// location of `cursorOption`; a timeout not below 0 becomes its command timeout.
void VerbindungsEinstellungenSetzen(const QString& alias, Integer cursorOption, Integer timeout);

// Closes the dataset; mode m in 1..32 sets (k = m - 1) the location (server for k < 16), the
// cursor by (k div 4) mod 4 (forward-only, keyset, dynamic, static) and the lock by k mod 4
// (read-only, pessimistic, optimistic, batch optimistic). Other modes only close.
void ADOZugriffsModusSetzen(TDatenmenge* datenmenge, Integer modus);
// Read-only fetch for copying: the defaults, then client location on SQL Server, server on
// Access and Excel, cache 500, static, read-only.
void ADOLeseModusBatch(TDatenmenge* datenmenge);
// Read-only queries: the defaults, then client location on SQL Server, else server; static,
// read-only.
void ADOLeseModusQuery(TDatenmenge* datenmenge);
// Before editing: closed; Excel server/keyset/pessimistic, any other kind
// client/keyset/batch optimistic.
void ADOBearbeitungsModusSetzen(TDatenmenge* datenmenge);

// "Dataset-Name:<name> - <location> - <cursor> - <lock> - Cach <cache>", then " - TimeOut <t>"
// with the connection's command timeout when it has one and " - eoAsyncFetchNonBlocking" when
// that is set; empty for no dataset.
QString ADOEinstellungenText(const TDatenmenge* datenmenge);
