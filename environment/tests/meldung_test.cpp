// The message box: skip rules of quiet mode and "DopAnzeige", the kind table, empty texts and
// the announcement to the main window.
#include "dienstattrappen.h"
#include "dienstoptionen.h"
#include "meldung.h"

#include <gtest/gtest.h>

namespace {

namespace E = MeldungsErgebnis;

class MeldungTest : public ::testing::Test {
protected:
    // The options are global. Without this reset, `dopAnzeige = false` from one test would
    // suppress boxes in the next.
    void TearDown() override { DienstOptionen = {}; }
    DienstAttrappen fakes;
};

TEST_F(MeldungTest, QuietModeSkipsInformationAndErrorButStillAsks) {
    Ruhemodus = true;
    // A skipped box answers Ja, although kinds 0, 1 and 6 offer only an Ok button. Callers
    // therefore can't take Ok as the sole sign of success.
    EXPECT_EQ(Meldung("Info", 0), E::Ja);
    EXPECT_EQ(Meldung("Fehler", 1), E::Ja);
    EXPECT_EQ(Meldung("Warnung", 6), E::Ja);
    EXPECT_TRUE(fakes.boxen.empty());

    // The prepared answer is what the fake box returns. Getting Nein back proves that the question
    // was really put and not answered by the skip rule.
    fakes.antworten = {E::Nein};
    EXPECT_EQ(Meldung("Weiter?", 2), E::Nein);
    ASSERT_EQ(fakes.boxen.size(), 1u);
    EXPECT_EQ(fakes.boxen[0].typ, MeldungsTyp::Bestaetigung);

    // MeldungImmer is never skipped.
    EXPECT_EQ(MeldungImmer("Info", 0), E::Ok);
    EXPECT_EQ(fakes.boxen.size(), 2u);
}

TEST_F(MeldungTest, DopAnzeigeOffSkipsLikeQuietMode) {
    DienstOptionen.dopAnzeige = false;
    EXPECT_EQ(Meldung("Info", 0), E::Ja);
    EXPECT_TRUE(fakes.boxen.empty());
    MeldungImmer("Info", 0);
    EXPECT_EQ(fakes.boxen.size(), 1u);
}

TEST_F(MeldungTest, KindTableGivesTypeButtonsAndDefault) {
    struct Fall {
        Byte art;
        MeldungsTyp typ;
        QList<Word> knoepfe;
        Word standard;
    };
    // Kind 7 and the unknown number 200 give the same result: an information box with Ok and a
    // default of 0, where kind 0 has Ok as its default.
    const Fall faelle[] = {
        {0, MeldungsTyp::Information, {E::Ok}, E::Ok},
        {1, MeldungsTyp::Fehler, {E::Ok}, E::Ok},
        {2, MeldungsTyp::Bestaetigung, {E::Ja, E::Nein}, E::Ja},
        {3, MeldungsTyp::Bestaetigung, {E::Abbruch, E::Wiederholen, E::Ignorieren}, E::Abbruch},
        {4, MeldungsTyp::Bestaetigung, {E::Ja, E::Nein, E::Abbrechen}, E::Ja},
        {5, MeldungsTyp::Bestaetigung, {E::Ok, E::Abbrechen}, E::Ok},
        {6, MeldungsTyp::Warnung, {E::Ok}, E::Ok},
        {7, MeldungsTyp::Information, {E::Ok}, 0},
        {200, MeldungsTyp::Information, {E::Ok}, 0},
    };
    for (const Fall& f : faelle) {
        const TMeldungsBox box = MeldungsBoxFuerArt("x", f.art);
        // The cast makes the failure text show the kind as a number; a Byte would be streamed as a
        // character.
        EXPECT_EQ(box.typ, f.typ) << int(f.art);
        EXPECT_EQ(box.knoepfe, f.knoepfe) << int(f.art);
        EXPECT_EQ(box.standard, f.standard) << int(f.art);
    }
}

TEST_F(MeldungTest, KindSevenIsNeverSkipped) {
    Ruhemodus = true;
    // Kind 7 has the same box type and button as kind 0, which quiet mode skips. The skip rule
    // therefore can't go by the type alone.
    Meldung("Sieben", 7);
    EXPECT_EQ(fakes.boxen.size(), 1u);
}

TEST_F(MeldungTest, EmptyTextShowsNothingAndNeverAnswersYesToAQuestion) {
    // Without a text, the plain notices give Ja and each question gives its refusing answer: Nein
    // for 2, Abbruch for 3, Abbrechen for 4 and 5. MeldungImmer follows the same rule.
    EXPECT_EQ(Meldung("", 0), E::Ja);
    EXPECT_EQ(MeldungImmer("", 1), E::Ja);
    EXPECT_EQ(Meldung("", 2), E::Nein);
    EXPECT_EQ(Meldung("", 3), E::Abbruch);
    EXPECT_EQ(Meldung("", 4), E::Abbrechen);
    EXPECT_EQ(Meldung("", 5), E::Abbrechen);
    EXPECT_TRUE(fakes.boxen.empty());
    EXPECT_FALSE(FrageJaNein(""));
}

TEST_F(MeldungTest, BoxAnnouncesItselfAndResetsTheCursor) {
    // Starting from a cursor other than 0 makes the reset visible.
    CursorSetzen(1);
    Meldung("Hallo", 0);
    EXPECT_EQ(fakes.hauptformNummern(), std::vector<Word>{Nachricht::MeldungOeffnet});
    EXPECT_EQ(fakes.cursor.back(), 0);
    ASSERT_EQ(fakes.boxen.size(), 1u);
    EXPECT_TRUE(fakes.boxen[0].aufHauptfenster);
}

TEST_F(MeldungTest, BeforeTheMainWindowBoxesStillAppearCentredOnTheScreen) {
    fakes.hauptfensterDa = false;
    Meldung("Start", 2);
    // Without a main window there is no one to announce the box to, but the question itself must
    // still be shown.
    EXPECT_TRUE(fakes.hauptform.empty());
    ASSERT_EQ(fakes.boxen.size(), 1u);
    EXPECT_FALSE(fakes.boxen[0].aufHauptfenster);
    // Kind 2 normally has Ja as its default; here the box carries 0 instead.
    EXPECT_EQ(fakes.boxen[0].standard, 0);
}

TEST_F(MeldungTest, FrageJaNeinTurnsCode3IntoLineFeedAndReadsYes) {
    // The answers are used up in order: Ja for the first question, Nein for the second.
    fakes.antworten = {E::Ja, E::Nein};
    EXPECT_TRUE(FrageJaNein(QString("Eins") + QChar(3) + "Zwei"));
    EXPECT_EQ(fakes.boxen[0].text, "Eins\nZwei");
    EXPECT_EQ(fakes.boxen[0].art, 2);
    EXPECT_FALSE(FrageJaNein("Nochmal?"));
}

} // namespace
