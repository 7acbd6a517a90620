// The parameter input of a preset model on the real multi-field dialog.

#include "ui_fixture.h"

#include "analyseanbindung.h"
#include "analyseobjekte.h"
#include "parametervorgabe.h"
#include "seldialog.h"
#include "stichvorgaben.h"

#include <QLineEdit>
#include <QTest>

namespace {

class AnalyseDialoge : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AnalyseObjekteInitialisieren();
        ParameterVorgabeZuruecksetzen();
        AnalyseDialogeAnschliessen();
    }
    void TearDown() override {
        ParameterVorgabeZuruecksetzen();
        AnalyseObjekteFinalisieren();
        UiTest::TearDown();
    }
};

TEST_F(AnalyseDialoge, WeibullParametersAreTypedIntoTheInputDialog) {
    AnalyseVorgabe->fIVert = 2;
    fuehren([](QDialog& d) {
        auto& s = static_cast<TSelDialog&>(d);
        s.EditE[1]->setText(QStringLiteral("1,5"));
        s.EditE[2]->setText(QStringLiteral("300"));
        QTest::keyClick(&d, Qt::Key_Return);
    });
    ASSERT_TRUE(ParametereingabeDialog(QStringLiteral("Weibull"), QStringLiteral("Vorgabe")));
    EXPECT_NEAR(static_cast<double>(SimulationsVorgabe.p1), 1.5, 1e-15);
    EXPECT_EQ(SimulationsVorgabe.p2, 300);

    fuehren([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_FALSE(ParametereingabeDialog(QStringLiteral("Weibull"), QStringLiteral("Vorgabe")));
}

} // namespace
