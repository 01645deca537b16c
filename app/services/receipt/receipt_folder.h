#pragma once

#include "services/receipt/hash_list.h"
#include "services/receipt/receipt_chain.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The receipt of a folder: the subfolder "ascmhl" with its numbered generations
// ("0001_<folder name>_<YYYY-MM-DD>_<HHMMSS>Z.mhl", the time in UTC) and the chain file that holds each
// generation's C4 id. Generations are only ever added; none is rewritten.
inline constexpr char receiptFolderName[] = "ascmhl";

// A generation as it was found.
struct Generation {
    enum class State {
        // Its bytes have the C4 id the chain records.
        intact,
        // Its bytes differ from what the chain records.
        altered,
        // The chain does not name it (or there is no chain).
        notInChain,
        // The chain names it, but it is not there.
        missing,
        // It is not a hash list that can be read.
        unreadable,
    };
    int sequence = 0;
    QString fileName;
    State state = State::intact;
    // The list, where it could be read.
    std::optional<HashList> list = std::nullopt;
};

struct ReceiptHistory {
    // The receipt folder exists.
    bool present = false;
    // The chain file exists.
    bool chainPresent = false;
    // Why the chain file cannot be read; empty when it can (or is not there).
    QString chainError;
    // By sequence number.
    QList<Generation> generations;

    // True when there is something to check a folder against.
    bool hasGenerations() const { return !generations.isEmpty(); }
};

// Reads the receipt of `folder` and checks each generation against the chain. Blocks.
ReceiptHistory readReceiptHistory(const QString &folder);

// The file name of a generation, the folder name's slashes and control characters replaced.
QString generationFileName(int sequence, const QString &folderName, const QDateTime &time);
// The sequence number of a generation's file name; none for other names.
std::optional<int> generationSequence(const QString &fileName);

struct AppendedGeneration {
    // The path of the new generation relative to the folder ("ascmhl/0002_…mhl"), when it was written.
    QString path;
    // The operating system's message, or why the receipt was not extended.
    QString error;
};
// Adds `list` as the next generation to the receipt of the folder open as `folder` (made when missing),
// and the chain with it, each written under a temporary name, flushed, and then put in place: the
// generation under a name no other file has, the chain in place of the old one. A chain that cannot be
// read is left alone and nothing is written. Blocks; the caller holds the folder.
AppendedGeneration appendGeneration(int folder, const QString &folderName, const HashList &list);
