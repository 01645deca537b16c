/*
 * Checks the sidebar from its folder fields to the Start area by clicking its widgets and
 * comparing the controller's state with what the widgets then show. The harness refreshes the
 * sidebar on the controller's change signal, so a click travels to the controller and comes back
 * as new labels, visibility and enabled states. Import runs are stopped at a chosen phase or copy
 * and let go again, which makes short-lived states testable. File chooser, clock, ExifTool search
 * and disk service are replaced by fakes where a test has to steer them.
 */
#include "ui_fixture.h"

#include "platform/file_chooser.h"
#include "services/exiftool/exiftool.h"
#include "support/fake_udisks.h"
#include "support/private_bus.h"

#include "ui/elided_label.h"
#include "ui/shortcut_hint.h"
#include "ui/sidebar.h"
#include "ui/sidebar_detail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace uifixture;
using detail::FolderField;

namespace {

// Answers every folder request with `answer`, and keeps the requests.
class AnsweringChooser : public FileChooser {
public:
    QString answer;
    // Kept in the order of asking, so a test can check the title of the latest request.
    QList<FolderRequest> requests;

    // No value means that no file was chosen.
    QCoro::Task<std::optional<QString>> openFile(OpenFileRequest) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> chooseFolder(FolderRequest request) override {
        requests.append(request);
        // The optional holds a value whatever `answer` contains, so this chooser never acts like a
        // cancelled dialog.
        std::optional<QString> chosen = answer;
        co_return chosen;
    }
};

// The sidebar is not shown here. Tests that leave it hidden ask isVisibleTo(&sidebar), which tells
// whether a child would be visible with its parent, where isVisible() would be false throughout.
struct SidebarHarness : Harness {
    Sidebar sidebar{controller};

    SidebarHarness() {
        QObject::connect(&controller, &ImportController::changed, &sidebar, &Sidebar::refresh);
        sidebar.resize(Sidebar::fixedWidth, 900);
    }
};

} // namespace

// Each test builds its own controller and sidebar, so no settings or chosen folders carry over
// from one to the next.
class TestSidebar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyTheme(); }

    void shortPath_data();
    void shortPath();
    void folderFieldShowsPathOrPlaceholder();
    void backupFieldChoosesAndClears();
    void pathsAndStillNeededKeepTheirSize_data();
    void pathsAndStillNeededKeepTheirSize();
    void enabledStatesPerPhase_data();
    void enabledStatesPerPhase();
    void stillNeeded();
    void progressDisplay();
    void speedAndTimeLeft();
    void sidecarRowNeedsExifTool();
    void startWhileExifToolIsSearchedFor();
    void ratingControlsKeepTheFilterOn();
    void copyModeRows();
    void insertedCardIsOffered();
};

// Paths of up to 34 characters stay as they are. Longer ones become an ellipsis, a slash and as
// many whole components from the end as fit into 30 characters, slashes between them included.
void TestSidebar::shortPath_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    const QString exactly34 = QStringLiteral("/Volumes/EOS_DIGITAL/DCIM/100CANON");
    const QString with35 = QStringLiteral("/Volumes/EOS_DIGITAL/DCIM/100CANONX");
    // Guards the test data itself: a miscounted path would move the boundary without notice.
    QCOMPARE(exactly34.size(), 34);
    QCOMPARE(with35.size(), 35);
    QTest::newRow("34 characters stay") << exactly34 << exactly34;
    // The tail "EOS_DIGITAL/DCIM/100CANONX" has 26 characters; with "Volumes/" in front it would
    // have 34, over the limit of 30.
    QTest::newRow("35 characters are shortened") << with35 << QStringLiteral("…/EOS_DIGITAL/DCIM/100CANONX");
    // "100CANON/Wedding_Selection" has 26 characters, and "DCIM/" would make it 31, one too many.
    QTest::newRow("the 52-character example") << "/Volumes/EOS_DIGITAL/DCIM/100CANON/Wedding_Selection"
                                              << "…/100CANON/Wedding_Selection";
    // The last component alone has 34 characters. The limit of 30 decides about adding components,
    // never about cutting the last one.
    QTest::newRow("a long last component stays whole")
        << "/Users/me/Pictures/Wedding_Meier_Selection_Final_2024"
        << "…/Wedding_Meier_Selection_Final_2024";
    // 8 + 1 + 10 + 1 + 10 makes 30. The slash right after the ellipsis is not counted.
    QTest::newRow("a tail of exactly 30 characters is taken")
        << "/Users/someone/abcdefgh/klmnopqrst/uvwxyz1234"
        << "…/abcdefgh/klmnopqrst/uvwxyz1234";
    // One letter more in the first of the three components makes 31, so that component is dropped
    // as a whole and 21 characters remain.
    QTest::newRow("31 characters end the tail") << "/Users/someone/abcdefghi/klmnopqrst/uvwxyz1234"
                                                << "…/klmnopqrst/uvwxyz1234";
}

void TestSidebar::shortPath() {
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(FolderField::_shortPath(path), shown);
}

void TestSidebar::folderFieldShowsPathOrPlaceholder() {
    SidebarHarness h;
    FolderField *card = h.sidebar.cardField();
    const AppLocalizations &messages = h.controller.text().messages();
    QCOMPARE(card->shownLabel()->text(), messages.chooseCardPlaceholder());
    QCOMPARE(card->box()->toolTip(), messages.chooseCardPlaceholder());
    h.chooseFolders();
    // The label shows the shortened form, while the tooltip and path() keep the full path.
    QCOMPARE(card->shownLabel()->text(), FolderField::_shortPath(h.path(QStringLiteral("card"))));
    QCOMPARE(card->box()->toolTip(), h.path(QStringLiteral("card")));
    QCOMPARE(h.sidebar.targetField()->path(), h.path(QStringLiteral("target")));
}

// The optional backup folder: a click chooses it, its control clears it, both kept in the settings;
// while an import runs without one, the line makes room.
void TestSidebar::backupFieldChoosesAndClears() {
    SidebarHarness h;
    AnsweringChooser chooser;
    chooser.answer = h.path(QStringLiteral("second"));
    h.controller.setFileChooser(&chooser);
    h.chooseFolders();
    FolderField *backup = h.sidebar.backupField();
    const AppLocalizations &messages = h.controller.text().messages();
    QCOMPARE(backup->shownLabel()->text(), messages.chooseBackupPlaceholder());
    QCOMPARE(backup->box()->toolTip(),
             messages.backupFolder() + QStringLiteral(": ") + messages.chooseBackupPlaceholder());
    // With no backup folder set there is nothing to clear, so the control is hidden.
    QVERIFY(!backup->clearButton()->isVisibleTo(&h.sidebar));
    // The placeholder, too long for the slim line, reads from its start.
    h.sidebar.show();
    // The text is cut to the room available, so it is read only after the sidebar has been shown.
    // Taking off the last character, the ellipsis, must leave a beginning of the placeholder; more
    // than 10 characters make sure that enough of it can be read.
    const QString shown = backup->shownLabel()->shownText();
    QVERIFY2(shown.endsWith(u'…') && shown.size() > 10 &&
                 messages.chooseBackupPlaceholder().startsWith(shown.chopped(1)),
             qPrintable(shown));

    QTest::mouseClick(backup->box(), Qt::LeftButton);
    // The chooser is answered through a coroutine, so the result is waited for instead of being
    // expected right after the click.
    QTRY_COMPARE(h.controller.backupFolder(), chooser.answer);
    QCOMPARE(chooser.requests.last().title, messages.backupFolder());
    QCOMPARE(h.storePlugin.store()->getString(QStringLiteral("backupFolder")), chooser.answer);
    QCOMPARE(backup->path(), chooser.answer);
    QVERIFY(backup->clearButton()->isVisibleTo(&h.sidebar));
    QCOMPARE(backup->clearButton()->toolTip(), messages.clearBackupFolder());

    QTest::mouseClick(backup->clearButton(), Qt::LeftButton);
    // Clearing asks nobody and takes effect within the click, in the controller as well as in the
    // store.
    QCOMPARE(h.controller.backupFolder(), QString());
    QCOMPARE(h.storePlugin.store()->getString(QStringLiteral("backupFolder")), QString());
    QVERIFY(!backup->clearButton()->isVisibleTo(&h.sidebar));

    // Card and target folder were chosen above; a list is the last thing the import needs to
    // start.
    h.loadRows(1);
    QVERIFY(h.holdIn(ImportPhase::searching));
    // The backup folder was cleared above, so the field has nothing to show during the run and is
    // hidden.
    QVERIFY(!backup->isVisibleTo(&h.sidebar));
    QVERIFY(h.release());
}

// The texts differ in length between languages, so the fit is tried in each of these four.
void TestSidebar::pathsAndStillNeededKeepTheirSize_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
    QTest::newRow("nl") << "nl";
    QTest::newRow("es") << "es";
}

// The folder fields show a path in the same size, short or long; one that does not fit is cut at the
// left, keeping the folder's own name. "Still needed" with all three items is shown whole in the size
// of the ExifTool line above it.
void TestSidebar::pathsAndStillNeededKeepTheirSize() {
    QFETCH(QString, language);
    // The parsed locale is dereferenced unchecked, so the data rows must name languages that
    // parse() knows.
    Harness h(AppText(*AppLocale::parse(language)));
    Sidebar sidebar(h.controller);
    sidebar.resize(Sidebar::fixedWidth, 900);
    sidebar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sidebar));
    // Set directly on the field, past the controller: only the display is tested, and the folders
    // need not exist.
    sidebar.cardField()->setState(QStringLiteral("/media/card"), {});
    QCOMPARE(sidebar.cardField()->shownLabel()->shownText(), QStringLiteral("/media/card"));
    // The first path has 34 characters and is left whole by _shortPath(); the second has 52 and is
    // shortened before the label fits it to its width.
    for (const QString &path : {QStringLiteral("/Volumes/EOS_DIGITAL/DCIM/100CANON"),
                                QStringLiteral("/Volumes/EOS_DIGITAL/DCIM/100CANON/Wedding_Selection")}) {
        sidebar.targetField()->setState(path, {});
        ElidedLabel *shown = sidebar.targetField()->shownLabel();
        // The same font as for the short path shows that a long one is cut and not shrunk.
        QCOMPARE(shown->font(), sidebar.cardField()->shownLabel()->font());
        QVERIFY2(shown->shownText().endsWith(path.section(u'/', -1)), qPrintable(shown->shownText()));
        // The first character, which may be the ellipsis of the cut, is left out. The rest has to
        // be an unbroken end of the shortened path, whether or not the label had to cut it again.
        QVERIFY(FolderField::_shortPath(path).endsWith(shown->shownText().mid(1)));
    }
    detail::ImportArea *area = sidebar.importArea();
    QLabel *stillNeeded = area->stillNeeded();
    QVERIFY(stillNeeded->isVisible());
    QCOMPARE(stillNeeded->font().pointSizeF(), sidebar.exifToolStatus()->message()->font().pointSizeF());
    // A wrapping label reports the height its text needs at the given width; less than that would
    // cut off lines.
    QVERIFY(stillNeeded->height() >= stillNeeded->heightForWidth(stillNeeded->width()));
}

// The phases travel as int, so the data table needs no registered type for the enum.
void TestSidebar::enabledStatesPerPhase_data() {
    QTest::addColumn<int>("phase");
    QTest::newRow("idle") << int(ImportPhase::idle);
    QTest::newRow("searching") << int(ImportPhase::searching);
    QTest::newRow("copying") << int(ImportPhase::copying);
}

void TestSidebar::enabledStatesPerPhase() {
    QFETCH(int, phase);
    SidebarHarness h;
    h.loadRows(2);
    h.chooseFolders();
    // On and passing the first row, the one on the card.
    h.controller.setRatingFilter({true, RatingComparison::equal, 1});
    // Idle is the state without a run, so there is nothing to hold.
    if (phase != int(ImportPhase::idle))
        QVERIFY(h.holdIn(ImportPhase(phase)));
    const bool idle = phase == int(ImportPhase::idle);
    detail::OptionsCard *options = h.sidebar.optionsCard();
    detail::ImportArea *area = h.sidebar.importArea();
    detail::ExifToolStatus *status = h.sidebar.exifToolStatus();

    QCOMPARE(h.sidebar.cardField()->isTappable(), idle);
    QCOMPARE(h.sidebar.targetField()->isTappable(), idle);
    QCOMPARE(h.sidebar.subfoldersRow()->isChangeable(), idle);
    QCOMPARE(options->modeButton(CopyMode::both)->isEnabled(), idle);
    QCOMPARE(options->ratingSwitch()->isEnabled(), idle);
    QCOMPARE(options->filterRow()->isEnabled(), idle);
    // No ExifTool before the copying (which runs with a fake): the sidecar row is off in every phase.
    QVERIFY(!options->sidecarRow()->isChangeable());
    // The expected state follows the controller, because the copying phase runs with a fake tool
    // and the other phases without one.
    QCOMPARE(status->state(), h.controller.exifTool() ? detail::ExifToolStatus::State::ready
                                                      : detail::ExifToolStatus::State::missing);
    // Both buttons have nothing to do with the import and stay usable in every phase tested.
    QVERIFY(status->websiteButton()->isEnabled());
    QVERIFY(status->checkAgainButton()->isEnabled());
    QCOMPARE(area->cancelButton()->isVisibleTo(&h.sidebar), !idle);
    QCOMPARE(area->cancelButton()->isEnabled(), true);
    QCOMPARE(area->startButton()->isEnabled(), idle);
    // The button has to agree with canStart(), so the widget and the controller cannot differ on
    // whether a run may begin.
    QCOMPARE(area->startButton()->isEnabled(), h.controller.canStart());

    // Taps while not idle reach nothing.
    QTest::mouseClick(h.sidebar.subfoldersRow(), Qt::LeftButton);
    // The option starts out on. When idle the click turns it off, so recursive() is false; during
    // a run the click is ignored and it stays true.
    QCOMPARE(h.controller.recursive(), !idle ? true : false);
    if (!idle) {
        // Cancel stays visible and enabled after it was pressed, until the run is over.
        QTest::mouseClick(area->cancelButton(), Qt::LeftButton);
        QVERIFY(h.controller.cancelRequested());
        QVERIFY(area->cancelButton()->isVisibleTo(&h.sidebar));
        QVERIFY(area->cancelButton()->isEnabled());
    }
    // Also called in the idle case, where no run is held, and has to succeed there too.
    QVERIFY(h.release());
    QVERIFY(!area->cancelButton()->isVisibleTo(&h.sidebar));
}

// The missing items are named in a fixed order: list, card, destination. Each disappears once it
// is supplied, and the whole line goes when nothing is missing.
void TestSidebar::stillNeeded() {
    SidebarHarness h;
    detail::ImportArea *area = h.sidebar.importArea();
    const AppLocalizations &messages = h.controller.text().messages();
    QVERIFY(area->stillNeeded()->isVisibleTo(&h.sidebar));
    // Built from the messages first, then compared with fixed English words below, so both the
    // composition and the wording are covered.
    QCOMPARE(area->stillNeeded()->text(),
             messages.stillNeeded(messages.listTitle() + QStringLiteral(", ") + messages.memoryCard() +
                                  QStringLiteral(", ") + messages.targetFolder()));
    QCOMPARE(area->stillNeeded()->text(),
             QStringLiteral("Still needed: Selection list, Memory card, Destination folder"));
    QVERIFY(!area->startButton()->isEnabled());
    h.loadRows(1);
    QCOMPARE(area->stillNeeded()->text(), QStringLiteral("Still needed: Memory card, Destination folder"));
    h.chooseFolders();
    QVERIFY(!area->stillNeeded()->isVisibleTo(&h.sidebar));
    QVERIFY(area->startButton()->isEnabled());
    // The hint on the enabled button is black with an alpha of 222 out of 255.
    QCOMPARE(area->startHint()->color(), QColor(0, 0, 0, 222));
}

void TestSidebar::progressDisplay() {
    SidebarHarness h;
    h.loadRows(1);
    h.chooseFolders();
    detail::ImportArea *area = h.sidebar.importArea();
    QVERIFY(h.holdIn(ImportPhase::searching));
    QCOMPARE(area->statusText()->text(), QStringLiteral("Searching the card…"));
    // With minimum and maximum both at 0, a QProgressBar shows a busy indicator in place of a
    // percentage, which suits a search whose extent is not known.
    QCOMPARE(area->progressBar()->maximum(), 0); // runs without a value
    QVERIFY(h.release());

    QVERIFY(!area->rateText()->isVisibleTo(&h.sidebar));
    QVERIFY(h.release());
}

// The time left follows the bytes of the copies after the first, against a clock the test moves.
void TestSidebar::speedAndTimeLeft() {
    SidebarHarness h;
    h.loadRows(12);
    h.chooseFolders();
    // Twelve files of 2 MB make 24 MB. The number is padded to four digits to match the names in
    // the list, such as DSC_0001.NEF.
    for (int i = 1; i <= 12; ++i)
        writeFile(h.path(QStringLiteral("card/DCIM/DSC_%1.NEF").arg(i, 4, 10, QLatin1Char('0'))),
                  QByteArray(2'000'000, 'x'));
    qint64 now = 0;
    // The clock counts milliseconds and reads `now` by reference, so each assignment below moves
    // the time for the controller. It is set before the run, whose times all have to come from the
    // same clock.
    h.controller.setClock([&now] { return now; });
    detail::ImportArea *area = h.sidebar.importArea();

    // The first copy is held: no speed yet, but the line keeps its place.
    QVERIFY(h.holdIn(ImportPhase::copying));
    QCOMPARE(area->statusText()->text(), QStringLiteral("Copying… 0%"));
    QCOMPARE(area->progressBar()->value(), 0);
    // The line is visible though empty, so the layout does not jump when the first speed appears.
    QVERIFY(area->rateText()->isVisibleTo(&h.sidebar));
    QCOMPARE(area->rateText()->text(), QString());

    // The first copy takes 4 s, as the run starts; the next ones half a second each. Nothing is said
    // until two copies after the first have set the pace.
    now = 4000;
    // Lets one copy finish and the next one wait, so the moved clock applies to exactly one file.
    QVERIFY(h.releaseCopy());
    QCOMPARE(area->rateText()->text(), QString());
    now = 4500;
    QVERIFY(h.releaseCopy());
    QCOMPARE(area->rateText()->text(), QString());
    // 4 MB in the second after the first copy: 18 MB to go take 4.5 s (counted from the start, the
    // pace would have been 1.2 MB/s and the time 15 s).
    now = 5000;
    QVERIFY(h.releaseCopy());
    // Three of twelve equal files: 6 MB of 24 MB.
    QCOMPARE(area->statusText()->text(), QStringLiteral("Copying… 25%"));
    // The remaining 4.5 seconds are rounded to 5 for display.
    QCOMPARE(area->rateText()->text(), QStringLiteral("4.0 MB/s · About 5 seconds left"));

    // 20 seconds for the next 2 MB: the average over the last seconds follows, and so does the time.
    now = 25000;
    QVERIFY(h.releaseCopy());
    // 2 MB in 20 s is 0.1 MB/s, and the 16 MB left take 160 s, about 3 minutes. An average since
    // the first copy would be 6 MB in 21 s, nearly 0.3 MB/s and about a minute, so the older
    // copies must have dropped out.
    QCOMPARE(area->rateText()->text(), QStringLiteral("0.1 MB/s · About 3 minutes left"));

    QVERIFY(h.release());
    QVERIFY(!area->rateText()->isVisibleTo(&h.sidebar));
}

void TestSidebar::sidecarRowNeedsExifTool() {
    SidebarHarness h;
    // Stored before load(), which takes the settings from the store into the controller.
    h.storePlugin.store()->setBool(QStringLiteral("writeSidecars"), true);
    QCoro::waitFor(h.controller.load());
    QVERIFY(h.controller.writeSidecars());
    detail::CheckRow *row = h.sidebar.optionsCard()->sidecarRow();
    const AppLocalizations &messages = h.controller.text().messages();
    // The box shows what will happen, not what is stored: without ExifTool it is unchecked
    // although the setting is on.
    QVERIFY(!row->checkBox()->isChecked());
    QVERIFY(!row->checkBox()->isEnabled());
    QCOMPARE(row->toolTip(), messages.writeSidecarsNeedsExifTool());
    QTest::mouseClick(row, Qt::LeftButton);
    // The click on the disabled row must not overwrite the stored wish.
    QVERIFY(h.controller.writeSidecars());

    // "Check again" finds the real ExifTool; the stored setting shows again.
    h.controller.setLocateExifTool(&ExifTool::locate);
    QTest::mouseClick(h.sidebar.exifToolStatus()->checkAgainButton(), Qt::LeftButton);
    // The warning stays until the search has finished.
    QCOMPARE(h.sidebar.exifToolStatus()->state(), detail::ExifToolStatus::State::missing);
    // Looks for ExifTool on the machine, so the test needs it installed; the long limit leaves
    // time for a slow search.
    QTRY_COMPARE_WITH_TIMEOUT(h.sidebar.exifToolStatus()->state(), detail::ExifToolStatus::State::ready,
                              20000);
    QVERIFY(row->checkBox()->isChecked());
    QVERIFY(row->checkBox()->isEnabled());
    QCOMPARE(row->toolTip(), messages.writeSidecarsHint());
    QCOMPARE(h.sidebar.exifToolStatus()->toolTip(), h.controller.exifTool()->path());
    // With the tool found the same click works, and turns the setting off.
    QTest::mouseClick(row, Qt::LeftButton);
    QVERIFY(!h.controller.writeSidecars());
}

// At start the list shows while ExifTool is still searched for; Start then waits for the search and
// copies with the tool found.
void TestSidebar::startWhileExifToolIsSearchedFor() {
    SidebarHarness h;
    const QString fake =
        testing::writeStayOpenFake(h.dir.path(), QStringLiteral("exiftool"), QStringLiteral("act"));
    // The fake is located once beforehand, so the search below can hand out a ready result and its
    // length depends on the gate alone.
    const std::optional<ExifTool> found = QCoro::waitFor(detail::_firstWorking({fake}));
    QVERIFY(found);
    Gate search;
    // Closed before the search can begin; an open gate would let it finish before the state in
    // between can be looked at.
    search.close();
    // Captures live in the lambda object and not in the coroutine's frame, so that object has to
    // outlive the suspended search.
    h.controller.setLocateExifTool([&search, found]() -> QCoro::Task<std::optional<ExifTool>> {
        co_await passGate(&search);
        co_return found;
    });
    writeFile(h.path(QStringLiteral("card/DSC_0001.NEF")), QByteArray(64, 'x'));
    // The folders come from the stored settings, as they do at a real start, so they have to be in
    // place before startUp().
    h.storePlugin.store()->setString(QStringLiteral("sourceFolder"), h.path(QStringLiteral("card")));
    h.storePlugin.store()->setString(QStringLiteral("targetFolder"), h.path(QStringLiteral("target")));
    const QString list = writeList(h.dir.path(), QStringLiteral("Wedding.csv"), numberedRows(1));
    // Kept and not waited for: it cannot finish while the gate is closed, and waiting here would
    // block the test.
    QCoro::Task<> started = h.controller.startUp({list});

    detail::ImportArea *area = h.sidebar.importArea();
    // Start becomes available with list and folders alone, while the tool is still being searched
    // for.
    QTRY_VERIFY(area->startButton()->isEnabled());
    QCOMPARE(h.controller.rows().size(), 1);
    QCOMPARE(h.sidebar.exifToolStatus()->state(), detail::ExifToolStatus::State::searching);
    QTest::mouseClick(area->startButton(), Qt::LeftButton);
    // The run shows itself as searching at once, though it still waits for the tool, so the click
    // has a visible effect and Start is disabled against a second one.
    QTRY_COMPARE(h.controller.phase(), ImportPhase::searching);
    QCOMPARE(area->statusText()->text(), QStringLiteral("Searching the card…"));
    QVERIFY(!area->startButton()->isEnabled());
    QCOMPARE(h.sidebar.exifToolStatus()->state(), detail::ExifToolStatus::State::searching);

    search.open();
    // The task is moved in because a QCoro task cannot be copied. The run started by the click may
    // last longer than the start-up, so its end is waited for separately below.
    QCoro::waitFor(std::move(started));
    QTRY_COMPARE(h.controller.phase(), ImportPhase::idle);
    QCOMPARE(h.sidebar.exifToolStatus()->state(), detail::ExifToolStatus::State::ready);
    QCOMPARE(h.controller.logLines().last(), QStringLiteral("✅ Done: 1 file copied."));
    QVERIFY(QFileInfo::exists(h.path(QStringLiteral("target/DSC_0001.NEF"))));
}

void TestSidebar::ratingControlsKeepTheFilterOn() {
    SidebarHarness h;
    detail::OptionsCard *options = h.sidebar.optionsCard();
    QVERIFY(!options->filterRow()->isEnabled()); // off: the row ignores input
    QTest::mouseClick(options->ratingSwitch(), Qt::LeftButton);
    // Switching on takes the initial filter, one star or more.
    QCOMPARE(h.controller.ratingFilter(), (RatingFilter{true, RatingComparison::greaterOrEqual, 1}));
    QVERIFY(options->filterRow()->isEnabled());

    QTest::mouseClick(options->comparisonButton(RatingComparison::equal), Qt::LeftButton);
    QCOMPARE(h.controller.ratingFilter(), (RatingFilter{true, RatingComparison::equal, 1}));
    QVERIFY(options->comparisonButton(RatingComparison::equal)->isChecked());
    QVERIFY(!options->comparisonButton(RatingComparison::greaterOrEqual)->isChecked());

    QComboBox *value = options->valueBox();
    // "No rating" comes first, then the stars, so the index in the box equals the rating: index 4
    // is four stars.
    QCOMPARE(value->count(), 6);
    QCOMPARE(value->itemText(0), h.controller.text().messages().ratingNone());
    QCOMPARE(value->itemText(4), QStringLiteral("★★★★"));
    // activated() is emitted by hand because Qt sends it for a choice by the user and not when
    // code sets the index.
    emit value->activated(4);
    QCOMPARE(h.controller.ratingFilter(), (RatingFilter{true, RatingComparison::equal, 4}));

    QTest::mouseClick(options->ratingSwitch(), Qt::LeftButton);
    // Switching off keeps comparison and value, so the filter returns as it was when it is
    // switched on again.
    QCOMPARE(h.controller.ratingFilter(), (RatingFilter{false, RatingComparison::equal, 4}));
    QVERIFY(!options->filterRow()->isEnabled());
}

void TestSidebar::copyModeRows() {
    SidebarHarness h;
    detail::OptionsCard *options = h.sidebar.optionsCard();
    QVERIFY(options->modeButton(CopyMode::automatic)->isChecked());
    QCOMPARE(options->modeButton(CopyMode::rawOnly)->text(), QStringLiteral("RAW only"));
    QCOMPARE(options->modeRow(CopyMode::imageOnly)->toolTip(), QStringLiteral("Only JPG or HEIF"));
    // The modes exclude each other: choosing one unchecks the one that was active.
    QTest::mouseClick(options->modeButton(CopyMode::both), Qt::LeftButton);
    QCOMPARE(h.controller.copyMode(), CopyMode::both);
    QVERIFY(options->modeButton(CopyMode::both)->isChecked());
    QVERIFY(!options->modeButton(CopyMode::automatic)->isChecked());
}

// A card inserted while another card folder is chosen is offered under the card field; a click takes
// it. The chosen card pulled out is said under the field. The eject option is a row of the options.
void TestSidebar::insertedCardIsOffered() {
    // A bus of its own keeps the test away from the disks of the machine. Where none can be
    // started, the test is skipped and not failed.
    const testing::PrivateBus bus;
    if (bus.error())
        QSKIP(qPrintable(*bus.error()));
    testing::FakeUDisks service(bus.connect(QStringLiteral("udisks")));
    // Declared before the harness and therefore destroyed after it, so the pointer handed to the
    // controller stays valid for the controller's whole life.
    RemovableCards cards(bus.connect(QStringLiteral("cards")));
    SidebarHarness h;
    h.chooseFolders();
    h.controller.useRemovableCards(&cards);
    h.sidebar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.sidebar));
    QVERIFY(!h.sidebar.useCardButton()->isVisible());
    const QString mountPoint = h.path(QStringLiteral("EOS_DIGITAL"));
    // The folders are made before the card is announced, so the mount point already exists with
    // its DCIM folder when the signal arrives.
    QVERIFY(QDir().mkpath(mountPoint + QStringLiteral("/DCIM/100CANON")));
    service.add(
        {.name = QStringLiteral("sdb"), .mountPoint = mountPoint, .label = QStringLiteral("EOS_DIGITAL")});
    // The news travels over the bus, so the button appears some time after add() returns.
    QTRY_VERIFY_WITH_TIMEOUT(h.sidebar.useCardButton()->isVisible(), 5000);
    QCOMPARE(h.sidebar.useCardButton()->text(), QStringLiteral("💾  Use EOS_DIGITAL"));
    // The new card is only offered: the folder chosen before stays until the button is clicked.
    QCOMPARE(h.controller.sourceFolder(), h.path(QStringLiteral("card")));
    QTest::mouseClick(h.sidebar.useCardButton(), Qt::LeftButton);
    QCOMPARE(h.controller.sourceFolder(), mountPoint);
    QCOMPARE(h.sidebar.cardField()->path(), mountPoint);
    // Once the card is the chosen folder there is nothing left to offer.
    QVERIFY(!h.sidebar.useCardButton()->isVisible());

    QVERIFY(!h.sidebar.cardRemovedNote()->isVisible());
    // The removed card is the one now chosen, which is the case the note is meant for.
    service.remove(QStringLiteral("sdb"));
    QTRY_VERIFY_WITH_TIMEOUT(h.sidebar.cardRemovedNote()->isVisible(), 5000);
    QCOMPARE(h.sidebar.cardRemovedNote()->text(), QStringLiteral("The card was removed"));

    detail::CheckRow *eject = h.sidebar.optionsCard()->ejectRow();
    QVERIFY(!eject->checkBox()->isChecked());
    // Unlike the sidecar row, this row can be changed without ExifTool.
    QTest::mouseClick(eject, Qt::LeftButton);
    QVERIFY(h.controller.ejectWhenDone());
    QVERIFY(eject->checkBox()->isChecked());
}

QTEST_MAIN(TestSidebar)
#include "tst_sidebar.moc"
