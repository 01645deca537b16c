#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

struct XXH3_state_s;

// The XXH3-128 hash of bytes as they stream past: what proves a copy on its disk and what a receipt
// records. Not copyable; one per stream.
class ContentHash {
public:
    ContentHash();
    ~ContentHash();
    ContentHash(const ContentHash &) = delete;
    ContentHash &operator=(const ContentHash &) = delete;

    void add(const char *data, qsizetype size);
    // The hash of everything added so far: 16 bytes, most significant first (the canonical form).
    QByteArray digest() const;

    // The canonical form as 32 lowercase hex digits, the way hash lists write it.
    static QString hex(const QByteArray &digest);

private:
    struct Free {
        void operator()(XXH3_state_s *state) const;
    };
    std::unique_ptr<XXH3_state_s, Free> m_state;
};

// The hashes of one reading of a file: of all of it, and of its part from a given byte to its end.
struct FileHashes {
    QByteArray whole;
    QByteArray tail;
};

// Reads the open file `fd` once from byte `from` to its end, with pread (the file position is left
// alone), and gives each block to `take` with its offset. False, with errno set, when a read fails;
// false also when `take` returns false, which ends the reading.
bool readWholeFile(int fd, const std::function<bool(const char *data, qsizetype size, qint64 offset)> &take,
                   qint64 from = 0);
// The size of the blocks `readWholeFile` gives, and the alignment of their buffer.
inline constexpr std::size_t readBufferSize = 256 * 1024;
inline constexpr std::size_t readBufferAlignment = 4096;

// Reads the open file `fd` once and hashes all of it and, when `tailFrom` is given, its part from that
// byte on. Without `whole`, only that part is read and hashed (`FileHashes::whole` stays empty). Nothing,
// with errno set, when a read fails.
std::optional<FileHashes> hashesOfFile(int fd, std::optional<qint64> tailFrom = std::nullopt,
                                       bool whole = true);

// Where the image data of a JPEG begins: the offset of its first start-of-scan marker, found by walking
// the segments from the start of the image (so that a thumbnail inside the metadata is never taken for
// it). Nothing when the open file `fd` is no JPEG or its segments end first.
std::optional<qint64> jpegScanStart(int fd);
