#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QWidget>

// A small spinning progress indicator without a value. It turns only while it is visible.
class Spinner : public QWidget {
    Q_OBJECT

public:
    explicit Spinner(int size, QColor color, QWidget *parent = nullptr);

    bool isSpinning() const { return m_timer.isActive(); }
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    int m_size;
    QColor m_color;
    int m_angle = 0;
    QBasicTimer m_timer;
};
