#include "services/copy/content_hash.h"

#include <cerrno>
#include <unistd.h>
#include <vector>
#include <xxhash.h>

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

bool readWholeFile(int fd, const std::function<void(const char *data, qsizetype size, qint64 offset)> &take) {
    std::vector<char> buffer(1 << 20);
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(fd, buffer.data(), buffer.size(), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        take(buffer.data(), got, offset);
        offset += got;
    }
}

std::optional<FileHashes> hashesOfFile(int fd, std::optional<qint64> tailFrom) {
    ContentHash whole;
    ContentHash tail;
    const bool read = readWholeFile(fd, [&](const char *data, qsizetype size, qint64 offset) {
        whole.add(data, size);
        if (tailFrom && *tailFrom < offset + size) {
            const qint64 skip = qMax<qint64>(0, *tailFrom - offset);
            tail.add(data + skip, size - skip);
        }
    });
    if (!read)
        return std::nullopt;
    return FileHashes{.whole = whole.digest(), .tail = tailFrom ? tail.digest() : QByteArray()};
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
