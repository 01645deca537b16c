/*
 * Draws the list's cells, captions and keyboard frame, and turns mouse and key events into calls
 * on the table. The view keeps no state of its own: a press or a move is resolved to a row id
 * through the model and handed to the table. Painting then reads the results back, with the
 * hovered and cursor rows coming from the table and the selection from the model's roles. Qt's own
 * selection and editing are switched off so that they cannot compete with this. Delegate and view
 * share cellFont() and cellPadding, so text is measured for its tooltip with the same values it is
 * painted with.
 */
#include "ui/app_theme.h"
#include "ui/emoji_text.h"
#include "ui/outcome_look.h"
#include "ui/selection_table.h"
#include "ui/selection_table_detail.h"
#include "ui/selection_table_model.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace detail {

namespace {

// Selection wins over hovering, so a selected row looks the same under the mouse. The colours are
// translucent and let the background show through.
QColor rowBackground(bool selected, bool hovered) {
    if (selected)
        return AppTheme::withOpacity(AppTheme::accent, 0.22);
    if (hovered)
        return AppTheme::withOpacity(AppTheme::text, 0.04);
    return Qt::transparent;
}

} // namespace

// An empty lastId equals no id, so a first press is never a double click. The order of the times
// is checked before subtracting, because the unsigned difference would wrap to a huge number. With
// an interval of 300, presses at 1000 and 1299 count as a double click, but 1000 and 1300 do not.
bool isDoubleClick(std::optional<qint64> lastId, quint64 lastTime, qint64 id, quint64 time, int intervalMs) {
    return lastId == id && time >= lastTime && time - lastTime < quint64(intervalMs);
}

SelectionTableDelegate::SelectionTableDelegate(SelectionTable &table, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_table(table) {}

// Paints the whole cell without calling the base class, so the style adds no selection or focus
// look of its own. Hovering is compared by row id rather than taken from the option's state, which
// makes all cells of the row light up together.
void SelectionTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const {
    const qint64 id = index.data(SelectionTableModel::RowIdRole).toLongLong();
    const bool selected = index.data(SelectionTableModel::SelectedRole).toBool();
    const bool hovered = m_table.hoveredId() == id;
    painter->save();
    painter->fillRect(option.rect, rowBackground(selected, hovered));

    const QRect textRect = option.rect.adjusted(cellPadding, 0, -cellPadding, 0);
    const QString text = index.data(Qt::DisplayRole).toString();
    // Shared by the plain text columns: the text is shortened with an ellipsis to the padded width
    // before it is drawn.
    auto drawText = [&](const QFont &font, QColor color) {
        painter->setFont(font);
        painter->setPen(color);
        const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, textRect.width());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    };

    switch (index.column()) {
    case SelectionTableModel::removeColumn:
        painter->setFont(AppTheme::iconFont(17));
        // The icon stays faint until its row is hovered, whichever column the mouse is over.
        painter->setPen(AppTheme::withOpacity(AppTheme::error, hovered ? 0.9 : 0.25));
        painter->drawText(option.rect, Qt::AlignCenter, AppTheme::iconText(AppTheme::Icon::removeCircle));
        break;
    case SelectionTableModel::outcomeColumn: {
        // After an import its outcome, before it what the plan made ahead says.
        const QVariant shown = index.data(SelectionTableModel::OutcomeRole);
        const QVariant mark = index.data(SelectionTableModel::MarkRole);
        if (!shown.isValid() && !mark.isValid())
            break;
        // A valid outcome hides the mark. Both roles carry plain ints, which are cast back to the
        // enum they were made from in data().
        const OutcomeLook look = shown.isValid() ? outcomeLook(ShownOutcome(shown.toInt()))
                                                 : markLook(RowMark::Kind(mark.toInt()));
        painter->setFont(AppTheme::iconFont(17));
        painter->setPen(QColor(look.color));
        painter->drawText(option.rect, Qt::AlignCenter, AppTheme::iconText(look.icon));
        break;
    }
    case SelectionTableModel::fileColumn: {
        // What the plan copies for the row, as small badges at the cell's right end.
        const QStringList badges = index.data(SelectionTableModel::BadgesRole).toStringList();
        const QFont badgeFont = AppTheme::textFont(9.5, QFont::DemiBold);
        const QFontMetrics badgeMetrics(badgeFont);
        // The right edge moves left as badges are placed. They are walked from last to first, so
        // they read in list order. With right at 200 and a badge 30 wide, the box covers 171 to
        // 200 and the next one ends at 167.
        int right = textRect.right();
        painter->setFont(badgeFont);
        for (auto badge = badges.crbegin(); badge != badges.crend(); ++badge) {
            const int width = badgeMetrics.horizontalAdvance(*badge) + 8;
            const QRect box(right - width + 1, textRect.center().y() - 7, width, 15);
            painter->setPen(Qt::NoPen);
            painter->setBrush(AppTheme::withOpacity(AppTheme::secondary, 0.22));
            painter->drawRoundedRect(box, 4, 4);
            painter->setPen(QColor(AppTheme::nearWhite));
            painter->drawText(box, Qt::AlignCenter, *badge);
            right = box.left() - 4;
        }
        // The file name gets what the badges leave over and is shortened to that width, so it does
        // not run under them.
        const QRect nameRect(textRect.left(), textRect.top(), right - textRect.left(), textRect.height());
        const QFont font = cellFont(index.column());
        painter->setFont(font);
        painter->setPen(QColor(AppTheme::text));
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(text, Qt::ElideRight, nameRect.width()));
        break;
    }
    case SelectionTableModel::starsColumn:
        drawText(cellFont(index.column()), QColor(AppTheme::accent));
        break;
    case SelectionTableModel::commentColumn:
        painter->setPen(QColor(AppTheme::text));
        drawTextWithEmoji(painter, textRect, text, cellFont(index.column()));
        break;
    case SelectionTableModel::authorColumn:
    case SelectionTableModel::capturedColumn:
        drawText(cellFont(index.column()), QColor(AppTheme::secondary));
        break;
    default:
        break;
    }
    painter->restore();
}

// cutText() measures with this font too. A font changed in paint() alone would make tooltips for
// cut text appear at the wrong widths.
QFont SelectionTableDelegate::cellFont(int column) {
    switch (column) {
    case SelectionTableModel::fileColumn:
        return AppTheme::monospaceFont(12.5);
    case SelectionTableModel::starsColumn: {
        QFont font = AppTheme::textFont(13);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        return font;
    }
    case SelectionTableModel::authorColumn:
    case SelectionTableModel::capturedColumn:
        // 12 pixels: the longest capture time ("05/04/2024  12:20:01 PM") fits the column whole.
        return AppTheme::textFont(12);
    default:
        return AppTheme::textFont(13);
    }
}

// The width of 0 makes no demand on the column, as the table sets the column widths. The height
// matches the fixed row height set in the view.
QSize SelectionTableDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const {
    return {0, SelectionTable::rowHeight};
}

// The extra pixel of height holds the divider under the captions. A minimum section size of 0
// lifts the style's own lower limit, so narrow columns can have the width they are given.
CaptionHeader::CaptionHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent) {
    setFixedHeight(SelectionTable::rowHeight + 1);
    setSectionsClickable(false);
    setHighlightSections(false);
    setMinimumSectionSize(0);
}

void CaptionHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const {
    painter->save();
    painter->fillRect(rect, QColor(AppTheme::surface));
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), QColor(AppTheme::divider));
    // The bottom is raised by one pixel to centre the caption in the area above the divider.
    const QRect textRect =
        rect.adjusted(SelectionTableDelegate::cellPadding, 0, -SelectionTableDelegate::cellPadding, -1);
    // A header can be painted before a model is set, and then it shows empty captions.
    const QString caption =
        model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    const QFont font = AppTheme::textFont(12, QFont::DemiBold);
    painter->setFont(font);
    painter->setPen(QColor(AppTheme::secondary));
    const QFontMetrics metrics(font);
    // The note's caption leaves room for its pencil inside the column.
    const bool pencil = logicalIndex == SelectionTableModel::commentColumn && !caption.isEmpty();
    const int pencilWidth = 18;
    // In a text area 100 wide, the note's caption is cut at 82, while other captions may use all
    // 100.
    const QString shown =
        metrics.elidedText(caption, Qt::ElideRight, textRect.width() - (pencil ? pencilWidth : 0));
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    if (pencil) {
        // Measured from the shortened caption, so the pencil follows the text that is really
        // shown.
        const int x = textRect.left() + metrics.horizontalAdvance(shown) + 5;
        painter->setFont(AppTheme::iconFont(13));
        painter->drawText(QRect(x, textRect.top(), 16, textRect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          AppTheme::iconText(AppTheme::Icon::edit));
    }
    painter->restore();
}

// Sets the view up as a plain list of fixed rows whose input is handled by the overrides below.
SelectionTableView::SelectionTableView(SelectionTable &table, QWidget *parent)
    : QTableView(parent)
    , m_table(table) {
    setHorizontalHeader(new CaptionHeader(this));
    verticalHeader()->hide();
    // Fixed mode with equal minimum and default sizes keeps each row at rowHeight, whatever its
    // content or the style asks for.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(SelectionTable::rowHeight);
    verticalHeader()->setDefaultSectionSize(SelectionTable::rowHeight);
    setShowGrid(false);
    // Selected rows are drawn from SelectedRole. A second selection kept by Qt could disagree with
    // the controller's.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    // Tab leaves the table for the next control instead of walking its cells.
    setTabKeyNavigation(false);
    // Without tracking, move events arrive only while a button is held, and hovering would not be
    // noticed.
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setDragEnabled(false);
    setAutoScroll(false);
    setStyleSheet(QStringLiteral("QTableView { background: transparent; border: none; }"));
}

// The base class is not called, so Qt changes neither its current cell nor starts a drag. The
// press is accepted even below the last row, where it does nothing and does not travel on to the
// parent widget. Every button is passed on, and the table decides what each one means.
void SelectionTableView::mousePressEvent(QMouseEvent *event) {
    event->accept();
    const QModelIndex index = indexAt(event->position().toPoint());
    const auto id = index.isValid() ? index.data(SelectionTableModel::RowIdRole) : QVariant();
    if (!id.isValid())
        return;
    m_table.rowPressed(id.toLongLong(), index.column(), event->buttons(), event->button(), event->modifiers(),
                       event->timestamp(), event->globalPosition().toPoint());
}

void SelectionTableView::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
}

void SelectionTableView::mouseDoubleClickEvent(QMouseEvent *event) {
    // The double click is told from the raw presses; the second press arrives as this event.
    mousePressEvent(event);
}

// Over empty space the index is invalid, which clears the hovered row and restores the arrow
// cursor.
void SelectionTableView::mouseMoveEvent(QMouseEvent *event) {
    event->accept();
    const QModelIndex index = indexAt(event->position().toPoint());
    const auto id = index.isValid() ? index.data(SelectionTableModel::RowIdRole) : QVariant();
    m_table.setHoveredId(id.isValid() ? std::optional<qint64>(id.toLongLong()) : std::nullopt);
    const bool onRemove = index.isValid() && index.column() == SelectionTableModel::removeColumn;
    viewport()->setCursor(onRemove ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Leaving the viewport brings no further move event, so the hovered row has to be cleared here. A
// tooltip request shows the cut text first. When nothing is cut it goes on to the base class,
// which asks the model for its ToolTipRole.
bool SelectionTableView::viewportEvent(QEvent *event) {
    if (event->type() == QEvent::Leave)
        m_table.setHoveredId(std::nullopt);
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        if (const auto whole = cutText(index)) {
            // Passing the cell's rectangle makes Qt hide the tooltip once the mouse leaves that
            // cell.
            QToolTip::showText(help->globalPos(), *whole, viewport(), visualRect(index));
            return true;
        }
    }
    return QTableView::viewportEvent(event);
}

// An invalid index has column -1 and falls into the default case, so callers need not check it
// first.
std::optional<QString> SelectionTableView::cutText(const QModelIndex &index) const {
    switch (index.column()) {
    case SelectionTableModel::fileColumn:
    case SelectionTableModel::commentColumn:
    case SelectionTableModel::authorColumn:
    case SelectionTableModel::capturedColumn:
        break;
    default:
        return std::nullopt;
    }
    const QString shown = index.data(Qt::DisplayRole).toString();
    // The padding is taken off both sides: a column 200 wide has room for 188, and a text of
    // exactly 188 still counts as fitting.
    const int room = visualRect(index).width() - 2 * SelectionTableDelegate::cellPadding;
    if (shown.isEmpty() ||
        QFontMetrics(SelectionTableDelegate::cellFont(index.column())).horizontalAdvance(shown) <= room)
        return std::nullopt;
    // A note is shown whole, with its line breaks.
    const QVariant whole = index.data(SelectionTableModel::WholeTextRole);
    // Only the note column supplies WholeTextRole. For the others the displayed text is already
    // the whole one.
    return whole.isValid() ? whole.toString() : shown;
}

void SelectionTableView::keyPressEvent(QKeyEvent *event) {
    // Removing rows with Backspace or Delete is the page's business.
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        // An ignored key event is passed on to the parent widget, which is how it can reach the
        // page.
        event->ignore();
        return;
    }
    // The table sees the key before Qt does, so its own row movement replaces the cell navigation
    // of QTableView. Keys it declines keep their usual behaviour.
    if (m_table._handleKey(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void SelectionTableView::focusInEvent(QFocusEvent *event) {
    QTableView::focusInEvent(event);
    m_table.focusEntered();
}

void SelectionTableView::focusOutEvent(QFocusEvent *event) {
    QTableView::focusOutEvent(event);
    // The keyboard frame is drawn only while the view has the focus, so the viewport must be
    // repainted for it to disappear.
    viewport()->update();
}

// The frame is painted after the base class so that it lies over the cells. A cursor id that is no
// longer in the list gives row -1 and no frame.
void SelectionTableView::paintEvent(QPaintEvent *event) {
    QTableView::paintEvent(event);
    // While the table has the keys, an amber frame shows the row they act on.
    const auto cursor = hasFocus() ? m_table.cursorId() : std::nullopt;
    const int row = cursor ? m_table.model()->rowOf(*cursor) : -1;
    if (row < 0)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(AppTheme::accent), 1.5));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the outline, so the inset of half its 1.5 width keeps the stroke
    // inside the row. In a viewport 800 wide the outline runs from 1.75 to 798.25 and the stroke
    // covers 1 to 799.
    const QRectF frame(1, rowViewportPosition(row), viewport()->width() - 2, rowHeight(row));
    painter.drawRoundedRect(frame.adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
}

// Accepting the event without opening anything keeps it from travelling to a parent widget.
void SelectionTableView::contextMenuEvent(QContextMenuEvent *event) {
    // The menu opens on the secondary-button press itself.
    event->accept();
}

} // namespace detail
