#pragma once
// The date-time edit: its text is a date, a time or both; buttons inside its right edge open
// the date and time dialogs and step the value by an increment whose dialog a right click on a
// step button opens.

#include "datumeditregeln.h"
#include "dialoglauf.h"

#include <QLineEdit>

class QComboBox;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;
class TKXVMonthGrid;

// The date dialog "Datum auswählen": year, month and a month grid.
class TFormCalendar : public TBasisDialog {
    Q_OBJECT
public:
    explicit TFormCalendar(QWidget* parent = nullptr);
    // Stores the selection and shows its date (today for 0 or less).
    void SetDateTime(TDateTime wert);
    TDateTime GetDateTime() const { return SelectedDateTime; }
    // Shows a date in the year, month and calendar controls.
    void UpdateDate(int jahr, int monat, int tag);
    TDateTime SelectedDateTime = 0;
    QSpinBox* SEYear;
    QComboBox* CBMonth;
    TKXVMonthGrid* Calendar1;
    QPushButton* BtnSelect;
    QPushButton* BtnCancel;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Waehlen();
};

// The time dialog "Zeit auswählen": an analogue clock and spin boxes for the digits.
class TFormClock : public TBasisDialog {
    Q_OBJECT
public:
    explicit TFormClock(QWidget* parent = nullptr);
    // Stores the value as clock time and selection and shows its digits.
    void SetClkDateTime(TDateTime wert);
    // The selection; without a date part today's date is added.
    TDateTime GetClkTime() const;
    // Sets the time; an hour above 23 (minute, second above 59) gives an error box.
    void SetClkTime(int stunde, int minute, int sekunde);
    TDateTime ClockTime = 0;
    TDateTime SelectedTime = 0;
    QWidget* PBClock;
    QSpinBox *SEHour, *SEDmin, *SEMin, *SEDsec, *SESec;
    QPushButton* BtnSelect;
    QPushButton* BtnCancel;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void SpinGeaendert();
    void Zeichnen();
    bool setzt_ = false;
};

// The increment dialog "Set Increment".
class TFormSetIncrement : public TBasisDialog {
    Q_OBJECT
public:
    explicit TFormSetIncrement(QWidget* parent = nullptr);
    void SetIncrementScale(TIncrementScale s);
    TIncrementScale GetIncrementScale() const;
    void SetIncrementBy(int n);
    int GetIncrementBy() const;
    QComboBox* CBIncrementScale;
    QSpinBox* SEIncrementBy;
    QPushButton* BtnClose;
};

class TDateTimeDlg : public QLineEdit {
    Q_OBJECT
public:
    explicit TDateTimeDlg(QWidget* parent = nullptr);

    // Shown buttons (`btnCalendar`, `btnClock`, `btnIncrement`).
    int Buttons() const { return knoepfe_; }
    void setButtons(int knoepfe);
    // Typing allowed (read-only otherwise).
    bool EnableEditor() const { return !isReadOnly(); }
    void setEnableEditor(bool an) { setReadOnly(!an); }
    TIncrementScale IncrementScale = TIncrementScale::Day;
    int IncrementBy() const { return inkrement_; }
    // 0..32767; other values give the warning and keep the old value.
    void setIncrementBy(int n);
    QToolButton *UpButton, *DownButton, *CalendarButton, *ClockButton;
    // Steps the value up or down by the increment.
    void Schritt(bool aufwaerts);
    // Opens the date, time and increment dialogs.
    void DatumDialog();
    void ZeitDialog();
    void IncrementDialog(bool zeigen);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Anordnen();
    int knoepfe_ = btnCalendar;
    int inkrement_ = 1;
};
