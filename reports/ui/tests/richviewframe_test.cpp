// The report editor frame driven offscreen: pages, clearing, creation, tool bars, zoom, font
// boxes, the style dialog across reports, links, export and load errors.

#include "ui_fixture.h"

#include "aktionsmodul.h"
#include "anbindung.h"
#include "rtfschreiber.h"
#include "stilvorlage.h"
#include "undefiniert.h"

#include "grafikaussehen.h"
#include "grafikframe.h"
#include "gridschalterframe.h"
#include "zvgrafikframe.h"
#include "reportdokument.h"
#include "reportsuistart.h"
#include "reporttext.h"
#include "richviewframe.h"
#include "rvaktionen.h"
#include "rvlineal.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

class RichViewFrameTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ReportsInitialisieren();
        RVAktionenAnlegen();
        ReportPiepen.installieren([this] { ++piepser; });
        // Only notes the target and reports success, so no browser or mail program starts during a
        // test.
        ReportLinkOeffnen.installieren([this](const QString& z) {
            geoeffnet.append(z);
            return true;
        });
        seite = std::make_unique<QWidget>();
        RVFrameAnlegen(frame, seite.get(), false, false);
    }
    void TearDown() override {
        // The frame's parent goes while the actions and reports it works with still exist.
        seite.reset();
        RVAktionenFreigeben();
        ReportsFinalisieren();
        ReportPiepen.zuruecksetzen();
        ReportLinkOeffnen.zuruecksetzen();
        // Only some tests install the two page ports. Resetting them here covers a test that stops
        // early at a failed ASSERT.
        KomplexGrafikFrameAnlegen.zuruecksetzen();
        KennwerteFrameAnlegen.zuruecksetzen();
        GrafikModiZuruecksetzen();
        UiTest::TearDown();
    }
    // Gives the object names of the tabs, which differ from the visible titles that SeitenTitel
    // returns. The two fixed pages come first, so added pages start at index 2.
    QStringList tabNamen() const {
        QStringList n;
        for (int i = 0; i < frame->PageControl1->count(); ++i)
            n.append(frame->PageControl1->widget(i)->objectName());
        return n;
    }
    std::unique_ptr<QWidget> seite;
    // Has to start as null: RVFrameAnlegen makes a frame for a null pointer but only clears one
    // that exists.
    TRichViewFrame* frame = nullptr;
    int piepser = 0;
    QStringList geoeffnet;
};

TEST_F(RichViewFrameTest, PagesByExactTitleNamedByCount) {
    QWidget* g1 = frame->AddGrafikSeite(QStringLiteral("A"));
    // The same title again adds a second chart to the page already there instead of a second page.
    QWidget* g2 = frame->AddGrafikSeite(QStringLiteral("A"));
    ASSERT_TRUE(g1 && g2);
    EXPECT_NE(g1, g2);
    // Two fixed pages plus the page A.
    EXPECT_EQ(frame->PageControl1->count(), 3);
    QWidget* a = frame->PageControl1->widget(2);
    EXPECT_EQ(g1->parentWidget(), a);
    EXPECT_EQ(g2->parentWidget(), a);
    EXPECT_EQ(a->findChildren<TGrafikFrame*>().size(), 2);
    EXPECT_EQ(frame->PageControl1->currentWidget(), a);
    EXPECT_EQ(frame->AddLeereSeite(QStringLiteral("A")), a);
    // Titles are compared with their case, so this makes a page of its own beside A.
    frame->AddLeereSeite(QStringLiteral("a"));
    frame->AddLeereSeite(QStringLiteral("B"));
    EXPECT_EQ(frame->SeitenTitel(), (QStringList{"A", "a", "B"}));
    // The name takes the page count after adding: the first page beside the two fixed ones is
    // Page3.
    EXPECT_EQ(tabNamen().mid(2), (QStringList{"Page3", "Page4", "Page5"}));

    RVAddNL(frame->Bericht(), QStringLiteral("bleibt"), TextStil::Normal, 0);
    // Removes the added pages only; the fixed pages and the report text stay.
    frame->GrafikSeitenLoeschen();
    EXPECT_EQ(frame->PageControl1->count(), 2);
    EXPECT_TRUE(frame->Bericht().Dokument().toPlainText().contains("bleibt"));
    frame->AddLeereSeite(QStringLiteral("C"));
    // Names follow the current count and not a running number, so after clearing, Page3 is given
    // again. An object name therefore doesn't identify a page for good.
    EXPECT_EQ(tabNamen().last(), "Page3");
}

TEST_F(RichViewFrameTest, ClearingOnlyFixedPagesChangesOnlyGrafikVisibility) {
    // Tab 1 is the fixed chart page. It is shown by hand so that clearing has something to hide.
    frame->PageControl1->setTabVisible(1, true);
    frame->GrafikSeitenLoeschen();
    EXPECT_EQ(frame->PageControl1->count(), 2);
    EXPECT_FALSE(frame->PageControl1->isTabVisible(1));
    // With this flag set, clearing leaves the chart page visible.
    frame->GrafikSeiteAktiv = true;
    frame->PageControl1->setTabVisible(1, true);
    frame->GrafikSeitenLoeschen();
    EXPECT_TRUE(frame->PageControl1->isTabVisible(1));
}

TEST_F(RichViewFrameTest, ReliabilityGraphicsAndResultTablePagesThroughTheirPorts) {
    // Without an installed port there is no frame to return, but the page is still made, as the
    // titles below show.
    EXPECT_EQ(frame->AddKomplexGrafik(QStringLiteral("ZV")), nullptr);
    EXPECT_EQ(frame->AddKennwerteSeite(QStringLiteral("KW")), nullptr);
    EXPECT_EQ(frame->SeitenTitel(), (QStringList{"ZV", "KW"}));

    // Records that the table port was called.
    bool reportModusWaehrend = false;
    KomplexGrafikFrameAnlegen.installieren([](QWidget* s) { return new QWidget(s); });
    KennwerteFrameAnlegen.installieren([&](QWidget* s, const QString& titel) {
        // The port gets this fixed title and not the page title KW.
        EXPECT_EQ(titel, "Zuverlässigkeitsmatrix");
        reportModusWaehrend = true;
        return new QWidget(s);
    });
    frame->PageControl1->setCurrentIndex(0);
    // The page ZV exists from the first call and is used again, so no further tab appears.
    QWidget* zv = frame->AddKomplexGrafik(QStringLiteral("ZV"));
    ASSERT_TRUE(zv);
    EXPECT_EQ(frame->NewZVGrafik.data(), zv);
    // Unlike AddGrafikSeite, this leaves the current page as it was.
    EXPECT_EQ(frame->PageControl1->currentIndex(), 0);
    QWidget* kw = frame->AddKennwerteSeite(QStringLiteral("KW"));
    ASSERT_TRUE(kw);
    EXPECT_TRUE(reportModusWaehrend);
    // Index 3 follows from the two fixed pages at 0 and 1 and ZV at 2.
    EXPECT_EQ(kw->parentWidget(), frame->PageControl1->widget(3));
    frame->GrafikSeitenLoeschen();
    // The pointer must not outlive its widget: once the pages are cleared it reads null.
    EXPECT_TRUE(frame->NewZVGrafik.isNull());
}

TEST_F(RichViewFrameTest, ProgramPagesHoldTheResultTableAndReliabilityGraphicsFrames) {
    ReportsUiInitialisieren();
    // Connects the real page frames to the ports for which the test above used plain widgets.
    ReportSeitenAnbinden();
    QWidget* zv = frame->AddKomplexGrafik(QStringLiteral("ZV"));
    ASSERT_TRUE(qobject_cast<TZV_GrafikFrame*>(zv));
    EXPECT_EQ(frame->NewZVGrafik.data(), zv);
    QWidget* kw = frame->AddKennwerteSeite(QStringLiteral("Kennwerte"));
    auto* tabelle = qobject_cast<TStringGridSchalterFrame*>(kw);
    ASSERT_TRUE(tabelle);
    EXPECT_EQ(tabelle->parentWidget(), frame->PageControl1->widget(3));
    EXPECT_GE(tabelle->Zellen().ColCount(), 5); // quantity, bounds, value, sample size
    EXPECT_GT(tabelle->Zellen().RowCount(), 1);
    ReportsUiFinalisieren();
    KomplexGrafikFrameAnlegen.zuruecksetzen();
    KennwerteFrameAnlegen.zuruecksetzen();
    // Makes the actions anew after the shutdown above, so that TearDown finds what SetUp had made.
    RVAktionenAnlegen();
}

TEST_F(RichViewFrameTest, ReportLoeschenAsksAndClearsOnlyOnYes) {
    RVAddNL(frame->Bericht(), QStringLiteral("Inhalt"), TextStil::Normal, 0);
    frame->AddLeereSeite(QStringLiteral("A"));
    // Queued before the call, since the question is answered from this list while ReportLoeschen
    // runs.
    dienste.antworten.push_back(MeldungsErgebnis::Nein);
    frame->ReportLoeschen(QStringLiteral("Gesamtreport"), true);
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text, "Gesamtreport\r\nAlle Inhalte komplett löschen ?");
    EXPECT_TRUE(frame->Bericht().Dokument().toPlainText().contains("Inhalt"));
    EXPECT_EQ(frame->SeitenTitel(), QStringList{"A"});

    dienste.antworten.push_back(MeldungsErgebnis::Ja);
    frame->ReportLoeschen(QStringLiteral("Gesamtreport"));
    // A yes clears both parts, the report text and the added pages.
    EXPECT_TRUE(frame->Bericht().Dokument().toPlainText().isEmpty());
    EXPECT_TRUE(frame->SeitenTitel().isEmpty());
}

TEST_F(RichViewFrameTest, CreatorNamesHidesToolBarsAndOnlyClearsAnExistingFrame) {
    // The counter runs on over all frames made so far, so the test compares with its start value
    // and not with a fixed number.
    const int n = RVFrameZaehler();
    QWidget andere;
    TRichViewFrame* f2 = nullptr;
    RVFrameAnlegen(f2, &andere, true, true);
    EXPECT_EQ(f2->objectName(), QStringLiteral("RVFrame%1").arg(n + 1));
    EXPECT_EQ(frame->objectName(), QStringLiteral("RVFrame%1").arg(n));
    // Without a shown window isVisible is false for every child, and the two checks below would
    // pass without proving anything.
    andere.show();
    EXPECT_FALSE(f2->PanelTB->isVisible());
    EXPECT_FALSE(f2->RVRuler1->isVisible());
    EXPECT_TRUE(f2->PageControl1->isTabVisible(1));
    EXPECT_TRUE(f2->GrafikSeiteAktiv);
    EXPECT_TRUE(f2->MyFormDia);
    f2->SchalterAnzeigen();
    EXPECT_TRUE(f2->PanelTB->isVisible());
    EXPECT_TRUE(f2->RVRuler1->isVisible());

    RVAddNL(f2->Bericht(), QStringLiteral("x"), TextStil::Normal, 0);
    f2->AddLeereSeite(QStringLiteral("A"));
    TRichViewFrame* gleich = f2;
    // The pointer isn't null, so the same frame is kept and emptied and the counter stands still.
    // The two flags don't take effect on it: tab 1 stays visible although false is passed.
    RVFrameAnlegen(f2, &andere, false, false);
    EXPECT_EQ(f2, gleich);
    EXPECT_EQ(RVFrameZaehler(), n + 1);
    EXPECT_TRUE(f2->Bericht().Dokument().toPlainText().isEmpty());
    EXPECT_TRUE(f2->SeitenTitel().isEmpty());
    EXPECT_TRUE(f2->PageControl1->isTabVisible(1));
}

TEST_F(RichViewFrameTest, ZoomSetsPixelsPerInch) {
    for (const auto& [index, dpi] : {std::pair{0, 0}, std::pair{7, 384}, std::pair{1, 48}, std::pair{2, 96}}) {
        frame->ZoomSetzen(index);
        EXPECT_EQ(frame->PixelsPerInch(), dpi);
        EXPECT_EQ(frame->cmbZoom->currentIndex(), index);
    }
    frame->ZoomSetzen(7);
    // The ruler takes a percentage of the screen resolution, in whole numbers: at 96 dpi, 384 *
    // 100 / 96 gives 400.
    EXPECT_EQ(frame->RVRuler1->Zoom(), 384 * 100 / frame->RVRuler1->logicalDpiX());
    frame->ZoomSetzen(42); // no such entry: nothing changes
    EXPECT_EQ(frame->PixelsPerInch(), 384);
}

TEST_F(RichViewFrameTest, FontBoxesBeepOnBadInputAndApplyGoodOnes) {
    RVAddNL(frame->Bericht(), QStringLiteral("Text"), TextStil::Normal, 0);
    frame->RichViewEdit1->selectAll();
    // The RTF holds text and styles together, so comparing it shows that a rejected entry changed
    // neither.
    const QString vorher = RTFSchreiben(frame->Bericht().Dokument(), ReportStile());
    // One entry that is no number, one too small and one too large; each must beep once, which
    // makes 3.
    for (const char* text : {"abc", "0", "100000"}) {
        frame->cmbFontSize->setEditText(QString::fromLatin1(text));
        frame->SchriftGroesseUebernehmen();
    }
    EXPECT_EQ(piepser, 3);
    EXPECT_EQ(RTFSchreiben(frame->Bericht().Dokument(), ReportStile()), vorher);
    frame->cmbFont->setEditText(QStringLiteral("Keine Schrift dieses Namens"));
    frame->SchriftNameUebernehmen();
    // The unknown font name adds the fourth beep.
    EXPECT_EQ(piepser, 4);

    frame->RichViewEdit1->selectAll();
    frame->cmbFontSize->setEditText(QStringLiteral("14"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sends Return to the box's edit line, so the path from the key to the change is tested as
    // well and not only the method.
    QApplication::sendEvent(frame->cmbFontSize->lineEdit(), &enter);
    const QTextCharFormat f = frame->Bericht().Dokument().begin().begin().fragment().charFormat();
    // The run carries the number of a text style, and the size is looked up there. A direct size
    // on the run would not satisfy this.
    EXPECT_EQ(ReportStile().Text(f.intProperty(TextStilEigenschaft)).schrift.groesse, 14);
    EXPECT_EQ(piepser, 4);

    // Updating the boxes from the caret applies nothing.
    frame->UpdatingCombos = true;
    frame->cmbFontSize->setEditText(QStringLiteral("abc"));
    frame->SchriftGroesseUebernehmen();
    frame->UpdatingCombos = false;
    EXPECT_EQ(piepser, 4);
}

TEST_F(RichViewFrameTest, StyleFontDialogChangesEveryOpenReport) {
    QWidget andere;
    TRichViewFrame* f2 = nullptr;
    RVFrameAnlegen(f2, &andere, false, false);
    for (TRichViewFrame* f : {frame, f2}) RVAddNL(f->Bericht(), QStringLiteral("Kopf"), TextStil::Heading, 0);
    // The dialog changes the style found at the caret, so the caret has to stand in the heading
    // first.
    frame->RichViewEdit1->moveCursor(QTextCursor::End);
    ASSERT_EQ(StilAmCaret(*frame->RichViewEdit1), TextStil::Heading);
    fuehren([](QDialog& d) {
        // The cast to a reference throws if some other dialog opens, so a wrong dialog can't go
        // unnoticed.
        auto& fd = dynamic_cast<QFontDialog&>(d);
        fd.setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 17));
        fd.accept();
    });
    frame->SchriftStilDialog();
    EXPECT_EQ(ReportStile().Text(TextStil::Heading).schrift.groesse, 17);
    for (TRichViewFrame* f : {frame, f2}) {
        const QTextCharFormat cf = f->Bericht().Dokument().begin().begin().fragment().charFormat();
        // The dialog was opened from one frame only, yet the stored formats in both documents must
        // have changed, not just the style sheet.
        EXPECT_EQ(cf.fontPointSize(), 17);
        EXPECT_EQ(cf.fontFamilies().toStringList().value(0), "DejaVu Serif");
    }
}

TEST_F(RichViewFrameTest, FontActionSuffixesAppearOnceHoweverManyFrames) {
    QWidget a, b;
    TRichViewFrame* f2 = nullptr;
    TRichViewFrame* f3 = nullptr;
    // With the fixture's frame this makes three. If each frame added the suffix to the shared
    // action, it would appear three times.
    RVFrameAnlegen(f2, &a, false, false);
    RVFrameAnlegen(f3, &b, false, false);
    const QString standard = rvAktionen->Aktion(QStringLiteral("rvActionFonts1"))->text();
    const QString erweitert = rvAktionen->Aktion(QStringLiteral("rvActionFontEx1"))->text();
    EXPECT_TRUE(standard.endsWith(" (Standard)"));
    EXPECT_EQ(standard.count("(Standard)"), 1);
    EXPECT_TRUE(erweitert.endsWith(" (Erweitert)"));
    EXPECT_EQ(erweitert.count("(Erweitert)"), 1);
}

TEST_F(RichViewFrameTest, LinksOpenOnlyWebAndMailAfterAQuestion) {
    frame->LinkFolgen(QStringLiteral("file:///etc/passwd"));
    frame->LinkFolgen(QStringLiteral("/usr/bin/xterm"));
    EXPECT_TRUE(geoeffnet.isEmpty());
    // Each of the two refused targets shows a box of its own; no answer was queued for them.
    ASSERT_EQ(dienste.boxen.size(), 2u);
    dienste.antworten.push_back(MeldungsErgebnis::Nein);
    frame->LinkFolgen(QStringLiteral("https://example.org/"));
    // The address is of an accepted kind, but the no keeps it from the opener.
    EXPECT_TRUE(geoeffnet.isEmpty());
    dienste.antworten.push_back(MeldungsErgebnis::Ja);
    frame->LinkFolgen(QStringLiteral("mailto:info@example.org"));
    EXPECT_EQ(geoeffnet, QStringList{"mailto:info@example.org"});
}

TEST_F(RichViewFrameTest, ExportLoadAndSaveErrorsAreShownAndChangeNothing) {
    QTemporaryDir dir;
    RVAddNL(frame->Bericht(), QStringLiteral("Bestand"), TextStil::Normal, 0);
    // The folder fehlt doesn't exist, so the file can't be created.
    EXPECT_FALSE(frame->Exportieren(dir.filePath("fehlt/r.pdf"), ReportExportArt::Pdf));
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_TRUE(dienste.boxen[0].text.startsWith("Der Report konnte nicht exportiert werden:"));

    QFile kaputt(dir.filePath("kaputt.rtf"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    // The groups are left open, so reading has to fail partway through.
    kaputt.write("{\\rtf1 {{{ nicht zu");
    kaputt.close();
    EXPECT_FALSE(frame->RtfLaden(kaputt.fileName()));
    EXPECT_EQ(dienste.boxen.size(), 2u);
    // A failed load keeps the old text and sets no path, so a later save can't go to the broken
    // file by way of RVSpeicherPfad.
    EXPECT_EQ(frame->Bericht().Dokument().toPlainText(), "Bestand");
    EXPECT_TRUE(frame->Bericht().RVSpeicherPfad.isEmpty());

    EXPECT_FALSE(frame->RtfSpeichern(dir.filePath("fehlt/r.rtf")));
    EXPECT_EQ(dienste.boxen.size(), 3u);

    const QString gut = dir.filePath("gut.rtf");
    ASSERT_TRUE(frame->RtfSpeichern(gut));
    EXPECT_EQ(frame->Titel(), "gut.rtf");
    // Emptied first, so that the text checked below can only come from the file.
    frame->AllesLoeschen();
    ASSERT_TRUE(frame->RtfLaden(gut));
    EXPECT_EQ(frame->Bericht().Dokument().toPlainText(), "Bestand");
    EXPECT_EQ(frame->Bericht().RVSpeicherPfad, gut);
}

TEST_F(RichViewFrameTest, LineChartOperationsFillSlotsPerFrame) {
    frame->GrafikErstellen(true, "T", "X", "Y");
    // Type 3 gives bars. The series lands in slot 0, which the points below name, and the final 0
    // and 10 become the range of the left axis.
    frame->LinieAnlegen(3, "Balken", true, false, 0, 0, 10);
    frame->LinienPunktAddieren(0, "a", 1, 2);
    // An undefined value adds no point, so three calls leave two points.
    frame->LinienPunktAddieren(0, "b", 2, UndefiniertWert);
    frame->LinienPunktAddieren(0, "c", 3, 5);
    TGrafikFrame* dia = frame->MyFormDia;
    ASSERT_NE(dia, nullptr);
    EXPECT_EQ(frame->PageControl1->tabText(frame->PageControl1->indexOf(dia->parentWidget())), "Grafik");
    // A reference to the live model: the later checks through m see each change without fetching
    // it again.
    const TGrafikModell& m = dia->CustomChart;
    ASSERT_EQ(m.Reihen.size(), 1u);
    EXPECT_EQ(m.Reihen[0].Art, TReihenArt::Balken);
    EXPECT_EQ(m.Reihen[0].Punkte.size(), 2u);
    EXPECT_EQ(m.Titel.Zeilen, QStringList{"T"});
    EXPECT_EQ(m.Unten.Titel, "X");
    EXPECT_DOUBLE_EQ(m.Links.Min, 0);
    EXPECT_DOUBLE_EQ(m.Links.Max, 10);
    // Slot 0 is taken, so its series is replaced and the count stays at 1.
    frame->LinieAnlegen(0, "Linie", true, false, 0, 0, 10);
    ASSERT_EQ(m.Reihen.size(), 1u);
    EXPECT_EQ(m.Reihen[0].Titel, "Linie");

    // Another frame keeps slots of its own; a new chart empties the slots.
    TGrafikFrame* zweiter = nullptr;
    GrafikFrameErzeugen(zweiter, seite.get());
    frame->GrafikErstellenAllgemein(*zweiter, false, "Z", "X", "Y");
    frame->LinieAnlegenAllgemein(*zweiter, 9, "P", true, true, 0, 0, 1, 2);
    frame->LinienPunktAddierenAllgemein(*zweiter, 0, "p", 1, 1);
    EXPECT_EQ(zweiter->CustomChart.Reihen.size(), 1u);
    EXPECT_EQ(PunkteGesamt(zweiter->CustomChart), 1u);
    EXPECT_EQ(m.Reihen.size(), 1u);
    frame->GrafikErstellen(false, "T", "X", "Y");
    // The new chart has emptied the slots, so this point finds no series and is dropped; no series
    // is made for it.
    frame->LinienPunktAddieren(0, "a", 1, 2);
    EXPECT_TRUE(m.Reihen.empty());
    frame->XAchsenlabelAnpassen(TLabelStil::Text);
    EXPECT_EQ(m.Unten.LabelAbstand, 20);
    // Deleting a child takes it off its parent, so seite won't delete it again.
    delete zweiter;
}

} // namespace
