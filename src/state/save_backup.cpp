/*
 * Carries the save between the preferences, a Save in memory and a JSON backup file. of collects
 * the values and the lookbook, write wraps them with a format, a version and a checksum, and read
 * undoes that, refusing the text at the first test it fails. restore first keeps a copy of the
 * present save when given a folder, then replaces the preferences in one update. Reading and
 * writing go through file descriptors, so the file that was tested or created is the one used.
 */
#include "state/save_backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/data_json.h"
#include "engine/errors.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/user_files.h"
#include "state/lookbook.h"
#include "state/stored_key_ranges.h"
#include "state/stored_keys.h"
#include "state/wardrobe_catalogue.h"

namespace SaveBackup {
namespace {

using nlohmann::json;

constexpr std::size_t kLongestText = 64;

std::string named(std::string_view key) { return "'" + engine::printable(key, kLongestText) + "'"; }

// Unsigned char keeps bytes above 127 from being sign-extended, which would change the hash of
// non-ASCII text. As FNV-1a asks, the xor comes before the multiplication and the product wraps
// modulo 2^64.
std::uint64_t fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Padded with zeros to a fixed 16 digits, so 255 gives 00000000000000ff; the 17th char is the
// terminator.
std::string hex64(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

json contentOf(const Save& save) {
    json values = json::object();
    for (const auto& [key, value] : save.values) {
        if (const int* number = std::get_if<int>(&value)) values[key] = *number;
        else values[key] = std::get<std::string>(value);
    }
    return json{{"values", values}, {"lookbook", save.lookbook}};
}

// The checksum covers the content as written compactly with its keys in
// order, so any tool that can write JSON that way can check it.
std::string checksumOf(const json& content) {
    return hex64(fnv1a64(content.dump(-1, ' ', false, json::error_handler_t::strict)));
}

// Returns an empty string on success, otherwise the reason. save is filled along the way, so after
// a refusal it can hold part of the content; read clears it then.
std::string fromContent(const json& content, Save& save) {
    if (!content.is_object() || content.size() != 2 || !content.contains("values") || !content.contains("lookbook"))
        return "the save holds other members than \"values\" and \"lookbook\"";
    const json& values = content["values"];
    if (!values.is_object()) return "\"values\" is no object";
    for (const auto& [key, value] : values.items()) {
        if (value.is_number_integer()) {
            const auto number = value.get<long long>();
            if (number < INT_MIN || number > INT_MAX) return "the value of " + named(key) + " is out of range";
            save.values.emplace(key, static_cast<int>(number));
        } else if (value.is_string()) {
            save.values.emplace(key, value.get<std::string>());
        } else {
            return "the value of " + named(key) + " is neither a whole number nor a text";
        }
    }
    const json& lookbook = content["lookbook"];
    if (!lookbook.is_array()) return "\"lookbook\" is no list";
    for (const json& entry : lookbook) {
        if (!entry.is_string()) return "a lookbook entry is no text";
        save.lookbook.push_back(entry.get<std::string>());
    }
    return {};
}

}  // namespace

Save of(const engine::Prefs& prefs) {
    Save save;
    // The empty prefix matches each key. Keys with the list schema prefix are skipped; the
    // lookbook is taken through prefs.list instead.
    for (const std::string& key : prefs.keysStartingWith({})) {
        if (key.starts_with(engine::kListSchemaPrefix)) continue;
        const engine::PrefValue value = prefs.lookup(key);
        if (const int* number = std::get_if<int>(&value)) save.values.emplace(key, *number);
        else if (const std::string* text = std::get_if<std::string>(&value)) save.values.emplace(key, *text);
    }
    save.lookbook = prefs.list(Lookbook::kList);
    return save;
}

std::string write(const Save& save) {
    const json content = contentOf(save);
    // The checksum is taken from the tree, not from the indented text written below, and read
    // parses the file before it computes its own. Re-indenting a backup therefore does not upset
    // it.
    const json file{{"format", kFormat}, {"version", kVersion}, {"save", content}, {"checksum", checksumOf(content)}};
    return file.dump(1, ' ', false, json::error_handler_t::strict) + "\n";
}

// Returns the first reason found, empty when there is none. The message numbers lookbook entries
// from 1, so index 0 is reported as entry 1.
std::string check(const Save& save, const WardrobeCatalogue& catalogue) {
    for (const auto& [key, value] : save.values) {
        const int* number = std::get_if<int>(&value);
        std::string why = number ? StoredKeys::checkNumber(key, *number, catalogue)
                                 : StoredKeys::checkText(key, std::get<std::string>(value), catalogue);
        if (!why.empty()) return why;
    }
    if (save.lookbook.size() > static_cast<std::size_t>(Lookbook::kKept))
        return "the lookbook holds more than " + std::to_string(Lookbook::kKept) + " looks";
    for (std::size_t i = 0; i < save.lookbook.size(); ++i)
        if (!Lookbook::decode(save.lookbook[i])) return "lookbook entry " + std::to_string(i + 1) + " is no look";
    return {};
}

Reading read(std::string_view text, const WardrobeCatalogue& catalogue) {
    Reading reading;
    // Drops whatever fromContent already stored, so a Reading with an error carries no partial
    // save.
    auto refuse = [&](std::string why) {
        reading.save = {};
        reading.error = "not a backup that can be restored: " + why;
        return reading;
    };
    if (text.size() > kLargestFile) return refuse("larger than 8 MiB");
    json file;
    try {
        file = engine::parseDataJson(text, "backup", kDeepestNesting);
    } catch (const std::exception& e) {
        return refuse(engine::printable(e.what()));
    }
    if (!file.is_object() || !file.contains("format") || file["format"] != kFormat)
        return refuse("no save of this game");
    if (!file.contains("version") || !file["version"].is_number_integer() || file["version"].get<long long>() < 1)
        return refuse("its version is missing or wrong");
    // Comes before the layout test: a later version may have other members, and the player should
    // then be told to update, not that the layout is wrong.
    if (file["version"].get<long long>() > kVersion)
        return refuse("made by a later version of the game (backup version " +
                      std::to_string(file["version"].get<long long>()) + "); update the game to restore it");
    if (file.size() != 4 || !file.contains("save") || !file.contains("checksum") || !file["checksum"].is_string())
        return refuse("its layout is not that of a backup");
    // Compared before the content is taken apart, so damage is reported as such. checksumOf dumps
    // strictly and throws on text that is not UTF-8, hence the catch.
    try {
        if (file["checksum"].get<std::string>() != checksumOf(file["save"]))
            return refuse("the checksum does not match (the file was changed or damaged)");
    } catch (const std::exception&) {
        return refuse("a text in it is not UTF-8");
    }
    if (std::string why = fromContent(file["save"], reading.save); !why.empty()) return refuse(why);
    if (std::string why = check(reading.save, catalogue); !why.empty()) return refuse(why);
    return reading;
}

// why must not be null. tooLarge may be; it is set to true but not reset, so the caller has to
// start it at false.
std::optional<std::string> readPlainFile(const std::filesystem::path& file, std::uintmax_t largest, std::string* why,
                                         bool* tooLarge) {
    // O_NOFOLLOW makes a symbolic link fail to open, and O_NONBLOCK keeps a FIFO without a writer
    // from hanging the open. Type and size are then taken from the descriptor, so they belong to
    // the very file that is read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *why = fd < 0 ? std::strerror(errno) : "not a plain file";
        if (fd >= 0) ::close(fd);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > largest) {
        ::close(fd);
        *why = "larger than " + std::to_string(largest >> 10) + " KiB";
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    // A read may return fewer bytes than asked for, so the loop goes on from where the last one
    // ended. The resize after it drops the zero bytes that were not filled.
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(got);
    return text;
}

Reading readFile(const std::filesystem::path& file, const WardrobeCatalogue& catalogue) {
    Reading reading;
    std::string why;
    bool tooLarge = false;
    const auto text = readPlainFile(file, kLargestFile, &why, &tooLarge);
    // Gives the same words as read does for an oversized text, in place of the KiB message in why.
    if (tooLarge) {
        reading.error = "not a backup that can be restored: larger than 8 MiB";
        return reading;
    }
    if (!text) {
        reading.error = "cannot read the backup " + engine::printable(file.string()) + " (" + why + ")";
        return reading;
    }
    return read(*text, catalogue);
}

Summary summarize(const engine::Prefs& prefs, const Save& next, const WardrobeCatalogue& catalogue) {
    auto owned = [&](const Save& save) {
        int items = 0;
        // Value(1) holds an int, so a flag stored as the text "1" or as the number 0 is not
        // counted.
        for (const auto& [key, value] : save.values)
            if (StoredKeys::isItemFlag(key, catalogue) && value == Value(1)) ++items;
        return items;
    };
    auto amount = [](const Save& save, std::string_view key) {
        auto it = save.values.find(key);
        const int* number = it == save.values.end() ? nullptr : std::get_if<int>(&it->second);
        return number ? *number : 0;
    };
    const Save now = of(prefs);
    return {amount(now, StoredKeys::CoinsTotal),
            amount(next, StoredKeys::CoinsTotal),
            amount(now, StoredKeys::DiamondsTotal),
            amount(next, StoredKeys::DiamondsTotal),
            owned(now),
            owned(next)};
}

bool writeExclusive(const std::filesystem::path& file, std::string_view text, std::string* error, bool* exists) {
    // O_EXCL fails on a name already taken, so an existing file is not overwritten. exists is set
    // straight after the open, before another call can change errno.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (exists) *exists = fd < 0 && errno == EEXIST;
    if (fd < 0) {
        *error = "cannot write the backup " + engine::printable(file.string()) + " (" + std::strerror(errno) + ")";
        return false;
    }
    std::size_t put = 0;
    while (put < text.size()) {
        const ssize_t n = ::write(fd, text.data() + put, text.size() - put);
        if (n <= 0) break;
        put += static_cast<std::size_t>(n);
    }
    // fsync runs only once all bytes are written, and its failure counts as a file not written.
    // The removal below touches a file this call created itself, since a taken name has already
    // returned.
    const bool whole = put == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!whole) {
        std::filesystem::remove(file);
        *error = "the backup " + engine::printable(file.string()) + " could not be written whole";
    }
    return whole;
}

std::filesystem::path writeNewFile(const std::filesystem::path& folder, std::string_view date, std::string_view text,
                                   std::string* error) {
    const engine::NewFile saved = engine::saveUnderFreeName(
        folder, "styleduel-backup-" + std::string(date), ".json",
        [&](const std::filesystem::path& part, std::string& why) { return writeExclusive(part, text, &why); });
    if (saved.file.empty()) *error = saved.error;
    return saved.file;
}

// next is written as given, without a call to check, so it should come from read or have passed
// check.
bool restore(engine::Prefs& prefs, const Save& next, const std::filesystem::path& besideFolder, std::string_view date,
             std::string* error) {
    std::string ignored;
    if (!error) error = &ignored;
    // The present save must be kept before anything is replaced; if that fails, the preferences
    // stay as they were. An empty folder skips this copy.
    if (!besideFolder.empty()) {
        std::string why;
        if (writeNewFile(besideFolder, std::string(date) + "-replaced", write(of(prefs)), &why).empty()) {
            *error = "nothing restored: the save it would replace could not be kept (" + why + ")";
            return false;
        }
    }
    // replaceAll has to come before the sets, which supply the new values. Lookbook entries are
    // appended in the save's order, so the newest stays last, as Lookbook::newestFirst expects.
    const bool done = prefs.update([&](engine::PrefsChange& change) {
        change.replaceAll();
        for (const auto& [key, value] : next.values) {
            if (const int* number = std::get_if<int>(&value)) change.set(key, *number);
            else change.set(key, std::get<std::string>(value));
        }
        for (const std::string& entry : next.lookbook) change.append(Lookbook::kList, entry, Lookbook::kKept);
        return true;
    });
    if (!done) *error = "nothing restored: the save could not be written";
    return done;
}

}  // namespace SaveBackup
