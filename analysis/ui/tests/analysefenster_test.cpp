// The test-plan dialog driven offscreen, and the renewal terms window.

#include "ui_fixture.h"

#include "analyseanbindung.h"
#include "analyseobjekte.h"
#include "erneuhilfe.h"
#include "homeordner.h"
#include "statistik.h"
#include "versuchsplandialog.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The INI file is deleted before and after each test, because the dialog saves its presets there
// and they would otherwise reach the next test. Message boxes are answered with Ok and their texts
// collected in boxen.
class AnalyseFenster : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StatistikInitialisieren();
        AnalyseDialogeAnschliessen();
        QFile::remove(ProgrammIniDatei());
        MeldungsFenster.installieren([this](const TMeldungsBox& box) -> Word {
            boxen.append(box.text);
            return MeldungsErgebnis::Ok;
        });
    }
    void TearDown() override {
        AnalyseDialogeTrennen();
        VersuchsplanZuruecksetzen();
        QFile::remove(ProgrammIniDatei());
        StatistikFinalisieren();
        UiTest::TearDown();
    }
    QStringList boxen;
};

// Runs plan kind 2 through one refused and one accepted attempt, then checks the stored values,
// the INI file and the cancel path.
TEST_F(AnalyseFenster, TheTestPlanDialogStaysOpenUntilTheValuesPass) {
    bool okAn = false, offenNachFehler = false;
    fuehren([&](QDialog& d) {
        auto& v = static_cast<TVersuchsDialog&>(d);
        // Read while the dialog is open and tested after it has closed, when its controls may no
        // longer be used.
        okAn = v.OKBtn->isEnabled() && !v.BitBtn1->isEnabled() && v.Panel2->isHidden();
        v.Edit1->setText(QStringLiteral("0,5"));
        v.Edit2->setText(QStringLiteral("10"));
        // Zero failures is the one wrong value, so exactly one message is expected; 2 then lets
        // the dialog close.
        v.Edit3->setText(QStringLiteral("0"));
        v.Edit5->setText(QStringLiteral("Dauerlauf"));
        QTest::mouseClick(v.OKBtn, Qt::LeftButton);
        offenNachFehler = v.isVisible();
        v.Edit3->setText(QStringLiteral("2"));
        QTest::keyClick(v.Edit1, Qt::Key_A); // letters do not reach T
        QTest::mouseClick(v.OKBtn, Qt::LeftButton);
    });
    ASSERT_TRUE(VersuchsplanDialog(*AnalyseVorgabe, 2));
    EXPECT_TRUE(okAn);
    EXPECT_TRUE(offenNachFehler);
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Anzahl Ausfälle muß > 0 sein !")});
    // 0.5 has an exact binary form, so comparing for equality holds even after the way through
    // text.
    EXPECT_EQ(AnalyseVorgabe->fPPZeit, 0.5L);
    EXPECT_EQ(AnalyseVorgabe->fPPAnz, 10);
    EXPECT_EQ(AnalyseVorgabe->fPPAus, 2);
    EXPECT_EQ(VPBeschreibung, QStringLiteral("Dauerlauf"));
    // The presets went to the INI file and come back with their decimals.
    AnalyseVorgabe->fPPZeit = 0;
    // The value was set to 0 just before, so 0.5 can only come from reading the file.
    VersuchsplanOptionen(*AnalyseVorgabe, u'R');
    EXPECT_EQ(AnalyseVorgabe->fPPZeit, 0.5L);

    fuehren([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_FALSE(VersuchsplanDialog(*AnalyseVorgabe, 4));
}

// For kind 3 the fields and OK are locked and BitBtn1 is the only one of the two buttons enabled.
// Nothing is accepted here, so the call returns false.
TEST_F(AnalyseFenster, PlansFromASampleWaitForTheSample) {
    bool gesperrt = false;
    fuehren([&](QDialog& d) {
        auto& v = static_cast<TVersuchsDialog&>(d);
        gesperrt = !v.OKBtn->isEnabled() && v.BitBtn1->isEnabled() && !v.Edit3->isEnabled() &&
                   !v.Edit1->isEnabled() && v.Edit2->text().isEmpty();
    });
    EXPECT_FALSE(VersuchsplanDialog(*AnalyseVorgabe, 3));
    EXPECT_TRUE(gesperrt);
}

// Two calls must give two separate windows that do not block the program.
TEST_F(AnalyseFenster, EveryClickOpensATermsWindowThatScalesItsPicture) {
    TErneuHilfe* eins = ErneuHilfeZeigen();
    TErneuHilfe* zwei = ErneuHilfeZeigen();
    ASSERT_NE(eins, zwei);
    EXPECT_EQ(eins->windowTitle(), QStringLiteral("Begriffserläuterungen"));
    EXPECT_TRUE(eins->isVisible());
    EXPECT_FALSE(eins->isModal());
    EXPECT_EQ(eins->size(), QSize(669, 337));
    EXPECT_FALSE(eins->Image1->pixmap().isNull());
    eins->resize(400, 200);
    // Delivers the pending resize events, after which the picture must have the window's new size.
    QApplication::processEvents();
    EXPECT_EQ(eins->Image1->size(), QSize(400, 200));
    // The windows delete themselves on closing, so neither pointer may be used after close().
    EXPECT_TRUE(eins->testAttribute(Qt::WA_DeleteOnClose));
    eins->close();
    zwei->close();
}

} // namespace
