// Test planning: the sample and value checks collect the specified texts, a larger N
// right-censors the missing items, and the kept values round trip through the INI file.

#include "versuchsplan.h"

#include "analyse_fixture.h"
#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "homeordner.h"
#include "inidatei.h"
#include "stichprobeneingabe.h"

#include <QFile>

namespace {

// Checks the planning of a test from three texts: the time t, the number of items n and the number
// of failures r. A sample is loaded where the plan needs one, the texts go through
// VersuchsplanPruefen, and an empty result means that they were accepted and stored in
// *AnalyseVorgabe. Those settings, the current sample and the program's INI file are shared state,
// so the fixture saves or removes what the tests change. The remaining tests cover the INI round
// trip and the filter for typed keys.
TVersuchsplanTexte Werte(const char* t, const char* n, const char* r) {
    TVersuchsplanTexte texte;
    texte.t = QString::fromUtf8(t);
    texte.n = QString::fromUtf8(n);
    texte.r = QString::fromUtf8(r);
    return texte;
}

// Keeps a copy of the shared analysis settings for the length of a test and gives each test a
// start without an INI file.
class VersuchsplanTest : public AnalyseTest {
protected:
    // The copy is taken after the base setup, so it holds the settings as that setup leaves them.
    void SetUp() override {
        AnalyseTest::SetUp();
        QFile::remove(ProgrammIniDatei());
        vorgabe_ = *AnalyseVorgabe;
    }
    // Undoes the setup in reverse: planning state and settings first, then the file, and the base
    // class last, while the objects it looks after are still in use.
    void TearDown() override {
        VersuchsplanZuruecksetzen();
        *AnalyseVorgabe = vorgabe_;
        QFile::remove(ProgrammIniDatei());
        AnalyseTest::TearDown();
    }
    // Failures and right-censored values as the current sample.
    static void Stichprobe(const QStringList& ausfaelle, const QStringList& rechts = {}) {
        // The kind follows from the second list: 0 without right-censored values, 1 with them. The
        // separator is added only in the second case, since kind 0 has a single group.
        QStringList zeilen{"Lager", "Prüfstand", "h", rechts.isEmpty() ? "0" : "1"};
        zeilen << ausfaelle;
        if (!rechts.isEmpty()) zeilen << "#" << rechts;
        ASSERT_TRUE(StichprobeAusStringliste(zeilen, QStringLiteral("lager"))) << RechenStatus;
    }

private:
    TAnalyseVorgabe vorgabe_;
};

TEST_F(VersuchsplanTest, ALargerNRightCensorsTheItemsStillRunningAtT) {
    Stichprobe({"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"});
    TVersuchsplanTexte texte;
    VersuchsplanStichprobeUebernehmen(1, true, texte);
    EXPECT_EQ(texte.n, QStringLiteral("10"));
    EXPECT_EQ(texte.r, QStringLiteral("10"));
    EXPECT_EQ(texte.t, QStringLiteral("100"));
    EXPECT_EQ(texte.bezeichnung, QStringLiteral("Lager"));
    // Raising N from 10 to 12 with ten failures leaves 12 - 10 = 2 items without an event. They
    // enter column 2 as right-censored at the time 120. Row 0 of a column holds its number of
    // values, so 2 is expected there and 120 in row 2.
    texte.n = QStringLiteral("12");
    texte.t = QStringLiteral("120");
    EXPECT_EQ(VersuchsplanPruefen(1, texte, *AnalyseVorgabe), QString());
    EXPECT_EQ(StichEin->fNr, 2);
    EXPECT_EQ(DatenMatrixLesen(2, 0), 2);
    EXPECT_EQ(DatenMatrixLesen(2, 2), 120);
    EXPECT_EQ(AnalyseVorgabe->fPPAnz, 12);
    EXPECT_EQ(AnalyseVorgabe->fPPAus, 10);
    EXPECT_EQ(AnalyseVorgabe->fPPZeit, 120);
}

TEST_F(VersuchsplanTest, CensoringsMustEqualTheLargestEventForPlanThree) {
    // Equality has a tolerance: 50.0002 differs from 50 by 0.0004 percent and passes, while 50.5,
    // one percent off, is refused. Plan 1 does not ask for this equality, but it does refuse
    // censorings that differ among themselves, such as 50 and 60.
    Stichprobe({"10", "20", "50"}, {"50.0002", "50.0002"});
    EXPECT_EQ(VersuchsplanStichprobePruefen(3), QString());
    Stichprobe({"10", "20", "50"}, {"50.5", "50.5"});
    EXPECT_EQ(VersuchsplanStichprobePruefen(3),
              QStringLiteral("Zensierungen müssen gleich größtem Ausfallwert sein !"));
    EXPECT_EQ(VersuchsplanStichprobePruefen(1), QString());
    Stichprobe({"10", "20", "50"}, {"50", "60"});
    EXPECT_EQ(VersuchsplanStichprobePruefen(1),
              QStringLiteral("Stichprobe darf keine unterschiedlichen Zensierungen enthalten !"));
}

TEST_F(VersuchsplanTest, BadValuesAreCollectedIntoOneText) {
    // 1e999 exceeds the range of a double and 4294967296 is 2^32, one more than 32 unsigned bits
    // can hold. The case for plan 1 relies on no sample having been read in this test. The case
    // with 0,5 must stay last, because the check after the loop expects its time, read with a
    // decimal comma, in the settings.
    struct Fall {
        Integer plan;
        TVersuchsplanTexte texte;
        QString meldung;
    } faelle[] = {
        {2, Werte("0", "5", "1"), QStringLiteral("Beobachtungsdauer muß > 1E-9 sein ")},
        {2, Werte("100", "5", "0"), QStringLiteral("Anzahl Ausfälle muß > 0 sein !")},
        {4, Werte("100", "0", "0"),
         QStringLiteral("Anzahl Prüfplätze muß > 0 sein\r\nAnzahl Ausfälle muß > 0 sein\r\n"
                        "Anzahl Ausfälle muß > 0 sein !")},
        {2, Werte("1e999", "5", "1"), QStringLiteral("Ungültige Vorgabewerte")},
        {2, Werte("100", "4294967296", "1"), QStringLiteral("Ungültige Vorgabewerte")},
        {2, Werte("abc", "5", "1"), QStringLiteral("Ungültige Vorgabewerte")},
        {1, Werte("100", "5", "1"), QStringLiteral("Es wurde noch keine Stichprobe eingelesen")},
        {2, Werte("0,5", "5", "1"), QString()},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(VersuchsplanPruefen(f.plan, f.texte, *AnalyseVorgabe), f.meldung)
            << f.texte.t.toStdString() << " " << f.texte.n.toStdString();
    EXPECT_EQ(AnalyseVorgabe->fPPZeit, 0.5L);
}

TEST_F(VersuchsplanTest, ASampleThatDoesNotFitTheValuesIsNamed) {
    Stichprobe({"10", "20", "30", "40", "50"});
    // All three values contradict the sample of five failures up to 50: 2 items are fewer than 5,
    // 2 failures are not 5, and 25 ends before 50. The reasons come back together, one to a line.
    const QString meldung = VersuchsplanPruefen(1, Werte("25", "2", "2"), *AnalyseVorgabe);
    EXPECT_EQ(meldung, QStringLiteral("Anzahl Prüfplätze < Stichprobenumfang 5\r\n"
                                      "Anzahl Ausfälle <> Ausfälle in Stichprobe 5\r\n"
                                      "Beobachtungsdauer < Stichprobenmaximum 50"));
}

TEST_F(VersuchsplanTest, TheObservationTimeKeepsItsDecimalsInTheIniFile) {
    AnalyseVorgabe->fPPZeit = 12.7L;
    AnalyseVorgabe->fPPAnz = 20;
    AnalyseVorgabe->fPPAus = 3;
    VPBeschreibung = QStringLiteral("Dauerlauf");
    VersuchsplanOptionen(*AnalyseVorgabe, u'W');
    // The values are cleared between writing with W and reading with R, so that what is found
    // afterwards can only come from the file.
    AnalyseVorgabe->fPPZeit = 0;
    AnalyseVorgabe->fPPAnz = AnalyseVorgabe->fPPAus = 0;
    VPBeschreibung.clear();
    VersuchsplanOptionen(*AnalyseVorgabe, u'R');
    // 12.7 has no exact binary form and passes through text, so it is compared with a tolerance.
    EXPECT_NEAR(static_cast<double>(AnalyseVorgabe->fPPZeit), 12.7, 1e-12);
    EXPECT_EQ(AnalyseVorgabe->fPPAnz, 20);
    EXPECT_EQ(AnalyseVorgabe->fPPAus, 3);
    EXPECT_EQ(VPBeschreibung, QStringLiteral("Dauerlauf"));
    {
        // The block ends the life of the INI object before the options are read again. PPAnz now
        // holds a word instead of a number, and the reading must keep the 20 already set rather
        // than turn it into 0.
        TIniDatei ini(ProgrammIniDatei());
        ini.WriteString("Optionen", "PPZeit", "13");
        ini.WriteString("Optionen", "PPAnz", "viele");
    }
    VersuchsplanOptionen(*AnalyseVorgabe, u'R');
    EXPECT_EQ(AnalyseVorgabe->fPPZeit, 13);
    EXPECT_EQ(AnalyseVorgabe->fPPAnz, 20);
}

TEST_F(VersuchsplanTest, TheEditsLetThroughOnlyTheirKeys) {
    // The flag zeit tells the time field from the count fields. An e or the decimal separator
    // passes for a time, here the comma, while the count field refuses e and the point but takes
    // the minus sign, the bracket and the backspace.
    struct Fall {
        char16_t taste;
        bool zeit, zugelassen;
    } faelle[] = {{u'5', true, true},  {u'e', true, true},  {u',', true, true},
                  {u'a', true, false}, {u'e', false, false}, {u'-', false, true},
                  {u'.', false, false}, {u'\b', false, true}, {u'(', false, true}};
    for (const Fall& f : faelle)
        EXPECT_EQ(VersuchsplanTasteZulassen(QChar(f.taste), f.zeit, u','), f.zugelassen)
            << static_cast<int>(f.taste);
}

} // namespace
