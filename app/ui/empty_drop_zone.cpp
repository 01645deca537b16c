/*
 * Builds a centred column of labels (icon, title, hint, formats) on a widget that behaves like one
 * large button. The labels let the mouse through, so a click on them ends in the widget's own
 * release handler, which runs the stored callback. The drag state only affects painting, where it
 * is handed to the theme's frame drawing.
 */
#include "ui/empty_drop_zone.h"

#include "ui/app_theme.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace detail {

namespace {

QLabel *centredLabel(const QString &text, const QFont &font, QColor color, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(color)));
    // The mouse acts as if the label were not there, so the zone gets the click.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

EmptyDropZone::EmptyDropZone(const QString &title, const QString &hint, const QString &formats,
                             std::function<void()> onOpen, QWidget *parent)
    : QWidget(parent)
    , m_onOpen(std::move(onOpen)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    layout->addStretch(1);
    layout->addWidget(centredLabel(AppTheme::iconText(AppTheme::Icon::download), AppTheme::iconFont(56),
                                   AppTheme::withOpacity(AppTheme::accent, 0.55), this));
    layout->addSpacing(4);
    layout->addWidget(
        centredLabel(title, AppTheme::textFont(17, QFont::Light), QColor(AppTheme::text), this));
    layout->addWidget(centredLabel(hint, AppTheme::textFont(13), QColor(AppTheme::secondary), this));
    layout->addWidget(centredLabel(formats, AppTheme::textFont(11.5), QColor(AppTheme::secondary), this));
    layout->addStretch(1);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(160);
}

void EmptyDropZone::setDragging(bool dragging) {
    // The page passes the flag on every refresh; only a real change schedules a repaint.
    if (dragging == m_dragging)
        return;
    m_dragging = dragging;
    update();
}

void EmptyDropZone::paintEvent(QPaintEvent *) {
    AppTheme::paintDropFrame(this, m_dragging);
}

void EmptyDropZone::mouseReleaseEvent(QMouseEvent *event) {
    // Acts on release inside the widget, so sliding off before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onOpen)
        m_onOpen();
    QWidget::mouseReleaseEvent(event);
}

} // namespace detail
