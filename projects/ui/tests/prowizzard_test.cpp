// The project wizard offscreen: the sample page alone (Nevada presets, the sheet-name clash),
// a new project over an old one through "Erstellen", opening a project file without the
// dialog, the open mode without a project, and the sample sheet check before a new sheet.
#include "projektdatei_fixture.h"

#include "dialoglauf.h"
#include "historycombo.h"
#include "meldung.h"
#include "projektdatei.h"
#include "projektdateien.h"
#include "prowizzard.h"
#include "radiogruppe.h"
#include "rahmenschnittstellen.h"
#include "textcodec.h"
#include "zuletztliste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>

namespace {

// A data sheet with fixed sheets that records the sheets added.
struct BlattAttrappe : TDatenblattRahmenDienst {
    // The list stays fixed when a sheet is inserted: names go to neu and never appear in
    // BlattNamen. "Lager" is the entry the tests collide with.
    QStringList blaetter{QStringLiteral("Aktive Stichprobe"), QStringLiteral("Lager")};
    QStringList neu;
    QStringList BlattNamen() override { return blaetter; }
    // The sheet the wizard lets the data sheet insert, by its name.
    void StichprobenBlattEinfuegen() override { neu << Stichprobendaten.TLX_StichprobenbeschreibungKurz; }
};

class ProwizzardTest : public ProjektdateiTest {
protected:
    // The installed step may hold references to locals of the test body, which are gone by now, so
    // the dialog hook is dropped before the base fixture cleans up.
    void TearDown() override {
        DialogLauf.zuruecksetzen();
        ProjektdateiTest::TearDown();
    }
    // Runs the next wizard: the step sees the shown dialog; a dialog left open is cancelled.
    void Fuehren(std::function<void(TTLX_Prowizz_Dlg&)> schritt) {
        // The step is copied into the handler because the handler outlives this call. A dialog of
        // another type is answered with 2 without being shown.
        DialogLauf.installieren([schritt](QDialog& d) {
            auto* w = dynamic_cast<TTLX_Prowizz_Dlg*>(&d);
            if (!w) return 2;
            // The dialog is only shown, not run in an event loop, so the step works on it
            // synchronously. Visibility afterwards tells whether the wizard closed itself; if so,
            // its own result is returned, otherwise 2.
            d.show();
            schritt(*w);
            if (d.isVisible()) d.done(2);
            return d.result();
        });
    }
};

TEST_F(ProwizzardTest, StichprobenseiteMitNevadaUndBlattpruefung) {
    BlattAttrappe blatt;
    bool offen = false;
    Fuehren([&](TTLX_Prowizz_Dlg& w) {
        EXPECT_FALSE(w.BasisPageControl->isTabVisible(0));
        EXPECT_EQ(w.BasisPageControl->currentWidget(), w.TabSheet2);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Stichprobenkonfiguration"));
        EXPECT_FALSE(w.BasisPageControl->isTabVisible(2));
        w.RadioGroup3->SetItemIndex(3);
        EXPECT_TRUE(w.BasisPageControl->isTabVisible(2));
        EXPECT_TRUE(w.RadioGroup5->isHidden());
        // This choice is made in a group that is hidden for the table kind set above. The result
        // checked below is censoring 1, not 2, so the hidden group must not decide.
        w.RadioGroup5->SetItemIndex(2);
        w.SpinEdit8->setValue(3);
        w.RadioGroup6->SetItemIndex(3);
        // Sales start one month before the returns here, so the date check lets this run pass.
        w.DateEdit1->setText(QStringLiteral("01.06.2024"));
        w.DateEdit2->setText(QStringLiteral("01.07.2024"));
        // A description whose sheet exists keeps the dialog open.
        // OK waits for the last page.
        w.HistoryComboBox9->setEditText(QStringLiteral("Lager"));
        EXPECT_FALSE(w.BitBtn1->isEnabled());
        w.ToolButton2->click();
        EXPECT_EQ(w.BasisPageControl->currentWidget(), w.TabSheet3);
        w.BitBtn1->click();
        offen = w.isVisible();
        // The refused name sends the wizard back to the page with the description. OK is therefore
        // out of reach again until ToolButton2 has turned to the last page a second time.
        EXPECT_EQ(w.BasisPageControl->currentWidget(), w.TabSheet2);
        // A colon is replaced in the sheet name while the blank stays: "Motor: Lager" is inserted
        // as "Motor_ Lager". The result also differs from "Lager", so the clash is gone.
        w.HistoryComboBox9->setEditText(QStringLiteral("Motor: Lager"));
        w.ToolButton2->click();
        w.BitBtn1->click();
    });
    // With false as second argument the wizard runs inside this call, so the locals captured by
    // reference are still alive when the step uses them.
    ASSERT_TRUE(StichprobenblattPruefen(blatt, false)) << boxen.join('|').toStdString();
    EXPECT_TRUE(offen);
    // Exactly one box for two OK clicks: the second attempt raised nothing.
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Tabellenblatt\r\nLager\r\nexistiert bereits, bitte andere "
                                                "Stichprobenbeschreibung wählen !")});
    EXPECT_EQ(Stichprobendaten.TLX_Zensierungsart, 1) << "a sales/returns table is right-censored";
    EXPECT_EQ(Stichprobendaten.TLX_WertUebergabe, 3);
    EXPECT_EQ(Stichprobendaten.TLX_Klassenwertart, 3);
    EXPECT_EQ(blatt.neu, QStringList{QStringLiteral("Motor_ Lager")});

    // A sales start after the returns start is refused.
    boxen.clear();
    Fuehren([&](TTLX_Prowizz_Dlg& w) {
        w.RadioGroup3->SetItemIndex(3);
        w.RadioGroup6->SetItemIndex(3);
        EXPECT_FALSE(w.DateEdit1->isEnabled() && w.SpinEdit2->isEnabled());
        // 1 August lies after 1 July, so OK is refused and the wizard stays open. Fuehren then
        // ends it with 2, which makes StichprobenblattPruefen return false.
        w.DateEdit1->setText(QStringLiteral("01.08.2024"));
        w.DateEdit2->setText(QStringLiteral("01.07.2024"));
        w.HistoryComboBox9->setEditText(QStringLiteral("Neu"));
        w.ToolButton2->click();
        w.BitBtn1->click();
    });
    EXPECT_FALSE(StichprobenblattPruefen(blatt, false));
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_TRUE(boxen[0].contains(QStringLiteral("Startdatum Verkäufe > Startdatum Rückläufer")));
}

TEST_F(ProwizzardTest, BlattpruefungOhneDialog) {
    BlattAttrappe blatt;
    // With true as second argument no wizard is needed: the name already in Stichprobendaten is
    // checked. "lager" against the sheet "Lager" shows that the comparison ignores case, while the
    // message repeats the name as it was given.
    Stichprobendaten.TLX_StichprobenbeschreibungKurz = QStringLiteral("lager");
    EXPECT_FALSE(StichprobenblattPruefen(blatt, true));
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Tabellenblatt\r\nlager\r\nexistiert bereits, bitte andere "
                                                "Stichprobenbeschreibung wählen !")});
    EXPECT_TRUE(blatt.neu.isEmpty());
    Stichprobendaten.TLX_StichprobenbeschreibungKurz = QStringLiteral("Welle");
    EXPECT_TRUE(StichprobenblattPruefen(blatt, true));
    EXPECT_EQ(blatt.neu, QStringList{QStringLiteral("Welle")});
}

TEST_F(ProwizzardTest, NeuesProjektUeberEinemAltenBehaeltFremdeDateien) {
    // The old file carries the name the wizard derives from "Motor A/B": blank and slash both
    // become underscores. Without that match the question about deleting would not be provoked.
    const QString alt = Datei("Motor/Motor_A_B.TLXP", {"alt"});
    const QString fremd = Datei("Motor/Notizen.txt", {"bleibt"});
    Fuehren([&](TTLX_Prowizz_Dlg& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Projektkonfiguration"));
        // The click handler is called by hand after the index is set, so the page changes do not
        // depend on the setter raising a click.
        w.RadioGroup1->SetItemIndex(0);
        w.RadioGroup1Click();
        EXPECT_FALSE(w.ProjektBitBtn->isHidden());
        w.HistoryComboBox3->setEditText(QStringLiteral("Motor A/B"));
        w.HistoryComboBox4->setEditText(QStringLiteral("Prüfstand"));
        w.HistoryComboBox5->setEditText(QStringLiteral("Meier"));
        w.HistoryComboBox6->setEditText(QStringLiteral("Werk 2"));
        w.HistoryComboBoxProOrdner->setEditText(ordner.filePath("Motor"));
        w.ProjektBitBtn->click();
    });
    ASSERT_TRUE(ProjektwizardZeigen(1, QString()));
    ASSERT_EQ(boxen.size(), 3) << boxen.join('\n').toStdString();
    EXPECT_TRUE(boxen[0].endsWith(QStringLiteral("existiert, alle Projektdateien löschen ?")));
    // Just the old project file went to the recycle bin; the note beside it in the same folder
    // must survive.
    EXPECT_EQ(papierkorb, QStringList{QStringLiteral("Motor_A_B.TLXP")});
    EXPECT_TRUE(QFile::exists(fremd));
    QStringList zeilen;
    ASSERT_TRUE(TextDateiZeilenLesen(alt, zeilen));
    // The first four lines follow the order of the four name fields filled above. The remaining
    // four of the eight are only counted.
    EXPECT_EQ(zeilen.mid(0, 4), QStringList({"Motor A/B", "Prüfstand", "Meier", "Werk 2"}));
    EXPECT_EQ(zeilen.size(), 8);

    // Kind 3 opens a project file without the dialog.
    Projektdaten = {};
    // The missing file comes first, so the later check of the recent list also shows that a failed
    // opening leaves no entry. Projektdaten was emptied before, so "Meier" can only come from the
    // file.
    EXPECT_FALSE(ProjektwizardZeigen(3, ordner.filePath("fehlt.TLXP")));
    EXPECT_TRUE(ProjektwizardZeigen(3, alt));
    EXPECT_EQ(Projektdaten.TLX_Projektbearbeiter, QStringLiteral("Meier"));
    EXPECT_EQ(LetzteProjekte(), QStringList{alt});
}

TEST_F(ProwizzardTest, OeffnenVerlangtEinProjekt) {
    Fuehren([&](TTLX_Prowizz_Dlg& w) {
        w.RadioGroup1->SetItemIndex(1);
        w.RadioGroup1Click();
        EXPECT_FALSE(w.ProjektauswahlGroupBox->isHidden());
        EXPECT_FALSE(w.BasisPageControl->isTabVisible(1));
        w.HistoryComboBox8->setEditText(ordner.filePath("fehlt.TLXP"));
        w.BitBtn1->click();
        EXPECT_TRUE(w.isVisible());
    });
    // The wizard refuses the missing file and stays open, Fuehren cancels it, and the cancelled
    // wizard yields false. Just the last box is compared, so earlier ones would not matter.
    EXPECT_FALSE(ProjektwizardZeigen(1, QString()));
    ASSERT_FALSE(boxen.isEmpty());
    EXPECT_EQ(boxen.last(), QStringLiteral("Kein gültiges Projekt ausgewählt !"));
}

} // namespace
