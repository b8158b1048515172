/*
 * Decides whether a file is a usable preferences store and loads its values into memory. inspect()
 * goes from cheap checks to costly ones: header bytes, size, SQLite's own check, schema and
 * version, then the rows of prefs and last the list tables, whose versions are stored in prefs.
 * The first failed check of the store ends the inspection with a kind and a reason, while a bad
 * list is only refused by itself. inspectThroughCopy() runs the same steps on a temporary copy of
 * the database and its log.
 */
#include "engine/sqlite_store_inspect.h"

#include "engine/sqlite_store_layout.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine::sqlite_store {
namespace fs = std::filesystem;

namespace {

// The length is given because the header's 16 bytes include the final zero, which a view made from
// the bare literal would drop.
constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};

// Only what SQLite proves about the file itself counts as damage; anything
// the disk, the folder or another process causes says nothing about the file.
Inspection::Kind kindOfError(int rc) {
    // The low byte is the primary result code; extended codes add detail above it.
    // SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return Inspection::Kind::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
            return Inspection::Kind::Busy;
        default:
            return Inspection::Kind::Unreadable;
    }
}

// Call it before anything else uses db, since sqlite3_errmsg() describes the latest call. When
// SQLite could not even allocate a handle, db is null and the text comes from the code alone.
Inspection failure(sqlite3* db, int rc) { return {kindOfError(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)}; }

// A "file:" URI for path: every byte but the unreserved ones and '/' is
// percent-encoded, so no part of a path can read as a URI parameter.
std::string fileUri(const fs::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (char c : path.string()) {
        // Unsigned, because isalnum() is undefined for negative values and the shifts below need 0
        // to 255. "/a b?" becomes "file:/a%20b%3F".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        }
    }
    return uri;
}

// Opens the connection an inspection reads through.
int openToInspect(const fs::path& path, ReadMode mode, sqlite3** db) {
    switch (mode) {
        case ReadMode::Shared:
            return sqlite3_open_v2(path.c_str(), db, SQLITE_OPEN_READONLY, nullptr);
        case ReadMode::Unchanged:
            // immutable=1 turns off SQLite's locking and change detection, so this mode is right
            // only while nothing writes to the file.
            return sqlite3_open_v2((fileUri(path) + "?immutable=1").c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                   nullptr);
        case ReadMode::PrivateCopy:
            break;
    }
    // Exclusive locking keeps the log's index in memory, so the copy needs no
    // room beside it; the copy is thrown away, so it is never checkpointed.
    int rc = sqlite3_open_v2(path.c_str(), db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_db_config(*db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(*db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    return rc;
}

}  // namespace

// `out` is filled along the way, so after any kind other than Usable it may hold part of the
// store.
Inspection inspect(const fs::path& path, ReadMode mode, MemoryPrefs& out) {
    {
        // The block closes the stream before SQLite opens the file. Closing any descriptor of a
        // file drops the process's POSIX locks on it, the kind SQLite normally uses on Unix.
        std::ifstream file(path, std::ios::binary);
        if (!file) return {Inspection::Kind::Unreadable, std::string("cannot be read: ") + std::strerror(errno)};
        std::string header(kSqliteMagic.size(), '\0');
        file.read(header.data(), static_cast<std::streamsize>(header.size()));
        // A file shorter than 16 bytes, an empty one included, counts as damaged too.
        if (file.gcount() != static_cast<std::streamsize>(header.size()) || header != kSqliteMagic)
            return {Inspection::Kind::Damaged, "not a database"};
    }
    std::error_code ec;
    // A failure to get the size is passed over here; opening the file below will show whether it
    // can be read.
    if (const auto size = fs::file_size(path, ec); !ec && size > kLargestStore)
        return {Inspection::Kind::Foreign, std::to_string(size >> 20) + " MB, far larger than a preferences store"};

    Connection connection;
    // SQLite usually hands back a handle even when opening fails, so it goes straight into
    // `connection` and can still supply the error message.
    int rc = openToInspect(path, mode, &connection.db);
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
        // quick_check answers with the single row "ok", or with rows that describe problems, of
        // which the first becomes the reason.
        std::string verdict = columnText(check.stmt, 0);
        if (verdict != "ok") return {Inspection::Kind::Damaged, "damaged: " + verdict};
    }
    int version = 0;
    std::vector<std::pair<std::string, std::string>> listTables;  // name, layout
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
        while ((rc = sqlite3_step(schema.stmt)) == SQLITE_ROW) {
            const std::string name = columnText(schema.stmt, 1);
            // List tables are set aside and not counted as objects, so neither their number nor
            // their layout can make the whole store Foreign.
            if (name.starts_with(kListTablePrefix) && columnText(schema.stmt, 0) == "table") {
                listTables.emplace_back(name.substr(kListTablePrefix.size()), columnText(schema.stmt, 2));
                continue;
            }
            ++objects;
            // The stored SQL must match exactly, so a prefs table with one more column is Foreign.
            // So is an extra index, view or trigger.
            if (columnText(schema.stmt, 0) != "table" || columnText(schema.stmt, 1) != "prefs" ||
                columnText(schema.stmt, 2) != kCreateTable)
                return {Inspection::Kind::Foreign, "its tables are not those of a preferences store"};
        }
        if (rc != SQLITE_DONE) return failure(db, rc);
        // A first start killed before its table was committed leaves a bare database.
        if (objects == 0 && version == 0) return {Inspection::Kind::Empty, {}};
        // No objects but a version other than 0 ends up here: not a bare database, yet without the
        // prefs table.
        if (objects != 1) return {Inspection::Kind::Foreign, "its tables are not those of a preferences store"};
        if (version != kSchemaVersion)
            return {Inspection::Kind::Foreign, "schema version " + std::to_string(version) + ", this game reads " +
                                                   std::to_string(kSchemaVersion)};
    }
    // The table's own checks keep every value a text or a 32-bit number; a
    // file written past them keeps its other values, which are read as
    // absent and stay on disk until the game writes those keys.
    Inspection usable{Inspection::Kind::Usable, {}};
    {
        Statement rows;
        if ((rc = query("SELECT key, value FROM prefs", rows)) != SQLITE_OK) return failure(db, rc);
        int unreadable = 0;
        while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
            std::string key = columnText(rows.stmt, 0);
            const int type = sqlite3_column_type(rows.stmt, 1);
            // Read only for integers, because SQLite would otherwise convert the value, turning a
            // text into a number.
            const sqlite3_int64 number = type == SQLITE_INTEGER ? sqlite3_column_int64(rows.stmt, 1) : 0;
            if (type == SQLITE_TEXT) {
                out.setString(key, columnText(rows.stmt, 1));
            } else if (type == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX) {
                // The range was checked on 64 bits first: 2147483648 is one past INT_MAX and is
                // skipped rather than wrapped.
                out.setInt(key, static_cast<int>(number));
            } else if (unreadable++ == 0) {
                // Only the first skipped key is named and the rest are counted: three skipped
                // values read as "key" and 2 more.
                usable.skipped = "\"" + printable(key, 60) + "\"";
            }
        }
        if (rc != SQLITE_DONE) return failure(db, rc);
        if (unreadable > 1) usable.skipped += " and " + std::to_string(unreadable - 1) + " more";
    }
    for (const auto& table : listTables) {
        // Named, not bound: the page's compiler cannot capture a structured binding.
        const auto& list = table.first;
        const auto& layout = table.second;
        // Refusing a list keeps the store Usable: the name goes into refusedLists and the reason
        // into listLines, and the loop moves on to the next list.
        auto refuse = [&](const std::string& why) {
            usable.refusedLists.insert(list);
            usable.listLines.push_back("prefs: the list \"" + printable(list, 40) + "\" in " + shown(path) + " " + why +
                                       "; leaving it untouched, this run's entries are not kept");
        };
        // Comes from the prefs rows loaded above, so this loop must stay after them.
        const int listVersion = out.getInt(listSchemaKey(list));
        if (layout != createListTable(list)) {
            refuse("is not laid out as this game keeps its lists");
            continue;
        }
        if (listVersion != kListSchemaVersion) {
            refuse("has layout version " + std::to_string(listVersion) + ", this game reads " +
                   std::to_string(kListSchemaVersion));
            continue;
        }
        Statement rows;
        // A table name cannot be a bound parameter, so it is part of the SQL text. ORDER BY id
        // fixes the order of the entries, which a plain SELECT does not promise.
        const std::string select = "SELECT entry FROM " + listTable(list) + " ORDER BY id";
        if ((rc = query(select.c_str(), rows)) != SQLITE_OK) return failure(db, rc);
        int count = 0;
        std::string why;
        // `why` is tested first, so no further row is read once a limit is passed. rc is then
        // still SQLITE_ROW, which is why the check after the loop looks at rc only when `why` is
        // empty.
        while (why.empty() && (rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
            // Exactly kLongestList entries are accepted; the next one refuses the whole list
            // instead of cutting it.
            if (++count > kLongestList) why = "holds more than " + std::to_string(kLongestList) + " entries";
            else if (static_cast<std::size_t>(sqlite3_column_bytes(rows.stmt, 0)) > kLongestListEntry)
                why = "holds an entry longer than " + std::to_string(kLongestListEntry) + " bytes";
            else out.appendTo({list, columnText(rows.stmt, 0), kLongestList});
        }
        if (why.empty() && rc != SQLITE_DONE) return failure(db, rc);
        if (!why.empty()) {
            // Entries appended before the limit was hit are taken out again, so a refused list is
            // not left half loaded.
            out.clearList(list);
            refuse(why);
        }
    }
    return usable;
}

namespace {

// A private folder of our own under the temporary folder, removed with it.
class PrivateFolder {
public:
    PrivateFolder() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "styleduel-prefs-XXXXXX").string();
        // mkdtemp() replaces the X's in place and creates the folder for this user alone. On
        // failure path_ stays empty, which is how the caller notices.
        if (!ec && mkdtemp(pattern.data())) path_ = pattern;
    }
    ~PrivateFolder() {
        std::error_code ec;
        // The error_code overload reports failure without throwing a filesystem error out of the
        // destructor.
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

// Needs both the database and its "-wal" file: if either cannot be copied, the result is
// Unreadable. The log's index is not copied, since SQLite rebuilds it from the log. `folder` is a
// local here, so the copy lasts until inspect() has returned.
Inspection inspectThroughCopy(const fs::path& path, MemoryPrefs& out) {
    PrivateFolder folder;
    if (folder.path().empty())
        return {Inspection::Kind::Unreadable,
                "no private folder to read a copy in: " + std::string(std::strerror(errno))};
    const fs::path copy = folder.path() / "prefs.db";
    for (std::string_view suffix : {std::string_view(), std::string_view("-wal")}) {
        std::error_code ec;
        const fs::path from = withSuffix(path, suffix);
        // file_size() returns the largest possible value on error, so `!ec` must come after the
        // call, in this order. A missing file then goes on to copy_file(), whose error gives the
        // reason.
        if (fs::file_size(from, ec) > kLargestStore && !ec)
            return {Inspection::Kind::Unreadable, shown(from) + " is too large to copy"};
        if (!fs::copy_file(from, withSuffix(copy, suffix), ec) || ec)
            return {Inspection::Kind::Unreadable, "a copy of " + shown(from) + " cannot be made: " + ec.message()};
    }
    return inspect(copy, ReadMode::PrivateCopy, out);
}

}  // namespace engine::sqlite_store
