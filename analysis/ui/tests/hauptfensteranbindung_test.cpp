// The main window's "Stichprobe einlesen" on the source dialog. A file of its own: the main
// window's command port and the analysis routine behind it share their name.

#include "ui_fixture.h"

#include "analyseanbindung.h"
#include "analyseobjekte.h"
#include "statistik.h"
#include "hauptdienste.h"
#include "hauptfensteranbindung.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

// The source the dialog remembers, and the reset of the sample choice (analysis unit).
extern Integer GemerkteDatenquelle;
void StichprobenWahlZuruecksetzen();

namespace {

class HauptfensterAnbindungTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StatistikInitialisieren();
    }
    void TearDown() override {
        StichprobenWahlZuruecksetzen();
        AnalyseDialogeTrennen();
        StatistikFinalisieren();
        UiTest::TearDown();
    }
};

TEST_F(HauptfensterAnbindungTest, ReadingASampleOpensTheSourceDialogOnTheTestSeries) {
    AnalyseDialogeAnschliessen();
    GemerkteDatenquelle = 2;
    QString titel, quelle;
    fuehren([&](QDialog& d) {
        titel = d.windowTitle();
        for (QRadioButton* b : d.findChild<QGroupBox*>(QStringLiteral("RadioGroup1"))
                                   ->findChildren<QRadioButton*>())
            if (b->isChecked()) quelle = b->text();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    StichprobenWahl(QStringLiteral("Stichprobe für Analyse"));
    EXPECT_EQ(titel, QStringLiteral("Datenquelle auswählen: Stichprobe für Analyse"));
    EXPECT_EQ(quelle, QStringLiteral("Testdaten"));
}

} // namespace
