/*
 * Builds the headless engine the tests share and advances it by fixed steps, counted either as
 * game time or as plain frames.
 */
#include "support/test_engine.h"

#include <fstream>

namespace testing_support {

std::filesystem::path sourceAssets() { return std::filesystem::path(STYLEDUEL_SOURCE_DIR) / "assets"; }
std::filesystem::path buildArt() { return std::filesystem::path(STYLEDUEL_DATA_DIR) / "art"; }

TestEngine::TestEngine(std::filesystem::path assets, uint64_t seed) {
    engine::EngineConfig cfg;
    cfg.assetsDir = std::move(assets);
    cfg.artDir = buildArt();
    cfg.seed = seed;
    engine = std::make_unique<engine::Engine>(cfg);
    engine->scenes().readBuildOrder();
}

void runGameTime(engine::Engine& e, double seconds) {
    // Game time stands still under a full-screen ad; one nobody closes ends the run.
    constexpr int kLongestAdFrames = 300 * 60;
    // Rounds to the nearest frame, so a quotient that floating point leaves just under 42 for 0.7
    // s still gives 42 frames.
    const int count = static_cast<int>(seconds / engine::kFixedStep + 0.5);
    // Paused frames count only towards held, which returns to 0 once game time moves again, so the
    // 18000-frame limit applies to one unbroken pause and not to the sum of several.
    for (int passed = 0, held = 0; passed < count && held < kLongestAdFrames;) {
        e.step(engine::kFixedStep);
        if (e.clock().paused) ++held;
        else ++passed, held = 0;
    }
}

void TestEngine::run(double seconds) { runGameTime(*engine, seconds); }

void TestEngine::frames(int count) {
    for (int i = 0; i < count; ++i) engine->step(engine::kFixedStep);
}

std::filesystem::path writeScene(const TempDir& dir, const std::string& name, const std::string& json) {
    std::filesystem::create_directories(dir.path() / "scenes");
    std::ofstream(dir.path() / "scenes" / (name + ".json")) << json;
    return dir.path();
}

}  // namespace testing_support
