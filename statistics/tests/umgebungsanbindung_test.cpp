// The environment's progress display on the real status code: Esc ends a calculation at its
// next step report without the confirmation question.
#include "dienstattrappen.h"
#include "fortschritt.h"
#include "rechenstatus.h"
#include "statistik_fixture.h"
#include "umgebungsanbindung.h"

#include <gtest/gtest.h>

namespace {

class FortschrittAnbindungTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        AbbruchFrage.installieren([this](const QString& t) {
            fragen << t;
            return antwortJa;
        });
    }
    DienstAttrappen fakes;
    QStringList fragen;
    bool antwortJa = true;
};

TEST_F(FortschrittAnbindungTest, StepsOfTheCalculationReachTheProgressDisplay) {
    RechenStatus = 12;
    FortschrittStarten(4, "Schätzung");
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_EQ(SchrittText, "Schätzung");
    fakes.hauptform.clear();
    EXPECT_TRUE(SchrittMelden(""));
    EXPECT_TRUE(FortschrittSchritt());
    EXPECT_EQ(SchrittZaehler, 2);
    EXPECT_EQ(FortschrittErledigt, 2);
    ASSERT_FALSE(fakes.hauptform.empty());
    EXPECT_EQ(fakes.hauptform.back().zaehlerText, "2 von 4");
    EXPECT_EQ(fakes.hauptform.back().prozent, 50);
    FortschrittBeenden();
    EXPECT_TRUE(SchrittText.isEmpty());
}

TEST_F(FortschrittAnbindungTest, EscSets97AtOnceWithoutAQuestionAndTheNextStepStops) {
    FortschrittStarten(10, "Lauf");
    EXPECT_TRUE(SchrittMelden(""));
    fakes.tasten = {27};
    SchrittMelden("");
    EXPECT_EQ(RechenStatus, StatusNutzerAbbruch);
    EXPECT_TRUE(AbbruchAnforderung);
    EXPECT_EQ(FortschrittErledigt, 1); // the step of the abort is not counted
    EXPECT_FALSE(SchrittMelden(""));
    EXPECT_TRUE(fragen.isEmpty());
}

TEST_F(FortschrittAnbindungTest, CancelButtonReachesTheCalculationToo) {
    FortschrittStarten(10, "Lauf");
    ASSERT_TRUE(ZaehlfensterOeffnen("Titel", 1, {"Fälle"}));
    ZaehlfensterAbbruchKnopf();
    SchrittMelden("");
    EXPECT_FALSE(SchrittMelden(""));
    EXPECT_EQ(RechenStatus, StatusNutzerAbbruch);
    EXPECT_TRUE(fragen.isEmpty());
}

TEST_F(FortschrittAnbindungTest, AStandingRequestWithAnotherCodeIsConfirmed) {
    FortschrittStarten(10, "Lauf");
    fakes.tasten = {27};
    SchrittMelden("");
    // A failure replaced 97 while the request stands: now the user is asked.
    RechenStatus = 9;
    antwortJa = false;
    EXPECT_TRUE(SchrittMelden(""));
    EXPECT_EQ(fragen, QStringList{"Aktion beenden?"});
    EXPECT_EQ(RechenStatus, 9);
}

TEST_F(FortschrittAnbindungTest, HourglassAndAbortQuestionUseTheEnvironment) {
    UmgebungAnbinden(); // the fixture's stand-ins are replaced by the start-up wiring
    SanduhrSetzen(true);
    SanduhrSetzen(false);
    EXPECT_EQ(fakes.cursor, (std::vector<Byte>{1, 0}));
    fakes.antworten = {7}; // "No"
    EXPECT_FALSE(AbbruchFrage(QStringLiteral("Aktion beenden?")));
    ASSERT_EQ(fakes.boxen.size(), 1u);
}

} // namespace
