/*
 * Sorts the rows of a cell store by one column and can reverse the last sort. `SortColumn` first
 * collects a key per row, then sorts an index list instead of the rows, copies the rows in their
 * new order and only then writes them back. The undo list it fills holds, for each new position,
 * the row number the content came from; `UndoSort` reads it backwards and empties it. Until the
 * write-back begins, Esc can end the sort without a change to the rows.
 */
#include "sortierung.h"

#include "datumtext.h"
#include "nachrichten.h"
#include "sortzahl.h"
#include "undefiniert.h"
#include "zahlentext.h"

#include <algorithm>

// `SortColumn` does not read this; it receives kind, direction and case flag as arguments.
TSortOptions SortVergleichsOptionen;

namespace {

constexpr int Esc = 27;

// The keys of the rows as the comparison needs them, computed once per row and kept in
// separate arrays so the comparison walks little memory.
struct TSchluessel {
    // The three arrays share one index, the row's offset from the first sorted row. `zahl` counts
    // only where `istZahl` is set; elsewhere the text decides.
    std::vector<QString> text;
    std::vector<Extended> zahl;
    std::vector<char> istZahl;
};

int TextVergleich(const QString& a, const QString& b) {
    // Character codes, no locale rules.
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Stable merge sort that stays within its buffers whatever the comparison answers (mixed
// number and text keys need not form a consistent order).
template <typename Kleiner> void StabilSortieren(std::vector<int>& idx, Kleiner kleiner) {
    // Runs of 1, 2, 4 and so on are merged into the buffer, which is then swapped with the list,
    // so `idx` holds the result after each pass. The right element is taken only when strictly
    // smaller, which keeps ties in order. With no or one element the loop does not run.
    std::vector<int> puffer(idx.size());
    for (size_t breite = 1; breite < idx.size(); breite *= 2) {
        for (size_t links = 0; links < idx.size(); links += 2 * breite) {
            const size_t mitte = std::min(links + breite, idx.size());
            const size_t rechts = std::min(links + 2 * breite, idx.size());
            size_t i = links, j = mitte, k = links;
            while (i < mitte && j < rechts)
                puffer[k++] = kleiner(idx[j], idx[i]) ? idx[j++] : idx[i++];
            while (i < mitte)
                puffer[k++] = idx[i++];
            while (j < rechts)
                puffer[k++] = idx[j++];
        }
        idx.swap(puffer);
    }
}

} // namespace

QString SortArtText(const TSortOptions& o) {
    static const char* const arten[] = {"ssAutomatic|", "ssAlphabetic|", "ssNumeric|", "ssDate|"};
    // Indexed by the enum value, so the order of these texts must follow `TSortStyle`.
    QString s = QString::fromLatin1(arten[int(o.SortStyle)]);
    s += o.SortDirection == TSortDirection::sdAscending ? QStringLiteral("sdAscending|")
                                                         : QStringLiteral("sdDescending|");
    if (o.SortCaseSensitive) s += QStringLiteral("SortCaseSensitive");
    return s;
}

TSortStyle DetectSortStyle(const TZellSpeicher& z, int spalte, int ersteZeile) {
    bool datum = true, zahl = true;
    // Both candidates are tested in one walk, which stops once both are ruled out. Empty cells do
    // not rule out a date, and date is asked first, so a column of empty cells is reported as
    // date.
    for (int r = ersteZeile; r < z.RowCount() && (datum || zahl); ++r) {
        const QString& t = z.Cell(spalte, r);
        TDateTime d = 0;
        if (datum && !t.isEmpty() && !TextInDatum(t, d)) datum = false;
        if (zahl && WertUndefiniert(ZellTextInZahl(t))) zahl = false;
    }
    if (datum) return TSortStyle::ssDate;
    return zahl ? TSortStyle::ssNumeric : TSortStyle::ssAlphabetic;
}

bool SortColumn(TZellSpeicher& z, int spalte, int ersteZeile, int summenZeilen, TSortStyle art,
                TSortDirection richtung, bool grossKlein, TSortedList& rueckgaengig,
                int& aktuelleZeile) {
    rueckgaengig.clear();
    // With 10 rows, first row 1 and 2 sum rows, the end is 8 and rows 1 to 7 are sorted. A
    // negative count of sum rows is taken as 0.
    const int ende = z.RowCount() - std::max(0, summenZeilen); // first row left in place
    if (ende - ersteZeile < 1) return true;
    const size_t n = size_t(ende - ersteZeile);
    TSchluessel k;
    k.text.reserve(n);
    k.zahl.assign(n, 0);
    k.istZahl.assign(n, 0);
    TSortedList eintraege;
    eintraege.reserve(size_t(ende - ersteZeile));
    for (int r = ersteZeile; r < ende; ++r) {
        const QString& t = z.Cell(spalte, r);
        const size_t i = size_t(r - ersteZeile);
        eintraege.push_back({t, r});
        k.text.push_back(grossKlein ? t : t.toUpper());
        if (art == TSortStyle::ssNumeric) {
            k.zahl[i] = ZellTextInZahl(k.text[i]);
            k.istZahl[i] = !WertUndefiniert(k.zahl[i]);
        } else if (art == TSortStyle::ssDate) {
            TDateTime d = 0;
            // A blank cell counts as a date with value 0, because the parser is not called and `d`
            // keeps its start value.
            k.istZahl[i] = t.trimmed().isEmpty() || TextInDatumZeit(t, d);
            k.zahl[i] = d;
        }
        if (NachrichtenVerarbeitenTaste(Esc)) return false;
    }
    std::vector<int> idx(n);
    for (size_t i = 0; i < idx.size(); ++i)
        idx[i] = int(i);
    const bool ab = richtung == TSortDirection::sdDescending;
    const bool zahlen = art == TSortStyle::ssNumeric || art == TSortStyle::ssDate;
    // Two rows compare by value only when both have one, otherwise by text. That can run in a
    // circle: 9 is below 10 as a number, yet as texts 10 is below 5X and 5X below 9.
    // `StabilSortieren` is built to bear this.
    StabilSortieren(idx, [&](int a, int b) {
        const size_t x = size_t(a), y = size_t(b);
        const int c = zahlen && k.istZahl[x] && k.istZahl[y]
                          ? (k.zahl[x] < k.zahl[y] ? -1 : (k.zahl[y] < k.zahl[x] ? 1 : 0))
                          : TextVergleich(k.text[x], k.text[y]);
        if (c == 0) return a < b; // equal keys keep their order in both directions
        return ab ? c > 0 : c < 0;
    });
    // All rows are copied before the first one is written, since writing directly would overwrite
    // rows still to be moved. This loop is also the last point where Esc can abort.
    QList<QStringList> neu;
    neu.reserve(qsizetype(idx.size()));
    for (int i : idx) {
        neu.append(z.Row(eintraege[size_t(i)].RowNum));
        if (NachrichtenVerarbeitenTaste(Esc)) return false;
    }
    int neueAktuelle = aktuelleZeile;
    for (size_t i = 0; i < idx.size(); ++i) {
        const TSortedListEntry& e = eintraege[size_t(idx[i])];
        z.setRow(ersteZeile + int(i), std::move(neu[qsizetype(i)]));
        // Remembered in a separate variable: changing `aktuelleZeile` inside the loop could make a
        // later entry match and move it twice. A current row outside the sorted range stays.
        if (e.RowNum == aktuelleZeile) neueAktuelle = ersteZeile + int(i);
        rueckgaengig.push_back(e);
    }
    aktuelleZeile = neueAktuelle;
    return true;
}

// The count is the only test. A failed test also discards the list, so asking changes state.
bool CanUndoSort(TSortedList& rueckgaengig, int nichtFesteZeilen) {
    if (!rueckgaengig.empty() && int(rueckgaengig.size()) == nichtFesteZeilen) return true;
    rueckgaengig.clear();
    return false;
}

// If the rows 1, 2, 3 held C, A, B, the sort left A, B, C and the list 2, 3, 1. Undo sends the
// first row back to 2, the second to 3 and the third to 1, working from a copy of the present rows
// because targets and sources overlap.
bool UndoSort(TZellSpeicher& z, int ersteZeile, TSortedList& rueckgaengig, int& aktuelleZeile) {
    if (!CanUndoSort(rueckgaengig, z.RowCount() - ersteZeile)) return false;
    QList<QStringList> jetzt;
    for (int r = ersteZeile; r < z.RowCount(); ++r)
        jetzt.append(z.Row(r));
    int neueAktuelle = aktuelleZeile;
    for (size_t i = 0; i < rueckgaengig.size(); ++i) {
        const int alt = rueckgaengig[i].RowNum;
        z.setRow(alt, jetzt[qsizetype(i)]);
        if (ersteZeile + int(i) == aktuelleZeile) neueAktuelle = alt;
    }
    aktuelleZeile = neueAktuelle;
    rueckgaengig.clear();
    return true;
}
