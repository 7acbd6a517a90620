/*
 * Words the conversion error messages around a shortened quote of the offending text, and reads
 * signed 32-bit integers strictly.
 */
#include "konvertierung.h"
#include "stringtabelle.h"

namespace {

// The text as the message quotes it: at most 64 characters, control characters as blanks.
QString Zitat(const QString& text) {
    // A text of 65 characters is quoted as its first 64 plus "..."; exactly 64 stay whole.
    QString t = text.size() > 64 ? text.left(64) + QStringLiteral("...") : text;
    for (QChar& c : t)
        if (c.unicode() < 32) c = u' ';
    return u'\'' + t + u'\'';
}

} // namespace

QString GleitFehlerText(const QString& text) {
    return Zitat(text) + QStringLiteral(" ist kein gültiger Gleitkommawert");
}
QString GanzFehlerText(const QString& text) {
    return Zitat(text) + QStringLiteral(" ist kein gültiger Integerwert");
}
QString DatumFehlerText(const QString& text) {
    return Zitat(text) + StringTabellenText(" ist kein gültiges Datum");
}
QString ZeitFehlerText(const QString& text) {
    return Zitat(text) + StringTabellenText(" ist keine gültige Zeit");
}

bool TextInGanz(const QString& text, int& wert) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool minus = false;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) minus = t.at(i++) == u'-';
    // Rejects an empty text as well as a lone sign.
    if (i >= t.size()) return false;
    qint64 n = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        if (c < u'0' || c > u'9') return false;
        n = n * 10 + (c - u'0');
        // Checked after each digit, so the 64-bit sum cannot overflow however long the text is.
        // The extra 1 lets 2147483648 through for the negative limit; the range check after the
        // sign refuses it when positive.
        if (n > qint64(INT32_MAX) + 1) return false;
    }
    if (minus) n = -n;
    if (n < INT32_MIN || n > INT32_MAX) return false;
    wert = int(n);
    return true;
}
