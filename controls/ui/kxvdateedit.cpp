/*
 * A masked text field for a date, with a button that opens a calendar in a pop-up. The text itself
 * is the only store of the date: reading parses it and writing formats it anew. Opening copies the
 * field's date into the calendar; Enter, Esc, a clicked day or a click outside all end in
 * `PopupSchliessen`, which writes the calendar's date back if it is accepted. The flag
 * `geschlossen_`, shared by field and pop-up, makes sure that one closing is handled only once.
 * Whenever separator, year digits or blanks character change, the mask is rebuilt around the date.
 */
#include "kxvdateedit.h"

#include "datumtext.h"
#include "formatkopie.h"
#include "konvertierung.h"
#include "kxvcalendar.h"
#include "meldung.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TKalendarPopupWindow::TKalendarPopupWindow(QWidget* editor)
    : QFrame(editor, Qt::Popup | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("KalendarPopup"));
    setFrameShape(QFrame::Box);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(1, 1, 1, 1);
    kalender_ = new TKXVCalendar(this);
    lay->addWidget(kalender_);
    // The calendar's own size of 187 x 124 plus the layout margin of one pixel on each side.
    resize(187 + 2, 124 + 2);
    // A clicked day counts as accepted, just like Enter.
    connect(kalender_, &TKXVCalendar::CloseUp, this, [this] { emit CloseUp(true); });
}

void TKalendarPopupWindow::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return emit CloseUp(true);
    case Qt::Key_Escape:
        return emit CloseUp(false);
    default:
        kalender_->keyPressEvent(e);
    }
}

// `PopupSchliessen` sets `geschlossen_` before it hides the window, so the signal goes out only
// when the window was hidden in some other way.
void TKalendarPopupWindow::hideEvent(QHideEvent* e) {
    QFrame::hideEvent(e);
    // A click outside closes the pop-up without taking the date.
    if (!geschlossen_) emit CloseUp(false);
}

TKXVDateEdit::TKXVDateEdit(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("KXVDateEdit"));
    knopf_ = new QToolButton(this);
    knopf_->setObjectName(QStringLiteral("DateEditButton"));
    knopf_->setText(QStringLiteral("▦"));
    knopf_->setCursor(Qt::ArrowCursor);
    knopf_->setFocusPolicy(Qt::NoFocus);
    popup_ = new TKalendarPopupWindow(this);
    connect(knopf_, &QToolButton::clicked, this, &TKXVDateEdit::DropDown);
    connect(popup_, &TKalendarPopupWindow::CloseUp, this, &TKXVDateEdit::PopupSchliessen);
    UpdateMask();
}

// Returns 0 for empty and for unreadable text alike; `CheckValidDate` tells the two apart by
// throwing.
TDateTime TKXVDateEdit::Date() const {
    if (Empty()) return 0;
    TDateTime wert = 0;
    return DatumEditLesen(text(), wert) ? wert : 0;
}

void TKXVDateEdit::setDate(TDateTime wert) {
    const TDateTime vorher = Date();
    if (!DatumswertGueltig(wert)) wert = 0;
    setText(DatumEditText(wert, jahrZiffern_));
    // `setText` clears the modified flag, so it is set afterwards. It tells whether the date
    // changed, not the text: writing the same date again leaves it false.
    setModified(Date() != vorher);
}

// With an input mask `text()` drops the blanks, while `displayText()` keeps them; that is why the
// blanks character is passed along.
bool TKXVDateEdit::Empty() const { return DatumEditLeer(displayText(), leerzeichen_); }

bool TKXVDateEdit::PopupVisible() const { return popup_->isVisible(); }

void TKXVDateEdit::CheckValidDate() {
    if (Empty()) return;
    TDateTime wert = 0;
    if (!DatumEditLesen(text(), wert)) {
        // The focus is taken back before the throw, and only where the edit can receive it.
        if (isEnabled() && isVisible()) setFocus();
        throw EConvertError(DatumFehlerText(text()));
    }
    // Writes the date back so that the text takes the standard form.
    setDate(wert);
}

void TKXVDateEdit::UpdateMask() {
    const QChar t = FormatKopie.DateSeparator;
    // The text was written with the separator of its time: read it with that one.
    TDateTime wert = 0;
    if (!Empty() && !DatumEditLesen(QString(text()).replace(trenner_, t), wert)) wert = 0;
    // Only now may the new separator be stored: the line above still needs the old one. With
    // "31.12.2024" and a change to a slash, the text is read as "31/12/2024".
    trenner_ = t;
    // In a Qt mask, 0 allows a digit without requiring one, so the field can also stay empty.
    QString maske = QStringLiteral("00") + t + QStringLiteral("00") + t +
                    (jahrZiffern_ == TYearDigits::dyTwo ? QStringLiteral("00")
                                                         : QStringLiteral("0000"));
    // The separator is a literal of the mask even where it is one of the mask's own letters.
    if (QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}").contains(t))
        maske.replace(t, QStringLiteral("\\") + t);
    // The character after the semicolon is the one Qt shows at unfilled places.
    const QString voll = maske + u';' + leerzeichen_;
    if (inputMask() != voll) {
        setInputMask(QString());
        setInputMask(voll);
    }
    // A new mask rearranges the old text, so the date read at the top is written back. Text that
    // could not be read leaves the field empty.
    setDate(wert);
}

void TKXVDateEdit::setYearDigits(TYearDigits z) {
    if (z == jahrZiffern_) return;
    const TDateTime wert = Date();
    jahrZiffern_ = z;
    // The old text still has the former year length. It is cleared so that `UpdateMask` does not
    // read it by the new rules; the date saved above is then written back.
    setText(QString());
    UpdateMask();
    setDate(wert);
}

void TKXVDateEdit::setBlanksChar(QChar c) {
    // Control characters cannot be shown as a placeholder and become a space.
    if (c.unicode() < 32) c = u' ';
    if (c == leerzeichen_) return;
    // The date must be read before the character changes, because `Empty()` judges the shown text
    // by the current blanks character.
    const TDateTime wert = Date();
    leerzeichen_ = c;
    UpdateMask();
    setDate(wert);
}

void TKXVDateEdit::setDirectInput(bool an) {
    direkt_ = an;
    SchreibschutzAnwenden();
}

void TKXVDateEdit::setEditReadOnly(bool an) {
    nurLesen_ = an;
    SchreibschutzAnwenden();
}

// Typing is blocked by any of three states. As the pop-up's visibility is one of them, this must
// run after each showing or hiding, not before.
void TKXVDateEdit::SchreibschutzAnwenden() {
    setReadOnly(nurLesen_ || !direkt_ || PopupVisible());
}

// These settings are kept only in the pop-up's calendar; the edit holds no copy that could differ.
bool TKXVDateEdit::MitKalenderwoche() const { return popup_->Kalender()->MitKalenderwoche(); }
void TKXVDateEdit::setMitKalenderwoche(bool an) { popup_->Kalender()->setMitKalenderwoche(an); }
TDayOfWeekName TKXVDateEdit::StartOfWeek() const {
    return popup_->Kalender()->MonthGrid()->StartOfWeek();
}
void TKXVDateEdit::setStartOfWeek(TDayOfWeekName d) {
    popup_->Kalender()->MonthGrid()->setStartOfWeek(d);
}

TDaysOfWeek TKXVDateEdit::Weekends() const {
    return popup_->Kalender()->MonthGrid()->Weekends();
}
void TKXVDateEdit::setWeekends(TDaysOfWeek tage) {
    popup_->Kalender()->MonthGrid()->setWeekends(tage);
}
QColor TKXVDateEdit::WeekendColor() const {
    return popup_->Kalender()->MonthGrid()->WeekendColor();
}
void TKXVDateEdit::setWeekendColor(const QColor& farbe) {
    popup_->Kalender()->MonthGrid()->setWeekendColor(farbe);
}

void TKXVDateEdit::setButtonWidth(int breite) {
    knopfBreite_ = std::max(0, breite);
    // A width of 0 or 1 hides the button; negative values have become 0.
    knopf_->setVisible(knopfBreite_ > 1);
    // Without an event only the button and the text margin are laid out again; the base class is
    // not called.
    resizeEvent(nullptr);
}

void TKXVDateEdit::setButtonHint(const QString& hinweis) { knopf_->setToolTip(hinweis.trimmed()); }

void TKXVDateEdit::setGlyphKind(TGlyphKind art) {
    glyphe_ = art;
    switch (art) {
    case TGlyphKind::gkDropDown:
        knopf_->setText(QStringLiteral("▾"));
        // Only the arrow brings its own width. The other kinds keep the width in force, even one
        // set here earlier.
        knopfBreite_ = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1;
        break;
    case TGlyphKind::gkEllipsis:
        knopf_->setText(QStringLiteral("…"));
        break;
    case TGlyphKind::gkDefault:
        knopf_->setText(QStringLiteral("▦"));
        break;
    case TGlyphKind::gkCustom:
        // The text stays as it is, so a caller can set its own look through `Button()`.
        break;
    }
    resizeEvent(nullptr);
}

void TKXVDateEdit::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::LocaleChange) UpdateMask();
}

void TKXVDateEdit::DropDown() {
    // Emitted before the checks, so a handler can still change the read-only state for this very
    // click.
    emit OnButtonClick();
    if (PopupVisible()) return PopupSchliessen(true);
    // Only `nurLesen_` prevents opening. With direct input switched off the calendar still opens
    // and is then the way to enter a date.
    if (nurLesen_) return;
    QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect feld(mapToGlobal(QPoint(0, 0)), size());
    const QPoint ort = PopupPosition(feld, popup_->size(), schirm ? schirm->geometry() : QRect(),
                                     PopupAlign);
    setFocus();
    const TDateTime wert = Date();
    // An empty or unreadable field starts the calendar at today.
    popup_->Kalender()->MonthGrid()->setCalendarDate(wert == 0 ? Heute() : WertDatum(wert));
    // Must be cleared before showing, or `PopupSchliessen` would take the pop-up for closed and
    // return at once.
    popup_->geschlossen_ = false;
    popup_->move(ort);
    popup_->show();
    SchreibschutzAnwenden();
}

void TKXVDateEdit::PopupSchliessen(bool annehmen) {
    if (popup_->geschlossen_) return;
    // Set before `hide()`: its `hideEvent` would otherwise emit `CloseUp(false)` and enter this
    // method a second time.
    popup_->geschlossen_ = true;
    QDate datum = popup_->Kalender()->MonthGrid()->CalendarDate();
    popup_->hide();
    SchreibschutzAnwenden();
    setFocus();
    if (!annehmen || nurLesen_) return;
    bool ok = true;
    // The handler gets the date by reference and may replace it; the changed date is the one
    // written below.
    if (OnAcceptDate) OnAcceptDate(datum, ok);
    if (!ok) return;
    setDate(DatumZeitInWert(datum));
    if (hasFocus()) selectAll();
}

void TKXVDateEdit::keyPressEvent(QKeyEvent* e) {
    // Keys on the numeric keypad carry a modifier of their own. It is removed here so that they
    // count as unmodified, and remembered separately for plus and minus.
    const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
    const bool ziffernblock = e->modifiers() & Qt::KeypadModifier;
    if (e->key() == Qt::Key_Down && mod == Qt::AltModifier && knopf_->isVisible())
        return DropDown();
    if (mod == Qt::NoModifier && direkt_ && !nurLesen_) {
        const TDateTime wert = Date();
        // An empty field counts from today, so plus on the keypad gives tomorrow and minus
        // yesterday.
        const TDateTime basis = wert == 0 ? DatumZeitInWert(Heute()) : wert;
        if (e->key() == Qt::Key_Plus || e->key() == Qt::Key_Minus) {
            if (ziffernblock) {
                setDate(basis + (e->key() == Qt::Key_Plus ? 1 : -1));
                selectAll();
            }
            return; // a typed sign is swallowed
        }
        if (e->key() == Qt::Key_T) {
            setDate(DatumZeitInWert(Heute()));
            selectAll();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TKXVDateEdit::resizeEvent(QResizeEvent* e) {
    if (e) QLineEdit::resizeEvent(e);
    const int b = knopfBreite_ > 1 ? knopfBreite_ : 0;
    // With a button width of 21, a field 120 wide puts the button at x = 97 and leaves 2 pixels at
    // the right; the text margin of 23 keeps the text from running under it.
    knopf_->setGeometry(width() - b - 2, 2, b, std::max(0, height() - 4));
    setTextMargins(0, 0, b + 2, 0);
}

void TKXVDateEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Opening the pop-up can take the focus away too; half-typed text must not raise a message
    // then.
    if (CheckOnExit && !PopupVisible()) {
        // Qt's event handling does not support exceptions passing through it, so the error has to
        // be caught here.
        try {
            CheckValidDate();
        } catch (const EConvertError& fehler) {
            MeldungImmer(fehler.Message(), 1); // the edit has taken the focus back
        }
    }
}
