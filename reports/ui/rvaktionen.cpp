/*
 * Builds the report editor's commands as named QActions, shared by the editors, and runs each on
 * the editor set as target. The constructor hands every category function a table object whose
 * calls end in Anlegen; the trigger handler there takes the target, runs the command, shows a
 * thrown error and refreshes marks and enabled states through Aktualisieren. Character changes go
 * through TextStilAendern, which works with entries of the shared style list, and many paragraph
 * changes through AbsatzAendern. Until ZielSetzen has named an editor, a triggered command does
 * nothing. Loading, saving, printing and exporting are free functions that also run while no
 * action module exists.
 */
#include "rvaktionen.h"

#include "dateidialoge.h"
#include "dialoglauf.h"
#include "grafikelement.h"
#include "meldung.h"
#include "nachrichten.h"
#include "reportdokument.h"
#include "reportexport.h"
#include "reporttext.h"
#include "richviewframe.h"
#include "rtfleser.h"
#include "rtfschreiber.h"
#include "rvdialoge.h"
#include "schriftpass.h"
#include "stringtabelle.h"
#include "zahleingabe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <algorithm>

// Null until RVAktionenAnlegen has run and again after RVAktionenFreigeben. ReportLaden and
// ReportSpeichern test it before emitting, so both also work without the module.
TRVAktionen* rvAktionen = nullptr;

// A repeated call keeps the existing module, so actions already put into menus and tool bars stay
// valid.
void RVAktionenAnlegen() {
    if (!rvAktionen) rvAktionen = new TRVAktionen;
}

// Deletes the actions too, as they are children of the module. A second call deletes null and has
// no effect, and RVAktionenAnlegen may build a new module afterwards.
void RVAktionenFreigeben() {
    delete rvAktionen;
    rvAktionen = nullptr;
}

namespace {

using E = TRVEdit;

const QString Zeilenende = QStringLiteral("\r\n");

QString RTFFilter() {
    return QStringLiteral("Rich Text Format (*.rtf)|*.rtf|Alle Dateien (*.*)|*.*|");
}

// The style number travels with the text as a property of its character format. Text that has
// none, such as text not formatted through the style list, gets the caller's fallback `ohne`.
int StilNummer(const QTextCharFormat& f, int ohne) {
    return f.hasProperty(TextStilEigenschaft) ? f.intProperty(TextStilEigenschaft) : ohne;
}

// Text styles are shared list entries, so a change must not touch the entry itself: other text may
// refer to it. The entry is copied, changed, and then found or appended as a style of its own. The
// returned format is built afresh from that style.
QTextCharFormat GeaenderterStil(const QTextCharFormat& alt,
                                const std::function<void(TTextStil&)>& aendern) {
    TRVStyle& stile = ReportStile();
    const int nr = StilNummer(alt, 0);
    TTextStil s = stile.Text(nr);
    aendern(s);
    // The changed copy must not go on under the name of the style it came from.
    s.name.clear();
    QTextCharFormat neu = stile.Zeichenformat(stile.TextSuchenOderAnhaengen(s, nr));
    // The fresh format knows only what the style holds. Link flag and target belong to the text,
    // so they are carried over by hand; without this, making part of a link bold would cut the
    // link.
    if (alt.isAnchor()) {
        neu.setAnchor(true);
        neu.setAnchorHref(alt.anchorHref());
    }
    return neu;
}

// The reference leads into the shared style list, to which TextStilAendern may append. The
// commands below therefore copy the flag they need before they start a change.
const TTextStil& StilDesEditors(const QTextEdit& e) { return ReportStile().Text(StilAmCaret(e)); }

// Every paragraph of the selection (the caret's paragraph without one).
void AbsatzAendern(QTextEdit& e, const std::function<void(QTextBlockFormat&)>& aendern) {
    // Runs from the block holding the selection's start to the block holding its end, both
    // included; a selection that ends at the very start of a paragraph thus changes that paragraph
    // as well. The edit block makes all the changes one undo step.
    QTextCursor c = e.textCursor();
    QTextDocument* d = e.document();
    QTextBlock b = d->findBlock(c.selectionStart());
    const QTextBlock letzter = d->findBlock(c.selectionEnd());
    c.beginEditBlock();
    for (;; b = b.next()) {
        QTextCursor bc(b);
        // The present format is read, changed and written back whole, so the properties that
        // `aendern` does not touch survive.
        QTextBlockFormat f = b.blockFormat();
        aendern(f);
        bc.setBlockFormat(f);
        if (!b.isValid() || b == letzter) break;
    }
    c.endEditBlock();
}

// Null when the caret is outside a table; for nested tables it is the innermost one.
QTextTable* Tabelle(const QTextEdit& e) { return e.textCursor().currentTable(); }

// The selected cells of the caret's table (the caret's cell without a cell selection).
QList<QTextTableCell> Zellen(const QTextEdit& e) {
    QList<QTextTableCell> zellen;
    QTextTable* t = Tabelle(e);
    if (!t) return zellen;
    const QTextCursor c = e.textCursor();
    if (c.hasComplexSelection()) {
        // The cursor reports first row, row count, first column and column count. Rows 2 to 3 by
        // columns 0 to 1 arrive as 2, 2, 0, 2 and give four entries. A merged cell is returned for
        // each grid position it covers and can appear more than once, so changes applied through
        // this list should give the same result when repeated.
        int r, nr, s, ns;
        c.selectedTableCells(&r, &nr, &s, &ns);
        for (int i = r; i < r + nr; ++i)
            for (int j = s; j < s + ns; ++j) zellen.append(t->cellAt(i, j));
    } else {
        zellen.append(t->cellAt(c));
    }
    return zellen;
}

// Outside a table the list of cells is empty and nothing happens. Each cell starts from its own
// format, so a new border keeps the background and a new background keeps the borders.
void ZellenFormat(const QTextEdit& e, const std::function<void(QTextTableCellFormat&)>& aendern) {
    for (QTextTableCell& z : Zellen(e)) {
        QTextTableCellFormat f = z.format().toTableCellFormat();
        aendern(f);
        z.setFormat(f);
    }
}

// Sets only the sides whose flag is true and leaves the others as they are, so borders can be
// added one side at a time. A `breite` of 0 with all four flags set is how the command for no
// border takes the lines away.
void Rahmenlinien(const QTextEdit& e, bool l, bool r, bool o, bool u, qreal breite) {
    ZellenFormat(e, [&](QTextTableCellFormat& f) {
        const QBrush schwarz(Qt::black);
        if (l) f.setLeftBorder(breite), f.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid), f.setLeftBorderBrush(schwarz);
        if (r) f.setRightBorder(breite), f.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid), f.setRightBorderBrush(schwarz);
        if (o) f.setTopBorder(breite), f.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid), f.setTopBorderBrush(schwarz);
        if (u) f.setBottomBorder(breite), f.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid), f.setBottomBorderBrush(schwarz);
    });
}

// Rows (false) or columns (true) the cell selection spans: first and count.
std::pair<int, int> Spanne(const QTextEdit& e, bool spalten) {
    // Needs the caret in a table, because the table pointer is used without a test; the callers
    // come through `inTabelle`, which guarantees it. Without a cell selection the span is the
    // caret's own row or column with a count of 1.
    const QTextCursor c = e.textCursor();
    if (c.hasComplexSelection()) {
        int r, nr, s, ns;
        c.selectedTableCells(&r, &nr, &s, &ns);
        return spalten ? std::pair{s, ns} : std::pair{r, nr};
    }
    const QTextTableCell z = Tabelle(e)->cellAt(c);
    return spalten ? std::pair{z.column(), 1} : std::pair{z.row(), 1};
}

// Puts the anchor into the first cell and the position into the last. Once the two lie in
// different cells, Qt treats the range as a rectangle of whole cells, which is what Zellen and
// Spanne read back.
void ZellenWaehlen(QTextEdit& e, QTextTable& t, int r1, int s1, int r2, int s2) {
    QTextCursor c = e.textCursor();
    c.setPosition(t.cellAt(r1, s1).firstPosition());
    c.setPosition(t.cellAt(r2, s2).lastPosition(), QTextCursor::KeepAnchor);
    e.setTextCursor(c);
}

// `farbe` goes in as the colour the dialog starts with and comes out as the choice. On false the
// caller must not apply it; on cancel it is unchanged.
bool Farbe(QColor& farbe, const char* titel) {
    QColorDialog d(farbe);
    d.setWindowTitle(StringTabellenText(titel));
    if (DialogLauf(d) != QDialog::Accepted) return false;
    farbe = d.selectedColor();
    return farbe.isValid();
}

// Works as a switch. If the caret's list already has this style, the selected paragraphs leave
// their lists; otherwise the selection becomes a new list of that style.
void Liste(QTextEdit& e, QTextListFormat::Style stil) {
    QTextCursor c = e.textCursor();
    QTextList* liste = c.currentList();
    if (liste && liste->format().style() == stil) {
        for (QTextBlock b = e.document()->findBlock(c.selectionStart());
             b.isValid() && b.position() <= c.selectionEnd(); b = b.next()) {
            // The paragraph must leave its list before its format is read: a format read earlier
            // would still name the list and put the paragraph back when set. Leaving a list also
            // adds the list's indent to the paragraph's own, hence the reset to 0.
            if (b.textList()) b.textList()->remove(b);
            QTextCursor bc(b);
            QTextBlockFormat f = b.blockFormat();
            f.setIndent(0);
            bc.setBlockFormat(f);
        }
        return;
    }
    QTextListFormat f;
    f.setStyle(stil);
    c.createList(f);
}

// A QFont carries no colour, so the style's present one is passed along and survives the choice of
// a new font.
void SchriftAusDialog(TTextStil& s, const QFont& f) {
    const TSchriftDaten neu = SchriftDatenAusQFont(f, s.schrift.farbe);
    s.schrift = neu;
}

// The dialog opens with the caret's font, but the answer goes to every run of the selection. Font
// attributes become equal throughout while each run keeps its own colour.
void SchriftDialog(E& e) {
    QFontDialog d(SchriftAlsQFont(StilDesEditors(e).schrift));
    if (DialogLauf(d) != QDialog::Accepted) return;
    const QFont f = d.selectedFont();
    TextStilAendern(e, [&](TTextStil& s) { SchriftAusDialog(s, f); });
}

// Called once per run of the selection, so text of mixed sizes is stepped run by run and keeps its
// differences where the limits allow.
void GroesseStufen(E& e, int richtung, bool einPunkt) {
    TextStilAendern(e, [&](TTextStil& s) {
        int g = s.schrift.groesse;
        if (einPunkt) {
            g += richtung;
        } else {
            const QStringList stufen = SchriftGroessenListe();
            int n = g;
            // Takes the nearest larger entry of the size list, which has to be in ascending order
            // for the first match to be the nearest. If the list holds 10 and 12, a size of 11
            // grows to 12 and, in the branch below, shrinks to 10. Past either end of the list the
            // step is one point.
            if (richtung > 0) {
                n = g + 1;
                for (const QString& st : stufen)
                    if (st.toInt() > g) { n = st.toInt(); break; }
            } else {
                n = g - 1;
                for (auto it = stufen.rbegin(); it != stufen.rend(); ++it)
                    if (it->toInt() < g) { n = it->toInt(); break; }
            }
            g = n;
        }
        // The limits hold for both kinds of step, so repeated growing or shrinking stops there
        // instead of reaching zero or a negative size.
        s.schrift.groesse = std::clamp(g, KleinsteSchriftGroesse, GroessteSchriftGroesse);
    });
}

// Records a paragraph style number beside the alignment: 1 for centred, 0 for left, right and
// justified. The two are set together so that they cannot disagree after this command.
void Ausrichten(E& e, Qt::Alignment a) {
    AbsatzAendern(e, [&](QTextBlockFormat& f) {
        f.setAlignment(a);
        f.setProperty(AbsatzStilEigenschaft, a == Qt::AlignHCenter ? 1 : 0);
    });
}

QString DateiWaehlen(bool oeffnen, const char* titel, const QString& filter, const char* endung) {
    return DateiDialogMitModus(oeffnen, StringTabellenText(titel), filter,
                               QString::fromLatin1(endung), QString());
}

// An empty path marks a document that has no file yet, so plain saving asks for a name then, just
// as saving under a new name does. An empty answer from the dialog means cancelled and writes
// nothing.
void Speichern(E& e, bool unter) {
    QString datei = e.Bericht().RVSpeicherPfad;
    if (unter || datei.isEmpty()) datei = DateiWaehlen(false, "Save As", RTFFilter(), "rtf");
    if (!datei.isEmpty()) ReportSpeichern(e, datei);
}

// The printer belongs to the module, so choices made in the print dialog or the page setup also
// apply to the next print without a question. The document name comes from the saved file and is
// empty for a new report.
void Drucken(TRVAktionen& m, E& e, bool fragen) {
    QPrinter& p = m.Drucker();
    p.setDocName(QFileInfo(e.Bericht().RVSpeicherPfad).fileName());
    if (fragen) {
        QPrintDialog d(&p);
        if (DialogLauf(d) != QDialog::Accepted) return;
    }
    ReportDrucken(*e.document(), p);
}

void Bild(E& e) {
    const QString datei = DateiWaehlen(true, "Bild einfügen",
                                       QStringLiteral("Bilder (*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.tif)|"
                                                      "*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.tif|"),
                                       "png");
    if (datei.isEmpty()) return;
    const QImage bild(datei);
    // The check comes before the cursor is touched, so an unreadable file leaves the report and
    // its selection as they were.
    if (bild.isNull()) {
        Meldung(StringTabellenText("Die Datei ist kein lesbares Bild:") + Zeilenende + datei, 1);
        return;
    }
    QTextCursor c = e.textCursor();
    BildEinfuegen(c, bild, QFileInfo(datei).completeBaseName(), 0, 0);
}

// The selected text is offered as the link text and, because inserting replaces the selection, the
// link takes its place. An empty target cancels; an empty text shows the target itself.
void Hyperlink(E& e) {
    THyperlinkDialog d;
    d.Text->setText(e.textCursor().selectedText());
    if (DialogLauf(d) != QDialog::Accepted || d.Ziel->text().trimmed().isEmpty()) return;
    QTextCursor c = e.textCursor();
    // Only colour, underline and the link mark are changed in a copy of the style at the cursor,
    // so the link keeps the surrounding font and size. The anchor is not part of the style and is
    // added afterwards.
    QTextCharFormat f = GeaenderterStil(c.charFormat(), [](TTextStil& s) {
        s.hyperlink = true;
        s.schrift.unterstrichen = true;
        s.schrift.farbe = 0xFF0000; // blue (blue-green-red order)
    });
    f.setAnchor(true);
    f.setAnchorHref(d.Ziel->text().trimmed());
    const QString text = d.Text->text().isEmpty() ? d.Ziel->text().trimmed() : d.Text->text();
    c.insertText(text, f);
}

void Tabelleneigenschaften(E& e) {
    QTextTable* t = Tabelle(e);
    if (!t) return;
    TTabellenDialog d(true);
    QTextTableFormat f = t->format();
    d.Rahmen->setValue(f.border());
    d.Innenabstand->setValue(f.cellPadding());
    d.Zellabstand->setValue(f.cellSpacing());
    // The dialog knows widths in percent only, and 0 stands for none. A table of 80 percent shows
    // 80, while any other kind of width shows 0; accepting 0 gives the table a variable width.
    d.Breite->setValue(f.width().type() == QTextLength::PercentageLength ? int(f.width().rawValue()) : 0);
    if (DialogLauf(d) != QDialog::Accepted) return;
    f.setBorder(d.Rahmen->value());
    f.setCellPadding(d.Innenabstand->value());
    f.setCellSpacing(d.Zellabstand->value());
    if (d.Breite->value() > 0) f.setWidth(QTextLength(QTextLength::PercentageLength, d.Breite->value()));
    else f.setWidth(QTextLength());
    t->setFormat(f);
}

void TabelleEinfuegen(E& e) {
    TTabellenDialog d(false);
    if (DialogLauf(d) != QDialog::Accepted) return;
    QTextTableFormat f;
    f.setBorder(d.Rahmen->value());
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setCellPadding(d.Innenabstand->value());
    f.setCellSpacing(d.Zellabstand->value());
    if (d.Breite->value() > 0) f.setWidth(QTextLength(QTextLength::PercentageLength, d.Breite->value()));
    QTextCursor c = e.textCursor();
    c.insertTable(d.Zeilen->value(), d.Spalten->value(), f);
    // `textCursor()` returned a copy. Inserting moved this copy into the first cell, and only
    // handing it back brings the visible caret there.
    e.setTextCursor(c);
}

// An image is a single character in the text, and the format at a cursor is that of the character
// before it. An image before the caret is therefore taken first; otherwise the cursor is extended
// over the following character to look for one there. The selection made here is what the new
// format is applied to at the end.
void Objekteigenschaften(E& e) {
    QTextCursor c = e.textCursor();
    QTextCharFormat f = c.charFormat();
    if (!f.isImageFormat() && !c.atBlockEnd()) {
        c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        f = c.charFormat();
    } else if (f.isImageFormat()) {
        c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    }
    if (!f.isImageFormat()) {
        Meldung(StringTabellenText("An der Einfügemarke steht kein Bild."), 0);
        return;
    }
    // Width and height are changed in the image's own format, so its name, which links it to the
    // stored picture, stays. The dialog starts from values rounded to whole units.
    QTextImageFormat bild = f.toImageFormat();
    TBildDialog d;
    d.Breite->setValue(qRound(bild.width()));
    d.Hoehe->setValue(qRound(bild.height()));
    if (DialogLauf(d) != QDialog::Accepted) return;
    bild.setWidth(d.Breite->value());
    bild.setHeight(d.Hoehe->value());
    c.setCharFormat(bild);
}

void Lesereihenfolge(E& e, bool rechtsNachLinks) {
    QTextCursor c = e.textCursor();
    if (!c.hasSelection()) return;
    const int anfang = c.selectionStart();
    const int ende = c.selectionEnd();
    c.beginEditBlock();
    // The closing mark goes in first because each insertion shifts what follows it. For a
    // selection from 4 to 9 the mark lands at 9 and the opening one at 4; in the opposite order
    // the end would already have moved to 10.
    c.setPosition(ende);
    c.insertText(QString(QChar(0x202C)));
    c.setPosition(anfang);
    // U+202B opens a right-to-left run and U+202A a left-to-right one; U+202C above closes it.
    // They are invisible characters in the text, so the direction applies to just this stretch and
    // not to the paragraph.
    c.insertText(QString(QChar(rechtsNachLinks ? 0x202B : 0x202A)));
    c.endEditBlock();
}

} // namespace

// Applies `aendern` to the style of each text run in the selection separately, so bold text that
// is made italic stays bold. Without a selection the document is untouched and the change goes
// into the format for the text typed next.
void TextStilAendern(QTextEdit& editor, const std::function<void(TTextStil&)>& aendern) {
    QTextCursor c = editor.textCursor();
    if (!c.hasSelection()) {
        editor.setCurrentCharFormat(GeaenderterStil(editor.currentCharFormat(), aendern));
        return;
    }
    struct Lauf {
        int anfang, ende;
        QTextCharFormat format;
    };
    // The runs are gathered completely before the first change. Setting a format splits and joins
    // the fragments of a block, which would upset an iterator still walking over them.
    std::vector<Lauf> laeufe;
    const int von = c.selectionStart();
    const int bis = c.selectionEnd();
    QTextDocument* d = editor.document();
    for (QTextBlock b = d->findBlock(von); b.isValid() && b.position() < bis; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat f = fr.charFormat();
            // Images and other embedded objects keep their format, since it holds what they are; a
            // format built from a text style would destroy them.
            if (f.objectType() != QTextFormat::NoObject || f.isImageFormat()) continue;
            // Cuts the fragment to the selection. For a selection from 5 to 12 and a fragment at 8
            // with length 10, the run is 8 to 12; the test below drops fragments that lie wholly
            // outside.
            const int a = std::max(von, fr.position());
            const int z = std::min(bis, fr.position() + fr.length());
            if (a < z) laeufe.push_back({a, z, GeaenderterStil(f, aendern)});
        }
    c.beginEditBlock();
    QTextCursor l(d);
    for (const Lauf& lauf : laeufe) {
        l.setPosition(lauf.anfang);
        l.setPosition(lauf.ende, QTextCursor::KeepAnchor);
        l.setCharFormat(lauf.format);
    }
    c.endEditBlock();
}

void SchriftNameAnwenden(QTextEdit& editor, const QString& name) {
    TextStilAendern(editor, [&](TTextStil& s) { s.schrift.name = name; });
}

void SchriftGroesseAnwenden(QTextEdit& editor, int groesse) {
    TextStilAendern(editor, [&](TTextStil& s) { s.schrift.groesse = groesse; });
}

// Nothing after the first line runs when reading fails, so no listener hears of a file that was
// not loaded. After success the order matters: filling the document counts as editing, so undo
// history and modified flag are reset only then.
bool ReportLaden(TRVEdit& editor, const QString& datei) {
    if (!RTFDateiEinlesen(editor.Bericht(), datei)) return false;
    editor.document()->clearUndoRedoStacks();
    editor.document()->setModified(false);
    editor.moveCursor(QTextCursor::End);
    if (rvAktionen) emit rvAktionen->DokumentDateiGeaendert(&editor, datei, false);
    return true;
}

bool ReportSpeichern(TRVEdit& editor, const QString& datei) {
    QString fehler;
    if (!RTFDateiSchreiben(*editor.document(), datei, &fehler)) {
        Meldung(StringTabellenText("Der Report konnte nicht gespeichert werden:") + Zeilenende +
                    datei + Zeilenende + fehler,
                1);
        return false;
    }
    // Path and flags change only after the file has been written. A failed save keeps the earlier
    // path and the modified state, and the question before starting a new document still comes.
    editor.Bericht().RVSpeicherPfad = datei;
    editor.Bericht().Geaendert = false;
    editor.document()->setModified(false);
    if (rvAktionen) emit rvAktionen->DokumentDateiGeaendert(&editor, datei, false);
    return true;
}

// The fallback is style number 1 for text without a number of its own. The current format is used,
// not the text's, so a change made without a selection shows at once.
int StilAmCaret(const QTextEdit& editor) { return StilNummer(editor.currentCharFormat(), 1); }

void ReportDrucken(const QTextDocument& dokument, QPrinter& drucker) {
    // Prints a copy, so paging for the printer does not disturb the layout shown in the editor.
    // Handlers for embedded objects are registered with a document's layout and do not come along
    // with a clone, which is why GrafikElementAnmelden is called for the copy before it prints.
    std::unique_ptr<QTextDocument> kopie(dokument.clone());
    GrafikElementAnmelden(*kopie);
    kopie->print(&drucker);
}

// Both catch branches leave `ok` false and let control reach SanduhrAus, so the wait cursor does
// not stay on after an exception. The message follows afterwards, so that it is not shown under
// the wait cursor.
bool ReportExportMitMeldung(const QTextDocument& dokument, const QString& pfad, ReportExportArt art) {
    QString fehler;
    bool ok = false;
    SanduhrAn();
    try {
        ok = ReportExportieren(dokument, pfad, art, &fehler);
    } catch (const std::exception& x) {
        fehler = QString::fromLocal8Bit(x.what());
    } catch (...) {
        fehler = StringTabellenText("Unbekannter Fehler");
    }
    SanduhrAus();
    if (!ok)
        Meldung(StringTabellenText("Der Report konnte nicht exportiert werden:") + Zeilenende + pfad +
                    Zeilenende + fehler,
                1);
    return ok;
}

// False means cancelled as well as failed; only a failed export shows a message of its own here.
bool ReportExportDialog(const QTextDocument& dokument, QWidget* eltern, const QString& titel) {
    QFileDialog dialog(eltern, titel);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filter = DialogFilterListe(ReportExportFilter());
    dialog.setNameFilters(filter);
    if (DialogLauf(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    // Export kinds count from 1 while the filter list counts from 0, so the second filter gives 2
    // and its ending is read from entry 1. Filters and entries must therefore stay in the same
    // order. A filter that is not found gives 0.
    const int index = int(filter.indexOf(dialog.selectedNameFilter())) + 1;
    ReportExportArt art;
    if (!ReportExportArtVonIndex(index, art)) return false;
    QString datei = dialog.selectedFiles().first();
    // The ending is added only to a name without one; an ending typed by the user stays, and the
    // chosen filter alone decides the format.
    if (QFileInfo(datei).suffix().isEmpty())
        datei += u'.' + ReportExportEintraege()[index - 1].endung;
    return ReportExportMitMeldung(dokument, datei, art);
}

namespace {

// The table of editing actions, category by category: `T(kategorie, name, text, routine,
// pruefbar)` adds one action to the module `m`.
struct TAktionsTabelle {
    using F = std::function<void(E&)>;
    TRVAktionen& m;
    // Lets the category functions stay plain functions: they name what an action is and does, and
    // the constructor decides how it is created.
    std::function<void(const char*, const char*, const char*, F, bool)> anlegen;
    void operator()(const char* kategorie, const char* name, const char* text, F f,
                    bool pruefbar = false) const {
        anlegen(kategorie, name, text, std::move(f), pruefbar);
    }
};
using F = TAktionsTabelle::F;

// The file commands: new, open, save, export, print.
void DateiAktionen(const TAktionsTabelle& T) {
    // The commands run long after this function has returned. Capturing `m` by reference works
    // because it refers to the module, which owns the actions; `T` is a local object of the
    // constructor and must not be captured.
    auto& m = T.m;
    T("RVE File", "rvActionNew1", "&Neu", [&m](E& e) {
        if (e.document()->isModified() &&
            !FrageJaNein(StringTabellenText("Das Dokument wurde geändert. Trotzdem ein neues beginnen?")))
            return;
        // Emptying is an edit, so history and modified flag are reset after it. The path is
        // cleared too; otherwise the next plain save would overwrite the previous report with the
        // new one.
        RVLeeren(e.Bericht());
        e.document()->clearUndoRedoStacks();
        e.document()->setModified(false);
        e.Bericht().RVSpeicherPfad.clear();
        emit m.DokumentDateiGeaendert(&e, QStringLiteral("Untitled.rvf"), true);
    });
    T("RVE File", "rvActionOpen1", "Ö&ffnen...", [](E& e) {
        const QString datei = DateiWaehlen(true, "Öffnen", RTFFilter(), "rtf");
        if (!datei.isEmpty()) ReportLaden(e, datei);
    });
    T("RVE File", "rvActionSave1", "&Speichern", [](E& e) { Speichern(e, false); });
    T("RVE File", "rvActionSaveAs1", "Speichern &unter...", [](E& e) { Speichern(e, true); });
    T("RVE File", "rvActionExport1", "&Exportieren...", [](E& e) {
        ReportExportDialog(*e.document(), &e, StringTabellenText("Export"));
    });
    T("RVE File", "rvActionPrintPreview1", "Seiten&ansicht", [&m](E& e) {
        QPrintPreviewDialog d(&m.Drucker());
        QTextDocument* dok = e.document();
        // The preview can ask for its pages again whenever a setting changes, and each request
        // prints the document anew through ReportDrucken. The captured document pointer is needed
        // only while the dialog runs.
        QObject::connect(&d, &QPrintPreviewDialog::paintRequested, &d,
                         [dok](QPrinter* p) { ReportDrucken(*dok, *p); });
        DialogLauf(d);
    });
    T("RVE File", "rvActionPrint1", "&Drucken...", [&m](E& e) { Drucken(m, e, true); });
    T("RVE File", "rvActionQuickPrint1", "Sofort drucken", [&m](E& e) { Drucken(m, e, false); });
    T("RVE File", "rvActionPageSetup1", "Seite ein&richten...", [&m](E&) {
        QPageSetupDialog d(&m.Drucker());
        DialogLauf(d);
    });
}

// Clipboard, undo, search and replace, letter case.
void BearbeitenAktionen(const TAktionsTabelle& T) {
    auto& m = T.m;
    T("RVE Edit", "rvActionCut1", "&Ausschneiden", [](E& e) { e.cut(); });
    T("RVE Edit", "rvActionCopy1", "&Kopieren", [](E& e) { e.copy(); });
    T("RVE Edit", "rvActionPaste1", "&Einfügen", [](E& e) { e.paste(); });
    // Only the plain text is taken from the clipboard and written in the caret's format, so
    // foreign fonts and colours stay out of the style list.
    T("RVE Edit", "rvActionPasteSpecial1", "Inhalte einfügen (nur Text)", [](E& e) {
        e.textCursor().insertText(QApplication::clipboard()->text(), e.currentCharFormat());
    });
    T("RVE Edit", "rvActionSelectAll1", "&Alles markieren", [](E& e) { e.selectAll(); });
    T("RVE Edit", "rvActionUndo1", "&Rückgängig", [](E& e) { e.undo(); });
    T("RVE Edit", "rvActionRedo1", "&Wiederholen", [](E& e) { e.redo(); });
    T("RVE Edit", "rvActionFind1", "&Suchen...", [&m](E& e) {
        TSuchDialog d(false);
        // A selection is offered as the search text, else the last one used. As searching starts
        // behind the selection, a word selected for this purpose finds its next occurrence, not
        // itself.
        d.Suchen->setText(e.textCursor().hasSelection() ? e.textCursor().selectedText() : m.SuchText);
        d.GrossKlein->setChecked(m.GrossKlein);
        if (DialogLauf(d) != QDialog::Accepted || d.Suchen->text().isEmpty()) return;
        m.SuchText = d.Suchen->text();
        m.GrossKlein = d.GrossKlein->isChecked();
        m.SuchenWeiter(e);
    });
    T("RVE Edit", "rvActionFindNext1", "&Weitersuchen", [&m](E& e) {
        // Without an earlier search there is nothing to repeat, so the search dialog opens through
        // its action and runs the same way as from the menu.
        if (m.SuchText.isEmpty()) m.Aktion(QStringLiteral("rvActionFind1"))->trigger();
        else m.SuchenWeiter(e);
    });
    T("RVE Edit", "rvActionReplace1", "&Ersetzen...", [&m](E& e) {
        TSuchDialog d(true);
        d.Suchen->setText(m.SuchText);
        d.Ersetzen->setText(m.ErsatzText);
        d.GrossKlein->setChecked(m.GrossKlein);
        // An empty search text ends the command here, before it can replace the stored one or
        // reach the replacing loop.
        if (DialogLauf(d) != QDialog::Accepted || d.Suchen->text().isEmpty()) return;
        m.SuchText = d.Suchen->text();
        m.ErsatzText = d.Ersetzen->text();
        m.GrossKlein = d.GrossKlein->isChecked();
        m.Ersetzen(e, d.Alle->isChecked());
    });
    T("RVE Edit", "rvActionCharCase1", "Groß-/Kleinschreibung wechseln", [](E& e) {
        QTextCursor c = e.textCursor();
        if (!c.hasSelection()) return;
        const QString text = c.selectedText();
        const int anfang = c.selectionStart();
        // Text already wholly in capitals becomes small, anything else becomes capitals, so mixed
        // text needs two calls to become small. The cursor stands behind the inserted text, and
        // moving it back to the start with the anchor kept selects the result even if its length
        // changed: "Straße" has 6 letters, "STRASSE" 7.
        c.insertText(text == text.toUpper() ? text.toLower() : text.toUpper());
        c.setPosition(anfang, QTextCursor::KeepAnchor);
        e.setTextCursor(c);
    });
}

// Fonts, font styles and sizes, colours of the text.
void TextAktionen(const TAktionsTabelle& T) {
    T("RVE Text", "rvActionFonts1", "&Schriftart...", [](E& e) { SchriftDialog(e); });
    T("RVE Text", "rvActionFontEx1", "Schriftart...", [](E& e) { SchriftDialog(e); });
    T("RVE Text", "rvActionFontBold1", "&Fett", [](E& e) {
        // The new state is decided once, from the style at the caret, and then set for the whole
        // selection. A partly bold selection thus ends up uniform instead of being inverted piece
        // by piece; the switches below follow the same rule.
        const bool an = !StilDesEditors(e).schrift.fett;
        TextStilAendern(e, [an](TTextStil& s) { s.schrift.fett = an; });
    }, true);
    T("RVE Text", "rvActionFontItalic1", "&Kursiv", [](E& e) {
        const bool an = !StilDesEditors(e).schrift.kursiv;
        TextStilAendern(e, [an](TTextStil& s) { s.schrift.kursiv = an; });
    }, true);
    T("RVE Text", "rvActionFontUnderline1", "&Unterstrichen", [](E& e) {
        const bool an = !StilDesEditors(e).schrift.unterstrichen;
        TextStilAendern(e, [an](TTextStil& s) { s.schrift.unterstrichen = an; });
    }, true);
    T("RVE Text", "rvActionFontStrikeout1", "&Durchgestrichen", [](E& e) {
        const bool an = !StilDesEditors(e).schrift.durchgestrichen;
        TextStilAendern(e, [an](TTextStil& s) { s.schrift.durchgestrichen = an; });
    }, true);
    T("RVE Text", "rvActionFontGrow1", "Schrift vergrößern", [](E& e) { GroesseStufen(e, 1, false); });
    T("RVE Text", "rvActionFontShrink1", "Schrift verkleinern", [](E& e) { GroesseStufen(e, -1, false); });
    T("RVE Text", "rvActionFontGrowOnePoint1", "Schrift um 1 Punkt vergrößern",
      [](E& e) { GroesseStufen(e, 1, true); });
    T("RVE Text", "rvActionFontShrinkOnePoint1", "Schrift um 1 Punkt verkleinern",
      [](E& e) { GroesseStufen(e, -1, true); });
    T("RVE Text", "rvActionFontAllCaps1", "&Großbuchstaben", [](E& e) {
        const bool an = !StilDesEditors(e).versalien;
        TextStilAendern(e, [an](TTextStil& s) { s.versalien = an; });
    }, true);
    T("RVE Text", "rvActionFontOverline1", "Ü&berstrichen", [](E& e) {
        const bool an = !StilDesEditors(e).ueberstrichen;
        TextStilAendern(e, [an](TTextStil& s) { s.ueberstrichen = an; });
    }, true);
    T("RVE Text", "rvActionFontColor1", "Schrift&farbe...", [](E& e) {
        QColor f = TColorAlsQColor(StilDesEditors(e).schrift.farbe);
        if (Farbe(f, "Schriftfarbe"))
            TextStilAendern(e, [f](TTextStil& s) { s.schrift.farbe = QColorAlsTColor(f); });
    });
    T("RVE Text", "rvActionFontBackColor1", "Text&hintergrundfarbe...", [](E& e) {
        const TColor alt = StilDesEditors(e).hintergrund;
        // Text without a background has no colour the dialog could start with, so yellow is
        // proposed; a cancelled dialog leaves the text without one.
        QColor f = alt == clNone ? QColor(Qt::yellow) : TColorAlsQColor(alt);
        if (Farbe(f, "Texthintergrundfarbe"))
            TextStilAendern(e, [f](TTextStil& s) { s.hintergrund = QColorAlsTColor(f); });
    });
}

// Paragraph dialog, indents, wrapping, alignment, line spacing, colour and border.
void AbsatzAktionen(const TAktionsTabelle& T) {
    // The fields are filled from the caret's paragraph, and accepting writes all of them to every
    // selected paragraph. Paragraphs that differed before are therefore made alike, even in fields
    // the user did not touch.
    T("RVE Paragraph", "rvActionParagraph1", "&Absatz...", [](E& e) {
        TAbsatzDialog d;
        const QTextBlockFormat alt = e.textCursor().blockFormat();
        const Qt::Alignment a = alt.alignment();
        d.Ausrichtung->setCurrentIndex(a & Qt::AlignHCenter ? 1 : a & Qt::AlignRight ? 2 : a & Qt::AlignJustify ? 3 : 0);
        d.EinzugLinks->setValue(qRound(alt.leftMargin()));
        d.EinzugRechts->setValue(qRound(alt.rightMargin()));
        d.EinzugErsteZeile->setValue(qRound(alt.textIndent()));
        d.AbstandVor->setValue(qRound(alt.topMargin()));
        d.AbstandNach->setValue(qRound(alt.bottomMargin()));
        // Maps the line height in percent to an entry: 170 shows entry 1, 200 and more entry 2,
        // and an unset height of 0 entry 0. On the way back entry 1 gives 100 + 50 * 1 = 150, so
        // in-between values are rounded down to the next step when accepted.
        d.Zeilenabstand->setCurrentIndex(alt.lineHeight() >= 200 ? 2 : alt.lineHeight() >= 150 ? 1 : 0);
        if (DialogLauf(d) != QDialog::Accepted) return;
        const Qt::Alignment ausrichtungen[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
        AbsatzAendern(e, [&](QTextBlockFormat& f) {
            f.setAlignment(ausrichtungen[std::clamp(d.Ausrichtung->currentIndex(), 0, 3)]);
            f.setLeftMargin(d.EinzugLinks->value());
            f.setRightMargin(d.EinzugRechts->value());
            f.setTextIndent(d.EinzugErsteZeile->value());
            f.setTopMargin(d.AbstandVor->value());
            f.setBottomMargin(d.AbstandNach->value());
            f.setLineHeight(100 + 50 * d.Zeilenabstand->currentIndex(), QTextBlockFormat::ProportionalHeight);
        });
    });
    T("RVE Paragraph", "rvActionIndentInc1", "Einzug &vergrößern", [](E& e) {
        // Indents move in steps of 24 between 0 and 200. From 190 the step would reach 214 and
        // stops at 200; from 10 the opposite command would reach -14 and stops at 0.
        AbsatzAendern(e, [](QTextBlockFormat& f) { f.setLeftMargin(std::min(200.0, f.leftMargin() + 24)); });
    });
    T("RVE Paragraph", "rvActionIndentDec1", "Einzug ver&kleinern", [](E& e) {
        AbsatzAendern(e, [](QTextBlockFormat& f) { f.setLeftMargin(std::max(0.0, f.leftMargin() - 24)); });
    });
    T("RVE Paragraph", "rvActionWordWrap1", "&Zeilenumbruch", [](E& e) {
        // Wrapping is a setting of the editor widget, not of the paragraph: it concerns the whole
        // view, is not stored in the document and is not covered by undo.
        e.setLineWrapMode(e.lineWrapMode() == QTextEdit::NoWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    }, true);
    T("RVE Paragraph", "rvActionAlignLeft1", "&Linksbündig", [](E& e) { Ausrichten(e, Qt::AlignLeft); }, true);
    T("RVE Paragraph", "rvActionAlignRight1", "&Rechtsbündig", [](E& e) { Ausrichten(e, Qt::AlignRight); }, true);
    T("RVE Paragraph", "rvActionAlignCenter", "&Zentriert", [](E& e) { Ausrichten(e, Qt::AlignHCenter); }, true);
    T("RVE Paragraph", "rvActionAlignJustify1", "&Blocksatz", [](E& e) { Ausrichten(e, Qt::AlignJustify); }, true);
    T("RVE Paragraph", "rvActionParaColor1", "Absatz&hintergrundfarbe...", [](E& e) {
        QColor f = e.textCursor().blockFormat().background().color();
        // A paragraph without a background reports the colour of an empty brush, black, so white
        // is offered instead. A paragraph that really is black gets the same proposal.
        if (!f.isValid() || f == Qt::black) f = Qt::white;
        if (Farbe(f, "Absatzhintergrundfarbe"))
            AbsatzAendern(e, [f](QTextBlockFormat& b) { b.setBackground(f); });
    });
    for (const auto& [name, text, hoehe] : {std::tuple{"rvActionLineSpacing1001", "Zeilenabstand 1", 100},
                                           std::tuple{"rvActionLineSpacing1501", "Zeilenabstand 1,5", 150},
                                           std::tuple{"rvActionLineSpacing2001", "Zeilenabstand 2", 200}}) {
        // Structured bindings cannot be captured by a lambda in C++17, so the value is copied into
        // a plain variable first.
        const int h = hoehe;
        T("RVE Paragraph", name, text, [h](E& e) {
            AbsatzAendern(e, [h](QTextBlockFormat& f) { f.setLineHeight(h, QTextBlockFormat::ProportionalHeight); });
        }, true);
    }
    // Qt moves a selection into the new frame; without a selection the frame starts out empty at
    // the caret.
    T("RVE Paragraph", "rvActionParaBorder1", "Absatz&rahmen", [](E& e) {
        QTextFrameFormat f;
        f.setBorder(1);
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        f.setPadding(4);
        e.textCursor().insertFrame(f);
    });
}

// Bullets and numbering.
void ListenAktionen(const TAktionsTabelle& T) {
    T("RVE List", "rvActionParaList1", "Aufzählung und &Nummerierung...", [](E& e) {
        TListenDialog d;
        if (DialogLauf(d) != QDialog::Accepted) return;
        static const QTextListFormat::Style stile[] = {
            QTextListFormat::ListStyleUndefined, QTextListFormat::ListDisc, QTextListFormat::ListCircle,
            QTextListFormat::ListSquare, QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha,
            QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};
        // The order of `stile` has to match the entries of the dialog's list. The clamp turns a
        // missing choice, index -1, into entry 0, which is handled below and never used as a
        // style.
        const int i = std::clamp(d.Art->currentIndex(), 0, 8);
        QTextCursor c = e.textCursor();
        if (i == 0) {
            // Passing the list's own style makes Liste see equal styles and take its removing
            // branch.
            if (QTextList* l = c.currentList()) Liste(e, l->format().style());
            return;
        }
        // An existing list is restyled as a whole, including items outside the selection; a new
        // list is made only where the caret is in none.
        if (QTextList* l = c.currentList()) {
            QTextListFormat f = l->format();
            f.setStyle(stile[i]);
            l->setFormat(f);
        } else {
            Liste(e, stile[i]);
        }
    });
    T("RVE List", "rvActionParaBullets1", "&Aufzählungszeichen", [](E& e) { Liste(e, QTextListFormat::ListDisc); }, true);
    T("RVE List", "rvActionParaNumbering1", "&Nummerierung", [](E& e) { Liste(e, QTextListFormat::ListDecimal); }, true);
}

// Files, pictures, lines, links and symbols.
void EinfuegenAktionen(const TAktionsTabelle& T) {
    T("RVE Insert", "rvActionInsertFile1", "&Datei einfügen...", [](E& e) {
        const QString datei = DateiWaehlen(true, "Datei einfügen", RTFFilter(), "rtf");
        if (datei.isEmpty()) return;
        QTextCursor c = e.textCursor();
        QString fehler;
        if (!RTFDateiEinfuegen(c, datei, ReportStile(), &fehler)) Meldung(RTFFehlerText(datei, fehler), 1);
    });
    T("RVE Insert", "rvActionInsertPicture1", "&Bild...", [](E& e) { Bild(e); });
    T("RVE Insert", "rvActionInsertHLine1", "&Horizontale Linie", [](E& e) {
        QTextCursor c = e.textCursor();
        QTextBlockFormat f;
        // The line is a property of an empty paragraph. The second block gets a fresh format,
        // since text typed afterwards would otherwise sit in the ruled paragraph; the edit block
        // lets one undo remove both.
        f.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
        c.beginEditBlock();
        c.insertBlock(f);
        c.insertBlock(QTextBlockFormat());
        c.endEditBlock();
    });
    T("RVE Insert", "rvActionInsertHyperlink1", "&Hyperlink...", [](E& e) { Hyperlink(e); });
    T("RVE Insert", "rvActionInsertSymbol1", "&Symbol...", [](E& e) {
        TSymbolDialog d;
        if (DialogLauf(d) == QDialog::Accepted && !d.Zeichen().isNull())
            e.textCursor().insertText(QString(d.Zeichen()), e.currentCharFormat());
    });
}

// Tables: insert, rows and columns, cells, borders, properties.
void TabellenAktionen(const TAktionsTabelle& T) {
    T("RVE Table", "rvActionInsertTable1", "&Tabelle einfügen...", [](E& e) { TabelleEinfuegen(e); });
    // Wraps a table command so that it does nothing outside a table. The commands can therefore
    // take their table by reference and call Spanne, which needs one. `f` is captured by copy
    // because the returned function outlives this call.
    const auto inTabelle = [](std::function<void(E&, QTextTable&)> f) {
        return [f](E& e) {
            if (QTextTable* t = Tabelle(e)) f(e, *t);
        };
    };
    T("RVE Table", "rvActionTableInsertRowsAbove1", "Zeilen &oberhalb einfügen", inTabelle([](E& e, QTextTable& t) {
        // As many rows are added as are selected. With rows 2 and 3 selected, Spanne gives 2 and
        // 2: this command inserts two rows at 2, the one for rows below inserts two at 2 + 2 = 4.
        // The column commands count alike.
        const auto [r, n] = Spanne(e, false);
        t.insertRows(r, n);
    }));
    T("RVE Table", "rvActionTableInsertRowsBelow1", "Zeilen &unterhalb einfügen", inTabelle([](E& e, QTextTable& t) {
        const auto [r, n] = Spanne(e, false);
        t.insertRows(r + n, n);
    }));
    T("RVE Table", "rvActionTableInsertColLeft1", "Spalten &links einfügen", inTabelle([](E& e, QTextTable& t) {
        const auto [s, n] = Spanne(e, true);
        t.insertColumns(s, n);
    }));
    T("RVE Table", "rvActionTableInsertColRight1", "Spalten &rechts einfügen", inTabelle([](E& e, QTextTable& t) {
        const auto [s, n] = Spanne(e, true);
        t.insertColumns(s + n, n);
    }));
    T("RVE Table", "rvActionTableDeleteRows1", "Zeilen &löschen", inTabelle([](E& e, QTextTable& t) {
        const auto [r, n] = Spanne(e, false);
        t.removeRows(r, n);
    }));
    T("RVE Table", "rvActionTableDeleteCols1", "Spalten lö&schen", inTabelle([](E& e, QTextTable& t) {
        const auto [s, n] = Spanne(e, true);
        t.removeColumns(s, n);
    }));
    T("RVE Table", "rvActionTableDeleteTable1", "Tabelle lösc&hen", inTabelle([](E&, QTextTable& t) {
        // Removing all the rows removes the table itself, so `t` must not be used after this call.
        t.removeRows(0, t.rows());
    }));
    T("RVE Table", "rvActionTableMergeCells1", "Zellen &verbinden", inTabelle([](E& e, QTextTable& t) {
        // Qt merges the cells selected by the cursor; with the caret merely standing in one cell
        // nothing changes.
        t.mergeCells(e.textCursor());
    }));
    T("RVE Table", "rvActionTableSplitCells1", "Zellen &teilen", inTabelle([](E& e, QTextTable& t) {
        const QTextTableCell z = t.cellAt(e.textCursor());
        // Reducing the cell to one row and one column takes back a merge. A cell that was never
        // merged stays as it is.
        t.splitCell(z.row(), z.column(), 1, 1);
    }));
    T("RVE Table", "rvActionTableSelectTable1", "Tabelle &markieren", inTabelle([](E& e, QTextTable& t) {
        ZellenWaehlen(e, t, 0, 0, t.rows() - 1, t.columns() - 1);
    }));
    T("RVE Table", "rvActionTableSelectRows1", "Zeilen markieren", inTabelle([](E& e, QTextTable& t) {
        const auto [r, n] = Spanne(e, false);
        ZellenWaehlen(e, t, r, 0, r + n - 1, t.columns() - 1);
    }));
    T("RVE Table", "rvActionTableSelectCols1", "Spalten markieren", inTabelle([](E& e, QTextTable& t) {
        const auto [s, n] = Spanne(e, true);
        ZellenWaehlen(e, t, 0, s, t.rows() - 1, s + n - 1);
    }));
    T("RVE Table", "rvActionTableSelectCell1", "Zelle markieren", inTabelle([](E& e, QTextTable& t) {
        const QTextTableCell z = t.cellAt(e.textCursor());
        QTextCursor c = z.firstCursorPosition();
        c.setPosition(z.lastPosition(), QTextCursor::KeepAnchor);
        e.setTextCursor(c);
    }));
    for (const auto& [name, text, lage] :
         {std::tuple{"rvActionTableCellVAlignTop1", "Zelle oben ausrichten", QTextCharFormat::AlignTop},
          std::tuple{"rvActionTableCellVAlignMiddle1", "Zelle mittig ausrichten", QTextCharFormat::AlignMiddle},
          std::tuple{"rvActionTableCellVAlignBottom1", "Zelle unten ausrichten", QTextCharFormat::AlignBottom},
          std::tuple{"rvActionTableCellVAlignDefault1", "Zelle standardmäßig ausrichten", QTextCharFormat::AlignNormal}}) {
        const auto l = lage;
        T("RVE Table", name, text, [l](E& e) {
            ZellenFormat(e, [l](QTextTableCellFormat& f) { f.setVerticalAlignment(l); });
        }, true);
    }
    T("RVE Table", "rvActionTableProperties1", "Tabellen&eigenschaften...", [](E& e) { Tabelleneigenschaften(e); });
    T("RVE Table", "rvActionTableGrid1", "&Gitternetzlinien", inTabelle([](E&, QTextTable& t) {
        QTextTableFormat f = t.format();
        f.setBorderStyle(f.borderStyle() == QTextFrameFormat::BorderStyle_Dotted
                             ? QTextFrameFormat::BorderStyle_Solid
                             : QTextFrameFormat::BorderStyle_Dotted);
        // A table with a border of 0 would show no lines in either style, so switching the grid
        // gives it at least a width of 1.
        if (f.border() <= 0) f.setBorder(1);
        t.setFormat(f);
    }), true);
    T("RVE Table", "rvActionTableCellLeftBorder1", "Rahmen links", [](E& e) { Rahmenlinien(e, true, false, false, false, 1); });
    T("RVE Table", "rvActionTableCellRightBorder1", "Rahmen rechts", [](E& e) { Rahmenlinien(e, false, true, false, false, 1); });
    T("RVE Table", "rvActionTableCellTopBorder1", "Rahmen oben", [](E& e) { Rahmenlinien(e, false, false, true, false, 1); });
    T("RVE Table", "rvActionTableCellBottomBorder1", "Rahmen unten", [](E& e) { Rahmenlinien(e, false, false, false, true, 1); });
    T("RVE Table", "rvActionTableCellAllBorders1", "Alle Rahmenlinien", [](E& e) { Rahmenlinien(e, true, true, true, true, 1); });
    T("RVE Table", "rvActionTableCellNoBorders1", "Kein Rahmen", [](E& e) { Rahmenlinien(e, true, true, true, true, 0); });
}

// Background and fill colours, page breaks, object properties, background picture.
void SonstigeAktionen(const TAktionsTabelle& T) {
    T("RVE Miscellaneous", "rvActionColor1", "&Hintergrundfarbe...", [](E& e) {
        // The page background lives in the document's root frame. Its format is read first and
        // written back whole, so that the margins stored there are kept; the background picture is
        // set in the same place and so replaces the colour.
        QTextFrameFormat r = e.document()->rootFrame()->frameFormat();
        QColor f = r.background().style() == Qt::NoBrush ? QColor(Qt::white) : r.background().color();
        if (!Farbe(f, "Hintergrundfarbe")) return;
        r.setBackground(f);
        e.document()->rootFrame()->setFrameFormat(r);
    });
    T("RVE Miscellaneous", "rvActionFillColor1", "&Füllfarbe...", [](E& e) {
        QColor f(Qt::white);
        if (!Farbe(f, "Füllfarbe")) return;
        // Inside a table the colour fills the selected cells, elsewhere the selected paragraphs.
        if (Tabelle(e)) ZellenFormat(e, [f](QTextTableCellFormat& z) { z.setBackground(f); });
        else AbsatzAendern(e, [f](QTextBlockFormat& b) { b.setBackground(f); });
    });
    T("RVE Miscellaneous", "rvActionInsertPageBreak1", "&Seitenumbruch einfügen", [](E& e) {
        // The break is a paragraph property and not a character in the text, so the command for
        // removing it only has to reset the policy for the selected paragraphs.
        AbsatzAendern(e, [](QTextBlockFormat& f) { f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore); });
    });
    T("RVE Miscellaneous", "rvActionRemovePageBreak1", "Seitenumbruch &entfernen", [](E& e) {
        AbsatzAendern(e, [](QTextBlockFormat& f) { f.setPageBreakPolicy(QTextFormat::PageBreak_Auto); });
    });
    T("RVE Miscellaneous", "rvActionItemProperties1", "&Objekteigenschaften...", [](E& e) { Objekteigenschaften(e); });
    T("RVE Miscellaneous", "rvActionBackground1", "Hinter&grund...", [](E& e) {
        const QString datei = DateiWaehlen(true, "Hintergrundbild",
                                           QStringLiteral("Bilder (*.png;*.jpg;*.bmp)|*.png;*.jpg;*.bmp|"), "png");
        if (datei.isEmpty()) return;
        const QImage bild(datei);
        if (bild.isNull()) {
            Meldung(StringTabellenText("Die Datei ist kein lesbares Bild:") + Zeilenende + datei, 1);
            return;
        }
        QTextFrameFormat r = e.document()->rootFrame()->frameFormat();
        r.setBackground(QBrush(bild));
        e.document()->rootFrame()->setFrameFormat(r);
    });
}

// Reading order of text and paragraphs.
void LeserichtungAktionen(const TAktionsTabelle& T) {
    T("RVE BiDi", "rvActionTextRTL1", "Text von rechts nach links", [](E& e) { Lesereihenfolge(e, true); });
    T("RVE BiDi", "rvActionTextLTR1", "Text von links nach rechts", [](E& e) { Lesereihenfolge(e, false); });
    T("RVE BiDi", "rvActionParaRTL1", "Absatz von rechts nach links", [](E& e) {
        AbsatzAendern(e, [](QTextBlockFormat& f) { f.setLayoutDirection(Qt::RightToLeft); });
    }, true);
    T("RVE BiDi", "rvActionParaLTR1", "Absatz von links nach rechts", [](E& e) {
        AbsatzAendern(e, [](QTextBlockFormat& f) { f.setLayoutDirection(Qt::LeftToRight); });
    }, true);
}

} // namespace

// The actions must exist before the dialog titles and shortcuts are set below, because Aktion
// returns null for an unknown name and the result is used untested. The order of the category
// functions is also the order in which Kategorie lists names.
TRVAktionen::TRVAktionen() {
    const TAktionsTabelle T{*this, [this](const char* kategorie, const char* name, const char* text,
                                          TAktionsTabelle::F f, bool pruefbar) {
                                Anlegen(QString::fromLatin1(kategorie), QString::fromLatin1(name),
                                        text, std::move(f), pruefbar);
                            }};
    for (const auto& kategorie :
         {DateiAktionen, BearbeitenAktionen, TextAktionen, AbsatzAktionen, ListenAktionen,
          EinfuegenAktionen, TabellenAktionen, SonstigeAktionen, LeserichtungAktionen})
        kategorie(T);

    for (const char* n : {"rvActionSaveAs1"}) Aktion(QString::fromLatin1(n))->setProperty("DialogTitel", QStringLiteral("Save As"));
    Aktion(QStringLiteral("rvActionExport1"))->setProperty("DialogTitel", QStringLiteral("Export"));
    // The standard keys resolve to the platform's own shortcuts. A renamed action has to be
    // renamed here too.
    const std::pair<const char*, QKeySequence> tasten[] = {
        {"rvActionNew1", QKeySequence::New},        {"rvActionOpen1", QKeySequence::Open},
        {"rvActionSave1", QKeySequence::Save},      {"rvActionPrint1", QKeySequence::Print},
        {"rvActionFind1", QKeySequence::Find},      {"rvActionFindNext1", QKeySequence::FindNext},
        {"rvActionReplace1", QKeySequence::Replace}, {"rvActionFontBold1", QKeySequence::Bold},
        {"rvActionFontItalic1", QKeySequence::Italic}, {"rvActionFontUnderline1", QKeySequence::Underline}};
    for (const auto& [n, t] : tasten) Aktion(QString::fromLatin1(n))->setShortcut(t);
}

// Clears the global pointer only if it means this object, so destroying another instance does not
// cut off the shared one.
TRVAktionen::~TRVAktionen() {
    if (rvAktionen == this) rvAktionen = nullptr;
}

void TRVAktionen::Anlegen(const QString& kategorie, const QString& name, const char* text,
                          std::function<void(TRVEdit&)> ausfuehren, bool pruefbar) {
    auto* a = new QAction(StringTabellenText(text), this);
    a->setObjectName(name);
    a->setCheckable(pruefbar);
    a->setProperty("Kategorie", kategorie);
    // The target is looked up when the action fires, not when it is created, so one action serves
    // all editors in turn.
    connect(a, &QAction::triggered, this, [this, ausfuehren = std::move(ausfuehren)] {
        TRVEdit* e = ziel_;
        if (!e) return;
        // A command's error is shown; it never leaves the handler.
        try {
            ausfuehren(*e);
        } catch (const std::exception& x) {
            Meldung(QString::fromLocal8Bit(x.what()), 1);
        }
        // Commands may run dialogs with an event loop of their own, during which the target can
        // change, so it is tested again. The refresh is needed because a checkable action flips
        // its own mark when clicked; it is then set to what the editor really shows.
        if (ziel_) Aktualisieren();
    });
    aktionen_[name] = a;
    kategorien_[name] = kategorie;
    // The map is ordered by name, so this list keeps the order of creation for Kategorie. All
    // three containers are filled together, which lets Kategorie use `at` without a test.
    namen_.append(name);
}

// Returns null for a name that was not created. The calls in this module rely on their names
// matching the tables exactly.
QAction* TRVAktionen::Aktion(const QString& name) const {
    const auto it = aktionen_.find(name);
    return it == aktionen_.end() ? nullptr : it->second;
}

QStringList TRVAktionen::Kategorie(const QString& kategorie) const {
    QStringList namen;
    for (const QString& n : namen_)
        if (kategorien_.at(n) == kategorie) namen.append(n);
    return namen;
}

// Adds the endings that tell the two font commands apart. The test for the ending makes repeated
// calls harmless: a text that already ends in " (Standard)" does not get it twice.
void TRVAktionen::Lokalisieren() {
    for (const auto& [name, zusatz] : {std::pair{"rvActionFonts1", " (Standard)"},
                                       std::pair{"rvActionFontEx1", " (Erweitert)"}}) {
        QAction* a = Aktion(QString::fromLatin1(name));
        const QString z = StringTabellenText(zusatz);
        if (!a->text().endsWith(z)) a->setText(a->text() + z);
    }
}

// With null the commands lose their target and do nothing, while marks and enabled states stay as
// last shown until another editor is set.
void TRVAktionen::ZielSetzen(TRVEdit* editor) {
    ziel_ = editor;
    if (editor) Aktualisieren();
}

// Created at first use, since setting up a printer can be slow and many sessions never print. The
// one object is kept, so page setup, preview and printing share their settings.
QPrinter& TRVAktionen::Drucker() {
    if (!drucker_) drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *drucker_;
}

void TRVAktionen::Aktualisieren() {
    TRVEdit* e = ziel_;
    if (!e) return;
    const TTextStil& s = StilDesEditors(*e);
    const auto pruefen = [this](const char* n, bool an) {
        QAction* a = Aktion(QString::fromLatin1(n));
        // Blocks the action's signals while the mark is set, so that showing a state does not set
        // off whatever is connected to its changes.
        const QSignalBlocker sperre(a);
        a->setChecked(an);
    };
    pruefen("rvActionFontBold1", s.schrift.fett);
    pruefen("rvActionFontItalic1", s.schrift.kursiv);
    pruefen("rvActionFontUnderline1", s.schrift.unterstrichen);
    pruefen("rvActionFontStrikeout1", s.schrift.durchgestrichen);
    pruefen("rvActionFontAllCaps1", s.versalien);
    pruefen("rvActionFontOverline1", s.ueberstrichen);
    pruefen("rvActionWordWrap1", e->lineWrapMode() != QTextEdit::NoWrap);
    const QTextCursor c = e->textCursor();
    const Qt::Alignment a = c.blockFormat().alignment();
    pruefen("rvActionAlignCenter", bool(a & Qt::AlignHCenter));
    // Alignment is a set of flags, tested one by one. Left is shown when none of the other three
    // is set, so a paragraph without an explicit alignment counts as left.
    pruefen("rvActionAlignRight1", bool(a & Qt::AlignRight) && !(a & Qt::AlignHCenter));
    pruefen("rvActionAlignJustify1", bool(a & Qt::AlignJustify));
    pruefen("rvActionAlignLeft1", !(a & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify)));
    const QTextList* liste = c.currentList();
    pruefen("rvActionParaBullets1", liste && liste->format().style() == QTextListFormat::ListDisc);
    pruefen("rvActionParaNumbering1", liste && liste->format().style() == QTextListFormat::ListDecimal);
    pruefen("rvActionParaRTL1", c.blockFormat().layoutDirection() == Qt::RightToLeft);
    pruefen("rvActionParaLTR1", c.blockFormat().layoutDirection() == Qt::LeftToRight);
    // Outside a table the whole category is disabled except inserting a table, which is the one
    // command of the group that needs no table yet.
    const bool tabelle = c.currentTable() != nullptr;
    for (const QString& n : Kategorie(QStringLiteral("RVE Table")))
        if (n != QLatin1String("rvActionInsertTable1")) Aktion(n)->setEnabled(tabelle);
    Aktion(QStringLiteral("rvActionUndo1"))->setEnabled(e->document()->isUndoAvailable());
    Aktion(QStringLiteral("rvActionRedo1"))->setEnabled(e->document()->isRedoAvailable());
}

// Starts behind the current selection, so repeated calls walk from hit to hit. It does not go on
// from the top: at the end of the document it reports the text as not found and leaves the caret
// at the last hit.
bool TRVAktionen::SuchenWeiter(TRVEdit& editor) {
    const QTextDocument::FindFlags flags = GrossKlein ? QTextDocument::FindCaseSensitively
                                                      : QTextDocument::FindFlags();
    const QTextCursor treffer = editor.document()->find(SuchText, editor.textCursor(), flags);
    if (treffer.isNull()) {
        Meldung(StringTabellenText("Der Suchtext wurde nicht gefunden:") + Zeilenende + SuchText, 0);
        return false;
    }
    editor.setTextCursor(treffer);
    return true;
}

// Replaces one occurrence or, with `alle`, every one from the start of the document, as one undo
// step, and returns how many. Callers have to pass a non-empty SuchText, as the replace dialog
// does.
int TRVAktionen::Ersetzen(TRVEdit& editor, bool alle) {
    const QTextDocument::FindFlags flags = GrossKlein ? QTextDocument::FindCaseSensitively
                                                      : QTextDocument::FindFlags();
    const Qt::CaseSensitivity gk = GrossKlein ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int anzahl = 0;
    QTextCursor c = editor.textCursor();
    // Moving to the start also drops the selection, so the first occurrence comes from the search
    // and none before the caret is left out.
    if (alle) c.movePosition(QTextCursor::Start);
    c.beginEditBlock();
    for (;;) {
        // A selection that already equals the search text, such as the hit of an earlier search,
        // is replaced directly; otherwise the next hit is selected first.
        if (!(c.hasSelection() && c.selectedText().compare(SuchText, gk) == 0)) {
            const QTextCursor treffer = editor.document()->find(SuchText, c, flags);
            if (treffer.isNull()) break;
            c.setPosition(treffer.anchor());
            c.setPosition(treffer.position(), QTextCursor::KeepAnchor);
        }
        // Leaves the cursor behind the new text without a selection, so the search goes on after
        // it and the loop ends even if the replacement contains the search text. Replacing "a" by
        // "aa" in "aba" gives "aaba", then "aabaa", and stops after two.
        c.insertText(ErsatzText);
        ++anzahl;
        if (!alle) break;
    }
    c.endEditBlock();
    editor.setTextCursor(c);
    if (anzahl == 0)
        Meldung(StringTabellenText("Der Suchtext wurde nicht gefunden:") + Zeilenende + SuchText, 0);
    return anzahl;
}
