/*
 * Converts between cell references and numbers, moves formula texts, and recomputes a workbook's
 * formulas in place. RefLesen is the one parser of references: the functions that read addresses,
 * FormelVerschieben and the evaluator build on it, so a change there reaches all of them. The
 * recalculation is a recursive descent over the formula text, from ausdruck to term to faktor, and
 * a referenced formula cell is computed first through zellWert and zelleRechnen. A formula that
 * sets abbruch or leaves characters unread keeps the result its cell already had.
 */
#include "excelformel.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// Column letters are a base 26 without a zero digit, so 1 is subtracted before the remainder and
// before the division. 28 gives (28 - 1) % 26 = 1, "B", then 27 / 26 = 1 gives "A", together "AB";
// 26 gives "Z" and then 0, which ends the loop. Zero or a negative column returns an empty name.
QString ExcelSpalte(int spalte)
{
    QString name;
    for (int n = spalte; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

QString ExcelAdresse(int zeile, int spalte) { return ExcelSpalte(spalte) + QString::number(zeile); }

namespace {

// One reference in a formula: column and row with their "$" marks; `laenge` characters long.
struct TRef {
    int zeile = 0, spalte = 0;
    bool absZeile = false, absSpalte = false;
    int laenge = 0;
};

// Reads a reference at the start of `t`; false when none begins there.
bool RefLesen(QStringView t, TRef& r)
{
    // Reads "$", letters, "$" and digits from the left and stops at the first other character, so
    // "A1*2" gives A1 with laenge 2. Callers that want nothing but a reference compare laenge with
    // the text's length; bezugLesen looks at the character that follows.
    int i = 0;
    const int n = int(t.size());
    r = TRef{};
    if (i < n && t[i] == u'$') {
        r.absSpalte = true;
        ++i;
    }
    long long spalte = 0;
    int buchstaben = 0;
    while (i < n && t[i].isLetter() && t[i].unicode() < 128) {
        // Base 26 with A = 1, the inverse of ExcelSpalte: "AB" is 1 * 26 + 2 = 28.
        spalte = spalte * 26 + (t[i].toUpper().unicode() - u'A' + 1);
        ++buchstaben;
        ++i;
        // A fourth letter rules a column out. Three letters reach 18278 at most ("ZZZ"), and the
        // check at the end narrows that to the sheet.
        if (buchstaben > 3)
            return false;
    }
    if (buchstaben == 0)
        return false;
    if (i < n && t[i] == u'$') {
        r.absZeile = true;
        ++i;
    }
    long long zeile = 0;
    int ziffern = 0;
    while (i < n && t[i].isDigit()) {
        zeile = zeile * 10 + t[i].digitValue();
        ++i;
        // Seven digits are enough for row 1048576; an eighth ends the reading before the number
        // can grow further.
        if (++ziffern > 7)
            return false;
    }
    // Letters without digits, such as "SUM", are no reference, and neither is row 0.
    if (ziffern == 0 || zeile < 1 || zeile > ExcelMaxZeilen || spalte > ExcelMaxSpalten)
        return false;
    r.zeile = int(zeile);
    r.spalte = int(spalte);
    r.laenge = i;
    return true;
}

// The characters that hold a word together. "$" and "." belong to them so that "$B$3" and
// "_xlfn.SUM" are taken as one word.
bool NamensZeichen(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$'; }

} // namespace

// The reference has to cover the whole text: "B3x" and "B3:C4" fail. On false both outputs keep
// their old values.
bool ExcelAdresseLesen(QStringView text, int& zeile, int& spalte)
{
    TRef r;
    if (!RefLesen(text, r) || r.laenge != text.size())
        return false;
    zeile = r.zeile;
    spalte = r.spalte;
    return true;
}

bool ExcelBereichLesen(QStringView text, TExcelRechteck& bereich)
{
    const qsizetype p = text.indexOf(u':');
    int z1 = 0, s1 = 0, z2 = 0, s2 = 0;
    if (p < 0) {
        if (!ExcelAdresseLesen(text, z1, s1))
            return false;
        bereich = {z1, s1, z1, s1};
        return true;
    }
    if (!ExcelAdresseLesen(text.left(p), z1, s1) || !ExcelAdresseLesen(text.mid(p + 1), z2, s2))
        return false;
    // The order is first row, first column, last row, last column. The corners may come in either
    // diagonal, so "C1:A3" gives rows 1 to 3 and columns 1 to 3.
    bereich = {std::min(z1, z2), std::min(s1, s2), std::max(z1, z2), std::max(s1, s2)};
    return true;
}

QString FormelVerschieben(const QString& formel, int zeilen, int spalten)
{
    // Splits the text into quoted parts, words and single other characters, and rewrites the words
    // that are references. Moved by 2 rows and 1 column, "=SUM(A1,$B$2)*C$3" becomes
    // "=SUM(B3,$B$2)*D$3".
    QString aus;
    aus.reserve(formel.size() + 8);
    const int n = int(formel.size());
    int i = 0;
    while (i < n) {
        const QChar c = formel[i];
        if (c == u'"' || c == u'\'') {
            // A text or a quoted sheet name goes over unchanged (doubled quotes stay inside).
            int j = i + 1;
            while (j < n) {
                if (formel[j] == c) {
                    if (j + 1 < n && formel[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An opening quote without its partner leaves j at n: mid() then yields the rest of
            // the text and i passes n, which ends the loop.
            aus += formel.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (!NamensZeichen(c)) {
            aus += c;
            ++i;
            continue;
        }
        int j = i;
        while (j < n && NamensZeichen(formel[j]))
            ++j;
        const QStringView wort = QStringView(formel).mid(i, j - i);
        TRef r;
        // A word before "(" is a function, as in "LOG10(", and one before "!" is a sheet, as in
        // "Q1!A1". Both could pass for references, so the character after the word decides first.
        const bool istFunktionOderBlatt = j < n && (formel[j] == u'(' || formel[j] == u'!');
        if (!istFunktionOderBlatt && !c.isDigit() && RefLesen(wort, r) && r.laenge == wort.size()) {
            const int z = r.absZeile ? r.zeile : r.zeile + zeilen;
            const int s = r.absSpalte ? r.spalte : r.spalte + spalten;
            // A1 moved by -1 row gives z = 0, and the whole reference is replaced. The corners of
            // a block are moved one by one, so one of them can become "#REF!" while the other
            // stays a reference.
            if (z < 1 || z > ExcelMaxZeilen || s < 1 || s > ExcelMaxSpalten)
                aus += QStringLiteral("#REF!");
            else
                aus += (r.absSpalte ? QStringLiteral("$") : QString()) + ExcelSpalte(s)
                    + (r.absZeile ? QStringLiteral("$") : QString()) + QString::number(z);
        } else {
            aus += wort;
        }
        i = j;
    }
    return aus;
}

namespace {

// A value during the recalculation.
struct TWert {
    enum class Art { Zahl, Text, Leer, Fehler, Wahr } art = Art::Leer;
    // The number, or 0 and 1 for Wahr; `text` holds the text or the error's code.
    double zahl = 0;
    QString text;
    static TWert Zahl(double x) { return {Art::Zahl, x, {}}; }
    static TWert Fehler(const QString& f) { return {Art::Fehler, 0, f}; }
};

enum class TAbbruch { Keiner, Unbekannt, Zyklus };

// Keeps a reference to the workbook, which has to outlive it. Cells are changed in place and none
// is added or removed, so the references into `zellen` held across the recursion stay valid.
class TRechner {
public:
    explicit TRechner(TExcelMappe& mappe) : mappe_(mappe) {}

    // A formula that an earlier one has already pulled in returns at once through zustand_, so a
    // cell may be met before or after the cells it reads.
    void alle()
    {
        for (int b = 0; b < int(mappe_.blaetter.size()); ++b)
            for (auto& [pos, z] : mappe_.blaetter[std::size_t(b)].zellen)
                if (z.art == TExcelZelle::Art::Formel)
                    zelleRechnen(b, pos.first, pos.second, z);
    }

private:
    // The reader's state within one formula: `i` is the next character of `t`, `blatt` the sheet
    // meant by references without a sheet name, and `abbruch` the sign that the formula cannot be
    // evaluated. A referenced formula cell gets a TLauf of its own.
    struct TLauf {
        QStringView t;
        int i = 0;
        int blatt = 0;
        TAbbruch abbruch = TAbbruch::Keiner;
    };

    // Packs a cell into one hash key: the column in bits 0 to 15, the row in bits 16 to 39, the
    // sheet from bit 40. Column 16384 and row 1048576 (2 to the power of 20) fit their fields, so
    // two cells do not share a key.
    static quint64 Schluessel(int b, int r, int c)
    {
        return (quint64(quint32(b)) << 40) | (quint64(quint32(r)) << 16) | quint64(quint32(c));
    }

    void zelleRechnen(int b, int r, int c, TExcelZelle& z)
    {
        const quint64 k = Schluessel(b, r, c);
        const int zustand = zustand_.value(k, 0);
        // State 1 means the cell is still being computed further up the call chain, so it has been
        // reached from itself. In state 2 there is nothing left to do.
        if (zustand != 0) {
            if (zustand == 1)
                zyklus_ = true;
            return;
        }
        // Marked before the evaluation; otherwise A1 = B1 and B1 = A1 would call each other
        // without end.
        zustand_.insert(k, 1);
        const QString formel = z.formel(); // a copy: the cell map may not move, but stay safe
        TLauf l{QStringView(formel).mid(formel.startsWith(u'=') ? 1 : 0), 0, b};
        const bool zyklusVorher = zyklus_;
        // Cleared so that `ok` sees the cycles met below this cell, not one found by an earlier
        // operand of the caller; the old value is merged back afterwards. With A1 = B1 and B1 =
        // A1, B1 meets A1 in state 1, the flag stops B1 and then A1, and both keep their cached
        // results.
        zyklus_ = false;
        TWert w = ausdruck(l);
        leer(l);
        // Characters left over mean the formula was not understood: in "A1^2" the reading stops at
        // "^". An array formula is evaluated, but its result is not taken over.
        const bool ok = l.abbruch == TAbbruch::Keiner && !zyklus_ && l.i == int(l.t.size())
            && !z.matrix;
        zyklus_ = zyklusVorher || zyklus_;
        zustand_.insert(k, 2);
        if (!ok)
            return;
        switch (w.art) {
        case TWert::Art::Zahl:
        case TWert::Art::Leer:
            // An empty value is stored as the number 0, so "=A1" on an empty cell gives 0.
            z.ergebnisArt = TExcelZelle::Art::Zahl;
            z.zahl = w.zahl;
            z.ergebnis.clear();
            break;
        case TWert::Art::Wahr:
            z.ergebnisArt = TExcelZelle::Art::Wahr;
            z.zahl = w.zahl;
            z.ergebnis.clear();
            break;
        case TWert::Art::Text:
            z.ergebnisArt = TExcelZelle::Art::Text;
            z.ergebnis = w.text;
            break;
        case TWert::Art::Fehler:
            z.ergebnisArt = TExcelZelle::Art::Fehler;
            z.ergebnis = w.text;
            break;
        }
    }

    // The value of a cell, a formula computed first.
    TWert zellWert(int b, int r, int c)
    {
        auto& zellen = mappe_.blaetter[std::size_t(b)].zellen;
        auto it = zellen.find({r, c});
        // Looked up with find() because operator[] would add an empty cell to the sheet.
        if (it == zellen.end())
            return {};
        TExcelZelle& z = it->second;
        if (z.art == TExcelZelle::Art::Formel)
            zelleRechnen(b, r, c, z);
        // A formula cell is read through ergebnisArt and ergebnis, another cell through art and
        // text; `zahl` serves both. A formula that could not be computed thus passes on its cached
        // result.
        switch (z.art == TExcelZelle::Art::Formel ? z.ergebnisArt : z.art) {
        case TExcelZelle::Art::Zahl:
            return TWert::Zahl(z.zahl);
        case TExcelZelle::Art::Wahr:
            return {TWert::Art::Wahr, z.zahl, {}};
        case TExcelZelle::Art::Text:
            return {TWert::Art::Text, 0, z.art == TExcelZelle::Art::Formel ? z.ergebnis : z.text};
        case TExcelZelle::Art::Fehler:
            return TWert::Fehler(z.art == TExcelZelle::Art::Formel ? z.ergebnis : z.text);
        default:
            return {};
        }
    }

    static void leer(TLauf& l)
    {
        while (l.i < int(l.t.size()) && l.t[l.i].isSpace())
            ++l.i;
    }
    // Takes `c` when it is the next character after blanks. The blanks are consumed even when the
    // answer is false.
    static bool zeichen(TLauf& l, QChar c)
    {
        leer(l);
        if (l.i < int(l.t.size()) && l.t[l.i] == c) {
            ++l.i;
            return true;
        }
        return false;
    }

    // A number for + - * /: empty is 0, a Boolean 0 or 1, a text an error.
    static TWert alsZahl(const TWert& w)
    {
        switch (w.art) {
        case TWert::Art::Leer:
            return TWert::Zahl(0);
        case TWert::Art::Text:
            return TWert::Fehler(QStringLiteral("#VALUE!"));
        case TWert::Art::Wahr:
            return TWert::Zahl(w.zahl);
        default:
            return w;
        }
    }

    // An error in an operand becomes the result, the left one first. A result beyond the range of
    // double, such as 1E308 * 10, becomes "#NUM!" instead of an infinity.
    static TWert rechnen(const TWert& a0, const TWert& b0, QChar op)
    {
        const TWert a = alsZahl(a0), b = alsZahl(b0);
        if (a.art == TWert::Art::Fehler)
            return a;
        if (b.art == TWert::Art::Fehler)
            return b;
        double x = 0;
        switch (op.unicode()) {
        case u'+':
            x = a.zahl + b.zahl;
            break;
        case u'-':
            x = a.zahl - b.zahl;
            break;
        case u'*':
            x = a.zahl * b.zahl;
            break;
        default:
            if (b.zahl == 0)
                return TWert::Fehler(QStringLiteral("#DIV/0!"));
            x = a.zahl / b.zahl;
        }
        return std::isfinite(x) ? TWert::Zahl(x) : TWert::Fehler(QStringLiteral("#NUM!"));
    }

    // Operands joined by either of two operators, left to right.
    TWert kette(TLauf& l, TWert (TRechner::*operand)(TLauf&), char16_t op1, char16_t op2)
    {
        // Folding from the left makes "8-3-2" (8 - 3) - 2 = 3. The operand is the next tighter
        // level, so "2+3*4" adds a finished 12 to 2. Another character ends the chain and is left
        // to the caller.
        TWert w = (this->*operand)(l);
        while (l.abbruch == TAbbruch::Keiner) {
            leer(l);
            if (l.i >= int(l.t.size()) || (l.t[l.i] != op1 && l.t[l.i] != op2))
                break;
            const QChar op = l.t[l.i++];
            w = rechnen(w, (this->*operand)(l), op);
        }
        return w;
    }
    TWert ausdruck(TLauf& l) { return kette(l, &TRechner::term, u'+', u'-'); }
    TWert term(TLauf& l) { return kette(l, &TRechner::faktor, u'*', u'/'); }

    // A block of cells on a sheet, or one cell.
    struct TBezug {
        int blatt = -1;
        TExcelRechteck bereich;
    };

    int blattSuchen(const QString& name) const
    {
        // Upper and lower case count as equal, and the first match in workbook order wins.
        for (int b = 0; b < int(mappe_.blaetter.size()); ++b)
            if (mappe_.blaetter[std::size_t(b)].name.compare(name, Qt::CaseInsensitive) == 0)
                return b;
        return -1;
    }

    // A reference at the reader's position ("A1", "A1:B3", "Blatt!A1", "'Blatt 2'!A1:B2").
    bool bezugLesen(TLauf& l, TBezug& bezug)
    {
        // On false the position has moved past blanks at most, so the caller can try another
        // reading from there. An unknown sheet name also sets abbruch, which callers check before
        // they go on.
        leer(l);
        const int start = l.i;
        int blatt = l.blatt;
        QStringView rest = l.t.mid(l.i);
        int j = 0;
        QString name;
        if (rest.startsWith(u'\'')) {
            // The closing quote is the one followed by "!". Doubled quotes inside the name are
            // reduced afterwards, so 'It''s'!A1 means the sheet It's.
            const qsizetype e = rest.indexOf(u"'!", 1);
            if (e < 0)
                return false;
            name = rest.mid(1, e - 1).toString().replace(QStringLiteral("''"), QStringLiteral("'"));
            j = int(e) + 2;
        } else {
            int k = 0;
            while (k < rest.size() && NamensZeichen(rest[k]))
                ++k;
            if (k < rest.size() && rest[k] == u'!') {
                name = rest.left(k).toString();
                j = k + 1;
            }
        }
        if (!name.isNull()) {
            blatt = blattSuchen(name);
            if (blatt < 0) {
                l.abbruch = TAbbruch::Unbekannt;
                return false;
            }
        }
        TRef a, b;
        if (!RefLesen(rest.mid(j), a))
            return false;
        j += a.laenge;
        // A single cell is a block whose two corners coincide.
        b = a;
        if (j < rest.size() && rest[j] == u':') {
            if (!RefLesen(rest.mid(j + 1), b))
                return false;
            j += 1 + b.laenge;
        }
        // The reference must end here: "LOG10(" begins with a readable LOG10 and "A1B" with A1,
        // yet neither is a reference.
        if (j < rest.size() && (NamensZeichen(rest[j]) || rest[j] == u'(')) {
            l.i = start;
            return false;
        }
        l.i += j;
        bezug = {blatt, {std::min(a.zeile, b.zeile), std::min(a.spalte, b.spalte),
                         std::max(a.zeile, b.zeile), std::max(a.spalte, b.spalte)}};
        return true;
    }

    // The values of the used cells of a block (empty cells are left out).
    std::vector<TWert> werte(const TBezug& b)
    {
        std::vector<std::pair<int, int>> orte;
        const auto& zellen = mappe_.blaetter[std::size_t(b.blatt)].zellen;
        // `zellen` is ordered by row and then column, so the scan starts at the upper left corner
        // and ends at the first cell below the last row. For B2:C3 the column test passes over E2
        // and A3, which lie between.
        for (auto it = zellen.lower_bound({b.bereich.zeileB, b.bereich.spalteB});
             it != zellen.end() && it->first.first <= b.bereich.zeileE; ++it)
            if (it->first.second >= b.bereich.spalteB && it->first.second <= b.bereich.spalteE)
                orte.push_back(it->first);
        std::vector<TWert> w;
        w.reserve(orte.size());
        for (const auto& [r, c] : orte)
            w.push_back(zellWert(b.blatt, r, c));
        return w;
    }

    TWert funktion(TLauf& l, const QString& name)
    {
        // Arguments: ranges give their cells' numbers (texts and Booleans skipped); direct
        // values count as numbers.
        std::vector<double> zahlen;
        std::optional<TWert> fehler;
        if (!zeichen(l, u')')) {
            do {
                TBezug bezug;
                // A whole reference is tried first, since a range is accepted there and its texts
                // are skipped. If neither "," nor ")" follows, the argument is read again from
                // this position as an expression.
                const int vorher = l.i;
                if (bezugLesen(l, bezug)) {
                    leer(l);
                    if (l.i < int(l.t.size()) && l.t[l.i] != u',' && l.t[l.i] != u')') {
                        l.i = vorher; // a reference inside an expression ("A1*2")
                    } else {
                        for (const TWert& w : werte(bezug)) {
                            if (w.art == TWert::Art::Zahl)
                                zahlen.push_back(w.zahl);
                            else if (w.art == TWert::Art::Fehler && !fehler)
                                fehler = w;
                        }
                        // In a do loop `continue` goes to the condition, which takes the ","
                        // before the next argument.
                        continue;
                    }
                }
                if (l.abbruch != TAbbruch::Keiner)
                    return {};
                // A direct Boolean counts, so SUM(TRUE,2) is 3, while a referenced cell that holds
                // TRUE adds nothing.
                const TWert w = alsZahl(ausdruck(l));
                if (w.art == TWert::Art::Fehler) {
                    if (!fehler)
                        fehler = w;
                } else {
                    zahlen.push_back(w.zahl);
                }
            } while (l.abbruch == TAbbruch::Keiner && zeichen(l, u','));
            if (!zeichen(l, u')')) {
                l.abbruch = TAbbruch::Unbekannt;
                return {};
            }
        }
        if (fehler)
            return *fehler;
        double summe = 0;
        for (double x : zahlen)
            summe += x;
        if (name == u"SUM")
            return TWert::Zahl(summe);
        if (name == u"COUNT")
            return TWert::Zahl(double(zahlen.size()));
        if (name == u"AVERAGE")
            return zahlen.empty() ? TWert::Fehler(QStringLiteral("#DIV/0!"))
                                  : TWert::Zahl(summe / double(zahlen.size()));
        if (zahlen.empty())
            return TWert::Zahl(0);
        if (name == u"MIN")
            return TWert::Zahl(*std::min_element(zahlen.begin(), zahlen.end()));
        // MAX is the name that remains. A function added to the list in faktor needs its own
        // branch above, or it would be computed as a maximum.
        return TWert::Zahl(*std::max_element(zahlen.begin(), zahlen.end()));
    }

    TWert faktor(TLauf& l)
    {
        leer(l);
        const int n = int(l.t.size());
        if (l.i >= n) {
            l.abbruch = TAbbruch::Unbekannt;
            return {};
        }
        const QChar c = l.t[l.i];
        // A sign binds to the one operand after it: "-2*3" is (-2) * 3, and "2*-3" can be read
        // too.
        if (c == u'-' || c == u'+') {
            ++l.i;
            const TWert w = alsZahl(faktor(l));
            return c == u'-' && w.art == TWert::Art::Zahl ? TWert::Zahl(-w.zahl) : w;
        }
        if (c == u'(') {
            ++l.i;
            TWert w = ausdruck(l);
            if (!zeichen(l, u')'))
                l.abbruch = TAbbruch::Unbekannt;
            return w;
        }
        if (c.isDigit() || c == u'.') {
            int j = l.i;
            while (j < n && (l.t[j].isDigit() || l.t[j] == u'.'))
                ++j;
            // The exponent is taken when digits follow: "2E+3" is 2000. In "2E" the E stays
            // unread, and the formula counts as not understood.
            if (j < n && (l.t[j] == u'e' || l.t[j] == u'E')) {
                int k = j + 1;
                if (k < n && (l.t[k] == u'+' || l.t[k] == u'-'))
                    ++k;
                if (k < n && l.t[k].isDigit()) {
                    while (k < n && l.t[k].isDigit())
                        ++k;
                    j = k;
                }
            }
            bool ok = false;
            const double x = l.t.mid(l.i, j - l.i).toString().toDouble(&ok);
            l.i = j;
            if (!ok)
                l.abbruch = TAbbruch::Unbekannt;
            return TWert::Zahl(x);
        }
        if (c == u'"') {
            QString text;
            int j = l.i + 1;
            for (; j < n; ++j) {
                if (l.t[j] == u'"') {
                    if (j + 1 < n && l.t[j + 1] == u'"') {
                        text += u'"';
                        ++j;
                        continue;
                    }
                    break;
                }
                text += l.t[j];
            }
            if (j >= n)
                l.abbruch = TAbbruch::Unbekannt;
            l.i = j + 1;
            return {TWert::Art::Text, 0, text};
        }
        TBezug bezug;
        if (bezugLesen(l, bezug)) {
            if (bezug.bereich.zeileB != bezug.bereich.zeileE
                || bezug.bereich.spalteB != bezug.bereich.spalteE)
                return TWert::Fehler(QStringLiteral("#VALUE!")); // a range outside a function
            return zellWert(bezug.blatt, bezug.bereich.zeileB, bezug.bereich.spalteB);
        }
        if (l.abbruch != TAbbruch::Keiner)
            return {};
        int j = l.i;
        while (j < n && NamensZeichen(l.t[j]))
            ++j;
        QString name = l.t.mid(l.i, j - l.i).toString().toUpper();
        // The prefix is dropped so that "_xlfn.SUM" matches the list below; the name is in upper
        // case by now.
        if (name.startsWith(QStringLiteral("_XLFN.")))
            name = name.mid(6);
        // Another name followed by "(" ends the evaluation, and the cell keeps its cached result.
        static const QStringList bekannt{QStringLiteral("SUM"), QStringLiteral("AVERAGE"),
                                         QStringLiteral("MIN"), QStringLiteral("MAX"),
                                         QStringLiteral("COUNT")};
        if (j < n && l.t[j] == u'(' && bekannt.contains(name)) {
            l.i = j + 1;
            return funktion(l, name);
        }
        if (j < n && l.t[j] != u'(' && (name == u"TRUE" || name == u"FALSE")) {
            l.i = j;
            return {TWert::Art::Wahr, name == u"TRUE" ? 1.0 : 0.0, {}};
        }
        l.abbruch = TAbbruch::Unbekannt;
        return {};
    }

    TExcelMappe& mappe_;
    QHash<quint64, int> zustand_; // 1: being computed, 2: done
    bool zyklus_ = false;
};

} // namespace

void MappeNeuBerechnen(TExcelMappe& mappe) { TRechner(mappe).alle(); }
