/*
 * Collects rows of text, grids, database queries, chart data and pictures in one workbook in
 * memory, then writes it as an .xlsx file and shows it. The export functions take r as the last
 * row already used: 0 starts a new sheet, and the returned row goes into the next call, with -1
 * for a stopped grid export. They fill cells through one shared TOleExcel object, whose Put
 * methods check the position and choose type and format. Exports hold a TExportKlammer, so nested
 * ones share a single output by MappeAusgeben when the outermost ends.
 */
#include "exceltool.h"

#include "datumtext.h"
#include "excelformel.h"
#include "farben.h"
#include "formatkopie.h"
#include "grafikbefehle.h"
#include "fortschritt.h"
#include "homeordner.h"
#include "meldung.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "stringtabelle.h"
#include "textbereinigung.h"
#include "undefiniert.h"
#include "werkzeuge.h"
#include "zahlentext.h"

#include <QBuffer>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>
#include <tuple>
#include <utility>

// MappeAusgeben and workbook_oeffnen show files through this port; without another handler it
// calls DateiAnzeigen.
Port<void(const QString& datei)> ExcelDateiZeigen{
    "ExcelDateiZeigen", PortBedarf::Vorgabe, [](const QString& datei) { DateiAnzeigen(datei); }};

namespace {

std::unique_ptr<TOleExcel> Instanz;

// Nested exports write and show the workbook once, when the outermost one ends.
int ExportTiefe = 0;
// Marks changes that are not yet in the file. It is shared by the methods of TOleExcel and the
// free export functions, and it decides whether the end of an export writes anything.
bool ExportGeaendert = false;

// Counts the exports that are running. Declare one at the top of an export function: the
// destructor also runs on early returns, so the count stays balanced.
class TExportKlammer {
public:
    TExportKlammer() { ++ExportTiefe; }
    ~TExportKlammer()
    {
        // The flag is cleared before the write, so after a failed write the workbook is tried
        // again only once something else has changed it.
        if (--ExportTiefe == 0 && ExportGeaendert) {
            ExportGeaendert = false;
            OleExcel().MappeAusgeben();
        }
    }
    // A copy would lower the count a second time without having raised it, and the workbook would
    // be written in the middle of an outer export.
    TExportKlammer(const TExportKlammer&) = delete;
    TExportKlammer& operator=(const TExportKlammer&) = delete;
};

// Hourglass for the time of an export, and the status line emptied afterwards.
class TExportAnzeige {
public:
    TExportAnzeige() { CursorSetzen(1); }
    ~TExportAnzeige()
    {
        StatusAnzeigen(QString());
        CursorSetzen(0);
    }
};

// The separators can be a null character, meaning none is set; callers test isNull() before they
// search for or replace one.
QChar Dezimal() { return FormatKopie.DecimalSeparator; }
QChar Tausender() { return FormatKopie.ThousandSeparator; }
QString Waehrung() { return FormatKopie.CurrencyString; }

// A colour of the program ($BBGGRR, system colours with the top byte set) as RGB of the file;
// nothing for "no colour".
std::optional<std::uint32_t> DateiFarbe(std::uint32_t farbe)
{
    if (farbe == clNone || farbe == clDefault)
        return {};
    // For a system colour only the low byte counts: it is the index that SystemFarbe turns into a
    // real colour.
    if (farbe & 0x80000000u)
        farbe = SystemFarbe(int(farbe & 0xFF));
    // Swaps the outer bytes and keeps green in place: $0080FF (blue 00, green 80, red FF) becomes
    // FF8000.
    const std::uint32_t bgr = farbe & 0xFFFFFF;
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

// The text-mark rule: texts that the spreadsheet would read as something else stay texts.
bool AlsTextMarkieren(const QString& t)
{
    if (t.startsWith(u'\''))
        return true;
    // Leading zeros would be lost in a number, so "007" stays a text; a single "0" is short enough
    // to pass and becomes a number.
    if (t.size() >= 2 && (t.startsWith(u'0') || t.startsWith(u' ')))
        return true;
    // Only a text that reads completely as a 64-bit whole number goes unmarked. "12" and "-5"
    // become numbers, while "3,5", words and the empty text count as texts.
    bool ganz = false;
    t.toLongLong(&ganz);
    return !ganz;
}

bool IstDatumOderZeit(const QString& t)
{
    // A bare number is no date or time, even where a reader would take "5" as five o'clock.
    if (!t.contains(FormatKopie.DateSeparator) && !t.contains(FormatKopie.TimeSeparator))
        return false;
    TDateTime w = 0;
    return TextInDatumZeit(t, w);
}

// A negative count gives an empty text instead of an invalid length.
QString Nullen(int n) { return QString(std::max(0, n), u'0'); }

// Sets content only and leaves the look of the cell alone. An empty text makes the cell blank,
// which PutStrAtLK takes as free to fill, and longer texts are cut to the sheet's limit.
void ZellText(TExcelZelle& z, const QString& t)
{
    z.art = t.isEmpty() ? TExcelZelle::Art::Leer : TExcelZelle::Art::Text;
    z.text = t.left(ExcelMaxTextLaenge);
}

// A text after the text-mark rule: marked texts stay texts, whole numbers become numbers, as
// the spreadsheet takes a value it is given.
void ZelleMarkiert(TExcelZelle& z, const QString& t)
{
    if (!AlsTextMarkieren(t)) {
        z.art = TExcelZelle::Art::Zahl;
        z.zahl = t.toDouble();
        z.text.clear();
        return;
    }
    // The leading apostrophe is just the mark and is not stored: "'12" becomes the text "12".
    ZellText(z, t.startsWith(u'\'') ? t.mid(1) : t);
}

} // namespace

QString GanzzahlFormatCode(bool gruppiert) { return gruppiert ? QStringLiteral("#,##0") : QStringLiteral("0"); }

// Format codes use en-US signs whatever the program's own separators are. With DezZahl 2 and
// grouping this gives "#,##0.00"; with DezZahl 0 the point is left out as well.
QString DezimalFormatCode(bool gruppiert)
{
    QString code = gruppiert ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (DezZahl > 0)
        code += u'.' + Nullen(DezZahl);
    return code;
}

QString WaehrungsFormatCode(bool gruppiert)
{
    QString w = Waehrung();
    // The currency stands between quotes in the code, so a quote inside it would end the literal
    // too early.
    w.replace(u'"', QString());
    return GanzzahlFormatCode(gruppiert) + QStringLiteral(" \"") + w + u'"';
}

// With ExpoLang 3 and ExpoHoch 2 the code is "0.000E+00".
QString ExponentFormatCode()
{
    return QStringLiteral("0.") + Nullen(ExpoLang) + QStringLiteral("E+") + Nullen(ExpoHoch);
}

char16_t ExcelZellArt(const QString& t)
{
    const Extended x = TextInZahl(t);
    // A leading zero means text unless the decimal sign follows: "0,5" goes on to the number tests
    // when the comma is the decimal sign, "007" does not. A lone "0" also gets T, and
    // ZelleMarkiert then stores it as a plain number.
    if (t.startsWith(u'0') && (t.size() < 2 || t.at(1) != Dezimal()))
        return u'T';
    if (t.startsWith(u'=') || (t.size() > 1 && t.at(1) == u'='))
        return u'F';
    // Dates must be caught before the decimal test, because the date separator and the decimal
    // sign can be the same character. Past this line the text has a defined numeric value.
    if (IstDatumOderZeit(t) || WertUndefiniert(x))
        return u'T';
    // The empty check is needed because every text contains the empty string, which would turn all
    // numbers into currency. The test comes before the exponent test since a currency such as
    // "EUR" contains an E itself.
    if (!Waehrung().isEmpty() && t.contains(Waehrung()))
        return u'G';
    // Must precede the decimal test: "1,5E+03" contains both signs and is to keep its exponent
    // form.
    if (t.contains(u'e') || t.contains(u'E'))
        return u'X';
    if (!Dezimal().isNull() && t.contains(Dezimal()))
        return u'E';
    return u'I';
}

// Stores a text as the given kind, with value, number format and alignment. The cell must belong
// to sheet b, because its look is an index into that sheet's style table. An unknown kind returns
// false and leaves the cell untouched.
bool ExcelZelleSetzen(TExcelBlatt& b, TExcelZelle& z, const QString& s, char16_t Art)
{
    const QString t = s.trimmed();
    const Extended x = TextInZahl(t);
    // A number typed with thousands separators is also shown with them: the sign is looked for in
    // the text and selects the "#,##0" codes.
    const bool gruppiert = !Tausender().isNull() && t.contains(Tausender());
    // Shared by the kinds E, G and X. A text without a defined value gets the placeholder of
    // TextOhne and no number format; otherwise the full value is stored and the format only
    // governs how it is shown.
    auto zahl = [&](const QString& format) {
        if (WertUndefiniert(x)) {
            ZellText(z, TextOhne());
            return;
        }
        z.art = TExcelZelle::Art::Zahl;
        z.zahl = double(x);
        z.text.clear();
        b.stilAendern(z, [&](TExcelStil& st) {
            st.zahlformat = format;
            st.horizontal = TExcelAusrichtung::Rechts;
        });
    };
    switch (Art) {
    case u'D':
    case u'T':
        ZelleMarkiert(z, t);
        break;
    case u'E':
        zahl(DezimalFormatCode(gruppiert));
        break;
    case u'F':
        // An empty text does not wipe out a formula that is already in the cell; it is only
        // aligned to the right.
        if (t.isEmpty() && z.art == TExcelZelle::Art::Formel)
            b.stilAendern(z, [](TExcelStil& st) { st.horizontal = TExcelAusrichtung::Rechts; });
        else
            ZellText(z, t); // "n=5" or "T= 100" are texts, not formulas
        break;
    case u'G':
        zahl(WaehrungsFormatCode(gruppiert));
        break;
    // Parses by itself after taking out the thousands separators. With a point as that separator
    // "1.234" is stored as 1234 and formatted "#,##0"; what still does not parse is kept as text,
    // without the separators.
    case u'I': {
        QString ohne = t;
        if (!Tausender().isNull())
            ohne.remove(Tausender());
        bool ok = false;
        const double w = ohne.toDouble(&ok);
        if (!ok) {
            ZellText(z, ohne);
            break;
        }
        z.art = TExcelZelle::Art::Zahl;
        z.zahl = w;
        z.text.clear();
        b.stilAendern(z, [&](TExcelStil& st) {
            st.zahlformat = GanzzahlFormatCode(gruppiert);
            st.horizontal = TExcelAusrichtung::Rechts;
        });
        break;
    }
    case u'X':
        zahl(ExponentFormatCode());
        break;
    default:
        return false;
    }
    return true;
}

TOleExcel::TOleExcel() = default;

bool TOleExcel::ExcelInit(bool) { return true; }

// There is at most one workbook, so callers use this as a test for an open one.
int TOleExcel::BooksAnzahl() const { return mappeOffen_ ? 1 : 0; }

// The pointer leads into the sheet vector of the workbook. Adding a sheet or replacing the
// workbook makes it invalid, so fetch it again after StartTableFrageTitel or workbook_Close.
TExcelBlatt* TOleExcel::blatt()
{
    if (!mappeOffen_)
        return nullptr;
    return mappe_.aktivesBlatt();
}

// Adds a sheet and makes it the active one, which the Put methods write to. A fresh workbook is
// started when none is open or when ExportMappeNeu asks for one per export; otherwise the sheet
// joins the open workbook.
bool TOleExcel::StartTableFrageTitel(const QString& BlattTitel)
{
    if (!mappeOffen_ || ExportMappeNeu) {
        if (mappeOffen_ && ExportGeaendert) {
            // The previous workbook keeps what it got so far.
            ExportGeaendert = false;
            MappeAusgeben();
        }
        mappe_ = TExcelMappe{};
        mappeOffen_ = true;
    }
    TExcelBlatt neu;
    // The sheet first gets a numbered name, "Tabelle1" in a new workbook, which stays when the
    // title is empty or has no usable characters.
    neu.name = mappe_.freierName(QStringLiteral("Tabelle%1").arg(mappe_.blaetter.size() + 1));
    mappe_.blaetter.push_back(std::move(neu));
    mappe_.aktiv = int(mappe_.blaetter.size()) - 1;
    ExportGeaendert = true;
    ExcelBlattTitelVorgeben(BlattTitel);
    return true;
}

void TOleExcel::ExcelBlattTitelVorgeben(const QString& BlattTitel)
{
    TExcelBlatt* b = blatt();
    if (!b || BlattTitel.trimmed().isEmpty())
        return;
    // Cutting at 25 characters leaves six of the 31 allowed for a suffix that freierName may add,
    // enough for " (999)".
    const QString name = TextBereinigen(BlattTitel, true).left(25);
    if (name.isEmpty()) {
        DiagnoseText = QStringLiteral("Ungültiger Blattname: ") + BlattTitel;
        return;
    }
    b->name = mappe_.freierName(name, mappe_.aktiv);
    ExportGeaendert = true;
}

// Finds the first sheet whose name contains the text, ignoring case, and returns its 1-based
// position or -1. A hit also makes that sheet active, so later reads and writes go there; an empty
// text hits the first sheet.
int TOleExcel::SheetSuchen(const QString& CaptionVorgabe)
{
    if (!mappeOffen_)
        return -1;
    const QString such = CaptionVorgabe.toUpper();
    for (int i = 0; i < int(mappe_.blaetter.size()); ++i)
        if (mappe_.blaetter[i].name.toUpper().contains(such)) {
            mappe_.aktiv = i;
            return i + 1;
        }
    return -1;
}

// Only shows the file. Nothing is read into the workbook in memory, so later Put calls do not act
// on the opened file.
bool TOleExcel::workbook_oeffnen(const QString& Dateiname)
{
    if (!QFileInfo::exists(Dateiname)) {
        Meldung(Dateiname + QStringLiteral(" kann nicht geöffnet werden!"), 1);
        return false;
    }
    ExcelDateiZeigen(Dateiname);
    return true;
}

// Writes a copy under the given name. The workbook's own file name is not changed, so
// MappeAusgeben goes on using its own file.
bool TOleExcel::workbook_SaveAs(const QString& Dateiname)
{
    if (QFileInfo(Dateiname).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) != 0) {
        Meldung(QStringLiteral("Arbeitsmappen werden nur im Format .xlsx gespeichert: ")
                    + Dateiname, 1);
        return false;
    }
    QString fehler;
    if (!ExcelMappeSchreiben(mappe_, Dateiname, fehler)) {
        Meldung(fehler, 1);
        return false;
    }
    return QFileInfo::exists(Dateiname);
}

bool TOleExcel::workbook_Save(const QString& Dateiname, bool)
{
    if (QFileInfo(Dateiname).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) != 0)
        return false;
    QString fehler;
    return ExcelMappeSchreiben(mappe_, Dateiname, fehler);
}

// Drops the workbook without writing it; both parameters are ignored. The remembered file name
// goes with it, so the next workbook looks for a new one.
bool TOleExcel::workbook_Close(const QString&, bool)
{
    mappe_ = TExcelMappe{};
    mappeOffen_ = false;
    return true;
}

// Guard of the writing methods: true means the position lies on the sheet and blatt() is not null,
// so callers may dereference it. Only a position beyond the largest row or column sets grenze_;
// one below 1 is just refused.
bool TOleExcel::zelleGueltig(int Row, int Col)
{
    if (Row < 1 || Col < 1)
        return false;
    if (Row > ExcelMaxZeilen || Col > ExcelMaxSpalten) {
        grenze_ = true;
        return false;
    }
    return blatt() != nullptr;
}

// Reading the mark clears it, so each call reports just the writes since the previous call.
bool TOleExcel::GrenzeUeberschritten()
{
    const bool g = grenze_;
    grenze_ = false;
    return g;
}

// Returns texts as stored and numbers with the program's decimal sign. Formulas, Booleans, error
// values and blank cells give an empty text.
QString TOleExcel::GetStrAt(int Row, int Col) const
{
    if (!mappeOffen_ || mappe_.aktiv < 0)
        return {};
    const TExcelZelle* z = mappe_.blaetter[mappe_.aktiv].finde(Row, Col);
    if (!z)
        return {};
    switch (z->art) {
    case TExcelZelle::Art::Text:
        return z->text;
    case TExcelZelle::Art::Zahl: {
        // Fifteen significant digits hide the rounding noise of binary fractions: 0.1 + 0.2 comes
        // out as 0.3 and not as 0.30000000000000004.
        QString s = QString::number(z->zahl, 'g', 15);
        if (!Dezimal().isNull())
            s.replace(u'.', Dezimal());
        return s;
    }
    default:
        return {};
    }
}

QString TOleExcel::GetFormelAt(int Row, int Col) const
{
    if (Row <= 0 || Col <= 0 || !mappeOffen_ || mappe_.aktiv < 0)
        return {};
    const TExcelZelle* z = mappe_.blaetter[mappe_.aktiv].finde(Row, Col);
    if (!z)
        return {};
    if (z->art == TExcelZelle::Art::Formel)
        return z->formel();
    return GetStrAt(Row, Col);
}

void TOleExcel::textSetzen(TExcelZelle& z, const QString& t)
{
    ZellText(z, t);
    ExportGeaendert = true;
}

void TOleExcel::markiertSetzen(TExcelZelle& z, const QString& t)
{
    ZelleMarkiert(z, t);
    ExportGeaendert = true;
}

// White stands for "no fill" here, as PutColorAt does not store it.
void TOleExcel::PutStrAt(int Row, int Col, const QString& s) { PutColorStrAt(Row, Col, clWhite, s); }

// Central way for texts into cells. Depending on the mode set, a text is stored as a bare value
// (after ExportFormatInit(true)), typed and formatted by its content (ExcelAutoFormat), given the
// fixed ExcelNumberFormat, or stored as number or text without a format. MyColor takes effect only
// in the ExcelAutoFormat case.
void TOleExcel::PutColorStrAt(int Row, int Col, std::uint32_t MyColor, const QString& s)
{
    if (!zelleGueltig(Row, Col))
        return;
    QString t = s.trimmed();
    // Creates the cell if it is missing. The reference stays valid through the calls below,
    // because the cells live in a std::map and style changes do not touch that map.
    TExcelZelle& z = blatt()->zelle(Row, Col);
    if (t.isEmpty() && z.art == TExcelZelle::Art::Formel) {
        blatt()->stilAendern(z, [](TExcelStil& st) { st.horizontal = TExcelAusrichtung::Rechts; });
        return;
    }
    if (englisch_ && !Dezimal().isNull())
        t.replace(Dezimal(), u'.');
    if (!typisiert_) {
        const Extended x = TextInZahl(t);
        if (WertUndefiniert(x))
            textSetzen(z, t);
        else {
            z.art = TExcelZelle::Art::Zahl;
            z.zahl = double(x);
            ExportGeaendert = true;
        }
        return;
    }
    if (ExcelAutoFormat) {
        // In the English mode the converted text has to be passed on; otherwise the original will
        // do, since ExcelZelleSetzen trims it itself.
        PutColorStrAtFormat(Row, Col, englisch_ ? t : s, MyColor, ExcelZellArt(t));
        return;
    }
    if (!ExcelNumberFormat.isEmpty()) {
        // The text-mark rule applies here, so "12" becomes a number shown in ExcelNumberFormat,
        // while "3,5" remains a text with that format.
        markiertSetzen(z, t);
        blatt()->stilAendern(z, [](TExcelStil& st) { st.zahlformat = ExcelNumberFormat; });
        return;
    }
    const Extended x = TextInZahl(t);
    if (WertUndefiniert(x))
        textSetzen(z, t);
    else {
        z.art = TExcelZelle::Art::Zahl;
        z.zahl = double(x);
        ExportGeaendert = true;
    }
}

void TOleExcel::PutColorStrAtFormat(int Row, int Col, const QString& s, std::uint32_t MyColor,
                                    char16_t Art)
{
    if (!zelleGueltig(Row, Col))
        return;
    if (!ExcelZelleSetzen(*blatt(), blatt()->zelle(Row, Col), s, Art))
        return;
    ExportGeaendert = true;
    PutColorAt(Row, Col, MyColor);
}

// Stores the full value and rounds only the display: 3.14159 with DezZahl 2 stays 3.14159 and is
// shown with two decimals. The digits come from the global settings; the last parameter is
// ignored.
void TOleExcel::PutExtAt(int Row, int Col, Extended e, int)
{
    if (!zelleGueltig(Row, Col))
        return;
    TExcelZelle& z = blatt()->zelle(Row, Col);
    if (WertUndefiniert(e)) {
        textSetzen(z, TextOhne());
        return;
    }
    z.art = TExcelZelle::Art::Zahl;
    z.zahl = double(e);
    z.text.clear();
    blatt()->stilAendern(z, [](TExcelStil& st) {
        st.zahlformat = ExpoAnzeige ? ExponentFormatCode() : DezimalFormatCode(false);
        st.horizontal = TExcelAusrichtung::Rechts;
    });
    ExportGeaendert = true;
}

void TOleExcel::PutIntAt(int Row, int Col, Integer i)
{
    PutColorStrAtFormat(Row, Col, QString::number(i), clWhite, u'I');
}

// Brings a readable date into the program's own notation, with or without the time. A text that is
// no date is passed on unchanged.
void TOleExcel::PutDateAt(int Row, int Col, bool MitZeit, const QString& s)
{
    TDateTime w = 0;
    QString t = s;
    if (TextInDatumZeit(s, w))
        t = MitZeit ? DatumZeitText(w) : DatumText(w);
    PutStrAt(Row, Col, t);
}

void TOleExcel::PutStrAtLK(int Row, int Col, const QString& s)
{
    if (!zelleGueltig(Row, Col))
        return;
    // Looks the cell up without creating it, so a position that is refused leaves no empty cell
    // behind.
    const TExcelZelle* z = blatt()->finde(Row, Col);
    if (!z || z->art == TExcelZelle::Art::Leer)
        PutStrAt(Row, Col, s);
}

// With Zeilenumbruch set, the text is appended to what the cell already holds. "A" and then "B",
// with the default blank as separator, give "A B "; writing "A" again changes nothing, because the
// piece including its separator is already there.
void TOleExcel::PutStrAtWW(int Row, int Col, bool Zeilenumbruch, const QString& s)
{
    if (Row < 0 || Col < 0 || !zelleGueltig(Row, Col))
        return;
    if (!Zeilenumbruch) {
        PutStrAt(Row, Col, s);
        return;
    }
    QString a = s + (ExcelZeilenTrennzeichen.isEmpty() ? QStringLiteral(" ") : ExcelZeilenTrennzeichen);
    if (ExcelZeilenVorschub)
        a += QStringLiteral("\r\n");
    TExcelZelle& z = blatt()->zelle(Row, Col);
    const QString alt = GetStrAt(Row, Col);
    if (alt.isEmpty())
        textSetzen(z, a);
    else if (!alt.contains(a))
        textSetzen(z, alt + a);
}

void TOleExcel::PutWordwrap(int Row, int Col, bool Zeilenumbruch, const QString& s)
{
    // The text has to come first: typed numbers are aligned to the right on writing, and the
    // alignment below must have the last word.
    PutStrAt(Row, Col, s);
    if (!zelleGueltig(Row, Col))
        return;
    TExcelZelle& z = blatt()->zelle(Row, Col);
    blatt()->stilAendern(z, [&](TExcelStil& st) {
        st.umbrechen = Zeilenumbruch;
        st.horizontal = TExcelAusrichtung::Links;
    });
}

void TOleExcel::PutColorAt(int Row, int Col, std::uint32_t MyColor)
{
    if (!zelleGueltig(Row, Col))
        return;
    const std::optional<std::uint32_t> rgb = DateiFarbe(MyColor);
    // White and black count as "no fill". A fill the cell already has is kept, not removed.
    if (!rgb || *rgb == 0xFFFFFF || *rgb == 0)
        return;
    blatt()->stilAendern(blatt()->zelle(Row, Col), [&](TExcelStil& st) { st.fuellung = rgb; });
    ExportGeaendert = true;
}

// Takes over only colour and bold and keeps the cell's other font attributes, unlike PutFontAt,
// which replaces the whole font.
void TOleExcel::PutFontColorAt(int Row, int Col, const TZellenSchrift* MyFont)
{
    if (!MyFont || !zelleGueltig(Row, Col))
        return;
    blatt()->stilAendern(blatt()->zelle(Row, Col), [&](TExcelStil& st) {
        TZellenSchrift s = st.schrift.value_or(TZellenSchrift{});
        s.farbe = DateiFarbe(MyFont->farbe).value_or(0);
        s.fett = MyFont->fett;
        st.schrift = s;
    });
    ExportGeaendert = true;
}

void TOleExcel::PutFontAt(int Row, int Col, const TZellenSchrift* MyFont)
{
    if (!MyFont || !zelleGueltig(Row, Col))
        return;
    TZellenSchrift s = *MyFont;
    // The font name is left out on purpose of this method: size, style and colour reach the cell,
    // the family does not.
    s.name.clear();
    s.farbe = DateiFarbe(MyFont->farbe).value_or(0);
    blatt()->stilAendern(blatt()->zelle(Row, Col), [&](TExcelStil& st) { st.schrift = s; });
    ExportGeaendert = true;
}

void TOleExcel::PutFormelAt(int Row, int Col, const QString& MyFormel)
{
    if (MyFormel.isEmpty() || !zelleGueltig(Row, Col))
        return;
    TExcelZelle& z = blatt()->zelle(Row, Col);
    z.art = TExcelZelle::Art::Formel;
    z.text = MyFormel.left(ExcelMaxTextLaenge);
    // A cell that was part of a shared formula still holds its distance from the first cell;
    // without the reset formel() would move the references of the new formula.
    z.formelZeilen = z.formelSpalten = 0;
    if (typisiert_)
        blatt()->stilAendern(z, [](TExcelStil& st) { st.zahlformat = QStringLiteral("@"); });
    ExportGeaendert = true;
}

// Registers the block as a table range with the current table format and sets page layout, column
// widths and alignment. It measures the cells already there, so call it after the block has been
// filled.
void TOleExcel::PutFormatAt(int RowB, int ColB, int RowE, int ColE, const TZellenSchrift* MyFont,
                            const QList<int>& LinkeSpalten, const QList<int>& RechteSpalten)
{
    TExcelBlatt* b = blatt();
    if (!b || RowB < 1 || ColB < 1 || RowE < RowB || ColE < ColB)
        return;
    RowE = std::min(RowE, ExcelMaxZeilen);
    ColE = std::min(ColE, ExcelMaxSpalten);
    TExcelBereich bereich{RowB, ColB, RowE, ColE, int(ExcelTabFormat), {}};
    if (MyFont) {
        TZellenSchrift s = *MyFont;
        s.farbe = DateiFarbe(MyFont->farbe).value_or(0);
        bereich.schrift = s;
    }
    b->bereiche.push_back(bereich);
    // The last column number decides, not the width of the block: a table ending in column 8 or
    // beyond is printed in landscape.
    b->querformat = ColE >= 8;
    b->gitternetzDrucken = true;
    b->aufEineSeite = true;
    // No autofit in the file: each column as wide as its longest text.
    std::map<int, int> laengen;
    // The map is sorted by row, then column, so the walk starts at the first cell of RowB and
    // stops after RowE; cells outside the columns are skipped.
    for (auto it = b->zellen.lower_bound({RowB, 0}); it != b->zellen.end() && it->first.first <= RowE;
         ++it) {
        const int c = it->first.second;
        if (c < ColB || c > ColE)
            continue;
        const TExcelZelle& z = it->second;
        int n = 0;
        // A text with line breaks needs only the width of its longest line.
        if (z.art == TExcelZelle::Art::Text)
            for (const QString& zeile : z.text.split(u'\n'))
                n = std::max(n, int(zeile.size()));
        else if (z.art == TExcelZelle::Art::Zahl)
            n = int(QString::number(z.zahl, 'g', 10).size()) + 2;
        laengen[c] = std::max(laengen[c], n);
    }
    for (const auto& [c, n] : laengen)
        b->spaltenbreiten[c] = std::clamp(n * 1.1 + 2.0, 8.43, 100.0);
    if (LinkeSpalten.isEmpty() && RechteSpalten.isEmpty())
        return;
    for (int c = ColB; c <= ColE; ++c) {
        // The lists hold 1-based sheet columns. The left list wins when a column is in both, and
        // columns in neither are centred.
        const TExcelAusrichtung a = LinkeSpalten.contains(c)   ? TExcelAusrichtung::Links
                                    : RechteSpalten.contains(c) ? TExcelAusrichtung::Rechts
                                                                : TExcelAusrichtung::Zentriert;
        for (int r = RowB; r <= RowE; ++r) {
            // Uses find rather than zelle(), so aligning a large block does not fill the sheet
            // with blank cells.
            auto it = b->zellen.find({r, c});
            if (it != b->zellen.end())
                b->stilAendern(it->second, [&](TExcelStil& st) { st.horizontal = a; });
        }
    }
    ExportGeaendert = true;
}

// Puts the text on the clipboard and also splits it into cells at tabs and line feeds. "a", tab,
// "b", line feed, "c" at row 2, column 3 fills (2,3), (2,4) and (3,3). Empty fields leave their
// cells unchanged.
void TOleExcel::PasteStrFromClipboard(int Row, int Col, const QString& MyString)
{
    // The clipboard exists only under a GUI application; a run with a plain QCoreApplication skips
    // it and still fills the cells.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(MyString);
    QString text = MyString;
    text.remove(u'\r');
    const QStringList zeilen = text.split(u'\n');
    for (int i = 0; i < zeilen.size(); ++i) {
        // A line feed at the end closes the last row and does not open another one.
        if (i == zeilen.size() - 1 && zeilen[i].isEmpty())
            break;
        const QStringList teile = zeilen[i].split(u'\t');
        for (int k = 0; k < teile.size(); ++k)
            if (!teile[k].isEmpty())
                PutStrAt(Row + i, Col + k, teile[k]);
    }
}

// Copies texts and numbers of a block to another sheet, with (FirstRow, FirstCol) landing on
// (ZRow, ZCol). The target sheet stays active afterwards.
void TOleExcel::Sheet_Copy_and_Paste(const QString& Quelle, const QString& Ziel, int FirstRow,
                                     int FirstCol, int LastRow, int LastCol, int ZRow, int ZCol)
{
    const int q = SheetSuchen(Quelle);
    if (q < 0)
        return;
    // Values are gathered first, so source and target may overlap on the same sheet. Looks are not
    // taken along: a style index is valid only in the table of its own sheet.
    std::vector<std::pair<std::pair<int, int>, TExcelZelle>> block;
    for (const auto& [pos, z] : mappe_.blaetter[q - 1].zellen) {
        if (pos.first < FirstRow || pos.first > LastRow || pos.second < FirstCol || pos.second > LastCol)
            continue;
        if (z.art != TExcelZelle::Art::Text && z.art != TExcelZelle::Art::Zahl)
            continue; // blank cells are skipped; formulas have no value here
        TExcelZelle wert;
        wert.art = z.art;
        wert.text = z.text;
        wert.zahl = z.zahl;
        block.push_back({{pos.first - FirstRow, pos.second - FirstCol}, wert});
    }
    // This search also switches the active sheet, and blatt() below relies on that to return the
    // target.
    if (SheetSuchen(Ziel) < 0 || ZRow < 1 || ZCol < 1) {
        Meldung(QStringLiteral("Kopieren von ") + Quelle + QStringLiteral(" nach ") + Ziel
                    + QStringLiteral(" ist nicht möglich!"), 1);
        return;
    }
    TExcelBlatt* b = blatt();
    for (const auto& [versatz, wert] : block) {
        const int r = ZRow + versatz.first, c = ZCol + versatz.second;
        if (r > ExcelMaxZeilen || c > ExcelMaxSpalten)
            continue;
        TExcelZelle& z = b->zelle(r, c);
        z.art = wert.art;
        z.text = wert.text;
        z.zahl = wert.zahl;
    }
    ExportGeaendert = true;
}

// Writes the workbook only outside a running export; inside one, the outermost TExportKlammer does
// it.
void TOleExcel::EndTable()
{
    if (ExportTiefe == 0 && ExportGeaendert) {
        ExportGeaendert = false;
        MappeAusgeben();
    }
}

// Call it in pairs, first true, then false. True puts ExcelNumberFormat aside and switches to bare
// values, false brings both back; a second true in a row would overwrite the saved format with the
// cleared one.
void TOleExcel::ExportFormatInit(bool Autoformat)
{
    if (Autoformat) {
        zahlFormatTemp_ = ExcelNumberFormat;
        ExcelNumberFormat.clear();
        typisiert_ = false;
    } else {
        ExcelNumberFormat = zahlFormatTemp_;
        typisiert_ = true;
    }
}

void TOleExcel::EnglischesZahlenFormatAnpassen(bool Aktivieren) { englisch_ = Aktivieren; }

namespace {

// Size and SHA-256 of a file; size -1 when it cannot be read.
std::pair<qint64, QByteArray> MappenDateiStempel(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {-1, {}};
    QCryptographicHash h(QCryptographicHash::Sha256);
    // Reads the device to its end, so large files are hashed without being held in memory as a
    // whole.
    h.addData(&f);
    return {f.size(), h.result()};
}

} // namespace

// Writes the workbook and shows it. Later outputs go to the same file as long as it is unchanged
// on disk; a file that has been deleted is created again under its old name.
bool TOleExcel::MappeAusgeben()
{
    if (!mappeOffen_)
        return false;
    // A file that changed since the last write is the user's now (saved over from the
    // spreadsheet program, or replaced): the workbook goes to a new file instead.
    if (!mappe_.datei.isEmpty() && QFileInfo::exists(mappe_.datei)
        && MappenDateiStempel(mappe_.datei) != std::pair{dateiGroesse_, dateiPruefsumme_})
        mappe_.datei.clear();
    if (mappe_.datei.isEmpty()) {
        // Never a folder made up from an empty home: that would be the working folder.
        const QString home = HomeVerzeichnis();
        const QDir ordner(home.isEmpty() ? QDir::tempPath() : home);
        // Takes the first free number: if Mappe1.xlsx exists, the name becomes Mappe2.xlsx. The
        // number is kept in the object, so the next search goes on behind it.
        for (int n = ++dateiNummer_;; ++n) {
            const QString name = ordner.filePath(QStringLiteral("Mappe%1.xlsx").arg(n));
            if (!QFileInfo::exists(name)) {
                dateiNummer_ = n;
                mappe_.datei = name;
                break;
            }
        }
    }
    QString fehler;
    if (!ExcelMappeSchreiben(mappe_, mappe_.datei, fehler)) {
        MeldungImmer(fehler, 1);
        return false;
    }
    // The stamp is taken before the file is shown, so anything saved from the spreadsheet program
    // afterwards counts as a change.
    std::tie(dateiGroesse_, dateiPruefsumme_) = MappenDateiStempel(mappe_.datei);
    ExcelDateiZeigen(mappe_.datei);
    return true;
}

// Creates the object on first use, also after ExelOleFreigeben, so callers never get an empty
// reference.
TOleExcel& OleExcel()
{
    if (!Instanz)
        Instanz = std::make_unique<TOleExcel>();
    return *Instanz;
}

void ExelOleAnlegen()
{
    ExportTiefe = 0;
    ExportGeaendert = false;
    Instanz = std::make_unique<TOleExcel>();
}

// Drops the workbook together with its pending changes; nothing is written here.
void ExelOleFreigeben()
{
    Instanz.reset();
    ExportTiefe = 0;
    ExportGeaendert = false;
}

bool ExcelVerbindungHerstellen()
{
    OleExcel();
    return true;
}

// Row 0, or no open workbook, starts a new sheet. From row 1 on the export continues on the active
// sheet, which is renamed only if a title is given.
bool ExcelBlattVorbereiten(int r, const QString& Titel)
{
    if (!ExcelVerbindungHerstellen())
        return false;
    TOleExcel& x = OleExcel();
    if (r >= 1 && x.BooksAnzahl() > 0) {
        x.ExcelBlattTitelVorgeben(Titel);
        return true;
    }
    return x.StartTableFrageTitel(Titel);
}

namespace {

// Row r + 1 lies beyond the sheet: the export ends with a message.
bool ZeileAusserhalb(int zeile)
{
    if (zeile <= ExcelMaxZeilen)
        return false;
    Meldung(QStringLiteral("Ein Tabellenblatt hat höchstens %1 Zeilen und %2 Spalten: "
                           "der Export endet hier.")
                .arg(ExcelMaxZeilen)
                .arg(ExcelMaxSpalten),
            1);
    return true;
}

} // namespace

// Writes one text below row r and returns r + 1, even when nothing could be written, so a chain of
// calls keeps counting.
int ZeileToExcel(int r, const QString& text)
{
    TExportKlammer klammer;
    CursorSetzen(1);
    if (ExcelBlattVorbereiten(r, {}) && !ZeileAusserhalb(r + 1))
        OleExcel().PutStrAt(r + 1, 1, text);
    CursorSetzen(0);
    return r + 1;
}

// Starting from 0, the first line written opens the new sheet and the others follow on it. Without
// any line the result is 0, so the export that comes next opens the sheet itself.
int ExcelKopfzeilenSchreiben(const QString& Titel)
{
    TExportKlammer klammer;
    int n = 0;
    if (SQLScriptExport) {
        n = ZeileToExcel(n, DruckKopfzeile(false));
        n = ZeileToExcel(n, BenutzerAngabenText());
    }
    if (!Titel.isEmpty())
        n = ZeileToExcel(n, Titel);
    return n;
}

void ExcelZeileVerbinden(int r, int c)
{
    TOleExcel& x = OleExcel();
    TExcelBlatt* b = x.Mappe().aktivesBlatt();
    // Both indexes are 0-based: r 2 and c 4 merge A3 to E3. At least two columns are needed, as a
    // single cell is no merged range.
    if (!b || x.BooksAnzahl() == 0 || r + 1 < 1 || r + 1 > ExcelMaxZeilen || c + 1 < 2)
        return;
    TExportKlammer klammer;
    b->verbunden.push_back({{r + 1, 1}, {r + 1, std::min(c + 1, ExcelMaxSpalten)}});
    b->stilAendern(b->zelle(r + 1, 1), [](TExcelStil& st) { st.horizontal = TExcelAusrichtung::Links; });
    ExportGeaendert = true;
}

// Writes each line into a row of its own and its tab-separated fields into columns. Returns the
// last row written; after a stop or at the row limit that is the last one that still got in.
int StringsToExcel(int r, const QStringList& zeilen)
{
    TExportKlammer klammer;
    TOleExcel& x = OleExcel();
    if ((r == 0 || x.BooksAnzahl() == 0) && !x.StartTableFrage())
        return r;
    AbbruchVorStartVerwerfen();
    // Cleared here so that a caller can tell afterwards whether this run was stopped;
    // TitelMemoGridToExcel depends on it.
    RechenStatus = 0;
    for (const QString& roh : zeilen) {
        if (BenutzerAbbruch()) {
            AbbruchMelden();
            break;
        }
        // Skipped lines use up no row, so the output has no gaps where they stood.
        const QString zeile = roh.trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u'¯') || zeile.startsWith(QStringLiteral("$$$"))
            || zeile.startsWith(QStringLiteral("###")))
            continue;
        if (ZeileAusserhalb(r + 1))
            break;
        ++r;
        int spalte = 0;
        for (const QString& teil : zeile.split(u'\t')) {
            const QString t = teil.trimmed();
            // Empty fields do not count as columns, and the next text moves up: "a", two tabs and
            // "b" fill columns 1 and 2.
            if (!t.isEmpty() && ++spalte <= ExcelMaxSpalten)
                x.PutStrAt(r, spalte, t);
        }
    }
    return r;
}

int MemoToExcel(int r, const QStringList& memo) { return StringsToExcel(r, memo); }

int TitelMemoGridToExcel(int r, const QString& titel, const QStringList* memo,
                         const TZellenTabelle* grid)
{
    TExportKlammer klammer;
    r = ZeileToExcel(r, titel);
    if (memo) {
        r = MemoToExcel(r, *memo);
        // The user stopped the memo: the grid after it is not written either.
        if (RechenStatus == StatusNutzerAbbruch)
            return -1;
    }
    // Leaves one blank row before the grid. From r 0 with a memo of two lines, the title is in row
    // 1, the memo in 2 and 3, and the grid starts in row 5.
    ++r;
    if (grid)
        return GridToExcel(r, *grid);
    return r;
}

int GridToExcel(int r, const TZellenTabelle& grid)
{
    return GridToExcelKern(-1, r, grid, ExcelExportFarbig, {});
}

int GridToExcelMitTitel(int r, const TZellenTabelle& grid, const QString& titel)
{
    return GridToExcelKern(-1, r, grid, ExcelExportFarbig, titel);
}

// Writes the grid below row r in two passes, first the texts, then with farbig the colours.
// Returns the last row used, or -1 when the grid does not fit or the user stops; rows written
// before a stop stay in the workbook.
int GridToExcelKern(int schluesselSpalte, int r, const TZellenTabelle& grid, bool farbig,
                    const QString& titel)
{
    TExportKlammer klammer;
    // Declared after the bracket and so destroyed before it: hourglass and status line are reset
    // before the workbook is written and shown.
    TExportAnzeige anzeige;
    if (!ExcelBlattVorbereiten(r, titel))
        return r + 1;
    const int zeilen = grid.RowCount(), spalten = grid.ColCount();
    // Checked for the whole grid before the first cell, so a table that is too large is refused
    // instead of being cut off. The call below passes a row beyond the limit just to bring up the
    // message.
    if (r + zeilen > ExcelMaxZeilen || spalten > ExcelMaxSpalten) {
        ZeileAusserhalb(ExcelMaxZeilen + 1);
        return -1;
    }
    TOleExcel& x = OleExcel();
    // Only an abort during this export stops it, not one that earlier work left.
    AbbruchVorStartVerwerfen();
    RechenStatus = 0;
    const int fest = grid.FixedRows();
    // Rows with an empty key cell are left out. Fixed rows are always taken, and a key column that
    // is negative or outside the grid switches the filter off.
    auto zeileNehmen = [&](int i) {
        return schluesselSpalte < 0 || i < fest || schluesselSpalte >= spalten
            || !grid.Zelle(schluesselSpalte, i).isEmpty();
    };
    int ergebnis = r;
    for (int i = 0, ziel = r; i < zeilen; ++i) {
        StatusAnzeigen(QStringLiteral("Zeile %1 von %2 wird exportiert...").arg(i + 1).arg(zeilen));
        if (BenutzerAbbruch()) {
            AbbruchMelden();
            return -1;
        }
        if (!zeileNehmen(i))
            continue;
        ++ziel;
        for (int c = 0; c < spalten; ++c)
            x.PutStrAt(ziel, c + 1, grid.Zelle(c, i));
        ergebnis = ziel;
    }
    const std::optional<TZellenSchrift> schrift = grid.TabellenSchrift();
    x.PutFormatAt(r + 1, 1, r + zeilen, spalten, schrift ? &*schrift : nullptr, {}, {});
    if (farbig) {
        // Counts the target rows again with the same filter as the first pass; if the two
        // differed, colours would land on the wrong rows.
        for (int i = 0, ziel = r; i < zeilen; ++i) {
            StatusAnzeigen(QStringLiteral("Zeile %1 von %2 wird formatiert...").arg(i + 1).arg(zeilen));
            if (BenutzerAbbruch()) {
                AbbruchMelden();
                return -1;
            }
            if (!zeileNehmen(i))
                continue;
            ++ziel;
            for (int c = 0; c < spalten; ++c) {
                if (const auto farbe = grid.ZellFarbe(c, i))
                    x.PutColorAt(ziel, c + 1, *farbe);
                if (const auto s = grid.ZellSchrift(c, i))
                    x.PutFontColorAt(ziel, c + 1, &*s);
            }
        }
    }
    // An empty grid still moves on by one row, so the caller does not get back 0 and start another
    // sheet.
    return std::max(ergebnis, r + 1);
}

bool GrafikDatenToExcel(const TGrafikModell& chart, const TZellenSchrift* schrift)
{
    TExportKlammer klammer;
    TExportAnzeige anzeige;
    const TGrafikDatenBlatt blatt = GrafikDatenBlatt(chart);
    // Tested before the sheet is created, so data that is too large leaves no empty sheet behind.
    if (blatt.BisZeile > ExcelMaxZeilen || blatt.BisSpalte > ExcelMaxSpalten) {
        ZeileAusserhalb(ExcelMaxZeilen + 1);
        return false;
    }
    if (!ExcelBlattVorbereiten(0, QStringLiteral("Grafik")))
        return false;
    TOleExcel& x = OleExcel();
    for (const TGrafikDatenZelle& z : blatt.Zellen) {
        if (z.IstZahl)
            x.PutExtAt(z.Zeile, z.Spalte, z.Zahl, DezZahl);
        else
            x.PutStrAt(z.Zeile, z.Spalte, z.Text);
    }
    // The table format starts at row 5; the rows above it stay out of the range and do not affect
    // the column widths.
    x.PutFormatAt(5, 1, blatt.BisZeile, blatt.BisSpalte, schrift, {}, {});
    return true;
}

// Writes a heading row and then the records of the query. Unlike the grid export, a stop does not
// give -1: the part written so far is formatted and its last row returned.
int DBGridToExcel(int r, QSqlQuery& abfrage, const QStringList& titel, const TZellenSchrift* schrift)
{
    TExportKlammer klammer;
    TExportAnzeige anzeige;
    TOleExcel& x = OleExcel();
    if ((r == 0 || x.BooksAnzahl() == 0) && !x.StartTableFrage())
        return r;
    int gesamt = abfrage.size();
    // Some database drivers report -1 as the size. Jumping to the last record gives the count, but
    // a forward-only query could not come back from there, so its total stays unknown; the number
    // is used only in the status line.
    if (gesamt < 0 && !abfrage.isForwardOnly() && abfrage.last()) {
        gesamt = abfrage.at() + 1;
    }
    AbbruchVorStartVerwerfen();
    RechenStatus = 0;
    StatusAnzeigen(StringTabellenText("Daten werden gesendet, bitte warten..."));
    const QSqlRecord satz = abfrage.record();
    const int spalten = std::min(satz.count(), ExcelMaxSpalten);
    int zeile = r + 1;
    if (ZeileAusserhalb(zeile))
        return r;
    bool abgebrochen = false;
    for (int c = 0; c < spalten && !abgebrochen; ++c) {
        abgebrochen = BenutzerAbbruch();
        // Columns without a title of their own fall back to the field name of the query.
        if (!abgebrochen)
            x.PutStrAt(zeile, c + 1, c < titel.size() ? titel[c] : satz.fieldName(c));
    }
    // A forward-only query that has not started can only be moved on with next(). Others are set
    // to their first record, since the counting above may have left them on the last.
    bool weiter = !abgebrochen
        && (abfrage.isForwardOnly() && abfrage.at() == QSql::BeforeFirstRow ? abfrage.next()
                                                                           : abfrage.first());
    for (int n = 0; weiter; weiter = abfrage.next()) {
        ++n;
        // Status line and stop request are handled only every 25 records, which keeps their cost
        // small in long exports.
        if (n % 25 == 0) {
            StatusAnzeigen(QStringLiteral("%1 Sätze von %2 sind exportiert...").arg(n).arg(gesamt));
            abgebrochen = BenutzerAbbruch();
            if (abgebrochen)
                break;
        }
        if (ZeileAusserhalb(zeile + 1))
            break;
        ++zeile;
        for (int c = 0; c < spalten; ++c)
            x.PutStrAt(zeile, c + 1, abfrage.value(c).toString());
    }
    // Puts a scrollable query back on its first record, as the loop has run past the last one.
    if (!abfrage.isForwardOnly())
        abfrage.first();
    x.PutFormatAt(r + 1, 1, zeile, spalten, schrift, {}, {});
    if (abgebrochen)
        AbbruchMelden();
    return zeile;
}

int BildToExcel(const QString& datei, int r)
{
    TExportKlammer klammer;
    TExportAnzeige anzeige;
    QImageReader leser(datei);
    // The content decides the picture format, so a file with a wrong extension can still be read.
    leser.setDecideFormatFromContent(true);
    const QImage bild = leser.read();
    // The picture is read before a sheet is started, so an unreadable file adds nothing to the
    // workbook.
    if (bild.isNull()) {
        Meldung(datei + QStringLiteral(" ist keine lesbare Bilddatei."), 1);
        return r;
    }
    TOleExcel& x = OleExcel();
    if ((r == 0 || x.BooksAnzahl() == 0) && !x.StartTableFrage())
        return r;
    if (ZeileAusserhalb(r + 1))
        return r;
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    // The two zeros anchor the picture on one cell only, so it does not stretch with the cells.
    // Whatever format was read, the sheet gets PNG bytes.
    x.Mappe().aktivesBlatt()->bilder.push_back({r + 1, 1, 0, 0, png});
    ExportGeaendert = true;
    // Counts only the anchor row, whatever the height of the picture.
    return r + 1;
}

QString ExcelSpaltenName(int spalte) { return ExcelSpalte(spalte); }

// The column comes first here, but the row comes first in ExcelAdresse.
QString ExcelZellName(int spalte, int zeile) { return ExcelAdresse(zeile, spalte); }

// The positions matter: TExcelBereich::tabellenFormat refers to them, with "Ohne" at 19 for no
// format and "Einfach" at 20 for thin borders. Inserting or sorting entries would shift those
// meanings.
void ExcelAutoFormatListe(QStringList& liste)
{
    liste = {QStringLiteral("3D-Effects-1"), QStringLiteral("3D-Effects-2"),
             QStringLiteral("Accounting 1"), QStringLiteral("Accounting 2"),
             QStringLiteral("Accounting 3"), QStringLiteral("Accounting 4"),
             QStringLiteral("Classic 1"),    QStringLiteral("Classic 2"),
             QStringLiteral("Classic 3"),    QStringLiteral("Color 1"),
             QStringLiteral("Color 2"),      QStringLiteral("Color 3"),
             QStringLiteral("List 1"),       QStringLiteral("List 2"),
             QStringLiteral("List 3"),       QStringLiteral("Local 1"),
             QStringLiteral("Local 2"),      QStringLiteral("Local 3"),
             QStringLiteral("Local 4"),      QStringLiteral("Ohne"),
             QStringLiteral("Einfach")};
}

// Has its own order, with "Ohne Format" at position 10, so an index from this list must not be
// used with the one above.
void WordTabellenFormatListe(QStringList& liste)
{
    liste = {QStringLiteral("Elegant"),   QStringLiteral("Grid1"),    QStringLiteral("Professional"),
             QStringLiteral("Classic1"),  QStringLiteral("Classic2"), QStringLiteral("Classic3"),
             QStringLiteral("Classic4"),  QStringLiteral("Columns1"), QStringLiteral("Colorful1"),
             QStringLiteral("Simple1"),   QStringLiteral("Ohne Format"), QStringLiteral("Web1"),
             QStringLiteral("Web2"),      QStringLiteral("Web3"),     QStringLiteral("FormatSubtle1")};
}
