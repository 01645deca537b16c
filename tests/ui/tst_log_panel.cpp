/*
 * Checks that the log panel shows the controller's lines, keeps the newest in view, spins while an
 * import runs and tints warnings and errors. The tests build a harness, drive its controller and
 * read the result back from the panel's widgets. The harness connects the controller's change
 * signal to the panel's refresh, so a logged line reaches the text without a further call. Scroll
 * positions at the end are polled for, since the view may move only once events are handled.
 */
#include "ui_fixture.h"

#include "ui/app_theme.h"
#include "ui/log_highlighter.h"
#include "ui/log_panel.h"
#include "ui/spinner.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

using namespace uifixture;

namespace {

struct PanelHarness : Harness {
    // Declared in the derived struct, so it is destroyed before the base's controller, which the
    // panel was built on.
    std::unique_ptr<LogPanel> panel;

    void makePanel() {
        panel = std::make_unique<LogPanel>(controller);
        // With the panel as receiver, the connection ends when the panel is destroyed.
        QObject::connect(&controller, &ImportController::changed, panel.get(), &LogPanel::refresh);
        // Low enough that some sixty lines overflow it, which gives the scroll bar a range.
        panel->resize(700, 230);
        panel->show();
    }
    QScrollBar *bar() const { return panel->textView()->verticalScrollBar(); }
    // One entry per text line, comparable with the controller's list as long as no logged line
    // holds a line break.
    QStringList shownLines() const { return panel->textView()->toPlainText().split(QLatin1Char('\n')); }
    void logMany(int count, const QString &prefix) {
        for (int i = 0; i < count; ++i)
            controller.log(prefix + QString::number(i));
    }
};

} // namespace

class TestLogPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyTheme(); }

    void firstBuildShowsTheEnd();
    void newLineScrollsToTheEnd();
    void fullLogStillFollows();
    void spinnerWhileImporting();
    void warningsAndErrorsAreTinted_data();
    void warningsAndErrorsAreTinted();
};

void TestLogPanel::firstBuildShowsTheEnd() {
    PanelHarness h;
    h.logMany(60, QStringLiteral("line "));
    h.makePanel();
    QVERIFY(QTest::qWaitForWindowExposed(h.panel.get()));
    QCOMPARE(h.shownLines(), h.controller.logLines());
    QCOMPARE(h.shownLines().first(), h.controller.text().messages().logReady());
    // Without a range the next check would compare 0 with 0 and prove nothing.
    QVERIFY(h.bar()->maximum() > 0);
    QTRY_COMPARE(h.bar()->value(), h.bar()->maximum());
}

void TestLogPanel::newLineScrollsToTheEnd() {
    PanelHarness h;
    // The selection below takes the first row, so the list must not be empty.
    h.loadRows(3);
    h.logMany(60, QStringLiteral("line "));
    h.makePanel();
    QVERIFY(QTest::qWaitForWindowExposed(h.panel.get()));
    QTRY_COMPARE(h.bar()->value(), h.bar()->maximum());

    // A change without a new line leaves the user's scroll position alone.
    h.bar()->setValue(0);
    h.controller.select(h.controller.rows().first().id);
    // Leaves time for a scroll put off to the event loop; checked at once, the 0 could pass too
    // early.
    QTest::qWait(20);
    QCOMPARE(h.bar()->value(), 0);

    // A new line brings the end back into view, also after the user scrolled up.
    h.controller.log(QStringLiteral("the newest line"));
    QTRY_COMPARE(h.bar()->value(), h.bar()->maximum());
    QCOMPARE(h.shownLines().last(), QStringLiteral("the newest line"));
    QCOMPARE(h.panel->seenCount(), h.controller.logLines().size());
}

void TestLogPanel::fullLogStillFollows() {
    PanelHarness h;
    h.makePanel();
    // Ten more than the log holds, so the oldest lines are dropped while the panel follows.
    h.logMany(int(ImportController::maxLogLines) + 10, QStringLiteral("line "));
    QCOMPARE(h.controller.logLines().size(), ImportController::maxLogLines);
    QCOMPARE(h.shownLines(), h.controller.logLines());

    // Full: the count stays at 5000, yet every new line shows and the oldest goes.
    h.bar()->setValue(0);
    // Copied before the next call to log(), which drops this line.
    const QString oldest = h.controller.logLines().first();
    h.controller.log(QStringLiteral("after the limit"));
    QCOMPARE(h.panel->textView()->document()->blockCount(), int(ImportController::maxLogLines));
    QCOMPARE(h.shownLines().last(), QStringLiteral("after the limit"));
    QVERIFY(h.shownLines().first() != oldest);
    QCOMPARE(h.shownLines(), h.controller.logLines());
    QTRY_COMPARE(h.bar()->value(), h.bar()->maximum());

    // The same text once more is still a new line.
    h.bar()->setValue(0);
    h.controller.log(QStringLiteral("after the limit"));
    // The last line reads the same before and after, so only the whole lists tell: a missed repeat
    // would leave them one place apart.
    QCOMPARE(h.shownLines(), h.controller.logLines());
    QTRY_COMPARE(h.bar()->value(), h.bar()->maximum());
}

void TestLogPanel::spinnerWhileImporting() {
    PanelHarness h;
    h.loadRows(1);
    h.chooseFolders();
    h.makePanel();
    QVERIFY(QTest::qWaitForWindowExposed(h.panel.get()));
    // A child of a hidden window is never visible, so this says something only because the panel
    // is already on screen.
    QVERIFY(!h.panel->spinner()->isVisible());
    QVERIFY(h.holdIn(ImportPhase::searching));
    QVERIFY(h.panel->spinner()->isVisible());
    QVERIFY(h.panel->spinner()->isSpinning());
    QVERIFY(h.release());
    QVERIFY(!h.panel->spinner()->isVisible());
    // A second import, held in the other phase; the first was over when release() returned.
    QVERIFY(h.holdIn(ImportPhase::copying));
    QVERIFY(h.panel->spinner()->isVisible());
    QVERIFY(h.release());
    QVERIFY(!h.panel->spinner()->isVisible());
    QVERIFY(!h.panel->spinner()->isSpinning());
}

// The sign that opens a line decides its colour, also behind the indent and arrow of a detail; a
// sign further inside, as in a file name, does not.
void TestLogPanel::warningsAndErrorsAreTinted_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QColor>("colour");
    const QColor normal(AppTheme::logText);
    QTest::newRow("warning") << QStringLiteral("⚠️ ExifTool not found") << QColor(AppTheme::card);
    QTest::newRow("warning summary") << QStringLiteral("⚠️ Done: 2 files copied, 1 not found.")
                                     << QColor(AppTheme::card);
    QTest::newRow("refusal") << QStringLiteral("⛔️ No files were found on the card.")
                             << QColor(AppTheme::error);
    QTest::newRow("failed copy") << QStringLiteral("❌ IMG_1.JPG: no space") << QColor(AppTheme::error);
    QTest::newRow("detail of a failure")
        << QStringLiteral("   ↳ ⚠️ XMP sidecar file not written") << QColor(AppTheme::card);
    QTest::newRow("success") << QStringLiteral("✅ Done: 3 files copied.") << normal;
    QTest::newRow("a warning sign inside a line")
        << QStringLiteral("📄 Loaded: ⚠️.csv (CSV)") << normal;
}

// The colour of a line's text as the panel shows it.
void TestLogPanel::warningsAndErrorsAreTinted() {
    QFETCH(QString, line);
    QFETCH(QColor, colour);
    PanelHarness h;
    h.makePanel();
    h.controller.log(line);
    const QTextBlock block = h.panel->textView()->document()->lastBlock();
    QCOMPARE(block.text(), line);
    // Lines without a colour of their own show in the box's text colour.
    QColor shown(AppTheme::logText);
    // The layout's format ranges carry the tint. The one covering the last character counts: for a
    // line of 21 characters that is index 20, which a range from 0 of length 21 includes. With no
    // such range, `shown` keeps the normal colour.
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        // The last character is text, never an emoji.
        if (range.start <= line.size() - 1 && line.size() - 1 < range.start + range.length &&
            range.format.hasProperty(QTextFormat::ForegroundBrush))
            shown = range.format.foreground().color();
    }
    QCOMPARE(shown, colour);
}

QTEST_MAIN(TestLogPanel)
#include "tst_log_panel.moc"
