#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace detail {
class KeyCap;
}

// The badge that shows a keyboard shortcut next to its control: the command-key cap, then one key cap,
// both in one colour. Off macOS the command-key cap names the Control key.
class ShortcutHint : public QWidget {
    Q_OBJECT

public:
    ShortcutHint(const QString &keyLabel, QColor color, QWidget *parent = nullptr);

    void setColor(QColor color);
    QColor color() const { return m_color; }
    const detail::KeyCap *commandCap() const { return m_command; }
    const detail::KeyCap *keyCap() const { return m_key; }

private:
    QColor m_color;
    detail::KeyCap *m_command;
    detail::KeyCap *m_key;
};
