#pragma once

#include "cli/arguments.h"
#include "services/receipt/folder_verification.h"

#include <functional>

// What `corvella verify --json` prints: JSON Lines, written as the check goes, each with a "type":
//   "start"   first: the schema version, the program and its version, the folder and --read-only;
//   "file"    one per file, as soon as its result is known: its path, the result (verified, differs,
//             missing, unlisted, unreadable), the hash format, the hashes recorded and read, its size;
//   "summary" last: how the check ended, the exit code, files per result, generations found altered,
//             bytes read, seconds and the generation written with the results.
// Within a schema version, fields and results are only ever added.
namespace cli {

class VerifyEvents {
public:
    static constexpr int schemaVersion = 1;
    using Write = std::function<void(const QString &line)>;

    explicit VerifyEvents(Write write);

    void start(const Options &options);
    void file(const FileCheck &check);
    void finish(const Verification &result, int exitCode, double seconds);

private:
    Write m_write;
};

} // namespace cli
