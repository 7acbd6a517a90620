#pragma once
// The rules of the database explorer without widgets: which statements change data (they run
// without a result), the record limit of the "MaxRecords" list, the parameters a statement
// asks for, the aligned text output of a result, the connection texts our connection dialog
// and the database files build (values quoted, passwords never in the text), and the error
// lines of the connection pane.

#include "feldtypen.h"
#include "gridroutinen.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QSqlQuery;

// True for a statement that changes data instead of returning records: its first six
// characters are not "SELECT" or its text holds "INTO" anywhere (case-insensitive), unless it
// starts with "TRANSFORM" or "SHAPE".
bool IstAktionsAnweisung(const QString& sql);
// The record limit of an entry of the "MaxRecords" list ("10" .. "1000"); 0 (no limit) for
// "-- ALLE --", no choice or any other text.
int MaxRecordsWert(const QString& eintrag);
// The entries of the "MaxRecords" list, in order.
QStringList MaxRecordsListe();
// The entries of the cursor list, in order.
QStringList CursorListe();

// The names of the statement's parameters (":name"), each once, in the order they first
// appear; texts in quotes, brackets or backticks, comments and "::" casts are skipped.
QStringList SQLParameterNamen(const QString& sql);

// One column of the text output: the display name, the display width and whether its values
// are written (memo, blob and other long kinds are not).
struct TTextSpalte {
    QString Name;
    int Breite = 0;
    bool Ausgeben = true;
};
// The display width of a field kind (text fields: their length, 20 when unknown).
int AnzeigeBreite(TFieldType typ, int laenge);
// True for the kinds whose values the text output writes.
bool TextAusgabeArt(TFieldType typ);
// The columns of a result record.
QList<TTextSpalte> TextSpalten(const QSqlRecord& satz);
// The header line: every name filled up with blanks to its width + 2 (longer names stay).
QString TextAusgabeKopf(const QList<TTextSpalte>& spalten);
// One record: every value filled up like the names; Booleans as "TRUE"/"FALSE"; a column not
// written gives blanks of its width + 2, so the columns after it stay under their names.
QString TextAusgabeZeile(const QList<TTextSpalte>& spalten, const QSqlRecord& satz);

// The connection text of a database file for the explorer: SQLite files (by their header)
// on QSQLITE; ".mdb"/".accdb" on QODBC through the MDB Tools driver when it is installed;
// false with the message in `fehler` for a missing file, a missing driver, a kind that is not
// supported here (Paradox, dBase, HTML, workbooks) or a file that is no database.
bool ExplorerDateiVerbindung(const QString& datei, QString& text, QString& fehler);
// True when an ODBC driver "MDBTools" is listed in the system's odbcinst.ini.
bool MdbToolsTreiberVorhanden();

// The two lines of one error for the connection pane: "Error " + number + ": " and four blanks
// followed by the description.
QStringList FehlerZeilen(const QString& nummer, const QString& beschreibung);

// Saves the records of an executed query (from its current position on, at most `maxSaetze`
// when above 0) as our XML rowset (docs/abfrageergebnis.md) or, with `csv`, as CSV (";",
// fields in double quotes where needed, UTF-8 with BOM). The file is replaced only when
// everything was written; Esc stops and writes nothing. False with the reason in `fehler`.
bool AbfrageErgebnisSchreiben(QSqlQuery& abfrage, const QString& datei, bool csv, int maxSaetze,
                              QString& fehler);

// Whether a record matches the criteria of the find dialogs: the field's value (`wert` of the
// field index) trimmed, upper case unless case counts, compared by sound code with `unscharf`,
// else by containing the criterion's text. AND: every criterion holds; OR: one does.
bool SuchKriterienPassen(const std::vector<TGridSuchKriterium>& kriterien,
                         const TGridSuchArt& art, const std::function<QString(int)>& wert);
