/*
 * Holds the rules for working with SQL in a database explorer: sorts statements by kind, finds
 * their parameters, turns a database file into a connection text, prints records in fixed columns,
 * exports a query and tests search criteria. For text output, `TextSpalten` derives the widths
 * once from the record's fields, and `TextAusgabeKopf` and `TextAusgabeZeile` both use that list,
 * which keeps title and values aligned. The export goes from `AbfrageErgebnisSchreiben` through
 * `DateiSicherSchreiben` to `ErgebnisZeilen`, which writes CSV or XML row by row. Nothing is kept
 * between calls apart from a constant list of file extensions.
 */
#include "explorerabfrage.h"

#include "dateiverbindung.h"
#include "fortschritt.h"
#include "sicheredatei.h"
#include "textbereinigung.h"
#include "verbindung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlField>
#include <QSqlQuery>
#include <QXmlStreamWriter>
#include <QVariant>

// Whatever does not begin with SELECT, TRANSFORM or SHAPE counts as an action, an empty text
// included. SELECT with INTO does too, since "select * into neu from alt" creates a table instead
// of returning rows.
bool IstAktionsAnweisung(const QString& sql) {
    const QString gross = sql.trimmed().toUpper();
    if (gross.startsWith(QStringLiteral("TRANSFORM")) || gross.startsWith(QStringLiteral("SHAPE")))
        return false;
    return gross.left(6) != QStringLiteral("SELECT") || gross.contains(QStringLiteral("INTO"));
}

// The entry for all records has to stay first, because `MaxRecordsWert` recognises it by its index
// 0.
QStringList MaxRecordsListe() {
    return {QStringLiteral("-- ALLE --"), QStringLiteral("10"),  QStringLiteral("50"),
            QStringLiteral("100"),        QStringLiteral("500"), QStringLiteral("1000")};
}

QStringList CursorListe() {
    return {QStringLiteral("ClientCursor (Static)"), QStringLiteral("ClientCursor (Dynamic)"),
            QStringLiteral("ServerCursor (Keyset)")};
}

int MaxRecordsWert(const QString& eintrag) {
    const QStringList liste = MaxRecordsListe();
    // Index 0 (all) and -1 (not in the list) both give 0, which `ErgebnisZeilen` takes as "no
    // limit"; "50" gives 50.
    return liste.indexOf(eintrag) > 0 ? eintrag.toInt() : 0;
}

namespace {

// The end (exclusive) of a quoted text starting at `i` with `zu` closing it (a doubled closing
// character stays inside).
qsizetype QuoteEnde(const QString& sql, qsizetype i, QChar zu) {
    const qsizetype n = sql.size();
    // In 'a''b' the quotes at 2 and 3 are skipped as a pair and the one at 5 closes, so the result
    // is 6. An unclosed text reaches to the end of the statement.
    for (++i; i < n; ++i) {
        if (sql[i] != zu) continue;
        if (i + 1 < n && sql[i + 1] == zu) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return n;
}

bool NamensZeichen(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

} // namespace

// Goes through the statement once and jumps over quoted texts, bracketed names and comments, so
// that a colon inside them is not taken for a parameter. "select :Von, ':x', a::int where b =
// :von" gives just "Von": names are listed by first appearance, and upper and lower case count as
// the same.
QStringList SQLParameterNamen(const QString& sql) {
    QStringList namen;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`') {
            i = QuoteEnde(sql, i, c);
        } else if (c == u'[') {
            i = QuoteEnde(sql, i, u']');
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype ende = sql.indexOf(QStringLiteral("*/"), i + 2);
            // A comment without an end takes up the rest of the statement.
            i = ende < 0 ? n : ende + 2;
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            // A double colon is a type cast as in PostgreSQL. Both characters are skipped
            // together; otherwise the second one would start a parameter named after the type.
            i += 2;
        } else if (c == u':' && i + 1 < n && NamensZeichen(sql[i + 1]) &&
                   (i == 0 || !NamensZeichen(sql[i - 1]))) {
            qsizetype e = i + 1;
            while (e < n && NamensZeichen(sql[e])) ++e;
            // Holds at least one character, because the branch was entered on a name character
            // after the colon; `name[0]` below depends on that.
            const QString name = sql.mid(i + 1, e - i - 1);
            // A time such as 12:30 outside quotes is no parameter either.
            if (!name[0].isDigit() && !namen.contains(name, Qt::CaseInsensitive)) namen << name;
            i = e;
        } else {
            ++i;
        }
    }
    return namen;
}

// Widths are in characters and come from the type, not from the values, so they are known before
// the first row is read.
int AnzeigeBreite(TFieldType typ, int laenge) {
    switch (typ) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftFixedWideChar: return laenge > 0 ? laenge : 20;
    case ftSmallint: return 6;
    case ftInteger:
    case ftWord:
    case ftAutoInc: return 11;
    case ftLargeint: return 15;
    case ftBoolean: return 5;
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd: return 10;
    case ftDate:
    case ftTime: return 10;
    case ftDateTime:
    case ftTimeStamp: return 18;
    case ftGuid: return 38;
    case ftBytes:
    // `TextAusgabeZeile` prints bytes in hexadecimal with two characters each, hence twice the
    // length: 8 bytes need 16 characters.
    case ftVarBytes: return laenge > 0 ? laenge * 2 : 20;
    default: return 10;
    }
}

bool TextAusgabeArt(TFieldType typ) {
    switch (typ) {
    case ftString:
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftBytes:
    case ftVarBytes:
    case ftAutoInc:
    case ftFixedChar:
    case ftWideString:
    case ftLargeint:
    case ftGuid:
    case ftBoolean: return true;
    // A type not listed keeps its column and title, but its cells are printed blank.
    default: return false;
    }
}

// The list follows the field order of the record, and `TextAusgabeZeile` picks the values by the
// same index; records passed there must come from the same query.
QList<TTextSpalte> TextSpalten(const QSqlRecord& satz) {
    QList<TTextSpalte> spalten;
    for (int i = 0; i < satz.count(); ++i) {
        const QSqlField feld = satz.field(i);
        const TFieldType typ = FeldTypVonSqlFeld(feld);
        spalten.append({feld.name(), AnzeigeBreite(typ, feld.length()), TextAusgabeArt(typ)});
    }
    return spalten;
}

QString TextAusgabeKopf(const QList<TTextSpalte>& spalten) {
    QString zeile;
    // Two blanks separate the columns, so a width of 6 takes up 8 characters. `leftJustified` does
    // not cut, so a longer name stays whole and pushes the following ones to the right.
    for (const TTextSpalte& s : spalten) zeile += s.Name.leftJustified(s.Breite + 2, u' ');
    return zeile;
}

QString TextAusgabeZeile(const QList<TTextSpalte>& spalten, const QSqlRecord& satz) {
    QString zeile;
    for (int i = 0; i < spalten.size(); ++i) {
        const TTextSpalte& s = spalten[i];
        QString wert;
        // The count is checked as well, so a record with fewer fields gives blank cells instead of
        // an access past its end.
        if (s.Ausgeben && i < satz.count()) {
            const QVariant v = satz.value(i);
            if (v.metaType().id() == QMetaType::Bool)
                wert = v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            else if (v.metaType().id() == QMetaType::QByteArray)
                wert = QString::fromLatin1(v.toByteArray().toHex().toUpper());
            else if (!v.isNull())
                wert = v.toString();
        }
        // Line breaks inside a value would break the columns: they become blanks.
        wert.replace(u'\r', u' ').replace(u'\n', u' ');
        zeile += wert.leftJustified(s.Breite + 2, u' ');
    }
    return zeile;
}

// Looks for the driver's section in the list of installed ODBC drivers. It does not load the
// driver, so a found entry does not prove that a connection will succeed.
bool MdbToolsTreiberVorhanden() {
    // unixODBC reads its system files from the folder in this variable, so the search has to
    // follow it as well.
    QString ordner = qEnvironmentVariable("ODBCSYSINI");
    if (ordner.isEmpty()) ordner = QStringLiteral("/etc");
    QFile datei(QDir(ordner).filePath(QStringLiteral("odbcinst.ini")));
    if (!datei.open(QIODevice::ReadOnly)) return false;
    // The list is small; a line longer than this is no section header anyway.
    while (!datei.atEnd()) {
        const QString zeile = QString::fromUtf8(datei.readLine(4096)).trimmed();
        if (zeile.compare(QStringLiteral("[MDBTools]"), Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

bool ExplorerDateiVerbindung(const QString& datei, QString& text, QString& fehler) {
    text.clear();
    fehler.clear();
    const QFileInfo info(datei);
    if (!info.isFile()) {
        fehler = QStringLiteral("Die Datei \"%1\" gibt es nicht.").arg(datei);
        return false;
    }
    QFile f(datei);
    QByteArray kopf;
    // If the file cannot be opened, `kopf` stays empty and the extension alone decides below.
    if (f.open(QIODevice::ReadOnly)) kopf = f.read(16);
    // The 15 letters and the closing zero byte form the 16-byte signature of an SQLite file.
    // Content goes before the extension, so an SQLite database is recognised under whatever name
    // it has.
    if (kopf == QByteArray("SQLite format 3", 16)) {
        text = QStringLiteral("Driver=QSQLITE;Database=") + VerbindungsTextWertSchreiben(datei);
        return true;
    }
    const QString endung = DateiEndungGross(datei);
    if (endung == QStringLiteral(".MDB") || endung == QStringLiteral(".ACCDB")) {
        if (!MdbToolsTreiberVorhanden()) {
            fehler = QStringLiteral("Access-Datenbanken werden nur mit dem ODBC-Treiber "
                                    "\"MDBTools\" (Paket odbc-mdbtools) gelesen; er ist nicht "
                                    "installiert.");
            return false;
        }
        // ODBC writes a value in braces; a closing brace inside is doubled.
        QString pfad = datei;
        // A path "/a}b.mdb" is written as DBQ={/a}}b.mdb}; with a single brace the value would end
        // after "/a".
        pfad.replace(QStringLiteral("}"), QStringLiteral("}}"));
        text = QStringLiteral("Driver=QODBC;DRIVER={MDBTools};DBQ={") + pfad + u'}';
        return true;
    }
    static const QStringList andere = {QStringLiteral(".DB"),  QStringLiteral(".DBF"),
                                       QStringLiteral(".HTM"), QStringLiteral(".HTML"),
                                       QStringLiteral(".XLS"), QStringLiteral(".XLSX")};
    // Known file kinds that are not supported get a message of their own; either way the result is
    // false and `text` stays empty.
    if (andere.contains(endung))
        fehler = QStringLiteral("Dateien der Art \"%1\" werden als Datenbank nicht unterstützt.")
                     .arg(endung);
    else
        fehler = QStringLiteral("Die Datei \"%1\" ist keine Datenbank.").arg(info.fileName());
    return false;
}

QStringList FehlerZeilen(const QString& nummer, const QString& beschreibung) {
    return {QStringLiteral("Error ") + nummer + QStringLiteral(": "),
            QStringLiteral("    ") + beschreibung};
}

namespace {

// A value as text for the files: Booleans "TRUE"/"FALSE", bytes Base64, dates in ISO form.
QString DateiWert(const QVariant& v) {
    // ISO forms do not depend on the language settings of the computer. Null values are sorted out
    // by `ErgebnisZeilen` before this is called.
    switch (v.metaType().id()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::QByteArray: return QString::fromLatin1(v.toByteArray().toBase64());
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return v.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QTime: return v.toTime().toString(Qt::ISODateWithMs);
    default: return v.toString();
    }
}

QString CsvFeld(const QString& text) {
    // Quotes are added just where the separator, a quote or a line break would be misread: a;b
    // becomes "a;b" and 5" becomes "5""".
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString t = text;
    t.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + t + u'"';
}

// Writes the rows; false (with `grund`) on a write error or when Esc stopped it.
bool ErgebnisZeilen(QSqlQuery& q, QIODevice& geraet, bool csv, int maxSaetze, QString& grund) {
    const QSqlRecord satz = q.record();
    QXmlStreamWriter xml(&geraet);
    if (csv) {
        QStringList kopf;
        for (int i = 0; i < satz.count(); ++i) kopf << CsvFeld(satz.fieldName(i));
        // The UTF-8 byte order mark has to be the very first bytes of the file; spreadsheet
        // programs use it to recognise the encoding.
        geraet.write("\xEF\xBB\xBF");
        geraet.write((kopf.join(u';') + QStringLiteral("\r\n")).toUtf8());
    } else {
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("rowset"));
        // Written while the start tag of "rowset" is still open, so the declaration belongs to
        // that element and covers everything inside it.
        xml.writeDefaultNamespace(QStringLiteral("urn:durmex:rowset:1"));
        xml.writeStartElement(QStringLiteral("schema"));
        for (int i = 0; i < satz.count(); ++i) {
            const QSqlField f = satz.field(i);
            xml.writeEmptyElement(QStringLiteral("field"));
            // XML 1.0 does not allow most control characters, not even escaped, so names and
            // values are cleaned before they are written.
            xml.writeAttribute(QStringLiteral("name"), XmlZeichenBereinigen(f.name()));
            xml.writeAttribute(QStringLiteral("type"), FeldTypName(f));
            if (f.length() > 0) xml.writeAttribute(QStringLiteral("length"), QString::number(f.length()));
        }
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("data"));
    }
    int n = 0;
    // The limit is tested before `next`, so no record beyond it is fetched. With a limit of 10 the
    // loop ends after the tenth row.
    while ((maxSaetze <= 0 || n < maxSaetze) && q.next()) {
        // Esc is asked for on every 500th row, which keeps the check cheap; the row at which it is
        // noticed is not written.
        if (++n % 500 == 0 && EscGedrueckt()) {
            grund = QStringLiteral("abgebrochen");
            return false;
        }
        const QSqlRecord r = q.record();
        if (csv) {
            QStringList felder;
            // Null and empty text look the same in CSV, an empty field; the XML form tells them
            // apart.
            for (int i = 0; i < r.count(); ++i)
                felder << (r.isNull(i) ? QString() : CsvFeld(DateiWert(r.value(i))));
            geraet.write((felder.join(u';') + QStringLiteral("\r\n")).toUtf8());
            continue;
        }
        xml.writeStartElement(QStringLiteral("row"));
        for (int i = 0; i < r.count(); ++i) {
            if (r.isNull(i)) {
                // Values carry no names and belong to the schema fields by position, so a null
                // needs its own element or the following values would move one field to the left.
                xml.writeEmptyElement(QStringLiteral("v"));
                xml.writeAttribute(QStringLiteral("null"), QStringLiteral("1"));
            } else {
                xml.writeTextElement(QStringLiteral("v"), XmlZeichenBereinigen(DateiWert(r.value(i))));
            }
        }
        xml.writeEndElement();
    }
    if (!csv) {
        // Closes "data" and then "rowset"; "schema" was closed before the rows.
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
        // The XML writer remembers a failed write instead of reporting it at each call, so asking
        // once at the end covers the whole document.
        if (xml.hasError()) grund = QStringLiteral("XML");
    }
    return grund.isEmpty();
}

} // namespace

bool AbfrageErgebnisSchreiben(QSqlQuery& abfrage, const QString& datei, bool csv, int maxSaetze,
                              QString& fehler) {
    fehler.clear();
    // Refused before the file is touched: a statement that returns no rows would have no columns
    // to write.
    if (!abfrage.isActive() || !abfrage.isSelect()) {
        fehler = QStringLiteral("Keine offene Abfrage.");
        return false;
    }
    return DateiSicherSchreiben(
        datei,
        [&](QIODevice& geraet, QString& grund) {
            return ErgebnisZeilen(abfrage, geraet, csv, maxSaetze, grund);
        },
        &fehler);
}

bool SuchKriterienPassen(const std::vector<TGridSuchKriterium>& kriterien,
                         const TGridSuchArt& art, const std::function<QString(int)>& wert) {
    // Without this, an empty list would pass in "and" mode and match every row.
    if (kriterien.empty()) return false;
    for (const TGridSuchKriterium& k : kriterien) {
        QString feld = wert(k.spalte).trimmed();
        // Just the cell text is turned to upper case; without case sensitivity the caller has to
        // pass `k.text` in upper case already, or "Rost" would not be found in "ROST".
        if (!art.schreibweise) feld = feld.toUpper();
        const bool ja = art.unscharf ? Soundex(k.text) == Soundex(feld) : feld.contains(k.text);
        // Stops as soon as the answer is certain: one hit is enough for "or", one miss for "and".
        // `wert` is not called for the remaining criteria.
        if (ja && !art.und) return true;
        if (!ja && art.und) return false;
    }
    // Getting here means that no criterion failed in "and" mode, so the row matches, or that none
    // matched in "or" mode, so it does not.
    return art.und;
}
