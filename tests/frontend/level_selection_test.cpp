// The theme screen: the list scrolling itself into view, theme taps, and
// the lock after a theme tap.
#include <gtest/gtest.h>

#include "frontend/level_selection_script.h"
#include "frontend_fixture.h"
#include "engine/graphics.h"
#include "engine/layout_math.h"
#include "engine/widgets.h"
#include "state/game_manager.h"
#include "state/wardrobe_catalogue.h"

using namespace engine;
using namespace frontend_testing;

namespace {

struct ThemeScreen : FrontendFixture, ::testing::Test {
    ScrollView& list() { return require("Panel").component<ScrollView>(); }
};

TEST_F(ThemeScreen, TheButtonSpriteNamesTheTheme) {
    const std::pair<const char*, const char*> cases[] = {
        {"WeddingTheme", "Wedding"},
        {"BeachTheme", "Beach"},
        {"EgyptTheme", "Egypt"},
        {"PromTheme", "Prom"},
        {"HalloweenTheme", "Halloween"},
        {"OfficeTheme", "Office"},
        {"CasualTheme", "Casual"},
        {"Theme", nullptr},
        {"Casual", nullptr},
        {"casualTheme", nullptr},
        {"DiscoTheme", nullptr},
        {"", nullptr},
    };
    for (auto [sprite, theme] : cases) {
        auto found = LevelSelection_Script::themeOfButtonSprite(WardrobeCatalogue::of(e()), sprite);
        if (theme) {
            EXPECT_EQ(found.value_or("none"), theme) << sprite;
        } else {
            EXPECT_FALSE(found) << sprite;
        }
    }
}

TEST_F(ThemeScreen, TheListStartsAtTheBottomAndScrollsToTheTopWithinAFewFrames) {
    open("LevelSelection", 0.56);
    EXPECT_LT(list().verticalNormalizedPosition(), 0.1f);
    run(0.8);
    EXPECT_EQ(list().verticalNormalizedPosition(), 1.0f);
}

TEST_F(ThemeScreen, AfterAThemeTapNothingElseInTheListAnswers) {
    open("LevelSelection", 2);
    tap("BtnDown");
    run(1.5);
    tap("BtnDown");
    run(1.5);
    tap("BtnDown");
    run(1.5);
    tap("CasualTheme");
    EXPECT_EQ(GameManager::Instance().Theme_Selection, "Casual");
    EXPECT_EQ(GameManager::Instance().SceneChange, "VS_Scene");
    const float at = list().verticalNormalizedPosition();
    // All within the 0.1 s before the screen leaves.
    for (const char* other : {"OfficeTheme", "HalloweenTheme", "BtnUp", "BtnDown"}) {
        auto centre = screenCentre(e(), require(other));
        ASSERT_TRUE(centre) << other;
        e().input().pointerDown(*centre);
        e().input().pointerUp(*centre);
    }
    e().step(kFixedStep);
    // A drag on the list: the scroll view is off, so its content stays.
    const Vec3 content = require("ThemeList").localPosition();
    list().beginDrag();
    list().dragBy({0, -300}, 1.0f / 60);
    list().endDrag();
    e().step(kFixedStep);
    EXPECT_EQ(require("ThemeList").localPosition().y, content.y);
    EXPECT_EQ(GameManager::Instance().Theme_Selection, "Casual");
    EXPECT_EQ(list().verticalNormalizedPosition(), at);
    EXPECT_FALSE(list().enabled());
    run(0.12);
    EXPECT_EQ(e().scenes().current(), "Loading");
}

TEST_F(ThemeScreen, HomeGoesThroughTheHubToTheMenu) {
    open("LevelSelection", 1);
    tap("Home");
    EXPECT_EQ(GameManager::Instance().SceneChange, "Home");
    run(0.35);
    EXPECT_EQ(e().scenes().current(), "Loading");
}

}  // namespace
