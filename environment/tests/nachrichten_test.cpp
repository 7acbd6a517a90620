// Main-window messages: the progress report, the status text and the small senders.
#include "dienstattrappen.h"
#include "nachrichten.h"
#include "rechenanbindung.h"

#include <gtest/gtest.h>

namespace {

class NachrichtenTest : public ::testing::Test {
protected:
    // The calculation link is shared by the whole process. Resetting it before and after each test
    // keeps step texts from leaking in either direction.
    void SetUp() override { RechenAnbindungZuruecksetzen(); }
    void TearDown() override { RechenAnbindungZuruecksetzen(); }
    DienstAttrappen fakes;
};

TEST_F(NachrichtenTest, CounterReportSendsCountTextAndPercent) {
    // The total comes first and the finished count second, so 10 and 3 read "3 von 10" and give 30
    // %.
    FortschrittAnzeigeMelden(10, 3, "Schätzung", true);
    ASSERT_EQ(fakes.hauptform.size(), 1u);
    const auto& g = fakes.hauptform[0];
    EXPECT_EQ(g.nummer, Nachricht::Fortschritt);
    EXPECT_EQ(g.zaehlerText, "3 von 10");
    EXPECT_EQ(g.prozent, 30);
    EXPECT_EQ(g.schrittText, "Schätzung");
}

TEST_F(NachrichtenTest, ProgressReportEdgeCases) {
    struct Fall {
        Integer gesamt, erledigt;
        bool zaehler;
        bool gesendet;
        Integer prozent;
        const char* zaehlerText;
    };
    // Finished work beyond the total is still sent as 200 % when the counter is off, while 10 of 3
    // with the counter on is held back. Halves round to the even neighbour: 1 of 8 is 12.5 and
    // becomes 12, 3 of 8 is 37.5 and becomes 38.
    const Fall faelle[] = {
        {1, 2, false, true, 200, ""},      // end-of-run report
        {3, 10, true, false, 333, ""},     // done beyond total: nothing sent
        {-1, 0, false, false, 0, ""},      // negative total: nothing at all
        {0, 5, false, true, 0, ""},        // no total: 0 %
        {8, 1, false, true, 12, ""},       // 12.5 % ties to even
        {8, 3, true, true, 38, "3 von 8"}, // 37.5 % ties to even
    };
    for (const Fall& f : faelle) {
        fakes.hauptform.clear();
        // A value none of the rows can produce, so the negative total can be shown to leave the
        // percentage untouched.
        FortschrittProzent = -7;
        FortschrittAnzeigeMelden(f.gesamt, f.erledigt, QString(), f.zaehler);
        EXPECT_EQ(!fakes.hauptform.empty(), f.gesendet) << f.gesamt << "/" << f.erledigt;
        // Percentage and counter text are stored even when no message goes out: the row 3/10
        // expects 333 with nothing sent.
        if (f.gesamt >= 0) {
            EXPECT_EQ(FortschrittProzent, f.prozent) << f.gesamt << "/" << f.erledigt;
            EXPECT_EQ(FortschrittZaehlerText, f.zaehlerText);
        } else {
            EXPECT_EQ(FortschrittProzent, -7);
        }
    }
}

TEST_F(NachrichtenTest, EmptyCaptionKeepsTheStepText) {
    *RechenAnbindung.schrittText = "Alt";
    // An empty caption means "no new step", not "clear the step".
    FortschrittAnzeigeMelden(4, 1, QString(), false);
    EXPECT_EQ(*RechenAnbindung.schrittText, "Alt");
}

TEST_F(NachrichtenTest, SameStatusTextTwiceSends1037Once) {
    StatusTextSetzen("Rechne");
    StatusTextSetzen("Rechne");
    EXPECT_EQ(fakes.hauptformNummern(), std::vector<Word>{Nachricht::StatusText});
    EXPECT_EQ(fakes.hauptform[0].statusText, "Rechne");
    // Setting a status text also puts up the hourglass, cursor 1; clearing the text below brings
    // back 0.
    EXPECT_EQ(fakes.cursor.back(), 1);

    fakes.hauptform.clear();
    StatusTextSetzen("");
    EXPECT_EQ(fakes.hauptformNummern(),
              (std::vector<Word>{Nachricht::StatusText, Nachricht::StatusGeaendert}));
    EXPECT_EQ(fakes.cursor.back(), 0);
    // Three calls must have pumped the event loop at least three times, so the repeated text,
    // which sends nothing, may still pump.
    EXPECT_GE(fakes.pumpenAufrufe, 3);
}

TEST_F(NachrichtenTest, StatusTextNeuStoresDiagnosticTextAndSends1029) {
    // Unlike StatusTextSetzen, a non-empty text sends only the change message, not the status text
    // itself.
    StatusTextNeu("Lese Datei");
    EXPECT_EQ(DiagnoseText, "Lese Datei");
    EXPECT_EQ(fakes.hauptformNummern(), std::vector<Word>{Nachricht::StatusGeaendert});
    fakes.hauptform.clear();
    // An empty text first causes the pair that StatusTextSetzen("") sends, then the usual change
    // message, so StatusGeaendert arrives twice.
    StatusTextNeu("");
    EXPECT_EQ(fakes.hauptformNummern(),
              (std::vector<Word>{Nachricht::StatusText, Nachricht::StatusGeaendert,
                                 Nachricht::StatusGeaendert}));
}

TEST_F(NachrichtenTest, NothingIsSentWithoutMainWindowAndWindowErrorsAreSwallowed) {
    fakes.hauptfensterDa = false;
    HauptformBefehl1034();
    EXPECT_TRUE(fakes.hauptform.empty());
    fakes.hauptfensterDa = true;
    // Replaces the recording port by one that throws. The sender has to catch this, since callers
    // report progress from the middle of other work.
    HauptformNachrichtPort.installieren([](Word) { throw std::runtime_error("Fenster weg"); });
    EXPECT_NO_THROW(HauptformBefehl1035());
}

TEST_F(NachrichtenTest, ChildWindowReports) {
    // The variable is passed by reference: the global keeps the 1 that was handed in, while the
    // caller's own copy comes back as 2.
    Byte aktion = 1;
    HauptformZustandMelden(aktion);
    EXPECT_EQ(KindFensterAktion, 1);
    EXPECT_EQ(aktion, 2);
    HauptformWerteMelden(4, 5);
    EXPECT_EQ(KindFensterWert1, 4);
    EXPECT_EQ(KindFensterWert2, 5);
    EXPECT_EQ(fakes.hauptformNummern(),
              (std::vector<Word>{Nachricht::KindFensterZustand, Nachricht::KindFensterWerte}));
}

TEST_F(NachrichtenTest, EmptyTitleTakesTheActiveChildCaption) {
    AktivesKindFensterTitel.installieren([] { return QString("Bericht 1"); });
    FensterTitelMelden("");
    AktivesKindFensterTitel.zuruecksetzen();
    EXPECT_TRUE(FensterTitelNeu);
    EXPECT_EQ(FensterTitel, "Bericht 1");
    EXPECT_EQ(fakes.hauptformNummern(), std::vector<Word>{Nachricht::FensterTitel});
}

TEST_F(NachrichtenTest, TraceSwitchOnlyAsFirstArgumentInAnyCase) {
    // "/if" switches tracing on just as "/T" does. The slash is required, and a switch behind
    // another argument doesn't count.
    EXPECT_TRUE(AblaufverfolgungSchalter(QStringList{"/if"}));
    EXPECT_TRUE(AblaufverfolgungSchalter(QStringList{"/T", "x"}));
    EXPECT_FALSE(AblaufverfolgungSchalter(QStringList{"datei.txt", "/T"}));
    EXPECT_FALSE(AblaufverfolgungSchalter(QStringList{"-T"}));
    EXPECT_FALSE(AblaufverfolgungSchalter(QStringList{}));
}

TEST_F(NachrichtenTest, HourglassOnlyOverTheDefaultCursor) {
    // Cursor 2 was set on purpose by someone else, so the hourglass must leave it alone.
    CursorSetzen(2);
    SanduhrAn();
    EXPECT_EQ(AktuellerCursor, 2);
    // Switching the hourglass off returns to the default cursor, which is why the next SanduhrAn
    // takes effect.
    SanduhrAus();
    SanduhrAn();
    EXPECT_EQ(AktuellerCursor, 1);
    CursorSetzen(9);
    // Number 9 is not accepted as a cursor, and the hourglass stays.
    EXPECT_EQ(AktuellerCursor, 1);
}

} // namespace
