#pragma once

#include "model/import_options.h"

#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <functional>

class ElidedLabel;
class ImportController;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class ShortcutHint;
class Spinner;

namespace detail {

// Logo, app name and subtitle.
class Brand : public QWidget {
    Q_OBJECT

public:
    Brand(const QString &subtitle, QWidget *parent = nullptr);
};

// The caption of a folder field with its key hint at the right end.
class SectionLabel : public QWidget {
    Q_OBJECT

public:
    SectionLabel(const QString &label, const QString &shortcutKey, QWidget *parent = nullptr);
};

// One folder choice: caption, then a box with the accent icon, the (shortened) path or a placeholder,
// and a "more" icon. A click on the box runs the tap action while there is one.
class FolderField : public QWidget {
    Q_OBJECT

public:
    // A `compact` field is one slim line under another field, for an optional folder: the label leads its
    // text, and the key hint sits at its end.
    FolderField(const QString &label, const QString &shortcutKey, QChar icon, QColor accent,
                const QString &placeholder, QWidget *parent = nullptr, bool compact = false);

    // `path` "" shows the placeholder; an empty `onTap` makes the box ignore clicks.
    void setState(const QString &path, std::function<void()> onTap);
    // An optional folder: a control in the box, shown while a folder is set and `onClear` is not empty,
    // empties it. `tooltip` names what it does.
    void setClear(std::function<void()> onClear, const QString &tooltip);
    QToolButton *clearButton() const { return m_clear; }

    const QString &path() const { return m_path; }
    bool isTappable() const { return bool(m_onTap); }
    ElidedLabel *shownLabel() const { return m_shown; }
    QWidget *box() const { return m_box; }

    // Shortens a long path from the left: "…/" and as many trailing components as fit in 30
    // characters; the last component always stays whole. Paths of up to 34 characters stay as they are.
    static QString _shortPath(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_label;
    bool m_compact;
    QString m_placeholder;
    QString m_path;
    std::function<void()> m_onTap;
    std::function<void()> m_onClear;
    QFrame *m_box;
    ElidedLabel *m_shown;
    QToolButton *m_clear;
};

// A compact check box with its caption; the whole row toggles. An empty `onChanged` disables both.
class CheckRow : public QWidget {
    Q_OBJECT

public:
    CheckRow(const QString &label, int maxLines, QWidget *parent = nullptr);

    void setState(bool value, std::function<void(bool)> onChanged, const QString &tooltip);

    bool value() const { return m_value; }
    bool isChangeable() const { return bool(m_onChanged); }
    QCheckBox *checkBox() const { return m_box; }
    QLabel *label() const { return m_label; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_value = false;
    std::function<void(bool)> m_onChanged;
    QCheckBox *m_box;
    QLabel *m_label;
};

// An on/off switch: an amber track when on.
class Switch : public QAbstractButton {
    Q_OBJECT

public:
    explicit Switch(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {38, 22}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Copy mode, rating filter and the sidecar option.
class OptionsCard : public QFrame {
    Q_OBJECT

public:
    explicit OptionsCard(ImportController &controller, QWidget *parent = nullptr);

    void refresh();

    QRadioButton *modeButton(CopyMode mode) const;
    QWidget *modeRow(CopyMode mode) const;
    Switch *ratingSwitch() const { return m_switch; }
    QPushButton *comparisonButton(RatingComparison comparison) const;
    QComboBox *valueBox() const { return m_value; }
    QWidget *filterRow() const { return m_filterRow; }
    CheckRow *sidecarRow() const { return m_sidecars; }
    CheckRow *ejectRow() const { return m_eject; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setFilter(bool enabled, RatingComparison comparison, int value);

    ImportController &m_controller;
    QList<QWidget *> m_modeRows;
    QList<QRadioButton *> m_modeButtons;
    Switch *m_switch;
    QWidget *m_filterRow;
    QList<QPushButton *> m_comparisons;
    QComboBox *m_value;
    CheckRow *m_sidecars;
    CheckRow *m_eject;
};

// Where the search for ExifTool stands: searching, missing (with the website and Check again), ready.
class ExifToolStatus : public QWidget {
    Q_OBJECT

public:
    explicit ExifToolStatus(ImportController &controller, QWidget *parent = nullptr);

    void refresh();

    enum class State { searching, missing, ready };
    State state() const { return m_state; }
    QLabel *message() const { return m_message; }
    QPushButton *websiteButton() const { return m_website; }
    QPushButton *checkAgainButton() const { return m_checkAgain; }

private:
    ImportController &m_controller;
    State m_state = State::searching;
    Spinner *m_spinner;
    QLabel *m_icon;
    QLabel *m_message;
    QWidget *m_buttons;
    QPushButton *m_website;
    QPushButton *m_checkAgain;
};

// What is still missing, the progress of a running import with Cancel, and the Start button.
class ImportArea : public QWidget {
    Q_OBJECT

public:
    explicit ImportArea(ImportController &controller, QWidget *parent = nullptr);

    void refresh();

    ElidedLabel *statusText() const { return m_status; }
    QPushButton *cancelButton() const { return m_cancel; }
    QProgressBar *progressBar() const { return m_progress; }
    // The copying speed and the time left, under the progress bar while copying.
    ElidedLabel *rateText() const { return m_rate; }
    QLabel *stillNeeded() const { return m_stillNeeded; }
    QPushButton *startButton() const { return m_start; }
    ShortcutHint *startHint() const { return m_startHint; }

private:
    // "45.3 MB/s · About 2 minutes left", or "" before the speed is known.
    QString speedAndTimeLeft() const;

    ImportController &m_controller;
    QWidget *m_running;
    ElidedLabel *m_status;
    QPushButton *m_cancel;
    QProgressBar *m_progress;
    ElidedLabel *m_rate;
    QLabel *m_stillNeeded;
    QPushButton *m_start;
    ShortcutHint *m_startHint;
    QLabel *m_startLabel;
};

} // namespace detail
