// The slide export dialog driven offscreen: its groups per kind, its entries into the export,
// cancel, its settings file, the chart's proposals, and the result table's office commands.

#include "grafikmodell.h"
#include "grafzeichnen.h"
#include "gridschalterframe.h"
#include "historycombo.h"
#include "homeordner.h"
#include "powerpointdialog.h"
#include "praesentationlesen.h"
#include "sortgrid.h"
#include "ui_fixture.h"
#include "wordtools.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

class PowerpointDialogTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Loeschen();
        PraesentationSchliessen();
        // The options are a global, so values set by an earlier test would otherwise show up in
        // this one.
        PowerpointVorgaben = TPowerpointVorgaben{};
        WordToolsFinalisieren(); // no open document
        // Presentations and documents land in the same list, so gezeigt.size() counts both. The
        // lambdas hold this, which is why TearDown has to put the hooks back.
        PraesentationZeigen.installieren([this](const QString& d) { gezeigt << d; });
        WordDateiZeigen.installieren([this](const QString& d) { gezeigt << d; });
        // Answers true without painting; the chart test counts pictures and doesn't look at what
        // they show.
        GrafikMalen.installieren([](const TGrafikModell&, QPainter&, const QRectF&) { return true; });
        form = std::make_unique<QWidget>();
    }
    void TearDown() override {
        form.reset();
        PowerpointDialogFreigeben();
        PraesentationSchliessen();
        WordToolsFinalisieren();
        PraesentationZeigen.zuruecksetzen();
        WordDateiZeigen.zuruecksetzen();
        GrafikMalen.zuruecksetzen();
        TabellenBefehlDienst.zuruecksetzen();
        // Comes after the dialog is released: its entries outlive a release, so deleting earlier
        // could leave a settings file for the next test.
        Loeschen();
        UiTest::TearDown();
    }
    // No presentation, document or dialog settings of an earlier test.
    static void Loeschen() {
        // The patterns also take names with a suffix: Praesentation.pptx and Praesentation2.pptx
        // both go.
        QDir home(HomeVerzeichnis());
        for (const QString& f : home.entryList({QStringLiteral("Praesentation*.pptx"), QStringLiteral("Dokument*.docx"),
                                                QStringLiteral("_PowerpointVorgaben*.OPT")}))
            home.remove(f);
    }
    // A result-table frame with a grid of `zeilen` rows.
    TStringGridSchalterFrame* rahmen(int zeilen) {
        TStringGridSchalterFrame* f = nullptr;
        GridSchalterFrameMitMemoAnlegen(QStringLiteral("Kennwerte"), f, form.get());
        // One row serves as the heading, so rahmen(8) exports 7 data rows.
        f->FrameTabelleInitialisieren(2, zeilen, 0, 1);
        // Each cell names its own place: row 2, column 1 holds Z2S1, so a cell found in an export
        // shows where it came from.
        for (int r = 0; r < zeilen; ++r)
            for (int c = 0; c < 2; ++c) f->FrameStringGrid->setCells(c, r, QStringLiteral("Z%1S%2").arg(r).arg(c));
        return f;
    }
    QStringList gezeigt;
    std::unique_ptr<QWidget> form;
};

TEST_F(PowerpointDialogTest, EachKindShowsItsGroups) {
    TPowerPointDialog* d = PowerpointDialogBereit();
    ASSERT_TRUE(d);
    // Shown first, so that the check for a hidden dialog below can fail at all.
    d->show();
    EXPECT_EQ(PowerpointDialogBereit(), d); // one dialog, hidden when made ready
    EXPECT_FALSE(d->isVisible());
    // A child counts as visible only while its window is shown, so the group checks need the
    // dialog open again.
    d->show();
    d->ArtEinrichten(1);
    EXPECT_FALSE(d->RadioGroup3->isVisible());
    EXPECT_FALSE(d->TabellenVorgaben->isVisible());
    EXPECT_TRUE(d->RadioGroup1->isVisible());
    d->ArtEinrichten(3);
    EXPECT_TRUE(d->RadioGroup3->isVisible());
    EXPECT_TRUE(d->SpinEdit3->isVisible());
    EXPECT_FALSE(d->SpinEdit2->isVisible());
    // Going from 3 to 2 shows that a control hidden by one kind comes back with another.
    d->ArtEinrichten(2);
    EXPECT_TRUE(d->SpinEdit2->isVisible());
    // A picture of the dialog beside the test program, to look at.
    d->adjustSize();
    d->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/powerpointdialog.png"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Ergebnisexport Powerpoint"));
}

TEST_F(PowerpointDialogTest, TheResultTableCommandExportsWhatTheDialogSays) {
    TStringGridSchalterFrame* f = rahmen(8);
    // The bar separates title lines: the dialog shows it as it is, the slide title has a line
    // break in its place.
    f->Analysetext = QStringLiteral("Weibull|Lager");
    f->Memo1->setPlainText(QStringLiteral("Zeile eins\nZeile zwei"));
    fuehren([](QDialog& dialog) {
        auto& d = static_cast<TPowerPointDialog&>(dialog);
        EXPECT_EQ(d.HistoryComboBox5->currentText(), QStringLiteral("Weibull|Lager"));
        EXPECT_EQ(d.Memo1->toPlainText(), QStringLiteral("Zeile eins\nZeile zwei"));
        TPowerPointDialog::RadioSetzen(d.RadioGroup1, 1);
        TPowerPointDialog::RadioSetzen(d.RadioGroup2, 2);
        d.SpinEdit2->setValue(1);
        // This entry is the number of data rows per slide.
        d.SpinEdit3->setValue(4);
        d.OKBtn->click();
    });
    // The result says whether the command is known, not whether anything was exported: it is true
    // after a cancel as well and false only for the unknown name below.
    ASSERT_TRUE(TabellenBefehlAusfuehren(QStringLiteral("Powerpoint"), *f));
    ASSERT_EQ(gezeigt.size(), 1);
    const auto folien = PraesentationLesen(gezeigt[0]);
    ASSERT_EQ(folien.size(), 2u); // 7 data rows, 4 per slide
    EXPECT_EQ(folien[0].layout, QStringLiteral("objAndTx"));
    EXPECT_EQ(folien[0].titel, QStringLiteral("Weibull\nLager"));
    EXPECT_EQ(folien[0].text, (QStringList{"Zeile eins", "Zeile zwei"}));
    EXPECT_EQ(folien[0].aufzaehlung, QStringLiteral("buNone"));
    // The page number is added from the second slide on; the first keeps the plain title.
    EXPECT_EQ(folien[1].titel, QStringLiteral("Weibull\nLager Seite: 2"));
    // The 3 data rows left over (7 - 4) plus the repeated heading row make 4.
    EXPECT_EQ(folien[1].tabellen.at(0).zeilen.size(), 4u);

    // Cancel: nothing written.
    fuehren([](QDialog& d) { static_cast<TPowerPointDialog&>(d).CancelBtn->click(); });
    EXPECT_TRUE(TabellenBefehlAusfuehren(QStringLiteral("Powerpoint"), *f));
    // Still the 1 from the first run.
    EXPECT_EQ(gezeigt.size(), 1);
    EXPECT_FALSE(TabellenBefehlAusfuehren(QStringLiteral("Unbekannt"), *f));
}

TEST_F(PowerpointDialogTest, TheWordCommandWritesTheGridUnderItsSheetTitle) {
    TStringGridSchalterFrame* f = rahmen(3);
    f->ExcelBlattTitelVorgabe = QStringLiteral("Lagerkennwerte");
    // The frame's own button, through its command table.
    f->Befehl(QStringLiteral("ToolButton23"))->trigger();
    ASSERT_EQ(gezeigt.size(), 1);
    EXPECT_TRUE(gezeigt[0].endsWith(QLatin1String(".docx")));
    // A .docx is a zip archive, and this part holds its text.
    const QByteArray dok = ZipTeile(gezeigt[0]).value(QStringLiteral("word/document.xml"));
    // Compared as raw XML, so a change in how the writer nests or orders these elements fails here
    // even if Word would show the same.
    EXPECT_TRUE(dok.contains("<w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>Lagerkennwerte</w:t>"));
    EXPECT_TRUE(dok.contains("<w:t>Z2S1</w:t>"));
}

TEST_F(PowerpointDialogTest, TheEntriesAreKeptInTheSettingsFile) {
    TPowerPointDialog* d = PowerpointDialogBereit();
    ASSERT_TRUE(d);
    d->SpinEdit1->setValue(17);
    d->SpinEdit3->setValue(33);
    TPowerPointDialog::RadioSetzen(d->RadioGroup1, 3);
    d->cxCheckBoxPowerpointGrafikFormat->setChecked(true);
    // The old pointer must not be used after this; d is fetched anew on the next line.
    PowerpointDialogFreigeben();
    d = PowerpointDialogBereit();
    EXPECT_EQ(d->SpinEdit1->value(), 17);
    EXPECT_EQ(d->SpinEdit3->value(), 33);
    EXPECT_EQ(TPowerPointDialog::RadioIndex(d->RadioGroup1), 3);
    EXPECT_TRUE(d->cxCheckBoxPowerpointGrafikFormat->isChecked());
    // The export reads this structure and not the widgets: Position is the index in RadioGroup1,
    // Schriftgroesse comes from SpinEdit1 and Bildschirmgroesse from the check box.
    const TFolienAuswahl a = d->Auswahl();
    EXPECT_EQ(a.Position, 3);
    EXPECT_EQ(a.Schriftgroesse, 17);
    EXPECT_TRUE(a.Bildschirmgroesse);
}

TEST_F(PowerpointDialogTest, AChartProposesItsTitlesAndBecomesAPictureSlide) {
    TGrafikModell chart;
    chart.Titel.Zeilen = QStringList{QStringLiteral("Ausfälle")};
    chart.Links.Titel = QStringLiteral("F(t)");
    chart.Unten.Titel = QStringLiteral("t");
    chart.Reihen.resize(2);
    chart.Reihen[0].Titel = QStringLiteral("Lager");
    chart.Reihen[1].Titel = QStringLiteral("Welle");
    fuehren([](QDialog& dialog) {
        auto& d = static_cast<TPowerPointDialog&>(dialog);
        // The proposal joins the chart title and the series titles with slashes; the legend title
        // below leaves the chart title out.
        EXPECT_EQ(d.HistoryComboBox5->currentText(), QStringLiteral("Ausfälle/Lager/Welle"));
        EXPECT_EQ(d.LegendenTitel, QStringLiteral("Lager/Welle"));
        // Asks whether the group would show within the dialog, whatever the state of the dialog
        // itself.
        EXPECT_FALSE(d.RadioGroup3->isVisibleTo(&d));
        // Swaps the proposal for the axis titles, left axis first. The slide below carries this
        // text, so the entry at the time of OK counts.
        d.cxButton1->click();
        EXPECT_EQ(d.HistoryComboBox5->currentText(), QStringLiteral("F(t) - t"));
        d.OKBtn->click();
    });
    EXPECT_TRUE(ChartToPowerpoint(chart, true));
    ASSERT_EQ(gezeigt.size(), 1);
    const auto folien = PraesentationLesen(gezeigt[0]);
    ASSERT_EQ(folien.size(), 1u);
    EXPECT_EQ(folien[0].titel, QStringLiteral("F(t) - t"));
    EXPECT_EQ(folien[0].bilder.size(), 1u);
}

} // namespace
