// Progress runs, the abort check and the counter window's logic, on the environment's own
// stand-in of the calculation state.
#include "dienstattrappen.h"
#include "dienstoptionen.h"
#include "fortschritt.h"
#include "rechenanbindung.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Gives each test a fresh calculation state and default options. The fakes member is constructed
// before SetUp() and destroyed after TearDown(), so the ports are in place during both.
class FortschrittTest : public ::testing::Test {
protected:
    void SetUp() override { RechenAnbindungZuruecksetzen(); }
    void TearDown() override {
        RechenAnbindungZuruecksetzen();
        DienstOptionen = {};
    }
    // Read through the connection's pointer on each call, because the functions under test change
    // the value behind it.
    Integer status() const { return *RechenAnbindung.status; }
    DienstAttrappen fakes;
};

TEST_F(FortschrittTest, RunReportsStartStepsAndEnd) {
    *RechenAnbindung.status = 55;
    FortschrittStarten(4, "Schätzen");
    EXPECT_TRUE(FortschrittLaeuft);
    EXPECT_TRUE(FortschrittAnzeigeAktiv);
    // The start clears the 55 left by an earlier calculation.
    EXPECT_EQ(status(), 0);
    ASSERT_FALSE(fakes.hauptform.empty());
    EXPECT_EQ(fakes.hauptform.back().nummer, Nachricht::Fortschritt);
    EXPECT_EQ(fakes.hauptform.back().schrittText, "Schätzen");

    fakes.hauptform.clear();
    RechenAnbindung.fortschrittMelden("egal", 1);
    // Steps add up: 1 + 2 = 3 of 4, which is 75 %. The text passed here is not shown; the step
    // text stays the one given at the start.
    RechenAnbindung.fortschrittMelden("egal", 2);
    EXPECT_EQ(FortschrittErledigt, 3);
    ASSERT_EQ(fakes.hauptform.size(), 2u);
    EXPECT_EQ(fakes.hauptform[1].zaehlerText, "3 von 4");
    EXPECT_EQ(fakes.hauptform[1].prozent, 75);
    EXPECT_EQ(fakes.hauptform[1].schrittText, "Schätzen");

    fakes.hauptform.clear();
    FortschrittBeenden();
    EXPECT_FALSE(FortschrittLaeuft);
    EXPECT_FALSE(FortschrittAnzeigeAktiv);
    ASSERT_FALSE(fakes.hauptform.empty());
    EXPECT_EQ(fakes.hauptform[0].nummer, Nachricht::Fortschritt);
    // The first message of the end carries 200, a value no share of finished steps up to 100 % can
    // take.
    EXPECT_EQ(fakes.hauptform[0].prozent, 200);
    EXPECT_EQ(fakes.cursor.back(), 0);
}

TEST_F(FortschrittTest, EscDuringARunSets97AtOnceAndTheStepIsNotCounted) {
    FortschrittStarten(10, "Lauf");
    RechenAnbindung.fortschrittMelden("", 1);
    fakes.tasten = {27};
    // The pump finds Esc during this report: code and request flag are set at once, and the step
    // is not added, so the count stays at 1 instead of 2.
    RechenAnbindung.fortschrittMelden("", 1);
    EXPECT_EQ(status(), NutzerAbbruchCode);
    EXPECT_TRUE(*RechenAnbindung.abbruchAnforderung);
    EXPECT_EQ(FortschrittErledigt, 1);
    // The next step report of the calculation stops it.
    EXPECT_FALSE(RechenAnbindung.schrittMelden());
}

TEST_F(FortschrittTest, AnyMessageWithKey27CountsOtherKeysDoNot) {
    fakes.tasten = {13};
    EXPECT_FALSE(AbbruchPruefen());
    EXPECT_EQ(status(), 0);
    // The fake pump removes each key it hands out, so the queue is filled again before the next
    // check.
    fakes.tasten = {27};
    EXPECT_TRUE(EscGedrueckt());
    EXPECT_EQ(status(), 0); // EscGedrueckt changes no state
    fakes.tasten = {27};
    EXPECT_TRUE(AbbruchPruefen());
    EXPECT_EQ(status(), NutzerAbbruchCode);
}

TEST_F(FortschrittTest, UserAbortFromTheKeyHandlerStopsTheNextStep) {
    FortschrittStarten(10, "Lauf");
    NutzerAbbruchMelden();
    EXPECT_EQ(status(), NutzerAbbruchCode);
    // No key is waiting here. The report stops on the code set by NutzerAbbruchMelden() alone,
    // raises the request flag and counts nothing.
    RechenAnbindung.fortschrittMelden("", 1);
    EXPECT_EQ(FortschrittErledigt, 0);
    EXPECT_TRUE(*RechenAnbindung.abbruchAnforderung);
}

TEST_F(FortschrittTest, AStartDropsAStaleAbortAndKeepsOtherCodes) {
    *RechenAnbindung.status = NutzerAbbruchCode;
    *RechenAnbindung.abbruchAnforderung = true;
    // Code and request flag must both be cleared; the check below shows that the leftovers do not
    // stop a new run.
    AbbruchVorStartVerwerfen();
    EXPECT_EQ(status(), 0);
    EXPECT_FALSE(*RechenAnbindung.abbruchAnforderung);
    EXPECT_FALSE(AbbruchPruefen());
    // A failure code of the last calculation is no abort and stays.
    *RechenAnbindung.status = 55;
    AbbruchVorStartVerwerfen();
    EXPECT_EQ(status(), 55);
}

TEST_F(FortschrittTest, BenutzerAbbruchClosesWindowAndRun) {
    FortschrittStarten(10, "Lauf");
    ASSERT_TRUE(ZaehlfensterOeffnen("Titel", 2, {"A", "B"}));
    // With no key waiting the call only answers and leaves window and run alone; with Esc it also
    // closes the window, ends the run and sets the code.
    EXPECT_FALSE(BenutzerAbbruch());
    EXPECT_TRUE(ZaehlfensterOffen);
    fakes.tasten = {27};
    EXPECT_TRUE(BenutzerAbbruch());
    EXPECT_FALSE(ZaehlfensterOffen);
    EXPECT_EQ(fakes.zaehlfensterFrei, 1);
    EXPECT_FALSE(FortschrittLaeuft);
    EXPECT_EQ(status(), NutzerAbbruchCode);
}

TEST_F(FortschrittTest, CounterWindowShowsAtMostFiveCountersAndItsCaption) {
    ZaehlerWerte = {1, 2, 3, 4, 5};
    // Seven names are passed but only five values exist, so count, names and values are all cut to
    // five.
    ASSERT_TRUE(ZaehlfensterOeffnen(QString("Zeile1") + QChar(3) + "Zeile2", 7,
                                    {"a", "b", "c", "d", "e", "f", "g"}));
    ASSERT_EQ(fakes.zaehlfenster.size(), 1u);
    const auto& inhalt = fakes.zaehlfenster[0];
    EXPECT_EQ(ZaehlerAnzahl, 5);
    EXPECT_EQ(inhalt.namen.size(), 5);
    EXPECT_EQ(inhalt.werte, (QStringList{"1", "2", "3", "4", "5"}));
    // The character 3 in the title separates lines: it becomes a line break, and one more is put
    // in front of the text.
    EXPECT_EQ(inhalt.beschriftung, "\nZeile1\nZeile2");
    EXPECT_EQ(inhalt.titel, "DUR-MEX arbeitet, bitte warten !");

    ZaehlerWerte[0] = 42;
    ZaehlerAnzeigen();
    ASSERT_EQ(fakes.zaehlerWerte.size(), 1u);
    // Updated values are padded with blanks, here 42 to five characters, whereas the opening
    // values above are not.
    EXPECT_EQ(fakes.zaehlerWerte[0].first(), "42   ");
}

TEST(Zaehlfenster, HeightsFollowTheNumberOfCounters) {
    struct Fall {
        int anzahl, fenster, panel;
        bool sichtbar;
    };
    // Design: window 300, panel 102 (a fifth is 20 by integer division).
    const Fall faelle[] = {{0, 150, 102, false},
                           {1, 220, 20, true},
                           {4, 280, 80, true},
                           {5, 300, 102, true},
                           {7, 300, 102, true}};
    // For 1 to 4 counters each missing one takes a fifth off the window: 1 counter gives 300 - 4 ×
    // 20 = 220 and a panel of 1 × 20. No counter halves the window to 150 and hides the panel
    // without changing its height. From 5 on the design sizes stay.
    for (const Fall& f : faelle) {
        const TZaehlfensterMasse m = ZaehlfensterMasse(300, 102, f.anzahl);
        EXPECT_EQ(m.fensterHoehe, f.fenster) << f.anzahl;
        EXPECT_EQ(m.panelHoehe, f.panel) << f.anzahl;
        EXPECT_EQ(m.panelSichtbar, f.sichtbar) << f.anzahl;
    }
}

TEST_F(FortschrittTest, QuietWindowModeOpensNothingAndReportsNoTime) {
    DienstOptionen.zeitAnzeige = true;
    FensterRuhemodus = true;
    // Opening reports success although no window is made, so a caller can carry on as usual.
    // Closing shows no time either, although zeitAnzeige is on.
    EXPECT_TRUE(ZaehlfensterOeffnen("Titel", 1, {"a"}));
    ZaehlerAnzeigen();
    ZaehlfensterSchliessen();
    EXPECT_TRUE(fakes.zaehlfenster.empty());
    EXPECT_TRUE(fakes.zaehlerWerte.empty());
    EXPECT_TRUE(fakes.boxen.empty());
}

TEST_F(FortschrittTest, ClosingReportsTheRunTimeWhenAsked) {
    DienstOptionen.zeitAnzeige = true;
    ASSERT_TRUE(ZaehlfensterOeffnen("Titel", 0, {}));
    // Only the fake counter moves, so the reported duration is exactly 1234.
    fakes.tick += 1234;
    ZaehlfensterSchliessen();
    ASSERT_EQ(fakes.boxen.size(), 1u);
    EXPECT_EQ(fakes.boxen[0].text, "Benötigte Bearbeitungszeit:\r\n1234 ms");
    EXPECT_FALSE(ZaehlfensterOffen);
}

TEST_F(FortschrittTest, AWindowThatFailsToOpenIsFreedAndReported) {
    // Replaces the recording fake with a port that throws; the fixture's fakes restore it when
    // they are destroyed. The exception must not reach the caller, who gets false, and the window
    // is freed once.
    ZaehlfensterAnzeigen.installieren(
        [](const TZaehlfensterInhalt&) -> bool { throw std::runtime_error("kein Fenster"); });
    EXPECT_FALSE(ZaehlfensterOeffnen("Titel", 1, {"a"}));
    EXPECT_EQ(fakes.zaehlfensterFrei, 1);
    EXPECT_FALSE(ZaehlfensterOffen);
}

TEST_F(FortschrittTest, CancelButtonSets97) {
    ASSERT_TRUE(ZaehlfensterOeffnen("Titel", 1, {"a"}));
    ZaehlfensterAbbruchKnopf();
    EXPECT_EQ(status(), NutzerAbbruchCode);
    // True without a key waiting, because the button has already set the abort code.
    EXPECT_TRUE(AbbruchPruefen());
}

} // namespace
