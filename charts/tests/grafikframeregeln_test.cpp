// Rules of the chart frame and the chart windows.

#include "grafikframeregeln.h"

#include "charts_fixture.h"
#include "datumtext.h"

#include <QDate>
#include <QMimeData>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

using GrafikFrameRegelnTest = ChartsTest;

// EinzelGrafikMasse takes the kind, the rotation flag, the export size (800 x 600 here) and the
// charts per page, and returns the size through its last two arguments. The division is done in
// whole numbers before the sides swap: for three per page, 800 / 3 = 266 and 600 / 3 = 200, which
// rotated gives 200 x 266.
TEST_F(GrafikFrameRegelnTest, PictureSizesByKindAndRotation) {
    struct Fall { int art; bool drehen; int proSeite; int b, h; };
    const Fall faelle[] = {
        {0, false, 1, 1600, 1200}, // standard: twice the export size
        {0, true, 1, 1200, 1600},  // rendered upright, turned back afterwards
        {1, false, 4, 400, 300},   // two of four per page
        {1, false, 2, 800, 600},   // k = 2 not below 2: no reduction
        {1, true, 3, 200, 266},    // rotated k = 1, whole-number division
        {2, true, 1, 800, 600},    // free sizes never swap
        {3, false, 9, 800, 600},
    };
    for (const Fall& f : faelle) {
        int b = 0, h = 0;
        // b and h go in as 0, which no row expects, so a kind that leaves them unset fails.
        EinzelGrafikMasse(f.art, f.drehen, 800, 600, f.proSeite, b, h);
        EXPECT_EQ(b, f.b) << f.art << f.drehen << f.proSeite;
        EXPECT_EQ(h, f.h) << f.art << f.drehen << f.proSeite;
    }
}

// The turn is clockwise: the source pixel (0, 0) ends at column 1 of row 0, the top right corner,
// as r = 0, c = 1 reads bild at (0, 2 - 1 - 1). Unequal sides and six different colours make a
// mirrored or anticlockwise result show up.
TEST_F(GrafikFrameRegelnTest, QuarterTurnMovesEveryPixel) {
    QImage bild(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            bild.setPixel(x, y, qRgb(x * 50, y * 100, 7));
    // BitmapDrehen works in place. QImage shares its pixels until one copy is written to, so bild
    // stays the untouched reference.
    QImage gedreht = bild;
    BitmapDrehen(gedreht);
    // Stops here on a wrong size, because the loops below would otherwise read pixels outside the
    // picture.
    ASSERT_EQ(gedreht.size(), QSize(2, 3));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(gedreht.pixel(c, r), bild.pixel(r, 2 - 1 - c)) << r << c;
    // Four turns give the picture back.
    for (int i = 0; i < 3; ++i)
        BitmapDrehen(gedreht);
    // QImage compares the format too, so the result is brought back to RGB32 before the comparison
    // in case the turns changed it.
    EXPECT_EQ(gedreht.convertToFormat(QImage::Format_RGB32), bild);
}

// All 4096 pixels differ in colour, far more than the palette can hold, so nearly everything has
// to be merged. Pure black at the corner must still come out exactly.
TEST_F(GrafikFrameRegelnTest, SixteenColoursAtMost) {
    QImage bild(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            bild.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    const QImage klein = SechzehnFarben(bild);
    EXPECT_EQ(klein.size(), bild.size());
    EXPECT_LE(klein.colorCount(), 16);
    EXPECT_EQ(klein.pixel(0, 0), qRgb(0, 0, 0));
}

// Reducing colours never dithers: an area of one colour stays one colour (dithering scatters
// anti-aliased text and grid lines into speckles), and colours of the palette stay exact.
TEST_F(GrafikFrameRegelnTest, ColourReductionWithoutDithering) {
    // A light grey backdrop (in no fixed palette), a black and a blue line, and a gradient
    // of 300 further colours as anti-aliasing leaves them.
    QImage bild(320, 60, QImage::Format_RGB32);
    // The fill has to come before the lines and the gradient, which overwrite parts of it. It
    // covers by far the largest area, which makes it the commonest colour.
    bild.fill(qRgb(236, 236, 236));
    for (int x = 0; x < 320; ++x) {
        bild.setPixel(x, 10, qRgb(0, 0, 0));
        bild.setPixel(x, 20, qRgb(0, 0, 255));
        // Each of the 320 columns has a colour of its own: red repeats after 256 columns, but blue
        // repeats after 200, so no two columns agree in both. That is more than even 256 entries
        // can hold, and both reductions must merge colours.
        for (int y = 40; y < 60; ++y)
            bild.setPixel(x, y, qRgb(x % 256, (x * 7) % 256, 255 - x % 200));
    }
    // Both reductions have to pass the same checks; the third element is the largest palette
    // allowed.
    for (const auto& [name, reduziert, anzahl] :
         {std::tuple{"256", FarbenReduzieren(bild, 256), 256}, std::tuple{"16", SechzehnFarben(bild), 16}}) {
        SCOPED_TRACE(name);
        // colorCount is the length of the colour table and 0 for formats without one, so the limit
        // below only means something once the indexed format is certain.
        ASSERT_EQ(reduziert.format(), QImage::Format_Indexed8);
        EXPECT_LE(reduziert.colorCount(), anzahl);
        // The reference is read from the result and not set to 236 grey, since the small palette
        // may move the grey to a neighbouring colour. What both must keep is one single colour
        // over the whole area.
        const QRgb grund = reduziert.pixel(0, 0);
        for (int y = 0; y < 40; ++y) {
            // Rows 10 and 20 hold the two lines; the other rows above 40 are backdrop only.
            if (y == 10 || y == 20) continue;
            for (int x = 0; x < 320; ++x)
                ASSERT_EQ(reduziert.pixel(x, y), grund) << x << "," << y;
        }
        EXPECT_EQ(reduziert.pixel(5, 10), qRgb(0, 0, 0));
        EXPECT_EQ(reduziert.pixel(5, 20), qRgb(0, 0, 255));
    }
    // The picture's own commonest colours are kept exactly.
    EXPECT_EQ(FarbenReduzieren(bild, 256).pixel(0, 0), qRgb(236, 236, 236));
}

// SchraffurAusDiaRecord is called on the same model again and again, so it has to switch the
// region off as well as on; a result left from the call before would fail the next check.
TEST_F(GrafikFrameRegelnTest, HatchedRegionNeedsTheSeriesItDependsOn) {
    TGrafikModell m;
    m.Reihen.resize(1);
    m.Reihen[0].Punkte = {{"", 0, 1}, {"", 40, 2}};
    TDiaRecord dia;
    dia.Rechteck = true;
    dia.RechteckWert = 10;
    // RechteckWert becomes the left edge, 10, and the right edge must reach at least the largest X
    // of the data, 40.
    SchraffurAusDiaRecord(dia, m);
    ASSERT_TRUE(m.Schraffur.Sichtbar);
    EXPECT_EQ(m.Schraffur.Von, 10);
    EXPECT_GE(m.Schraffur.Bis, 40);
    EXPECT_EQ(m.Schraffur.Farbe, 0x000080u);
    EXPECT_EQ(m.Schraffur.Stil, TPinselStil::DiagKreuz);

    dia.dopgraf = true; // one series only: the second is missing
    SchraffurAusDiaRecord(dia, m);
    EXPECT_FALSE(m.Schraffur.Sichtbar);
    // The added series has no points. It is enough that it exists and is active.
    m.Reihen.resize(2);
    SchraffurAusDiaRecord(dia, m);
    EXPECT_TRUE(m.Schraffur.Sichtbar);
    // A second series that is present but inactive counts as missing.
    m.Reihen[1].Aktiv = false;
    SchraffurAusDiaRecord(dia, m);
    EXPECT_FALSE(m.Schraffur.Sichtbar);
    // With dopgraf off the second series no longer matters, so only the value 0 can hide the
    // region now, although Rechteck is still true.
    dia.dopgraf = false;
    dia.RechteckWert = 0;
    SchraffurAusDiaRecord(dia, m);
    EXPECT_FALSE(m.Schraffur.Sichtbar);
}

// The flag chooses between two treatments: false wraps the text at 21 characters a line, true
// reads it as a date number and gives an empty text when that fails.
TEST_F(GrafikFrameRegelnTest, BottomLabelsWrappedOrAsDates) {
    const QString lang = QStringLiteral("Ausfallursache Lager defekt (Welle)");
    const QString umbrochen = UntenLabelText(lang, false);
    for (const QString& zeile : umbrochen.split(QLatin1Char('\n')))
        EXPECT_LE(zeile.size(), 21) << umbrochen.toStdString();
    // The label has 35 characters, so at least one break is needed; without this check a shortened
    // label would pass the loop.
    EXPECT_GT(umbrochen.count(QLatin1Char('\n')), 0);
    EXPECT_EQ(UntenLabelText(QStringLiteral("kurz"), false), QStringLiteral("kurz"));

    // The date goes in as a label would carry it: its number written as plain decimal text without
    // a fraction.
    const double tag = static_cast<double>(DatumZeitInWert(QDate(2024, 3, 5)));
    EXPECT_EQ(UntenLabelText(QString::number(tag, 'f', 0), true), QStringLiteral("05.03.2024"));
    EXPECT_EQ(UntenLabelText(QStringLiteral("Lager"), true), QString());
    // These two parse as numbers but lie far outside the dates that can be shown, so the range
    // must be checked before converting; the result is empty, as for plain text.
    EXPECT_EQ(UntenLabelText(QStringLiteral("1E300"), true), QString());
    EXPECT_EQ(UntenLabelText(QStringLiteral("-1E9"), true), QString());
}

// The table gives each series three columns (label, X, value), active or not, so three series make
// 9. The row count is the header plus the longest active series after its null points are dropped:
// A shows 2 of 3 points, so 3 rows, and the four points of the inactive B do not count.
TEST_F(GrafikFrameRegelnTest, DataTableSkipsInactiveSeriesAndNullPoints) {
    TGrafikModell m;
    m.Reihen.resize(3);
    m.Reihen[0].Titel = "A";
    // The fifth value of the second point marks it as null; the fourth is its colour.
    m.Reihen[0].Punkte = {{"a", 1, 2.5}, {"b", 2, 3, FarbeStandard, true}, {"c", 3, 4}};
    m.Reihen[1].Titel = "B";
    m.Reihen[1].Aktiv = false;
    m.Reihen[1].Punkte = {{"x", 1, 1}, {"y", 2, 2}, {"z", 3, 3}, {"w", 4, 4}};
    m.Reihen[2].Titel = "C";
    m.Reihen[2].Punkte = {{"p", 1, 9}};
    const TDatenTabelle t(&m);
    EXPECT_EQ(t.Zeilen(), 3); // header + two shown points of A
    EXPECT_EQ(t.Spalten(), 9);
    EXPECT_EQ(t.Zelle(0, 0), "Label");
    EXPECT_EQ(t.Zelle(0, 1), "X-Wert");
    EXPECT_EQ(t.Zelle(0, 2), "A");
    EXPECT_EQ(t.Zelle(1, 2), "2,5");
    EXPECT_EQ(t.Zelle(2, 0), "c"); // the null point is skipped
    // The inactive series keeps its place but is blank down to the header, so C still starts at
    // column 6 and has its value in column 8.
    for (int spalte = 3; spalte < 6; ++spalte)
        for (int zeile = 0; zeile < 3; ++zeile)
            EXPECT_TRUE(t.Zelle(zeile, spalte).isEmpty()) << zeile << spalte;
    EXPECT_EQ(t.Zelle(0, 8), "C");
    EXPECT_EQ(t.Zelle(1, 8), "9");
    // C has one point and A two; the shorter series is filled up with empty cells.
    EXPECT_TRUE(t.Zelle(2, 8).isEmpty());

    // Without a model the table still has a header, one row and three columns.
    const TDatenTabelle leer(nullptr);
    EXPECT_EQ(leer.Zeilen(), 2);
    EXPECT_EQ(leer.Spalten(), 3);
}

// The first argument picks the form: 0 text, 1 XML, 2 HTML, 3 text and HTML together; 4 gives a
// null pointer. The caller owns the returned object, hence the unique_ptr around each result.
TEST_F(GrafikFrameRegelnTest, SeriesDataForTheClipboardInEveryKind) {
    TGrafikModell m;
    m.Reihen.resize(1);
    m.Reihen[0].Titel = "A";
    m.Reihen[0].Farbe = 0x0000FF; // red in blue-green-red order
    m.Reihen[0].Punkte = {{"x", 1, 2}};
    std::unique_ptr<QMimeData> text(ReihenDatenMime(0, m));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Label\tX-Wert\tA\nx\t1\t2\n");
    EXPECT_FALSE(text->hasHtml());

    // The HTML form is one table whose head row names label, X and the series.
    std::unique_ptr<QMimeData> html(ReihenDatenMime(2, m));
    // Reading the HTML with an XML reader also demands that it be well-formed: each tag closed,
    // each special character escaped.
    QXmlStreamReader leser(html->html());
    QStringList kopf, zellen;
    int tabellen = 0;
    while (!leser.atEnd()) {
        if (leser.readNext() != QXmlStreamReader::StartElement) continue;
        if (leser.name() == QStringLiteral("table")) ++tabellen;
        else if (leser.name() == QStringLiteral("th")) {
            // The attributes must be read before readElementText, which moves the reader on to the
            // end tag. The marker goes into the list ahead of the cell text, so the comparison
            // below also proves that only the series column is coloured.
            if (leser.attributes().value("style") == QStringLiteral("color:#FF0000")) kopf << "(rot)";
            kopf << leser.readElementText();
        } else if (leser.name() == QStringLiteral("td")) zellen << leser.readElementText();
    }
    // atEnd is also true after a parse error, so a loop that ended early is noticed only here.
    EXPECT_FALSE(leser.hasError()) << leser.errorString().toStdString();
    EXPECT_EQ(tabellen, 1);
    EXPECT_EQ(kopf, QStringList({"Label", "X-Wert", "(rot)", "A"}));
    EXPECT_EQ(zellen, QStringList({"x", "1", "2"}));

    std::unique_ptr<QMimeData> beides(ReihenDatenMime(3, m));
    EXPECT_TRUE(beides->formats().contains("text/plain"));
    EXPECT_TRUE(beides->formats().contains("text/html"));

    // Both characters have a meaning in XML. They must be escaped on writing so that the reader
    // returns the title unchanged.
    m.Reihen[0].Titel = "A&<B";
    std::unique_ptr<QMimeData> xml(ReihenDatenMime(1, m));
    QXmlStreamReader x(xml->data("application/xml"));
    QString titel, farbe, y;
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QStringLiteral("series")) {
            titel = x.attributes().value("title").toString();
            farbe = x.attributes().value("color").toString();
        } else if (x.isStartElement() && x.name() == QStringLiteral("point")) {
            y = x.attributes().value("y").toString();
        }
    EXPECT_FALSE(x.hasError());
    EXPECT_EQ(titel, "A&<B");
    EXPECT_EQ(farbe, "#FF0000");
    EXPECT_EQ(y, "2");
    EXPECT_EQ(ReihenDatenMime(4, m), nullptr);
}

// The caption takes the first line of the title, cut to 40 characters, and appends the Y name
// unless that line already contains it. The search is case-sensitive: "Ausfallrate" contains
// "rate" but not "Rate", so only the latter is appended.
TEST_F(GrafikFrameRegelnTest, WindowCaptionAndYMaximum) {
    const QString titel = QStringLiteral("Ausfallrate\nStichprobe A");
    EXPECT_EQ(DiagrammFensterTitel(titel, "Rate"), "Grafik: Ausfallrate Rate");
    EXPECT_EQ(DiagrammFensterTitel(titel, "rate"), "Grafik: Ausfallrate");
    EXPECT_EQ(DiagrammFensterTitel(titel, "Ausfall"), "Grafik: Ausfallrate");
    EXPECT_EQ(DiagrammFensterTitel(QString(45, QLatin1Char('x')), "Y"),
              "Grafik: " + QString(40, QLatin1Char('x')) + " Y");

    // The search starts from the maximum passed in, so with 0 and only negative data the result is
    // 0 and not -1.
    const Extended negativ[] = {-3, -1, -2};
    EXPECT_EQ(YMaxAusDaten(0, negativ, 3), 0);
    const Extended werte[] = {1, 7, 2, 99};
    EXPECT_EQ(YMaxAusDaten(0, werte, 3), 7);  // only the first n
    EXPECT_EQ(YMaxAusDaten(5, werte, 3), 5);  // a set maximum stays
}

// KlickPunktHinzufuegen takes the series, the index of the clicked point and the four dialog texts
// (title, X, Y, place). It appends a series holding a single point and returns its index, or
// returns -1 and leaves the model as it was.
TEST_F(GrafikFrameRegelnTest, ClickedPointAddedAsLabelledPoint) {
    TGrafikModell m;
    m.Reihen.resize(1);
    m.Reihen[0].Titel = "Kurve";
    m.Reihen[0].Farbe = 0x0000FF;
    m.Reihen[0].Punkte = {{"", 1, 10}, {"", 2, 20}, {"", 3, 30}};
    // The defaults are texts for the dialog: a decimal comma, an exponent for very small values
    // and the place above.
    EXPECT_EQ(KlickPunktVorgaben("Kurve", 2.5, 1e-7), (QStringList{"Kurve", "2,5", "1e-07", "O"}));

    // The place: trimmed and upper-cased, "O..." above (positive arrow), anything else below.
    struct Fall { const char* ort; int pfeil; };
    const Fall faelle[] = {{"O", 40}, {" oberhalb ", 40}, {"U", -50}, {"", -50}, {"x", -50}};
    for (const Fall& f : faelle) {
        // Each case gets a fresh copy, since the call adds a series and the next index would
        // otherwise be 2.
        TGrafikModell k = m;
        const int neu = KlickPunktHinzufuegen(k, 0, 1, {"Ziel", "2,5", "21", f.ort});
        ASSERT_EQ(neu, 1) << f.ort;
        const TGrafikReihe& r = k.Reihen[1];
        EXPECT_EQ(r.Rolle, TReihenRolle::Bezugspunkt);
        EXPECT_EQ(r.Titel, "Ziel");
        // The colour comes from the series that was clicked.
        EXPECT_EQ(r.Farbe, 0x0000FFu);
        ASSERT_EQ(r.Punkte.size(), 1u);
        EXPECT_EQ(r.Punkte[0].Label, "Ziel");
        EXPECT_DOUBLE_EQ(r.Punkte[0].X, 2.5);
        EXPECT_DOUBLE_EQ(r.Punkte[0].Y, 21);
        EXPECT_TRUE(r.Marken.Sichtbar && r.Marken.ZeigtLabel);
        EXPECT_EQ(r.Marken.PfeilLaenge, f.pfeil) << f.ort;
    }

    // An X that is no number adds nothing; a Y that is no number sits between the neighbours.
    TGrafikModell k = m;
    EXPECT_EQ(KlickPunktHinzufuegen(k, 0, 1, {"Ziel", "", "21", "O"}), -1);
    EXPECT_EQ(KlickPunktHinzufuegen(k, 0, 1, {"Ziel", "abc", "21", "O"}), -1);
    // The refused calls must leave nothing behind; the next call relies on it by expecting index
    // 1.
    EXPECT_EQ(k.Reihen.size(), 1u);
    // The clicked point 1 has Y 20 and the next one 30, so the replacement is their mean, 25. X is
    // still the typed 2.
    ASSERT_EQ(KlickPunktHinzufuegen(k, 0, 1, {"Ziel", "2", "", "O"}), 1);
    EXPECT_DOUBLE_EQ(k.Reihen[1].Punkte[0].Y, 25);
    // A point that is not in the series adds nothing either.
    EXPECT_EQ(KlickPunktHinzufuegen(k, 0, 3, {"Ziel", "2", "1", "O"}), -1);
}

// SeitenZahl divides the longest data series into pages, rounding up, and SeiteAusschneiden
// reduces the model to one of them. Data series are cut by point index, reference marks and marker
// lines by whether their X lies in the page's range.
TEST_F(GrafikFrameRegelnTest, PagesCutTheDataSeriesByPosition) {
    // 23 points x 0, 2, ..., 44 in two series (one shorter), a reference mark and a marker line.
    TGrafikModell m;
    m.Reihen.resize(4);
    for (int i = 0; i < 23; ++i) m.Reihen[0].Punkte.push_back({"", 2.0 * i, double(i)});
    for (int i = 0; i < 12; ++i) m.Reihen[1].Punkte.push_back({"", 2.0 * i, -double(i)});
    m.Reihen[2].Rolle = TReihenRolle::Bezugspunkt;
    m.Reihen[2].Punkte = {{"R", 30, 5}};
    m.Reihen[3].Rolle = TReihenRolle::Markierungslinie;
    m.Reihen[3].Punkte = {{"!", 10, 0}, {"L", 10, 20}};
    m.Unten.Automatisch = m.Unten.AutoMin = m.Unten.AutoMax = true;
    EXPECT_EQ(SeitenZahl(m), 1); // no paging
    // Without a page size the cut must change nothing, even when asked for page 2.
    TGrafikModell ganz = m;
    SeiteAusschneiden(ganz, 2);
    EXPECT_EQ(ganz, m);

    m.PunkteProSeite = 10;
    // 23 points at 10 a page fill two pages and leave 3 for a third.
    EXPECT_EQ(SeitenZahl(m), 3);
    // The page asked for, the points left in the two data series, the first X, and the bounds the
    // bottom axis gets. Page 2 holds the indices 10 to 19, so X runs from 20 to 38, and the
    // shorter series with 12 points still has two there.
    struct Fall { int seite; std::size_t n0, n1; double x0, min, max; };
    const Fall faelle[] = {
        {1, 10, 10, 0, 0, 18}, {2, 10, 2, 20, 20, 38}, {3, 3, 0, 40, 40, 44},
        {9, 3, 0, 40, 40, 44}, // beyond the last page: the last page
        {0, 10, 10, 0, 0, 18}, // before the first: the first
    };
    for (const Fall& f : faelle) {
        // Cutting removes points for good, so each page starts from the full model.
        TGrafikModell s = m;
        SeiteAusschneiden(s, f.seite);
        EXPECT_EQ(s.Reihen[0].Punkte.size(), f.n0) << f.seite;
        EXPECT_EQ(s.Reihen[1].Punkte.size(), f.n1) << f.seite;
        EXPECT_DOUBLE_EQ(s.Reihen[0].Punkte[0].X, f.x0) << f.seite;
        // The axis is fixed to the range of the page; left automatic, it would not be tied to
        // these bounds.
        EXPECT_FALSE(s.Unten.AutoMin || s.Unten.AutoMax) << f.seite;
        EXPECT_DOUBLE_EQ(s.Unten.Min, f.min) << f.seite;
        EXPECT_DOUBLE_EQ(s.Unten.Max, f.max) << f.seite;
        // The reference point at x 30 and the marker line at x 10 only on their pages.
        EXPECT_EQ(s.Reihen[2].Punkte.size(), f.min <= 30 && 30 <= f.max ? 1u : 0u) << f.seite;
        // A marker line keeps both of its points or neither.
        EXPECT_EQ(s.Reihen[3].Punkte.size(), f.min <= 10 && 10 <= f.max ? 2u : 0u) << f.seite;
    }

    // On a category axis the page's points move to the axis' first places.
    TGrafikModell k;
    // Six points at 4 a page leave the labels "4" and "5" for page 2. Their X values 4 and 5
    // become 0 and 1, and the axis bounds stay automatic.
    k.Unten.Kategorien = true;
    k.PunkteProSeite = 4;
    k.Reihen.resize(1);
    for (int i = 0; i < 6; ++i) k.Reihen[0].Punkte.push_back({QString::number(i), double(i), 1});
    SeiteAusschneiden(k, 2);
    ASSERT_EQ(k.Reihen[0].Punkte.size(), 2u);
    EXPECT_EQ(k.Reihen[0].Punkte[0].Label, "4");
    EXPECT_DOUBLE_EQ(k.Reihen[0].Punkte[0].X, 0);
    EXPECT_DOUBLE_EQ(k.Reihen[0].Punkte[1].X, 1);
    EXPECT_TRUE(k.Unten.AutoMin);

    EXPECT_EQ(SeitenText(2, 3), "Seite 2 von 3");
    // A model without series still has one page, not zero.
    TGrafikModell leer;
    leer.PunkteProSeite = 10;
    EXPECT_EQ(SeitenZahl(leer), 1);
}

} // namespace
