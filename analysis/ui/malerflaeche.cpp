/*
 * Draws lines, ellipses and text on a QPainter using the pen and font fields of the base class.
 * These fields are applied anew before each output or measurement, so a change takes effect with
 * the next call.
 */
#include "malerflaeche.h"

#include "grafikzeichner.h"

#include <QFontMetrics>

TMalerFlaeche::TMalerFlaeche(QPainter& p) : p_(p) { p_.setBackgroundMode(Qt::TransparentMode); }

void TMalerFlaeche::StiftSetzen() {
    QPen stift(FarbeAlsQColor(stiftFarbe));
    // Width 0 is Qt's cosmetic pen, one pixel wide at any scaling.
    stift.setWidth(std::max(0, stiftBreite));
    stift.setStyle(stiftStil == StiftGestrichelt ? Qt::DashLine : Qt::SolidLine);
    p_.setPen(stift);
    p_.setBrush(Qt::NoBrush);
}

void TMalerFlaeche::SchriftSetzen() {
    QFont f = p_.font();
    f.setPointSize(std::max(1, schriftGroesse));
    f.setBold(schriftStil & SchriftFett);
    p_.setFont(f);
    p_.setPen(FarbeAlsQColor(schriftFarbe));
}

void TMalerFlaeche::MoveTo(int x, int y) { stift_ = QPoint(x, y); }

void TMalerFlaeche::LineTo(int x, int y) {
    StiftSetzen();
    p_.drawLine(stift_, QPoint(x, y));
    stift_ = QPoint(x, y);
}

void TMalerFlaeche::Ellipse(int x1, int y1, int x2, int y2) {
    StiftSetzen();
    // The corners may come in any order: (10, 40) and (0, 5) give the rectangle from (0, 5) to
    // (10, 40).
    p_.drawEllipse(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void TMalerFlaeche::TextOut(int x, int y, const QString& text) {
    SchriftSetzen();
    // Qt places text by its baseline, while y means the upper edge; the ascent makes up the
    // difference.
    p_.drawText(x, y + QFontMetrics(p_.font()).ascent(), text);
}

void TMalerFlaeche::TextGedreht(int x, int y, const QString& text, int hoehe, double winkel) {
    if (text.isEmpty()) return;
    SchriftSetzen();
    const QFont alt = p_.font();
    QFont f = alt;
    f.setPixelSize(std::max(1, hoehe));
    f.setBold(false);
    p_.save();
    p_.setFont(f);
    p_.translate(x, y);
    // Qt turns clockwise for positive angles, so the negated angle turns counter-clockwise; 90
    // makes the text run upwards.
    p_.rotate(-winkel);
    p_.drawText(0, QFontMetrics(f).ascent(), text);
    p_.restore();
    p_.setFont(alt);
}

int TMalerFlaeche::TextBreite(const QString& text) {
    SchriftSetzen();
    return QFontMetrics(p_.font()).horizontalAdvance(text);
}

int TMalerFlaeche::TextHoehe(const QString&) {
    SchriftSetzen();
    return QFontMetrics(p_.font()).height();
}
