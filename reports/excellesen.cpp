/*
 * Reads an .xlsx package into a TExcelMappe: TZipPaket unpacks the entries, TXmlStrom parses them
 * piece by piece, and the readers build tables and sheets from the tokens. PaketLesen sets the
 * order: theme, shared strings and styles fill TMappenTabellen, the workbook part lists the
 * sheets, and a TBlattLeser per sheet resolves its cells against those tables. A refusal while
 * reading travels as a TLeseFehler to XlsxMappeLesen, which turns it into an error text and hands
 * over the workbook on success alone. Sizes are checked as declared when the package opens and
 * again as unpacked.
 */
#include "excellesen.h"

#include "excelformel.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <vector>
#include <zip.h>

namespace {

// Compared with the namespace of a Choice element, so that an element of the same name from
// another vocabulary is read as usual.
const QString MarkupKompatibel = QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006");

// A refused file: the reason travels up to the reader's caller.
struct TLeseFehler {
    QString grund;
};

// The package with its limits checked once when opened.
class TZipPaket {
public:
    // A failed opening or check leaves its message in fehler_. The caller has to look at fehler()
    // before it uses the other methods, because zip_ may be null then.
    TZipPaket(const QString& datei, const TExcelLeseGrenzen& grenzen) : grenzen_(grenzen)
    {
        int code = 0;
        zip_ = zip_open(QFile::encodeName(datei).constData(), ZIP_RDONLY, &code);
        if (!zip_) {
            zip_error_t e;
            zip_error_init_with_code(&e, code);
            fehler_ = QStringLiteral("Die Datei ist keine Excel-Arbeitsmappe (%1).")
                          .arg(QString::fromLocal8Bit(zip_error_strerror(&e)));
            // Released after the message is built, because the text from zip_error_strerror
            // belongs to `e`.
            zip_error_fini(&e);
            return;
        }
        pruefen();
    }
    ~TZipPaket()
    {
        // Closes the archive and writes nothing back.
        if (zip_)
            zip_discard(zip_);
    }
    TZipPaket(const TZipPaket&) = delete;
    TZipPaket& operator=(const TZipPaket&) = delete;

    const QString& fehler() const { return fehler_; }
    bool vorhanden(const QString& name) const { return index(name) >= 0; }

    zip_int64_t index(const QString& name) const
    {
        // Negative when there is no such entry. The name has to match in upper and lower case too.
        return zip_name_locate(zip_, name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    }

    // Opens an entry for reading; throws when it is missing.
    zip_file_t* oeffnen(const QString& name) const
    {
        // The caller owns the returned handle and has to close it with zip_fclose.
        const zip_int64_t i = index(name);
        zip_file_t* f = i < 0 ? nullptr : zip_fopen_index(zip_, zip_uint64_t(i), 0);
        if (!f)
            throw TLeseFehler{QStringLiteral("Der Teil \"%1\" fehlt oder ist beschädigt (%2).")
                                  .arg(name, QString::fromLocal8Bit(zip_strerror(zip_)))};
        return f;
    }

    // The whole entry (pictures, small parts); throws when missing, damaged or larger than
    // declared.
    QByteArray lesen(const QString& name) const
    {
        // The declared size is a claim of the file, so the loop compares it with the bytes that
        // really come out. It stops as soon as they exceed the bound, at most one buffer beyond
        // it.
        const std::int64_t grenze = eintragGrenze(name);
        zip_file_t* f = oeffnen(name);
        QByteArray daten;
        char puffer[65536];
        zip_int64_t n = 0;
        while ((n = zip_fread(f, puffer, sizeof puffer)) > 0) {
            daten.append(puffer, qsizetype(n));
            if (daten.size() > grenze)
                break;
        }
        // Closed before the two checks, because a throw would otherwise leave the handle open.
        zip_fclose(f);
        if (daten.size() > grenze)
            throw TLeseFehler{ZuGrossText(name)};
        if (n < 0)
            throw TLeseFehler{QStringLiteral("Der Teil \"%1\" ist beschädigt.").arg(name)};
        return daten;
    }

    // A picture, read once however many anchors show it; refused beyond the picture limits.
    QByteArray bild(const QString& name) const
    {
        auto it = bilder_.find(name);
        if (it != bilder_.end())
            return it->second;
        // The declared size is held against both picture limits before anything is unpacked.
        // Afterwards lesen() keeps the entry to that size, and the real number of bytes goes into
        // the running total.
        const std::int64_t groesse = angegebeneGroesse(index(name));
        if (groesse > grenzen_.bildGroesse)
            throw TLeseFehler{QStringLiteral("Das Bild \"%1\" wäre entpackt %2 Bytes groß; gelesen "
                                             "werden Bilder bis %3 MiB.")
                                  .arg(name)
                                  .arg(groesse)
                                  .arg(grenzen_.bildGroesse >> 20)};
        if (bilderBytes_ + groesse > grenzen_.bilderGroesse)
            throw TLeseFehler{QStringLiteral("Die Bilder der Arbeitsmappe wären entpackt zusammen "
                                             "größer als %1 MiB.")
                                  .arg(grenzen_.bilderGroesse >> 20)};
        const QByteArray daten = lesen(name);
        bilderBytes_ += daten.size();
        // Later anchors with the same picture are served from here. QByteArray shares its data
        // between copies, and the picture counts once in bilderBytes_.
        bilder_.emplace(name, daten);
        return daten;
    }

    // The bytes an entry may unpack to: its declared size, within the limit of one entry.
    std::int64_t eintragGrenze(const QString& name) const
    {
        // An entry declared with 5000 bytes may yield 5000, even if the limit is far higher;
        // without a declared size the limit alone applies.
        const std::int64_t angegeben = angegebeneGroesse(index(name));
        return angegeben < 0 ? grenzen_.eintragGroesse
                             : std::min(angegeben, grenzen_.eintragGroesse);
    }

    static QString ZuGrossText(const QString& name)
    {
        return QStringLiteral("Der Teil \"%1\" ist entpackt größer, als die Datei angibt; die "
                              "Datei wird als mögliche Zip-Bombe nicht gelesen.")
            .arg(name);
    }

    const TExcelLeseGrenzen& grenzen() const { return grenzen_; }

private:
    // The unpacked size the zip's directory gives for an entry; -1 when unknown.
    std::int64_t angegebeneGroesse(zip_int64_t i) const
    {
        zip_stat_t st;
        zip_stat_init(&st);
        if (i < 0 || zip_stat_index(zip_, zip_uint64_t(i), 0, &st) != 0
            || !(st.valid & ZIP_STAT_SIZE))
            return -1;
        return std::int64_t(st.size);
    }

    // Goes through the zip's directory before anything is unpacked. The first violation ends the
    // check, and its message makes XlsxMappeLesen give up before it reads a part.
    void pruefen()
    {
        const zip_int64_t anzahl = zip_get_num_entries(zip_, 0);
        if (anzahl > grenzen_.eintraege) {
            fehler_ = QStringLiteral("Die Datei enthält zu viele Einträge (%1).").arg(anzahl);
            return;
        }
        std::int64_t summe = 0;
        for (zip_int64_t i = 0; i < anzahl; ++i) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(zip_, zip_uint64_t(i), 0, &st) != 0)
                continue;
            const QString name = QString::fromUtf8(st.name ? st.name : "");
            if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
                fehler_ = QString::fromUtf8(ExcelVerschluesseltText);
                return;
            }
            const auto groesse = std::int64_t(st.size);
            const auto gepackt = std::int64_t(st.comp_size);
            summe += groesse;
            // The ratio counts for entries above 1 MiB, since small texts can pack very tightly.
            // If verhaeltnis were 100, 2 MiB from 10 KiB would be refused (2097152 > 1024000),
            // while 500 KiB from 1 KiB would pass.
            if (groesse > grenzen_.eintragGroesse || summe > grenzen_.gesamtGroesse
                || (groesse > 1024 * 1024 && groesse > gepackt * grenzen_.verhaeltnis)) {
                fehler_ = QStringLiteral("Der Eintrag \"%1\" wäre entpackt %2 Bytes groß; die Datei "
                                         "wird als mögliche Zip-Bombe nicht gelesen.")
                              .arg(name)
                              .arg(groesse);
                return;
            }
        }
    }

    zip_t* zip_ = nullptr;
    TExcelLeseGrenzen grenzen_;
    QString fehler_;
    // Mutable because the readers hold the package as const and bild() still has to remember what
    // it has read.
    mutable std::map<QString, QByteArray> bilder_; // pictures read, by part
    mutable std::int64_t bilderBytes_ = 0;
};

// An XML part read in pieces from the zip: the next token at a time, DTDs refused, the
// contents of markup-compatibility choices skipped (their fallbacks are read).
class TXmlStrom {
public:
    // Opening throws when the entry is missing, so readers of optional parts ask vorhanden()
    // first. The package has to outlive the stream, whose handle belongs to its archive.
    TXmlStrom(const TZipPaket& paket, const QString& name)
        : name_(name), datei_(paket.oeffnen(name)), grenze_(paket.eintragGrenze(name))
    {
    }
    ~TXmlStrom() { zip_fclose(datei_); }
    TXmlStrom(const TXmlStrom&) = delete;
    TXmlStrom& operator=(const TXmlStrom&) = delete;

    // Public for the type and name of the current token. Advancing has to go through naechstes():
    // calling readNext() directly would load no further data and would show the parts that are to
    // be skipped.
    QXmlStreamReader x;

    // The next start or end element or text; false at the end. Throws on bad XML.
    bool naechstes()
    {
        for (;;) {
            const QXmlStreamReader::TokenType t = x.readNext();
            if (x.hasError()) {
                // Running out of input is the normal way in which this reader asks for more: the
                // next piece is added and readNext() resumes where it stopped. When nothing more
                // comes, the part is either cut off or, if not a byte was read, empty.
                if (x.error() == QXmlStreamReader::PrematureEndOfDocumentError && nachladen())
                    continue;
                if (x.error() == QXmlStreamReader::PrematureEndOfDocumentError && !gelesen_)
                    throw TLeseFehler{QStringLiteral("Der Teil \"%1\" ist leer.").arg(name_)};
                throw TLeseFehler{QStringLiteral("Der Teil \"%1\" ist kein gültiges XML (Zeile %2: %3).")
                                      .arg(name_)
                                      .arg(x.lineNumber())
                                      .arg(x.errorString())};
            }
            switch (t) {
            // Refused here, before an entity declared in it could be used: entities that refer to
            // one another can expand a short text enormously.
            case QXmlStreamReader::DTD:
                throw TLeseFehler{QStringLiteral("Der Teil \"%1\" enthält eine DTD oder "
                                                 "Entity-Deklarationen und wird nicht gelesen.")
                                      .arg(name_)};
            case QXmlStreamReader::EndDocument:
                return false;
            case QXmlStreamReader::StartElement:
                // ueberspringen_ is the depth inside a skipped Choice. Its start sets 1, a child
                // raises it to 2, the child's end brings it back to 1 and the end of the Choice to
                // 0, so callers see neither tag of it. A Fallback is a sibling, not a child, and
                // is read as usual.
                if (ueberspringen_ > 0) {
                    ++ueberspringen_;
                    continue;
                }
                if (x.name() == u"Choice" && x.namespaceUri() == MarkupKompatibel) {
                    ueberspringen_ = 1;
                    continue;
                }
                return true;
            case QXmlStreamReader::EndElement:
                if (ueberspringen_ > 0) {
                    --ueberspringen_;
                    continue;
                }
                return true;
            case QXmlStreamReader::Characters:
                if (ueberspringen_ > 0)
                    continue;
                return true;
            default:
                continue;
            }
        }
    }

    bool start(QStringView name) const { return x.isStartElement() && x.name() == name; }
    bool ende(QStringView name) const { return x.isEndElement() && x.name() == name; }
    // An attribute by its local name, whatever its namespace (transitional or strict).
    QStringView attr(QStringView name) const
    {
        // The result is a view on the current element and has to be copied with toString() before
        // reading on. isEmpty() does not tell a missing attribute from an empty one.
        for (const QXmlStreamAttribute& a : x.attributes())
            if (a.name() == name)
                return a.value();
        return {};
    }
    // The text up to the end of the current element (nested elements' texts joined).
    QString text()
    {
        // Call it on a start element. It consumes the matching end as well, so the caller's loop
        // does not see that end, and a caller that counts depth has to allow for it. The text can
        // arrive in several tokens, which is why it is collected.
        QString t;
        int tiefe = 1;
        while (tiefe > 0 && naechstes()) {
            if (x.isStartElement())
                ++tiefe;
            else if (x.isEndElement())
                --tiefe;
            else if (x.isCharacters())
                t += x.text();
        }
        return t;
    }

private:
    // Returns false at the end of the entry and also on a read error; naechstes() then reports the
    // part as empty or as invalid XML.
    bool nachladen()
    {
        char puffer[1 << 16];
        const zip_int64_t n = zip_fread(datei_, puffer, sizeof puffer);
        if (n <= 0)
            return false;
        gelesen_ += n;
        // Checked before the piece reaches the parser, so what goes beyond the declared size is
        // never interpreted.
        if (gelesen_ > grenze_)
            throw TLeseFehler{TZipPaket::ZuGrossText(name_)};
        x.addData(QByteArray(puffer, qsizetype(n)));
        return true;
    }

    QString name_;
    zip_file_t* datei_;
    std::int64_t grenze_;
    std::int64_t gelesen_ = 0;
    int ueberspringen_ = 0;
};

// A missing attribute and an unreadable one both give `standard`. Callers that have to tell them
// from a real 0 pass -1.
int Zahl(QStringView s, int standard = 0)
{
    bool ok = false;
    const int n = s.toInt(&ok);
    return ok ? n : standard;
}
// An empty text is false, so an attribute that defaults to true needs a check of its own, as
// "locked" gets in XfLesen.
bool Wahr(QStringView s) { return s == u"1" || s == u"true" || s == u"on"; }

// "_x000D_" and its kin in texts of the package.
QString XmlEscapesAufloesen(const QString& t)
{
    if (!t.contains(u"_x"))
        return t;
    QString aus;
    aus.reserve(t.size());
    for (int i = 0; i < t.size(); ++i) {
        // The pattern has seven characters: "_", "x", four hex digits and "_". `i += 6` and the
        // loop's own step pass over it. The result is not scanned again, so "_x005F_x000D_"
        // becomes the literal text "_x000D_".
        if (t[i] == u'_' && i + 6 < t.size() && t[i + 1] == u'x' && t[i + 6] == u'_') {
            bool ok = false;
            const uint code = QStringView(t).mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                aus += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        aus += t[i];
    }
    return aus;
}

// A package path from a relationship target: absolute ("/xl/x.xml") or relative to the part.
QString ZielPfad(const QString& teil, const QString& ziel)
{
    // From the part "xl/worksheets/sheet1.xml" the target "../media/image1.png" first gives
    // "xl/worksheets/../media/image1.png" and then "xl/media/image1.png". The result has no
    // leading slash, as the names in the zip have none. An empty `teil` means the root of the
    // package.
    QString pfad = ziel.startsWith(u'/') ? ziel.mid(1)
                                        : teil.left(teil.lastIndexOf(u'/') + 1) + ziel;
    QStringList aus;
    for (const QString& s : pfad.split(u'/')) {
        // A ".." beyond the root is dropped, so the path cannot leave the package.
        if (s == u"..") {
            if (!aus.isEmpty())
                aus.removeLast();
        } else if (!s.isEmpty() && s != u".") {
            aus.append(s);
        }
    }
    return aus.join(u'/');
}

// The relationships of a part: id -> (type, package path).
std::map<QString, std::pair<QString, QString>> Beziehungen(const TZipPaket& p, const QString& teil)
{
    std::map<QString, std::pair<QString, QString>> b;
    const int s = int(teil.lastIndexOf(u'/'));
    // For "xl/workbook.xml" this gives "xl/_rels/workbook.xml.rels".
    const QString rels = teil.left(s + 1) + QStringLiteral("_rels/") + teil.mid(s + 1) + QStringLiteral(".rels");
    // Having no relationships is normal for a part and gives an empty map, not an error.
    if (!p.vorhanden(rels))
        return b;
    TXmlStrom x(p, rels);
    while (x.naechstes())
        if (x.start(u"Relationship")) {
            // An external target lies outside the package, so there is no entry to read for it.
            if (x.attr(u"TargetMode") == u"External")
                continue;
            b[x.attr(u"Id").toString()] = {x.attr(u"Type").toString(),
                                           ZielPfad(teil, x.attr(u"Target").toString())};
        }
    return b;
}

QString NachTyp(const std::map<QString, std::pair<QString, QString>>& b, QStringView typEnde)
{
    // The end of the type is compared because its beginning differs between transitional and
    // strict files. Of several matches the smallest id in text order wins. Without a match the
    // path is empty, which the readers take as a missing part.
    for (const auto& [id, tz] : b)
        if (tz.first.endsWith(typEnde))
            return tz.second;
    return {};
}

// The workbook-wide tables a sheet refers to.
struct TMappenTabellen {
    std::vector<QString> texte;                 // shared strings
    std::vector<TExcelStil> xfs;                // cell formats
    // Has to be filled before the styles are read, because FarbeLesen resolves theme indexes on
    // the spot.
    std::vector<std::uint32_t> themenFarben;    // theme colours by index
    bool datum1904 = false;
};

const std::vector<std::uint32_t>& IndexFarben()
{
    // The 64 colours of the legacy palette (indexed="n").
    static const std::vector<std::uint32_t> f{
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
        0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
        0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
        0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
        0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    return f;
}

// A colour element (rgb, indexed or theme) as RGB; none for automatic colours.
std::optional<std::uint32_t> FarbeLesen(const TXmlStrom& x, const TMappenTabellen& t)
{
    const QStringView rgb = x.attr(u"rgb");
    if (!rgb.isEmpty()) {
        bool ok = false;
        // The last six digits leave out a leading alpha value: "FFFF0000" gives 0xFF0000.
        // Something that is no hex number falls through to the other attributes.
        const uint v = rgb.right(6).toUInt(&ok, 16);
        if (ok)
            return v;
    }
    const QStringView idx = x.attr(u"indexed");
    if (!idx.isEmpty()) {
        // An index beyond the palette, such as 64, gives no colour.
        const int i = Zahl(idx, -1);
        if (i >= 0 && i < int(IndexFarben().size()))
            return IndexFarben()[std::size_t(i)];
        return {};
    }
    const QStringView thema = x.attr(u"theme");
    if (!thema.isEmpty()) {
        const int i = Zahl(thema, -1);
        if (i >= 0 && i < int(t.themenFarben.size()))
            return t.themenFarben[std::size_t(i)];
    }
    return {};
}

void ThemaLesen(const TZipPaket& p, const QString& teil, TMappenTabellen& t)
{
    // Office's standard theme unless the file has its own; the order of the style sheet's theme
    // indexes is light 1, dark 1, light 2, dark 2, accents 1..6, link, followed link.
    t.themenFarben = {0xFFFFFF, 0x000000, 0xE7E6E6, 0x44546A, 0x4472C4, 0xED7D31,
                      0xA5A5A5, 0xFFC000, 0x5B9BD5, 0x70AD47, 0x0563C1, 0x954F72};
    // The colours set above stay in force without a theme part, and also one by one for those a
    // theme leaves out or gives in unreadable form.
    if (teil.isEmpty() || !p.vorhanden(teil))
        return;
    static const std::map<QString, int> plaetze{{"dk1", 1}, {"lt1", 0}, {"dk2", 3}, {"lt2", 2},
                                                {"accent1", 4}, {"accent2", 5}, {"accent3", 6},
                                                {"accent4", 7}, {"accent5", 8}, {"accent6", 9},
                                                {"hlink", 10}, {"folHlink", 11}};
    TXmlStrom x(p, teil);
    int platz = -1;
    while (x.naechstes()) {
        if (!x.x.isStartElement())
            continue;
        auto it = plaetze.find(x.x.name().toString());
        // The name of a slot sets `platz`, and the first colour value after it fills that slot:
        // dk1 with lastClr="000000" sets position 1 to 0. `platz` then returns to -1, so that the
        // colours of the theme's fills and lines further down do not overwrite a slot.
        if (it != plaetze.end())
            platz = it->second;
        else if (platz >= 0 && (x.x.name() == u"srgbClr" || x.x.name() == u"sysClr")) {
            const QStringView v = x.x.name() == u"srgbClr" ? x.attr(u"val") : x.attr(u"lastClr");
            bool ok = false;
            const uint farbe = v.toUInt(&ok, 16);
            if (ok)
                t.themenFarben[std::size_t(platz)] = farbe;
            platz = -1;
        }
    }
}

void TexteLesen(const TZipPaket& p, const QString& teil, TMappenTabellen& t)
{
    if (teil.isEmpty() || !p.vorhanden(teil))
        return;
    // An si element gives one entry even when its text is empty, because cells name their text by
    // its position in this list. The runs of a formatted text are joined, and escapes are resolved
    // in the joined text.
    TXmlStrom x(p, teil);
    QString aktuell;
    int phonetisch = 0;
    while (x.naechstes()) {
        if (x.start(u"si"))
            aktuell.clear();
        else if (x.start(u"rPh"))
            ++phonetisch; // phonetic runs are reading aids, not part of the text
        else if (x.ende(u"rPh"))
            --phonetisch;
        else if (x.start(u"t") && phonetisch == 0)
            aktuell += x.text();
        else if (x.ende(u"si"))
            t.texte.push_back(XmlEscapesAufloesen(aktuell));
    }
}

TExcelLinie LinieLesen(QStringView s)
{
    // Reduces the line styles of the file to the kinds of TExcelLinie. A name not listed here,
    // "thin" among them, becomes Duenn, so a style unknown to this function still gives a line.
    if (s.isEmpty() || s == u"none")
        return TExcelLinie::Keine;
    if (s == u"medium" || s == u"mediumDashed" || s == u"mediumDashDot" || s == u"mediumDashDotDot")
        return TExcelLinie::Mittel;
    if (s == u"thick")
        return TExcelLinie::Dick;
    if (s == u"dashed" || s == u"dashDot" || s == u"dashDotDot" || s == u"slantDashDot")
        return TExcelLinie::Gestrichelt;
    if (s == u"dotted" || s == u"hair")
        return TExcelLinie::Gepunktet;
    if (s == u"double")
        return TExcelLinie::Doppelt;
    return TExcelLinie::Duenn;
}

struct TRahmen {
    TExcelLinie links = TExcelLinie::Keine, rechts = TExcelLinie::Keine,
                oben = TExcelLinie::Keine, unten = TExcelLinie::Keine;
};
struct TSchriftEintrag {
    TZellenSchrift schrift;
    // Kept beside the font because TExcelStil stores it as durchgestrichen, outside its font.
    bool durch = false;
};
// A fill of the style table: its colour and how it covers the cell.
struct TFuellung {
    std::optional<std::uint32_t> farbe;
    TExcelMuster muster = TExcelMuster::Voll;
};

// Returns a reference into `v`, not a copy: XfLesen recognises the first font by its address. An
// index outside the table refuses the whole file, with `was` naming the table in the message.
template <class T> const T& Eintrag(const std::vector<T>& v, int i, const char* was)
{
    if (i < 0 || i >= int(v.size()))
        throw TLeseFehler{QStringLiteral("Ein Zellformat verweist auf %1 Nr. %2, die es nicht gibt.")
                              .arg(QString::fromUtf8(was))
                              .arg(i)};
    return v[std::size_t(i)];
}

void XfLesen(TXmlStrom& x, TMappenTabellen& t, const std::map<int, QString>& formate,
             const std::vector<TSchriftEintrag>& schriften,
             const std::vector<TFuellung>& fuellungen,
             const std::vector<TRahmen>& rahmen)
{
    // Starts on the start element of an xf and reads through its end. Font, fill and border are
    // positions in the lists read so far; while a list is empty, its index is not looked at.
    TExcelStil s;
    const int fmt = Zahl(x.attr(u"numFmtId"));
    // A format defined in the file takes precedence over the built-in one with the same number.
    // "General" and numbers unknown to both end up as an empty format.
    auto f = formate.find(fmt);
    s.zahlformat = f != formate.end() ? f->second : EingebautesZahlformat(fmt);
    if (s.zahlformat == u"General")
        s.zahlformat.clear();
    if (!schriften.empty()) {
        const TSchriftEintrag& e = Eintrag(schriften, Zahl(x.attr(u"fontId")), "Schrift");
        // Font 0 is the workbook's standard font. A cell that uses it keeps `schrift` as a new
        // TExcelStil has it, so the standard font is not written into the style.
        if (&e != &schriften.front()) {
            s.schrift = e.schrift;
            s.durchgestrichen = e.durch;
        }
    }
    if (!fuellungen.empty()) {
        const TFuellung& fu = Eintrag(fuellungen, Zahl(x.attr(u"fillId")), "Füllung");
        s.fuellung = fu.farbe;
        s.muster = fu.muster;
    }
    if (!rahmen.empty()) {
        const TRahmen& r = Eintrag(rahmen, Zahl(x.attr(u"borderId")), "Rahmen");
        s.rahmenLinks = r.links;
        s.rahmenRechts = r.rechts;
        s.rahmenOben = r.oben;
        s.rahmenUnten = r.unten;
    }
    while (x.naechstes() && !x.ende(u"xf")) {
        if (x.start(u"alignment")) {
            const QStringView h = x.attr(u"horizontal");
            // Values with no counterpart here, such as "fill" or "justify", become Standard.
            s.horizontal = h == u"left"     ? TExcelAusrichtung::Links
                           : h == u"right"  ? TExcelAusrichtung::Rechts
                           : h == u"center" ? TExcelAusrichtung::Zentriert
                                            : TExcelAusrichtung::Standard;
            const QStringView v = x.attr(u"vertical");
            s.vertikal = v == u"top"      ? TExcelVertikal::Oben
                         : v == u"center" ? TExcelVertikal::Mitte
                         : v == u"bottom" ? TExcelVertikal::Unten
                                          : TExcelVertikal::Standard;
            s.umbrechen = Wahr(x.attr(u"wrapText"));
            // Clamped before the cast, which would wrap a larger number: 300 would turn into 44.
            s.einzug = std::uint8_t(std::clamp(Zahl(x.attr(u"indent")), 0, 250));
        } else if (x.start(u"protection")) {
            // A cell is locked unless the file says otherwise, so a missing attribute means true.
            s.gesperrt = x.attr(u"locked").isEmpty() || Wahr(x.attr(u"locked"));
        }
    }
    t.xfs.push_back(s);
}

void StileLesen(const TZipPaket& p, const QString& teil, TMappenTabellen& t)
{
    // Without a style part the table still gets one standard format. A cell that names format 1 is
    // then refused by TBlattLeser::stil().
    if (teil.isEmpty() || !p.vorhanden(teil)) {
        t.xfs.push_back({});
        return;
    }
    std::map<int, QString> formate;
    std::vector<TSchriftEintrag> schriften;
    std::vector<TFuellung> fuellungen;
    std::vector<TRahmen> rahmen;
    TXmlStrom x(p, teil);
    // The section has to be tracked because element names repeat: xf also occurs in cellStyleXfs,
    // and font, fill and border also in the differential formats. Those must not enter the lists,
    // or the indexes used by the cells would shift.
    enum { Sonst, Schriften, Fuellungen, Rahmenliste, Zellformate } bereich = Sonst;
    while (x.naechstes()) {
        if (x.x.isEndElement()) {
            if (x.x.name() == u"fonts" || x.x.name() == u"fills" || x.x.name() == u"borders"
                || x.x.name() == u"cellXfs")
                bereich = Sonst;
            continue;
        }
        if (!x.x.isStartElement())
            continue;
        const QStringView n = x.x.name();
        if (n == u"numFmt")
            formate[Zahl(x.attr(u"numFmtId"))] = x.attr(u"formatCode").toString();
        else if (n == u"fonts")
            bereich = Schriften;
        else if (n == u"fills")
            bereich = Fuellungen;
        else if (n == u"borders")
            bereich = Rahmenliste;
        else if (n == u"cellXfs")
            bereich = Zellformate;
        else if (bereich == Schriften) {
            if (n == u"font")
                schriften.emplace_back();
            else if (schriften.empty())
                continue;
            TSchriftEintrag& s = schriften.back();
            // A bare b, i or strike element switches the property on, and val="0" switches it off;
            // a bare u element underlines as well. Sizes are rounded to whole numbers, 10.5 to 11,
            // and a colour that cannot be resolved becomes 0, black.
            const QStringView v = x.attr(u"val");
            if (n == u"name")
                s.schrift.name = v.toString();
            else if (n == u"sz")
                s.schrift.groesse = int(std::lround(v.toDouble()));
            else if (n == u"b")
                s.schrift.fett = v.isEmpty() || Wahr(v);
            else if (n == u"i")
                s.schrift.kursiv = v.isEmpty() || Wahr(v);
            else if (n == u"u")
                s.schrift.unterstrichen = v != u"none";
            else if (n == u"strike")
                s.durch = v.isEmpty() || Wahr(v);
            else if (n == u"color")
                s.schrift.farbe = FarbeLesen(x, t).value_or(0);
        } else if (bereich == Fuellungen) {
            if (n == u"fill")
                fuellungen.emplace_back();
            else if (n == u"patternFill" && !fuellungen.empty() && x.attr(u"patternType") != u"solid") {
                fuellungen.back().farbe.reset();
                if (x.attr(u"patternType") == u"lightTrellis")
                    fuellungen.back().muster = TExcelMuster::DiagonalGitter;
            } else if (n == u"fgColor" && !fuellungen.empty())
                fuellungen.back().farbe = FarbeLesen(x, t);
        } else if (bereich == Rahmenliste) {
            // A border element opens a new entry, and its sides then fill that entry. "start" and
            // "end" are the strict names of left and right.
            if (n == u"border")
                rahmen.emplace_back();
            else if (rahmen.empty())
                continue;
            else if (n == u"left" || n == u"start")
                rahmen.back().links = LinieLesen(x.attr(u"style"));
            else if (n == u"right" || n == u"end")
                rahmen.back().rechts = LinieLesen(x.attr(u"style"));
            else if (n == u"top")
                rahmen.back().oben = LinieLesen(x.attr(u"style"));
            else if (n == u"bottom")
                rahmen.back().unten = LinieLesen(x.attr(u"style"));
        } else if (bereich == Zellformate && n == u"xf") {
            // Resolved at once, which works because the style part lists fonts, fills and borders
            // before cellXfs.
            XfLesen(x, t, formate, schriften, fuellungen, rahmen);
        }
    }
    // A style part without cell formats is treated like a missing one.
    if (t.xfs.empty())
        t.xfs.push_back({});
}

// Serial day number of an ISO date ("2024-03-01" or with "T12:00:00"), 1900 system.
double IsoDatum(const QString& s)
{
    // The first 19 characters hold "2024-03-01T12:00:00"; fractions of a second and a time zone
    // are cut off. Counted from 30 December 1899 this is day 45352, and noon adds 0.5. A text that
    // holds no date gives 0.
    const QDateTime d = QDateTime::fromString(s.left(19), Qt::ISODate);
    const QDate tag = d.isValid() ? d.date() : QDate::fromString(s.left(10), Qt::ISODate);
    if (!tag.isValid())
        return 0;
    const double zeit = d.isValid() ? d.time().msecsSinceStartOfDay() / 86400000.0 : 0;
    return double(QDate(1899, 12, 30).daysTo(tag)) + zeit;
}

// One sheet being read.
class TBlattLeser {
public:
    // `rest`: rows and cells still to read in the workbook (-1: all), counted down.
    TBlattLeser(const TZipPaket& p, const TMappenTabellen& t, TExcelBlatt& b, const QString& teil,
                std::int64_t& rest)
        : p_(p), t_(t), b_(b), teil_(teil), xfNachStil_(t.xfs.size(), -1), rest_(rest)
    {
    }

    // True when the sheet stopped at the workbook's cell limit.
    bool gekuerzt() const { return gekuerzt_; }

    // Goes through the sheet's XML once. Column widths come before the cells in the file, while
    // merged ranges, page settings and the drawing come after them. A stop at the cell limit
    // therefore loses the latter, but the columns are still set.
    void lesen()
    {
        TXmlStrom x(p_, teil_);
        QString zeichnung;
        bool inDaten = false; // cells count only inside the sheet's data, not in extensions
        while (x.naechstes()) {
            if (x.ende(u"sheetData"))
                inDaten = false;
            if (!x.x.isStartElement())
                continue;
            const QStringView n = x.x.name();
            // Counted before it is read, and rows count like cells, so a long list of empty rows
            // uses up the limit too. The order of the conditions keeps elements outside the
            // sheet's data from being counted.
            if ((n == u"row" || n == u"c") && inDaten && !zaehlen())
                break;
            if (n == u"sheetData")
                inDaten = true;
            else if (n == u"row" && inDaten)
                zeileBeginnen(x);
            else if (n == u"c" && inDaten)
                zelleLesen(x);
            else if (n == u"sheetView")
                b_.zoom = std::clamp(Zahl(x.attr(u"zoomScale"), 100), 10, 400);
            else if (n == u"pane") {
                const QStringView st = x.attr(u"state");
                if (st == u"frozen" || st == u"frozenSplit") {
                    // In a frozen pane xSplit and ySplit are numbers of columns and rows; in a
                    // plain split they are distances, so that one is ignored. The clamp leaves at
                    // least one column and one row that can scroll.
                    b_.fixSpalten = std::clamp(Zahl(x.attr(u"xSplit")), 0, ExcelMaxSpalten - 1);
                    b_.fixZeilen = std::clamp(Zahl(x.attr(u"ySplit")), 0, ExcelMaxZeilen - 1);
                }
            } else if (n == u"col")
                spalteLesen(x);
            else if (n == u"mergeCell") {
                TExcelRechteck r;
                // A merged range that cannot be read refuses the file; it is not skipped.
                if (!ExcelBereichLesen(x.attr(u"ref"), r))
                    throw TLeseFehler{QStringLiteral("Ungültiger verbundener Bereich \"%1\".")
                                          .arg(x.attr(u"ref").toString())};
                b_.verbunden.push_back({{r.zeileB, r.spalteB}, {r.zeileE, r.spalteE}});
            } else if (n == u"sheetProtection")
                b_.geschuetzt = Wahr(x.attr(u"sheet"));
            else if (n == u"pageSetup")
                b_.querformat = x.attr(u"orientation") == u"landscape";
            else if (n == u"printOptions")
                b_.gitternetzDrucken = Wahr(x.attr(u"gridLines"));
            else if (n == u"drawing")
                zeichnung = x.attr(u"id").toString();
        }
        // Done after the loop, because which range counts for a column is known once they have all
        // been collected.
        spaltenSetzen();
        // The sheet holds just the id of its drawing; the pictures are in parts of their own.
        if (!zeichnung.isEmpty() && !gekuerzt_)
            zeichnungLesen(zeichnung);
    }

private:
    bool zaehlen()
    {
        // -1 stands for no limit. The counter belongs to PaketLesen and is shared by the sheets,
        // so the limit holds for the workbook: with 3 left, three rows or cells are read and the
        // fourth stops the sheet.
        if (rest_ < 0)
            return true;
        if (rest_ == 0) {
            gekuerzt_ = true;
            return false;
        }
        --rest_;
        return true;
    }

    void zeileBeginnen(TXmlStrom& x)
    {
        const QStringView r = x.attr(u"r");
        // A row without a number follows the one before it. An unreadable number becomes -1 and is
        // refused like one outside the sheet.
        zeile_ = r.isEmpty() ? zeile_ + 1 : Zahl(r, -1);
        if (zeile_ < 1 || zeile_ > ExcelMaxZeilen)
            throw TLeseFehler{QStringLiteral("Zeile %1 liegt außerhalb des Blatts.").arg(r.toString())};
        // Cells without a reference count on from here, so the first one in a row gets column 1.
        spalte_ = 0;
        if (Wahr(x.attr(u"customHeight")) || !x.attr(u"ht").isEmpty()) {
            const double h = x.attr(u"ht").toDouble();
            // A height counts if the file marks it as custom, and it is held to 409. A missing or
            // unreadable height is 0 and leaves no entry.
            if (h > 0 && Wahr(x.attr(u"customHeight")))
                b_.zeilenhoehen[zeile_] = std::min(h, 409.0);
        }
        if (Wahr(x.attr(u"hidden")))
            b_.verborgeneZeilen.insert(zeile_);
    }

    void spalteLesen(TXmlStrom& x)
    {
        // A missing bound reads as 0, so it fails the check that follows.
        const int von = Zahl(x.attr(u"min")), bis = Zahl(x.attr(u"max"));
        if (von < 1 || bis < von || bis > ExcelMaxSpalten)
            throw TLeseFehler{QStringLiteral("Ungültiger Spaltenbereich %1..%2.").arg(von).arg(bis)};
        // A width not marked as custom counts as none. The ranges are collected here and applied
        // by spaltenSetzen(), where their order matters.
        const double breite = Wahr(x.attr(u"customWidth")) ? x.attr(u"width").toDouble() : 0;
        const bool verborgen = Wahr(x.attr(u"hidden"));
        // A range without a setting of its own needs no entries.
        if (breite > 0 || verborgen)
            spaltenAngaben_.push_back({von, bis, std::min(breite, 255.0), verborgen});
    }

    // The column ranges read, each column set once: for its width the last range over it
    // counts, hidden it is when any range hides it.
    void spaltenSetzen()
    {
        if (spaltenAngaben_.empty())
            return;
        // The first column from c on not yet set (path halving over runs of set columns).
        auto frei = [](std::vector<int>& weiter, int c) {
            while (weiter[std::size_t(c)] != c) {
                weiter[std::size_t(c)] = weiter[std::size_t(weiter[std::size_t(c)])];
                c = weiter[std::size_t(c)];
            }
            return c;
        };
        // weiter[c] == c marks a column not set yet, while a set column points further right. The
        // two extra places are index 0 and the column after the last; that column is never set, so
        // a search comes to an end there.
        std::vector<int> ohneBreite(ExcelMaxSpalten + 2), sichtbar(ExcelMaxSpalten + 2);
        std::iota(ohneBreite.begin(), ohneBreite.end(), 0);
        std::iota(sichtbar.begin(), sichtbar.end(), 0);
        // Runs backwards, so the last range claims its columns first. With 1..5 of width 10
        // followed by 3..4 of width 20, columns 3 and 4 get 20; the earlier range then sets 1 and
        // 2, jumps from 3 to 5 and sets that. Many overlapping ranges therefore do not write a
        // column again and again.
        for (auto a = spaltenAngaben_.rbegin(); a != spaltenAngaben_.rend(); ++a) {
            for (int c = frei(ohneBreite, a->von); a->breite > 0 && c <= a->bis;
                 c = frei(ohneBreite, c)) {
                b_.spaltenbreiten[c] = a->breite;
                ohneBreite[std::size_t(c)] = c + 1;
            }
            // Hidden columns are tracked apart from the widths, because a later range with a width
            // must not cancel the hiding by an earlier one.
            for (int c = frei(sichtbar, a->von); a->verborgen && c <= a->bis;
                 c = frei(sichtbar, c)) {
                b_.verborgeneSpalten.insert(c);
                sichtbar[std::size_t(c)] = c + 1;
            }
        }
    }

    std::int32_t stil(int xf)
    {
        // Turns a format number of the workbook into a style number of this sheet. A number
        // outside the table refuses the file.
        if (xf < 0 || xf >= int(t_.xfs.size()))
            throw TLeseFehler{QStringLiteral("Stilindex %1 liegt außerhalb der Stiltabelle (%2 "
                                             "Einträge).")
                                  .arg(xf)
                                  .arg(t_.xfs.size())};
        // -1 means not looked up yet. The result is kept, so cells of the same format do not
        // search the sheet's styles again.
        std::int32_t& s = xfNachStil_[std::size_t(xf)];
        if (s < 0)
            s = b_.stilIndex(t_.xfs[std::size_t(xf)]);
        return s;
    }

    void zelleLesen(TXmlStrom& x)
    {
        const QStringView ref = x.attr(u"r");
        // A cell that comes before any row element is placed in row 1.
        if (zeile_ == 0)
            zeile_ = 1;
        // Without a reference the cell stands to the right of the one before it. With one, the
        // reference decides about the row as well, whatever the row element said, and later cells
        // count on from there.
        if (ref.isEmpty()) {
            ++spalte_;
        } else {
            int z = 0;
            if (!ExcelAdresseLesen(ref, z, spalte_))
                throw TLeseFehler{QStringLiteral("Der Zellbezug \"%1\" liegt außerhalb des Blatts.")
                                      .arg(ref.toString())};
            zeile_ = z;
        }
        // Reached by counting on; a written reference has already been held to the sheet by
        // ExcelAdresseLesen.
        if (spalte_ > ExcelMaxSpalten)
            throw TLeseFehler{QStringLiteral("Eine Zelle liegt außerhalb des Blatts.")};
        const QString typ = x.attr(u"t").toString();
        const int xf = Zahl(x.attr(u"s"));
        QString wert, formel, formelTyp, geteilt, bereich;
        bool hatWert = false, hatFormel = false;
        while (x.naechstes() && !x.ende(u"c")) {
            if (x.start(u"v")) {
                wert = x.text();
                hatWert = true;
            } else if (x.start(u"f")) {
                // The attributes are copied before text() moves the reader past the element they
                // belong to.
                formelTyp = x.attr(u"t").toString();
                geteilt = x.attr(u"si").toString();
                bereich = x.attr(u"ref").toString();
                formel = x.text();
                hatFormel = true;
            } else if (x.start(u"is")) {
                // An inline string: its runs' texts, phonetic runs left out.
                int tiefe = 1, phon = 0;
                while (tiefe > 0 && x.naechstes()) {
                    if (x.x.isStartElement()) {
                        ++tiefe;
                        if (x.x.name() == u"rPh")
                            ++phon;
                        else if (x.x.name() == u"t" && phon == 0) {
                            wert += x.text();
                            // text() has consumed the end of the t element, so the step counted at
                            // its start is taken back here. For an "is" with one run the depth
                            // goes 1, 2 at r, 3 at t, back to 2 here, 1 at the end of r and 0 at
                            // the end of "is".
                            --tiefe;
                        }
                    } else if (x.x.isEndElement()) {
                        --tiefe;
                        if (x.x.name() == u"rPh")
                            --phon;
                    }
                }
                hatWert = true;
            }
        }
        TExcelZelle z;
        z.stil = xf == 0 ? 0 : stil(xf);
        // The formula with "=": the cell's own, or the text of the first cell of its shared
        // block, kept once for the block and moved by the cell's distance when needed.
        QString formelText;
        if (hatFormel) {
            if (formel.size() > ExcelMaxFormelLaenge)
                throw TLeseFehler{
                    // The message names the cell in the usual notation, made from the current row
                    // and column.
                    QStringLiteral("Die Formel in Zelle %1 ist länger als %2 Zeichen.")
                        .arg(ExcelAdresse(zeile_, spalte_))
                        .arg(ExcelMaxFormelLaenge)};
            if (!formel.isEmpty())
                formelText = u'=' + XmlEscapesAufloesen(formel);
            // The first cell of a shared block carries the text and the number si, the others the
            // number alone. With the first cell in B2, the cell B5 takes over its text with
            // formelZeilen = 3 and formelSpalten = 0. A cell that has a text of its own begins the
            // block anew under its number.
            if (formelTyp == u"shared") {
                const int si = Zahl(geteilt, -1);
                if (!formel.isEmpty() && si >= 0)
                    geteilte_[si] = {formelText, zeile_, spalte_};
                else {
                    auto it = geteilte_.find(si);
                    // The first cell has to come earlier in the file than the cells that refer to
                    // it; a missing or unknown number refuses the file.
                    if (it == geteilte_.end())
                        throw TLeseFehler{QStringLiteral("Die geteilte Formel %1 fehlt.").arg(geteilt)};
                    formelText = it->second.text;
                    z.formelZeilen = zeile_ - it->second.zeile;
                    z.formelSpalten = spalte_ - it->second.spalte;
                }
            }
            z.matrix = formelTyp == u"array";
        }
        // Reads the cached value as if there were no formula. The code below then moves its kind
        // to ergebnisArt and its text to ergebnis, and a number stays in `zahl`: formula A1+1 with
        // value 3 ends as art Formel, text "=A1+1", ergebnisArt Zahl and zahl 3. z.stil has to be
        // set before this call, since the date check reads it.
        wertSetzen(z, typ, wert, hatWert);
        if (!formelText.isEmpty()) {
            static const QStringList fehlerWerte{"#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?",
                                                 "#NUM!",  "#N/A"};
            if (fehlerWerte.contains(QStringView(formelText).mid(1))) {
                // An error written as the formula of its constant is the error cell.
                z.art = TExcelZelle::Art::Fehler;
                z.text = formelText.mid(1);
                z.formelZeilen = z.formelSpalten = 0;
            } else {
                z.ergebnisArt = z.art;
                z.ergebnis = z.art == TExcelZelle::Art::Text || z.art == TExcelZelle::Art::Fehler
                    ? z.text : QString();
                z.art = TExcelZelle::Art::Formel;
                z.text = formelText;
            }
        } else {
            // Without a formula text the distances mean nothing, so they go back to 0.
            z.formelZeilen = z.formelSpalten = 0;
        }
        // An empty cell is worth storing for its format alone, and with style 0 there is none to
        // keep.
        if (z.art == TExcelZelle::Art::Leer && z.stil == 0)
            return;
        // If the file gives a cell twice, the later one replaces the earlier.
        b_.zellen.insert_or_assign({zeile_, spalte_}, std::move(z));
    }

    void wertSetzen(TExcelZelle& z, const QString& typ, const QString& wert, bool hatWert)
    {
        // Without a value the cell stays as it was created, Leer. A number cell whose value is an
        // empty text ends the same way.
        if (!hatWert)
            return;
        if (typ == u"s") {
            bool ok = false;
            const qulonglong i = wert.toULongLong(&ok);
            // The index comes from the file and is checked before it is used: with three shared
            // texts, 0 to 2 are accepted and 3 refuses the file.
            if (!ok || i >= t_.texte.size())
                throw TLeseFehler{QStringLiteral("Der Textindex %1 liegt außerhalb der Texttabelle "
                                                 "(%2 Einträge).")
                                      .arg(wert)
                                      .arg(t_.texte.size())};
            z.art = TExcelZelle::Art::Text;
            z.text = t_.texte[std::size_t(i)];
        } else if (typ == u"str" || typ == u"inlineStr") {
            z.art = TExcelZelle::Art::Text;
            // These texts stand in the sheet itself, so their escapes are resolved here; shared
            // texts had that done in TexteLesen.
            z.text = XmlEscapesAufloesen(wert);
        } else if (typ == u"b") {
            z.art = TExcelZelle::Art::Wahr;
            z.zahl = Wahr(wert.trimmed()) ? 1 : 0;
        } else if (typ == u"e") {
            z.art = TExcelZelle::Art::Fehler;
            z.text = wert;
        } else if (typ == u"d") {
            z.art = TExcelZelle::Art::Zahl;
            // IsoDatum counts in the 1900 system already, so the shift for 1904 files further down
            // must not touch this value.
            z.zahl = IsoDatum(wert);
        } else if (!wert.isEmpty()) {
            bool ok = false;
            z.zahl = wert.toDouble(&ok);
            if (!ok)
                throw TLeseFehler{QStringLiteral("\"%1\" ist keine Zahl.").arg(wert.left(40))};
            // 1 January 1904 is day 0 in the 1904 system and day 1462 in the 1900 system, hence
            // the shift below. An ordinary number must stay as it is, so the cell's number format
            // is asked whether the value is a date.
            z.art = TExcelZelle::Art::Zahl;
            // Dates count from 1904 in such files: the model counts from 1900.
            if (t_.datum1904 && ZahlformatIstDatum(b_.stil(z).zahlformat))
                z.zahl += 1462;
        }
    }

    void zeichnungLesen(const QString& id)
    {
        // Follows two steps of relationships: from the sheet to its drawing part, then from the
        // drawing to the picture files. A drawing or picture that is not in the package is passed
        // over, but a picture beyond the limits refuses the file through bild().
        const auto rels = Beziehungen(p_, teil_);
        auto it = rels.find(id);
        if (it == rels.end() || !p_.vorhanden(it->second.second))
            return;
        const QString teil = it->second.second;
        const auto bildRels = Beziehungen(p_, teil);
        TXmlStrom x(p_, teil);
        TExcelBild bild;
        bool zweiZellen = false, inVon = false, inBis = false;
        QString bildId;
        while (x.naechstes()) {
            const QStringView n = x.x.name();
            if (x.x.isStartElement()) {
                if (n == u"oneCellAnchor" || n == u"twoCellAnchor" || n == u"absoluteAnchor") {
                    // `bild` gathers what one anchor says and is stored at the anchor's end, so
                    // the next anchor has to begin with a new one.
                    bild = TExcelBild{};
                    bildId.clear();
                    // An end cell is meaningful if the picture changes its size with the cells.
                    // With editAs "oneCell" or "absolute" it keeps its own size, and the anchor is
                    // treated like one without an end cell.
                    zweiZellen = n == u"twoCellAnchor" && x.attr(u"editAs") != u"oneCell"
                        && x.attr(u"editAs") != u"absolute";
                } else if (n == u"from")
                    inVon = true;
                else if (n == u"to")
                    inBis = true;
                else if (n == u"col" || n == u"row") {
                    const int v = std::max(0, x.text().toInt()) + 1;
                    int& ziel = inVon ? (n == u"col" ? bild.spalte : bild.zeile)
                                      : (n == u"col" ? bild.bisSpalte : bild.bisZeile);
                    if (inVon || inBis)
                        ziel = std::min(v, n == u"col" ? ExcelMaxSpalten : ExcelMaxZeilen);
                } else if (n == u"blip")
                    bildId = x.attr(u"embed").toString();
            } else if (x.x.isEndElement()) {
                if (n == u"from")
                    inVon = false;
                else if (n == u"to")
                    inBis = false;
                else if (n == u"oneCellAnchor" || n == u"twoCellAnchor" || n == u"absoluteAnchor") {
                    auto b = bildRels.find(bildId);
                    if (bildId.isEmpty() || b == bildRels.end() || !p_.vorhanden(b->second.second))
                        continue;
                    // Drops an end cell that was read but does not count. 0 cannot be mistaken for
                    // a place, since columns and rows start at 1.
                    if (!zweiZellen)
                        bild.bisZeile = bild.bisSpalte = 0;
                    bild.png = p_.bild(b->second.second);
                    b_.bilder.push_back(bild);
                }
            }
        }
    }

    struct TGeteilt {
        QString text;
        int zeile = 0, spalte = 0;
    };
    const TZipPaket& p_;
    const TMappenTabellen& t_;
    TExcelBlatt& b_;
    QString teil_;
    // Sized by the constructor from the table of cell formats, so the styles must be complete
    // before a TBlattLeser is made.
    std::vector<std::int32_t> xfNachStil_;
    std::map<int, TGeteilt> geteilte_;
    // The place of the last row or cell read, from which elements without a number or reference
    // count on; 0 before the first.
    int zeile_ = 0, spalte_ = 0;
    struct TSpaltenAngabe {
        int von = 1, bis = 1;
        double breite = 0; // 0: none given
        bool verborgen = false;
    };
    std::vector<TSpaltenAngabe> spaltenAngaben_;
    // A reference to the workbook's counter, so that what this sheet uses is missing for the next
    // one.
    std::int64_t& rest_;
    bool gekuerzt_ = false;
};

struct TBlattEintrag {
    QString name, id;
    TExcelSichtbarkeit sicht = TExcelSichtbarkeit::Sichtbar;
};

// The print areas of the workbook: sheet index -> range text ("'Blatt 1'!$A$1:$C$3").
void MappeLesen(const TZipPaket& p, const QString& teil, std::vector<TBlattEintrag>& blaetter,
                std::map<int, QString>& druckbereiche, TMappenTabellen& t, int& aktiv)
{
    TXmlStrom x(p, teil);
    while (x.naechstes()) {
        if (x.start(u"sheet")) {
            const QStringView st = x.attr(u"state");
            // The id is the key under which PaketLesen finds the sheet's part in the workbook's
            // relationships. A state other than the two hidden ones counts as visible.
            blaetter.push_back({x.attr(u"name").toString(), x.attr(u"id").toString(),
                                st == u"hidden"       ? TExcelSichtbarkeit::Verborgen
                                : st == u"veryHidden" ? TExcelSichtbarkeit::SehrVerborgen
                                                      : TExcelSichtbarkeit::Sichtbar});
            if (blaetter.size() > 10000)
                throw TLeseFehler{QStringLiteral("Die Arbeitsmappe hat zu viele Blätter.")};
        } else if (x.start(u"workbookPr")) {
            t.datum1904 = Wahr(x.attr(u"date1904"));
        } else if (x.start(u"workbookView")) {
            aktiv = Zahl(x.attr(u"activeTab"));
        } else if (x.start(u"definedName") && x.attr(u"name") == u"_xlnm.Print_Area") {
            // An area without a sheet number is filed under -1, which PaketLesen passes over.
            const int blatt = Zahl(x.attr(u"localSheetId"), -1);
            druckbereiche[blatt] = x.text();
        }
    }
}

void DruckbereichSetzen(TExcelBlatt& b, const QString& text)
{
    // Only one block: "'Name'!$A$1:$C$3" (several blocks joined by "," keep the first).
    QString bereich = text.section(u',', 0, 0);
    // What follows the last "!" of "'Blatt 1'!$A$1:$C$3" is "$A$1:$C$3", and without the "$" marks
    // "A1:C3" is left for ExcelBereichLesen.
    bereich = bereich.mid(bereich.lastIndexOf(u'!') + 1).remove(u'$');
    TExcelRechteck r;
    // A text that is no block of cells, such as the whole columns "A:C", leaves the sheet without
    // a print area and is no error.
    if (ExcelBereichLesen(bereich, r))
        b.druckbereich = r;
}

void PaketLesen(const TZipPaket& p, TExcelMappe& m)
{
    // The package's own relationships name the workbook part.
    QString mappeTeil;
    if (p.vorhanden(QStringLiteral("_rels/.rels"))) {
        TXmlStrom x(p, QStringLiteral("_rels/.rels"));
        while (x.naechstes())
            if (x.start(u"Relationship") && x.attr(u"Type").endsWith(u"/officeDocument"))
                mappeTeil = ZielPfad(QString(), x.attr(u"Target").toString());
    }
    // The customary place, for a package whose relationships do not name the workbook.
    if (mappeTeil.isEmpty())
        mappeTeil = QStringLiteral("xl/workbook.xml");
    if (!p.vorhanden(mappeTeil))
        throw TLeseFehler{QStringLiteral("Die Datei enthält keine Arbeitsmappe.")};
    const auto rels = Beziehungen(p, mappeTeil);
    TMappenTabellen t;
    // The order matters: the styles resolve theme colours while they are read, and the cells need
    // the texts, the formats and the date system that MappeLesen finds.
    ThemaLesen(p, NachTyp(rels, u"/theme"), t);
    TexteLesen(p, NachTyp(rels, u"/sharedStrings"), t);
    StileLesen(p, NachTyp(rels, u"/styles"), t);
    std::vector<TBlattEintrag> eintraege;
    std::map<int, QString> druckbereiche;
    int aktiv = 0;
    MappeLesen(p, mappeTeil, eintraege, druckbereiche, t, aktiv);
    // One counter for the whole workbook. A limit of -1 never becomes 0, because zaehlen() leaves
    // negative values alone, so sheets are then read in full.
    std::int64_t rest = p.grenzen().zellen;
    for (const TBlattEintrag& e : eintraege) {
        auto it = rels.find(e.id);
        if (it == rels.end() || !it->second.first.endsWith(u"/worksheet"))
            continue; // chart sheets and dialog sheets hold no cells
        TExcelBlatt b;
        b.name = e.name;
        b.sichtbarkeit = e.sicht;
        if (rest != 0) {
            TBlattLeser leser(p, t, b, it->second.second, rest);
            leser.lesen();
            m.gekuerzt = m.gekuerzt || leser.gekuerzt();
        } else {
            m.gekuerzt = true; // past the limit: the sheet is listed, its cells not read
        }
        m.blaetter.push_back(std::move(b));
    }
    for (const auto& [i, text] : druckbereiche)
        if (i >= 0 && i < int(m.blaetter.size()))
            DruckbereichSetzen(m.blaetter[std::size_t(i)], text);
    m.datum1904 = t.datum1904;
    m.aktiv = m.blaetter.empty() ? -1 : std::clamp(aktiv, 0, int(m.blaetter.size()) - 1);
}

} // namespace

bool IstVerschluesseltesOfficePaket(const QString& datei)
{
    QFile f(datei);
    // A file that cannot be opened is not called encrypted; the attempt to open it as a zip
    // reports the problem instead.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // An encrypted workbook is not a zip file but an OLE container around the encrypted package. A
    // file that does not begin with this signature is settled after eight bytes.
    static const QByteArray ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (f.read(8) != ole)
        return false;
    // The stream name in the container's directory, UTF-16LE; read in blocks with an overlap.
    static const QByteArray name = [] {
        // A zero byte after each character turns the 14 letters into the 28 bytes of their
        // UTF-16LE form.
        QByteArray n;
        for (char c : QByteArray("EncryptionInfo"))
            n.append(c).append('\0');
        return n;
    }();
    QByteArray rest;
    while (!f.atEnd()) {
        // The last 28 bytes of the previous data are put in front of the next MiB, so a name cut
        // in two by the block border is still found.
        rest = rest.right(name.size()) + f.read(1 << 20);
        if (rest.contains(name))
            return true;
    }
    return false;
}

bool ZahlformatIstDatum(const QString& code)
{
    // Collects in `c` the characters of the first section that act as format codes and then looks
    // for a date or time letter. In `0 "days"` the quoted word drops out, so the format is none of
    // a date, while "d-mmm-yy" is one.
    QString c;
    bool inText = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar z = code[i];
        if (z == u'"') {
            inText = !inText;
            continue;
        }
        if (inText)
            continue;
        if (z == u'\\' || z == u'_' || z == u'*') {
            ++i; // the next character is shown literally or as padding
            continue;
        }
        if (z == u'[') {
            const qsizetype e = code.indexOf(u']', i);
            // "[Red]" and "[$-407]" are passed over, whereas "[h]" and "[mm]" consist of one
            // repeated time letter and settle the question at once. Without a closing bracket the
            // rest of the code belongs to the bracket and is ignored.
            const QString innen = code.mid(i + 1, e < 0 ? -1 : e - i - 1).toLower();
            // Elapsed time ("[h]", "[mm]", "[ss]") is a time; colours and locales are not.
            if (!innen.isEmpty() && (innen[0] == u'h' || innen[0] == u'm' || innen[0] == u's')
                && innen.count(innen[0]) == innen.size())
                return true;
            i = e < 0 ? int(code.size()) : int(e);
            continue;
        }
        if (z == u';')
            break; // the first section decides
        c += z.toLower();
    }
    if (c == u"general")
        return false;
    for (QChar z : c)
        if (z == u'd' || z == u'm' || z == u'y' || z == u'h' || z == u's')
            return true;
    return false;
}

QString EingebautesZahlformat(int id)
{
    static const std::map<int, QString> formate{
        {0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"},
        {9, "0%"}, {10, "0.00%"}, {11, "0.00E+00"}, {12, "# ?/?"}, {13, "# ?\?/??"},
        {14, "mm-dd-yy"}, {15, "d-mmm-yy"}, {16, "d-mmm"}, {17, "mmm-yy"}, {18, "h:mm AM/PM"},
        {19, "h:mm:ss AM/PM"}, {20, "h:mm"}, {21, "h:mm:ss"}, {22, "m/d/yy h:mm"},
        {37, "#,##0 ;(#,##0)"}, {38, "#,##0 ;[Red](#,##0)"}, {39, "#,##0.00;(#,##0.00)"},
        {40, "#,##0.00;[Red](#,##0.00)"}, {45, "mm:ss"}, {46, "[h]:mm:ss"}, {47, "mmss.0"},
        {48, "##0.0E+0"}, {49, "@"}};
    auto it = formate.find(id);
    // An unknown number gives an empty text, which XfLesen stores in the same way as "General".
    return it == formate.end() ? QString() : it->second;
}

bool XlsxMappeLesen(const QString& datei, TExcelMappe& mappe, QString& fehler,
                    const TExcelLeseGrenzen& grenzen)
{
    fehler.clear();
    // Asked before the zip is opened, because an encrypted file would otherwise be reported as no
    // workbook at all.
    if (IstVerschluesseltesOfficePaket(datei)) {
        fehler = QString::fromUtf8(ExcelVerschluesseltText);
        return false;
    }
    TZipPaket p(datei, grenzen);
    if (!p.fehler().isEmpty()) {
        fehler = p.fehler();
        return false;
    }
    // Everything is read into a workbook of its own and moved to the caller at the very end, so
    // `mappe` is unchanged after a failure.
    TExcelMappe neu;
    try {
        PaketLesen(p, neu);
    } catch (const TLeseFehler& e) {
        fehler = e.grund;
        return false;
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported like a refused file; exceptions of other kinds pass
        // through to the caller.
        fehler = QStringLiteral("Die Arbeitsmappe ist zu groß für den Speicher.");
        return false;
    }
    // A workbook whose entries all turned out to be something other than worksheets is refused
    // too, so a successful result has at least one sheet.
    if (neu.blaetter.empty()) {
        fehler = QStringLiteral("Die Arbeitsmappe enthält kein Tabellenblatt.");
        return false;
    }
    neu.datei = datei;
    mappe = std::move(neu);
    return true;
}

bool ExcelMappeLesen(const QString& datei, TExcelMappe& mappe, QString& fehler,
                     const TExcelLeseGrenzen& grenzen)
{
    if (!QFileInfo::exists(datei)) {
        fehler = QStringLiteral("Die Datei %1 existiert nicht.").arg(datei);
        return false;
    }
    // The ending of the file name decides which reader is used, in upper or lower case. The limits
    // in `grenzen` are handed to the .xlsx reader alone; files with another ending go there too
    // and fail on opening if they are no zip.
    if (QFileInfo(datei).suffix().compare(QStringLiteral("xls"), Qt::CaseInsensitive) == 0)
        return XlsMappeLesen(datei, mappe, fehler);
    return XlsxMappeLesen(datei, mappe, fehler, grenzen);
}
