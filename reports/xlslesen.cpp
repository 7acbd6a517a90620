// The old binary workbook format through freexl: values, dates and sheet names (freexl gives no
// formulas and no styles).
#include "excellesen.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <freexl.h>
#include <vector>

namespace {

// Most cells an .xls sheet may claim (65536 rows by 256 columns is the format's own limit).
constexpr unsigned XlsMaxZeilen = 65536;
constexpr unsigned XlsMaxSpalten = 256;
// Most cells all sheets together may claim: freexl lays out every claimed cell (16 bytes each)
// before a single one is read, so the workbook as a whole gets the room of one full sheet.
constexpr unsigned long long XlsMaxZellen = 65536ULL * 256;

QString FreexlFehler(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return QStringLiteral("Die Datei wurde nicht gefunden.");
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("Nicht genug Speicher.");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_READ_ERROR:
        return QStringLiteral("Die Datei ist keine Excel-97-2003-Arbeitsmappe oder unvollständig.");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("Die Datei enthält keine Arbeitsmappe.");
    case FREEXL_UNSUPPORTED_CHARSET:
        return QStringLiteral("Der Zeichensatz der Arbeitsmappe wird nicht unterstützt.");
    default:
        return QStringLiteral("Die Arbeitsmappe ist beschädigt (freexl-Fehler %1).").arg(code);
    }
}

// A freexl handle closed on every path.
struct TFreexl {
    // Null until freexl hands out a handle, so a failed open closes nothing. The struct must not
    // be copied, or the same handle would be closed twice.
    const void* h = nullptr;
    ~TFreexl()
    {
        if (h)
            freexl_close(h);
    }
};

// Selects the sheet in the handle first, because the cell calls below take no sheet number and
// read whichever sheet is active. `nr` counts from 0, the message from 1.
bool BlattLesen(const void* h, unsigned short nr, TExcelBlatt& b, QString& fehler)
{
    unsigned int zeilen = 0;
    unsigned short spalten = 0;
    if (freexl_select_active_worksheet(h, nr) != FREEXL_OK
        || freexl_worksheet_dimensions(h, &zeilen, &spalten) != FREEXL_OK) {
        fehler = QStringLiteral("Das Blatt %1 kann nicht gelesen werden.").arg(nr + 1);
        return false;
    }
    // Day 0 of the serial numbers: 2000-01-01 becomes 36526, the number Excel shows for that date.
    const QDate basis(1899, 12, 30);
    // A date or time is stored as a bare number, so only this number format tells a reader that
    // 36526 is meant as a day.
    auto datumsStil = [&b](const char* code) {
        TExcelStil s;
        s.zahlformat = QString::fromLatin1(code);
        return b.stilIndex(s);
    };
    for (unsigned int r = 0; r < zeilen; ++r)
        for (unsigned short c = 0; c < spalten; ++c) {
            FreeXL_CellValue v;
            // Empty cells get no entry, which keeps `zellen` sparse; a cell freexl cannot deliver
            // is left out in the same way and does not fail the sheet.
            if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK || v.type == FREEXL_CELL_NULL)
                continue;
            TExcelZelle z;
            // The value is a union: for the two number types the text pointer would be made of the
            // number's bits, so it is read for the other types only.
            const QString text = v.type == FREEXL_CELL_INT || v.type == FREEXL_CELL_DOUBLE
                ? QString() : QString::fromUtf8(v.value.text_value);
            switch (v.type) {
            case FREEXL_CELL_INT:
                z.art = TExcelZelle::Art::Zahl;
                z.zahl = v.value.int_value;
                break;
            case FREEXL_CELL_DOUBLE:
                z.art = TExcelZelle::Art::Zahl;
                z.zahl = v.value.double_value;
                break;
            case FREEXL_CELL_DATE:
                z.art = TExcelZelle::Art::Zahl;
                z.zahl = double(basis.daysTo(QDate::fromString(text, Qt::ISODate)));
                z.stil = datumsStil("yyyy-mm-dd");
                break;
            case FREEXL_CELL_DATETIME: {
                const QDateTime d = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                z.art = TExcelZelle::Art::Zahl;
                // Whole days plus the fraction of the day: 2000-01-01 12:00:00 gives 36526 +
                // 43200000 / 86400000 = 36526.5.
                z.zahl = double(basis.daysTo(d.date())) + d.time().msecsSinceStartOfDay() / 86400000.0;
                z.stil = datumsStil("yyyy-mm-dd hh:mm:ss");
                break;
            }
            case FREEXL_CELL_TIME:
                z.art = TExcelZelle::Art::Zahl;
                // A time alone has no day part: 18:00:00 gives 0.75.
                z.zahl = QTime::fromString(text, QStringLiteral("HH:mm:ss")).msecsSinceStartOfDay()
                    / 86400000.0;
                z.stil = datumsStil("hh:mm:ss");
                break;
            default:
                z.art = TExcelZelle::Art::Text;
                z.text = text.left(ExcelMaxTextLaenge);
            }
            // freexl counts rows and columns from 0, the sheet's keys from 1: its cell (0, 0) is
            // stored under (1, 1).
            b.zellen.emplace(std::pair{int(r) + 1, int(c) + 1}, std::move(z));
        }
    return true;
}

// Checks the sheets' sizes on the metadata alone, before freexl lays out their cells.
bool GroessenPruefen(const QByteArray& pfad, QString& fehler)
{
    TFreexl info;
    const int rc = freexl_open_info(pfad.constData(), &info.h);
    if (rc != FREEXL_OK) {
        fehler = FreexlFehler(rc);
        return false;
    }
    unsigned int passwort = 0, anzahl = 0;
    // Asked before the sizes, so that an encrypted workbook gets the message about encryption and
    // not one about its sheets.
    if (freexl_get_info(info.h, FREEXL_BIFF_PASSWORD, &passwort) == FREEXL_OK
        && passwort == FREEXL_BIFF_OBFUSCATED) {
        fehler = QString::fromUtf8(ExcelVerschluesseltText);
        return false;
    }
    freexl_get_info(info.h, FREEXL_BIFF_SHEET_COUNT, &anzahl);
    for (unsigned short i = 0; i < anzahl; ++i) {
        unsigned int zeilen = 0;
        unsigned short spalten = 0;
        // A sheet whose size cannot be read passes here; BlattLesen makes the same two calls later
        // and reports it.
        if (freexl_select_active_worksheet(info.h, i) == FREEXL_OK
            && freexl_worksheet_dimensions(info.h, &zeilen, &spalten) == FREEXL_OK
            && (zeilen > XlsMaxZeilen || spalten > XlsMaxSpalten)) {
            fehler = QStringLiteral("Das Blatt %1 gibt %2 Zeilen und %3 Spalten an; das ist mehr, "
                                    "als eine Excel-97-2003-Arbeitsmappe haben kann.")
                         .arg(i + 1)
                         .arg(zeilen)
                         .arg(spalten);
            return false;
        }
    }
    return true;
}

// What freexl would meet in the compound file, checked before freexl lays out a single cell
// (it does so for every declared cell already when it opens a file): the sector chains of the
// allocation table, the directory and the workbook stream must end (a chain running in a circle
// or out of the file would be read as empty sheets), and the cells the sheets' dimension records
// declare must fit a sheet each and one full sheet together.
class TXlsVorpruefung {
public:
    // The file must be open, stand at its beginning and outlive this object, which keeps only a
    // reference. One object serves one call of `pruefen`, since `fat_` is only ever appended to.
    explicit TXlsVorpruefung(QFile& f) : f_(f) {}

    // False with the reason; true as well for files that are no compound file at all (freexl
    // says why).
    bool pruefen(QString& fehler)
    {
        const QByteArray kopf = f_.read(512);
        if (kopf.size() < 512
            || !kopf.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
            return true;
        const int shift = qFromLittleEndian<quint16>(kopf.constData() + 0x1E);
        const int miniShift = qFromLittleEndian<quint16>(kopf.constData() + 0x20);
        // After this check a sector has 512 or 4096 bytes and a mini sector 64, the figure the
        // mini stream code below relies on.
        if ((shift != 9 && shift != 12) || miniShift != 6)
            return beschaedigt(fehler, QStringLiteral("ungültige Sektorgröße"));
        groesse_ = 1LL << shift;
        // Sectors behind the header, which takes the first sector's place; a partial last one
        // counts. With 512-byte sectors a file of 2000 bytes gives 2511 / 512 = 4, less one, so 3.
        sektoren_ = std::max<qint64>(0, (f_.size() + groesse_ - 1) / groesse_ - 1);
        // Must come before the first `kette`, which looks up the links in `fat_`.
        if (!fatLesen(kopf, fehler))
            return false;
        const quint32 verzeichnis = wort(kopf, 0x30), miniFat = wort(kopf, 0x3C);
        std::vector<quint32> eintraege, miniFatSektoren;
        if (!kette(verzeichnis, fat_, fehler, &eintraege)
            || (miniFat != Ende && !kette(miniFat, fat_, fehler, &miniFatSektoren)))
            return false;
        // The directory: the root entry's mini stream and the workbook stream.
        const quint32 grenzeMini = wort(kopf, 0x38);
        // Filled when the loop meets the root entry. The branch for small workbooks reads it, so
        // it relies on the root entry standing before the workbook's, as the format has it.
        std::vector<quint32> wurzel;
        for (quint32 n : eintraege) {
            const QByteArray sektor = sektorLesen(n);
            // Directory entries have 128 bytes, so a sector of 512 holds four of them.
            for (qint64 o = 0; o + 128 <= sektor.size(); o += 128) {
                const QByteArray e = sektor.mid(o, 128);
                const int art = uchar(e[0x42]);
                // The length counts bytes and includes the closing null: "Workbook" has 18, so 18
                // / 2 - 1 = 8 characters. The value comes from the file and is therefore held to
                // the 64 bytes of the name field.
                const int laenge
                    = std::clamp<int>(qFromLittleEndian<quint16>(e.constData() + 0x40), 0, 64);
                const QString name = QString::fromUtf16(
                    reinterpret_cast<const char16_t*>(e.constData()), std::max(0, laenge / 2 - 1));
                const quint32 start = wort(e, 0x74), umfang = wort(e, 0x78);
                if (art == 5 && start != Ende && !kette(start, fat_, fehler, &wurzel))
                    return false;
                if (art != 2 || (name != u"Workbook" && name != u"Book"))
                    continue;
                std::vector<quint32> glieder;
                // The header's limit decides where a stream lies: from that size on in ordinary
                // sectors chained by `fat_`, below it in the mini stream.
                if (umfang >= grenzeMini) {
                    if (!kette(start, fat_, fehler, &glieder))
                        return false;
                    return zellenPruefen(stromLesen(glieder, umfang), fehler);
                }
                // A small workbook lies in the mini stream, chained by the mini table.
                std::vector<quint32> miniTabelle;
                for (quint32 m : miniFatSektoren) {
                    const QByteArray t = sektorLesen(m);
                    for (qint64 i = 0; i + 4 <= t.size(); i += 4)
                        miniTabelle.push_back(wort(t, i));
                }
                if (!kette(start, miniTabelle, fehler, &glieder))
                    return false;
                // Mini sectors are addressed by their offset in the mini stream, so that stream is
                // put together first: link 3 starts at byte 3 * 64 = 192. The last piece may reach
                // beyond the workbook, hence the cut to `umfang`.
                const QByteArray mini = stromLesen(wurzel, qint64(wurzel.size()) * groesse_);
                QByteArray strom;
                for (quint32 g : glieder)
                    strom += mini.mid(qint64(g) * 64, 64);
                return zellenPruefen(strom.left(umfang), fehler);
            }
        }
        // A compound file without a workbook stream passes; opening it with freexl gives the
        // reason.
        return true;
    }

private:
    // The mark that closes a chain. Other special marks, such as 0xFFFFFFFF for a free sector, are
    // too large to be an index and fail the range check in `kette`.
    static constexpr quint32 Ende = 0xFFFFFFFE;

    // Does not check the offset: the caller must make sure that four bytes lie from `o` on.
    static quint32 wort(const QByteArray& b, qint64 o)
    {
        return qFromLittleEndian<quint32>(b.constData() + o);
    }

    static bool beschaedigt(QString& fehler, const QString& grund)
    {
        fehler = QStringLiteral("Die Arbeitsmappe ist beschädigt (%1).").arg(grund);
        return false;
    }

    QByteArray sektorLesen(quint32 n)
    {
        // The 1 skips the header: with 512-byte sectors, sector 0 starts at byte 512. The number
        // is widened before the addition, so the largest 32-bit value does not wrap to 0.
        if (!f_.seek((qint64(n) + 1) * groesse_))
            return {};
        // May return less than a sector at the end of the file, so callers go by the size they
        // receive.
        return f_.read(groesse_);
    }

    QByteArray stromLesen(const std::vector<quint32>& glieder, qint64 umfang)
    {
        QByteArray strom;
        // Ends with the chain or with the wanted size, whichever comes first; a size stated too
        // large in the directory thus yields a shorter stream, not a longer read.
        for (std::size_t i = 0; i < glieder.size() && strom.size() < umfang; ++i)
            strom += sektorLesen(glieder[i]);
        return strom.left(umfang);
    }

    // The allocation table from the sectors the header and the extension chain list.
    bool fatLesen(const QByteArray& kopf, QString& fehler)
    {
        const quint32 anzahl = wort(kopf, 0x2C);
        // Each table sector takes a sector of the file, so a larger count cannot be true. The
        // check also bounds the memory reserved below by the size of the file.
        if (anzahl > quint64(sektoren_))
            return beschaedigt(
                fehler, QStringLiteral("die Zuordnungstabelle ist größer als die Datei"));
        std::vector<quint32> sektoren;
        // The header has room for 109 entries: the last starts at 0x4C + 4 * 108 = 508 and ends
        // with the header's 512 bytes.
        for (int i = 0; i < 109 && sektoren.size() < anzahl; ++i)
            sektoren.push_back(wort(kopf, 0x4C + 4 * i));
        quint32 weiter = wort(kopf, 0x44);
        for (quint32 schritte = 0; sektoren.size() < anzahl; ++schritte) {
            // A link out of the file or too many steps give an empty array, which then fails the
            // same size test as a truncated sector.
            const QByteArray s = weiter < quint64(sektoren_) && schritte <= anzahl
                ? sektorLesen(weiter)
                : QByteArray();
            if (s.size() < groesse_)
                return beschaedigt(
                    fehler, QStringLiteral("die Kette der Zuordnungstabelle bricht ab"));
            // The comparison is `<` and not `<=` because the last word is no entry but the number
            // of the next extension sector: 512 bytes hold 127 entries and that link.
            for (qint64 o = 0; o + 4 < s.size() && sektoren.size() < anzahl; o += 4)
                sektoren.push_back(wort(s, o));
            weiter = wort(s, s.size() - 4);
        }
        fat_.reserve(std::size_t(anzahl) * std::size_t(groesse_ / 4));
        for (quint32 n : sektoren) {
            if (n >= quint64(sektoren_))
                return beschaedigt(
                    fehler, QStringLiteral("die Zuordnungstabelle liegt außerhalb der Datei"));
            const QByteArray s = sektorLesen(n);
            // Entry i of `fat_` names the successor of sector i, so the table sectors must be
            // appended in the listed order. With 512 bytes each holds 128 entries: the successor
            // of sector 130 is word 2 of the second table sector.
            for (qint64 o = 0; o + 4 <= s.size(); o += 4)
                fat_.push_back(wort(s, o));
        }
        return true;
    }

    // Follows a chain of `tabelle` to its end, its links into `glieder`.
    bool kette(quint32 start, const std::vector<quint32>& tabelle, QString& fehler,
        std::vector<quint32>* glieder)
    {
        // A chain without a circle visits each entry at most once, so more steps than the table
        // has entries prove a circle, with no need to note the sectors visited.
        std::size_t schritte = 0;
        for (quint32 s = start; s != Ende; s = tabelle[s]) {
            // Runs before the loop header reads `tabelle[s]`, so no link is used as an index
            // unchecked. The file's sector count applies to `fat_` alone: links of the mini table
            // count 64-byte pieces of the mini stream.
            if (s >= tabelle.size() || (&tabelle == &fat_ && s >= quint64(sektoren_)))
                return beschaedigt(
                    fehler, QStringLiteral("eine Sektorkette führt aus der Datei hinaus"));
            if (++schritte > tabelle.size())
                return beschaedigt(fehler, QStringLiteral("eine Sektorkette läuft im Kreis"));
            glieder->push_back(s);
        }
        return true;
    }

    // The dimension records of the workbook stream (BIFF8 and BIFF5): the rows and columns each
    // sheet declares, up to the first record of an encrypted stream (freexl refuses those).
    static bool zellenPruefen(const QByteArray& strom, QString& fehler)
    {
        // 64 bits wide, because a full sheet has 16777216 cells and 256 of them would already
        // overflow 32 bits.
        unsigned long long summe = 0;
        int blatt = 0;
        for (qint64 o = 0; o + 4 <= strom.size();) {
            const quint16 art = qFromLittleEndian<quint16>(strom.constData() + o);
            const quint16 laenge = qFromLittleEndian<quint16>(strom.constData() + o + 2);
            const char* daten = strom.constData() + o + 4;
            // Moves on to the next record before the tests, so `continue` cannot stall the loop;
            // even an empty record advances by its 4-byte head.
            o += 4 + laenge;
            // A record reaching past the end stops the scan before its data is touched. The sheets
            // counted up to then are still held against the common limit below.
            if (o > strom.size() || art == 0x002F)
                break;
            // Ten bytes are the least the shorter layout needs: its column count lies at bytes 6
            // and 7.
            if (art != 0x0200 || laenge < 10)
                continue;
            // The length tells the layouts apart: from 14 bytes on (BIFF8) the row figure has 32
            // bits at offset 4 and the column figure lies at 10, below that (BIFF5) they are
            // 16-bit values at 2 and 6. Both name the row or column after the last one, so they
            // serve as counts directly.
            const quint32 zeilen = laenge >= 14 ? qFromLittleEndian<quint32>(daten + 4)
                                                : qFromLittleEndian<quint16>(daten + 2);
            const quint16 spalten = qFromLittleEndian<quint16>(daten + (laenge >= 14 ? 10 : 6));
            ++blatt;
            if (zeilen > XlsMaxZeilen || spalten > XlsMaxSpalten) {
                fehler
                    = QStringLiteral("Das Blatt %1 gibt %2 Zeilen und %3 Spalten an; das ist mehr, "
                                     "als eine Excel-97-2003-Arbeitsmappe haben kann.")
                          .arg(blatt)
                          .arg(zeilen)
                          .arg(spalten);
                return false;
            }
            summe += static_cast<unsigned long long>(zeilen) * spalten;
        }
        // One sheet of 65536 by 256 meets the limit exactly and passes; two of 65536 by 200
        // declare 26214400 cells and are refused, though each alone would fit.
        if (summe > XlsMaxZellen) {
            fehler = QStringLiteral("Die %1 Blätter der Arbeitsmappe geben zusammen %2 Zellen an; "
                                    "gelesen werden höchstens %3 Zellen (ein volles Blatt).")
                         .arg(blatt)
                         .arg(summe)
                         .arg(XlsMaxZellen);
            return false;
        }
        return true;
    }

    QFile& f_;
    qint64 groesse_ = 512, sektoren_ = 0;
    std::vector<quint32> fat_;
};

} // namespace

// Goes from the cheapest check to the full load: encryption, file structure, freexl's metadata,
// then all cells. The workbook is built in `neu` and moved to `mappe` at the very end, so on
// failure the caller's workbook stays as it was.
bool XlsMappeLesen(const QString& datei, TExcelMappe& mappe, QString& fehler)
{
    fehler.clear();
    if (IstVerschluesseltesOfficePaket(datei)) {
        fehler = QString::fromUtf8(ExcelVerschluesseltText);
        return false;
    }
    QFile f(datei);
    // A file that cannot be opened here skips the check and goes on, so that freexl's own error
    // code supplies the message.
    if (f.open(QIODevice::ReadOnly) && !TXlsVorpruefung(f).pruefen(fehler))
        return false;
    f.close();
    const QByteArray pfad = QFile::encodeName(datei);
    if (!GroessenPruefen(pfad, fehler))
        return false;
    TFreexl x;
    const int rc = freexl_open(pfad.constData(), &x.h);
    if (rc != FREEXL_OK) {
        fehler = FreexlFehler(rc);
        return false;
    }
    unsigned int anzahl = 0;
    freexl_get_info(x.h, FREEXL_BIFF_SHEET_COUNT, &anzahl);
    TExcelMappe neu;
    for (unsigned short i = 0; i < anzahl; ++i) {
        TExcelBlatt b;
        const char* name = nullptr;
        if (freexl_get_worksheet_name(x.h, i, &name) == FREEXL_OK && name)
            b.name = QString::fromUtf8(name);
        if (!BlattLesen(x.h, i, b, fehler))
            return false;
        // The name is asked of `neu` before the sheet is added to it, so a sheet is not compared
        // with itself. A nameless second sheet starts from "Blatt 2".
        b.name = neu.freierName(b.name.isEmpty() ? QStringLiteral("Blatt %1").arg(i + 1) : b.name);
        neu.blaetter.push_back(std::move(b));
    }
    if (neu.blaetter.empty()) {
        fehler = QStringLiteral("Die Arbeitsmappe enthält kein Tabellenblatt.");
        return false;
    }
    neu.aktiv = 0;
    neu.datei = datei;
    mappe = std::move(neu);
    return true;
}
