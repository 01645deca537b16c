/*
 * Draws three quarters of a ring and turns it with a timer that runs from the show event to the
 * hide event.
 */
#include "ui/spinner.h"

#include <QPainter>
#include <QTimerEvent>

Spinner::Spinner(int size, QColor color, QWidget *parent)
    : QWidget(parent)
    , m_size(size)
    , m_color(color) {
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Spinner::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke grows with the size but stays at least 1.5 wide: size 16 gives 2, size 8 gives
    // 1.5.
    const qreal pen = qMax(1.5, m_size / 8.0);
    painter.setPen(QPen(m_color, pen, Qt::SolidLine, Qt::RoundCap));
    const QRectF arc = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    // Qt counts angles in sixteenths of a degree, counter-clockwise.
    painter.drawArc(arc, -m_angle * 16, 270 * 16);
}

void Spinner::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    m_timer.start(30, this);
}

void Spinner::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    m_timer.stop();
}

void Spinner::timerEvent(QTimerEvent *event) {
    if (event->timerId() != m_timer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // Thirty steps of 12 degrees, 30 ms apart, make a full turn in about 0.9 seconds.
    m_angle = (m_angle + 12) % 360;
    update();
}
