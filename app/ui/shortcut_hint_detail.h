#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace detail {

// One key cap: a rounded box with a thin border; "⌘" and "↩" are drawn as icons, any other label as
// text.
class KeyCap : public QWidget {
    Q_OBJECT

public:
    KeyCap(const QString &label, QColor color, QWidget *parent = nullptr);

    const QString &label() const { return m_label; }
    QColor color() const { return m_color; }
    void setColor(QColor color);
    // True when the label is shown as an icon rather than as text.
    bool showsIcon() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    QColor m_color;
};

} // namespace detail
