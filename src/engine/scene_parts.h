#pragma once
// Parts: a piece of scene kept in a file of its own (assets/parts/NAME.json)
// and used by any scene file, so a panel that several screens show is written
// once. The loader replaces every use by the part's objects before it builds
// anything (the format is documented in scene_loader.h).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr int kDeepestPartNesting = 8;
// The key an object made from a part carries: { "file": label, "place": path }
// of where the part writes it, for the loader's refusals. No file may write it.
inline constexpr const char* kPartOriginKey = "$part";

// A part's parsed file and the label that names it in errors; no doc when
// there is no such part.
struct PartFile {
    std::string label;
    std::shared_ptr<const nlohmann::json> doc;
};
// Finds a part by name. Throws DataError for a file that is there but cannot be used.
using PartFinder = std::function<PartFile(const std::string& name)>;
using DataFileReader = std::function<std::shared_ptr<const nlohmann::json>(const std::filesystem::path&)>;

// The part NAME in `folder`, read with `read`: only a plain file of a plain
// name (letters, digits, '_' and '-') is taken, never a link or a pipe.
PartFile findPartIn(const std::filesystem::path& folder, const std::string& name, const DataFileReader& read);

// The scene document `doc` (of the file `label`) with every part use replaced
// by the part's objects and the parts' templates added to its own. Throws
// DataError naming the file and the place.
nlohmann::json expandParts(const nlohmann::json& doc, const std::string& label, const PartFinder& find);

}  // namespace engine
