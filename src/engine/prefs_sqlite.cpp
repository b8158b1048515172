/*
 * Keeps preferences in an SQLite file with a copy in memory: reads are answered from the copy, and
 * each change runs as one transaction. SqlitePrefs::open takes the hold on the file, reads it,
 * then opens the writing connection, and settles on a saving store, a read-only one, one awaiting
 * a lock, or none. Changes go through transact, which calls commitOnce and, when that fails twice
 * or there is no writer, applies the change to memory. With a writer present or awaited, such
 * changes are queued in unsaved_ and unsavedEntries_ for the next transaction. The results of a
 * change reach memory after the commit, and watchers are called last.
 */
#include "engine/prefs.h"

#include "engine/browser_storage.h"
#include "engine/log.h"
#include "engine/sqlite_store_files.h"
#include "engine/sqlite_store_inspect.h"
#include "engine/sqlite_store_layout.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <system_error>
#include <utility>

namespace engine {
namespace fs = std::filesystem;
using namespace sqlite_store;

namespace {

// The message is copied into error before it is freed; on success error is left as it was.
bool exec(sqlite3* db, const char* sql, std::string& error, int& code) {
    char* message = nullptr;
    code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (code != SQLITE_OK) error = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    return code == SQLITE_OK;
}

// Opens the writing connection and proves it can write (a fresh store gets
// its table, an existing one an empty write transaction), so a full disk or
// a read-only folder shows now rather than at the first save. On failure,
// returns nullptr, the reason in `error` and SQLite's code in `code`.
sqlite3* openForWriting(const fs::path& path, bool createSchema, Durability durability, int busyTimeoutMs,
                        std::string& error, int& code) {
    Connection connection;
    code = sqlite3_open_v2(path.c_str(), &connection.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        error = connection.db ? sqlite3_errmsg(connection.db) : sqlite3_errstr(code);
        return nullptr;
    }
    // From here codes carry detail above the low byte, for instance 517 for a busy snapshot, whose
    // low byte is 5, SQLITE_BUSY. That is why open() masks the code with 0xff before comparing it.
    sqlite3_extended_result_codes(connection.db, 1);
    sqlite3_busy_timeout(connection.db, busyTimeoutMs);
    // SQLite may fall back to a read-only connection when the file cannot be written and still
    // report success, so the open flags alone prove nothing.
    if (sqlite3_db_readonly(connection.db, "main") == 1) {
        error = "the file is read-only";
        code = SQLITE_READONLY;
        return nullptr;
    }
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would put it off until the
    // first write. The table and its version number are made in the same transaction, so both
    // appear or neither does.
    const std::string write = createSchema
                                  ? std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                                        "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;"
                                  : std::string("BEGIN IMMEDIATE; COMMIT;");
    const char* sync =
        durability == Durability::PowerLoss ? " PRAGMA synchronous = FULL;" : " PRAGMA synchronous = NORMAL;";
    // These settings run ahead of the transaction in write, since SQLite does not switch to a
    // write-ahead log or change the synchronous level inside one.
    const std::string setup = std::string(kJournalModePragma) + sync + kSmallLogPragmas;
    if (!exec(connection.db, setup.c_str(), error, code) || !exec(connection.db, write.c_str(), error, code))
        return nullptr;
    // The caller's timeout covers only the opening: retryWriter passes 0 to avoid a stall, but
    // later writes on the same connection wait as usual.
    sqlite3_busy_timeout(connection.db, kBusyTimeoutMs);
    return connection.release();
}

}  // namespace

// Returns nullptr when the file is in use, foreign or cannot be opened, and openPrefs then decides
// what to do instead. A store that can be read but not written still comes back, with
// readOnlyReason_ set.
std::unique_ptr<SqlitePrefs> SqlitePrefs::open(const fs::path& requested, Durability durability, bool* inUse) {
    std::error_code ec;
    // An absolute path never reads as a "file:" URI, whatever SQLite was built with.
    fs::path path = fs::absolute(requested, ec);
    if (ec) path = requested;
    if (inUse) *inUse = false;

    if (const std::string what = nonFileAt(path); !what.empty()) {
        Log::write("prefs: " + shown(path) + " is " + what + ", not a preferences file; leaving it alone");
        return nullptr;
    }
    // Beside an odd companion only the main file itself is read, as it stands,
    // and nothing is written.
    const std::string odd = oddCompanionOf(path);
    const auto oddCompanion = [&] {
        Log::write("prefs: " + odd + ", not a file beside a preferences store; leaving " + shown(path) +
                   " and it untouched and not saving preferences this run");
        return nullptr;
    };
    // This looks at the link itself, so a link whose target is gone does not count as missing and
    // is not treated as a fresh store.
    const bool missing = fs::symlink_status(path, ec).type() == fs::file_type::not_found;
    if (missing && !odd.empty()) return oddCompanion();
    if (missing && path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // The hold comes before anything is read, so what is read stays ours.
    bool held = false;
    int lockFd = holdStore(path, missing, held);
    const bool madeHere = missing && lockFd >= 0;
    // Takes back the file made while taking the hold, for when no database can be created in it. A
    // file that was there before, even an empty one, is kept.
    const auto forgetMade = [&] {
        if (madeHere) fs::remove(path, ec);
    };
    // Covers the early returns below. The reference lets it see lockFd become -1 once the hold is
    // closed or passed to SqlitePrefs, so a descriptor is not closed twice.
    struct LockRelease {
        int& fd;
        ~LockRelease() {
            if (fd >= 0) ::close(fd);
        }
    } release{lockFd};
    if (held) {
        // A caller that asks says so itself, in its own words.
        if (inUse) *inUse = true;
        else Log::write("prefs: " + shown(path) + " is in use by another copy of the game; leaving it alone");
        return nullptr;
    }

    MemoryPrefs values;
    std::set<std::string, std::less<>> refusedLists;
    // Stays true unless a usable store is found. It also decides what a missing writer means
    // further down: with nothing stored the open fails, with stored values they are still served.
    bool createSchema = true;
    std::string noWriter;   // why no writer is opened: one would open what lies beside the file
    std::string startLine;  // said once the new store exists, so a failure is not preceded by it
    if (missing) {
        startLine = "prefs: no stored preferences yet at " + shown(path) + "; starting fresh";
    } else if (fs::file_size(path, ec) == 0 && !ec) {
        if (!odd.empty()) return oddCompanion();
        startLine = "prefs: " + shown(path) + " was empty; starting with defaults";
    } else {
        Inspection found = inspect(path, odd.empty() ? ReadMode::Shared : ReadMode::Unchanged, values);
        if (!odd.empty()) {
            if (found.kind != Inspection::Kind::Usable) return oddCompanion();
            noWriter = odd;
        }
        // A reader needs room beside the file for its index; where the disk or
        // folder refuses that, the main file alone holds everything, or, when
        // a write-ahead log is waiting beside it, a private copy of both does.
        if (found.kind == Inspection::Kind::Unreadable) {
            // With no log there, file_size fails and sets ec, so a missing log and an empty one
            // both lead to reading the main file alone.
            const auto waitingLog = fs::file_size(withSuffix(path, "-wal"), ec);
            // A separate target, so that a failed second reading does not mix into the first. If
            // the second try is not usable either, found keeps its first kind and reason for the
            // log.
            MemoryPrefs again;
            Inspection second =
                ec || waitingLog == 0 ? inspect(path, ReadMode::Unchanged, again) : inspectThroughCopy(path, again);
            if (second.kind == Inspection::Kind::Usable) {
                found.kind = second.kind;
                found.skipped = second.skipped;
                found.refusedLists = second.refusedLists;
                found.listLines = second.listLines;
                values = std::move(again);
            }
        }
        switch (found.kind) {
            case Inspection::Kind::Usable:
                createSchema = false;
                if (!found.skipped.empty())
                    Log::write("prefs: " + shown(path) + " holds values that are neither a text nor a 32-bit number (" +
                               found.skipped + "); reading them as absent and leaving them as stored");
                for (const std::string& line : found.listLines) Log::write(line);
                refusedLists = found.refusedLists;
                break;
            case Inspection::Kind::Empty:
                startLine = "prefs: " + shown(path) + " was empty; starting with defaults";
                break;
            case Inspection::Kind::Foreign:
                Log::write("prefs: " + shown(path) + " is not a preferences store this game can use (" +
                           printable(found.reason) + "); leaving it untouched and not saving preferences this run");
                return nullptr;
            case Inspection::Kind::Busy:
            case Inspection::Kind::Unreadable:
                Log::write("prefs: cannot read " + shown(path) + " now (" + printable(found.reason) +
                           "); leaving it untouched and not saving preferences this run");
                return nullptr;
            // If the damaged file cannot be moved, the open gives up instead of writing over it.
            // Otherwise values read so far are thrown away, and createSchema is still true, so a
            // new table is made at the old path.
            case Inspection::Kind::Damaged:
                if (!moveAside(path, printable(found.reason))) return nullptr;
                values = MemoryPrefs();
                // The hold went with the file moved aside; the fresh one is held anew.
                if (lockFd >= 0) ::close(std::exchange(lockFd, -1));
                lockFd = holdStore(path, true, held);
                break;
        }
    }

    // When noWriter is set it serves as the error while code stays SQLITE_OK, so the store ends up
    // in the read-only branch below and not in the busy one.
    std::string error = noWriter;
    int code = SQLITE_OK;
    sqlite3* db =
        noWriter.empty() ? openForWriting(path, createSchema, durability, kBusyTimeoutMs, error, code) : nullptr;
    std::unique_ptr<SqlitePrefs> prefs(
        new SqlitePrefs(path, std::move(values), std::move(refusedLists), std::exchange(lockFd, -1), durability));
    if (db && !prefs->attachWriter(db)) error = prefs->lastError_;
    // Null both when no connection was opened and when attachWriter dropped it after a failed
    // prepare.
    if (!prefs->db_) {
        if (createSchema) {
            Log::write("prefs: cannot create a preferences database at " + shown(path) + " (" + printable(error) +
                       "); preferences will not be saved this run");
            prefs.reset();
            forgetMade();
            return nullptr;
        }
        // Only a lock is worth waiting for: writerAwaited_ makes transact try for a writer before
        // each change and queue values until it gets one. Other failures leave the flag false, and
        // changes then stay in memory unqueued.
        if ((code & 0xff) == SQLITE_BUSY) {
            prefs->writerAwaited_ = true;
            prefs->readOnlyReason_ = "another program holds the store's write lock";
            Log::write("prefs: " + shown(path) + " is locked by another program (" + printable(error) +
                       "); playing on with the stored values and saving once the lock is gone");
            return prefs;
        }
        prefs->readOnlyReason_ = "the store can be read but not written: " + printable(error);
        Log::write("prefs: " + shown(path) + " can be read but not written (" + printable(error) +
                   "); playing on with the stored values, changes will not be saved this run");
        return prefs;
    }
    if (!startLine.empty()) Log::write(startLine);
    return prefs;
}

// Takes over db whether or not it succeeds: when a statement does not prepare, the connection is
// closed and db_ is null again. Preparing also checks the schema, since a prefs table without the
// columns named here fails at this point.
bool SqlitePrefs::attachWriter(sqlite3* db) {
    db_ = db;
    auto prepare = [this](const char* sql, sqlite3_stmt*& statement) {
        return sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK;
    };
    const bool prepared = prepare("BEGIN IMMEDIATE", begin_) &&
                          prepare("SELECT value FROM prefs WHERE key = ?1", select_) &&
                          prepare(
                              "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                              upsert_) &&
                          prepare("COMMIT", commit_) && prepare("ROLLBACK", rollback_);
    if (!prepared) {
        // Read before dropWriter, which closes the connection the message belongs to.
        lastError_ = sqlite3_errmsg(db_);
        dropWriter();
    }
    return prepared;
}

// Statements go first because sqlite3_close refuses a connection that still has some. SQLite
// accepts null in both calls, so this also works with no writer or a partly prepared one.
void SqlitePrefs::dropWriter() {
    for (sqlite3_stmt** statement : {&begin_, &select_, &upsert_, &commit_, &rollback_})
        sqlite3_finalize(std::exchange(*statement, nullptr));
    sqlite3_close(std::exchange(db_, nullptr));
}

// The write lock another program held at open: taken now if it is free,
// without waiting, so a write does not stall while it is still held.
bool SqlitePrefs::retryWriter() {
    std::string error;
    int code = SQLITE_OK;
    // No schema is created because writerAwaited_ is set only for a store already found usable. If
    // this fails, the flag stays set and the next change tries again.
    sqlite3* db = openForWriting(path_, false, durability_, 0, error, code);
    if (!db) return false;
    if (!attachWriter(db)) return false;
    writerAwaited_ = false;
    readOnlyReason_.clear();
    Log::write("prefs: the lock on " + shown(path_) + " is gone; saving again");
    return true;
}

SqlitePrefs::SqlitePrefs(fs::path path, MemoryPrefs values, std::set<std::string, std::less<>> refusedLists, int lockFd,
                         Durability durability)
    : path_(std::move(path)),
      values_(std::move(values)),
      refusedLists_(std::move(refusedLists)),
      lockFd_(lockFd),
      durability_(durability) {}

// The last chance for queued values. A change that does nothing is enough, since commitOnce writes
// the unsaved_ keys itself. The descriptor is closed last, so the hold outlasts the final write
// and the connection.
SqlitePrefs::~SqlitePrefs() {
    if (!unsaved_.empty() && !db_ && writerAwaited_) retryWriter();
    if (!unsaved_.empty() && db_) update([](PrefsChange&) { return true; });
    if (!unsaved_.empty())
        Log::write("prefs: " + std::to_string(unsaved_.size()) + " values could not be saved to " + shown(path_) +
                   " (" + lastError_ + ") and are lost");
    dropWriter();
    if (lockFd_ >= 0) ::close(lockFd_);
}

// Reads stay off the disk, so a value another program has written shows up only after a change
// reads that key through stored().
int SqlitePrefs::getInt(std::string_view key) const { return values_.getInt(key); }
std::string SqlitePrefs::getString(std::string_view key) const { return values_.getString(key); }
PrefValue SqlitePrefs::lookup(std::string_view key) const { return values_.lookup(key); }
std::vector<std::string> SqlitePrefs::keysStartingWith(std::string_view prefix) const {
    return values_.keysStartingWith(prefix);
}

void SqlitePrefs::setInt(std::string_view key, int value) {
    transact(
        [&](PrefsChange& change) {
            change.set(key, value);
            return true;
        },
        "\"" + std::string(key) + "\"");
}

void SqlitePrefs::setString(std::string_view key, std::string_view value) {
    transact(
        [&](PrefsChange& change) {
            change.set(key, value);
            return true;
        },
        "\"" + std::string(key) + "\"");
}

void SqlitePrefs::setMany(const std::vector<PrefWrite>& writes) {
    if (writes.empty()) return;
    // Used only in the log line for a failed save: three writes starting with volume give "volume"
    // and 2 values written with it.
    const std::string what =
        "\"" + std::string(writes.front().key) + "\"" +
        (writes.size() > 1 ? " and " + std::to_string(writes.size() - 1) + " values written with it" : std::string());
    transact(
        [&](PrefsChange& change) {
            for (const PrefWrite& w : writes) {
                if (const int* number = std::get_if<int>(&w.value)) change.set(w.key, *number);
                else change.set(w.key, std::get<std::string_view>(w.value));
            }
            return true;
        },
        what);
}

// A true result means the change took effect, perhaps only in memory, and does not prove that it
// is on disk. False means the callback declined or a full replacement could not be stored.
bool SqlitePrefs::update(const std::function<bool(PrefsChange&)>& change) { return transact(change, {}); }

// A standing reason from open() wins over the error of the last failed write.
std::string SqlitePrefs::notSavingReason() const {
    if (!readOnlyReason_.empty()) return readOnlyReason_;
    if (!unsaved_.empty()) return "the last write could not be saved: " + lastError_;
    return {};
}

// The stored value inside the open transaction; a value not yet saved is
// newer in memory than on disk. The copy in memory follows what is read.
PrefValue SqlitePrefs::stored(std::string_view key) {
    if (unsaved_.contains(key)) return values_.lookup(key);
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy, so key must stay alive
    // until the bindings are cleared below.
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    PrefValue value;
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        if (sqlite3_column_type(select_, 0) == SQLITE_TEXT) {
            value = columnText(select_, 0);
        } else if (sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(select_, 0);
            // A number outside the int range is left absent, not cut down: 3000000000 is above
            // 2147483647, so value stays empty.
            if (number >= INT_MIN && number <= INT_MAX) value = static_cast<int>(number);
        }
    } else if (rc != SQLITE_DONE) {
        // A failed read is not taken for an absent key: the value in memory is used, and the copy
        // is left unchanged below.
        value = values_.lookup(key);
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) values_.store(key, value);
    return value;
}

namespace {
PrefValue valueOf(const PrefWrite& w) {
    if (const int* number = std::get_if<int>(&w.value)) return *number;
    return std::string(std::get<std::string_view>(w.value));
}
}  // namespace

// One transaction: the change worked out from the stored values, and every
// value an earlier write could not store. Committed before it returns.
SqlitePrefs::Outcome SqlitePrefs::commitOnce(const std::function<bool(PrefsChange&)>& change,
                                             std::vector<std::string>& keys) {
    // If this fails no transaction is open, so there is nothing to roll back.
    if (!step(begin_)) return Outcome::Failed;
    // The callback reads through stored() under the write lock taken above, so a value worked out
    // from an old one, such as a count plus one, cannot miss another program's write.
    PrefsChange pending([this](std::string_view key) { return stored(key); });
    if (!change(pending)) {
        step(rollback_);
        return Outcome::Declined;
    }
    const std::vector<PrefWrite> writes = pending.writes();
    auto upsert = [this](std::string_view key, const PrefValue& value) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* number = std::get_if<int>(&value)) sqlite3_bind_int(upsert_, 2, *number);
        else if (const std::string* text = std::get_if<std::string>(&value))
            sqlite3_bind_text(upsert_, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        return step(upsert_);
    };
    // After the first failure ok keeps the remaining statements from running, and the transaction
    // is undone as a whole.
    bool ok = true;
    std::vector<std::string> dropped;
    // Values left over from failed writes go in before this change's own, so that for a key in
    // both the newer value stays. A full replacement leaves the old ones out.
    if (pending.replacesAll()) ok = emptyOnDisk(dropped);
    else
        for (const std::string& key : unsaved_) ok = ok && upsert(key, values_.lookup(key));
    for (const PrefWrite& w : writes) ok = ok && upsert(w.key, valueOf(w));
    // Entries an earlier write could not store go first, in the order they
    // were made; a change replacing the whole store drops them with the rest.
    const std::vector<PrefAppend> none;
    // Entries for refused lists get neither a schema row nor a table here; they live in memory
    // only.
    for (const std::vector<PrefAppend>* entries : std::array<const std::vector<PrefAppend>*, 2>{
             pending.replacesAll() ? &none : &unsavedEntries_, &pending.appends()})
        for (const PrefAppend& entry : *entries)
            if (!refusedLists_.contains(entry.list))
                ok = ok && upsert(listSchemaKey(entry.list), kListSchemaVersion) && appendOnDisk(entry);
    ok = ok && step(commit_);
    if (!ok) {
        // SQLite may end the transaction by itself after some errors, a full disk among them.
        // Autocommit is then back on, and a ROLLBACK would only fail.
        if (!sqlite3_get_autocommit(db_)) step(rollback_);
        return Outcome::Failed;
    }
    // Runs only once the commit has succeeded. Dropped keys go before the new writes, otherwise a
    // key both dropped and set again would vanish from memory.
    for (const std::string& key : dropped) {
        values_.erase(key);
        if (key.starts_with(kListSchemaPrefix))
            values_.clearList(std::string_view(key).substr(kListSchemaPrefix.size()));
        keys.push_back(key);
    }
    for (const PrefWrite& w : writes) {
        values_.store(w.key, valueOf(w));
        keys.emplace_back(w.key);
    }
    // Queued entries have been in memory since they were made, so only this change's own are
    // added. The schema key is stored as well because emptyOnDisk finds lists through it.
    for (const PrefAppend& entry : pending.appends()) {
        values_.appendTo(entry);
        if (!refusedLists_.contains(entry.list)) values_.store(listSchemaKey(entry.list), kListSchemaVersion);
    }
    // Queued values that this change sets again are not counted: with a and b queued and b set
    // now, only a adds to the number.
    std::size_t earlier = 0;
    for (const std::string& key : unsaved_)
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) ++earlier;
    earlier += unsavedEntries_.size();
    unsaved_.clear();
    unsavedEntries_.clear();
    if (earlier > 0)
        Log::write("prefs: saved " + std::to_string(earlier) + " values that earlier writes could not store");
    persistBrowserStorage();
    return Outcome::Committed;
}

// Inside the open transaction: the table made on the list's first entry,
// the entry added and all but the newest `keep` dropped.
bool SqlitePrefs::appendOnDisk(const PrefAppend& entry) {
    const std::string table = listTable(entry.list);
    const std::string create = createListTable(entry.list);
    // Puts the condition in after the first 12 characters, so a text beginning CREATE TABLE x
    // becomes CREATE TABLE IF NOT EXISTS x. The text from createListTable must therefore start
    // with exactly those two words.
    const std::string ensure = "CREATE TABLE IF NOT EXISTS" + create.substr(std::string_view("CREATE TABLE").size());
    if (sqlite3_exec(db_, ensure.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        lastError_ = sqlite3_errmsg(db_);
        return false;
    }
    // Prepared anew for each call because the table name is part of the text; bind fills in ?1
    // before the single step.
    auto run = [this](const std::string& sql, auto bind) {
        Statement statement;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement.stmt, nullptr) != SQLITE_OK) {
            lastError_ = sqlite3_errmsg(db_);
            return false;
        }
        bind(statement.stmt);
        if (sqlite3_step(statement.stmt) != SQLITE_DONE) {
            lastError_ = sqlite3_errmsg(db_);
            return false;
        }
        return true;
    };
    // The insert runs first so that the new row counts towards keep: with ids 1 to 5 and a keep of
    // 3, rows 3, 4 and 5 remain.
    return run("INSERT INTO " + table + " (entry) VALUES (?1)",
               [&](sqlite3_stmt* s) {
                   sqlite3_bind_text(s, 1, entry.entry.data(), static_cast<int>(entry.entry.size()), SQLITE_STATIC);
               }) &&
           run("DELETE FROM " + table + " WHERE id NOT IN (SELECT id FROM " + table + " ORDER BY id DESC LIMIT ?1)",
               [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 1, entry.keep); });
}

// Goes through the keys known in memory, so a row that memory does not know stays in the file.
// Memory itself is not touched here: dropped tells commitOnce what to remove there after the
// commit.
bool SqlitePrefs::emptyOnDisk(std::vector<std::string>& dropped) {
    for (const std::string& key : values_.keysStartingWith({})) {
        if (key.starts_with(kListSchemaPrefix)) {
            const std::string list = key.substr(kListSchemaPrefix.size());
            // Passes over the schema key along with the table, so a refused list stays as stored.
            if (refusedLists_.contains(list)) continue;
            // Empties the table without removing it; the list's schema key is then deleted below
            // like an ordinary key.
            const std::string sql = "DELETE FROM " + listTable(list);
            if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                lastError_ = sqlite3_errmsg(db_);
                return false;
            }
        }
        Statement statement;
        if (sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &statement.stmt, nullptr) != SQLITE_OK) {
            lastError_ = sqlite3_errmsg(db_);
            return false;
        }
        sqlite3_bind_text(statement.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(statement.stmt) != SQLITE_DONE) {
            lastError_ = sqlite3_errmsg(db_);
            return false;
        }
        dropped.push_back(key);
    }
    return true;
}

// The callback may run up to three times, twice against the disk and once against memory, so it
// should work through the PrefsChange it is given and give the same result when repeated. Watchers
// are called outside the transaction.
bool SqlitePrefs::transact(const std::function<bool(PrefsChange&)>& change, const std::string& what) {
    if (!db_ && writerAwaited_) retryWriter();
    std::vector<std::string> keys;
    for (int attempt = 0; db_ && attempt < 2; ++attempt) {
        keys.clear();
        const Outcome outcome = commitOnce(change, keys);
        // Declining is final: the transaction has been rolled back, and neither the retry nor the
        // fallback to memory follows.
        if (outcome == Outcome::Declined) return false;
        if (outcome == Outcome::Committed) {
            for (const std::string& key : keys) notifyWritten(key);
            return true;
        }
        // A full disk is often a log grown into the last free space: fold it
        // into the main file, cut it back and try once more.
        if (attempt == 0) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    // Not on disk: the change is made on the values in memory, so the game
    // goes on with what it showed, and is written again with the next write.
    PrefsChange inMemory([this](std::string_view key) { return values_.lookup(key); });
    if (!change(inMemory)) return false;
    // A whole store replaced only in memory would be lost at the next start
    // while the player was told it took: refused instead.
    if (inMemory.replacesAll()) {
        Log::write("prefs: the store could not be replaced: " + lastError_);
        return false;
    }
    const std::vector<PrefWrite> writes = inMemory.writes();
    // Changes are queued only if a writer exists or is awaited; in a store that stays read-only
    // the queues would grow with nothing to empty them.
    for (const PrefAppend& entry : inMemory.appends()) {
        values_.appendTo(entry);
        if (db_ || writerAwaited_) unsavedEntries_.push_back(entry);
    }
    for (const PrefWrite& w : writes) {
        values_.store(w.key, valueOf(w));
        if (db_ || writerAwaited_) unsaved_.emplace(w.key);
    }
    // Silent without a writer, since open() has already logged why there is none.
    if (db_ && !writes.empty()) {
        const std::string named = what.empty() ? "\"" + std::string(writes.front().key) + "\"" : what;
        Log::write("prefs: could not save " + named + " to " + shown(path_) + " (" + lastError_ +
                   "); keeping it in memory for this run and retrying with the next write");
    }
    for (const PrefWrite& w : writes) notifyWritten(w.key);
    return true;
}

std::string SqlitePrefs::pragma(std::string_view name) const {
    if (!db_) return {};
    for (char c : name)
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '_') return {};
    Statement statement;
    const std::string sql = "PRAGMA " + std::string(name);
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement.stmt, nullptr) != SQLITE_OK) return {};
    return sqlite3_step(statement.stmt) == SQLITE_ROW ? columnText(statement.stmt, 0) : std::string();
}

// Meant for statements that return no rows: a row counts as failure here, which is why stored()
// steps select_ itself. The reset readies the statement for its next use, and clearing the
// bindings drops pointers to the caller's bytes.
bool SqlitePrefs::step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    // A failing rollback leaves lastError_ alone, so it still names the error that led to the
    // rollback.
    if (rc != SQLITE_DONE && statement != rollback_) lastError_ = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

// When another copy holds the store, a caller that passed inUse gets nullptr and must check for
// it. In other failures, or without inUse, the caller gets a store in memory instead.
std::unique_ptr<Prefs> openPrefs(const fs::path& path, Durability durability, bool* inUse) {
    bool held = false;
    if (auto prefs = SqlitePrefs::open(path, durability, &held)) return prefs;
    if (inUse) *inUse = held;
    if (held && inUse) return nullptr;
    Log::write("prefs: keeping preferences in memory only; nothing will be kept after this run");
    return std::make_unique<MemoryPrefs>("preferences are kept in memory only");
}

}  // namespace engine
