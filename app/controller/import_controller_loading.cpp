/*
 * Loads a selection list from disk into the controller's rows. A path is first checked by its file
 * attributes, then read and parsed on a worker thread into a ListReading, and only a reading
 * without a problem goes on to replace the rows. The helpers in `detail` touch no controller state
 * and hand failures back as values, which loadList turns into log lines. Until the reading has
 * succeeded and any needed confirmation is given, the current list stays as it was.
 */
#include "controller/import_controller.h"

#include "controller/import_controller_detail.h"
#include "l10n/app_localizations.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace detail {

// Gives either the whole content or an error, never part of a file. An empty file yields empty
// bytes and no error.
FileContent readWholeFile(const QString &path) {
    FileContent content;
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        content.error = qt_error_string(errno);
        return content;
    }
    struct stat info;
    // The size only saves reallocations. The loop below reads until end of file, so a file that
    // grows meanwhile, or reports size 0, is still read to its end.
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        content.bytes.reserve(qsizetype(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            // errno is turned into text before close() can overwrite it, and the bytes read so far
            // are dropped so that a cut-off list isn't parsed.
            content.error = qt_error_string(errno);
            content.bytes.clear();
            break;
        }
        content.bytes.append(buffer, qsizetype(count));
    }
    ::close(fd);
    return content;
}

// No value means no objection, not that the file can be read. A path that stat fails on passes
// here too, and readListFile then reports the system's error for it.
std::optional<ListFileRefusal> refuseListFile(const QString &path) {
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    // Checked before anything is opened, since opening a named pipe for reading would block until
    // a writer appears.
    if (!S_ISREG(info.st_mode))
        return ListFileRefusal{.kind = ListFileRefusal::Kind::notAFile, .size = 0};
    if (info.st_size > maxListBytes)
        return ListFileRefusal{.kind = ListFileRefusal::Kind::tooLarge, .size = info.st_size};
    return std::nullopt;
}

// `list` holds a value only when `problem` stays `none`; loadList relies on this when it
// dereferences it.
ListReading readListFile(const QString &path) {
    ListReading reading;
    FileContent content = readWholeFile(path);
    if (content.error) {
        reading.problem = ListReading::Problem::unreadable;
        reading.error = *content.error;
        return reading;
    }
    try {
        // Moved in, so that the bytes are freed as soon as they are decoded.
        reading.list = SelectionList::parse(std::move(content.bytes), path);
    } catch (const NotASelectionListException &) {
        reading.problem = ListReading::Problem::notAList;
        return reading;
    } catch (const FormatException &error) {
        reading.problem = ListReading::Problem::malformed;
        reading.error = error.message();
        return reading;
    }
    // The text parsed but doesn't look like a list, so the result is dropped again.
    if (!reading.list->looksLikeSelectionList()) {
        reading.problem = ListReading::Problem::noRows;
        reading.list.reset();
    }
    return reading;
}

// Trailing slashes are ignored: "/a/b//" is cut to "/a/b" and gives "b". A lone "/" gives an empty
// string, and a path without a slash comes back whole.
QString lastPathComponent(const QString &path) {
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == u'/')
        --end;
    const QString trimmed = path.left(end);
    return trimmed.mid(trimmed.lastIndexOf(u'/') + 1);
}

} // namespace detail

bool ImportController::isListFile(const QString &path) {
    const QString name = detail::lastPathComponent(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // Covers both no dot (-1) and a leading one (0): ".txt" is refused, while "picks.TXT" is
    // accepted.
    if (dot <= 0)
        return false;
    const QString extension = name.mid(dot + 1).toLower();
    return extension == QLatin1StringView("txt") || extension == QLatin1StringView("csv") ||
           extension == QLatin1StringView("json");
}

QCoro::Task<> ImportController::loadList(QString path) {
    if (m_phase != ImportPhase::idle)
        co_return;
    const AppLocalizations &messages = m_text.messages();
    const QString failed = QStringLiteral("❌ ") + detail::lastPathComponent(path) + QStringLiteral(": ");

    if (const std::optional<detail::ListFileRefusal> refusal = detail::refuseListFile(path)) {
        log(failed + (refusal->kind == detail::ListFileRefusal::Kind::notAFile
                          ? messages.errorNotAFile()
                          : messages.errorListTooLarge(m_text.size(refusal->size))));
        co_return;
    }
    // Reading and parsing a large list takes long: it runs on a worker thread, and the window stays
    // responsive meanwhile.
    detail::ListReading reading = co_await QtConcurrent::run(detail::readListFile, path);
    // An import that began meanwhile keeps its list.
    if (m_phase != ImportPhase::idle)
        co_return;
    switch (reading.problem) {
    case detail::ListReading::Problem::none:
        break;
    case detail::ListReading::Problem::unreadable:
        log(failed + reading.error);
        co_return;
    case detail::ListReading::Problem::notAList:
        log(failed + messages.errorNotASelectionList());
        co_return;
    case detail::ListReading::Problem::malformed:
        log(failed + messages.errorListUnreadable(reading.error));
        co_return;
    case detail::ListReading::Problem::noRows:
        log(failed + messages.errorNoRowsRecognized());
        co_return;
    }
    SelectionList list = *std::move(reading.list);
    reading.list.reset();

    // Without a confirmation hook, edited comments are replaced unasked.
    if (m_commentsEdited && !m_rows.isEmpty() && m_confirmReplaceList) {
        // A local copy keeps the hook alive while it is awaited, even if it is replaced meanwhile.
        const ConfirmReplaceList confirm = m_confirmReplaceList;
        const bool replace = co_await confirm();
        if (!replace) {
            log(QStringLiteral("ℹ️ ") + messages.logListKept());
            co_return;
        }
    }

    m_rows.clear();
    m_rows.reserve(list.entries.size());
    // Row ids keep counting up across lists, so an id from the old list doesn't match a new row.
    for (const SelectionEntry &entry : std::as_const(list.entries))
        m_rows.append(ListRow{m_nextRowId++, entry});
    m_selected.clear();
    m_anchorId.reset();
    m_editingId.reset();
    m_commentsEdited = false;
    m_history.clear();
    clearOutcomes();
    // Taken out before the list is moved away, because the log lines below still need them.
    const ListFormat format = list.format;
    const qint64 count = list.entries.size();
    const bool fromNewerVersion = list.fromNewerVersion;
    m_selectionList = std::move(list);

    // Stored absolute, so that a later start in another working folder finds the same folder.
    m_settings.setString(SettingsKey::listFolder, QFileInfo(path).absolutePath());

    log(QStringLiteral("📄 ") +
        messages.logLoaded(detail::lastPathComponent(path), m_text.listFormat(format)));
    log(QStringLiteral("   ") + messages.logRowsRecognized(count));
    if (fromNewerVersion)
        log(QStringLiteral("ℹ️ ") + messages.logNewerListFormat());
}
