#pragma once
// Scenes by name or build index. A load replaces every object except those
// marked to survive loads; it happens at the end of the frame that asked.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Engine;

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Reads assets/scenes/build.json: the scenes in build order.
    void readBuildOrder();
    void load(const std::string& name);
    void loadByIndex(int index);
    // Loads one frame later, as a background load would finish.
    void loadByIndexAsync(int index);
    // Loads now (start-up and tests). Returns false, with one log line, when
    // the scene file does not validate; the current scene then stays.
    bool loadNow(const std::string& name);

    const std::string& current() const { return current_; }
    int currentIndex() const;
    const std::vector<std::string>& buildOrder() const { return buildOrder_; }
    std::filesystem::path fileFor(const std::string& name) const;
    bool pending() const { return pending_.has_value(); }
    int loadsDone() const { return loads_; }

    // Runs at the end of the frame.
    void performPending();
    void addLoadListener(std::function<void(const std::string&)> listener) {
        listeners_.push_back(std::move(listener));
    }

private:
    // A scene file is read and checked once; one written since is read again.
    struct ParsedFile {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        std::shared_ptr<const nlohmann::json> doc;
    };
    std::shared_ptr<const nlohmann::json> parsed(const std::filesystem::path& file);

    Engine& engine_;
    std::vector<std::string> buildOrder_;
    std::string current_;
    std::optional<std::string> pending_;
    int asyncDelayFrames_ = 0;
    int loads_ = 0;
    std::vector<std::function<void(const std::string&)>> listeners_;
    std::map<std::string, ParsedFile> parsed_;
};

}  // namespace engine
