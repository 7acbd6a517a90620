#pragma once
// The month calendar: a painted 7 x 7 grid of day names and days (`TKXVMonthGrid`), its
// borderless variant that never takes the focus (`TLocCalendar`), and the panel with a title
// line and four navigation buttons around it (`TKXVCalendar`).

#include "datumsarithmetik.h"

#include <QColor>
#include <QDate>
#include <QWidget>
#include <array>

class QLabel;
class QToolButton;

class TKXVMonthGrid : public QWidget {
    Q_OBJECT
public:
    explicit TKXVMonthGrid(QWidget* parent = nullptr);

    // The shown and selected date; a change lays the month out and emits `OnChange`.
    QDate CalendarDate() const { return datum_; }
    void setCalendarDate(const QDate& d);
    int Day() const { return datum_.day(); }
    int Month() const { return datum_.month(); }
    int Year() const { return datum_.year(); }
    // Values below 1, unchanged values, months above 12 and days past the month are ignored.
    void setDay(int tag);
    void setMonth(int monat);
    void setYear(int jahr);
    void NextMonth() { setCalendarDate(NaechsterMonat(datum_)); }
    void PrevMonth() { setCalendarDate(VorigerMonat(datum_)); }
    void NextYear() { setCalendarDate(NaechstesJahr(datum_)); }
    void PrevYear() { setCalendarDate(VorigesJahr(datum_)); }
    // Lays the month out again.
    void UpdateCalendar();
    bool ReadOnly = false;
    TDayOfWeekName StartOfWeek() const { return wochenBeginn_; }
    void setStartOfWeek(TDayOfWeekName d);
    TDaysOfWeek Weekends() const { return wochenende_; }
    void setWeekends(TDaysOfWeek tage);
    QColor WeekendColor() const { return wochenendFarbe_; }
    void setWeekendColor(const QColor& c);
    bool UseCurrentDate() const { return heuteNutzen_; }
    void setUseCurrentDate(bool an);
    // The text of a cell (day name in row 0, day or empty below).
    QString CellText(int spalte, int zeile) const;
    // The cell under a client point (false outside the grid).
    bool MouseToCell(QPoint p, int& spalte, int& zeile) const;
    // The current cell.
    int Col() const { return spalte_; }
    int Row() const { return zeile_; }

signals:
    void OnChange();
    // A cell showing a day was released with the left button and no shift key.
    void TagGeklickt();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Draws a frame around today's cell (the borderless variant).
    virtual bool HeuteRahmen() const { return false; }

private:
    QRect ZellenRechteck(int spalte, int zeile) const;
    void DatumSetzen(const QDate& d);
    QDate datum_;
    int versatz_ = 0;
    int spalte_ = 0, zeile_ = 1;
    TDayOfWeekName wochenBeginn_ = TDayOfWeekName::Mon;
    TDaysOfWeek wochenende_ = WochentagBit(TDayOfWeekName::Sun);
    QColor wochenendFarbe_ = Qt::red;
    bool heuteNutzen_ = true;
};

// The borderless grid inside the calendar panel: never takes the focus, marks today.
class TLocCalendar : public TKXVMonthGrid {
    Q_OBJECT
public:
    explicit TLocCalendar(QWidget* parent = nullptr);

protected:
    bool HeuteRahmen() const override { return true; }
};

// The calendar panel: title line with year and month buttons above a `TLocCalendar`.
class TKXVCalendar : public QWidget {
    Q_OBJECT
public:
    explicit TKXVCalendar(QWidget* parent = nullptr);

    TLocCalendar* MonthGrid() const { return grid_; }
    // The title shows the calendar week.
    bool MitKalenderwoche() const { return mitKW_; }
    void setMitKalenderwoche(bool an);
    QString TitelText() const;
    std::array<QToolButton*, 4> FBtns{}; // previous year, previous month, next month, next year

    // Keys given to the panel: Tab, Page Up/Down move months (with Ctrl years), the rest goes
    // to the grid.
    void keyPressEvent(QKeyEvent* e) override;

signals:
    // A day was clicked.
    void CloseUp();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void TitelAktualisieren();
    TLocCalendar* grid_;
    QWidget* titel_;
    QLabel* titelLabel_;
    bool mitKW_ = false;
};
