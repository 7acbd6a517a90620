// The source dialog "Datenquelle auswählen" driven offscreen, alone and behind the sample
// choice of an analysis.

#include "ui_fixture.h"

#include "analyseanbindung.h"
#include "analyseobjekte.h"
#include "auswahldialoge.h"
#include "statistik.h"
#include "dynmatrix.h"
#include "meldung.h"
#include "parametervorgabe.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "testreihenstichprobe.h"
#include "ersatzteilplanung.h"
#include "hauptfensteranbindung.h"
#include "inidatei.h"
#include "listenwahldialog.h"
#include "simulation.h"
#include "seldialog.h"
#include "stichauswahldialog.h"
#include "stichprobenwahl.h"
#include "textcodec.h"
#include "wertgitterdialog.h"
#include "zuletztliste.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The source dialog is operated by scripts: a case hands fuehren a lambda and then makes the call
// that opens the dialog, because that call returns only after the dialog has closed. The scripts
// store what they see in captured locals, and most expectations follow once the call is back. The
// dialog is first run directly through TStichAuswahl, which carries the preselection in and the
// choice out, and then through the analysis entry points, which leave their result in program-wide
// sample variables. Those variables outlive a case, so SetUp and TearDown both put them back.
class StichAuswahlDialogTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        StatistikInitialisieren();
        // Cleared before the case as well as after it, so that entries left by an interrupted run
        // cannot add rows to the recent list that is compared below.
        StichprobenIniLoeschen();
        // An earlier case's sample may have left its censoring kind; the cases start without.
        AktZensArt = 0;
        StichDatenGeladen = false;
        // Messages are answered with Ok at once, so none waits for a user, and their texts are
        // kept: an empty list later proves that a refusal was silent.
        MeldungsFenster.installieren([this](const TMeldungsBox& box) -> Word {
            boxen.append(box.text);
            return MeldungsErgebnis::Ok;
        });
    }
    void TearDown() override {
        StichprobenIniLoeschen();
        // GoogleTest builds a fresh fixture object for each case, but these choices live outside
        // it and would otherwise carry over into the next case.
        StichprobenWahlZuruecksetzen();
        TestreihenStichprobeZuruecksetzen();
        ParameterVorgabeZuruecksetzen();
        AnalyseDialogeTrennen();
        Stichprobenfile.clear();
        AktZensArt = 0;
        StichDatenGeladen = false;
        StatistikFinalisieren();
        UiTest::TearDown();
    }
    // A sample file entered into the recent-samples list.
    QString Gelistet(const QString& name, const QStringList& zeilen) {
        const QString pfad = ordner.filePath(name);
        EXPECT_TRUE(TextDateiZeilenSchreiben(pfad, zeilen));
        // The path travels through this global: the call below is given just the section, so the
        // assignment has to come first.
        ListenDatei = pfad;
        ListenEintragMerken(StichprobenSektion());
        return pfad;
    }
    QTemporaryDir ordner;
    QStringList boxen;
};

TEST_F(StichAuswahlDialogTest, EachSourceShowsItsPartsAndTheSeriesChoiceIsTaken) {
    TStichAuswahl auswahl;
    auswahl.titel = QStringLiteral("Datenquelle auswählen: Weibull");
    auswahl.quelle = 0;
    // The series is numbered from 1 and the list rows from 0: 8 opens on row 7, and row 3 chosen
    // in the script comes back as 4.
    auswahl.testreihe = 8;
    bool serien = false, dateien = false, simulation = false, titel = false;
    fuehren([&](QDialog& d) {
        auto& s = static_cast<TStichAuswahlDialog&>(d);
        titel = d.windowTitle() == QStringLiteral("Datenquelle auswählen: Weibull");
        serien = s.RadioGroup2->isVisible() && s.Panel4->isHidden() &&
                 s.Einzelbox->count() == 12 && s.Einzelbox->currentRow() == 7 &&
                 s.Panel6->isHidden() && s.PageControl1->currentWidget() == s.TabSheet1 &&
                 !s.PageControl1->isTabVisible(1);
        s.Quellen->button(1)->click();
        dateien = s.RadioGroup2->isHidden() && s.Panel4->isVisible() && s.Einzelbox->isVisible();
        s.Quellen->button(2)->click();
        simulation = s.RadioGroup2->isHidden() && s.Panel4->isHidden() && s.Einzelbox->isHidden();
        // Back to the series source before confirming, because Return takes whichever source is
        // selected at that moment; without this click the result would be the simulation.
        s.Quellen->button(0)->click();
        s.Einzelbox->setCurrentRow(3);
        s.Zensierungsarten->button(1)->click();
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_EQ(StichAuswahlDialogAusfuehren(auswahl), 1);
    EXPECT_TRUE(titel);
    EXPECT_TRUE(serien);
    EXPECT_TRUE(dateien);
    EXPECT_TRUE(simulation);
    EXPECT_EQ(auswahl.quelle, 0);
    EXPECT_EQ(auswahl.testreihe, 4);
    EXPECT_EQ(auswahl.zensierungsart, 1);
}

TEST_F(StichAuswahlDialogTest, TextFilesComeFromTheRecentListWithAPreview) {
    // Four leading lines and twelve values make 16 lines. The full preview shows 16, the short one
    // 10 with the hint as its last, so three of the twelve values at most can be missing from
    // neither view unnoticed.
    QStringList zeilen{"Lager", "Prüfstand", "h", "0"};
    for (int i = 1; i <= 12; ++i)
        zeilen << QString::number(i * 10);
    const QString gut = Gelistet(QStringLiteral("gut.txt"), zeilen);
    const QString weg = Gelistet(QStringLiteral("weg.txt"), zeilen);
    // The file is entered first and deleted afterwards, so the list still holds its path and the
    // dialog itself has to notice that the file is gone.
    ASSERT_TRUE(QFile::remove(weg));
    TStichAuswahl auswahl;
    auswahl.quelle = 1;
    auswahl.datei = gut;
    QStringList liste;
    QString kurz, lang;
    fuehren([&](QDialog& d) {
        auto& s = static_cast<TStichAuswahlDialog&>(d);
        for (int i = 0; i < s.Einzelbox->count(); ++i)
            liste << s.Einzelbox->item(i)->text();
        // Row 0 may already be current, and QListWidget reports no change when the same row is set
        // again. Going through -1 makes sure that the selection changes and the preview is filled.
        s.Einzelbox->setCurrentRow(-1);
        s.Einzelbox->setCurrentRow(0);
        kurz = s.Memo1->toPlainText();
        s.CheckBox1->setChecked(true);
        lang = s.Memo1->toPlainText();
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_EQ(StichAuswahlDialogAusfuehren(auswahl), 1);
    EXPECT_EQ(liste, QStringList{gut}) << "a deleted file is not listed";
    EXPECT_EQ(kurz.split(u'\n').size(), 10);
    EXPECT_TRUE(kurz.endsWith(QStringLiteral("... weitere Werte folgen")));
    EXPECT_EQ(lang.split(u'\n').size(), 16);
    EXPECT_EQ(auswahl.datei, gut);

    // "Liste löschen" empties the list; then the file source refuses to close, silently.
    bool offen = false;
    fuehren([&](QDialog& d) {
        auto& s = static_cast<TStichAuswahlDialog&>(d);
        s.BitBtn2->click();
        QTest::keyClick(&d, Qt::Key_Return);
        // Visibility is read inside the script, right after Return, since the dialog is closed by
        // the time the call below returns.
        offen = d.isVisible();
    });
    // A path that was never written, so the dialog cannot find a usable file in the preselection
    // either.
    auswahl.datei = ordner.filePath(QStringLiteral("fehlt.txt"));
    EXPECT_EQ(StichAuswahlDialogAusfuehren(auswahl), 2);
    EXPECT_TRUE(offen);
    EXPECT_TRUE(boxen.isEmpty());
    EXPECT_FALSE(QFile::exists(StichprobenIniDatei()));
}

TEST_F(StichAuswahlDialogTest, AnAnalysisWithoutSampleReadsTheChosenSeries) {
    AnalyseDialogeAnschliessen();
    fuehren([](QDialog& d) {
        auto& s = static_cast<TStichAuswahlDialog&>(d);
        s.Einzelbox->setCurrentRow(0);
        QTest::keyClick(&d, Qt::Key_Return);
    });
    ASSERT_TRUE(StichprobeWaehlen(QStringLiteral("Zuverlässigkeitsanalyse"), 0));
    EXPECT_TRUE(StichDatenGeladen);
    EXPECT_GT(AnzahlAusfaelle, 0);

    // Offered, the read sample is kept: its name shows and nothing is read.
    QString eingelesen;
    const Integer vorher = AnzahlAusfaelle;
    fuehren([&](QDialog& d) {
        auto& s = static_cast<TStichAuswahlDialog&>(d);
        // A hidden panel yields an empty string, so the check on the prefix also fails when the
        // panel is missing from view.
        eingelesen = s.Panel6->isVisible() ? s.Panel7->text() : QString();
        s.Quellen->button(1)->click(); // an empty file list would refuse the read button
        s.BitBtnAktiveStichprobe->click();
    });
    EXPECT_TRUE(StichprobeWaehlen(QString(), 1));
    EXPECT_TRUE(eingelesen.startsWith(QStringLiteral(" Eingelesen: ")));
    EXPECT_EQ(AnzahlAusfaelle, vorher);

}

TEST_F(StichAuswahlDialogTest, TheSparePartsPlanningReadsItsSamplesHere) {
    AnalyseDialogeAnschliessen();
    const QString datei = ordner.filePath(QStringLiteral("f.txt"));
    // The values start after four leading lines, so 10, 20 and 30 must give three failures.
    ASSERT_TRUE(TextDateiZeilenSchreiben(datei, {"F", "", "h", "0", "10", "20", "30"}));
    ASSERT_TRUE(ErneuerungsStichprobeLesen(datei));
    EXPECT_EQ(AnzahlAusfaelle, 3);

    // Offered, the sample read is kept; a cancelled choice loads nothing.
    fuehren([](QDialog& d) { static_cast<TStichAuswahlDialog&>(d).BitBtnAktiveStichprobe->click(); });
    EXPECT_TRUE(ErneuerungsDatenquelleDialog(QStringLiteral("Datenquelle für F")));
    // Cleared so that the sample read above is not on hand when Escape is pressed.
    StichDatenGeladen = false;
    fuehren([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_FALSE(ErneuerungsDatenquelleDialog(QStringLiteral("Datenquelle für F")));
}

TEST_F(StichAuswahlDialogTest, TypedCensoredValuesComeFromOneGridRowPerValue) {
    AnalyseDialogeAnschliessen();
    int zeilen = 0;
    fuehren([&zeilen](QDialog& d) {
        // One script serves two dialogs in turn: first the prompt for the number of values, then
        // the grid. The cast tells them apart, and the early return keeps the prompt from being
        // treated as a grid.
        if (auto* sel = qobject_cast<TSelDialog*>(&d)) {
            sel->EditE[1]->setText(QStringLiteral("3"));
            QTest::keyClick(&d, Qt::Key_Return);
            return;
        }
        auto& gitter = static_cast<TMultiEingabe&>(d);
        zeilen = gitter.Tabelle->rowCount();
        const QStringList werte{QStringLiteral("100"), QStringLiteral("x"), QStringLiteral("250")};
        // The table takes ownership of the new item and deletes the one it replaces. The double
        // bound keeps the loop within both the rows and the prepared texts.
        for (int r = 0; r < zeilen && r < werte.size(); ++r)
            gitter.Tabelle->setItem(r, 1, new QTableWidgetItem(werte[r]));
        gitter.OKBtn->click();
    });
    ASSERT_TRUE(TestreihenTeilEinlesen(1, 1, Zensierungsquelle::Eingabe, false));
    EXPECT_EQ(zeilen, 3);
    EXPECT_EQ(AnzahlRechtszens, 2) << "the text that is no number is left out";
}

TEST_F(StichAuswahlDialogTest, ASimulationChoosesAmongTheDistributionsByName) {
    AnalyseDialogeAnschliessen();
    QStringList eintraege;
    // Captured by reference, this row steers the answers of the three calls below: 5 gives type 6,
    // 20 gives type 21, and a negative row plays the cancelled dialog.
    int zeile = 5;
    QString titel;
    EinzelAuswahlDienst.installieren(
        [&](const QString& t, const QString&, const QStringList& liste, QString& gewaehlt) {
            titel = t;
            eintraege = liste;
            if (zeile < 0) return false;
            gewaehlt = liste.value(zeile);
            return true;
        });
    EXPECT_EQ(VerteilungsWahlDienst(QStringLiteral("Simulation")), 6);
    EXPECT_EQ(titel, QStringLiteral("Verteilungstyp wählen für :Simulation"));
    EXPECT_EQ(eintraege.size(), 21) << "types 1..21: no placeholders, tests, series or best entries";
    zeile = 20;
    EXPECT_EQ(VerteilungsWahlDienst(QStringLiteral("Simulation")), 21);
    zeile = -1;
    EXPECT_EQ(VerteilungsWahlDienst(QStringLiteral("Simulation")), -1) << "cancelled";
    // The installed lambda refers to locals of this case, so it has to be removed before they go
    // out of scope.
    EinzelAuswahlDienst.zuruecksetzen();
}

} // namespace
