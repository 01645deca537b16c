/*
 * Checks provideRuntimeFolder, which makes a temporary folder and puts it in XDG_RUNTIME_DIR if
 * the variable is unset or empty, and returns null if it already names one. The caller owns the
 * folder, so dropping the returned pointer removes it. The tests change the real environment; init
 * saves the variable and cleanup puts it back, also after a failure.
 */
#include "runtime_folder.h"

#include <QFileInfo>
#include <QtTest>

#include <unistd.h>

// The private runtime folder the window makes when the session names none.
class TestRuntimeFolder : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Null stands for unset, as distinct from set but empty, so cleanup can bring back either
        // state.
        m_saved = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") ? qgetenv("XDG_RUNTIME_DIR") : QByteArray();
    }
    void cleanup() {
        if (m_saved.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", m_saved);
    }

    void madeWhenNoneIsSet_data() {
        QTest::addColumn<bool>("setButEmpty");
        QTest::newRow("unset") << false;
        QTest::newRow("empty") << true;
    }

    void madeWhenNoneIsSet() {
        QFETCH(bool, setButEmpty);
        if (setButEmpty)
            qputenv("XDG_RUNTIME_DIR", "");
        else
            qunsetenv("XDG_RUNTIME_DIR");
        std::unique_ptr<QTemporaryDir> folder = provideRuntimeFolder();
        QVERIFY(folder);
        const QString path = folder->path();
        QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), path);
        // What the toolkit demands of a runtime folder: ours alone, readable by nobody else.
        const QFileInfo info(path);
        QVERIFY(info.isDir());
        QCOMPARE(info.ownerId(), ::getuid());
        // The user bits repeat the owner's for the current user and are masked out. What remains
        // must be exactly the owner's three, mode 0700, so one bit for group or others fails.
        QCOMPARE(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), path);
        folder.reset();
        QVERIFY(!QFileInfo::exists(path));
    }

    void keptWhenTheSessionHasOne() {
        QTemporaryDir session;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(session.path()));
        QVERIFY(!provideRuntimeFolder());
        QCOMPARE(qEnvironmentVariable("XDG_RUNTIME_DIR"), session.path());
    }

private:
    QByteArray m_saved;
};

QTEST_GUILESS_MAIN(TestRuntimeFolder)
#include "tst_runtime_folder.moc"
