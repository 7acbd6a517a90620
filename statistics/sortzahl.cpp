#include "sortzahl.h"

#include "formatkopie.h"
#include "undefiniert.h"
#include "zahlentext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Powers of ten that the 64-bit significand holds exactly (5^27 < 2^64).
constexpr int kExakteZehnerpotenzen = 28;

// A plain decimal of at most 19 digits (optional '-', digits, at most one '.') as the quotient
// of two exact numbers: its digits as a whole number and the power of ten of its decimals. One
// correctly rounded division gives what the general conversion gives; false for other forms.
bool ExaktKurz(const char* text, size_t laenge, Extended& wert) {
    static constexpr auto kZehner = [] {
        std::array<Extended, kExakteZehnerpotenzen> p{};
        p[0] = 1;
        for (size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * 10;
        return p;
    }();
    size_t i = 0;
    const bool negativ = laenge > 0 && text[0] == '-';
    if (negativ) i = 1;
    std::uint64_t ziffernWert = 0;
    int ziffern = 0, nachkomma = -1;
    for (; i < laenge; ++i) {
        if (text[i] == '.') {
            nachkomma = 0;
            continue;
        }
        if (++ziffern > 19) return false;
        ziffernWert = ziffernWert * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (nachkomma >= 0) ++nachkomma;
    }
    const int stellen = nachkomma < 0 ? 0 : nachkomma;
    if (stellen >= kExakteZehnerpotenzen) return false;
    const Extended betrag =
        static_cast<Extended>(ziffernWert) / kZehner[static_cast<size_t>(stellen)];
    wert = negativ ? -betrag : betrag;
    return true;
}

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
    if (ExaktKurz(puffer, k, wert)) return true;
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
