/*
 * Builds the XML parts of a PowerPoint package from a TPraesentation and zips them.
 * PraesentationPaket drives it: it adds the properties, the presentation part, theme, master and
 * layouts, then the slides with their pictures. The parts find each other through relationship
 * ids, so the ids counted there must equal those written by PraesentationXml, MasterXml and
 * FolieXml. LayoutPlatzhalter is the common source of placeholder places for layouts, slides and
 * the exports that fit content into them. In the writing functions each Start needs its Ende, Leer
 * needs none, and an element's attributes must be written before its first child.
 */
#include "praesentation.h"

#include "ooxmlpaket.h"

#include <QtMath>
#include <algorithm>

namespace {

// Bound to the prefix "p" in the root of each presentation part; "a" stands for drawing elements
// and "r" for relationship ids.
constexpr char P[] = "http://schemas.openxmlformats.org/presentationml/2006/main";
constexpr char FolienTypBasis[] = "application/vnd.openxmlformats-officedocument.presentationml.";

QString FolienTyp(const char* rest) { return QLatin1String(FolienTypBasis) + QLatin1String(rest); }
QString Rel(const char* rest) { return QLatin1String(Ooxml::RelBasis) + QLatin1String(rest); }
QString FolienZahl(qint64 n) { return QString::number(n); }
// Points in the file's unit (1/12700 point).
QString Emu(double punkte) { return FolienZahl(qRound64(punkte * 12700.0)); }

// Places of the layouts in points: title, full body, halves side by side and one over the other.
const QRectF TitelOrt(36, 21.6, 648, 90);
// The body area, which the halves below divide up. Side by side they leave a gap of 12 (36 + 318 =
// 354, next at 366); one above the other they leave 7.2 (126 + 174.6 = 300.6, next at 307.8), and
// both pairs end exactly where this area ends.
const QRectF Voll(36, 126, 648, 356.4);
const QRectF Links(36, 126, 318, 356.4), Rechts(366, 126, 318, 356.4);
const QRectF Oben(36, 126, 648, 174.6), Unten(36, 307.8, 648, 174.6);
const QRectF ObenLinks(36, 126, 318, 174.6), ObenRechts(366, 126, 318, 174.6);
// The footer row starts at 500.5, just below the 500 at which the exports cut tables and pictures
// off.
const QRectF DatumOrt(36, 500.5, 168, 28.75), FussOrt(246, 500.5, 228, 28.75), NummerOrt(516, 500.5, 168, 28.75);

// Ties a layout to the type word the file format uses for it and to the name the user sees in the
// layout list.
struct TLayoutArt {
    TFolienLayout layout;
    const char* typ;
    const char* name;
};
// The place in this table, counted from 1, is the layout's file number and its relationship id in
// the master. Each user derives its numbers from the table, so entries may be added or reordered
// here without changes elsewhere.
const TLayoutArt LayoutArten[] = {
    {TFolienLayout::TextUndObjekt, "txAndObj", "Text und Objekt"},
    {TFolienLayout::ObjektUndText, "objAndTx", "Objekt und Text"},
    {TFolienLayout::ObjektUeberText, "objOverTx", "Objekt über Text"},
    {TFolienLayout::TextUeberObjekt, "txOverObj", "Text über Objekt"},
    {TFolienLayout::Objekt, "obj", "Titel und Objekt"},
    {TFolienLayout::ZweiObjekteUeberText, "twoObjOverTx", "Zwei Objekte über Text"},
};
// The result goes into the file name of the slide's layout, so it must point to an existing part;
// a layout that is not in the table falls back to number 1.
int LayoutNummer(TFolienLayout l) {
    for (int i = 0; i < int(std::size(LayoutArten)); ++i)
        if (LayoutArten[i].layout == l) return i + 1;
    return 1;
}

// Shapes and pictures carry their place in a:xfrm, a table's frame needs the same content under
// the name p:xfrm.
void Xfrm(TXmlTeil& x, const QRectF& r, const char* name = "a:xfrm") {
    x.Start(name);
    x.Leer("a:off", {{"x", Emu(r.x())}, {"y", Emu(r.y())}});
    x.Leer("a:ext", {{"cx", Emu(r.width())}, {"cy", Emu(r.height())}});
    x.Ende();
}

// A slide's shape tree has to begin with the properties of its root group. The group takes id 1,
// which is why the callers count their shapes from 2. Its transform is all zeros, so the shapes
// inside keep slide coordinates.
void Gruppe(TXmlTeil& x) {
    x.Start("p:nvGrpSpPr");
    x.Leer("p:cNvPr", {{"id", QStringLiteral("1")}, {"name", QString()}});
    x.Leer("p:cNvGrpSpPr");
    x.Leer("p:nvPr");
    x.Ende();
    x.Start("p:grpSpPr");
    const QString null = QStringLiteral("0");
    x.Start("a:xfrm");
    x.Leer("a:off", {{"x", null}, {"y", null}});
    x.Leer("a:ext", {{"cx", null}, {"cy", null}});
    x.Leer("a:chOff", {{"x", null}, {"y", null}});
    x.Leer("a:chExt", {{"cx", null}, {"cy", null}});
    x.Ende();
    x.Ende();
}

// The runs of a line-broken text in one paragraph: lines joined by breaks.
void Laeufe(TXmlTeil& x, const QString& text, const QString& groesse = {}, bool fett = false, bool hell = false) {
    // CR LF is replaced before the single CR, otherwise one line end would count as two.
    const QStringList zeilen = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n').split(u'\n');
    // Writes the same run properties for text and for breaks, since a break has its own font size
    // and would otherwise change the line height. The attributes come before the fill, because the
    // writer accepts none once a child has begun.
    auto rpr = [&](const char* name) {
        x.Start(name, {{"lang", QStringLiteral("de-DE")}});
        if (!groesse.isEmpty()) x.w.writeAttribute(QStringLiteral("sz"), groesse);
        if (fett) x.w.writeAttribute(QStringLiteral("b"), QStringLiteral("1"));
        if (hell) {
            x.Start("a:solidFill");
            // The master maps bg1 to the light colour lt1, which the theme sets to white.
            x.Leer("a:schemeClr", {{"val", QStringLiteral("bg1")}});
            x.Ende();
        }
        x.Ende();
    };
    for (int i = 0; i < zeilen.size(); ++i) {
        // The break is written before each line but the first, and an empty line adds no run: "A",
        // an empty line and "B" become run, break, break, run. An empty text writes nothing at
        // all.
        if (i > 0) {
            x.Start("a:br");
            rpr("a:rPr");
            x.Ende();
        }
        if (zeilen[i].isEmpty()) continue;
        x.Start("a:r");
        rpr("a:rPr");
        x.Text("a:t", zeilen[i]);
        x.Ende();
    }
}

// A placeholder shape: `ph` its type ("title", "body", "ftr", "sldNum", "dt"; empty: object),
// `idx` (negative: none), its place, and the paragraphs `inhalt` writes (none: one empty).
template <class Inhalt>
void Platzhalter(TXmlTeil& x, int id, const QString& name, const QString& ph, int idx, const QRectF* ort,
                 Inhalt inhalt, bool anpassen = false) {
    x.Start("p:sp");
    x.Start("p:nvSpPr");
    x.Leer("p:cNvPr", {{"id", FolienZahl(id)}, {"name", name}});
    x.Start("p:cNvSpPr");
    x.Leer("a:spLocks", {{"noGrp", QStringLiteral("1")}});
    x.Ende();
    x.Start("p:nvPr");
    // The attributes below attach to this empty element, so nothing else may be written in
    // between. Without a type the placeholder counts as an object.
    x.Leer("p:ph");
    if (!ph.isEmpty()) x.w.writeAttribute(QStringLiteral("type"), ph);
    // The index links a slide's placeholder to the one with the same index in its layout.
    if (idx >= 0) x.w.writeAttribute(QStringLiteral("idx"), FolienZahl(idx));
    x.Ende();
    x.Ende();
    x.Start("p:spPr");
    // Without a place the shape inherits the one from the layout or master.
    if (ort) Xfrm(x, *ort);
    x.Ende();
    x.Start("p:txBody");
    x.Start("a:bodyPr");
    if (anpassen) x.Leer("a:spAutoFit");
    x.Ende();
    x.Leer("a:lstStyle");
    // The content function tells whether it wrote a paragraph; the format demands at least one in
    // a text body, so an empty one is added if not.
    if (!inhalt(x)) {
        x.Start("a:p");
        x.Leer("a:endParaRPr", {{"lang", QStringLiteral("de-DE")}});
        x.Ende();
    }
    x.Ende();
    x.Ende();
}

const auto OhneText = [](TXmlTeil&) { return false; };

// The footer placeholders every layout and the master carry (date, footer, slide number).
void FussPlatzhalter(TXmlTeil& x, int& id, bool mitOrt) {
    // The indices 10, 11 and 12 are fixed: FolieXml uses 11 and 12 for its footer and slide
    // number, and they must stay clear of the layout's own indices, which run from 0 to 3. `id` is
    // raised in the caller's count, so that further shapes stay unique.
    Platzhalter(x, id++, QStringLiteral("Datumsplatzhalter"), QStringLiteral("dt"), 10, mitOrt ? &DatumOrt : nullptr, OhneText);
    Platzhalter(x, id++, QStringLiteral("Fußzeilenplatzhalter"), QStringLiteral("ftr"), 11, mitOrt ? &FussOrt : nullptr,
                OhneText);
    Platzhalter(x, id++, QStringLiteral("Foliennummernplatzhalter"), QStringLiteral("sldNum"), 12,
                mitOrt ? &NummerOrt : nullptr, [](TXmlTeil& t) {
                    t.Start("a:p");
                    t.Start("a:fld", {{"id", QStringLiteral("{6B2C43A1-5E0D-4F3A-9C17-2D8A4B6E1F05}")},
                                      {"type", QStringLiteral("slidenum")}});
                    t.Leer("a:rPr", {{"lang", QStringLiteral("de-DE")}});
                    // Only the layouts and the master show this mark; a slide writes its own
                    // number into the field.
                    t.Text("a:t", QStringLiteral("‹#›"));
                    t.Ende();
                    t.Ende();
                    return true;
                });
}

// Describes one layout with empty placeholders. The index given to each is its position in
// LayoutPlatzhalter, the same value FolieXml writes for the text, which is how a slide's text
// finds its counterpart here.
QByteArray LayoutXml(const TLayoutArt& art) {
    TXmlTeil x;
    x.Start("p:sldLayout", {{"xmlns:a", QLatin1String(Ooxml::Zeichnung)},
                            {"xmlns:r", QLatin1String(Ooxml::Relationen)},
                            {"xmlns:p", QLatin1String(P)},
                            {"type", QLatin1String(art.typ)},
                            {"preserve", QStringLiteral("1")}});
    x.Start("p:cSld", {{"name", QString::fromUtf8(art.name)}});
    x.Start("p:spTree");
    Gruppe(x);
    int id = 2;
    const auto platz = LayoutPlatzhalter(art.layout);
    for (size_t i = 0; i < platz.size(); ++i) {
        const TFolienPlatzhalter& p = platz[i];
        const bool titel = p.typ == QLatin1String("title");
        Platzhalter(x, id++, titel ? QStringLiteral("Titel") : QStringLiteral("Platzhalter %1").arg(i + 1),
                    p.typ == QLatin1String("obj") ? QString() : p.typ, titel ? -1 : int(i), &p.ort, OhneText);
    }
    // No places are given, so the footer shapes follow those of the master.
    FussPlatzhalter(x, id, false);
    x.Ende();
    x.Ende();
    x.Start("p:clrMapOvr");
    x.Leer("a:masterClrMapping");
    x.Ende();
    x.Ende();
    return x.Fertig();
}

// Writes one level of a master text style. Alignment and indents are attributes and have to
// precede the bullet, and the bullet has to precede the run defaults, as the format fixes the
// order of the children.
void Stufe(TXmlTeil& x, const char* stufe, int groesse, const QString& farbe, const char* schrift, bool aufzaehlung,
           const QString& ausrichtung = {}) {
    x.Start(stufe);
    if (!ausrichtung.isEmpty()) x.w.writeAttribute(QStringLiteral("algn"), ausrichtung);
    if (aufzaehlung) {
        // A left margin with an equal negative indent makes a hanging bullet: 342900 units are 27
        // points.
        x.w.writeAttribute(QStringLiteral("marL"), QStringLiteral("342900"));
        x.w.writeAttribute(QStringLiteral("indent"), QStringLiteral("-342900"));
        x.Leer("a:buFont", {{"typeface", QStringLiteral("Arial")}});
        x.Leer("a:buChar", {{"char", QStringLiteral("•")}});
    }
    // Font sizes are stored in hundredths of a point, so 20 becomes 2000.
    x.Start("a:defRPr", {{"sz", FolienZahl(groesse * 100)}});
    x.Start("a:solidFill");
    x.Leer("a:schemeClr", {{"val", farbe}});
    x.Ende();
    x.Leer("a:latin", {{"typeface", QLatin1String(schrift)}});
    x.Ende();
    x.Ende();
}

// The master supplies what layouts and slides leave open: background, footer places, colour
// mapping and text styles. It lists one layout id per entry of LayoutArten.
QByteArray MasterXml() {
    TXmlTeil x;
    x.Start("p:sldMaster", {{"xmlns:a", QLatin1String(Ooxml::Zeichnung)},
                            {"xmlns:r", QLatin1String(Ooxml::Relationen)},
                            {"xmlns:p", QLatin1String(P)}});
    x.Start("p:cSld");
    x.Start("p:bg");
    x.Start("p:bgRef", {{"idx", QStringLiteral("1001")}});
    x.Leer("a:schemeClr", {{"val", QStringLiteral("bg1")}});
    x.Ende();
    x.Ende();
    x.Start("p:spTree");
    Gruppe(x);
    int id = 2;
    Platzhalter(x, id++, QStringLiteral("Titelplatzhalter"), QStringLiteral("title"), -1, &TitelOrt, OhneText);
    // This body is what the placeholders of the layouts take their text style from.
    Platzhalter(x, id++, QStringLiteral("Textplatzhalter"), QStringLiteral("body"), 1, &Voll, OhneText);
    FussPlatzhalter(x, id, true);
    x.Ende();
    x.Ende();
    // Connects the colour names used in slides with the theme's colours. The white head text, the
    // white cell background and the black text all depend on these pairs.
    x.Leer("p:clrMap", {{"bg1", QStringLiteral("lt1")},
                        {"tx1", QStringLiteral("dk1")},
                        {"bg2", QStringLiteral("lt2")},
                        {"tx2", QStringLiteral("dk2")},
                        {"accent1", QStringLiteral("accent1")},
                        {"accent2", QStringLiteral("accent2")},
                        {"accent3", QStringLiteral("accent3")},
                        {"accent4", QStringLiteral("accent4")},
                        {"accent5", QStringLiteral("accent5")},
                        {"accent6", QStringLiteral("accent6")},
                        {"hlink", QStringLiteral("hlink")},
                        {"folHlink", QStringLiteral("folHlink")}});
    x.Start("p:sldLayoutIdLst");
    // Layout ids continue after the master's id 2147483648, which PraesentationXml writes; masters
    // and layouts share one number range and may not repeat an id. The relationship ids match
    // those counted in PraesentationPaket.
    for (int i = 1; i <= int(std::size(LayoutArten)); ++i)
        x.Leer("p:sldLayoutId", {{"id", FolienZahl(2147483648LL + i)}, {"r:id", QStringLiteral("rId%1").arg(i)}});
    x.Ende();
    x.Start("p:txStyles");
    x.Start("p:titleStyle");
    // The names "+mj-lt" and "+mn-lt" refer to the theme's heading and body fonts, so a font
    // change in the theme reaches all three styles.
    Stufe(x, "a:lvl1pPr", 32, QStringLiteral("tx1"), "+mj-lt", false, QStringLiteral("ctr"));
    x.Ende();
    x.Start("p:bodyStyle");
    // Body text has a bullet by default, which is why TextAbsaetze has to switch it off explicitly
    // for plain text.
    Stufe(x, "a:lvl1pPr", 20, QStringLiteral("tx1"), "+mn-lt", true);
    x.Ende();
    x.Start("p:otherStyle");
    Stufe(x, "a:lvl1pPr", 18, QStringLiteral("tx1"), "+mn-lt", false);
    x.Ende();
    x.Ende();
    x.Ende();
    return x.Fertig();
}

void FolienFarbe(TXmlTeil& x, const char* name, const char* rgb) {
    x.Start(name);
    x.Leer("a:srgbClr", {{"val", QLatin1String(rgb)}});
    x.Ende();
}

// phClr is a placeholder for the colour named by whatever element refers to the theme style.
void Fuellung(TXmlTeil& x) {
    x.Start("a:solidFill");
    x.Leer("a:schemeClr", {{"val", QStringLiteral("phClr")}});
    x.Ende();
}

// Builds the theme with its colours, fonts and format lists. The format lists are hardly used by
// the slides, but a theme without them is not valid.
QByteArray ThemaXml() {
    TXmlTeil x;
    x.Start("a:theme", {{"xmlns:a", QLatin1String(Ooxml::Zeichnung)}, {"name", QStringLiteral("Office")}});
    x.Start("a:themeElements");
    x.Start("a:clrScheme", {{"name", QStringLiteral("Office")}});
    FolienFarbe(x, "a:dk1", "000000");
    FolienFarbe(x, "a:lt1", "FFFFFF");
    FolienFarbe(x, "a:dk2", "1F497D");
    FolienFarbe(x, "a:lt2", "EEECE1");
    FolienFarbe(x, "a:accent1", "4F81BD");
    FolienFarbe(x, "a:accent2", "C0504D");
    FolienFarbe(x, "a:accent3", "9BBB59");
    FolienFarbe(x, "a:accent4", "8064A2");
    FolienFarbe(x, "a:accent5", "4BACC6");
    FolienFarbe(x, "a:accent6", "F79646");
    FolienFarbe(x, "a:hlink", "0000FF");
    FolienFarbe(x, "a:folHlink", "800080");
    x.Ende();
    x.Start("a:fontScheme", {{"name", QStringLiteral("Office")}});
    // Headings and body use the same font; the empty typefaces leave East Asian and complex
    // scripts to the program that shows the file.
    for (const char* art : {"a:majorFont", "a:minorFont"}) {
        x.Start(art);
        x.Leer("a:latin", {{"typeface", QStringLiteral("Calibri")}});
        x.Leer("a:ea", {{"typeface", QString()}});
        x.Leer("a:cs", {{"typeface", QString()}});
        x.Ende();
    }
    x.Ende();
    x.Start("a:fmtScheme", {{"name", QStringLiteral("Office")}});
    x.Start("a:fillStyleLst");
    // The format demands at least three entries in each of the four style lists, so the same plain
    // fill is repeated.
    for (int i = 0; i < 3; ++i) Fuellung(x);
    x.Ende();
    x.Start("a:lnStyleLst");
    // Line widths of 0.75, 2 and 3 points in units of 1/12700 point.
    for (int breite : {9525, 25400, 38100}) {
        x.Start("a:ln", {{"w", FolienZahl(breite)}});
        Fuellung(x);
        x.Ende();
    }
    x.Ende();
    x.Start("a:effectStyleLst");
    for (int i = 0; i < 3; ++i) {
        x.Start("a:effectStyle");
        x.Leer("a:effectLst");
        x.Ende();
    }
    x.Ende();
    x.Start("a:bgFillStyleLst");
    for (int i = 0; i < 3; ++i) Fuellung(x);
    x.Ende();
    x.Ende();
    x.Ende();
    x.Leer("a:objectDefaults");
    x.Leer("a:extraClrSchemeLst");
    x.Ende();
    return x.Fertig();
}

// Lists the master and the slides in showing order. Only the number of slides is needed, because
// ids and part names follow from the position.
QByteArray PraesentationXml(size_t folien) {
    TXmlTeil x;
    x.Start("p:presentation", {{"xmlns:a", QLatin1String(Ooxml::Zeichnung)},
                               {"xmlns:r", QLatin1String(Ooxml::Relationen)},
                               {"xmlns:p", QLatin1String(P)}});
    x.Start("p:sldMasterIdLst");
    x.Leer("p:sldMasterId", {{"id", QStringLiteral("2147483648")}, {"r:id", QStringLiteral("rId1")}});
    x.Ende();
    // The list is left out altogether for a presentation without slides.
    if (folien > 0) {
        x.Start("p:sldIdLst");
        // Slide ids must be at least 256, and relationship 1 is the master. The third slide (i =
        // 2) therefore gets id 258 and rId4, which PraesentationPaket points to slide3.xml.
        for (size_t i = 0; i < folien; ++i)
            x.Leer("p:sldId", {{"id", FolienZahl(256 + qint64(i))}, {"r:id", QStringLiteral("rId%1").arg(i + 2)}});
        x.Ende();
    }
    x.Leer("p:sldSz", {{"cx", Emu(FolienBreite)}, {"cy", Emu(FolienHoehe)}, {"type", QStringLiteral("screen4x3")}});
    // The notes page is the slide turned upright, so width and height are swapped.
    x.Leer("p:notesSz", {{"cx", Emu(FolienHoehe)}, {"cy", Emu(FolienBreite)}});
    x.Ende();
    return x.Fertig();
}

// Serves the two parts that need little more than a root element, the presentation and the view
// properties.
QByteArray EinfachXml(const char* wurzel, bool mitGitter = false) {
    TXmlTeil x;
    x.Start(wurzel, {{"xmlns:a", QLatin1String(Ooxml::Zeichnung)},
                     {"xmlns:r", QLatin1String(Ooxml::Relationen)},
                     {"xmlns:p", QLatin1String(P)}});
    if (mitGitter) x.Leer("p:gridSpacing", {{"cx", QStringLiteral("72008")}, {"cy", QStringLiteral("72008")}});
    x.Ende();
    return x.Fertig();
}

// The table style of the exported tables: thin grey lines around and between the cells on
// white; head rows take the accent colour and bold white text cell by cell.
constexpr char TabellenStil[] = "{3F6B2A51-8C4D-4E27-9A1B-6D0C5E8F7A24}";

// One side of the cell border, 12700 units or 1 point wide.
void FolienLinie(TXmlTeil& x, const char* seite) {
    x.Start(seite);
    x.Start("a:ln", {{"w", QStringLiteral("12700")}});
    x.Start("a:solidFill");
    x.Leer("a:srgbClr", {{"val", QStringLiteral("7F7F7F")}});
    x.Ende();
    x.Ende();
    x.Ende();
}

QByteArray TabellenStileXml() {
    TXmlTeil x;
    // The same id stands as default, as the style's own id and in each table, and it has to agree
    // in all three for the lines to appear.
    x.Start("a:tblStyleLst", {{"xmlns:a", QLatin1String(Ooxml::Zeichnung)}, {"def", QLatin1String(TabellenStil)}});
    x.Start("a:tblStyle", {{"styleId", QLatin1String(TabellenStil)}, {"styleName", QStringLiteral("Ergebnistabelle")}});
    // Only the whole-table style is defined. The look of the head rows therefore comes from Zelle,
    // which also allows more than one head row.
    x.Start("a:wholeTbl");
    x.Start("a:tcTxStyle");
    x.Start("a:fontRef", {{"idx", QStringLiteral("minor")}});
    x.Leer("a:prstClr", {{"val", QStringLiteral("black")}});
    x.Ende();
    x.Leer("a:schemeClr", {{"val", QStringLiteral("tx1")}});
    x.Ende();
    x.Start("a:tcStyle");
    x.Start("a:tcBdr");
    // The outer four sides frame the table, the two inside entries draw the lines between rows and
    // columns.
    for (const char* seite : {"a:left", "a:right", "a:top", "a:bottom", "a:insideH", "a:insideV"}) FolienLinie(x, seite);
    x.Ende();
    x.Start("a:fill");
    x.Start("a:solidFill");
    x.Leer("a:schemeClr", {{"val", QStringLiteral("bg1")}});
    x.Ende();
    x.Ende();
    x.Ende();
    x.Ende();
    x.Ende();
    x.Ende();
    return x.Fertig();
}

// A cell: its text in the table's font size; a head cell bold and white on the accent colour.
void Zelle(TXmlTeil& x, const QString& text, const QString& groesse, bool kopf) {
    x.Start("a:tc");
    x.Start("a:txBody");
    x.Leer("a:bodyPr");
    x.Start("a:p");
    Laeufe(x, text, groesse, kopf, kopf);
    // An empty cell has no run, so the font size must stand here as well; otherwise the default
    // size of 18 points would set the height of the row.
    x.Leer("a:endParaRPr", {{"lang", QStringLiteral("de-DE")}, {"sz", groesse}});
    x.Ende();
    x.Ende();
    // 22860 units are 1.8 points above and below the text. The exports make a row 5 points higher
    // than the font, so the margins have to stay small for a line to fit.
    x.Start("a:tcPr", {{"marT", QStringLiteral("22860")}, {"marB", QStringLiteral("22860")}});
    if (kopf) {
        x.Start("a:solidFill");
        x.Leer("a:schemeClr", {{"val", QStringLiteral("accent1")}});
        x.Ende();
    }
    x.Ende();
    x.Ende();
}

// Writes a table as a graphic frame of its own and not into the layout's placeholder. `t.zellen`
// must hold rows times columns texts, row after row, because the index is computed without a
// check.
void TabelleSchreiben(TXmlTeil& x, int id, const TFolienTabelle& t) {
    // The frame is as high as its rows together, for example 95 points for 5 rows of 19.
    const double hoehe = t.zeilen * t.zeilenHoehe;
    x.Start("p:graphicFrame");
    x.Start("p:nvGraphicFramePr");
    x.Leer("p:cNvPr", {{"id", FolienZahl(id)}, {"name", QStringLiteral("Tabelle %1").arg(id)}});
    x.Start("p:cNvGraphicFramePr");
    x.Leer("a:graphicFrameLocks", {{"noGrp", QStringLiteral("1")}});
    x.Ende();
    x.Leer("p:nvPr");
    x.Ende();
    Xfrm(x, QRectF(t.ort.x(), t.ort.y(), t.ort.width(), hoehe), "p:xfrm");
    x.Start("a:graphic");
    x.Start("a:graphicData", {{"uri", QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/table")}});
    x.Start("a:tbl");
    x.Start("a:tblPr", {{"firstRow", QStringLiteral("1")}});
    x.Text("a:tableStyleId", QLatin1String(TabellenStil));
    x.Ende();
    x.Start("a:tblGrid");
    // At least 1, because the column widths below are divided by it.
    const int spalten = std::max(1, t.spalten);
    // The columns share the width; their sum is the frame's width exactly.
    const qint64 gesamt = qRound64(t.ort.width() * 12700.0);
    // Each width is the difference of two rounded-down running totals, so no remainder is lost: a
    // total of 10 over three columns gives 3, 3 and 4.
    for (int c = 0; c < spalten; ++c)
        x.Leer("a:gridCol", {{"w", FolienZahl(gesamt * (c + 1) / spalten - gesamt * c / spalten)}});
    x.Ende();
    const QString groesse = FolienZahl(qRound64(t.schrift * 100));
    for (int r = 0; r < t.zeilen; ++r) {
        x.Start("a:tr", {{"h", Emu(t.zeilenHoehe)}});
        // Rows below the head row count are written in head style; with one head row that is row 0
        // alone.
        for (int c = 0; c < t.spalten; ++c) Zelle(x, t.zellen[size_t(r) * size_t(t.spalten) + size_t(c)], groesse, r < t.kopfzeilen);
        x.Ende();
    }
    x.Ende();
    x.Ende();
    x.Ende();
    x.Ende();
}

void FolienBildSchreiben(TXmlTeil& x, int id, const TFolienBild& b, const QString& rid) {
    x.Start("p:pic");
    x.Start("p:nvPicPr");
    x.Leer("p:cNvPr", {{"id", FolienZahl(id)}, {"name", QStringLiteral("Grafik %1").arg(id)}});
    x.Start("p:cNvPicPr");
    x.Leer("a:picLocks", {{"noChangeAspect", QStringLiteral("1")}});
    x.Ende();
    x.Leer("p:nvPr");
    x.Ende();
    x.Start("p:blipFill");
    // The id must be one from this slide's own relationships, which lead to the image part.
    x.Leer("a:blip", {{"r:embed", rid}});
    x.Start("a:stretch");
    // The picture is stretched over the whole frame, so its proportions are right only if `ort`
    // has them; GrafikEinpassen and GrafikFolie see to that.
    x.Leer("a:fillRect");
    x.Ende();
    x.Ende();
    x.Start("p:spPr");
    Xfrm(x, b.ort);
    x.Start("a:prstGeom", {{"prst", QStringLiteral("rect")}});
    x.Leer("a:avLst");
    x.Ende();
    x.Ende();
    x.Ende();
}

// The text placeholder's paragraphs with the bullet format.
auto TextAbsaetze(const TFolie& f) {
    // The returned function holds the slide by reference and must be used while the slide exists;
    // FolieXml calls it at once.
    return [&f](TXmlTeil& x) {
        for (const QString& absatz : f.text) {
            x.Start("a:p");
            x.Start("a:pPr");
            if (f.aufzaehlung == 2) {
                // Numbers get a hanging indent of 36 points, wider than the 27 of the bullets,
                // which leaves room for two digits.
                x.w.writeAttribute(QStringLiteral("marL"), QStringLiteral("457200"));
                x.w.writeAttribute(QStringLiteral("indent"), QStringLiteral("-457200"));
                x.Leer("a:buFont", {{"typeface", QStringLiteral("+mj-lt")}});
                x.Leer("a:buAutoNum", {{"type", QStringLiteral("arabicPeriod")}});
            } else if (f.aufzaehlung == 1) {
                // No indents are written here, so the bullet keeps those of the master's body
                // style.
                x.Leer("a:buFont", {{"typeface", QStringLiteral("Arial")}});
                x.Leer("a:buChar", {{"char", QStringLiteral("•")}});
            } else {
                // Margin and indent are set to 0 along with the missing bullet, or the text would
                // keep the inherited hanging indent.
                x.w.writeAttribute(QStringLiteral("marL"), QStringLiteral("0"));
                x.w.writeAttribute(QStringLiteral("indent"), QStringLiteral("0"));
                x.Leer("a:buNone");
            }
            x.Ende();
            Laeufe(x, absatz);
            x.Ende();
        }
        return !f.text.isEmpty();
    };
}

// A slide; `bildIds` the relationship ids of its pictures, `nummer` its place (from 1).
QByteArray FolieXml(const TFolie& f, const QStringList& bildIds, int nummer) {
    TXmlTeil x;
    x.Start("p:sld", {{"xmlns:a", QLatin1String(Ooxml::Zeichnung)},
                      {"xmlns:r", QLatin1String(Ooxml::Relationen)},
                      {"xmlns:p", QLatin1String(P)}});
    x.Start("p:cSld");
    x.Start("p:spTree");
    Gruppe(x);
    // Shape ids count on through the whole slide in the order of writing. Later shapes lie above
    // earlier ones, so a picture covers a table where they overlap.
    int id = 2;
    const auto platz = LayoutPlatzhalter(f.layout);
    // The title is written even when its text is empty. Its place is at index 0, which
    // LayoutPlatzhalter guarantees for each layout.
    Platzhalter(x, id++, QStringLiteral("Titel 1"), QStringLiteral("title"), -1, &platz[0].ort, [&f](TXmlTeil& t) {
        t.Start("a:p");
        Laeufe(t, f.titel);
        t.Ende();
        return true;
    });
    // Without text no body shape is written, so the slide shows no empty frame.
    if (!f.text.isEmpty()) {
        for (size_t i = 1; i < platz.size(); ++i)
            if (platz[i].typ == QLatin1String("body")) {
                // The id is read twice in this call, so it is raised afterwards; an increment
                // among the arguments would have no fixed order against the other read. The last
                // argument lets the shape grow with its text.
                Platzhalter(x, id, QStringLiteral("Textplatzhalter %1").arg(id), QStringLiteral("body"), int(i),
                            &platz[i].ort, TextAbsaetze(f), true);
                ++id;
                break;
            }
    }
    for (const TFolienTabelle& t : f.tabellen) TabelleSchreiben(x, id++, t);
    // `bildIds` runs parallel to the pictures, so both have to be filled in the same order.
    for (size_t i = 0; i < f.bilder.size(); ++i) FolienBildSchreiben(x, id++, f.bilder[i], bildIds.value(int(i)));
    if (!f.fusszeile.isEmpty())
        Platzhalter(x, id++, QStringLiteral("Fußzeilenplatzhalter"), QStringLiteral("ftr"), 11, &FussOrt, [&f](TXmlTeil& t) {
            t.Start("a:p");
            Laeufe(t, f.fusszeile);
            t.Ende();
            return true;
        });
    if (f.foliennummer)
        Platzhalter(x, id++, QStringLiteral("Foliennummernplatzhalter"), QStringLiteral("sldNum"), 12, &NummerOrt,
                    [nummer](TXmlTeil& t) {
                        t.Start("a:p");
                        t.Start("a:pPr", {{"algn", QStringLiteral("r")}});
                        t.Ende();
                        t.Start("a:fld", {{"id", QStringLiteral("{6B2C43A1-5E0D-4F3A-9C17-2D8A4B6E1F05}")},
                                          {"type", QStringLiteral("slidenum")}});
                        t.Leer("a:rPr", {{"lang", QStringLiteral("de-DE")}});
                        // The number stored in the field is what shows until the presenting
                        // program recomputes it, for example after slides were moved.
                        t.Text("a:t", FolienZahl(nummer));
                        t.Ende();
                        t.Ende();
                        return true;
                    });
    x.Ende();
    x.Ende();
    x.Start("p:clrMapOvr");
    x.Leer("a:masterClrMapping");
    x.Ende();
    // Advances on a click only.
    x.Leer("p:transition", {{"advClick", QStringLiteral("1")}});
    x.Ende();
    return x.Fertig();
}

} // namespace

// The order within each list is a contract: index 0 is the title, an index plus 1 is the shape
// number in TLayoutWahl, and the index is also the placeholder index written to the file. Swapping
// two entries would send text and objects to the wrong places.
std::vector<TFolienPlatzhalter> LayoutPlatzhalter(TFolienLayout layout) {
    const QString t = QStringLiteral("title"), b = QStringLiteral("body"), o = QStringLiteral("obj");
    switch (layout) {
    case TFolienLayout::TextUndObjekt: return {{t, TitelOrt}, {b, Links}, {o, Rechts}};
    case TFolienLayout::ObjektUndText: return {{t, TitelOrt}, {o, Links}, {b, Rechts}};
    case TFolienLayout::ObjektUeberText: return {{t, TitelOrt}, {o, Oben}, {b, Unten}};
    case TFolienLayout::TextUeberObjekt: return {{t, TitelOrt}, {b, Oben}, {o, Unten}};
    case TFolienLayout::Objekt: return {{t, TitelOrt}, {o, Voll}};
    case TFolienLayout::ZweiObjekteUeberText: return {{t, TitelOrt}, {o, ObenLinks}, {o, ObenRechts}, {b, Unten}};
    }
    return {{t, TitelOrt}, {o, Voll}};
}

// Rebuilds the whole package on each call, earlier slides included, since nothing is added to an
// existing file. Only the final zipping receives `fehler`.
QByteArray PraesentationPaket(const TPraesentation& praesentation, QString& fehler) {
    TOoxmlPaket p;
    // Relationship parts and pictures are added without a content type, the other parts name
    // theirs.
    p.TeilOhneTyp(QStringLiteral("_rels/.rels"),
                  BeziehungenXml({{QStringLiteral("rId1"), QLatin1String(Ooxml::RelDokument), QStringLiteral("ppt/presentation.xml")},
                                  {QStringLiteral("rId2"), QLatin1String(Ooxml::RelKern), QStringLiteral("docProps/core.xml")},
                                  {QStringLiteral("rId3"), QLatin1String(Ooxml::RelApp), QStringLiteral("docProps/app.xml")}}));
    // The first slide's title becomes the document title, with line breaks turned into blanks
    // because a property is a single line.
    const QString titel = praesentation.folien.empty() ? QString() : praesentation.folien.front().titel;
    p.Teil(QStringLiteral("docProps/core.xml"), QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml"),
           KernEigenschaftenXml(QString(titel).replace(u'\n', u' ')));
    p.Teil(QStringLiteral("docProps/app.xml"),
           QStringLiteral("application/vnd.openxmlformats-officedocument.extended-properties+xml"),
           AppEigenschaftenXml(int(praesentation.folien.size())));
    p.Teil(QStringLiteral("ppt/presentation.xml"), FolienTyp("presentation.main+xml"), PraesentationXml(praesentation.folien.size()));
    std::vector<TBeziehung> rels{{QStringLiteral("rId1"), Rel("slideMaster"), QStringLiteral("slideMasters/slideMaster1.xml")}};
    for (size_t i = 0; i < praesentation.folien.size(); ++i)
        rels.push_back({QStringLiteral("rId%1").arg(i + 2), Rel("slide"), QStringLiteral("slides/slide%1.xml").arg(i + 1)});
    // The first free id after the master and the slides. With three slides rId1 is the master,
    // rId2 to rId4 are the slides, and the four parts below get rId5 to rId8.
    const size_t n = praesentation.folien.size() + 2;
    rels.push_back({QStringLiteral("rId%1").arg(n), Rel("presProps"), QStringLiteral("presProps.xml")});
    rels.push_back({QStringLiteral("rId%1").arg(n + 1), Rel("viewProps"), QStringLiteral("viewProps.xml")});
    rels.push_back({QStringLiteral("rId%1").arg(n + 2), Rel("theme"), QStringLiteral("theme/theme1.xml")});
    rels.push_back({QStringLiteral("rId%1").arg(n + 3), Rel("tableStyles"), QStringLiteral("tableStyles.xml")});
    p.TeilOhneTyp(QStringLiteral("ppt/_rels/presentation.xml.rels"), BeziehungenXml(rels));
    p.Teil(QStringLiteral("ppt/presProps.xml"), FolienTyp("presProps+xml"), EinfachXml("p:presentationPr"));
    p.Teil(QStringLiteral("ppt/viewProps.xml"), FolienTyp("viewProps+xml"), EinfachXml("p:viewPr", true));
    p.Teil(QStringLiteral("ppt/tableStyles.xml"), FolienTyp("tableStyles+xml"), TabellenStileXml());
    p.Teil(QStringLiteral("ppt/theme/theme1.xml"), QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml"),
           ThemaXml());
    p.Teil(QStringLiteral("ppt/slideMasters/slideMaster1.xml"), FolienTyp("slideMaster+xml"), MasterXml());
    std::vector<TBeziehung> masterRels;
    // Each layout needs three things that share its number: the master's link to it, the part
    // itself and its link back to the master.
    for (int i = 1; i <= int(std::size(LayoutArten)); ++i) {
        masterRels.push_back({QStringLiteral("rId%1").arg(i), Rel("slideLayout"), QStringLiteral("../slideLayouts/slideLayout%1.xml").arg(i)});
        p.Teil(QStringLiteral("ppt/slideLayouts/slideLayout%1.xml").arg(i), FolienTyp("slideLayout+xml"), LayoutXml(LayoutArten[i - 1]));
        p.TeilOhneTyp(QStringLiteral("ppt/slideLayouts/_rels/slideLayout%1.xml.rels").arg(i),
                      BeziehungenXml({{QStringLiteral("rId1"), Rel("slideMaster"), QStringLiteral("../slideMasters/slideMaster1.xml")}}));
    }
    // The theme takes the id after the last layout, so the layouts keep the ids that MasterXml has
    // written.
    masterRels.push_back({QStringLiteral("rId%1").arg(masterRels.size() + 1), Rel("theme"), QStringLiteral("../theme/theme1.xml")});
    p.TeilOhneTyp(QStringLiteral("ppt/slideMasters/_rels/slideMaster1.xml.rels"), BeziehungenXml(masterRels));
    // Counts through all slides, because the pictures share one folder and their names must not
    // repeat.
    int bildNummer = 0;
    for (size_t i = 0; i < praesentation.folien.size(); ++i) {
        const TFolie& f = praesentation.folien[i];
        // The layout is always the first relationship of a slide, so its pictures start at rId2.
        std::vector<TBeziehung> folienRels{
            {QStringLiteral("rId1"), Rel("slideLayout"), QStringLiteral("../slideLayouts/slideLayout%1.xml").arg(LayoutNummer(f.layout))}};
        QStringList bildIds;
        for (const TFolienBild& b : f.bilder) {
            const QString name = QStringLiteral("image%1.png").arg(++bildNummer);
            p.TeilOhneTyp(QStringLiteral("ppt/media/") + name, b.png);
            // Computed before the new entry is added: with one relationship present the picture
            // gets rId2.
            bildIds << QStringLiteral("rId%1").arg(folienRels.size() + 1);
            folienRels.push_back({bildIds.back(), Rel("image"), QStringLiteral("../media/") + name});
        }
        // Follows the picture loop, because the slide's XML refers to the ids collected there.
        p.Teil(QStringLiteral("ppt/slides/slide%1.xml").arg(i + 1), FolienTyp("slide+xml"), FolieXml(f, bildIds, int(i) + 1));
        p.TeilOhneTyp(QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(i + 1), BeziehungenXml(folienRels));
    }
    return p.Zippen(fehler);
}
