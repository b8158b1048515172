#pragma once
// The real scenes on a headless engine whose preferences live in a file, so
// a test can restart the game over the same stored state.
#include <memory>
#include <string>

#include "engine/engine.h"
#include "support/test_engine.h"

namespace frontend_testing {

// The viewport of the nearest scroll view around o, if any.
const engine::SceneObject* scrollViewport(const engine::SceneObject& o);

struct FrontendFixture {
    testing_support::TempDir dir;
    std::unique_ptr<engine::Engine> game;
    uint64_t seed = 1;

    FrontendFixture();
    ~FrontendFixture();
    // A new process over the same stored preferences.
    void restart();
    // Loads the scene and lets `seconds` of game time pass.
    void open(const std::string& scene, double seconds);
    void run(double seconds);
    engine::Engine& e() { return *game; }
    engine::SceneObject& require(const std::string& name) { return game->require(name); }
    // Presses and releases the pointer over the object's screen centre.
    void tap(const std::string& name);
    bool musicPlaying(const std::string& name);
};

}  // namespace frontend_testing
