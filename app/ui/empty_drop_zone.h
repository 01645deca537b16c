#pragma once

#include <QWidget>
#include <functional>

namespace detail {

// Shown instead of the table while there are no rows: an invitation to drop or open a list. A click
// anywhere opens the list chooser.
class EmptyDropZone : public QWidget {
    Q_OBJECT

public:
    EmptyDropZone(const QString &title, const QString &hint, const QString &formats,
                  std::function<void()> onOpen, QWidget *parent = nullptr);

    void setDragging(bool dragging);
    bool dragging() const { return m_dragging; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_onOpen;
    bool m_dragging = false;
};

} // namespace detail
