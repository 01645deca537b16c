#include "ui/list_header.h"

#include "app_theme.h"
#include "controller/import_controller.h"
#include "ui/detached_task.h"
#include "ui/elided_label.h"
#include "ui/shortcut_hint.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

namespace detail {

Chip::Chip(QWidget *parent)
    : QLabel(parent) {
    setFont(AppTheme::textFont(12));
    setStyleSheet(
        QStringLiteral("background: #24252A; color: #9A9BA2; border-radius: 10px; padding: 2px 9px;"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ListHeader::ListHeader(ImportController &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_left(new QWidget(this))
    , m_count(new Chip(m_left))
    , m_format(new Chip(m_left))
    , m_name(new ElidedLabel(m_left))
    , m_clear(new QPushButton(this))
    , m_open(new QPushButton(this)) {
    const AppLocalizations &messages = controller.text().messages();

    auto *icon = new QLabel(AppTheme::iconText(AppTheme::Icon::checklist), m_left);
    icon->setFont(AppTheme::iconFont(22));
    icon->setStyleSheet(QStringLiteral("color: #FFB020;"));
    auto *title = new QLabel(messages.listTitle(), m_left);
    title->setFont(AppTheme::textFont(19, QFont::DemiBold));
    title->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_name->setColor(QColor(AppTheme::secondary));
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto *left = new QHBoxLayout(m_left);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(8);
    left->addWidget(icon);
    left->addWidget(title);
    left->addWidget(new ShortcutHint(QStringLiteral("1"), QColor::fromRgba(AppTheme::nearWhite), m_left));
    left->addSpacing(4);
    left->addWidget(m_count);
    left->addWidget(m_format);
    left->addWidget(m_name, 1);
    // Without a list the title stays at the left.
    left->addStretch(0);
    m_left->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_left->installEventFilter(this);

    m_clear->setProperty("role", QStringLiteral("greyText"));
    m_clear->setText(messages.clear());
    m_clear->setIcon(AppTheme::makeIcon(AppTheme::Icon::deleteOutline, QColor(AppTheme::secondary)));
    m_clear->setCursor(Qt::PointingHandCursor);
    connect(m_clear, &QPushButton::clicked, this, [this] { m_controller.clearList(); });

    m_open->setProperty("role", QStringLiteral("pill"));
    m_open->setText(messages.open());
    m_open->setIcon(AppTheme::makeIcon(AppTheme::Icon::folderOpen, QColor(AppTheme::accent)));
    m_open->setToolTip(messages.openListTooltip(AppTheme::shortcutText(Qt::Key_1)));
    m_open->setCursor(Qt::PointingHandCursor);
    connect(m_open, &QPushButton::clicked, this, [this] { detail::runDetached(m_controller.openList()); });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_left, 1);
    layout->addWidget(m_clear);
    layout->addWidget(m_open);
    setFixedHeight(40);

    refresh();
}

void ListHeader::refresh() {
    const auto &list = m_controller.selectionList();
    const bool idle = m_controller.phase() == ImportPhase::idle;
    m_count->setVisible(list.has_value());
    m_name->setVisible(list.has_value());
    if (list) {
        m_count->setText(m_controller.text().messages().entryCount(m_controller.rows().size()));
        m_format->setText(m_controller.text().listFormat(list->format));
        m_name->setText(list->name);
    }
    m_clear->setVisible(!m_controller.rows().isEmpty());
    m_clear->setEnabled(idle);
    m_open->setEnabled(idle);
    updateFormatChip();
}

bool ListHeader::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_left && event->type() == QEvent::Resize)
        updateFormatChip();
    return QWidget::eventFilter(watched, event);
}

void ListHeader::updateFormatChip() {
    m_format->setVisible(m_controller.selectionList().has_value() && m_left->width() > formatChipMinWidth);
}

} // namespace detail
