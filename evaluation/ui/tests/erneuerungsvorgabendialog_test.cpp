// The renewal set-up dialog driven offscreen through the dialog runner, and the dialog ports
// installed at start-up.
#include "ui_fixture.h"

#include "analyseobjekte.h"
#include "auswahldialoge.h"
#include "auswertungsanbindung.h"
#include "auswertungsdienste.h"
#include "auswertungsstart.h"
#include "erneuerungsvorgabendialog.h"
#include "ersatzteilplanung.h"
#include "kritdialog.h"
#include "listenwahldialog.h"
#include "meldung.h"
#include "modellvorgaben.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Fixture that puts the global presets into a known state before each test and drives the modal
// dialog from a step. A test sets its globals, then calls Ausfuehren, and the step acts on the
// shown dialog until a button ends it. Since results land in globals such as AnalyseVorgabe and
// ErneuMerk, tests check those after the run.
class ENInitDialogTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AnalyseObjekteInitialisieren();
        ErneuMerkStandard();
        ErneuerungsVorgabenZuruecksetzen();
        AuswertungsDiensteZuruecksetzen();
        Ruhemodus = false;
        // Collects message texts and answers Ok at once, so a failed check in a dialog leaves a
        // record that the test can compare.
        MeldungsFenster.installieren([this](const TMeldungsBox& box) {
            meldungen.append(box.text);
            return MeldungsErgebnis::Ok;
        });
        // Connected after the resets above, so that none of them can undo an installed dialog
        // port.
        AuswertungDialogeAnschliessen();
    }
    // The dialogs are detached first; the presets are reset while the analysis objects still
    // exist, and the base class comes last.
    void TearDown() override {
        AuswertungDialogeLoesen();
        MeldungsFenster.zuruecksetzen();
        AuswertungsDiensteZuruecksetzen();
        ErneuerungsVorgabenZuruecksetzen();
        ErneuMerkStandard();
        AnalyseObjekteFinalisieren();
        UiTest::TearDown();
    }
    // Runs the set-up for `frage` with the step driving the shown dialog.
    bool Ausfuehren(Integer frage, std::function<void(TENInitDialog&)> schritt) {
        // The question number must be in the shared preset before the port is called, because it
        // is not passed as an argument.
        AnalyseVorgabe->fFrageSch = frage;
        // The cast is unchecked, so the step may meet no dialog other than TENInitDialog.
        fuehren([schritt](QDialog& d) { schritt(static_cast<TENInitDialog&>(d)); });
        return ErneuerungsVorgabenDialog(0, false);
    }
    static void Tippen(QLineEdit* edit, const QString& text) {
        // With the old text selected the first key replaces it; real key events are sent so that
        // the dialog's key rules take part.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QStringList meldungen;
};

// The level 1,5 is refused and keeps the dialog open, 0,95 is accepted and stored as 0.95. The
// second run picks item 0, which brings back the value 2 in place of a level.
TEST_F(ENInitDialogTest, ResidualLifeQuantileStaysOpenUntilTheLevelIsValid) {
    AnalyseVorgabe->fQuMRest = 2;
    // Each flag starts opposite to its expected value, so a step that never ran would fail the
    // test.
    bool offenNachFehler = false, rndSichtbar = false, begriffe = true;
    EXPECT_TRUE(Ausfuehren(21, [&](TENInitDialog& d) {
        rndSichtbar = d.RNDPanel->isVisible();
        begriffe = d.Button1->isVisible();
        d.Knopf(7, 1)->click();
        EXPECT_TRUE(d.SicherheitEdit->isVisible());
        Tippen(d.SicherheitEdit, "1,5");
        d.BitBtn1->click();
        offenNachFehler = d.isVisible();
        Tippen(d.SicherheitEdit, "0,95");
        d.BitBtn1->click();
    }));
    EXPECT_TRUE(rndSichtbar);
    EXPECT_FALSE(begriffe);
    EXPECT_TRUE(offenNachFehler);
    // Comparing the whole list also proves that the second, valid start raised no further message.
    EXPECT_EQ(meldungen, QStringList{"Ungültige Vorgabe für\r\nPlanungssicherheit\r\nAbbruch !"});
    EXPECT_DOUBLE_EQ(double(AnalyseVorgabe->fQuMRest), 0.95);

    EXPECT_TRUE(Ausfuehren(21, [](TENInitDialog& d) {
        d.Knopf(7, 0)->click();
        d.BitBtn1->click();
    }));
    EXPECT_EQ(AnalyseVorgabe->fQuMRest, 2);
}

// Of the keys "1x5a" only 15 remains, and the following "E3" is kept as an exponent, giving 15E3.
TEST_F(ENInitDialogTest, TimeFieldDropsLettersOtherThanE) {
    ErneuMerk.Me_ItemIndex2 = 2;
    QString text;
    Ausfuehren(5, [&text](TENInitDialog& d) {
        ASSERT_TRUE(d.Edit1->isVisible());
        d.Edit1->clear();
        QTest::keyClicks(d.Edit1, "1x5a");
        QTest::keyClicks(d.Edit1, "E3");
        text = d.Edit1->text();
        d.BitBtn2->click();
    });
    EXPECT_EQ(text, "15E3");
}

// Question 8 hides the choices for F1 and G and fixes them itself. The index and fRepSch start
// with other values, so the final checks show that the fixed choices survive a cancel.
TEST_F(ENInitDialogTest, CancelReturnsFalseAndKeepsTheFixedChoices) {
    ErneuMerk.Me_ItemIndex3 = 0;
    AnalyseVorgabe->fRepSch = false;
    EXPECT_FALSE(Ausfuehren(8, [](TENInitDialog& d) {
        EXPECT_FALSE(d.PanelF1->isVisible());
        EXPECT_FALSE(d.PanelG->isVisible());
        d.BitBtn2->click();
    }));
    EXPECT_TRUE(AnalyseVorgabe->fRepSch);
    EXPECT_TRUE(AnalyseVorgabe->fReSch);
    EXPECT_EQ(ErneuMerk.Me_ItemIndex3, 2);
}

// A kept source text locks only its own function: group 1 is disabled while group 2 stays free.
// Unticking the box reaches the global flag even though the dialog ends by cancel.
TEST_F(ENInitDialogTest, KeptSourceDisablesTheControlsOfF) {
    ErneuMerk.Me_DatenQF = "F: Lager.txt";
    ENVorgabenBeibehalten = true;
    int hilfe = 0;
    ErneuHilfeDienst.installieren([&hilfe] { ++hilfe; });
    Ausfuehren(5, [](TENInitDialog& d) {
        EXPECT_TRUE(d.CheckBox1->isChecked());
        EXPECT_FALSE(d.RadioGroup[1]->isEnabled());
        EXPECT_EQ(d.MemoF->toPlainText(), "F: Lager.txt");
        EXPECT_TRUE(d.RadioGroup[2]->isEnabled());
        d.Button1->click();
        d.CheckBox1->click(); // unticked: everything free again
        EXPECT_TRUE(d.RadioGroup[1]->isEnabled());
        d.BitBtn2->click();
    });
    EXPECT_EQ(hilfe, 1);
    EXPECT_FALSE(ENVorgabenBeibehalten);
}

TEST_F(ENInitDialogTest, ScreenshotsOfTheRecurrenceAndResidualLifeForms) {
    ErneuMerk.Me_ItemIndex1 = 0;
    ErneuMerk.Me_ItemIndex2 = 2;
    ErneuMerk.Me_ItemIndex3 = 2;
    AnalyseVorgabe->fRekurZeit = 5;
    Ausfuehren(6, [](TENInitDialog& d) {
        EXPECT_TRUE(d.Panel2->isVisible());
        EXPECT_TRUE(d.RadioGroup[4]->isVisible());
        // Pending layout and paint events are handled before the grab, so the picture shows the
        // finished form.
        QApplication::processEvents();
        EXPECT_TRUE(d.grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/eninitdialog.png")));
        d.BitBtn2->click();
    });
    Ausfuehren(21, [](TENInitDialog& d) {
        d.Knopf(7, 1)->click();
        QApplication::processEvents();
        EXPECT_TRUE(d.grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/eninitdialog_rnd.png")));
        d.BitBtn2->click();
    });
}

TEST_F(ENInitDialogTest, QuestionPortsRunTheQuestionDialog) {
    QStringList antworten;
    // The step is installed once and serves both questions below, which is why the answers are
    // cleared in between.
    fuehren([&antworten](QDialog& d) {
        auto& a = static_cast<TAuswahlDialog&>(d);
        for (QRadioButton* r : a.RadioButton)
            if (r && !r->isHidden()) antworten.append(r->text());
        a.RadioButton[1]->click();
        a.done(1);
    });
    // The second button, index 1, is returned as distribution type 2.
    EXPECT_EQ(EinEreignisVerteilungWaehlen("Probe"), 2);
    EXPECT_EQ(antworten, (QStringList{"Exponentialverteilung", "Weibullverteilung"}));
    antworten.clear();
    EXPECT_EQ(FunktionsArtFrage("Berechnung FunktionsWert für ?", true, u'V'), u'D');
    EXPECT_EQ(antworten.size(), 4);
}

// The default type 2 must be the current entry when the list opens; choosing row 0 then returns
// type 1, so rows count from zero and types from one.
TEST_F(ENInitDialogTest, PlanningTypeChoicePreselectsTheDefaultOnTheListDialog) {
    QString vorwahl, titel;
    fuehren([&](QDialog& d) {
        auto& w = static_cast<TEinzelwahl&>(d);
        titel = w.windowTitle();
        vorwahl = w.Einzelbox->currentItem()->text();
        w.Einzelbox->setCurrentRow(0);
        w.done(1);
    });
    AnalyseVorgabe->fIVert = 0;
    EXPECT_EQ(ErneuerungsTypWahl("Verteilung F ", 2), 1);
    EXPECT_EQ(vorwahl, VerteilungsTypText(2));
    EXPECT_EQ(titel, "Verteilungstyp wählen für :Verteilung F ");

    // Closing with a result of 2 counts as no choice, and the caller receives -1 rather than the
    // default.
    fuehren([](QDialog& d) { d.done(2); });
    EXPECT_EQ(ErneuerungsTypWahl("Verteilung G ", 2), -1);
}

} // namespace
