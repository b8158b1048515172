/*
 * Keeps sources by name in one table built on first use, so static initialisers can register; a
 * repeated name replaces the earlier source.
 */
#include "engine/scene_sources.h"

namespace engine {

SceneSources& SceneSources::global() {
    static SceneSources sources;
    return sources;
}

void SceneSources::add(std::string name, SceneSource source) { byName_[std::move(name)] = std::move(source); }

const SceneSource* SceneSources::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

}  // namespace engine
