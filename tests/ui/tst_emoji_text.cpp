// Emoji in the log and in notes are drawn with the colour emoji font, also those that the text fonts
// have as plain symbols.

#include "ui_fixture.h"

#include "ui/emoji_text.h"
#include "ui/log_panel.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

using namespace uifixture;
using Runs = QList<std::pair<qsizetype, qsizetype>>;

class TestEmojiText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyTheme(); }

    void runs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Runs>("runs");
        QTest::newRow("warning with selector") << QStringLiteral("⚠️ Missing") << Runs{{0, 2}};
        QTest::newRow("information") << QStringLiteral("ℹ️ Note") << Runs{{0, 2}};
        QTest::newRow("pencil") << QStringLiteral("✏️ Changed") << Runs{{0, 2}};
        QTest::newRow("emoji by default, outside the BMP") << QStringLiteral("🔧 ExifTool") << Runs{{0, 2}};
        QTest::newRow("media control without selector") << QStringLiteral("⏹ Canceled") << Runs{{0, 1}};
        QTest::newRow("in the middle") << QStringLiteral("Our favourite! ❤️ yes") << Runs{{15, 2}};
        QTest::newRow("skin tone") << QStringLiteral("ok 👍🏽") << Runs{{3, 4}};
        QTest::newRow("joined family") << QStringLiteral("👨‍👩‍👧") << Runs{{0, 8}};
        QTest::newRow("keycap") << QStringLiteral("1️⃣ first") << Runs{{0, 3}};
        QTest::newRow("two in a row") << QStringLiteral("🙂🙂") << Runs{{0, 2}, {2, 2}};
        // Stars, arrows, the copyright sign and digits stay text.
        QTest::newRow("plain symbols") << QStringLiteral("→ IMG_0001.CR3 ★★★ © 2024 #1 ↳") << Runs{};
    }

    void runs() {
        QFETCH(QString, text);
        QFETCH(Runs, runs);
        QCOMPARE(emojiRuns(text), runs);
    }

    // The log panel gives the marker its colour font, and leaves the rest of the line alone (a line
    // without a tint of its own).
    void logLinesHaveColourMarkers() {
        Harness h;
        LogPanel panel(h.controller);
        QObject::connect(&h.controller, &ImportController::changed, &panel, &LogPanel::refresh);
        h.controller.log(QStringLiteral("ℹ️ Missing: IMG_0001.JPG ★★"));
        const QTextBlock block = panel.textView()->document()->lastBlock();
        QCOMPARE(block.text(), QStringLiteral("ℹ️ Missing: IMG_0001.JPG ★★"));
        const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
        QCOMPARE(formats.size(), 1);
        QCOMPARE(formats.first().start, 0);
        QCOMPARE(formats.first().length, 2);
        QCOMPARE(formats.first().format.fontFamilies().toStringList(), QStringList{emojiFontFamily()});
    }

    // A note with an emoji is drawn in its cell and cut with an ellipsis like any other.
    void longNoteStaysInItsCell() {
        const QFont font = AppTheme::textFont(13);
        QImage image(400, 30, QImage::Format_ARGB32);
        const QString note = QStringLiteral("A very long note about the light in the church 🙂 and more");
        const int width =
            QFontMetrics(font).horizontalAdvance(QStringLiteral("A very long note about the light in"));
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            painter.setPen(Qt::white);
            drawTextWithEmoji(&painter, QRect(0, 0, width, 30), note, font);
        }
        // Drawn within the width, nothing beyond it.
        int inside = 0;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixelColor(x, y) == QColor(Qt::black))
                    continue;
                QVERIFY2(x <= width, qPrintable(QString::number(x)));
                ++inside;
            }
        }
        QVERIFY(inside > 0);
    }
};

QTEST_MAIN(TestEmojiText)
#include "tst_emoji_text.moc"
