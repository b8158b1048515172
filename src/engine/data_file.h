#pragma once
// Reading one object of a data file key by key (the file itself is read by
// readDataJsonFile in engine/data_json.h): an unknown key, a missing one or
// a value of the wrong type or range is refused with a DataError naming the
// file and the JSON path ("file: $.themes[2].name: ...").
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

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
