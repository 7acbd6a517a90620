/*
 * Turns table and field names into quoted SQL text and probes tables with queries that can return
 * no rows. `NameSQL` is the centre: it trims and checks a name, asks `QuoteStil` for the quote
 * characters of the connection's kind and has `NamenTeileQuoten` quote it part by part; the alias
 * functions only find the connection for it. A refused name comes back as an empty string, without
 * an error text. The unit keeps no state between calls.
 */
#include "sqlnamen.h"

#include "aliasregister.h"
#include "verbindungsarten.h"

#include <QSqlDriver>
#include <memory>

namespace {

bool IstSteuerzeichen(QChar c) {
    // The category test adds U+0080 to U+009F to the ASCII control characters.
    return c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control;
}

bool HatSteuerzeichen(const QString& text) {
    for (QChar c : text)
        if (IstSteuerzeichen(c)) return true;
    return false;
}

// Blanks and control characters at both ends removed.
QString Trimmen(const QString& text) {
    qsizetype a = 0, e = text.size();
    while (a < e && (text[a] == u' ' || IstSteuerzeichen(text[a]))) ++a;
    while (e > a && (text[e - 1] == u' ' || IstSteuerzeichen(text[e - 1]))) --e;
    return text.mid(a, e - a);
}

// From `i` (at the opening character): the index after the closing one of a well-formed quoted
// name, or -1.
qsizetype QuotedEnde(const QString& text, qsizetype i, TQuoteStil stil) {
    // The step before the first test skips the opening character. With brackets, "[a]]b]" passes
    // the doubled pair at 2 and 3 and ends at 5, so the result is 6; "[a]]" has no single closing
    // character and gives -1.
    for (++i; i < text.size(); ++i) {
        if (text[i] != stil.zu) continue;
        if (i + 1 < text.size() && text[i + 1] == stil.zu) {
            ++i; // a doubled closing character is part of the name
            continue;
        }
        return i + 1;
    }
    return -1;
}

QString Quoten(const QString& teil, TQuoteStil stil) {
    QString innen = teil;
    // Only the closing character needs doubling, since it alone could end the name early: "a]b"
    // becomes "[a]]b]".
    innen.replace(stil.zu, QString(2, stil.zu));
    return stil.auf + innen + stil.zu;
}

} // namespace

TQuoteStil QuoteStil(const TVerbindung* v) {
    switch (ADOVerbindungsTyp(v)) {
    case ctDBUnknown: return {};
    case ctMSAccess:
    case ctMSSqlServer:
    case ctExcel:
    case ctParadox:
    case ctDBase: return {u'[', u']'};
    case ctMySQL: return {u'`', u'`'};
    case ctODBC:
        // A driver is asked only on an open connection, so the same ODBC connection can give
        // another style once it is open. The answer counts only in the form quote, x, quote; a
        // driver that returns the name bare falls through to double quotes.
        if (v->Verbunden()) {
            // The driver names its quote character; we only read it off a plain name.
            const QString probe = v->Datenbank().driver()->escapeIdentifier(
                QStringLiteral("x"), QSqlDriver::TableName);
            if (probe.size() == 3 && probe[1] == u'x' && !probe[0].isLetterOrNumber() &&
                probe[0] != u' ')
                return {probe[0], probe[2]};
        }
        return {u'"', u'"'};
    default: return {u'"', u'"'};
    }
}

bool IstGequoteterName(const QString& name, TQuoteStil stil) {
    // The first quoted name must reach the end of the text: "[a]" passes, "[a].[b]" ends at 3 of 7
    // and does not.
    return !stil.keiner() && name.size() >= 2 && name[0] == stil.auf &&
           QuotedEnde(name, 0, stil) == name.size();
}

// Needs a style with characters: `NameSQL` returns before this call when there is none, otherwise
// null characters would be put around each part.
QString NamenTeileQuoten(const QString& name, TQuoteStil stil) {
    if (HatSteuerzeichen(name)) return {};
    QString ergebnis;
    qsizetype i = 0;
    const qsizetype n = name.size();
    while (true) {
        // One part: blanks before it, the part, blanks after it, then "." / "," or the end.
        qsizetype anfang = i;
        while (i < n && name[i] == u' ') ++i;
        const QString vor = name.mid(anfang, i - anfang);
        QString teil;
        const qsizetype ende = i < n && name[i] == stil.auf ? QuotedEnde(name, i, stil) : -1;
        qsizetype nach = ende;
        while (nach >= 0 && nach < n && name[nach] == u' ') ++nach;
        // A quoted piece is kept only when a separator or the end follows it. In "[a]b" a letter
        // follows, so the whole piece counts as raw text and becomes "[[a]]b]".
        if (ende >= 0 && (nach == n || name[nach] == u'.' || name[nach] == u',')) {
            teil = name.mid(i, ende - i); // already quoted
            i = ende;
        } else {
            const qsizetype start = i;
            while (i < n && name[i] != u'.' && name[i] != u',') ++i;
            QString roh = name.mid(start, i - start);
            qsizetype r = roh.size();
            while (r > 0 && roh[r - 1] == u' ') --r;
            // Steps back over the trailing blanks, so they are copied behind the closing quote: "a
            // b .c" gives "[a b] .[c]".
            i = start + r;
            roh.truncate(r);
            if (roh.isEmpty()) return {};
            teil = Quoten(roh, stil);
        }
        anfang = i;
        while (i < n && name[i] == u' ') ++i;
        ergebnis += vor + teil + name.mid(anfang, i - anfang);
        if (i >= n) break;
        ergebnis += name[i++]; // the separator
        if (i >= n) return {}; // a trailing separator leaves an empty part
    }
    return ergebnis;
}

QString DboPraefixEntfernen(const QString& name) {
    return name.startsWith(QStringLiteral("dbo."), Qt::CaseInsensitive) ? name.mid(4) : name;
}

QString TabellennameOhneSchema(const QString& name) {
    QString rest = name;
    // Each pass cuts through the first dot: "db.dbo.[T]" becomes "dbo.[T]", then "[T]", and the
    // loop below leaves "T".
    for (int mal = 0; mal < 2; ++mal) {
        const qsizetype punkt = rest.indexOf(u'.');
        if (punkt >= 0) rest = rest.mid(punkt + 1);
    }
    for (QChar c : {u'"', u'\'', u'.', u'[', u']'}) rest.remove(c);
    return rest;
}

QString NameSQL(const TVerbindung* v, const QString& name) {
    // Trimming comes first so that a "dbo." behind leading blanks is still found, and so that
    // control characters count as an error only inside the name.
    const QString t = Trimmen(name);
    if (t.isEmpty() || HatSteuerzeichen(t)) return {};
    const QString s = DboPraefixEntfernen(t);
    const TQuoteStil stil = QuoteStil(v);
    if (stil.keiner()) return s;
    const QString ergebnis = NamenTeileQuoten(s, stil);
    // The length is measured after quoting, so the quotes, doubled characters and separators count
    // towards the 255.
    return ergebnis.size() > 255 ? QString() : ergebnis;
}

QString AliasNameSQL(const QString& alias, const QString& name) {
    const TVerbindung* v = ADOAliasVerbindung(alias);
    // `text` owns the connection made from the alias text and must live until `NameSQL` has
    // returned, because `v` points into it. It is not opened here.
    std::unique_ptr<TVerbindung> text;
    if (!v && alias.contains(u'=')) {
        text = std::make_unique<TVerbindung>(alias);
        v = text.get();
    }
    return NameSQL(v, name);
}

QString AliasTabellennameSQL(const QString& alias, const QString& name) {
    return AliasNameSQL(alias, name);
}

// Differs from `NameSQL` only for a null connection, where that one would return the name
// unquoted.
QString VerbindungsNameSQL(const TVerbindung* v, const QString& name) {
    return v ? NameSQL(v, name) : QString();
}

// Does not go through `NameSQL`: blanks, a "dbo." prefix and the length are left alone, so "dbo.T"
// becomes "[dbo].[T]" in bracket style. A name with an empty part or a control character gives an
// empty result here, while in the other dialects it passes unchecked.
QString TabellennameKlammern(const TVerbindung* v, const QString& name) {
    if (SQLDialekt(v) != 2 && SQLDialekt(v) != 5) return name;
    return NamenTeileQuoten(name, QuoteStil(v));
}

QStringList StrukturAbfrageText(const QString& alias, const QString& tabelle) {
    return {QStringLiteral("Select * FROM ") + AliasNameSQL(alias, tabelle),
            QStringLiteral("WHERE  (1=2) ")};
}

bool StrukturAbfrageSetzen(QSqlQuery& abfrage, const QString& alias, const QString& tabelle,
                           bool oeffnen) {
    // Releases the result of an earlier run before the query object is given new text. With
    // `oeffnen` false nothing is run, and a driver that prepares late may then report a missing
    // table only at the first run.
    abfrage.finish();
    if (!abfrage.prepare(StrukturAbfrageText(alias, tabelle).join(u'\n'))) return false;
    return !oeffnen || abfrage.exec();
}

bool TabelleAbfragbar(const QString& alias, const QString& tabelle, TVerbindung* v) {
    if (!v) v = ADOAliasVerbindung(alias);
    if (!v) return false;
    const QString name = NameSQL(v, tabelle);
    QString fehler;
    // A refused name ends here before the connection is opened. The reason for a failed opening is
    // dropped, as the caller gets only yes or no.
    if (name.isEmpty() || !v->Oeffnen(fehler)) return false;
    QSqlQuery abfrage(v->Datenbank());
    return abfrage.exec(QStringLiteral("SELECT * FROM ") + name + QStringLiteral(" WHERE 1=2"));
}

bool ADOTabelleVorhanden(const QString& alias, const QString& tabelle) {
    if (alias.isEmpty() || tabelle.isEmpty()) return true;
    const qsizetype punkt = tabelle.indexOf(u'.');
    // Only the first qualifier goes: "a.b.c" is tested as "b.c".
    return TabelleAbfragbar(alias, punkt >= 0 ? tabelle.mid(punkt + 1) : tabelle, nullptr);
}
