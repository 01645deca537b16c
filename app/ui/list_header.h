#pragma once

#include <QLabel>
#include <QWidget>

#include "controller/row_marks.h"
#include "controller/row_outcomes.h"
#include "ui/outcome_look.h"

#include <array>

class ElidedLabel;
class ImportController;
class QHBoxLayout;
class QPushButton;
class ShortcutHint;

namespace detail {

// A small grey badge with one line of text.
class Chip : public QLabel {
    Q_OBJECT

public:
    explicit Chip(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// One count of the last import's outcomes, or of the marks of the plan made ahead: the icon in its
// colour and the number of rows (or a text that says it).
class OutcomeChip : public QWidget {
    Q_OBJECT

public:
    OutcomeChip(OutcomeLook look, QWidget *parent = nullptr);
    void setCount(qint64 count);
    void setCountText(const QString &text);
    QString countText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_count;
};

// The title row above the table: title and key hint, the entry count, the list format (when there is
// room), the list's name, and the Clear and Open buttons. A second row counts the rows by what the plan
// made ahead found on the card; after an import, by outcome, offering to show only the rows that need
// attention.
class ListHeader : public QWidget {
    Q_OBJECT

public:
    // The left part shows the format chip only when it is wider than this.
    static constexpr int formatChipMinWidth = 520;
    // A header narrower than this leaves the key hint out and shows Clear as its icon alone, so that
    // the list's name keeps room.
    static constexpr int compactBelow = 700;

    explicit ListHeader(ImportController &controller, QWidget *parent = nullptr);

    void refresh();

    Chip *entryCountChip() const { return m_count; }
    Chip *formatChip() const { return m_format; }
    ElidedLabel *nameLabel() const { return m_name; }
    QPushButton *clearButton() const { return m_clear; }
    ShortcutHint *keyHint() const { return m_hint; }
    QPushButton *openButton() const { return m_open; }
    QWidget *leftPart() const { return m_left; }
    QWidget *outcomeRow() const { return m_outcomeRow; }
    OutcomeChip *outcomeChip(ShownOutcome shown) const { return m_outcomeChips.at(std::size_t(shown)); }
    QWidget *markRow() const { return m_markRow; }
    OutcomeChip *markChip(RowMark::Kind kind) const { return m_markChips.at(std::size_t(kind)); }
    // Shows or hides the preview pane (checked: shown).
    QPushButton *previewToggle() const { return m_preview; }

    QPushButton *attentionToggle() const { return m_attention; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateFormatChip();
    void updateCompactness();

    ImportController &m_controller;
    QWidget *m_left;
    Chip *m_count;
    Chip *m_format;
    ShortcutHint *m_hint;
    ElidedLabel *m_name;
    QPushButton *m_clear;
    QPushButton *m_open;
    QWidget *m_outcomeRow;
    std::array<OutcomeChip *, shownOutcomeCount> m_outcomeChips{};
    QPushButton *m_attention;
    QWidget *m_markRow;
    // The rows of chips; the attention toggle stands in the one shown.
    QHBoxLayout *m_outcomeLayout = nullptr;
    QHBoxLayout *m_markLayout = nullptr;
    std::array<OutcomeChip *, RowMark::kindCount> m_markChips{};
    QPushButton *m_preview;
};

} // namespace detail
