#pragma once
// Reading a data file shipped beside the game (the wardrobe catalogue and
// the like) as strictly as anything from outside: its size and nesting are
// bounded before a tree is built, a key written twice in one object is
// refused (JSON would silently keep the last one), and every refusal is a
// DataError naming the file and the JSON path ("file: $.themes[2].name: ...").
//
// `DataObject` then reads one object key by key: an unknown key, a missing
// one or a value of the wrong type or range is refused with its path.
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct DataFileLimits {
    std::size_t maxBytes = 1 << 20;
    int maxDepth = 16;
};

nlohmann::json readDataFile(const std::filesystem::path& file, DataFileLimits limits = {});
// As readDataFile, from text already in memory; `file` names it in errors.
nlohmann::json parseDataText(std::string_view text, const std::string& file, DataFileLimits limits = {});

class DataObject {
public:
    // Refuses anything but an object with only `allowed` keys, all of `required` among them.
    DataObject(const nlohmann::json& value, std::string file, std::string path,
               std::initializer_list<std::string_view> required, std::initializer_list<std::string_view> optional = {});

    bool has(std::string_view key) const { return value_.contains(key); }
    const nlohmann::json& at(std::string_view key) const;
    // The path of a key, the key made safe to log (it may come from the file).
    std::string pathOf(std::string_view key) const;
    const std::string& file() const { return file_; }

    std::string text(std::string_view key) const;  // a non-empty string
    int whole(std::string_view key, int min, int max) const;
    std::vector<int> wholeList(std::string_view key, int min, int max) const;
    DataObject object(std::string_view key, std::initializer_list<std::string_view> required,
                      std::initializer_list<std::string_view> optional = {}) const;

    [[noreturn]] void fail(const std::string& path, const std::string& message) const;

private:
    const nlohmann::json& value_;
    std::string file_;
    std::string path_;
};

// A whole number in [min, max] at `path`, refusing fractions and strings.
int wholeNumber(const nlohmann::json& value, int min, int max, const std::string& file, const std::string& path);

}  // namespace engine
