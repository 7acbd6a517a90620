#pragma once
// The structure of one table as the table information shows it: one row per field (number,
// name, type, length, bytes, description; the remarks files are `bemerkungsdatei`'s), the
// field-description file (.FBE) written on every build, and the statements that write descriptions into Oracle (column comments) and SQL
// Server (extended properties), names quoted and texts as literals with doubled quotes.

#include "verbindung.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// One field row of the table information.
struct TFeldInfo {
    int Nr = 0;
    QString Name;
    QString Typ;
    int Laenge = 0;
    int Bytes = 0;
    QString Beschreibung;
};

// The fields of the table as an empty query on the connection returns them (SQLite: the
// lengths of the declared types such as "VARCHAR(40)"); false with the reason in `fehler`.
bool TabellenStruktur(TVerbindung* verbindung, const QString& tabelle, QSqlRecord& satz,
                      QString& fehler);
// The records of the table; -1 when they cannot be counted.
qint64 TabellenSatzanzahl(TVerbindung* verbindung, const QString& tabelle);

// The rows of a structure record: the German type name ("AutoWert" for a generated field,
// "TIMESTAMP" for a time stamp or a column the batch copy leaves out), the length (0 when the
// driver does not know it) and the bytes a value takes.
QList<TFeldInfo> FeldInfos(const QSqlRecord& struktur);
// The sum of the fields' bytes (the record length).
int SatzLaenge(const QList<TFeldInfo>& felder);

// The field-description file of a table: home folder + the table name cleaned into a field
// name (without an extension) + ".FBE".
QString FbeName(const QString& tabelle);
// The lines of the field-description file: product, an empty line, date, "Struktur von: "
// alias + "-" + table + " Sätze: " + count, an empty line, the header, an empty line and one
// right-aligned line per field.
QStringList FbeZeilen(const QString& produkt, const QString& datum, const QString& alias,
                      const QString& tabelle, qint64 saetze, const QList<TFeldInfo>& felder);
// The message when the field-description file cannot be written.
QString FbeFehlerText(const QString& datei, const QString& grund);

// COMMENT ON COLUMN <table>.<field> IS '<text>' with the names quoted for the connection.
QString OracleBeschreibungSQL(const TVerbindung* verbindung, const QString& tabelle,
                              const QString& feld, const QString& beschreibung);
// EXEC sys.sp_addextendedproperty (or sys.sp_updateextendedproperty) of "MS_Description" on
// the column dbo.<table>.<field>; every value a Unicode literal with doubled quotes.
QString SQLServerBeschreibungSQL(bool aendern, const QString& tabelle, const QString& feld,
                                 const QString& beschreibung);
