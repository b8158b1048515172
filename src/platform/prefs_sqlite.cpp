/*
 * Keeps preferences in a SQLite file with a full copy in memory. Opening inspects an existing file
 * read-only, loads its values or moves an unusable file aside, and only then opens a second
 * connection for writing. Reads are answered from memory; a set changes memory first and then
 * commits the pending keys. A key stays in unsaved_ until a commit succeeds, so a failed write is
 * retried with the next one and once more on destruction. When the file cannot be used, openPrefs
 * falls back to a store in memory.
 */
#include "platform/prefs.h"

#include "platform/log.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Stored as user_version and compared on opening. The table's SQL text is compared exactly as
// well, so changing either makes existing files count as unusable and get moved aside, unless
// inspect() learns to accept the old form.
constexpr int kSchemaVersion = 1;
// How long either connection waits for another process's lock before SQLite reports SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 2000;

// STRICT with ANY keeps each value's own type; the check keeps the file to
// what the store can hold: a text or a 32-bit integer.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL, "
    "CHECK (typeof(value) = 'text' OR (typeof(value) = 'integer' "
    "AND value BETWEEN -2147483648 AND 2147483647))) STRICT, WITHOUT ROWID";

// The header includes its terminating zero byte, so the length is given: a view made from the
// pointer alone would stop at 15 characters.
constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr std::array<const char*, 3> kCompanionSuffixes{"-wal", "-shm", "-journal"};

// Closes the connection on every early return unless release() has handed it over. SQLite can hand
// out a handle even when opening fails, and that one has to be closed too.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
    sqlite3* release() { return std::exchange(db, nullptr); }
};

// Finalizing a null statement does nothing, so this also works when preparing failed.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// What reading an existing file found.
struct Inspection {
    enum class Kind {
        Usable,       // our schema, intact: its values were loaded
        Empty,        // a database with nothing in it yet
        Unavailable,  // locked by another process or out of memory: leave it alone
        Unusable,     // not a preferences database we can trust: move it aside
    };
    Kind kind = Kind::Unusable;
    // Ends up in the log line; empty for Usable and Empty.
    std::string reason;
};

Inspection::Kind kindOfError(int rc) {
    // With extended result codes on, the low byte still holds the primary code:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
            return Inspection::Kind::Unavailable;
        default:
            return Inspection::Kind::Unusable;
    }
}

// The message belongs to the connection, so it is copied into the reason before the caller's
// Connection closes.
Inspection failure(sqlite3* db, int rc) { return {kindOfError(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)}; }

std::string columnText(sqlite3_stmt* stmt, int column) {
    // The text is fetched before its length, because fetching may convert the value and the byte
    // count must describe the converted form. Using the count keeps zero bytes inside the text;
    // NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Checks an existing file through a read-only connection, so that nothing is
// written into it (no journal rollback, no checkpoint on close) before it is
// known to be ours and intact. Loads its values into `out` when it is.
Inspection inspect(const fs::path& path, MemoryPrefs& out) {
    std::error_code ec;
    // A directory or a dangling link ends here.
    if (!fs::is_regular_file(path, ec)) return {Inspection::Kind::Unusable, "not a regular file"};
    {
        // The inner scope closes this stream before SQLite opens the file: on POSIX, closing any
        // descriptor of a file drops the locks the process holds on it.
        std::ifstream file(path, std::ios::binary);
        if (!file) return {Inspection::Kind::Unusable, std::string("cannot be read: ") + std::strerror(errno)};
        std::string header(kSqliteMagic.size(), '\0');
        file.read(header.data(), static_cast<std::streamsize>(header.size()));
        // A file shorter than 16 bytes fails on the count.
        if (file.gcount() != static_cast<std::streamsize>(header.size()) || header != kSqliteMagic)
            return {Inspection::Kind::Unusable, "not a database"};
    }

    // Declared before the statements, so it is destroyed after them; sqlite3_close refuses to
    // close a connection that still has unfinalized statements.
    Connection connection;
    int rc = sqlite3_open_v2(path.c_str(), &connection.db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) return failure(connection.db, rc);
    sqlite3* db = connection.db;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    auto query = [&](const char* sql, Statement& statement) {
        return sqlite3_prepare_v2(db, sql, -1, &statement.stmt, nullptr);
    };

    {
        Statement check;
        if ((rc = query("PRAGMA quick_check", check)) != SQLITE_OK) return failure(db, rc);
        rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) return failure(db, rc);
        // An intact file yields one row reading "ok". Otherwise the first row describes a problem,
        // and that is enough for the reason.
        std::string verdict = columnText(check.stmt, 0);
        if (verdict != "ok") return {Inspection::Kind::Unusable, "damaged: " + verdict};
    }
    int version = 0;
    {
        Statement statement;
        if ((rc = query("PRAGMA user_version", statement)) != SQLITE_OK) return failure(db, rc);
        if ((rc = sqlite3_step(statement.stmt)) != SQLITE_ROW) return failure(db, rc);
        version = sqlite3_column_int(statement.stmt, 0);
    }
    {
        Statement schema;
        if ((rc = query("SELECT type, name, sql FROM sqlite_schema", schema)) != SQLITE_OK) return failure(db, rc);
        int objects = 0;
        // The prefs table should be the only row. A WITHOUT ROWID table is stored as its own
        // primary key, so no automatic index is listed beside it.
        while ((rc = sqlite3_step(schema.stmt)) == SQLITE_ROW) {
            ++objects;
            if (columnText(schema.stmt, 0) != "table" || columnText(schema.stmt, 1) != "prefs" ||
                columnText(schema.stmt, 2) != kCreateTable)
                return {Inspection::Kind::Unusable, "unexpected schema"};
        }
        // The loop ends on anything but a row, so an error halfway must be told apart from the
        // real end before the count is used.
        if (rc != SQLITE_DONE) return failure(db, rc);
        // A first start killed before its table was committed leaves a bare database.
        if (objects == 0 && version == 0) return {Inspection::Kind::Empty, {}};
        // Reached with no objects when the version is not 0: such a file was set up by something
        // else and is not treated as empty.
        if (objects != 1) return {Inspection::Kind::Unusable, "unexpected schema"};
        if (version != kSchemaVersion)
            return {Inspection::Kind::Unusable, "unknown schema version " + std::to_string(version)};
    }
    {
        Statement rows;
        if ((rc = query("SELECT key, value FROM prefs", rows)) != SQLITE_OK) return failure(db, rc);
        while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
            std::string key = columnText(rows.stmt, 0);
            switch (sqlite3_column_type(rows.stmt, 1)) {
                case SQLITE_INTEGER: {
                    // Read as 64 bits so that the range test sees the real value: 4294967297 read
                    // as an int would pass as 1.
                    sqlite3_int64 value = sqlite3_column_int64(rows.stmt, 1);
                    if (value < INT_MIN || value > INT_MAX)
                        return {Inspection::Kind::Unusable, "value of \"" + key + "\" is out of range"};
                    out.setInt(key, static_cast<int>(value));
                    break;
                }
                case SQLITE_TEXT:
                    out.setString(key, columnText(rows.stmt, 1));
                    break;
                default:
                    return {Inspection::Kind::Unusable, "value of \"" + key + "\" has an unexpected type"};
            }
        }
        // Rows loaded before an error stay in `out`, so the caller may use it only when the result
        // is Usable.
        if (rc != SQLITE_DONE) return failure(db, rc);
    }
    return {Inspection::Kind::Usable, {}};
}

// Local time as eight digits, a hyphen and six digits: 15 characters and a terminator, well within
// the buffer.
std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path withSuffix(fs::path path, std::string_view suffix) {
    // Appends to the file name itself, giving "prefs.db-wal" from "prefs.db"; the / operator would
    // name a child instead.
    path += std::string(suffix);
    return path;
}

// Moves the file and its companions aside under one free name. Companions go
// first: a stale -wal left beside the fresh database would be read into it.
bool moveAside(const fs::path& path, const std::string& reason) {
    std::error_code ec;
    fs::path aside = withSuffix(path, ".corrupt-" + timestamp());
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    // Further tries end in -2, -3 and so on, since a rename could replace an existing file.
    for (int n = 2; fs::symlink_status(aside, ec).type() != fs::file_type::not_found; ++n)
        aside = withSuffix(path, ".corrupt-" + timestamp() + "-" + std::to_string(n));

    std::string companions;
    for (const char* suffix : kCompanionSuffixes) {
        fs::path companion = withSuffix(path, suffix);
        if (fs::symlink_status(companion, ec).type() == fs::file_type::not_found) continue;
        // The suffix goes after the new name, so the moved database and its companions still
        // belong together when opened there.
        fs::rename(companion, withSuffix(aside, suffix), ec);
        if (ec) {
            Log::write("prefs: " + path.string() + " is not a usable preferences database (" + reason + ") and " +
                       companion.string() + " could not be moved aside (" + ec.message() +
                       "); preferences will not be saved this run");
            return false;
        }
        // Builds the log text piece by piece: -wal and -shm give " (and its -wal, -shm", which is
        // closed with " files)" further down.
        companions += companions.empty() ? " (and its " : ", ";
        companions += suffix;
    }
    fs::rename(path, aside, ec);
    if (ec) {
        Log::write("prefs: " + path.string() + " is not a usable preferences database (" + reason +
                   ") and could not be moved aside (" + ec.message() + "); preferences will not be saved this run");
        return false;
    }
    if (!companions.empty()) companions += " files)";
    Log::write("prefs: " + path.string() + " is not a usable preferences database (" + reason + "); moved it to " +
               aside.string() + companions + "; starting fresh");
    return true;
}

// Sets `error` only on failure. The message is allocated by SQLite and must go back through
// sqlite3_free, which accepts null.
bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// Opens the writing connection; creates the table when the store is new.
sqlite3* openForWriting(const fs::path& path, bool createSchema) {
    Connection connection;
    std::string error;
    int rc = sqlite3_open_v2(path.c_str(), &connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(connection.db, 1);
        sqlite3_busy_timeout(connection.db, kBusyTimeoutMs);
        // The table and its version are committed together, so a start cut short leaves neither,
        // which inspect() reports as Empty. If a step fails, closing the connection rolls the
        // transaction back.
        const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                                   "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
        // The journal mode cannot be switched to WAL inside a transaction, so this runs before
        // BEGIN. With FULL, the log is synced at every commit, so a saved value also survives a
        // power cut.
        if (exec(connection.db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;", error) &&
            (!createSchema || exec(connection.db, create.c_str(), error)))
            return connection.release();
    } else {
        error = connection.db ? sqlite3_errmsg(connection.db) : sqlite3_errstr(rc);
    }
    Log::write("prefs: cannot create a preferences database at " + path.string() + " (" + error +
               "); preferences will not be saved this run");
    return nullptr;
}

}  // namespace

std::unique_ptr<SqlitePrefs> SqlitePrefs::open(const fs::path& requested) {
    std::error_code ec;
    // An absolute path never reads as a "file:" URI, whatever SQLite was built with.
    fs::path path = fs::absolute(requested, ec);
    if (ec) path = requested;

    MemoryPrefs values;
    // Stays true unless inspect() finds a usable table; creating it a second time would fail.
    bool createSchema = true;
    std::string startLine;  // said once the new store exists, so a failure is not preceded by it
    // Does not follow links, so a dangling link is not taken for a missing file.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        startLine = "prefs: no stored preferences yet at " + path.string() + "; starting fresh";
        // The error is not checked here: if the folder is missing, opening the database fails
        // below and logs it.
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    } else if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec) {
        startLine = "prefs: " + path.string() + " was empty; starting with defaults";
    } else {
        Inspection found = inspect(path, values);
        switch (found.kind) {
            case Inspection::Kind::Usable:
                createSchema = false;
                break;
            case Inspection::Kind::Empty:
                startLine = "prefs: " + path.string() + " was empty; starting with defaults";
                break;
            case Inspection::Kind::Unavailable:
                Log::write("prefs: cannot read " + path.string() + " now (" + found.reason +
                           "); leaving it untouched and not saving preferences this run");
                return nullptr;
            case Inspection::Kind::Unusable:
                if (!moveAside(path, found.reason)) return nullptr;
                // inspect() may have loaded some rows before it met the bad one.
                values = MemoryPrefs();
                break;
        }
    }

    sqlite3* db = openForWriting(path, createSchema);
    if (!db) return nullptr;
    if (!startLine.empty()) Log::write(startLine);
    // From here `prefs` owns the connection, so the early return below closes it through the
    // destructor.
    std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(path, db, std::move(values)));
    // These four statements are reused for every save. BEGIN IMMEDIATE takes the write lock at
    // once, so a locked database is noticed before any value is sent.
    const bool prepared = sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &prefs->begin_, nullptr) == SQLITE_OK &&
                          sqlite3_prepare_v2(db,
                                             "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                             "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                                             -1, &prefs->upsert_, nullptr) == SQLITE_OK &&
                          sqlite3_prepare_v2(db, "COMMIT", -1, &prefs->commit_, nullptr) == SQLITE_OK &&
                          sqlite3_prepare_v2(db, "ROLLBACK", -1, &prefs->rollback_, nullptr) == SQLITE_OK;
    if (!prepared) {
        Log::write("prefs: cannot prepare writes to " + path.string() + " (" + sqlite3_errmsg(db) +
                   "); preferences will not be saved this run");
        return nullptr;
    }
    return prefs;
}

// Takes over `db`, which the destructor closes; open() prepares the statements afterwards.
SqlitePrefs::SqlitePrefs(fs::path path, sqlite3* db, MemoryPrefs values)
    : path_(std::move(path)), db_(db), values_(std::move(values)) {}

SqlitePrefs::~SqlitePrefs() {
    // One last try for values that earlier writes could not store. A failed attempt leaves
    // unsaved_ as it was, so its size is the number lost.
    if (!unsaved_.empty() && upsert_ && !writeUnsaved())
        Log::write("prefs: " + std::to_string(unsaved_.size()) + " values could not be saved to " + path_.string() +
                   " (" + lastError_ + ") and are lost");
    // Statements go before the connection, or sqlite3_close would refuse and leave it open.
    for (sqlite3_stmt* statement : {begin_, upsert_, commit_, rollback_}) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

// Reads never touch the database, so they also see values that could not be saved.
int SqlitePrefs::getInt(std::string_view key) const { return values_.getInt(key); }
std::string SqlitePrefs::getString(std::string_view key) const { return values_.getString(key); }
PrefValue SqlitePrefs::lookup(std::string_view key) const { return values_.lookup(key); }

void SqlitePrefs::setInt(std::string_view key, int value) {
    // Memory comes first, because writeUnsaved() looks the value up there.
    values_.setInt(key, value);
    save(key);
}

void SqlitePrefs::setString(std::string_view key, std::string_view value) {
    values_.setString(key, value);
    save(key);
}

void SqlitePrefs::save(std::string_view key) {
    // Only the key is queued. A key set again after a failed write is therefore stored with its
    // latest value.
    unsaved_.emplace(key);
    // Counted before the write, since success empties unsaved_. With two keys left over and one
    // new, this is 3 and the line below reports 2.
    const std::size_t pending = unsaved_.size();
    if (!writeUnsaved()) {
        Log::write("prefs: could not save \"" + std::string(key) + "\" to " + path_.string() + " (" + lastError_ +
                   "); keeping it in memory for this run and retrying with the next write");
    } else if (pending > 1) {
        Log::write("prefs: saved " + std::to_string(pending - 1) + " values that earlier writes could not store");
    }
}

// One transaction holding every value not yet on disk (normally just the one
// being written), committed before the caller goes on.
bool SqlitePrefs::writeUnsaved() {
    // If the transaction cannot begin, there is nothing to roll back.
    if (!step(begin_)) return false;
    for (const std::string& key : unsaved_) {
        // SQLITE_STATIC makes SQLite use the bytes in place, so this copy and the key must live
        // until step() has cleared the bindings.
        const PrefValue value = values_.lookup(key);
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* number = std::get_if<int>(&value)) sqlite3_bind_int(upsert_, 2, *number);
        else if (const std::string* text = std::get_if<std::string>(&value))
            sqlite3_bind_text(upsert_, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        if (!step(upsert_)) {
            // Some errors, such as a full disk, can make SQLite roll back by itself. Autocommit is
            // then on again and a second ROLLBACK would fail.
            if (!sqlite3_get_autocommit(db_)) step(rollback_);
            return false;
        }
    }
    if (!step(commit_)) {
        // A COMMIT refused as busy leaves the transaction open, and the next BEGIN would fail
        // inside it.
        if (!sqlite3_get_autocommit(db_)) step(rollback_);
        return false;
    }
    // Cleared only after the commit: on a failure every key stays queued, including those already
    // sent in the undone transaction.
    unsaved_.clear();
    return true;
}

std::string SqlitePrefs::pragma(std::string_view name) const {
    for (char c : name)
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_') return {};
    Statement statement;
    const std::string sql = "PRAGMA " + std::string(name);
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement.stmt, nullptr) != SQLITE_OK) return {};
    // Only the first column of the first row is returned, as text: "synchronous" gives "2" for
    // FULL.
    return sqlite3_step(statement.stmt) == SQLITE_ROW ? columnText(statement.stmt, 0) : std::string();
}

bool SqlitePrefs::step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    // The message is taken before other calls can replace it. A failing rollback does not
    // overwrite the error that led to it.
    if (rc != SQLITE_DONE && statement != rollback_) lastError_ = sqlite3_errmsg(db_);
    // Resetting makes the statement ready for its next run, and clearing the bindings drops
    // pointers to strings that are about to go away.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

// Never returns null. open() has already logged why the file cannot be used.
std::unique_ptr<Prefs> openPrefs(const fs::path& path) {
    if (auto prefs = SqlitePrefs::open(path)) return prefs;
    Log::write("prefs: keeping preferences in memory only; nothing will be kept after this run");
    return std::make_unique<MemoryPrefs>();
}

}  // namespace engine
