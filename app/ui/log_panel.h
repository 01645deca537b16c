#pragma once

#include <QStringList>
#include <QWidget>

class ImportController;
class QLabel;
class QPlainTextEdit;
class Spinner;

// The log under the table: the controller's log lines in a selectable, monospaced box that follows new
// lines, and a spinner in the title row while an import runs.
class LogPanel : public QWidget {
    Q_OBJECT

public:
    explicit LogPanel(ImportController &controller, QWidget *parent = nullptr);

    // Appends the lines that are new since the last call, drops the ones the log dropped, and jumps to
    // the end when a line arrived. Cheap when nothing changed.
    void refresh();

    // The number of log lines at the previous refresh.
    qsizetype seenCount() const { return m_shown.size(); }
    QPlainTextEdit *textView() const { return m_view; }
    Spinner *spinner() const { return m_spinner; }

private:
    void scrollToEnd();

    ImportController &m_controller;
    QPlainTextEdit *m_view;
    Spinner *m_spinner;
    QLabel *m_title;
    // The lines shown, sharing the controller's list until the controller changes it.
    QStringList m_shown;
    bool m_firstRefresh = true;
};
