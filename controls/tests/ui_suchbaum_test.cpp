// The line-list search and the tree searches.
#include "logausnahme.h"
#include "suchbaum.h"
#include "ui_fixture.h"

namespace {

// Checks the search through a list of lines and the searches through a tree. Both kinds remember
// where the last hit was and can go on from there, so the calls within a test build on each other
// and their order matters. Refusals and misses in the tree are reported in message boxes, whose
// latest text letzteBox returns, or an empty text if there was none.
class Suche : public UiTest {
protected:
    QString letzteBox() const { return dienste.boxen.empty() ? QString() : dienste.boxen.back().text; }
};

} // namespace

TEST_F(Suche, ZeilenSucheWeiterUndVonVorn) {
    TmTSearchKXV s;
    for (const char* z : {"alpha motor", "beta", "MOTORRAD", "x"})
        s.AddSuchZeile(QString::fromUtf8(z));
    ASSERT_TRUE(s.ZeilenSuche(true, false, QStringLiteral("motor"), false, false));
    // Line and position count from 1: "motor" starts at offset 6 of "alpha motor", so the position
    // is 7.
    EXPECT_EQ(s.SuchZeile, 1);
    EXPECT_EQ(s.SuchPosition, 7);
    ASSERT_TRUE(s.ZeilenSuche(true, false, QStringLiteral("motor"), false, false));
    EXPECT_EQ(s.SuchZeile, 3) << "a different line";
    // Two calls miss after the last hit before the third starts at the top again.
    EXPECT_FALSE(s.ZeilenSuche(true, false, QStringLiteral("motor"), false, false));
    EXPECT_FALSE(s.ZeilenSuche(true, false, QStringLiteral("motor"), false, false));
    EXPECT_EQ(s.SuchZeile, 0);
    EXPECT_TRUE(s.ZeilenSuche(true, false, QStringLiteral("motor"), false, false));
    EXPECT_EQ(s.SuchZeile, 1) << "starts over at line 0";
    EXPECT_FALSE(s.ZeilenSuche(true, true, QStringLiteral("Beta"), false, true))
        << "same length counts letter case";
    EXPECT_TRUE(s.ZeilenSuche(true, true, QStringLiteral("beta"), false, true));
    EXPECT_FALSE(s.ZeilenSuche(true, true, QString(), false, false));
    EXPECT_EQ(letzteBox(), QStringLiteral("Ungültiger Suchfilter !"));

    TmTSearchKXV lang;
    for (int i = 0; i < 250; ++i)
        lang.AddSuchZeile(QStringLiteral("zeile"));
    dienste.tasten = {0, 27};
    try {
        lang.ZeilenSuche(false, true, QStringLiteral("nicht da"), true, false);
        ADD_FAILURE() << "no abort";
    } catch (const EUserAbort& e) {
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("Abbruch der Suche durch Nutzer")));
    }
    EXPECT_EQ(dienste.pumpenAufrufe, 2) << "checked at lines 0 and 100";
}

TEST_F(Suche, BaumSuchen) {
    TSuchBaum b;
    QTreeWidgetItem* wurzel = b.AddChild(nullptr, QStringLiteral("Anlage"));
    QTreeWidgetItem* a = b.AddChild(wurzel, QStringLiteral("Pumpe"));
    QTreeWidgetItem* m = b.AddChild(a, QStringLiteral("E-MOTOR 3"));
    QTreeWidgetItem* c = b.AddChild(wurzel, QStringLiteral("Ventil"));
    TSuchBaum::setIntWert(wurzel, 7);
    TSuchBaum::setIntWert(c, 7);
    TSuchBaum::setStringWert(m, QStringLiteral("Baugruppe 12"), 1);
    // Knoten lists the tree depth first, children before the next sibling. The searches use these
    // positions: root 0, a 1, m 2, c 3.
    EXPECT_EQ(b.Knoten(), (QList<QTreeWidgetItem*>{wurzel, a, m, c}));
    b.resize(200, 200);
    b.show();

    EXPECT_EQ(b.FindStringWertBasis(QString(), 0, true, true, true), nullptr);
    EXPECT_EQ(letzteBox(), QStringLiteral("Suchwert darf nicht leer sein!"));
    EXPECT_EQ(b.FindStringWertBasis(QStringLiteral("motor"), 0, true, true, true), m);
    // A hit becomes the current item, from which a continued search goes on.
    EXPECT_EQ(b.currentItem(), m);
    b.setCurrentItem(c);
    EXPECT_EQ(b.FindStringWertBasis(QStringLiteral("motor"), 0, false, true, true), nullptr);
    EXPECT_EQ(letzteBox(), QStringLiteral("Kein Eintrag ausgewählt!")) << "nothing after the last";
    EXPECT_EQ(b.FindStringWertBasis(QStringLiteral("Pumpe"), 0, true, false, false), a);

    EXPECT_EQ(b.FindIntWert(7, 0, true, true), c) << "index 0 is never examined";
    // MerkIndex keeps the position of the hit, here 3 for c. Continuing after it finds nothing,
    // because c is the last node.
    EXPECT_EQ(b.MerkIndex, 3);
    EXPECT_EQ(b.FindIntWert(7, 0, false, true), nullptr);
    EXPECT_EQ(letzteBox(), QStringLiteral("Kein zugehöriger Eintrag gefunden !"));

    EXPECT_EQ(b.FindStringWert(QStringLiteral("motor"), 0, true, true, false), m);
    // The second argument picks what is compared: 0 the visible text, 1 the string value set on m
    // above.
    EXPECT_EQ(b.FindStringWert(QStringLiteral("baugruppe"), 1, true, true, true), m);
    EXPECT_EQ(b.FindStringWert(QStringLiteral("baugruppe 12"), 1, true, true, false), nullptr)
        << "a whole value counts letter case";
    // The text would match exactly, but value 3 holds nothing.
    EXPECT_EQ(b.FindStringWert(QStringLiteral("Baugruppe 12"), 3, true, true, true), nullptr);
    EXPECT_EQ(letzteBox(), QStringLiteral("Kein zugehöriger Eintrag gefunden bzw. Nutzerabbruch !"));
    b.ClearNodes();
    // The search list must go with the nodes, or it would describe items that no longer exist.
    EXPECT_FALSE(b.SuchListeVorhanden);
    EXPECT_TRUE(b.MySearch.SuchListe.isEmpty());
}
