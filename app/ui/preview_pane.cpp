/*
 * Turns the mark of the last selected row into picture cards and passes the choices made on them
 * to the controller. `refresh` compares the controller's state with what is shown and calls
 * `rebuild` only on a difference. `rebuild` replaces the cards, fills those whose picture is
 * cached and requests the others; these come back through `ready` to `pictureReady`, which finds
 * their cards by path. A click on a choice alters no card directly: the new choice shows when
 * `refresh` next meets a changed mark.
 */
#include "ui/preview_pane.h"

#include "controller/import_controller.h"
#include "l10n/app_localizations.h"
#include "services/plan/import_plan.h"
#include "ui/app_theme.h"
#include "ui/elided_label.h"
#include "ui/preview_images.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace detail {

namespace {

// The last folder alone, without its parents: "/card/DCIM/100A/1.jpg" gives "100A". A path without
// a slash gives an empty string.
QString folderOf(const QString &path) {
    // `lastIndexOf` answers -1 when there is no slash, and a view must not be cut to a negative
    // length, hence the floor of 0.
    const QStringView folder = QStringView(path).left(qMax<qsizetype>(path.lastIndexOf(u'/'), 0));
    return folder.mid(folder.lastIndexOf(u'/') + 1).toString();
}

// Without a slash the index is -1 + 1 = 0, so the whole path comes back.
QString fileNameOf(const QString &path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

} // namespace

// `files` must hold at least one file, since `first()` is read before anything else.
PreviewCard::PreviewCard(const QList<CardFile> &files, QSize pictureSize, const AppText &text,
                         QWidget *parent)
    : QWidget(parent)
    , m_files(files)
    , m_shown(files.first())
    , m_pictureSize(pictureSize)
    , m_picture(new QLabel(this))
    , m_tag(new QLabel(this))
    , m_choose(new QPushButton(this)) {
    // The first image file wins; when there is none, the first file set above stays. A RAW file
    // followed by its JPEG thus shows the JPEG.
    for (const CardFile &file : files) {
        if (file.isImage()) {
            m_shown = file;
            break;
        }
    }
    m_picture->setFixedSize(pictureSize);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setStyleSheet(QStringLiteral("background: #18191D; border-radius: 6px; color: #9A9BA2;"));
    // Stands until `setImage` is given a value.
    m_picture->setText(QStringLiteral("…"));

    // Its folder (and, where there is room, its file names: RAW and image), its time and size.
    QStringList names;
    // The size shown is that of all the shot's files together, while the time below is that of the
    // shown file alone.
    qint64 bytes = 0;
    for (const CardFile &file : files) {
        names << fileNameOf(file.path);
        bytes += file.size;
    }
    // Two cards to a row are 143 pixels wide and show only the folder; a card alone in its row is
    // 296 wide and shows, say, "100A/1.RAW + 1.JPG".
    const bool narrow = pictureSize.width() < 200;
    auto *name = new ElidedLabel(folderOf(m_shown.path) +
                                     (narrow ? QString() : u'/' + names.join(QStringLiteral(" + "))),
                                 QColor(AppTheme::text), AppTheme::monospaceFont(11.5), this);
    // Cut at the left, so that the end of the line, the file names where they are shown, stays
    // readable. The tooltip has the full path.
    name->setElideMode(Qt::ElideLeft);
    name->setToolTip(m_shown.path);
    const DateTime time = m_shown.modified.toLocal();
    auto *details = new ElidedLabel(text.date(time) + QStringLiteral("  ") + text.clock(time) +
                                        QStringLiteral(" · ") + text.size(bytes),
                                    QColor(AppTheme::secondary), AppTheme::textFont(11), this);
    details->setToolTip(details->text());
    m_tag->setFont(AppTheme::textFont(11, QFont::DemiBold));
    m_tag->setStyleSheet(QStringLiteral("color: #FFB020;"));
    m_tag->hide();
    m_choose->setProperty("role", QStringLiteral("toggle"));
    m_choose->setCursor(Qt::PointingHandCursor);
    m_choose->hide();
    // The tag stands beside the folder, the choice under the lines.
    auto *nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->setSpacing(6);
    nameRow->addWidget(name, 1);
    nameRow->addWidget(m_tag);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_picture);
    layout->addLayout(nameRow);
    layout->addWidget(details);
    layout->addWidget(m_choose, 0, Qt::AlignLeft);
    setFixedWidth(pictureSize.width());
}

// Without a value the card keeps its placeholder and stays not loaded, which is what makes
// `rebuild` request the picture.
void PreviewCard::setImage(const std::optional<QImage> &image, const QString &unavailable) {
    if (!image)
        return;
    // Set for a null image too: that a file has no picture is a final answer, and it is not
    // requested again for this card.
    m_loaded = true;
    if (image->isNull()) {
        m_picture->setText(unavailable);
        return;
    }
    m_picture->setPixmap(QPixmap::fromImage(
        image->scaled(m_pictureSize * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void PreviewCard::setTag(const QString &tag) {
    m_tag->setText(tag);
    m_tag->setVisible(!tag.isEmpty());
}

// Each call adds another connection to the button, so it is called once per card; a second call
// would leave both choices running on one click.
void PreviewCard::setChoice(const QString &label, std::function<void()> choose, bool enabled) {
    m_choose->setText(label);
    m_choose->setEnabled(enabled);
    m_choose->show();
    connect(m_choose, &QPushButton::clicked, this, std::move(choose));
}

} // namespace detail

PreviewPane::PreviewPane(ImportController &controller, PreviewImages &images, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_images(images)
    , m_message(new QLabel(this))
    , m_cardArea(new QWidget)
    , m_grid(new QGridLayout(m_cardArea))
    , m_chooseAll(new QPushButton(this)) {
    const AppLocalizations &messages = controller.text().messages();
    auto *title = new QLabel(messages.previewTitle(), this);
    title->setFont(AppTheme::textFont(12, QFont::DemiBold));
    title->setStyleSheet(QStringLiteral("color: #9A9BA2;"));
    m_message->setWordWrap(true);
    m_message->setFont(AppTheme::textFont(12.5));
    m_message->setStyleSheet(QStringLiteral("color: #9A9BA2;"));
    m_message->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(10);
    m_grid->setVerticalSpacing(12);
    m_grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(m_cardArea);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // Comes after `setWidget`, which turns the automatic background on for the widget it is given;
    // set earlier, it would be undone.
    m_cardArea->setAutoFillBackground(false);
    m_cardArea->setStyleSheet(QStringLiteral("background: transparent;"));
    m_chooseAll->setObjectName(QStringLiteral("chooseAll"));
    m_chooseAll->setProperty("role", QStringLiteral("toggle"));
    m_chooseAll->setText(messages.previewChooseAll());
    m_chooseAll->setToolTip(messages.previewChooseAllTooltip());
    m_chooseAll->setCursor(Qt::PointingHandCursor);
    m_chooseAll->hide();
    // Connected once for the pane's lifetime: the row and its candidates are read at the click, so
    // `rebuild` need not connect it anew.
    connect(m_chooseAll, &QPushButton::clicked, this, [this] {
        if (m_rowId && m_mark)
            m_controller.chooseCandidates(*m_rowId, [this] {
                QStringList paths;
                for (const CardFile &file : m_mark->candidates)
                    paths << file.path;
                return paths;
            }());
    });

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(title, 1);
    titleRow->addWidget(m_chooseAll);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->setSpacing(6);
    layout->addLayout(titleRow);
    layout->addWidget(m_message);
    layout->addWidget(scroll, 1);
    setFixedWidth(paneWidth);
    setMinimumHeight(minimumHeight);
    // A plain QWidget subclass does not paint the background and border of its style sheet without
    // this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "PreviewPane { background: #1F2024; border: 1px solid #2E2F35; border-radius: 10px; }"));

    connect(&m_images, &PreviewImages::ready, this, &PreviewPane::pictureReady);
    refresh();
}

void PreviewPane::refresh() {
    const QList<qint64> &selected = m_controller.selected().ids();
    // With several rows selected, the last id in the selection decides what is shown.
    const std::optional<qint64> rowId = selected.isEmpty() ? std::nullopt : std::optional(selected.last());
    const std::optional<RowMark> mark = rowId ? m_controller.mark(*rowId) : std::nullopt;
    const bool planning = m_controller.planningAhead();
    const bool idle = m_controller.phase() == ImportPhase::idle;
    // `m_built` forces the first build. Otherwise a start with no selection, no plan under way and
    // an idle controller would equal the members' initial values, and the pane would stay without
    // its message.
    if (m_built && rowId == m_rowId && mark == m_mark && planning == m_planning && idle == m_idle)
        return;
    m_built = true;
    // Stored before `rebuild`, which reads `m_planning` for its message and `m_idle` to enable the
    // choices.
    m_planning = planning;
    m_idle = idle;
    rebuild(rowId, mark);
}

void PreviewPane::showMessage(const QString &text) {
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

void PreviewPane::rebuild(std::optional<qint64> rowId, const std::optional<RowMark> &mark) {
    m_rowId = rowId;
    m_mark = mark;
    // Deleting a widget also takes it out of its layout, so the grid is empty for the new cards.
    // The list is cleared with them because `pictureReady` walks it.
    qDeleteAll(m_cards);
    m_cards.clear();
    m_chooseAll->hide();
    const AppLocalizations &messages = m_controller.text().messages();
    if (!rowId || !mark) {
        // A selected row without a mark may still get one while a plan is under way, so it has a
        // message of its own.
        showMessage(rowId && m_planning ? messages.previewPlanning() : messages.previewNothing());
        return;
    }
    if (mark->kind == RowMark::Kind::missing) {
        showMessage(messages.outcomeMissing() + u'\n' + mark->reason);
        return;
    }
    showMessage(QString());
    // The pane's width less its left and right margins of 12: 320 - 24 = 296.
    const int inner = paneWidth - 24;
    if (mark->candidates.isEmpty()) {
        // Each file that will be copied, one under the other.
        for (const CardFile &file : mark->files)
            m_cards.append(
                new detail::PreviewCard({file}, QSize(inner, 118), m_controller.text(), m_cardArea));
    } else {
        // The same-named shots side by side, two to a row, each with its choice.
        const QList<QList<CardFile>> shots = candidateShots(mark->candidates);
        // Half of what the gap leaves: (296 - 10) / 2 = 143.
        const int width = (inner - m_grid->horizontalSpacing()) / 2;
        const qint64 id = *rowId;
        for (const QList<CardFile> &shot : shots) {
            auto *card = new detail::PreviewCard(shot, QSize(width, 92), m_controller.text(), m_cardArea);
            // One file of the shot among those to be copied is enough to tag the whole shot.
            const bool picked = std::any_of(shot.cbegin(), shot.cend(), [&mark](const CardFile &file) {
                return mark->files.contains(file);
            });
            card->setTag(!picked              ? QString()
                         : mark->chosenByUser ? messages.previewChosenMark()
                                              : messages.previewNewestMark());
            // The paths and the row's id are captured by value, since the button is clicked long
            // after this loop and `mark` are gone.
            QStringList paths;
            for (const CardFile &file : shot)
                paths << file.path;
            card->setChoice(
                messages.previewChooseThis(), [this, id, paths] { m_controller.chooseCandidates(id, paths); },
                m_idle);
            m_cards.append(card);
        }
        m_chooseAll->setEnabled(m_idle);
        m_chooseAll->show();
    }
    for (qsizetype i = 0; i < m_cards.size(); ++i) {
        detail::PreviewCard *card = m_cards.at(i);
        const int columns = mark->candidates.isEmpty() ? 1 : 2;
        // With two columns the cards fill row by row: index 3 goes to row 1, column 1.
        m_grid->addWidget(card, int(i / columns), int(i % columns));
        // A cached picture shows at once, without a placeholder in between; only a card still not
        // loaded after this asks for its picture.
        card->setImage(m_images.image(card->shown()), messages.previewUnavailable());
        if (!card->loaded())
            m_images.request(card->shown());
    }
}

// A picture that arrives after the selection moved on matches no card and is passed over. The
// signal carries only the path, so the picture itself is looked up with the card's own file; if
// the cache has none, the card stays as it was.
void PreviewPane::pictureReady(const QString &path) {
    const QString unavailable = m_controller.text().messages().previewUnavailable();
    for (detail::PreviewCard *card : std::as_const(m_cards)) {
        if (card->shown().path == path)
            card->setImage(m_images.image(card->shown()), unavailable);
    }
}
