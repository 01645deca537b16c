/*
 * Keeps a folder's receipt: numbered generation files plus a chain file that records the C4 id of
 * each one's bytes. Reading goes from the files found, to the chain's links, to a comparison of
 * each file's id, and ends in a list sorted by number. Appending works through open folder
 * descriptors and places the finished generation before the chain that names it, so a run that
 * stops in between leaves an unlisted file rather than a link to nothing. The file name is what
 * joins the two sides, so the writer and the parser of names must agree on its form.
 */
#include "services/receipt/receipt_folder.h"
#include "services/copy/destination.h"
#include "services/copy/importer_detail.h"
#include "services/receipt/c4_id.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<QByteArray> readWhole(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString systemMessage(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes a file descriptor when it goes out of scope.
struct OpenFile {
    int fd = -1;
    ~OpenFile() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Writes `bytes` as the new file `name` in the open folder and flushes it; the error message on failure.
std::optional<QString> writeNewFile(int folder, const QString &name, const QByteArray &bytes) {
    // Kept in a variable because the same encoded bytes are needed again to remove the file after
    // a failure.
    const QByteArray encodedName = QFile::encodeName(name);
    // O_EXCL makes an existing name fail with EEXIST instead of being overwritten, so the removals
    // below can only hit a file created here.
    OpenFile file{::openat(folder, encodedName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
    if (file.fd < 0)
        return systemMessage(errno);
    qsizetype written = 0;
    // A write may take fewer bytes than asked, so the loop goes on from `written`: of 100 bytes
    // with 60 taken, the next call offers the last 40. An interrupted call is simply repeated.
    while (written < bytes.size()) {
        const ssize_t count = ::write(file.fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            // Saved first, because unlinkat may set errno itself.
            const int error = errno;
            ::unlinkat(folder, encodedName.constData(), 0);
            return systemMessage(error);
        }
        written += count;
    }
    // The contents must be on disk before the caller gives the file its final name; otherwise a
    // crash could leave that name on an incomplete file.
    if (::fsync(file.fd) != 0) {
        const int error = errno;
        ::unlinkat(folder, encodedName.constData(), 0);
        return systemMessage(error);
    }
    return std::nullopt;
}

// The names in the open folder; the folder's own position is left where it was.
QStringList namesIn(int folder) {
    QStringList names;
    // Opening "." gives a separate open file with its own read position, which a dup of the
    // descriptor would share.
    const int copy = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0)
        return names;
    // From here the stream owns `copy` and closedir closes it; only when fdopendir fails must it
    // be closed by hand.
    DIR *directory = ::fdopendir(copy);
    if (!directory) {
        ::close(copy);
        return names;
    }
    while (const dirent *entry = ::readdir(directory))
        names << QFile::decodeName(entry->d_name);
    ::closedir(directory);
    return names;
}

} // namespace

// Takes the number from a name such as "0012_Card_2024-05-01_093000Z.mhl", giving 12. More than
// four digits are accepted, since numbers from 10000 on are written in full. Digits too large for
// an int give none, like a name of another form.
std::optional<int> generationSequence(const QString &fileName) {
    static const QRegularExpression form(
        QStringLiteral("\\A([0-9]{4,})_.*_[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{6}Z\\.mhl\\z"));
    const QRegularExpressionMatch match = form.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int sequence = match.captured(1).toInt(&ok);
    return ok ? std::optional<int>(sequence) : std::nullopt;
}

// Builds a name that generationSequence reads back: number 7 and folder "A/B" give "0007_A_B_"
// followed by the UTC time. A line break must be replaced too, since the dot in that pattern does
// not match one.
QString generationFileName(int sequence, const QString &folderName, const QDateTime &time) {
    QString name = folderName;
    for (QChar &character : name) {
        if (character == u'/' || character.category() == QChar::Other_Control)
            character = u'_';
    }
    // Name and time are filled in by one call, so a "%3" inside the folder name is not taken for a
    // placeholder.
    return QStringLiteral("%1_%2_%3Z.mhl")
        .arg(sequence, 4, 10, QLatin1Char('0'))
        .arg(name, time.toUTC().toString(QStringLiteral("yyyy-MM-dd_HHmmss")));
}

ReceiptHistory readReceiptHistory(const QString &folder) {
    ReceiptHistory history;
    const QDir receipt(QDir(folder).filePath(QString::fromLatin1(receiptFolderName)));
    if (!QFileInfo(receipt.path()).isDir())
        return history;
    history.present = true;

    // Keyed by file name, so a chain link finds its file directly. Each file starts as notInChain
    // and changes only if a link names it.
    QMap<QString, Generation> generations;
    for (const QString &name : receipt.entryList(QDir::Files | QDir::Hidden)) {
        if (const std::optional<int> sequence = generationSequence(name))
            generations.insert(name, Generation{*sequence, name, Generation::State::notInChain});
    }
    const std::optional<QByteArray> chainBytes =
        readWhole(receipt.filePath(QString::fromLatin1(chainFileName)));
    history.chainPresent = chainBytes.has_value();
    QMap<QString, QString> recordedIds;
    if (chainBytes) {
        const ChainReading chain = readChain(*chainBytes);
        // With an unreadable chain there are no links to walk, so the files found stay notInChain
        // and the error tells why.
        history.chainError = chain.error;
        for (const ChainLink &link : chain.links.value_or(QList<ChainLink>{})) {
            // A chain names files of the receipt folder itself, never anything beyond it.
            const bool plainName = !link.path.contains(u'/') && link.path != QLatin1StringView("..");
            if (plainName && generations.contains(link.path)) {
                recordedIds.insert(link.path, link.c4);
            } else {
                generations.insert(link.path,
                                   Generation{link.sequence, link.path, Generation::State::missing});
            }
        }
    }
    for (Generation &generation : generations) {
        if (generation.state == Generation::State::missing)
            continue;
        // Read once, so the id and the parsed list come from the same bytes.
        const std::optional<QByteArray> bytes = readWhole(receipt.filePath(generation.fileName));
        if (!bytes) {
            generation.state = Generation::State::unreadable;
            continue;
        }
        if (recordedIds.contains(generation.fileName)) {
            generation.state = c4IdOf(*bytes) == recordedIds.value(generation.fileName)
                                   ? Generation::State::intact
                                   : Generation::State::altered;
        }
        HashListReading reading = readHashList(*bytes);
        generation.list = std::move(reading.list);
        // Only an intact file becomes unreadable here. An altered or unlisted one keeps that
        // state, and its empty `list` shows that it could not be parsed.
        if (!generation.list && generation.state == Generation::State::intact)
            generation.state = Generation::State::unreadable;
    }
    history.generations = generations.values();
    // Stable, so generations sharing a number stay in the map's file name order.
    std::stable_sort(history.generations.begin(), history.generations.end(),
                     [](const Generation &a, const Generation &b) { return a.sequence < b.sequence; });
    return history;
}

AppendedGeneration appendGeneration(int folder, const QString &folderName, const HashList &list) {
    const QByteArray receiptName = QByteArray(receiptFolderName);
    // Remembered for the end: a new subfolder is also a new entry in the parent, which then needs
    // its own flush.
    bool created = false;
    if (::mkdirat(folder, receiptName.constData(), 0777) == 0)
        created = true;
    else if (errno != EEXIST)
        return {{}, systemMessage(errno)};
    // O_NOFOLLOW refuses a symbolic link in place of the receipt folder, so nothing is written
    // elsewhere through it.
    OpenFile receipt{
        ::openat(folder, receiptName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (receipt.fd < 0)
        return {{}, systemMessage(errno)};

    // Temporary files a run that died left in the receipt folder go first.
    const QStringList names = namesIn(receipt.fd);
    for (const QString &name : names) {
        if (Destination::isOwnLeftover(name))
            detail::_deleteIfExists(receipt.fd, name);
    }

    QList<ChainLink> links;
    int sequence = 0;
    // The highest number counts from both the files and the chain. With files up to 3 and a chain
    // up to 4, the next is 5, so the number of a missing generation is not used again.
    for (const QString &name : names)
        sequence = std::max(sequence, generationSequence(name).value_or(0));
    const QString chainName = QString::fromLatin1(chainFileName);
    if (names.contains(chainName)) {
        const OpenFile chainFile{::openat(receipt.fd, chainFileName, O_RDONLY | O_CLOEXEC)};
        QFile reader;
        if (chainFile.fd < 0 || !reader.open(chainFile.fd, QIODevice::ReadOnly))
            return {{}, systemMessage(errno)};
        const ChainReading chain = readChain(reader.readAll());
        if (!chain.links)
            return {{}, chain.error};
        links = *chain.links;
        for (const ChainLink &link : std::as_const(links))
            sequence = std::max(sequence, link.sequence);
    }

    // The same bytes are written and hashed for the chain link, so the recorded id fits the file.
    const QByteArray document = writeHashList(list);
    const QString temporary = Destination::temporaryName(QStringLiteral(".mhl"));
    if (const std::optional<QString> error = writeNewFile(receipt.fd, temporary, document))
        return {{}, *error};
    QString fileName;
    try {
        // A name another writer took meanwhile is passed over for the next number.
        for (int attempt = 0; attempt < 100 && fileName.isEmpty(); ++attempt) {
            // Raised before each try, so after success `sequence` is the number in the placed
            // name, which the chain link below relies on.
            const QString candidate = generationFileName(++sequence, folderName, list.created);
            if (detail::placeNew(receipt.fd, temporary, candidate))
                fileName = candidate;
        }
    } catch (const detail::FileSystemError &error) {
        detail::_deleteIfExists(receipt.fd, temporary);
        return {{}, error.message()};
    }
    if (fileName.isEmpty()) {
        detail::_deleteIfExists(receipt.fd, temporary);
        return {{}, systemMessage(EEXIST)};
    }

    links << ChainLink{sequence, fileName, c4IdOf(document)};
    const QString chainTemporary = Destination::temporaryName(QStringLiteral(".xml"));
    if (const std::optional<QString> error = writeNewFile(receipt.fd, chainTemporary, writeChain(links)))
        return {{}, *error};
    // The rename replaces the old chain in one step: a reader sees either the old chain or the
    // complete new one.
    if (::renameat(receipt.fd, QFile::encodeName(chainTemporary).constData(), receipt.fd, chainFileName) !=
        0) {
        const int error = errno;
        detail::_deleteIfExists(receipt.fd, chainTemporary);
        return {{}, systemMessage(error)};
    }
    // Flushing the folder makes the new names themselves last through a crash; the earlier flushes
    // covered only the contents.
    if (::fsync(receipt.fd) != 0 || (created && ::fsync(folder) != 0))
        return {{}, systemMessage(errno)};
    return {QString::fromLatin1(receiptName) + u'/' + fileName, {}};
}
