/*
 * Builds a report by appending blocks at the end of a QTextDocument, independent of the caret that
 * RVAnfang and RVEnde move. Most text passes through RVAddNL, which looks up paragraph and
 * character formats by number in the shared style sheet and marks the document changed; headings,
 * values and bullets are sequences of such calls. Tables are created empty and shaded first, then
 * filled from a head record plus global row texts or a number matrix. Charts and pictures are
 * stored as named document resources and inserted as images that refer to them.
 */
#include "reporttext.h"

#include "aktionsmodul.h"
#include "analyseobjekte.h"
#include "datenbasis.h"
#include "ergebnistexte.h"
#include "fortschritt.h"
#include "grafikelement.h"
#include "grafrec.h"
#include "meldung.h"
#include "modellvorgaben.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "reportdokument.h"
#include "stichprobenliste.h"
#include "stilvorlage.h"
#include "stringtabelle.h"
#include "textbereinigung.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "werkzeuge.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <vector>

int ReportTabellenBreite = 600;
int ReportSpaltenBreite = 90;
int ReportSpaltenEinheit = 40;
QString HerstellerName = QStringLiteral("KXV Orlenz");
QString HerstellerWebadresse;

Port<void(const QString&)> ReportFehlerMeldung("ReportFehlerMeldung", PortBedarf::Vorgabe,
                                               [](const QString& text) { Meldung(text, 1); });

// Starts from the fixed base sizes rather than the current values, so a second call does not scale
// twice.
void ReportTabellenMasseSkalieren() {
    ReportTabellenBreite = SkaliertAufrunden(600);
    ReportSpaltenBreite = SkaliertAufrunden(90);
    ReportSpaltenEinheit = SkaliertAufrunden(40);
}

namespace {

// Line breaks become line separators of one paragraph; other control characters (but tabs)
// and the object mark are dropped, so outside text never turns into structure.
QString ZeilenText(const QString& text) {
    QString t;
    t.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            // A CR LF pair counts as one break: the extra step skips the LF, so "a\r\nb" gives one
            // separator and not two.
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            t += QChar::LineSeparator;
        } else if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            // Qt's insertText would start a new paragraph at a line feed or paragraph separator,
            // and that paragraph would escape the style chosen by the caller; a line separator
            // stays inside the current one.
            t += QChar::LineSeparator;
        } else if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::ObjectReplacementCharacter ||
                   c.unicode() == 0x7f) {
            continue;
        } else {
            t += c;
        }
    }
    return t;
}

// True for the empty paragraph a document keeps at its end (never written by the builder).
bool IstPlatzhalter(const QTextCursor& c) {
    // The block length includes its separator, so 1 means empty. An intended blank line is just as
    // short; only the style number in its block format tells it apart, so this relies on the style
    // sheet's paragraph formats carrying that property. The table test keeps an empty cell from
    // being taken for the placeholder.
    const QTextBlock b = c.block();
    return b.length() <= 1 && !b.blockFormat().hasProperty(AbsatzStilEigenschaft) &&
           !c.currentTable();
}

QTextCursor EndCursor(TReportDokument& dok) {
    QTextCursor c(&dok.Dokument());
    c.movePosition(QTextCursor::End);
    return c;
}

// Starts a new paragraph of style `absatz` at the end (the placeholder paragraph is used).
void NeuerAbsatz(QTextCursor& c, int absatz, int stil) {
    const QTextBlockFormat bf = ReportStile().Absatzformat(absatz);
    const QTextCharFormat cf = ReportStile().Zeichenformat(stil);
    if (IstPlatzhalter(c)) {
        // Reusing the placeholder keeps a new report from starting with an unwanted empty line,
        // and likewise the text that follows a table.
        c.setBlockFormat(bf);
        c.setBlockCharFormat(cf);
    } else {
        c.insertBlock(bf, cf);
    }
}

QString UrlName(const QString& titel) {
    return QStringLiteral("rvbild:") + QString::fromLatin1(QUrl::toPercentEncoding(titel));
}

// A second resource under the same name would replace the first, and the older picture would then
// show the new content. So a counter is added until the name is free: a second "Plot" becomes
// "Plot (2)", a third "Plot (3)", each percent-encoded after the prefix.
QString FreierBildName(QTextDocument& doc, const QString& wunsch) {
    const QString basis = wunsch.isEmpty() ? QStringLiteral("Bild") : wunsch;
    QString name = UrlName(basis);
    for (int n = 2; doc.resource(QTextDocument::ImageResource, QUrl(name)).isValid(); ++n)
        name = UrlName(basis + QStringLiteral(" (%1)").arg(n));
    return name;
}

// Cell text: trimmed of blanks, tabs and NUL at both ends, every tab removed.
QString ReportZellText(QString text) {
    TextTrimmen(text);
    text.remove(u'\t');
    return text;
}

void ReportZelleSchreiben(QTextTable* t, int zeile, int spalte, const QStringList& absaetze, int stil) {
    QTextCursor c = t->cellAt(zeile, spalte).firstCursorPosition();
    const QTextCharFormat cf = ReportStile().Zeichenformat(stil);
    c.setBlockFormat(ReportStile().Absatzformat(0));
    // The cell's own format (its shading) lives in the first paragraph's format: merge only.
    c.mergeBlockCharFormat(cf);
    // The first entry uses the paragraph the cell already has; each further one gets its own, so
    // an empty list adds formats but no text.
    for (qsizetype i = 0; i < absaetze.size(); ++i) {
        if (i > 0) c.insertBlock(ReportStile().Absatzformat(0), cf);
        c.insertText(ZeilenText(absaetze[i]), cf);
    }
}

void ReportZelleSchreiben(QTextTable* t, int zeile, int spalte, const QString& text, int stil) {
    ReportZelleSchreiben(t, zeile, spalte, QStringList{text}, stil);
}

void Aufzaehlung(TReportDokument& dok, QString text, int stil) {
    if (!text.isEmpty()) {
        // Only the first CR LF pair is removed, wherever it stands. A later one reaches ZeilenText
        // and breaks the line within the bullet: "a\r\nb\r\nc" shows as "ab" and, below it, "c".
        const qsizetype i = text.indexOf(QStringLiteral("\r\n"));
        if (i >= 0) text.remove(i, 2);
        RVAddNL(dok, QStringLiteral(" \u2022") + text, stil, 0);
    }
    RVFormatieren(dok);
}

// Shared by RVTabelleAnlegen and RVAddTabelle, so that the latter can tell before writing its
// caption whether the table will be refused for its size.
bool TabelleAnlegbar(int zeilen, int spalten) {
    return zeilen >= 1 && spalten >= 1 && spalten <= 64 && zeilen <= 100000;
}

} // namespace

void RVAddNL(TReportDokument& dok, const QString& text, int stil, int absatz) {
    QTextCursor c = EndCursor(dok);
    // With a negative number the text joins whatever paragraph is last, so a label has to be
    // appended directly before its value.
    if (absatz >= 0) NeuerAbsatz(c, absatz, stil);
    c.insertText(ZeilenText(text), ReportStile().Zeichenformat(stil));
    dok.Geaendert = true;
}

void RVFormatieren(TReportDokument& dok) {
    // Only counts the request; no layout is done here.
    ++dok.Formatierungen;
}

void RVLeeren(TReportDokument& dok) {
    RVFormatieren(dok);
    dok.Dokument().clear();
    // The caret is set up anew on the emptied document, so it stands at position 0 without an old
    // selection.
    dok.Caret() = QTextCursor(&dok.Dokument());
    RVFormatieren(dok);
}

void RVAnfang(TReportDokument& dok) {
    RVFormatieren(dok);
    dok.Caret().movePosition(QTextCursor::Start);
    RVFormatieren(dok);
}

void RVEnde(TReportDokument& dok) {
    RVFormatieren(dok);
    dok.Caret().movePosition(QTextCursor::End);
}

void RVAddLeerzeile(TReportDokument& dok) {
    RVAddNL(dok, QString(), TextStil::Normal, 0);
    RVFormatieren(dok);
}

void RVAddAufzaehlung(TReportDokument& dok, const QString& text) {
    Aufzaehlung(dok, text, TextStil::Normal);
}

void RVAddFehlerzeile(TReportDokument& dok, const QString& text) {
    Aufzaehlung(dok, text, TextStil::ErrorText);
}

void RVAddWert(TReportDokument& dok, const QString& label, const QString& wert) {
    RVAddNL(dok, label, TextStil::Heading, 0);
    if (!wert.isEmpty()) RVAddNL(dok, wert, TextStil::Subheading, -1);
}

void RVAddStichprobe(TReportDokument& dok, Integer n) {
    QString label = QStringLiteral("Stichprobe ");
    if (n > 0) label += u' ' + QString::number(n);
    RVAddWert(dok, label, QString());
}

void RVAddModellvorgaben(TReportDokument& dok) {
    RVAddNL(dok, QStringLiteral("Verschiedene Modellvorgaben"), TextStil::Subheading, 0);
    RVFormatieren(dok);
}

void RVAddKonfidenzniveau(TReportDokument& dok) {
    // Without analysis presets the level is reported as 0 instead of reading through a null
    // pointer.
    const Extended niveau = AnalyseVorgabe ? AnalyseVorgabe->fSicherVor : 0;
    RVAddWert(dok, QStringLiteral("Vorgegebenes Konfidenzniveau: "), GleitTextAllgemein(niveau));
}

void RVAddAnalysevorgaben(TReportDokument& dok, bool mitGrenzen) {
    RVAddNL(dok, AktuellerModellwahlText(), TextStil::Subheading, 0);
    RVAddWert(dok, QStringLiteral("Vorgegebene Genauigkeit (Nachkommastellen): "),
              QString::number(DezZahl));
    if (mitGrenzen) {
        RVAddWert(dok, QStringLiteral("Vorgegebenes Signifikanzniveau: "),
                  GleitTextAllgemein(ModellAuswahl.IrtumsWktVorgabe));
        RVAddWert(dok, QStringLiteral("LD-Minimum für Vergleich: "),
                  GleitTextAllgemein(ModellAuswahl.LDMinVorgabe));
        RVAddWert(dok, QStringLiteral("LD-Maximum für Vergleich: "),
                  GleitTextAllgemein(ModellAuswahl.LDMaxVorgabe));
    }
    RVFormatieren(dok);
}

void RVAddAnalyseoptionen(TReportDokument& dok, bool mitTest) {
    RVAddNL(dok, QStringLiteral("Analyseoptionen: "), TextStil::Heading, 0);
    RVAddAufzaehlung(dok, ErgebnisBezeichnung(-2, mitTest));
    RVAddAufzaehlung(dok, ErgebnisBezeichnung(-3, mitTest));
    RVAddAufzaehlung(dok, ErgebnisBezeichnung(mitTest ? -4 : -8, mitTest));
    RVFormatieren(dok);
}

void RVAddVersuchsplanung(const TAnalyseVorgabe& vorgabe, TReportDokument& dok) {
    RVAddNL(dok, QStringLiteral("Vorgaben für Versuchsplanung"), TextStil::Heading, 0);
    RVAddAufzaehlung(dok, QStringLiteral("N = Anzahl Prüfplätze: ") + QString::number(vorgabe.fPPAnz));
    RVAddAufzaehlung(dok, QStringLiteral("T = Beobachtungsdauer  (Abbruchpunkt): ") +
                              GleitTextAllgemein(vorgabe.fPPZeit));
    RVAddAufzaehlung(dok, QStringLiteral("r = Anzahl Ausfälle: ") + QString::number(vorgabe.fPPAus));
}

bool RVAddFehlermeldung(TReportDokument& dok) {
    // The status is copied once, so the check, the number and the description all refer to the
    // same code. It is not reset here.
    const Integer code = RechenStatus;
    // Both conditions must hold: a code above 103 writes the block even if StatusCodeZulaessig
    // accepts it, and a lower code writes it when that function refuses.
    if (code <= 103 && StatusCodeZulaessig(code)) return true;
    RVAddNL(dok, QStringLiteral("Fehlermeldungen: "), TextStil::Heading, 0);
    RVAddAufzaehlung(dok, QStringLiteral("Fehlernummer: ") + QString::number(code));
    RVAddAufzaehlung(dok, QStringLiteral("Fehlerbeschreibung: ") + StatusText(code));
    RVFormatieren(dok);
    return false;
}

int RVLinkStil(TReportDokument& dok) {
    QTextCursor c = EndCursor(dok);
    // The base is the style at the end of the document. A character format without a style number
    // yields 0, so a link in an empty document derives from style 0.
    const int aktuell = c.charFormat().intProperty(TextStilEigenschaft);
    TTextStil stil = ReportStile().Text(aktuell);
    stil.name.clear();
    stil.hyperlink = true;
    stil.schrift.unterstrichen = true;
    stil.hoverFarbe = ReportAkzentfarbe();
    return ReportStile().TextSuchenOderAnhaengen(stil);
}

void RVAddLink(TReportDokument& dok, const QString& text, const QString& ziel) {
    QString sichtbar = text;
    sichtbar.remove(u'\r');
    sichtbar.remove(u'\n');
    // Determined before any paragraph is started, because the link style derives from the text
    // that precedes the link.
    const int stil = RVLinkStil(dok);
    QTextCharFormat f = ReportStile().Zeichenformat(stil);
    f.setAnchor(true);
    f.setAnchorHref(ziel);
    QTextCursor c = EndCursor(dok);
    // Only the placeholder gets a paragraph format here; otherwise the link continues the last
    // line, so text before it stays on the same line.
    if (IstPlatzhalter(c)) NeuerAbsatz(c, 0, stil);
    c.insertText(ZeilenText(sichtbar), f);
    dok.Geaendert = true;
}

void RVAddRegel(TReportDokument& dok) {
    QTextCursor c = EndCursor(dok);
    NeuerAbsatz(c, 0, TextStil::Normal);
    // The format is read back after NeuerAbsatz and extended, since setBlockFormat replaces the
    // whole format and would otherwise lose the paragraph style. Qt's ruler property makes the
    // empty paragraph a rule; colour and width travel as additional properties of this program.
    QTextBlockFormat bf = c.blockFormat();
    bf.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                   QTextLength(QTextLength::PercentageLength, 100));
    bf.setProperty(RegelFarbeEigenschaft, static_cast<qlonglong>(ReportAkzentfarbe()));
    bf.setProperty(RegelBreiteEigenschaft, 3);
    c.setBlockFormat(bf);
    dok.Geaendert = true;
}

void RVUeberschriftBlock(TReportDokument& dok, const QString& text, Integer nummer,
                         const QString& untertitel) {
    const QTextDocument& doc = dok.Dokument();
    // Has to be evaluated before the first append, as the rule below already adds to the document.
    // A picture is one object replacement character in the raw text, so a single paragraph holding
    // just a picture does not count as empty. Later headings find several paragraphs, and the
    // maker's line is not repeated.
    const bool leer =
        doc.blockCount() <= 1 && !doc.toRawText().contains(QChar::ObjectReplacementCharacter);
    if (leer) {
        if (HerstellerWebadresse.isEmpty())
            RVAddNL(dok, HerstellerName, TextStil::Normal, 0);
        else
            RVAddLink(dok, HerstellerName + QStringLiteral(" (") + HerstellerWebadresse + u')',
                      HerstellerWebadresse);
    }
    RVAddRegel(dok);
    RVAddNL(dok, DruckKopfzeile(false), TextStil::Heading, 0);
    RVAddNL(dok, BenutzerAngabenText(), TextStil::Subheading, 0);
    RVAddNL(dok, text, TextStil::Ueberschrift, 0);
    // Style 1 on the heading's own line: paragraph -1 continues it, so number 12 follows the
    // heading as " (LNR: 12)". Zero and negative numbers are left out.
    if (nummer > 0)
        RVAddNL(dok, QStringLiteral(" (LNR: ") + QString::number(nummer) + u')', TextStil::Heading,
                -1);
    RVAddRegel(dok);
    if (!untertitel.isEmpty()) {
        RVAddNL(dok, QStringLiteral(" "), TextStil::Heading, 0);
        RVAddNL(dok, untertitel, TextStil::Heading, 0);
        RVAddNL(dok, QStringLiteral(" "), TextStil::Heading, 0);
    }
    RVFormatieren(dok);
}

void RVAddUeberschrift(TReportDokument& dok, const QString& text, Integer nummer) {
    RVUeberschriftBlock(dok, text, nummer);
}

QString ToolboxTitel() {
    return StringTabellenText("Die Standard-Toolbox für Zuverlässigkeits- und "
                              "Lebenszykluskosten-Analysen");
}

void RVAddToolboxTitel(TReportDokument& dok) {
    RVUeberschriftBlock(dok, ToolboxTitel(), 0);
}

QTextTable* RVTabelleAnlegen(TReportDokument& dok, int kopfZeilen, int kopfSpalten, int zeilen,
                             int spalten, int look, bool letzteSpalteSchattieren) {
    (void)look; // every look draws the borders of look 0
    // Checked before the document is touched, so a refused size leaves it unchanged.
    if (!TabelleAnlegbar(zeilen, spalten)) {
        ReportFehlerMeldung(QStringLiteral("Tabelle kann nicht angelegt werden: %1 x %2")
                                .arg(zeilen)
                                .arg(spalten));
        return nullptr;
    }
    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderBrush(TColorAlsQColor(clBtnFace));
    tf.setCellSpacing(0);
    tf.setCellPadding(2);
    tf.setAlignment(Qt::AlignLeft);
    // Up to six columns share the default width; beyond that the table grows with the columns.
    // Unscaled, six columns give 600 pixels and seven give 7 * 90 = 630.
    const int breite = spalten > 6 ? spalten * ReportSpaltenBreite : ReportTabellenBreite;
    tf.setWidth(QTextLength(QTextLength::FixedLength, breite));
    // The table follows the last paragraph; Qt keeps an empty paragraph after it. One edit
    // block: a shown report lays the shaded table out once, not after every cell.
    QTextCursor c = EndCursor(dok);
    c.beginEditBlock();
    QTextTable* t = c.insertTable(zeilen, spalten, tf);
    if (!t) {
        // The edit block must be closed on this path too, or the document would stay in an open
        // edit.
        c.endEditBlock();
        ReportFehlerMeldung(QStringLiteral("Tabelle kann nicht angelegt werden"));
        return nullptr;
    }
    const QColor silber(192, 192, 192);
    const auto schattieren = [&](int z, int s) {
        QTextTableCell zelle = t->cellAt(z, s);
        // The format is a copy, so the changed shading takes effect only when it is written back
        // with setFormat.
        QTextTableCellFormat f = zelle.format().toTableCellFormat();
        f.setBackground(silber);
        zelle.setFormat(f);
    };
    // Row 0 is left to the head-row loop. With the flag set, the last column is shaded in place of
    // the first ones, but still only if at least one head column is asked for. The limits with
    // std::min keep cellAt inside small tables.
    for (int k = 0; k < std::min(kopfSpalten, spalten); ++k)
        for (int z = 1; z < zeilen; ++z)
            schattieren(z, letzteSpalteSchattieren ? spalten - 1 : k);
    for (int z = 0; z < std::min(kopfZeilen, zeilen); ++z)
        for (int s = 0; s < spalten; ++s)
            schattieren(z, s);
    c.endEditBlock();
    dok.Geaendert = true;
    RVFormatieren(dok);
    return t;
}

namespace {

// The columns' best widths (pixels, 0 none) as width constraints: shrunk in proportion when
// they do not fit the table's width with its borders and padding, so every column shows.
QList<QTextLength> SpaltenBreitenImRahmen(const std::vector<qreal>& wunsch, const QTextTableFormat& tf) {
    // Each column loses padding on both sides and one border. With width 600, border 1, padding 2
    // and three columns, 600 - 1 - 3 * 5 = 584 pixels remain; three wishes of 240 sum to 720, so
    // each shrinks to floor(240 * 584 / 720) = 194.
    const qreal rand = 2 * tf.cellPadding() + tf.border();
    const qreal platz = tf.width().rawValue() - tf.border() - rand * qreal(wunsch.size());
    qreal summe = 0;
    for (qreal b : wunsch)
        summe += b;
    // Wishes that fit are not stretched. When borders and padding alone use up the width, the
    // factor stays 1, which avoids zero or negative widths.
    const qreal faktor = summe > platz && platz > 0 ? platz / summe : 1;
    QList<QTextLength> breiten;
    for (qreal b : wunsch)
        breiten << (b > 0 ? QTextLength(QTextLength::FixedLength, std::floor(b * faktor)) : QTextLength());
    return breiten;
}

} // namespace

void RVAddTabelle(bool titelOben, const QString& titel, const KopfRec& kopf, const DatMat& matrix,
                  TReportDokument& dok, bool letzteSpalteSchattieren) {
    // The counts in the head record are limited to the matrix dimensions, because they index the
    // matrix and the row texts below. Two more table rows hold the heads.
    const int spalten = std::min<int>(kopf.SpaZa, DatMatSpalten);
    const int zeilen = std::clamp<int>(kopf.ZZahl, 0, DatMatZeilen);
    if (!TabelleAnlegbar(zeilen + 2, spalten)) {
        // Creating the table reports the fault; nothing is appended.
        RVTabelleAnlegen(dok, 2, 1, zeilen + 2, spalten, 0, letzteSpalteSchattieren);
        return;
    }
    // One edit block: the layout sees the finished table once, not every cell.
    QTextCursor bearbeitung(&dok.Dokument());
    // The edit block inside RVTabelleAnlegen nests in this one; Qt completes the edit only at the
    // outermost end.
    bearbeitung.beginEditBlock();
    RVAddNL(dok, QString(), TextStil::Normal, 0);
    if (titelOben) RVAddNL(dok, titel, TextStil::Heading, 0);
    QTextTable* t = RVTabelleAnlegen(dok, 2, 1, zeilen + 2, spalten, 0, letzteSpalteSchattieren);
    StatusZuruecksetzen();
    if (t) {
        // A table of two columns shows record column 2 on the left.
        const auto ziel = [spalten](int i) { return spalten == 2 ? 2 - i : i - 1; };
        QTextTableFormat tf = t->format();
        std::vector<qreal> wunsch(size_t(spalten), 0);
        for (int i = 1; i <= spalten; ++i) {
            ReportZelleSchreiben(t, 0, ziel(i), ReportZellText(kopf.SpaTi[size_t(i)]), TextStil::Heading);
            ReportZelleSchreiben(t, 1, ziel(i), ReportZellText(kopf.SpaEi[size_t(i)]), TextStil::Heading);
            if (kopf.SpaBr[size_t(i)] > 0)
                wunsch[size_t(ziel(i))] = SkaliertAufrunden(kopf.SpaBr[size_t(i)]) * ReportSpaltenEinheit;
        }
        tf.setColumnWidthConstraints(SpaltenBreitenImRahmen(wunsch, tf));
        t->setFormat(tf);
        for (int r = 1; r <= zeilen; ++r) {
            // Leaves only the row loop: the remaining rows stay empty, while the caption and the
            // end of the edit block still follow.
            if (BenutzerAbbruch()) break;
            QString zeile = ErgebnisZeilentexte[size_t(r - 1)];
            if (kopf.KoSpa) {
                QString begleiter;
                SternMarkeEntfernen(zeile, begleiter);
                TextTrimmen(zeile);
                // A text row containing U+00AF is not printed, but its table row is kept empty, so
                // later rows keep their position r + 1.
                if (zeile.contains(QChar(0x00AF))) continue;
                // Fields split at runs of tabs; after the last tab the rest fills one column.
                for (int i = 1; i <= spalten && !zeile.isEmpty(); ++i) {
                    QString zelle;
                    const qsizetype tab = zeile.indexOf(u'\t');
                    if (tab >= 0) {
                        zelle = zeile.left(tab);
                        qsizetype weiter = tab;
                        // Skipping the whole run means that "12\t\t7" fills columns 1 and 2
                        // without an empty cell between them. Fields beyond the last column are
                        // dropped when the loop ends.
                        while (weiter < zeile.size() && zeile[weiter] == u'\t')
                            ++weiter;
                        zeile = zeile.mid(weiter);
                    } else {
                        zelle = zeile;
                        zeile.clear();
                    }
                    ReportZelleSchreiben(t, r + 1, ziel(i), ReportZellText(zelle), TextStil::Normal);
                }
                continue;
            }
            for (int i = 1; i <= spalten; ++i) {
                // In this head kind the first column is taken from the row text, wrapped with
                // limit 50 into one paragraph per piece; the other columns still come from the
                // matrix.
                if (i == 1 && kopf.SpezialKopfArt == 5555) {
                    QStringList teile;
                    TextZeilenUmbrechen(zeile, teile, 50);
                    for (QString& teil : teile)
                        teil = ReportZellText(teil);
                    ReportZelleSchreiben(t, r + 1, ziel(i), teile, TextStil::Normal);
                    continue;
                }
                // The matrix lies column by column: column 2, row 3 is at index DatMatZeilen + 2.
                const Extended x = matrix[size_t((i - 1) * DatMatZeilen + (r - 1))];
                const QString text = WertUndefiniert(x)
                                         ? TextOhne()
                                         : VariantZahlKurz(QVariant(static_cast<double>(x)));
                ReportZelleSchreiben(t, r + 1, ziel(i), ReportZellText(text), TextStil::Normal);
            }
        }
    }
    if (!titelOben) RVAddNL(dok, titel, TextStil::Heading, 0);
    RVAddNL(dok, QString(), TextStil::Heading, 0);
    bearbeitung.endEditBlock();
    RVFormatieren(dok);
}

QString BildTitel(const QString& ressourcenName) {
    QString name = ressourcenName;
    // Undoes UrlName: the prefix is seven characters long, and "rvbild:Plot%20A" becomes "Plot A".
    // A counter added for uniqueness remains part of the title, as in "Plot (2)".
    if (name.startsWith(QStringLiteral("rvbild:"))) name = name.mid(7);
    return QUrl::fromPercentEncoding(name.toLatin1());
}

void BildDatenEinfuegen(QTextCursor& cursor, const QByteArray& daten, QSize pixel,
                        const QString& name, int breite, int hoehe, const QTextDocument* auchFrei) {
    QTextDocument* doc = cursor.document();
    QString url = FreierBildName(*doc, name);
    // Each new candidate goes through FreierBildName again, so the final name is free in both
    // documents and not just in the second one.
    for (int n = 2; auchFrei && auchFrei->resource(QTextDocument::ImageResource, QUrl(url)).isValid(); ++n)
        url = FreierBildName(*doc, name + QStringLiteral(" (%1)").arg(n));
    // The encoded bytes are stored as they are, and before the image is inserted, so the name
    // already resolves when the image is laid out.
    doc->addResource(QTextDocument::ImageResource, QUrl(url), daten);
    QTextImageFormat f;
    f.setName(url);
    // Width and height fall back separately to the picture's pixels; giving only one of them
    // therefore changes the proportions.
    f.setWidth(breite > 0 ? breite : pixel.width());
    f.setHeight(hoehe > 0 ? hoehe : pixel.height());
    f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    cursor.insertImage(f);
}

void BildEinfuegen(QTextCursor& cursor, const QImage& bild, const QString& name, int breite,
                   int hoehe) {
    // The picture is encoded in memory as PNG, which is lossless; the shown size affects only the
    // image format, not the stored pixels.
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    BildDatenEinfuegen(cursor, daten, bild.size(), name, breite, hoehe, nullptr);
}

namespace {

void BildMitTitel(bool titelOben, const QString& titel, TReportDokument& dok, const QImage& bild,
                  int breite, int hoehe) {
    RVAddNL(dok, QString(), TextStil::Normal, 0);
    if (titelOben) RVAddNL(dok, titel, TextStil::Heading, 0);
    QTextCursor c = EndCursor(dok);
    // The picture gets a paragraph of its own, so it does not continue the caption or the blank
    // line before it.
    NeuerAbsatz(c, 0, TextStil::Normal);
    BildEinfuegen(c, bild, titel, breite, hoehe);
    if (!titelOben) RVAddNL(dok, titel, TextStil::Heading, 0);
    RVAddNL(dok, QString(), TextStil::Normal, 0);
    dok.Geaendert = true;
    RVFormatieren(dok);
}

} // namespace

void RVAddGrafik(bool titelOben, const QString& titel, TReportDokument& dok, TReportGrafik* grafik) {
    // The export sizes are read only after this switch, and RVAddTeechart returns normally for a
    // null chart or image, so the mode is switched back in those cases too.
    GrafikExportGroesseSetzen(true);
    RVAddTeechart(GrafikExportBreiteAktuell, GrafikExportHoeheAktuell, titelOben, titel, dok,
                  grafik);
    GrafikExportGroesseSetzen(false);
}

void RVAddTeechart(int breite, int hoehe, bool titelOben, const QString& titel,
                   TReportDokument& dok, TReportGrafik* grafik) {
    DiagnoseText = QStringLiteral("RVAddTeechart Anfang");
    if (!grafik) return;
    // Adjusts the passed chart itself, not a copy, and must come before rendering for the picture
    // to show the result.
    grafik->YAchseAnpassen();
    const QImage bild = ReportGrafikBild(*grafik, breite, hoehe, ReportGrafikSchrift());
    // Tested before anything is appended, so a failed rendering leaves no caption or blank lines.
    // DiagnoseText then still reads "RVAddTeechart Anfang", which shows how far the call got.
    if (bild.isNull()) return;
    DiagnoseText = QStringLiteral("RVAddTeechart 2");
    BildMitTitel(titelOben, titel, dok, bild, breite, hoehe);
    DiagnoseText = QStringLiteral("RVAddTeechart Ende");
}

void RVAddBild(bool titelOben, const QString& titel, TReportDokument& dok, const QImage& bild) {
    if (bild.isNull()) return;
    BildMitTitel(titelOben, titel, dok, bild, bild.width(), bild.height());
}

void RVAddSymbol(TReportDokument& dok, int index, int absatz) {
    // A missing module or an index outside the list appends nothing and gives no message.
    if (!rvActionsResource || index < 0 || index >= rvActionsResource->ImageList2.size()) return;
    const QImage& bild = rvActionsResource->ImageList2[index];
    QTextCursor c = EndCursor(dok);
    if (absatz >= 0) NeuerAbsatz(c, absatz, TextStil::Normal);
    // Using the same icon again stores another copy under a new name, such as "Symbol 3 (2)".
    BildEinfuegen(c, bild, QStringLiteral("Symbol %1").arg(index), bild.width(), bild.height());
    dok.Geaendert = true;
}

void RVSchriftenSetzen() {
    if (!rvActionsResource || !DatenBasisKomponenten) return;
    const TSchriftDaten* schrift1 = DatenBasisKomponenten->Schrift(1);
    const TSchriftDaten* schrift2 = DatenBasisKomponenten->Schrift(2);
    // Both user fonts are required; if one is missing the style sheet stays unchanged, even for
    // styles that need just the other.
    if (!schrift1 || !schrift2) return;
    TRVStyle& stile = rvActionsResource->RVStyle2;
    std::vector<std::pair<int, TTextStil>> neu;
    for (int i = 0; i < stile.TextStilAnzahl(); ++i) {
        TTextStil s = stile.Text(i);
        s.schrift.name = schrift1->name;
        // Styles 1 and 0 take face, size and style of the user fonts; their colours stay.
        const TSchriftDaten* ganz = i == TextStil::Heading  ? schrift1
                                    : i == TextStil::Normal ? schrift2
                                                            : nullptr;
        if (ganz) {
            // The assignment below overwrites the whole font record including its colour, so the
            // style's own colour is saved first and put back afterwards.
            const TColor farbe = s.schrift.farbe;
            s.schrift = *ganz;
            s.schrift.farbe = farbe;
        }
        // Changed copies are collected with their style numbers and handed over in one call after
        // the loop, so the sheet is not altered while it is being read.
        neu.emplace_back(i, s);
    }
    stile.TextStileSetzen(neu);
}
