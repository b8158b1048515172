#pragma once
// Parts of a scene file that the game fills in from its own data, so that a
// fact kept elsewhere (a wardrobe's items, prices and locks) is not copied
// into the file. A source is registered under a name; the file asks for it
// with "from": "name:key" (see scene_loader.h) and gets the JSON the source
// gives for that key. The platform knows sources only by name.
//
//   REGISTER_SCENE_SOURCE(wardrobe, [](engine::Engine& e, std::string_view key) { ... return json; });
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

// Gives the JSON for a key; throws DataError for a key it does not know.
using SceneSource = std::function<nlohmann::json(Engine& engine, std::string_view key)>;

class SceneSources {
public:
    static SceneSources& global();
    void add(std::string name, SceneSource source);
    const SceneSource* find(std::string_view name) const;

private:
    std::map<std::string, SceneSource, std::less<>> byName_;
};

}  // namespace engine

#define REGISTER_SCENE_SOURCE(Name, ...)                                  \
    namespace {                                                           \
    [[maybe_unused]] const bool kSceneSource_##Name =                     \
        (::engine::SceneSources::global().add(#Name, __VA_ARGS__), true); \
    }
