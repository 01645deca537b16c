/*
 * Maps hash formats to and from their receipt names and hashes byte streams in any of them. The
 * ContentHasher constructor picks an engine once and stores the format beside it; add() and
 * result() switch on that stored format, so the variant alternative they fetch is the one the
 * constructor put there. Bytes go through add() in stream order, in pieces of any size, and
 * result() turns the digest into text. hashOf() runs the same sequence for data already in memory.
 */
#include "services/receipt/hash_format.h"
#include "services/copy/content_hash.h"
#include "services/receipt/c4_id.h"

#include <QCryptographicHash>
#include <variant>
#include <xxhash.h>

// hashFormatFromName() searches this list, so a format missing here could be written to a receipt
// but not recognised when read back.
const QList<HashFormat> &allHashFormats() {
    static const QList<HashFormat> formats{HashFormat::c4,     HashFormat::md5,  HashFormat::sha1,
                                           HashFormat::xxh128, HashFormat::xxh3, HashFormat::xxh64};
    return formats;
}

QString hashFormatName(HashFormat format) {
    switch (format) {
    case HashFormat::md5:
        return QStringLiteral("md5");
    case HashFormat::sha1:
        return QStringLiteral("sha1");
    case HashFormat::c4:
        return QStringLiteral("c4");
    case HashFormat::xxh64:
        return QStringLiteral("xxh64");
    case HashFormat::xxh3:
        return QStringLiteral("xxh3");
    case HashFormat::xxh128:
        return QStringLiteral("xxh128");
    }
    return {};
}

// The match is exact and case-sensitive: "md5" is found, "MD5" gives nullopt.
std::optional<HashFormat> hashFormatFromName(QStringView name) {
    for (const HashFormat format : allHashFormats()) {
        if (name == hashFormatName(format))
            return format;
    }
    return std::nullopt;
}

HashFormat preferredHashFormat(const QList<HashFormat> &offered) {
    // The first hit in this order wins, whatever the order of `offered`: for {c4, md5} the result
    // is md5.
    for (const HashFormat format : {HashFormat::xxh128, HashFormat::xxh3, HashFormat::xxh64, HashFormat::md5,
                                    HashFormat::sha1, HashFormat::c4}) {
        if (offered.contains(format))
            return format;
    }
    // Reached only when `offered` is empty, as the loop tries every format. The caller then gets a
    // format that was not offered.
    return HashFormat::xxh128;
}

namespace {

// Owns one xxHash state. Copying is deleted because two owners would free the same state twice;
// this also rules out moving, so the variant has to build it in place with emplace.
struct Xxh64State {
    Xxh64State() = default;
    Xxh64State(const Xxh64State &) = delete;
    Xxh64State &operator=(const Xxh64State &) = delete;
    XXH64_state_t *state = XXH64_createState();
    ~Xxh64State() { XXH64_freeState(state); }
};
struct Xxh3State {
    Xxh3State() = default;
    Xxh3State(const Xxh3State &) = delete;
    Xxh3State &operator=(const Xxh3State &) = delete;
    XXH3_state_t *state = XXH3_createState();
    ~Xxh3State() { XXH3_freeState(state); }
};

QString hex(const void *data, qsizetype size) {
    return QString::fromLatin1(QByteArray(static_cast<const char *>(data), size).toHex());
}

} // namespace

// XXH3-128 is the copies' own hash, so that a receipt and the proof of a copy always agree.
struct ContentHasher::State {
    HashFormat format;
    // The monostate comes first so that State can be default-constructed before the format is
    // known; QCryptographicHash has no default constructor.
    std::variant<std::monostate, QCryptographicHash, Xxh64State, Xxh3State, ContentHash> hasher;
};

ContentHasher::ContentHasher(HashFormat format)
    : m_state(std::make_unique<State>()) {
    m_state->format = format;
    switch (format) {
    case HashFormat::md5:
        m_state->hasher.emplace<QCryptographicHash>(QCryptographicHash::Md5);
        break;
    case HashFormat::sha1:
        m_state->hasher.emplace<QCryptographicHash>(QCryptographicHash::Sha1);
        break;
    // A C4 id is a SHA-512 digest in another notation, so only result() treats it differently from
    // md5 and sha1.
    case HashFormat::c4:
        m_state->hasher.emplace<QCryptographicHash>(QCryptographicHash::Sha512);
        break;
    case HashFormat::xxh64:
        // A new state has to be reset before its first update. The seed is part of the hash: any
        // value but 0 would give other results for the same bytes.
        XXH64_reset(m_state->hasher.emplace<Xxh64State>().state, 0);
        break;
    case HashFormat::xxh3:
        XXH3_64bits_reset(m_state->hasher.emplace<Xxh3State>().state);
        break;
    case HashFormat::xxh128:
        m_state->hasher.emplace<ContentHash>();
        break;
    }
}

// These are defaulted here because unique_ptr needs the complete State to destroy it. A moved-from
// hasher holds no state and may only be destroyed or assigned to.
ContentHasher::~ContentHasher() = default;
ContentHasher::ContentHasher(ContentHasher &&) noexcept = default;
ContentHasher &ContentHasher::operator=(ContentHasher &&) noexcept = default;

HashFormat ContentHasher::format() const {
    return m_state->format;
}

void ContentHasher::add(const char *data, qsizetype size) {
    switch (m_state->format) {
    case HashFormat::md5:
    case HashFormat::sha1:
    case HashFormat::c4:
        std::get<QCryptographicHash>(m_state->hasher).addData(QByteArrayView(data, size));
        break;
    case HashFormat::xxh64:
        XXH64_update(std::get<Xxh64State>(m_state->hasher).state, data, size_t(size));
        break;
    case HashFormat::xxh3:
        XXH3_64bits_update(std::get<Xxh3State>(m_state->hasher).state, data, size_t(size));
        break;
    case HashFormat::xxh128:
        std::get<ContentHash>(m_state->hasher).add(data, size);
        break;
    }
}

QString ContentHasher::result() {
    switch (m_state->format) {
    case HashFormat::md5:
    case HashFormat::sha1:
        return QString::fromLatin1(std::get<QCryptographicHash>(m_state->hasher).result().toHex());
    case HashFormat::c4:
        return c4IdOfDigest(std::get<QCryptographicHash>(m_state->hasher).result());
    case HashFormat::xxh64: {
        XXH64_canonical_t canonical;
        // The canonical form is big endian on every host, so the digits read like the number:
        // 0x00ab456789abcdef gives "00ab456789abcdef", leading zeros included.
        XXH64_canonicalFromHash(&canonical, XXH64_digest(std::get<Xxh64State>(m_state->hasher).state));
        return hex(canonical.digest, sizeof canonical.digest);
    }
    case HashFormat::xxh3: {
        XXH64_canonical_t canonical;
        XXH64_canonicalFromHash(&canonical, XXH3_64bits_digest(std::get<Xxh3State>(m_state->hasher).state));
        return hex(canonical.digest, sizeof canonical.digest);
    }
    case HashFormat::xxh128:
        return ContentHash::hex(std::get<ContentHash>(m_state->hasher).digest());
    }
    return {};
}

QString hashOf(HashFormat format, const QByteArray &data) {
    ContentHasher hasher(format);
    hasher.add(data.constData(), data.size());
    return hasher.result();
}
