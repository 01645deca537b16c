// File kinds and the pools the copy modes take from.

#include "services/card/card_index.h"
#include "services/plan/import_plan.h"
#include "services/plan/import_plan_detail.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Splits a list of card files into raw and image files and returns one or two lists in path order,
// depending on the copy mode. kindOf classifies a file by the tail of its path: it packs the
// extension into an integer and looks that up in tables built at compile time. Only an extension
// with a character outside ASCII goes to isRawExtension and isImageExtension instead. The raw
// table in kindOf and the set in isRawExtension hold the same extensions and must be changed
// together, or the two ways disagree.
enum class FileKind { raw, image, other };

// Up to four lower-case ASCII letters or digits packed into one number, for comparisons.
constexpr quint32 packed(std::u16string_view extension) {
    // Each character moves the earlier ones up by 8 bits, so "jpg" becomes 0x6A7067 and "jpeg"
    // 0x6A706567. A fifth character would push the first one out.
    quint32 value = 0;
    for (const char16_t c : extension)
        value = value << 8 | quint32(c);
    return value;
}

// What CardFile::extension, isRawExtension and isImageExtension decide together, without building
// strings for the usual ASCII extensions: the planner classifies every candidate file.
FileKind kindOf(const CardFile &file) {
    static constexpr std::array<quint32, 27> raws = [] {
        std::array<quint32, 27> values{
            packed(u"arw"), packed(u"srf"), packed(u"sr2"), packed(u"cr2"), packed(u"cr3"), packed(u"crw"),
            packed(u"nef"), packed(u"nrw"), packed(u"raf"), packed(u"rw2"), packed(u"raw"), packed(u"rwl"),
            packed(u"orf"), packed(u"pef"), packed(u"dng"), packed(u"srw"), packed(u"mef"), packed(u"x3f"),
            packed(u"3fr"), packed(u"fff"), packed(u"iiq"), packed(u"erf"), packed(u"mrw"), packed(u"kdc"),
            packed(u"dcr"), packed(u"mos"), packed(u"gpr")};
        // binary_search below needs ascending order; sorting here lets the list above stand in any
        // order.
        std::sort(values.begin(), values.end());
        return values;
    }();
    static constexpr std::array<quint32, 7> images{packed(u"heic"), packed(u"heif"), packed(u"hif"),
                                                   packed(u"jpe"),  packed(u"jpeg"), packed(u"jpg"),
                                                   packed(u"png")};
    const char16_t *path = reinterpret_cast<const char16_t *>(file.path.constData());
    qsizetype dot = -1;
    qsizetype i = file.path.size() - 1;
    // The walk goes on past the last dot to the slash before the file name, because the next check
    // needs to know where the name starts. Without a slash i ends at -1.
    for (; i >= 0; --i) {
        if (path[i] == u'/')
            break;
        if (path[i] == u'.' && dot < 0)
            dot = i;
    }
    // In "DCIM/.jpg" the slash is at 4 and the dot at 5, so the dot opens the name and starts no
    // extension. Without a dot, -1 also ends here.
    if (dot <= i + 1)
        return FileKind::other; // no extension
    const qsizetype length = file.path.size() - dot - 1;
    // The known extensions have three or four characters, and four are the most that fit into
    // value.
    if (length < 3 || length > 4)
        return FileKind::other;
    quint32 value = 0;
    for (qsizetype k = dot + 1; k < file.path.size(); ++k) {
        const char16_t c = path[k];
        if (c >= 0x80) {
            // Outside ASCII: the full rules decide.
            const QString extension = file.extension();
            return isRawExtension(extension)     ? FileKind::raw
                   : isImageExtension(extension) ? FileKind::image
                                                 : FileKind::other;
        }
        // Only A to Z are moved by 32 to lower case, so "JPG" and "jpg" give the same number while
        // digits stay as they are.
        value = value << 8 | quint32((c >= u'A' && c <= u'Z') ? c + 32 : c);
    }
    if (std::binary_search(raws.begin(), raws.end(), value))
        return FileKind::raw;
    if (std::find(images.begin(), images.end(), value) != images.end())
        return FileKind::image;
    return FileKind::other;
}

} // namespace

bool isRawExtension(const QString &extension) {
    static const QSet<QString> raw{
        QStringLiteral("arw"), QStringLiteral("srf"), QStringLiteral("sr2"), QStringLiteral("cr2"),
        QStringLiteral("cr3"), QStringLiteral("crw"), QStringLiteral("nef"), QStringLiteral("nrw"),
        QStringLiteral("raf"), QStringLiteral("rw2"), QStringLiteral("raw"), QStringLiteral("rwl"),
        QStringLiteral("orf"), QStringLiteral("pef"), QStringLiteral("dng"), QStringLiteral("srw"),
        QStringLiteral("mef"), QStringLiteral("x3f"), QStringLiteral("3fr"), QStringLiteral("fff"),
        QStringLiteral("iiq"), QStringLiteral("erf"), QStringLiteral("mrw"), QStringLiteral("kdc"),
        QStringLiteral("dcr"), QStringLiteral("mos"), QStringLiteral("gpr")};
    // The lookup is case-sensitive and takes the extension in lower case, without its dot.
    return raw.contains(extension);
}

namespace detail {

QList<QList<CardFile>> _pools(const QList<CardFile> &files, CopyMode mode) {
    // The files of one kind, sorted by path. Paths are unique, so any sort gives the one order; most
    // pools hold one or two files, already in order.
    const auto poolOf = [&files](FileKind kind) {
        QList<CardFile> pool;
        for (const CardFile &file : files) {
            if (kindOf(file) == kind)
                pool.append(file);
        }
        const auto byPath = [](const CardFile &a, const CardFile &b) { return a.path < b.path; };
        if (!std::is_sorted(pool.cbegin(), pool.cend(), byPath))
            std::sort(pool.begin(), pool.end(), byPath);
        return pool;
    };
    switch (mode) {
    case CopyMode::rawOnly:
        return {poolOf(FileKind::raw)};
    case CopyMode::imageOnly:
        return {poolOf(FileKind::image)};
    case CopyMode::automatic:
    case CopyMode::both:
        // Both modes get the same two pools. An empty pool keeps its place, so index 0 is raw and
        // index 1 is images.
        return {poolOf(FileKind::raw), poolOf(FileKind::image)};
    }
    return {};
}

} // namespace detail
