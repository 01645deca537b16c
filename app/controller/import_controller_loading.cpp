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

FileContent readWholeFile(const QString &path) {
    FileContent content;
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        content.error = qt_error_string(errno);
        return content;
    }
    struct stat info;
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
            content.error = qt_error_string(errno);
            content.bytes.clear();
            break;
        }
        content.bytes.append(buffer, qsizetype(count));
    }
    ::close(fd);
    return content;
}

std::optional<ListFileRefusal> refuseListFile(const QString &path) {
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    if (!S_ISREG(info.st_mode))
        return ListFileRefusal{.kind = ListFileRefusal::Kind::notAFile, .size = 0};
    if (info.st_size > maxListBytes)
        return ListFileRefusal{.kind = ListFileRefusal::Kind::tooLarge, .size = info.st_size};
    return std::nullopt;
}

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
    const detail::FileContent content = co_await QtConcurrent::run(detail::readWholeFile, path);
    if (content.error) {
        log(failed + *content.error);
        co_return;
    }
    SelectionList list;
    try {
        list = SelectionList::parse(content.bytes, path);
    } catch (const NotASelectionListException &) {
        log(failed + messages.errorNotASelectionList());
        co_return;
    } catch (const FormatException &error) {
        log(failed + messages.errorListUnreadable(error.message()));
        co_return;
    }
    if (!list.looksLikeSelectionList()) {
        log(failed + messages.errorNoRowsRecognized());
        co_return;
    }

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
    for (const SelectionEntry &entry : list.entries)
        m_rows.append(ListRow{m_nextRowId++, entry});
    m_selected.clear();
    m_anchorId.reset();
    m_editingId.reset();
    m_commentsEdited = false;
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
