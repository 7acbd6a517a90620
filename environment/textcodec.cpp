#include "textcodec.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// Windows-1252 code points of the bytes 0x80..0x9F (0 where the code page leaves a hole).
constexpr char16_t kCp1252Hoch[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int Cp1252Byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (kCp1252Hoch[i] == c && c != 0) return 0x80 + i;
    return -1;
}

} // namespace

int Windows1252Byte(char16_t zeichen) {
    return Cp1252Byte(zeichen);
}

QChar Windows1252Zeichen(unsigned char byte) {
    const char16_t c = byte >= 0x80 && byte < 0xA0 ? kCp1252Hoch[byte - 0x80] : char16_t(byte);
    return QChar(c != 0 ? c : char16_t(byte));
}

bool PasstInWindows1252(const QString& text) {
    for (QChar c : text)
        if (Cp1252Byte(c.unicode()) < 0) return false;
    return true;
}

QString TextDekodieren(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    text.clear();
    text.reserve(bytes.size());
    // Holes of the code page map to the same C1 control code, so nothing is dropped.
    for (char b : bytes)
        text.append(Windows1252Zeichen(static_cast<unsigned char>(b)));
    return text;
}

QByteArray TextKodieren(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = Cp1252Byte(c.unicode());
        if (b < 0) return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        out.append(static_cast<char>(b));
    }
    return out;
}

QStringList TextInZeilen(const QString& text) {
    QStringList zeilen;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            zeilen.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) zeilen.append(text.mid(start));
    return zeilen;
}

bool TextDateiLesen(const QString& pfad, QString& text, QString* fehler) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = f.errorString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (fehler) *fehler = f.errorString();
        return false;
    }
    text = TextDekodieren(bytes);
    return true;
}

bool TextDateiZeilenLesen(const QString& pfad, QStringList& zeilen, QString* fehler) {
    QString text;
    if (!TextDateiLesen(pfad, text, fehler)) return false;
    zeilen = TextInZeilen(text);
    return true;
}

bool TextDateiSchreiben(const QString& pfad, const QString& text, QString* fehler) {
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        if (fehler) *fehler = f.errorString();
        return false;
    }
    const QByteArray bytes = TextKodieren(text);
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        if (fehler) *fehler = f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}

bool TextDateiZeilenSchreiben(const QString& pfad, const QStringList& zeilen, bool crlf,
                              QString* fehler) {
    const QString ende = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    for (const QString& z : zeilen) {
        text += z;
        text += ende;
    }
    return TextDateiSchreiben(pfad, text, fehler);
}
