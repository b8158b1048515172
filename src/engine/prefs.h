#pragma once
// Stored preferences: a persistent key-value store of 32-bit integers and
// strings. The game only sees `Prefs`; `SqlitePrefs` keeps the values on disk
// and `MemoryPrefs` serves fast tests and the no-disk fallback.
#include <cstddef>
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

// One value of a write that stores several keys together.
struct PrefWrite {
    std::string_view key;
    std::variant<int, std::string_view> value;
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
    int getInt(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;
    PrefValue lookup(std::string_view key) const override;
    void setMany(const std::vector<PrefWrite>& writes) override;

private:
    void store(std::string_view key, PrefValue value);

    std::map<std::string, PrefValue, std::less<>> values_;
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
// Reads are served from memory: the whole store is loaded once at open.
//
// A write that cannot be committed (disk full, read-only medium) is logged
// with one line naming the key, and the new value stays readable for the rest
// of the run so the game stays consistent with what it showed the player.
// The unsaved keys are written again with the next write, so they reach the
// disk as soon as it accepts writes again; unsavedCount() tells how many are
// still only in memory.
class SqlitePrefs final : public Prefs {
public:
    // Opens (or creates) the database at path. A file that SQLite proves is
    // not a usable preferences database is moved aside (never overwritten),
    // with one log line, and a fresh store is created in its place. A file
    // the disk or folder will not let us write (full, read-only, no access)
    // is left where it is and read: the store then plays on with the stored
    // values and keeps changes in memory (one log line says so). So is a
    // file whose log or index beside it is no plain file (a pipe, a folder,
    // a link): then only the file itself is read, and nothing beside it. Returns
    // nullptr when nothing at path can be read or made (the path is not a
    // regular file, another process holds it, no database can be created)
    // or what is there is a sound database but no store of this game
    // (another program's, a later version's); then nothing was changed on disk.
    static std::unique_ptr<SqlitePrefs> open(const std::filesystem::path& path,
                                             Durability durability = Durability::PowerLoss);

    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    int getInt(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;
    PrefValue lookup(std::string_view key) const override;
    void setMany(const std::vector<PrefWrite>& writes) override;

    std::size_t unsavedCount() const { return unsaved_.size(); }
    bool canSave() const { return db_ != nullptr; }
    // The value of a PRAGMA as this store's own connection sees it, so a
    // check can read how it commits ("synchronous", "journal_mode").
    std::string pragma(std::string_view name) const;
    const std::filesystem::path& path() const { return path_; }

private:
    SqlitePrefs(std::filesystem::path path, sqlite3* db, MemoryPrefs values);
    bool prepareWrites();
    void save(std::string_view key, std::size_t written = 1);
    bool writeUnsaved();
    bool step(sqlite3_stmt* statement);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    MemoryPrefs values_;
    std::set<std::string, std::less<>> unsaved_;
    std::string lastError_;
};

// The store the game runs on: the database at path, or, when none can be had
// there, an in-memory store (logged) so the game still runs.
std::unique_ptr<Prefs> openPrefs(const std::filesystem::path& path, Durability durability = Durability::PowerLoss);

}  // namespace engine
