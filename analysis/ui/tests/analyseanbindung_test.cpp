// The parameter input of a preset model on the real multi-field dialog.

#include "ui_fixture.h"

#include "analyseanbindung.h"
#include "analyseobjekte.h"
#include "parametervorgabe.h"
#include "seldialog.h"
#include "stichgrenzdialog.h"
#include "stichvorgaben.h"

#include <QCheckBox>

#include <QLineEdit>
#include <QTest>

namespace {

// Teardown mirrors setup: the dialogs are connected last and disconnected first, while the
// analysis objects still exist. The parameter preset is reset on both sides so that no test sees
// the values of another.
class AnalyseDialoge : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AnalyseObjekteInitialisieren();
        ParameterVorgabeZuruecksetzen();
        AnalyseDialogeAnschliessen();
    }
    void TearDown() override {
        AnalyseDialogeTrennen();
        ParameterVorgabeZuruecksetzen();
        AnalyseObjekteFinalisieren();
        UiTest::TearDown();
    }
};

TEST_F(AnalyseDialoge, WeibullParametersAreTypedIntoTheInputDialog) {
    AnalyseVorgabe->fIVert = 2;
    // The steps are handed over before the call that opens the dialog, because that call returns
    // only after the dialog has closed.
    fuehren([](QDialog& d) {
        auto& s = static_cast<TSelDialog&>(d);
        // The entries used start at index 1: EditE[1] ends up in p1 and EditE[2] in p2. The
        // decimal comma must be understood, so 1,5 has to arrive as 1.5.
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

TEST_F(AnalyseDialoge, SampleEditingStaysOpenUntilTheLimitsPassTheCheck) {
    QStringList boxen;
    // Collects the message texts instead of showing boxes, which would block the test.
    MeldungsFenster.installieren([&boxen](const TMeldungsBox& box) -> Word {
        boxen.append(box.text);
        return MeldungsErgebnis::Ok;
    });
    TStichGrenzEingabe e;
    e.zensierungsart = 0;
    e.texte = {QStringLiteral("1"), QStringLiteral("2"), QString(), QString(), QString(),
               QString()};
    bool versteckt = false, offenNachFehler = false, angehakt = false;
    fuehren([&](QDialog& d) {
        auto& s = static_cast<TStichGrenzDlg&>(d);
        versteckt = s.Panels[1]->isHidden() && s.Panels[2]->isHidden() &&
                    s.PanelAnpassung->isHidden();
        s.Edits[0]->clear();
        // Sent as key presses, since typing is what has to tick the box. The x is refused, so the
        // field holds 5.
        QTest::keyClicks(s.Edits[0], QStringLiteral("5x"));
        angehakt = s.CheckBoxen[0]->isChecked();
        // Equal limits must fail: 5 against 5 brings the message, 5 against 9 passes. The single
        // entry in boxen shows that the second attempt raised none.
        s.Edits[1]->setText(QStringLiteral("5"));
        s.CheckBoxen[1]->setChecked(true);
        QTest::keyClick(&d, Qt::Key_Return);
        offenNachFehler = d.isVisible();
        s.Edits[1]->setText(QStringLiteral("9"));
        QTest::keyClick(&d, Qt::Key_Return);
    });
    ASSERT_TRUE(StichGrenzDialogAusfuehren(e));
    EXPECT_TRUE(versteckt) << "a complete sample shows only the event limits";
    EXPECT_TRUE(angehakt) << "typing ticks the limit; the letter is refused";
    EXPECT_TRUE(offenNachFehler);
    EXPECT_EQ(boxen, QStringList{QStringLiteral(
                         "Untere Grenze für Ausfälle ist >= Obere Grenze für Ausfälle")});
    EXPECT_EQ(e.texte[0], QStringLiteral("5"));
    EXPECT_EQ(e.texte[1], QStringLiteral("9"));
    EXPECT_TRUE(e.schalter[0] && e.schalter[1]);
    // The handler refers to the local list, so it is removed before the list goes out of scope.
    MeldungsFenster.zuruecksetzen();
}

} // namespace
