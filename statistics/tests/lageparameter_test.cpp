/*
 * Checks how the third parameter is settled before a fit and how a random sample is written to a
 * file. For the parameter, fake input and message boxes feed prepared answers and record what was
 * shown; the mode in `fP3Sch`, the distribution type and the lower limit decide the result in
 * `ParaRech->fPar3`. For the simulation, the bytes of the written file are compared between runs
 * with equal and different random starts. Both fixtures set their values after the base fixture
 * has prepared the shared objects.
 */
#include "statistik_fixture.h"

#include "lageparameter.h"
#include "stichsimulation.h"
#include "stichzugriff.h"
#include "textcodec.h"
#include "zufall.h"

#include <QFile>
#include <QFileInfo>

namespace {

class LageparameterTest : public StatistikTest {
protected:
    QStringList antworten; // the texts the fake input box answers with; empty: Cancel
    QStringList gezeigt;   // the texts the box showed
    // The messages in the order they were given, one for each rejected input.
    QStringList meldungen;

    void SetUp() override {
        // Comes first: the assignments further down change objects that the base fixture sets up.
        StatistikTest::SetUp();
        LageEingabeDialog.installieren([this](const QString& titel, const QString& frage,
                                              QString& text) {
            EXPECT_EQ(titel, QStringLiteral("Kriterien"));
            EXPECT_TRUE(frage.startsWith(QStringLiteral("Für parametrische Analysen: \nParameter3"
                                                        " vorgeben (kleiner gleich ")));
            // Recorded before the answer overwrites it, so the list holds the proposals and not
            // the replies.
            gezeigt << text;
            if (antworten.isEmpty()) return false;
            text = antworten.takeFirst();
            return true;
        });
        LageEingabeMeldung.installieren([this](const QString& t) { meldungen << t; });
        // The start flag: `Parameter3Abfragen` acts only while it is set and clears it, so the
        // tests set it again before each further call.
        ParaRech->fP3Erst = true;
        AnalyseVorgabe->fIVert = 2;
        StichEin->fUgrSch1 = 3;
    }
    void TearDown() override {
        // The installed functions hold a pointer to this test object and must not outlive it.
        LageEingabeDialog.zuruecksetzen();
        LageEingabeMeldung.zuruecksetzen();
        StatistikTest::TearDown();
    }
};

TEST_F(LageparameterTest, EingabeWirdGeprueftBisSieGilt) {
    AnalyseVorgabe->fP3Sch = 2;
    // No number, a number above the limit 3, and a valid one with a decimal comma. Each of the
    // first two brings a message and a new question.
    antworten = {QStringLiteral("abc"), QStringLiteral("5"), QStringLiteral("2,5")};
    EXPECT_TRUE(Parameter3Abfragen());
    EXPECT_EQ(ParaRech->fPar3, 2.5L);
    EXPECT_FALSE(ParaRech->fP3Erst);
    EXPECT_EQ(meldungen, QStringList({QStringLiteral("Ungültiger Zahlenwert !"),
                                      QStringLiteral("Wert muß <= 3 sein ")}));
    // The proposal just below the limit, then the limit after the text that was no number.
    ASSERT_EQ(gezeigt.size(), 3);
    EXPECT_EQ(gezeigt[1], QStringLiteral("3"));

    // Cancel keeps the proposal.
    ParaRech->fP3Erst = true;
    meldungen.clear();
    // The three answers are used up, so the box now cancels. The call still returns true, with the
    // proposal 3 - 1e-14 as the result.
    EXPECT_TRUE(Parameter3Abfragen());
    EXPECT_EQ(ParaRech->fPar3, 3 - 1e-14L);
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(LageparameterTest, ModiOhneAbfrage) {
    // Mode 3: the lower estimation limit; mode 1 with a negative limit becomes mode 0.
    AnalyseVorgabe->fP3Sch = 3;
    // The start flag is still set from `SetUp`, so this first call needs no assignment of its own.
    Parameter3Abfragen();
    EXPECT_EQ(ParaRech->fPar3, 3);
    StichEin->fUgrSch1 = -2;
    AnalyseVorgabe->fP3Sch = 1;
    ParaRech->fP3Erst = true;
    Parameter3Abfragen();
    EXPECT_EQ(AnalyseVorgabe->fP3Sch, 0);
    EXPECT_EQ(ParaRech->fPar3, 0);

    // Mode 4: 0 unless a value lies below 0, then mode 2 with the lower limit.
    StichWertSetzen(1, 0, 2);
    // Row 0 of column 1 holds the count, the rows after it the values 4 and 9; `fNa` repeats the
    // count.
    StichWertSetzen(1, 1, 4);
    StichWertSetzen(1, 2, 9);
    StichEin->fNa = 2;
    StichEin->fUgrSch1 = 4;
    AnalyseVorgabe->fP3Sch = 4;
    ParaRech->fP3Erst = true;
    Parameter3Abfragen();
    EXPECT_EQ(AnalyseVorgabe->fP3Sch, 4);
    EXPECT_EQ(ParaRech->fPar3, 0);
    // Adds the value -5 in column 2, with its count in row 0 and in `fNr`, and the lower limit
    // follows it. Mode 4 then turns into mode 2 and takes -5.
    StichWertSetzen(2, 0, 1);
    StichWertSetzen(2, 1, -5);
    StichEin->fNr = 1;
    StichEin->fUgrSch1 = -5;
    ParaRech->fP3Erst = true;
    Parameter3Abfragen();
    EXPECT_EQ(AnalyseVorgabe->fP3Sch, 2);
    EXPECT_EQ(ParaRech->fPar3, -5);
    // No call so far opened the input box, not even the one that switched to mode 2 by itself.
    EXPECT_TRUE(gezeigt.isEmpty());

    // A type without location keeps 0 in every mode; without the start flag nothing changes.
    AnalyseVorgabe->fIVert = 6;
    for (Integer modus : {1, 2, 3, 4}) {
        AnalyseVorgabe->fP3Sch = modus;
        ParaRech->fP3Erst = true;
        Parameter3Abfragen();
        EXPECT_EQ(ParaRech->fPar3, 0);
    }
    // The last round of the loop cleared the start flag, so the 7 must survive the call.
    ParaRech->fPar3 = 7;
    Parameter3Abfragen();
    EXPECT_EQ(ParaRech->fPar3, 7);
}

class SimulationTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        // The random start is fixed, which makes the simulated values repeatable.
        RandomStart = 644;
        StichEin->fUmfang = 10;
    }
    // A file that cannot be opened gives an empty array, the same as an empty file.
    static QByteArray Inhalt() {
        QFile f(SimulationsDatei());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(SimulationTest, GleicherStartGleicheDatei) {
    AnalyseVorgabe->fIVert = 2;
    ParaRech->fPar1 = 2;
    ParaRech->fPar2 = 100;
    ParaRech->fPar3 = 0;
    ASSERT_TRUE(StichprobeSimulieren(QStringLiteral("Sim"), QStringLiteral("Kommentar"),
                                     QStringLiteral("h")));
    // The bytes are kept because the second run writes to the same path.
    const QByteArray erste = Inhalt();
    ASSERT_TRUE(StichprobeSimulieren(QStringLiteral("Sim"), QStringLiteral("Kommentar"),
                                     QStringLiteral("h")));
    EXPECT_EQ(Inhalt(), erste);
    // In the home folder's temporary sample folder, never in the working folder.
    EXPECT_EQ(QFileInfo(SimulationsDatei()).fileName(), QStringLiteral("StichSim.txt"));
    EXPECT_EQ(QFileInfo(QFileInfo(SimulationsDatei()).path()).fileName(),
              QStringLiteral("StichTemp"));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("StichSim.txt")));

    QStringList zeilen;
    ASSERT_TRUE(TextDateiZeilenLesen(SimulationsDatei(), zeilen));
    // Empty lines at the end of the file are dropped so that the count covers the content only.
    while (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    // Four head lines plus the ten values asked for by `fUmfang`.
    ASSERT_EQ(zeilen.size(), 14);
    EXPECT_EQ(zeilen.mid(0, 4), QStringList({QStringLiteral("Sim"), QStringLiteral("Kommentar"),
                                             QStringLiteral("h"), QStringLiteral("1")}));
    RandomStart = 645;
    ASSERT_TRUE(StichprobeSimulieren(QStringLiteral("Sim"), QStringLiteral("Kommentar"),
                                     QStringLiteral("h")));
    EXPECT_NE(Inhalt(), erste);
}

TEST_F(SimulationTest, ExponentialOhneZweitenParameterUndUnzulaessigeParameter) {
    AnalyseVorgabe->fIVert = 1;
    ParaRech->fPar1 = 0.01L;
    // Type 1 does not use a second parameter. The 5 is there to show that the simulation replaces
    // it with the undefined value.
    ParaRech->fPar2 = 5;
    EXPECT_TRUE(StichprobeSimulieren(QString(), QString(), QString()));
    EXPECT_TRUE(WertUndefiniert(ParaRech->fPar2));

    AnalyseVorgabe->fIVert = 2;
    // A negative first parameter is not permitted for type 2: the simulation returns false and
    // sets 21, the status for parameters unsuited to the Weibull distribution.
    ParaRech->fPar1 = -1;
    ParaRech->fPar2 = 100;
    EXPECT_FALSE(StichprobeSimulieren(QString(), QString(), QString()));
    EXPECT_EQ(RechenStatus, 21);
}

} // namespace
