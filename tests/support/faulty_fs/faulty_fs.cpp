// A file system for the tests that passes everything through to a folder, except for the faults it is
// asked for: it stores one byte wrong in the files whose names end in a given suffix, as a failing drive
// or bridge would, while the system's page cache still holds what was written; or it reads files wrong,
// as a flaky card reader or driver does; and it can behave as the drivers of FAT and NTFS drives do.
//
//   faulty_fs BACKING MOUNTPOINT [--flip-suffix SUFFIX] [--flip-count N]
//             [--short-read-suffix SUFFIX] [--zero-read-suffix SUFFIX] [--faulty-opens PATTERN]
//             [--no-times] [--refuse-times] [--fold-case] [--refuse-chars CHARS] [--type NAME]
//             [--space BYTES] [--count-reads FILE]
//
// --flip-suffix: the byte at offset 100 (or the first byte of a shorter file) of every file whose name
// ends in SUFFIX is stored inverted. --flip-count: only in the first N such files (default: all).
// --short-read-suffix: reads of a file whose name ends in SUFFIX end 100 KiB before its end.
// --zero-read-suffix: reads of such a file give zeros for the 4 KiB from the middle of the file on.
// --faulty-opens: which opens of such files read wrong, one character per open in order, '1' for wrong
// and '0' for right ("10": the first open reads wrong, the second right); opens past the pattern read
// right. Default: every open. Those files bypass the page cache, so every read reaches this program.
// An open with O_NOATIME (the importer's read-ahead, which reads nothing itself) is not counted and
// reads right.
// --no-times: setting a file's times succeeds and changes nothing; a file shows when it was written.
// --refuse-times: setting a file's times fails with EPERM; a file shows when it was written.
// --fold-case: a name not there as written finds the entry that differs from it only in letter case.
// --refuse-chars: new names (files, folders, links, renames) with any of CHARS fail with EINVAL.
// --type: the mount shows as the type "fuse.NAME".
// --space: the drive fills up: once BYTES have been written through the mount, writes fail with ENOSPC
// (the free space it reports stays as the backing folder's).
// --count-reads: when unmounted, writes into FILE how many bytes were read through the mount (what a
// device gave, not what the page cache served).
// Runs in the foreground, single-threaded, until unmounted.
#define FUSE_USE_VERSION 31

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fuse3/fuse.h>
#include <set>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace {

int backing = -1;
std::string flipSuffix;
long flipCount = -1;
// The files (by inode of the backing file) whose writes are falsified.
std::set<ino_t> flipped;
std::string shortReadSuffix;
std::string zeroReadSuffix;
// Which opens of those files read wrong; all when there is no pattern.
std::string faultyOpens;
bool anyPattern = false;
std::size_t readOpens = 0;
// The open files (by handle) that read wrong.
std::set<uint64_t> shortReading;
std::set<uint64_t> zeroReading;
constexpr off_t shortBy = 100 * 1024;
constexpr off_t zeroLength = 4096;
// The bytes writes may still take; negative: no limit.
long long spaceLeft = -1;
std::string countFile;
long long bytesRead = 0;
bool keepNoTimes = false;
bool refuseTimes = false;
bool foldCase = false;
std::string refusedCharacters;

// The entry of the backing folder `folder` whose name differs from `name` only in case; `name` itself
// when there is none.
std::string caseVariant(const std::string &folder, const std::string &name) {
    const int fd = ::openat(backing, folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return name;
    DIR *entries = ::fdopendir(fd);
    if (!entries) {
        ::close(fd);
        return name;
    }
    std::string found = name;
    while (const dirent *entry = ::readdir(entries)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(entries);
    return found;
}

// The path in the backing folder; with --fold-case, each name that is not there as written is the
// entry that differs from it only in case, where there is one.
std::string relative(const char *path) {
    while (*path == '/')
        ++path;
    const std::string written = *path ? std::string(path) : std::string(".");
    if (!foldCase || written == ".")
        return written;
    std::string resolved;
    for (size_t start = 0; start <= written.size();) {
        size_t end = written.find('/', start);
        if (end == std::string::npos)
            end = written.size();
        const std::string name = written.substr(start, end - start);
        const std::string folder = resolved.empty() ? std::string(".") : resolved;
        const std::string prefix = resolved.empty() ? std::string() : resolved + "/";
        struct stat info;
        if (::fstatat(backing, (prefix + name).c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            resolved = prefix + name;
        else
            resolved = prefix + caseVariant(folder, name);
        start = end + 1;
    }
    return resolved;
}

// True when the last name of `path` has a character that --refuse-chars refuses.
bool refusedName(const char *path) {
    const char *name = std::strrchr(path, '/');
    name = name ? name + 1 : path;
    return !refusedCharacters.empty() && std::strpbrk(name, refusedCharacters.c_str()) != nullptr;
}

int fail() {
    return -errno;
}

bool endsWith(const std::string &text, const std::string &suffix) {
    return !suffix.empty() && text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int doGetattr(const char *path, struct stat *info, fuse_file_info *file) {
    const int result = file ? ::fstat(int(file->fh), info)
                            : ::fstatat(backing, relative(path).c_str(), info, AT_SYMLINK_NOFOLLOW);
    return result == 0 ? 0 : fail();
}

int doReaddir(const char *path, void *buffer, fuse_fill_dir_t fill, off_t, fuse_file_info *,
              fuse_readdir_flags) {
    const int fd = ::openat(backing, relative(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return fail();
    DIR *folder = ::fdopendir(fd);
    if (!folder) {
        ::close(fd);
        return fail();
    }
    while (dirent *entry = ::readdir(folder))
        fill(buffer, entry->d_name, nullptr, 0, fuse_fill_dir_flags(0));
    ::closedir(folder);
    return 0;
}

void noteFlip(const char *path, int fd) {
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return;
    // A new file may get the number of one deleted before.
    flipped.erase(info.st_ino);
    if (!endsWith(path, flipSuffix) || flipCount == 0)
        return;
    flipped.insert(info.st_ino);
    if (flipCount > 0)
        --flipCount;
}

int doOpen(const char *path, fuse_file_info *file) {
    const int fd = ::openat(backing, relative(path).c_str(), file->flags & ~O_NOFOLLOW);
    if (fd < 0)
        return fail();
    file->fh = uint64_t(fd);
    const bool readsShort = endsWith(path, shortReadSuffix);
    const bool readsZeros = endsWith(path, zeroReadSuffix);
    if (readsShort || readsZeros) {
        // Every read of such a file reaches the reader, as a card's does after the cache let it go.
        file->direct_io = 1;
        if (file->flags & O_NOATIME)
            return 0;
        const std::size_t open = readOpens++;
        const bool faulty = !anyPattern || (open < faultyOpens.size() && faultyOpens[open] == '1');
        if (faulty)
            (readsShort ? shortReading : zeroReading).insert(file->fh);
        return 0;
    }
    // What the program wrote stays in the page cache across opens, as on a local disk.
    file->keep_cache = 1;
    return 0;
}

int doCreate(const char *path, mode_t mode, fuse_file_info *file) {
    if (refusedName(path))
        return -EINVAL;
    const int fd = ::openat(backing, relative(path).c_str(), file->flags | O_CREAT, mode);
    if (fd < 0)
        return fail();
    file->fh = uint64_t(fd);
    file->keep_cache = 1;
    noteFlip(path, fd);
    return 0;
}

int doRead(const char *, char *buffer, size_t size, off_t offset, fuse_file_info *file) {
    struct stat info;
    if (shortReading.count(file->fh) && ::fstat(int(file->fh), &info) == 0)
        size = size_t(std::max<off_t>(0, std::min<off_t>(off_t(size), info.st_size - shortBy - offset)));
    const ssize_t got = ::pread(int(file->fh), buffer, size, offset);
    if (got < 0)
        return fail();
    bytesRead += got;
    if (zeroReading.count(file->fh) && ::fstat(int(file->fh), &info) == 0) {
        const off_t from = std::max<off_t>(offset, info.st_size / 2);
        const off_t to = std::min<off_t>(offset + got, info.st_size / 2 + zeroLength);
        if (from < to)
            std::memset(buffer + (from - offset), 0, size_t(to - from));
    }
    return int(got);
}

int doWrite(const char *, const char *data, size_t size, off_t offset, fuse_file_info *file) {
    if (spaceLeft >= 0) {
        if ((long long)size > spaceLeft)
            return -ENOSPC;
        spaceLeft -= (long long)size;
    }
    struct stat info;
    if (::fstat(int(file->fh), &info) == 0 && flipped.count(info.st_ino)) {
        std::vector<char> changed(data, data + size);
        const off_t target = 100;
        if (offset <= target && target < offset + off_t(size))
            changed[size_t(target - offset)] = char(~changed[size_t(target - offset)]);
        else if (offset == 0 && size > 0)
            changed[0] = char(~changed[0]);
        const ssize_t put = ::pwrite(int(file->fh), changed.data(), size, offset);
        return put < 0 ? fail() : int(put);
    }
    const ssize_t put = ::pwrite(int(file->fh), data, size, offset);
    return put < 0 ? fail() : int(put);
}

int doRelease(const char *, fuse_file_info *file) {
    shortReading.erase(file->fh);
    zeroReading.erase(file->fh);
    ::close(int(file->fh));
    return 0;
}

int doFsync(const char *, int, fuse_file_info *file) {
    return ::fsync(int(file->fh)) == 0 ? 0 : fail();
}

int doUnlink(const char *path) {
    return ::unlinkat(backing, relative(path).c_str(), 0) == 0 ? 0 : fail();
}

int doMkdir(const char *path, mode_t mode) {
    if (refusedName(path))
        return -EINVAL;
    return ::mkdirat(backing, relative(path).c_str(), mode) == 0 ? 0 : fail();
}

int doRmdir(const char *path) {
    return ::unlinkat(backing, relative(path).c_str(), AT_REMOVEDIR) == 0 ? 0 : fail();
}

int doRename(const char *from, const char *to, unsigned int flags) {
    if (refusedName(to))
        return -EINVAL;
    return ::renameat2(backing, relative(from).c_str(), backing, relative(to).c_str(), flags) == 0 ? 0
                                                                                                   : fail();
}

int doLink(const char *from, const char *to) {
    if (refusedName(to))
        return -EINVAL;
    return ::linkat(backing, relative(from).c_str(), backing, relative(to).c_str(), 0) == 0 ? 0 : fail();
}

int doSymlink(const char *target, const char *path) {
    if (refusedName(path))
        return -EINVAL;
    return ::symlinkat(target, backing, relative(path).c_str()) == 0 ? 0 : fail();
}

int doReadlink(const char *path, char *buffer, size_t size) {
    const ssize_t got = ::readlinkat(backing, relative(path).c_str(), buffer, size - 1);
    if (got < 0)
        return fail();
    buffer[got] = '\0';
    return 0;
}

int doUtimens(const char *path, const timespec times[2], fuse_file_info *file) {
    if (refuseTimes)
        return -EPERM;
    if (keepNoTimes)
        return 0;
    const int result = file ? ::futimens(int(file->fh), times)
                            : ::utimensat(backing, relative(path).c_str(), times, AT_SYMLINK_NOFOLLOW);
    return result == 0 ? 0 : fail();
}

int doTruncate(const char *path, off_t size, fuse_file_info *file) {
    if (file)
        return ::ftruncate(int(file->fh), size) == 0 ? 0 : fail();
    const int fd = ::openat(backing, relative(path).c_str(), O_WRONLY);
    if (fd < 0)
        return fail();
    const int result = ::ftruncate(fd, size) == 0 ? 0 : fail();
    ::close(fd);
    return result;
}

int doChmod(const char *path, mode_t mode, fuse_file_info *) {
    return ::fchmodat(backing, relative(path).c_str(), mode, 0) == 0 ? 0 : fail();
}

int doChown(const char *path, uid_t user, gid_t group, fuse_file_info *) {
    return ::fchownat(backing, relative(path).c_str(), user, group, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : fail();
}

int doStatfs(const char *, struct statvfs *info) {
    return ::fstatvfs(backing, info) == 0 ? 0 : fail();
}

int doAccess(const char *path, int mode) {
    return ::faccessat(backing, relative(path).c_str(), mode, 0) == 0 ? 0 : fail();
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BACKING MOUNTPOINT [OPTION [VALUE]]...\n", argv[0]);
        return 2;
    }
    backing = ::open(argv[1], O_RDONLY | O_DIRECTORY);
    if (backing < 0) {
        std::perror(argv[1]);
        return 2;
    }
    std::vector<char *> fuseArguments{argv[0], argv[2], const_cast<char *>("-f"), const_cast<char *>("-s")};
    std::string subtype;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--no-times")
            keepNoTimes = true;
        else if (option == "--refuse-times")
            refuseTimes = true;
        else if (option == "--fold-case")
            foldCase = true;
        else if (!hasValue)
            continue;
        else if (option == "--flip-suffix")
            flipSuffix = argv[++i];
        else if (option == "--flip-count")
            flipCount = std::strtol(argv[++i], nullptr, 10);
        else if (option == "--short-read-suffix")
            shortReadSuffix = argv[++i];
        else if (option == "--zero-read-suffix")
            zeroReadSuffix = argv[++i];
        else if (option == "--faulty-opens") {
            faultyOpens = argv[++i];
            anyPattern = true;
        } else if (option == "--refuse-chars")
            refusedCharacters = argv[++i];
        else if (option == "--count-reads")
            countFile = argv[++i];
        else if (option == "--space")
            spaceLeft = std::strtoll(argv[++i], nullptr, 10);
        else if (option == "--type")
            subtype = std::string("subtype=") + argv[++i];
    }
    if (!subtype.empty()) {
        fuseArguments.push_back(const_cast<char *>("-o"));
        fuseArguments.push_back(subtype.data());
    }
    fuse_operations operations{};
    operations.getattr = doGetattr;
    operations.readdir = doReaddir;
    operations.open = doOpen;
    operations.create = doCreate;
    operations.read = doRead;
    operations.write = doWrite;
    operations.release = doRelease;
    operations.fsync = doFsync;
    operations.unlink = doUnlink;
    operations.mkdir = doMkdir;
    operations.rmdir = doRmdir;
    operations.rename = doRename;
    operations.link = doLink;
    operations.symlink = doSymlink;
    operations.readlink = doReadlink;
    operations.utimens = doUtimens;
    operations.truncate = doTruncate;
    operations.chmod = doChmod;
    operations.chown = doChown;
    operations.statfs = doStatfs;
    operations.access = doAccess;
    operations.destroy = [](void *) {
        if (countFile.empty())
            return;
        if (FILE *file = std::fopen(countFile.c_str(), "w")) {
            std::fprintf(file, "%lld\n", bytesRead);
            std::fclose(file);
        }
    };
    return fuse_main(int(fuseArguments.size()), fuseArguments.data(), &operations, nullptr);
}
