/*
 * Stores a grid's texts as a list of rows and lets the row, column, clipboard and file functions
 * work on that store. Each row list is kept exactly as long as the column count, which the class
 * holds separately so that it survives when there are no rows. Range checks go against that count
 * and the number of rows, and the loops index cells without further checks. The file and clipboard
 * readers collect their result in a local object and hand it over only when everything fitted.
 */
#include "zellspeicher.h"

#include "formatkopie.h"
#include "konvertierung.h"
#include "textcodec.h"
#include "zahlformat.h"

#include <QFile>

// Negative sizes count as 0. The rows are resized first, because new rows arrive as empty lists
// and get their cells in the loop that follows.
void TZellSpeicher::setGroesse(int spalten, int zeilen) {
    spalten = std::max(0, spalten);
    zeilen = std::max(0, zeilen);
    zeilen_.resize(zeilen);
    spalten_ = spalten;
    for (QStringList& z : zeilen_)
        z.resize(spalten);
}

const QString& TZellSpeicher::Cell(int spalte, int zeile) const {
    // The function returns a reference, so the empty text for a position outside the grid has to
    // outlive the call.
    static const QString leer;
    if (zeile < 0 || zeile >= RowCount() || spalte < 0 || spalte >= spalten_) return leer;
    return zeilen_[zeile][spalte];
}

void TZellSpeicher::setCell(int spalte, int zeile, const QString& text) {
    if (zeile < 0 || zeile >= RowCount() || spalte < 0 || spalte >= spalten_) return;
    zeilen_[zeile][spalte] = text;
}

void TZellSpeicher::setRow(int zeile, QStringList texte) {
    if (zeile < 0 || zeile >= RowCount()) return;
    // A short row is filled up with empty texts and a long one is cut. Without this step Cell()
    // could index past the end of the row.
    if (texte.size() != spalten_) texte.resize(spalten_);
    zeilen_[zeile] = std::move(texte);
}

void TZellSpeicher::InsertRow(int zeile) {
    // An index past the end is drawn back to RowCount(), so the row is appended; a negative one
    // puts it first.
    zeile = std::clamp(zeile, 0, RowCount());
    zeilen_.insert(zeile, QStringList(spalten_));
}

void TZellSpeicher::RemoveRow(int zeile) {
    if (zeile >= 0 && zeile < RowCount()) zeilen_.removeAt(zeile);
}

void TZellSpeicher::InsertColumn(int spalte) {
    spalte = std::clamp(spalte, 0, spalten_);
    for (QStringList& z : zeilen_)
        z.insert(spalte, QString());
    // The count also rises when there are no rows, so rows inserted later get the new column.
    ++spalten_;
}

void TZellSpeicher::RemoveColumn(int spalte) {
    if (spalte < 0 || spalte >= spalten_) return;
    for (QStringList& z : zeilen_)
        z.removeAt(spalte);
    --spalten_;
}

void TZellSpeicher::MoveRow(int von, int nach) {
    if (von < 0 || von >= RowCount() || nach < 0 || nach >= RowCount()) return;
    zeilen_.move(von, nach);
}

void TZellSpeicher::MoveColumn(int von, int nach) {
    if (von < 0 || von >= spalten_ || nach < 0 || nach >= spalten_) return;
    for (QStringList& z : zeilen_)
        z.move(von, nach);
}

// Built from two moves. With rows A B C D and the indices 1 and 3, the first move gives A D B C. B
// has then slid down to a + 1 = 2, and moving it to 3 gives A D C B.
void TZellSpeicher::SwapRows(int a, int b) {
    if (a == b) return;
    if (a > b) std::swap(a, b);
    MoveRow(b, a);
    MoveRow(a + 1, b);
}

void TZellSpeicher::SwapColumns(int a, int b) {
    if (a == b) return;
    if (a > b) std::swap(a, b);
    MoveColumn(b, a);
    MoveColumn(a + 1, b);
}

void TZellSpeicher::Clear() {
    for (QStringList& z : zeilen_)
        for (QString& c : z)
            c.clear();
}

void TZellSpeicher::ZeileLeeren(int zeile, int abSpalte) {
    if (zeile < 0 || zeile >= RowCount()) return;
    for (int s = std::max(0, abSpalte); s < spalten_; ++s)
        zeilen_[zeile][s].clear();
}

bool TZellSpeicher::IsCell(const QString& wert, int& spalte, int& zeile) const {
    // Columns form the outer loop, so a match in column 0, row 9 wins over one in column 1, row 0.
    // Without a match both output parameters keep their values.
    for (int s = 0; s < spalten_; ++s)
        for (int r = 0; r < RowCount(); ++r)
            if (zeilen_[r][s].compare(wert, Qt::CaseInsensitive) == 0) {
                spalte = s;
                zeile = r;
                return true;
            }
    return false;
}

bool DatenZeileLoeschen(TZellSpeicher& z, int zeile, int festeZeilen, int festeSpalten,
                        int zeilenMin) {
    // With one fixed row, a grid of 2 rows only has its row emptied, while one of 3 rows loses it.
    // A `zeilenMin` of 3 turns the second case into emptying too, as 3 >= 3.
    if (z.RowCount() <= festeZeilen + 1 || (zeilenMin > 0 && zeilenMin >= z.RowCount())) {
        z.ZeileLeeren(zeile, festeSpalten);
        return false;
    }
    z.RemoveRow(zeile);
    return true;
}

TZeilenAktion DatenGridTastenAktion(const TGridTaste& taste, int zeile, int spalte,
                                    int zeilen, int spalten, int optionen) {
    // Appending needs the last row: Down does it from every column, Tab only from the last one.
    // Insert and Delete work in any row but need Ctrl, and each action also needs its option bit.
    const bool letzteZeile = zeile == zeilen - 1;
    switch (taste.art) {
    case TGridTaste::Runter:
        if (letzteZeile && (optionen & dgoAppendRow)) return TZeilenAktion::Anhaengen;
        break;
    case TGridTaste::Tab:
        if (!taste.umschalt && letzteZeile && spalte == spalten - 1 && (optionen & dgoAppendRow))
            return TZeilenAktion::Anhaengen;
        break;
    case TGridTaste::Einfg:
        if (taste.strg && (optionen & dgoInsertRow)) return TZeilenAktion::Einfuegen;
        break;
    case TGridTaste::Entf:
        if (taste.strg && (optionen & dgoDeleteRow)) return TZeilenAktion::Loeschen;
        break;
    case TGridTaste::Andere:
        break;
    }
    return TZeilenAktion::Keine;
}

Integer ZellGanzzahl(const QString& text) {
    int wert = 0;
    // A failed conversion gives 0, whatever it left in `wert`. The text is passed on untrimmed,
    // unlike in ZellZahl.
    return TextInGanz(text, wert) ? wert : 0;
}

Extended ZellZahl(const QString& text) {
    Extended wert = 0;
    return TextInGleit(text.trimmed(), wert) ? wert : 0;
}

QString ZahlZellText(Extended wert) { return GleitTextAllgemein(wert); }

bool TrennDateiLesen(const QString& pfad, QChar trenner, int festeSpalten, TZellSpeicher& z,
                     QString& meldung) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        meldung = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                      .arg(pfad, f.errorString());
        return false;
    }
    const QStringList zeilen = TextInZeilen(TextDekodieren(f.readAll()));
    if (zeilen.size() > MaxDateiZeilen) {
        meldung = QStringLiteral("Die Datei \"%1\" hat mehr als %2 Zeilen.")
                      .arg(pfad)
                      .arg(MaxDateiZeilen);
        return false;
    }
    QList<QStringList> felder;
    felder.reserve(zeilen.size());
    // Starts at the least width and grows with the widest line: with one fixed column and the
    // lines "a" and "a;b;c" the grid gets 3 columns.
    int spalten = festeSpalten + 1;
    for (const QString& zeile : zeilen) {
        // A line with n delimiters has n + 1 fields, so 16383 delimiters still pass and 16384 do
        // not. Counting first avoids splitting a line that will be refused.
        if (zeile.count(trenner) >= MaxDateiSpalten) {
            meldung = QStringLiteral("Die Datei \"%1\" hat mehr als %2 Spalten.")
                          .arg(pfad)
                          .arg(MaxDateiSpalten);
            return false;
        }
        felder.append(zeile.split(trenner));
        spalten = std::max(spalten, int(felder.back().size()));
    }
    // The target is replaced only after every line has passed, which leaves `z` untouched on
    // failure. setRow fills the shorter lines up to the common width.
    TZellSpeicher neu(spalten, int(felder.size()));
    for (int r = 0; r < felder.size(); ++r)
        neu.setRow(r, felder[r]);
    z = std::move(neu);
    return true;
}

bool TrennDateiSchreiben(const QString& pfad, QChar trenner, const TZellSpeicher& z,
                         QString& meldung) {
    QStringList zeilen;
    zeilen.reserve(z.RowCount());
    for (int r = 0; r < z.RowCount(); ++r)
        zeilen.append(z.Row(r).join(trenner));
    return TextDateiZeilenSchreiben(pfad, zeilen, true, &meldung);
}

// Both bounds are included. Four cells give "a\tb\r\nc\td\r\n", and positions outside the grid add
// empty texts, because Cell() answers for them.
QString TabellenText(const TZellSpeicher& z, int links, int oben, int rechts, int unten) {
    QString text;
    for (int r = oben; r <= unten; ++r) {
        for (int s = links; s <= rechts; ++s) {
            if (s > links) text += u'\t';
            text += z.Cell(s, r);
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

bool TabellenTextZerlegen(const QString& text, QList<QStringList>& zeilen, QString& meldung) {
    QList<QStringList> neu;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype ende = i;
        while (ende < text.size() && text.at(ende) != u'\r' && text.at(ende) != u'\n')
            ++ende;
        const QStringList zellen = text.mid(i, ende - i).split(u'\t');
        // The row count is tested before appending, so exactly MaxDateiZeilen rows are accepted.
        if (zellen.size() > MaxDateiSpalten || neu.size() >= MaxDateiZeilen) {
            meldung = QStringLiteral("Der Text der Zwischenablage ist zu groß (höchstens %1 Zeilen "
                                     "und %2 Spalten).")
                          .arg(MaxDateiZeilen)
                          .arg(MaxDateiSpalten);
            return false;
        }
        neu.append(zellen);
        if (ende < text.size() && text.at(ende) == u'\r' && ende + 1 < text.size() &&
            text.at(ende + 1) == u'\n')
            ++ende;
        // For "a\tb\r\nc" the first row ends at 3, the LF moves `ende` to 4, and the next row
        // starts at 5. A line end closing the text leaves `i` at the text size, so no extra empty
        // row follows.
        i = ende + 1;
    }
    zeilen = std::move(neu);
    return true;
}
