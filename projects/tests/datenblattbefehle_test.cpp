// The data sheet's commands on a sheet: borders at the outline, font size steps, sizes,
// inserting and deleting rows and columns, clearing, merging and sorting.
#include "datenblattbefehle.h"
#include "datenblattregeln.h"

#include <gtest/gtest.h>

namespace {

// A cell that was never created counts as having no line, so a loop may ask for positions the
// command did not touch.
TExcelLinie Unten(const TExcelBlatt& b, int z, int s)
{
    const TExcelZelle* c = b.finde(z, s);
    return c ? b.stil(*c).rahmenUnten : TExcelLinie::Keine;
}

TEST(DatenblattBefehle, BordersFollowTheOutlineOfTheSelection)
{
    TExcelBlatt b;
    // A rectangle is first row, first column, last row, last column, so this selection is B2:D4.
    RahmenSetzen(b, {{2, 2, 4, 4}}, TRahmenBefehl::Unten);
    // The loop runs one row and one column past the selection on every side, so a line drawn on a
    // neighbouring cell fails too. Just (4,2), (4,3) and (4,4) may be thin.
    for (int z = 1; z <= 5; ++z)
        for (int s = 1; s <= 5; ++s)
            EXPECT_EQ(Unten(b, z, s), z == 4 && s >= 2 && s <= 4 ? TExcelLinie::Duenn : TExcelLinie::Keine)
                << z << "," << s;
    EXPECT_EQ(b.stil(*b.finde(4, 2)).rahmenOben, TExcelLinie::Keine);

    // Two blocks side by side form one outline: only the right one gets right borders.
    TExcelBlatt n;
    RahmenSetzen(n, {{1, 1, 2, 1}, {1, 2, 2, 2}}, TRahmenBefehl::Rechts);
    EXPECT_EQ(n.stil(*n.finde(1, 1)).rahmenRechts, TExcelLinie::Keine);
    EXPECT_EQ(n.stil(*n.finde(2, 2)).rahmenRechts, TExcelLinie::Duenn);
    // Thick outline, then "Kein Rahmen".
    RahmenSetzen(n, {{1, 1, 2, 2}}, TRahmenBefehl::DickAussen);
    EXPECT_EQ(n.stil(*n.finde(1, 1)).rahmenOben, TExcelLinie::Dick);
    EXPECT_EQ(n.stil(*n.finde(1, 1)).rahmenLinks, TExcelLinie::Dick);
    // Row 2 of the block lies below this cell, so its lower edge is inside the outline and stays
    // bare.
    EXPECT_EQ(n.stil(*n.finde(1, 1)).rahmenUnten, TExcelLinie::Keine);
    RahmenSetzen(n, {{1, 1, 2, 2}}, TRahmenBefehl::ObenDoppeltUnten);
    EXPECT_EQ(n.stil(*n.finde(2, 1)).rahmenUnten, TExcelLinie::Doppelt);
    RahmenSetzen(n, {{1, 1, 2, 2}}, TRahmenBefehl::Kein);
    EXPECT_EQ(n.stil(*n.finde(1, 1)).rahmenOben, TExcelLinie::Keine);
    EXPECT_EQ(n.stil(*n.finde(2, 2)).rahmenRechts, TExcelLinie::Keine);
    // A whole column reaches only the used rows.
    TExcelBlatt spalte;
    ZelleAusEingabe(spalte.zelle(3, 1), "x", false);
    RahmenSetzen(spalte, {{1, 2, ExcelMaxZeilen, 2}}, TRahmenBefehl::Alle);
    // The last used row is 3, so column 2 gains three cells, and the "x" in column 1 is the
    // fourth. Without that bound the command would create over a million cells.
    EXPECT_EQ(spalte.zellen.size(), 4u);
}

TEST(DatenblattBefehle, FontSizeStepsStayInTheList)
{
    // Each entry is size, larger or smaller, expected size. 13 is not in the list and moves to its
    // neighbour, 14 or 12. The ends 8 and 72 hold, and sizes outside come back to the nearer end.
    for (const auto& [groesse, groesser, erwartet] : std::vector<std::tuple<int, bool, int>>{
             {72, true, 72}, {13, true, 14}, {8, false, 8}, {14, false, 12}, {7, true, 8}, {100, false, 72}, {13, false, 12}})
        EXPECT_EQ(SchriftGroesseSchritt(groesse, groesser), erwartet) << groesse << " " << groesser;
}

TEST(DatenblattBefehle, SizesInsertingAndDeleting)
{
    TExcelBlatt b;
    // Rows 996 to 1001 are stored, which makes six; the rest of the requested range, 1002 to 1006,
    // gets no entry.
    ZeilenhoeheSetzen(b, 996, 1006, 30);
    EXPECT_EQ(b.zeilenhoehen.size(), 6u);
    EXPECT_EQ(b.zeilenhoehen.rbegin()->first, 1001);

    TExcelBlatt t;
    for (int z = 1; z <= 4; ++z)
        ZelleAusEingabe(t.zelle(z, 1), QString::number(z), false);
    t.zeilenhoehen[3] = 40;
    t.verbunden.push_back({{3, 1}, {3, 2}});
    // Two rows go in before row 2: old rows 2, 3 and 4 become 4, 5 and 6. The height and the merge
    // of row 3 have to move to row 5 with their cells.
    ZeilenEinfuegen(t, 2, 2);
    EXPECT_EQ(ZellenAnzeigeText(*t.finde(1, 1)), "1");
    EXPECT_EQ(t.finde(2, 1), nullptr);
    EXPECT_EQ(ZellenAnzeigeText(*t.finde(4, 1)), "2");
    EXPECT_EQ(t.zeilenhoehen.count(5), 1u);
    ASSERT_EQ(t.verbunden.size(), 1u);
    EXPECT_EQ(t.verbunden[0].first.first, 5);
    ZeilenLoeschen(t, 4, 2); // rows "2" and "3" (with its merge) go
    EXPECT_EQ(ZellenAnzeigeText(*t.finde(4, 1)), "4");
    EXPECT_TRUE(t.verbunden.empty());
    // The height belonged to deleted row 5, so it has to vanish and not slide up to a row that
    // remains.
    EXPECT_TRUE(t.zeilenhoehen.empty());
    SpaltenEinfuegen(t, 1, 1);
    EXPECT_EQ(ZellenAnzeigeText(*t.finde(1, 2)), "1");
    SpaltenLoeschen(t, 1, 1);
    EXPECT_EQ(ZellenAnzeigeText(*t.finde(1, 1)), "1");
}

TEST(DatenblattBefehle, ClearingMergingAndSorting)
{
    TExcelBlatt b;
    for (int z = 1; z <= 3; ++z) {
        ZelleAusEingabe(b.zelle(z, 1), QString::number(z), false);
        b.stilAendern(b.zelle(z, 1), [](TExcelStil& s) { s.umbrechen = true; });
    }
    AuswahlEntfernen(b, {{1, 1, 1, 1}}, TEntfernen::Inhalt);
    EXPECT_EQ(b.finde(1, 1)->art, TExcelZelle::Art::Leer);
    EXPECT_TRUE(b.stil(*b.finde(1, 1)).umbrechen);
    AuswahlEntfernen(b, {{2, 1, 2, 1}}, TEntfernen::Format);
    EXPECT_EQ(ZellenAnzeigeText(*b.finde(2, 1)), "2");
    EXPECT_FALSE(b.stil(*b.finde(2, 1)).umbrechen);
    // Clearing everything removes the cell itself, while clearing the content leaves an empty cell
    // that still carries its style.
    AuswahlEntfernen(b, {{3, 1, 3, 1}}, TEntfernen::Alles);
    EXPECT_EQ(b.finde(3, 1), nullptr);

    ZellenVerbinden(b, {2, 2, 3, 3});
    // A single cell makes no merge, so the count stays at one.
    ZellenVerbinden(b, {1, 1, 1, 1});
    ASSERT_EQ(b.verbunden.size(), 1u);
    // This merges each row on its own. The older merge B2:C3 overlaps rows 2 and 3 and is
    // replaced, which gives three entries and not four.
    ZellenVerbindenUeber(b, {1, 1, 3, 3});
    EXPECT_EQ(b.verbunden.size(), 3u);
    VerbundAufheben(b, {1, 1, 2, 3});
    EXPECT_EQ(b.verbunden.size(), 1u);

    TExcelBlatt s;
    const QStringList werte{"b", "10", "", "2", "A"};
    for (int z = 1; z <= 5; ++z) {
        ZelleAusEingabe(s.zelle(z, 1), werte[z - 1], false);
        ZelleAusEingabe(s.zelle(z, 2), "Zeile " + QString::number(z), false);
    }
    // Numbers come before texts, texts compare without regard to case, and the empty key goes
    // last: 2, 10, A, b, empty. Column 2 names the original row and so shows that whole rows
    // travel with their key.
    BereichSortieren(s, {1, 1, 5, 2}, true);
    QStringList folge;
    for (int z = 1; z <= 5; ++z)
        folge << ZellenAnzeigeText(*s.finde(z, 2));
    EXPECT_EQ(folge, QStringList({"Zeile 4", "Zeile 2", "Zeile 5", "Zeile 1", "Zeile 3"}));
    // Numbers stay ahead of texts in descending order as well, so 10 leads and the first text, in
    // row 3, is b.
    BereichSortieren(s, {1, 1, 5, 2}, false);
    EXPECT_EQ(ZellenAnzeigeText(*s.finde(1, 1)), "10");
    EXPECT_EQ(ZellenAnzeigeText(*s.finde(3, 1)), "b");
}

} // namespace
