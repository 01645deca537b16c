/*
 * Builds the header above the list and keeps its counts, chips and buttons in step with the import
 * controller. The constructor creates the widgets once and ends with refresh(), which reads list,
 * rows, outcomes, marks and phase anew and sets texts and visibility from them. Outcome chips and
 * mark chips stand in two rows of which at most one is shown, and a single attention toggle moves
 * between the two. What depends on the width is settled on resize, and the format chip in
 * refresh() as well, since it also needs a list.
 */
#include "ui/list_header.h"

#include "controller/import_controller.h"
#include "ui/app_theme.h"
#include "ui/detached_task.h"
#include "ui/elided_label.h"
#include "ui/outcome_look.h"
#include "ui/shortcut_hint.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace detail {

namespace {

constexpr int titleRowHeight = 40;
constexpr int outcomeRowHeight = 28;

QString outcomeName(ShownOutcome shown, const AppLocalizations &messages) {
    switch (shown) {
    case ShownOutcome::copied:
        return messages.outcomeCopied();
    case ShownOutcome::renamed:
        return messages.outcomeCopiedRenamed();
    case ShownOutcome::chosenAmong:
        return messages.outcomeChosenNewest();
    case ShownOutcome::copiedWithoutMetadata:
        return messages.outcomeWithoutMetadata();
    case ShownOutcome::destinationOnly:
        return messages.outcomeDestinationOnly();
    case ShownOutcome::missing:
        return messages.outcomeMissing();
    case ShownOutcome::notCopied:
        return messages.outcomeNotCopied();
    case ShownOutcome::filtered:
        return messages.outcomeFiltered();
    }
    // Reached only by a value that is no enumerator. The switch has no default, so a compiler can
    // warn when a new outcome lacks its name.
    return {};
}

// The count comes inside a phrase, because the mark chips get no tooltip that would explain a bare
// number.
QString markCountText(RowMark::Kind kind, qint64 count, const AppLocalizations &messages) {
    switch (kind) {
    case RowMark::Kind::found:
        return messages.markFoundCount(count);
    case RowMark::Kind::several:
        return messages.markSeveralCount(count);
    case RowMark::Kind::missing:
        return messages.markMissingCount(count);
    }
    return {};
}

// The row of chips under the title, with its caption.
QWidget *chipRow(const QString &caption, const QString &name, QWidget *parent, QHBoxLayout *&layout) {
    auto *row = new QWidget(parent);
    // Handed back through the reference parameter: the caller adds its chips behind the caption,
    // and the header keeps the layout to move the attention toggle later.
    layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(6);
    auto *label = new QLabel(caption, row);
    label->setObjectName(name);
    label->setFont(AppTheme::textFont(12));
    label->setStyleSheet(QStringLiteral("color: #9A9BA2;"));
    layout->addWidget(label);
    row->setFixedHeight(outcomeRowHeight);
    return row;
}

} // namespace

Chip::Chip(QWidget *parent)
    : QLabel(parent) {
    setFont(AppTheme::textFont(12));
    // The label's own background stays transparent so that the pill painted beneath the text
    // remains visible.
    setStyleSheet(QStringLiteral("background: transparent; color: #9A9BA2; padding: 2px 9px;"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The pill has to come first; painted after the label it would cover the text.
void Chip::paintEvent(QPaintEvent *event) {
    AppTheme::paintPill(this, QColor(AppTheme::raised));
    QLabel::paintEvent(event);
}

OutcomeChip::OutcomeChip(OutcomeLook look, QWidget *parent)
    : QWidget(parent)
    , m_count(new QLabel(this)) {
    auto *icon = new QLabel(AppTheme::iconText(look.icon), this);
    icon->setFont(AppTheme::iconFont(15));
    icon->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::cssColor(QColor(look.color))));
    m_count->setFont(AppTheme::textFont(12, QFont::DemiBold));
    m_count->setStyleSheet(QStringLiteral("color: #D5D6DB;"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(7, 2, 10, 2);
    layout->setSpacing(4);
    layout->addWidget(icon);
    layout->addWidget(m_count);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void OutcomeChip::setCount(qint64 count) {
    setCountText(QString::number(count));
}

void OutcomeChip::setCountText(const QString &text) {
    m_count->setText(text);
}

QString OutcomeChip::countText() const {
    return m_count->text();
}

// Paints the pill alone. Icon and count are child labels, which Qt draws on top of their parent.
void OutcomeChip::paintEvent(QPaintEvent *) {
    AppTheme::paintPill(this, QColor(AppTheme::raised));
}

// m_left is declared before the chips and the name label, so it exists when they take it as their
// parent. The three null members are filled further down, once their rows are built, and refresh()
// at the end relies on all of them.
ListHeader::ListHeader(ImportController &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_left(new QWidget(this))
    , m_count(new Chip(m_left))
    , m_format(new Chip(m_left))
    , m_name(new ElidedLabel(m_left))
    , m_clear(new QPushButton(this))
    , m_open(new QPushButton(this))
    , m_outcomeRow(nullptr)
    , m_attention(nullptr)
    , m_markRow(nullptr)
    , m_preview(new QPushButton(this)) {
    const AppLocalizations &messages = controller.text().messages();

    auto *icon = new QLabel(AppTheme::iconText(AppTheme::Icon::checklist), m_left);
    icon->setFont(AppTheme::iconFont(22));
    icon->setStyleSheet(QStringLiteral("color: #FFB020;"));
    auto *title = new QLabel(messages.listTitle(), m_left);
    title->setFont(AppTheme::textFont(19, QFont::DemiBold));
    title->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_name->setColor(QColor(AppTheme::secondary));
    // With its width hint ignored, a long list name takes the room that is left instead of
    // widening the header.
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto *left = new QHBoxLayout(m_left);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(8);
    left->addWidget(icon);
    left->addWidget(title);
    m_hint = new ShortcutHint(QStringLiteral("1"), QColor::fromRgba(AppTheme::nearWhite), m_left);
    left->addWidget(m_hint);
    left->addSpacing(4);
    left->addWidget(m_count);
    left->addWidget(m_format);
    left->addWidget(m_name, 1);
    // Without a list the title stays at the left.
    left->addStretch(0);
    // The left part gets what the buttons leave over, whatever its contents ask for. Its width
    // therefore does not change when the format chip appears or goes, and the width test in
    // updateFormatChip() cannot flip back and forth.
    m_left->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Watched separately because this width also changes without a resize of the header, for
    // instance when Clear appears or loses its text.
    m_left->installEventFilter(this);

    m_clear->setProperty("role", QStringLiteral("greyText"));
    m_clear->setText(messages.clear());
    m_clear->setIcon(AppTheme::makeIcon(AppTheme::Icon::deleteOutline, QColor(AppTheme::secondary)));
    m_clear->setCursor(Qt::PointingHandCursor);
    connect(m_clear, &QPushButton::clicked, this,
            [this] { detail::runDetached(m_controller.askThenClearList()); });

    m_open->setProperty("role", QStringLiteral("pill"));
    m_open->setText(messages.open());
    m_open->setIcon(AppTheme::makeIcon(AppTheme::Icon::folderOpen, QColor(AppTheme::accent)));
    m_open->setToolTip(messages.openListTooltip(AppTheme::shortcutText(Qt::Key_1)));
    m_open->setCursor(Qt::PointingHandCursor);
    m_open->setFixedHeight(AppTheme::pillHeight);
    connect(m_open, &QPushButton::clicked, this, [this] { detail::runDetached(m_controller.openList()); });

    m_preview->setObjectName(QStringLiteral("previewToggle"));
    m_preview->setProperty("role", QStringLiteral("toggle"));
    m_preview->setCheckable(true);
    // Checked stands for a visible preview pane. refresh() shows or hides this button but leaves
    // its check state alone.
    m_preview->setChecked(true);
    m_preview->setText(messages.previewTitle());
    m_preview->setIcon(AppTheme::makeIcon(AppTheme::Icon::visibility, QColor(AppTheme::secondary)));
    m_preview->setToolTip(messages.previewToggleTooltip());
    m_preview->setCursor(Qt::PointingHandCursor);
    // Reachable with the Tab key, while a click leaves the keyboard focus where it was.
    m_preview->setFocusPolicy(Qt::TabFocus);
    m_preview->setFixedHeight(AppTheme::pillHeight - 4);

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(4, 0, 0, 0);
    titleRow->setSpacing(8);
    titleRow->addWidget(m_left, 1);
    titleRow->addWidget(m_clear);
    titleRow->addWidget(m_preview);
    titleRow->addWidget(m_open);

    // The chips count list entries, as the entry count above does (a copy of RAW and JPG is one entry).
    QHBoxLayout *&outcomes = m_outcomeLayout;
    m_outcomeRow = chipRow(messages.outcomeCountsCaption(), QStringLiteral("outcomeCaption"), this, outcomes);
    // The enumerators run from 0 to shownOutcomeCount - 1, and a chip's place in the array is its
    // enumerator's value. A new outcome needs the constant raised too, or refresh() would index
    // past the end.
    for (int shown = 0; shown < shownOutcomeCount; ++shown) {
        auto *chip = new OutcomeChip(outcomeLook(ShownOutcome(shown)), m_outcomeRow);
        chip->setToolTip(outcomeName(ShownOutcome(shown), messages));
        m_outcomeChips[std::size_t(shown)] = chip;
        outcomes->addWidget(chip);
    }
    // Pushes the toggle to the right end. The mark row ends in the same stretch, so the toggle
    // lands in the same place when it is appended there.
    outcomes->addStretch(1);
    m_attention = new QPushButton(m_outcomeRow);
    m_attention->setObjectName(QStringLiteral("attentionToggle"));
    m_attention->setProperty("role", QStringLiteral("toggle"));
    m_attention->setCheckable(true);
    m_attention->setCursor(Qt::PointingHandCursor);
    m_attention->setFocusPolicy(Qt::TabFocus);
    m_attention->setToolTip(messages.attentionFilterTooltip());
    m_attention->setFixedHeight(AppTheme::pillHeight - 4);
    // Uses clicked, which setChecked() does not emit, so refresh() can set the check state without
    // calling back into the controller.
    connect(m_attention, &QPushButton::clicked, this,
            [this](bool checked) { m_controller.setAttentionOnly(checked); });
    outcomes->addWidget(m_attention);

    // Before the import: what the plan made ahead found on the card.
    QHBoxLayout *&marks = m_markLayout;
    m_markRow = chipRow(messages.markCountsCaption(), QStringLiteral("markCaption"), this, marks);
    for (int kind = 0; kind < RowMark::kindCount; ++kind) {
        auto *chip = new OutcomeChip(markLook(RowMark::Kind(kind)), m_markRow);
        m_markChips[std::size_t(kind)] = chip;
        marks->addWidget(chip);
    }
    marks->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(titleRow);
    layout->addWidget(m_outcomeRow);
    layout->addWidget(m_markRow);
    m_left->setFixedHeight(titleRowHeight);
    // The height follows the layout, where hidden rows take no space: a visible chip row adds its
    // 28 pixels and 4 of spacing.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    refresh();
}

// Can be called at any time after construction and as often as needed, since nothing is carried
// over from the previous call except which row holds the toggle. Without a list the old texts stay
// in the chips, but these are hidden.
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
    // Needed here as well as on resize, because a list can come or go while the width stays the
    // same.
    updateFormatChip();

    // The rows by outcome as the window tells them apart.
    std::array<qint64, shownOutcomeCount> counts{};
    qint64 attention = 0;
    qint64 any = 0;
    const QHash<qint64, RowOutcome> &outcomes = m_controller.outcomes();
    if (!outcomes.isEmpty()) {
        // Goes through the rows, not the outcomes, so an outcome whose row is no longer in the
        // list is not counted and a row without an outcome is passed over.
        for (const ListRow &row : m_controller.rows()) {
            const auto found = outcomes.constFind(row.id);
            if (found == outcomes.constEnd())
                continue;
            // Three rows that were copied, copied under another name and missing raise places 0, 1
            // and 5 by one each, and any becomes 3.
            ++counts[std::size_t(shownOutcome(*found))];
            ++any;
            if (found->needsAttention())
                ++attention;
        }
    }
    for (int shown = 0; shown < shownOutcomeCount; ++shown) {
        m_outcomeChips.at(std::size_t(shown))->setCount(counts.at(std::size_t(shown)));
        m_outcomeChips.at(std::size_t(shown))->setVisible(counts.at(std::size_t(shown)) > 0);
    }
    m_outcomeRow->setVisible(any > 0);

    // Before an import (and until its outcomes are there), the plan made ahead counts the rows.
    const ImportController::MarkCounts marks = m_controller.markCounts();
    qint64 marked = 0;
    for (int kind = 0; kind < RowMark::kindCount; ++kind) {
        const qint64 count = marks.at(std::size_t(kind));
        OutcomeChip *chip = m_markChips.at(std::size_t(kind));
        chip->setCountText(markCountText(RowMark::Kind(kind), count, m_controller.text().messages()));
        chip->setVisible(count > 0);
        marked += count;
    }
    // Requiring any == 0 keeps the two chip rows from showing together. With 40 found, 2 several
    // and 3 missing, marked is 45 and the attention count below becomes 5.
    m_markRow->setVisible(any == 0 && marked > 0 && !m_controller.rows().isEmpty());
    // Before an import the rows to look at are the missing ones and those that wait for a choice.
    if (any == 0)
        attention =
            marks.at(std::size_t(RowMark::Kind::several)) + marks.at(std::size_t(RowMark::Kind::missing));
    // There is one toggle for both rows. Adding it to the other row's layout also takes it out of
    // the old one and changes its parent; the parent comparison skips this when it already stands
    // in the right row.
    QHBoxLayout *toggleRow = any > 0 ? m_outcomeLayout : m_markLayout;
    if (m_attention->parentWidget() != toggleRow->parentWidget())
        toggleRow->addWidget(m_attention);
    // Stays available at a count of zero while the filter is on, so that the filter can be
    // switched off again.
    m_attention->setVisible(attention > 0 || m_controller.attentionOnly());
    m_attention->setText(m_controller.text().messages().attentionFilter(attention));
    m_attention->setChecked(m_controller.attentionOnly());
    // The preview shows what the plan made ahead found.
    m_preview->setVisible(m_controller.planAhead() && !m_controller.rows().isEmpty());
}

bool ListHeader::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_left && event->type() == QEvent::Resize)
        updateFormatChip();
    // The event is observed, not consumed, so m_left still handles its own resize. Its width() is
    // already the new one when the event arrives.
    return QWidget::eventFilter(watched, event);
}

void ListHeader::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    updateCompactness();
}

// At 699 pixels the header is compact, at 700 it is not. Clear's name moves to the tooltip when
// its text goes, so the icon is still explained. The narrower button can widen m_left, which then
// rechecks the format chip through the event filter.
void ListHeader::updateCompactness() {
    const bool compact = width() < compactBelow;
    m_hint->setVisible(!compact);
    const QString clear = m_controller.text().messages().clear();
    m_clear->setText(compact ? QString() : clear);
    m_clear->setToolTip(compact ? clear : QString());
}

void ListHeader::updateFormatChip() {
    // The comparison is strict: at 520 pixels the chip is hidden, at 521 it shows.
    m_format->setVisible(m_controller.selectionList().has_value() && m_left->width() > formatChipMinWidth);
}

} // namespace detail
