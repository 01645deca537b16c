// The window from the keyboard alone: moving and selecting in the table, opening a note, removing rows,
// and Tab through every control of the sidebar.

#include "ui_fixture.h"

#include "ui/home_page.h"
#include "ui/selection_table.h"
#include "ui/selection_table_detail.h"
#include "ui/selection_table_model.h"
#include "ui/sidebar.h"
#include "ui/sidebar_detail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace uifixture;

namespace {

// The positions of the selected rows.
QList<int> selectedRows(const ImportController &controller) {
    QList<int> rows;
    for (qsizetype i = 0; i < controller.rows().size(); ++i) {
        if (controller.selected().contains(controller.rows().at(i).id))
            rows << int(i);
    }
    return rows;
}

QList<int> span(int from, int to) {
    QList<int> rows;
    for (int i = from; i <= to; ++i)
        rows << i;
    return rows;
}

struct Window {
    Harness h;
    HomePage page{h.controller, nullptr};

    bool show(int rows) {
        h.loadRows(rows);
        page.resize(1180, 760);
        page.show();
        if (!QTest::qWaitForWindowActive(&page))
            return false;
        page.table()->view()->setFocus(Qt::TabFocusReason);
        return page.table()->view()->hasFocus();
    }
    QWidget *view() const { return page.table()->view(); }
    // The rows in sight in the table but one: what Page Up and Page Down move by.
    int pageRows() const {
        return page.table()->view()->viewport()->height() / SelectionTable::rowHeight - 1;
    }
};

} // namespace

class TestTableKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyTheme(); }

    // From row 2, clicked, the keys move the selection; Shift selects from the anchor to where the
    // keys stand, and gives rows back when it turns.
    void keysMoveAndExtend_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QList<int>>("selected");
        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << none << QList<int>{3};
        QTest::newRow("Up twice") << QList<int>{Qt::Key_Up, Qt::Key_Up} << none << QList<int>{0};
        QTest::newRow("Up stops at the top")
            << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up} << none << QList<int>{0};
        QTest::newRow("End") << QList<int>{Qt::Key_End} << none << QList<int>{39};
        QTest::newRow("End, then Down stays")
            << QList<int>{Qt::Key_End, Qt::Key_Down} << none << QList<int>{39};
        QTest::newRow("Home") << QList<int>{Qt::Key_Down, Qt::Key_Home} << none << QList<int>{0};
        QTest::newRow("Shift+Down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << shift << span(2, 4);
        QTest::newRow("Shift+Down twice, then back up three")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up} << shift
            << span(1, 2);
        QTest::newRow("Shift+End") << QList<int>{Qt::Key_End} << shift << span(2, 39);
        QTest::newRow("Shift+Home") << QList<int>{Qt::Key_Home} << shift << span(0, 2);
    }

    void keysMoveAndExtend() {
        QFETCH(QList<int>, keys);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QList<int>, selected);
        Window w;
        QVERIFY(w.show(40));
        w.h.controller.select(w.h.controller.rows().at(2).id);
        for (int key : keys)
            QTest::keyClick(w.view(), Qt::Key(key), modifiers);
        QCOMPARE(selectedRows(w.h.controller), selected);
        QVERIFY(w.view()->hasFocus());
    }

    // Page Down and Page Up move by the rows in sight and keep the row they land on in view.
    void pageKeysScroll() {
        Window w;
        QVERIFY(w.show(120));
        auto *view = w.page.table()->view();
        const int page = w.pageRows();
        QVERIFY(page > 3);
        QTest::keyClick(view, Qt::Key_PageDown);
        QCOMPARE(selectedRows(w.h.controller), QList<int>{page});
        QTest::keyClick(view, Qt::Key_PageDown);
        QTest::keyClick(view, Qt::Key_PageDown);
        QCOMPARE(selectedRows(w.h.controller), QList<int>{3 * page});
        const QRect shown = view->visualRect(w.page.table()->model()->index(3 * page, 0));
        QVERIFY(view->viewport()->rect().contains(shown));
        QTest::keyClick(view, Qt::Key_PageUp);
        QCOMPARE(selectedRows(w.h.controller), QList<int>{2 * page});
        QTest::keyClick(view, Qt::Key_PageUp, Qt::ShiftModifier);
        QCOMPARE(selectedRows(w.h.controller), span(page, 2 * page));
    }

    // F2 and Return open the note of the row the keys stand on; Return keeps the change, and the keys
    // come back to the table; Delete then removes the selected rows.
    void keysEditAndRemove_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("F2") << int(Qt::Key_F2);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void keysEditAndRemove() {
        QFETCH(int, key);
        Window w;
        QVERIFY(w.show(5));
        // The keys stand on the first row once the table has them; Down goes to the second.
        QTest::keyClick(w.view(), Qt::Key_Down);
        QTest::keyClick(w.view(), Qt::Key(key));
        const qint64 second = w.h.controller.rows().at(1).id;
        QCOMPARE(w.h.controller.editingId(), std::optional<qint64>(second));
        QLineEdit *editor = nullptr;
        QTRY_VERIFY((editor = w.page.table()->editor()) && editor->hasFocus());
        QTest::keyClicks(editor, QStringLiteral("Sharper"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(w.h.controller.rows().at(1).entry.comment, QStringLiteral("Sharper"));
        QTRY_VERIFY(w.view()->hasFocus());

        QTest::keyClick(w.view(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(selectedRows(w.h.controller), span(1, 2));
        QTest::keyClick(w.view(), Qt::Key_Delete);
        QCOMPARE(w.h.controller.rows().size(), 3);
        QCOMPARE(w.h.controller.logLines().last(), QStringLiteral("🗑️ Removed: 2 rows"));
    }

    // Tab walks from the table through the sidebar's controls in their order on the screen; each one
    // it reaches shows that it has the keys.
    void tabWalksTheSidebar() {
        Window w;
        QVERIFY(w.show(3));
        w.h.chooseFolders();
        w.h.controller.setRatingFilter(RatingFilter{true, RatingComparison::greaterOrEqual, 2});
        Sidebar *sidebar = w.page.sidebar();
        detail::OptionsCard *options = sidebar->optionsCard();
        const QList<QWidget *> expected = {
            sidebar->cardField()->box(),
            sidebar->subfoldersRow()->checkBox(),
            sidebar->targetField()->box(),
            sidebar->backupField()->box(),
            options->modeButton(CopyMode::rawOnly),
            options->modeButton(CopyMode::imageOnly),
            options->modeButton(CopyMode::automatic),
            options->modeButton(CopyMode::both),
            options->ratingSwitch(),
            options->comparisonButton(RatingComparison::equal),
            options->comparisonButton(RatingComparison::lessOrEqual),
            options->comparisonButton(RatingComparison::greaterOrEqual),
            options->valueBox(),
            options->ejectRow()->checkBox(),
            sidebar->exifToolStatus()->websiteButton(),
            sidebar->exifToolStatus()->checkAgainButton(),
            sidebar->importArea()->startButton(),
        };
        QList<QWidget *> reached;
        for (int i = 0; i < 30 && reached.size() < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            if (sidebar->isAncestorOf(focus))
                reached << focus;
        }
        QCOMPARE(reached, expected);

        // Space on Start starts the import.
        sidebar->importArea()->startButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sidebar->importArea()->startButton(), Qt::Key_Space);
        QTRY_VERIFY2(w.h.controller.logLines().join(u'\n').contains(QStringLiteral("--- Import")),
                     qPrintable(w.h.controller.logLines().join(u'\n')));
        QVERIFY(w.h.release());
    }
};

QTEST_MAIN(TestTableKeys)
#include "tst_table_keys.moc"
