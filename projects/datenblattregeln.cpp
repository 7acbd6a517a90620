/*
 * Holds the data sheet's rules that need no widget: reading typed references, zoom steps, save
 * names, messages, the conversion between cell and text, and the page layout for printing.
 * `ZelleAusEingabe` turns typed text into a cell, and `ZellenEingabeText` and `ZellenAnzeigeText`
 * turn a cell back into text for editing and for showing. `BlattDruckLayout` measures the columns
 * and rows of a block, splits them into strips that fit a page and returns drawing operations per
 * page, using the same display text.
 */
#include "datenblattregeln.h"

#include "excelformel.h"
#include "formatkopie.h"
#include "homeordner.h"
#include "undefiniert.h"
#include "zahlentext.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// One side of a reference: column letters and/or row digits; 0 where a part is missing.
bool BezugsteilLesen(const QString& teil, int& zeile, int& spalte)
{
    // Expects upper case, which `BlattBezugLesen` provides; `$` signs are accepted and ignored.
    // Both parts are optional here, so the empty text matches too and is refused below.
    static const QRegularExpression muster(QStringLiteral("^\\$?([A-Z]*)\\$?([0-9]*)$"));
    const auto treffer = muster.match(teil);
    if (!treffer.hasMatch())
        return false;
    const QString buchstaben = treffer.captured(1);
    const QString ziffern = treffer.captured(2);
    if (buchstaben.isEmpty() && ziffern.isEmpty())
        return false;
    spalte = 0;
    for (const QChar c : buchstaben) {
        // Letters count in base 26 without a zero: "AB" gives 1 * 26 + 2 = 28. The limit is tested
        // after each letter so that a long run of letters cannot overflow.
        spalte = spalte * 26 + (c.unicode() - 'A' + 1);
        if (spalte > ExcelMaxSpalten)
            return false;
    }
    zeile = 0;
    if (!ziffern.isEmpty()) {
        bool ok = false;
        zeile = ziffern.toInt(&ok);
        // Row 0 is refused, which leaves 0 free to mean "no row given".
        if (!ok || zeile < 1 || zeile > ExcelMaxZeilen)
            return false;
    }
    return true;
}

} // namespace

bool BlattBezugLesen(const QString& text, TBlattBezug& bezug)
{
    const QStringList teile = text.trimmed().toUpper().split(u':');
    if (teile.size() > 2)
        return false;
    int z[2] = {0, 0}, s[2] = {0, 0};
    for (int i = 0; i < int(teile.size()); ++i)
        if (!BezugsteilLesen(teile[i], z[i], s[i]))
            return false;
    const bool bereich = teile.size() == 2;
    // Both sides must name the same parts: "A:C", "3:5" and "A1:B2" pass, "A1:B" and "A:3" do not.
    if (bereich && ((z[0] == 0) != (z[1] == 0) || (s[0] == 0) != (s[1] == 0)))
        return false;
    if (!bereich) {
        z[1] = z[0];
        s[1] = s[0];
    }
    TBlattBezug b;
    // No column means whole rows and no row means whole columns; both cannot be missing, as
    // `BezugsteilLesen` refuses that. Corners may come in either order: "C5:A2" becomes A2:C5.
    if (s[0] == 0) {
        b.art = TBlattBezug::Art::Zeilen;
        b.bereich = {std::min(z[0], z[1]), 1, std::max(z[0], z[1]), ExcelMaxSpalten};
    } else if (z[0] == 0) {
        b.art = TBlattBezug::Art::Spalten;
        b.bereich = {1, std::min(s[0], s[1]), ExcelMaxZeilen, std::max(s[0], s[1])};
    } else {
        b.art = bereich ? TBlattBezug::Art::Bereich : TBlattBezug::Art::Zelle;
        b.bereich = {std::min(z[0], z[1]), std::min(s[0], s[1]), std::max(z[0], z[1]),
                     std::max(s[0], s[1])};
    }
    // Written only on success, so a refused text leaves the caller's `bezug` as it was.
    bezug = b;
    return true;
}

QString AuswahlGroesseText(int zeilen, int spalten)
{
    return QStringLiteral("%1Rx%2C")
        .arg(std::clamp(zeilen, 0, ExcelMaxZeilen))
        .arg(std::clamp(spalten, 0, ExcelMaxSpalten));
}

int ZoomBegrenzen(long long position)
{
    return int(std::clamp<long long>(position, ZoomMinimum, ZoomMaximum));
}

TZoomZustand ZoomBefehlAusfuehren(TZoomZustand z, TZoomBefehl befehl)
{
    switch (befehl) {
    case TZoomBefehl::Vergroessern:
        // Adding in `long long` keeps the step from overflowing before it is clamped.
        z.zoom = ZoomBegrenzen(z.zoom + 10LL);
        z.verkleinernAn = true;
        if (z.zoom >= ZoomMaximum)
            z.vergroessernAn = false;
        break;
    case TZoomBefehl::Verkleinern:
        z.zoom = ZoomBegrenzen(z.zoom - 10LL);
        z.vergroessernAn = true;
        if (z.zoom <= ZoomMinimum)
            z.verkleinernAn = false;
        break;
    case TZoomBefehl::Hundert:
        z = {};
        break;
    }
    return z;
}

TSpeicherName SpeicherNameBestimmen(const QString& gewaehlt)
{
    const QFileInfo info(gewaehlt);
    const QString endung = info.suffix();
    if (endung.compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) == 0)
        return {gewaehlt, false};
    // Only the last extension is replaced: "a.b.xls" becomes "a.b.xlsx", and a name without one
    // just gains it.
    const QString basis = endung.isEmpty() ? info.fileName() : info.completeBaseName();
    const QString ordner = info.path();
    // `path()` gives "." for a bare name too; the folder is left out then, so "a.xls" becomes
    // "a.xlsx", while "./a.xls" keeps its "./".
    const QString datei = (ordner == QStringLiteral(".") && !gewaehlt.startsWith(u'.'))
                              ? basis + QStringLiteral(".xlsx")
                              : ordner + u'/' + basis + QStringLiteral(".xlsx");
    return {datei, endung.compare(QStringLiteral("xls"), Qt::CaseInsensitive) == 0};
}

QString XlsUmgeleitetText(const QString& xls, const QString& xlsx)
{
    return QStringLiteral("Das Format .xls kann nicht geschrieben werden.\r\n") + xls +
           QStringLiteral("\r\nbleibt unverändert; die Arbeitsmappe wird gespeichert als\r\n") +
           xlsx;
}

bool UeberschreibenFragen(const QString& geoeffnet, const QString& ziel)
{
    // Asks unless the target is the very file that is open; whether the target exists is not
    // tested here.
    return geoeffnet.isEmpty() || QFileInfo(geoeffnet).absoluteFilePath() !=
                                      QFileInfo(ziel).absoluteFilePath();
}

QString DateiFehltText(const QString& datei)
{
    return QStringLiteral("Datei:\r\n") + datei + QStringLiteral("\r\nexistiert nicht!");
}

QString MappeNichtLesbarText(const QString& datei, const QString& grund)
{
    return QStringLiteral("Excel-Datei: \r\n") + datei +
           QStringLiteral("\r\nkann nicht geöffnet werden!\r\n") + grund;
}

namespace {

QString ZahlAnzeige(double x)
{
    if (!std::isfinite(x))
        return QStringLiteral("#NUM!");
    // Fifteen digits hide binary rounding: 0.1 + 0.2 shows as 0.3. `QString::number` writes a
    // point, which is then exchanged for the separator in `FormatKopie`.
    QString t = QString::number(x, 'g', 15);
    const QChar dezimal = FormatKopie.DecimalSeparator;
    if (!dezimal.isNull() && dezimal != u'.')
        t.replace(u'.', dezimal);
    return t;
}

QString WahrAnzeige(double x) { return x != 0 ? QStringLiteral("WAHR") : QStringLiteral("FALSCH"); }

} // namespace

QString ZellenAnzeigeText(const TExcelZelle& z)
{
    using A = TExcelZelle::Art;
    switch (z.art) {
    case A::Leer: return {};
    case A::Text:
    case A::Fehler: return z.text;
    case A::Zahl: return ZahlAnzeige(z.zahl);
    case A::Wahr: return WahrAnzeige(z.zahl);
    case A::Formel:
        // A formula shows its stored result and stays blank while that is empty, as right after
        // `ZelleAusEingabe`.
        switch (z.ergebnisArt) {
        case A::Zahl: return ZahlAnzeige(z.zahl);
        case A::Wahr: return WahrAnzeige(z.zahl);
        case A::Text:
        case A::Fehler: return z.ergebnis;
        default: return {};
        }
    }
    return {};
}

QString ZellenEingabeText(const TExcelZelle& z)
{
    if (z.art != TExcelZelle::Art::Formel)
        return ZellenAnzeigeText(z);
    return z.matrix ? u'{' + z.formel() + u'}' : z.formel();
}

void ZelleAusEingabe(TExcelZelle& z, const QString& text, bool formelErlaubt)
{
    // Everything belonging to the old value is reset first, so that no former result or matrix
    // mark survives a change of kind; the look is not touched.
    z.matrix = false;
    z.ergebnis.clear();
    z.ergebnisArt = TExcelZelle::Art::Leer;
    z.zahl = 0;
    z.text.clear();
    z.formelZeilen = z.formelSpalten = 0;
    if (text.isEmpty()) {
        z.art = TExcelZelle::Art::Leer;
        return;
    }
    if (formelErlaubt && text.size() > 1 && text.startsWith(u'=')) {
        z.art = TExcelZelle::Art::Formel;
        z.text = text;
        return;
    }
    const Extended x = TextInZahl(text.trimmed());
    // The finite test runs on the narrowed double, so a number too large for it is kept as text.
    if (!WertUndefiniert(x) && std::isfinite(double(x))) {
        z.art = TExcelZelle::Art::Zahl;
        z.zahl = double(x);
        return;
    }
    z.art = TExcelZelle::Art::Text;
    // Stored with its outer blanks; only the attempt to read a number trims them.
    z.text = text.left(ExcelMaxTextLaenge);
}

QString DockingIniDatei()
{
    return HomeDateiName(false, QStringLiteral(".INI"), QStringLiteral("XLS_FRM_"));
}

std::optional<TExcelRechteck> GenutzterBereich(const TExcelBlatt& blatt)
{
    std::optional<TExcelRechteck> r;
    for (const auto& [pos, zelle] : blatt.zellen) {
        // Cells that carry only a look do not count, so formatted empty cells add no printed
        // pages. Contents in B2 and D7 give B2:D7; no contents give no block.
        if (zelle.art == TExcelZelle::Art::Leer)
            continue;
        if (!r) {
            r = TExcelRechteck{pos.first, pos.second, pos.first, pos.second};
            continue;
        }
        r->zeileB = std::min(r->zeileB, pos.first);
        r->zeileE = std::max(r->zeileE, pos.first);
        r->spalteB = std::min(r->spalteB, pos.second);
        r->spalteE = std::max(r->spalteE, pos.second);
    }
    return r;
}

namespace {

// Widths (pixels) of the columns and heights of the rows of a block; hidden ones are 0.
std::vector<int> Spaltenmasse(const TExcelBlatt& b, int von, int bis, int zeichen)
{
    std::vector<int> m;
    for (int s = von; s <= bis; ++s) {
        const auto it = b.spaltenbreiten.find(s);
        const double breite = it == b.spaltenbreiten.end() ? 8.43 : it->second;
        // 0 is reserved for hidden columns, so a visible one gets at least 1 pixel. Without a
        // width of its own and at 10 pixels a character: (8.43 + 0.7) * 10 = 91.3, so 91.
        m.push_back(b.verborgeneSpalten.count(s) ? 0 : std::max(1, int(std::lround((breite + 0.7) * zeichen))));
    }
    return m;
}

std::vector<int> Zeilenmasse(const TExcelBlatt& b, int von, int bis, int zeile)
{
    std::vector<int> m;
    for (int z = von; z <= bis; ++z) {
        const auto it = b.zeilenhoehen.find(z);
        const double hoehe = it == b.zeilenhoehen.end() ? 15.0 : it->second;
        // A row of 15 points takes `zeile` pixels: at 20 pixels, 30 points give 40.
        m.push_back(b.verborgeneZeilen.count(z) ? 0 : std::max(1, int(std::lround(hoehe / 15.0 * zeile))));
    }
    return m;
}

// Splits sizes into runs that fit `platz` (each run at least one entry): start indexes.
std::vector<std::pair<int, int>> Streifen(const std::vector<int>& masse, int platz)
{
    std::vector<std::pair<int, int>> s;
    int beginn = 0, summe = 0;
    for (int i = 0; i < int(masse.size()); ++i) {
        // A run ends before the entry that would exceed `platz`: sizes 40, 50, 30 with 100 give
        // the runs 0 to 1 and 2 to 2. An entry larger than `platz` still gets a run, because `i >
        // beginn` never closes an empty one.
        if (i > beginn && summe + masse[size_t(i)] > platz) {
            s.emplace_back(beginn, i - 1);
            beginn = i;
            summe = 0;
        }
        summe += masse[size_t(i)];
    }
    if (!masse.empty())
        s.emplace_back(beginn, int(masse.size()) - 1);
    return s;
}

Qt::Alignment ZellAusrichtung(const TExcelBlatt& b, const TExcelZelle& z)
{
    const TExcelStil& st = b.stil(z);
    Qt::Alignment a = Qt::AlignVCenter;
    switch (st.horizontal) {
    case TExcelAusrichtung::Links: return a | Qt::AlignLeft;
    case TExcelAusrichtung::Rechts: return a | Qt::AlignRight;
    case TExcelAusrichtung::Zentriert: return a | Qt::AlignHCenter;
    case TExcelAusrichtung::Standard: break;
    }
    const bool zahl = z.art == TExcelZelle::Art::Zahl ||
                      (z.art == TExcelZelle::Art::Formel && z.ergebnisArt == TExcelZelle::Art::Zahl);
    return a | (zahl ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace

std::vector<TDruckSeite> BlattDruckLayout(const TExcelBlatt& blatt,
                                          const std::optional<TExcelRechteck>& bereich,
                                          const TBlattDruckMasse& masse)
{
    // A given block is taken as it is, without cutting it to the used cells.
    const std::optional<TExcelRechteck> block = bereich ? bereich : GenutzterBereich(blatt);
    if (!block || masse.seitenBreite <= 0 || masse.seitenHoehe <= 0)
        return {};
    const std::vector<int> breiten = Spaltenmasse(blatt, block->spalteB, block->spalteE, masse.zeichenBreite);
    const std::vector<int> hoehen = Zeilenmasse(blatt, block->zeileB, block->zeileE, masse.zeilenHoehe);
    std::vector<TDruckSeite> seiten;
    // Pages go across first, then down: two row strips and three column strips give six pages, the
    // first three with the upper rows. Positions start at 0, 0 on each page.
    for (const auto& [zb, ze] : Streifen(hoehen, masse.seitenHoehe)) {
        for (const auto& [sb, se] : Streifen(breiten, masse.seitenBreite)) {
            TDruckSeite seite;
            int y = 0;
            for (int zi = zb; zi <= ze; ++zi) {
                const int h = hoehen[size_t(zi)];
                int x = 0;
                for (int si = sb; si <= se && h > 0; ++si) {
                    const int w = breiten[size_t(si)];
                    // A hidden column takes no width, so the next one moves up to its place;
                    // hidden rows are skipped through `h > 0`.
                    if (w == 0)
                        continue;
                    const QRect r(x, y, w, h);
                    seite.push_back({TDruckOperation::Art::Rahmen, r, {}, {}});
                    // The frame is listed before the text and also for cells not present, so the
                    // grid has no holes. Strip indexes count from 0 within the block, hence the
                    // added block start.
                    if (const TExcelZelle* z = blatt.finde(block->zeileB + zi, block->spalteB + si)) {
                        const QString t = ZellenAnzeigeText(*z);
                        if (!t.isEmpty())
                            seite.push_back({TDruckOperation::Art::ZellText, r.adjusted(2, 0, -2, 0), t,
                                             ZellAusrichtung(blatt, *z)});
                    }
                    x += w;
                }
                y += h;
            }
            seiten.push_back(std::move(seite));
        }
    }
    return seiten;
}
