#include "verbindung.h"

#include "textbereinigung.h"
#include "verbindungsarten.h"

#include <QSqlError>
#include <map>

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
    const QString anfang = QStringLiteral("Driver=");
    if (!text.startsWith(anfang, Qt::CaseInsensitive)) return {};
    qsizetype ende = text.indexOf(u';');
    if (ende < 0) ende = text.size();
    const QString treiber = text.mid(anfang.size(), ende - anfang.size()).trimmed().toUpper();
    return EigeneTreiber().contains(treiber) ? treiber : QString();
}

std::map<QString, std::unique_ptr<TVerbindung>>& Liste() {
    static std::map<QString, std::unique_ptr<TVerbindung>> liste;
    return liste;
}

} // namespace

QList<TEigenschaft> VerbindungsTextTeile(const QString& text) {
    QList<TEigenschaft> teile;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        QString schluessel;
        while (i < n && text[i] != u'=' && text[i] != u';') schluessel += text[i++];
        QString wert;
        if (i < n && text[i] == u'=') {
            ++i;
            while (i < n && text[i] == u' ') ++i;
            if (i < n && text[i] == u'"') {
                // Quoted: an inner quote is doubled.
                for (++i; i < n; ++i) {
                    if (text[i] == u'"') {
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
        }
        if (i < n) ++i; // the ";"
        schluessel = schluessel.trimmed();
        if (!schluessel.isEmpty()) teile.append({schluessel, wert.trimmed()});
    }
    return teile;
}

QString VerbindungsTextWert(const QList<TEigenschaft>& teile, const QString& schluessel) {
    for (const TEigenschaft& t : teile)
        if (t.first.compare(schluessel, Qt::CaseInsensitive) == 0) return t.second;
    return {};
}

TVerbindung::TVerbindung(QString text, QString name)
    : Name(std::move(name)), ConnectionString(std::move(text)) {
    static quint64 zaehler = 0;
    qtName_ = QStringLiteral("durmex_verbindung_%1").arg(++zaehler);
}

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
    if (ConnectionString.contains(QStringLiteral("MSDASQL"), Qt::CaseInsensitive) &&
        !VerbindungsTextWert(teile, QStringLiteral("Data Source")).isEmpty())
        return QStringLiteral("QODBC");
    return {};
}

bool TVerbindung::Oeffnen(QString& fehler) {
    fehler.clear();
    if (Verbunden()) return true;
    const QString treiber = QtTreiber();
    if (treiber.isEmpty()) {
        fehler = QStringLiteral("Für die Datenbankart \"%1\" gibt es hier keinen Treiber.")
                     .arg(ADOVerbindungsTypName(this));
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(treiber)) {
        fehler = QStringLiteral("Der Qt-Datenbanktreiber %1 ist nicht installiert.").arg(treiber);
        return false;
    }
    if (QSqlDatabase::contains(qtName_)) QSqlDatabase::removeDatabase(qtName_);
    QSqlDatabase db = QSqlDatabase::addDatabase(treiber, qtName_);
    const QList<TEigenschaft> teile = Eigenschaften();
    auto wert = [&teile](std::initializer_list<const char*> namen) {
        for (const char* n : namen) {
            const QString w = VerbindungsTextWert(teile, QString::fromLatin1(n));
            if (!w.isEmpty()) return w;
        }
        return QString();
    };
    db.setUserName(wert({"User", "User ID", "UID"}));
    db.setPassword(wert({"Password", "PWD"}));
    if (treiber == QStringLiteral("QODBC")) {
        const QString rest = TreiberText();
        // A complete ODBC text goes to the driver as it is, else the data source's name.
        if (rest.contains(QStringLiteral("DRIVER="), Qt::CaseInsensitive) ||
            rest.contains(QStringLiteral("SERVER="), Qt::CaseInsensitive))
            db.setDatabaseName(rest);
        else
            db.setDatabaseName(wert({"DSN", "Data Source"}));
    } else {
        db.setDatabaseName(wert({"Database", "Data Source"}));
        db.setHostName(wert({"Host", "Server"}));
        const QString port = wert({"Port"});
        if (!port.isEmpty()) db.setPort(port.toInt());
        db.setConnectOptions(wert({"Options"}));
    }
    if (db.open()) return true;
    fehler = db.lastError().text();
    if (fehler.trimmed().isEmpty()) fehler = QStringLiteral("Die Verbindung wurde abgelehnt.");
    return false;
}

void TVerbindung::Schliessen() {
    if (QSqlDatabase::contains(qtName_)) QSqlDatabase::database(qtName_, false).close();
}

bool TVerbindung::Verbunden() const {
    return QSqlDatabase::contains(qtName_) && QSqlDatabase::database(qtName_, false).isOpen();
}

QSqlDatabase TVerbindung::Datenbank() const {
    return QSqlDatabase::contains(qtName_) ? QSqlDatabase::database(qtName_, false)
                                           : QSqlDatabase();
}

QString AliasNameNormieren(const QString& alias) {
    return SpaltennameBereinigen(alias).toUpper();
}

TVerbindung* VerbindungAnmelden(std::unique_ptr<TVerbindung> verbindung) {
    TVerbindung* v = verbindung.get();
    Liste()[v->Name] = std::move(verbindung);
    return v;
}

TVerbindung* ADOAliasVerbindung(const QString& alias) {
    if (alias.isEmpty() || alias == PlatzhalterText()) return nullptr;
    const auto it = Liste().find(AliasNameNormieren(alias));
    return it == Liste().end() ? nullptr : it->second.get();
}

void AliasListeFreigeben() {
    Liste().clear();
}
