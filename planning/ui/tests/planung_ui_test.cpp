// The tab "K aus N-Systeme" offscreen: a calculation through "Neue Analyse", the options'
// effect on the inputs, a refused input in the report, copying without a result, and the
// pocket calculator through the dialog runner.
#include "dienstattrappen.h"
#include "dialoglauf.h"
#include "formatkopie.h"
#include "planung_fixture.h"
#include "planungui.h"
#include "radiogruppe.h"
#include "rechnerdialog.h"
#include "relsysframe.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

// Fixture for the K-of-N tab: each test starts with a newly built frame showing its defaults, and
// with service dummies that collect message boxes in attrappen->boxen instead of waiting for a
// user.
class PlanungUiTest : public PlanungTest {
protected:
    // The dummies exist before the frame is built, so a service the frame needs during
    // construction already meets its dummy.
    void SetUp() override {
        PlanungTest::SetUp();
        attrappen = std::make_unique<DienstAttrappen>();
        // The factory is called without a parent, so the unique_ptr is the sole owner. The
        // static_cast is unchecked: it holds only as long as the factory builds a
        // TRelSysEingabeFrame.
        rahmen.reset(static_cast<TRelSysEingabeFrame*>(RelSysFrameErzeugen(nullptr)));
    }
    // Undoes SetUp in reverse: the frame goes while the dummies still stand. Resetting DialogLauf
    // drops a handler that may hold references to locals of the finished test.
    void TearDown() override {
        rahmen.reset();
        attrappen.reset();
        DialogLauf.zuruecksetzen();
        PlanungUiZuruecksetzen();
        PlanungTest::TearDown();
    }
    std::unique_ptr<DienstAttrappen> attrappen;
    std::unique_ptr<TRelSysEingabeFrame> rahmen;
};

} // namespace

TEST_F(PlanungUiTest, NeueAnalyseMitDenVorgaben) {
    // 3 of 4, hot reserve, shared p 0.5: P(at least 3 of 4 work) = 5/16.
    rahmen->BitBtn1->click();
    // Of the 16 equally likely states of four elements, 4 have three working and 1 has all four,
    // so (4 + 1) / 16 = 0.3125.
    EXPECT_EQ(rahmen->ErgEdit->text(), QStringLiteral("0,3125"));
    EXPECT_FALSE(rahmen->Panel3->isHidden());
    EXPECT_TRUE(rahmen->Panel11->isHidden());
    const QStringList memo = rahmen->MemoZeilen();
    EXPECT_EQ(memo.first(), QStringLiteral("Berechnung Ausfallwahrscheinlichkeit für k aus n System"));
    EXPECT_TRUE(memo.contains(QStringLiteral("Analysevorgaben sind fehlerfrei")));
    EXPECT_TRUE(memo.last().startsWith(QStringLiteral("Analyse beendet ")));
    // The report exists twice, as a list of lines and as the text of the widget, and both must
    // agree.
    EXPECT_EQ(rahmen->Memo1->toPlainText(), memo.join(u'\n'));
    // The result goes to the clipboard.
    rahmen->BitBtn2->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0,3125"));
    // With distributions the exponential failure rate -ln(R)/t follows: lambda 0.001 at t 1000
    // for a 1-of-1 system.
    rahmen->LabeledEditK.edit->setText(QStringLiteral("1"));
    rahmen->LabeledEditN.edit->setText(QStringLiteral("1"));
    // Clicking the button takes the path a user takes, so the handlers behind the group run as
    // well.
    rahmen->RadioGroupVorgabeArt->Knopf(1)->click();
    rahmen->LabeledEditP1.edit->setText(QStringLiteral("0,001"));
    rahmen->LabeledEditP3.edit->setText(QStringLiteral("0"));
    rahmen->LabeledEdit3.edit->setText(QStringLiteral("1000"));
    rahmen->BitBtn1->click();
    // R = e^-(0.001 * 1000) = e^-1, so -ln(R) / 1000 gives back exactly the rate that was entered.
    EXPECT_EQ(rahmen->Edit1->text(), QStringLiteral("0,001"));
    EXPECT_FALSE(rahmen->Panel5->isHidden());
    EXPECT_TRUE(rahmen->MemoZeilen().contains(QStringLiteral("  Ausfallrate (expon.): 0,001")));
}

// The initial numbers follow the program's decimal separator: with German and with C
// settings "Neue Analyse" works on the defaults, cold reserve reads P1 as the rate 0.3, and
// every number field of the tab reads back what it shows.
TEST_F(PlanungUiTest, VorgabenGeltenMitJedemDezimaltrenner) {
    const std::pair<const char*, TFormatEinstellungen> faelle[] = {
        {"de_DE", DeutscheFormatEinstellungen()}, {"C", EnglischeFormatEinstellungen()}};
    for (const auto& [name, format] : faelle) {
        SCOPED_TRACE(name);
        FormatKopieSetzen(format);
        // The frame is rebuilt after the format is set, because the default numbers get their
        // separator when the frame is created. The new frame is complete before reset deletes the
        // old one.
        rahmen.reset(static_cast<TRelSysEingabeFrame*>(RelSysFrameErzeugen(nullptr)));
        // Collects the report lines that refuse an input; an empty list means that each entry was
        // accepted.
        const auto ungueltig = [this] {
            return rahmen->MemoZeilen().filter(QStringLiteral("ist ungültig"));
        };
        // 3 of 4, hot reserve, p 0.5: 5/16.
        rahmen->BitBtn1->click();
        EXPECT_EQ(rahmen->ErgEdit->text(),
                  QStringLiteral("0") + format.DecimalSeparator + QStringLiteral("3125"));
        EXPECT_EQ(ungueltig(), QStringList());
        // 1 of 2 in cold reserve, exponential rate 0.3 at t 1: R = e^-0.3 (1 + 0.3).
        rahmen->LabeledEditK.edit->setText(QStringLiteral("1"));
        rahmen->LabeledEditN.edit->setText(QStringLiteral("2"));
        rahmen->LabeledEdit3.edit->setText(QStringLiteral("1"));
        rahmen->RadioGroupRedundanz->Knopf(1)->click();
        rahmen->LabeledEditP3.edit->setText(QStringLiteral("0"));
        rahmen->BitBtn1->click();
        EXPECT_EQ(ungueltig(), QStringList());
        Extended r = 0;
        // The displayed text is read back under the active format, so a wrong separator stops the
        // test here instead of comparing a leftover 0.
        ASSERT_TRUE(TextInGleit(rahmen->ErgEdit->text(), r))
            << rahmen->ErgEdit->text().toStdString();
        // One cold spare means the system survives zero or one failure: e^-0.3 * (1 + 0.3) =
        // 0.96306. The tolerance is there because the value comes from displayed text.
        EXPECT_NEAR(double(r), std::exp(-0.3) * 1.3, 1e-5);

        // The search covers nested children too, so number fields inside the panels are included,
        // whether visible or not.
        for (const QLineEdit* e : rahmen->findChildren<QLineEdit*>()) {
            const QString t = e->text();
            // Numbers only: captions and "ohne" are not read as numbers.
            if (e->isReadOnly() || t.isEmpty() ||
                !AlleZeichenInMenge(t, QStringLiteral("0123456789,.-")))
                continue;
            Extended x = 0;
            EXPECT_TRUE(TextInGleit(t, x)) << e->objectName().toStdString() << " \""
                                           << t.toStdString() << '"';
        }
        // The rows are counted on the first grid but read from both, so the second needs at least
        // as many rows; item() returns null for a missing cell.
        for (int i = 0; i < rahmen->VODDataGrid1->rowCount(); ++i) {
            Extended p = 0, q = 0;
            EXPECT_TRUE(TextInGleit(rahmen->VODDataGrid1->item(i, 2)->text(), p));
            EXPECT_TRUE(TextInGleit(rahmen->VODDataGrid2->item(i, 1)->text(), q));
        }
    }
}

TEST_F(PlanungUiTest, KalteReserveErzwingtExponentialUndGemeinsameVerteilung) {
    rahmen->LabeledEditK.edit->setText(QStringLiteral("2"));
    rahmen->LabeledEditN.edit->setText(QStringLiteral("4"));
    // Starts from separate parameters, so that finding index 0 after the switch proves that cold
    // reserve put it back.
    rahmen->RadioGroupParameterArt->SetItemIndex(1);
    // Cold reserve leaves a single distribution to choose, locks the choice, switches the input to
    // distributions and sets the third parameter to 0.
    rahmen->RadioGroupRedundanz->Knopf(1)->click();
    EXPECT_EQ(rahmen->ComboBox1->count(), 1);
    EXPECT_FALSE(rahmen->ComboBox1->isEnabled());
    EXPECT_EQ(rahmen->RadioGroupVorgabeArt->ItemIndex(), 1);
    EXPECT_FALSE(rahmen->RadioGroupVorgabeArt->isEnabled());
    EXPECT_EQ(rahmen->RadioGroupParameterArt->ItemIndex(), 0);
    EXPECT_EQ(rahmen->LabeledEditP3.edit->text(), QStringLiteral("0"));
    // Back to hot reserve: both types again.
    rahmen->RadioGroupRedundanz->Knopf(0)->click();
    EXPECT_EQ(rahmen->ComboBox1->count(), 2);
}

// Changing an option makes the old report obsolete, so it has to vanish from the line list and
// from the widget. The report is first checked to be filled, or an empty one afterwards would
// prove nothing.
TEST_F(PlanungUiTest, RadiogruppeLeertDenBericht) {
    rahmen->BitBtn1->click();
    ASSERT_FALSE(rahmen->MemoZeilen().isEmpty());
    rahmen->RadioGroupCCF->Knopf(1)->click();
    EXPECT_TRUE(rahmen->MemoZeilen().isEmpty());
    EXPECT_TRUE(rahmen->Memo1->toPlainText().isEmpty());
}

TEST_F(PlanungUiTest, FalscheElementWktImBericht) {
    rahmen->RadioGroupWerteArt->Knopf(1)->click();
    // One row per element, four from the default n. The assertion also protects the item access
    // that follows.
    ASSERT_EQ(rahmen->VODDataGrid2->rowCount(), 4);
    // Rows count from 0, so row 2 is reported as element 3; 1.2 lies above the upper bound 1.0.
    rahmen->VODDataGrid2->item(2, 1)->setText(QStringLiteral("1,2"));
    rahmen->BitBtn1->click();
    const QStringList memo = rahmen->MemoZeilen();
    const qsizetype i = memo.indexOf(QStringLiteral("Fehlerhafte Analysevorgaben:"));
    // indexOf gives -1 when the heading is missing, so the test stops before cutting lines from a
    // wrong place.
    ASSERT_GE(i, 0);
    // The block is compared as a whole: heading, offending element, demanded range and the blank
    // line that closes it.
    EXPECT_EQ(memo.mid(i, 4), (QStringList{QStringLiteral("Fehlerhafte Analysevorgaben:"),
                                          QStringLiteral("     Elementeausfallwahrscheinlichkeit p von Element 3"),
                                          QStringLiteral("     Forderung: 0.0 <= p <= 1.0"), QString()}));
    EXPECT_TRUE(rahmen->Panel3->isHidden());
    // Nothing to copy or print.
    rahmen->BitBtn2->click();
    rahmen->BitBtn3->click();
    // One box for copying and one for printing; the refused analysis itself reported in the memo
    // and opened none.
    ASSERT_EQ(attrappen->boxen.size(), 2u);
    EXPECT_EQ(attrappen->boxen[0].text, QStringLiteral("Kein gültiges Ergebnis vorhanden!"));
}

TEST_F(PlanungUiTest, UngueltigeElementanzahl) {
    rahmen->LabeledEditK.edit->setText(QStringLiteral("abc"));
    // Called directly, the input check leaves just its own lines: one for k alone and a second for
    // the pair k and n, which cannot be valid if k is not. The button then has to run into the
    // same refusal and show no result.
    rahmen->EingabeKontrolle();
    EXPECT_EQ(rahmen->MemoZeilen(), (QStringList{QStringLiteral("Vorgabe für k ist ungültig"),
                                                 QStringLiteral("Vorgabe für  k und/oder n  ist ungültig")}));
    rahmen->BitBtn1->click();
    EXPECT_TRUE(rahmen->MemoZeilen().contains(QStringLiteral("Vorgabe für k ist ungültig")));
    EXPECT_TRUE(rahmen->Panel3->isHidden());
}

TEST_F(PlanungUiTest, Taschenrechner) {
    QString ergebnis;
    // The handler has to be in place before the click that opens the dialog. It operates the
    // calculator in the user's stead, and its return value stands for the dialog's result.
    DialogLauf.installieren([&](QDialog& d) {
        // The cast to a reference throws if another dialog turns up, so the test cannot pass on
        // the wrong one.
        auto& r = dynamic_cast<TRechnerDialog&>(d);
        // Traced: 1.5 + 2 = 3.5, times 2 ^ 2 = 4 gives 14, divided by 7 gives 2. The power must
        // bind tighter than the product.
        r.Ausdruck->setText(QStringLiteral("(1,5 + 2) * 2 ^ 2 / 7"));
        r.Rechnen();
        ergebnis = r.Ergebnis->text();
        // Division by zero has to end in the text "Fehler" in the result field, not in an
        // exception or an infinite value.
        r.Ausdruck->setText(QStringLiteral("1 / 0"));
        r.Rechnen();
        ergebnis += u'|' + r.Ergebnis->text();
        return 1;
    });
    rahmen->cxButton1->click();
    EXPECT_EQ(ergebnis, QStringLiteral("2|Fehler"));
}
