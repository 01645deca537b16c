#include "services/copy/content_hash.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>
#include <xxhash.h>
#if defined(__x86_64__)
// The library picks the widest vector unit of the processor at run time (AVX2 where there is one).
#include <xxh_x86dispatch.h>
#endif

ContentHash::ContentHash()
    : m_state(XXH3_createState()) {
    XXH3_128bits_reset(m_state.get());
}

ContentHash::~ContentHash() = default;

void ContentHash::Free::operator()(XXH3_state_s *state) const {
    XXH3_freeState(state);
}

void ContentHash::add(const char *data, qsizetype size) {
    XXH3_128bits_update(m_state.get(), data, size_t(size));
}

QByteArray ContentHash::digest() const {
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(m_state.get()));
    return QByteArray(reinterpret_cast<const char *>(canonical.digest), sizeof canonical.digest);
}

QString ContentHash::hex(const QByteArray &digest) {
    return QString::fromLatin1(digest.toHex());
}

namespace {

// A read buffer per thread, never allocated or cleared again, and page-aligned: the system copies from
// its page cache into an aligned buffer several times as fast as into one that is not.
char *readBuffer() {
    struct Free {
        void operator()(char *buffer) const { std::free(buffer); }
    };
    thread_local const std::unique_ptr<char, Free> buffer(
        static_cast<char *>(std::aligned_alloc(readBufferAlignment, readBufferSize)));
    return buffer.get();
}

} // namespace

bool readWholeFile(int fd, const std::function<bool(const char *data, qsizetype size, qint64 offset)> &take,
                   qint64 from) {
    char *const buffer = readBuffer();
    if (!buffer) {
        errno = ENOMEM;
        return false;
    }
    for (off_t offset = from;;) {
        const ssize_t got = ::pread(fd, buffer, readBufferSize, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (!take(buffer, got, offset))
            return false;
        offset += got;
    }
}

std::optional<FileHashes> hashesOfFile(int fd, std::optional<qint64> tailFrom, bool whole) {
    ContentHash wholeHash;
    ContentHash tailHash;
    const bool read = readWholeFile(
        fd,
        [&](const char *data, qsizetype size, qint64 offset) {
            if (whole)
                wholeHash.add(data, size);
            if (tailFrom && *tailFrom < offset + size) {
                const qint64 skip = qMax<qint64>(0, *tailFrom - offset);
                tailHash.add(data + skip, size - skip);
            }
            return true;
        },
        whole || !tailFrom ? 0 : *tailFrom);
    if (!read)
        return std::nullopt;
    return FileHashes{.whole = whole ? wholeHash.digest() : QByteArray(),
                      .tail = tailFrom ? tailHash.digest() : QByteArray()};
}

namespace {

// Reads exactly `size` bytes at `offset`; false at the file's end or on an error.
bool readExactly(int fd, unsigned char *into, size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t got = ::pread(fd, into, size, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        size -= size_t(got);
        offset += got;
    }
    return true;
}

} // namespace

std::optional<qint64> jpegScanStart(int fd) {
    unsigned char start[2];
    if (!readExactly(fd, start, 2, 0) || start[0] != 0xFF || start[1] != 0xD8)
        return std::nullopt;
    off_t offset = 2;
    for (;;) {
        unsigned char marker[2];
        if (!readExactly(fd, marker, 2, offset) || marker[0] != 0xFF)
            return std::nullopt;
        // Any number of fill bytes may come before a marker.
        if (marker[1] == 0xFF) {
            offset += 1;
            continue;
        }
        if (marker[1] == 0xDA)
            return qint64(offset);
        // Markers without a length: the temporary one and the restart markers.
        if (marker[1] == 0x01 || (marker[1] >= 0xD0 && marker[1] <= 0xD7)) {
            offset += 2;
            continue;
        }
        if (marker[1] == 0xD9)
            return std::nullopt;
        unsigned char length[2];
        if (!readExactly(fd, length, 2, offset + 2))
            return std::nullopt;
        const int segment = (length[0] << 8) | length[1];
        if (segment < 2)
            return std::nullopt;
        offset += 2 + segment;
    }
}
