/*
 * Builds the sidebar's column of widgets once and afterwards only updates them from the
 * controller. Clicks go to the controller, and the result becomes visible when refresh() next
 * runs. The rows get their callbacks anew on each refresh, and whether a row can be used follows
 * from whether its callback is empty. The caller therefore has to run refresh() after a change of
 * phase or of a folder, or the rows keep their former actions.
 */
#include "ui/sidebar.h"

#include "controller/import_controller.h"
#include "ui/app_theme.h"
#include "ui/detached_task.h"
#include "ui/sidebar_detail.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Sidebar::Sidebar(ImportController &controller, QWidget *parent)
    : QScrollArea(parent)
    , m_controller(controller) {
    // The captions and placeholders set in this constructor are read once; refresh() renews only
    // the texts it passes itself, such as the offered card's name and the tooltips.
    const AppLocalizations &messages = controller.text().messages();
    // Created without a parent: setWidget() below hands it to the scroll area, which then owns it
    // and, through it, the widgets of the column.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("sidebarContent"));
    // The selector by object name keeps this background from spreading to the child widgets, as a
    // plain rule would.
    content->setStyleSheet(QStringLiteral("QWidget#sidebarContent { background: #121212; }"));

    m_card = new detail::FolderField(messages.memoryCard(), QStringLiteral("2"),
                                     QChar(char16_t(AppTheme::Icon::sdCard)), QColor(AppTheme::card),
                                     messages.chooseCardPlaceholder(), content);
    m_cardRemoved = new QLabel(messages.cardRemoved(), content);
    m_cardRemoved->setStyleSheet(QStringLiteral("QLabel { color: %1; font-size: 12px; padding: 2px 4px; }")
                                     .arg(QColor(AppTheme::card).name()));
    m_useCard = new QPushButton(content);
    m_useCard->setObjectName(QStringLiteral("useCard"));
    m_useCard->setCursor(Qt::PointingHandCursor);
    m_useCard->setStyleSheet(
        QStringLiteral(
            "QPushButton#useCard { color: %1; background: #1E1F24; border: 1px solid "
            "#3A3B42; border-radius: 8px; padding: 5px 10px; margin-bottom: 4px; text-align: left; }"
            "QPushButton#useCard:hover { border-color: %1; }")
            .arg(QColor(AppTheme::card).name()));
    connect(m_useCard, &QPushButton::clicked, this, [this] { m_controller.useOfferedCard(); });
    m_subfolders = new detail::CheckRow(messages.searchSubfolders(), 1, content);
    m_target = new detail::FolderField(
        messages.targetFolder(), QStringLiteral("3"), QChar(char16_t(AppTheme::Icon::folderUpload)),
        QColor(AppTheme::destination), messages.chooseTargetPlaceholder(), content);
    // Optional: a second copy of each photo, on another drive.
    m_backup = new detail::FolderField(
        messages.backupFolder(), QStringLiteral("4"), QChar(char16_t(AppTheme::Icon::folderOpen)),
        QColor(AppTheme::destination), messages.chooseBackupPlaceholder(), content, /*compact=*/true);
    m_options = new detail::OptionsCard(controller, content);
    m_exifTool = new detail::ExifToolStatus(controller, content);
    m_importArea = new detail::ImportArea(controller, content);

    auto *layout = new QVBoxLayout(content);
    // Spaced so that everything, the import area while copying included, fits the page of the
    // smallest window without scrolling.
    layout->setContentsMargins(18, 6, 18, 6);
    layout->setSpacing(0);
    layout->addWidget(new detail::Brand(messages.brandSubtitle(), content));
    layout->addSpacing(8);
    layout->addWidget(m_card);
    layout->addSpacing(4);
    layout->addWidget(m_cardRemoved);
    layout->addWidget(m_useCard);
    layout->addWidget(m_subfolders);
    layout->addSpacing(10);
    layout->addWidget(m_target);
    layout->addSpacing(2);
    layout->addWidget(m_backup);
    layout->addSpacing(4);
    layout->addWidget(m_options);
    layout->addSpacing(6);
    layout->addWidget(m_exifTool);
    // The stretch takes the spare height and so holds the import area at the bottom of a tall
    // window.
    layout->addStretch(1);
    layout->addSpacing(8);
    layout->addWidget(m_importArea);

    setWidget(content);
    // Lets the content follow the width and height of the viewport. Without it the content would
    // keep its own size, and the stretch above would have no spare height to take.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedWidth(fixedWidth);
    setStyleSheet(QStringLiteral("QScrollArea { background: #121212; border: none; }"));
    // Has to come last: refresh() uses every child widget made above.
    refresh();
}

void Sidebar::refresh() {
    const bool idle = m_controller.phase() == ImportPhase::idle;
    const AppLocalizations &messages = m_controller.text().messages();
    // These stay empty outside the idle phase. An empty function makes a folder box ignore clicks,
    // hides the clear button and disables the check row, so the choices cannot change during an
    // import while their values stay in sight.
    std::function<void()> chooseCard;
    std::function<void()> chooseTarget;
    std::function<void()> chooseBackup;
    std::function<void()> clearBackup;
    std::function<void(bool)> setRecursive;
    if (idle) {
        chooseBackup = [this] { detail::runDetached(m_controller.chooseBackupFolder()); };
        clearBackup = [this] { m_controller.setBackupFolder(QString()); };
        chooseCard = [this] { detail::runDetached(m_controller.chooseSourceFolder()); };
        chooseTarget = [this] { detail::runDetached(m_controller.chooseTargetFolder()); };
        setRecursive = [this](bool value) { m_controller.setRecursive(value); };
    }
    m_card->setState(m_controller.sourceFolder(), std::move(chooseCard));
    m_cardRemoved->setVisible(m_controller.cardRemoved());
    const std::optional<RemovableCard> &offered = m_controller.offeredCard();
    // The button needs both an offer and the idle phase. Without an offer its old text and tooltip
    // remain, which does no harm while it is hidden.
    m_useCard->setVisible(offered && idle);
    if (offered) {
        m_useCard->setText(QStringLiteral("💾  ") + messages.useCard(offered->label));
        m_useCard->setToolTip(offered->mountPoint);
    }
    m_target->setState(m_controller.targetFolder(), std::move(chooseTarget));
    // setClear() judges the clear button by the path of the last refresh; setState() judges it
    // again with the new path, so the button ends up right for both values.
    m_backup->setClear(std::move(clearBackup), messages.clearBackupFolder());
    m_backup->setState(m_controller.backupFolder(), std::move(chooseBackup));
    // While an import runs, an empty optional folder has nothing to say: its room goes to the progress.
    m_backup->setVisible(idle || !m_controller.backupFolder().isEmpty());
    m_subfolders->setState(m_controller.recursive(), std::move(setRecursive),
                           messages.searchSubfoldersTooltip());
    m_options->refresh();
    m_exifTool->refresh();
    m_importArea->refresh();
}
