#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// One line of text, cut with an ellipsis at the end when it does not fit. It may first shrink its font
// down to a smallest size.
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
    // A text too wide for the label is drawn smaller, down to `pixelSize`, before it is cut.
    void setShrinkToPixelSize(qreal pixelSize);
    // The text as it is drawn at the current width.
    QString shownText() const;
    // The font it is drawn in at the current width.
    QFont shownFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_color;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    qreal m_shrinkToPixelSize = 0;
};
