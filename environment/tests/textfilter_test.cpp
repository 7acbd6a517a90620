// Filter lists and the wildcard matcher that the row filter, the chart filter and the home
// folder's masks share.
#include "textfilter.h"

#include <gtest/gtest.h>
#include <vector>

// Each pattern has to cover the text from its first to its last character: "*.txt" fails on
// "a.txt.bak" because nothing in it takes up ".bak", and "?b" fails on "abb".
TEST(Textfilter, PatternsMatchTheWholeTextWithoutRegardToCase) {
    struct Fall {
        const char* muster;
        const char* text;
        bool passt;
    };
    // The empty pattern fits just the empty text, while "*" fits that as well because a star may
    // stand for no characters; "?" needs exactly one.
    const Fall faelle[] = {
        {"w?ibull*", "WEIBULL.txt", true}, {"*.txt", "a.txt.bak", false},
        {"*.txt", "a.TXT", true},          {"?b", "abb", false},
        {"a*b*c", "aXXbYc", true},         {"a*b*c", "aXXbY", false},
        {"*", "", true},                   {"", "", true},
        {"", "a", false},                  {"?", "", false},
        {"***a", "bba", true},             {"[a-c]x", "[a-c]x", true}, // no sets in file patterns
        {"[a-c]x", "bx", false},           {"ä*", "Ärger", true},
        {"*a*a*a*a*b", "aaaaaaaaaa", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DateiMusterPasst(QString::fromUtf8(f.muster), QString::fromUtf8(f.text)), f.passt)
            << f.muster << " / " << f.text;
}

TEST(Textfilter, ManyStarsAgainstALongTextEndInReasonableSteps) {
    // A backtracking matcher would need some 10^14 steps here; the matcher needs 10^5.
    EXPECT_FALSE(DateiMusterPasst(QStringLiteral("*a*a*a*a*b"), QString(10000, u'a')));
    // The same pattern and length with a final "b" must match, so a matcher that merely gives up
    // on long texts would fail here.
    EXPECT_TRUE(DateiMusterPasst(QStringLiteral("*a*a*a*a*b"), QString(10000, u'a') + u'b'));
}

// The third argument turns the sets on. "B" lies in [a-c] because sets ignore case too, and "!"
// after the bracket negates the set.
TEST(Textfilter, SetsOnlyWhereAskedAndAnUnclosedSetMatchesNothing) {
    EXPECT_TRUE(PlatzhalterMusterPasst(QStringLiteral("[a-c]x"), QStringLiteral("Bx"), true));
    EXPECT_TRUE(PlatzhalterMusterPasst(QStringLiteral("[!a-c]x"), QStringLiteral("dx"), true));
    EXPECT_FALSE(PlatzhalterMusterPasst(QStringLiteral("[!a-c]x"), QStringLiteral("ax"), true));
    // The open bracket is not taken as a plain character, else "*[a" would fit "x[a".
    EXPECT_FALSE(PlatzhalterMusterPasst(QStringLiteral("*[a"), QStringLiteral("x[a"), true));
}

TEST(Textfilter, FilterListLinesByEqualityThenByContainmentOrPattern) {
    const QString weibull = QStringLiteral("Weibull-Verteilung");
    EXPECT_TRUE(TextPasstZuFilterliste(weibull, {"Filter", "*bull*"}, true));
    // Without patterns the stars are ordinary characters, so "*bull*" equals no text here and the
    // same list that passed above now refuses.
    EXPECT_FALSE(TextPasstZuFilterliste(weibull, {"Filter", "*bull*"}, false));
    // The first line is the caption: a text equal to it passes only through the pattern test.
    struct TFall {
        QStringList liste;
        bool muster, passt;
    };
    // The pairs differ in one thing at a time: the same spelling fails as line one and passes as
    // line two when patterns are off, and "*bull*" passes as line one as soon as they are on.
    for (const TFall& f : std::vector<TFall>{{{"weibull-verteilung"}, false, false},
                                             {{"weibull-verteilung"}, true, true},
                                             {{"Weibull-Verteilung", "Normal"}, false, false},
                                             {{"Filter", "WEIBULL-verteilung"}, false, true},
                                             {{"*bull*", "Normal"}, true, true},
                                             {{"*bull*", "Normal"}, false, false}}) {
        EXPECT_EQ(TextPasstZuFilterliste(weibull, f.liste, f.muster), f.passt)
            << f.liste.join(u'|').toStdString() << " / " << f.muster;
        // The prepared list runs through the same cases, so both forms are held to the same
        // expected values.
        EXPECT_EQ(TFilterliste(f.liste, f.muster).Passt(weibull), f.passt)
            << f.liste.join(u'|').toStdString() << " / " << f.muster;
    }
    // A list without lines sets no filter, so the text passes.
    EXPECT_TRUE(TextPasstZuFilterliste(weibull, {}, false));
    // An empty line (a memo ending in a line break) lets nothing more through.
    EXPECT_TRUE(TextPasstZuFilterliste(weibull, {"Weibull", ""}, true));
    EXPECT_FALSE(TextPasstZuFilterliste(QStringLiteral("Normal"), {"Weibull", ""}, true));
    EXPECT_TRUE(TextPasstZuFilterliste(QString(), {"Weibull", ""}, false));
    // The pattern comes first, the text second. An empty pattern finds nothing here, although
    // QString::contains reports an empty text as contained in any text.
    EXPECT_FALSE(TextEnthaeltOderPasst(QString(), QStringLiteral("x")));
    EXPECT_TRUE(TextEnthaeltOderPasst(QStringLiteral("bull"), weibull));
    // With a star the pattern has to fit the whole text, and this one does not end in "bull".
    EXPECT_FALSE(TextEnthaeltOderPasst(QStringLiteral("*bull"), weibull));
}

TEST(Textfilter, ListOfBlankLinesIsEmpty) {
    EXPECT_TRUE(StringListeLeer({}));
    EXPECT_TRUE(StringListeLeer({"", "  ", "\t"}));
    EXPECT_FALSE(StringListeLeer({"", " x "}));
}

// This compares the two forms with each other and not with fixed answers; a mistake that both
// share would have to show in the test with expected values above.
TEST(Textfilter, PreparedListAnswersAsTheFunction) {
    // Every text against every list, with and without patterns.
    const std::vector<QStringList> listen = {
        {}, {""}, {"Weibull", ""}, {"weibull-verteilung"}, {"Filter", "*bull*"},
        {"a", "A", "w?ibull*"}, {"ß", "straße"}, {"?"}, {"*"}, {"Wert"}};
    const QStringList texte = {"",      "Weibull-Verteilung", "WEIBULL", "Normal", "a",
                               "Wert 3", "Straße",            "STRASSE", "x",      "*"};
    for (const QStringList& liste : listen)
        for (const bool muster : {false, true}) {
            // One object answers for all texts of a list and mode, so anything it carried over
            // from one text to the next would show as a difference from the function.
            const TFilterliste vorbereitet(liste, muster);
            for (const QString& text : texte)
                EXPECT_EQ(vorbereitet.Passt(text), TextPasstZuFilterliste(text, liste, muster))
                    << liste.join(u'|').toStdString() << " / " << text.toStdString() << " / "
                    << muster;
        }
}
