// The table's columns: widths the user sets are kept for the next start, columns without any value
// give their room to the note, and a cell that is cut shows its whole text as a tooltip.

#include "ui_fixture.h"

#include "ui/home_page.h"
#include "ui/selection_table.h"
#include "ui/selection_table_detail.h"
#include "ui/selection_table_model.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace uifixture;
using Model = SelectionTableModel;

namespace {

// A JSON list of photos: file name, rating, comment, byline and capture time ("" leaves a value out).
QString writeJsonList(const QString &folder, const QList<QStringList> &photos) {
    QJsonArray array;
    for (const QStringList &photo : photos) {
        QJsonObject object{{QStringLiteral("fileName"), photo.at(0)},
                           {QStringLiteral("rating"), photo.at(1).toInt()},
                           {QStringLiteral("comment"), photo.at(2)}};
        if (!photo.at(3).isEmpty())
            object.insert(QStringLiteral("byline"), photo.at(3));
        if (!photo.at(4).isEmpty())
            object.insert(QStringLiteral("capturedAt"), photo.at(4));
        array.append(object);
    }
    const QString path = QDir(folder).filePath(QStringLiteral("list.json"));
    writeFile(path, QJsonDocument(QJsonObject{{QStringLiteral("photos"), array}}).toJson());
    return path;
}

QHeaderView *header(const HomePage &page) {
    return page.table()->view()->horizontalHeader();
}

} // namespace

class TestTableColumns : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyTheme(); }

    // A column dragged wider is stored, and the next window opens with it; the note never gets less
    // than its minimum.
    void widthsAreKept() {
        Harness h;
        h.chooseFolders();
        h.loadRows(3);
        {
            HomePage page(h.controller, nullptr);
            page.resize(1180, 760);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            header(page)->resizeSection(Model::fileColumn, 230);
            header(page)->resizeSection(Model::starsColumn, 3000);
            QCOMPARE(header(page)->sectionSize(Model::commentColumn), SelectionTable::minimumNoteWidth);
        }
        const std::optional<QString> stored =
            h.storePlugin.store()->getString(QStringLiteral("columnWidths"));
        QVERIFY(stored);
        QVERIFY2(stored->startsWith(QStringLiteral("file:230,stars:")), qPrintable(*stored));

        // The next start reads them with the other settings.
        Harness next;
        next.storePlugin.store()->setString(QStringLiteral("columnWidths"),
                                            QStringLiteral("file:230,stars:60"));
        QCoro::waitFor(next.controller.load());
        next.loadRows(3);
        HomePage page(next.controller, nullptr);
        page.resize(1180, 760);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(header(page)->sectionSize(Model::fileColumn), 230);
        QCOMPARE(header(page)->sectionSize(Model::starsColumn), 60);
    }

    // Stars, author and capture time show only where some row has one.
    void emptyColumnsAreHidden_data() {
        QTest::addColumn<QStringList>("photo");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("file and note only") << QStringList{"A.JPG", "0", "Warm", "", ""}
                                            << QList<int>{Model::fileColumn, Model::commentColumn};
        QTest::newRow("everything") << QStringList{"A.JPG", "3", "Warm", "Anna", "2024-05-01T10:00:00"}
                                    << QList<int>{Model::fileColumn, Model::starsColumn, Model::commentColumn,
                                                  Model::authorColumn, Model::capturedColumn};
        QTest::newRow("a capture time only")
            << QStringList{"A.JPG", "0", "", "", "2024-05-01T10:00:00"}
            << QList<int>{Model::fileColumn, Model::commentColumn, Model::capturedColumn};
    }

    void emptyColumnsAreHidden() {
        QFETCH(QStringList, photo);
        QFETCH(QList<int>, shown);
        Harness h;
        // The second row has nothing but its name: one row with a value is enough to show a column.
        QCoro::waitFor(h.controller.loadList(
            writeJsonList(h.dir.path(), {photo, QStringList{"B.JPG", "0", "", "", ""}})));
        HomePage page(h.controller, nullptr);
        page.resize(1400, 760);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (int column : {int(Model::fileColumn), int(Model::starsColumn), int(Model::commentColumn),
                           int(Model::authorColumn), int(Model::capturedColumn)}) {
            QVERIFY2(page.table()->view()->isColumnHidden(column) != shown.contains(column),
                     qPrintable(QString::number(column)));
        }
    }

    // A note that is cut shows itself whole, line breaks included, when the pointer rests on it; one
    // that fits shows no tooltip.
    void cutNotesShowWhole() {
        Harness h;
        const QString longNote =
            QStringLiteral("Please brighten the faces a little\nand crop closer to the couple "
                           "so that the arch frames them as in the earlier picture");
        QCoro::waitFor(
            h.controller.loadList(writeJsonList(h.dir.path(), {QStringList{"A.JPG", "2", longNote, "", ""},
                                                               QStringList{"B.JPG", "1", "Ok", "", ""}})));
        HomePage page(h.controller, nullptr);
        page.resize(960, 640);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *view = page.table()->view();
        QCOMPARE(view->cutText(view->model()->index(0, Model::commentColumn)),
                 std::optional<QString>(longNote));
        QCOMPARE(view->cutText(view->model()->index(1, Model::commentColumn)), std::nullopt);
        QCOMPARE(view->cutText(view->model()->index(0, Model::starsColumn)), std::nullopt);
    }
};

QTEST_MAIN(TestTableColumns)
#include "tst_table_columns.moc"
