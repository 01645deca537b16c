/*
 * Implements the sidebar's building blocks: the brand header, captions, folder boxes and check
 * rows. Folder boxes and check rows hold what they were last given through their setters and do
 * not change their own value on a click; they run the stored callback and wait for the owner to
 * call setState() again. Such a callback may lead straight back into a setter that replaces the
 * stored function, so it is copied before it runs. Icons and texts inside a row let the mouse
 * through, so that the row or box gets the click.
 */
#include "ui/sidebar_detail.h"

#include "ui/app_theme.h"
#include "ui/elided_label.h"
#include "ui/shortcut_hint.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace detail {

namespace {

constexpr qsizetype shortPathLimit = 34;
constexpr qsizetype shortTailLimit = 30;

QLabel *iconLabel(AppTheme::Icon icon, int size, QColor color, QWidget *parent) {
    auto *label = new QLabel(AppTheme::iconText(icon), parent);
    label->setFont(AppTheme::iconFont(size));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(color)));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

Brand::Brand(const QString &subtitle, QWidget *parent)
    : QWidget(parent) {
    auto *logo = new QLabel(this);
    // The logo is scaled to physical pixels to stay sharp: at a ratio of 2 it is fitted into 76 x
    // 76 pixels and shown at 38 x 38.
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap = QPixmap(QStringLiteral(":/assets/AppLogo.png"))
                         .scaled(QSize(38, 38) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Without this the 76-pixel image would count as 76 logical pixels and be cut off by the fixed
    // size of the label.
    pixmap.setDevicePixelRatio(ratio);
    logo->setPixmap(pixmap);
    logo->setFixedSize(38, 38);

    // The product's name is the same in every language.
    auto *name = new ElidedLabel(QStringLiteral("Corvella"), QColor(AppTheme::text),
                                 AppTheme::textFont(18, QFont::Bold), this);
    auto *sub = new ElidedLabel(subtitle, QColor(AppTheme::secondary), AppTheme::textFont(12), this);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(name);
    texts->addWidget(sub);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(logo);
    layout->addLayout(texts, 1);
}

SectionLabel::SectionLabel(const QString &label, const QString &shortcutKey, QWidget *parent)
    : QWidget(parent) {
    auto *caption =
        new ElidedLabel(label, QColor(AppTheme::secondary), AppTheme::textFont(12, QFont::DemiBold), this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 0, 0);
    layout->setSpacing(8);
    // The stretch factor gives the caption all spare width, which pushes the key hint to the right
    // end.
    layout->addWidget(caption, 1);
    layout->addWidget(new ShortcutHint(shortcutKey, QColor::fromRgba(AppTheme::nearWhite), this));
}

// The box is the parent of the label and the clear button, so it must stay declared before them in
// the class: members are initialised in declaration order.
FolderField::FolderField(const QString &label, const QString &shortcutKey, QChar icon, QColor accent,
                         const QString &placeholder, QWidget *parent, bool compact)
    : QWidget(parent)
    , m_label(label)
    , m_compact(compact)
    , m_placeholder(placeholder)
    , m_box(new QFrame(this))
    , m_shown(new ElidedLabel(m_box))
    , m_clear(new QToolButton(m_box)) {
    m_box->setObjectName(QStringLiteral("folderBox"));
    m_box->setStyleSheet(QStringLiteral("QFrame#folderBox { background: #1B1C20; border: 1px solid #2E2F35;"
                                        " border-radius: 10px; }"
                                        "QFrame#folderBox:hover { border-color: #3A3B42; }"
                                        "QFrame#folderBox:focus { border: 2px solid #FFB020; }"));
    // Reached with Tab; Space or Return opens the chooser as a click does.
    m_box->setFocusPolicy(Qt::TabFocus);
    m_box->setFixedHeight(compact ? 22 : 40);
    // A second setStyleSheet() replaces the first one whole, so the compact look has to restate
    // its focus frame and loses the hover border.
    if (compact)
        m_box->setStyleSheet(QStringLiteral("QFrame#folderBox { background: transparent; border: none; }"
                                            "QFrame#folderBox:focus { border: 2px solid #FFB020;"
                                            " border-radius: 6px; }"));
    // The box is a plain QFrame without a click signal; eventFilter() below turns its key presses
    // and mouse releases into the tap action.
    m_box->installEventFilter(this);
    m_shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    // With an ignored width hint a long path cannot widen the field; the label takes the room that
    // is left and cuts its text to fit.
    m_shown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto *iconText = new QLabel(QString(icon), m_box);
    iconText->setFont(AppTheme::iconFont(compact ? 16 : 20));
    iconText->setStyleSheet(QStringLiteral("color: %1; border: none;").arg(AppTheme::cssColor(accent)));
    iconText->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *more = iconLabel(AppTheme::Icon::moreHoriz, compact ? 16 : 18, QColor(AppTheme::secondary), m_box);
    more->setStyleSheet(more->styleSheet() + QStringLiteral(" border: none;"));

    auto *boxLayout = new QHBoxLayout(m_box);
    boxLayout->setContentsMargins(compact ? 14 : 12, 0, compact ? 2 : 10, 0);
    boxLayout->setSpacing(compact ? 8 : 10);
    boxLayout->addWidget(iconText);
    // A compact field names itself in its line, whole, before the path that may be cut.
    if (compact) {
        // Cut at its end where a long name and a path share a narrow line.
        auto *caption = new ElidedLabel(label, QColor(AppTheme::secondary),
                                        AppTheme::textFont(12, QFont::DemiBold), m_box);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        boxLayout->addWidget(caption);
    }
    boxLayout->addWidget(m_shown, 1);
    boxLayout->addWidget(m_clear);
    // A compact line leaves the dots out: its room goes to the path.
    if (compact)
        more->hide();
    else
        boxLayout->addWidget(more);
    if (compact)
        boxLayout->addWidget(new ShortcutHint(shortcutKey, QColor::fromRgba(AppTheme::nearWhite), m_box));
    m_clear->setObjectName(QStringLiteral("clearFolder"));
    m_clear->setIcon(AppTheme::makeIcon(AppTheme::Icon::removeCircle, QColor(AppTheme::secondary), 16));
    m_clear->setCursor(Qt::PointingHandCursor);
    m_clear->setAutoRaise(true);
    m_clear->setStyleSheet(QStringLiteral("QToolButton#clearFolder { border: none; background: transparent; }"
                                          "QToolButton#clearFolder:focus { border: 2px solid #FFB020;"
                                          " border-radius: 6px; }"));
    m_clear->hide();
    connect(m_clear, &QToolButton::clicked, this, [this] {
        // The action changes what this field shows; run a copy.
        if (const auto onClear = m_onClear)
            onClear();
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    if (!compact)
        layout->addWidget(new SectionLabel(label, shortcutKey, this));
    layout->addWidget(m_box);
    // Shows the placeholder and leaves the box without an action until the owner first calls
    // setState().
    setState(QString(), {});
}

void FolderField::setState(const QString &path, std::function<void()> onTap) {
    m_path = path;
    // The parameter is moved from here on, so the lines below test m_onTap instead.
    m_onTap = std::move(onTap);
    // The tooltip of a compact field names it, as its caption does.
    const QString lead = m_compact ? m_label + QStringLiteral(": ") : QString();
    // Paths keep the size of the texts around them; one too long for the box is cut at the left, so
    // that the folder's own name stays in sight (the tooltip has the whole path). A placeholder too long
    // is cut at its end, as any sentence.
    m_shown->setElideMode(path.isEmpty() ? Qt::ElideRight : Qt::ElideLeft);
    if (path.isEmpty()) {
        m_shown->setText(m_placeholder);
        m_shown->setTextFont(AppTheme::textFont(m_compact ? 12 : 13));
        m_shown->setColor(QColor(AppTheme::secondary));
        m_box->setToolTip(lead + m_placeholder);
    } else {
        m_shown->setText(_shortPath(path));
        m_shown->setTextFont(m_compact ? AppTheme::monospaceFont(11.5) : AppTheme::monospaceFont(12.5));
        m_shown->setColor(QColor(AppTheme::text));
        m_box->setToolTip(lead + path);
    }
    m_box->setCursor(m_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The same condition stands in setClear(): path and clear action arrive through separate
    // calls, and whichever comes last must settle the visibility.
    m_clear->setVisible(!path.isEmpty() && m_onClear);
}

void FolderField::setClear(std::function<void()> onClear, const QString &tooltip) {
    m_onClear = std::move(onClear);
    m_clear->setToolTip(tooltip);
    m_clear->setAccessibleName(tooltip);
    m_clear->setVisible(!m_path.isEmpty() && m_onClear);
}

// Watches only the box; the clear button handles its own left clicks. A key counts only while
// there is a tap action, otherwise it goes on to the default handling. A mouse release on the box
// is consumed in either case.
bool FolderField::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && m_onTap) {
            const auto onTap = m_onTap;
            onTap();
            return true;
        }
    }
    if (watched == m_box && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Qt sends the release to the widget where the press began, even if the pointer has left
        // it. The test of the position lets the user cancel a click by dragging off the box.
        if (mouse->button() == Qt::LeftButton && m_box->rect().contains(mouse->position().toPoint()) &&
            m_onTap) {
            // The action may change what this field shows; run a copy.
            const auto onTap = m_onTap;
            onTap();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Adds components from the right while the tail fits. "/Users/me/Pictures/2024/Wedding/Selects"
// has 39 characters, over the limit of 34. The tail grows from "Selects" (7) to "Wedding/Selects"
// (15), "2024/Wedding/Selects" (20) and "Pictures/2024/Wedding/Selects" (29); "me/" would make 32,
// over 30, so the result is "…/Pictures/2024/Wedding/Selects".
QString FolderField::_shortPath(const QString &path) {
    if (path.size() <= shortPathLimit)
        return path;
    const QChar separator = QLatin1Char('/');
    QStringList components;
    // The root counts as a component of its own, since the split below drops empty parts and with
    // them the leading slash.
    if (path.startsWith(separator))
        components.append(QString(separator));
    const QStringList names = path.split(separator, Qt::SkipEmptyParts);
    components.append(names);
    if (components.isEmpty())
        return path;
    QString tail = components.last();
    // Stops before index 0, which holds the root of an absolute path; joining "/" with a separator
    // would give a double slash. The ellipsis stands for whatever is left out.
    for (qsizetype i = components.size() - 2; i >= 1; --i) {
        const QString candidate = components.at(i) + separator + tail;
        // The limit applies to the tail without the leading "…/", so the result may be two
        // characters longer. A last component above the limit is kept, as it is never tested.
        if (candidate.size() > shortTailLimit)
            break;
        tail = candidate;
    }
    return QString(QChar(0x2026)) + separator + tail;
}

CheckRow::CheckRow(const QString &label, int maxLines, QWidget *parent)
    : QWidget(parent)
    , m_box(new QCheckBox(this))
    , m_label(new QLabel(label, this)) {
    m_label->setFont(AppTheme::textFont(13));
    // A row for one line does not wrap; its text is cut off at the label's edge when the row is
    // too narrow.
    m_label->setWordWrap(maxLines > 1);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const int lineHeight = m_label->fontMetrics().lineSpacing();
    // Caps the label at the given number of lines plus 2 pixels of slack: with a line spacing of
    // 17, two lines may take 36 pixels.
    m_label->setMaximumHeight(lineHeight * maxLines + 2);
    m_box->setFocusPolicy(Qt::TabFocus);
    // clicked is emitted for user actions only, not for setChecked(), so setState() cannot trigger
    // the callback through this connection.
    connect(m_box, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_onChanged) {
            const auto onChanged = m_onChanged;
            onChanged(checked);
        }
    });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 1, 0, 1);
    layout->setSpacing(8);
    layout->addWidget(m_box, 0, Qt::AlignTop);
    layout->addWidget(m_label, 1);
}

void CheckRow::setState(bool value, std::function<void(bool)> onChanged, const QString &tooltip) {
    m_value = value;
    m_onChanged = std::move(onChanged);
    const bool enabled = bool(m_onChanged);
    {
        // Keeps the box silent while it takes the new value: toggled would otherwise be emitted
        // when the value differs. The inner scope ends the block right after.
        const QSignalBlocker blocker(m_box);
        m_box->setChecked(value);
    }
    m_box->setEnabled(enabled);
    setToolTip(tooltip);
    AppTheme::restyle(m_label, QStringLiteral("color: %1;")
                                   .arg(AppTheme::cssColor(
                                       AppTheme::withOpacity(AppTheme::secondary, enabled ? 1.0 : 0.5))));
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Handles clicks beside the check box, the caption included; the box deals with its own clicks, so
// one click does not toggle twice.
void CheckRow::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onChanged) {
        const auto onChanged = m_onChanged;
        // Asks for the opposite of the last value set. Neither m_value nor the tick changes here;
        // both follow when the owner calls setState(), so a refused change leaves the row as it
        // was.
        onChanged(!m_value);
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace detail
