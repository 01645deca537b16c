#pragma once

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtGlobal>
#include <optional>

class SelectionTable;
class SelectionTableModel;

namespace detail {

// True when a press on row `id` at `time` (milliseconds) follows a press on the same row less than
// `intervalMs` earlier.
bool isDoubleClick(std::optional<qint64> lastId, quint64 lastTime, qint64 id, quint64 time, int intervalMs);

// Paints the cells: remove icon, monospaced file name, amber stars, comment, grey byline and time, and
// the row's selection or hover background.
class SelectionTableDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    SelectionTableDelegate(SelectionTable &table, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The inner space at either side of a cell's text.
    static constexpr int cellPadding = 6;
    // The font of a text column's cells.
    static QFont cellFont(int column);

private:
    SelectionTable &m_table;
};

// The caption row: grey captions, a pencil after the note caption.
class CaptionHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit CaptionHeader(QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};

// The rows, painted lazily; it reports presses and hovering to the table and leaves Backspace and
// Delete to the page.
class SelectionTableView : public QTableView {
    Q_OBJECT

public:
    SelectionTableView(SelectionTable &table, QWidget *parent = nullptr);

    // The whole text of a cell that is shown cut; none when it fits or the cell is not text.
    std::optional<QString> cutText(const QModelIndex &index) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    SelectionTable &m_table;
};

} // namespace detail
