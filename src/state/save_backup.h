#pragma once
// A backup of the whole save in one file a player can carry to another
// machine: every stored value and the lookbook, with a checksum. Reading one
// checks everything (format, version, checksum, every key and value) before
// anything is changed; restoring replaces the save in one transaction. The
// layout is described in the README ("Backups").
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class WardrobeCatalogue;

namespace engine {
class Prefs;
}

namespace SaveBackup {

inline constexpr std::string_view kFormat = "styleduel-save";
inline constexpr int kVersion = 1;
inline constexpr std::size_t kLargestFile = 8u << 20;
inline constexpr int kDeepestNesting = 4;

using Value = std::variant<int, std::string>;

struct Save {
    std::map<std::string, Value, std::less<>> values;
    std::vector<std::string> lookbook;  // oldest first
    friend bool operator==(const Save&, const Save&) = default;
};

// The save as the store holds it now.
Save of(const engine::Prefs& prefs);

// The file's text (JSON, UTF-8).
std::string write(const Save& save);

// Every key known to the game and every value in its range, or one line
// saying which is not.
std::string check(const Save& save, const WardrobeCatalogue& catalogue);

struct Reading {
    Save save;
    std::string error;  // one line; empty when the file can be restored
};
// Reads and checks the whole text; nothing is trusted before it passes.
Reading read(std::string_view text, const WardrobeCatalogue& catalogue);
// Reads a file of at most kLargestFile bytes; never follows it if it is no
// plain file.
Reading readFile(const std::filesystem::path& file, const WardrobeCatalogue& catalogue);

// What a restore will change, for the player to confirm.
struct Summary {
    int coinsBefore = 0, coinsAfter = 0;
    int diamondsBefore = 0, diamondsAfter = 0;
    int itemsBefore = 0, itemsAfter = 0;  // items bought or unlocked by a video
};
Summary summarize(const engine::Prefs& prefs, const Save& next, const WardrobeCatalogue& catalogue);

// The whole of a plain file of at most `largest` bytes, never through a
// link, a pipe or a device; nothing (with *why) otherwise.
std::optional<std::string> readPlainFile(const std::filesystem::path& file, std::uintmax_t largest, std::string* why,
                                         bool* tooLarge = nullptr);

// Writes the text to file, which must not exist yet (never written over).
bool writeExclusive(const std::filesystem::path& file, std::string_view text, std::string* error,
                    bool* exists = nullptr);

// Writes the text to a new file in folder named for the date
// ("styleduel-backup-2027-01-02.json", then "-2", "-3", ...), never over an
// existing one. Returns the file, or an empty path with *error set.
std::filesystem::path writeNewFile(const std::filesystem::path& folder, std::string_view date, std::string_view text,
                                   std::string* error);

// Replaces the whole save with `next` in one transaction; first the save
// replaced is written as a backup file in `besideFolder` (when not empty),
// and nothing changes if that cannot be done. False with *error set when
// nothing changed.
bool restore(engine::Prefs& prefs, const Save& next, const std::filesystem::path& besideFolder, std::string_view date,
             std::string* error);

}  // namespace SaveBackup
