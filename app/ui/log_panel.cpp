/*
 * Shows the controller's log lines in a read-only text box and updates it by difference. Each
 * refresh() compares the lines shown last time with the current ones, removes those that fell off
 * the front, appends the new ones and scrolls to the end. The box is refilled whole only when no
 * shown line is kept, so an ordinary update leaves the rest of the document, and a selection in
 * it, in place.
 */
#include "ui/log_panel.h"

#include "controller/import_controller.h"
#include "ui/app_theme.h"
#include "ui/log_highlighter.h"
#include "ui/spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int boxHeight = 180;

// The number of leading lines of `before` that are gone from `after`, when `after` continues what is
// left of `before`; `before.size()` when nothing of it is kept.
qsizetype droppedLines(const QStringList &before, const QStringList &after) {
    // Tries the smallest drop first and so finds the longest overlap. From a, b, c to b, c, d:
    // dropping 0 fails as a differs from b, dropping 1 matches b and c, and the result is 1.
    for (qsizetype dropped = 0; dropped < before.size(); ++dropped) {
        const qsizetype kept = before.size() - dropped;
        // The size test must stand first: for an empty `after` it already holds, and first() is
        // not called on an empty list.
        if (kept > after.size() || before.at(dropped) != after.first())
            continue;
        bool same = true;
        for (qsizetype i = 1; i < kept && same; ++i)
            same = before.at(dropped + i) == after.at(i);
        if (same)
            return dropped;
    }
    return before.size();
}

} // namespace

LogPanel::LogPanel(ImportController &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_view(new QPlainTextEdit(this))
    , m_spinner(new Spinner(14, QColor(AppTheme::secondary), this))
    , m_title(new QLabel(controller.text().messages().logTitle(), this)) {
    const QString grey = AppTheme::cssColor(QColor(AppTheme::secondary));
    auto *icon = new QLabel(AppTheme::iconText(AppTheme::Icon::receipt), this);
    icon->setFont(AppTheme::iconFont(16));
    icon->setStyleSheet(QStringLiteral("color: %1;").arg(grey));
    m_title->setFont(AppTheme::textFont(12, QFont::DemiBold));
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(grey));

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(2, 0, 2, 0);
    titleRow->setSpacing(6);
    titleRow->addWidget(icon);
    titleRow->addWidget(m_title);
    titleRow->addStretch(1);
    titleRow->addWidget(m_spinner);

    m_view->setObjectName(QStringLiteral("logView"));
    m_view->setReadOnly(true);
    // Set after setReadOnly(), which replaces the interaction flags and would take keyboard
    // selection away again.
    m_view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_view->setFixedHeight(boxHeight);
    m_view->setFont(AppTheme::monospaceFont(12));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->document()->setDocumentMargin(12);
    // The document becomes the highlighter's parent and deletes it.
    new LogHighlighter(m_view->document());
    m_view->setStyleSheet(
        QStringLiteral("QPlainTextEdit#logView { background: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 8px; }")
            .arg(AppTheme::cssColor(QColor(AppTheme::background)),
                 AppTheme::cssColor(QColor(AppTheme::logText)),
                 AppTheme::cssColor(QColor(AppTheme::divider))));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addLayout(titleRow);
    layout->addWidget(m_view);

    refresh();
}

void LogPanel::refresh() {
    // Comes before the early return, because the phase can change without a new log line.
    m_spinner->setVisible(m_controller.phase() != ImportPhase::idle);

    const QStringList &lines = m_controller.logLines();
    // The controller's list is shared with ours until it changes it; then it holds its own copy.
    if (!m_firstRefresh && lines.constData() == m_shown.constData() && lines.size() == m_shown.size())
        return;
    const bool arrived = m_firstRefresh || lines != m_shown;
    m_firstRefresh = false;

    const qsizetype dropped = droppedLines(m_shown, lines);
    const qsizetype kept = m_shown.size() - dropped;
    // Also the way for the first fill and for a log that was emptied.
    if (kept == 0) {
        m_view->setPlainText(lines.join(QLatin1Char('\n')));
    } else {
        if (dropped > 0) {
            // Relies on one text block per log line. With 5 lines shown, 2 dropped and 1 new, the
            // cursor starts at block 2, selects back to the start and removes blocks 0 and 1; then
            // sliced(3) yields the new line.
            QTextCursor cursor(m_view->document()->findBlockByNumber(int(dropped)));
            cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        if (lines.size() > kept)
            m_view->appendPlainText(lines.sliced(kept).join(QLatin1Char('\n')));
    }
    // Done even when the contents were equal, so that the next call can return early on the shared
    // data.
    m_shown = lines;
    if (arrived)
        scrollToEnd();
}

void LogPanel::scrollToEnd() {
    // The bar belongs to m_view, which is also the timer's context: if the view is destroyed
    // first, the delayed jump is dropped.
    QScrollBar *bar = m_view->verticalScrollBar();
    bar->setValue(bar->maximum());
    // The layout of new lines may finish after this frame; jump once more when it has.
    QTimer::singleShot(0, m_view, [bar] { bar->setValue(bar->maximum()); });
}
