#include "ui/elided_label.h"

#include <QFontMetrics>
#include <QPainter>

ElidedLabel::ElidedLabel(QWidget *parent)
    : QWidget(parent)
    , m_color(Qt::white) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

ElidedLabel::ElidedLabel(const QString &text, QColor color, const QFont &font, QWidget *parent)
    : ElidedLabel(parent) {
    m_text = text;
    m_color = color;
    setFont(font);
}

void ElidedLabel::setText(const QString &text) {
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void ElidedLabel::setColor(QColor color) {
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void ElidedLabel::setTextFont(const QFont &font) {
    if (font == this->font())
        return;
    setFont(font);
    updateGeometry();
    update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void ElidedLabel::setShrinkToPixelSize(qreal pixelSize) {
    m_shrinkToPixelSize = pixelSize;
    update();
}

QFont ElidedLabel::shownFont() const {
    QFont shown = font();
    if (m_shrinkToPixelSize <= 0)
        return shown;
    const qreal width = contentsRect().width();
    // Points are pixels * 0.75 at the 96 dpi of the screens' logical pixels.
    const qreal smallest = m_shrinkToPixelSize * 0.75;
    while (QFontMetricsF(shown).horizontalAdvance(m_text) > width && shown.pointSizeF() - 0.25 >= smallest)
        shown.setPointSizeF(shown.pointSizeF() - 0.25);
    return shown;
}

QString ElidedLabel::shownText() const {
    return QFontMetrics(shownFont()).elidedText(m_text, Qt::ElideRight, contentsRect().width());
}

QSize ElidedLabel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(m_text) + 2, metrics.height() + 2};
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, fontMetrics().height() + 2};
}

void ElidedLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(m_color);
    painter.setFont(shownFont());
    painter.drawText(contentsRect(), int(m_alignment), shownText());
}
