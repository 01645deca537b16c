#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// The hash formats a hash list may carry, by the element names the receipts use. Each hash is written
// as lowercase hexadecimal digits of the digest in its canonical byte order (xxh64, xxh3 and xxh128 big
// endian, as xxhsum prints them), except C4, which is a C4 id ("c4" and 88 base-58 digits).
enum class HashFormat { md5, sha1, c4, xxh64, xxh3, xxh128 };

// Every format, in the order a hash entry lists them (by name).
const QList<HashFormat> &allHashFormats();
QString hashFormatName(HashFormat format);
std::optional<HashFormat> hashFormatFromName(QStringView name);

// The format to check a file with when a list offers several: the fastest to compute.
HashFormat preferredHashFormat(const QList<HashFormat> &offered);

// Hashes one stream of bytes in one format.
class ContentHasher {
public:
    explicit ContentHasher(HashFormat format);
    ~ContentHasher();
    ContentHasher(ContentHasher &&) noexcept;
    ContentHasher &operator=(ContentHasher &&) noexcept;

    HashFormat format() const;
    void add(const char *data, qsizetype size);
    // The hash of everything added, as the receipts write it. Ends the hasher.
    QString result();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The hash of `data` in `format`, as the receipts write it.
QString hashOf(HashFormat format, const QByteArray &data);
