/*
 * Builds a Word document as an OOXML package in memory: `WordDokumentPaket` gathers the XML parts
 * and returns what the package's `Zippen` makes of them. Each part comes from a function that
 * writes one XML tree through its own `TXmlTeil`, where every `Start` needs its `Ende` before
 * `Fertig`. The body walks the blocks of the document in order and writes paragraphs or tables,
 * both putting their text through `Laeufe`. The parts are tied together by plain strings: style
 * ids, the numbering id and the relationship targets must agree across the functions.
 */
#include "worddokument.h"

#include "ooxmlpaket.h"

#include <algorithm>

namespace {

constexpr char W[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr char TypBasis[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
// A4 with margins of 2.5 cm left and right: the text width in twentieths of a point.
constexpr int TextBreite = 11906 - 2 * 1417;

// The content type of a part under word/, from its ending: `styles+xml` goes straight behind the
// closing dot of `TypBasis`.
QString Typ(const char* rest) { return QLatin1String(TypBasis) + QLatin1String(rest); }

// The runs of a text: line feeds (also CR LF and lone CR) become breaks, tabs tab stops; each
// run carries `fett`.
void Laeufe(TXmlTeil& x, const QString& text, bool fett) {
    QString t = text;
    // CR LF has to be replaced first; with the lone CR first, each CR LF would turn into two line
    // feeds and so two breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    const QStringList zeilen = t.split(u'\n');
    for (int i = 0; i < zeilen.size(); ++i) {
        const QStringList stuecke = zeilen[i].split(u'\t');
        for (int k = 0; k < stuecke.size(); ++k) {
            // The first piece of every line but the first brings the break, every later piece of a
            // line a tab. "a", tab, "b", line feed, "c" gives three runs: "a", tab with "b", break
            // with "c".
            const bool br = i > 0 && k == 0, tab = k > 0;
            // An empty piece is dropped only when it carries neither break nor tab, so blank lines
            // and consecutive tabs survive, while an empty text writes no run at all.
            if (stuecke[k].isEmpty() && !br && !tab) continue;
            x.Start("w:r");
            // The run properties must be the first child of the run, ahead of break, tab and text.
            if (fett) {
                x.Start("w:rPr");
                x.Leer("w:b");
                x.Ende();
            }
            if (br) x.Leer("w:br");
            if (tab) x.Leer("w:tab");
            if (!stuecke[k].isEmpty()) x.Text("w:t", stuecke[k]);
            x.Ende();
        }
    }
}

void AbsatzSchreiben(TXmlTeil& x, const TWordAbsatz& a) {
    x.Start("w:p");
    // Normal is the default paragraph style in `StileXml`, so it needs no reference. Any other
    // `stil` goes out as a style id and takes effect only if `StileXml` defines that id.
    if (a.stil != QLatin1String("Normal")) {
        x.Start("w:pPr");
        x.Leer("w:pStyle", {{"w:val", a.stil}});
        x.Ende();
    }
    // A number above 0 makes the paragraph a table caption: 3 with the text "Umsatz" reads
    // "Tabelle 3: Umsatz". The number sits inside a SEQ field as its stored result; Word shows it
    // as it is until the fields are updated and then counts the captions itself.
    if (a.tabelle > 0) {
        Laeufe(x, QStringLiteral("Tabelle "), false);
        x.Start("w:fldSimple", {{"w:instr", QStringLiteral(" SEQ Tabelle \\* ARABIC ")}});
        Laeufe(x, QString::number(a.tabelle), false);
        x.Ende();
        Laeufe(x, QStringLiteral(": ") + a.text, false);
    } else {
        Laeufe(x, a.text, false);
    }
    x.Ende();
}

void WordTabelleSchreiben(TXmlTeil& x, const TWordTabelle& t) {
    // Equal columns in whole twentieths of a point, the remainder being dropped: 4 columns get
    // 2268 each, 5 get 1814 and together 9070 of 9072. The inner `max` prevents a division by zero
    // without columns, the outer one keeps the width at 1 or more with very many.
    const int breite = std::max(1, TextBreite / std::max(1, t.spalten));
    x.Start("w:tbl");
    x.Start("w:tblPr");
    x.Leer("w:tblW", {{"w:w", QString::number(breite * t.spalten)}, {"w:type", QStringLiteral("dxa")}});
    x.Start("w:tblBorders");
    // The schema fixes this order of the border elements. The size is in eighths of a point, so 4
    // is a half-point line.
    for (const char* rand : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
        x.Leer(rand, {{"w:val", QStringLiteral("single")},
                      {"w:sz", QStringLiteral("4")},
                      {"w:space", QStringLiteral("0")},
                      {"w:color", QStringLiteral("000000")}});
    x.Ende();
    // Fixed layout makes Word keep the column widths given here instead of fitting them to the
    // cell contents.
    x.Leer("w:tblLayout", {{"w:type", QStringLiteral("fixed")}});
    x.Leer("w:tblLook", {{"w:val", QStringLiteral("04A0")},
                         {"w:firstRow", QStringLiteral("1")},
                         {"w:lastRow", QStringLiteral("0")},
                         {"w:firstColumn", QStringLiteral("0")},
                         {"w:lastColumn", QStringLiteral("0")},
                         {"w:noHBand", QStringLiteral("1")},
                         {"w:noVBand", QStringLiteral("1")}});
    x.Ende();
    x.Start("w:tblGrid");
    for (int c = 0; c < t.spalten; ++c) x.Leer("w:gridCol", {{"w:w", QString::number(breite)}});
    x.Ende();
    for (int r = 0; r < t.zeilen; ++r) {
        // The first `kopfzeilen` rows are header rows: Word repeats them at the top of each page
        // the table runs on to, and their text is bold.
        const bool kopf = r < t.kopfzeilen;
        x.Start("w:tr");
        if (kopf) {
            x.Start("w:trPr");
            x.Leer("w:tblHeader");
            x.Ende();
        }
        for (int c = 0; c < t.spalten; ++c) {
            x.Start("w:tc");
            x.Start("w:tcPr");
            x.Leer("w:tcW", {{"w:w", QString::number(breite)}, {"w:type", QStringLiteral("dxa")}});
            x.Ende();
            // A cell must hold at least one paragraph, so it is written even when the cell text is
            // empty.
            x.Start("w:p");
            x.Start("w:pPr");
            // Overrides the spacing of 120 after a paragraph from the document defaults, which
            // would otherwise make every row taller; 240 with the rule auto is single line
            // spacing.
            x.Leer("w:spacing", {{"w:before", QStringLiteral("0")},
                                 {"w:after", QStringLiteral("0")},
                                 {"w:line", QStringLiteral("240")},
                                 {"w:lineRule", QStringLiteral("auto")}});
            x.Ende();
            Laeufe(x, t.zelle(r, c), kopf);
            x.Ende();
            x.Ende();
        }
        x.Ende();
    }
    x.Ende();
}

QByteArray DokumentXml(const TWordDokument& d) {
    TXmlTeil x;
    x.Start("w:document", {{"xmlns:w", QLatin1String(W)}, {"xmlns:r", QLatin1String(Ooxml::Relationen)}});
    x.Start("w:body");
    for (const TWordBlock& b : d.inhalt) {
        if (b.istTabelle)
            WordTabelleSchreiben(x, b.tabelle);
        else
            AbsatzSchreiben(x, b.absatz);
    }
    // The section properties must be the last child of the body. Page width and side margins
    // repeat the numbers behind `TextBreite`, so a change here has to be made there too, or the
    // tables no longer fill the text width.
    x.Start("w:sectPr");
    x.Leer("w:pgSz", {{"w:w", QStringLiteral("11906")}, {"w:h", QStringLiteral("16838")}});
    x.Leer("w:pgMar", {{"w:top", QStringLiteral("1417")},
                       {"w:right", QStringLiteral("1417")},
                       {"w:bottom", QStringLiteral("1134")},
                       {"w:left", QStringLiteral("1417")},
                       {"w:header", QStringLiteral("708")},
                       {"w:footer", QStringLiteral("708")},
                       {"w:gutter", QStringLiteral("0")}});
    x.Ende();
    x.Ende();
    x.Ende();
    return x.Fertig();
}

// One paragraph style: id, built-in name, based on Normal unless it is Normal.
void Stil(TXmlTeil& x, const QString& id, const QString& name, int groesse, bool fett, int gliederung,
          bool aufzaehlung = false) {
    const bool normal = id == QLatin1String("Normal");
    x.Start("w:style", {{"w:type", QStringLiteral("paragraph")}, {"w:styleId", id}});
    // Attributes can only be added while the start tag is still open, so this has to come before
    // the first child element.
    if (normal) x.w.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
    x.Leer("w:name", {{"w:val", name}});
    if (!normal) {
        x.Leer("w:basedOn", {{"w:val", QStringLiteral("Normal")}});
        // The paragraph typed after a heading, caption or bullet in Word falls back to Normal.
        x.Leer("w:next", {{"w:val", QStringLiteral("Normal")}});
    }
    x.Leer("w:qFormat");
    x.Start("w:pPr");
    // The outline level counts from 0, so Heading1 passes 0 and Heading9 passes 8; -1 means no
    // heading. `keepNext` keeps a heading on the same page as the paragraph after it.
    if (gliederung >= 0) {
        x.Leer("w:keepNext");
        x.Leer("w:spacing", {{"w:before", QStringLiteral("240")}, {"w:after", QStringLiteral("60")}});
        x.Leer("w:outlineLvl", {{"w:val", QString::number(gliederung)}});
    }
    if (aufzaehlung) {
        x.Start("w:numPr");
        // Refers to the `w:num` with id 1 in `NummerierungXml`; the bullet comes from there, so
        // paragraphs of this style need no numbering of their own.
        x.Leer("w:numId", {{"w:val", QStringLiteral("1")}});
        x.Ende();
        x.Leer("w:ind", {{"w:left", QStringLiteral("360")}, {"w:hanging", QStringLiteral("360")}});
    }
    x.Ende();
    // Sizes are in half points. With 0 no size is written and the default of 22, that is 11
    // points, applies.
    if (fett || groesse > 0) {
        x.Start("w:rPr");
        if (fett) x.Leer("w:b");
        if (groesse > 0) x.Leer("w:sz", {{"w:val", QString::number(groesse)}});
        x.Ende();
    }
    x.Ende();
}

QByteArray StileXml() {
    TXmlTeil x;
    x.Start("w:styles", {{"xmlns:w", QLatin1String(W)}});
    x.Start("w:docDefaults");
    x.Start("w:rPrDefault");
    x.Start("w:rPr");
    x.Leer("w:rFonts", {{"w:ascii", QStringLiteral("Calibri")},
                        {"w:hAnsi", QStringLiteral("Calibri")},
                        {"w:cs", QStringLiteral("Calibri")}});
    x.Leer("w:sz", {{"w:val", QStringLiteral("22")}});
    x.Leer("w:lang", {{"w:val", QStringLiteral("de-DE")}});
    x.Ende();
    x.Ende();
    x.Start("w:pPrDefault");
    x.Start("w:pPr");
    x.Leer("w:spacing", {{"w:after", QStringLiteral("120")}});
    x.Ende();
    x.Ende();
    x.Ende();
    Stil(x, QStringLiteral("Normal"), QStringLiteral("Normal"), 0, false, -1);
    // Half points for levels 1 to 9, read at `i - 1`: Heading3 gets 26, which is 13 points, and
    // outline level 2.
    static const int groessen[9] = {32, 28, 26, 24, 22, 22, 22, 22, 22};
    for (int i = 1; i <= 9; ++i)
        Stil(x, QStringLiteral("Heading%1").arg(i), QStringLiteral("heading %1").arg(i), groessen[i - 1], true, i - 1);
    Stil(x, QStringLiteral("Caption"), QStringLiteral("caption"), 18, true, -1);
    Stil(x, QStringLiteral("ListBullet"), QStringLiteral("List Bullet"), 0, false, -1, true);
    // The default table style. The tables of the body name no style, so their left and right cell
    // margins of 108 twentieths of a point, about 1.9 mm, come from here.
    x.Start("w:style", {{"w:type", QStringLiteral("table")}, {"w:default", QStringLiteral("1")},
                        {"w:styleId", QStringLiteral("TableNormal")}});
    x.Leer("w:name", {{"w:val", QStringLiteral("Normal Table")}});
    x.Start("w:tblPr");
    x.Start("w:tblCellMar");
    x.Leer("w:left", {{"w:w", QStringLiteral("108")}, {"w:type", QStringLiteral("dxa")}});
    x.Leer("w:right", {{"w:w", QStringLiteral("108")}, {"w:type", QStringLiteral("dxa")}});
    x.Ende();
    x.Ende();
    x.Ende();
    x.Ende();
    return x.Fertig();
}

QByteArray EinstellungenXml() {
    TXmlTeil x;
    x.Start("w:settings", {{"xmlns:w", QLatin1String(W)}});
    // The tabs written by `Laeufe` move on in these steps of about 1.25 cm, since neither the
    // styles nor the paragraphs set tab stops.
    x.Leer("w:defaultTabStop", {{"w:val", QStringLiteral("708")}});
    x.Leer("w:characterSpacingControl", {{"w:val", QStringLiteral("doNotCompress")}});
    x.Ende();
    return x.Fertig();
}

// A list takes two steps: the abstract definition 0 describes the bullet and its indent, and the
// instance 1 points to it. The schema wants all abstract definitions ahead of the instances.
QByteArray NummerierungXml() {
    TXmlTeil x;
    x.Start("w:numbering", {{"xmlns:w", QLatin1String(W)}});
    x.Start("w:abstractNum", {{"w:abstractNumId", QStringLiteral("0")}});
    x.Leer("w:multiLevelType", {{"w:val", QStringLiteral("singleLevel")}});
    x.Start("w:lvl", {{"w:ilvl", QStringLiteral("0")}});
    x.Leer("w:start", {{"w:val", QStringLiteral("1")}});
    x.Leer("w:numFmt", {{"w:val", QStringLiteral("bullet")}});
    x.Leer("w:lvlText", {{"w:val", QStringLiteral("\u2022")}});
    x.Leer("w:lvlJc", {{"w:val", QStringLiteral("left")}});
    x.Start("w:pPr");
    x.Leer("w:ind", {{"w:left", QStringLiteral("360")}, {"w:hanging", QStringLiteral("360")}});
    x.Ende();
    x.Ende();
    x.Ende();
    x.Start("w:num", {{"w:numId", QStringLiteral("1")}});
    x.Leer("w:abstractNumId", {{"w:val", QStringLiteral("0")}});
    x.Ende();
    x.Ende();
    return x.Fertig();
}

} // namespace

// Maps a level to the style id: 3 gives Heading3, 10 the caption, 11 the bullet list; 0, negative
// numbers and anything above 11 give Normal. Each id returned must exist in `StileXml`.
QString WordAbsatzformat(int ebene) {
    if (ebene >= 1 && ebene <= 9) return QStringLiteral("Heading%1").arg(ebene);
    if (ebene == 10) return QStringLiteral("Caption");
    if (ebene == 11) return QStringLiteral("ListBullet");
    return QStringLiteral("Normal");
}

QByteArray WordDokumentPaket(const TWordDokument& dokument, QString& fehler) {
    const QString rel = QLatin1String(Ooxml::RelBasis);
    TOoxmlPaket p;
    // The entry point of the package: its relationships lead to the main document and the two
    // property parts, with targets relative to the package root.
    p.TeilOhneTyp(QStringLiteral("_rels/.rels"),
                  BeziehungenXml({{QStringLiteral("rId1"), QLatin1String(Ooxml::RelDokument), QStringLiteral("word/document.xml")},
                                  {QStringLiteral("rId2"), QLatin1String(Ooxml::RelKern), QStringLiteral("docProps/core.xml")},
                                  {QStringLiteral("rId3"), QLatin1String(Ooxml::RelApp), QStringLiteral("docProps/app.xml")}}));
    p.Teil(QStringLiteral("docProps/core.xml"), QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml"),
           KernEigenschaftenXml({}));
    p.Teil(QStringLiteral("docProps/app.xml"),
           QStringLiteral("application/vnd.openxmlformats-officedocument.extended-properties+xml"), AppEigenschaftenXml());
    p.Teil(QStringLiteral("word/document.xml"), Typ("document.main+xml"), DokumentXml(dokument));
    p.Teil(QStringLiteral("word/styles.xml"), Typ("styles+xml"), StileXml());
    p.Teil(QStringLiteral("word/settings.xml"), Typ("settings+xml"), EinstellungenXml());
    p.Teil(QStringLiteral("word/numbering.xml"), Typ("numbering+xml"), NummerierungXml());
    // These targets are relative to word/, the folder of the document part. The ids count from
    // rId1 again because they need to be unique only within one relationships part. Word finds
    // styles, settings and numbering through the relationship types; without these entries the
    // parts would be in the package but unused.
    p.TeilOhneTyp(QStringLiteral("word/_rels/document.xml.rels"),
                  BeziehungenXml({{QStringLiteral("rId1"), rel + QStringLiteral("styles"), QStringLiteral("styles.xml")},
                                  {QStringLiteral("rId2"), rel + QStringLiteral("settings"), QStringLiteral("settings.xml")},
                                  {QStringLiteral("rId3"), rel + QStringLiteral("numbering"), QStringLiteral("numbering.xml")}}));
    return p.Zippen(fehler);
}
