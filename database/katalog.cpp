/*
 * Reads tables, views, fields, indexes, row counts and descriptions from the catalog of the
 * connected database. The functions ending in SQL only build a statement for a connection kind,
 * its lines in zeilen and the values for the "?" marks in werte, in the same order; empty lines
 * mean that there is no statement for that kind. The reading functions open the connection, run
 * such a statement and otherwise fall back on a test query or on what the Qt driver reports. Views
 * travel with a leading "|" from ADOTabellenListe to ADOSchemaBaumFuellen, which turns the mark
 * into a flag.
 */
#include "katalog.h"

#include "aliasregister.h"
#include "datenmengenwerkzeuge.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "sqlnamen.h"
#include "werkzeuge.h"

#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <memory>

namespace {

// The connection of an alias, or a temporary one when the alias is a connection text.
struct TKatalogVerbindung {
    TVerbindung* v = nullptr;
    std::unique_ptr<TVerbindung> temporaer;
    explicit TKatalogVerbindung(const QString& alias) {
        // A known alias wins; only an unknown one containing "=" is read as a connection text. The
        // temporary connection is destroyed with this object, so queries on it must end earlier,
        // which the functions below ensure by declaring the query after it.
        v = ADOAliasVerbindung(alias);
        if (!v && alias.contains(u'=')) {
            temporaer = VerbindungAusText(alias, QString());
            v = temporaer.get();
        }
    }
    bool Offen() const {
        QString fehler;
        // Opens the connection as a side effect. The error text is dropped, so callers learn only
        // that no usable connection exists.
        return v && v->Oeffnen(fehler);
    }
};

// Prepares, binds and runs the statement; false on any error.
bool Ausfuehren(QSqlQuery& q, const TKatalogAbfrage& a) {
    // Joining with line breaks keeps the parts apart, as many of them end without a blank. An
    // empty statement counts as a failure and never reaches the driver.
    if (a.zeilen.isEmpty() || !q.prepare(a.zeilen.join(u'\n'))) return false;
    // Values are bound by position, so their order in werte must be that of the "?" marks.
    for (const QVariant& w : a.werte) q.addBindValue(w);
    return q.exec();
}

// "name=value|" for every column of the current row.
QString IndexZeile(const QSqlRecord& satz) {
    QString zeile;
    for (int i = 0; i < satz.count(); ++i)
        zeile += satz.fieldName(i) + u'=' + satz.value(i).toString().trimmed() + u'|';
    return zeile;
}

// The table name as the catalogs of SQL Server and Oracle keep it.
QString KatalogTabellenname(const QString& tabelle) {
    // Upper case matters for Oracle, which stores unquoted names that way and compares catalog
    // texts exactly.
    return TabellenNameAusDatei(DboPraefixEntfernen(tabelle)).toUpper();
}

// Every field of the comma list in the table's record (names compared without case).
bool FelderImSatz(TVerbindung* v, const QString& tabelle, const QString& felder) {
    QString fehler;
    if (!v || tabelle.isEmpty() || !v->Oeffnen(fehler)) return false;
    const QSqlRecord satz = v->Datenbank().record(TabellennameOhneSchema(tabelle));
    // An empty record means that the driver does not know the table, so no field can be confirmed.
    if (satz.isEmpty()) return false;
    for (const QString& f : felder.split(u',')) {
        bool gefunden = false;
        for (int i = 0; i < satz.count() && !gefunden; ++i)
            gefunden = satz.fieldName(i).compare(TabellennameOhneSchema(f.trimmed()),
                                                 Qt::CaseInsensitive) == 0;
        if (!gefunden) return false;
    }
    return true;
}

} // namespace

TKatalogAbfrage TabellenListeSQL(TADOConnectionType art, bool sichten) {
    // SQL Server delivers tables and views in one result and ignores `sichten`; the reader tells
    // them apart by the third column, the type.
    if (art == ctMSSqlServer)
        return {{QStringLiteral("select name, user_name(uid), type from sysobjects where  (type='U') "
                                "or  (type='V')"),
                 QStringLiteral("ORDER BY name")},
                {}};
    if (art != ctOracle) return {};
    // Oracle needs one statement for tables and one for views. Both leave out names containing "$"
    // and read the user_ catalogs, which cover only the schema of the logged-in user.
    if (!sichten)
        return {{QStringLiteral("Select TABLE_NAME"), QStringLiteral("from user_tables"),
                 QStringLiteral("WHERE (TABLE_NAME NOT LIKE '%$%')"),
                 QStringLiteral(" AND (TABLESPACE_NAME <> 'SYSAUX')"), QStringLiteral("ORDER BY TABLE_NAME")},
                {}};
    return {{QStringLiteral("Select VIEW_NAME from USER_VIEWS"),
             QStringLiteral("WHERE (VIEW_NAME NOT LIKE '%$%')"),
             QStringLiteral(" AND (VIEW_NAME  NOT LIKE '%MVIEW%')"), QStringLiteral("ORDER BY VIEW_NAME")},
            {}};
}

TKatalogAbfrage FeldlisteSQL(TADOConnectionType art, const QString& tabelle) {
    const QString name = KatalogTabellenname(tabelle);
    if (art == ctMSSqlServer)
        return {{QStringLiteral("SELECT  COLUMN_NAME"), QStringLiteral("FROM INFORMATION_SCHEMA.Columns"),
                 QStringLiteral("WHERE TABLE_NAME = ?")},
                {TabellennameOhneSchema(name)}};
    // user_tab_cols also lists hidden columns, which user_tab_columns would leave out.
    if (art == ctOracle)
        return {{QStringLiteral("Select COLUMN_NAME"), QStringLiteral("from user_tab_cols"),
                 QStringLiteral("where TABLE_NAME = ?")},
                {name}};
    return {};
}

TKatalogAbfrage FeldAnzahlSQL(TADOConnectionType art, const QString& tabelle, const QString& feld) {
    const QString name = KatalogTabellenname(tabelle);
    // Drops a table prefix: "Kunden.Ort" gives "ORT". Without a dot indexOf returns -1, so the cut
    // starts at 0 and the whole name stays.
    const QString f = feld.mid(feld.indexOf(u'.') + 1).toUpper();
    if (art == ctMSSqlServer)
        return {{QStringLiteral("Select count(COLUMN_NAME)"), QStringLiteral("FROM INFORMATION_SCHEMA.Columns"),
                 QStringLiteral("where (TABLE_NAME = ?)"), QStringLiteral("and (COLUMN_NAME=?)")},
                {name, f}};
    if (art == ctOracle)
        return {{QStringLiteral("Select count(COLUMN_NAME)"), QStringLiteral("from user_tab_cols"),
                 QStringLiteral("where (TABLE_NAME=?)"), QStringLiteral("and (COLUMN_NAME=?)")},
                {name, f}};
    return {};
}

TKatalogAbfrage IndexListeSQL(TADOConnectionType art, const QString& tabelle) {
    switch (art) {
    case ctMSSqlServer:
        // One row for each index, without its columns. index_id 0 is the heap of a table without a
        // clustered index and therefore no index. OBJECT_ID gives null for an unknown table, which
        // results in no rows.
        return {{QStringLiteral("SELECT i.name AS index_name"), QStringLiteral(",i.type_desc"),
                 QStringLiteral(",is_unique"), QStringLiteral(",ds.type_desc AS filegroup_or_partition_scheme"),
                 QStringLiteral(",ds.name AS filegroup_or_partition_scheme_name"),
                 QStringLiteral(",ignore_dup_key"), QStringLiteral(",is_primary_key"),
                 QStringLiteral(",is_unique_constraint"), QStringLiteral(",fill_factor"),
                 QStringLiteral(",is_padded"), QStringLiteral(",is_disabled"),
                 QStringLiteral(",allow_row_locks"), QStringLiteral(",allow_page_locks"),
                 QStringLiteral("FROM sys.indexes AS i"),
                 QStringLiteral("INNER JOIN sys.data_spaces AS ds ON i.data_space_id = ds.data_space_id"),
                 QStringLiteral("WHERE is_hypothetical = 0 AND i.index_id <> 0"),
                 QStringLiteral("AND i.object_id = OBJECT_ID(?)")},
                {tabelle}};
    case ctOracle:
        // One row for each column of an index. The outer joins "(+)" keep ordinary columns, which
        // have no entry among the expressions; without them only function-based indexes would
        // appear. The table name is bound as passed, so it must have the case the catalog uses.
        return {{QStringLiteral("select i.index_name, i.uniqueness, c.column_name, f.column_expression"),
                 QStringLiteral("from all_ind_columns c, all_indexes i, all_IND_EXPRESSIONS f"),
                 QStringLiteral("where "), QStringLiteral("i.table_name = ?"),
                 QStringLiteral("and i.index_name = c.index_name"), QStringLiteral("and i.owner = c.indeX_owner"),
                 QStringLiteral("and c.index_owner = f.index_owner(+)"),
                 QStringLiteral("and c.index_name = f.index_name(+)"),
                 QStringLiteral("and c.table_owner = f.table_owner(+)"),
                 QStringLiteral("and c.table_name = f.table_name(+)"),
                 QStringLiteral("and c.column_position = f.column_position(+)"),
                 QStringLiteral("order by i.index_name, c.column_position")},
                {tabelle}};
    case ctSQLite:
        return {{QStringLiteral("SELECT il.name AS index_name, il.\"unique\" AS is_unique, ii.name AS column_name"),
                 QStringLiteral("FROM pragma_index_list(?) AS il, pragma_index_info(il.name) AS ii"),
                 QStringLiteral("ORDER BY il.name, ii.seqno")},
                {tabelle}};
    case ctMySQL:
        // NON_UNIQUE has the opposite sense of is_unique in other results: 0 marks a unique index.
        // DATABASE() keeps out tables of the same name in other databases.
        return {{QStringLiteral("SELECT INDEX_NAME AS index_name, NON_UNIQUE AS non_unique, COLUMN_NAME AS column_name"),
                 QStringLiteral("FROM information_schema.STATISTICS"),
                 QStringLiteral("WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"),
                 QStringLiteral("ORDER BY INDEX_NAME, SEQ_IN_INDEX")},
                {tabelle}};
    case ctPostgreSQL:
        // PostgreSQL returns the complete CREATE INDEX text in one row for each index instead of a
        // row for each column.
        return {{QStringLiteral("SELECT indexname AS index_name, indexdef AS index_definition"),
                 QStringLiteral("FROM pg_indexes WHERE tablename = ?"), QStringLiteral("ORDER BY indexname")},
                {tabelle}};
    case ctFirebird:
        // The system tables of Firebird pad names with blanks, hence the TRIM around the names in
        // the result.
        return {{QStringLiteral("SELECT TRIM(i.RDB$INDEX_NAME) AS INDEX_NAME, i.RDB$UNIQUE_FLAG AS UNIQUE_FLAG,"),
                 QStringLiteral("TRIM(s.RDB$FIELD_NAME) AS COLUMN_NAME"),
                 QStringLiteral("FROM RDB$INDICES i JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME"),
                 QStringLiteral("WHERE i.RDB$RELATION_NAME = ?"),
                 QStringLiteral("ORDER BY i.RDB$INDEX_NAME, s.RDB$FIELD_POSITION")},
                {tabelle}};
    default: return {};
    }
}

TKatalogAbfrage ZeilenStatistikSQL(TADOConnectionType art, const QString& tabelle) {
    if (art == ctMSSqlServer)
        return {{QStringLiteral("SELECT rows FROM sysindexes WHERE id = OBJECT_ID(?) AND (indid < 2)")}, {tabelle}};
    if (art == ctOracle)
        return {{QStringLiteral("SELECT NUM_ROWS FROM ALL_TABLES WHERE TABLE_NAME = ?")}, {tabelle.toUpper()}};
    return {};
}

QStringList ADOTabellenListe(TVerbindung* v) {
    QStringList liste;
    QString fehler;
    if (!v || !v->Oeffnen(fehler)) return liste;
    const TADOConnectionType art = ADOVerbindungsTyp(v);
    if (art == ctMSSqlServer || art == ctOracle) {
        QSqlQuery q(v->Datenbank());
        // The second pass exists for Oracle alone and reads the views.
        for (int pass = 0; pass < (art == ctOracle ? 2 : 1); ++pass) {
            const TKatalogAbfrage a = TabellenListeSQL(art, pass == 1);
            ProtokollListe(QStringLiteral("ADOTabellenListe "), a.zeilen);
            if (!Ausfuehren(q, a)) {
                if (Entwicklerbetrieb)
                    ProtokollListe(QStringLiteral("ADOTabellenListe "),
                                   QStringList{q.lastError().text()} + a.zeilen);
                // Names read in an earlier pass are kept, so a failure on the views still leaves
                // the tables in the list.
                break;
            }
            while (q.next()) {
                QString name = q.value(0).toString();
                // The type is trimmed because sysobjects stores it as char(2), so a view arrives
                // as "V" and a blank.
                const bool sicht = art == ctOracle ? pass == 1
                                                   : q.value(2).toString().trimmed().toUpper() == u"V";
                liste.append(sicht ? u'|' + name : name);
            }
        }
    }
    // Serves the other database kinds and also a catalog statement that failed or returned no
    // names. The driver's views get the same "|" mark, so callers need not know which way was
    // taken.
    if (liste.isEmpty()) {
        const QSqlDatabase db = v->Datenbank();
        liste = db.tables(QSql::Tables);
        for (const QString& sicht : db.tables(QSql::Views)) liste.append(u'|' + sicht);
    }
    // Runs after both ways, as the driver's list has not passed the name conditions of the catalog
    // statements.
    if (art == ctOracle) OracleSystemnamenEntfernen(liste);
    return liste;
}

// Tries three sources in turn and returns the first that answers: the catalog statement, the
// columns of a query without rows, and the driver's record of the table. An empty list means that
// none of them knew the table or that the connection could not be opened.
QStringList ADOFeldliste(const QString& alias, const QString& tabelle) {
    QStringList liste;
    const TKatalogVerbindung k(alias);
    if (!k.Offen()) return liste;
    QSqlQuery q(k.v->Datenbank());
    const TKatalogAbfrage a = FeldlisteSQL(ADOVerbindungsTyp(k.v), tabelle);
    if (!a.zeilen.isEmpty()) {
        if (Ausfuehren(q, a))
            while (q.next()) liste.append(q.value(0).toString());
        else
            ProtokollListe(QStringLiteral("ADOFeldliste"), a.zeilen);
        // A statement that ran but found nothing does not end the search, as the name may still be
        // readable by the query below.
        if (!liste.isEmpty()) return liste;
    }
    // The condition 1=2 is never true, so the server returns no rows but still describes the
    // columns of the result.
    const QStringList struktur = {QStringLiteral("Select * from ") + AliasNameSQL(alias, tabelle),
                                  QStringLiteral("where 1=2")};
    if (Ausfuehren(q, {struktur, {}})) {
        const QSqlRecord satz = q.record();
        for (int i = 0; i < satz.count(); ++i) liste.append(satz.fieldName(i));
        return liste;
    }
    ProtokollListe(QStringLiteral("ADOFeldliste"), struktur);
    const QSqlRecord satz = k.v->Datenbank().record(TabellennameOhneSchema(tabelle));
    for (int i = 0; i < satz.count(); ++i) liste.append(satz.fieldName(i));
    return liste;
}

// Tests the fields by opening a query without rows; the exception of a failed Open is the answer
// "no" and is not passed on. `felder` is a comma list and is split at each comma, so it must hold
// plain names and no expressions with commas of their own.
bool FelderAbfragbar(const QString& alias, const QString& tabelle, const QString& felder) {
    TDatenmenge struktur(TDatenmengenArt::Abfrage, QStringLiteral("Feldtest"));
    ADOQueryAliasZuweisen(&struktur, alias);
    struktur.SQL = {QStringLiteral("SELECT ") + AliasNameSQL(alias, felder),
                    QStringLiteral(" FROM ") + AliasTabellennameSQL(alias, tabelle),
                    QStringLiteral(" WHERE  (1=2) ")};
    try {
        struktur.Open();
    } catch (const EDatenbankFehler&) {
        return false;
    }
    // SQLite reads a quoted name it does not know as a text: the columns must be the fields
    // asked for, and on SQLite the table's own.
    for (const QString& feld : felder.split(u','))
        if (!struktur.FeldNamen().contains(TabellennameOhneSchema(feld.trimmed()), Qt::CaseInsensitive))
            return false;
    // Elsewhere an unknown column already makes Open fail, so the additional lookup in the table's
    // record is made for SQLite only.
    return !IstSQLite(struktur.Connection) || FelderImSatz(struktur.Connection, tabelle, felder);
}

bool ADOFeldVorhanden(const QString& alias, const QString& tabelle, const QString& feld) {
    if (alias.isEmpty() || tabelle.isEmpty() || feld.isEmpty()) return false;
    const TKatalogVerbindung k(alias);
    const TKatalogAbfrage a = FeldAnzahlSQL(ADOVerbindungsTyp(k.v), tabelle, feld);
    if (!a.zeilen.isEmpty() && k.Offen()) {
        QSqlQuery q(k.v->Datenbank());
        // Once the catalog has delivered its count, the answer is final, even for 0. Only a kind
        // without a statement, a closed connection or a failed statement leads to the test query
        // below.
        if (Ausfuehren(q, a) && q.next()) return q.value(0).toInt() == 1;
    }
    // The test query names its table itself, so the field is passed without its prefix; its case
    // stays as given.
    const QString f = feld.mid(feld.indexOf(u'.') + 1);
    if (FelderAbfragbar(alias, tabelle, f)) return true;
    // This text is put together for the protocol only and is not executed.
    ProtokollListe(QStringLiteral("Fehler bei ADOFeldVorhanden "),
                   {QStringLiteral("Select ") + AliasNameSQL(alias, f) + QStringLiteral(" FROM ") +
                        AliasNameSQL(alias, tabelle),
                    QStringLiteral("WHERE  (1=2) ")});
    return false;
}

// Appends to `zeilen` without clearing it, so a caller that wants only this table's indexes must
// pass an empty list.
void ADOIndexListe(const QString& alias, const QString& tabelle, QStringList& zeilen) {
    if (alias.isEmpty() || tabelle.isEmpty()) return;
    SanduhrAn();
    const TKatalogVerbindung k(alias);
    if (k.Offen()) {
        QSqlQuery q(k.v->Datenbank());
        const TKatalogAbfrage a = IndexListeSQL(ADOVerbindungsTyp(k.v), tabelle);
        // Set by the first row read, not by a successful statement, so an empty result also leads
        // to the driver's primary key.
        bool gelesen = false;
        if (!a.zeilen.isEmpty()) {
            if (Ausfuehren(q, a)) {
                while (q.next()) {
                    zeilen.append(IndexZeile(q.record()));
                    gelesen = true;
                }
            } else {
                ProtokollListe(QStringLiteral("ADOIndexListe"), a.zeilen);
            }
        }
        if (!gelesen) {
            // The driver's own index: the primary key.
            const QSqlIndex index = k.v->Datenbank().primaryIndex(tabelle);
            for (int i = 0; i < index.count(); ++i)
                zeilen.append(QStringLiteral("index_name=") + index.name() +
                              QStringLiteral("|column_name=") + index.fieldName(i) + u'|');
        }
    }
    SanduhrAus();
}

Integer ZeilenAnzahl(TDatenmenge* d, const QString& alias, const QString& tabelle, Integer schnell) {
    // The result -1 means "unknown" and must be kept apart from 0, an empty table. Unlike
    // ADOFeldliste, no temporary connection is made here, so an alias that ADOAliasVerbindung does
    // not resolve also gives -1.
    if (alias.isEmpty() || tabelle.isEmpty()) return -1;
    TVerbindung* v = ADOAliasVerbindung(alias);
    if (!v) return -1;
    TDatenmenge zaehler(TDatenmengenArt::Abfrage, QStringLiteral("Zeilenanzahl"));
    ADOQueryAliasZuweisen(&zaehler, alias);
    ADOLeseVorgaben(&zaehler);
    const bool gefiltert = d && !d->Filter.trimmed().isEmpty();
    const TADOConnectionType art = ADOVerbindungsTyp(v);
    TKatalogAbfrage a;
    // The statistics of SQL Server and Oracle, never for a filtered dataset.
    if (schnell >= 0 && !gefiltert) a = ZeilenStatistikSQL(art, tabelle);
    TKatalogAbfrage zaehlen{{QStringLiteral("Select Count(*) from ") + AliasNameSQL(alias, tabelle)}, {}};
    if (gefiltert) {
        zaehlen.zeilen[0] += QStringLiteral(" WHERE ") + d->Filter;
        // The condition is part of the statement text, so the values for its "?" marks have to
        // come along in the same order.
        zaehlen.werte = d->FilterWerte;
    }
    // The statistics are tried first and the real count second. An empty statement is skipped, and
    // one that fails or returns no row lets the next one run.
    for (const TKatalogAbfrage& versuch : {a, zaehlen}) {
        if (versuch.zeilen.isEmpty()) continue;
        zaehler.Close();
        zaehler.SQL = versuch.zeilen;
        // The filter text is already in the SQL where it is needed; FilterWerte only carries the
        // values to bind.
        zaehler.Filter.clear();
        zaehler.FilterWerte = versuch.werte;
        try {
            zaehler.Open();
            if (!zaehler.IsEmpty()) return Integer(zaehler.Record().value(0).toLongLong());
        } catch (const EDatenbankFehler& e) {
            // An error is shown and reported, but the loop goes on, so the count can still succeed
            // after failed statistics.
            DatenbankFehlerZeigen(e.Message());
            DataSetFehlerMelden(&zaehler, e.Message());
        }
    }
    return -1;
}

Integer TabellenZeilenAnzahl(TDatenmenge* d, const QString& alias, const QString& tabelle) {
    // Passing 0 permits the statistics, so on SQL Server and Oracle the number for an unfiltered
    // dataset may be an estimate.
    return ZeilenAnzahl(d, alias, tabelle, 0);
}

QList<TSchemaKnoten> ADOSchemaBaumFuellen(TVerbindung* v) {
    QList<TSchemaKnoten> baum;
    SanduhrAn();
    StatusAnzeigen(QStringLiteral("Tabellen werden ausgelesen, bitte warten..."));
    const bool oracle = IstOracle(v);
    for (const QString& eintrag : ADOTabellenListe(v)) {
        const bool sicht = eintrag.startsWith(u'|');
        // The mark is removed before sorting; otherwise all views would stand together instead of
        // among the tables by name.
        const QString name = sicht ? eintrag.mid(1) : eintrag;
        if (oracle && IstOracleSystemname(name)) continue;
        // The children stay empty here. TabellenFelderInBaum fills them for a single node, which
        // avoids reading the fields of every table at once.
        baum.append({name, sicht, {}});
    }
    std::sort(baum.begin(), baum.end(), [](const TSchemaKnoten& a, const TSchemaKnoten& b) {
        return QString::localeAwareCompare(a.Name, b.Name) < 0;
    });
    SanduhrAus();
    return baum;
}

bool TabellenFelderInBaum(TSchemaKnoten& knoten, TVerbindung* v) {
    // A filled node is not read again, so repeated calls add no duplicates. False therefore means
    // "nothing added" and does not by itself signal an error.
    if (!v || !knoten.Kinder.isEmpty()) return false;
    SanduhrAn();
    // The connection's own name resolves to it; a connection not listed gives its text.
    const QString alias = ADOAliasVerbindung(v->Name) == v ? v->Name : v->ConnectionString;
    for (const QString& feld : ADOFeldliste(alias, TabellenNameAusDatei(knoten.Name)))
        knoten.Kinder.append({feld, false, {}});
    SanduhrAus();
    // A node without fields stays empty, and the next call tries to read it again.
    return !knoten.Kinder.isEmpty();
}

TKatalogAbfrage OracleFeldBeschreibungSQL(const QString& tabelle) {
    // TABLE_NAME and COLUMN_NAME stand without a prefix because Oracle forbids a qualifier on
    // columns named in USING.
    return {{QStringLiteral("select "),
             QStringLiteral("K.COLUMN_ID, COLUMN_NAME,K.NULLABLE, K.DATA_TYPE , K.DATA_LENGTH,K.DATA_PRECISION,"
                            "K.DATA_SCALE,C.COMMENTS"),
             QStringLiteral("from user_col_comments C join user_tab_cols K"),
             QStringLiteral("using(TABLE_NAME,COLUMN_NAME)"), QStringLiteral("where table_name =  ?"),
             QStringLiteral("order by TABLE_NAME, K.COLUMN_ID")},
            {tabelle.toUpper()}};
}

TKatalogAbfrage SQLServerTabellenBeschreibungSQL(const QString& tabelle) {
    // The LEFT JOIN keeps a table without a description, with null as its text; for that the
    // property conditions must stay in ON and not move to WHERE. minor_id 0 means the table
    // itself. The join to the columns repeats the row for each column, and Distinct folds these
    // into one.
    return {{QStringLiteral("Select Distinct TableName = tbl.table_name,TableDescription = prop.value"),
             QStringLiteral("FROM information_schema.tables tbl INNER JOIN information_schema.columns col"),
             QStringLiteral("ON col.table_name = tbl.table_name LEFT JOIN sys.extended_properties prop"),
             QStringLiteral("ON prop.major_id = object_id(tbl.table_schema+'.'+tbl.table_name)"),
             QStringLiteral("AND prop.minor_id = 0 AND prop.name = 'MS_Description'"),
             QStringLiteral("WHERE (tbl.table_type = 'base table') AND (tbl.table_name=?)")},
            {tabelle}};
}

TKatalogAbfrage SQLServerFeldBeschreibungSQL(const QString& tabelle) {
    // For a column's property minor_id is the column_id, which links the text to its field. The
    // inner join returns only fields that have a description.
    return {{QStringLiteral("SELECT T1.OBJECT_ID, T2.minor_id, T1.Name, T2.Name, C.Name as Feldname, T2.value "
                            "as Feldbeschreibung"),
             QStringLiteral("FROM sys.tables as T1 INNER JOIN sys.extended_properties as T2"),
             QStringLiteral("on T1.OBJECT_ID = t2.major_id INNER JOIN sys.columns as C"),
             QStringLiteral("on t1.OBJECT_ID = c.OBJECT_ID and t2.minor_id = c.column_id"),
             QStringLiteral("WHERE(T2.minor_id <> 0 and T2.NAME = 'MS_Description')"),
             QStringLiteral("and (T1.Name = ?)")},
            {tabelle}};
}

namespace {

// Loads a description statement into the caller's query and opens it; false (the statement
// to the protocol under `name`, the error shown to developers) when it fails.
bool BeschreibungLaden(const QString& name, const QString& alias, TDatenmenge* abfrage,
                       const TKatalogAbfrage& a, bool mitZeile) {
    // The caller's dataset is closed before its connection and statement change, and its old
    // filter is cleared so that it cannot narrow the new result. On success it stays open for the
    // caller to read.
    abfrage->Close();
    ADOQueryAliasZuweisen(abfrage, alias);
    abfrage->SQL = a.zeilen;
    abfrage->Filter.clear();
    abfrage->FilterWerte = a.werte;
    try {
        abfrage->Open();
        // With `mitZeile` an empty result counts as a failure and is logged like an error, though
        // the dataset is then still open.
        if (!mitZeile || !abfrage->IsEmpty()) return true;
    } catch (const EDatenbankFehler& e) {
        if (Entwicklerbetrieb) DatenbankFehlerZeigen(e.Message());
    }
    ProtokollListe(name, a.zeilen);
    return false;
}

} // namespace

bool ORACLE_FeldBeschreibung(const QString& alias, TDatenmenge* abfrage, const QString& tabelle) {
    if (!abfrage || tabelle.isEmpty() || !IstOracle(ADOAliasVerbindung(alias))) return false;
    // A table has at least one column, so a result without rows means that the user's schema has
    // no such table; hence the row is required.
    return BeschreibungLaden(QStringLiteral("ORACLE_FeldBeschreibung abfragen"), alias, abfrage,
                             OracleFeldBeschreibungSQL(tabelle), true);
}

bool SQLServer_TabellenBeschreibung(const QString& alias, TDatenmenge* abfrage, const QString& tabelle) {
    if (!abfrage || tabelle.isEmpty() || !IstSQLServer(ADOAliasVerbindung(alias))) return false;
    // No row is required, so true says only that the statement ran; the caller must test for an
    // empty result.
    return BeschreibungLaden(QStringLiteral("SQLServer_TabellenBeschreibung"), alias, abfrage,
                             SQLServerTabellenBeschreibungSQL(tabelle), false);
}

bool SQLServer_FeldBeschreibung(const QString& alias, TDatenmenge* abfrage, const QString& tabelle) {
    if (!abfrage || tabelle.isEmpty() || !IstSQLServer(ADOAliasVerbindung(alias))) return false;
    // Fields without descriptions give no rows, which is a normal result and must not count as a
    // failure.
    return BeschreibungLaden(QStringLiteral("SQLServer_FeldBeschreibung"), alias, abfrage,
                             SQLServerFeldBeschreibungSQL(tabelle), false);
}
