#include "stichzahltext.h"

#include "formatkopie.h"
#include "undefiniert.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <charconv>

namespace {

// A lone "." or "," becomes the user's decimal separator: the sample formats write no
// thousands separators, so it cannot be one (not even before exactly three digits).
QString TrennerAngleichen(const QString& text) {
    const qsizetype punkte = text.count(u'.'), kommas = text.count(u',');
    const QChar dezimal = FormatKopie.DecimalSeparator;
    if (punkte + kommas != 1 || dezimal.isNull()) return text;
    QString t = text;
    t.replace(punkte == 1 ? u'.' : u',', dezimal);
    return t;
}

// The plain decimal form read straight, exactly as the general reader reads it (a lone
// separator is the decimal one); false for any other form.
bool SchlichteZahl(QStringView t, Extended& wert) {
    char puffer[64];
    if (t.size() >= qsizetype(sizeof puffer) || FormatKopie.DecimalSeparator.isNull()) return false;
    size_t k = 0;
    qsizetype i = 0;
    if (!t.isEmpty() && (t[0] == u'+' || t[0] == u'-')) {
        if (t[0] == u'-') puffer[k++] = '-';
        ++i;
    }
    int ziffern = 0, trenner = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            puffer[k++] = static_cast<char>(c);
            ++ziffern;
        } else if ((c == u'.' || c == u',') && trenner++ == 0) {
            puffer[k++] = '.';
        } else {
            return false;
        }
    }
    if (ziffern == 0) return false;
    const auto r = std::from_chars(puffer, puffer + k, wert);
    return r.ec == std::errc() && r.ptr == puffer + k;
}

} // namespace

Extended StichZeilenZahl(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.isEmpty()) return UndefiniertWert;
    Extended x = 0;
    return SchlichteZahl(t, x) ? x : StichTextInZahl(t.toString());
}

bool StichTextInWert(const QString& text, Extended& wert) {
    return TextInWert(TrennerAngleichen(text), wert);
}

Extended StichTextInZahl(const QString& text) {
    return TextInZahl(TrennerAngleichen(text));
}

QString StichWertText(Extended wert) {
    return GleitTextAllgemein(wert);
}
