#pragma once
// Reading the JSON of a data file (a scene file, a settings file): its text
// is outside input, so its size and nesting are bounded before any tree is
// built (nlohmann's destructor and dump recurse), and a key written twice in
// one object is refused rather than silently won by the last. Every refusal
// is a DataError of one line naming the file and the place: "file:line:col"
// for syntax, the path of the key ("objects[2].children[0].name") for a
// duplicate.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr int kDeepestDataNesting = 64;
inline constexpr std::size_t kLargestDataFile = 8u << 20;

// The deepest array/object nesting of the text, counted without parsing;
// stops counting once past the limit. Brackets inside strings do not count.
int jsonNestingDepth(std::string_view text, int limit);

// Parses the text of the file named `label`. Throws DataError.
nlohmann::json parseDataJson(std::string_view text, const std::string& label, int maxDepth = kDeepestDataNesting);

// Reads and parses a data file of at most `maxBytes`. Throws DataError.
nlohmann::json readDataJsonFile(const std::filesystem::path& file, std::size_t maxBytes = kLargestDataFile,
                                int maxDepth = kDeepestDataNesting);

}  // namespace engine
