/*
 * Works on a cell table without widgets: stores and loads it as a text file, builds sums and
 * Pareto shares, filters, cumulates and deletes rows, and writes samples. Calculations treat row 0
 * as the titles and start at row 1; where `summenZeilen` is passed, that many rows at the bottom
 * are left out. Cell texts become numbers through `Zahl`, and `Definiert` has to be asked before
 * calculating with the result. Loading takes two steps: `GrdLesen` checks the file and fills a
 * `TGrdInhalt`, then `GrdAnwenden` copies that into the table, so a rejected file leaves the table
 * as it was.
 */
#include "ergebnistabelle.h"

#include "fortschritt.h"
#include "modellvorgaben.h"
#include "sortzahl.h"
#include "textbereinigung.h"
#include "textcodec.h"
#include "textfilter.h"
#include "undefiniert.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// Files above this size are no table text files of this program.
constexpr qint64 GrdMaxDateigroesse = 256LL * 1024 * 1024;

Extended Zahl(const QString& text) { return ZellTextInZahl(text); }

// Cells without a number yield a marker value instead of an error; without this test the marker
// would enter sums and comparisons as if it were a number.
bool Definiert(Extended x) { return !WertUndefiniert(x); }

} // namespace

QString GrdZelleKodieren(const QString& zelle)
{
    QString t = zelle;
    // Ampersands are doubled before line breaks turn into "&"; in the other order the new ones
    // would be doubled as well. "A&B", a line feed and "C" become "A&&B&C".
    t.replace(u'&', QStringLiteral("&&"));
    // The pair goes before the single characters, so that CR LF gives one "&" and not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("&"));
    t.replace(u'\n', u'&');
    t.replace(u'\r', u'&');
    return t;
}

QString GrdZelleDekodieren(const QString& zeile)
{
    QString t;
    t.reserve(zeile.size());
    // Goes from left to right and prefers the pair: "A&&B&C" gives "A&B", a line break and "C".
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        if (zeile[i] != u'&') {
            t += zeile[i];
        } else if (i + 1 < zeile.size() && zeile[i + 1] == u'&') {
            t += u'&';
            // Steps over the second character of the pair, which would otherwise be read again as
            // a mark of its own.
            ++i;
        } else {
            t += QStringLiteral("\r\n");
        }
    }
    return t;
}

bool GrdSchreiben(const QString& datei, const TZellenTabelle& tabelle, const QString& titel,
                  const QString& zusatz, QString& fehler)
{
    QStringList zeilen;
    const int spalten = tabelle.ColCount(), anzahl = tabelle.RowCount();
    zeilen.reserve(3 + spalten * anzahl + 1);
    zeilen << GrdZelleKodieren(titel) << QString::number(spalten) << QString::number(anzahl);
    // The column is the outer loop, and `GrdLesen` and `GrdAnwenden` rely on that order. A table
    // of 3 columns and 4 rows gives 3 + 12 = 15 lines.
    for (int c = 0; c < spalten; ++c)
        for (int r = 0; r < anzahl; ++r)
            zeilen << GrdZelleKodieren(tabelle.Zelle(c, r));
    // An empty extra text gets no line at all, since the reader recognises the extra line by its
    // mere presence after the cells.
    if (!zusatz.isEmpty())
        zeilen << GrdZelleKodieren(zusatz);
    return TextDateiZeilenSchreiben(datei, zeilen, true, &fehler);
}

bool GrdLesen(const QString& datei, bool mitZusatz, TGrdInhalt& inhalt, QString& fehler)
{
    // Clears what the caller passed in, so that a failed read does not leave old content behind;
    // the fields are filled after all checks have passed.
    inhalt = TGrdInhalt{};
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(datei);
        return false;
    }
    // Checked before reading, so that an oversized file is not loaded into memory first.
    if (f.size() > GrdMaxDateigroesse) {
        fehler = QStringLiteral("Die Datei %1 ist keine Tabellen-Textdatei (zu groß).").arg(datei);
        return false;
    }
    const QString text = TextDekodieren(f.readAll());
    // `readAll` has no failure result of its own; without asking the file here, a text cut short
    // by a read error would go on as the complete content.
    if (f.error() != QFileDevice::NoError) {
        fehler = QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(datei);
        return false;
    }
    // The lines as views; CR LF, LF and a lone CR end a line.
    std::vector<QStringView> zeilen;
    // The line views point into `text`, which therefore has to stay alive and unchanged until the
    // cells are decoded into strings of their own.
    const QStringView ganz(text);
    // `i` runs one position past the last character, so that a last line without a line break is
    // closed too.
    for (qsizetype start = 0, i = 0; i <= ganz.size(); ++i) {
        if (i == ganz.size() || ganz[i] == u'\n' || ganz[i] == u'\r') {
            if (i - start > GrdMaxZeilenlaenge) {
                fehler = QStringLiteral("Die Datei %1 enthält eine Zeile von mehr als %2 Zeichen.")
                             .arg(datei)
                             .arg(GrdMaxZeilenlaenge);
                return false;
            }
            // A break at the very end opens no further line: "a", LF, "b", LF gives two lines.
            // Empty lines before that are kept, because an empty cell is an empty line and
            // dropping it would shift all later cells.
            if (i < ganz.size() || i > start)
                zeilen.push_back(ganz.mid(start, i - start));
            // Skips the LF of a CR LF, which would otherwise count as an additional empty line.
            if (i + 1 < ganz.size() && ganz[i] == u'\r' && ganz[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    auto falsch = [&](const QString& grund) {
        // Both values go into one `arg` call, which fills the places in one pass, so a "%2" inside
        // the file name is not replaced by the reason.
        fehler = QStringLiteral("Die Datei %1 ist keine gültige Tabellen-Textdatei: %2").arg(datei, grund);
        return false;
    };
    if (zeilen.size() < 3)
        return falsch(QStringLiteral("Titel, Spalten- und Zeilenzahl fehlen."));
    bool okS = false, okZ = false;
    const qint64 spalten = zeilen[1].trimmed().toLongLong(&okS);
    const qint64 anzahl = zeilen[2].trimmed().toLongLong(&okZ);
    if (!okS || !okZ || spalten < 0 || anzahl < 0)
        return falsch(QStringLiteral("Spalten- und Zeilenzahl müssen ganze Zahlen >= 0 sein."));
    if (anzahl > GrdMaxZeilen || spalten * anzahl > GrdMaxZellen || spalten > GrdMaxZellen)
        return falsch(QStringLiteral("höchstens %1 Zeilen und %2 Zellen.").arg(GrdMaxZeilen).arg(GrdMaxZellen));
    const qint64 zellen = spalten * anzahl;
    // The three head lines do not count as cells. With 3 columns and 4 rows at least 15 lines are
    // needed; more are accepted.
    if (qint64(zeilen.size()) - 3 < zellen)
        return falsch(QStringLiteral("%1 Zellen angegeben, %2 vorhanden.").arg(zellen).arg(qint64(zeilen.size()) - 3));
    inhalt.titel = GrdZelleDekodieren(zeilen[0].toString());
    inhalt.spalten = int(spalten);
    inhalt.zeilen = int(anzahl);
    inhalt.zellen.reserve(size_t(zellen));
    for (qint64 i = 0; i < zellen; ++i)
        inhalt.zellen.push_back(GrdZelleDekodieren(zeilen[size_t(3 + i)].toString()));
    // With 12 cells the extra line has index 15. `zusatz` stays without a value when the line is
    // not wanted or not there, which differs from an extra line that is empty.
    if (mitZusatz && qint64(zeilen.size()) > 3 + zellen)
        inhalt.zusatz = GrdZelleDekodieren(zeilen[size_t(3 + zellen)].toString());
    return true;
}

void GrdAnwenden(TZellenTabelle& tabelle, const TGrdInhalt& inhalt)
{
    tabelle.GroesseSetzen(inhalt.spalten, inhalt.zeilen);
    // The loops follow the size the table really has after the call, should it differ from the
    // size asked for.
    const int spalten = std::min(inhalt.spalten, tabelle.ColCount());
    const int anzahl = std::min(inhalt.zeilen, tabelle.RowCount());
    // The index uses the row count of the file, not the clipped one, because the cells lie column
    // by column: with 4 rows, column 2, row 1 is cell 2 * 4 + 1 = 9.
    for (int c = 0; c < spalten; ++c)
        for (int r = 0; r < anzahl; ++r)
            tabelle.ZelleSetzen(c, r, inhalt.zellen[size_t(c) * size_t(inhalt.zeilen) + size_t(r)]);
}

void GridSummenbildung(TZellenTabelle& tabelle, int startSpalte)
{
    if (startSpalte < 0 || startSpalte >= tabelle.ColCount())
        return;
    int zeilen = tabelle.RowCount();
    // One of the two labels in its place is enough to take the last two rows as sum rows. They are
    // then overwritten, so repeated calls do not add further pairs.
    const bool vorhanden = zeilen >= 2
        && (tabelle.Zelle(startSpalte, zeilen - 1) == QStringLiteral("Ø")
            || tabelle.Zelle(startSpalte, zeilen - 2) == QStringLiteral("Summe"));
    if (!vorhanden) {
        tabelle.GroesseSetzen(tabelle.ColCount(), zeilen + 2);
        // The count is read again, as all positions below depend on it. A title and 5 data rows
        // grow from 6 to 8 rows, with the labels in rows 6 and 7.
        zeilen = tabelle.RowCount();
        tabelle.ZelleSetzen(startSpalte, zeilen - 2, QStringLiteral("Summe"));
        tabelle.ZelleSetzen(startSpalte, zeilen - 1, QStringLiteral("Ø"));
    }
    for (int c = startSpalte + 1; c < tabelle.ColCount(); ++c) {
        Extended summe = 0;
        int gezaehlt = 0;
        // Ends above the two sum rows: with 8 rows, rows 1 to 5 are added up.
        for (int r = 1; r <= zeilen - 3; ++r) {
            const Extended x = Zahl(tabelle.Zelle(c, r));
            if (!Definiert(x))
                continue; // empty and text cells count neither in the sum nor in the mean
            summe += x;
            ++gezaehlt;
        }
        tabelle.ZelleSetzen(c, zeilen - 2, GleitTextAllgemein(summe));
        // A column without a single number gets the mean 0, which avoids a division by zero.
        tabelle.ZelleSetzen(c, zeilen - 1, GleitTextAllgemein(gezaehlt > 0 ? summe / gezaehlt : 0));
    }
    tabelle.SpaltenbreitenOptimieren();
}

void GridZeilenFiltern(TZellenTabelle& tabelle, const QStringList& liste, bool teil, int spalte,
                       int summenZeilen)
{
    // A blank list means "no filter" and keeps every row.
    if (StringListeLeer(liste))
        return;
    if (spalte < 0 || spalte >= tabelle.ColCount())
        return;
    bool entfernt = false;
    // The end is worked out anew on each pass because the table shrinks. With 8 rows and 2 sum
    // rows, rows 1 to 5 are tested.
    for (int r = 1; r <= tabelle.RowCount() - summenZeilen - 1;) {
        if (!TextPasstZuFilterliste(tabelle.Zelle(spalte, r), liste, teil)) {
            // The next row moves up to index `r`, so `r` stays; advancing here would skip that row
            // untested.
            tabelle.ZeileEntfernen(r);
            entfernt = true;
        } else {
            ++r;
        }
    }
    if (summenZeilen > 0 && entfernt)
        GridSummenbildung(tabelle, spalte);
}

// Compares the whole cell text, without trimming and without reading numbers, so "1,0" does not
// find "1".
int WertInSpalteSuchen(const TZellenTabelle& tabelle, const QString& wert, int spalte)
{
    if (spalte < 0 || spalte >= tabelle.ColCount())
        return -1;
    for (int r = tabelle.FixedRows(); r < tabelle.RowCount(); ++r)
        if (tabelle.Zelle(spalte, r).compare(wert, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

bool ParetoAnalyse(TZellenTabelle& tabelle, int spalte, int summenZeilen)
{
    const int spalten = tabelle.ColCount();
    if (spalte < 0 || spalte >= spalten)
        return false;
    // Last data row; a negative `summenZeilen` counts as 0.
    const int letzte = tabelle.RowCount() - std::max(0, summenZeilen) - 1;
    // Sorted by the column, numerically, descending, stable; texts below the numbers.
    std::vector<QStringList> zeilen;
    // The rows are copied as a whole, so that sorting by one column keeps the cells of a row
    // together.
    for (int r = 1; r <= letzte; ++r) {
        QStringList z;
        for (int c = 0; c < spalten; ++c)
            z << tabelle.Zelle(c, r);
        zeilen.push_back(z);
    }
    std::stable_sort(zeilen.begin(), zeilen.end(), [spalte](const QStringList& a, const QStringList& b) {
        const Extended x = Zahl(a[spalte]), y = Zahl(b[spalte]);
        // Numbers come before texts, and two texts count as equal, so the stable sort leaves them
        // in their old order. The marker value itself must not be compared, or the order would not
        // be consistent.
        if (!Definiert(y))
            return Definiert(x);
        return Definiert(x) && x > y;
    });
    for (int r = 1; r <= letzte; ++r)
        for (int c = 0; c < spalten; ++c)
            tabelle.ZelleSetzen(c, r, zeilen[size_t(r - 1)][c]);

    const QString titel = tabelle.Zelle(spalte, 0);
    tabelle.GroesseSetzen(spalten + 2, tabelle.RowCount());
    // Taken from the table after it has grown: with 4 columns before, the share goes to column 4
    // and the cumulative share to column 5.
    const int anteilSpalte = tabelle.ColCount() - 2, kumSpalte = tabelle.ColCount() - 1;
    tabelle.ZelleSetzen(anteilSpalte, 0, titel + QStringLiteral(" [%]"));
    tabelle.ZelleSetzen(kumSpalte, 0, titel + QStringLiteral(" Kum.[%]"));
    double summe = 0;
    for (int r = 1; r <= letzte; ++r) {
        const Extended x = Zahl(tabelle.Zelle(spalte, r));
        if (Definiert(x))
            summe += double(x);
    }
    // The two titled columns exist by now and remain, with no shares written into them.
    if (summe == 0 || !std::isfinite(summe))
        return true; // no shares of a zero sum
    double laufend = 0;
    for (int r = 1; r <= letzte; ++r) {
        const Extended x = Zahl(tabelle.Zelle(spalte, r));
        if (!Definiert(x)) {
            tabelle.ZelleSetzen(anteilSpalte, r, TextOhne());
            continue;
        }
        Integer farbe = 0;
        const double kum = AnteilMitFarbe(summe, laufend, double(x), farbe);
        // Share in percent of the total: 30 of 120 gives 25. Since the rows are sorted descending,
        // the largest shares come first.
        tabelle.ZelleSetzen(anteilSpalte, r, GleitText(Extended(x / summe * 100), TGleitFormat::Zahl, 6, 3));
        tabelle.ZelleSetzen(kumSpalte, r, GleitText(Extended(kum), TGleitFormat::Zahl, 6, 3));
        tabelle.ZellFarbeSetzen(anteilSpalte, r, std::uint32_t(farbe));
        tabelle.ZellFarbeSetzen(kumSpalte, r, std::uint32_t(farbe));
    }
    tabelle.SpaltenbreitenOptimieren();
    return true;
}

void ZeilenKumulieren(TZellenTabelle& tabelle, int startSpalte, int summenSpalten,
                      int summenZeilen, bool an)
{
    if (startSpalte < 0)
        return;
    const int ende = tabelle.ColCount() - summenSpalten - 1;
    // Empty and text cells count as 0, so cumulating writes a number into them too; undoing it
    // does not bring back the former text.
    auto wert = [&](int c, int r) {
        const Extended x = Zahl(tabelle.Zelle(c, r));
        return Definiert(x) ? x : Extended(0);
    };
    auto text = [](Extended x) { return VariantZahlKurz(QVariant(double(x))); };
    for (int r = 1; r <= tabelle.RowCount() - summenZeilen - 1; ++r) {
        if (an) {
            Extended summe = 0;
            for (int c = startSpalte; c <= ende; ++c) {
                summe += wert(c, r);
                tabelle.ZelleSetzen(c, r, text(summe));
            }
        } else {
            // Has to run from right to left, because each step needs the left neighbour while it
            // is still cumulated. 1, 2, 3 was turned into 1, 3, 6; going back, 6 - 3 = 3 and then
            // 3 - 1 = 2. The start column already holds its own value.
            for (int c = ende; c >= startSpalte + 1; --c)
                tabelle.ZelleSetzen(c, r, text(wert(c, r) - wert(c - 1, r)));
        }
    }
}

int NullzeilenLoeschen(TZellenTabelle& tabelle)
{
    const int fest = tabelle.FixedCols();
    int geloescht = 0;
    const int anfangs = tabelle.RowCount();
    // `gesehen` counts the rows looked at and `r` is the current position; they drift apart with
    // each deletion. The title and one further row remain even if all data rows are zero.
    for (int gesehen = 1, r = 1; gesehen < anfangs && tabelle.RowCount() > 2; ++gesehen) {
        if (r >= tabelle.RowCount())
            break;
        bool null = true;
        for (int c = fest; c < tabelle.ColCount() && null; ++c) {
            // The fixed columns are not examined, so a row with a label there and zeros elsewhere
            // is deleted. Text that is no number keeps the row.
            const QString t = tabelle.Zelle(c, r).trimmed();
            if (t.isEmpty())
                continue;
            const Extended x = Zahl(t);
            null = Definiert(x) && std::fabs(double(x)) <= 1e-40;
        }
        if (null) {
            tabelle.ZeileEntfernen(r);
            ++geloescht;
        } else {
            ++r;
        }
    }
    return geloescht;
}

std::optional<TSpaltenBelegung> SpaltenBelegung(const TZellenTabelle& tabelle, int spalte)
{
    TSpaltenBelegung b;
    // Drops a cancel request from before the start, so that it does not end this count at once.
    AbbruchVorStartVerwerfen();
    for (int r = tabelle.FixedRows(); r < tabelle.RowCount(); ++r) {
        // A cell with just blanks counts as filled, as the text is not trimmed.
        if (tabelle.Zelle(spalte, r).isEmpty())
            ++b.leer;
        else
            ++b.belegt;
        if (BenutzerAbbruch())
            return {};
    }
    return b;
}

bool StichprobenAuszugGueltig(const TZellenTabelle& tabelle, const TStichprobenAuszug& auszug)
{
    // Row 0 is excluded as the title row; a table with nothing but that row has no valid extract.
    return 1 <= auszug.vonZeile && auszug.vonZeile <= auszug.bisZeile
        && auszug.bisZeile <= tabelle.RowCount() - 1;
}

bool EindimensionaleStichprobeSchreiben(const TZellenTabelle& tabelle,
                                        const TStichprobenAuszug& auszug, const QString& datei,
                                        TStichprobenErgebnis& ergebnis, QString& fehler)
{
    ergebnis = {};
    // The four head lines come before the values, which follow column by column in the order of
    // `auszug.spalten`.
    QStringList zeilen{auszug.bezeichnung, auszug.kommentar, auszug.einheit, QStringLiteral("0")};
    for (int c : auszug.spalten) {
        if (c < 0 || c >= tabelle.ColCount())
            continue;
        for (int r = auszug.vonZeile; r <= auszug.bisZeile && r < tabelle.RowCount(); ++r) {
            const Extended x = SortTextZuZahl(tabelle.Zelle(c, r));
            if (!Definiert(x)) {
                ++ergebnis.ungueltig;
                continue;
            }
            // The limits are inclusive. Values outside them are left out without being counted as
            // invalid: with minimum 5, the cells "3", "x" and "7" give a size of 1 and 1 invalid.
            if ((auszug.minimum != 0 && x < auszug.minimum) || (auszug.maximum != 0 && x > auszug.maximum))
                continue;
            zeilen << GleitTextAllgemein(x);
            ++ergebnis.umfang;
        }
    }
    return TextDateiZeilenSchreiben(datei, zeilen, true, &fehler);
}

QString StichprobenErgebnisText(const QString& datei, const TStichprobenErgebnis& ergebnis)
{
    return QStringLiteral("Stichprobe: \n") + datei + QStringLiteral("\nStichprobenumfang: ")
        + QString::number(ergebnis.umfang) + QStringLiteral("\nUngültige Werte: ")
        + QString::number(ergebnis.ungueltig) + QStringLiteral("\nwurde angelegt !");
}

QString GridSchalterFrameName(const QString& analysetext, int zaehler, const QStringList& vergeben)
{
    const QString basis = QStringLiteral("GridSchalterFrame");
    if (!analysetext.trimmed().isEmpty()) {
        static const QRegularExpression unzulaessig(QStringLiteral("[^A-Za-z0-9_]"));
        QString name = basis + DateinamenTextBereinigen(analysetext);
        // Removes everything but ASCII letters, digits and underscores, umlauts included.
        name.remove(unzulaessig);
        // If nothing of the text is left, the name equals the bare prefix and the counter is used
        // instead.
        if (name != basis && !vergeben.contains(name))
            return name;
    }
    // This name is not compared with `vergeben`; the caller has to pass a counter that is still
    // free.
    return basis + QString::number(zaehler);
}
