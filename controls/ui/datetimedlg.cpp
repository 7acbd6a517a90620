/*
 * Builds a date-time edit and its dialogs for date, time and increment. The edit holds its value
 * only as text: a step or a dialog parses that text, and the result is written back as new text.
 * The date and time dialogs are created for each use, loaded from the text, run through DialogLauf
 * and then asked for their selection. They preserve the part they don't edit. Values are TDateTime
 * numbers, with days in the whole part and the time as a fraction of a day.
 */
#include "datetimedlg.h"

#include "datumsarithmetik.h"
#include "datumtext.h"
#include "formatkopie.h"
#include "konvertierung.h"
#include "kxvcalendar.h"
#include "meldung.h"
#include "stringtabelle.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>
#include <memory>

namespace {

QSpinBox* Spin(QWidget* eltern, const char* name, int min, int max) {
    auto* s = new QSpinBox(eltern);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(min, max);
    return s;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), eltern);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Drops the sign as well as the days: 2.25 and -2.25 both give 0.25, which is 06:00.
TDateTime Zeitanteil(TDateTime wert) { return std::fabs(wert - std::trunc(wert)); }

} // namespace

// ---------------------------------------------------------------------------------------------

TFormCalendar::TFormCalendar(QWidget* parent) : TBasisDialog(parent) {
    setObjectName(QStringLiteral("FormCalendar"));
    setWindowTitle(StringTabellenText("Datum auswählen"));
    auto* lay = new QGridLayout(this);
    SEYear = Spin(this, "SEYear", -5000, 5000);
    CBMonth = new QComboBox(this);
    CBMonth->setObjectName(QStringLiteral("CBMonth"));
    CBMonth->addItems(FormatKopie.LongMonthNames);
    Calendar1 = new TKXVMonthGrid(this);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setStartOfWeek(TDayOfWeekName::Sun);
    Calendar1->setMinimumSize(220, 140);
    Calendar1->installEventFilter(this);
    BtnSelect = Knopf(this, "BtnSelect", "Datum auswählen");
    BtnCancel = Knopf(this, "BtnCancel", "Abbrechen");
    BtnSelect->setDefault(true);
    lay->addWidget(SEYear, 0, 0);
    lay->addWidget(CBMonth, 0, 1);
    lay->addWidget(Calendar1, 1, 0, 1, 2);
    lay->addWidget(BtnSelect, 2, 0);
    lay->addWidget(BtnCancel, 2, 1);
    // The day comes from the grid, as it has no control of its own. UpdateDate cuts it to the
    // month's length: 31 January changed to April shows 30 April, and going on to May stays on the
    // 30th.
    auto anzeigen = [this] {
        const QDate d = Calendar1->CalendarDate();
        UpdateDate(SEYear->value(), CBMonth->currentIndex() + 1, d.day());
    };
    connect(SEYear, &QSpinBox::valueChanged, this, anzeigen);
    connect(CBMonth, &QComboBox::currentIndexChanged, this, anzeigen);
    connect(BtnSelect, &QPushButton::clicked, this, &TFormCalendar::Waehlen);
    connect(BtnCancel, &QPushButton::clicked, this, &TFormCalendar::reject);
    // Needs all controls in place, because UpdateDate writes to them. They show today while
    // SelectedDateTime stays 0, which DatumDialog takes as nothing chosen.
    SetDateTime(0);
}

void TFormCalendar::SetDateTime(TDateTime wert) {
    SelectedDateTime = wert;
    const QDate d = wert > 0 ? WertDatum(wert) : Heute();
    if (d.isValid()) UpdateDate(d.year(), d.month(), d.day());
}

void TFormCalendar::UpdateDate(int jahr, int monat, int tag) {
    // Years the grid cannot show (before 1, after 9999) leave it as it is.
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12) return;
    // Without the blockers the new year would fire the lambda above and enter UpdateDate again
    // while the month is still the old one.
    const QSignalBlocker a(SEYear), b(CBMonth);
    SEYear->setValue(jahr);
    CBMonth->setCurrentIndex(monat - 1);
    Calendar1->setCalendarDate(QDate(jahr, monat, std::min(tag, TageImMonat(jahr, monat))));
}

void TFormCalendar::Waehlen() {
    // Keeps the time of the loaded value: 45000.75 with the next day chosen becomes 45001.75,
    // still 18:00.
    SelectedDateTime = DatumZeitInWert(Calendar1->CalendarDate()) + Zeitanteil(SelectedDateTime);
    accept();
}

bool TFormCalendar::eventFilter(QObject* o, QEvent* e) {
    if (o == Calendar1 && e->type() == QEvent::MouseButtonDblClick) {
        // A double click in the grid counts as pressing BtnSelect. Returning true keeps the event
        // from the grid itself.
        Waehlen();
        return true;
    }
    return TBasisDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------

TFormClock::TFormClock(QWidget* parent) : TBasisDialog(parent) {
    setObjectName(QStringLiteral("FormClock"));
    setWindowTitle(StringTabellenText("Zeit auswählen"));
    auto* lay = new QGridLayout(this);
    PBClock = new QWidget(this);
    PBClock->setObjectName(QStringLiteral("PBClock"));
    PBClock->setMinimumSize(120, 120);
    PBClock->installEventFilter(this);
    // Each maximum is one above the largest valid digit, so that an arrow press can go past it: 9
    // minutes step to 10, and SpinGeaendert hands that to UhrUebertrag for the carry.
    SEHour = Spin(this, "SEHour", 0, 24);
    SEDmin = Spin(this, "SEDmin", 0, 6);
    SEMin = Spin(this, "SEMin", 0, 10);
    SEDsec = Spin(this, "SEDsec", 0, 6);
    SESec = Spin(this, "SESec", 0, 10);
    auto* zeile = new QHBoxLayout;
    for (QSpinBox* s : {SEHour, SEDmin, SEMin, SEDsec, SESec}) {
        s->findChild<QLineEdit*>()->setReadOnly(true); // arrows only
        zeile->addWidget(s);
        connect(s, &QSpinBox::valueChanged, this, &TFormClock::SpinGeaendert);
    }
    BtnSelect = Knopf(this, "BtnSelect", "&Zeitauswahl");
    BtnCancel = Knopf(this, "BtnCancel", "Abbrechen");
    lay->addWidget(PBClock, 0, 0, 1, 2);
    lay->addLayout(zeile, 1, 0, 1, 2);
    lay->addWidget(BtnSelect, 2, 0);
    lay->addWidget(BtnCancel, 2, 1);
    // The spin boxes change only ClockTime. This button copies it to SelectedTime, so after a
    // cancel GetClkTime still works from the value loaded before.
    connect(BtnSelect, &QPushButton::clicked, this, [this] {
        SelectedTime = ClockTime;
        accept();
    });
    connect(BtnCancel, &QPushButton::clicked, this, &TFormClock::reject);
}

void TFormClock::SetClkDateTime(TDateTime wert) {
    ClockTime = SelectedTime = wert;
    const QTime t = WertInDatumZeit(wert).time();
    // Both values are already stored here; an invalid time only leaves the digits and the drawing
    // as they were.
    if (!t.isValid()) return;
    // Every setValue that changes a digit fires SpinGeaendert. Without the flag it would compute
    // ClockTime from a mix of new and old digits.
    setzt_ = true;
    SEHour->setValue(t.hour());
    SEDmin->setValue(t.minute() / 10);
    SEMin->setValue(t.minute() % 10);
    SEDsec->setValue(t.second() / 10);
    SESec->setValue(t.second() % 10);
    setzt_ = false;
    PBClock->update();
}

TDateTime TFormClock::GetClkTime() const {
    // A whole part of 0 means a time without a date: 0.5 becomes noon today.
    if (std::trunc(SelectedTime) == 0) return DatumZeitInWert(Heute()) + SelectedTime;
    return SelectedTime;
}

void TFormClock::SetClkTime(int stunde, int minute, int sekunde) {
    const QString fehler = UhrzeitFehler(stunde, minute, sekunde);
    if (!fehler.isEmpty()) {
        MeldungImmer(fehler, 1);
        return;
    }
    // Keeps the date and replaces the time: 14:15:30 is 51330 seconds, or about 0.5941 of a day.
    // SetClkDateTime makes the result the selection too, without BtnSelect.
    SetClkDateTime(std::trunc(ClockTime) + (stunde * 3600 + minute * 60 + sekunde) / 86400.0);
}

void TFormClock::SpinGeaendert() {
    if (setzt_) return;
    int h = SEHour->value(), dm = SEDmin->value(), m = SEMin->value(), ds = SEDsec->value(),
        s = SESec->value();
    // Works on all five digits at once, since a carry can run from the seconds up to the hour. The
    // results are written back under setzt_, or each setValue would start this method again.
    UhrUebertrag(h, dm, m, ds, s);
    setzt_ = true;
    SEHour->setValue(h);
    SEDmin->setValue(dm);
    SEMin->setValue(m);
    SEDsec->setValue(ds);
    SESec->setValue(s);
    setzt_ = false;
    // The tens and units are joined again: the digits 6, 3, 0, 0, 0 give 23400 seconds, about
    // 0.2708 of a day. The date part stays.
    ClockTime = std::trunc(ClockTime) + (h * 3600 + (dm * 10 + m) * 60 + ds * 10 + s) / 86400.0;
    PBClock->update();
}

bool TFormClock::eventFilter(QObject* o, QEvent* e) {
    if (o == PBClock && e->type() == QEvent::Paint) {
        // PBClock is a plain widget, so its face is drawn from here. A QPainter may work on a
        // widget only during its paint event, so other methods must call PBClock->update() and not
        // Zeichnen. Returning true skips the widget's own painting.
        Zeichnen();
        return true;
    }
    return TBasisDialog::eventFilter(o, e);
}

void TFormClock::Zeichnen() {
    QPainter p(PBClock);
    const QPalette& pal = palette();
    const QPoint mitte(PBClock->width() / 2, PBClock->height() / 2);
    int radius = std::min(mitte.x(), mitte.y());
    // Reserves a rim for the hour marks. At 120 by 120 pixels the half size is 60, so marke is 7
    // and the radius for the hands drops to 51; the face then reaches 58 and the marks are centred
    // at 54.
    const int marke = radius < 48 ? 6 : radius / 8;
    radius -= marke + 2;
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(pal.color(QPalette::Button));
    p.setPen(Qt::NoPen);
    p.drawEllipse(mitte, radius + marke, radius + marke);
    for (int i = 0; i < 12; ++i) {
        const QPoint m = UhrZeigerEnde(mitte, radius + marke / 2, 1.0, i * 5 * M_PI / 30);
        // Marks 0 and 6 are tall, 3 and 9 wide, and the other eight small squares. The angle grows
        // by 30 degrees per mark.
        const QSize g = i % 6 == 0 ? QSize(8, 20) : (i % 3 == 0 ? QSize(20, 8) : QSize(4, 4));
        const QRect r(m - QPoint(g.width() / 2, g.height() / 2), g);
        p.fillRect(r, pal.color(QPalette::Dark));
        // One pixel less at the right and bottom leaves the dark rectangle visible as a shadow
        // edge.
        p.fillRect(r.adjusted(0, 0, -1, -1), pal.color(QPalette::Light));
    }
    const QTime t = WertInDatumZeit(ClockTime).time();
    const double minute = t.isValid() ? t.minute() * M_PI / 30 : 0;
    const double sekunde = t.isValid() ? t.second() * M_PI / 30 : 0;
    // The hour hand moves on with the minutes by a twelfth of their angle: 15:30 gives 90 + 15 =
    // 105 degrees. An invalid time puts all hands at 0.
    const double stunde = t.isValid() ? (t.hour() % 12) * M_PI / 6 + minute / 12 : 0;
    auto zeiger = [&](double winkel, int breite, double laenge, const QColor& farbe) {
        p.setPen(QPen(farbe, breite));
        p.drawLine(mitte, UhrZeigerEnde(mitte, radius, laenge, winkel));
    };
    const QColor licht = pal.color(QPalette::Highlight);
    // Order matters, as later strokes cover earlier ones: the second hand lies lowest, the thin
    // centre lines must follow their wide hands, and the hub hides the point where all meet.
    zeiger(sekunde, 1, 1.0, licht);
    zeiger(minute, 3, 0.95, licht);
    zeiger(stunde, 6, 0.6, licht);
    zeiger(minute, 1, 0.95, pal.color(QPalette::HighlightedText));
    zeiger(stunde, 1, 0.6, pal.color(QPalette::HighlightedText));
    p.fillRect(QRect(mitte - QPoint(5, 5), QSize(10, 10)), pal.color(QPalette::Dark));
}

// ---------------------------------------------------------------------------------------------

TFormSetIncrement::TFormSetIncrement(QWidget* parent) : TBasisDialog(parent) {
    setObjectName(QStringLiteral("FormSetIncrement"));
    setWindowTitle(QStringLiteral("Set Increment"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* lay = new QGridLayout(this);
    CBIncrementScale = new QComboBox(this);
    CBIncrementScale->setObjectName(QStringLiteral("CBIncrementScale"));
    // The order must match TIncrementScale, because the setter and getter below cast between the
    // list index and the enum value.
    CBIncrementScale->addItems({QStringLiteral("Year"), QStringLiteral("Month"),
                                QStringLiteral("Week"), QStringLiteral("Day"),
                                QStringLiteral("Hour"), QStringLiteral("Minute"),
                                QStringLiteral("Second")});
    SEIncrementBy = Spin(this, "SEIncrementBy", 0, 32767);
    BtnClose = Knopf(this, "BtnClose", "Close");
    lay->addWidget(CBIncrementScale, 0, 0);
    lay->addWidget(SEIncrementBy, 0, 1);
    lay->addWidget(BtnClose, 1, 1);
    connect(BtnClose, &QPushButton::clicked, this, &TFormSetIncrement::accept);
}

void TFormSetIncrement::SetIncrementScale(TIncrementScale s) {
    CBIncrementScale->setCurrentIndex(int(s));
}

TIncrementScale TFormSetIncrement::GetIncrementScale() const {
    const int i = CBIncrementScale->currentIndex();
    return i < 0 ? TIncrementScale::Year : TIncrementScale(i);
}

void TFormSetIncrement::SetIncrementBy(int n) { SEIncrementBy->setValue(n); }
int TFormSetIncrement::GetIncrementBy() const { return SEIncrementBy->value(); }

// ---------------------------------------------------------------------------------------------

TDateTimeDlg::TDateTimeDlg(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("DateTimeDlg"));
    auto knopf = [this](const char* name, const char* text, const char* hinweis) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(text));
        b->setToolTip(StringTabellenText(hinweis));
        b->setCursor(Qt::ArrowCursor);
        // Keeps the keyboard focus in the edit, so the arrow keys still reach keyPressEvent after
        // a click.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->installEventFilter(this);
        return b;
    };
    UpButton = knopf("UpButton", "▴", "Datum erhöhen");
    DownButton = knopf("DownButton", "▾", "Datum verringern");
    CalendarButton = knopf("CalendarButton", "▦", "Datum auswählen");
    ClockButton = knopf("ClockButton", "◷", "Zeit auswählen");
    // Auto-repeat suits the step buttons, which go on stepping while held; here it would ask for
    // the dialog again and again.
    CalendarButton->setAutoRepeat(false);
    ClockButton->setAutoRepeat(false);
    connect(UpButton, &QToolButton::clicked, this, [this] { Schritt(true); });
    connect(DownButton, &QToolButton::clicked, this, [this] { Schritt(false); });
    connect(CalendarButton, &QToolButton::clicked, this, &TDateTimeDlg::DatumDialog);
    connect(ClockButton, &QToolButton::clicked, this, &TDateTimeDlg::ZeitDialog);
    setReadOnly(true);
    Anordnen();
}

void TDateTimeDlg::setButtons(int knoepfe) {
    knoepfe_ = knoepfe & (btnCalendar | btnClock | btnIncrement);
    Anordnen();
}

void TDateTimeDlg::setIncrementBy(int n) {
    if (!IncrementGueltig(n)) {
        MeldungImmer(StringTabellenText("\"Erhöhung\" muss zwischen 0 und 32767 liegen"), 6);
        return;
    }
    inkrement_ = n;
}

void TDateTimeDlg::Anordnen() {
    const TDateTimeDlgLayout l = DateTimeDlgLayout(width(), height(), width(), knoepfe_);
    const bool schritt = knoepfe_ & btnIncrement;
    UpButton->setVisible(schritt);
    DownButton->setVisible(schritt);
    CalendarButton->setVisible(knoepfe_ & btnCalendar);
    ClockButton->setVisible(knoepfe_ & btnClock);
    UpButton->setGeometry(l.hoch);
    DownButton->setGeometry(l.runter);
    CalendarButton->setGeometry(l.kalender);
    ClockButton->setGeometry(l.uhr);
    // Keeps the text clear of the buttons: a width of 200 with a textBreite of 150 gives a right
    // margin of 50.
    setTextMargins(0, 0, std::max(0, width() - l.textBreite), 0);
}

void TDateTimeDlg::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    // Never lower than the text and a quarter of it plus the borders.
    const int schrift = fontMetrics().height();
    const int system = QFontMetrics(QApplication::font()).height();
    const int min = schrift + std::min(schrift, system) / 4 + 4 + 2;
    // This resize leads to another resizeEvent, which finds the height equal to min and so ends
    // the recursion. With both font heights at 16, min is 16 + 4 + 6 = 26.
    if (height() < min) resize(width(), min);
    Anordnen();
}

void TDateTimeDlg::Schritt(bool aufwaerts) {
    QString neu;
    switch (DateTimeDlgSchritt(text(), knoepfe_, IncrementScale, inkrement_, aufwaerts, neu)) {
    case TSchrittErgebnis::Leer:
        MeldungImmer(StringTabellenText("Datum oder Zeit zuerst auswählen"), 0);
        break;
    case TSchrittErgebnis::Unlesbar:
        // The time wording is used only for a field with the clock but no calendar button; with
        // both or neither the text is reported as a date.
        MeldungImmer((knoepfe_ & btnCalendar) || !(knoepfe_ & btnClock) ? DatumFehlerText(text())
                                                                         : ZeitFehlerText(text()),
                     1);
        break;
    case TSchrittErgebnis::Gesetzt:
        setText(neu);
        break;
    case TSchrittErgebnis::Unveraendert:
        break;
    }
}

void TDateTimeDlg::DatumDialog() {
    TFormCalendar d(this);
    // Shorter text counts as empty: the calendar opens on today without an error message.
    // Unreadable longer text gives the message first and then opens on today as well.
    if (text().size() >= 2) {
        TDateTime wert = 0;
        if (TextInDatumZeit(text(), wert))
            d.SetDateTime(wert);
        else
            MeldungImmer(text() + StringTabellenText(" ist kein gültiges Datum"), 1);
    }
    DialogLauf(d);
    // Reads the selection and not the dialog's result. After a cancel it is still the loaded
    // value, so the old date is written again in the standard format.
    if (d.SelectedDateTime > 0)
        setText((knoepfe_ & btnClock) ? DatumZeitText(d.SelectedDateTime)
                                      : DatumText(d.SelectedDateTime));
}

void TDateTimeDlg::ZeitDialog() {
    TFormClock d(this);
    d.SetClkDateTime(0);
    if (text().size() >= 2) {
        TDateTime wert = 0;
        // With a calendar button the text holds a date that must survive the time choice, so it is
        // parsed as both; otherwise it is a time alone.
        const bool ok = (knoepfe_ & btnCalendar) ? TextInDatumZeit(text(), wert)
                                                 : TextInZeit(text(), wert);
        if (ok)
            d.SetClkDateTime(wert);
        else
            MeldungImmer(text() + StringTabellenText(" ist keine gültige Zeit"), 1);
    }
    DialogLauf(d);
    const TDateTime wert = d.GetClkTime();
    if (wert > 0) setText((knoepfe_ & btnCalendar) ? DatumZeitText(wert) : ZeitText(wert));
}

void TDateTimeDlg::IncrementDialog(bool zeigen) {
    TFormSetIncrement d(this);
    d.SetIncrementScale(IncrementScale);
    d.SetIncrementBy(inkrement_);
    // The result is not consulted, so Esc takes over the values just as the Close button does.
    // With zeigen false the settings only pass through the controls and back.
    if (zeigen) DialogLauf(d);
    IncrementScale = d.GetIncrementScale();
    setIncrementBy(d.GetIncrementBy());
}

void TDateTimeDlg::keyPressEvent(QKeyEvent* e) {
    // Applies to read-only fields too, since stepping sets the text directly. Without step buttons
    // the keys go to the line edit.
    if ((knoepfe_ & btnIncrement) && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down))
        return Schritt(e->key() == Qt::Key_Up);
    QLineEdit::keyPressEvent(e);
}

bool TDateTimeDlg::eventFilter(QObject* o, QEvent* e) {
    if ((o == UpButton || o == DownButton) && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        // Handled on the press and consumed, so the button never sees the right click and no step
        // follows.
        IncrementDialog(true);
        return true;
    }
    return QLineEdit::eventFilter(o, e);
}
