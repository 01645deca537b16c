/*
 * Sets up the controller's state, fills it from the stored settings at start-up, and keeps the
 * options and the log current. Start-up reads the settings first, then lets the search for
 * ExifTool and the loading of a list overlap, and ends when both are done. An option setter
 * updates the member, writes the value to the settings store and notifies the listeners; where a
 * changed option makes the last import's outcomes stale, it first clears them. Log lines from all
 * callers go through one bounded list.
 */
#include "controller/import_controller.h"

#include "controller/import_controller_detail.h"
#include "l10n/app_localizations.h"
#include "platform/file_chooser.h"
#include "platform/plugin_registry.h"
#include "platform/settings_store.h"
#include "services/cancellation.h"
#include "services/copy/importer.h"
#include "services/volumes/system.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <chrono>
#include <exception>

QString importPhaseName(ImportPhase phase) {
    switch (phase) {
    case ImportPhase::idle:
        return QStringLiteral("ImportPhase.idle");
    case ImportPhase::searching:
        return QStringLiteral("ImportPhase.searching");
    case ImportPhase::copying:
        return QStringLiteral("ImportPhase.copying");
    case ImportPhase::verifying:
        return QStringLiteral("ImportPhase.verifying");
    }
    return {};
}

ImportController::ImportController(QObject *parent)
    : ImportController(AppText::system(), parent) {}

// Installs the default routines, which the setters in the header can replace. m_ending has to stay
// declared before m_locateExifTool: members are initialized in the order of declaration, and the
// search routine copies this pointer. The copy also keeps the cancellation alive for as long as
// the routine holds it.
ImportController::ImportController(AppText text, QObject *parent)
    : QObject(parent)
    , m_ending(std::make_shared<Cancellation>())
    , m_locateExifTool([ending = m_ending] { return ExifTool::locateUntil(ending); })
    , m_queryAvailableBytes([](QString folder, std::shared_ptr<const Cancellation> cancel) {
        return availableBytes(std::move(folder), std::move(cancel));
    })
    , m_revealTarget([](QString folder) { return ImportController::revealFolder(std::move(folder)); })
    , m_clock([] {
        // A steady clock does not jump when the system time is set; only differences between two
        // readings mean anything.
        return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count());
    })
    , m_text(std::move(text)) {
    // Written directly instead of through log(), which would notify before the object is fully set
    // up. The count is therefore set by hand to match the one line.
    m_logLines.append(m_text.messages().logReady());
    m_loggedLineCount = 1;
}

ImportController::~ImportController() {
    cancelPlanAhead();
}

// Not owned: the QPointer becomes null when the plug-in is destroyed. It has to be set before the
// settings are read, because they are read once and a later plug-in is not opened.
void ImportController::setSettingsStorePlugin(SettingsStorePlugin *plugin) {
    m_settingsPlugin = plugin;
}

void ImportController::setFileChooser(FileChooser *chooser) {
    m_fileChooser = chooser;
}

void ImportController::usePlugins(const PluginRegistry &registry) {
    setSettingsStorePlugin(registry.plugin<SettingsStorePlugin>(PluginName::settingsStore));
    setFileChooser(registry.plugin<FileChooser>(PluginName::fileChooser));
}

bool ImportController::canStart() const {
    return !m_rows.isEmpty() && !m_sourceFolder.isEmpty() && !m_targetFolder.isEmpty() &&
           m_phase == ImportPhase::idle;
}

std::optional<QString> ImportController::listArgument(const QStringList &arguments) {
    for (const QString &argument : arguments) {
        if (isListFile(argument))
            return argument;
    }
    return std::nullopt;
}

QCoro::Task<> ImportController::startUp(QStringList arguments) {
    // Only the first list-file argument counts, even when it does not exist and a later one does.
    const std::optional<QString> listPath = listArgument(arguments);
    m_startingUp = true;
    // Runs on every way out, also after an exception. The flag is cleared before the notification
    // so that listeners already see the start-up as ended.
    const auto ended = qScopeGuard([this] {
        m_startingUp = false;
        notifyListeners();
    });
    try {
        co_await readSettings();
        // The window does not wait for ExifTool, which can take a second or more to find: the list is
        // read and shown while the search runs (an import started meanwhile waits for the search).
        QCoro::Task<> search = checkExifTool();
        if (listPath && QFileInfo(*listPath).isFile())
            co_await loadList(*listPath);
        // The task has been running since the call above, so this waits only for what is left of
        // it. An exception from the search is rethrown here and reaches the handler below.
        co_await std::move(search);
    } catch (const std::exception &error) {
        // Nothing waits for the start-up; what would be lost is logged.
        log(QStringLiteral("⛔️ ") +
            m_text.messages().logUnexpectedError(QString::fromLocal8Bit(error.what())));
    }
}

// The flag tested here is set by readSettings, so a call after startUp has begun returns at once,
// even while the settings are still being read.
QCoro::Task<> ImportController::load() {
    if (m_loadStarted)
        co_return;
    co_await readSettings();
    co_await checkExifTool();
}

QCoro::Task<> ImportController::readSettings() {
    if (m_loadStarted)
        co_return;
    // Set before the first co_await; otherwise a second call arriving while the store opens would
    // read everything again.
    m_loadStarted = true;
    m_readingSettings = true;
    if (QPointer<SettingsStorePlugin> plugin = m_settingsPlugin) {
        std::shared_ptr<SettingsStore> store = co_await plugin->open();
        m_settings.open(std::move(store));
    }
    // Without an open store the members keep their defaults from the header. The stored values are
    // assigned directly, not through the setters, so they are not written back and one
    // notification at the end covers them.
    if (m_settings.isOpen()) {
        const StoredOptions options = m_settings.read();
        m_sourceFolder = options.sourceFolder;
        m_targetFolder = options.targetFolder;
        m_backupFolder = options.backupFolder;
        m_recursive = options.recursive;
        m_copyMode = options.copyMode;
        m_ratingFilter = options.ratingFilter;
        m_writeSidecars = options.writeSidecars;
        // A width set while the store was opening stays.
        for (auto it = options.columnWidths.cbegin(); it != options.columnWidths.cend(); ++it) {
            if (!m_columnWidths.contains(it.key()))
                m_columnWidths.insert(it.key(), it.value());
        }
        m_writeReceipt = options.writeReceipt;
        m_ejectWhenDone = options.ejectWhenDone;
    }
    // Cards inserted meanwhile are judged against the stored card folder.
    m_readingSettings = false;
    if (m_removableCards) {
        for (const RemovableCard &card : m_removableCards->cards())
            cardArrived(card);
    }
    notifyListeners();
}

// An unknown column reads as width 0, which the first test rules out as a real width, so its first
// width always counts as a change. Setting 120 twice stores it once. The widths of all columns are
// saved together as one text.
void ImportController::setColumnWidth(const QString &column, int width) {
    if (width <= 0 || m_columnWidths.value(column) == width)
        return;
    m_columnWidths.insert(column, width);
    m_settings.setString(SettingsKey::columnWidths, columnWidthsText(m_columnWidths));
}

// The comparison must come before the assignment. Setting the same value again keeps the outcomes,
// but still stores and notifies.
void ImportController::setRecursive(bool value) {
    if (value != m_recursive)
        clearOutcomes();
    m_recursive = value;
    m_settings.setBool(SettingsKey::recursiveSearch, value);
    notifyListeners();
}

void ImportController::setWriteSidecars(bool value) {
    if (value != m_writeSidecars)
        clearOutcomes();
    m_writeSidecars = value;
    m_settings.setBool(SettingsKey::writeSidecars, value);
    notifyListeners();
}

void ImportController::setWriteReceipt(bool value) {
    m_writeReceipt = value;
    m_settings.setBool(SettingsKey::writeReceipt, value);
    notifyListeners();
}

void ImportController::setCopyMode(CopyMode mode) {
    if (mode != m_copyMode)
        clearOutcomes();
    m_copyMode = mode;
    m_settings.setString(SettingsKey::copyMode, copyModeName(mode));
    notifyListeners();
}

void ImportController::setRatingFilter(RatingFilter filter) {
    if (!(filter == m_ratingFilter))
        clearOutcomes();
    m_ratingFilter = filter;
    // Comparison and value are stored even while the filter is off, so switching it on again after
    // a restart finds them.
    m_settings.setBool(SettingsKey::ratingFilterEnabled, filter.enabled);
    m_settings.setString(SettingsKey::ratingComparison, ratingComparisonName(filter.comparison));
    m_settings.setInt(SettingsKey::ratingValue, filter.value);
    notifyListeners();
}

void ImportController::log(const QString &line) {
    log(QStringList{line});
}

void ImportController::log(const QStringList &lines) {
    if (lines.isEmpty())
        return;
    m_logLines.append(lines);
    m_loggedLineCount += lines.size();
    // With 4999 lines held, adding 3 makes 5002, so the 2 oldest go, while the count of logged
    // lines still rises by 3. A batch longer than the limit loses its own first lines. Listeners
    // are notified only after the trimming, so they never see more than the limit.
    if (m_logLines.size() > maxLogLines)
        m_logLines.remove(0, m_logLines.size() - maxLogLines);
    notifyListeners();
}
