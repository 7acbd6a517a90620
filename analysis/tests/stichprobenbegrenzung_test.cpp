// Limits per value kind, the censoring pre-adjustment and the classing of a limited sample.

#include "analyse_fixture.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "matrixspalte.h"
#include "meldung.h"
#include "schaetzschalter.h"
#include "stichprobenbegrenzung.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "zensuranpassung.h"

#include <vector>

namespace {

// Checks how a sample is restricted: the validation of entered limit pairs, the shifting of events
// that lie behind the last right-censored value, and the removal of values outside the limits.
// Probe puts events into column 1 and right-censored values into column 2 of the data matrix and
// classes them; the tests then read the columns back after the operation. Dialog input comes from
// an installed handler, and without one the dialog counts as cancelled.
class BegrenzungTest : public AnalyseTest {
protected:
    void SetUp() override {
        AnalyseTest::SetUp();
        antwort = MeldungsErgebnis::Nein;
    }
    // Events and right-censored values as the loaded sample, classed.
    static void Probe(const std::vector<Extended>& a, const std::vector<Extended>& r = {}) {
        Laden(a, r);
        // The counts and the censoring kind must agree with the loaded columns before
        // StichprobeErstellen classes the sample. Kind 1 is set only if there are right-censored
        // values.
        AnzahlAusfaelle = static_cast<Integer>(a.size());
        AnzahlRechtszens = static_cast<Integer>(r.size());
        AnzahlLinkszens = 0;
        AktZensArt = r.empty() ? 0 : 1;
        DatenmatrixArt = u'M';
        StichDatenGeladen = true;
        StichprobeErstellen(false);
        // The operation under test starts with a clear status, whatever the classing left behind.
        RechenStatus = 0;
    }
};

TEST_F(BegrenzungTest, LimitPairsAreCheckedForTheKindsTheSampleHas) {
    const QString ungueltig = QStringLiteral("Untere Grenze für Ausfälle ist ungültig !");
    const QString gleich = QStringLiteral(
        "Untere Grenze für Ausfälle ist >= Obere Grenze für Ausfälle");
    // The six slots are lower and upper limits in pairs: events, right-censored, left-censored. A
    // pair counts only if the censoring kind includes it, so the fourth case passes with kind 0
    // although "x" is ticked for right-censored values. With kind 3 both faulty texts are
    // reported, one per line. An empty expectation means the input is accepted.
    const struct {
        Integer art;
        std::array<bool, 6> an;
        std::array<const char*, 6> texte;
        QString erwartet;
    } faelle[] = {
        {0, {true, false, false, false, false, false}, {"x", "", "", "", "", ""}, ungueltig},
        {0, {true, true, false, false, false, false}, {"x", "5", "", "", "", ""}, ungueltig},
        {0, {true, true, false, false, false, false}, {"5", "5", "", "", "", ""}, gleich},
        {0, {true, true, true, true, false, false}, {"1", "5", "x", "x", "", ""}, QString()},
        {1, {true, true, true, true, false, false}, {"1", "5", "9", "5", "", ""},
         QStringLiteral("Untere Grenze für Rechtszensierungen ist >= Obere Grenze für "
                        "Rechtszensierungen")},
        {3, {false, false, false, false, true, true}, {"", "", "", "", "x", "y"},
         QStringLiteral("Untere Grenze für Linkszensierungen ist ungültig !\r\nObere Grenze für "
                        "Linkszensierungen ist ungültig !")},
    };
    for (const auto& f : faelle) {
        TStichGrenzEingabe e;
        e.zensierungsart = f.art;
        e.schalter = f.an;
        for (size_t i = 0; i < 6; ++i)
            e.texte[i] = QString::fromUtf8(f.texte[i]);
        std::array<Extended, 6> werte{};
        EXPECT_EQ(StichGrenzenPruefen(e, werte), f.erwartet) << f.texte[0] << f.texte[2];
    }
}

TEST_F(BegrenzungTest, LateEventsMoveBelowOrBehindTheLastRightCensoring) {
    Probe({20, 50, 120}, {30, 100});
    AnpassungsProzent = 3;
    // Mode 1 keeps the late event as an event but pulls it below the last right-censored value by
    // the given percentage: 120 lies behind 100 and becomes 100 - 3 % = 97. The values 20 and 50
    // stay as they are.
    ASSERT_TRUE(StichprobeAnpassen(1));
    EXPECT_EQ(MatrixSpalte(1), (std::vector<Extended>{20, 50, 97}));
    EXPECT_EQ(DatenmatrixArt, u'M');

    Probe({20, 50, 120, 130}, {30, 100});
    // Mode 2 turns late events into right-censored values instead. 120 and 130 move to column 2
    // behind 100, and the count rises from 2 to 4.
    ASSERT_TRUE(StichprobeAnpassen(2));
    EXPECT_EQ(MatrixSpalte(1), (std::vector<Extended>{20, 50}));
    EXPECT_EQ(MatrixSpalte(2), (std::vector<Extended>{30, 100, 120, 130}));
    EXPECT_EQ(AnzahlRechtszens, 4);
}

TEST_F(BegrenzungTest, ALimitedSampleKeepsOnlyTheValuesInsideTheTickedLimits) {
    Probe({10, 40, 60, 90});
    // 250 characters plus the five of "/begr" give exactly the 255 checked below.
    AktStichKopf.Komm = QString(250, u'k');
    StichprobenbearbeitungsDialogDienst.installieren([](TStichGrenzEingabe& e) {
        // Only the lower limit for events is ticked, so there is no upper bound.
        e.schalter[0] = true;
        e.texte[0] = QStringLiteral("50");
        return true;
    });
    ASSERT_TRUE(StichprobeBegrenzen());
    EXPECT_EQ(MatrixSpalte(1), (std::vector<Extended>{60, 90}));
    // The new lower limit is the smallest value kept, 60, and not the entered 50.
    EXPECT_EQ(StichEin->fUGr, 60);
    EXPECT_EQ(AktStichKopf.Komm.size(), 255);
    EXPECT_TRUE(AktStichKopf.Komm.endsWith(QStringLiteral("k/begr")));
    ASSERT_FALSE(boxen.isEmpty());
    // The message gives the balance of uncensored values: 4 before, 2 dropped, 2 left.
    EXPECT_EQ(boxen.last(),
              QStringLiteral("Aktuelle Stichprobe wurde begrenzt.\r\nUnz. Werte: 4 - 2 = 2"));
}

TEST_F(BegrenzungTest, NothingHappensWithoutASampleOrWhenTheDialogIsCancelled) {
    EXPECT_FALSE(StichprobeBegrenzen());
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Es ist keine Stichprobe eingelesen !")});
    Probe({10, 40, 60, 90});
    EXPECT_FALSE(StichprobenbegrenzungAusfuehren(false)) << "headless, the dialog is cancelled";
    // Cancelling must leave the matrix untouched, so all four values are still there.
    EXPECT_EQ(MatrixSpalte(1).size(), 4u);
}

} // namespace
