/*
 * Paints a ruler from three stored inputs: zoom, margins and tab stops. The setters only store
 * values and request a repaint; paintEvent does the scaling, so callers pass unscaled document
 * pixels.
 */
#include "rvlineal.h"

#include <QPainter>

TRVLineal::TRVLineal(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RVRuler1"));
    setFixedHeight(sizeHint().height());
}

void TRVLineal::ZoomSetzen(int prozent) {
    // Zero or negative zoom falls back to 100, which keeps the centimetre step positive; otherwise
    // the loop in paintEvent would not advance.
    zoom_ = prozent > 0 ? prozent : 100;
    update();
}

void TRVLineal::RaenderSetzen(qreal links, qreal rechts, const QList<qreal>& tabs) {
    links_ = links;
    rechts_ = rechts;
    tabs_ = tabs;
    update();
}

QSize TRVLineal::sizeHint() const { return {200, 18}; }

void TRVLineal::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const qreal faktor = zoom_ / 100.0;
    // At 96 pixels per inch a centimetre is about 37.8 pixels, and at 150 % zoom about 56.7.
    const qreal zentimeter = 96.0 / 2.54 * faktor;
    const qreal anfang = links_ * faktor;
    const qreal ende = width() - rechts_ * faktor;
    p.fillRect(QRectF(0, 0, anfang, height()), palette().mid());
    p.fillRect(QRectF(ende, 0, width() - ende, height()), palette().mid());
    p.setPen(palette().text().color());
    QFont f = font();
    f.setPointSizeF(6.5);
    p.setFont(f);
    for (int cm = 0; anfang + cm * zentimeter < ende; ++cm) {
        const qreal x = anfang + cm * zentimeter;
        p.drawLine(QPointF(x, height() - 5), QPointF(x, height()));
        // The zero at the left margin gets a tick but no number.
        if (cm > 0) p.drawText(QRectF(x - 10, 0, 20, height() - 5), Qt::AlignCenter, QString::number(cm));
        const qreal halb = x + zentimeter / 2;
        if (halb < ende) p.drawLine(QPointF(halb, height() - 3), QPointF(halb, height()));
    }
    // Tab positions count from the left margin, not from the widget's edge.
    for (qreal tab : tabs_) {
        const qreal x = anfang + tab * faktor;
        p.drawLine(QPointF(x, height() - 6), QPointF(x, height() - 1));
        p.drawLine(QPointF(x, height() - 1), QPointF(x + 4, height() - 1));
    }
}
