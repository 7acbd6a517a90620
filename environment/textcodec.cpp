/*
 * Turns file bytes into text and back, and reads and writes whole files on that basis. Reading
 * goes from the size bound through decoding to an optional split into lines; writing joins the
 * lines, settles on one encoding for the whole text and hands the bytes on to be stored. One table
 * of 32 code points serves both directions of Windows-1252. No state survives a call, and the
 * reading functions report failure by returning false with an optional message.
 */
#include "textcodec.h"

#include "sicheredatei.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace {

// Windows-1252 code points of the bytes 0x80..0x9F (0 where the code page leaves a hole).
constexpr char16_t kCp1252Hoch[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Codes below 0x80 and from 0xA0 to 0xFF are their own byte, so only the range between needs the
// table: U+20AC is found at index 0 and gives 0x80. A C1 code such as U+0081 gives -1, although
// Windows1252Zeichen can produce it.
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
    // Byte 0x80 becomes U+20AC through the table; 0x81 meets a 0 entry and falls back to its own
    // value in the next line.
    const char16_t c = byte >= 0x80 && byte < 0xA0 ? kCp1252Hoch[byte - 0x80] : char16_t(byte);
    return QChar(c != 0 ? c : char16_t(byte));
}

bool PasstInWindows1252(const QString& text) {
    for (QChar c : text)
        if (Cp1252Byte(c.unicode()) < 0) return false;
    return true;
}

namespace {

// UTF-16 without BOM: at least half of the leading code units have a zero high byte (Latin
// text) and hardly any a zero low byte; text in a code page of bytes holds no zero bytes.
std::optional<QStringConverter::Encoding> Utf16OhneBom(const QByteArray& bytes) {
    // Counts code units, not bytes: a sample of at most 4096 bytes gives n up to 2048.
    const qsizetype n = std::min<qsizetype>(bytes.size(), 4096) / 2;
    if (n == 0 || bytes.size() % 2 != 0) return std::nullopt;
    qsizetype nullGerade = 0, nullUngerade = 0;
    for (qsizetype i = 0; i < n; ++i) {
        nullGerade += bytes[2 * i] == 0;
        nullUngerade += bytes[2 * i + 1] == 0;
    }
    // Little-endian Latin text has its zero bytes at odd offsets. With n = 100 and 50 zeros there,
    // at most 5 may stand at even offsets. The next line is the mirror image for big endian.
    if (nullUngerade * 2 >= n && nullGerade * 10 <= nullUngerade) return QStringConverter::Utf16LE;
    if (nullGerade * 2 >= n && nullUngerade * 10 <= nullGerade) return QStringConverter::Utf16BE;
    return std::nullopt;
}

// True when every surrogate of the text belongs to a pair.
bool SurrogateGepaart(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

} // namespace

// Goes from the surest sign to the weakest: BOM, zero-byte pattern, valid UTF-8, then
// Windows-1252, which accepts any bytes. That is why `ok` can turn false only in the UTF-16/UTF-32
// branch.
QString TextDekodieren(const QByteArray& bytes, bool* ok) {
    if (ok) *ok = true;
    // UTF-32 and UTF-16 by their BOM (the UTF-32 LE BOM begins like UTF-16 LE's), else by the
    // pattern of zero bytes.
    std::optional<QStringConverter::Encoding> breit;
    // The explicit length 4 is needed because a plain literal would end at its first NUL and test
    // FF FE alone.
    if (bytes.startsWith(QByteArray("\xFF\xFE\x00\x00", 4)))
        breit = QStringConverter::Utf32LE;
    else if (bytes.startsWith(QByteArray("\x00\x00\xFE\xFF", 4)))
        breit = QStringConverter::Utf32BE;
    else if (bytes.startsWith("\xFF\xFE"))
        breit = QStringConverter::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
        breit = QStringConverter::Utf16BE;
    else if (!bytes.startsWith("\xEF\xBB\xBF"))
        breit = Utf16OhneBom(bytes);
    if (breit) {
        QStringDecoder d(*breit, QStringDecoder::Flag::Stateless);
        QString text = d.decode(bytes);
        // Drops a BOM that the decoder left in the text.
        if (!text.isEmpty() && text.front() == QChar(0xFEFF)) text.remove(0, 1);
        const bool utf32 =
            *breit == QStringConverter::Utf32LE || *breit == QStringConverter::Utf32BE;
        // The byte count is checked too: 7 bytes are no whole number of UTF-16 units, 6 bytes none
        // of UTF-32.
        if (ok) *ok = !d.hasError() && bytes.size() % (utf32 ? 4 : 2) == 0 && SurrogateGepaart(text);
        return text;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Pure ASCII ends here as well. The bytes 66 FC 72 ("für" in Windows-1252) are invalid UTF-8
    // and go on to the loop below.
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
        // One character without a byte discards what was collected and encodes the whole text as
        // UTF-8, since a file has a single encoding. The BOM lets TextDekodieren recognise it.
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
            // Steps over the LF of a pair, otherwise "a\r\nb" would gain an empty line in the
            // middle.
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
            start = i + 1;
        }
    }
    // Only text after the last line end is added here, so "a" and "a\n" both give one line and an
    // empty text gives none.
    if (start < n) zeilen.append(text.mid(start));
    return zeilen;
}

QString DateiZuGrossText(const QString& pfad, qint64 groesse, qint64 hoechstens) {
    return QStringLiteral("Die Datei %1 ist mit %2 Bytes zu groß und wird nicht gelesen "
                          "(höchstens %3 Bytes).")
        .arg(pfad)
        .arg(groesse)
        .arg(hoechstens);
}

// `text` keeps its old content when opening or reading fails, but is cleared when the size or the
// decoding leads to refusal.
bool TextDateiLesen(const QString& pfad, QString& text, QString* fehler, qint64 hoechstens) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = f.errorString();
        return false;
    }
    const auto zuGross = [&](qint64 groesse) {
        if (fehler) *fehler = DateiZuGrossText(pfad, groesse, hoechstens);
        text.clear();
        return false;
    };
    if (hoechstens >= 0 && f.size() > hoechstens) return zuGross(f.size());
    // A file that grows while it is read (or a device) stops at the bound all the same.
    QByteArray bytes = hoechstens >= 0 ? f.read(hoechstens + 1) : f.readAll();
    // A failed read can also return an empty array, so the error state is what tells it from an
    // empty file.
    if (f.error() != QFileDevice::NoError) {
        if (fehler) *fehler = f.errorString();
        return false;
    }
    // With a bound of 10, up to 11 bytes are requested, and an eleventh proves the excess. The
    // larger of both sizes is reported because size() may lag behind what was read.
    if (hoechstens >= 0 && bytes.size() > hoechstens) return zuGross(qMax(f.size(), bytes.size()));
    bool ok = true;
    text = TextDekodieren(bytes, &ok);
    bytes = QByteArray();
    if (!ok) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei %1 ist als UTF-16/UTF-32 kodiert, aber "
                                     "beschädigt und wird nicht gelesen.")
                          .arg(pfad);
        text.clear();
        return false;
    }
    return true;
}

bool TextDateiZeilenLesen(const QString& pfad, QStringList& zeilen, QString* fehler,
                          qint64 hoechstens) {
    QString text;
    // `zeilen` is assigned only after a successful read and otherwise stays as it was.
    if (!TextDateiLesen(pfad, text, fehler, hoechstens)) return false;
    zeilen = TextInZeilen(text);
    return true;
}

bool TextDateiSchreiben(const QString& pfad, const QString& text, QString* fehler) {
    return DateiSicherSchreiben(pfad, TextKodieren(text), fehler);
}

bool TextDateiZeilenSchreiben(const QString& pfad, const QStringList& zeilen, bool mitCrLf,
                              QString* fehler) {
    const QString ende = mitCrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    // The last line gets an end too, so TextInZeilen splits the result into the same list,
    // provided no line holds a CR or LF itself.
    for (const QString& z : zeilen) {
        text += z;
        text += ende;
    }
    return TextDateiSchreiben(pfad, text, fehler);
}
