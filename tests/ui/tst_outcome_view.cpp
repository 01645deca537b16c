// The outcome of each row after a real import: its icon and tooltip in the table, the counts in the
// list header and the filter to the rows that need attention.

#include "ui_fixture.h"

#include "support/mixed_card.h"
#include "support/tiny_jpeg.h"
#include "ui/app_theme.h"
#include "ui/home_page.h"
#include "ui/list_header.h"
#include "ui/outcome_look.h"
#include "ui/selection_table.h"
#include "ui/selection_table_detail.h"
#include "ui/selection_table_model.h"

#include <QImage>
#include <QPushButton>
#include <QtTest>

using namespace uifixture;
using testing::MixedCard;
using Kind = ShownOutcome;

namespace {

// The window with the mixed card, the real ExifTool and the rating filter at >= 2.
struct OutcomeHarness : Harness {
    // Null until prepare() has built it, so the helpers below that read the table need prepare()
    // first. It is destroyed before the base's controller, which it refers to.
    std::unique_ptr<HomePage> page;

    // False if the card could not be written, ExifTool was not found or the window did not appear;
    // the tests stop there, as nothing after it would mean much.
    bool prepare() {
        const QString card = path(QStringLiteral("card"));
        const QString target = path(QStringLiteral("target"));
        if (!MixedCard::write(card, target))
            return false;
        controller.setLocateExifTool(&ExifTool::locate);
        // The folders reach the controller only through the store, so they are written before
        // load().
        storePlugin.store()->setString(QStringLiteral("sourceFolder"), card);
        storePlugin.store()->setString(QStringLiteral("targetFolder"), target);
        QCoro::waitFor(controller.load());
        QList<Row> rows;
        // The list keeps the order of the card's rows, which is why the tests can address an
        // outcome by its row number.
        for (const MixedCard::Row &row : MixedCard::rows())
            rows.append({row.file, row.rating, QString(), QString()});
        QCoro::waitFor(controller.loadList(writeList(dir.path(), QStringLiteral("Wedding.csv"), rows)));
        controller.setRatingFilter({true, RatingComparison::greaterOrEqual, 2});
        page = std::make_unique<HomePage>(controller, nullptr);
        page->resize(1180, 760);
        page->show();
        return controller.exifTool() && QTest::qWaitForWindowExposed(page.get());
    }

    // Runs the import; the vanishing card file goes once the plan has been logged.
    void run() {
        // Removing the file after planning gives a row that was planned but cannot be copied,
        // instead of one reported as missing from the start.
        const QString vanishing = MixedCard::vanishing(path(QStringLiteral("card")));
        // The handler refers to a local of this function and has no receiver to end it, so it must
        // be disconnected before returning. It may fire again while the plan is still the last
        // line; removing a file that is gone merely fails.
        const auto connection = QObject::connect(&controller, &ImportController::changed, [&] {
            if (controller.logLines().last().startsWith(QStringLiteral("📦 ")))
                QFile::remove(vanishing);
        });
        // Runs the event loop until the import has finished, so the outcomes are there when run()
        // returns.
        QCoro::waitFor(controller.startImport());
        QObject::disconnect(connection);
    }

    SelectionTableModel *model() const { return page->table()->model(); }
    QVariant outcomeData(int row, int role) const {
        return model()->index(row, SelectionTableModel::outcomeColumn).data(role);
    }
    // Whether the outcome cell of `row`, as drawn, holds the colour of `kind`.
    bool drawnIn(int row, Kind kind) const {
        auto *view = page->table()->view();
        // The rectangle is in viewport coordinates, so the picture is grabbed from the viewport
        // and not from the view with its headers.
        const QRect cell = view->visualRect(model()->index(row, SelectionTableModel::outcomeColumn));
        const QImage image = view->viewport()->grab(cell).toImage();
        const QColor wanted(outcomeLook(kind).color);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // One near pixel is enough, as smoothed edges blend with the background. Each
                // channel may differ by up to 11: a wanted red of 200 accepts 189 to 211.
                if (qAbs(pixel.red() - wanted.red()) < 12 && qAbs(pixel.green() - wanted.green()) < 12 &&
                    qAbs(pixel.blue() - wanted.blue()) < 12)
                    return true;
            }
        }
        return false;
    }
};

} // namespace

class TestOutcomeView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyTheme(); }

    void outcomesDrawnPerRow() {
        OutcomeHarness h;
        QVERIFY(h.prepare());
        QTableView *view = h.page->table()->view();
        // Before any import the column takes no room.
        QVERIFY(view->isColumnHidden(SelectionTableModel::outcomeColumn));
        QVERIFY(!h.page->listHeader()->outcomeRow()->isVisible());
        h.run();
        QVERIFY(!view->isColumnHidden(SelectionTableModel::outcomeColumn));

        const QString target = h.path(QStringLiteral("target"));
        const AppLocalizations &messages = h.controller.text().messages();
        // The copy under another name has a look of its own.
        const QList<Kind> kinds{Kind::copied,  Kind::renamed,  Kind::copiedWithoutMetadata,
                                Kind::missing, Kind::filtered, Kind::notCopied};
        for (int row = 0; row < kinds.size(); ++row) {
            // The role tells what the model reports, the picture below whether the cell really
            // shows it; either could be wrong alone.
            QCOMPARE(h.outcomeData(row, SelectionTableModel::OutcomeRole).toInt(), int(kinds[row]));
            QVERIFY2(h.drawnIn(row, kinds[row]), qPrintable(QString::number(row)));
        }
        QStringList tooltips;
        for (int row = 0; row < kinds.size(); ++row)
            tooltips << h.outcomeData(row, Qt::ToolTipRole).toString();
        // The line that comes between the outcome and the target path for a verified copy.
        const QString verified = messages.outcomeVerified() + u'\n';
        QCOMPARE(tooltips[0],
                 messages.outcomeCopied() + u'\n' + verified + target + QStringLiteral("/IMG_0001.JPG"));
        // The path and the first line both give the name the copy got, not the one in the list.
        QCOMPARE(tooltips[1], QStringLiteral("Copied as IMG_0002_2.JPG\n") + verified + target +
                                  QStringLiteral("/IMG_0002_2.JPG"));
        // Only the start and the verified line are fixed here; the rest of the text may vary.
        QVERIFY2(tooltips[2].startsWith(QStringLiteral("Copied without stars and notes\n")) &&
                     tooltips[2].contains(verified),
                 qPrintable(tooltips[2]));
        QCOMPARE(tooltips[3], QStringLiteral("Not found on the card\nMissing: IMG_0004.JPG"));
        QCOMPARE(tooltips[4], QStringLiteral("Skipped by the rating filter"));
        // The reason is the system's own message for the file that run() removed.
        QCOMPARE(tooltips[5], QStringLiteral("Not copied\nNo such file or directory"));

        // The header counts the rows per outcome: 1 of each, the copy under another name apart.
        detail::ListHeader *header = h.page->listHeader();
        QVERIFY(header->outcomeRow()->isVisible());
        for (Kind kind : {Kind::copied, Kind::renamed, Kind::copiedWithoutMetadata, Kind::missing,
                          Kind::notCopied, Kind::filtered})
            QCOMPARE(header->outcomeChip(kind)->countText(), QStringLiteral("1"));
        // An outcome no row has hides its chip instead of showing 0. isHidden() asks for the
        // chip's own state, whatever its parents do.
        QVERIFY(header->outcomeChip(Kind::chosenAmong)->isHidden());
        QCOMPARE(header->outcomeChip(Kind::missing)->toolTip(), messages.outcomeMissing());
        QCOMPARE(header->outcomeChip(Kind::renamed)->toolTip(), messages.outcomeCopiedRenamed());
    }

    void attentionToggle() {
        OutcomeHarness h;
        QVERIFY(h.prepare());
        h.run();
        QPushButton *toggle = h.page->listHeader()->attentionToggle();
        QVERIFY(toggle->isVisible());
        // The copy without metadata, the missing file and the failed copy count; the renamed and
        // the filtered rows do not.
        QCOMPARE(toggle->text(), QStringLiteral("3 need attention"));
        QCOMPARE(h.model()->rowCount(), 6);

        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(h.controller.attentionOnly());
        QVERIFY(toggle->isChecked());
        QCOMPARE(h.model()->rowCount(), 3);
        QStringList shown;
        for (int row = 0; row < 3; ++row)
            shown << h.model()->index(row, SelectionTableModel::fileColumn).data().toString();
        QCOMPARE(shown, (QStringList{"IMG_0003.JPG", "IMG_0004.JPG", "IMG_0006.JPG"}));
        // The entry count still counts the whole list.
        QCOMPARE(h.page->listHeader()->entryCountChip()->text(), QStringLiteral("6 entries"));

        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(h.model()->rowCount(), 6);
        // A changed option clears the outcomes and with them the toggle.
        QTest::mouseClick(toggle, Qt::LeftButton);
        // Changed while the filter is on: the full list has to come back by itself, since the
        // button that would switch the filter off disappears.
        h.controller.setCopyMode(CopyMode::both);
        QCOMPARE(h.model()->rowCount(), 6);
        QVERIFY(!toggle->isVisible());
        QVERIFY(!h.page->listHeader()->outcomeRow()->isVisible());
        QVERIFY(h.page->table()->view()->isColumnHidden(SelectionTableModel::outcomeColumn));
    }

    void cancelledRowsSaySo() {
        OutcomeHarness h;
        QVERIFY(h.prepare());
        // Without the rating filter the fifth row is to be copied too, so the cancel reaches it
        // instead of the filter.
        h.controller.setRatingFilter({});
        // One copy in flight at the cancel, so that every later row is one not started.
        h.controller.setExifToolSessionCount(1);
        // The log line for the first copy is the signal to cancel, which ties the cancel to a
        // point in the run and not to a time.
        const auto connection = QObject::connect(&h.controller, &ImportController::changed, [&h] {
            if (h.controller.logLines().last().startsWith(QStringLiteral("→ IMG_0001.JPG")))
                h.controller.cancelImport();
        });
        QCoro::waitFor(h.controller.startImport());
        QObject::disconnect(connection);
        // The copy already under way is finished and counts as copied despite the cancel.
        QCOMPARE(h.outcomeData(0, SelectionTableModel::OutcomeRole).toInt(), int(Kind::copied));
        // Row 3 is left out: its file is not on the card, so it is not a copy the cancel
        // prevented.
        for (int row : {1, 2, 4, 5}) {
            QCOMPARE(h.outcomeData(row, SelectionTableModel::OutcomeRole).toInt(), int(Kind::notCopied));
            QCOMPARE(h.outcomeData(row, Qt::ToolTipRole).toString(),
                     QStringLiteral("Not copied\nThe import was canceled before this file."));
            QVERIFY(h.drawnIn(row, Kind::notCopied));
        }
        // The four rows not started and the missing one: 4 + 1 = 5.
        QCOMPARE(h.page->listHeader()->attentionToggle()->text(), QStringLiteral("5 need attention"));
    }

    // A row that names the photo another row copies says which row it was merged into, not "Copied".
    void mergedRowNamesTheRowThatCopies() {
        // The mixed card has no two rows for one photo, so this test sets up its own: one file on
        // the card and two list rows naming it, with different ratings and notes.
        Harness h;
        h.controller.setLocateExifTool(&ExifTool::locate);
        const QString target = h.path(QStringLiteral("target"));
        writeFile(h.path(QStringLiteral("card/DCIM/IMG_0001.JPG")), testing::tinyJpeg());
        QVERIFY(QDir().mkpath(target));
        h.storePlugin.store()->setString(QStringLiteral("sourceFolder"), h.path(QStringLiteral("card")));
        h.storePlugin.store()->setString(QStringLiteral("targetFolder"), target);
        QCoro::waitFor(h.controller.load());
        QCoro::waitFor(h.controller.loadList(
            writeList(h.dir.path(), QStringLiteral("Wedding.csv"),
                      {{QStringLiteral("IMG_0001.JPG"), 2, QStringLiteral("crop"), QString()},
                       {QStringLiteral("IMG_0001.JPG"), 5, QStringLiteral("print"), QString()}})));
        HomePage page(h.controller, nullptr);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(h.controller.exifTool());
        QCoro::waitFor(h.controller.startImport());

        SelectionTableModel *model = page.table()->model();
        const auto tooltip = [model](int row) {
            return model->index(row, SelectionTableModel::outcomeColumn).data(Qt::ToolTipRole).toString();
        };
        // Both rows end in the same path, since one file stands for the two of them.
        const QString tail = QStringLiteral("\nRead back from the disk and verified\n") + target +
                             QStringLiteral("/IMG_0001.JPG");
        QCOMPARE(tooltip(0), QStringLiteral("Copied") + tail);
        // Rows are counted from 1 in the text, so "row 1" is the row at index 0.
        QCOMPARE(tooltip(1), QStringLiteral("Merged into row 1") + tail);
        // Only the tooltip tells the merged row apart; its outcome is still the plain copied one.
        QCOMPARE(model->index(1, SelectionTableModel::outcomeColumn).data(SelectionTableModel::OutcomeRole),
                 QVariant(int(Kind::copied)));
        // The summary counts files and not rows: two rows, one file.
        QVERIFY2(h.controller.logLines().last().startsWith(QStringLiteral("✅ Done: 1 file copied")),
                 qPrintable(h.controller.logLines().last()));
    }
};

QTEST_MAIN(TestOutcomeView)
#include "tst_outcome_view.moc"
