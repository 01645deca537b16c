/*
 * Sets the look of the whole application and supplies the fonts, icons and painted shapes that
 * match it. buildTheme installs a style based on Fusion, the dark palette, a base font and the
 * style sheet, then stores the icon font's family in a static shared by the functions here.
 * iconFont reads that family and makeIcon draws through iconFont, so icons need buildTheme to have
 * run first; textFont likewise starts from the application font set there. The style paints check
 * and radio marks itself, while widgets pick other looks through their "role" property.
 */
#include "ui/app_theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeySequence>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace AppTheme {

namespace {

// Returned by reference so that buildTheme can store the name through it. An empty string means
// that no icon font has been loaded.
QString &iconFamily() {
    static QString family;
    return family;
}

// Fusion with amber check boxes and radio buttons, and the tooltip delay.
class CorvellaStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style passed to it.
    CorvellaStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay)
            return tooltipDelayMs;
        // For two seconds after a tooltip closes, the next one appears without waiting for the
        // wake-up delay.
        if (hint == SH_ToolTip_FallAsleepDelay)
            return 2000;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        // The two marks return before the base call; otherwise Fusion would paint its own
        // indicator over them.
        if (element == PE_IndicatorCheckBox) {
            drawCheckBox(option, painter);
            return;
        }
        if (element == PE_IndicatorRadioButton) {
            drawRadioButton(option, painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    // A control reached with the keyboard shows an amber ring around its mark.
    static void drawFocusRing(const QStyleOption *option, QPainter *painter, bool round) {
        if (!(option->state & State_HasFocus))
            return;
        painter->save();
        painter->setPen(QPen(QColor(accent), 1.5));
        painter->setBrush(Qt::NoBrush);
        // The ring lies 1.5 outside the indicator's rectangle and the mark 1.5 inside it, which
        // keeps them apart: for a 16 x 16 rectangle the ring is 19 x 19 and the box 13 x 13.
        const QRectF ring = QRectF(option->rect).adjusted(-1.5, -1.5, 1.5, 1.5);
        if (round)
            painter->drawEllipse(ring);
        else
            painter->drawRoundedRect(ring, 4, 4);
        painter->restore();
    }

    static void drawCheckBox(const QStyleOption *option, QPainter *painter) {
        const bool enabled = option->state & State_Enabled;
        const bool on = option->state & State_On;
        const QRectF box = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Drawn before the opacity is lowered, so the ring keeps its full colour. It inherits the
        // antialiasing set above and restores its own pen and brush changes.
        drawFocusRing(option, painter, false);
        painter->setOpacity(enabled ? 1.0 : 0.5);
        if (on) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(accent));
            painter->drawRoundedRect(box, 3, 3);
            QPen mark(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            painter->setPen(mark);
            QPainterPath tick;
            // The tick's corners are fractions of the box, so it scales with the indicator. In a
            // 13 x 13 box at (1.5, 1.5) it runs from about (4.4, 8.3) down to (7.0, 10.9) and up
            // to (11.6, 5.4).
            tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
            tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
            tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
            // drawPath also fills open paths, so the brush is cleared to leave just the black
            // stroke.
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(tick);
        } else {
            painter->setPen(QPen(QColor(secondary), 1.5));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(box, 3, 3);
        }
        painter->restore();
    }

    static void drawRadioButton(const QStyleOption *option, QPainter *painter) {
        const bool enabled = option->state & State_Enabled;
        const bool on = option->state & State_On;
        const QRectF ring = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        drawFocusRing(option, painter, true);
        painter->setOpacity(enabled ? 1.0 : 0.5);
        painter->setPen(QPen(QColor(on ? accent : secondary), 1.6));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(ring);
        if (on) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(accent));
            // Insetting by 27% on each side leaves a dot 46% as wide as the ring: a 13 wide ring
            // gives an inset of 3.51 and a dot of 5.98.
            const qreal inset = ring.width() * 0.27;
            painter->drawEllipse(ring.adjusted(inset, inset, -inset, -inset));
        }
        painter->restore();
    }
};

QPalette darkPalette() {
    QPalette p;
    const QColor white(text);
    const QColor grey(secondary);
    p.setColor(QPalette::Window, QColor(page));
    p.setColor(QPalette::WindowText, white);
    p.setColor(QPalette::Base, QColor(surface));
    p.setColor(QPalette::AlternateBase, QColor(raised));
    p.setColor(QPalette::Text, white);
    p.setColor(QPalette::Button, QColor(raised));
    p.setColor(QPalette::ButtonText, white);
    p.setColor(QPalette::BrightText, QColor(error));
    p.setColor(QPalette::Highlight, QColor(accent));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, QColor(raised));
    p.setColor(QPalette::ToolTipText, white);
    p.setColor(QPalette::PlaceholderText, grey);
    p.setColor(QPalette::Link, QColor(accent));
    p.setColor(QPalette::Light, QColor(divider));
    p.setColor(QPalette::Midlight, QColor(divider));
    p.setColor(QPalette::Mid, QColor(track));
    p.setColor(QPalette::Dark, QColor(background));
    p.setColor(QPalette::Shadow, Qt::black);
    // setColor without a group writes the active, inactive and disabled groups together, so this
    // loop has to stay after the calls above or they would overwrite the grey of disabled text.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
    return p;
}

// The colours are literals that repeat the constants of app_theme.h (#FFB020 and 255, 176, 32 are
// both accent), so a colour changed there must be changed here too. The alpha in rgba() runs from
// 0 to 255; 56 is about 22%. Qt matches the [role="..."] selectors when a widget is polished, so a
// role set later shows only after a new polish.
QString styleSheet() {
    // Roles are set as dynamic properties ("role") on the widgets that need a particular look.
    return QStringLiteral(R"(
QToolTip { background: #24252A; color: #FFFFFF; border: 1px solid #2E2F35; padding: 4px 6px; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
QScrollBar::handle:vertical { background: #3A3B42; border-radius: 3px; min-height: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 2px; }
QScrollBar::handle:horizontal { background: #3A3B42; border-radius: 3px; min-width: 24px; }
QMenu { background: #1B1C20; color: #FFFFFF; border: 1px solid #2E2F35; padding: 4px 0; }
QMenu::item { padding: 6px 24px 6px 16px; }
QMenu::item:selected { background: rgba(255, 176, 32, 56); }
QMenu::item:disabled { color: #9A9BA2; }
QMenu::separator { height: 1px; background: #2E2F35; margin: 4px 0; }
QMenuBar { background: #121212; color: #FFFFFF; }
QMenuBar::item:selected { background: rgba(255, 176, 32, 56); }
QProgressBar { background: #292A2F; border: none; border-radius: 3px; }
QProgressBar::chunk { background: #FFB020; border-radius: 3px; }
QPushButton { background: #24252A; color: #FFFFFF; border: none; border-radius: 8px; padding: 6px 12px; }
QPushButton:disabled { color: #9A9BA2; }
QPushButton[role="text"] { background: transparent; color: #FFB020; padding: 4px 8px; }
QPushButton[role="text"]:hover { background: rgba(255, 176, 32, 28); }
QPushButton[role="greyText"] { background: transparent; color: #9A9BA2; padding: 4px 8px; }
QPushButton[role="greyText"]:hover { background: rgba(255, 255, 255, 14); }
QPushButton[role="greyText"]:disabled { color: rgba(154, 155, 162, 110); }
QPushButton[role="filled"] { background: #FFB020; color: #000000; font-weight: 600; }
QPushButton[role="pill"] { background: #24252A; color: #FFB020; border-radius: 15px; padding: 5px 14px;
  font-weight: 600; }
QPushButton[role="pill"]:hover { background: #2C2D33; }
QPushButton[role="pill"]:disabled { color: #9A9BA2; }
QPushButton[role="toggle"] { background: #24252A; color: #FFB020; border-radius: 13px; padding: 3px 12px;
  font-weight: 600; }
QPushButton[role="toggle"]:hover { background: #2C2D33; }
QPushButton[role="toggle"]:checked { background: #FFB020; color: #000000; }
QLineEdit { background: #24252A; color: #FFFFFF; border: 1px solid #FFB020; border-radius: 4px;
  padding: 0 6px; selection-background-color: rgba(255, 176, 32, 110); selection-color: #FFFFFF; }
QLineEdit:focus { border: 1.5px solid #FFB020; }
QPushButton:focus { border: 2px solid #FFB020; }
QPushButton[role="filled"]:focus, QPushButton[role="toggle"]:checked:focus { border: 2px solid #FFFFFF; }
QComboBox:focus { border: 1px solid #FFB020; }
QComboBox { background: #24252A; color: #FFFFFF; border: 1px solid #2E2F35; border-radius: 6px;
  padding: 3px 8px; }
QComboBox::drop-down { border: none; background: transparent; width: 24px; }
QComboBox::down-arrow { image: none; width: 0; height: 0; }
QComboBox QAbstractItemView { background: #1B1C20; color: #FFFFFF; border: 1px solid #2E2F35;
  selection-background-color: rgba(255, 176, 32, 56); }
QDialog { background: #1B1C20; }
)");
}

} // namespace

void buildTheme(QApplication &app) {
    // The application takes ownership of the style.
    app.setStyle(new CorvellaStyle);
    app.setPalette(darkPalette());
    QFont font = app.font();
    // Sizes are given at 96 per inch and points are 72 per inch, hence the factor 0.75: 13 becomes
    // 9.75 points.
    font.setPointSizeF(13 * 0.75);
    app.setFont(font);
    app.setStyleSheet(styleSheet());
    // Skips loading when a family is already stored, so a repeated call does not register the font
    // again.
    if (iconFamily().isEmpty()) {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/corvella/fonts/MaterialIcons-Regular.ttf"));
        // When loading fails, the id is -1 and the list is empty. The family then stays empty and
        // iconFontLoaded() reports false.
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            iconFamily() = families.first();
    }
}

bool iconFontLoaded() {
    return !iconFamily().isEmpty();
}

// Copies the application font, so the family follows whatever is set there; only size and weight
// are replaced. A size of 13 gives 9.75 points, and the size must be above zero.
QFont textFont(qreal size, QFont::Weight weight) {
    QFont font = QApplication::font();
    font.setPointSizeF(size * 0.75);
    font.setWeight(weight);
    return font;
}

QFont monospaceFont(qreal size) {
    QFont font(QStringLiteral("Menlo"));
    // The families are tried in order; the style hint below guides the choice when none of them is
    // installed.
    font.setFamilies({QStringLiteral("Menlo"), QStringLiteral("Consolas"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(size * 0.75);
    return font;
}

// Sized in pixels rather than points so that a glyph fits the square of the same size that
// makeIcon draws into.
QFont iconFont(int pixelSize) {
    QFont font(iconFamily());
    font.setPixelSize(pixelSize);
    // Stops Qt from taking a glyph missing in this font from another one, which would show an
    // unrelated symbol.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QString iconText(Icon icon) {
    // One QChar is enough because the enum's values are 16 bits wide; a code point above 0xFFFF
    // would need a surrogate pair.
    return QString(QChar(static_cast<char16_t>(icon)));
}

QIcon makeIcon(Icon icon, QColor color, int pixelSize) {
    const qreal ratio = 2.0;
    // The pixmap holds twice the pixels in each direction to stay sharp on dense screens. With the
    // default size of 18 it is 36 x 36 pixels, while the painter still works in coordinates from 0
    // to 18 because of the device pixel ratio.
    QPixmap pixmap(QSize(pixelSize, pixelSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content, so it is cleared before the glyph is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(iconFont(pixelSize));
    painter.setPen(color);
    painter.drawText(QRect(0, 0, pixelSize, pixelSize), Qt::AlignCenter, iconText(icon));
    // Painting has to be finished before the icon takes its copy of the pixmap.
    painter.end();
    return QIcon(pixmap);
}

QString commandKeyLabel() {
    QString label = QKeySequence(Qt::CTRL).toString(QKeySequence::NativeText);
    // A sequence made of the modifier alone can end in its joining plus, as in "Ctrl+"; the loop
    // leaves "Ctrl".
    while (label.endsWith(QLatin1Char('+')))
        label.chop(1);
    return label;
}

// `key` is a Qt::Key value, such as Qt::Key_1. Qt maps Qt::CTRL to the Command key on macOS.
QString shortcutText(int key) {
    return QKeySequence(Qt::CTRL | Qt::Key(key)).toString(QKeySequence::NativeText);
}

void restyle(QWidget *widget, const QString &styleSheet) {
    // Compares with the widget's own sheet, not with rules inherited from its parents or the
    // application.
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

// Opens a painter on the widget itself, so it must be called from that widget's paintEvent, with
// no other painter active on it.
void paintPill(QWidget *widget, QColor color) {
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const QRectF shape = widget->rect();
    // Half the height makes the ends half circles: a 120 x 30 widget gets a radius of 15.
    const qreal radius = shape.height() / 2;
    painter.drawRoundedRect(shape, radius, radius);
}

void paintDropFrame(QWidget *widget, bool dragging) {
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal border = dragging ? 2.0 : 1.0;
    painter.setPen(QPen(QColor(dragging ? accent : divider), border));
    painter.setBrush(QColor(surface));
    // A pen is centred on its outline, so the frame moves inwards by half the pen's width (1 while
    // dragging, else 0.5). Without this the outer half of the line would be clipped at the
    // widget's edge.
    const qreal inset = border / 2;
    painter.drawRoundedRect(QRectF(widget->rect()).adjusted(inset, inset, -inset, -inset), 10, 10);
}

QColor withOpacity(QRgb color, qreal opacity) {
    // This constructor ignores the alpha byte and starts opaque, so the result's alpha is the
    // opacity itself: nearWhite at 0.5 gets 0.5. The opacity must lie between 0 and 1.
    QColor c(color);
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}

// Alpha is written as 0 to 255, the scale the style sheet above uses: opaque accent gives
// "rgba(255, 176, 32, 255)".
QString cssColor(QColor color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

} // namespace AppTheme
