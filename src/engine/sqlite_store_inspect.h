// Reading an existing preferences file without changing it: whether it is
// ours and intact, and its values when it is.
#pragma once

#include "engine/prefs.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace engine::sqlite_store {

// What reading an existing file found.
struct Inspection {
    enum class Kind {
        Usable,      // our schema, intact: its values were loaded
        Empty,       // a database with nothing in it yet
        Busy,        // locked by another process or out of memory: leave it alone
        Unreadable,  // the medium refused (I/O, full, read-only, no access): leave it alone
        Foreign,     // a sound file that is no store of ours (another kind, a later version): leave it alone
        Damaged,     // proven not to be a preferences database we can trust: move it aside
    };
    Inspection(Kind k, std::string why) : kind(k), reason(std::move(why)) {}
    Kind kind;
    std::string reason;
    std::string skipped;                              // for a usable store: what of it was not read, or ""
    std::set<std::string, std::less<>> refusedLists;  // lists not ours to read or write
    std::vector<std::string> listLines;               // one line for each refused list
};

enum class ReadMode {
    Shared,       // an ordinary reader: sees a write-ahead log, needs its index beside the file
    Unchanged,    // the main file alone, assumed unchanging: needs nothing beside it
    PrivateCopy,  // a copy of ours with its log: the index stays in memory, nothing is shared
};

// Checks an existing file through a read-only connection, so that nothing is
// written into it (no journal rollback, no checkpoint on close) before it is
// known to be ours and intact. Loads its values into `out` when it is.
Inspection inspect(const std::filesystem::path& path, ReadMode mode, MemoryPrefs& out);

// Reads a store whose write-ahead log still holds committed changes where no
// reader may put the log's index beside it (a read-only folder, a full disk):
// the file and its log are copied into a private folder and the copy is read,
// so what was committed is seen and the originals are never touched.
Inspection inspectThroughCopy(const std::filesystem::path& path, MemoryPrefs& out);

}  // namespace engine::sqlite_store
