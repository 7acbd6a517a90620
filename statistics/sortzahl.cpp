#include "sortzahl.h"

#include "formatkopie.h"
#include "undefiniert.h"
#include "zahlentext.h"

#include <charconv>
#include <cmath>

namespace {

// The plain decimal form (sign, digits, at most one '.' or ',') read straight, exactly as the
// general reader reads it (a lone separator is the decimal one); false for any other form.
bool EinfacheZahl(QStringView t, Extended& wert) {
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

QString EinzelTrennerAngleichen(const QString& text) {
    const qsizetype punkte = text.count(u'.'), kommas = text.count(u',');
    const QChar dezimal = FormatKopie.DecimalSeparator;
    if (punkte + kommas != 1 || dezimal.isNull()) return text;
    QString t = text;
    t.replace(punkte == 1 ? u'.' : u',', dezimal);
    return t;
}

Extended SortTextZuZahl(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.isEmpty()) return UndefiniertWert;
    Extended x = 0;
    return EinfacheZahl(t, x) ? x : TextInZahl(EinzelTrennerAngleichen(t.toString()));
}

Extended ZellTextInZahl(QStringView text) {
    const QChar dezimal = FormatKopie.DecimalSeparator;
    const QChar anderer = dezimal == u',' ? QChar(u'.') : QChar(u',');
    // Only the decimal separator of the settings may appear: the other one could be a
    // thousands separator, which the general reader interprets.
    if (!text.contains(anderer)) {
        Extended x = 0;
        if (EinfacheZahl(text, x)) return x;
    }
    return TextInZahl(text.toString());
}

Extended SortZellwertZahl(QStringView text) {
    const Extended x = SortTextZuZahl(text);
    return WertUndefiniert(x) ? 0 : x;
}

bool ZahlGrenzePruefen(char art, Extended grenze, Extended wert) {
    if (std::fabs(grenze) <= 1e-40L) return true;
    if (art == '<') return !(wert < grenze);
    if (art == '>') return !(wert > grenze);
    return true;
}

QString ZahlZuZelltext(TGleitFormat format, Extended wert) {
    const bool bruch = GleitTextAllgemein(wert).contains(FormatKopie.DecimalSeparator);
    return GleitText(wert, format, 18, bruch ? 2 : 0);
}
