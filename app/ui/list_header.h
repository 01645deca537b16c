#pragma once

#include <QLabel>
#include <QWidget>

class ElidedLabel;
class ImportController;
class QPushButton;
class ShortcutHint;

namespace detail {

// A small grey badge with one line of text.
class Chip : public QLabel {
    Q_OBJECT

public:
    explicit Chip(QWidget *parent = nullptr);
};

// The title row above the table: title and key hint, the entry count, the list format (when there is
// room), the list's name, and the Clear and Open buttons.
class ListHeader : public QWidget {
    Q_OBJECT

public:
    // The left part shows the format chip only when it is wider than this.
    static constexpr int formatChipMinWidth = 520;

    explicit ListHeader(ImportController &controller, QWidget *parent = nullptr);

    void refresh();

    Chip *entryCountChip() const { return m_count; }
    Chip *formatChip() const { return m_format; }
    ElidedLabel *nameLabel() const { return m_name; }
    QPushButton *clearButton() const { return m_clear; }
    QPushButton *openButton() const { return m_open; }
    QWidget *leftPart() const { return m_left; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateFormatChip();

    ImportController &m_controller;
    QWidget *m_left;
    Chip *m_count;
    Chip *m_format;
    ElidedLabel *m_name;
    QPushButton *m_clear;
    QPushButton *m_open;
};

} // namespace detail
