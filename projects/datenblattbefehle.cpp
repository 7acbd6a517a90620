/*
 * Changes a workbook sheet in memory for a selection of blocks: looks, borders, merges, sizes,
 * clearing and sorting. Commands on selected cells go through `JedeZelle`, which cuts whole rows
 * and columns to the used part and visits a cell once even where blocks overlap. Inserting and
 * deleting share `Verschieben`, where a positive count makes room and a negative one removes.
 * Cells, sizes, hidden marks and merges lie in separate containers keyed by 1-based rows and
 * columns, so a structural change must update them together.
 */
#include "datenblattbefehle.h"

#include <algorithm>
#include <map>

const std::vector<int>& DatenblattSchriftGroessen()
{
    // Must stay in ascending order, as `SchriftGroesseSchritt` searches it by bisection.
    static const std::vector<int> g{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return g;
}

// Takes the first size above `groesse`, or the last one below it, so a size missing from the list
// works too: 13 steps up to 14 and down to 12. 72 going up and 8 going down come back unchanged;
// 80 going down lands on 72.
int SchriftGroesseSchritt(int groesse, bool groesser)
{
    const std::vector<int>& g = DatenblattSchriftGroessen();
    if (groesser) {
        const auto it = std::upper_bound(g.begin(), g.end(), groesse);
        return it == g.end() ? groesse : *it;
    }
    const auto it = std::lower_bound(g.begin(), g.end(), groesse);
    return it == g.begin() ? groesse : *std::prev(it);
}

namespace {

// The cells are ordered by row first, so the last entry need not hold the largest column and the
// whole map is scanned; 0 means no cells.
int LetzteSpalte(const TExcelBlatt& b)
{
    int s = 0;
    for (const auto& [pos, z] : b.zellen)
        s = std::max(s, pos.second);
    return s;
}

bool Gewaehlt(const TAuswahl& auswahl, int z, int s)
{
    return std::any_of(auswahl.begin(), auswahl.end(), [&](const TExcelRechteck& r) {
        return z >= r.zeileB && z <= r.zeileE && s >= r.spalteB && s <= r.spalteE;
    });
}

// Calls `tun` for every cell of the (bounded) selection once.
void JedeZelle(const TExcelBlatt& blatt, const TAuswahl& auswahl, const std::function<void(int, int)>& tun)
{
    // The bounds are fixed before the first call, so cells that `tun` makes or erases do not
    // change the walk, which runs over coordinates and holds no iterator.
    const TAuswahl begrenzt = AuswahlBegrenzen(blatt, auswahl);
    for (size_t i = 0; i < begrenzt.size(); ++i) {
        const TExcelRechteck& r = begrenzt[i];
        // The blocks before this one, whose cells are skipped: with A1:B2 and B2:C3, B2 is passed
        // on only from the first.
        const TAuswahl frueher(begrenzt.begin(), begrenzt.begin() + long(i));
        for (int z = r.zeileB; z <= r.zeileE; ++z)
            for (int s = r.spalteB; s <= r.spalteE; ++s)
                if (!Gewaehlt(frueher, z, s))
                    tun(z, s);
    }
}

// Moves every row (column) key at or after `ab` by `um`; keys in the deleted span go.
template <class T> std::map<int, T> Verschoben(const std::map<int, T>& m, int ab, int um)
{
    // Inserting 2 at 5 turns key 5 into 7. Deleting 2 at 5 (`um` = -2) gives `ab - um` = 7: keys 5
    // and 6 are dropped and 7 becomes 5.
    std::map<int, T> neu;
    for (const auto& [k, v] : m) {
        if (k < ab)
            neu[k] = v;
        else if (um > 0 || k >= ab - um)
            neu[k + um] = v;
    }
    return neu;
}

std::set<int> Verschoben(const std::set<int>& m, int ab, int um)
{
    std::set<int> neu;
    for (int k : m) {
        if (k < ab)
            neu.insert(k);
        else if (um > 0 || k >= ab - um)
            neu.insert(k + um);
    }
    return neu;
}

// Moves rows (`zeilen`) or columns by `um` from `ab` on; deleting when `um` < 0.
void Verschieben(TExcelBlatt& b, bool zeilen, int ab, int um)
{
    std::map<std::pair<int, int>, TExcelZelle> neu;
    for (auto& [pos, z] : b.zellen) {
        const int k = zeilen ? pos.first : pos.second;
        if (k >= ab && um < 0 && k < ab - um)
            continue;
        const int n = k >= ab ? k + um : k;
        // An insertion can push cells past the last row or column; these are dropped.
        if (n < 1 || n > (zeilen ? ExcelMaxZeilen : ExcelMaxSpalten))
            continue;
        neu.emplace(zeilen ? std::pair{n, pos.second} : std::pair{pos.first, n}, std::move(z));
    }
    b.zellen = std::move(neu);
    if (zeilen) {
        b.zeilenhoehen = Verschoben(b.zeilenhoehen, ab, um);
        b.verborgeneZeilen = Verschoben(b.verborgeneZeilen, ab, um);
    } else {
        b.spaltenbreiten = Verschoben(b.spaltenbreiten, ab, um);
        b.verborgeneSpalten = Verschoben(b.verborgeneSpalten, ab, um);
    }
    auto verbunden = std::move(b.verbunden);
    b.verbunden.clear();
    for (auto [a, e] : verbunden) {
        int& von = zeilen ? a.first : a.second;
        int& bis = zeilen ? e.first : e.second;
        if (um < 0 && von >= ab && bis < ab - um)
            continue; // the merge lies in the deleted span
        // A start inside the deleted span moves to `ab`: deleting rows 5 and 6 turns a merge of
        // rows 6 to 8 into 5 to 6.
        if (von >= ab)
            von = std::max(ab, von + um);
        // An end inside the deleted span falls back to the row before it: with the same deletion,
        // rows 4 to 5 end at max(4, 3) = 4. Inserting 2 rows at 5 stretches rows 4 to 6 to 4 to 8.
        if (bis >= ab)
            bis = std::max(ab - 1, bis + um);
        // A merge shrunk to a single cell is dropped.
        if (bis >= von && (a != e))
            b.verbunden.push_back({a, e});
    }
}

} // namespace

TAuswahl AuswahlBegrenzen(const TExcelBlatt& blatt, const TAuswahl& auswahl)
{
    const int letzteZ = std::max(blatt.letzteZeile(), 1);
    const int letzteS = std::max(LetzteSpalte(blatt), 1);
    TAuswahl a;
    for (TExcelRechteck r : auswahl) {
        // Only an end at the very last row is cut; other ends stay, even beyond the used cells.
        // `max` keeps the block from turning inside out: rows 50 to the end, on a sheet used up to
        // row 10, become 50 to 50.
        if (r.zeileE == ExcelMaxZeilen)
            r.zeileE = std::max(r.zeileB, letzteZ);
        if (r.spalteE == ExcelMaxSpalten)
            r.spalteE = std::max(r.spalteB, letzteS);
        a.push_back(r);
    }
    return a;
}

void AuswahlStilAendern(TExcelBlatt& blatt, const TAuswahl& auswahl, const std::function<void(TExcelStil&)>& aendern)
{
    // `zelle` makes a missing cell so that an empty one can carry a look; the bounding in
    // `JedeZelle` keeps a whole column from filling up with such cells.
    JedeZelle(blatt, auswahl, [&](int z, int s) { blatt.stilAendern(blatt.zelle(z, s), aendern); });
}

void RahmenSetzen(TExcelBlatt& blatt, const TAuswahl& auswahl, TRahmenBefehl befehl)
{
    using L = TExcelLinie;
    using B = TRahmenBefehl;
    // A side is on the outline when the neighbour lies in none of the blocks, so adjoining blocks
    // share one outline. The test uses the selection as given, not the bounded one: in a whole
    // column used up to row 10, row 11 still counts as selected.
    JedeZelle(blatt, auswahl, [&](int z, int s) {
        const bool unten = z < ExcelMaxZeilen && !Gewaehlt(auswahl, z + 1, s);
        const bool oben = z == 1 || !Gewaehlt(auswahl, z - 1, s);
        const bool links = s == 1 || !Gewaehlt(auswahl, z, s - 1);
        const bool rechts = s < ExcelMaxSpalten && !Gewaehlt(auswahl, z, s + 1);
        blatt.stilAendern(blatt.zelle(z, s), [&](TExcelStil& st) {
            switch (befehl) {
            case B::Unten: if (unten) st.rahmenUnten = L::Duenn; break;
            case B::Oben: if (oben) st.rahmenOben = L::Duenn; break;
            case B::Links: if (links) st.rahmenLinks = L::Duenn; break;
            case B::Rechts: if (rechts) st.rahmenRechts = L::Duenn; break;
            case B::Kein: st.rahmenUnten = st.rahmenOben = st.rahmenLinks = st.rahmenRechts = L::Keine; break;
            case B::Alle: st.rahmenUnten = st.rahmenOben = st.rahmenLinks = st.rahmenRechts = L::Duenn; break;
            case B::Aussen:
            case B::DickAussen: {
                const L l = befehl == B::Aussen ? L::Duenn : L::Dick;
                if (unten) st.rahmenUnten = l;
                if (oben) st.rahmenOben = l;
                if (links) st.rahmenLinks = l;
                if (rechts) st.rahmenRechts = l;
                break;
            }
            case B::DoppeltUnten: if (unten) st.rahmenUnten = L::Doppelt; break;
            case B::DickUnten: if (unten) st.rahmenUnten = L::Dick; break;
            case B::UntenOben:
            case B::ObenDickUnten:
            case B::ObenDoppeltUnten:
                if (oben) st.rahmenOben = L::Duenn;
                if (unten)
                    st.rahmenUnten = befehl == B::UntenOben ? L::Duenn : befehl == B::ObenDickUnten ? L::Dick : L::Doppelt;
                break;
            }
        });
    });
}

// A merge goes only when it lies wholly in the block; one that merely overlaps it stays.
void VerbundAufheben(TExcelBlatt& blatt, const TExcelRechteck& r)
{
    std::erase_if(blatt.verbunden, [&](const auto& v) {
        return v.first.first >= r.zeileB && v.second.first <= r.zeileE && v.first.second >= r.spalteB &&
               v.second.second <= r.spalteE;
    });
}

void ZellenVerbinden(TExcelBlatt& blatt, const TExcelRechteck& r)
{
    VerbundAufheben(blatt, r);
    if (r.zeileE > r.zeileB || r.spalteE > r.spalteB)
        blatt.verbunden.push_back({{r.zeileB, r.spalteB}, {r.zeileE, r.spalteE}});
}

void ZellenVerbindenUeber(TExcelBlatt& blatt, const TExcelRechteck& r)
{
    VerbundAufheben(blatt, r);
    if (r.spalteE > r.spalteB)
        for (int z = r.zeileB; z <= r.zeileE; ++z)
            blatt.verbunden.push_back({{z, r.spalteB}, {z, r.spalteE}});
}

void ZeilenEinfuegen(TExcelBlatt& b, int ab, int anzahl) { Verschieben(b, true, ab, anzahl); }
void SpaltenEinfuegen(TExcelBlatt& b, int ab, int anzahl) { Verschieben(b, false, ab, anzahl); }
void ZeilenLoeschen(TExcelBlatt& b, int ab, int anzahl) { Verschieben(b, true, ab, -anzahl); }
void SpaltenLoeschen(TExcelBlatt& b, int ab, int anzahl) { Verschieben(b, false, ab, -anzahl); }

void AuswahlEntfernen(TExcelBlatt& blatt, const TAuswahl& auswahl, TEntfernen was)
{
    JedeZelle(blatt, auswahl, [&](int z, int s) {
        const auto it = blatt.zellen.find({z, s});
        if (it == blatt.zellen.end())
            return;
        if (was != TEntfernen::Inhalt)
            it->second.stil = 0;
        // A fresh cell replaces the old one so that value, formula and result go together; only
        // the look is carried over.
        if (was != TEntfernen::Format) {
            const std::int32_t stil = it->second.stil;
            it->second = TExcelZelle{};
            it->second.stil = stil;
        }
        if (was == TEntfernen::Alles)
            blatt.zellen.erase(it);
    });
}

void ZeilenhoeheSetzen(TExcelBlatt& blatt, int von, int bis, double hoehe)
{
    // The cap keeps a selection of whole columns from writing an entry for each row; from row 1002
    // on nothing is set.
    for (int z = von; z <= std::min(bis, 1001); ++z)
        blatt.zeilenhoehen[z] = hoehe;
}

void SpaltenbreiteSetzen(TExcelBlatt& blatt, int von, int bis, double breite)
{
    // Column `von` is set even right of the used cells: with 4 the last used, 2 to 10 sets 2 to 4,
    // and 6 to 10 sets only 6.
    for (int s = von; s <= std::min(bis, std::max(von, LetzteSpalte(blatt))); ++s)
        blatt.spaltenbreiten[s] = breite;
}

void BereichSortieren(TExcelBlatt& blatt, const TExcelRechteck& block, bool aufsteigend)
{
    const TExcelRechteck r = AuswahlBegrenzen(blatt, {block}).front();
    struct TZeile {
        std::map<int, TExcelZelle> zellen; // column -> cell
    };
    // The cells are taken out of the sheet first, so that a gap moves with its row and no old
    // value stays behind in the new place.
    std::vector<TZeile> zeilen;
    for (int z = r.zeileB; z <= r.zeileE; ++z) {
        TZeile zeile;
        for (int s = r.spalteB; s <= r.spalteE; ++s) {
            const auto it = blatt.zellen.find({z, s});
            if (it != blatt.zellen.end()) {
                zeile.zellen[s] = std::move(it->second);
                blatt.zellen.erase(it);
            }
        }
        zeilen.push_back(std::move(zeile));
    }
    // Rank: numbers (0), texts (1), empty (2).
    const auto schluessel = [&](const TZeile& z) -> std::pair<int, std::pair<double, QString>> {
        const auto it = z.zellen.find(r.spalteB);
        if (it == z.zellen.end() || it->second.art == TExcelZelle::Art::Leer)
            return {2, {0, {}}};
        const TExcelZelle& c = it->second;
        const bool zahl = c.art == TExcelZelle::Art::Zahl ||
                          (c.art == TExcelZelle::Art::Formel && c.ergebnisArt == TExcelZelle::Art::Zahl);
        if (zahl)
            return {0, {c.zahl, {}}};
        return {1, {0, (c.art == TExcelZelle::Art::Formel ? c.ergebnis : c.text).toLower()}};
    };
    std::stable_sort(zeilen.begin(), zeilen.end(), [&](const TZeile& a, const TZeile& b) {
        const auto ka = schluessel(a), kb = schluessel(b);
        // The rank is compared the same way in both directions, so descending order gives 7, 3,
        // "b", empty.
        if (ka.first != kb.first)
            return ka.first < kb.first;
        return aufsteigend ? ka.second < kb.second : kb.second < ka.second;
    });
    for (size_t i = 0; i < zeilen.size(); ++i)
        for (auto& [s, c] : zeilen[i].zellen)
            blatt.zellen[{r.zeileB + int(i), s}] = std::move(c);
}

// At 96 pixels and 72 points to the inch a pixel is 0.75 points: an option of 10 is raised to 20
// and gives 15 points.
double StandardZeilenhoehe(int optionPixel) { return std::max(20, optionPixel) * 0.75; }

void StandardZeilenhoeheSetzen(TExcelBlatt& blatt, double hoehe)
{
    blatt.geschuetzt = false;
    for (auto& [z, h] : blatt.zeilenhoehen)
        h = hoehe;
    for (int z = 1; z <= 100; ++z)
        blatt.zeilenhoehen[z] = hoehe;
    for (const auto& [pos, zelle] : blatt.zellen)
        blatt.zeilenhoehen[pos.first] = hoehe;
}

void ZellenSchriftSetzen(TExcelBlatt& blatt, const QString& name, int groesse)
{
    // Each look is changed once; its cells take the changed look's index.
    std::map<std::int32_t, std::int32_t> neu;
    // `neu` maps an old look index to the changed one, so ten thousand cells sharing three looks
    // need three `stilIndex` calls.
    for (auto& [pos, z] : blatt.zellen) {
        auto it = neu.find(z.stil);
        if (it == neu.end()) {
            TExcelStil st = blatt.stil(z);
            TZellenSchrift f = st.schrift.value_or(TZellenSchrift{});
            if (!name.isEmpty())
                f.name = name;
            f.groesse = groesse;
            st.schrift = f;
            it = neu.emplace(z.stil, blatt.stilIndex(st)).first;
        }
        z.stil = it->second;
    }
}
