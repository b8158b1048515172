// The theme screen: the list scrolling itself into view, theme taps, and
// the lock after a theme tap.
#include <gtest/gtest.h>

#include <functional>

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
    // A null theme marks a sprite that must name none: the suffix alone, the suffix missing, a
    // small first letter, an unknown theme, and no name at all.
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
            // value_or turns a missing result into an ordinary mismatch in the report, where
            // reading an empty optional would throw.
            EXPECT_EQ(found.value_or("none"), theme) << sprite;
        } else {
            EXPECT_FALSE(found) << sprite;
        }
    }
}

// Position 0 is the bottom of the list and 1 the top. The list is still below 0.1 at 0.56 s and
// must stand at exactly 1 by 1.36 s.
TEST_F(ThemeScreen, TheListStartsAtTheBottomAndScrollsToTheTopWithinAFewFrames) {
    open("LevelSelection", 0.56);
    EXPECT_LT(list().verticalNormalizedPosition(), 0.1f);
    run(0.8);
    EXPECT_EQ(list().verticalNormalizedPosition(), 1.0f);
}

TEST_F(ThemeScreen, AfterAThemeTapNothingElseInTheListAnswers) {
    open("LevelSelection", 2);
    // Each step down gets 1.5 s to finish its scroll, so that the next tap, and in the end the one
    // on CasualTheme, meets a list at rest.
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
        // Press and release go in without a step between them. tap would spend two steps on each
        // button, and eight steps at 60 a second are 0.13 s, past the moment the screen leaves.
        e().input().pointerDown(*centre);
        e().input().pointerUp(*centre);
    }
    e().step(kFixedStep);
    // A drag on the list: the scroll view is off, so its content stays.
    const Vec3 content = require("ThemeList").localPosition();
    // The drag calls the scroll view directly, so this checks the list's own switch and not just
    // that pointer input is ignored.
    list().beginDrag();
    list().dragBy({0, -300}, 1.0f / 60);
    list().endDrag();
    e().step(kFixedStep);
    EXPECT_EQ(require("ThemeList").localPosition().y, content.y);
    EXPECT_EQ(GameManager::Instance().Theme_Selection, "Casual");
    EXPECT_EQ(list().verticalNormalizedPosition(), at);
    EXPECT_FALSE(list().enabled());
    // SceneChange holds the destination, VS_Scene, while the scene that opens first is Loading.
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

// The list under a finger: a press on a theme picks that theme, however the
// automatic scroll stood when it came, and a touched list is left where the
// player put it, also when the flash deal goes away.
struct TouchedList : ThemeScreen {
    // Presses at the middle of the list and says which theme is under it.
    std::string pressMiddle() {
        auto centre = screenCentre(e(), require("Panel"));
        EXPECT_TRUE(centre);
        // The hit is read before the press, so the answer is what the player saw under the finger.
        // The pointer stays down on return, and the caller ends the press with release.
        Hit hit = e().input().hitTest(*centre);
        EXPECT_TRUE(hit.button);
        // EXPECT lets the function go on after a failure, so a missing button, image or sprite
        // gives an empty name and no null is followed.
        const Image* image = hit.button ? hit.button->object().getComponent<Image>() : nullptr;
        e().input().pointerDown(*centre);
        e().step(kFixedStep);
        return image && image->sprite ? image->sprite->name : "";
    }
    void release() {
        auto centre = screenCentre(e(), require("Panel"));
        e().input().pointerUp(*centre);
        e().step(kFixedStep);
    }
    void closeTheDeal() {
        // The deal needs one finished contest, and the count is stored before the scene opens so
        // that the screen finds it.
        e().prefs().setInt("ContestsFinished", 1);
        open("LevelSelection", 2.2);
        ASSERT_TRUE(e().find("CrossBtn"));
        tap("CrossBtn");
        run(0.4);
        ASSERT_FALSE(e().find("DimScreen"));
    }
};

TEST_F(TouchedList, APressPicksTheThemeUnderItAndTheListHoldsStill) {
    // Each arrange brings the list to a different moment, and the same press then follows for all
    // of them.
    struct Case {
        const char* name;
        std::function<void(TouchedList&)> arrange;
    };
    const Case cases[] = {
        {"during the scroll into view", [](TouchedList& f) { f.open("LevelSelection", 0.75); }},
        {"just after the flash deal closed", [](TouchedList& f) { f.closeTheDeal(); }},
        {"a while after the flash deal closed", [](TouchedList& f) {
             f.closeTheDeal();
             f.run(0.3);
         }},
    };
    for (const Case& c : cases) {
        restart();
        c.arrange(*this);
        const float before = list().verticalNormalizedPosition();
        const std::string sprite = pressMiddle();
        // Forty frames are about 0.67 s. In the first case the press comes at 0.75 s and is held
        // until about 1.42 s, past the time by which an untouched list has reached the top, so a
        // scroll that went on under the finger would show.
        for (int i = 0; i < 40; ++i) {
            e().step(kFixedStep);
            ASSERT_EQ(list().verticalNormalizedPosition(), before) << c.name << ", frame " << i << " of the press";
        }
        release();
        // The theme is the sprite's name without its suffix: Casual with Theme added must equal
        // CasualTheme.
        EXPECT_EQ(GameManager::Instance().Theme_Selection + "Theme", sprite) << c.name;
    }
}

TEST_F(TouchedList, ADraggedListStaysWhereThePlayerLeftItAfterTheFlashDeal) {
    e().prefs().setInt("ContestsFinished", 1);
    open("LevelSelection", 1.35);
    ASSERT_EQ(list().verticalNormalizedPosition(), 1.0f) << "scrolled into view";
    auto centre = screenCentre(e(), require("Panel"));
    ASSERT_TRUE(centre);
    e().input().pointerDown(*centre);
    e().step(kFixedStep);
    // The finger climbs 40 pixels a frame to 320 in all, which takes the list down from 1. The
    // release comes at the same 320, so letting go adds no movement of its own.
    for (int i = 1; i <= 8; ++i) {
        e().input().pointerMove(*centre + Vec2{0, 40.0f * i});
        e().step(kFixedStep);
    }
    e().input().pointerUp(*centre + Vec2{0, 320});
    // The press, the eight moves and this wait bring the visit to about 2.3 s, when the deal is on
    // screen.
    run(0.8);
    ASSERT_TRUE(e().find("CrossBtn")) << "the deal shows";
    const float left = list().verticalNormalizedPosition();
    ASSERT_LT(left, 0.9f) << "the drag moved the list";
    tap("CrossBtn");
    for (int i = 0; i < 120; ++i) {
        // A jump back to the top would end at 1, at least 0.1 away from a position below 0.9, so
        // the 0.05 allowed for the glide cannot hide it.
        e().step(kFixedStep);
        // Only what is left of the drag's glide may still move it.
        ASSERT_NEAR(list().verticalNormalizedPosition(), left, 0.05f) << "frame " << i << " after the deal";
    }
}

}  // namespace
