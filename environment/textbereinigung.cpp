/*
 * Cleans and converts texts for field names, file names, number input and XML. The name cleaners
 * are thin wrappers that copy their argument and hand it to BezeichnerBereinigen with different
 * switches; that function trims, replaces and shortens in a fixed order. The key filters work on a
 * single character in place and turn a refused one into the null character. Functions with a
 * non-const text argument change the caller's text, and some return it as well. No state is kept
 * between calls; the tables are constant.
 */
#include "textbereinigung.h"

#include <QObject>
#include <QVariant>

#include <cmath>

namespace {

// Line breaks are not among the edge characters, so TextTrimmen leaves a closing CR or LF in
// place.
bool IstRandzeichen(QChar c) {
    return c == u' ' || c == u'\t' || c == QChar(0);
}

// Just the ASCII digits count; QChar::isDigit would also accept the digits of other scripts.
bool IstZiffer(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IstAsciiBuchstabe(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The replace sets of the name cleaner by mode.
bool WirdErsetzt(int modus, char16_t c) {
    // Mode 1 keeps the round brackets (40 and 41) and what lies above 190, so umlauts and accented
    // letters stay. The other modes replace both, up to code 255; characters beyond 255 pass in
    // each mode.
    if (modus == 1)
        return c <= 39 || (c >= 42 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) ||
               (c >= 123 && c <= 190);
    return c <= 47 || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 255);
}

} // namespace

// Changes the caller's text and returns it too. If it holds nothing but edge characters, the first
// loop runs up to the end, the second does not start and the result is empty.
QString TextTrimmen(QString& text) {
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && IstRandzeichen(text.at(anfang)))
        ++anfang;
    while (ende > anfang && IstRandzeichen(text.at(ende - 1)))
        --ende;
    text = text.mid(anfang, ende - anfang);
    return text;
}

void ZeichenEntfernen(QChar zeichen, QString& text) {
    TextTrimmen(text);
    text.remove(zeichen);
}

int ZeichenAnzahl(const QString& text, QChar zeichen) {
    return int(text.count(zeichen));
}

// Underscores go together with the digits: "Feld_12" becomes "Feld".
QString ZiffernEntfernen(const QString& text) {
    QString ergebnis;
    for (QChar c : text)
        if (!IstZiffer(c) && c != u'_') ergebnis += c;
    return ergebnis;
}

QString SenkrechtstrichZuZeilenumbruch(const QString& text) {
    QString ergebnis = text;
    ergebnis.replace(u'|', u'\r');
    return ergebnis;
}

void TildeZuZeilenumbruch(QString& text) {
    text.replace(QStringLiteral("~"), QStringLiteral("\r\n"));
}

// The count is held between 0 and 255, so a negative one gives an empty text.
QString TabulatorKette(int anzahl) {
    return QString(qBound(0, anzahl, 255), u'\t');
}

// Gives three characters more than asked for: n = 5 makes 8, and -3 or less makes none.
// UeberstrichLinie inherits this.
QString ZeichenWiederholen(int n, QChar zeichen) {
    return QString(qMax(0, n + 3), zeichen);
}

QString UeberstrichLinie(int n) {
    return ZeichenWiederholen(n, QChar(175));
}

QString PlatzhalterText() {
    return QString(12, QChar(0xA4));
}

// The width includes the sign, and the zeros go between sign and digits: -5 at width 4 gives
// "-005". A number longer than the width is not cut.
QString NullenAuffuellen(Int64 zahl, int breite) {
    const QString ziffern = QString::number(zahl < 0 ? -zahl : zahl);
    const QString vorzeichen = zahl < 0 ? QStringLiteral("-") : QString();
    const int fehlend = breite - int(vorzeichen.size() + ziffern.size());
    return vorzeichen + QString(qMax(0, fehlend), u'0') + ziffern;
}

QString AnzeigeText(const QString& text) {
    return text;
}

// Tests the form alone: one optional sign, then at least one digit, no blanks. A very long row of
// digits also passes, so a true answer does not promise that the value fits an integer type.
bool IstGanzzahlText(const QString& text) {
    if (text.isEmpty()) return false;
    qsizetype i = (text.at(0) == u'+' || text.at(0) == u'-') ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!IstZiffer(text.at(i))) return false;
    return true;
}

// NaN needs its own test because each comparison with it is false. The limit of 1e10 itself still
// passes, and the sign does not matter.
bool ZahlZuGross(Extended wert) {
    return std::isnan(wert) || std::fabs(wert) > 1e10L;
}

void UmlauteErsetzen(QString& text) {
    static const struct {
        char16_t umlaut;
        const char* ersatz;
    } tabelle[] = {{u'Ä', "Ae"}, {u'ä', "ae"}, {u'Ö', "Oe"}, {u'ö', "oe"},
                   {u'Ü', "Ue"}, {u'ü', "ue"}, {u'ß', "ss"}};
    for (const auto& eintrag : tabelle) {
        const qsizetype pos = text.indexOf(QChar(eintrag.umlaut));
        if (pos >= 0) text.replace(pos, 1, QLatin1String(eintrag.ersatz));
    }
}

// The order matters: umlauts are spelled out first, since mode 0 would turn them into "_". With
// umlaute and praefix in mode 0, " 1. Größe " goes to "1. Größe", "1. Groesse", "1__Groesse" and
// at last "A1__Groesse".
QString BezeichnerBereinigen(bool umlaute, bool praefix, bool kurz, int modus, QString& text) {
    TextTrimmen(text);
    // The early return also protects the access to the first character below; the steps up to
    // there never empty a text.
    if (text.isEmpty()) return text;
    if (umlaute) UmlauteErsetzen(text);
    if (text.size() >= 200) text.truncate(200);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (WirdErsetzt(modus, text.at(i).unicode())) text[i] = u'_';
    if (praefix && (IstZiffer(text.at(0)) || text.at(0) == u'_')) text.prepend(u'A');
    // Drops one underscore at most. It follows the prefix step, so "-" becomes "_", "A_" and then
    // "A"; without the prefix it ends up empty.
    if (umlaute && text.endsWith(u'_')) text.chop(1);
    // Keeps 24 characters and the last one, so long names that differ in a final digit stay
    // different.
    if (kurz && text.size() > 25) text = text.left(24) + text.back();
    return text;
}

QString FeldnameBereinigen(const QString& text) {
    QString t = text;
    return BezeichnerBereinigen(true, true, false, 0, t);
}

QString SpaltennameBereinigen(const QString& text) {
    return FeldnameBereinigen(text);
}

QString BezeichnerBereinigenStandard(const QString& text) {
    return FeldnameBereinigen(text);
}

QString KurzBezeichnerBereinigen(const QString& text) {
    QString t = text;
    return BezeichnerBereinigen(true, true, true, 0, t);
}

// The point and the slash are replaced too ("a.txt" gives "a_txt"), so this takes a bare name
// without folder or extension.
QString DateinamenTextBereinigen(const QString& text) {
    QString t = text;
    return BezeichnerBereinigen(true, false, false, 1, t);
}

QString TextBereinigen(const QString& text, bool kurz) {
    QString t = text;
    TextTrimmen(t);
    if (kurz) {
        UmlauteErsetzen(t);
        return KurzBezeichnerBereinigen(t);
    }
    // The long form leaves umlauts as they are, because mode 1 does not replace their codes.
    return BezeichnerBereinigen(false, true, false, 1, t);
}

QString DateinameBereinigen(const QString& text) {
    return TextBereinigen(text, true);
}

// Sorts the characters: the kept ones go to behalten, the others come back as a list with their
// codes. "a@b" leaves "ab" and returns "@= #64". The two arguments must be different objects,
// since behalten is cleared before text is read.
QString UnzulaessigeZeichenEntfernen(const QString& text, QString& behalten) {
    static const QString umlaute = QStringLiteral("ÄÖÜßäöü");
    behalten.clear();
    QStringList entfernt;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 32 && u <= 57) || c == u';' || IstAsciiBuchstabe(c) || umlaute.contains(c))
            behalten += c;
        else
            entfernt << QString(c) + QStringLiteral("= #") + QString::number(u);
    }
    return entfernt.join(u'|');
}

QString NamensTextBereinigen(const QString& text) {
    QString t = text;
    TextTrimmen(t);
    QString behalten;
    UnzulaessigeZeichenEntfernen(t, behalten);
    return behalten;
}

void ZahlTextBereinigen(QString& text, QChar dezimaltrenner) {
    QString gefiltert;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Codes 43 to 57 are + , - . / and the digits. The slash has to pass here so that "//" can
        // still be found below, where the rest is cut off: "3.5 // kg" is first "3.5//" and then
        // "3.5".
        if ((u >= 43 && u <= 57) || c == u'E' || c == u'e' || c == u':' || c == u'#' ||
            (!dezimaltrenner.isNull() && c == dezimaltrenner))
            gefiltert += c;
    }
    const qsizetype kommentar = gefiltert.indexOf(QStringLiteral("//"));
    if (kommentar >= 0) gefiltert.truncate(kommentar);
    gefiltert.remove(u' ');
    gefiltert.remove(QChar(0));
    gefiltert.remove(u'\t');
    text = gefiltert;
}

void OemZeichenWandeln(const QString& text, QString& ergebnis) {
    static const struct {
        char16_t von, nach;
    } tabelle[] = {{21, 167},   {129, 252},  {141, 236},  {143, 197},  {144, 201},  {160, 225},
                   {161, 237},  {162, 243},  {163, 250},  {164, 241},  {165, 209},  {174, 171},
                   {175, 223},  {179, 252},  {225, 223},  {226, 71},   {227, 182},  {232, 82},
                   {237, 248},  {245, 228},  {249, 42},   {250, 42},   {251, 87},   {253, 178},
                   {338, 238},  {352, 232},  {353, 220},  {381, 196},  {402, 226},  {710, 234},
                   {8212, 251}, {8216, 230}, {8217, 198}, {8218, 233}, {8221, 246}, {8222, 228},
                   {8224, 229}, {8225, 231}, {8226, 242}, {8230, 224}, {8240, 235}, {8364, 199},
                   {8482, 214}, {9600, 223}};
    ergebnis = text;
    for (qsizetype i = 0; i < ergebnis.size(); ++i) {
        for (const auto& eintrag : tabelle) {
            if (ergebnis.at(i).unicode() == eintrag.von) {
                ergebnis[i] = QChar(eintrag.nach);
                // Without this break a converted character could be converted again by a later
                // row: 160 becomes 225, and 225 has a row of its own that leads to 223.
                break;
            }
        }
    }
}

namespace {

// Control codes and the navigation range every key filter lets through.
bool IstSteuertaste(QChar taste) {
    const char16_t u = taste.unicode();
    return (u >= 1 && u <= 27) || (u >= 33 && u <= 40);
}

} // namespace

// A refused key becomes the null character, which the caller has to treat as no input.
void DatumTasteFiltern(QChar& taste) {
    if (IstSteuertaste(taste) || taste == u'+' || taste == u'-' || taste == u'/' ||
        IstZiffer(taste))
        return;
    taste = QChar(0);
}

void GleitkommaTasteFiltern(QChar& taste, QChar dezimaltrenner) {
    if (IstSteuertaste(taste)) return;
    // Comma and point both become the separator in use, whichever was typed. With a null separator
    // the result is the null character, so the key is refused.
    if (taste == u',' || taste == u'.') {
        taste = dezimaltrenner;
        return;
    }
    const char16_t u = taste.unicode();
    if ((u >= 43 && u <= 57) || taste == u'E' || taste == u'e' ||
        (!dezimaltrenner.isNull() && taste == dezimaltrenner))
        return;
    taste = QChar(0);
}

void GleitkommaZeichenFiltern(QChar& taste, QChar dezimaltrenner) {
    GleitkommaTasteFiltern(taste, dezimaltrenner);
}

// The key is converted first, so a second separator is caught in either spelling: with "," as
// separator and "1,5" in the field, a typed point becomes a comma and is refused.
void ZahlTasteFiltern(QChar& taste, const QString& feldText, QChar dezimaltrenner) {
    GleitkommaTasteFiltern(taste, dezimaltrenner);
    if (!taste.isNull() && taste == dezimaltrenner && feldText.contains(dezimaltrenner))
        taste = QChar(0);
}

// Without a line edit as sender, or with none at all, there is no field text to look at, so a
// repeated separator is not caught.
void ZahlTasteFuerControl(const QObject* sender, QChar& taste, QChar dezimaltrenner) {
    // Checked by class name so that this library needs no widget header.
    if (sender && sender->inherits("QLineEdit"))
        ZahlTasteFiltern(taste, sender->property("text").toString(), dezimaltrenner);
    else
        GleitkommaTasteFiltern(taste, dezimaltrenner);
}

// The ellipsis comes on top of the limit, so a shortened text has laenge + 2 characters. A CR LF
// pair turns into two blanks, which keeps the length.
QString ZitatKuerzen(const QString& text, int laenge) {
    QString t = text.size() > laenge ? text.left(laenge) + QStringLiteral(" …") : text;
    for (QChar& c : t)
        if (c == u'\r' || c == u'\n') c = u' ';
    return t;
}

namespace {

// The cleaned text: unpaired surrogates as U+FFFD, and with `xml` the characters XML 1.0
// lacks dropped. The text itself when nothing changes.
QString ZeichenBereinigen(const QString& text, bool xml) {
    const auto verboten = [xml](char16_t u) {
        return xml && ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE ||
                       u == 0xFFFF);
    };
    QString t;
    bool geaendert = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar z = text[i];
        const bool paar = z.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate();
        // A surrogate that does not start a pair is wrong; this also covers a low one met on its
        // own, as the second half of a valid pair is skipped.
        const bool falsch = !paar && z.isSurrogate();
        // Up to the first bad character nothing is copied. At that point the part before it is
        // taken over in one go: for "ab", code 1 and "c" in XML mode, t starts as "ab", the code
        // is dropped and "c" follows.
        if (!geaendert) {
            if (!falsch && !verboten(z.unicode())) {
                // Without this step the low half would be looked at next and taken for an unpaired
                // one.
                if (paar) ++i;
                continue;
            }
            geaendert = true;
            t.reserve(n);
            t.append(QStringView(text).left(i));
        }
        if (paar) {
            t.append(z);
            t.append(text[++i]);
        } else if (falsch) {
            t.append(QChar(QChar::ReplacementCharacter));
        } else if (!verboten(z.unicode())) {
            t.append(z);
        }
    }
    return geaendert ? t : text;
}

} // namespace

// Keeps the length, as each lone surrogate is exchanged for one character; the XML form may return
// a shorter text.
QString SurrogatePaaren(const QString& text) { return ZeichenBereinigen(text, false); }

QString XmlZeichenBereinigen(const QString& text) { return ZeichenBereinigen(text, true); }
