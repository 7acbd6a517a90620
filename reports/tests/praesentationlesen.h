/*
 * Reads the slides of a .pptx file back into plain structures that a test can compare.
 * PraesentationLesen follows the slide list in ppt/presentation.xml through the package
 * relationships and hands the XML of every listed slide to FolieLesen. That makes one forward
 * pass, in which a few flags decide whether text belongs to a shape or a table, and a shape's
 * paragraphs are assigned when it closes. The layout type is not part of the slide XML, so it is
 * added afterwards from the related layout part. An XML error in a slide is reported through its
 * title.
 */
#pragma once
// A written presentation read back slide by slide: layout type, title, text paragraphs and
// their bullet format, tables (place, cells, row heights, bold rows, font size), pictures,
// footer, slide number and transition. Places and sizes in points.

#include "ooxmlpruefung.h"

#include <QRectF>
#include <vector>

// One slide of a written presentation.
struct TGeleseneTabelle {
    QRectF ort;                      // points
    // zeilen, hoehen and fett each grow by one entry per table row, so one index addresses the
    // same row in all three.
    std::vector<QStringList> zeilen; // cell texts, breaks as "\n"
    std::vector<double> hoehen;      // row heights in points
    std::vector<bool> fett;          // rows whose first cell is bold
    double schrift = 0;              // font size of the first cell
};
struct TGeleseneFolie {
    QString layout;                  // layout type ("txAndObj"...)
    QString titel, fuss, nummer;
    QStringList text;                // paragraphs of the text placeholder
    QString aufzaehlung;             // "buAutoNum", "buChar", "buNone" of the first paragraph
    std::vector<TGeleseneTabelle> tabellen;
    std::vector<QRectF> bilder;
    bool uebergang = false;
};

// An inch is 914400 EMU or 72 points, which makes 12700 EMU a point: 6858000 gives 540. A missing
// or non-numeric attribute gives 0.
inline double Punkte(QStringView emu) { return emu.toLongLong() / 12700.0; }

// Position and size come from two elements and so from two calls on the same rectangle. moveTo
// keeps the size and setSize keeps the top left corner, so neither call undoes the other.
inline QRectF XfrmLesen(QXmlStreamReader& r, QRectF& ort) {
    const auto a = r.attributes();
    if (r.name() == QLatin1String("off")) ort.moveTo(Punkte(a.value(QLatin1String("x"))), Punkte(a.value(QLatin1String("y"))));
    if (r.name() == QLatin1String("ext")) ort.setSize(QSizeF(Punkte(a.value(QLatin1String("cx"))), Punkte(a.value(QLatin1String("cy")))));
    return ort;
}

inline TGeleseneFolie FolieLesen(const QByteArray& xml) {
    TGeleseneFolie f;
    QXmlStreamReader r(xml);
    QString ph, text;
    QStringList absaetze;
    bool inForm = false, inTabelle = false, inBild = false;
    // Points into f.tabellen, which may move its elements when it grows. It is therefore set anew
    // after every emplace_back and cleared when the frame closes.
    TGeleseneTabelle* tab = nullptr;
    QRectF bildOrt;
    while (!r.atEnd()) {
        r.readNext();
        const auto n = r.name();
        if (r.isStartElement()) {
            if (n == QLatin1String("sp")) {
                inForm = true;
                // The dash stands for a shape without a placeholder. It matches none of the types
                // tested at the end of the shape, so the text of such a shape is dropped.
                ph = QStringLiteral("-");
                absaetze.clear();
            } else if (n == QLatin1String("ph") && inForm) {
                ph = r.attributes().value(QLatin1String("type")).toString();
            } else if (n == QLatin1String("graphicFrame")) {
                inTabelle = true;
                f.tabellen.emplace_back();
                tab = &f.tabellen.back();
            } else if (n == QLatin1String("pic")) {
                inBild = true;
            } else if ((n == QLatin1String("off") || n == QLatin1String("ext")) && (inTabelle || inBild)) {
                XfrmLesen(r, inTabelle ? tab->ort : bildOrt);
            } else if (n == QLatin1String("tr") && tab) {
                tab->zeilen.emplace_back();
                tab->hoehen.push_back(Punkte(r.attributes().value(QLatin1String("h"))));
                tab->fett.push_back(false);
            } else if (n == QLatin1String("tc") && tab) {
                tab->zeilen.back() << QString();
            } else if (n == QLatin1String("rPr") && tab && tab->zeilen.size() == 1 && tab->zeilen[0].size() == 1) {
                // sz is in hundredths of a point, so 1200 becomes 12. The condition holds just
                // while the first cell of the first row is open.
                tab->schrift = r.attributes().value(QLatin1String("sz")).toDouble() / 100;
            }
            // Stands outside the chain above because that chain already takes the rPr of the very
            // first cell, whose row would otherwise never count as bold. One bold run in the first
            // cell is enough.
            if (n == QLatin1String("rPr") && tab && !tab->zeilen.empty() && tab->zeilen.back().size() == 1
                && r.attributes().value(QLatin1String("b")) == QLatin1String("1"))
                tab->fett.back() = true;
            if (n == QLatin1String("p") && inForm) absaetze << QString();
            // With exactly one paragraph begun, the bullet belongs to the first one; bullets of
            // later paragraphs are ignored.
            if ((n == QLatin1String("buAutoNum") || n == QLatin1String("buChar") || n == QLatin1String("buNone"))
                && inForm && absaetze.size() == 1)
                f.aufzaehlung = n.toString();
            if (n == QLatin1String("br")) {
                if (inTabelle) tab->zeilen.back().back() += u'\n';
                else if (inForm) absaetze.back() += u'\n';
            }
            if (n == QLatin1String("t")) {
                // readElementText moves the reader to the closing tag of t, so the loop goes on
                // behind the text.
                const QString t = r.readElementText();
                if (inTabelle) tab->zeilen.back().back() += t;
                else if (inForm) absaetze.back() += t;
            }
            if (n == QLatin1String("transition")) f.uebergang = true;
        } else if (r.isEndElement()) {
            if (n == QLatin1String("sp")) {
                inForm = false;
                // Assigned at the closing tag, when the placeholder type and all paragraphs are
                // known. A second placeholder of the same type replaces the text of the first.
                if (ph == QLatin1String("title")) f.titel = absaetze.join(u'\n');
                else if (ph == QLatin1String("body")) f.text = absaetze;
                else if (ph == QLatin1String("ftr")) f.fuss = absaetze.join(u'\n');
                else if (ph == QLatin1String("sldNum")) f.nummer = absaetze.join(u'\n');
            } else if (n == QLatin1String("graphicFrame")) {
                inTabelle = false;
                tab = nullptr;
            } else if (n == QLatin1String("pic")) {
                inBild = false;
                f.bilder.push_back(bildOrt);
            }
        }
    }
    // Overwrites the title so that a comparison in a test fails with the reason in view. Empty
    // input also ends here, as a premature end of the document.
    if (r.hasError()) f.titel = QStringLiteral("XML-Fehler: ") + r.errorString();
    return f;
}

// The slides of a written presentation in their order.
inline std::vector<TGeleseneFolie> PraesentationLesen(const QString& datei) {
    const auto teile = ZipTeile(datei);
    const auto rels = PaketBeziehungen(teile, QStringLiteral("ppt/_rels/presentation.xml.rels"));
    std::vector<TGeleseneFolie> folien;
    QXmlStreamReader r(teile.value(QStringLiteral("ppt/presentation.xml")));
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QLatin1String("sldId")) continue;
        // The attribute is looked up by its qualified name, so the file has to use the prefix r
        // for the relationship namespace.
        const QString teil = rels.value(r.attributes().value(QLatin1String("r:id")).toString()).ziel;
        TGeleseneFolie f = FolieLesen(teile.value(teil));
        // The relationships of a part lie in a _rels folder beside it: ppt/slides/slide1.xml leads
        // to ppt/slides/_rels/slide1.xml.rels.
        const QString folienRels = teil.section(u'/', 0, -2) + QStringLiteral("/_rels/") + teil.section(u'/', -1) + QStringLiteral(".rels");
        for (const auto& b : PaketBeziehungen(teile, folienRels))
            if (b.typ.endsWith(QLatin1String("/slideLayout"))) {
                QXmlStreamReader l(teile.value(b.ziel));
                while (!l.atEnd())
                    if (l.readNext() == QXmlStreamReader::StartElement && l.name() == QLatin1String("sldLayout"))
                        f.layout = l.attributes().value(QLatin1String("type")).toString();
            }
        folien.push_back(f);
    }
    return folien;
}

