// What a preferences store file is made of: its tables, their limits, and
// the small handles every part of the store reads it through.
#pragma once

#include "engine/log.h"
#include "engine/prefs.h"

#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace engine::sqlite_store {

inline constexpr int kSchemaVersion = 1;
// A preferences store is a few pages; anything far larger is not ours to load.
inline constexpr std::uintmax_t kLargestStore = 64u << 20;
inline constexpr int kBusyTimeoutMs = 2000;
// A log of a few dozen pages, cut back to this once checkpointed: a store of
// a few pages never needs more room beside it than that.
inline constexpr const char* kSmallLogPragmas = " PRAGMA wal_autocheckpoint = 64; PRAGMA journal_size_limit = 262144;";

// STRICT with ANY keeps each value's own type; the check keeps the file to
// what the store can hold: a text or a 32-bit integer.
inline constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL, "
    "CHECK (typeof(value) = 'text' OR (typeof(value) = 'integer' "
    "AND value BETWEEN -2147483648 AND 2147483647))) STRICT, WITHOUT ROWID";

// Each list beside the values is a table of its own, its layout's version
// kept as a value, so a later layout is refused rather than misread.
inline constexpr std::string_view kListTablePrefix = "list_";
inline constexpr int kListSchemaVersion = 1;
inline constexpr std::size_t kLongestListEntry = 64 * 1024;
inline constexpr int kLongestList = 10000;

inline std::string listTable(std::string_view list) { return std::string(kListTablePrefix) + std::string(list); }
inline std::string listSchemaKey(std::string_view list) { return std::string(kListSchemaPrefix) + std::string(list); }
inline std::string createListTable(std::string_view list) {
    return "CREATE TABLE " + listTable(list) + " (id INTEGER PRIMARY KEY, entry TEXT NOT NULL) STRICT";
}

// The files SQLite keeps beside the store: its log, the log's index, a rollback journal.
inline constexpr std::array<const char*, 3> kCompanionSuffixes{"-wal", "-shm", "-journal"};

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
    sqlite3* release() { return std::exchange(db, nullptr); }
};

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

inline std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

inline std::string shown(const std::filesystem::path& path) { return printable(path.string()); }

inline std::filesystem::path withSuffix(std::filesystem::path path, std::string_view suffix) {
    path += std::string(suffix);
    return path;
}

}  // namespace engine::sqlite_store
