/*
 * Builds a Qt chart from a TGrafikModell and paints it, or reports the texts it contains.
 * ModellInChart runs the steps in a fixed order: clear the chart, find the categories, create the
 * axes, add the series, then set marks, legend and foot lines. The steps share a TChartAufbau,
 * which carries the axes and the series drawn so far. What Qt's series do not draw themselves goes
 * to a TUeberlagerung, which places its items again whenever the plot area changes. ModellMalen
 * and ModellTexte lay the chart out in a temporary scene, and ChartsUiAnschliessen installs the
 * painter and the theme colours as hooks.
 */
#include "grafikzeichner.h"

#include "grafikframeregeln.h"

#include "achsenregeln.h"
#include "grafikaussehen.h"
#include "grafikregeln.h"
#include "grafzeichnen.h"
#include "zahlformat.h"

#include <QAbstractBarSeries>
#include <QBarSeries>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#include <QHorizontalPercentBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPercentBarSeries>
#include <QPieSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QCursor>
#include <QFontMetricsF>
#include <cmath>
#include <functional>
#include <map>

namespace {

// A mark text the user drags with the mouse; every move is reported.
class TZiehText : public QGraphicsSimpleTextItem {
public:
    using QGraphicsSimpleTextItem::QGraphicsSimpleTextItem;
    // Makes the text movable; `bewegt` hears its new position.
    void Ziehbar(std::function<void(const QPointF&)> bewegt) {
        bewegt_ = std::move(bewegt);
        setFlag(ItemIsMovable);
        // Without this flag Qt does not send ItemPositionHasChanged, and itemChange would never
        // report a drag.
        setFlag(ItemSendsGeometryChanges);
        setCursor(Qt::OpenHandCursor);
    }

protected:
    QVariant itemChange(GraphicsItemChange art, const QVariant& wert) override {
        // Runs after the move has been applied; the value is the new position in the coordinates
        // of the parent, here the chart.
        if (art == ItemPositionHasChanged && bewegt_) bewegt_(wert.toPointF());
        return QGraphicsSimpleTextItem::itemChange(art, wert);
    }

private:
    std::function<void(const QPointF&)> bewegt_;
};

// Overlays drawn as graphics items of their own: callouts and marks beside points, the foot
// lines and the hatched region. They follow the plot area whenever the chart lays out anew.
class TUeberlagerung : public QObject {
public:
    // The point is kept in axis values, not pixels, so Setzen can map it afresh for each layout.
    // The drag offset is kept here too, because the text items themselves are thrown away each
    // time. The initialiser lists that fill this struct depend on the order of its fields.
    struct THinweis {
        QAbstractSeries* reihe;
        QPointF punkt;
        QString text;
        int pfeil;      // pixels above (negative: below) the point
        QColor rahmen;  // callout backdrop; invalid: transparent
        QColor schrift;
        QFont font;
        int winkel;
        QPointF versatz{}; // where the user dragged the text, from its place beside the point
    };
    TUeberlagerung(QChart& chart) : QObject(&chart), chart_(chart) {
        // The labels are thinned first, since that can change the layout; the overlay items are
        // then placed against the resulting plot area.
        connect(&chart, &QChart::plotAreaChanged, this, [this] {
            LabelsLichten();
            Setzen();
        });
    }
    std::vector<THinweis> Hinweise;
    QStringList Fuss, UnterFuss;
    QFont FussFont, UnterFussFont;
    int FussAusrichtung = 0;
    bool Schraffur = false;
    double SchraffurVon = 0, SchraffurBis = 0;
    QBrush SchraffurPinsel;
    QAbstractSeries* SchraffurReihe = nullptr;

    void Setzen() {
        // Everything is rebuilt from the stored data rather than moved. The items are children of
        // the chart, but this list is what tells them apart from the chart's own items.
        for (QGraphicsItem* i : items_)
            delete i;
        items_.clear();
        const QRectF flaeche = chart_.plotArea();
        // Before the first layout there is nothing to place items against; the next change of the
        // plot area calls this method again.
        if (flaeche.isEmpty()) return;
        if (Schraffur && SchraffurReihe) {
            // Only the x position of the mapped points is used, so the y value of 0 has no effect.
            // Minimum and maximum below allow the two limits to come in either order, and the
            // intersection cuts off what lies outside the plot area.
            const QPointF a = chart_.mapToPosition(QPointF(SchraffurVon, 0), SchraffurReihe);
            const QPointF b = chart_.mapToPosition(QPointF(SchraffurBis, 0), SchraffurReihe);
            QRectF r(QPointF(std::min(a.x(), b.x()), flaeche.top()),
                     QPointF(std::max(a.x(), b.x()), flaeche.bottom()));
            auto* rechteck = new QGraphicsRectItem(r.intersected(flaeche), &chart_);
            rechteck->setBrush(SchraffurPinsel);
            rechteck->setPen(Qt::NoPen);
            items_.push_back(rechteck);
        }
        // The texts beside their points first; texts that would overlap move apart.
        struct TPlatz {
            std::size_t i;
            TZiehText* text;
            QPointF p;
            QRectF kasten;
        };
        std::vector<TPlatz> plaetze;
        std::vector<QRectF> kaesten;
        for (std::size_t i = 0; i < Hinweise.size(); ++i) {
            const THinweis& h = Hinweise[i];
            const QPointF p = chart_.mapToPosition(h.punkt, h.reihe);
            // A point outside the plot area gets no text. The margin of one pixel keeps points
            // that lie exactly on the border.
            if (!flaeche.adjusted(-1, -1, 1, 1).contains(p)) continue;
            auto* text = new TZiehText(h.text, &chart_);
            text->setFont(h.font);
            text->setBrush(h.schrift);
            text->setZValue(20);
            const QRectF g = text->boundingRect();
            // Half the arrow length separates text and point. With a point at y 100 and a text 14
            // high, an arrow of 12 puts the text at 80 to 94, above the point; an arrow of -18
            // starts it at 109, below the point.
            const double dy = -h.pfeil * 0.5;
            QPointF ort(p.x() - g.width() / 2, p.y() + dy - (h.pfeil >= 0 ? g.height() : 0));
            // Keeps the text inside the chart. The inner maximum matters for a text wider than the
            // chart: std::clamp needs an upper bound that is not below the lower one, and such a
            // text then starts at 0.
            ort.setX(std::clamp(ort.x(), 0.0, std::max(0.0, chart_.size().width() - g.width())));
            ort.setY(std::clamp(ort.y(), 0.0, std::max(0.0, chart_.size().height() - g.height())));
            plaetze.push_back({i, text, p, QRectF(ort, g.size())});
            // The box handed to the separation is 2 pixels wider on each side and 1 pixel taller
            // above and below than the text, the same room the backdrop takes. The loop below adds
            // (2, 1) to get back to the text's own corner.
            kaesten.push_back(QRectF(ort, g.size()).adjusted(-2, -1, 2, 1));
        }
        // Moves the boxes in place. The next loop pairs box n with entry n of `plaetze`, so both
        // lists must keep their length and order.
        HinweiseTrennen(kaesten, 2);
        for (std::size_t n = 0; n < plaetze.size(); ++n) {
            const std::size_t i = plaetze[n].i;
            const THinweis& h = Hinweise[i];
            TZiehText* text = plaetze[n].text;
            const QPointF p = plaetze[n].p;
            const QRectF g(QPointF(), plaetze[n].kasten.size());
            const QPointF ort = kaesten[n].topLeft() + QPointF(2, 1);
            // The pointer reaches the text where it was moved to.
            const double dy = h.pfeil == 0 ? 0
                              : ort.y() + (h.pfeil >= 0 ? g.height() : 0) - p.y();
            // The position is set before Ziehbar installs the callback, so placing the text does
            // not count as a drag.
            text->setPos(ort + h.versatz);
            QGraphicsLineItem* linie = nullptr;
            if (h.pfeil != 0) {
                // The line starts at the point and ends at the text's near edge; only its far end
                // takes the drag offset.
                linie = new QGraphicsLineItem(QLineF(p, QPointF(p.x(), p.y() + dy) + h.versatz), &chart_);
                linie->setPen(QPen(Qt::black, 1));
                linie->setZValue(19);
                items_.push_back(linie);
            }
            QGraphicsRectItem* kasten = nullptr;
            if (h.rahmen.isValid()) {
                kasten = new QGraphicsRectItem(QRectF(ort + h.versatz, g.size()).adjusted(-2, -1, 2, 1), &chart_);
                kasten->setBrush(h.rahmen);
                kasten->setPen(QPen(Qt::black, 1));
                // The stacking runs pointer 19, backdrop 19.5, text 20, so the backdrop hides the
                // end of the line but not the text.
                kasten->setZValue(19.5);
                items_.push_back(kasten);
            }
            // A dragged text keeps its distance from its point when the chart lays out anew;
            // the backdrop and the pointer follow it.
            text->Ziehbar([this, i, ort, p, dy, g, linie, kasten](const QPointF& neu) {
                // The offset is measured from the undragged place: a text placed at (100, 50) and
                // dropped at (130, 40) stores (30, -10). The callback uses the line and the
                // backdrop by pointer, which works because Setzen deletes and recreates all three
                // together.
                Hinweise[i].versatz = neu - ort;
                if (linie) linie->setLine(QLineF(p, QPointF(p.x(), p.y() + dy) + (neu - ort)));
                if (kasten) kasten->setRect(QRectF(neu, g.size()).adjusted(-2, -1, 2, 1));
            });
            items_.push_back(text);
        }
        // The foot lines are stacked upwards from 4 pixels above the bottom edge. Both calls of
        // `zeilen` lower the same `y`, so the list drawn first ends up at the bottom.
        double y = chart_.size().height() - 4;
        const auto zeilen = [&](const QStringList& liste, const QFont& font) {
            // Runs backwards because the stack grows upwards; the first line of the list thus ends
            // on top.
            for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
                auto* text = new QGraphicsSimpleTextItem(*it, &chart_);
                text->setFont(font);
                const QRectF g = text->boundingRect();
                y -= g.height();
                const double w = chart_.size().width();
                // Alignment 0 is left and 2 is right, each 8 pixels from the edge; other values
                // centre the line.
                const double x = FussAusrichtung == 0   ? 8
                                 : FussAusrichtung == 2 ? w - g.width() - 8
                                                        : (w - g.width()) / 2;
                text->setPos(x, y);
                items_.push_back(text);
            }
        };
        zeilen(UnterFuss, UnterFussFont);
        zeilen(Fuss, FussFont);
    }

    // Value axes show only as many of their labels as their length lets Qt draw in full (Qt
    // elides every label of a crowded axis to "..."); the whole list stays on the axis, so a
    // larger chart shows more again.
    void LabelsLichten() {
        const QRectF flaeche = chart_.plotArea();
        // Changing labels can make the chart lay out again and call this method from within
        // itself. The flag ends such a nested call at once.
        if (flaeche.isEmpty() || lichtet_) return;
        lichtet_ = true;
        for (QAbstractAxis* a : chart_.axes()) {
            auto* achse = qobject_cast<QCategoryAxis*>(a);
            // Only axes made by WerteAchse with labels carry this property. The position axis for
            // categories is also a QCategoryAxis but was thinned when it was created, so it is
            // skipped.
            if (!achse || !achse->property(AlleLabels).isValid()) continue;
            const QStringList texte = achse->property(AlleLabels).toStringList();
            const QList<double> werte = achse->property(AlleWerte).value<QList<double>>();
            const bool senkrecht = achse->orientation() == Qt::Vertical;
            const QFontMetricsF metrik(achse->labelsFont());
            double breite = 0;
            for (const QString& t : texte)
                breite = std::max(breite, metrik.horizontalAdvance(t));
            // Qt gives each label the axis length / (labels + 1) less twice its padding of 4.
            const bool quer = senkrecht || achse->labelsAngle() % 180 != 0;
            // Along a vertical axis, or with turned labels, neighbours compete by text height,
            // otherwise by width. A horizontal axis whose widest label takes 40 pixels needs 48
            // per label.
            const double bedarf = (quer ? metrik.height() : breite) + 8;
            const QList<qsizetype> auswahl =
                LesbareLabels(werte, achse->property(LabelSchritt).toDouble(),
                              senkrecht ? flaeche.height() : flaeche.width(), bedarf);
            QStringList gezeigt;
            for (qsizetype i : auswahl)
                gezeigt << texte[i];
            // An unchanged selection leaves the axis alone, which avoids another needless layout.
            if (gezeigt == achse->categoriesLabels()) continue;
            // The labels are removed completely before the selection is added, because
            // QCategoryAxis accepts a new label only at a value above its last one. A label could
            // not be put back in the middle.
            for (const QString& l : achse->categoriesLabels())
                achse->remove(l);
            for (qsizetype i : auswahl)
                achse->append(texte[i], werte[i]);
        }
        lichtet_ = false;
    }

    // Properties of a value axis: all its label texts, their values and the step between them.
    static constexpr const char* AlleLabels = "durmexAlleLabels";
    // Runs parallel to the label texts: entry i of both lists belongs to the same tick. WerteAchse
    // sets the properties and LabelsLichten reads them.
    static constexpr const char* AlleWerte = "durmexAlleWerte";
    static constexpr const char* LabelSchritt = "durmexLabelSchritt";

private:
    QChart& chart_;
    std::vector<QGraphicsItem*> items_;
    // True while LabelsLichten is changing axes.
    bool lichtet_ = false;
};

// A size is taken as pixels or as points depending on the model's flag. Sizes below 1 are raised
// to 1, because Qt rejects a font size of 0 or less.
QFont SchriftAlsFont(const TGrafikSchrift& s) {
    QFont f(s.Name);
    if (s.Pixel)
        f.setPixelSize(std::max(1, s.Groesse));
    else
        f.setPointSize(std::max(1, s.Groesse));
    f.setBold(s.Fett);
    f.setItalic(s.Kursiv);
    f.setUnderline(s.Unterstrichen);
    f.setStrikeOut(s.Durchgestrichen);
    return f;
}

Qt::PenStyle StiftAlsQt(TStiftStil s) {
    switch (s) {
    case TStiftStil::Strich: return Qt::DashLine;
    case TStiftStil::Punkt: return Qt::DotLine;
    case TStiftStil::StrichPunkt: return Qt::DashDotLine;
    case TStiftStil::StrichPunktPunkt: return Qt::DashDotDotLine;
    case TStiftStil::Keiner: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

Qt::BrushStyle PinselAlsQt(TPinselStil s) {
    switch (s) {
    case TPinselStil::Keiner: return Qt::NoBrush;
    case TPinselStil::Waagrecht: return Qt::HorPattern;
    case TPinselStil::Senkrecht: return Qt::VerPattern;
    case TPinselStil::Diagonal: return Qt::FDiagPattern;
    case TPinselStil::GegenDiagonal: return Qt::BDiagPattern;
    case TPinselStil::Kreuz: return Qt::CrossPattern;
    case TPinselStil::DiagKreuz: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

// A gradient brush from the series colour to the gradient's end colour, top to bottom.
QBrush VerlaufPinsel(const QColor& farbe, const TGrafikVerlauf& v, bool waagrecht) {
    if (!v.Sichtbar || !farbe.isValid()) return QBrush(farbe);
    QLinearGradient g(0, 0, waagrecht ? 1 : 0, waagrecht ? 0 : 1);
    // In object mode the coordinates 0 to 1 span the filled shape, so each bar shows the whole
    // gradient whatever its size.
    g.setCoordinateMode(QGradient::ObjectMode);
    // A white or unset end colour is replaced by a lighter shade of the series colour.
    const QColor ende = FarbeAlsQColor(v.Ende) == QColor(Qt::white) || !FarbeAlsQColor(v.Ende).isValid()
                            ? farbe.lighter(160)
                            : FarbeAlsQColor(v.Ende);
    // Position 0 is the top, or the left edge when `waagrecht` is set; the end colour sits there
    // and the series colour at the opposite side.
    g.setColorAt(0, ende);
    g.setColorAt(1, farbe);
    return QBrush(g);
}

// Points of a series in drawing order: step shape adds the corner points.
QList<QPointF> XYPunkte(const TGrafikReihe& r) {
    QList<QPointF> punkte;
    punkte.reserve(static_cast<qsizetype>(r.Punkte.size() * (r.Treppe ? 2 : 1)));
    for (const TGrafikPunkt& p : r.Punkte) {
        // Null points and values that are not finite are left out, so a line joins the neighbours
        // on both sides of the gap.
        if (p.Null || !std::isfinite(p.X) || !std::isfinite(p.Y)) continue;
        // The corner carries the previous height to the new X. In step shape the points (1, 2) and
        // (3, 5) become (1, 2), (3, 2), (3, 5).
        if (r.Treppe && !punkte.isEmpty()) punkte.append(QPointF(p.X, punkte.last().y()));
        punkte.append(QPointF(p.X, p.Y));
    }
    return punkte;
}

// Unique category texts (the axes refuse repeated ones): repeats get invisible suffixes.
QStringList Kategorien(const TGrafikModell& m) {
    // The data series with the most points supplies the categories; on a tie the first one wins.
    // BalkenKategorien selects by the same rule, so its positions fit these texts.
    const TGrafikReihe* laengste = nullptr;
    for (const TGrafikReihe& r : m.Reihen)
        if (r.Rolle == TReihenRolle::Daten && (!laengste || r.Punkte.size() > laengste->Punkte.size()))
            laengste = &r;
    QStringList texte;
    if (!laengste) return texte;
    std::map<QString, int> schon;
    for (const TGrafikPunkt& p : laengste->Punkte) {
        // Counts how often the text came before and appends that many zero-width spaces. The
        // labels A, B, A stay A, B and A with one such space.
        const int n = schon[p.Label]++;
        texte << p.Label + QString(n, QChar(0x200B));
    }
    return texte;
}

// The category of each point of a bar series: its X as the index, or, on an axis of values
// (the record's own X values), the position of its X among the longest series' points.
std::vector<qsizetype> BalkenKategorien(const TGrafikModell& m, const TGrafikReihe& r) {
    const TGrafikReihe* laengste = nullptr;
    for (const TGrafikReihe& d : m.Reihen)
        if (d.Rolle == TReihenRolle::Daten && (!laengste || d.Punkte.size() > laengste->Punkte.size()))
            laengste = &d;
    std::vector<qsizetype> index;
    for (const TGrafikPunkt& p : r.Punkte) {
        // On a category axis X itself is the index, rounded to the nearest whole number.
        qsizetype i = static_cast<qsizetype>(std::llround(p.X));
        // On a value axis the X must be exactly equal to one in the longest series. If that series
        // has X values 10, 20 and 30, a point at 20 gets index 1 and a point at 25 gets -1, which
        // BalkenZeichnen ignores.
        if (!m.Unten.Kategorien && laengste) {
            const auto& alle = laengste->Punkte;
            const auto gefunden = std::find_if(alle.begin(), alle.end(),
                                               [&p](const TGrafikPunkt& q) { return q.X == p.X; });
            i = gefunden == alle.end() ? -1 : static_cast<qsizetype>(gefunden - alle.begin());
        }
        index.push_back(i);
    }
    return index;
}

// Ticks and labels of a value axis from the model's limits, increment and mask.
QCategoryAxis* WerteAchse(const TGrafikModell& m, const TGrafikAchse& a, bool waagrecht) {
    auto* achse = new QCategoryAxis;
    double min = 0, max = 0;
    AchsenBereich(m, a, min, max);
    // A range without extent is widened so that the step below can be computed: 50 to 50 becomes
    // 45 to 55, and 0 to 0 becomes -1 to 1.
    if (!(max > min)) {
        const double d = std::fabs(max) > 0 ? std::fabs(max) / 10 : 1;
        min -= d;
        max += d;
    }
    double schritt = a.Schritt > 0 ? a.Schritt : AchsenSchritt(max, min);
    // Replaces a step that is not positive or would give more than 60 intervals by a tenth of the
    // range. For 0 to 1000 a step of 5 means 200 intervals, so 100 is used instead.
    if (!(schritt > 0) || (max - min) / schritt > 60) schritt = (max - min) / 10;
    achse->setRange(min, max);
    achse->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    if (a.Beschriftung && a.LabelStil != TLabelStil::Keine) {
        // The first tick is the lowest multiple of the step within the range: from 45 with step 10
        // it is 50. The small deduction keeps a minimum that is itself a multiple from being
        // rounded up to the next one.
        const double erster = std::ceil(min / schritt - 1e-9) * schritt;
        QStringList texte;
        QList<double> werte;
        int n = 0;
        // Each tick is computed from the first one instead of adding to the last, so rounding
        // errors do not pile up. The tolerance keeps a tick at the maximum, and the count stops
        // the loop at 200 labels.
        for (double v = erster; v <= max + schritt * 1e-9 && n < 200; v = erster + (++n) * schritt) {
            // Rounding can leave a tiny remainder where zero is meant; it is set to exactly 0 so
            // that the label shows no stray sign or digits.
            const double wert = std::fabs(v) < schritt * 1e-9 ? 0 : v;
            // Day numbers show as dates; a value outside the date range shows empty.
            texte << (a.Datum ? UntenLabelText(MaskenText(QString(), std::round(wert)), true)
                              : MaskenText(a.Maske, wert));
            werte << wert;
        }
        // Zeros that every label carries only take room from the labels (small charts elide).
        if (!a.Datum) GemeinsameNullenKuerzen(texte, AktuelleZahlTrenner().Dezimal);
        // QCategoryAxis refuses a repeated label, which a coarse mask can easily produce. Label i
        // therefore gets i zero-width spaces, added after the common zeros are cut so that they do
        // not hide the end of the number.
        for (qsizetype i = 0; i < texte.size(); ++i) {
            texte[i] += QString(i, QChar(0x200B));
            achse->append(texte[i], werte[i]);
        }
        // Keeps the full set with the axis, so LabelsLichten can show more labels again after the
        // chart has grown.
        achse->setProperty(TUeberlagerung::AlleLabels, texte);
        achse->setProperty(TUeberlagerung::AlleWerte, QVariant::fromValue(werte));
        achse->setProperty(TUeberlagerung::LabelSchritt, schritt);
    }
    achse->setLabelsVisible(a.Beschriftung);
    achse->setLabelsFont(SchriftAlsFont(a.LabelSchrift));
    achse->setLabelsAngle(waagrecht ? -a.LabelWinkel % 360 : 0);
    achse->setLineVisible(a.Linie.Sichtbar);
    // The grid lines of this axis stand at its labels, so they are shown only together with them.
    achse->setGridLineVisible(a.Gitter.Sichtbar && a.Beschriftung);
    achse->setMinorGridLineVisible(false);
    return achse;
}

void AchsenTitel(QAbstractAxis* achse, const TGrafikAchse& a) {
    achse->setTitleText(a.Titel);
    achse->setTitleFont(SchriftAlsFont(a.TitelSchrift));
    // An empty title is hidden so that it takes no room beside the axis.
    achse->setTitleVisible(a.TitelSichtbar && !a.Titel.isEmpty());
}

QColor ReihenQFarbe(const TGrafikReihe& r) {
    return FarbeAlsQColor(r.Farbe);
}

// The series title wins over the point's label, and the formatted Y value is used when neither is
// asked for.
QString MarkenText(const TGrafikReihe& r, const TGrafikPunkt& p) {
    if (r.Marken.ZeigtTitel) return r.Titel;
    if (r.Marken.ZeigtLabel) return p.Label;
    return MaskenText(r.WerteFormat, p.Y);
}

// Qt has a class of its own for each pairing of arrangement and direction. The casts give both
// branches of the conditional a common type.
QAbstractBarSeries* BalkenGruppe(TBalkenAnordnung a, bool waagrecht) {
    switch (a) {
    case TBalkenAnordnung::Gestapelt:
    case TBalkenAnordnung::SelbstGestapelt:
        return waagrecht ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries)
                         : new QStackedBarSeries;
    case TBalkenAnordnung::Gestapelt100:
        return waagrecht ? static_cast<QAbstractBarSeries*>(new QHorizontalPercentBarSeries)
                         : new QPercentBarSeries;
    default:
        return waagrecht ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                         : new QBarSeries;
    }
}

} // namespace

QColor FarbeAlsQColor(TFarbe farbe) {
    // A set top byte means there is no concrete colour; the invalid QColor lets callers test for
    // it and choose their own default. Otherwise red is the lowest byte: 0x00FF8000 gives red 0,
    // green 128, blue 255.
    if (farbe & 0xFF000000u) return QColor(); // default or none
    return QColor(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                  static_cast<int>((farbe >> 16) & 0xFF));
}

// The reverse of FarbeAlsQColor. Transparency is dropped, and an invalid colour becomes
// FarbeStandard.
TFarbe QColorAlsFarbe(const QColor& farbe) {
    if (!farbe.isValid()) return FarbeStandard;
    return static_cast<TFarbe>(farbe.red()) | static_cast<TFarbe>(farbe.green()) << 8 |
           static_cast<TFarbe>(farbe.blue()) << 16;
}

namespace {

// The step of the shown category labels: the widest label against the length of the axis
// (the chart's own size, or a usual pane before the chart is laid out).
int KategorieLichtung(const TGrafikModell& m, const QStringList& kategorien, const QChart& chart,
                      bool senkrecht) {
    const QFontMetricsF metrik(SchriftAlsFont(m.Unten.LabelSchrift));
    double breite = 0;
    // On a vertical axis the labels stand one above the other, so the text height counts instead
    // of the width.
    for (const QString& k : kategorien)
        breite = std::max(breite, senkrecht ? metrik.height() : metrik.horizontalAdvance(k));
    const QSizeF groesse = chart.size();
    // Only part of the chart's size is counted as axis length, 70 percent of the height or 80
    // percent of the width. Without a size yet, that is 280 or 480 pixels.
    const double laenge = senkrecht ? (groesse.height() > 0 ? groesse.height() : 400) * 0.7
                                    : (groesse.width() > 0 ? groesse.width() : 600) * 0.8;
    return BeschriftungsSchritt(static_cast<int>(kategorien.size()), laenge, breite + 8);
}

} // namespace

namespace {

// What the drawing of one model into a chart builds up: the axes, the series drawn so far and
// the bar group they share.
struct TChartAufbau {
    // Held by reference, and the lists below store pointers to its series, so the model must stay
    // unchanged while the chart is being built.
    const TGrafikModell& m;
    QChart& chart;
    TUeberlagerung* ueber = nullptr;
    // The three axes stay null in a chart of pies only, and the right one also when the model
    // hides it. Code that uses them checks for null.
    QAbstractAxis* unten = nullptr;
    QAbstractAxis* links = nullptr;
    QAbstractAxis* rechts = nullptr;
    QStringList kategorien;
    // The series drawn so far in model order. All bar series share one Qt series, so the group
    // appears once, paired with the first of them.
    std::vector<std::pair<const TGrafikReihe*, QAbstractSeries*>> gezeichnet;
    QAbstractBarSeries* balkenGruppe = nullptr;
    // For bar series with visible marks, their values by category position; used once all bars are
    // in the group.
    std::vector<std::pair<const TGrafikReihe*, QList<qreal>>> balkenMarken;
    // The upper edge of the last area drawn, already summed up; null until there is one.
    QLineSeries* flaecheUnten = nullptr;
    // Pies drawn so far and their total number. The total must be known before the first pie,
    // because it sets the size and place of each.
    int torten = 0, tortenZahl = 0;

    TChartAufbau(const TGrafikModell& modell, QChart& ziel) : m(modell), chart(ziel) {}

    // Adds the series on the bottom axis and the series' value axis.
    void binden(QAbstractSeries* s, const TGrafikReihe& r) {
        // Qt attaches an axis only to a series that already belongs to the chart, so adding comes
        // first.
        chart.addSeries(s);
        if (unten) s->attachAxis(unten);
        // A series meant for the right axis falls back to the left one when the chart has no right
        // axis.
        QAbstractAxis* y = r.RechteAchse && rechts ? rechts : links;
        if (y) s->attachAxis(y);
        gezeichnet.emplace_back(&r, s);
    }
};

// Empties the chart and sets theme, background and title; the overlay of marks and foot lines.
TUeberlagerung* ChartVorbereiten(const TGrafikModell& m, QChart& chart) {
    // The series go before the axes they are attached to. Removing an axis hands it back to the
    // caller, so it must be deleted here.
    chart.removeAllSeries();
    for (QAbstractAxis* a : chart.axes())
        chart.removeAxis(a), delete a;
    for (QObject* kind : chart.children())
        if (dynamic_cast<TUeberlagerung*>(kind)) delete kind;
    // The theme is set before background and title because applying a theme overwrites such
    // settings. Numbers outside the built-in themes get the light one.
    if (m.Thema >= 0 && m.Thema < EingebauteThemen)
        chart.setTheme(static_cast<QChart::ChartTheme>(m.Thema));
    else
        chart.setTheme(QChart::ChartThemeLight);
    auto* ueber = new TUeberlagerung(chart);

    const QColor hintergrund = FarbeAlsQColor(m.Hintergrund);
    // Without a valid background colour the theme's own background stays.
    if (hintergrund.isValid()) {
        chart.setBackgroundBrush(hintergrund);
        chart.setPlotAreaBackgroundVisible(false);
    }
    chart.setBackgroundRoundness(0);
    // Qt renders the title as rich text, so the lines are joined with a break tag instead of a
    // newline.
    chart.setTitle(m.Titel.Sichtbar ? m.Titel.Zeilen.join(QStringLiteral("<br>")) : QString());
    chart.setTitleFont(SchriftAlsFont(m.Titel.Schrift));
    chart.setTitleBrush(FarbeAlsQColor(m.Titel.Schrift.Farbe));
    chart.setAnimationOptions(QChart::NoAnimation);
    return ueber;
}

// The right axis: with labels, or only carrying its title (the program caption).
QAbstractAxis* RechteAchseAnlegen(const TGrafikModell& m) {
    if (m.Rechts.Beschriftung) return WerteAchse(m, m.Rechts, false);
    // No labels, no line; Qt elides the title of an axis without labels: the labels stay, unseen.
    auto* nurTitel = new QValueAxis;
    nurTitel->setLabelsColor(Qt::transparent);
    nurTitel->setLabelFormat(QStringLiteral(" "));
    nurTitel->setLineVisible(m.Rechts.Linie.Sichtbar);
    nurTitel->setGridLineVisible(false);
    nurTitel->setMinorGridLineVisible(false);
    // Two ticks are the fewest a QValueAxis accepts.
    nurTitel->setTickCount(2);
    return nurTitel;
}

// Bottom axis: categories for bars and category points, else values; left and right axes
// (swapped roles for horizontal bars). A chart of pies only has none.
void AchsenAnlegen(TChartAufbau& a) {
    const TGrafikModell& m = a.m;
    bool balken = false, querbalken = false, torte = false;
    for (const TGrafikReihe& r : m.Reihen) {
        balken = balken || r.Art == TReihenArt::Balken;
        querbalken = querbalken || r.Art == TReihenArt::Querbalken;
        torte = torte || r.Art == TReihenArt::Torte;
    }
    // Series that are not data do not count here, so a pie chart with helper series still goes
    // without axes.
    const bool nurTorte = torte && std::all_of(m.Reihen.begin(), m.Reihen.end(), [](const auto& r) {
                              return r.Art == TReihenArt::Torte || r.Rolle != TReihenRolle::Daten;
                          });
    if (nurTorte) return;
    // Too many categories for their labels: every k-th shows, on an axis of positions.
    const int lichtung = KategorieLichtung(m, a.kategorien, a.chart, querbalken);
    QAbstractAxis* kategorieAchse = nullptr;
    // QBarCategoryAxis shows a label for each category, so it is used only if all of them fit.
    // Otherwise the next branch uses an axis of positions, where bar i is centred on the value i.
    if ((balken || querbalken) && lichtung == 1) {
        auto* balkenKategorien = new QBarCategoryAxis;
        balkenKategorien->append(a.kategorien);
        kategorieAchse = balkenKategorien;
    } else if ((m.Unten.Kategorien || balken || querbalken) && !a.kategorien.isEmpty()) {
        auto* k = new QCategoryAxis;
        k->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // Half a unit on each side leaves room for the outer bars or points: five categories span
        // -0.5 to 4.5.
        k->setRange(-0.5, a.kategorien.size() - 0.5);
        // With 7 categories and a step of 3 the labels 0, 3 and 6 are shown; the bars between them
        // stay, only without text.
        for (qsizetype i = 0; i < a.kategorien.size(); i += lichtung)
            k->append(a.kategorien[i], static_cast<double>(i));
        k->setLabelsAngle(-m.Unten.LabelWinkel % 360);
        k->setGridLineVisible(false);
        kategorieAchse = k;
    } else {
        kategorieAchse = WerteAchse(m, m.Unten, true);
    }
    kategorieAchse->setLabelsFont(SchriftAlsFont(m.Unten.LabelSchrift));
    // Horizontal bars turn the chart: the model's left axis with its values lies at the bottom,
    // and the categories stand on the left. The titles move with their axes.
    if (querbalken) {
        a.links = kategorieAchse;
        a.unten = WerteAchse(m, m.Links, true);
        AchsenTitel(a.unten, m.Links);
        AchsenTitel(a.links, m.Unten);
    } else {
        a.unten = kategorieAchse;
        a.links = WerteAchse(m, m.Links, false);
        AchsenTitel(a.unten, m.Unten);
        AchsenTitel(a.links, m.Links);
    }
    // The axes join the chart here, before any series is drawn, so that `binden` can attach to
    // them.
    a.chart.addAxis(a.unten, Qt::AlignBottom);
    a.chart.addAxis(a.links, Qt::AlignLeft);
    if (m.Rechts.Sichtbar) {
        a.rechts = RechteAchseAnlegen(m);
        AchsenTitel(a.rechts, m.Rechts);
        a.chart.addAxis(a.rechts, Qt::AlignRight);
    }
}

// A pie series, side by side with the chart's other pies.
void TorteZeichnen(TChartAufbau& a, const TGrafikReihe& r) {
    auto* torte1 = new QPieSeries;
    torte1->setName(r.Titel);
    int j = 0;
    // The sum covers the same points as the slices below, so the percentages refer to what is
    // drawn. Values 3, 1 and -2 give a sum of 4 and slices of 75 and 25 percent.
    double summe = 0;
    for (const TGrafikPunkt& p : r.Punkte)
        if (!p.Null && p.Y > 0) summe += p.Y;
    for (const TGrafikPunkt& p : r.Punkte) {
        if (p.Null || !(p.Y > 0)) continue;
        QString text = p.Label;
        if (r.Marken.ZeigtProzent && summe > 0)
            text +=
                QStringLiteral(" %1 %").arg(MaskenText(QStringLiteral("0.0"), 100 * p.Y / summe));
        auto* stueck = torte1->append(text, p.Y);
        stueck->setLabelVisible(r.Marken.Sichtbar);
        // The colour number advances only for drawn slices; skipped points use up no colour.
        const QColor c = FarbeAlsQColor(ReihenFarbe(j++, a.m));
        if (c.isValid()) stueck->setBrush(VerlaufPinsel(c, r.Verlauf, false));
    }
    // Each pie gets an equal share of the width. Two pies have the size 0.45 with centres at 0.25
    // and 0.75; a single pie has the size 0.75 at the centre.
    const double breite = 1.0 / std::max(1, a.tortenZahl);
    torte1->setPieSize(0.75 * std::min(1.0, breite * 1.2));
    torte1->setHorizontalPosition((a.torten + 0.5) * breite);
    ++a.torten;
    // Added directly rather than through `binden`, because a pie has no axes to attach.
    a.chart.addSeries(torte1);
    a.gezeichnet.emplace_back(&r, torte1);
}

// A bar set in the chart's one bar group (made by the first bar series).
void BalkenZeichnen(TChartAufbau& a, const TGrafikReihe& r, const QColor& farbe) {
    // The first bar series decides arrangement, direction, width and value axis for all of them.
    // Later ones only add their set to the same group.
    if (!a.balkenGruppe) {
        a.balkenGruppe = BalkenGruppe(r.Anordnung, r.Art == TReihenArt::Querbalken);
        // The width is a percentage limited to 5 to 100, which Qt takes as 0.05 to 1 of a
        // category.
        a.balkenGruppe->setBarWidth(std::clamp(r.BalkenBreite, 5, 100) / 100.0);
        a.binden(a.balkenGruppe, r);
    }
    auto* menge = new QBarSet(r.Titel);
    // A QBarSet has no X values; a value's place in the list is its category. The list therefore
    // has one entry per category, and those without a usable point stay at 0. If two points fall
    // on one category, the later one counts.
    QList<qreal> werte(a.kategorien.size(), 0);
    const std::vector<qsizetype> index = BalkenKategorien(a.m, r);
    for (size_t j = 0; j < r.Punkte.size(); ++j) {
        const qsizetype i = index[j];
        if (!r.Punkte[j].Null && i >= 0 && i < werte.size()) werte[i] = r.Punkte[j].Y;
    }
    menge->append(werte);
    if (farbe.isValid()) {
        menge->setBrush(VerlaufPinsel(farbe, r.Verlauf, r.Art == TReihenArt::Querbalken));
        // Bars of 25 percent or less are drawn without an outline, which would cover much of such
        // a narrow bar.
        menge->setPen(r.BalkenBreite <= 25 ? QPen(Qt::NoPen) : QPen(farbe.darker(130)));
    }
    menge->setLabelFont(SchriftAlsFont(r.Marken.Schrift));
    menge->setLabelColor(Qt::black);
    a.balkenGruppe->append(menge);
    if (r.Marken.Sichtbar) a.balkenMarken.emplace_back(&r, werte);
}

// An area series, stacked on the area before it.
void FlaecheZeichnen(TChartAufbau& a, const TGrafikReihe& r, const QColor& farbe) {
    auto* oben = new QLineSeries;
    QList<QPointF> punkte = XYPunkte(r);
    if (a.flaecheUnten) {
        // Stacked: add the area below at the same position.
        const QList<QPointF> darunter = a.flaecheUnten->points();
        // The points are paired by position in the list, not by X. The line below already holds
        // the sum of the areas under it: with 5 there, a value of 3 is drawn at 8. Points beyond
        // the end of the shorter line keep their own value.
        for (qsizetype i = 0; i < punkte.size() && i < darunter.size(); ++i)
            punkte[i].ry() += darunter[i].y();
    }
    oben->replace(punkte);
    // Without a lower line, as for the first area, Qt fills down to the axis.
    auto* flaeche = new QAreaSeries(oben, a.flaecheUnten);
    flaeche->setName(r.Titel);
    if (farbe.isValid()) {
        flaeche->setBrush(VerlaufPinsel(farbe, r.Verlauf, false));
        flaeche->setPen(QPen(farbe.darker(130), 1));
    }
    a.binden(flaeche, r);
    // The summed line becomes the base for the next area series.
    a.flaecheUnten = oben;
}

// A point or line series with its value marks (at most 200; one caption on a marker line).
void LinieZeichnen(TChartAufbau& a, const TGrafikReihe& r, const QColor& farbe) {
    QXYSeries* s;
    // A line series without its line is drawn as points too, since QScatterSeries shows only
    // markers.
    if (r.Art == TReihenArt::Punkte || r.OhneLinie) {
        auto* punkte = new QScatterSeries;
        punkte->setMarkerShape(r.ZeigerForm == TZeigerForm::Kreis
                                   ? QScatterSeries::MarkerShapeCircle
                                   : QScatterSeries::MarkerShapeRectangle);
        punkte->setMarkerSize(r.Rolle == TReihenRolle::Bezugspunkt ? 9 : 7);
        if (farbe.isValid()) punkte->setBorderColor(farbe.darker(150));
        s = punkte;
    } else {
        s = new QLineSeries;
        QPen stift(farbe.isValid() ? farbe : QColor(Qt::black), std::max(1, r.StiftBreite),
                   StiftAlsQt(r.StiftStil));
        if (!farbe.isValid()) stift.setColor(s->pen().color());
        s->setPen(stift);
        s->setPointsVisible(r.Zeiger);
    }
    if (farbe.isValid()) s->setColor(farbe);
    if (r.Art == TReihenArt::Linie && !r.OhneLinie) {
        QPen stift = s->pen();
        stift.setWidth(std::max(1, r.StiftBreite));
        stift.setStyle(StiftAlsQt(r.StiftStil));
        s->setPen(stift);
    }
    s->setName(r.Titel);
    // Hands over all points in one call, so Qt updates the series once instead of once per point.
    s->replace(XYPunkte(r));
    a.binden(s, r);
    if (!r.Marken.Sichtbar) return;
    int n = 0;
    for (const TGrafikPunkt& p : r.Punkte) {
        // The null test comes first, so null points do not count towards the 200.
        if (p.Null || ++n > 200) continue;
        const QColor rahmen = r.Marken.Transparent ? QColor() : FarbeAlsQColor(r.Marken.Farbe);
        const QColor schrift = FarbeAlsQColor(r.Marken.Schrift.Farbe);
        // An invalid backdrop colour, from a transparent mark or an unset colour, makes Setzen
        // draw no backdrop. An unset text colour becomes black.
        a.ueber->Hinweise.push_back({s, QPointF(p.X, p.Y), MarkenText(r, p), r.Marken.PfeilLaenge,
                                     rahmen.isValid() ? rahmen : QColor(),
                                     schrift.isValid() ? schrift : QColor(Qt::black),
                                     SchriftAlsFont(r.Marken.Schrift), r.Marken.Winkel});
        if (r.Rolle == TReihenRolle::Markierungslinie) break; // one caption
    }
}

// Value marks of bars at the bar ends, as texts of the series' value format.
void BalkenMarkenSetzen(TChartAufbau& a) {
    QAbstractBarSeries* gruppe = a.balkenGruppe;
    if (!gruppe || a.balkenMarken.empty()) return;
    const int mengen = static_cast<int>(gruppe->count());
    const double breite = gruppe->barWidth();
    const QAbstractSeries::SeriesType typ = gruppe->type();
    const bool waagrecht = typ == QAbstractSeries::SeriesTypeHorizontalBar ||
                           typ == QAbstractSeries::SeriesTypeHorizontalStackedBar ||
                           typ == QAbstractSeries::SeriesTypeHorizontalPercentBar;
    const bool prozent = typ == QAbstractSeries::SeriesTypePercentBar ||
                         typ == QAbstractSeries::SeriesTypeHorizontalPercentBar;
    const bool gestapelt = typ == QAbstractSeries::SeriesTypeStackedBar ||
                           typ == QAbstractSeries::SeriesTypeHorizontalStackedBar;
    // In a percent group the bar length is a share and not the value, so a mark placed by value
    // would miss the bar. Qt's own labels are used instead, centred in the bars.
    if (prozent) {
        gruppe->setLabelsVisible(true);
        gruppe->setLabelsPosition(QAbstractBarSeries::LabelsCenter);
        return;
    }
    // The height reached so far in each category, carried from one marked series to the next.
    // Values 3 and 4 place their marks at 3 and 7.
    std::vector<double> stapel(static_cast<std::size_t>(a.kategorien.size()), 0.0);
    for (const auto& [r, werte] : a.balkenMarken) {
        // Counts the active bar series before this one in the model, which gives the position of
        // its set in the group, because the sets were added in the same order.
        int j = 0;
        for (const TGrafikReihe& kandidat : a.m.Reihen) {
            if (&kandidat == r) break;
            j += kandidat.Aktiv &&
                 (kandidat.Art == TReihenArt::Balken || kandidat.Art == TReihenArt::Querbalken);
        }
        for (qsizetype i = 0; i < werte.size(); ++i) {
            double lage = static_cast<double>(i);
            double wert = werte[i];
            if (gestapelt) {
                stapel[static_cast<std::size_t>(i)] += werte[i];
                wert = stapel[static_cast<std::size_t>(i)];
            } else {
                // Bars side by side share the group's width around the category position. With
                // width 0.8 and two sets, the bars of category 3 are centred at 2.8 and 3.2.
                lage += -breite / 2 + (j + 0.5) * breite / std::max(1, mengen);
            }
            TGrafikPunkt punkt;
            punkt.Y = werte[i];
            // Horizontal bars swap the coordinates, because their values run along x. The negative
            // arrow puts a stacked mark just below the end of its segment, the positive one puts
            // it above the bar.
            a.ueber->Hinweise.push_back({gruppe,
                                         waagrecht ? QPointF(wert, lage) : QPointF(lage, wert),
                                         MarkenText(*r, punkt), gestapelt ? -18 : 12, QColor(),
                                         QColor(Qt::black), SchriftAlsFont(r->Marken.Schrift), 0});
        }
    }
}

// A right axis that no series uses (the program caption) still needs a series to be laid out:
// an empty one outside the legend.
void KennungsachseBinden(TChartAufbau& a) {
    if (!a.rechts || !a.unten) return;
    // Runs after all series are bound, as only then is it known whether one of them uses the right
    // axis.
    const bool benutzt = std::any_of(a.gezeichnet.begin(), a.gezeichnet.end(), [&](const auto& e) {
        return e.second->attachedAxes().contains(a.rechts);
    });
    if (benutzt) return;
    auto* leer = new QLineSeries;
    leer->setObjectName(QStringLiteral("Kennungsachse"));
    a.chart.addSeries(leer);
    leer->attachAxis(a.unten);
    leer->attachAxis(a.rechts);
    // The placeholder is not in `gezeichnet`, so LegendeSetzen does not reach it and its marker is
    // hidden here.
    for (QLegendMarker* marker : a.chart.legend()->markers(leer))
        marker->setVisible(false);
}

// Legend: series outside it lose their marker; of several pies only the first shows one.
void LegendeSetzen(TChartAufbau& a) {
    const TGrafikModell& m = a.m;
    QLegend* legende = a.chart.legend();
    legende->setVisible(m.Legende.Sichtbar);
    const Qt::Alignment platz[] = {Qt::AlignTop, Qt::AlignBottom, Qt::AlignLeft, Qt::AlignRight};
    // Positions outside 0 to 3 take the nearest valid entry, so 7 means right.
    legende->setAlignment(platz[std::clamp(m.Legende.Position, 0, 3)]);
    legende->setFont(SchriftAlsFont(m.Legende.Schrift));
    legende->setMarkerShape(m.Legende.QuadratSymbole ? QLegend::MarkerShapeRectangle
                                                     : QLegend::MarkerShapeFromSeries);
    for (const auto& [r, s] : a.gezeichnet) {
        // All bar series share one group, and asking for its markers returns those of every set.
        // Hiding them for one series would hide the others as well, so the group is left out.
        if (r->ImLegende || dynamic_cast<QAbstractBarSeries*>(s)) continue;
        for (QLegendMarker* marker : legende->markers(s))
            marker->setVisible(false);
    }
    for (const auto& [r, s] : a.gezeichnet)
        if (auto* t = dynamic_cast<QPieSeries*>(s); t && a.gezeichnet.size() > 1)
            for (QLegendMarker* marker : legende->markers(t))
                marker->setVisible(marker == legende->markers(t).first());
}

// Foot lines and the hatched region, on the overlay.
void FussUndSchraffurSetzen(TChartAufbau& a) {
    const TGrafikModell& m = a.m;
    TUeberlagerung* ueber = a.ueber;
    ueber->Fuss = m.Fuss.Sichtbar ? m.Fuss.Zeilen : QStringList();
    ueber->UnterFuss = m.UnterFuss.Sichtbar ? m.UnterFuss.Zeilen : QStringList();
    ueber->FussFont = SchriftAlsFont(m.Fuss.Schrift);
    ueber->UnterFussFont = SchriftAlsFont(m.UnterFuss.Schrift);
    ueber->FussAusrichtung = m.Fuss.Ausrichtung;
    const int fussZeilen = static_cast<int>(ueber->Fuss.size() + ueber->UnterFuss.size());
    // Reserves 16 pixels per foot line below the chart, where Setzen writes them; three lines give
    // a bottom margin of 54.
    a.chart.setMargins(QMargins(6, 6, 6, 6 + 16 * fussZeilen));
    if (m.Schraffur.Sichtbar && !a.gezeichnet.empty()) {
        ueber->Schraffur = true;
        ueber->SchraffurVon = m.Schraffur.Von;
        ueber->SchraffurBis = m.Schraffur.Bis;
        const QColor c = FarbeAlsQColor(m.Schraffur.Farbe);
        ueber->SchraffurPinsel =
            QBrush(c.isValid() ? c : QColor(Qt::darkRed), PinselAlsQt(m.Schraffur.Stil));
        // The region belongs to no series, but Qt converts axis values to pixels only by way of
        // one. The first drawn series serves for that, so a chart without series gets no hatching.
        ueber->SchraffurReihe = a.gezeichnet.front().second;
    }
}

} // namespace

void ModellInChart(const TGrafikModell& m, QChart& chart) {
    // Later steps rely on earlier ones: the overlay must exist before lines add their marks, the
    // categories before the axes, and the axes before any series is bound.
    TChartAufbau a(m, chart);
    a.ueber = ChartVorbereiten(m, chart);
    a.kategorien = Kategorien(m);
    AchsenAnlegen(a);
    // The pies are counted in a pass of their own, because the first pie already needs the total.
    for (const TGrafikReihe& r : m.Reihen)
        a.tortenZahl += r.Art == TReihenArt::Torte;
    // One series per active series of the model, by its kind.
    for (const TGrafikReihe& r : m.Reihen) {
        const QColor farbe = ReihenQFarbe(r);
        // An inactive series is not drawn, but it still takes part in finding the categories.
        if (!r.Aktiv) continue;
        switch (r.Art) {
        case TReihenArt::Torte:
            TorteZeichnen(a, r);
            break;
        case TReihenArt::Balken:
        case TReihenArt::Querbalken:
            BalkenZeichnen(a, r, farbe);
            break;
        case TReihenArt::Flaeche:
            FlaecheZeichnen(a, r, farbe);
            break;
        case TReihenArt::Punkte:
        case TReihenArt::Linie:
            LinieZeichnen(a, r, farbe);
            break;
        }
    }
    // Waits for all bar sets, because the place of each bar depends on how many there are.
    BalkenMarkenSetzen(a);
    KennungsachseBinden(a);
    LegendeSetzen(a);
    FussUndSchraffurSetzen(a);
    // Called directly because plotAreaChanged is sent only on a change; if the plot area keeps its
    // size, the new marks would otherwise not appear.
    a.ueber->Setzen();
}

namespace {

// The chart of a model laid out in a scene of `groesse`.
void SzeneAufbauen(const TGrafikModell& modell, QGraphicsScene& szene, const QSizeF& groesse) {
    auto* chart = new QChart;
    szene.addItem(chart);
    ModellInChart(modell, *chart);
    chart->setGeometry(QRectF(QPointF(0, 0), groesse));
    // No event loop runs between building and rendering, so the layout is forced here instead of
    // being left to a later event.
    chart->layout()->activate();
    // Labels thinned for the size ask for one more layout.
    chart->layout()->activate();
    // Without a fixed rectangle the scene would take the bounds of its items, and the picture
    // would be scaled when rendered.
    szene.setSceneRect(QRectF(QPointF(0, 0), groesse));
}

} // namespace

bool ModellMalen(const TGrafikModell& modell, QPainter& painter, const QRectF& ziel) {
    // A target below 2 by 2 is refused, and the painter stays untouched.
    if (ziel.width() < 2 || ziel.height() < 2) return false;
    QGraphicsScene szene;
    SzeneAufbauen(modell, szene, ziel.size());
    // Scene and target have the same size, so one scene unit is one painter unit and the text
    // keeps its set size.
    szene.render(&painter, ziel, szene.sceneRect());
    return true;
}

std::vector<TGezeichneterText> ModellTexte(const TGrafikModell& modell, const QSizeF& groesse) {
    std::vector<TGezeichneterText> texte;
    if (groesse.width() < 2 || groesse.height() < 2) return texte;
    QGraphicsScene szene;
    // Uses the same layout as ModellMalen, so the reported places match a drawing of that size.
    SzeneAufbauen(modell, szene, groesse);
    for (QGraphicsItem* item : szene.items(Qt::AscendingOrder)) {
        if (!item->isVisible()) continue;
        TGezeichneterText t;
        // The chart's titles and axis labels are rich text items, while the overlay draws simple
        // ones. Neither class derives from the other, so both are tested.
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
            t.text = text->toPlainText();
            t.schrift = text->font();
        } else if (auto* einfach = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
            t.text = einfach->text();
            t.schrift = einfach->font();
        } else {
            continue;
        }
        if (t.text.trimmed().isEmpty()) continue;
        // The box is the text's extent in the scene, turned if the label is, while the height is
        // taken before turning. A label of 40 by 14 turned by 90 degrees has a box 40 high but
        // reports 14.
        t.kasten = item->sceneBoundingRect();
        t.hoehe = item->boundingRect().height();
        texte.push_back(t);
    }
    return texte;
}

QImage ModellBild(const TGrafikModell& modell, int breite, int hoehe) {
    // The image has at least one pixel each way. If a side is below 2, ModellMalen draws nothing
    // and the image stays white.
    QImage bild(std::max(1, breite), std::max(1, hoehe), QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    ModellMalen(modell, painter, QRectF(0, 0, bild.width(), bild.height()));
    return bild;
}

std::vector<TFarbe> ThemenFarben(int thema) {
    std::vector<TFarbe> farben;
    if (thema < 0 || thema >= EingebauteThemen) return farben;
    QChart chart;
    chart.setTheme(static_cast<QChart::ChartTheme>(thema));
    for (int i = 0; i < 5; ++i) {
        auto* s = new QLineSeries;
        // The theme gives a series its colour when it is added, so the colour can be read only
        // afterwards. The fifth pass yields the theme's fifth colour.
        chart.addSeries(s);
        farben.push_back(QColorAlsFarbe(s->color()));
    }
    return farben;
}

void ChartsUiAnschliessen() {
    GrafikMalen.installieren(ModellMalen);
    ThemenPalette.installieren([](int thema) {
        // Building a chart just to read its colours is costly, so each theme's result is kept for
        // the life of the program. The empty list for an unknown theme is kept as well.
        static std::map<int, std::vector<TFarbe>> merk;
        auto it = merk.find(thema);
        if (it == merk.end()) it = merk.emplace(thema, ThemenFarben(thema)).first;
        return it->second;
    });
}
