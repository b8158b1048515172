/*
 * Keeps track of the current scene and swaps in another, by name or by index in the build order. A
 * request only records a name; performPending, run once the frame's work is over, does the load
 * through loadNow. That builds the new objects completely from cached JSON before the old ones are
 * destroyed, so a load refused with a DataError leaves the current scene as it was.
 */
#include "engine/scene_manager.h"

#include "engine/data_json.h"
#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/log.h"
#include "engine/page_files.h"
#include "engine/scene_loader.h"
#include "engine/screen_notice.h"

namespace engine {

void SceneManager::readBuildOrder() {
    auto file = engine_.config().assetsDir / "scenes" / "build.json";
    try {
        auto doc = readDataJsonFile(file);
        if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
            throw DataError(file.generic_string() + ": expected {\"scenes\": [names in build order]}");
        buildOrder_.clear();
        for (auto& s : doc["scenes"]) {
            if (!s.is_string()) throw DataError(file.generic_string() + ": scenes: every entry must be a name");
            buildOrder_.push_back(s.get<std::string>());
        }
    } catch (const DataError& e) {
        Log::write(std::string("scenes: ") + printable(e.what()));
        // Drops names read before the bad entry: ["A", 3] leaves an empty order, not one holding
        // A, and loadByIndex then refuses every index.
        buildOrder_.clear();
    }
}

std::filesystem::path SceneManager::fileFor(const std::string& name) const {
    return engine_.config().assetsDir / "scenes" / (name + ".json");
}

// Takes the first match if a name is listed twice, and gives -1 when the current scene is not in
// the build order.
int SceneManager::currentIndex() const {
    for (size_t i = 0; i < buildOrder_.size(); ++i)
        if (buildOrder_[i] == current_) return static_cast<int>(i);
    return -1;
}

void SceneManager::load(const std::string& name) {
    pending_ = name;
    asyncDelayFrames_ = 0;
}

void SceneManager::loadByIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= buildOrder_.size()) {
        Log::write("scenes: no scene at build index " + std::to_string(index));
        return;
    }
    load(buildOrder_[index]);
}

void SceneManager::loadByIndexAsync(int index) {
    loadByIndex(index);
    // Must follow loadByIndex, since load sets the delay back to 0. With 1, the next
    // performPending only counts down and the one after it loads.
    if (pending_) asyncDelayFrames_ = 1;
}

void SceneManager::performPending() {
    if (!pending_) return;
    if (asyncDelayFrames_ > 0) {
        --asyncDelayFrames_;
        return;
    }
    // In the page a screen whose files are still arriving waits for them,
    // the screen before it staying on.
    if (!sceneFilesReady(*pending_)) return;
    std::string name = *pending_;
    // Cleared before loading, so a load requested by waking objects or listeners is kept for a
    // later call, and a failed one is not retried.
    pending_.reset();
    if (loadNow(name)) return;
    // A person playing keeps the screen they are on; any other run ends, so
    // the fault cannot go unnoticed.
    if (engine_.config().settings.count(kPersonAtWindowSetting)) showScreenNotice(engine_, kCannotOpenScreen);
    else engine_.requestQuit(2);
}

std::shared_ptr<const nlohmann::json> SceneManager::parsed(const std::filesystem::path& file) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    const auto size = ec ? 0 : std::filesystem::file_size(file, ec);
    const std::string key = file.generic_string();
    if (!ec)
        if (auto it = parsed_.find(key);
            it != parsed_.end() && it->second.written == written && it->second.size == size)
            return it->second.doc;
    // The time and size were taken before this read, so a write in between makes the next call
    // read again.
    auto doc = std::make_shared<const nlohmann::json>(readDataJsonFile(file));
    if (!ec) parsed_[key] = {written, size, doc};
    return doc;
}

bool SceneManager::loadNow(const std::string& name) {
    LoadedScene scene;
    engine_.beginLoading();
    try {
        if (name.empty() || name.find('/') != std::string::npos || name.find('.') != std::string::npos)
            throw DataError("scenes: '" + name + "' is not a scene name");
        const std::filesystem::path file = fileFor(name);
        scene = buildScene(engine_, file.generic_string(), *parsed(file), [this](const std::string& part) {
            return findPartIn(engine_.config().assetsDir / "parts", part,
                              [this](const std::filesystem::path& f) { return parsed(f); });
        });
    } catch (const DataError& e) {
        // The half-built objects were freed unwoken; the current scene stays.
        engine_.discardLoading();
        Log::write(std::string("scene load failed: ") + printable(e.what()));
        return false;
    }
    engine_.commitLoading();
    engine_.destroySceneRoots();
    // Plain pointers, because the move below empties scene.roots. Waking waits until every new
    // root is in the engine and current_ names the new scene.
    std::vector<SceneObject*> added;
    for (auto& r : scene.roots) {
        added.push_back(r.get());
        engine_.mutableRoots().push_back(std::move(r));
    }
    current_ = name;
    ++loads_;
    Log::write("scene: " + name);
    for (auto* r : added) engine_.wakeSubtree(*r);
    for (auto& l : listeners_) l(name);
    return true;
}

}  // namespace engine
