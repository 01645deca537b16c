// The window's second chances: Undo and Redo of the list's edits, the question before edited notes are
// cleared, and the question before a running import is stopped by closing the window or by Escape.

#include "ui_fixture.h"

#include "ui/home_page.h"
#include "ui/list_header.h"
#include "ui/selection_table.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace uifixture;
using Item = HomePage::MenuItem;

namespace {

// The open question of that name, once it is shown.
QDialog *question(HomePage &page, const QString &name) {
    // An answered question may linger hidden until the event loop deletes it.
    QDialog *dialog = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (QDialog *candidate : page.findChildren<QDialog *>(name)) {
            if (candidate->isVisible())
                dialog = candidate;
        }
        return dialog != nullptr;
    });
    return shown ? dialog : nullptr;
}

// A list of three rows, both folders, and a card with the files of all three, so that a stop leaves
// copies not made.
void prepareImport(Harness &h) {
    h.loadRows(3);
    h.chooseFolders();
    for (const QString &name : {QStringLiteral("DSC_0002.NEF"), QStringLiteral("DSC_0003.NEF")})
        writeFile(h.path(QStringLiteral("card/DCIM/") + name), QByteArray(64, 'x'));
}

void answer(QDialog *dialog, bool yes) {
    auto *button = dialog->findChild<QPushButton *>(yes ? QStringLiteral("confirmButton")
                                                        : QStringLiteral("cancelButton"));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestStopAndUndo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyTheme(); }

    // Ctrl+Z takes back a removal and a corrected note, Ctrl+Shift+Z does them again; while a note is
    // open the same keys act on its text instead.
    void undoKeysWalkTheListsEdits() {
        Harness h;
        h.loadRows(3);
        HomePage page(h.controller, nullptr);
        page.resize(1180, 760);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QVERIFY(!page.action(Item::undo)->isEnabled());

        const qint64 first = h.controller.rows().first().id;
        h.controller.updateComment(first, QStringLiteral("Warmer"));
        h.controller.select(h.controller.rows().at(1).id);
        QTest::keyClick(&page, Qt::Key_Delete);
        QCOMPARE(h.controller.rows().size(), 2);
        QVERIFY(page.action(Item::undo)->isEnabled());
        QVERIFY(!page.action(Item::redo)->isEnabled());

        QTest::keyClick(&page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h.controller.rows().size(), 3);
        QTest::keyClick(&page, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h.controller.rows().first().entry.comment, QStringLiteral("Note 1"));
        QVERIFY(!page.action(Item::undo)->isEnabled());
        QTest::keyClick(&page, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(h.controller.rows().first().entry.comment, QStringLiteral("Warmer"));
        QCOMPARE(h.controller.rows().size(), 3);

        // In an open note Ctrl+Z takes back typing, not the list's edits.
        page.table()->_beginEditing(h.controller.rows().at(2).id);
        QTRY_VERIFY(page.table()->editor() && page.table()->editor()->hasFocus());
        QLineEdit *editor = page.table()->editor();
        QTest::keyClicks(editor, QStringLiteral("x"));
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor->text(), QStringLiteral("Note 3"));
        QCOMPARE(h.controller.rows().first().entry.comment, QStringLiteral("Warmer"));
        QVERIFY(h.controller.canRedo());
    }

    // Clear asks when notes were corrected; Cancel keeps the list, Clear empties it and Undo brings it
    // back with the corrections. Without corrections there is nothing to ask.
    void clearAsksAboutCorrectedNotes() {
        Harness h;
        h.loadRows(3);
        HomePage page(h.controller, nullptr);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QPushButton *clear = page.listHeader()->clearButton();

        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(h.controller.rows().isEmpty());
        QVERIFY(!page.findChild<QDialog *>(QStringLiteral("clearListDialog")));
        page.action(Item::undo)->trigger();
        QCOMPARE(h.controller.rows().size(), 3);

        h.controller.updateComment(h.controller.rows().first().id, QStringLiteral("Warmer"));
        QTest::mouseClick(clear, Qt::LeftButton);
        QDialog *dialog = question(page, QStringLiteral("clearListDialog"));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), h.controller.text().messages().clearListTitle());
        answer(dialog, false);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(h.controller.rows().size(), 3);

        page.action(Item::clearList)->trigger();
        dialog = question(page, QStringLiteral("clearListDialog"));
        QVERIFY(dialog);
        answer(dialog, true);
        QTRY_VERIFY(h.controller.rows().isEmpty());
        QVERIFY(!page.showsTable());

        page.action(Item::undo)->trigger();
        QCOMPARE(h.controller.rows().size(), 3);
        QCOMPARE(h.controller.rows().first().entry.comment, QStringLiteral("Warmer"));
        QVERIFY(page.showsTable());
    }

    // Closing the window while an import runs asks; keeping on copying leaves both, stopping ends the
    // import like Cancel does and then closes the window.
    void closingDuringAnImportAsks_data() {
        QTest::addColumn<int>("phase");
        QTest::newRow("searching") << int(ImportPhase::searching);
        QTest::newRow("copying") << int(ImportPhase::copying);
    }

    void closingDuringAnImportAsks() {
        QFETCH(int, phase);
        Harness h;
        prepareImport(h);
        HomePage page(h.controller, nullptr);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(h.holdIn(ImportPhase(phase)));

        QVERIFY(!page.close());
        QDialog *dialog = question(page, QStringLiteral("stopImportDialog"));
        QVERIFY(dialog);
        const AppLocalizations &messages = h.controller.text().messages();
        QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("confirmButton"))->text(),
                 messages.stopAndCloseConfirm());
        // A second close while the question is open asks no second question.
        QVERIFY(!page.close());
        int open = 0;
        for (QDialog *shown : page.findChildren<QDialog *>(QStringLiteral("stopImportDialog")))
            open += shown->isVisible() ? 1 : 0;
        QCOMPARE(open, 1);
        // The answer is taken once the dialog is gone.
        const QPointer<QDialog> first = dialog;
        answer(dialog, false);
        QTRY_VERIFY(!first);
        QVERIFY(page.isVisible());
        QCOMPARE(h.controller.phase(), ImportPhase(phase));

        QVERIFY(!page.close());
        answer(question(page, QStringLiteral("stopImportDialog")), true);
        QTRY_VERIFY(h.controller.cancelRequested());
        // The window stays until the import has stopped (the held copy or search lets go).
        QVERIFY(page.isVisible());
        QVERIFY(h.release());
        QTRY_VERIFY(!page.isVisible());
        QVERIFY2(h.controller.logLines().last().startsWith(QStringLiteral("⏹ ")),
                 qPrintable(h.controller.logLines().join(u'\n')));
    }

    // Escape cancels a search at once and asks first while copies are being made.
    void escapeStopsTheImport() {
        Harness h;
        prepareImport(h);
        HomePage page(h.controller, nullptr);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));

        QVERIFY(h.holdIn(ImportPhase::searching));
        QTest::keyClick(&page, Qt::Key_Escape);
        QVERIFY(h.controller.cancelRequested());
        QVERIFY(!page.findChild<QDialog *>(QStringLiteral("stopImportDialog")));
        QVERIFY(h.release());

        QVERIFY(h.holdIn(ImportPhase::copying));
        QTest::keyClick(&page, Qt::Key_Escape);
        QDialog *dialog = question(page, QStringLiteral("stopImportDialog"));
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("confirmButton"))->text(),
                 h.controller.text().messages().stopImportConfirm());
        // Escape in the question itself keeps copying.
        const QPointer<QDialog> first = dialog;
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!first);
        QVERIFY(!h.controller.cancelRequested());

        QTest::keyClick(&page, Qt::Key_Escape);
        answer(question(page, QStringLiteral("stopImportDialog")), true);
        QTRY_VERIFY(h.controller.cancelRequested());
        QVERIFY(h.release());
        QVERIFY2(h.controller.logLines().last().startsWith(QStringLiteral("⏹ ")),
                 qPrintable(h.controller.logLines().join(u'\n')));
    }
};

QTEST_MAIN(TestStopAndUndo)
#include "tst_stop_and_undo.moc"
