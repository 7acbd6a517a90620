// The old binary workbook format through freexl: values, dates and sheet names (freexl gives no
// formulas and no styles).
#include "excellesen.h"

#include <QDateTime>
#include <QFile>
#include <freexl.h>

namespace {

// Most cells an .xls sheet may claim (65536 rows by 256 columns is the format's own limit).
constexpr unsigned XlsMaxZeilen = 65536;
constexpr unsigned XlsMaxSpalten = 256;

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
    const void* h = nullptr;
    ~TFreexl()
    {
        if (h)
            freexl_close(h);
    }
};

bool BlattLesen(const void* h, unsigned short nr, TExcelBlatt& b, QString& fehler)
{
    unsigned int zeilen = 0;
    unsigned short spalten = 0;
    if (freexl_select_active_worksheet(h, nr) != FREEXL_OK
        || freexl_worksheet_dimensions(h, &zeilen, &spalten) != FREEXL_OK) {
        fehler = QStringLiteral("Das Blatt %1 kann nicht gelesen werden.").arg(nr + 1);
        return false;
    }
    const QDate basis(1899, 12, 30);
    auto datumsStil = [&b](const char* code) {
        TExcelStil s;
        s.zahlformat = QString::fromLatin1(code);
        return b.stilIndex(s);
    };
    for (unsigned int r = 0; r < zeilen; ++r)
        for (unsigned short c = 0; c < spalten; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK || v.type == FREEXL_CELL_NULL)
                continue;
            TExcelZelle z;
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
                z.zahl = double(basis.daysTo(d.date())) + d.time().msecsSinceStartOfDay() / 86400000.0;
                z.stil = datumsStil("yyyy-mm-dd hh:mm:ss");
                break;
            }
            case FREEXL_CELL_TIME:
                z.art = TExcelZelle::Art::Zahl;
                z.zahl = QTime::fromString(text, QStringLiteral("HH:mm:ss")).msecsSinceStartOfDay()
                    / 86400000.0;
                z.stil = datumsStil("hh:mm:ss");
                break;
            default:
                z.art = TExcelZelle::Art::Text;
                z.text = text.left(ExcelMaxTextLaenge);
            }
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
    if (freexl_get_info(info.h, FREEXL_BIFF_PASSWORD, &passwort) == FREEXL_OK
        && passwort == FREEXL_BIFF_OBFUSCATED) {
        fehler = QString::fromUtf8(ExcelVerschluesseltText);
        return false;
    }
    freexl_get_info(info.h, FREEXL_BIFF_SHEET_COUNT, &anzahl);
    for (unsigned short i = 0; i < anzahl; ++i) {
        unsigned int zeilen = 0;
        unsigned short spalten = 0;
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

} // namespace

bool XlsMappeLesen(const QString& datei, TExcelMappe& mappe, QString& fehler)
{
    fehler.clear();
    if (IstVerschluesseltesOfficePaket(datei)) {
        fehler = QString::fromUtf8(ExcelVerschluesseltText);
        return false;
    }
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
