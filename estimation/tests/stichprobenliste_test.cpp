/*
 * Stores current samples in a list keyed by source name and checks when an entry is added,
 * replaced or found; one more test covers the wrapping of long text lines. Storing copies whatever
 * sample is current, so each step loads one first.
 */
#include "stichprobe_fixture.h"

#include "stichprobeneingabe.h"
#include "stichprobenliste.h"
#include "stichvorgaben.h"

using Stichprobenliste_ = StichprobeTest;

namespace {

bool MemoLesen(const QString& name) {
    return StichprobeAusStringliste({"N", "K", "E", "0", "5", "6", "7", "8"}, name);
}

// Counts the notification that accompanies a new list entry.
Integer Anzahl1051(const std::vector<Integer>& n) {
    return static_cast<Integer>(std::count(n.begin(), n.end(), 1051));
}

} // namespace

TEST_F(Stichprobenliste_, GleicherNameOhneGrossKlein) {
    EXPECT_EQ(AktuelleStichprobeMerken(), -1); // nothing loaded
    EXPECT_FALSE(StichprobenlisteBelegt());
    ASSERT_TRUE(MemoLesen("probe.txt"));
    EXPECT_EQ(AktuelleStichprobeMerken(), 0);
    ASSERT_TRUE(MemoLesen("PROBE.TXT"));
    EXPECT_EQ(AktuelleStichprobeMerken(), 0);
    EXPECT_EQ(StichprobenlisteAnzahl, 1);
    // Two stores but one notification: the second replaced entry 0, which took over the new
    // spelling of the name.
    EXPECT_EQ(Anzahl1051(nachrichten), 1);
    EXPECT_EQ(Stichprobenliste[0]->NqQuellenName, QStringLiteral("PROBE.TXT"));
    EXPECT_EQ(Stichprobenliste[0]->InternStichNummer, 0);
    // Umlauts are compared as they are.
    ASSERT_TRUE(MemoLesen("ärger"));
    AktuelleStichprobeMerken();
    ASSERT_TRUE(MemoLesen("Ärger"));
    EXPECT_EQ(AktuelleStichprobeMerken(), 2);
    EXPECT_EQ(Anzahl1051(nachrichten), 3);
    EXPECT_EQ(StichprobenIndex(QStringLiteral("Probe.Txt")), 0);
    EXPECT_EQ(StichprobenIndex(QStringLiteral("Ärger")), 2);
    EXPECT_EQ(StichprobenIndex(QStringLiteral("fehlt")), -1);
    Stichprobenliste[1]->StichAusgewaehlt = true;
    EXPECT_EQ(AusgewaehlteStichprobenAnzahl(), 1);
}

// With designation and source name both empty, the sheet name is the key, and the second store
// must find the entry by it.
TEST_F(Stichprobenliste_, UnbenannteStichprobeUnterBlattnamen) {
    ASSERT_TRUE(StichprobeAusStringliste({"", "K", "E", "0", "5", "6", "7", "8"}, QString()));
    AktBlattName = QStringLiteral("Blatt1");
    AktuelleStichprobeMerken();
    AktuelleStichprobeMerken();
    EXPECT_EQ(StichprobenlisteAnzahl, 1);
    EXPECT_EQ(Stichprobenliste[0]->NqQuellenName, QStringLiteral("Blatt1"));
}

TEST(TextUmbruch, Faelle) {
    const QString a20(19, u'a');
    struct Fall {
        QString text;
        QStringList zeilen;
    };
    // Blank at position 25 in a 40-character line: split; at position 32: whole.
    const QString lang25 = QString(24, u'x') + u' ' + QString(15, u'y');
    // Without a blank at a suitable place a line stays whole, even at 45 characters with a width
    // of 20.
    const QString lang32 = QString(31, u'x') + u' ' + QString(8, u'y');
    const Fall faelle[] = {
        {lang25, {QString(24, u'x'), QString(15, u'y')}},
        {lang32, {lang32}},
        {QStringLiteral(" \r\n  \r\n\r\n "), {}},
        {QStringLiteral("kurz\r\n\r\n  zwei  "), {"kurz", "zwei"}},
        {QString(45, u'z'), {QString(45, u'z')}},
    };
    for (const Fall& f : faelle) {
        // Starts with an old entry to show that the output list is replaced, not extended.
        QStringList zeilen{"alt"};
        TextZeilenUmbrechen(f.text, zeilen, 20);
        EXPECT_EQ(zeilen, f.zeilen) << f.text.toStdString();
    }
}
