/*
 * Turns the in-memory workbook into an .xlsx package through libxlsxwriter, and supplies the
 * model's lookups for cells, styles and sheet names. ExcelMappeSchreiben builds the package under
 * a temporary name next to the target, has BlattSchreiben fill one sheet after another, and
 * renames the result into place once the writer has closed it. Within a sheet the order counts:
 * merged ranges lay down blanks first, and the real cells then overwrite them. Looks are reduced
 * to text keys, so that equal looks share one writer format across the workbook. Cell positions
 * count from 1 in the model and from 0 in the writer, hence the subtractions at the calls.
 */
#include "excelmappe.h"

#include "excelformel.h"
#include "sicheredatei.h"
#include "textbereinigung.h"
#include "zahlentext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xlsxwriter.h>

// The stored text may be written for another position; the two offsets say how far it has to be
// shifted to fit this cell. The shift is worked out anew on each call, so keep the result when it
// is needed repeatedly.
QString TExcelZelle::formel() const
{
    if (formelZeilen == 0 && formelSpalten == 0)
        return text;
    return FormelVerschieben(text, formelZeilen, formelSpalten);
}

// Null means the sheet stores nothing at this position, which callers treat like an empty cell.
// The pointer leads into `zellen` and must not outlive that entry.
const TExcelZelle* TExcelBlatt::finde(int zeile, int spalte) const
{
    auto it = zellen.find({zeile, spalte});
    return it == zellen.end() ? nullptr : &it->second;
}

// Keys sort by row before column, so the last entry has the highest row. Pictures count with their
// anchor row, not with `bisZeile`: a last cell in row 12 and a picture over rows 20 to 30 give 20.
// Without cells and pictures the result is 0.
int TExcelBlatt::letzteZeile() const
{
    int z = zellen.empty() ? 0 : zellen.rbegin()->first.first;
    for (const TExcelBild& b : bilder)
        z = std::max(z, b.zeile);
    return z;
}

// Index 0 and indexes outside the table fall back to the first style, so the table must hold at
// least one. The reference is into `stile` and ends when the table grows.
const TExcelStil& TExcelBlatt::stil(const TExcelZelle& z) const
{
    return z.stil > 0 && z.stil < std::int32_t(stile.size()) ? stile[std::size_t(z.stil)] : stile.front();
}

// Finds an equal style by its text key or appends the style, so that equal looks share one index.
// An entry already indexed must not be changed in place: its old key would go on leading to it.
std::int32_t TExcelBlatt::stilIndex(const TExcelStil& s)
{
    // Index 0 has to be the default style, because stil() falls back to it.
    if (stile.empty())
        stile.emplace_back();
    // The table may have been filled or cut directly: index what is new, rebuild when cut.
    if (stileBekannt_ > stile.size()) {
        stilSchluessel_.clear();
        stileBekannt_ = 0;
    }
    // emplace keeps the first entry for a key, so with equal styles at 0 and 3 the lookup yields
    // 0.
    for (; stileBekannt_ < stile.size(); ++stileBekannt_)
        stilSchluessel_.emplace(stile[stileBekannt_].schluessel(), std::int32_t(stileBekannt_));
    const QString k = s.schluessel();
    auto it = stilSchluessel_.find(k);
    if (it != stilSchluessel_.end())
        return it->second;
    stile.push_back(s);
    const auto i = std::int32_t(stile.size() - 1);
    stilSchluessel_.emplace(k, i);
    stileBekannt_ = stile.size();
    return i;
}

// Two styles count as equal when these texts match, both in stilIndex and in TFormatSammlung. A
// new field of the style must be added here, or styles differing in that field alone are merged
// and one of the looks is lost. The separators keep neighbouring values apart, as 1 and 12 from 11
// and 2.
QString TExcelStil::schluessel() const
{
    QString s = zahlformat + u'\x1f';
    for (int n : {int(horizontal), int(vertikal), int(umbrechen), int(einzug), int(gesperrt),
                  int(durchgestrichen), int(rahmenLinks), int(rahmenRechts), int(rahmenOben),
                  int(rahmenUnten)})
        s += QString::number(n) + u',';
    // An unset fill leaves its place empty, while a black one writes 0, so the two stay different.
    s += u'\x1f' + (fuellung ? QString::number(*fuellung) : QString()) + u',' + QString::number(int(muster))
        + u'\x1f';
    // Without a font of its own the key ends here, which sets it apart from a font holding nothing
    // but default values.
    if (schrift)
        s += schrift->name + u'\x1f' + QString::number(schrift->groesse) + u','
            + QString::number(schrift->fett) + QString::number(schrift->kursiv)
            + QString::number(schrift->unterstrichen) + u',' + QString::number(schrift->farbe);
    return s;
}

// Cleans the wanted name first and then numbers it until no other sheet bears it, ignoring case.
// `ausser` is the index of a sheet whose own name does not count, as when it is being renamed; -1
// leaves no sheet out.
QString TExcelMappe::freierName(const QString& wunsch, int ausser) const
{
    static const QRegularExpression verboten(QStringLiteral("[\\[\\]:*?/\\\\]"));
    QString basis = wunsch;
    basis.remove(verboten);
    basis = basis.trimmed();
    // A name may not begin or end with an apostrophe.
    while (basis.startsWith(u'\''))
        basis.remove(0, 1);
    while (basis.endsWith(u'\''))
        basis.chop(1);
    // A wish of forbidden characters, blanks or apostrophes alone ends up empty: "'?'" loses the
    // question mark, then both apostrophes.
    if (basis.isEmpty())
        basis = QStringLiteral("Tabelle");
    // Sheet names may have at most 31 characters.
    basis = basis.left(31);
    auto belegt = [&](const QString& name) {
        for (int i = 0; i < int(blaetter.size()); ++i)
            if (i != ausser && blaetter[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QString name = basis;
    // The suffix counts towards the 31 characters, so the base is cut again from its full form in
    // each round. If "umsatz" exists, "Umsatz" becomes "Umsatz (2)"; a base of 31 characters keeps
    // 27 in front of the four of " (2)".
    for (int n = 2; belegt(name); ++n) {
        const QString zusatz = QStringLiteral(" (%1)").arg(n);
        name = basis.left(31 - zusatz.size()) + zusatz;
    }
    return name;
}

// Codes 0 to 18 switch on both settings of the look and 20 the first alone; 19 and codes outside 0
// to 20 give the default look.
TTabellenAussehen TabellenAussehen(int tabellenFormat)
{
    if (tabellenFormat == 19 || tabellenFormat < 0 || tabellenFormat > 20)
        return {};
    if (tabellenFormat == 20)
        return {true, false};
    return {true, true};
}

namespace {

// A text for the workbook's XML parts: without the characters XML lacks.
QByteArray XmlUtf8(const QString& text) { return XmlZeichenBereinigen(text).toUtf8(); }

// RGB as libxlsxwriter takes it.
lxw_color_t Farbe(std::uint32_t rgb) { return rgb & 0xFFFFFF; }

// The look of one written cell: its style merged with the ranges it lies in.
struct TZellenAussehen {
    TExcelStil stil;
    // Thin frame on all four sides, asked for by a range; borders set in the style replace it side
    // by side.
    bool rahmen = false;
    // Head row of a range: bold, and grey unless the style brings its own fill.
    bool kopf = false;

    // The flags belong in the key because the same style needs another writer format inside a
    // framed range or in its head row.
    QString schluessel() const
    {
        return stil.schluessel() + u'\x1f' + QString::number(rahmen) + QString::number(kopf);
    }
};

std::uint8_t Linie(TExcelLinie l)
{
    switch (l) {
    case TExcelLinie::Keine:
        return LXW_BORDER_NONE;
    case TExcelLinie::Duenn:
        return LXW_BORDER_THIN;
    case TExcelLinie::Mittel:
        return LXW_BORDER_MEDIUM;
    case TExcelLinie::Dick:
        return LXW_BORDER_THICK;
    case TExcelLinie::Gestrichelt:
        return LXW_BORDER_DASHED;
    case TExcelLinie::Gepunktet:
        return LXW_BORDER_DOTTED;
    case TExcelLinie::Doppelt:
        return LXW_BORDER_DOUBLE;
    }
    // Reached by values outside the enumeration, which get no border.
    return LXW_BORDER_NONE;
}

// Strikeout is a property of the style itself, so it is applied before the exit for styles without
// a font. An empty font name or a size of 0 or less leaves the writer's default standing.
void SchriftSetzen(lxw_format* f, const TExcelStil& s)
{
    if (s.durchgestrichen)
        format_set_font_strikeout(f);
    if (!s.schrift)
        return;
    if (!s.schrift->name.isEmpty())
        format_set_font_name(f, XmlUtf8(s.schrift->name).constData());
    if (s.schrift->groesse > 0)
        format_set_font_size(f, s.schrift->groesse);
    if (s.schrift->fett)
        format_set_bold(f);
    if (s.schrift->kursiv)
        format_set_italic(f);
    if (s.schrift->unterstrichen)
        format_set_underline(f, LXW_UNDERLINE_SINGLE);
    // Black stays unset and so keeps the default text colour. Farbe() drops the top byte before
    // the comparison, so 0xFF000000 counts as black too.
    if (Farbe(s.schrift->farbe) != 0)
        format_set_font_color(f, Farbe(s.schrift->farbe));
}

// Both directions go through the same writer call, which tells horizontal from vertical constants
// and stores them separately, so the second switch does not undo the first.
void AusrichtungSetzen(lxw_format* f, const TExcelStil& s)
{
    switch (s.horizontal) {
    case TExcelAusrichtung::Links:
        format_set_align(f, LXW_ALIGN_LEFT);
        break;
    case TExcelAusrichtung::Rechts:
        format_set_align(f, LXW_ALIGN_RIGHT);
        break;
    case TExcelAusrichtung::Zentriert:
        format_set_align(f, LXW_ALIGN_CENTER);
        break;
    case TExcelAusrichtung::Standard:
        break;
    }
    switch (s.vertikal) {
    case TExcelVertikal::Oben:
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        break;
    case TExcelVertikal::Mitte:
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        break;
    case TExcelVertikal::Unten:
        format_set_align(f, LXW_ALIGN_VERTICAL_BOTTOM);
        break;
    case TExcelVertikal::Standard:
        break;
    }
    if (s.umbrechen)
        format_set_text_wrap(f);
    if (s.einzug > 0)
        format_set_indent(f, s.einzug);
}

// Creates one writer format per distinct look and hands it out again for equal ones. The formats
// belong to the workbook and are freed by workbook_close, so the pointers held here must not be
// used after that.
class TFormatSammlung {
public:
    explicit TFormatSammlung(lxw_workbook* mappe) : mappe_(mappe) {}

    lxw_format* format(const TZellenAussehen& a)
    {
        const QString k = a.schluessel();
        auto it = formate_.find(k);
        if (it != formate_.end())
            return it->second;
        const TExcelStil& s = a.stil;
        lxw_format* f = workbook_add_format(mappe_);
        if (!s.zahlformat.isEmpty())
            format_set_num_format(f, XmlUtf8(s.zahlformat).constData());
        AusrichtungSetzen(f, s);
        // Cells are locked by default in the file format; the setting takes effect once the sheet
        // is protected.
        if (!s.gesperrt)
            format_set_unlocked(f);
        // The frame sets all four sides at once and therefore has to come before the single sides.
        // With a frame and a thick left border, the left side ends up thick and the other three
        // thin.
        if (a.rahmen)
            format_set_border(f, LXW_BORDER_THIN);
        if (s.rahmenLinks != TExcelLinie::Keine)
            format_set_left(f, Linie(s.rahmenLinks));
        if (s.rahmenRechts != TExcelLinie::Keine)
            format_set_right(f, Linie(s.rahmenRechts));
        if (s.rahmenOben != TExcelLinie::Keine)
            format_set_top(f, Linie(s.rahmenOben));
        if (s.rahmenUnten != TExcelLinie::Keine)
            format_set_bottom(f, Linie(s.rahmenUnten));
        std::optional<std::uint32_t> fuellung = s.fuellung;
        if (a.kopf && !fuellung)
            fuellung = 0xD9D9D9;
        // The lattice lines are drawn in the foreground colour, while a solid fill is handed over
        // as the background colour.
        if (fuellung && s.muster == TExcelMuster::DiagonalGitter) {
            format_set_pattern(f, LXW_PATTERN_LIGHT_TRELLIS);
            format_set_fg_color(f, Farbe(*fuellung));
        } else if (fuellung) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, Farbe(*fuellung));
        }
        SchriftSetzen(f, s);
        // Head rows are bold even when the style's font is not.
        if (a.kopf)
            format_set_bold(f);
        // From here on other cells may share this format, so it must not be altered after it has
        // been stored.
        formate_.emplace(k, f);
        return f;
    }

private:
    lxw_workbook* mappe_;
    std::map<QString, lxw_format*> formate_;
};

// Starts from the cell's style, or the first style where no cell exists, and lays over it each
// range containing the position, edges included. Frame and head row add up over overlapping
// ranges: one range asking for them is enough.
TZellenAussehen Aussehen(const TExcelBlatt& blatt, int zeile, int spalte, const TExcelZelle* z)
{
    TZellenAussehen a;
    a.stil = z ? blatt.stil(*z) : blatt.stile.front();
    for (const TExcelBereich& b : blatt.bereiche) {
        if (zeile < b.zeileB || zeile > b.zeileE || spalte < b.spalteB || spalte > b.spalteE)
            continue;
        const TTabellenAussehen look = TabellenAussehen(b.tabellenFormat);
        a.rahmen = a.rahmen || look.rahmen;
        a.kopf = a.kopf || (look.kopfHervorheben && zeile == b.zeileB);
        // Lying in a range aligns the cell to the top, whatever its style says and even if the
        // range's look has no frame.
        a.stil.vertikal = TExcelVertikal::Oben;
        // The cell's own font comes first, then that of the first range in the list that has one.
        if (!a.stil.schrift && b.schrift)
            a.stil.schrift = b.schrift;
    }
    return a;
}

// The formats of one sheet: by style index where no formatted range lies over the cells.
class TBlattFormate {
public:
    // The slots are sized once from the style table, so the sheet's styles must not change while
    // this object lives. It keeps references to both arguments, which have to outlive it.
    TBlattFormate(TFormatSammlung& formate, const TExcelBlatt& blatt)
        : formate_(formate), blatt_(blatt), nachStil_(blatt.stile.size(), nullptr)
    {
    }
    // With ranges the look depends on the position and is worked out per cell. Without them the
    // style index decides alone, and one array access replaces building a text key for each cell.
    lxw_format* format(int zeile, int spalte, const TExcelZelle* z)
    {
        if (!blatt_.bereiche.empty())
            return formate_.format(Aussehen(blatt_, zeile, spalte, z));
        // Follows the same rule as TExcelBlatt::stil(): no cell, index 0 or an index outside the
        // table lead to slot 0, which needs a style table that is not empty.
        const std::size_t i = z && z->stil > 0 && std::size_t(z->stil) < nachStil_.size()
            ? std::size_t(z->stil) : 0;
        if (!nachStil_[i])
            nachStil_[i] = formate_.format(Aussehen(blatt_, zeile, spalte, z));
        return nachStil_[i];
    }

private:
    TFormatSammlung& formate_;
    const TExcelBlatt& blatt_;
    std::vector<lxw_format*> nachStil_;
};

void SeiteEinrichten(lxw_worksheet* ws, const TExcelBlatt& blatt)
{
    if (blatt.querformat)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);
    if (blatt.gitternetzDrucken)
        worksheet_gridlines(ws, LXW_SHOW_ALL_GRIDLINES);
    if (blatt.aufEineSeite)
        worksheet_fit_to_pages(ws, 1, 1);
    if (const auto& d = blatt.druckbereich)
        worksheet_print_area(ws, lxw_row_t(d->zeileB - 1), lxw_col_t(d->spalteB - 1),
                             lxw_row_t(d->zeileE - 1), lxw_col_t(d->spalteE - 1));
    // These are counts, not positions, so nothing is subtracted: 1 frozen row names row index 1,
    // the sheet's second row, as the first one that scrolls.
    if (blatt.fixZeilen > 0 || blatt.fixSpalten > 0)
        worksheet_freeze_panes(ws, lxw_row_t(blatt.fixZeilen), lxw_col_t(blatt.fixSpalten));
    // The format allows zooms from 10 to 400 percent; other values are drawn to the nearer bound.
    if (blatt.zoom != 100)
        worksheet_set_zoom(ws, std::uint16_t(std::clamp(blatt.zoom, 10, 400)));
    // Protected without a password and with the writer's default permissions; cells whose style is
    // not `gesperrt` stay editable.
    if (blatt.geschuetzt)
        worksheet_protect(ws, nullptr, nullptr);
    if (blatt.sichtbarkeit != TExcelSichtbarkeit::Sichtbar)
        worksheet_hide(ws); // the writer knows no "very hidden": such a sheet is saved hidden
}

void ZeilenSpaltenSchreiben(lxw_worksheet* ws, const TExcelBlatt& blatt)
{
    // Size and hidden state go out in one call per column, since a second call for the same column
    // would replace the first. Hence the union of both sets; a column that is merely hidden gets
    // the default width.
    std::set<int> spalten = blatt.verborgeneSpalten;
    for (const auto& [spalte, breite] : blatt.spaltenbreiten)
        spalten.insert(spalte);
    for (int spalte : spalten) {
        auto b = blatt.spaltenbreiten.find(spalte);
        lxw_row_col_options o{};
        o.hidden = blatt.verborgeneSpalten.count(spalte) ? 1 : 0;
        worksheet_set_column_opt(ws, lxw_col_t(spalte - 1), lxw_col_t(spalte - 1),
                                 b == blatt.spaltenbreiten.end() ? LXW_DEF_COL_WIDTH : b->second,
                                 nullptr, &o);
    }
    // Rows follow the same scheme, with the default height for those that are merely hidden.
    std::set<int> zeilen = blatt.verborgeneZeilen;
    for (const auto& [zeile, hoehe] : blatt.zeilenhoehen)
        zeilen.insert(zeile);
    for (int zeile : zeilen) {
        auto h = blatt.zeilenhoehen.find(zeile);
        lxw_row_col_options o{};
        o.hidden = blatt.verborgeneZeilen.count(zeile) ? 1 : 0;
        worksheet_set_row_opt(ws, lxw_row_t(zeile - 1),
                              h == blatt.zeilenhoehen.end() ? LXW_DEF_ROW_HEIGHT : h->second, nullptr,
                              &o);
    }
}

// Column width in characters and row height in points as pixels (standard font at 96 dpi).
double SpaltenPixel(const TExcelBlatt& b, int spalte)
{
    auto it = b.spaltenbreiten.find(spalte);
    const double w = it == b.spaltenbreiten.end() ? LXW_DEF_COL_WIDTH : it->second;
    // A character takes 7 pixels plus 5 of padding per column, so width 10 gives 75. Below one
    // character the scale is linear, 0.5 giving 6; both formulas meet at 12 pixels for width 1.
    return w < 1 ? w * 12 : w * 7 + 5;
}
// A point is 1/72 inch, so at 96 dpi the factor is 4/3: a row of 15 points is 20 pixels high.
double ZeilenPixel(const TExcelBlatt& b, int zeile)
{
    auto it = b.zeilenhoehen.find(zeile);
    return (it == b.zeilenhoehen.end() ? LXW_DEF_ROW_HEIGHT : it->second) * 4.0 / 3.0;
}

lxw_error BildSchreiben(lxw_worksheet* ws, const TExcelBlatt& blatt, const TExcelBild& b)
{
    lxw_image_options o{};
    // The end cell must be set and not lie before the start cell; otherwise the picture is
    // anchored at its start cell alone, without scaling.
    if (b.bisZeile >= b.zeile && b.bisSpalte >= b.spalte && b.bisZeile > 0) {
        // Two cells: the picture is scaled to cover the block and moves and sizes with it.
        const QImage bild = QImage::fromData(b.png);
        // A picture Qt cannot decode has width 0 and cannot serve as the divisor below.
        if (!bild.isNull()) {
            // Sums the block's size in pixels. Two columns of width 10 make 150, so a picture 298
            // pixels wide is scaled by 149 / 298 = 0.5.
            double breite = 0, hoehe = 0;
            for (int c = b.spalte; c <= b.bisSpalte; ++c)
                breite += SpaltenPixel(blatt, c);
            for (int r = b.zeile; r <= b.bisZeile; ++r)
                hoehe += ZeilenPixel(blatt, r);
            // One pixel short, so that the corner lies inside the last cell, not on its edge.
            o.x_scale = std::max(breite - 1, 1.0) / bild.width();
            o.y_scale = std::max(hoehe - 1, 1.0) / bild.height();
        }
        o.object_position = LXW_OBJECT_MOVE_AND_SIZE;
    }
    return worksheet_insert_image_buffer_opt(
        ws, lxw_row_t(b.zeile - 1), lxw_col_t(b.spalte - 1),
        reinterpret_cast<const unsigned char*>(b.png.constData()), size_t(b.png.size()), &o);
}

// Writes the formula along with its stored result, which programs show until they recalculate.
lxw_error FormelSchreiben(lxw_worksheet* ws, lxw_row_t r, lxw_col_t c, const TExcelZelle& z,
                          lxw_format* f)
{
    const QByteArray formel = XmlUtf8(z.formel());
    // An array formula is written in braces and covers this one cell. Its call takes a number as
    // result, so results of another kind go out as 0.
    if (z.matrix)
        return worksheet_write_array_formula_num(ws, r, c, r, c, ("{" + formel + "}").constData(),
                                                 f, z.ergebnisArt == TExcelZelle::Art::Zahl ? z.zahl : 0);
    // A truth value is stored through `zahl` like a number; texts and errors take their result
    // from `ergebnis`.
    switch (z.ergebnisArt) {
    case TExcelZelle::Art::Zahl:
    case TExcelZelle::Art::Wahr:
        return worksheet_write_formula_num(ws, r, c, formel.constData(), f, z.zahl);
    case TExcelZelle::Art::Text:
    case TExcelZelle::Art::Fehler:
        return worksheet_write_formula_str(ws, r, c, formel.constData(), f,
                                           XmlUtf8(z.ergebnis).constData());
    default:
        return worksheet_write_formula(ws, r, c, formel.constData(), f);
    }
}

lxw_error ZelleSchreiben(lxw_worksheet* ws, lxw_row_t r, lxw_col_t c, const TExcelZelle* z,
                         lxw_format* f)
{
    // A blank still carries its format, which is how borders and fills of empty cells get into the
    // file.
    if (!z || z->art == TExcelZelle::Art::Leer)
        return worksheet_write_blank(ws, r, c, f);
    switch (z->art) {
    case TExcelZelle::Art::Zahl:
        // A number beyond double's range has no number cell: it is the undefined text.
        if (!std::isfinite(z->zahl))
            return worksheet_write_string(ws, r, c, TextOhne().toUtf8().constData(), f);
        return worksheet_write_number(ws, r, c, z->zahl, f);
    case TExcelZelle::Art::Formel:
        return FormelSchreiben(ws, r, c, *z, f);
    case TExcelZelle::Art::Wahr:
        return worksheet_write_boolean(ws, r, c, z->zahl != 0, f);
    case TExcelZelle::Art::Fehler: {
        // The writer has no error cell: the error goes out as a formula of the error constant
        // with the error as its value, which the reader turns back into an error cell.
        const QByteArray t = XmlUtf8(z->text);
        // For "#DIV/0!" this writes the formula "=#DIV/0!" with the result "#DIV/0!".
        return worksheet_write_formula_str(ws, r, c, ("=" + t).constData(), f, t.constData());
    }
    default:
        // The writer refuses texts of more than 32767 characters; its error travels up through
        // BlattSchreiben and the whole save fails.
        return worksheet_write_string(ws, r, c, XmlUtf8(z->text).constData(), f);
    }
}

// The writer counts a sheet's merged ranges in 16 bits.
constexpr std::size_t VerbundMaxAnzahl = 65535;
// The most cells of a sheet's merged ranges padded with the look of their first cell (as the
// borders of a merged block need); a larger range is written as its range alone.
constexpr std::int64_t VerbundFuellGrenze = 65536;

// Records a merged range with the writer without touching its cells (its own merge call writes
// a blank into every cell of the range, which a range of the whole sheet cannot afford).
lxw_error BereichVerbinden(lxw_worksheet* ws, int zeileB, int spalteB, int zeileE, int spalteE)
{
    // Allocated with calloc because the writer releases its list entries with free(). The bounds
    // are not checked here, so the caller has to do it before.
    auto* v = static_cast<lxw_merged_range*>(std::calloc(1, sizeof(lxw_merged_range)));
    if (!v)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    v->first_row = lxw_row_t(zeileB - 1);
    v->first_col = lxw_col_t(spalteB - 1);
    v->last_row = lxw_row_t(zeileE - 1);
    v->last_col = lxw_col_t(spalteE - 1);
    STAILQ_INSERT_TAIL(ws->merged_ranges, v, list_pointers); // freed with the worksheet
    ++ws->merged_range_count;
    return LXW_NO_ERROR;
}

// The merged ranges of a sheet: each written as its range; a range outside the sheet or more
// ranges than the writer counts are refused, a range of one cell is no merge and left out.
bool VerbundeneBereicheSchreiben(
    lxw_worksheet* ws, TBlattFormate& formate, const TExcelBlatt& blatt, QString& fehler)
{
    if (blatt.verbunden.size() > VerbundMaxAnzahl) {
        fehler = QStringLiteral("Das Blatt \"%1\" hat %2 verbundene Bereiche; höchstens %3 können "
                                "geschrieben werden.")
                     .arg(blatt.name)
                     .arg(blatt.verbunden.size())
                     .arg(VerbundMaxAnzahl);
        return false;
    }
    // Cells padded so far, summed over all ranges of the sheet: the limit holds for the sheet, not
    // for one range.
    std::int64_t fuellung = 0;
    for (const auto& [von, bis] : blatt.verbunden) {
        const auto [zeileB, spalteB] = von;
        const auto [zeileE, spalteE] = bis;
        // Must come before BereichVerbinden, where values below 1 would wrap around in the
        // unsigned row and column types.
        if (zeileB < 1 || spalteB < 1 || zeileE < zeileB || spalteE < spalteB
            || zeileE > ExcelMaxZeilen || spalteE > ExcelMaxSpalten) {
            fehler = QStringLiteral("Der verbundene Bereich von Zeile %1, Spalte %2 bis Zeile %3, "
                                    "Spalte %4 des Blatts \"%5\" liegt nicht im Blatt.")
                         .arg(zeileB)
                         .arg(spalteB)
                         .arg(zeileE)
                         .arg(spalteE)
                         .arg(blatt.name);
            return false;
        }
        if (zeileB == zeileE && spalteB == spalteE)
            continue;
        if (const lxw_error e = BereichVerbinden(ws, zeileB, spalteB, zeileE, spalteE);
            e != LXW_NO_ERROR) {
            fehler = QString::fromUtf8(lxw_strerror(e));
            return false;
        }
        // Counted in 64 bits, since a range over the whole sheet has 1048576 * 16384 cells, about
        // 17 billion.
        const std::int64_t zellen = std::int64_t(zeileE - zeileB + 1) * (spalteE - spalteB + 1);
        // A range that no longer fits stays merged but unpadded, and smaller ones after it may
        // still fit. After 60000 cells a range of 10000 is passed over, while one of 5000 is
        // padded and brings the sum to 65000.
        if (fuellung + zellen > VerbundFuellGrenze)
            continue;
        fuellung += zellen;
        // Cells of the sheet are written over these blanks afterwards.
        lxw_format* f = formate.format(zeileB, spalteB, blatt.finde(zeileB, spalteB));
        // The blanks take the look of the block's first cell, so that its border runs around the
        // whole block. Positions with a cell of their own are left to the cell loop in
        // BlattSchreiben.
        for (int r = zeileB; r <= zeileE; ++r)
            for (int c = spalteB; c <= spalteE; ++c)
                if (!blatt.finde(r, c))
                    worksheet_write_blank(ws, lxw_row_t(r - 1), lxw_col_t(c - 1), f);
    }
    return true;
}

// Adds one sheet and fills it. After a failure the half-filled sheet stays in the workbook, so the
// caller must drop the whole file.
bool BlattSchreiben(lxw_workbook* mappe, TFormatSammlung& formate, const TExcelBlatt& blatt,
                    QString& fehler)
{
    lxw_worksheet* ws = workbook_add_worksheet(mappe, XmlUtf8(blatt.name).constData());
    // The writer turns down names that are too long, hold forbidden characters or are already in
    // use; TExcelMappe::freierName yields names that keep these rules.
    if (!ws) {
        fehler = QStringLiteral("Das Blatt \"%1\" kann nicht angelegt werden.").arg(blatt.name);
        return false;
    }
    SeiteEinrichten(ws, blatt);
    ZeilenSpaltenSchreiben(ws, blatt);
    TBlattFormate blattFormate(formate, blatt);

    // Has to run before the cells are written: a padding blank written later would wipe out a
    // value.
    if (!VerbundeneBereicheSchreiben(ws, blattFormate, blatt, fehler))
        return false;

    // Empty cells inside formatted ranges carry the range's look (borders) too.
    std::map<std::pair<int, int>, const TExcelZelle*> zusatz;
    // Collects the positions without a cell in framed ranges. The map keeps a position once even
    // where ranges overlap, and the null pointer makes ZelleSchreiben write a blank.
    for (const TExcelBereich& b : blatt.bereiche) {
        if (!TabellenAussehen(b.tabellenFormat).rahmen)
            continue;
        for (int r = b.zeileB; r <= b.zeileE; ++r)
            for (int c = b.spalteB; c <= b.spalteE; ++c)
                if (!blatt.finde(r, c))
                    zusatz.emplace(std::pair{r, c}, nullptr);
    }
    // Cells and filler blanks share this path, so both get their look by position; the first error
    // ends the sheet.
    auto schreiben = [&](const std::pair<int, int>& pos, const TExcelZelle* z) {
        const lxw_error e = ZelleSchreiben(ws, lxw_row_t(pos.first - 1), lxw_col_t(pos.second - 1), z,
                                           blattFormate.format(pos.first, pos.second, z));
        if (e != LXW_NO_ERROR)
            fehler = QString::fromUtf8(lxw_strerror(e));
        return e == LXW_NO_ERROR;
    };
    for (const auto& [pos, z] : blatt.zellen)
        if (!schreiben(pos, &z))
            return false;
    for (const auto& [pos, z] : zusatz)
        if (!schreiben(pos, z))
            return false;
    for (const TExcelBild& b : blatt.bilder) {
        const lxw_error e = BildSchreiben(ws, blatt, b);
        if (e != LXW_NO_ERROR) {
            fehler = QString::fromUtf8(lxw_strerror(e));
            return false;
        }
    }
    return true;
}

} // namespace

// The target is touched by the final rename alone, so a failed save leaves an existing file as it
// was. Returns true with `fehler` empty, or false with a reason that names the file.
bool ExcelMappeSchreiben(const TExcelMappe& mappe, const QString& datei, QString& fehler)
{
    fehler.clear();
    const QFileInfo info(datei);
    // The workbook replaces the file by a rename, which a write protection would not stop.
    if (info.exists() && !info.isWritable()) {
        fehler = DateiSchreibFehlerText(datei, QStringLiteral("die Datei ist schreibgeschützt"));
        return false;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        fehler = QStringLiteral("Der Ordner von %1 kann nicht angelegt werden.").arg(datei);
        return false;
    }
    // The temporary file sits in the target's folder because a rename cannot cross file systems.
    // For "b.xlsx" it is ".b.xlsx.tmp".
    const QString temp = info.absolutePath() + QStringLiteral("/.") + info.fileName()
        + QStringLiteral(".tmp");
    // Clears away what an interrupted save may have left under this name.
    QFile::remove(temp);
    lxw_workbook* wb = workbook_new(QFile::encodeName(temp).constData());
    if (!wb) {
        fehler = DateiSchreibFehlerText(datei, QStringLiteral("die Arbeitsmappe kann nicht angelegt werden"));
        return false;
    }
    bool ok = true;
    {
        // The block ends the format collection before workbook_close frees the formats it points
        // to.
        TFormatSammlung formate(wb);
        if (mappe.blaetter.empty()) {
            // A workbook has at least one sheet.
            ok = workbook_add_worksheet(wb, nullptr) != nullptr;
        }
        // After a failure the other sheets are skipped, but control still runs on to
        // workbook_close, which has to release the workbook.
        for (const TExcelBlatt& blatt : mappe.blaetter)
            if (ok)
                ok = BlattSchreiben(wb, formate, blatt, fehler);
        // The active sheet opens first; a hidden sheet cannot be the active one.
        int aktiv = mappe.aktiv;
        // An index outside the list or on a hidden sheet becomes -1, and the loop below then takes
        // the first visible sheet. With sheets 0 and 1 hidden and `aktiv` 0, sheet 2 is chosen;
        // with no visible sheet nothing is activated.
        if (aktiv < 0 || aktiv >= int(mappe.blaetter.size())
            || mappe.blaetter[std::size_t(aktiv)].sichtbarkeit != TExcelSichtbarkeit::Sichtbar)
            aktiv = -1;
        for (int i = 0; aktiv < 0 && i < int(mappe.blaetter.size()); ++i)
            if (mappe.blaetter[std::size_t(i)].sichtbarkeit == TExcelSichtbarkeit::Sichtbar)
                aktiv = i;
        // The name must go through XmlUtf8 as it did when the sheet was added, or the lookup finds
        // nothing.
        if (ok && aktiv >= 0)
            if (lxw_worksheet* ws = workbook_get_worksheet_by_name(
                    wb, XmlUtf8(mappe.blaetter[std::size_t(aktiv)].name).constData()))
                worksheet_activate(ws);
    }
    // Closing assembles and writes the package, so errors such as a full disk show up here. It
    // also frees the workbook and thus runs after a failure too; an earlier reason is then kept.
    const lxw_error e = workbook_close(wb);
    if (ok && e != LXW_NO_ERROR) {
        ok = false;
        fehler = DateiSchreibFehlerText(datei, QString::fromUtf8(lxw_strerror(e)));
    }
    // std::rename replaces an existing target on POSIX systems, which QFile::rename refuses to do.
    // errno is read straight after the call, before anything else can change it.
    if (ok && std::rename(QFile::encodeName(temp).constData(),
                          QFile::encodeName(datei).constData()) != 0) {
        ok = false;
        fehler = DateiSchreibFehlerText(datei, QString::fromLocal8Bit(std::strerror(errno)));
    }
    // Removes the unfinished file and completes the message: reasons from a sheet or the writer do
    // not name the file yet, so its path is added unless the text already contains it.
    if (!ok) {
        QFile::remove(temp);
        if (fehler.isEmpty())
            fehler = DateiSchreibFehlerText(datei, QStringLiteral("Schreibfehler"));
        else if (!fehler.contains(datei))
            fehler = DateiSchreibFehlerText(datei, fehler);
    }
    return ok;
}
