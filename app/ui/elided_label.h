#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// One line of text, cut with an ellipsis when it does not fit: at the end, or where the elide mode says.
class ElidedLabel : public QWidget {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);
    ElidedLabel(const QString &text, QColor color, const QFont &font, QWidget *parent = nullptr);

    const QString &text() const { return m_text; }
    void setText(const QString &text);
    QColor color() const { return m_color; }
    void setColor(QColor color);
    void setTextFont(const QFont &font);
    void setAlignment(Qt::Alignment alignment);
    void setElideMode(Qt::TextElideMode mode);
    // The text as it is drawn at the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_color;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::TextElideMode m_elideMode = Qt::ElideRight;
};
