// The number, exponent, time, date and date-time edits and the month calendar, driven offscreen
// as a user would.
#include "datetimedlg.h"
#include "datumtext.h"
#include "kxvcalendar.h"
#include "kxvdateedit.h"
#include "schriftpass.h"
#include "ui_fixture.h"
#include "zahledit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

// Each test builds its widgets on the stack, feeds them keys, clicks or clipboard text through
// QTest, and compares the text shown with the value read back. Message boxes are collected in
// dienste.boxen, so an expected refusal is checked there after the action that caused it. State
// carries on from step to step within a test, so the order of the lines matters. A test that opens
// a dialog must first install its steps with fuehren, because the click returns only when the
// dialog is done. Expected texts rest on the German format settings and on a program clock
// standing at 16.12.2026.
class EditWidgets : public UiTest {
protected:
    void TearDown() override {
        // The clipboard belongs to the whole application, so text left by a paste would still be
        // there for the next test.
        QApplication::clipboard()->clear();
        UiTest::TearDown();
    }
    // Keeps the order in which the boxes came. On the result, value(0) gives an empty string when
    // there was no box, while last() needs at least one entry.
    QStringList boxTexte() const {
        QStringList t;
        for (const auto& b : dienste.boxen)
            t << b.text;
        return t;
    }
    TDateTime W(int j, int m, int t) { return DatumZeitInWert(QDate(j, m, t)); }
};

} // namespace

TEST_F(EditWidgets, ZahlEditTastenEinfuegenUndTrenner) {
    TZahlEdit e;
    e.setText(QString());
    e.setDecimalSeparatorKind(TDecimalSeparatorKind::dsComma);
    e.setNachKommaCount(2);
    e.show();
    // Key by key: the first point becomes the comma, the second is dropped, 2 and 3 fill the two
    // decimals, 4 and 5 exceed them, and x and the minus are refused.
    QTest::keyClicks(&e, QStringLiteral("1.2.345x-"));
    EXPECT_EQ(e.text(), QStringLiteral("1,23"));
    // A bad paste shows the conversion message and keeps the text; a good one is normalised.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    // The paste goes in at the cursor behind 1,23 and the combined text is what gets checked, so
    // the message names '1,23abc' and not just the clipboard.
    QTest::keySequence(&e, QKeySequence::Paste);
    EXPECT_EQ(e.text(), QStringLiteral("1,23"));
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text, QStringLiteral("'1,23abc' ist kein gültiger Gleitkommawert"));
    // With everything selected the paste replaces the old text instead of being joined to it.
    e.selectAll();
    QApplication::clipboard()->setText(QStringLiteral("-3.25"));
    QTest::keySequence(&e, QKeySequence::Paste);
    EXPECT_EQ(e.text(), QStringLiteral("3,25")) << "no minus without negatives";
    // Changing the kind rewrites the text already shown, but only for this edit: the shared
    // FormatKopie keeps its comma.
    e.setDecimalSeparatorKind(TDecimalSeparatorKind::dsPoint);
    EXPECT_EQ(e.text(), QStringLiteral("3.25"));
    EXPECT_EQ(FormatKopie.DecimalSeparator, QChar(u',')) << "the format copy stays";
    // A refused count leaves the earlier 2 in force. -1 is still accepted and stands for no limit.
    e.setNachKommaCount(-2);
    EXPECT_EQ(e.NachKommaCount(), 2);
    EXPECT_EQ(boxTexte().last(), QStringLiteral("Der Wert muß größer -1 sein!"));
    e.setEmpty(false);
    EXPECT_EQ(e.text(), QStringLiteral("0"));
    e.setKomma(true);
    EXPECT_EQ(e.DecimalSeparatorKind(), TDecimalSeparatorKind::dsComma);
}

TEST_F(EditWidgets, ZahlEditExpoWertUndExponent) {
    TZahlEditExpo e;
    e.setDecimalSeparatorKind(TDecimalSeparatorKind::dsGlobal);
    e.setWithExpo(true);
    // The mantissa takes the global separator: 1234.5 is 1.2345 times 10 to the 3rd.
    e.setValue(1234.5L);
    EXPECT_EQ(e.text(), QStringLiteral("1,2345E+3"));
    e.setWithExpo(false);
    EXPECT_EQ(e.text(), QStringLiteral("1234,5"));
    // Setting a huge value does not switch the mode by itself. The refusal comes on the change
    // from exponent to plain notation, so the mode is turned on and then off again.
    e.setValue(1e30L);
    EXPECT_FALSE(e.WithExpo());
    e.setWithExpo(true);
    // A try block instead of EXPECT_THROW, because the message text is compared too. The failed
    // switch must also leave the exponent mode on.
    try {
        e.setWithExpo(false);
        ADD_FAILURE() << "no exception";
    } catch (const EZahlEditExpoError& f) {
        EXPECT_EQ(f.Message(),
                  QStringLiteral("Anzeige nur in Exponentenschreibweise möglich, Wert ist zu groß!"));
    }
    EXPECT_TRUE(e.WithExpo());
    // The look pass gives the exponent edit the global separator, negatives and no limit.
    QWidget form;
    auto* f = new TZahlEditExpo(&form);
    // The rules have to be registered before the pass below, which looks them up by the class of
    // the widget.
    ZahlEditLookRegelnRegistrieren();
    KomponenteSchriftAnpassen(f);
    EXPECT_EQ(LookRegelKlasse(f), QStringLiteral("TZahlEditExpo"));
    EXPECT_EQ(f->DecimalSeparatorKind(), TDecimalSeparatorKind::dsGlobal);
    EXPECT_EQ(f->NachKommaCount(), -1);
    EXPECT_TRUE(f->Negativ());
    // Typed text becomes the value when it is read; a bad text restores the previous value.
    e.show();
    e.clear();
    QTest::keyClicks(&e, QStringLiteral("2.5e-3"));
    EXPECT_EQ(e.text(), QStringLiteral("2,5E-3"));
    EXPECT_EQ(e.Value(), 2.5e-3L);
    e.setText(QStringLiteral("1,,2"));
    // Marks the text as changed by hand, so that the next Value() parses it. 1,,2 is no number, so
    // the call reports it, returns 0.0025 and rewrites the text.
    e.Change = true;
    EXPECT_EQ(e.Value(), 2.5e-3L);
    EXPECT_EQ(e.text(), QStringLiteral("2,5E-3"));
    EXPECT_TRUE(boxTexte().last().contains(QStringLiteral("Gleitkommawert")));
}

TEST_F(EditWidgets, ZeitEditTippenUndVerlassen) {
    QWidget form;
    auto* z = new TZeitEdit(&form);
    auto* anderes = new QLineEdit(&form);
    // The second field only serves as a place for the focus to go; it is moved down so that the
    // two do not overlap.
    anderes->move(0, 40);
    form.show();
    form.activateWindow();
    // Focus changes reach the widgets only in an active window, so the test stops here if
    // activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    z->setFocus();
    EXPECT_EQ(z->text(), QStringLiteral("00:00"));
    QTest::keyClicks(z, QStringLiteral("3"));
    EXPECT_EQ(z->text(), QStringLiteral("00:00")) << "3 cannot start the hours";
    // While typing, 29 hours get through, since a 2 may start the hours. The full range is checked
    // when the field is left.
    QTest::keyClicks(z, QStringLiteral("2900"));
    EXPECT_EQ(z->text(), QStringLiteral("29:00"));
    anderes->setFocus();
    // Lets work queued by the focus change run before the box and the returned focus are checked.
    QCoreApplication::processEvents();
    ASSERT_FALSE(dienste.boxen.empty());
    EXPECT_TRUE(dienste.boxen.back().text.endsWith(QStringLiteral("Gültiger Bereich 00:00 - 23:59")));
    EXPECT_TRUE(z->hasFocus()) << "the focus comes back";
    EXPECT_THROW(z->Zeit(), EConvertError);
    z->setWithBlank(true);
    z->Clear();
    EXPECT_TRUE(z->isBlank());
    // Remembers the count, because the box from 29:00 is still in the list.
    const size_t vorher = dienste.boxen.size();
    anderes->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(dienste.boxen.size(), vorher) << "the blank time passes";
    // The time is a fraction of a day: 0.75 times 24 hours is 18:00.
    z->setZeit(0.75);
    EXPECT_EQ(z->text(), QStringLiteral("18:00"));
    EXPECT_DOUBLE_EQ(z->Zeit(), 0.75);
}

TEST_F(EditWidgets, MonatsKalender) {
    TKXVCalendar k;
    TLocCalendar& g = *k.MonthGrid();
    // CellText takes the column first, and row 0 holds the day names. ShortDayNames starts with
    // Sunday at index 0, so Monday in column 0 is index 1.
    g.setCalendarDate(QDate(2023, 1, 15));
    EXPECT_EQ(g.CellText(6, 1), QStringLiteral("1")) << "Sunday the 1st, last column";
    EXPECT_EQ(g.CellText(0, 1), QString());
    EXPECT_EQ(g.CellText(0, 0), FormatKopie.ShortDayNames[1]) << "Monday first";
    g.setCalendarDate(QDate(2023, 5, 1));
    EXPECT_EQ(g.CellText(0, 1), QStringLiteral("1"));
    g.setCalendarDate(QDate(2024, 2, 29));
    // A day missing in the target month falls back to its last day: 29 February becomes 28 in
    // 2025, and 31 January becomes 28 February.
    g.NextYear();
    EXPECT_EQ(g.CalendarDate(), QDate(2025, 2, 28));
    g.setCalendarDate(QDate(2023, 1, 31));
    g.NextMonth();
    EXPECT_EQ(g.CalendarDate(), QDate(2023, 2, 28));
    g.setCalendarDate(QDate(2023, 4, 30));
    g.setDay(31);
    EXPECT_EQ(g.Day(), 30);
    QTest::keyClick(&g, Qt::Key_Right);
    EXPECT_EQ(g.CalendarDate(), QDate(2023, 4, 30)) << "keys stay in the month";
    // Up goes back one week, from 30 to 23 April, while Right would have led into May and was
    // ignored.
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(g.CalendarDate(), QDate(2023, 4, 23));
    g.setCalendarDate(QDate(2026, 12, 16));
    k.setMitKalenderwoche(true);
    EXPECT_EQ(k.TitelText(), QStringLiteral("Dez. 2026, 51. KW"));
    QKeyEvent seiteRunter(QEvent::KeyPress, Qt::Key_PageDown, Qt::ControlModifier);
    // Ctrl+PageDown adds a year, Tab adds a month across the year's end, and the first button
    // takes a year off.
    k.keyPressEvent(&seiteRunter);
    EXPECT_EQ(g.CalendarDate(), QDate(2027, 12, 16));
    QTest::keyClick(&k, Qt::Key_Tab);
    EXPECT_EQ(g.CalendarDate(), QDate(2028, 1, 16));
    QTest::mouseClick(k.FBtns[0], Qt::LeftButton);
    EXPECT_EQ(g.CalendarDate(), QDate(2027, 1, 16));
}

TEST_F(EditWidgets, DatumEditTastenTexteUndPopup) {
    TKXVDateEdit e;
    e.resize(120, 24);
    e.show();
    EXPECT_TRUE(e.Empty());
    EXPECT_EQ(e.Date(), 0);
    // An empty edit counts as valid, although its date is 0 just like that of an impossible text.
    EXPECT_NO_THROW(e.CheckValidDate());
    QTest::keyClick(&e, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(e.Date(), W(2026, 12, 17)) << "tomorrow of the program clock";
    QTest::keyClick(&e, Qt::Key_T);
    EXPECT_EQ(e.text(), QStringLiteral("16.12.2026"));
    e.setYearDigits(TYearDigits::dyTwo);
    e.setDate(W(2024, 3, 1));
    EXPECT_EQ(e.text(), QStringLiteral("01.03.24"));
    e.setDate(0);
    EXPECT_TRUE(e.Empty());
    e.setDate(KleinsterDatumsWert - 10);
    EXPECT_TRUE(e.Empty()) << "before the year 1";
    e.setYearDigits(TYearDigits::dyFour);
    e.setText(QStringLiteral("31022023"));
    // Date() gives 0 for 31 February as it does for an empty edit; CheckValidDate is what tells
    // the two apart.
    EXPECT_EQ(e.Date(), 0);
    EXPECT_THROW(e.CheckValidDate(), EConvertError);

    // The pop-up opens below the edit, above it at the bottom of the screen; Enter accepts.
    const QRect schirm = e.screen()->geometry();
    e.setDate(W(2024, 3, 5));
    e.move(schirm.left() + 100, schirm.top() + 100);
    e.DropDown();
    ASSERT_TRUE(e.PopupVisible());
    EXPECT_TRUE(e.isReadOnly());
    EXPECT_GT(e.Popup()->y(), e.mapToGlobal(QPoint(0, 0)).y());
    EXPECT_EQ(e.Popup()->Kalender()->MonthGrid()->CalendarDate(), QDate(2024, 3, 5));
    QTest::keyClick(e.Popup(), Qt::Key_Right);
    QTest::keyClick(e.Popup(), Qt::Key_Return);
    EXPECT_FALSE(e.PopupVisible());
    EXPECT_FALSE(e.isReadOnly());
    EXPECT_EQ(e.text(), QStringLiteral("06.03.2024"));
    // Only 30 pixels remain above the lower screen edge, too few for the pop-up below the edit.
    e.move(schirm.left() + 100, schirm.bottom() - 30);
    e.DropDown();
    EXPECT_LT(e.Popup()->y(), e.mapToGlobal(QPoint(0, 0)).y());
    QTest::keyClick(e.Popup(), Qt::Key_Right);
    QTest::keyClick(e.Popup(), Qt::Key_Escape);
    EXPECT_EQ(e.text(), QStringLiteral("06.03.2024")) << "Esc takes nothing";
    // The handler is asked before the picked date is written, and clearing ok keeps the old text.
    e.OnAcceptDate = [](QDate&, bool& ok) { ok = false; };
    e.DropDown();
    QTest::keyClick(e.Popup(), Qt::Key_Left);
    QTest::keyClick(e.Popup(), Qt::Key_Return);
    EXPECT_EQ(e.text(), QStringLiteral("06.03.2024")) << "a refused date changes nothing";
}

TEST_F(EditWidgets, DatumEditEnglischUndEinstellungsWechsel) {
    TKXVDateEdit e;
    e.setDate(W(2024, 3, 5));
    FormatKopieSetzen(EnglischeFormatEinstellungen());
    QEvent wechsel(QEvent::LocaleChange);
    // Replacing the format copy does not touch existing edits. The event makes this one rebuild
    // its text from the kept date, while an edit created later starts with the new format.
    QCoreApplication::sendEvent(&e, &wechsel);
    EXPECT_EQ(e.text(), QStringLiteral("05/03/2024")) << "the date stays, the separator follows";
    EXPECT_EQ(e.Date(), W(2024, 3, 5));
    TKXVDateEdit f;
    f.setDate(W(2024, 3, 5));
    EXPECT_EQ(f.text(), QStringLiteral("05/03/2024"));
    f.setButtonWidth(0);
    // The edit was never shown, so isVisible() would be false anyway; isVisibleTo tells whether
    // the button itself is hidden.
    EXPECT_FALSE(f.Button()->isVisibleTo(&f));
}

TEST_F(EditWidgets, DateTimeDlgKnoepfeSchritteUndDialoge) {
    TDateTimeDlg e;
    e.setButtons(btnCalendar | btnClock);
    e.resize(200, 24);
    e.show();
    // Two buttons of 24 pixels end at 197 in a width of 200, which leaves 3 pixels at the right.
    EXPECT_EQ(e.CalendarButton->geometry(), QRect(149, 0, 24, 21));
    EXPECT_EQ(e.ClockButton->geometry(), QRect(173, 0, 24, 21));
    EXPECT_FALSE(e.UpButton->isVisible());

    e.setButtons(btnCalendar | btnIncrement);
    e.IncrementScale = TIncrementScale::Month;
    QTest::keyClick(&e, Qt::Key_Down);
    EXPECT_EQ(boxTexte().value(0), QStringLiteral("Datum oder Zeit zuerst auswählen"));
    e.setText(QStringLiteral("31.01.2023"));
    // One month after 31.01. would be 31.02., so the step ends on the last day of February.
    QTest::mouseClick(e.UpButton, Qt::LeftButton);
    EXPECT_EQ(e.text(), QStringLiteral("28.02.2023"));
    e.setIncrementBy(40000);
    EXPECT_EQ(e.IncrementBy(), 1);
    EXPECT_EQ(boxTexte().last(), QStringLiteral("\"Erhöhung\" muss zwischen 0 und 32767 liegen"));

    // A right click on a step button opens the increment dialog.
    fuehren([](QDialog& d) {
        // The runner passes on whichever dialog opens, so the cast holds only while the next click
        // opens this one.
        auto& f = static_cast<TFormSetIncrement&>(d);
        f.CBIncrementScale->setCurrentIndex(int(TIncrementScale::Week));
        f.SEIncrementBy->setValue(32767);
        f.BtnClose->click();
    });
    QTest::mouseClick(e.UpButton, Qt::RightButton);
    EXPECT_EQ(e.IncrementScale, TIncrementScale::Week);
    EXPECT_EQ(e.IncrementBy(), 32767);

    // The date dialog starts at the text's date and writes the picked day back.
    e.setButtons(btnCalendar);
    e.setText(QStringLiteral("15.01.2023"));
    fuehren([](QDialog& d) {
        auto& f = static_cast<TFormCalendar&>(d);
        EXPECT_EQ(f.Calendar1->CalendarDate(), QDate(2023, 1, 15));
        // The month list counts from 0, so index 2 is March.
        f.CBMonth->setCurrentIndex(2);
        EXPECT_EQ(f.Calendar1->CalendarDate(), QDate(2023, 3, 15)) << "the day is kept";
        f.BtnSelect->click();
    });
    e.CalendarButton->click();
    EXPECT_EQ(e.text(), QStringLiteral("15.03.2023"));

    // The time dialog: spin carries, the hour check, the picked time written back.
    e.setButtons(btnClock);
    e.setText(QStringLiteral("Mittag"));
    fuehren([](QDialog& d) {
        auto& f = static_cast<TFormClock&>(d);
        // An hour of 24 is refused with a message; the next call then sets a valid time to go on
        // from.
        f.SetClkTime(24, 0, 0);
        f.SetClkTime(23, 59, 0);
        f.SEMin->setValue(10);
        EXPECT_EQ(f.SEHour->value(), 0) << "23:59 + 1 minute wraps";
        f.SetClkTime(7, 30, 0);
        f.BtnSelect->click();
    });
    e.ClockButton->click();
    // Several messages came up during one dialog, so the list is searched instead of looking at
    // the last entry.
    EXPECT_TRUE(boxTexte().contains(QStringLiteral("Mittag ist keine gültige Zeit")));
    EXPECT_TRUE(boxTexte().contains(QStringLiteral("Ungültige Stunde")));
    EXPECT_EQ(e.text(), QStringLiteral("07:30:00"));
}
