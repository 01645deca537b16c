/*
 * Draws keyboard hints as small outlined caps that take no mouse input, so clicks on a hint reach
 * the widget beneath it. A hint owns two caps in a row and passes its colour on to both; each cap
 * keeps its own copy and repaints itself from that. Whether a cap shows an icon or text depends on
 * its label alone, and measuring and painting both ask the same test so that they agree.
 */
#include "ui/shortcut_hint.h"

#include "ui/app_theme.h"
#include "ui/shortcut_hint_detail.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int capHeight = 22;
constexpr int capPadding = 5;
constexpr int iconSize = 14;

const QString &commandSymbol() {
    static const QString symbol(QChar(0x2318));
    return symbol;
}

const QString &returnSymbol() {
    static const QString symbol(QChar(0x21A9));
    return symbol;
}

QFont capFont() {
    return AppTheme::textFont(12.5, QFont::DemiBold);
}

} // namespace

namespace detail {

KeyCap::KeyCap(const QString &label, QColor color, QWidget *parent)
    : QWidget(parent)
    , m_label(label)
    , m_color(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// An unchanged colour returns early, so frequent refreshes cause no repaint.
void KeyCap::setColor(QColor color) {
    if (color == m_color)
        return;
    m_color = color;
    update();
}

bool KeyCap::showsIcon() const {
    return m_label == commandSymbol() || m_label == returnSymbol();
}

// The width is never below the height, so a short label gives a square cap. A letter 8.3 wide
// gives 9 + 10 = 19, raised to 22; an icon gives 14 + 10 = 24.
QSize KeyCap::sizeHint() const {
    const qreal content = showsIcon() ? iconSize : QFontMetricsF(capFont()).horizontalAdvance(m_label);
    const int width = qMax(capHeight, qCeil(content) + 2 * capPadding);
    return {width, capHeight};
}

void KeyCap::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor border = m_color;
    border.setAlphaF(m_color.alphaF() * 0.55);
    painter.setPen(QPen(border, 1.2));
    painter.setBrush(Qt::NoBrush);
    // The inset is half the 1.2 pen width; without it the outer half of the stroke would be
    // clipped at the widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6), 5, 5);
    painter.setPen(m_color);
    if (showsIcon()) {
        const auto icon = m_label == commandSymbol() ? AppTheme::Icon::commandKey : AppTheme::Icon::returnKey;
        painter.setFont(AppTheme::iconFont(iconSize));
        painter.drawText(rect(), Qt::AlignCenter, AppTheme::iconText(icon));
    } else {
        painter.setFont(capFont());
        painter.drawText(rect(), Qt::AlignCenter, m_label);
    }
}

} // namespace detail

ShortcutHint::ShortcutHint(const QString &keyLabel, QColor color, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
    , m_command(new detail::KeyCap(AppTheme::commandKeyLabel(), color, this))
    , m_key(new detail::KeyCap(keyLabel, color, this)) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_command);
    layout->addWidget(m_key);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShortcutHint::setColor(QColor color) {
    m_color = color;
    m_command->setColor(color);
    m_key->setColor(color);
}
