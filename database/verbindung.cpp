/*
 * Splits connection texts into entries with their positions, and uses these both to find or strip
 * passwords and to fill a Qt database connection. One parser serves the text functions and the
 * class alike, so they agree on where a value ends. The class holds no QSqlDatabase: it keeps a
 * unique name and looks the connection up in Qt's registry at each use. Opening registers a fresh
 * connection under that name; closing leaves it registered until the next opening or the
 * destructor removes it.
 */
#include "verbindung.h"

#include "verbindungsarten.h"

#include <QSqlError>

namespace {

// The Qt drivers a text of ours may name.
const QStringList& EigeneTreiber() {
    static const QStringList liste = {QStringLiteral("QSQLITE"), QStringLiteral("QPSQL"),
                                      QStringLiteral("QMYSQL"),  QStringLiteral("QMARIADB"),
                                      QStringLiteral("QIBASE"),  QStringLiteral("QODBC")};
    return liste;
}

// The driver of our prefix "Driver=<Qt driver>" (up to the first ";" or the end), else empty.
QString PraefixTreiber(const QString& text) {
    // "driver=qsqlite;Database=a.db" has its ";" at 14, so the 7 characters from 7 on give
    // "QSQLITE". "Driver={SQL Server};..." is an ODBC entry, not our prefix: its value is not in
    // the list and the result is empty.
    const QString anfang = QStringLiteral("Driver=");
    if (!text.startsWith(anfang, Qt::CaseInsensitive)) return {};
    qsizetype ende = text.indexOf(u';');
    if (ende < 0) ende = text.size();
    const QString treiber = text.mid(anfang.size(), ende - anfang.size()).trimmed().toUpper();
    return EigeneTreiber().contains(treiber) ? treiber : QString();
}

} // namespace

namespace {

// One entry of a connection text with where its value stands in the text.
struct TTextEintrag {
    TEigenschaft teil;
    qsizetype wertAnfang = 0;
    qsizetype wertEnde = 0;
    qsizetype eintragAnfang = 0; // the key's first character
    qsizetype eintragEnde = 0;   // after the ";" that ends the entry
};

// The entries of a connection text (the rules of `VerbindungsTextTeile`) with their value spans.
QList<TTextEintrag> TextEintraege(const QString& text) {
    // In Pwd="a;b";X=1 the first entry has the value a;b, wertAnfang 4, wertEnde 9 (both quotes
    // inside the span) and eintragEnde 10, where the next entry starts.
    QList<TTextEintrag> eintraege;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const qsizetype eintragAnfang = i;
        QString schluessel;
        while (i < n && text[i] != u'=' && text[i] != u';') schluessel += text[i++];
        QString wert;
        qsizetype anfang = i, ende = i;
        if (i < n && text[i] == u'=') {
            ++i;
            // The span starts right after the "=", before blanks and quotes are skipped, so that
            // cutting it out leaves nothing of the raw value behind.
            anfang = i;
            while (i < n && text[i] == u' ') ++i;
            if (i < n && text[i] == u'"') {
                // Quoted: an inner quote is doubled.
                for (++i; i < n; ++i) {
                    if (text[i] == u'"') {
                        // "a""b" gives a"b; a quote that is never closed takes the rest of the
                        // text, ";" included.
                        if (i + 1 < n && text[i + 1] == u'"') {
                            wert += u'"';
                            ++i;
                        } else {
                            ++i;
                            break;
                        }
                    } else {
                        wert += text[i];
                    }
                }
            } else if (i < n && text[i] == u'{') {
                for (++i; i < n && text[i] != u'}'; ++i) wert += text[i];
                if (i < n) ++i;
            }
            while (i < n && text[i] != u';') wert += text[i++];
            ende = i;
        }
        if (i < n) ++i; // the ";"
        schluessel = schluessel.trimmed();
        // Empty keys are dropped, as in ";;" or "=x". An entry without "=" stays, with an empty
        // span.
        if (!schluessel.isEmpty())
            eintraege.append({{schluessel, wert.trimmed()}, anfang, ende, eintragAnfang, i});
    }
    return eintraege;
}

// The text without its password entries (key and value).
QString OhnePasswortEintraege(const QString& text) {
    // DSN=a;PWD=b;UID=c becomes DSN=a;UID=c, as the span of an entry includes its ";".
    QString ergebnis = text;
    const QList<TTextEintrag> eintraege = TextEintraege(text);
    for (qsizetype k = eintraege.size() - 1; k >= 0; --k)
        if (IstPasswortSchluessel(eintraege[k].teil.first))
            ergebnis.remove(eintraege[k].eintragAnfang,
                            eintraege[k].eintragEnde - eintraege[k].eintragAnfang);
    return ergebnis;
}

} // namespace

QList<TEigenschaft> VerbindungsTextTeile(const QString& text) {
    QList<TEigenschaft> teile;
    for (const TTextEintrag& e : TextEintraege(text)) teile.append(e.teil);
    return teile;
}

bool IstPasswortSchluessel(const QString& schluessel) {
    const QString k = schluessel.trimmed();
    if (k.compare(QStringLiteral("Password"), Qt::CaseInsensitive) == 0 ||
        k.compare(QStringLiteral("Pwd"), Qt::CaseInsensitive) == 0)
        return true;
    return k.startsWith(QStringLiteral("Jet OLEDB:"), Qt::CaseInsensitive) &&
           k.contains(QStringLiteral("Password"), Qt::CaseInsensitive);
}

QString VerbindungsTextOhnePasswort(const QString& text) {
    QString ergebnis = text;
    const QList<TTextEintrag> eintraege = TextEintraege(text);
    // Back to front, so the earlier spans stay where they are.
    for (qsizetype k = eintraege.size() - 1; k >= 0; --k) {
        const TTextEintrag& e = eintraege[k];
        // The span holds the quotes as well: Pwd="a;b";X=1 becomes Pwd=;X=1.
        if (IstPasswortSchluessel(e.teil.first) && e.wertEnde > e.wertAnfang)
            ergebnis.remove(e.wertAnfang, e.wertEnde - e.wertAnfang);
    }
    return ergebnis;
}

// Entries with an empty value are passed over: Password=;Pwd=x gives x.
QString VerbindungsTextPasswort(const QString& text) {
    for (const TTextEintrag& e : TextEintraege(text))
        if (IstPasswortSchluessel(e.teil.first) && !e.teil.second.isEmpty()) return e.teil.second;
    return {};
}

// The first match decides even when its value is empty. In `Eigenschaften()` the text's entries
// come first and so win over added ones with the same key.
QString VerbindungsTextWert(const QList<TEigenschaft>& teile, const QString& schluessel) {
    for (const TEigenschaft& t : teile)
        if (t.first.compare(schluessel, Qt::CaseInsensitive) == 0) return t.second;
    return {};
}

TVerbindung::TVerbindung(QString text, QString name)
    : Name(std::move(name)), ConnectionString(std::move(text)) {
    // Qt keeps connections by name for the whole process, and a second one added under the same
    // name would replace the first. The counter is shared by all objects: the first gets
    // durmex_verbindung_1.
    static quint64 zaehler = 0;
    qtName_ = QStringLiteral("durmex_verbindung_%1").arg(++zaehler);
}

// Qt expects no QSqlDatabase copies in use when a connection is removed, so handles got from
// `Datenbank()` must be gone before this object is destroyed.
TVerbindung::~TVerbindung() {
    Schliessen();
    if (QSqlDatabase::contains(qtName_)) QSqlDatabase::removeDatabase(qtName_);
}

bool TVerbindung::EigenerText() const {
    return !PraefixTreiber(ConnectionString).isEmpty();
}

QString TVerbindung::TreiberText() const {
    if (!EigenerText()) return ConnectionString;
    const qsizetype ende = ConnectionString.indexOf(u';');
    return ende < 0 ? QString() : ConnectionString.mid(ende + 1);
}

QList<TEigenschaft> TVerbindung::Eigenschaften() const {
    return VerbindungsTextTeile(TreiberText()) + ZusatzEigenschaften;
}

QString TVerbindung::QtTreiber() const {
    const QString treiber = PraefixTreiber(ConnectionString);
    if (!treiber.isEmpty()) return treiber;
    // The other programs' texts: only an ODBC data source has a driver here.
    const QList<TEigenschaft> teile = Eigenschaften();
    if (!VerbindungsTextWert(teile, QStringLiteral("DSN")).isEmpty()) return QStringLiteral("QODBC");
    // MSDASQL is the OLE DB provider for ODBC, so its Data Source names an ODBC source:
    // Provider=MSDASQL;Data Source=lager gives QODBC.
    if (ConnectionString.contains(QStringLiteral("MSDASQL"), Qt::CaseInsensitive) &&
        !VerbindungsTextWert(teile, QStringLiteral("Data Source")).isEmpty())
        return QStringLiteral("QODBC");
    return {};
}

bool TVerbindung::Oeffnen(QString& fehler) {
    fehler.clear();
    // An open connection is kept as it is: a changed text, user or password counts only after
    // `Schliessen()`.
    if (Verbunden()) return true;
    const QString treiber = QtTreiber();
    if (treiber.isEmpty()) {
        fehler = QStringLiteral("Für die Datenbankart \"%1\" gibt es hier keinen Treiber.")
                     .arg(ADOVerbindungsTypName(this));
        LetzterFehler = fehler;
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(treiber)) {
        fehler = QStringLiteral("Der Qt-Datenbanktreiber %1 ist nicht installiert.").arg(treiber);
        LetzterFehler = fehler;
        return false;
    }
    // A closed or failed connection is still registered under this name. It goes first, so nothing
    // of its driver, port or options carries over; handles taken from it are no longer usable.
    if (QSqlDatabase::contains(qtName_)) QSqlDatabase::removeDatabase(qtName_);
    QSqlDatabase db = QSqlDatabase::addDatabase(treiber, qtName_);
    const QList<TEigenschaft> teile = Eigenschaften();
    auto wert = [&teile](std::initializer_list<const char*> namen) {
        // The order of the names given decides, not that of the text: with User ID=a;User=b the
        // user is b.
        for (const char* n : namen) {
            const QString w = VerbindungsTextWert(teile, QString::fromLatin1(n));
            if (!w.isEmpty()) return w;
        }
        return QString();
    };
    db.setUserName(Benutzer.isEmpty() ? wert({"User", "User ID", "UID"}) : Benutzer);
    db.setPassword(Passwort.isEmpty() ? VerbindungsTextPasswort(TreiberText()) : Passwort);
    // Without options of its own the connection waits at most its timeout for the server.
    QString optionen = wert({"Options"});
    // At least 1 second: for PostgreSQL a timeout of 0 would mean waiting without limit.
    const QString sekunden = QString::number(std::max<Integer>(ConnectionTimeout, 1));
    if (optionen.isEmpty()) {
        if (treiber == QStringLiteral("QMYSQL") || treiber == QStringLiteral("QMARIADB"))
            optionen = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=") + sekunden;
        else if (treiber == QStringLiteral("QPSQL"))
            optionen = QStringLiteral("connect_timeout=") + sekunden;
        else if (treiber == QStringLiteral("QODBC"))
            optionen = QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=") + sekunden;
    }
    if (treiber == QStringLiteral("QODBC")) {
        // Our prefix must be off here, or its own "Driver=" would pass for the DRIVER= of a
        // complete ODBC text.
        const QString rest = TreiberText();
        // A complete ODBC text goes to the driver as it is, else the data source's name.
        if (rest.contains(QStringLiteral("DRIVER="), Qt::CaseInsensitive) ||
            rest.contains(QStringLiteral("SERVER="), Qt::CaseInsensitive))
            // The driver takes the first of two passwords: only the one set here goes in.
            db.setDatabaseName(OhnePasswortEintraege(rest));
        else
            db.setDatabaseName(wert({"DSN", "Data Source"}));
    } else {
        db.setDatabaseName(wert({"Database", "Data Source"}));
        db.setHostName(wert({"Host", "Server"}));
        const QString port = wert({"Port"});
        if (!port.isEmpty()) db.setPort(port.toInt());
    }
    db.setConnectOptions(optionen);
    if (db.open()) {
        LetzterFehler.clear();
        return true;
    }
    fehler = db.lastError().text();
    // A driver may fail without a text; the caller still gets a reason with each false.
    if (fehler.trimmed().isEmpty()) fehler = QStringLiteral("Die Verbindung wurde abgelehnt.");
    LetzterFehler = fehler;
    return false;
}

void TVerbindung::Schliessen() {
    // The `false` keeps Qt from opening the connection on lookup, which `database()` does by
    // default.
    if (QSqlDatabase::contains(qtName_)) QSqlDatabase::database(qtName_, false).close();
}

bool TVerbindung::Verbunden() const {
    return QSqlDatabase::contains(qtName_) && QSqlDatabase::database(qtName_, false).isOpen();
}

QSqlDatabase TVerbindung::Datenbank() const {
    return QSqlDatabase::contains(qtName_) ? QSqlDatabase::database(qtName_, false)
                                           : QSqlDatabase();
}

