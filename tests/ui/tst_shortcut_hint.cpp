/*
 * Checks the small key caps of a shortcut hint: which labels are drawn as an icon, how large a cap
 * is, and that the hint passes its key and color on to both of its caps. The cap is tested alone
 * first, then as part of the hint.
 */
#include "ui_fixture.h"

#include "ui/shortcut_hint.h"
#include "ui/shortcut_hint_detail.h"

#include <QKeySequence>
#include <QtTest>

using namespace uifixture;
using detail::KeyCap;

class TestShortcutHint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyTheme(); }

    void capContent_data();
    void capContent();
    void hintCaps();
};

void TestShortcutHint::capContent_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("icon");
    QTest::newRow("digit") << "1" << false;
    QTest::newRow("another digit") << "3" << false;
    QTest::newRow("command key") << "⌘" << true;
    QTest::newRow("return key") << "↩" << true;
    QTest::newRow("Ctrl") << "Ctrl" << false;
}

void TestShortcutHint::capContent() {
    QFETCH(QString, label);
    QFETCH(bool, icon);
    KeyCap cap(label, Qt::white);
    QCOMPARE(cap.showsIcon(), icon);
    QCOMPARE(cap.sizeHint().height(), 22);
    // 22 is the least width, which keeps a one-character cap from being narrower than it is high.
    QVERIFY(cap.sizeHint().width() >= 22);

    // A text cap draws its own label: caps with different digits look different.
    if (!icon && label.size() == 1) {
        KeyCap other(QStringLiteral("8"), Qt::white);
        cap.resize(cap.sizeHint());
        // Both images get the same size, so a difference can come only from what is drawn.
        other.resize(cap.sizeHint());
        QVERIFY(cap.grab().toImage() != other.grab().toImage());
    }
}

void TestShortcutHint::hintCaps() {
    ShortcutHint hint(QStringLiteral("2"), QColor::fromRgba(AppTheme::nearWhite));
    // The command-key cap names the platform's key: "Ctrl" off macOS.
    const QString command =
        QKeySequence(Qt::CTRL).toString(QKeySequence::NativeText).remove(QLatin1Char('+'));
    QCOMPARE(hint.commandCap()->label(), command);
#ifndef Q_OS_MACOS
    QCOMPARE(hint.commandCap()->label(), QStringLiteral("Ctrl"));
    // A label of several letters widens the cap beyond the minimum.
    QVERIFY(hint.commandCap()->sizeHint().width() > 22);
#endif
    QCOMPARE(hint.keyCap()->label(), QStringLiteral("2"));
    QVERIFY(!hint.keyCap()->showsIcon());
    // One call recolors both caps.
    hint.setColor(Qt::black);
    QCOMPARE(hint.commandCap()->color(), QColor(Qt::black));
    QCOMPARE(hint.keyCap()->color(), QColor(Qt::black));
}

QTEST_MAIN(TestShortcutHint)
#include "tst_shortcut_hint.moc"
