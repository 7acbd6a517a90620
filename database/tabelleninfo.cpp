/*
 * Reads a table's columns through a query without rows and turns them into field rows, which feed
 * the record length and the lines of the description file. TabellenStruktur comes first: FeldInfos
 * works on the record it fills, and SatzLaenge and FbeZeilen work on the list FeldInfos returns.
 * On SQLite the record is refined from the declared column types, since the later steps depend on
 * type and length. The two description functions at the end build SQL text and leave running it to
 * the caller.
 */
#include "tabelleninfo.h"

#include "adobatchmove.h"
#include "feldtypen.h"
#include "homeordner.h"
#include "sqlnamen.h"
#include "textbereinigung.h"
#include "verbindungsarten.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

namespace {

// The bytes a value of the kind takes in a record buffer; text fields their length and the
// closing zero (two bytes a character for wide texts), long kinds nothing.
int FeldBytes(TFieldType typ, int laenge) {
    // A text of length 40 takes 41 bytes and a wide text of length 100 takes 202. A text of
    // unknown length (0) takes 0, not the single closing zero, so it adds nothing to the record
    // length.
    switch (typ) {
    case ftString:
    case ftFixedChar: return laenge > 0 ? laenge + 1 : 0;
    case ftWideString:
    case ftFixedWideChar: return laenge > 0 ? (laenge + 1) * 2 : 0;
    case ftSmallint:
    case ftWord:
    case ftBoolean: return 2;
    case ftInteger:
    case ftAutoInc:
    case ftDate:
    case ftTime: return 4;
    case ftLargeint:
    case ftFloat:
    case ftCurrency:
    case ftDateTime: return 8;
    case ftTimeStamp: return 16;
    case ftBCD:
    case ftFMTBcd: return 34;
    case ftGuid: return 39;
    case ftBytes:
    case ftVarBytes: return std::max(laenge, 0);
    default: return 0;
    }
}

} // namespace

bool TabellenStruktur(TVerbindung* verbindung, const QString& tabelle, QSqlRecord& satz,
                      QString& fehler) {
    satz.clear();
    fehler.clear();
    const QString name = NameSQL(verbindung, tabelle);
    // With no connection or an empty name Oeffnen is not reached and the reason is still empty, so
    // the text naming the table is filled in. When opening fails with a reason, that reason is
    // kept.
    if (!verbindung || name.isEmpty() || !verbindung->Oeffnen(fehler)) {
        if (fehler.isEmpty()) fehler = QStringLiteral("Keine gültige Tabelle: ") + tabelle;
        return false;
    }
    QSqlQuery abfrage(verbindung->Datenbank());
    // The condition is false for every row, so the result carries the columns and no data,
    // whatever the size of the table.
    if (!abfrage.exec(QStringLiteral("SELECT * FROM ") + name + QStringLiteral(" WHERE 1=2"))) {
        fehler = abfrage.lastError().text();
        return false;
    }
    satz = abfrage.record();
    if (!IstSQLite(verbindung)) return true;
    // SQLite reports no lengths and knows only its own type names: both are read from the
    // declared types.
    QSqlQuery info(verbindung->Datenbank());
    if (!info.exec(QStringLiteral("PRAGMA table_info(") + name + u')')) return true;
    // Captures the first number after an opening bracket: "VARCHAR(40)" gives 40, "DECIMAL(10,2)"
    // gives 10, and "INTEGER" has no match and keeps its length.
    static const QRegularExpression laenge(QStringLiteral("\\(\\s*(\\d+)"));
    while (info.next()) {
        const int i = satz.indexOf(info.value(1).toString());
        if (i < 0) continue;
        // Upper case because the tests below respect case. Their order decides when several match:
        // a type "CHARINT" becomes a whole number, as INT is tested before CHAR.
        const QString typ = info.value(2).toString().toUpper();
        // This is a copy of the field, so the changes count only after the replace at the end of
        // the loop. A type that matches no test, such as "NUMERIC(10,2)", keeps the driver's kind
        // but still gets length 10.
        QSqlField feld = satz.field(i);
        // The kind by SQLite's affinity rules, in their order.
        if (typ.contains(QStringLiteral("INT")))
            feld.setMetaType(QMetaType(QMetaType::LongLong));
        else if (typ.contains(QStringLiteral("CHAR")) || typ.contains(QStringLiteral("CLOB")) ||
                 typ.contains(QStringLiteral("TEXT")))
            feld.setMetaType(QMetaType(QMetaType::QString));
        else if (typ.contains(QStringLiteral("BLOB")))
            feld.setMetaType(QMetaType(QMetaType::QByteArray));
        else if (typ.contains(QStringLiteral("REAL")) || typ.contains(QStringLiteral("FLOA")) ||
                 typ.contains(QStringLiteral("DOUB")))
            feld.setMetaType(QMetaType(QMetaType::Double));
        const QRegularExpressionMatch m = laenge.match(typ);
        if (m.hasMatch()) feld.setLength(m.captured(1).toInt());
        satz.replace(i, feld);
    }
    return true;
}

qint64 TabellenSatzanzahl(TVerbindung* verbindung, const QString& tabelle) {
    const QString name = NameSQL(verbindung, tabelle);
    QString fehler;
    if (!verbindung || name.isEmpty() || !verbindung->Oeffnen(fehler)) return -1;
    QSqlQuery abfrage(verbindung->Datenbank());
    // A refused statement and a missing result row both give -1, which keeps a failure apart from
    // the 0 of an empty table.
    if (!abfrage.exec(QStringLiteral("SELECT COUNT(*) FROM ") + name) || !abfrage.next())
        return -1;
    return abfrage.value(0).toLongLong();
}

QList<TFeldInfo> FeldInfos(const QSqlRecord& struktur) {
    QList<TFeldInfo> felder;
    for (int i = 0; i < struktur.count(); ++i) {
        const QSqlField feld = struktur.field(i);
        const TFieldType typ = FeldTypVonSqlFeld(feld);
        TFeldInfo info;
        info.Nr = i + 1;
        info.Name = feld.name();
        info.Typ = FeldTypName(int(typ));
        // The generated field is tested first, so it shows "AutoWert" even if the batch copy
        // leaves it out. Both labels replace the displayed type alone; the bytes below still come
        // from the field's real type.
        if (feld.isAutoValue())
            info.Typ = QStringLiteral("AutoWert");
        else if (!FeldKopierbar(feld.name()))
            info.Typ = QStringLiteral("TIMESTAMP");
        // Qt reports a negative length when it is not known; as 0 it shows cleanly and gives a
        // text field 0 bytes.
        info.Laenge = std::max(feld.length(), 0);
        info.Bytes = FeldBytes(typ, info.Laenge);
        felder.append(info);
    }
    return felder;
}

int SatzLaenge(const QList<TFeldInfo>& felder) {
    int summe = 0;
    // Fields whose size FeldBytes gives as 0 add nothing. An integer and a text of length 40 make
    // 4 + 41 = 45.
    for (const TFeldInfo& f : felder) summe += f.Bytes;
    return summe;
}

QString FbeName(const QString& tabelle) {
    QString name = tabelle;
    const qsizetype punkt = name.lastIndexOf(u'.');
    // Cuts at the last dot, so "kunden.dbf" becomes "kunden". A dot in first place is left alone,
    // since cutting there would leave an empty name.
    if (punkt > 0) name = name.left(punkt);
    return HomeVerzeichnis() + FeldnameBereinigen(name) + QStringLiteral(".FBE");
}

QStringList FbeZeilen(const QString& produkt, const QString& datum, const QString& alias,
                      const QString& tabelle, qint64 saetze, const QList<TFeldInfo>& felder) {
    QStringList z;
    z << QStringLiteral("Verfahren:  ") + produkt << QString()
      << QStringLiteral("Datum:      ") + datum
      << QStringLiteral("Struktur von: ") + alias + u'-' + tabelle + QStringLiteral(" Sätze: ") +
             QString::number(saetze)
      << QString();
    z << QStringLiteral("Nr. ").rightJustified(5) + QStringLiteral("Feldname").rightJustified(30) +
             QStringLiteral("Feldtyp").rightJustified(15) +
             QStringLiteral("Länge").rightJustified(10) +
             QStringLiteral("Byte").rightJustified(10) + QStringLiteral("Bemerkung")
      << QString();
    // The padded columns end at 70 characters (5 + 30 + 15 + 10 + 10), then come two blanks and
    // the description. Padding does not cut, so a name over 30 characters pushes the rest of its
    // line to the right.
    for (const TFeldInfo& f : felder)
        z << QString::number(f.Nr).rightJustified(5) + f.Name.rightJustified(30) +
                 f.Typ.rightJustified(15) + QString::number(f.Laenge).rightJustified(10) +
                 QString::number(f.Bytes).rightJustified(10) + QStringLiteral("  ") +
                 f.Beschreibung;
    return z;
}

QString FbeFehlerText(const QString& datei, const QString& grund) {
    return QStringLiteral("Bemerkungsdatei ") + datei + QStringLiteral("\r\n") +
           QStringLiteral(" kann nicht erstellt werden") + QStringLiteral("\r\n") +
           QStringLiteral("Fehler: ") + grund;
}

namespace {

// A text as an SQL literal: in single quotes, every inner single quote doubled.
QString Literal(const QString& text) {
    QString t = text;
    // The inner quotes are doubled before the outer ones are added, or the outer ones would be
    // doubled too: Tag's becomes 'Tag''s'.
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

} // namespace

QString OracleBeschreibungSQL(const TVerbindung* verbindung, const QString& tabelle,
                              const QString& feld, const QString& beschreibung) {
    const QString t = NameSQL(verbindung, tabelle), f = NameSQL(verbindung, feld);
    // An empty result means there is no statement to run, so a caller tests for it before
    // executing.
    if (t.isEmpty() || f.isEmpty()) return {};
    return QStringLiteral("COMMENT ON COLUMN ") + t + u'.' + f + QStringLiteral(" IS ") +
           Literal(beschreibung);
}

QString SQLServerBeschreibungSQL(bool aendern, const QString& tabelle, const QString& feld,
                                 const QString& beschreibung) {
    // SQL Server refuses to add a property that exists and to update one that does not, so aendern
    // has to match the column's state. Table and field go in as string values, not as identifiers,
    // which is why they pass through Literal. The schema is an argument of its own, so a dbo
    // prefix is taken off the table name.
    return QStringLiteral("EXEC sys.") +
           (aendern ? QStringLiteral("sp_updateextendedproperty")
                    : QStringLiteral("sp_addextendedproperty")) +
           QStringLiteral(" @name=N'MS_Description', @value=N") + Literal(beschreibung) +
           QStringLiteral(", @level0type=N'SCHEMA', @level0name=N'dbo', @level1type=N'TABLE', "
                          "@level1name=N") +
           Literal(DboPraefixEntfernen(tabelle)) +
           QStringLiteral(", @level2type=N'COLUMN', @level2name=N") + Literal(feld);
}
