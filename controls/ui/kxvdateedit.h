#pragma once
// The date edit: a masked line edit for day, month and year with a button at its right edge
// that drops down the month calendar in a pop-up.

#include "datumeditregeln.h"
#include "datumsarithmetik.h"

#include <QFrame>
#include <QLineEdit>
#include <functional>

class QToolButton;
class TKXVCalendar;

// The button's look: own glyph, calendar sign, drop-down arrow or three dots.
enum class TGlyphKind { gkCustom, gkDefault, gkDropDown, gkEllipsis };

// The pop-up that holds the calendar; Enter accepts, Esc and clicks outside close it.
class TKalendarPopupWindow : public QFrame {
    Q_OBJECT
public:
    explicit TKalendarPopupWindow(QWidget* editor);
    TKXVCalendar* Kalender() const { return kalender_; }

signals:
    // The pop-up closes; `annehmen` when the picked date is to be taken.
    void CloseUp(bool annehmen);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    TKXVCalendar* kalender_;
    bool geschlossen_ = false;
    friend class TKXVDateEdit;
};

class TKXVDateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TKXVDateEdit(QWidget* parent = nullptr);

    // The date: 0 for an empty or unreadable text; writing 0 or an invalid value empties it.
    TDateTime Date() const;
    void setDate(TDateTime wert);
    // Only '0', blanks, date separators and the blanks character.
    bool Empty() const;
    bool PopupVisible() const;
    // Reads the text; a text that is no date takes the focus and raises `EConvertError`.
    void CheckValidDate();
    // Recomputes format and mask, keeping the date.
    void UpdateMask();
    // The edit mask for the current settings.
    QString GetDateMask() const { return DatumEditMaske(jahrZiffern_, leerzeichen_); }
    TYearDigits YearDigits() const { return jahrZiffern_; }
    void setYearDigits(TYearDigits z);
    QChar BlanksChar() const { return leerzeichen_; }
    void setBlanksChar(QChar c);
    bool DirectInput() const { return direkt_; }
    void setDirectInput(bool an);
    bool EditReadOnly() const { return nurLesen_; }
    void setEditReadOnly(bool an);
    bool CheckOnExit = false;
    TPopupAlign PopupAlign = TPopupAlign::epaRight;
    bool MitKalenderwoche() const;
    void setMitKalenderwoche(bool an);
    TDayOfWeekName StartOfWeek() const;
    void setStartOfWeek(TDayOfWeekName d);
    TDaysOfWeek Weekends() const;
    void setWeekends(TDaysOfWeek tage);
    QColor WeekendColor() const;
    void setWeekendColor(const QColor& farbe);
    // Width of the button (shown only above 1 pixel), its hint and look.
    int ButtonWidth() const { return knopfBreite_; }
    void setButtonWidth(int breite);
    void setButtonHint(const QString& hinweis);
    TGlyphKind GlyphKind() const { return glyphe_; }
    void setGlyphKind(TGlyphKind art);
    // May change or refuse (`annehmen` false) a date picked in the calendar.
    std::function<void(QDate& datum, bool& annehmen)> OnAcceptDate;
    QToolButton* Button() const { return knopf_; }
    TKalendarPopupWindow* Popup() const { return popup_; }
    // Opens the pop-up, or closes an open one taking its date.
    void DropDown();
    // Closes the pop-up; `annehmen` takes the picked date.
    void PopupSchliessen(bool annehmen);

signals:
    // Before the pop-up opens or closes by the button.
    void OnButtonClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Changed regional settings: the mask is recomputed, the date kept.
    void changeEvent(QEvent* e) override;

private:
    void SchreibschutzAnwenden();
    TKalendarPopupWindow* popup_;
    QToolButton* knopf_;
    TYearDigits jahrZiffern_ = TYearDigits::dyDefault;
    QChar leerzeichen_ = u' ';
    bool direkt_ = true;
    bool nurLesen_ = false;
    int knopfBreite_ = 21;
    QChar trenner_; // the date separator the text was written with
    TGlyphKind glyphe_ = TGlyphKind::gkDefault;
};
