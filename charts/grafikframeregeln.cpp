/*
 * Rules and conversions around charts that need no window of their own: picture sizes, turning and
 * colour reduction, labels and titles, marks set by a click, paging and the export of the series
 * data. Most functions take a model or picture and either return a result or change it in place.
 * For the export, `TDatenTabelle` lays the active series out as a grid of cells, the text, HTML
 * and XML writers read that grid, and `ReihenDatenMime` bundles their output for the clipboard.
 * Paging counts with `SeitenZahl` first and then cuts the model down with `SeiteAusschneiden`.
 */
#include "grafikframeregeln.h"

#include "datumtext.h"
#include "formatkopie.h"
#include "grafikregeln.h"
#include "grafrec.h"
#include "textbereinigung.h"
#include "undefiniert.h"
#include "zahlentext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>
#include <QXmlStreamWriter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {
// The standard float form: 15 significant digits with the program's decimal separator.
QString StandardZahlText(double wert) {
    // `QString::number` writes a point whatever the locale, so replacing that one character is
    // enough. Fifteen digits hide binary rounding: 0.1 + 0.2 comes out as 0.3 with the program's
    // separator. From 1e15 on the text takes the exponent form.
    return QString::number(wert, 'g', 15).replace(QLatin1Char('.'), FormatKopie.DecimalSeparator);
}
} // namespace

// `art` 0 doubles the size and `art` 1 takes a share of it for several pictures on a page; other
// values return the size unchanged and unswapped. With 600 x 400, `art` 1 and four pictures per
// page the result is 300 x 200; with `drehen` the sides are swapped first and the share is 1/4,
// giving 100 x 150.
void EinzelGrafikMasse(int art, bool drehen, int breite, int hoehe, int bilderProSeite,
                       int& renderBreite, int& renderHoehe) {
    if (drehen && (art == 0 || art == 1)) std::swap(breite, hoehe);
    renderBreite = breite;
    renderHoehe = hoehe;
    if (art == 0) {
        renderBreite = 2 * breite;
        renderHoehe = 2 * hoehe;
    } else if (art == 1) {
        const int k = drehen ? 1 : 2;
        // Without a picture count, or when the share would reach the whole page, the full size
        // stays. Below, the multiplication comes before the division because k / bilderProSeite
        // alone would be 0 in whole numbers.
        if (bilderProSeite > 0 && k < bilderProSeite) {
            renderBreite = breite * k / bilderProSeite;
            renderHoehe = hoehe * k / bilderProSeite;
        }
    }
}

// Turns the picture a quarter clockwise: the bottom row of the source becomes the left column of
// the result. In a picture 3 wide and 2 high, the pixel at the bottom left moves to the top left
// and the one at the top left to the top right.
void BitmapDrehen(QImage& bild) {
    if (bild.isNull()) return;
    // In this format a pixel is one `QRgb`, which the casts of the scan lines below rely on.
    const QImage alt = bild.convertToFormat(QImage::Format_RGB32);
    const int w = alt.width(), h = alt.height();
    QImage neu(h, w, QImage::Format_RGB32);
    for (int r = 0; r < w; ++r) {
        auto* zeile = reinterpret_cast<QRgb*>(neu.scanLine(r));
        for (int c = 0; c < h; ++c)
            zeile[c] = reinterpret_cast<const QRgb*>(alt.constScanLine(h - 1 - c))[r];
    }
    bild = neu;
}

QImage SechzehnFarben(const QImage& bild) {
    if (bild.isNull()) return bild;
    // The sixteen colours of the classic 4-bit palette.
    static const QList<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
        qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    // The first conversion drops transparency, the second gives each pixel the closest palette
    // colour without dithering. The result still uses 8 bits per pixel, with only sixteen entries
    // in its table.
    return bild.convertToFormat(QImage::Format_RGB32)
        .convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

// Builds the palette from the commonest colours of the picture and maps the others to their
// nearest entry. A picture with no more than `anzahl` colours keeps them exactly. For example,
// with `anzahl` 2 and 50 black, 30 white and 5 pixels of (250, 250, 250), the palette is black and
// white, and the light grey becomes white at a squared distance of 75 against 187500.
QImage FarbenReduzieren(const QImage& bild, int anzahl) {
    if (bild.isNull()) return bild;
    // The upper limit is what one byte per pixel can address; the lower one guarantees a palette
    // entry for `naechste` to return.
    anzahl = std::clamp(anzahl, 1, 256);
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    // The top byte is set to 255 before counting, so that pixels of equal colour share one entry
    // whatever that byte held.
    QHash<QRgb, qint64> zaehler;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++zaehler[zeile[x] | 0xFF000000u];
    }
    std::vector<std::pair<qint64, QRgb>> haeufig;
    haeufig.reserve(static_cast<std::size_t>(zaehler.size()));
    for (auto it = zaehler.cbegin(); it != zaehler.cend(); ++it)
        haeufig.emplace_back(it.value(), it.key());
    // Commonest first; equal counts by colour value, so the palette does not depend on hashing.
    std::sort(haeufig.begin(), haeufig.end(),
              [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    QList<QRgb> palette;
    QHash<QRgb, int> index;
    for (std::size_t i = 0; i < haeufig.size() && palette.size() < anzahl; ++i) {
        index.insert(haeufig[i].second, static_cast<int>(palette.size()));
        palette.append(haeufig[i].second);
    }
    // Squared distance over red, green and blue; the root is not needed for comparing. Only a
    // strictly smaller distance replaces the best so far, so on a tie the entry further forward,
    // the commoner colour, wins.
    const auto naechste = [&palette](QRgb farbe) {
        int beste = 0;
        long bestAbstand = -1;
        for (int i = 0; i < palette.size(); ++i) {
            const long dr = qRed(farbe) - qRed(palette[i]), dg = qGreen(farbe) - qGreen(palette[i]),
                       db = qBlue(farbe) - qBlue(palette[i]);
            const long abstand = dr * dr + dg * dg + db * db;
            if (bestAbstand < 0 || abstand < bestAbstand) {
                bestAbstand = abstand;
                beste = i;
            }
        }
        return beste;
    };
    QImage ziel(rgb.size(), QImage::Format_Indexed8);
    ziel.setColorTable(palette);
    ziel.setDotsPerMeterX(bild.dotsPerMeterX());
    ziel.setDotsPerMeterY(bild.dotsPerMeterY());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* aus = ziel.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb farbe = zeile[x] | 0xFF000000u;
            auto it = index.constFind(farbe);
            // `index` starts with the palette colours and then also remembers each mapped colour,
            // so the search through the palette runs once per distinct colour and not per pixel.
            if (it == index.constEnd()) it = index.insert(farbe, naechste(farbe));
            aus[x] = static_cast<uchar>(it.value());
        }
    }
    return ziel;
}

// Sets the hatched area from `RechteckWert` to the right end of the bottom axis. It needs the
// first series active, and with `dopgraf` the second one as well. When it is not shown, only
// `Sichtbar` changes and the other hatch fields keep their values.
void SchraffurAusDiaRecord(const TDiaRecord& dia, TGrafikModell& chart) {
    const auto& r = chart.Reihen;
    const bool erste = !r.empty() && r[0].Aktiv;
    const bool zweite = r.size() > 1 && r[1].Aktiv;
    const bool zeigen = dia.Rechteck && erste && (zweite || !dia.dopgraf) && dia.RechteckWert > 0;
    chart.Schraffur.Sichtbar = zeigen;
    if (!zeigen) return;
    double min = 0, max = 0;
    AchsenBereich(chart, chart.Unten, min, max);
    chart.Schraffur.Von = static_cast<double>(dia.RechteckWert);
    // A start value beyond the axis end gives an area of width 0 instead of one that runs
    // backwards.
    chart.Schraffur.Bis = std::max(max, chart.Schraffur.Von);
    // The low byte is red, as the conversion in `ReihenHtmlFarbe` shows, so this is a dark red,
    // "#800000".
    chart.Schraffur.Farbe = 0x000080;
    chart.Schraffur.Stil = TPinselStil::DiagKreuz;
}

// Plain labels are wrapped and get LF as their line break. As a date, the text must be a number of
// days, and whatever cannot be shown as a date gives an empty label.
QString UntenLabelText(const QString& text, bool alsDatum) {
    if (!alsDatum) return TextUmbrechen(text, 20, 8).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Extended wert = 0;
    // Not-a-number has to be caught here: it would pass the range check below, since both
    // comparisons are false for it.
    if (!TextInWert(text, wert) || !std::isfinite(static_cast<double>(wert))) return {};
    if (wert < -693593.0L || wert > 2958465.0L) return {}; // outside the years 1..9999
    const QDate datum = WertInDatumZeit(static_cast<TDateTime>(wert)).date();
    return datum.isValid() ? datum.toString(FormatKopie.ShortDateFormat) : QString();
}

// Collects, per active series, the positions of its points that are not null; `Zelle` reads
// through these lists. The table keeps only the pointer, so the chart must outlive it and its
// points must not change meanwhile.
TDatenTabelle::TDatenTabelle(const TGrafikModell* chart) : chart_(chart) {
    if (!chart_) return;
    punkte_.resize(chart_->Reihen.size());
    int laengste = 0;
    for (std::size_t i = 0; i < chart_->Reihen.size(); ++i) {
        const TGrafikReihe& r = chart_->Reihen[i];
        if (!r.Aktiv) continue;
        for (std::size_t p = 0; p < r.Punkte.size(); ++p)
            if (!r.Punkte[p].Null) punkte_[i].push_back(static_cast<int>(p));
        laengste = std::max(laengste, static_cast<int>(punkte_[i].size()));
        // Three columns per series, counted up to the last active one. An inactive series before
        // it keeps its columns, which stay blank: with series 0 off and series 1 on there are 6
        // columns.
        spalten_ = std::max(spalten_, 3 * static_cast<int>(i + 1));
    }
    // One row for the headings plus the longest list, and at least one row below the headings even
    // without points.
    zeilen_ = std::max(2, laengste + 1);
}

// The column divided by 3 gives the series, the remainder the part: 0 label, 1 X, 2 Y. Column 5 is
// therefore the Y value of series 1. Cells outside the table, of an inactive series or below the
// end of a shorter one are empty.
QString TDatenTabelle::Zelle(int zeile, int spalte) const {
    if (!chart_ || zeile < 0 || spalte < 0) return {};
    const std::size_t reihe = static_cast<std::size_t>(spalte / 3);
    if (reihe >= punkte_.size() || !chart_->Reihen[reihe].Aktiv) return {};
    const TGrafikReihe& r = chart_->Reihen[reihe];
    const int teil = spalte % 3;
    if (zeile == 0)
        return teil == 0 ? QStringLiteral("Label") : teil == 1 ? QStringLiteral("X-Wert") : r.Titel;
    const auto& liste = punkte_[reihe];
    if (zeile - 1 >= static_cast<int>(liste.size())) return {};
    // Row 1 is the first entry of the list, and the entry is the position in `Punkte`; null points
    // are skipped this way without leaving blank rows.
    const TGrafikPunkt& p = r.Punkte[static_cast<std::size_t>(liste[static_cast<std::size_t>(zeile - 1)])];
    if (teil == 0) return p.Label;
    return StandardZahlText(teil == 1 ? p.X : p.Y);
}

// Uses the first 40 characters of the title up to the first line break or "~", and adds the Y
// title unless the shortened text already contains it. "Umsatz~2020" with "Euro" gives "Grafik:
// Umsatz Euro". An empty Y title counts as contained, so no blank is appended.
QString DiagrammFensterTitel(const QString& titel, const QString& titelY) {
    QString kurz = titel.left(40);
    const int umbruch = kurz.indexOf(QRegularExpression(QStringLiteral("[\\r\\n~]")));
    if (umbruch >= 0) kurz.truncate(umbruch);
    if (!kurz.contains(titelY)) kurz += QLatin1Char(' ') + titelY;
    return QStringLiteral("Grafik: ") + kurz;
}

// A maximum of practically 0 stands for "not set" and is replaced by the largest data value. It
// stays as it is when there are no data or when their largest value is not above 0.
double YMaxAusDaten(double yMax, const Extended* daten, int n) {
    if (std::isnan(yMax) || std::fabs(yMax) > 1e-40 || !daten || n <= 0) return yMax;
    Extended groesste = daten[0];
    for (int i = 1; i < n; ++i)
        groesste = std::max(groesste, daten[i]);
    return groesste > 0 ? static_cast<double>(groesste) : yMax;
}

// The order title, X, Y, position is the one in which `KlickPunktHinzufuegen` reads the answers;
// both must change together.
QStringList KlickPunktVorgaben(const QString& reihenTitel, double x, double y) {
    return {reihenTitel, StandardZahlText(x), StandardZahlText(y), QStringLiteral("O")};
}

int KlickPunktHinzufuegen(TGrafikModell& chart, int reihe, int punkt, const QStringList& antworten) {
    const auto zahl = [&](int i) {
        // A missing answer reads as empty text, and one that does not convert becomes
        // `UndefiniertWert` instead of a silent 0.
        Extended wert = 0;
        return TextInWert(antworten.value(i).trimmed(), wert) ? wert : UndefiniertWert;
    };
    // Only the first letter counts, in either case, so "o" and "Oben" both put the label above;
    // anything else, an empty answer included, puts it below.
    const bool oberhalb = antworten.value(3).trimmed().toUpper().startsWith(QLatin1Char('O'));
    // A negative arrow puts the label below the point.
    return BezugspunktMarke(chart, reihe, punkt, antworten.value(0), zahl(1), zahl(2), !oberhalb,
                            TZeigerForm::Kreis);
}

namespace {
// Points of the longest data series.
std::size_t LaengsteDatenreihe(const TGrafikModell& chart) {
    std::size_t n = 0;
    for (const TGrafikReihe& r : chart.Reihen)
        if (r.Rolle == TReihenRolle::Daten) n = std::max(n, r.Punkte.size());
    return n;
}
} // namespace

// Rounds up: 25 points at 10 per page give (25 + 9) / 10 = 3 pages. A chart without points still
// has one page.
int SeitenZahl(const TGrafikModell& chart) {
    if (chart.PunkteProSeite <= 0) return 1;
    const std::size_t proSeite = static_cast<std::size_t>(chart.PunkteProSeite);
    return std::max<int>(1, static_cast<int>((LaengsteDatenreihe(chart) + proSeite - 1) / proSeite));
}

// Cuts the model itself down to one page, so the caller needs a copy if the whole chart is still
// wanted. Pages must be counted beforehand: afterwards no data series is longer than a page and
// `SeitenZahl` returns 1.
void SeiteAusschneiden(TGrafikModell& chart, int seite) {
    if (chart.PunkteProSeite <= 0) return;
    seite = std::clamp(seite, 1, SeitenZahl(chart));
    const std::size_t proSeite = static_cast<std::size_t>(chart.PunkteProSeite);
    const std::size_t von = static_cast<std::size_t>(seite - 1) * proSeite;
    // Bars on any series make the whole chart count as one with categories, even if the bottom
    // axis is not marked so.
    bool kategorien = chart.Unten.Kategorien;
    for (const TGrafikReihe& r : chart.Reihen)
        kategorien = kategorien || r.Art == TReihenArt::Balken || r.Art == TReihenArt::Querbalken;
    bool gefunden = false;
    double lo = 0, hi = 0;
    for (TGrafikReihe& r : chart.Reihen) {
        if (r.Rolle == TReihenRolle::Daten) {
            auto& p = r.Punkte;
            // Both ends are limited to the length of the series. Page 3 of 25 points at 10 per
            // page takes positions 20 to 24, and a series that ends before the page becomes empty.
            const std::size_t anfang = std::min(von, p.size());
            const std::size_t ende = std::min(von + proSeite, p.size());
            p = std::vector<TGrafikPunkt>(p.begin() + static_cast<std::ptrdiff_t>(anfang),
                                          p.begin() + static_cast<std::ptrdiff_t>(ende));
            for (const TGrafikPunkt& q : p) {
                if (q.Null || !std::isfinite(q.X)) continue;
                lo = gefunden ? std::min(lo, q.X) : q.X;
                hi = gefunden ? std::max(hi, q.X) : q.X;
                gefunden = true;
            }
        }
        // With categories, X is moved back by the points skipped, in the other kinds of series
        // too, so they stay aligned with the data. On page 3 of the example, X = 20 becomes 0.
        if (kategorien)
            for (TGrafikPunkt& q : r.Punkte)
                q.X -= static_cast<double>(von);
    }
    // Categories need no range of their own after the shift. Without them, a page with no usable X
    // or only a single one leaves the axis and the reference points alone, since it has no width.
    if (kategorien || !gefunden || !(hi > lo)) return;
    // Reference points and the marker line only where they fall within the page.
    for (TGrafikReihe& r : chart.Reihen)
        if (r.Rolle == TReihenRolle::Bezugspunkt || r.Rolle == TReihenRolle::Markierungslinie)
            std::erase_if(r.Punkte, [&](const TGrafikPunkt& q) { return q.X < lo || q.X > hi; });
    // The bottom axis is switched away from automatic so that the page's own smallest and largest
    // X are its limits.
    AchseAutomatisch(chart.Unten, false);
    chart.Unten.Min = lo;
    chart.Unten.Max = hi;
}

QString SeitenText(int seite, int seiten) {
    return QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten);
}

namespace {

// Colour of the series behind data-table column `spalte` as "#RRGGBB".
QString ReihenHtmlFarbe(const TGrafikModell& chart, int spalte) {
    const std::size_t reihe = static_cast<std::size_t>(spalte / 3);
    TFarbe farbe = reihe < chart.Reihen.size() ? chart.Reihen[reihe].Farbe : FarbeStandard;
    if (farbe == FarbeStandard || farbe == FarbeKeine)
        farbe = TabellenFarbe(static_cast<int>(reihe));
    // Swaps the outer bytes, because the model keeps red in the low byte and HTML wants it first:
    // 0x000080 becomes "#800000".
    const TFarbe rgb = ((farbe & 0xFF) << 16) | (farbe & 0xFF00) | ((farbe >> 16) & 0xFF);
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

// Blank cells are written as well, so the tabs keep each series in its columns even when the
// series differ in length.
QString ReihenDatenText(const TDatenTabelle& tabelle) {
    QString text;
    for (int z = 0; z < tabelle.Zeilen(); ++z) {
        QStringList zeile;
        for (int s = 0; s < tabelle.Spalten(); ++s)
            zeile << tabelle.Zelle(z, s);
        text += zeile.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString ReihenDatenHtml(const TDatenTabelle& tabelle, const TGrafikModell& chart) {
    QString html = QStringLiteral("<table border=\"1\">\n");
    for (int z = 0; z < tabelle.Zeilen(); ++z) {
        html += QStringLiteral("<tr>");
        for (int s = 0; s < tabelle.Spalten(); ++s) {
            const QString text = tabelle.Zelle(z, s).toHtmlEscaped();
            // The third column of a series carries its title, which takes the series colour. Both
            // texts go into one `arg` call, so a "%1" inside a title is not taken for a
            // placeholder.
            if (z == 0 && s % 3 == 2)
                html += QStringLiteral("<th style=\"color:%1\">%2</th>").arg(ReihenHtmlFarbe(chart, s), text);
            else if (z == 0)
                html += QStringLiteral("<th>") + text + QStringLiteral("</th>");
            else
                html += QStringLiteral("<td>") + text + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString ReihenDatenXml(const TDatenTabelle& tabelle, const TGrafikModell& chart) {
    QString xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("chart"));
    // Steps over the Y columns, 2, 5, 8 and so on; label and X of the same point lie two and one
    // columns before. The series index stays valid because the table has at most three columns per
    // series.
    for (int s = 2; s < tabelle.Spalten(); s += 3) {
        if (!chart.Reihen[static_cast<std::size_t>(s / 3)].Aktiv)
            continue;
        w.writeStartElement(QStringLiteral("series"));
        // The stream writer escapes markup characters itself; `XmlZeichenBereinigen` is applied to
        // the free texts, title and label, while X, Y and the colour are produced here. Attributes
        // must follow the start of their element directly, before any child is opened.
        w.writeAttribute(QStringLiteral("title"), XmlZeichenBereinigen(tabelle.Zelle(0, s)));
        w.writeAttribute(QStringLiteral("color"), ReihenHtmlFarbe(chart, s));
        for (int z = 1; z < tabelle.Zeilen(); ++z) {
            // An empty Y cell lies below the end of this series, as null points never enter the
            // table.
            if (tabelle.Zelle(z, s).isEmpty())
                continue;
            w.writeStartElement(QStringLiteral("point"));
            w.writeAttribute(QStringLiteral("label"), XmlZeichenBereinigen(tabelle.Zelle(z, s - 2)));
            w.writeAttribute(QStringLiteral("x"), tabelle.Zelle(z, s - 1));
            w.writeAttribute(QStringLiteral("y"), tabelle.Zelle(z, s));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

} // namespace

// `art` 0 gives tab-separated text, 1 XML, 2 HTML, 3 text and HTML together; other values give a
// null pointer. The object is created with `new` and belongs to the caller.
QMimeData* ReihenDatenMime(int art, const TGrafikModell& chart) {
    if (art < 0 || art > 3)
        return nullptr;
    const TDatenTabelle tabelle(&chart);
    auto* daten = new QMimeData;
    if (art == 0 || art == 3)
        daten->setText(ReihenDatenText(tabelle));
    if (art == 1) {
        const QString xml = ReihenDatenXml(tabelle, chart);
        daten->setData(QStringLiteral("application/xml"), xml.toUtf8());
        // The XML is offered as plain text too, so that programs which do not ask for the XML type
        // can paste it.
        daten->setText(xml);
    }
    if (art == 2 || art == 3)
        daten->setHtml(ReihenDatenHtml(tabelle, chart));
    return daten;
}

bool ReihenDatenInZwischenablage(int art, const TGrafikModell& chart) {
    // A clipboard exists only with a GUI application; in a console program, or before the
    // application object is created, the function stops here.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QMimeData* daten = ReihenDatenMime(art, chart);
    if (!daten)
        return false;
    // The clipboard takes ownership of the object, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(daten);
    return true;
}
