/*
 * Decides which kind of database a connection leads to, and derives from it a display name, a
 * dialect number and yes/no answers. Texts with our own prefix are judged by their Qt driver;
 * other texts go through a row of substring tests in which the first hit counts. For those other
 * texts several yes/no functions run their own test instead, so two can be true where the type
 * names just one kind. Nothing is kept between calls: the text is read anew, and the Firebird test
 * may also read ODBC ini files.
 */
#include "verbindungsarten.h"

#include "aliasregister.h"
#include "protokoll.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

bool Enthaelt(const QString& text, const char* teil) {
    return text.contains(QLatin1String(teil), Qt::CaseInsensitive);
}

bool EnthaeltEines(const QString& text, std::initializer_list<const char*> teile) {
    for (const char* t : teile)
        if (Enthaelt(text, t)) return true;
    return false;
}

// The value of `schluessel` in section `abschnitt` of an INI file (both case-insensitive).
QString IniWert(const QString& datei, const QString& abschnitt, const QString& schluessel) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream s(&f);
    bool drin = false;
    QString zeile;
    while (s.readLineInto(&zeile)) {
        const QString z = zeile.trimmed();
        if (z.startsWith(u'[')) {
            // Any line starting with "[" ends the section before; its name counts only if the line
            // also ends in "]".
            drin = z.endsWith(u']') &&
                   z.mid(1, z.size() - 2).trimmed().compare(abschnitt, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype gleich = z.indexOf(u'=');
        // "Dbname = srv:/a.gdb" gives "srv:/a.gdb". Only the first "=" splits, so a value may hold
        // more of them; `gleich > 0` skips lines without a key.
        if (drin && gleich > 0 &&
            z.left(gleich).trimmed().compare(schluessel, Qt::CaseInsensitive) == 0)
            return z.mid(gleich + 1).trimmed();
    }
    return {};
}

// Step 2 of the detection: the ODBC data source's database file is an old Firebird one.
bool FirebirdOdbc(const TVerbindung* v) {
    // The tests from here to `OdbcTyp` use `v` unchecked, so callers rule out null first. With
    // DSN=lager the section [lager] of the ODBC ini files is read; a Dbname such as srv:/lager.gdb
    // makes it Firebird.
    QString dsn = VerbindungsTextWert(v->Eigenschaften(), QStringLiteral("DSN"));
    if (dsn.isEmpty()) dsn = VerbindungsEigenschaftWert(v, QStringLiteral("Data Source"));
    return !dsn.isEmpty() && Enthaelt(OdbcDatenquellenWert(dsn, QStringLiteral("Dbname")), ".gdb");
}

bool OracleText(const TVerbindung* v) {
    return EnthaeltEines(v->TreiberText(), {"MSDAORA", "OraOLEDB", "Oracle", "XEClient"}) ||
           VerbindungsEigenschaftEnthaelt(v, QStringLiteral("Oracle"));
}

bool ExcelText(const TVerbindung* v) {
    return EnthaeltEines(v->TreiberText(), {"Excel", ".xls"});
}

bool AccessText(const TVerbindung* v) {
    const QString t = v->TreiberText();
    if (Enthaelt(t, "Microsoft.Jet.OLEDB.") && Enthaelt(t, "Extended Properties=\"\"")) return true;
    if (Enthaelt(t, "Microsoft.ACE.OLEDB")) return true;
    const QString erweitert = VerbindungsEigenschaftWert(v, QStringLiteral("Extended Properties"));
    if (EnthaeltEines(erweitert, {".mdb;", ".accdb;"})) return true;
    if (VerbindungsEigenschaftEnthaelt(v, QStringLiteral("ACCESS"))) return true;
    // The ";" belongs to the pattern: Data Source=C:/a.mdb;Mode=Read is found, while a text that
    // ends in a.mdb is not found by this test.
    return EnthaeltEines(t, {".mdb;", ".accdb;"});
}

bool SQLServerText(const TVerbindung* v) {
    return EnthaeltEines(v->TreiberText(), {"SQLOLEDB", "MSDASQL", "SQLNCLI"}) ||
           VerbindungsEigenschaftEnthaelt(v, QStringLiteral("SQL Server"));
}

bool MySQLText(const TVerbindung* v) {
    return Enthaelt(v->TreiberText(), "MYSQLOLEDB");
}

// The kind of an ODBC text: the kinds it names, else plain ODBC.
TADOConnectionType OdbcTyp(const TVerbindung* v) {
    // The order is that of the other programs' texts in `ADOVerbindungsTyp`. MySQL, Paradox and
    // dBase are not tested here, so a source that names only these stays ctODBC.
    if (FirebirdOdbc(v)) return ctFirebird;
    if (OracleText(v)) return ctOracle;
    if (ExcelText(v)) return ctExcel;
    if (AccessText(v)) return ctMSAccess;
    if (SQLServerText(v)) return ctMSSqlServer;
    return ctODBC;
}

} // namespace

TADOConnectionType ADOVerbindungsTyp(const TVerbindung* v) {
    if (!v) return ctDBUnknown;
    if (v->EigenerText()) {
        const QString treiber = v->QtTreiber();
        if (treiber == QStringLiteral("QSQLITE")) return ctSQLite;
        if (treiber == QStringLiteral("QPSQL")) return ctPostgreSQL;
        if (treiber == QStringLiteral("QMYSQL") || treiber == QStringLiteral("QMARIADB"))
            return ctMySQL;
        if (treiber == QStringLiteral("QIBASE")) return ctFirebird;
        // `EigenerText()` admits only six drivers, and five are handled above: what is left is
        // QODBC.
        return OdbcTyp(v);
    }
    // The other programs' texts, word for word: the first test that holds decides.
    if (FirebirdOdbc(v)) return ctFirebird;
    if (OracleText(v)) return ctOracle;
    // Excel must come before Access: Provider=Microsoft.ACE.OLEDB.12.0;Data Source=C:/a.xlsx
    // passes both tests and is ctExcel only because of the order.
    if (ExcelText(v)) return ctExcel;
    if (AccessText(v)) return ctMSAccess;
    if (SQLServerText(v)) return ctMSSqlServer;
    if (MySQLText(v)) return ctMySQL;
    const QString t = v->ConnectionString;
    // The rest is Paradox unless the text names dBase and not Paradox. Even an empty text without
    // added properties ends here, so ctDBUnknown comes only from a null pointer.
    if (Enthaelt(t, "Paradox") || !Enthaelt(t, "dBase")) return ctParadox;
    return ctDBase;
}

QString VerbindungsTypName(TADOConnectionType typ) {
    switch (typ) {
    case ctMSAccess: return QStringLiteral("MS-ACCESS");
    case ctMSSqlServer: return QStringLiteral("MS SQL-Server");
    case ctMySQL: return QStringLiteral("MySQL");
    case ctOracle: return QStringLiteral("ORACLE");
    case ctODBC: return QStringLiteral("ODBC-Verbindung");
    case ctExcel: return QStringLiteral("MS-Excel");
    case ctParadox: return QStringLiteral("Paradox");
    case ctDBase: return QStringLiteral("DBase");
    case ctFirebird: return QStringLiteral("Firebird");
    case ctSQLite: return QStringLiteral("SQLite");
    case ctPostgreSQL: return QStringLiteral("PostgreSQL");
    case ctDBUnknown: break;
    }
    return QStringLiteral("Sonstige Datenbank");
}

QString ADOVerbindungsTypName(const TVerbindung* v) {
    return VerbindungsTypName(ADOVerbindungsTyp(v));
}

// SQL Server and MySQL share 2, so the number does not tell them apart. Plain ODBC and the unknown
// type end at 0.
int SQLDialektVonTyp(TADOConnectionType typ) {
    switch (typ) {
    case ctMSAccess: return 5;
    case ctMSSqlServer:
    case ctMySQL: return 2;
    case ctOracle: return 6;
    case ctExcel: return 4;
    case ctParadox: return 7;
    case ctDBase: return 8;
    case ctFirebird: return 11;
    case ctSQLite: return 12;
    case ctPostgreSQL: return 13;
    case ctODBC:
    case ctDBUnknown: break;
    }
    return 0;
}

int SQLDialekt(const TVerbindung* v) {
    return SQLDialektVonTyp(ADOVerbindungsTyp(v));
}

// Our texts answer by their kind; the other programs' texts by the single test of each name.
bool IstFirebird(const TVerbindung* v) {
    if (!v) return false;
    return v->EigenerText() ? ADOVerbindungsTyp(v) == ctFirebird : FirebirdOdbc(v);
}

bool IstOracle(const TVerbindung* v) {
    if (!v) return false;
    return v->EigenerText() ? ADOVerbindungsTyp(v) == ctOracle : OracleText(v);
}

bool IstExcel(const TVerbindung* v) {
    if (!v) return false;
    return v->EigenerText() ? ADOVerbindungsTyp(v) == ctExcel : ExcelText(v);
}

bool IstAccess(const TVerbindung* v) {
    if (!v) return false;
    return v->EigenerText() ? ADOVerbindungsTyp(v) == ctMSAccess : AccessText(v);
}

bool IstSQLServer(const TVerbindung* v) {
    if (!v) return false;
    if (v->EigenerText()) return ADOVerbindungsTyp(v) == ctMSSqlServer;
    // Needed because MSDASQL alone satisfies `SQLServerText`: an ODBC source recognised as Oracle,
    // Firebird or Access would otherwise count as SQL Server too.
    if (OracleText(v) || FirebirdOdbc(v) || AccessText(v)) return false;
    return SQLServerText(v);
}

bool IstMySQL(const TVerbindung* v) {
    if (!v) return false;
    return v->EigenerText() ? ADOVerbindungsTyp(v) == ctMySQL : MySQLText(v);
}

bool IstParadox(const TVerbindung* v) {
    if (!v) return false;
    if (v->EigenerText()) return ADOVerbindungsTyp(v) == ctParadox;
    const QString t = v->ConnectionString;
    // The name Paradox settles it, even if another test would hold; without it the answer is yes
    // only when no other kind fits.
    if (Enthaelt(t, "Paradox")) return true;
    return !(FirebirdOdbc(v) || OracleText(v) || AccessText(v) || SQLServerText(v) ||
             MySQLText(v) || Enthaelt(t, "MSDASQL") || ExcelText(v) || Enthaelt(t, "dBase"));
}

bool IstDBase(const TVerbindung* v) {
    if (!v) return false;
    if (v->EigenerText()) return ADOVerbindungsTyp(v) == ctDBase;
    // A text with both names counts as Paradox, as in the last step of `ADOVerbindungsTyp`.
    return Enthaelt(v->ConnectionString, "dBase") && !Enthaelt(v->ConnectionString, "Paradox");
}

bool IstSQLite(const TVerbindung* v) {
    // Null needs no test here, since its type is ctDBUnknown. ctSQLite and ctPostgreSQL arise only
    // from our own texts, so this and `IstPostgreSQL` are false for the others.
    return ADOVerbindungsTyp(v) == ctSQLite;
}

bool IstPostgreSQL(const TVerbindung* v) {
    return ADOVerbindungsTyp(v) == ctPostgreSQL;
}

bool IstServerDatenbank(const TVerbindung* v) {
    switch (ADOVerbindungsTyp(v)) {
    case ctMSSqlServer:
    case ctMySQL:
    case ctOracle:
    case ctFirebird:
    case ctPostgreSQL: return true;
    default: return false;
    }
}

// Not the opposite of `IstServerDatenbank`: Paradox, dBase, plain ODBC and null are false in both.
bool IstDateiDatenbank(const TVerbindung* v) {
    const TADOConnectionType typ = ADOVerbindungsTyp(v);
    return typ == ctMSAccess || typ == ctExcel || typ == ctSQLite;
}

bool VerbindungsEigenschaftEnthaelt(const TVerbindung* v, const QString& text) {
    if (!v) return false;
    for (const TEigenschaft& e : v->Eigenschaften())
        if (e.second.contains(text, Qt::CaseInsensitive)) return true;
    return false;
}

// Part of the key is enough here, unlike in `VerbindungsTextWert`: "Data Source" also finds "Data
// Source Name", whichever entry comes first. If that entry's value is empty, the search still ends
// there.
QString VerbindungsEigenschaftWert(const TVerbindung* v, const QString& text) {
    if (!v) return {};
    for (const TEigenschaft& e : v->Eigenschaften())
        if (e.first.contains(text, Qt::CaseInsensitive)) return e.second;
    return {};
}

// ODBCINI names a file, ODBCSYSINI a directory; with neither set, .odbc.ini in the home directory
// and then /etc/odbc.ini are read. An empty value in the first file also leads on to the second.
QString OdbcDatenquellenWert(const QString& datenquelle, const QString& schluessel) {
    const QString benutzer = qEnvironmentVariable("ODBCINI");
    const QString nutzerDatei =
        benutzer.isEmpty() ? QDir::homePath() + QStringLiteral("/.odbc.ini") : benutzer;
    QString wert = IniWert(nutzerDatei, datenquelle, schluessel);
    if (!wert.isEmpty()) return wert;
    const QString system = qEnvironmentVariable("ODBCSYSINI");
    return IniWert((system.isEmpty() ? QStringLiteral("/etc") : system) +
                       QStringLiteral("/odbc.ini"),
                   datenquelle, schluessel);
}

QString SQLServerSpracheText(const TVerbindung* v) {
    // The blanks at both ends keep the command apart from SQL it is joined to; in the other cases
    // the empty text adds nothing.
    return ADOVerbindungsTyp(v) == ctMSSqlServer && DeutschesGebietsschema()
               ? QStringLiteral(" SET LANGUAGE deutsch ")
               : QString();
}

QString DatenquelleText(const TVerbindung* v) {
    if (!v) return {};
    if (v->EigenerText()) {
        // Ours: the ODBC source, the database file, or the server's host.
        const QList<TEigenschaft> teile = v->Eigenschaften();
        const QString dsn = VerbindungsTextWert(teile, QStringLiteral("DSN"));
        if (!dsn.isEmpty()) return dsn;
        const QString host = VerbindungsTextWert(teile, QStringLiteral("Host"));
        return host.isEmpty() ? VerbindungsTextWert(teile, QStringLiteral("Database")) : host;
    }
    QString quelle, katalog;
    // The loop does not stop at a hit: the last entry wins, so properties set beside the text
    // override it. These keys are compared with exact case.
    for (const TEigenschaft& e : v->Eigenschaften()) {
        if (e.first == QStringLiteral("Data Source Name")) quelle = e.second;
        if (e.first == QStringLiteral("Initial Catalog")) katalog = e.second;
    }
    if (quelle.isEmpty()) {
        // In Provider=X;Data Source=srv1;Initial Catalog=lager the mark is found at 10 and is 13
        // long, and the next ";" is at 27, so the 4 characters from 23 give srv1. Without a ";" on
        // both sides the result is empty, and the catalog is not added on this path.
        const QString marke = QStringLiteral(";Data Source=");
        const QString& t = v->ConnectionString;
        const qsizetype anfang = t.indexOf(marke);
        if (anfang < 0) return {};
        const qsizetype ende = t.indexOf(u';', anfang + marke.size());
        if (ende < 0) return {};
        return t.mid(anfang + marke.size(), ende - anfang - marke.size()).trimmed();
    }
    // The source srv1 with the catalog lager gives srv1|lager.
    return katalog.isEmpty() ? quelle : quelle + u'|' + katalog;
}

QString AliasDatenquelle(const QString& alias) {
    return DatenquelleText(ADOAliasVerbindung(alias));
}

// A mark counts anywhere in the name and in any case: "SYS." finds SYS.DUAL and also MDSYS.X. A
// new mark must therefore not occur inside names that are to stay in the list.
bool IstOracleSystemname(const QString& name) {
    static const char* const marken[] = {
        "MSYS",    "SYS.",      "XDB.",      "DBSNMP.",   "FLOWS_",        "HR.",
        "OUTLN.",  "BIN$",      "_SCHEMA.",  "SYSTEM.",   "DR$",           "SDO_",
        "_FLOW_",  "XDB$",      "CTX_",      "OGIS_",     "DRV$",          "USER_",
        "PATH_VIEW", "RESOURCE_VIEW", "CS_SRS", "GEODETIC_", "SYS_IOT_",  "OL$",
        "MGMT_",   "XML_",      "CHECK_",    "_GEOMETRY_", "_SYSTEMS"};
    for (const char* m : marken)
        if (Enthaelt(name, m)) return true;
    return false;
}

// Works on the caller's list itself; the names left keep their order.
void OracleSystemnamenEntfernen(QStringList& liste) {
    // One pass leaves what the repeated scan from the start leaves.
    liste.removeIf([](const QString& name) { return IstOracleSystemname(name); });
}
