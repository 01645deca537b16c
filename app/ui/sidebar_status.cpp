/*
 * Shows whether ExifTool was found, and holds the start button together with the progress of a
 * running import. Both widgets build their parts once in the constructor and then depend on
 * refresh(), which works out texts, colours and visibility from the controller's present state.
 * Clicks go the other way: they call the controller, mostly as tasks given to runDetached(), and
 * change no label themselves. A result therefore appears only with the next refresh().
 */
#include "ui/sidebar_detail.h"

#include "controller/import_controller.h"
#include "ui/app_theme.h"
#include "ui/detached_task.h"
#include "ui/elided_label.h"
#include "ui/shortcut_hint.h"
#include "ui/spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace detail {

namespace {

// The host of the ExifTool website that the link opens.
QString exifToolWebsiteHost() {
    return QUrl(ImportController::exifToolWebsite).host();
}

// QProgressBar counts in whole numbers, so the progress from 0 to 1 is spread over 1000 steps:
// 0.4567 becomes 456.
constexpr int progressScale = 1000;

} // namespace

ExifToolStatus::ExifToolStatus(ImportController &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_spinner(new Spinner(16, QColor(AppTheme::secondary), this))
    , m_icon(new QLabel(this))
    , m_message(new QLabel(this))
    , m_buttons(new QWidget(this))
    , m_website(new QPushButton(exifToolWebsiteHost(), m_buttons))
    , m_checkAgain(new QPushButton(controller.text().messages().checkAgain(), m_buttons)) {
    m_icon->setFont(AppTheme::iconFont(18));
    m_message->setFont(AppTheme::textFont(12.5));
    m_message->setWordWrap(true);
    // With its width hint ignored, a long message wraps within the width there is and does not
    // widen the sidebar.
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    for (QPushButton *button : {m_website, m_checkAgain}) {
        button->setProperty("role", QStringLiteral("text"));
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::TabFocus);
    }
    connect(m_website, &QPushButton::clicked, this, [] { runDetached(ImportController::openWebsite()); });
    connect(m_checkAgain, &QPushButton::clicked, this, [this] { runDetached(m_controller.checkExifTool()); });
    auto *buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(20, 0, 0, 0);
    buttons->setSpacing(4);
    buttons->addWidget(m_website);
    buttons->addWidget(m_checkAgain);
    buttons->addStretch(1);

    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    // Layouts give hidden widgets no room, and refresh() shows either the spinner or the icon, so
    // the two share one place. Aligned to the top, they stay beside the first line of a message
    // that wraps.
    line->addWidget(m_spinner, 0, Qt::AlignTop);
    line->addWidget(m_icon, 0, Qt::AlignTop);
    line->addWidget(m_message, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(2);
    layout->addLayout(line);
    layout->addWidget(m_buttons);
    refresh();
}

void ExifToolStatus::refresh() {
    const AppLocalizations &messages = m_controller.text().messages();
    const auto &exifTool = m_controller.exifTool();
    // As long as the check is not finished the state is searching, whatever exifTool holds. Only
    // afterwards does an empty value mean that the tool is missing.
    if (!m_controller.exifToolChecked())
        m_state = State::searching;
    else
        m_state = exifTool ? State::ready : State::missing;

    m_spinner->setVisible(m_state == State::searching);
    m_icon->setVisible(m_state != State::searching);
    m_buttons->setVisible(m_state == State::missing);
    QString colour = AppTheme::cssColor(QColor(AppTheme::secondary));
    switch (m_state) {
    case State::searching:
        m_message->setText(messages.exifToolSearching());
        // The tool tip has to be cleared here and in the missing state, or the path from an
        // earlier ready state would remain.
        setToolTip(QString());
        break;
    case State::missing:
        m_icon->setText(AppTheme::iconText(AppTheme::Icon::warning));
        AppTheme::restyle(m_icon, QStringLiteral("color: #FF9E33;"));
        m_message->setText(messages.exifToolMissing());
        colour = AppTheme::cssColor(QColor(AppTheme::card));
        setToolTip(QString());
        break;
    case State::ready:
        m_icon->setText(AppTheme::iconText(AppTheme::Icon::checkBadge));
        AppTheme::restyle(m_icon, QStringLiteral("color: #4DDB78;"));
        // exifTool can be dereferenced here because the state is ready only when it holds a value.
        m_message->setText(messages.exifToolReady(exifTool->version()));
        setToolTip(exifTool->path());
        break;
    }
    AppTheme::restyle(m_message, QStringLiteral("color: %1;").arg(colour));
}

ImportArea::ImportArea(ImportController &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_running(new QWidget(this))
    , m_status(new ElidedLabel(m_running))
    , m_cancel(new QPushButton(controller.text().messages().cancel(), m_running))
    , m_progress(new QProgressBar(m_running))
    , m_rate(new ElidedLabel(m_running))
    , m_stillNeeded(new QLabel(this))
    , m_start(new QPushButton(this))
    , m_startHint(new ShortcutHint(QString(QChar(0x21A9)), Qt::black, m_start))
    , m_startLabel(new QLabel(controller.text().messages().importButton(), m_start)) {
    m_status->setColor(QColor(AppTheme::secondary));
    // The status changes with the progress; ignoring its width hint keeps the layout from moving
    // with each new text.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_cancel->setProperty("role", QStringLiteral("text"));
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_cancel->setFocusPolicy(Qt::TabFocus);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_controller.cancelImport(); });
    m_progress->setFixedHeight(6);
    m_progress->setTextVisible(false);
    m_rate->setObjectName(QStringLiteral("rateText"));
    m_rate->setColor(QColor(AppTheme::secondary));
    m_rate->setTextFont(AppTheme::textFont(12));
    m_rate->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(8);
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_cancel);
    auto *running = new QVBoxLayout(m_running);
    running->setContentsMargins(0, 0, 0, 0);
    running->setSpacing(4);
    running->addLayout(statusRow);
    running->addWidget(m_progress);
    running->addWidget(m_rate);

    // In the size of the texts around it; a language that needs more room takes a second line.
    m_stillNeeded->setObjectName(QStringLiteral("stillNeeded"));
    m_stillNeeded->setAlignment(Qt::AlignCenter);
    m_stillNeeded->setWordWrap(true);
    m_stillNeeded->setFont(AppTheme::textFont(12.5));
    m_stillNeeded->setStyleSheet(QStringLiteral("color: #9A9BA2;"));
    m_stillNeeded->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);

    m_start->setObjectName(QStringLiteral("startButton"));
    m_start->setFixedHeight(56);
    m_start->setCursor(Qt::PointingHandCursor);
    m_start->setFocusPolicy(Qt::TabFocus);
    m_startLabel->setFont(AppTheme::textFont(15, QFont::Bold));
    // The label lies on top of the button and would otherwise be the widget under the pointer;
    // this way the click reaches the button.
    m_startLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The button has no text of its own. The shortcut hint and the label are its children, and the
    // equal stretches on both sides keep the pair centred.
    auto *inside = new QHBoxLayout(m_start);
    inside->setContentsMargins(12, 0, 12, 0);
    inside->setSpacing(10);
    inside->addStretch(1);
    inside->addWidget(m_startHint);
    inside->addWidget(m_startLabel);
    inside->addStretch(1);
    connect(m_start, &QPushButton::clicked, this, [this] { runDetached(m_controller.startImport()); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_running);
    layout->addWidget(m_stillNeeded);
    layout->addWidget(m_start);
    refresh();
}

// Without a speed the result is empty, even if a time left were known. With a speed alone only
// that is shown; with both, the time follows after a dot.
QString ImportArea::speedAndTimeLeft() const {
    const std::optional<double> speed = m_controller.copySpeed();
    if (!speed)
        return QString();
    const AppText &text = m_controller.text();
    QString shown = text.speed(*speed);
    if (const std::optional<qint64> left = m_controller.timeLeft())
        shown += QStringLiteral(" · ") + text.timeLeft(*left);
    return shown;
}

void ImportArea::refresh() {
    const AppLocalizations &messages = m_controller.text().messages();
    const ImportPhase phase = m_controller.phase();
    const bool idle = phase == ImportPhase::idle;

    m_running->setVisible(!idle);
    if (phase == ImportPhase::searching) {
        m_status->setText(messages.logSearchingCard());
        // A range from 0 to 0 turns the bar into a busy indicator without a value. The copying and
        // verifying branch must therefore set the real range again before the value.
        m_progress->setRange(0, 0);
    } else if (phase == ImportPhase::copying || phase == ImportPhase::verifying) {
        const QString percent = m_controller.text().percent(m_controller.progress());
        m_status->setText(phase == ImportPhase::copying
                              ? messages.copyingProgress(percent)
                              : messages.verifyTitle() + QStringLiteral(" · ") + percent);
        m_progress->setRange(0, progressScale);
        // Progress outside 0 to 1 is limited for the bar, so 1.02 gives 1000; QProgressBar ignores
        // a value outside its range. The percent text gets the progress as it is.
        m_progress->setValue(int(qBound(0.0, m_controller.progress(), 1.0) * progressScale));
    }
    // The line keeps its place while copying, also before there is anything to say.
    m_rate->setVisible(phase == ImportPhase::copying);
    m_rate->setText(speedAndTimeLeft());

    // Collects the names of what is still to be chosen, in a fixed order. With no rows and no
    // target folder, but a memory card, the line names the list and the target folder, separated
    // by a comma.
    QStringList missing;
    if (m_controller.rows().isEmpty())
        missing.append(messages.listTitle());
    if (m_controller.sourceFolder().isEmpty())
        missing.append(messages.memoryCard());
    if (m_controller.targetFolder().isEmpty())
        missing.append(messages.targetFolder());
    m_stillNeeded->setVisible(idle && !missing.isEmpty());
    if (!missing.isEmpty()) {
        m_stillNeeded->setText(messages.stillNeeded(missing.join(QStringLiteral(", "))));
    }

    // The button follows canStart() and not the list of missing things, so it can be disabled
    // while nothing is named as missing.
    const bool enabled = m_controller.canStart();
    m_start->setEnabled(enabled);
    AppTheme::restyle(
        m_start,
        enabled ? QStringLiteral("QPushButton#startButton { background: #FFB020; border-radius: 14px; }"
                                 " QPushButton#startButton:focus { border: 2px solid #FFFFFF; }")
                : QStringLiteral("QPushButton#startButton { background: #24252A; border-radius: 14px; }"));
    // The button's rule matches only QPushButton, so the label on it needs a colour of its own:
    // black on the amber, grey on the dark background.
    AppTheme::restyle(m_startLabel,
                      enabled ? QStringLiteral("color: #000000;") : QStringLiteral("color: #9A9BA2;"));
    m_startHint->setColor(enabled ? QColor(0, 0, 0, 222) : QColor(AppTheme::secondary));
}

} // namespace detail
