// Knowing before copying: the rows marked from the plan made ahead (found with what will be copied,
// to choose, not on the card), the header's counts, the preview of the selected row loaded without
// holding up the window, and the photographer's choice among same-named shots deciding what a real
// import (real ExifTool) copies.

#include "ui_fixture.h"

#include "support/raw_with_preview.h"
#include "ui/home_page.h"
#include "ui/list_header.h"
#include "ui/outcome_look.h"
#include "ui/preview_pane.h"
#include "ui/selection_table.h"
#include "ui/selection_table_detail.h"
#include "ui/selection_table_model.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace uifixture;

namespace {

// A JPEG of one colour at a camera's size (or smaller), as a camera would write it.
QByteArray jpegOf(QColor color, QSize size = QSize(1620, 1080)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// Whether the picture is mostly of `color`.
bool isColored(const QImage &image, QColor color) {
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    return qAbs(centre.red() - color.red()) < 30 && qAbs(centre.green() - color.green()) < 30 &&
           qAbs(centre.blue() - color.blue()) < 30;
}

void setTime(const QString &path, int hour) {
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime(QDate(2024, 5, 1), QTime(hour, 0)), QFileDevice::FileModificationTime);
}

// The window with plan-ahead on, the real ExifTool, and this card: IMG_0001 as RAW (with an embedded
// preview) and JPG, IMG_0002 and IMG_0004 each twice (101CANON the older, blue; 100CANON the newer,
// red), IMG_0003 not on the card.
struct PreviewHarness : Harness {
    std::unique_ptr<HomePage> page;

    QString card(const QString &relative) const { return path(QStringLiteral("card/DCIM/") + relative); }

    bool prepare(qint64 rawBytes = 200'000) {
        if (!QDir().mkpath(card(QStringLiteral("100CANON"))) ||
            !testing::writeRawWithPreview(card(QStringLiteral("100CANON/IMG_0001.DNG")), rawBytes,
                                          jpegOf(Qt::green)))
            return false;
        writeFile(card(QStringLiteral("100CANON/IMG_0001.JPG")), jpegOf(Qt::green));
        for (const QString &name : {QStringLiteral("IMG_0002.JPG"), QStringLiteral("IMG_0004.JPG")}) {
            writeFile(card(QStringLiteral("100CANON/") + name), jpegOf(Qt::red));
            setTime(card(QStringLiteral("100CANON/") + name), 14);
            writeFile(card(QStringLiteral("101CANON/") + name), jpegOf(Qt::blue));
            setTime(card(QStringLiteral("101CANON/") + name), 10);
        }
        controller.setLocateExifTool(&ExifTool::locate);
        storePlugin.store()->setString(QStringLiteral("sourceFolder"), path(QStringLiteral("card")));
        storePlugin.store()->setString(QStringLiteral("targetFolder"), path(QStringLiteral("target")));
        QCoro::waitFor(controller.load());
        QList<Row> rows;
        for (const QString &name : {QStringLiteral("IMG_0001.jpg"), QStringLiteral("IMG_0002.jpg"),
                                    QStringLiteral("IMG_0003.jpg"), QStringLiteral("IMG_0004.jpg")})
            rows.append({name, 3, QString(), QString()});
        QCoro::waitFor(controller.loadList(writeList(dir.path(), QStringLiteral("Wedding.csv"), rows)));
        controller.setPlanAhead(true);
        page = std::make_unique<HomePage>(controller, nullptr);
        page->resize(1180, 760);
        page->show();
        return controller.exifTool() && QTest::qWaitForWindowExposed(page.get()) && QTest::qWaitFor([this] {
                   return controller.marks().size() == 4 && !controller.planningAhead();
               });
    }

    SelectionTableModel *model() const { return page->table()->model(); }
    QVariant data(int row, int column, int role) const { return model()->index(row, column).data(role); }
    qint64 rowId(int row) const { return controller.rows().at(row).id; }
    PreviewPane *pane() const { return page->previewPane(); }
    bool cardsLoaded() const {
        const QList<detail::PreviewCard *> &cards = pane()->cards();
        return !cards.isEmpty() && std::all_of(cards.cbegin(), cards.cend(),
                                               [](detail::PreviewCard *card) { return card->loaded(); });
    }
};

} // namespace

class TestPreview : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyTheme(); }

    void rowsMarkedBeforeTheImport() {
        PreviewHarness h;
        QVERIFY(h.prepare());
        using Kind = RowMark::Kind;
        const QList<Kind> kinds{Kind::found, Kind::several, Kind::missing, Kind::several};
        for (int row = 0; row < kinds.size(); ++row)
            QCOMPARE(h.data(row, SelectionTableModel::outcomeColumn, SelectionTableModel::MarkRole).toInt(),
                     int(kinds[row]));
        QVERIFY(!h.page->table()->view()->isColumnHidden(SelectionTableModel::outcomeColumn));
        // Auto copies the RAW file of IMG_0001; the others copy their JPG.
        QCOMPARE(h.data(0, SelectionTableModel::fileColumn, SelectionTableModel::BadgesRole).toStringList(),
                 QStringList{"RAW"});
        QCOMPARE(h.data(1, SelectionTableModel::fileColumn, SelectionTableModel::BadgesRole).toStringList(),
                 QStringList{"JPG"});
        QVERIFY(h.data(2, SelectionTableModel::outcomeColumn, Qt::ToolTipRole)
                    .toString()
                    .endsWith(QStringLiteral("Missing: IMG_0003.jpg")));
        detail::ListHeader *header = h.page->listHeader();
        QVERIFY(header->markRow()->isVisible());
        QCOMPARE(header->markChip(Kind::found)->countText(), QStringLiteral("1 found"));
        QCOMPARE(header->markChip(Kind::several)->countText(), QStringLiteral("2 to choose"));
        QCOMPARE(header->markChip(Kind::missing)->countText(), QStringLiteral("1 not on the card"));
        // Nothing was copied to learn this.
        QVERIFY(!QFileInfo::exists(h.path(QStringLiteral("target"))));
        // The rows to look at before the import: the missing one and those to choose among.
        QPushButton *attention = header->attentionToggle();
        QVERIFY(attention->isVisible());
        QCOMPARE(attention->text(), QStringLiteral("3 need attention"));
        QTest::mouseClick(attention, Qt::LeftButton);
        QCOMPARE(h.model()->rowCount(), 3);
        QCOMPARE(h.model()->rowIdAt(0), h.rowId(1));
    }

    void previewsLoadWithoutHoldingUpTheWindow() {
        PreviewHarness h;
        // A RAW file of a camera's size, with its embedded preview.
        QVERIFY(h.prepare(25'000'000));
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longestGap = 0;
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestGap = qMax(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        ticker.start();
        // The RAW row, then the row with two shots.
        h.controller.select(h.rowId(0));
        QVERIFY(QTest::qWaitFor([&] { return h.cardsLoaded(); }, 10000));
        QCOMPARE(h.pane()->cards().size(), 1);
        QCOMPARE(h.pane()->cards().first()->shown().extension(), QStringLiteral("dng"));
        const QPixmap raw = h.pane()->cards().first()->findChild<QLabel *>()->pixmap();
        QVERIFY(isColored(raw.toImage(), Qt::green));
        h.controller.select(h.rowId(1));
        QVERIFY(QTest::qWaitFor([&] { return h.cardsLoaded(); }, 10000));
        ticker.stop();
        QVERIFY2(longestGap < 100, qPrintable(QString::number(longestGap) + QStringLiteral(" ms")));
        // Both shots side by side, the newer (red) one tagged as the one the planner takes.
        QCOMPARE(h.pane()->cards().size(), 2);
        QVERIFY(h.pane()->chooseAllButton()->isVisible());
        detail::PreviewCard *newer = h.pane()->cards().at(0);
        QVERIFY(isColored(newer->findChild<QLabel *>()->pixmap().toImage(), Qt::red));
        QCOMPARE(newer->tagLabel()->text(), QStringLiteral("Newest"));
        QVERIFY(h.pane()->cards().at(1)->tagLabel()->isHidden());
        // Seen again, the pictures come from the cache at once.
        h.controller.select(h.rowId(0));
        QVERIFY(h.cardsLoaded());
    }

    void theChoiceDecidesWhatIsCopied() {
        PreviewHarness h;
        QVERIFY(h.prepare());
        h.controller.select(h.rowId(1));
        QVERIFY(QTest::qWaitFor([&] { return h.cardsLoaded(); }, 10000));
        // The older (blue) shot of IMG_0002.
        QTest::mouseClick(h.pane()->cards().at(1)->chooseButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return h.controller.mark(h.rowId(1))->chosenByUser; }));
        QVERIFY(QTest::qWaitFor([&] {
            return h.pane()->cards().size() == 2 &&
                   h.pane()->cards().at(1)->tagLabel()->text() == QStringLiteral("Chosen");
        }));
        QCOMPARE(h.page->listHeader()->markChip(RowMark::Kind::several)->countText(),
                 QStringLiteral("1 to choose"));

        QCoro::waitFor(h.controller.startImport());
        const QString target = h.path(QStringLiteral("target"));
        QVERIFY(isColored(QImage(target + QStringLiteral("/IMG_0002.JPG")), Qt::blue));
        // IMG_0004 had no choice: the newest (red) stands, and the row keeps its own look.
        QVERIFY(isColored(QImage(target + QStringLiteral("/IMG_0004.JPG")), Qt::red));
        QCOMPARE(h.data(1, SelectionTableModel::outcomeColumn, SelectionTableModel::OutcomeRole).toInt(),
                 int(ShownOutcome::copied));
        QCOMPARE(h.data(3, SelectionTableModel::outcomeColumn, SelectionTableModel::OutcomeRole).toInt(),
                 int(ShownOutcome::chosenAmong));
        QVERIFY(h.data(3, SelectionTableModel::outcomeColumn, Qt::ToolTipRole)
                    .toString()
                    .startsWith(QStringLiteral("Chosen among 2")));
        // It needs attention, with the missing row.
        QCOMPARE(h.page->listHeader()->attentionToggle()->text(), QStringLiteral("2 need attention"));

        // Copy all: both shots will be copied.
        h.controller.select(h.rowId(3));
        QVERIFY(QTest::qWaitFor([&] { return h.cardsLoaded(); }, 10000));
        QTest::mouseClick(h.pane()->chooseAllButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return h.controller.mark(h.rowId(3))->files.size() == 2; }));
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
