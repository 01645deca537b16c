#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The chain file of a receipt folder, "ascmhl_chain.xml": every generation's file name with its C4 id,
// so that a generation changed after it was written shows.
struct ChainLink {
    int sequence = 0;
    // The generation's file name inside the receipt folder.
    QString path;
    QString c4;

    friend bool operator==(const ChainLink &, const ChainLink &) = default;
};

inline constexpr char chainNamespace[] = "urn:ASC:MHL:DIRECTORY:v2.0";
inline constexpr char chainFileName[] = "ascmhl_chain.xml";

QByteArray writeChain(const QList<ChainLink> &links);

struct ChainReading {
    std::optional<QList<ChainLink>> links;
    // Why the document is not a chain; empty when it is.
    QString error;
};
ChainReading readChain(const QByteArray &document);
