/*
 * Filters alias names and converts between a connection text and the field values of an editor.
 * `VerbindungsFelder` decides by driver which fields count, and both the building of a text and
 * the check of the values walk its list, so a value outside the list is neither written nor
 * checked. `FeldWert` and `FeldSchluessel` tie a field to its struct member and to its key in the
 * text. Reading goes the other way, from the entries of a temporary connection back into the
 * struct.
 */
#include "aliaswahl.h"

#include "aliasregister.h"
#include "dateiverbindung.h"
#include "verbindung.h"

namespace {

// The key of a field in our connection texts.
QString FeldSchluessel(TVerbindungsFeld feld) {
    // File and database share one key; no list of `VerbindungsFelder` holds both, so a built text
    // gets "Database" at most once from the fields.
    switch (feld) {
    case TVerbindungsFeld::Datei:
    case TVerbindungsFeld::Datenbank: return QStringLiteral("Database");
    case TVerbindungsFeld::Datenquelle: return QStringLiteral("DSN");
    case TVerbindungsFeld::Host: return QStringLiteral("Host");
    case TVerbindungsFeld::Port: return QStringLiteral("Port");
    case TVerbindungsFeld::Benutzer: return QStringLiteral("User");
    }
    return {};
}

// Gives a reference into `a`, so it needs a struct that may be changed; callers with a const
// argument work on their own copy.
QString& FeldWert(TVerbindungsAngaben& a, TVerbindungsFeld feld) {
    switch (feld) {
    case TVerbindungsFeld::Datei: return a.datei;
    case TVerbindungsFeld::Datenquelle: return a.datenquelle;
    case TVerbindungsFeld::Host: return a.host;
    case TVerbindungsFeld::Port: return a.port;
    case TVerbindungsFeld::Datenbank: return a.datenbank;
    case TVerbindungsFeld::Benutzer: return a.benutzer;
    }
    return a.datei;
}

// The first value of the keys in the entries.
QString ErsterWert(const QList<TEigenschaft>& teile, std::initializer_list<const char*> namen) {
    // The order of the keys is their rank, and an empty value counts as missing: with "Host" empty
    // and "Server" filled, the value of "Server" is taken.
    for (const char* n : namen) {
        const QString w = VerbindungsTextWert(teile, QString::fromLatin1(n));
        if (!w.isEmpty()) return w;
    }
    return {};
}

} // namespace

QStringList AliasNamenGefiltert(const QStringList& namen, const QString& filter) {
    if (filter.isEmpty()) return namen;
    const QString gross = filter.toUpper();
    QStringList ergebnis;
    for (const QString& n : namen)
        if (n.toUpper().contains(gross)) ergebnis << n;
    return ergebnis;
}

QString AliasAnzeigeText(const QString& alias) {
    // More than a plain read: the lookup may register the alias or give a closed connection the
    // text of the store.
    const TVerbindung* v = ADOAliasVerbindung(alias);
    return v ? VerbindungsTextOhnePasswort(v->ConnectionString) : QString();
}

QList<TVerbindungsFeld> VerbindungsFelder(const QString& treiber) {
    using F = TVerbindungsFeld;
    if (treiber == QLatin1String("QSQLITE")) return {F::Datei};
    if (treiber == QLatin1String("QIBASE")) return {F::Datei, F::Host, F::Benutzer};
    if (treiber == QLatin1String("QODBC")) return {F::Datenquelle, F::Benutzer};
    // Any driver name not matched above, an empty one too, gets the server fields.
    return {F::Host, F::Port, F::Datenbank, F::Benutzer};
}

QString VerbindungsFeldText(TVerbindungsFeld feld) {
    switch (feld) {
    case TVerbindungsFeld::Datei: return QStringLiteral("Datei");
    case TVerbindungsFeld::Datenquelle: return QStringLiteral("Datenquelle (DSN)");
    case TVerbindungsFeld::Host: return QStringLiteral("Server");
    case TVerbindungsFeld::Port: return QStringLiteral("Port");
    case TVerbindungsFeld::Datenbank: return QStringLiteral("Datenbank");
    case TVerbindungsFeld::Benutzer: return QStringLiteral("Benutzer");
    }
    return {};
}

QString VerbindungsTextAusAngaben(const TVerbindungsAngaben& angaben, const QString& bisher) {
    TVerbindungsAngaben a = angaben;
    QString text = QStringLiteral("Driver=") + a.treiber.trimmed();
    // A field left empty adds no entry. QSQLITE with the file "a;b.db" gives
    // `Driver=QSQLITE;Database="a;b.db"`.
    for (TVerbindungsFeld feld : VerbindungsFelder(a.treiber.trimmed())) {
        const QString wert = FeldWert(a, feld).trimmed();
        if (!wert.isEmpty())
            text += u';' + FeldSchluessel(feld) + u'=' + VerbindungsTextWertSchreiben(wert);
    }
    // The keys the editor has fields for, with their other spellings, in upper case for the
    // comparison below. Entries of the old text under them are dropped; otherwise a field the user
    // emptied would come back with its old value, or a changed one would stand twice.
    static const QStringList feldSchluessel{
        QStringLiteral("DRIVER"), QStringLiteral("DATABASE"), QStringLiteral("DATA SOURCE"),
        QStringLiteral("DSN"),    QStringLiteral("HOST"),     QStringLiteral("SERVER"),
        QStringLiteral("PORT"),   QStringLiteral("USER"),     QStringLiteral("USER ID"),
        QStringLiteral("UID")};
    // Parsed only to carry over further entries; when `EigenerText` is false, the new text
    // consists of the fields alone.
    const TVerbindung alt(bisher);
    if (alt.EigenerText())
        for (const TEigenschaft& e : VerbindungsTextTeile(alt.TreiberText()))
            if (!e.first.isEmpty() && !feldSchluessel.contains(e.first.toUpper()) &&
                !IstPasswortSchluessel(e.first))
                text += u';' + e.first + u'=' + VerbindungsTextWertSchreiben(e.second);
    return text;
}

TVerbindungsAngaben VerbindungsAngabenAusText(const QString& text) {
    // The password is taken out before the connection is built, so it cannot reach the entries
    // read below.
    const TVerbindung v(VerbindungsTextOhnePasswort(text));
    const QList<TEigenschaft> teile = v.Eigenschaften();
    TVerbindungsAngaben a;
    a.treiber = v.QtTreiber();
    const QString datenbank = ErsterWert(teile, {"Database", "Data Source"});
    // The value goes to the member that the driver's field list shows. QODBC gets neither, because
    // its "Data Source" is the data source read next.
    if (a.treiber == QLatin1String("QSQLITE") || a.treiber == QLatin1String("QIBASE"))
        a.datei = datenbank;
    else if (a.treiber != QLatin1String("QODBC"))
        a.datenbank = datenbank;
    // Filled for other drivers too when the text has "Data Source"; their field lists lack this
    // field, so it is not written back.
    a.datenquelle = ErsterWert(teile, {"DSN", "Data Source"});
    a.host = ErsterWert(teile, {"Host", "Server"});
    a.port = ErsterWert(teile, {"Port"});
    a.benutzer = ErsterWert(teile, {"User", "User ID", "UID"});
    return a;
}

QString VerbindungsAngabenFehler(const TVerbindungsAngaben& angaben) {
    TVerbindungsAngaben a = angaben;
    if (a.treiber.trimmed().isEmpty()) return QStringLiteral("Kein Datenbanktreiber gewählt !");
    // The fields are checked in the order of the driver's list, and the first one that fails gives
    // the message.
    for (TVerbindungsFeld feld : VerbindungsFelder(a.treiber.trimmed())) {
        const QString wert = FeldWert(a, feld).trimmed();
        const bool noetig = feld == TVerbindungsFeld::Datei || feld == TVerbindungsFeld::Datenquelle ||
                            feld == TVerbindungsFeld::Datenbank ||
                            (feld == TVerbindungsFeld::Host && a.treiber != QLatin1String("QIBASE"));
        if (noetig && wert.isEmpty())
            return QStringLiteral("Bitte das Feld \"%1\" ausfüllen !").arg(VerbindungsFeldText(feld));
        // An empty port is accepted. "54x" or a number too large for int fails in `toInt`, while 0
        // and 65536 fail the range.
        if (feld == TVerbindungsFeld::Port && !wert.isEmpty()) {
            bool ok = false;
            const int port = wert.toInt(&ok);
            if (!ok || port < 1 || port > 65535)
                return QStringLiteral("Der Port muss eine ganze Zahl von 1 bis 65535 sein !");
        }
    }
    return {};
}
