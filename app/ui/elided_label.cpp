/*
 * Draws one line of text and shortens it to the width at hand. The setters store a value and ask
 * for a repaint; those for text and font also call updateGeometry, because the size hints depend
 * on them. The cut is worked out anew at each paint, so resizing leaves no stale text.
 */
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

void ElidedLabel::setElideMode(Qt::TextElideMode mode) {
    m_elideMode = mode;
    update();
}

QString ElidedLabel::shownText() const {
    return fontMetrics().elidedText(m_text, m_elideMode, contentsRect().width());
}

QSize ElidedLabel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    // Measures the full text, not the shortened one, so a layout with room shows it uncut.
    return {metrics.horizontalAdvance(m_text) + 2, metrics.height() + 2};
}

QSize ElidedLabel::minimumSizeHint() const {
    // Zero width lets a layout squeeze the label as far as it needs.
    return {0, fontMetrics().height() + 2};
}

void ElidedLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(m_color);
    painter.drawText(contentsRect(), int(m_alignment), shownText());
}
