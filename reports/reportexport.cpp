/*
 * Turns a report document into a workbook, PDF, SVG, page pictures, HTML, XHTML or plain text,
 * with the writer chosen by export kind at the end. The paged formats share one view, which lays
 * out a clone of the report on A4 at 96 dpi and paints it page by page. HTML and XHTML start from
 * another clone, in which chart items give way to pictures that are then embedded as data
 * addresses. Workbook and plain text read the report directly. Whatever has to be altered is
 * altered in a clone, so the report passed in stays as it is.
 */
#include "reportexport.h"

#include "excelmappe.h"
#include "exceltool.h"
#include "grafikelement.h"
#include "grafikexport.h"
#include "reporteditorregeln.h"
#include "rtfschreiber.h"
#include "optionswerte.h"
#include "sicheredatei.h"
#include "textbereinigung.h"
#include "textcodec.h"
#include "undefiniert.h"
#include "zahlentext.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The report's lines and tables into a sheet from row `zeile` on; the next free row.
class TMappenSchreiber {
public:
    explicit TMappenSchreiber(TExcelBlatt& blatt) : blatt_(blatt) {}

    // Walks a frame in document order with one row counter for all nesting levels. Each paragraph
    // takes a row, even a blank one, and so does each table row: a paragraph, a table of three
    // rows and a paragraph fill rows 1, 2 to 4 and 5. What lies beyond ExcelMaxZeilen is left out
    // without an error.
    void Rahmen(QTextFrame::iterator it) {
        for (; !it.atEnd() && zeile_ <= ExcelMaxZeilen; ++it) {
            if (QTextFrame* f = it.currentFrame()) {
                if (auto* t = qobject_cast<QTextTable*>(f)) Tabelle(*t);
                else Rahmen(f->begin());
            } else if (it.currentBlock().isValid()) {
                Text(1, it.currentBlock().text());
                ++zeile_;
            }
        }
    }

private:
    // Fills one cell of the current row. The marks of pictures and charts are removed first, so a
    // paragraph holding nothing else counts as blank and creates no cell.
    void Text(int spalte, QString text) {
        text.remove(QChar(0xFFFC));
        text.replace(QChar(QChar::LineSeparator), u'\n');
        if (text.trimmed().isEmpty()) return;
        TExcelZelle& z = blatt_.zelle(zeile_, spalte);
        // Typed by the kind of the text as the spreadsheet exports type their cells: numbers
        // become number cells with their format, the rest stays text.
        const QString t = text.trimmed();
        // With ExcelAutoFormat on, the kind found for the trimmed text decides how the cell is
        // set; the code below only tells numbers from text.
        if (ExcelAutoFormat) {
            ExcelZelleSetzen(blatt_, z, t, ExcelZellArt(t));
            return;
        }
        const Extended x = TextInZahl(t);
        // An undefined value means that the text is no number. It then goes in with its outer
        // blanks, cut to the longest text a cell may hold.
        if (WertUndefiniert(x)) {
            z.art = TExcelZelle::Art::Text;
            z.text = text.left(ExcelMaxTextLaenge);
        } else {
            z.art = TExcelZelle::Art::Zahl;
            z.zahl = static_cast<double>(x);
        }
    }

    void Tabelle(const QTextTable& t) {
        for (int r = 0; r < t.rows() && zeile_ <= ExcelMaxZeilen; ++r, ++zeile_)
            for (int s = 0; s < t.columns() && s < ExcelMaxSpalten; ++s) {
                const QTextTableCell zelle = t.cellAt(r, s);
                // For a merged cell, cellAt returns the same cell at each position it covers.
                // Writing it only at its top left corner keeps the text from being repeated: a
                // cell over columns 0 and 1 is written for s = 0 and skipped for s = 1, where
                // column() is still 0.
                if (zelle.row() != r || zelle.column() != s) continue;
                QStringList zeilen;
                for (auto it = zelle.begin(); !it.atEnd(); ++it)
                    if (it.currentBlock().isValid()) zeilen.append(it.currentBlock().text());
                // Sheet columns count from 1, table columns from 0. The paragraphs of the cell
                // share one sheet cell, separated by line feeds.
                Text(s + 1, zeilen.join(u'\n'));
            }
    }

    TExcelBlatt& blatt_;
    // The row written next, counted from 1; after a table it stands on the row below it.
    int zeile_ = 1;
};

} // namespace

Port<bool(const QTextDocument&, const QString&, QString*)> ReportArbeitsmappeSchreiben(
    "ReportArbeitsmappeSchreiben", PortBedarf::Vorgabe,
    [](const QTextDocument& dokument, const QString& pfad, QString* fehler) {
        TExcelMappe mappe;
        mappe.blaetter.emplace_back();
        mappe.blaetter.back().name = QStringLiteral("Report");
        mappe.aktiv = 0;
        // The writer holds a reference into `blaetter`, so no sheet may be added while it runs: a
        // growing vector would move its elements.
        TMappenSchreiber(mappe.blaetter.back()).Rahmen(dokument.rootFrame()->begin());
        QString grund;
        if (ExcelMappeSchreiben(mappe, pfad, grund)) return true;
        if (fehler) *fehler = grund;
        return false;
    });

namespace {

// Keeps the file when nothing failed; otherwise the target stays as it was.
bool Festschreiben(TSichereDatei& datei, QString* fehler) {
    // Writers also come here when opening failed, so that the reason reaches `fehler` in the same
    // way; `fehler` may be null.
    if (datei.Festschreiben()) return true;
    if (fehler) *fehler = datei.Fehler();
    return false;
}

// A paint device of 96 pixels per inch for layouts that do not depend on the screen.
QPaintDevice* Geraet96() {
    // 96 dots per inch are 96 / 0.0254, about 3780 per metre. The image is static because a layout
    // keeps the pointer to its paint device.
    static QImage geraet = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return &geraet;
}

// A font name as an XML attribute can hold it: without the characters XML lacks and without
// quotes and markup characters (the SVG painter writes it unescaped).
QString XmlSchriftname(const QString& name) {
    QString n = XmlZeichenBereinigen(name);
    n.remove(QRegularExpression(QStringLiteral("[\"'<>&\\t\\r\\n]")));
    return n;
}

// A link an exported page may keep: web and mail addresses and places in the page itself;
// local files and scripts are never handed on.
bool ExportLinkErlaubt(const QString& ziel) {
    // "#kapitel" stays a link, while "#a:b" is refused for its colon.
    return ReportLinkErlaubt(ziel) || (ziel.startsWith(u'#') && !ziel.contains(u':'));
}

// Makes a copy of a report fit for the XML-based exports: characters XML lacks leave its
// text (surrogates without their partner become U+FFFD) and its font names, and links
// `ExportLinkErlaubt` refuses lose their target.
void XmlTauglichMachen(QTextDocument& dok) {
    struct Aenderung {
        int position, laenge;
        QString text;
        QTextCharFormat format;
        bool textNeu;
    };
    // Changes are collected first and applied afterwards, because editing the document while
    // walking its fragments would upset the iterators.
    std::vector<Aenderung> aenderungen;
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            QTextCharFormat f = fr.charFormat();
            bool formatNeu = false;
            const QStringList familien = f.fontFamilies().toStringList();
            QStringList sauber;
            for (const QString& name : familien)
                sauber.append(XmlSchriftname(name));
            if (sauber != familien) {
                f.setFontFamilies(sauber);
                formatNeu = true;
            }
            if ((f.isAnchor() || f.hasProperty(QTextFormat::AnchorHref)) &&
                !ExportLinkErlaubt(f.anchorHref())) {
                f.setAnchor(false);
                f.clearProperty(QTextFormat::AnchorHref);
                formatNeu = true;
            }
            // The text of a picture or object is the mark character it hangs on, so it is left
            // alone; only the format of such a fragment may change.
            const bool objekt = f.objectType() != QTextFormat::NoObject || f.isImageFormat();
            const QString text = objekt ? fr.text() : XmlZeichenBereinigen(fr.text());
            const bool textNeu = text != fr.text();
            if (formatNeu || textNeu)
                aenderungen.push_back({fr.position(), fr.length(), text, f, textNeu});
        }
    QTextCursor c(&dok);
    // From back to front, because a cleaned text can be shorter than the one it replaces. If a
    // fragment at position 10 lost a character first, one noted at 40 would already stand at 39.
    for (auto it = aenderungen.rbegin(); it != aenderungen.rend(); ++it) {
        c.setPosition(it->position);
        c.setPosition(it->position + it->laenge, QTextCursor::KeepAnchor);
        if (it->textNeu)
            c.insertText(it->text, it->format);
        else
            c.setCharFormat(it->format);
    }
}

// A copy of the report in which every chart item is a picture of its size, fit for XML.
std::unique_ptr<QTextDocument> BilderKopie(const QTextDocument& dokument) {
    std::unique_ptr<QTextDocument> kopie(dokument.clone());
    // Has to run before the chart positions are collected, since it can shorten the text in front
    // of them.
    XmlTauglichMachen(*kopie);
    struct Grafik {
        int position;
        QTextCharFormat format;
    };
    // Neighbouring items of equal format can form a single fragment, so each of its characters
    // gets an entry of its own.
    std::vector<Grafik> grafiken;
    for (QTextBlock b = kopie->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().objectType() == GrafikObjektTyp)
                for (int i = 0; i < it.fragment().length(); ++i)
                    grafiken.push_back({it.fragment().position() + i, it.fragment().charFormat()});
    QTextCursor c(kopie.get());
    // From back to front again: an item that yields no picture is removed without a replacement,
    // which would shift the positions behind it.
    for (auto it = grafiken.rbegin(); it != grafiken.rend(); ++it) {
        const TReportGrafikZeiger grafik = GrafikVonFormat(it->format);
        const int breite = it->format.intProperty(GrafikBreiteEigenschaft);
        const int hoehe = it->format.intProperty(GrafikHoeheEigenschaft);
        c.setPosition(it->position);
        c.setPosition(it->position + 1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        const QImage bild = grafik && breite > 0 && hoehe > 0
                                ? ReportGrafikBild(*grafik, breite, hoehe, ReportGrafikSchrift())
                                : QImage();
        if (bild.isNull()) continue;
        // The position makes the name unique within this copy. The picture is stored under it as a
        // resource, where DatenAdresse finds it again when the page is written.
        const QString name = QStringLiteral("rvgrafik:%1").arg(it->position);
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "PNG");
        kopie->addResource(QTextDocument::ImageResource, QUrl(name), png);
        QTextImageFormat f;
        f.setName(name);
        f.setWidth(breite);
        f.setHeight(hoehe);
        c.insertImage(f);
    }
    return kopie;
}

} // namespace

// Scales down what is wider than `breite`. The fragments are collected first, then only their
// formats are set; as no character is added or removed, the noted positions stay valid and the
// order of the changes does not matter.
void BilderEinpassen(QTextDocument& dok, qreal breite) {
    struct Bild {
        int position, laenge;
        QTextCharFormat format;
    };
    std::vector<Bild> bilder;
    for (QTextBlock b = dok.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat() || f.objectType() == GrafikObjektTyp)
                bilder.push_back({it.fragment().position(), it.fragment().length(), f});
        }
    QTextCursor c(&dok);
    for (Bild& b : bilder) {
        QTextCharFormat& f = b.format;
        if (f.objectType() == GrafikObjektTyp) {
            // Charts with a percentage above 0 are left as they are.
            if (f.intProperty(GrafikProzentEigenschaft) > 0) continue;
            const QSizeF alt(f.doubleProperty(GrafikBreiteEigenschaft), f.doubleProperty(GrafikHoeheEigenschaft));
            const QSizeF neu = BildEingepasst(alt, breite);
            if (neu == alt) continue;
            f.setProperty(GrafikBreiteEigenschaft, neu.width());
            f.setProperty(GrafikHoeheEigenschaft, neu.height());
        } else {
            QTextImageFormat bild = f.toImageFormat();
            QSizeF alt(bild.width(), bild.height());
            if (!(alt.width() > 0) || !(alt.height() > 0)) {
                // Without a size the picture shows at its pixel size.
                const QVariant r = dok.resource(QTextDocument::ImageResource, QUrl(bild.name()));
                QImage pixel = r.value<QImage>();
                if (pixel.isNull() && r.userType() == QMetaType::QByteArray) pixel.loadFromData(r.toByteArray());
                // A picture that cannot be found or decoded has no size to work with and keeps its
                // format.
                if (pixel.isNull()) continue;
                // A single missing side follows from the pixel ratio: a height of 100 on a picture
                // of 400 × 200 pixels gives a width of 200.
                if (!(alt.width() > 0) && !(alt.height() > 0)) alt = pixel.size();
                else if (!(alt.width() > 0)) alt.setWidth(alt.height() * pixel.width() / pixel.height());
                else alt.setHeight(alt.width() * pixel.height() / pixel.width());
            }
            // A picture of 900 × 600 on a width of 600 is set to 600 × 400; one that already fits
            // is not touched.
            const QSizeF neu = BildEingepasst(alt, breite);
            if (neu == alt) continue;
            bild.setWidth(neu.width());
            bild.setHeight(neu.height());
            f = bild;
        }
        c.setPosition(b.position);
        c.setPosition(b.position + b.laenge, QTextCursor::KeepAnchor);
        c.setCharFormat(f);
    }
}

namespace {

// True for a paragraph that holds only pictures or chart items.
bool NurBilder(const QTextBlock& b) {
    const QString text = b.text();
    // The check for an empty text is needed because all_of is true for an empty range, and a blank
    // paragraph must not pass for a picture.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar z) {
        return z == QChar::ObjectReplacementCharacter;
    });
}

// Top of the first line of a paragraph in the laid-out document.
qreal ZeilenOben(const QTextDocument& dok, const QTextBlock& b, bool letzte) {
    // With `letzte` it is the last line instead. A line's y counts from the top of its paragraph,
    // so the paragraph's top in the document is added; a paragraph without lines gives just that
    // top.
    const qreal oben = dok.documentLayout()->blockBoundingRect(b).top();
    const QTextLayout* l = b.layout();
    if (!l || l->lineCount() == 0) return oben;
    return oben + l->lineAt(letzte ? l->lineCount() - 1 : 0).y();
}

} // namespace

// Keeps a paragraph on the same page as the table or picture directly after it, by starting the
// paragraph on a new page when the two are apart. Any text paragraph in that place counts as a
// heading, whatever its style. It measures the finished layout, so page size and picture sizes
// must be final before the call; without a page height it does nothing.
void KopfMitFolgendem(QTextDocument& dok) {
    const qreal seite = dok.pageSize().height();
    if (!(seite > 0)) return;
    // A line moved to the next page starts there up to the layout's rounding (1/64 pixel).
    const auto seiteVon = [seite](qreal y) { return static_cast<int>(std::floor((y + 0.5) / seite)); };
    // The last paragraph with text, as long as nothing but blank paragraphs has followed it;
    // otherwise invalid.
    QTextBlock kopf;
    for (auto it = dok.rootFrame()->begin(); !it.atEnd(); ++it) {
        QTextBlock folgend;
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
            // A table is measured by its first cell, so only its beginning has to share the page
            // with the heading.
            folgend = t->cellAt(0, 0).firstCursorPosition().block();
        } else if (it.currentBlock().isValid() && NurBilder(it.currentBlock())) {
            folgend = it.currentBlock();
        }
        // Compares the heading's last line with the first line of what follows, since a long
        // heading may itself run over a page end. A paragraph that already has a page break rule
        // keeps it.
        if (kopf.isValid() && folgend.isValid() &&
            kopf.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_Auto &&
            seiteVon(ZeilenOben(dok, kopf, true)) != seiteVon(ZeilenOben(dok, folgend, false))) {
            QTextBlockFormat f;
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            // The break moves the heading and everything below it. Later pairs are therefore
            // measured only after this change, on their new places, which is why the walk goes
            // from top to bottom.
            QTextCursor(kopf).mergeBlockFormat(f);
        }
        // Empty paragraphs (the one Qt keeps before a table) leave the heading in place.
        const QTextBlock b = it.currentFrame() ? QTextBlock() : it.currentBlock();
        if (b.isValid() && b.text().trimmed().isEmpty()) continue;
        kopf = b.isValid() && !NurBilder(b) ? b : QTextBlock();
    }
}

namespace {

// A picture resource as a data address.
QString DatenAdresse(const QTextDocument& dok, const QString& name) {
    // Bytes stored in the document are passed on as they are, while an image value is first
    // encoded as PNG. An empty result tells the callers that the name leads to no picture data.
    const QVariant v = dok.resource(QTextDocument::ImageResource, QUrl(name));
    QByteArray daten;
    if (v.typeId() == QMetaType::QByteArray) {
        daten = v.toByteArray();
    } else if (v.canConvert<QImage>()) {
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        v.value<QImage>().save(&puffer, "PNG");
    }
    if (daten.isEmpty()) return QString();
    const char* art = daten.startsWith("\xFF\xD8") ? "image/jpeg" : "image/png";
    return QStringLiteral("data:%1;base64,").arg(QLatin1String(art)) +
           QString::fromLatin1(daten.toBase64());
}

QString FarbText(const QColor& f) { return f.name(QColor::HexRgb); }

// Without the characters XML 1.0 does not allow and the editor's object and line marks.
QString XmlText(const QString& text) {
    // Line separators are not handled here: a caller that wants line breaks has to split the text
    // at them first, as Absatz does.
    QString t = XmlZeichenBereinigen(text);
    t.remove(QChar(0xFFFC));
    t.remove(u'\n');
    t.remove(u'\r');
    return t;
}

// Writes a document as one XHTML page into a byte array that must outlive the writer. Rahmen,
// Tabelle and Absatz call each other along the document's nesting, and each closes the elements it
// opened, so the tags stay balanced at any depth. Schreiben is meant to be called once per object,
// as it writes the document's start and end.
class TXhtmlSchreiber {
public:
    TXhtmlSchreiber(const QTextDocument& dok, QByteArray& ziel) : dok_(dok), xml_(&ziel) {}

    void Schreiben() {
        // Indenting would put blanks between the spans of a paragraph, and these would show in the
        // text.
        xml_.setAutoFormatting(false);
        xml_.writeStartDocument();
        xml_.writeDTD(QStringLiteral(
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"));
        xml_.writeStartElement(QStringLiteral("html"));
        xml_.writeDefaultNamespace(QStringLiteral("http://www.w3.org/1999/xhtml"));
        xml_.writeStartElement(QStringLiteral("head"));
        xml_.writeEmptyElement(QStringLiteral("meta"));
        xml_.writeAttribute(QStringLiteral("http-equiv"), QStringLiteral("Content-Type"));
        xml_.writeAttribute(QStringLiteral("content"), QStringLiteral("text/html; charset=UTF-8"));
        // XHTML 1.0 demands a title element, so an empty one is written.
        xml_.writeTextElement(QStringLiteral("title"), QString());
        xml_.writeEndElement();
        xml_.writeStartElement(QStringLiteral("body"));
        Rahmen(dok_.rootFrame()->begin());
        xml_.writeEndElement();
        xml_.writeEndElement();
        xml_.writeEndDocument();
    }

private:
    void Rahmen(QTextFrame::iterator it) {
        for (; !it.atEnd(); ++it) {
            if (QTextFrame* f = it.currentFrame()) {
                if (auto* t = qobject_cast<QTextTable*>(f)) Tabelle(*t);
                else Rahmen(f->begin());
            } else if (it.currentBlock().isValid()) {
                Absatz(it.currentBlock());
            }
        }
    }

    void Tabelle(const QTextTable& t) {
        xml_.writeStartElement(QStringLiteral("table"));
        xml_.writeAttribute(QStringLiteral("border"), QStringLiteral("1"));
        xml_.writeAttribute(QStringLiteral("cellspacing"), QStringLiteral("0"));
        for (int r = 0; r < t.rows(); ++r) {
            xml_.writeStartElement(QStringLiteral("tr"));
            for (int s = 0; s < t.columns(); ++s) {
                const QTextTableCell zelle = t.cellAt(r, s);
                // Positions covered by a merged cell get no td; the rowspan and colspan of its top
                // left cell already account for them.
                if (zelle.row() != r || zelle.column() != s) continue;
                xml_.writeStartElement(QStringLiteral("td"));
                if (zelle.rowSpan() > 1)
                    xml_.writeAttribute(QStringLiteral("rowspan"), QString::number(zelle.rowSpan()));
                if (zelle.columnSpan() > 1)
                    xml_.writeAttribute(QStringLiteral("colspan"),
                                        QString::number(zelle.columnSpan()));
                const QBrush hg = zelle.format().background();
                if (hg.style() != Qt::NoBrush)
                    xml_.writeAttribute(QStringLiteral("style"),
                                        QStringLiteral("background-color:") + FarbText(hg.color()));
                // Back to the frame walk, so paragraphs and tables inside the cell are written
                // like those outside.
                Rahmen(zelle.begin());
                xml_.writeEndElement();
            }
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    void Absatz(const QTextBlock& b) {
        // A horizontal rule is stored as an empty paragraph with this property; if it holds text,
        // it is written as a normal paragraph.
        if (b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth) &&
            b.text().isEmpty()) {
            xml_.writeEmptyElement(QStringLiteral("hr"));
            return;
        }
        xml_.writeStartElement(QStringLiteral("p"));
        const Qt::Alignment a = b.blockFormat().alignment();
        // The flags are tested one after the other, and a paragraph without any of the three falls
        // to "left".
        const char* ausrichtung = a & Qt::AlignHCenter ? "center"
                                  : a & Qt::AlignRight ? "right"
                                  : a & Qt::AlignJustify ? "justify"
                                                         : "left";
        xml_.writeAttribute(QStringLiteral("style"), QStringLiteral("margin:0;text-align:") +
                                                         QLatin1String(ausrichtung));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat f = fr.charFormat();
            if (f.isImageFormat()) {
                const QTextImageFormat bild = f.toImageFormat();
                const QString adresse = DatenAdresse(dok_, bild.name());
                // Equal pictures standing side by side can share one fragment, with one character
                // each, so the element is repeated for its length. Without picture data nothing is
                // written.
                for (int i = 0; i < fr.length() && !adresse.isEmpty(); ++i) {
                    xml_.writeEmptyElement(QStringLiteral("img"));
                    xml_.writeAttribute(QStringLiteral("src"), adresse);
                    xml_.writeAttribute(QStringLiteral("alt"), QString());
                    if (bild.width() > 0)
                        xml_.writeAttribute(QStringLiteral("width"), QString::number(qRound(bild.width())));
                    if (bild.height() > 0)
                        xml_.writeAttribute(QStringLiteral("height"),
                                            QString::number(qRound(bild.height())));
                }
                continue;
            }
            // Text whose target is refused is still written, only without the link around it.
            const bool link = f.isAnchor() && ExportLinkErlaubt(f.anchorHref());
            if (link) {
                xml_.writeStartElement(QStringLiteral("a"));
                xml_.writeAttribute(QStringLiteral("href"), XmlText(f.anchorHref()));
            }
            xml_.writeStartElement(QStringLiteral("span"));
            xml_.writeAttribute(QStringLiteral("style"), Stil(f));
            // A line separator is a forced break within the paragraph: "a", separator, "b" becomes
            // a, br, b inside the same span.
            const QStringList zeilen = fr.text().split(QChar(QChar::LineSeparator));
            for (int i = 0; i < zeilen.size(); ++i) {
                if (i > 0) xml_.writeEmptyElement(QStringLiteral("br"));
                xml_.writeCharacters(XmlText(zeilen[i]));
            }
            xml_.writeEndElement();
            if (link) xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    // Builds the style attribute from the properties that are set, so unset ones are left to the
    // reader's defaults. Only the first font family is named; XmlSchriftname takes the quotes out
    // of it, as it is put in single quotes here.
    static QString Stil(const QTextCharFormat& f) {
        QStringList s;
        const QStringList familien = f.fontFamilies().toStringList();
        if (!familien.isEmpty())
            s.append(QStringLiteral("font-family:'") + XmlSchriftname(familien.first()) + u'\'');
        if (f.fontPointSize() > 0) s.append(QStringLiteral("font-size:%1pt").arg(f.fontPointSize()));
        if (f.fontWeight() >= QFont::Bold) s.append(QStringLiteral("font-weight:bold"));
        if (f.fontItalic()) s.append(QStringLiteral("font-style:italic"));
        QStringList linien;
        if (f.fontUnderline()) linien.append(QStringLiteral("underline"));
        if (f.fontStrikeOut()) linien.append(QStringLiteral("line-through"));
        if (f.fontOverline()) linien.append(QStringLiteral("overline"));
        // All lines go into one declaration, because a second text-decoration would override the
        // first.
        if (!linien.isEmpty()) s.append(QStringLiteral("text-decoration:") + linien.join(u' '));
        if (f.foreground().style() != Qt::NoBrush)
            s.append(QStringLiteral("color:") + FarbText(f.foreground().color()));
        if (f.background().style() != Qt::NoBrush)
            s.append(QStringLiteral("background-color:") + FarbText(f.background().color()));
        return s.join(u';');
    }

    const QTextDocument& dok_;
    QXmlStreamWriter xml_;
};

// Writes one file per page: three pages to "bericht.png" give bericht.png, bericht_2.png and
// bericht_3.png. It stops at the first failure, and the pages already finished stay on disk. `art`
// must be one of the picture kinds, since anything unlisted below is encoded as JPEG.
bool BilderSchreiben(const QTextDocument& dokument, const QString& pfad, ReportExportArt art,
                     QString* fehler) {
    const TReportExportAnsicht ansicht(dokument);
    for (int s = 0; s < ansicht.Seiten(); ++s) {
        const QImage bild = ansicht.SeitenBild(s);
        const QString datei = ReportSeitenBildDatei(pfad, s + 1);
        if (art == ReportExportArt::Gif) {
            if (!AlsGifSpeichern(bild, datei)) {
                if (fehler) *fehler = QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(datei);
                return false;
            }
            continue;
        }
        const char* format = art == ReportExportArt::Png    ? "png"
                             : art == ReportExportArt::Tiff ? "tiff"
                             : art == ReportExportArt::Bmp  ? "bmp"
                                                            : "jpeg";
        TSichereDatei ziel(datei);
        if (!ziel.Oeffnen()) return Festschreiben(ziel, fehler);
        // The picture is encoded in memory first: the image libraries give up half-way on a
        // failing device and leave their buffers behind, while the file's own checks name the
        // failure.
        QByteArray daten;
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        QImageWriter schreiber(&puffer, format);
        // The encoder's message is handed to the file object, so an encoding error leaves through
        // Festschreiben like a failed write.
        if (!schreiber.write(bild)) ziel.Scheitern(schreiber.errorString());
        else ziel.write(daten);
        if (!Festschreiben(ziel, fehler)) return false;
    }
    return true;
}

// Draws all pages into a single picture, one below the other. The clone is cleaned before the view
// is built, because the view makes its own copy and would otherwise still hold the characters XML
// lacks.
bool SvgSchreiben(const QTextDocument& dokument, const QString& pfad, QString* fehler) {
    const std::unique_ptr<QTextDocument> kopie(dokument.clone());
    XmlTauglichMachen(*kopie);
    const TReportExportAnsicht ansicht(*kopie);
    const QSizeF seite = TReportExportAnsicht::SeitenGroesse();
    TSichereDatei ziel(pfad);
    if (!ziel.Oeffnen()) return Festschreiben(ziel, fehler);
    {
        // The block ends painter and generator before the file is committed, since the SVG is
        // completed only when painting ends.
        QSvgGenerator svg;
        svg.setOutputDevice(&ziel);
        svg.setResolution(96);
        // An A4 page is about 794 × 1122 units at 96 per inch, so three pages make a drawing about
        // 794 wide and 3367 high.
        const QSize groesse(qCeil(seite.width()), qCeil(seite.height() * ansicht.Seiten()));
        svg.setSize(groesse);
        svg.setViewBox(QRect(QPoint(0, 0), groesse));
        svg.setTitle(XmlText(QFileInfo(pfad).completeBaseName()).toHtmlEscaped());
        QPainter maler(&svg);
        for (int s = 0; s < ansicht.Seiten(); ++s) {
            maler.save();
            maler.translate(0, seite.height() * s);
            ansicht.SeiteMalen(maler, s);
            maler.restore();
        }
    }
    return Festschreiben(ziel, fehler);
}

} // namespace

bool ReportPdfSchreiben(const QTextDocument& dokument, const QString& pfad, QString* fehler) {
    // Unlike the SVG, the PDF needs no cleaned copy first; the view's own clone is enough.
    const TReportExportAnsicht ansicht(dokument);
    TSichereDatei datei(pfad);
    if (!datei.Oeffnen()) return Festschreiben(datei, fehler);
    {
        // As with the SVG, this block must close before the commit: the PDF's closing part is
        // written when painting ends.
        QPdfWriter pdf(&datei);
        pdf.setCreator(QStringLiteral("DUR-MEX"));
        pdf.setResolution(300);
        // The whole page: the export view paints its margins itself.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter maler(&pdf);
        // The view paints in units of 1/96 inch, the PDF has 300 dots per inch, so everything is
        // enlarged by 3.125.
        const qreal faktor = pdf.resolution() / 96.0;
        for (int s = 0; s < ansicht.Seiten(); ++s) {
            // The first page is there as soon as painting starts; a new page before it would leave
            // a blank sheet in front.
            if (s > 0) pdf.newPage();
            maler.save();
            maler.scale(faktor, faktor);
            ansicht.SeiteMalen(maler, s);
            maler.restore();
        }
    }
    return Festschreiben(datei, fehler);
}

// Prepares a clone of the report for painting, and the order matters: paint device, frame margin
// and page size settle the line breaks, then pictures are fitted to the text width, and only then
// can headings be compared with what follows them.
TReportExportAnsicht::TReportExportAnsicht(const QTextDocument& dokument)
    : ansicht_(dokument.clone()) {
    GrafikElementAnmelden(*ansicht_);
    ansicht_->documentLayout()->setPaintDevice(Geraet96());
    QTextFrameFormat rahmen = ansicht_->rootFrame()->frameFormat();
    // The page margin is added while painting, so a margin of the root frame would come on top of
    // it.
    rahmen.setMargin(0);
    ansicht_->rootFrame()->setFrameFormat(rahmen);
    const QSizeF seite = SeitenGroesse();
    // The layout's page is only the area inside the margins; SeiteMalen moves it into place on the
    // full sheet.
    ansicht_->setPageSize(QSizeF(seite.width() - 2 * ReportExportRand,
                                 seite.height() - 2 * ReportExportRand));
    BilderEinpassen(*ansicht_, ansicht_->pageSize().width());
    KopfMitFolgendem(*ansicht_);
}

TReportExportAnsicht::~TReportExportAnsicht() = default;

// Even an empty report has one page, so each paged export writes something.
int TReportExportAnsicht::Seiten() const { return std::max(1, ansicht_->pageCount()); }

QSizeF TReportExportAnsicht::SeitenGroesse() {
    // A4 in inches times 96, about 794 × 1122.
    return QPageSize(QPageSize::A4).size(QPageSize::Inch) * 96.0;
}

// Paints page `seite`, counted from 0, in units of 1/96 inch with the sheet's corner at the
// painter's origin. The painter's state is saved and restored, so the caller's clip and
// transformation survive.
void TReportExportAnsicht::SeiteMalen(QPainter& maler, int seite) const {
    const QSizeF inhalt = ansicht_->pageSize();
    maler.save();
    // The pages lie below each other in one long layout. With a content height of 1000, page 2
    // covers 2000 to 3000 and is moved up by 2000, then in by the margin.
    maler.translate(ReportExportRand, ReportExportRand - inhalt.height() * seite);
    const QRectF ausschnitt(0, inhalt.height() * seite, inhalt.width(), inhalt.height());
    maler.setClipRect(ausschnitt);
    QAbstractTextDocumentLayout::PaintContext kontext;
    // Lines that only touch the page's edge belong to the neighbouring page: without the
    // half pixel a line moved to the next page would be drawn below this one too.
    kontext.clip = ausschnitt.adjusted(0, 0.5, 0, -0.5);
    // Text without a colour of its own takes the palette's text colour, which under a dark desktop
    // theme could be light on the white page.
    kontext.palette.setColor(QPalette::Text, Qt::black);
    ansicht_->documentLayout()->draw(&maler, kontext);
    maler.restore();
}

// `faktor` enlarges the pixels and the dots per metre alike, so the printed size stays the same:
// factor 2 gives about 1588 pixels across at 7560 dots per metre.
QImage TReportExportAnsicht::SeitenBild(int seite, double faktor) const {
    const QSizeF groesse = SeitenGroesse() * faktor;
    QImage bild(qCeil(groesse.width()), qCeil(groesse.height()), QImage::Format_RGB32);
    bild.setDotsPerMeterX(qRound(3780 * faktor));
    bild.setDotsPerMeterY(qRound(3780 * faktor));
    // A new QImage has undefined content, and the page itself paints no background.
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.scale(faktor, faktor);
    SeiteMalen(maler, seite);
    return bild;
}

// Takes Qt's own HTML and exchanges the picture names in it for data addresses, so the page needs
// no files beside it.
QByteArray ReportHtml(const QTextDocument& dokument) {
    const std::unique_ptr<QTextDocument> kopie = BilderKopie(dokument);
    QString html = kopie->toHtml();
    static const QRegularExpression quelle(QStringLiteral("src=\"([^\"]*)\""));
    QString ergebnis;
    // End of the part of `html` already copied; each match adds the text since then and its new
    // address.
    qsizetype bis = 0;
    for (auto it = quelle.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        ergebnis += QStringView(html).mid(bis, m.capturedStart(1) - bis);
        const QString adresse = DatenAdresse(*kopie, m.captured(1));
        // A source for which the copy holds no picture data stays as it was.
        ergebnis += adresse.isEmpty() ? m.captured(1) : adresse;
        bis = m.capturedEnd(1);
    }
    ergebnis += QStringView(html).mid(bis);
    return ergebnis.toUtf8();
}

QByteArray ReportXhtml(const QTextDocument& dokument) {
    const std::unique_ptr<QTextDocument> kopie = BilderKopie(dokument);
    QByteArray xhtml;
    TXhtmlSchreiber(*kopie, xhtml).Schreiben();
    return xhtml;
}

// Writes Windows-1252 text with CR LF line ends. Pictures and charts leave nothing behind, as
// their mark is skipped.
QByteArray ReportText(const QTextDocument& dokument) {
    const QString text = dokument.toPlainText();
    QByteArray bytes;
    // One byte per character plus a sixteenth for the second byte of line ends: 1600 characters
    // reserve 1700 bytes. Longer results still grow as needed.
    bytes.reserve(text.size() + text.size() / 16);
    for (QChar z : text) {
        const char16_t u = z.unicode();
        if (u == 0xFFFC) continue;
        if (u == u'\n' || u == QChar::LineSeparator || u == QChar::ParagraphSeparator) {
            bytes.append("\r\n");
            continue;
        }
        if (u == QChar::Nbsp) {
            bytes.append(' ');
            continue;
        }
        const int b = Windows1252Byte(u);
        // A negative value means that the code page lacks the character, which then becomes a
        // question mark.
        bytes.append(b < 0 ? '?' : char(b));
    }
    return bytes;
}

// Pages count from 1 here, and the first keeps the name the user chose. Page 2 of "a.b.png" is
// "a.b_2.png", because only the last ending is split off; "bericht" without an ending becomes
// "bericht_2".
QString ReportSeitenBildDatei(const QString& pfad, int seite) {
    if (seite <= 1) return pfad;
    const QFileInfo info(pfad);
    const QString endung = info.suffix();
    // The extra 1 is the dot before the ending.
    QString basis = pfad.left(pfad.size() - (endung.isEmpty() ? 0 : endung.size() + 1));
    return basis + QStringLiteral("_%1").arg(seite) +
           (endung.isEmpty() ? QString() : u'.' + endung);
}

bool ReportExportieren(const QTextDocument& dokument, const QString& pfad, ReportExportArt art,
                       QString* fehler) {
    using A = ReportExportArt;
    // There is no default branch, so the compiler can warn when a new export kind has no writer
    // here. HTML, XHTML and text are built completely in memory before their file is touched.
    switch (art) {
    case A::Pdf: return ReportPdfSchreiben(dokument, pfad, fehler);
    case A::Rtf: return RTFDateiSchreiben(dokument, pfad, fehler);
    case A::Html: return DateiSicherSchreiben(pfad, ReportHtml(dokument), fehler);
    case A::Xhtml: return DateiSicherSchreiben(pfad, ReportXhtml(dokument), fehler);
    case A::Svg: return SvgSchreiben(dokument, pfad, fehler);
    case A::Text: return DateiSicherSchreiben(pfad, ReportText(dokument), fehler);
    case A::Excel: return ReportArbeitsmappeSchreiben(dokument, pfad, fehler);
    case A::Png:
    case A::Tiff:
    case A::Bmp:
    case A::Jpeg:
    case A::Gif: return BilderSchreiben(dokument, pfad, art, fehler);
    }
    // Reached only by a value outside the enumeration; `fehler` is then left unset.
    return false;
}
