#include "services/copy/destination.h"

#include <QFile>
#include <QRegularExpression>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString temporaryPrefix = QStringLiteral(".cvl-tmp-");
const QString probePrefix = QStringLiteral(".corvella-probe-");

QByteArray encoded(const QString &path) {
    return QFile::encodeName(path);
}

// Takes the folder's lock without waiting. Gives whether it is held; nothing when another holder has
// it.
std::optional<bool> lockFolder(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EWOULDBLOCK)
            return std::nullopt;
        // A file system without locks (some network shares): the folder is used unlocked.
        return false;
    }
    return true;
}

// The named probe of file systems without unnamed files; a run that dies before the unlink leaves it for
// the next run to remove.
bool probeNamed(int folder) {
    const QByteArray name = encoded(probePrefix + QString::number(::getpid()));
    const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    const bool deleted = ::unlinkat(folder, name.constData(), 0) == 0;
    return synced && closed && deleted;
}

// A time well in the past, in whole even seconds (FAT keeps two-second steps): a file system that keeps
// no times shows another one, mostly that of the writing.
constexpr time_t probeSeconds = 1'000'000'002;
// The steps of FAT's times.
constexpr time_t timeStep = 2;

// True when the probe file's name in upper case finds a file: nothing else bears such a name.
bool foldsCase(int folder, const QString &name) {
    struct stat other;
    return ::fstatat(folder, encoded(name.toUpper()).constData(), &other, AT_SYMLINK_NOFOLLOW) == 0;
}

// The characters of `FileSystemTraits::probedCharacters` that no new name in the folder may carry.
QString refusedCharacters(int folder) {
    QString refused;
    for (const QChar character : FileSystemTraits::probedCharacters()) {
        const QByteArray name = encoded(Destination::temporaryName(QStringLiteral(".") + character));
        const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            refused += character;
            continue;
        }
        ::close(fd);
        ::unlinkat(folder, name.constData(), 0);
    }
    return refused;
}

// Sets a time on a new probe file and reads it back, looks the file up in other case and tries the
// characters; nothing when the folder takes no new file.
std::optional<FileSystemTraits> learnTraits(int folder) {
    const QString name = Destination::temporaryName(QString());
    const QByteArray encodedName = encoded(name);
    const int fd = ::openat(folder, encodedName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::nullopt;
    std::array<struct timespec, 2> times{};
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = probeSeconds;
    const bool timeSet = ::futimens(fd, times.data()) == 0;
    ::close(fd);
    FileSystemTraits keeps;
    struct stat info;
    const bool found = ::fstatat(folder, encodedName.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    keeps.keepsFileTimes = timeSet && found && std::abs(info.st_mtime - probeSeconds) <= timeStep;
    keeps.foldsCase = found && foldsCase(folder, name);
    ::unlinkat(folder, encodedName.constData(), 0);
    keeps.caseBlindElsewhere = !keeps.foldsCase && caseBlindType(mountTypeOf(folder));
    keeps.refusedCharacters = refusedCharacters(folder);
    return keeps;
}

// Writes an empty file with a flush to disk: an unnamed one where the file system has them.
bool probeFlushed(int folder) {
#ifdef O_TMPFILE
    const int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        const bool synced = ::fsync(fd) == 0;
        return ::close(fd) == 0 && synced;
    }
    // Only a file system without unnamed files gets the named probe; a refusal stays a refusal.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return false;
#endif
    return probeNamed(folder);
}

} // namespace

bool Destination::isClaimed(const QString &path) {
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int locked;
    while ((locked = ::flock(fd, LOCK_SH | LOCK_NB)) != 0 && errno == EINTR) {
    }
    const bool held = locked != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

Destination::Claim Destination::claim(const QString &path) {
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {.destination = {}, .error = missing ? ClaimError::missing : ClaimError::notWritable};
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return {.destination = {}, .error = ClaimError::notWritable};
    }
    const std::optional<bool> locked = lockFolder(fd);
    if (!locked) {
        ::close(fd);
        return {.destination = {}, .error = ClaimError::busy};
    }
    std::shared_ptr<Destination> destination(new Destination(path, fd, info.st_dev, info.st_ino, *locked));
    // Only a run that holds the lock knows that no other run is writing here.
    if (*locked)
        destination->removeLeftovers();
    return {.destination = destination, .error = std::nullopt};
}

Destination::Destination(QString path, int fd, dev_t device, ino_t inode, bool locked)
    : m_path(std::move(path))
    , m_fd(fd)
    , m_device(device)
    , m_inode(inode)
    , m_locked(locked) {}

Destination::~Destination() {
    ::close(m_fd); // also gives up the lock
}

bool Destination::unchanged() const {
    struct stat now;
    struct stat held;
    // A folder that was removed keeps its identity while it is open, but has no links left.
    return ::stat(encoded(m_path).constData(), &now) == 0 && now.st_dev == m_device &&
           now.st_ino == m_inode && ::fstat(m_fd, &held) == 0 && held.st_nlink > 0;
}

bool Destination::isFolder(const QString &folder) const {
    struct stat info;
    return ::stat(encoded(folder).constData(), &info) == 0 && info.st_dev == m_device &&
           info.st_ino == m_inode;
}

bool Destination::probeWritable() {
    if (!probeFlushed(m_fd))
        return false;
    const std::optional<FileSystemTraits> keeps = learnTraits(m_fd);
    if (!keeps)
        return false;
    m_keeps = *keeps;
    return true;
}

int Destination::flush() const {
    return ::fsync(m_fd) == 0 ? 0 : errno;
}

QString Destination::temporaryName(const QString &extension) {
    static std::atomic<quint64> counter{0};
    const QString name = temporaryPrefix + QString::number(::getpid()) + u'-' + QString::number(++counter);
    // A name the file system would refuse keeps its stem; only an absurdly long extension makes it so.
    if (encoded(name + extension).size() > NAME_MAX)
        return name;
    return name + extension;
}

bool Destination::isOwnLeftover(const QString &name) {
    static const QRegularExpression pattern(
        QStringLiteral("\\A(?:\\.cvl-tmp-[0-9]+-[0-9]+(?:\\..*)?|\\.corvella-probe-[0-9]+)\\z"),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(name).hasMatch();
}

void Destination::removeLeftovers() const {
    // A descriptor of its own: reading the folder moves its position.
    const int listing = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR *folder = ::fdopendir(listing);
    if (!folder) {
        ::close(listing);
        return;
    }
    while (const dirent *entry = ::readdir(folder)) {
        // Names only of this program's own patterns, and only plain files.
        if (!isOwnLeftover(QFile::decodeName(entry->d_name)))
            continue;
        struct stat info;
        if (::fstatat(m_fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(m_fd, entry->d_name, 0);
    }
    ::closedir(folder);
}
