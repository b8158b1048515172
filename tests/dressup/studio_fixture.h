#pragma once
// The real versus intro and dress-up scene on a headless engine, opened the
// way a contest opens them, with taps through the real input path.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "dressup/dressup_script.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "state/game_manager.h"
#include "support/lookups.h"
#include "support/test_engine.h"

namespace studio_test {

constexpr double kFixedStep = engine::kFixedStep;

struct Studio : ::testing::Test {
    std::unique_ptr<testing_support::TestEngine> t;
    std::filesystem::path assets = testing_support::sourceAssets();  // what SetUp's engine reads
    double openedAt = 0;                                             // game time of the studio's first frame

    void SetUp() override;
    engine::Engine& e() { return **t; }

    // Theme_Selection = theme, then the versus intro, until the studio's first frame.
    void openThroughIntro(const std::string& theme);
    // Opens a contest and lets the set-up finish, so the studio takes taps.
    void openStudio(const std::string& theme);
    double sinceOpened() const { return t->engine->clock().now - openedAt; }

    // Taps NAME at its screen centre; fails the test when the tap would land
    // on something else or on nothing tappable.
    void tap(const std::string& name);
    // Scrolls the button's list so that the button is in view, then taps it.
    void tapInStrip(const std::string& button);
    void scrollIntoView(const std::string& button);
    // Opens a category's strip by its icon, switching to makeup mode first
    // for a makeup icon, and lets the strip's hint run.
    void openCategory(const std::string& icon, bool makeup);
    // Steps frames until `holds` is true; returns the time since the studio
    // opened, or a negative number after `limit` seconds.
    double timeUntil(const std::function<bool()>& holds, double limit = 10, double step = kFixedStep);

    engine::SceneObject& object(const std::string& name) { return e().require(name); }
    DressUp_Script& studio() { return testing_support::instanceOf<DressUp_Script>(e()); }
    engine::SpriteRenderer& renderer(const std::string& name) {
        return object(name).component<engine::SpriteRenderer>();
    }
    std::string spriteName(const std::string& name);
    float previewAlpha() { return object("PreviewBtn").component<engine::Image>().color().a; }
    GameManager& record() { return GameManager::Instance(); }
};

// One frame at the fixed step, as a tolerance for "at about t seconds".
constexpr double kFrame = engine::kFixedStep;

}  // namespace studio_test
