/*
 * Turns a text document and its style sheet into one RTF byte string, which can also be stored
 * under a path. A single walk over the document's frames writes paragraphs, tables, pictures and
 * charts into a body buffer and registers the fonts, colours and text styles met on the way. RTF
 * wants its tables ahead of the body, so the order of work differs from the order of output: body
 * first, stylesheet second, then the font and colour tables, once nothing can add to them. Lengths
 * in pixels become twips at 15 to the pixel.
 */
#include "rtfschreiber.h"

#include "grafikelement.h"
#include "reportdokument.h"
#include "reporteditorregeln.h"
#include "sicheredatei.h"
#include "stilvorlage.h"
#include "textcodec.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>

namespace {

// Page width and left and right margins of the written file (A4, twips).
constexpr int RtfSeitenBreite = 11906, RtfRand = 900;

constexpr char Hex[] = "0123456789abcdef";

// Numbers handed out by Schrift and FarbeVon are already part of the written text, so their lists
// may only grow at the end; removing or sorting entries would make earlier runs point at the wrong
// font or colour.
class TRTFSchreiber {
public:
    TRTFSchreiber(const QTextDocument& doc, const TRVStyle& stile) : doc_(doc), stile_(stile) {}

    // Meant for one call per object: koerper_ is not cleared, so a second call would write the
    // document twice.
    QByteArray Schreiben() {
        // The designed styles' fonts and colours come first in the tables.
        const int entworfen = std::min(stile_.TextStilAnzahl(), int(EntworfeneTextStile().size()));
        // A sheet shorter than the designed set ends the loop early. Entering the numbers in
        // benutzt_ puts these styles into the stylesheet even when no run uses them.
        for (int i = 0; i < entworfen; ++i) {
            Schrift(stile_.Text(i).schrift.name);
            FarbeVon(stile_.Text(i).schrift.farbe);
            benutzt_.insert(i);
        }
        koerper_.reserve(1 << 20);
        // Must come before the stylesheet is built: this walk fills benutzt_ through
        // StilLaufWorte, and a style entered later would be named by a run but defined nowhere.
        Rahmen(doc_.rootFrame());
        QByteArray stilblatt = "{\\stylesheet";
        for (int i = 0; i < stile_.AbsatzStilAnzahl(); ++i) {
            const TAbsatzStil& a = stile_.Absatz(i);
            stilblatt += "{\\s" + QByteArray::number(i) + Ausrichtung(a.ausrichtung) + ' ';
            Text(stilblatt, a.name.isEmpty() ? QStringLiteral("Normal") : a.name);
            stilblatt += ";}";
        }
        // The designed styles and those the document's runs use (the sheet may hold many more).
        for (const int i : benutzt_) {
            // StilWorte and the hover colour may still register fonts and colours here, so this
            // loop has to finish before the font and colour tables are written.
            const TTextStil& s = stile_.Text(i);
            // The offset must be the same one StilLaufWorte adds, or the \cs numbers of the runs
            // would not match these entries.
            stilblatt += "{\\*\\cs" + QByteArray::number(RTFZeichenStilBasis + i) + "\\additive";
            stilblatt += StilWorte(s);
            if (s.hyperlink || s.hoverFarbe != clNone) {
                // The \* mark lets readers that do not know this private group skip it as a whole.
                stilblatt += "{\\*\\rvlink";
                if (s.hoverFarbe != clNone) stilblatt += "\\rvhover" + QByteArray::number(FarbeVon(s.hoverFarbe));
                stilblatt += '}';
            }
            stilblatt += ' ';
            Text(stilblatt, s.name);
            stilblatt += ";}";
        }
        QByteArray rtf;
        rtf.reserve(koerper_.size() + 4096);
        rtf += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < schriften_.size(); ++i) {
            rtf += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            Text(rtf, schriften_[i]);
            rtf += ";}";
        }
        // The bare semicolon is entry 0, the automatic colour, which is why FarbeVon counts from
        // 1.
        rtf += "}\n{\\colortbl;";
        for (const QRgb f : std::as_const(farben_))
            rtf += "\\red" + QByteArray::number(qRed(f)) + "\\green" + QByteArray::number(qGreen(f)) +
                   "\\blue" + QByteArray::number(qBlue(f)) + ';';
        rtf += "}\n" + stilblatt + "}\n{\\*\\generator DUR-MEX;}\n";
        rtf += "\\paperw" + QByteArray::number(RtfSeitenBreite) + "\\paperh16838\\margl" +
               QByteArray::number(RtfRand) + "\\margr" + QByteArray::number(RtfRand) +
               "\\margt900\\margb900\n";
        rtf += koerper_;
        rtf += "}\n";
        return rtf;
    }

private:
    int Schrift(const QString& name) {
        const QString n = name.isEmpty() ? QStringLiteral("Tahoma") : name;
        // The current list length is offered as the number and kept only for a new name: with two
        // fonts known, a third gets 2, while a repeated name returns its old number.
        const auto [it, neu] = schriftNummern_.try_emplace(n, int(schriften_.size()));
        if (neu) schriften_.append(n);
        return it->second;
    }
    int FarbeVon(const QColor& f) {
        // Alpha is cut off, so colours differing only in opacity share one entry.
        const QRgb rgb = f.rgb() & 0xFFFFFF;
        const auto [it, neu] = farbNummern_.try_emplace(rgb, int(farben_.size()) + 1);
        if (neu) farben_.append(rgb);
        return it->second;
    }
    // Colour-table index; 0 (automatic) for the window text colour and the default.
    int FarbeVon(TColor f) {
        // clNone also ends up as 0, so callers that must tell "no colour" from "automatic" test
        // for clNone before they call.
        if (f == clWindowText || f == clDefault || f == clNone) return 0;
        return FarbeVon(TColorAlsQColor(f));
    }

    static QByteArray Ausrichtung(Qt::Alignment a) {
        if (a & Qt::AlignHCenter) return "\\qc";
        if (a & Qt::AlignRight) return "\\qr";
        if (a & Qt::AlignJustify) return "\\qj";
        return "\\ql";
    }

    QByteArray StilWorte(const TTextStil& s) {
        // \fs counts half points: size 8 becomes \fs16. Sizes of zero or below are written as 1
        // point, \fs2.
        QByteArray w = "\\f" + QByteArray::number(Schrift(s.schrift.name)) + "\\fs" +
                       QByteArray::number(qMax(1, s.schrift.groesse) * 2);
        if (s.schrift.fett) w += "\\b";
        if (s.schrift.kursiv) w += "\\i";
        if (s.schrift.unterstrichen) w += "\\ul";
        if (s.schrift.durchgestrichen) w += "\\strike";
        w += "\\cf" + QByteArray::number(FarbeVon(s.schrift.farbe));
        if (s.unterstrichFarbe != clNone)
            w += "\\ulc" + QByteArray::number(FarbeVon(s.unterstrichFarbe));
        return w;
    }

    // Control words of a run: its style and the look that style gives, and raised or lowered.
    QByteArray LaufWorte(const QTextCharFormat& f) {
        const QTextCharFormat::VerticalAlignment lage = f.verticalAlignment();
        const QByteArray hoch = lage == QTextCharFormat::AlignSuperScript ? QByteArray("\\super")
                                : lage == QTextCharFormat::AlignSubScript ? QByteArray("\\sub")
                                                                           : QByteArray();
        // StilWorte writes no vertical position, so it is taken from the run's own format and
        // added behind the style's words.
        return StilLaufWorte(f) + hoch;
    }

    QByteArray StilLaufWorte(const QTextCharFormat& f) {
        if (f.hasProperty(TextStilEigenschaft)) {
            int nr = f.intProperty(TextStilEigenschaft);
            // A number outside the sheet falls back to style 0, so the sheet must hold at least
            // one text style.
            if (nr < 0 || nr >= stile_.TextStilAnzahl()) nr = 0;
            benutzt_.insert(nr);
            // The look is spelled out besides the style number because \cs only names a style; a
            // reader does not have to apply its look from the stylesheet.
            return "\\cs" + QByteArray::number(RTFZeichenStilBasis + nr) + StilWorte(stile_.Text(nr));
        }
        // A run without style number (pasted text): its own look.
        TTextStil s;
        // Only the first family is used; without one the name stays empty and Schrift puts Tahoma
        // in its place.
        s.schrift.name = f.fontFamilies().toStringList().value(0);
        s.schrift.groesse = f.fontPointSize() > 0 ? qRound(f.fontPointSize()) : 8;
        s.schrift.fett = f.fontWeight() >= QFont::Bold;
        s.schrift.kursiv = f.fontItalic();
        s.schrift.unterstrichen = f.fontUnderline();
        s.schrift.durchgestrichen = f.fontStrikeOut();
        s.schrift.farbe = f.foreground().style() == Qt::NoBrush
                              ? clWindowText
                              : QColorAlsTColor(f.foreground().color());
        return StilWorte(s);
    }

    // Text with RTF escapes: Windows-1252 as \'xx, other characters as \uN?.
    static void Text(QByteArray& aus, const QString& text) {
        const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
        const char16_t* ende = p + text.size();
        for (; p < ende; ++p) {
            const char16_t c = *p;
            switch (c) {
            case u'\\': aus += "\\\\"; continue;
            case u'{': aus += "\\{"; continue;
            case u'}': aus += "\\}"; continue;
            case u'\t': aus += "\\tab "; continue;
            case 0x2028: aus += "\\line "; continue;
            case 0x00A0: aus += "\\~"; continue;
            default: break;
            }
            // Control characters not handled above, line feeds among them, are dropped.
            if (c < 0x20) continue;
            if (c < 0x80) {
                aus += char(c);
                continue;
            }
            const int b = Windows1252Byte(c);
            // A negative result means the code page has no byte for the character. U+00E4 gives
            // 0xE4 and is written as \'e4.
            if (b >= 0) {
                aus += "\\'";
                aus += Hex[b >> 4];
                aus += Hex[b & 15];
            } else {
                aus += "\\u" + QByteArray::number(static_cast<int16_t>(c)) + '?';
            }
        }
    }

    void Rahmen(const QTextFrame* rahmen) {
        for (auto it = rahmen->begin(); !it.atEnd(); ++it) {
            // Tables are tested first because a QTextTable is a frame too; the branch below would
            // walk it as a plain frame and lose its rows and cells.
            if (const auto* t = qobject_cast<const QTextTable*>(it.currentFrame())) {
                Tabelle(t);
                continue;
            }
            if (it.currentFrame()) {
                Rahmen(it.currentFrame());
                continue;
            }
            const QTextBlock b = it.currentBlock();
            // The empty paragraphs Qt keeps around tables and in a new document are not the
            // report's own (they carry no paragraph style).
            if (b.length() <= 1 && !b.blockFormat().hasProperty(AbsatzStilEigenschaft)) continue;
            Absatz(b, false);
            // The paragraph end is written here and not in Absatz, because the last paragraph of a
            // table cell is closed by \cell instead.
            koerper_ += "\\par\n";
        }
    }

    void Absatz(const QTextBlock& b, bool inTabelle) {
        const QTextBlockFormat bf = b.blockFormat();
        // \pard and \plain clear what the previous paragraph left behind. \intbl has to follow
        // them, since \pard would reset it.
        koerper_ += "\\pard\\plain";
        if (inTabelle) koerper_ += "\\intbl";
        // A block without the property yields 0 and so names the first paragraph style.
        const int absatz = bf.intProperty(AbsatzStilEigenschaft);
        koerper_ += "\\s" + QByteArray::number(absatz) + Ausrichtung(bf.alignment());
        if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) koerper_ += "\\pagebb";
        // A horizontal rule has no text of its own and becomes the bottom border of its paragraph.
        // Width 2 gives \brdrw30; without stored properties it is 1 wide and black.
        if (bf.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            const int breite = bf.hasProperty(RegelBreiteEigenschaft) ? bf.intProperty(RegelBreiteEigenschaft) : 1;
            const TColor farbe = bf.hasProperty(RegelFarbeEigenschaft)
                                     ? static_cast<TColor>(bf.property(RegelFarbeEigenschaft).toLongLong())
                                     : clBlack;
            koerper_ += "\\brdrb\\brdrs\\brdrw" + QByteArray::number(breite * 15) + "\\brdrcf" +
                       QByteArray::number(FarbeVon(farbe));
        }
        koerper_ += ' ';
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            if (f.isImageFormat()) {
                // Neighbouring pictures with equal formats share one fragment, with one
                // placeholder character each, so its length is the number of pictures to write.
                const int bilder = frag.length();
                for (int i = 0; i < bilder; ++i)
                    Bild(f.toImageFormat());
                continue;
            }
            if (f.objectType() == GrafikObjektTyp) {
                Grafik(f);
                continue;
            }
            const bool link = f.isAnchor() && !f.anchorHref().isEmpty();
            if (link) {
                koerper_ += "{\\field{\\*\\fldinst{HYPERLINK \"";
                // Quotes are removed because the address stands between quotes in the field
                // instruction and would end early at one of its own.
                Text(koerper_, QString(f.anchorHref()).remove(u'"'));
                koerper_ += "\"}}{\\fldrslt";
            }
            // The space ends the last control word. Without it the text "23" after \cf1 would be
            // read as colour 123.
            koerper_ += '{' + LaufWorte(f) + ' ';
            Text(koerper_, frag.text());
            koerper_ += '}';
            if (link) koerper_ += "}}";
        }
        // The paragraph mark carries the paragraph's own text style (kept for empty lines).
        koerper_ += LaufWorte(b.charFormat());
    }

    void Tabelle(const QTextTable* t) {
        const QTextTableFormat tf = t->format();
        const int spalten = t->columns();
        const QList<QTextLength> vorgaben = tf.columnWidthConstraints();
        const qreal gesamt = tf.width().type() == QTextLength::FixedLength ? tf.width().rawValue() : 600;
        // \cellx takes the right edge of a cell, not its width, so the widths are summed up. Three
        // columns without fixed widths in a 600 pixel table get 200 pixels each and the edges
        // 3000, 6000 and 9000.
        std::vector<int> rechts(static_cast<size_t>(spalten), 0);
        int x = 0;
        for (int s = 0; s < spalten; ++s) {
            qreal b = gesamt / spalten;
            if (s < vorgaben.size() && vorgaben[s].type() == QTextLength::FixedLength)
                b = vorgaben[s].rawValue();
            x += qRound(b * 15);
            rechts[size_t(s)] = x;
        }
        const int rand = FarbeVon(QColorAlsTColor(tf.borderBrush().color()));
        for (int z = 0; z < t->rows(); ++z) {
            koerper_ += "\\trowd\\trgaph30\\trleft0";
            for (int s = 0; s < spalten; ++s) {
                // For a position inside a merged cell cellAt returns the merged cell, so its
                // background is repeated over the whole area it covers.
                const QTextTableCellFormat cf = t->cellAt(z, s).format().toTableCellFormat();
                if (cf.background().style() != Qt::NoBrush)
                    koerper_ += "\\clcbpat" + QByteArray::number(FarbeVon(cf.background().color()));
                for (const char* seite : {"t", "l", "b", "r"})
                    koerper_ += QByteArray("\\clbrdr") + seite + "\\brdrs\\brdrw15\\brdrcf" +
                               QByteArray::number(rand);
                // \cellx closes the definition of one cell, so shading and borders must be written
                // before it.
                koerper_ += "\\cellx" + QByteArray::number(rechts[size_t(s)]);
            }
            koerper_ += '\n';
            for (int s = 0; s < spalten; ++s) {
                const QTextTableCell zelle = t->cellAt(z, s);
                // Only the top left position of a merged cell writes the content. The others still
                // need an empty \cell, since each row must have as many \cell as \cellx. A cell
                // over columns 0 and 1 writes its text at 0 and an empty cell at 1.
                if (zelle.row() != z || zelle.column() != s) {
                    koerper_ += "\\pard\\intbl\\cell\n"; // covered by a merged cell
                    continue;
                }
                bool erster = true;
                for (auto it = zelle.begin(); !it.atEnd(); ++it) {
                    if (it.currentFrame()) continue; // nested tables are not written
                    // \par goes only between paragraphs; one after the last would add an empty
                    // line to the cell.
                    if (!erster) koerper_ += "\\par\n";
                    erster = false;
                    Absatz(it.currentBlock(), true);
                }
                koerper_ += "\\cell\n";
            }
            koerper_ += "\\row\n";
        }
    }

    void BildDaten(const QByteArray& daten, bool jpeg, QSize pixel, qreal breite, qreal hoehe) {
        // A picture wider than the text is scaled down to the text width (15 twips a pixel).
        const QSizeF ziel = BildEingepasst(QSizeF(breite, hoehe), (RtfSeitenBreite - 2 * RtfRand) / 15.0);
        breite = ziel.width();
        hoehe = ziel.height();
        koerper_ += jpeg ? "{\\pict\\jpegblip" : "{\\pict\\pngblip";
        // \picw and \pich give the pixels of the stored picture, the goal values the shown size in
        // twips: 400 pixels become 6000. The scaling above therefore changes only the display, not
        // the data.
        koerper_ += "\\picw" + QByteArray::number(pixel.width()) + "\\pich" +
                   QByteArray::number(pixel.height()) + "\\picwgoal" +
                   QByteArray::number(qRound(breite * 15)) + "\\pichgoal" +
                   QByteArray::number(qRound(hoehe * 15)) + '\n';
        const qsizetype start = koerper_.size();
        const qsizetype n = daten.size();
        // Room for two digits a byte, a line break after every 64 bytes and one spare: 130 bytes
        // reserve 263 places and fill 262. The resize after the loop cuts off the rest.
        koerper_.resize(start + 2 * n + n / 64 + 1);
        // Taken only after the resize, which may move the buffer.
        char* z = koerper_.data() + start;
        const auto* q = reinterpret_cast<const unsigned char*>(daten.constData());
        for (qsizetype i = 0; i < n; ++i) {
            *z++ = Hex[q[i] >> 4];
            *z++ = Hex[q[i] & 15];
            if ((i & 63) == 63) *z++ = '\n';
        }
        koerper_.resize(z - koerper_.data());
        koerper_ += "}";
    }

    static QByteArray PngVon(const QImage& bild) {
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "PNG");
        return png;
    }

    void Bild(const QTextImageFormat& f) {
        const QVariant r = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
        QByteArray daten;
        QSize pixel;
        bool jpeg = false;
        if (r.userType() == QMetaType::QByteArray) {
            daten = r.toByteArray();
            QBuffer puffer(&daten);
            QImageReader leser(&puffer);
            pixel = leser.size();
            jpeg = daten.startsWith("\xFF\xD8");
            // PNG and JPEG bytes go out unchanged, without loss from encoding again. Clearing any
            // other format sends it through the decoding branch below, which writes it as PNG.
            if (!daten.startsWith("\x89PNG") && !jpeg) daten.clear();
        }
        if (daten.isEmpty()) {
            QImage bild = r.value<QImage>();
            if (bild.isNull() && r.userType() == QMetaType::QByteArray) bild.loadFromData(r.toByteArray());
            // A picture that cannot be decoded becomes one transparent pixel; if the format has a
            // size, it is stretched to that, so the text around it keeps its place.
            if (bild.isNull()) {
                bild = QImage(1, 1, QImage::Format_ARGB32);
                bild.fill(Qt::transparent);
            }
            daten = PngVon(bild);
            pixel = bild.size();
            jpeg = false;
        }
        // A width or height missing from the format is replaced by the pixel size, each side on
        // its own.
        const qreal breite = f.width() > 0 ? f.width() : pixel.width();
        const qreal hoehe = f.height() > 0 ? f.height() : pixel.height();
        BildDaten(daten, jpeg, pixel, breite, hoehe);
    }

    // A chart item becomes the picture of its chart at its size.
    void Grafik(const QTextCharFormat& f) {
        const int breite = qMax(1, qRound(f.doubleProperty(GrafikBreiteEigenschaft)));
        const int hoehe = qMax(1, qRound(f.doubleProperty(GrafikHoeheEigenschaft)));
        QImage bild;
        if (const TReportGrafikZeiger g = GrafikVonFormat(f)) bild = ReportGrafikBild(*g, breite, hoehe, ReportGrafikSchrift());
        // Without a chart or a drawn picture, a white area of the same size keeps the space.
        if (bild.isNull()) {
            bild = QImage(breite, hoehe, QImage::Format_RGB32);
            bild.fill(Qt::white);
        }
        BildDaten(PngVon(bild), false, bild.size(), breite, hoehe);
    }

    // Both are references, so document and style sheet must outlive the writer.
    const QTextDocument& doc_;
    const TRVStyle& stile_;
    QByteArray koerper_;
    QStringList schriften_;
    // The colour at position i has the number i + 1 in the text.
    QList<QRgb> farben_;
    std::unordered_map<QString, int> schriftNummern_; // font-table index by name
    std::unordered_map<QRgb, int> farbNummern_;       // colour-table index by colour
    std::set<int> benutzt_;                           // text styles written into the sheet
};

} // namespace

QByteArray RTFSchreiben(const QTextDocument& dokument, const TRVStyle& stile) {
    return TRTFSchreiber(dokument, stile).Schreiben();
}

bool RTFDateiSchreiben(const QTextDocument& dokument, const QString& pfad, QString* fehler) {
    // The style numbers stored in the document are looked up in ReportStile(), so it must have
    // been built with that sheet. The whole text is ready in memory before the file function is
    // called.
    return DateiSicherSchreiben(pfad, RTFSchreiben(dokument, ReportStile()), fehler);
}
