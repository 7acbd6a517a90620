// The chart presets dialog driven offscreen: what it shows for each kind, confirmation by the
// step buttons, and the value grid and checks that show it again.

#include "ausgabevorgabedlg.h"

#include "ankreuzen.h"
#include "charts_ui_fixture.h"
#include "dienstattrappen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPixmap>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

// Runs the modal presets dialog without a user: the DialogLauf port gets a function that hands
// each shown dialog to the next queued step and returns the step's number as the modal result.
// Steps read and change the widgets; once GrafikVorgabenDialog returns, the test compares the
// description it passed in. Steps have to be queued before that call, one for each expected show.
// Message boxes are collected in `dienste`.
class AusgabeVorgabeDlgTest : public ChartsUiTest {
protected:
    DienstAttrappen dienste;
    // Each show takes the next step; it returns the modal result.
    std::deque<std::function<int(TGrafikVorgabeDlg&)>> schritte;
    // Counts shows that find no step as well, so an unexpected repeat is noticed.
    int gezeigt = 0;
    void SetUp() override {
        ChartsUiTest::SetUp();
        DialogLauf.installieren([this](QDialog& d) {
            ++gezeigt;
            // The cast to a reference throws std::bad_cast if some other dialog is run through the
            // port.
            auto& dlg = dynamic_cast<TGrafikVorgabeDlg&>(d);
            // Without a step the dialog is cancelled (2), so a show too many ends the call instead
            // of repeating it.
            if (schritte.empty()) return 2;
            // Copied, because pop_front destroys the queued function before it is called.
            auto s = schritte.front();
            schritte.pop_front();
            return s(dlg);
        });
    }
    void TearDown() override {
        // The installed function holds `this`, so it must be gone before the fixture object is.
        DialogLauf.zuruecksetzen();
        ChartsUiTest::TearDown();
    }
    static void Haken(QListWidget* l, int i) { l->item(i)->setCheckState(Qt::Checked); }
};

// The first list has its second entry ticked, the second list has none ticked. The kind decides
// what is shown: 3 has the grid and the second list, 4 has no grid, 2 has no second list.
TGrafikVorgabe Beispiel(int kreuzart) {
    TGrafikVorgabe v;
    v.kreuzart = kreuzart;
    v.listenTitel1 = "Eins";
    v.listenTitel2 = "Zwei";
    v.eintraege1 = {"a", "b"};
    v.eintraege2 = {"c", "d", "e"};
    v.kreuze1 = {0, 1};
    v.kreuze2 = {0, 0, 0};
    v.vorgabeTexte = {"Werteminimum (0=ohne)", "Bis Wert Nr."};
    v.vorgabeWerte = {0, 7};
    return v;
}

TEST_F(AusgabeVorgabeDlgTest, ShowsListsGridAndExtrasByKind) {
    TGrafikVorgabe v = Beispiel(3);
    v.titel = "Vorgaben für Stichprobengenerierung";
    v.sortierungZeigen = true;
    v.sortierung = 2;
    schritte.push_back([](TGrafikVorgabeDlg& d) {
        EXPECT_EQ(d.windowTitle(), "Vorgaben für Stichprobengenerierung");
        TKreuzFrame* f = d.MyKreuzFrame;
        // The dialog has not been shown yet, so isVisible would be false for its children;
        // isVisibleTo asks whether they would appear along with it.
        EXPECT_TRUE(f->Panel3->isVisibleTo(&d));       // value grid
        EXPECT_TRUE(f->AuswahlPanel2->isVisibleTo(&d)); // second list
        // Presets start at grid row 1, with the caption in column 0 and the value in column 1, so
        // index 1 of the texts and values is found in row 2.
        EXPECT_EQ(f->StringAlignGrid1->item(2, 0)->text(), "Bis Wert Nr.");
        EXPECT_EQ(f->StringAlignGrid1->item(2, 1)->text(), "7");
        EXPECT_EQ(f->CheckListBox1->item(1)->checkState(), Qt::Checked);
        EXPECT_EQ(f->Panel5->text(), "Zwei");
        EXPECT_TRUE(d.PanelZusatz->isVisibleTo(&d));
        EXPECT_FALSE(d.cxCheckBoxKumulativ->isVisibleTo(&d));
        EXPECT_TRUE(d.RadioGroupSort->isVisibleTo(&d));
        EXPECT_EQ(d.Sortierung->checkedId(), 2);
        // A picture to look at beside the test program.
        d.show();
        QCoreApplication::processEvents();
        d.grab().save(QCoreApplication::applicationDirPath() + "/durmex_grafikvorgabedlg.png");
        // From here on the step plays the user; the sorting, the tick and the value must all turn
        // up in `v` after the confirmation.
        d.Sortierung->button(3)->setChecked(true);
        Haken(f->CheckListBox2, 2);
        f->StringAlignGrid1->item(1, 1)->setText("2,5");
        return 66; // "Zurück" confirms like OK
    });
    ASSERT_TRUE(GrafikVorgabenDialog(v, {}));
    EXPECT_EQ(v.sortierung, 3);
    EXPECT_EQ(v.kreuze2, TVorgabeKreuze({0, 0, 1}));
    // The entry "2,5" is read with the German decimal comma; the second value was not touched and
    // stays 7.
    EXPECT_EQ(v.vorgabeWerte, TVorgabeWerte({2.5L, 7}));

    TGrafikVorgabe ohne = Beispiel(4);
    ohne.kumulativZeigen = true;
    schritte.push_back([](TGrafikVorgabeDlg& d) {
        EXPECT_FALSE(d.MyKreuzFrame->Panel3->isVisibleTo(&d));
        EXPECT_TRUE(d.cxCheckBoxKumulativ->isVisibleTo(&d));
        // Beispiel sets no title, so the default caption appears.
        EXPECT_EQ(d.windowTitle(), "Vorgaben für grafische Ergebnisausgabe");
        d.cxCheckBoxKumulativ->setChecked(true);
        return 1;
    });
    ASSERT_TRUE(GrafikVorgabenDialog(ohne, {}));
    EXPECT_TRUE(ohne.kumulativ);
    EXPECT_EQ(ohne.vorgabeWerte, TVorgabeWerte({0, 7})); // no grid: the values stay

    TGrafikVorgabe nurListe = Beispiel(2);
    schritte.push_back([](TGrafikVorgabeDlg& d) {
        EXPECT_FALSE(d.MyKreuzFrame->AuswahlPanel2->isVisibleTo(&d));
        // The extras panel is hidden as a whole when neither the sorting nor the cumulative box is
        // requested.
        EXPECT_FALSE(d.PanelZusatz->isVisibleTo(&d));
        return 1;
    });
    EXPECT_TRUE(GrafikVorgabenDialog(nurListe, {}));
}

TEST_F(AusgabeVorgabeDlgTest, BadValueOrFailedCheckShowsTheDialogAgainWithTheEntriesKept) {
    TGrafikVorgabe v = Beispiel(0);
    // First round: confirmed with "abc" in the grid, which brings a message and the dialog again.
    // The tick set here must survive that, like the bad text itself.
    schritte.push_back([](TGrafikVorgabeDlg& d) {
        d.MyKreuzFrame->StringAlignGrid1->item(1, 1)->setText("abc");
        Haken(d.MyKreuzFrame->CheckListBox1, 0);
        return 1;
    });
    schritte.push_back([](TGrafikVorgabeDlg& d) {
        EXPECT_EQ(d.MyKreuzFrame->StringAlignGrid1->item(1, 1)->text(), "abc");
        EXPECT_EQ(d.MyKreuzFrame->CheckListBox1->item(0)->checkState(), Qt::Checked);
        d.MyKreuzFrame->StringAlignGrid1->item(1, 1)->setText("3");
        return 1;
    });
    // Third round: the number was valid in the second, but both entries were ticked, so the
    // caller's check refused. Unticking one satisfies it.
    schritte.push_back([](TGrafikVorgabeDlg& d) {
        d.MyKreuzFrame->CheckListBox1->item(1)->setCheckState(Qt::Unchecked);
        return 1;
    });
    // A non-empty text refuses the entries and is shown as the message; an empty one accepts them.
    const auto pruefung = [](const TGrafikVorgabe& a) {
        return a.kreuze1 == TVorgabeKreuze{1, 1} ? QStringLiteral("Zwei sind zu viel !") : QString();
    };
    ASSERT_TRUE(GrafikVorgabenDialog(v, pruefung));
    EXPECT_EQ(gezeigt, 3);
    ASSERT_EQ(dienste.boxen.size(), 2u);
    EXPECT_TRUE(dienste.boxen[0].text.startsWith("Ungültiger Zahlenwert !"));
    EXPECT_EQ(dienste.boxen[1].text, "Zwei sind zu viel !");
    // Entry 0 was ticked in the first round and entry 1 unticked in the third, so the result
    // gathers the changes of all rounds.
    EXPECT_EQ(v.kreuze1, TVorgabeKreuze({1, 0}));
    EXPECT_EQ(v.vorgabeWerte, TVorgabeWerte({3, 7}));
}

TEST_F(AusgabeVorgabeDlgTest, CancelKeepsTheDescription) {
    TGrafikVorgabe v = Beispiel(3);
    schritte.push_back([](TGrafikVorgabeDlg& d) {
        // The tick is set before cancelling, so the check below would notice if entries were
        // copied back in spite of the 2.
        Haken(d.MyKreuzFrame->CheckListBox1, 0);
        return 2;
    });
    EXPECT_FALSE(GrafikVorgabenDialog(v, {}));
    EXPECT_EQ(v.kreuze1, TVorgabeKreuze({0, 1}));
}

} // namespace
