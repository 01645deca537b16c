/*
 * Lays out the card for the copy mode, the rating filter, the sidecars and the ejection, and
 * paints the switch used in it. The controller holds the settings, the card only their widgets. A
 * click on a mode or a filter control hands the new value to the controller, and refresh() then
 * sets the widgets from what the controller holds, so a choice refused during an import also
 * disappears from the screen. The positions in copyModes and comparisons serve as indexes into the
 * lists of widgets.
 */
#include "ui/sidebar_detail.h"

#include "controller/import_controller.h"
#include "ui/app_theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace detail {

namespace {

// Draws each value of the open star list in its own colour, "0 (none)" white and the stars amber, also
// while the pointer is on it, in rows of a comfortable height.
class ValueDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A hint of 60 by 20 becomes 76 by 26, while a height of 30 stays as it is.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.width() + 16, qMax(size.height(), 26)};
    }

protected:
    // The base call has to come first: it puts the item's own foreground colour into the Text
    // role, which is then copied to the role used for highlighted rows.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->palette.setColor(QPalette::HighlightedText, option->palette.color(QPalette::Text));
    }
};

// Position i belongs to m_modeRows[i] and m_modeButtons[i]. modeButton() and modeRow() take the
// enum's number as that position, so this order must agree with the numbers of CopyMode; the same
// holds for comparisons and comparisonButton().
constexpr CopyMode copyModes[] = {CopyMode::rawOnly, CopyMode::imageOnly, CopyMode::automatic,
                                  CopyMode::both};
constexpr RatingComparison comparisons[] = {RatingComparison::equal, RatingComparison::lessOrEqual,
                                            RatingComparison::greaterOrEqual};

QString modeHint(const AppLocalizations &messages, CopyMode mode) {
    switch (mode) {
    case CopyMode::rawOnly:
        return messages.copyModeRawOnlyHint();
    case CopyMode::imageOnly:
        return messages.copyModeImageOnlyHint();
    case CopyMode::automatic:
        return messages.copyModeAutoHint();
    case CopyMode::both:
        return messages.copyModeBothHint();
    }
    return {};
}

QString comparisonSymbol(RatingComparison comparison) {
    switch (comparison) {
    case RatingComparison::equal:
        return QStringLiteral("=");
    case RatingComparison::lessOrEqual:
        return QString(QChar(0x2264));
    case RatingComparison::greaterOrEqual:
        return QString(QChar(0x2265));
    }
    return {};
}

// Adding trailing to the layout makes it a child of the row, whatever its parent was; this moves
// m_switch from the card into the rating title. The label's stretch pushes it to the right edge.
// It may be null.
QWidget *titleRow(AppTheme::Icon icon, const QString &title, QWidget *trailing, QWidget *parent) {
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *glyph = new QLabel(AppTheme::iconText(icon), row);
    glyph->setFont(AppTheme::iconFont(18));
    glyph->setStyleSheet(QStringLiteral("color: #FFB020;"));
    auto *label = new QLabel(title, row);
    label->setFont(AppTheme::textFont(13, QFont::DemiBold));
    layout->addWidget(glyph);
    layout->addWidget(label, 1);
    if (trailing)
        layout->addWidget(trailing);
    return row;
}

QFrame *divider(QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #2E2F35; border: none;"));
    return line;
}

} // namespace

Switch::Switch(QWidget *parent)
    : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Switch::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    const QRectF track = QRectF(rect()).adjusted(1, 3, -1, -3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(isChecked() ? AppTheme::accent : AppTheme::track));
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    // The knob leaves 2 pixels of the track free around it. In a widget of 44 by 26 the track runs
    // from x 1 to 43 and is 20 high, so the knob is 16 wide and starts at 3 when off, at 43 - 2 -
    // 16 = 25 when on.
    const qreal knob = track.height() - 4;
    const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(isChecked() ? QColor(Qt::black) : QColor(AppTheme::secondary));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    if (hasFocus()) {
        // A checked track already has the accent colour, so its ring takes the text colour. The
        // inset of half the pen width keeps the stroke inside the widget at the sides.
        painter.setPen(QPen(QColor(isChecked() ? AppTheme::text : AppTheme::accent), 1.5));
        painter.setBrush(Qt::NoBrush);
        const QRectF ring = QRectF(rect()).adjusted(0.75, 1.75, -0.75, -1.75);
        painter.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
    }
}

// The class must declare m_filterRow before m_value: members are initialised in the order of
// declaration, and the box takes the row as its parent.
OptionsCard::OptionsCard(ImportController &controller, QWidget *parent)
    : QFrame(parent)
    , m_controller(controller)
    , m_switch(new Switch(this))
    , m_filterRow(new QWidget(this))
    , m_value(new QComboBox(m_filterRow))
    , m_sidecars(new CheckRow(controller.text().messages().writeSidecars(), 2, this))
    , m_eject(new CheckRow(controller.text().messages().ejectWhenDone(), 1, this)) {
    const AppLocalizations &messages = controller.text().messages();
    const AppText &text = controller.text();
    setObjectName(QStringLiteral("optionsCard"));
    // The object name keeps the rule to the card itself; labels and dividers are QFrames too and
    // would get the border as well.
    setStyleSheet(QStringLiteral("QFrame#optionsCard { background: #1B1C20; border: 1px solid #2E2F35;"
                                 " border-radius: 12px; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 8, 14, 8);
    layout->setSpacing(2);

    // Copy mode.
    layout->addWidget(titleRow(AppTheme::Icon::tune, messages.copyModeTitle(), nullptr, this));
    for (CopyMode mode : copyModes) {
        // Qt makes radio buttons exclusive only among children of one parent. With a row for each
        // button, choosing one does not clear the others, and a click can uncheck the chosen one;
        // the refresh() after the click corrects both.
        auto *row = new QWidget(this);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(0);
        auto *button = new QRadioButton(text.copyMode(mode), row);
        button->setFont(AppTheme::textFont(13));
        button->setFocusPolicy(Qt::TabFocus);
        rowLayout->addWidget(button, 1);
        row->setToolTip(modeHint(messages, mode));
        row->setCursor(Qt::PointingHandCursor);
        // Catches clicks beside the button's text, which the button ignores and Qt passes on to
        // the row.
        row->installEventFilter(this);
        connect(button, &QRadioButton::clicked, this, [this, mode] {
            if (m_controller.phase() == ImportPhase::idle)
                m_controller.setCopyMode(mode);
            refresh();
        });
        m_modeRows.append(row);
        m_modeButtons.append(button);
        layout->addWidget(row);
    }
    layout->addSpacing(2);
    layout->addWidget(divider(this));
    layout->addSpacing(2);

    // Rating filter.
    layout->addWidget(titleRow(AppTheme::Icon::star, messages.ratingTitle(), m_switch, this));
    // setChecked() does not emit clicked, so refresh() cannot set off this handler again.
    // Comparison and value are passed on unchanged and so outlast switching the filter off.
    connect(m_switch, &Switch::clicked, this, [this](bool on) {
        const RatingFilter old = m_controller.ratingFilter();
        if (m_controller.phase() == ImportPhase::idle)
            setFilter(on, old.comparison, old.value);
        refresh();
    });
    auto *filterLayout = new QHBoxLayout(m_filterRow);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    filterLayout->setSpacing(0);
    for (RatingComparison comparison : comparisons) {
        auto *segment = new QPushButton(comparisonSymbol(comparison), m_filterRow);
        segment->setCheckable(true);
        segment->setFocusPolicy(Qt::TabFocus);
        segment->setFixedSize(40, 30);
        segment->setCursor(Qt::PointingHandCursor);
        // The phase needs no test here, as refresh() disables the whole row outside idle. A click
        // on the chosen segment unchecks it until refresh() checks it again.
        connect(segment, &QPushButton::clicked, this, [this, comparison] {
            setFilter(true, comparison, m_controller.ratingFilter().value);
            refresh();
        });
        m_comparisons.append(segment);
        filterLayout->addWidget(segment);
    }
    filterLayout->addSpacing(10);
    auto *values = new QStandardItemModel(m_value);
    // The row number is the star value itself, so the activated index can be used as the value.
    // Value 3 gives a text of three stars.
    for (int value = 0; value <= 5; ++value) {
        auto *item = new QStandardItem(value == 0 ? messages.ratingNone() : QString(value, QChar(0x2605)));
        item->setForeground(QColor(value == 0 ? AppTheme::text : AppTheme::accent));
        values->appendRow(item);
    }
    m_value->setModel(values);
    m_value->setItemDelegate(new ValueDelegate(m_value));
    m_value->setFocusPolicy(Qt::TabFocus);
    m_value->setMinimumWidth(110);
    // The arrow sits in the rounded box itself, an icon like the others.
    auto *arrow = new QLabel(AppTheme::iconText(AppTheme::Icon::expandMore), m_value);
    arrow->setFont(AppTheme::iconFont(18));
    arrow->setStyleSheet(QStringLiteral("color: #9A9BA2; background: transparent;"));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *arrowPlace = new QHBoxLayout(m_value);
    arrowPlace->setContentsMargins(0, 0, 6, 0);
    arrowPlace->addStretch(1);
    arrowPlace->addWidget(arrow);
    connect(m_value, &QComboBox::activated, this, [this](int index) {
        setFilter(true, m_controller.ratingFilter().comparison, index);
        refresh();
    });
    filterLayout->addWidget(m_value, 1);
    // refresh() casts this effect without a check, so it must be of this type and in place before
    // the first refresh().
    m_filterRow->setGraphicsEffect(new QGraphicsOpacityEffect(m_filterRow));
    layout->addWidget(m_filterRow);
    layout->addSpacing(2);
    layout->addWidget(divider(this));
    layout->addSpacing(2);

    // Sidecars, and the card ejected at the end.
    layout->addWidget(m_sidecars);
    layout->addWidget(m_eject);

    // Tab goes through the card from top to bottom, whatever order its controls were made in.
    QList<QWidget *> order(m_modeButtons.cbegin(), m_modeButtons.cend());
    order << m_switch;
    for (QPushButton *segment : std::as_const(m_comparisons))
        order << segment;
    order << m_value << m_sidecars->checkBox() << m_eject->checkBox();
    // setTabOrder() links two widgets at a time: the eleven controls take ten calls, each starting
    // where the last one ended.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    refresh();
}

void OptionsCard::setFilter(bool enabled, RatingComparison comparison, int value) {
    // A new filter every time; the controller's own is never changed in place.
    m_controller.setRatingFilter(RatingFilter{enabled, comparison, value});
}

// Gives null when the mode's number lies beyond the list.
QRadioButton *OptionsCard::modeButton(CopyMode mode) const {
    return m_modeButtons.value(int(mode));
}

QWidget *OptionsCard::modeRow(CopyMode mode) const {
    return m_modeRows.value(int(mode));
}

QPushButton *OptionsCard::comparisonButton(RatingComparison comparison) const {
    return m_comparisons.value(int(comparison));
}

void OptionsCard::refresh() {
    const AppLocalizations &messages = m_controller.text().messages();
    const bool idle = m_controller.phase() == ImportPhase::idle;
    for (qsizetype i = 0; i < m_modeButtons.size(); ++i) {
        const QSignalBlocker blocker(m_modeButtons[i]);
        m_modeButtons[i]->setChecked(copyModes[i] == m_controller.copyMode());
        m_modeButtons[i]->setEnabled(idle);
    }

    const RatingFilter &filter = m_controller.ratingFilter();
    m_switch->setChecked(filter.enabled);
    m_switch->setEnabled(idle);
    for (qsizetype i = 0; i < m_comparisons.size(); ++i) {
        const bool chosen = comparisons[i] == filter.comparison;
        m_comparisons[i]->setChecked(chosen);
        const QString radius =
            i == 0 ? QStringLiteral("border-top-left-radius: 8px; border-bottom-left-radius: 8px;")
            : i == m_comparisons.size() - 1
                ? QStringLiteral("border-top-right-radius: 8px; border-bottom-right-radius: 8px;")
                : QString();
        AppTheme::restyle(
            m_comparisons[i],
            QStringLiteral(
                "QPushButton { background: %1; color: %2; border: 1px solid #2E2F35; border-radius: 0;"
                " padding: 0; font-weight: 600; %3 }"
                " QPushButton:focus { border: 2px solid #FFFFFF; }")
                .arg(chosen ? QStringLiteral("#FFB020") : QStringLiteral("#24252A"),
                     chosen ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF"), radius));
    }
    // Keeps the index within the six rows: 7 is shown as 5 and -1 as 0. The controller's own value
    // stays unchanged.
    const int value = qBound(0, filter.value, 5);
    m_value->setCurrentIndex(value);
    AppTheme::restyle(m_value, QStringLiteral("QComboBox { color: %1; }")
                                   .arg(value == 0 ? QStringLiteral("#FFFFFF") : QStringLiteral("#FFB020")));
    // During an import with the filter on, the row is locked but keeps its full opacity; only a
    // filter that is off fades it.
    m_filterRow->setEnabled(filter.enabled && idle);
    static_cast<QGraphicsOpacityEffect *>(m_filterRow->graphicsEffect())
        ->setOpacity(filter.enabled ? 1.0 : 0.4);

    const bool found = m_controller.exifTool().has_value();
    // Stays empty during an import or without ExifTool, so the row is given no way to change the
    // setting. Without the tool the box shows unchecked even if the setting is on, which itself is
    // left alone.
    std::function<void(bool)> onChanged;
    if (idle && found)
        onChanged = [this](bool on) { m_controller.setWriteSidecars(on); };
    m_sidecars->setState(m_controller.writeSidecars() && found, std::move(onChanged),
                         found ? messages.writeSidecarsHint() : messages.writeSidecarsNeedsExifTool());
    std::function<void(bool)> setEject;
    if (idle)
        setEject = [this](bool on) { m_controller.setEjectWhenDone(on); };
    m_eject->setState(m_controller.ejectWhenDone(), std::move(setEject), QString());
}

// Selects a mode by a click on its row outside the button. The phase is tested because refresh()
// disables only the buttons, not the rows. Objects that are no mode row give -1 and go to the base
// class.
bool OptionsCard::eventFilter(QObject *watched, QEvent *event) {
    const int row = m_modeRows.indexOf(static_cast<QWidget *>(watched));
    if (row >= 0 && event->type() == QEvent::MouseButtonRelease) {
        if (m_controller.phase() == ImportPhase::idle)
            m_controller.setCopyMode(copyModes[row]);
        refresh();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace detail
