/*
 * Shows one month as a painted grid and lets mouse, keys and buttons move the selected date. The
 * grid holds a single date; changes to it pass through one private setter, which recomputes the
 * layout and then emits `OnChange`. The panel around the grid listens to that signal to rewrite
 * its title, and its four buttons and paging keys call the grid's navigation methods. Pressing the
 * mouse on a day selects it, and releasing it reports the click, which the panel passes on as
 * `CloseUp`. So the new date is already set when a listener hears of the click.
 */
#include "kxvcalendar.h"

#include "formatkopie.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

TKXVMonthGrid::TKXVMonthGrid(QWidget* parent) : QWidget(parent), datum_(Heute()) {
    setObjectName(QStringLiteral("MonthGrid"));
    setFocusPolicy(Qt::StrongFocus);
    UpdateCalendar();
}

// An invalid or unchanged date changes nothing and emits nothing, so a listener that sets the same
// date again starts no loop. The layout is redone before the signal, so that listeners already
// find the new cell in `Col()` and `Row()`.
void TKXVMonthGrid::DatumSetzen(const QDate& d) {
    if (!d.isValid() || d == datum_) return;
    datum_ = d;
    UpdateCalendar();
    emit OnChange();
}

void TKXVMonthGrid::setCalendarDate(const QDate& d) { DatumSetzen(d); }

// A rejected day leaves `heuteNutzen_` as it was; an accepted one clears it, because the date no
// longer follows today. `setMonth` and `setYear` do the same, while `setCalendarDate` does not
// touch the flag.
void TKXVMonthGrid::setDay(int tag) {
    if (tag < 1 || tag == datum_.day() || tag > TageImMonat(datum_.year(), datum_.month()))
        return;
    heuteNutzen_ = false;
    DatumSetzen(QDate(datum_.year(), datum_.month(), tag));
}

void TKXVMonthGrid::setMonth(int monat) {
    if (monat < 1 || monat > 12 || monat == datum_.month()) return;
    heuteNutzen_ = false;
    // The day is cut to the length of the new month: from 31 January, month 4 gives 30 April.
    // Without this the date would be invalid and `DatumSetzen` would ignore the change.
    DatumSetzen(QDate(datum_.year(), monat,
                      std::min(datum_.day(), TageImMonat(datum_.year(), monat))));
}

void TKXVMonthGrid::setYear(int jahr) {
    if (jahr < 1 || jahr > 9999 || jahr == datum_.year()) return;
    heuteNutzen_ = false;
    // Only 29 February can be cut here: from 29 February 2024, the year 2023 gives 28 February
    // 2023.
    DatumSetzen(QDate(jahr, datum_.month(), std::min(datum_.day(), TageImMonat(jahr, datum_.month()))));
}

void TKXVMonthGrid::UpdateCalendar() {
    // The offset has to be computed first, since the cell of the selected day is derived from it.
    // Both depend on the date and the first day of the week, so a change to either must come
    // through here.
    versatz_ = MonatsVersatz(datum_.year(), datum_.month(), wochenBeginn_);
    TagesZelle(versatz_, datum_.day(), spalte_, zeile_);
    update();
}

void TKXVMonthGrid::setStartOfWeek(TDayOfWeekName d) {
    wochenBeginn_ = d;
    UpdateCalendar();
}

void TKXVMonthGrid::setWeekends(TDaysOfWeek tage) {
    wochenende_ = tage;
    UpdateCalendar();
}

void TKXVMonthGrid::setWeekendColor(const QColor& c) {
    wochenendFarbe_ = c;
    update();
}

// Switching on jumps to today at once; switching off keeps the shown date.
void TKXVMonthGrid::setUseCurrentDate(bool an) {
    heuteNutzen_ = an;
    if (an) DatumSetzen(Heute());
}

QString TKXVMonthGrid::CellText(int spalte, int zeile) const {
    if (zeile == 0)
        return FormatKopie.ShortDayNames.value(int(SpaltenWochentag(spalte, wochenBeginn_)));
    // A result of 0 marks a cell before the first or after the last day of the month; its text
    // stays empty, and the mouse handlers recognise such cells by that.
    const int tag =
        MonatsZellenTag(versatz_, spalte, zeile, TageImMonat(datum_.year(), datum_.month()));
    return tag ? QString::number(tag) : QString();
}

QRect TKXVMonthGrid::ZellenRechteck(int spalte, int zeile) const {
    // Whole pixels only: a width of 187 gives columns of 26, which cover 182 pixels and leave 5 at
    // the right edge as plain background. `MouseToCell` must divide the same way, or clicks would
    // miss the painted cells.
    const int b = width() / 7, h = height() / 7;
    return {spalte * b, zeile * h, b, h};
}

bool TKXVMonthGrid::MouseToCell(QPoint p, int& spalte, int& zeile) const {
    const int b = width() / 7, h = height() / 7;
    // A grid smaller than 7 pixels would cause a division by zero. Negative points are refused
    // because -5 / 26 is 0 and would count as the first column. On this path `spalte` and `zeile`
    // stay unset, so callers must test the result before using them.
    if (b <= 0 || h <= 0 || p.x() < 0 || p.y() < 0) return false;
    spalte = p.x() / b;
    zeile = p.y() / h;
    // Points in the leftover strip end up here: at a width of 187, x = 184 gives column 7 and
    // therefore false.
    return spalte < 7 && zeile < 7;
}

void TKXVMonthGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Base));
    // Read once per painting, so that all cells are compared with the same day even around
    // midnight.
    const QDate heute = Heute();
    for (int z = 0; z < 7; ++z)
        for (int s = 0; s < 7; ++s) {
            const QRect r = ZellenRechteck(s, z);
            const bool gewaehlt = z == zeile_ && s == spalte_;
            QColor text = pal.color(QPalette::Text);
            if (z == 0) {
                p.fillRect(r, pal.color(QPalette::Button));
            } else if (gewaehlt) {
                p.fillRect(r, pal.color(QPalette::Highlight));
                text = pal.color(QPalette::HighlightedText);
            }
            // Row 0 is included, so the weekend's day names are coloured too. The selected cell
            // keeps its highlight text colour, which has to stand out from the highlight fill.
            if (!gewaehlt && (wochenende_ & WochentagBit(SpaltenWochentag(s, wochenBeginn_))))
                text = wochenendFarbe_;
            const QString t = CellText(s, z);
            // The cell text is compared with today's day number, which is only meaningful while
            // the current month is shown. The frame is drawn after the fill, which would otherwise
            // cover it; dark upper left and light lower right edges make the cell look sunken.
            if (HeuteRahmen() && z > 0 && heute.year() == datum_.year() &&
                heute.month() == datum_.month() && t == QString::number(heute.day())) {
                p.setPen(pal.color(QPalette::Dark));
                p.drawLine(r.topLeft(), r.topRight());
                p.drawLine(r.topLeft(), r.bottomLeft());
                p.setPen(pal.color(QPalette::Light));
                p.drawLine(r.bottomLeft(), r.bottomRight());
                p.drawLine(r.topRight(), r.bottomRight());
            }
            p.setPen(text);
            p.drawText(r, Qt::AlignCenter, t);
        }
}

void TKXVMonthGrid::mousePressEvent(QMouseEvent* e) {
    int s, z;
    if (ReadOnly || !MouseToCell(e->position().toPoint(), s, z)) return;
    const QString t = CellText(s, z);
    if (z > 0 && !t.isEmpty()) setDay(t.toInt());
}

// The cell under the release only decides whether the click is reported; the date is the one set
// by the press. With Shift held a day can be selected without the report that closes a pop-up.
void TKXVMonthGrid::mouseReleaseEvent(QMouseEvent* e) {
    int s, z;
    if (e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier) &&
        MouseToCell(e->position().toPoint(), s, z) && z > 0 && !CellText(s, z).isEmpty())
        emit TagGeklickt();
}

void TKXVMonthGrid::keyPressEvent(QKeyEvent* e) {
    const bool ziffernblock = e->modifiers() & Qt::KeypadModifier;
    int schritt = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        schritt = -1;
        break;
    case Qt::Key_Right:
        schritt = 1;
        break;
    case Qt::Key_Up:
        schritt = -7;
        break;
    case Qt::Key_Down:
        schritt = 7;
        break;
    case Qt::Key_Minus:
        // Plus and minus count only on the numeric keypad; from the main keys the step stays 0 and
        // the key goes to the base class.
        schritt = ziffernblock ? -1 : 0;
        break;
    case Qt::Key_Plus:
        schritt = ziffernblock ? 1 : 0;
        break;
    case Qt::Key_T:
        setCalendarDate(Heute());
        return;
    default:
        return QWidget::keyPressEvent(e);
    }
    if (schritt == 0) return QWidget::keyPressEvent(e);
    // Only within the month.
    const int tag = datum_.day() + schritt;
    // Steps that leave the month are dropped, not carried over: Up on day 5 gives -2 and Down on
    // day 28 gives 35, and the date stays.
    if (tag >= 1 && tag <= TageImMonat(datum_.year(), datum_.month())) setDay(tag);
}

// Takes back the focus policy set by the base constructor; keys reach this grid through the panel.
// The date stays the current day that the base class started with.
TLocCalendar::TLocCalendar(QWidget* parent) : TKXVMonthGrid(parent) {
    setObjectName(QStringLiteral("LocCalendar"));
    setFocusPolicy(Qt::NoFocus);
    setUseCurrentDate(false);
}

TKXVCalendar::TKXVCalendar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("KXVCalendar"));
    resize(187, 124);
    setFocusPolicy(Qt::StrongFocus);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    // The title line has no layout of its own: its buttons and label are placed by `resizeEvent`.
    titel_ = new QWidget(this);
    titel_->setObjectName(QStringLiteral("TitelPanel"));
    titel_->setFixedHeight(18);
    lay->addWidget(titel_);
    grid_ = new TLocCalendar(this);
    lay->addWidget(grid_, 1);
    static const char* const namen[4] = {"BtnPrevYear", "BtnPrevMonth", "BtnNextMonth",
                                         "BtnNextYear"};
    static const char* const texte[4] = {"«", "‹", "›", "»"};
    static const char* const hinweise[4] = {"Vorhergehendes Jahr", "Vorhergehender Monat",
                                            "Nächster Monat", "Nächstes Jahr"};
    // The index ties everything together: names, texts, hints, the connections below and the
    // positions in `resizeEvent` all rely on the order year back, month back, month on, year on.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(titel_);
        b->setObjectName(QString::fromLatin1(namen[i]));
        b->setText(QString::fromUtf8(texte[i]));
        b->setToolTip(QString::fromUtf8(hinweise[i]));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->resize(14, 14);
        FBtns[size_t(i)] = b;
    }
    connect(FBtns[0], &QToolButton::clicked, grid_, &TKXVMonthGrid::PrevYear);
    connect(FBtns[1], &QToolButton::clicked, grid_, &TKXVMonthGrid::PrevMonth);
    connect(FBtns[2], &QToolButton::clicked, grid_, &TKXVMonthGrid::NextMonth);
    connect(FBtns[3], &QToolButton::clicked, grid_, &TKXVMonthGrid::NextYear);
    titelLabel_ = new QLabel(titel_);
    titelLabel_->setObjectName(QStringLiteral("TitleLabel"));
    titelLabel_->setAlignment(Qt::AlignCenter);
    // A label has no signal for a double click, so the panel watches its events.
    titelLabel_->installEventFilter(this);
    connect(grid_, &TKXVMonthGrid::OnChange, this, &TKXVCalendar::TitelAktualisieren);
    connect(grid_, &TKXVMonthGrid::TagGeklickt, this, &TKXVCalendar::CloseUp);
    // The grid got its date in its own constructor, before `OnChange` was connected, so the first
    // title must be set by hand.
    TitelAktualisieren();
}

void TKXVCalendar::setMitKalenderwoche(bool an) {
    mitKW_ = an;
    TitelAktualisieren();
}

QString TKXVCalendar::TitelText() const { return titelLabel_->text(); }

void TKXVCalendar::TitelAktualisieren() {
    titelLabel_->setText(KalenderTitel(grid_->CalendarDate(), mitKW_));
}

void TKXVCalendar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int w = width();
    FBtns[0]->move(-1, -1);
    FBtns[1]->move(12, -1);
    FBtns[2]->move(w - 26, -1);
    FBtns[3]->move(w - 13, -1);
    // The label keeps 29 pixels free on each side for the buttons: a width of 187 leaves 129.
    // Below 58 the width is held at 0 instead of going negative.
    titelLabel_->setGeometry(29, 1, std::max(0, w - 58), 14);
}

bool TKXVCalendar::eventFilter(QObject* o, QEvent* e) {
    if (o == titelLabel_ && e->type() == QEvent::MouseButtonDblClick)
        grid_->setCalendarDate(Heute());
    return QWidget::eventFilter(o, e);
}

bool TKXVCalendar::event(QEvent* e) {
    // Tab and Shift+Tab page through the months instead of moving the focus.
    if (e->type() == QEvent::KeyPress) {
        // `QWidget::event` would use Tab for a focus change before `keyPressEvent` sees it, so
        // both Tab keys are handed over here and reported as handled.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::event(e);
}

void TKXVCalendar::keyPressEvent(QKeyEvent* e) {
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Tab:
        return grid_->NextMonth();
    case Qt::Key_Backtab:
        return grid_->PrevMonth();
    case Qt::Key_PageUp:
        return ctrl ? grid_->PrevYear() : grid_->PrevMonth();
    case Qt::Key_PageDown:
        return ctrl ? grid_->NextYear() : grid_->NextMonth();
    default:
        QKeyEvent kopie(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat());
        QCoreApplication::sendEvent(grid_, &kopie);
    }
}
