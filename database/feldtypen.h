#pragma once
// Field types of datasets (their numbers are stored and compared), their German names, and the
// column type of each in a CREATE TABLE: by SQL dialect code (the table every caller of a
// dialect shares) and by connection, where MariaDB, SQLite, PostgreSQL and Firebird get types
// their servers accept.

#include "basistypen.h"
#include "verbindungsarten.h"

#include <QSqlField>
#include <QString>

// The field types, numbered as stored.
enum TFieldType {
    ftUnknown = 0, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD,
    ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic,
    ftFmtMemo, ftParadoxOle, ftDBaseOle, ftTypedBinary, ftCursor, ftFixedChar, ftWideString,
    ftLargeint, ftADT, ftArray, ftReference, ftDataSet, ftOraBlob, ftOraClob, ftVariant,
    ftInterface, ftIDispatch, ftGuid, ftTimeStamp, ftFMTBcd, ftFixedWideChar, ftWideMemo,
    ftOraTimeStamp, ftOraInterval, ftLongWord, ftShortint, ftByte, ftExtended, ftConnection,
    ftParams, ftStream
};

// A column to create: name, type and size (characters of a text column).
struct TFeldDef {
    QString Name;
    TFieldType DataType = ftUnknown;
    Integer Size = 0;
};

// The column type for a dialect code. A size below 1 is 250; a size above the dialect's longest
// text column (SQL Server 8000, Oracle 2000, any other 255) gives the dialect's memo type.
QString SQLFeldTyp(int dialekt, TFieldType typ, Integer groesse);
// The column type for a connection's kind (empty for no connection).
QString SQLFeldTypVonFeldDef(const TVerbindung* verbindung, const TFeldDef& feld);
QString SQLFeldTypVonTyp(TADOConnectionType art, TFieldType typ, Integer groesse);

// The German name of a field type ("Unbekannt" .. "Stream"; 26 and above 48 "unbekannt").
QString FeldTypName(int typ);
// The field type of a field that Qt read, and its name.
TFieldType FeldTypVonSqlFeld(const QSqlField& feld);
QString FeldTypName(const QSqlField& feld);
