#pragma once
// Stored preferences: a persistent key-value store of 32-bit integers and
// strings. The game only sees `Prefs`; `SqlitePrefs` keeps the values on disk
// and `MemoryPrefs` serves fast tests and the no-disk fallback.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A stored value as it is in the store: absent, an integer or a string.
using PrefValue = std::variant<std::monostate, int, std::string>;

// The lists of a store keep their layout's version under this prefix, as
// values the store itself writes and reads; they are no value of the game.
inline constexpr std::string_view kListSchemaPrefix = "ListSchema.";

// One value of a write that stores several keys together.
struct PrefWrite {
    std::string_view key;
    std::variant<int, std::string_view> value;
};

// An entry added to one of the lists a store keeps beside its values (a
// history the game shows). Only the newest `keep` entries of the list stay.
struct PrefAppend {
    std::string list;  // lower-case letters only
    std::string entry;
    int keep = 0;
};

// A change worked out from the values as they are stored now (see
// Prefs::update): reads see the store itself and the change's own writes,
// writes are kept until the whole change is committed.
class PrefsChange {
public:
    using Reader = std::function<PrefValue(std::string_view key)>;
    explicit PrefsChange(Reader read) : read_(std::move(read)) {}
    PrefValue lookup(std::string_view key) const;
    int getInt(std::string_view key) const;  // 0 when absent or a text
    void set(std::string_view key, int value);
    void set(std::string_view key, std::string_view value);
    std::vector<PrefWrite> writes() const;
    // Adds an entry to a list, committed with the values set; an invalid
    // list name or a keep below 1 is ignored.
    void append(std::string_view list, std::string_view entry, int keep);
    const std::vector<PrefAppend>& appends() const { return appends_; }
    // The change replaces the whole store (a restored save): every value and
    // list entry is dropped in the same transaction, before this change's
    // writes and appends. Reads then see only what the change set.
    void replaceAll();
    bool replacesAll() const { return replacesAll_; }

private:
    Reader read_;
    bool replacesAll_ = false;
    std::vector<PrefAppend> appends_;
    std::map<std::string, std::variant<int, std::string>, std::less<>> pending_;
};

// Each key holds one value; writing a key with the other type replaces it.
// Reading a key with the type it does not hold gives the absent value.
//
// Anyone may watch a key: the call runs after every write of it (by the game
// or by a script), so what a screen shows can follow the store without
// reading it again each frame.
class Prefs {
public:
    virtual ~Prefs() = default;
    virtual int getInt(std::string_view key) const = 0;  // 0 when absent
    virtual void setInt(std::string_view key, int value) = 0;
    virtual std::string getString(std::string_view key) const = 0;  // "" when absent
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual PrefValue lookup(std::string_view key) const = 0;  // for scripts and tests
    // Stores every value or, on the disk, none: the writes reach it in one
    // transaction (a purchase's debit and its bought flag). Watchers are told
    // once all values are in.
    virtual void setMany(const std::vector<PrefWrite>& writes) = 0;
    // Read-modify-write: `change` reads the stored values and sets new ones;
    // when it returns true everything it set is committed in one transaction
    // under the store's write lock, so no other writer's change can fall
    // between its reads and its writes. False from `change` leaves the store
    // as it was and is returned. `change` may run more than once (a retry),
    // so it must do nothing but read and set.
    virtual bool update(const std::function<bool(PrefsChange&)>& change) = 0;
    // Every stored key that starts with prefix, in key order.
    virtual std::vector<std::string> keysStartingWith(std::string_view prefix) const = 0;
    // Why changes are not reaching the disk now ("" while they are): a
    // store kept in memory only, a read-only one, writes the disk refused.
    virtual std::string notSavingReason() const { return {}; }
    // The file the store is kept in; empty for one kept in memory.
    virtual std::filesystem::path storeFile() const { return {}; }
    // The entries of a list, oldest first; none for a list the store refused
    // to read (one log line at open said why).
    virtual std::vector<std::string> list(std::string_view name) const {
        (void)name;
        return {};
    }

    // The watch lasts as long as the returned token; drop it to stop.
    using Watch = std::shared_ptr<void>;
    [[nodiscard]] Watch watch(std::string_view key, std::function<void()> onWrite);

protected:
    void notifyWritten(std::string_view key) const;

private:
    struct Watcher {
        std::string key;
        std::weak_ptr<void> alive;
        std::function<void()> call;
    };
    mutable std::vector<Watcher> watchers_;
};

class MemoryPrefs final : public Prefs {
public:
    // A store standing in for one that could not be had says why in
    // notSaving; a plain in-memory store (tests, the page before its files
    // load) leaves it empty.
    explicit MemoryPrefs(std::string notSaving = {}) : notSaving_(std::move(notSaving)) {}
    int getInt(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;
    PrefValue lookup(std::string_view key) const override;
    void setMany(const std::vector<PrefWrite>& writes) override;
    bool update(const std::function<bool(PrefsChange&)>& change) override;
    std::vector<std::string> keysStartingWith(std::string_view prefix) const override;
    std::string notSavingReason() const override { return notSaving_; }
    std::vector<std::string> list(std::string_view name) const override;
    // Sets without telling any watcher (a store keeping its copy in step).
    void store(std::string_view key, PrefValue value);
    void appendTo(const PrefAppend& entry);
    void clearList(std::string_view name) { lists_.erase(std::string(name)); }
    void erase(std::string_view key);

private:
    std::map<std::string, PrefValue, std::less<>> values_;
    std::map<std::string, std::deque<std::string>, std::less<>> lists_;
    std::string notSaving_;
};

// What is at path when it is something a store can never be kept in ("a
// folder", "a device node", ...), or "" when a store can be opened or made
// there. Such a thing is never moved aside or written to.
std::string nonFileAt(const std::filesystem::path& path);

// How far each commit goes before a write returns. Either way a process
// killed at any moment leaves every acknowledged write whole on disk;
// PowerLoss also waits for the disk itself (synchronous=FULL), so a machine
// that loses power keeps them too. ProcessKill hands the write-ahead log to
// the system (synchronous=NORMAL) and serves runs on simulated time, which
// no person plays.
enum class Durability { PowerLoss, ProcessKill };

// Every write is committed (WAL) before the call returns, as durably as asked.
// Reads are served from memory: the whole store is loaded once at open, and
// kept right because one game process at a time writes a store: open() holds
// a lock on the file for the store's life and refuses a second opener.
// update() reads what it changes from the file itself, under SQLite's write
// lock, so even a writer that is not the game cannot lose a change of ours.
//
// The write-ahead log is kept small (checkpointed every few dozen pages and
// cut back after), so a nearly full disk still takes the store's commits;
// a commit the disk refuses is retried once after a checkpoint.
//
// A write that cannot be committed (disk full, read-only medium) is logged
// with one line naming the key, and the new value stays readable for the rest
// of the run so the game stays consistent with what it showed the player.
// The unsaved keys are written again with the next write, so they reach the
// disk as soon as it accepts writes again; unsavedCount() tells how many are
// still only in memory, notSavingReason() why.
class SqlitePrefs final : public Prefs {
public:
    // Opens (or creates) the database at path. A file that SQLite proves is
    // not a usable preferences database is moved aside (never overwritten),
    // with one log line, and a fresh store is created in its place. A file
    // the disk or folder will not let us write (full, read-only, no access)
    // is left where it is and read: the store then plays on with the stored
    // values and keeps changes in memory (one log line says so). So is a
    // file whose log or index beside it is no plain file (a pipe, a folder,
    // a link): then only the file itself is read, and nothing beside it. A
    // file whose write lock another program holds past the busy wait is read
    // and written once that lock is gone (tried again at each write).
    // Returns nullptr when nothing at path can be read or made (the path is
    // not a regular file, no database can be created) or what is there is a
    // sound database but no store of this game (another program's, a later
    // version's); then nothing was changed on disk. When another game process
    // holds the store, returns nullptr and sets *inUse (when given).
    static std::unique_ptr<SqlitePrefs> open(const std::filesystem::path& path,
                                             Durability durability = Durability::PowerLoss, bool* inUse = nullptr);

    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    int getInt(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;
    PrefValue lookup(std::string_view key) const override;
    void setMany(const std::vector<PrefWrite>& writes) override;
    bool update(const std::function<bool(PrefsChange&)>& change) override;
    std::vector<std::string> keysStartingWith(std::string_view prefix) const override;
    std::string notSavingReason() const override;
    std::vector<std::string> list(std::string_view name) const override { return values_.list(name); }

    std::size_t unsavedCount() const { return unsaved_.size() + unsavedEntries_.size(); }
    bool canSave() const { return db_ != nullptr; }
    // The value of a PRAGMA as this store's own connection sees it, so a
    // check can read how it commits ("synchronous", "journal_mode").
    std::string pragma(std::string_view name) const;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path storeFile() const override { return path_; }

private:
    enum class Outcome { Committed, Declined, Failed };
    SqlitePrefs(std::filesystem::path path, MemoryPrefs values, std::set<std::string, std::less<>> refusedLists,
                int lockFd, Durability durability);
    bool attachWriter(sqlite3* db);
    void dropWriter();
    bool retryWriter();
    PrefValue stored(std::string_view key);
    // Runs change in one transaction, retried once after a checkpoint; when
    // the disk refuses, on the values in memory (logged, naming `what`).
    bool transact(const std::function<bool(PrefsChange&)>& change, const std::string& what);
    Outcome commitOnce(const std::function<bool(PrefsChange&)>& change, std::vector<std::string>& keys);
    bool appendOnDisk(const PrefAppend& entry);
    // Inside the open transaction: every value and list entry dropped but
    // those of lists found foreign at open; the keys dropped are returned.
    bool emptyOnDisk(std::vector<std::string>& dropped);
    bool step(sqlite3_stmt* statement);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    MemoryPrefs values_;
    std::set<std::string, std::less<>> refusedLists_;  // found foreign at open: never written
    std::set<std::string, std::less<>> unsaved_;
    std::vector<PrefAppend> unsavedEntries_;  // list entries a refused commit held, written with the next
    std::string lastError_;
    std::string readOnlyReason_;  // why no writer is open, or "" while one is
    int lockFd_ = -1;
    Durability durability_;
    bool writerAwaited_ = false;  // the write lock was busy at open: try again at each write
};

// The store the game runs on: the database at path, or, when none can be had
// there, an in-memory store (logged) so the game still runs. nullptr, with
// *inUse set, when another game process holds the store.
std::unique_ptr<Prefs> openPrefs(const std::filesystem::path& path, Durability durability = Durability::PowerLoss,
                                 bool* inUse = nullptr);

}  // namespace engine
