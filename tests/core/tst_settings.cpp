// The settings store behind the platform interface, the typed settings and the plug-in registry.

#include "controller/settings.h"
#include "platform/app_engine.h"
#include "platform/file_chooser.h"
#include "platform/memory_settings_store.h"
#include "platform/qsettings_store.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <QTest>

// Checks the way a setting takes between the typed Settings class and a store, and how a store is
// reached through a plug-in. Both stores answer with an optional, so a key that is absent or holds
// another type reads as nullopt. Settings queues its writes until open() gives it a store and then
// passes them on. The tests share no state; each builds the objects it needs.
class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Values survive a new store on the same file, with their types.
    void qsettingsStoreRoundTrip() {
        // Declared before the stores, so the folder is removed only after they are gone.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        {
            // The inner scope destroys this store before the next one opens the file, so the
            // values read below have been through the file.
            QSettingsStore store(file);
            // Comma, semicolon and quotes have a meaning of their own in an INI file, so this
            // value shows that they are escaped and read back unchanged.
            store.setString(QStringLiteral("targetFolder"), QStringLiteral("/home/me/Fotos, 2024; \"best\""));
            store.setBool(QStringLiteral("recursiveSearch"), false);
            store.setInt(QStringLiteral("ratingValue"), -3);
            store.setString(QStringLiteral("word"), QStringLiteral("yes"));
        }
        QSettingsStore store(file);
        QCOMPARE(store.getString(QStringLiteral("targetFolder")),
                 QStringLiteral("/home/me/Fotos, 2024; \"best\""));
        // An absent value would not compare equal to false, so this also proves that the key was
        // found.
        QCOMPARE(store.getBool(QStringLiteral("recursiveSearch")), false);
        QCOMPARE(store.getInt(QStringLiteral("ratingValue")), -3);
        // A value of another type reads as absent.
        QCOMPARE(store.getBool(QStringLiteral("word")), std::nullopt);
        QCOMPARE(store.getInt(QStringLiteral("word")), std::nullopt);
        // A stored false does not turn into the number 0.
        QCOMPARE(store.getInt(QStringLiteral("recursiveSearch")), std::nullopt);
        QCOMPARE(store.getString(QStringLiteral("missing")), std::nullopt);
    }

    // As with the file store, nothing is converted: true does not read as text, nor 7 as a bool.
    void memoryStoreKeepsTypes() {
        MemorySettingsStore store;
        store.setBool(QStringLiteral("a"), true);
        store.setInt(QStringLiteral("b"), 7);
        QCOMPARE(store.getBool(QStringLiteral("a")), true);
        QCOMPARE(store.getString(QStringLiteral("a")), std::nullopt);
        QCOMPARE(store.getInt(QStringLiteral("b")), 7);
        QCOMPARE(store.getBool(QStringLiteral("b")), std::nullopt);
    }

    // Every open gives the same store: what one reader wrote, the next one sees.
    void memoryPluginOpensOneStore() {
        MemorySettingsStorePlugin plugin;
        const auto first = QCoro::waitFor(plugin.open());
        const auto second = QCoro::waitFor(plugin.open());
        // Two null pointers would be equal as well, hence the check of the first.
        QVERIFY(first && first == second);
        QCOMPARE(plugin.store(), first);
    }

    void readGivesDefaultsForAnEmptyStore() {
        Settings settings;
        settings.open(std::make_shared<MemorySettingsStore>());
        const StoredOptions options = settings.read();
        QCOMPARE(options.sourceFolder, QString());
        QCOMPARE(options.targetFolder, QString());
        QVERIFY(options.recursive);
        QCOMPARE(options.copyMode, CopyMode::automatic);
        QCOMPARE(options.ratingFilter, (RatingFilter{false, RatingComparison::greaterOrEqual, 1}));
        QVERIFY(!options.writeSidecars);
        // Unlike the folders above, which fall back to an empty string, a list folder never stored
        // stays nullopt.
        QCOMPARE(settings.listFolder(), std::nullopt);
    }

    // Writes before the store opens are kept in order and written when it opens; later ones go through.
    void pendingWritesReachTheStoreInOrder() {
        Settings settings;
        settings.setString(SettingsKey::copyMode, QStringLiteral("both"));
        settings.setBool(SettingsKey::writeSidecars, true);
        settings.setString(SettingsKey::copyMode, QStringLiteral("rawOnly"));
        settings.setInt(SettingsKey::ratingValue, 3);
        // Writes are counted, not keys: copyMode was set twice and both wait in the queue.
        QCOMPARE(settings.pendingWrites(), 4);
        // Reading does not look into the queue: rawOnly is waiting there, yet the default comes
        // back.
        QCOMPARE(settings.read().copyMode, CopyMode::automatic); // nothing to read yet

        const auto store = std::make_shared<MemorySettingsStore>();
        settings.open(store);
        QCOMPARE(settings.pendingWrites(), 0);
        // The later write wins because the queue is replayed in order; replayed backwards, "both"
        // would be left in the store.
        QCOMPARE(store->getString(QStringLiteral("copyMode")), QStringLiteral("rawOnly"));
        QCOMPARE(store->getBool(QStringLiteral("writeSidecars")), true);
        QCOMPARE(store->getInt(QStringLiteral("ratingValue")), 3);
        settings.setString(SettingsKey::listFolder, QStringLiteral("/lists"));
        QCOMPARE(settings.listFolder(), QStringLiteral("/lists"));

        // Opened once: a second store is ignored.
        settings.open(std::make_shared<MemorySettingsStore>());
        // The second store is empty, so had it been taken, this would read nullopt.
        QCOMPARE(settings.listFolder(), QStringLiteral("/lists"));
    }

    void registryFindsPluginsByNameAndType() {
        AppEngine engine({QStringLiteral("/path/list.csv"), QStringLiteral("-x")});
        QCOMPARE(engine.arguments(), (QStringList{"/path/list.csv", "-x"}));
        auto *store = new MemorySettingsStorePlugin;
        QVERIFY(engine.plugins().registerPlugin(PluginName::settingsStore, store));
        QCOMPARE(engine.plugins().plugin<SettingsStorePlugin>(PluginName::settingsStore), store);
        // Two ways to get nullptr: here the name is registered but its plug-in has another type,
        // in the next line the name has no plug-in.
        QCOMPARE(engine.plugins().plugin<FileChooser>(PluginName::settingsStore), nullptr);
        QCOMPARE(engine.plugins().plugin<FileChooser>(PluginName::fileChooser), nullptr);
        // A taken name fails and leaves the first plug-in in place.
        QVERIFY(!engine.plugins().registerPlugin(PluginName::settingsStore, new MemorySettingsStorePlugin));
        QCOMPARE(engine.plugins().plugin<SettingsStorePlugin>(PluginName::settingsStore), store);
        QVERIFY(!engine.plugins().registerPlugin(QString(), new MemorySettingsStorePlugin));
        // The name fileDrop is still free here, so it is the null plug-in that is refused; in the
        // line before it is the empty name.
        QVERIFY(!engine.plugins().registerPlugin(PluginName::fileDrop, nullptr));
        QCOMPARE(engine.channel(QStringLiteral("corvella/system")).name(), QStringLiteral("corvella/system"));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
