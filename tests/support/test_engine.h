#pragma once
// A headless engine for tests: silent audio, in-memory prefs, the source
// tree's assets and the build's art pack, and helpers to advance time.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace testing_support {

std::filesystem::path sourceAssets();
// A settings file as the game ships it ("wardrobe.json").
inline std::filesystem::path shippedConfig(const char* file) { return sourceAssets() / "config" / file; }
std::filesystem::path buildArt();

struct TestEngine {
    explicit TestEngine(std::filesystem::path assets = sourceAssets(), uint64_t seed = 1);
    engine::Engine& operator*() { return *engine; }
    engine::Engine* operator->() { return engine.get(); }
    // Advances game time frame by frame at the fixed 1/60 s step (frames
    // under a full-screen ad, where game time stands still, do not count).
    void run(double seconds);
    // Runs that many frames, whatever covers the game.
    void frames(int count);
    std::unique_ptr<engine::Engine> engine;
};

// Lets `seconds` of game time pass, however long a full-screen ad holds it
// (but for one that is never closed: then after 300 s).
void runGameTime(engine::Engine& e, double seconds);

// Writes a scene file named NAME.json into DIR/scenes and returns DIR.
std::filesystem::path writeScene(const TempDir& dir, const std::string& name, const std::string& json);

}  // namespace testing_support
