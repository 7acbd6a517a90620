/*
 * Turns trees, memo lines, cell tables and record lists into pages of positioned draw operations,
 * using measurements the caller supplies. The layouts keep no state between calls; they share
 * small helpers that build operations and clean the text. There are two table prints: one measures
 * in printer pixels and breaks rows by their real height, the other works in screen pixels, scales
 * them and counts lines. Both cut wide tables into column strips and run through all rows once per
 * strip. Where a layout takes `abbruch`, stopping early still returns the pages laid out so far.
 */
#include "drucklayout.h"

#include "datumtext.h"
#include "runden.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace {

// The rectangle has no size because only its top-left point counts for this kind of operation.
TDruckOperation Text(int x, int y, const QString& text)
{
    return {TDruckOperation::Art::Text, QRect(x, y, 0, 0), text, {}};
}

// Control characters print as blanks; a cell prints at most 255 characters.
QString DruckText(const QString& text, int hoechstens = -1)
{
    // The cut comes first; the replacement swaps characters one for one, so the length stays
    // within the limit. A negative `hoechstens` means no limit.
    QString t = hoechstens >= 0 ? text.left(hoechstens) : text;
    for (QChar& c : t)
        if (c.unicode() < 32 || c.unicode() == 127)
            c = u' ';
    return t;
}

} // namespace

QString DruckTitelMitZeit(const QString& titel)
{
    return titel + QStringLiteral(" (") + DatumZeitText(JetztWert()) + u')';
}

// On a page 1000 wide, a grid of 900 still prints upright and one of 901 in landscape.
bool GridQuerformat(int gridBreite, int seitenBreite) { return gridBreite > 0.9 * seitenBreite; }

int BaumSeitenzahl(int knoten)
{
    if (knoten <= 0)
        return 0;
    if (knoten <= BaumZeilenJeSeite - 1)
        return 1;
    // Rounds up the nodes left after the first page's 64: 129 nodes give 1 + 129 / 65 = 2 pages,
    // 130 give 1 + 130 / 65 = 3. The result has to match the page breaks in `BaumLayout`.
    return 1 + (knoten - (BaumZeilenJeSeite - 1) + BaumZeilenJeSeite - 1) / BaumZeilenJeSeite;
}

std::vector<TDruckSeite> BaumLayout(const std::vector<TBaumKnoten>& knoten, const TBaumMasse& masse,
                                    const std::function<QString()>& kopfzeile,
                                    const std::function<bool()>& abbruch)
{
    std::vector<TDruckSeite> seiten(1);
    int zeile = 0;
    for (const TBaumKnoten& k : knoten) {
        if (abbruch && abbruch())
            break;
        QString text = k.text;
        // A node of level 3 gets two leading tabs and an ellipsis; the split at tabs below turns
        // them into the indent.
        if (k.ebene > 1)
            text = QString(k.ebene - 1, u'\t') + QChar(0x2026) + text;
        if (zeile == 0) {
            const QString kopf = kopfzeile ? kopfzeile() : QString();
            seiten.back().push_back(Text(masse.linkerRand, masse.obererRand + masse.zeilenhoehe, kopf));
            seiten.back().push_back(Text(masse.linkerRand, masse.obererRand + 2 * masse.zeilenhoehe,
                                         QString(kopf.size() + 3, QChar(0x203E))));
        }
        // The counter is raised before the node is placed, so the node that brings it to 65
        // already goes onto the new page. That is why the first page holds 64 nodes and later ones
        // 65; the head of the new page is added when the next node finds `zeile` at 0.
        if (++zeile == BaumZeilenJeSeite) {
            zeile = 0;
            seiten.emplace_back();
        }
        // Parts split at tabs: every tab and every empty part move one half tab to the right.
        const int halb = masse.tabBreite / 2;
        // `j` counts half tabs. The level 3 text splits into two empty parts and the name, so `j`
        // goes 0, 2, 4 and the name starts at 4 * `halb`.
        int j = 0;
        const QStringList teile = text.split(u'\t');
        for (int i = 0; i < teile.size(); ++i) {
            if (teile[i].isEmpty()) {
                if (i + 1 < teile.size())
                    j += 2;
                continue;
            }
            const int x = j == 0 ? masse.linkerRand : j * halb;
            seiten.back().push_back(Text(x, masse.obererRand + (zeile + 4) * masse.zeilenhoehe,
                                         DruckText(teile[i])));
            if (i + 1 < teile.size())
                ++j;
        }
    }
    // The last page stays empty when the node that opened it had no printable part. An empty node
    // list still returns one empty page.
    if (seiten.size() > 1 && seiten.back().empty())
        seiten.pop_back();
    return seiten;
}

TMemoDruck MemoDruckLayout(bool voll, bool neueSeite, const QStringList& memo, int seitenBreite,
                           int h, const QString& kopfzeile, const QString& benutzerZeile)
{
    TMemoDruck d;
    int anzahl = 0;
    if (voll) {
        if (memo.size() <= 4)
            return d;
        d.neueSeite = neueSeite;
        anzahl = int(memo.size());
    } else if (neueSeite) {
        anzahl = std::min<int>(4, int(memo.size()));
    } else {
        return d;
    }
    const int x = seitenBreite / 8;
    d.operationen.push_back(Text(x, RundenGeradeInt(1.2 * h), kopfzeile));
    d.operationen.push_back(Text(x, RundenGeradeInt(2.4 * h), benutzerZeile));
    for (int i = 0; i < anzahl; ++i)
        d.operationen.push_back(Text(x, RundenGeradeInt(1.2 * (i + 3) * h), DruckText(memo[i])));
    return d;
}

TGridDruckVorgaben GridDruckVorgabenBilden(const QString& analysetext, const QString& benutzerZeile,
                                           const QString& kopfzeile)
{
    TGridDruckVorgaben v;
    // `GridSeitenLayout` splits the title at this line break and skips empty parts, so an empty
    // user line takes no room.
    v.titel = benutzerZeile + u'\n' + analysetext;
    v.linkTitel = analysetext;
    v.kopfLinks = kopfzeile;
    v.fussLinks = analysetext;
    v.fussRechts = QString::fromLatin1(SeitenFeldVorgabe);
    return v;
}

// No field text is contained in another, so the three replacements do not disturb each other. Text
// without a field comes back unchanged.
QString SeitenFelderFuellen(const QString& text, int seite, int seiten)
{
    QString t = text;
    t.replace(QLatin1String("[Page # of Pages #]"),
              QStringLiteral("%1 of %2").arg(seite).arg(seiten));
    t.replace(QLatin1String("[Page #]"), QString::number(seite));
    t.replace(QLatin1String("[Pages #]"), QString::number(seiten));
    return t;
}

namespace {

// A cell's lines as the grid print shows them: at most 10, each at most 255 characters.
QStringList ZellZeilen(const QString& text)
{
    // An empty text still yields one empty line, so a cell always has at least one.
    QStringList zeilen;
    for (qsizetype von = 0; zeilen.size() < 10;) {
        const qsizetype bis = text.indexOf(u'\n', von);
        const qsizetype laenge = bis < 0 ? text.size() - von : bis - von;
        // Takes 256 characters so that a line of 255 with its carriage return fits; the return is
        // then removed and the rest cut to 255.
        QString z = text.mid(von, std::min<qsizetype>(laenge, 256));
        if (z.endsWith(u'\r'))
            z.chop(1);
        zeilen << DruckText(z, 255);
        if (bis < 0)
            break;
        von = bis + 1;
    }
    return zeilen;
}

// Column strips of the grid print: [first, end) pairs, each as wide as the page allows and at
// least one column wide.
std::vector<std::pair<int, int>> SpaltenStreifen(const std::vector<int>& breiten, int spalten,
                                                 int seitenBreite)
{
    std::vector<std::pair<int, int>> streifen;
    for (int c = 0; c < spalten;) {
        int e = c, b = 0;
        // `e == c` lets the first column in whatever its width, otherwise a column wider than the
        // page would stop the outer loop from advancing. Widths 300, 300, 500 on a page of 700
        // give the strips [0, 2) and [2, 3).
        while (e < spalten && (e == c || b + breiten[size_t(e)] <= seitenBreite))
            b += breiten[size_t(e++)];
        streifen.emplace_back(c, e);
        c = e;
    }
    return streifen;
}

// Callers pass only the horizontal alignment; vertical centring is added here.
TDruckOperation Zeile(const QRect& r, const QString& text, Qt::Alignment a, int schrift)
{
    TDruckOperation o{TDruckOperation::Art::ZellText, r, text, a | Qt::AlignVCenter};
    o.schrift = schrift;
    return o;
}

} // namespace

std::vector<TDruckSeite> GridSeitenLayout(const TZellenTabelle& tabelle,
                                          const TGridDruckVorgaben& v, const TGridSeitenMasse& m,
                                          const std::function<bool()>& abbruch)
{
    std::vector<TDruckSeite> seiten;
    // Columns without a width are left out, which also keeps every index into `spaltenBreiten`
    // valid.
    const int spalten = std::min(tabelle.ColCount(), int(m.spaltenBreiten.size()));
    const int zeilen = tabelle.RowCount();
    if (spalten <= 0 || zeilen <= 0 || m.seitenBreite <= 0 || m.seitenHoehe <= 0)
        return seiten;
    const int fest = std::clamp(m.festeZeilen, 0, zeilen);
    const int zh = std::max(1, m.zeilenHoehe), th = std::max(1, m.textHoehe);
    const int unten = m.seitenHoehe - th - th / 2; // the footer's room
    int y = 0;

    // Starts a page and sets `y` below the header. The header must stay the first operation of the
    // page, because the final pass fills its page fields through `front()`.
    auto seiteBeginnen = [&](bool mitTitel) {
        seiten.emplace_back();
        seiten.back().push_back(
            Zeile(QRect(0, 0, m.seitenBreite, th), v.kopfLinks, Qt::AlignLeft, GridSchriftText));
        y = th + th / 2;
        if (!mitTitel)
            return;
        for (const QString& t : v.titel.split(u'\n'))
            if (!t.isEmpty()) {
                seiten.back().push_back(
                    Zeile(QRect(0, y, m.seitenBreite, th), t, Qt::AlignLeft, GridSchriftText));
                y += th;
            }
        y += th / 2;
    };
    auto zeileSetzen = [&](int r, const std::pair<int, int>& s) {
        // All cells of the row are split first, since each frame needs the height of the tallest
        // cell.
        std::vector<QStringList> texte;
        int n = 1;
        for (int c = s.first; c < s.second; ++c) {
            texte.push_back(ZellZeilen(tabelle.Zelle(c, r)));
            n = std::max(n, int(texte.back().size()));
        }
        int x = 0;
        for (int c = s.first; c < s.second; ++c) {
            const int b = m.spaltenBreiten[size_t(c)];
            seiten.back().push_back({TDruckOperation::Art::Rahmen, QRect(x, y, b, n * zh), {}, {}});
            const QStringList& t = texte[size_t(c - s.first)];
            const int schrift = r < fest ? GridSchriftFest : GridSchriftZelle;
            for (int i = 0; i < t.size(); ++i)
                if (!t[i].isEmpty())
                    seiten.back().push_back(
                        Zeile(QRect(x + m.einzug, y + i * zh, std::max(1, b - 2 * m.einzug), zh),
                              t[i], Qt::AlignLeft, schrift));
            x += b;
        }
        y += n * zh;
    };
    // Gives the height `zeileSetzen` will use without building the lines. Both must count alike,
    // line breaks plus one and at most 10, or the page break would be decided on a wrong height.
    auto zeilenHoehe = [&](int r, const std::pair<int, int>& s) {
        int n = 1;
        for (int c = s.first; c < s.second && n < 10; ++c)
            n = std::max(n, std::min<int>(10, int(tabelle.Zelle(c, r).count(u'\n')) + 1));
        return n * zh;
    };

    bool abgebrochen = false;
    for (const auto& s : SpaltenStreifen(m.spaltenBreiten, spalten, m.seitenBreite)) {
        if (abgebrochen)
            break;
        // Only the very first page finds the list empty, so later strips start without the title.
        // The fixed rows follow on each strip's first page, even without `kopfJedeSeite`.
        seiteBeginnen(seiten.empty());
        for (int r = 0; r < fest; ++r)
            zeileSetzen(r, s);
        int aufSeite = 0;
        for (int r = fest; r < zeilen; ++r) {
            if (abbruch && abbruch()) {
                abgebrochen = true;
                break;
            }
            // A page takes at least one data row before it may break. A row too tall for any page
            // is therefore placed whole instead of leaving a page with only head rows before it.
            if (aufSeite > 0 && y + zeilenHoehe(r, s) > unten) {
                seiteBeginnen(false);
                aufSeite = 0;
                if (v.kopfJedeSeite)
                    for (int k = 0; k < fest; ++k)
                        zeileSetzen(k, s);
            }
            zeileSetzen(r, s);
            ++aufSeite;
        }
    }
    // The page count is known only now, so page fields and footers are filled in a second pass.
    // After a stop the count covers the pages actually laid out.
    const int anzahl = int(seiten.size());
    for (int i = 0; i < anzahl; ++i) {
        TDruckSeite& seite = seiten[size_t(i)];
        seite.front().text = SeitenFelderFuellen(seite.front().text, i + 1, anzahl);
        const QRect fuss(0, m.seitenHoehe - th, m.seitenBreite, th);
        seite.push_back(Zeile(fuss, SeitenFelderFuellen(v.fussLinks, i + 1, anzahl), Qt::AlignLeft,
                              GridSchriftText));
        seite.push_back(Zeile(fuss, SeitenFelderFuellen(v.fussRechts, i + 1, anzahl),
                              Qt::AlignRight, GridSchriftText));
    }
    return seiten;
}

int ErsteSichtbareKopfspalte(const std::vector<bool>& kopfSichtbar)
{
    for (int i = 0; i < int(kopfSichtbar.size()); ++i)
        if (kopfSichtbar[size_t(i)])
            return i;
    return -1;
}

QString TabelleZuBreitText()
{
    return QStringLiteral("Tabellenspalten für Ausdruck zu breit !\r\nVor dem Tabellenausdruck muß "
                          "mindestens\r\neine Spalte der Kopfzeile vollständig\r\nauf dem Bildschirm "
                          "sichtbar sein !");
}

std::vector<TDruckSeite> TabellenDruckLayout(const TZellenTabelle& tabelle, const QString& titel,
                                             const TTabellenDruckMasse& m,
                                             const std::function<QString()>& kopfzeile,
                                             const std::function<bool()>& abbruch)
{
    std::vector<TDruckSeite> seiten;
    const int spalten = std::min({tabelle.ColCount(), 100, int(m.spaltenBreiten.size())});
    const int zeilen = tabelle.RowCount();
    if (spalten <= 0 || zeilen <= 0)
        return seiten;
    const int links = RundenGeradeInt(2.54 * m.liRandMM) + m.ursprungX;
    const int oben = RundenGeradeInt(2.54 * m.obRandMM) + m.ursprungY;
    const QStringList titelZeilen = titel.split(QStringLiteral("\r\n"));
    // Row 0 counts as a head row even when `festeZeilen` is 0, so data starts at row 1 at the
    // earliest. A table with nothing but head rows ends up with no pages.
    const int ersteDaten = std::max(1, m.festeZeilen);
    int zaehler = 0; // line counter of the page
    bool abgebrochen = false;

    // One row from `erste` on; returns the column that starts the next strip (-1: none).
    auto zeileDrucken = [&](int r, int erste) {
        int x = 0;
        for (int c = erste; c < spalten; ++c) {
            const QRect bildschirm(links + x, oben + zaehler * m.zeilenHoehe, m.spaltenBreiten[size_t(c)],
                                   m.zeilenHoehe);
            // Positions are added up in screen pixels and scaled only here, so rounding errors do
            // not pile up across columns.
            const QRect druck(int(std::lround(bildschirm.left() * m.faktorX)),
                              int(std::lround(bildschirm.top() * m.faktorY)),
                              int(std::lround(bildschirm.width() * m.faktorX)),
                              int(std::lround(bildschirm.height() * m.faktorY)));
            // A column past the right edge starts the next strip, except the strip's first column
            // and the table's last, which print where they are. With `links` 50, factor 1, four
            // columns of 300 and a page of 700, column 2 would span 650 to 949, so 2 is returned.
            if (druck.right() > m.seitenBreite && c != spalten - 1) {
                if (c != 0 && c > erste)
                    return c;
            }
            if (m.gitterLinie > 0)
                seiten.back().push_back({TDruckOperation::Art::Rahmen, druck, {}, {}});
            TDruckOperation t{TDruckOperation::Art::ZellText,
                              druck.adjusted(int(std::lround(2 * m.faktorX)), 0, 0, 0),
                              DruckText(tabelle.Zelle(c, r), 255), Qt::AlignLeft | Qt::AlignVCenter};
            seiten.back().push_back(t);
            x += m.spaltenBreiten[size_t(c)];
        }
        return -1;
    };

    for (int erste = 0; erste >= 0 && !abgebrochen;) {
        seiten.emplace_back();
        zaehler = 0;
        int naechste = -1;
        for (int r = ersteDaten; r < zeilen; ++r) {
            if (abbruch && abbruch()) {
                abgebrochen = true;
                break;
            }
            // The first data row of a page brings its head along. With one title line and one
            // fixed row, the fixed row prints at count 2 and the data at 3; a second title line
            // moves both down by one. Further title lines are not printed.
            if (++zaehler == 1) {
                const int kopfY = int(std::lround(oben * m.faktorY));
                const int kopfX = int(std::lround(links * m.faktorX));
                seiten.back().push_back(Text(kopfX, kopfY, kopfzeile ? kopfzeile() : QString()));
                seiten.back().push_back(Text(kopfX, kopfY + int(std::lround(1.5 * m.textHoehe)), titelZeilen.value(0)));
                if (titelZeilen.size() > 1) {
                    seiten.back().push_back(Text(kopfX, kopfY + int(std::lround(2.5 * m.textHoehe)), titelZeilen[1]));
                    ++zaehler;
                }
                ++zaehler; // the head line
                const int fest = m.festeZeilen >= 2 ? m.festeZeilen : 1;
                for (int f = 0; f < fest && f < zeilen; ++f) {
                    const int n = zeileDrucken(f, erste);
                    if (n >= 0)
                        naechste = n;
                    ++zaehler;
                }
            }
            const int n = zeileDrucken(r, erste);
            if (n >= 0)
                naechste = n;
            // The next row would sit at `zaehler + 1`, so this is its lower edge. The page ends
            // now if that row would reach the bottom margin.
            const int unten = int(std::lround((oben + (zaehler + 2) * m.zeilenHoehe) * m.faktorY));
            if (zaehler >= m.zeilenProSeite - m.festeZeilen + 1
                || (r != zeilen - 1 && unten >= m.seitenHoehe - m.untererRand)) {
                // Resetting the counter makes the next row print the head again; the new page is
                // added only while rows remain.
                zaehler = 0;
                if (r != zeilen - 1)
                    seiten.emplace_back();
            }
        }
        // The next strip always starts further right than this one, so the loop ends; -1 means all
        // columns are printed.
        erste = naechste > erste ? naechste : -1;
    }
    // A stop can leave a page that was opened but never written to.
    while (!seiten.empty() && seiten.back().empty())
        seiten.pop_back();
    return seiten;
}

int VertAbstandBegrenzt(int prozent) { return std::clamp(prozent, 0, 100); }

std::vector<std::vector<int>> GridDruckSeiten(int saetze, const TGridDruckMasse& m)
{
    std::vector<std::vector<int>> seiten;
    if (saetze <= 0)
        return seiten;
    seiten.emplace_back();
    // Upper edge of the first record, below margin, head and title.
    const int erste = m.obererRand + m.kopfHoehe + m.titelHoehe;
    for (int i = 0; i < saetze; ++i) {
        seiten.back().push_back(i);
        const int n = int(seiten.back().size());
        // The record is added before the test, so each page holds at least one. The height test
        // looks at the lower edge of the following line: with `erste` 100, lines of 50, page
        // height 1000 and bottom margin 100, a page is full at 15 records, as 100 + 16 * 50
        // reaches 900. A page height of 0 leaves only the record limit.
        const bool voll = n >= std::max(1, m.zeilenProSeite)
            || (m.seitenHoehe > 0 && erste + (n + 1) * m.zeilenHoehe >= m.seitenHoehe - m.untererRand);
        if (voll && i + 1 < saetze)
            seiten.emplace_back();
    }
    return seiten;
}

QStringList GridDruckTextdatei(const std::vector<QStringList>& saetze, const QStringList& titel,
                               const QString& kopfText, const TGridDruckMasse& m)
{
    QStringList zeilen;
    // Uses the same page breaks as `GridDruckSeiten`, so a page of n records gives n + 2 lines.
    // Without records the result is empty, head text included.
    for (const std::vector<int>& seite : GridDruckSeiten(int(saetze.size()), m)) {
        for (int i : seite) {
            QString z;
            for (const QString& t : saetze[size_t(i)])
                z += t + u'\t';
            zeilen << z;
        }
        zeilen << kopfText << titel.join(u'\t');
    }
    return zeilen;
}
