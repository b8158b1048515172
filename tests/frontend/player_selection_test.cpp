// Player selection: the opponent's icon and name draws, their hand-over
// through GameManager, and when the start button becomes usable.
#include <gtest/gtest.h>

#include <set>

#include "frontend/player_selection_script.h"
#include "frontend_fixture.h"
#include "engine/graphics.h"
#include "engine/widgets.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"
#include "uikit/blink_animation.h"

using namespace engine;
using namespace frontend_testing;

namespace {

struct PlayerSelection : FrontendFixture, ::testing::Test {
    struct Draw {
        int icon, name;
    };
    // Waits 3.6 s, by which time the shuffle is over, and returns the drawn numbers. Both count
    // from 0, as indexes into the script's arrays.
    Draw visit() {
        open("PlayerSelection", 3.6);
        auto* script = e().findInstance<PlayerSelection_Script>();
        EXPECT_NE(script, nullptr);
        return {script->Icon, script->Name_No};
    }
};

TEST_F(PlayerSelection, NeverRepeatsThePreviousIconOrNameAlsoAcrossARestartAndNeverZeroFirst) {
    // Every restart takes the next seed, so the eight installs do not simply replay one another's
    // draws.
    for (int install = 0; install < 8; ++install) {
        std::filesystem::remove(dir / "prefs.db");
        restart();
        Draw last = visit();
        // Nothing is stored yet on a first visit. An unset number reads as 0, and 0 is ruled out
        // here just as a previous draw would be.
        EXPECT_NE(last.icon, 0) << "first visit of install " << install;
        EXPECT_NE(last.name, 0) << "first visit of install " << install;
        for (int visitNo = 1; visitNo < 6; ++visitNo) {
            // Visits 2 and 4 come after a restart, so there the previous draw can only be known
            // from the file; visits 1, 3 and 5 stay in the same engine.
            if (visitNo % 2 == 0) restart();
            Draw next = visit();
            EXPECT_NE(next.icon, last.icon);
            EXPECT_NE(next.name, last.name);
            EXPECT_EQ(e().prefs().getInt(StoredKeys::IconPP), next.icon);
            EXPECT_EQ(e().prefs().getInt(StoredKeys::NamePP), next.name);
            last = next;
        }
    }
}

// Over many draws every opponent of the 23 icons and every one of the 11
// names comes up, and nothing else does.
TEST_F(PlayerSelection, EveryIconAndEveryNameOfTheirRangesIsDrawn) {
    // Sprite names count from 1 and the drawn numbers from 0, so number 22 belongs to Opponent_23
    // and number 10 to Name11.
    std::set<std::string> expectedIcons, expectedNames;
    for (int i = 1; i <= 23; ++i) expectedIcons.insert("Opponent_" + std::to_string(i));
    for (int i = 1; i <= 11; ++i) expectedNames.insert("Name" + std::to_string(i));
    std::set<int> expectedIconNumbers, expectedNameNumbers;
    for (int i = 0; i <= 22; ++i) expectedIconNumbers.insert(i);
    for (int i = 0; i <= 10; ++i) expectedNameNumbers.insert(i);

    visit();
    auto& script = *e().findInstance<PlayerSelection_Script>();
    std::set<std::string> icons, names;
    std::set<int> iconNumbers, nameNumbers;
    // Draws again on the one loaded screen, without a visit for each. If the draws are even, the
    // chance that a given icon is missed 500 times is about (22/23)^500, or 2 in 10 billion.
    for (int draw = 0; draw < 500; ++draw) {
        script.RandomIcon_Fun();
        iconNumbers.insert(script.Icon);
        nameNumbers.insert(script.Name_No);
        icons.insert(GameManager::Instance().RandomChar);
        names.insert(GameManager::Instance().RandomName);
        EXPECT_EQ(require("RandomChar").component<SpriteRenderer>().sprite->name, GameManager::Instance().RandomChar);
    }
    // Comparing whole sets fails on a number that never came up as well as on one outside the
    // range.
    EXPECT_EQ(iconNumbers, expectedIconNumbers);
    EXPECT_EQ(nameNumbers, expectedNameNumbers);
    EXPECT_EQ(icons, expectedIcons);
    EXPECT_EQ(names, expectedNames);
}

TEST_F(PlayerSelection, HandsTheDrawnSpritesOnAndPlacesTheName) {
    Draw d = visit();
    auto& script = *e().findInstance<PlayerSelection_Script>();
    EXPECT_EQ(GameManager::Instance().RandomChar, script.Icons_Array[static_cast<size_t>(d.icon)]->name);
    // A drawn name number of 4 is handed on as Name5.
    EXPECT_EQ(GameManager::Instance().RandomName, "Name" + std::to_string(d.name + 1));
    EXPECT_EQ(require("RandomCharName").component<SpriteRenderer>().sprite,
              script.Name_Array[static_cast<size_t>(d.name)]);
    // Each name has its own place, found under the same index as its sprite; only x and y are
    // compared.
    const Vec3 at = require("RandomCharName").localPosition();
    EXPECT_EQ(at.x, script.Char_Pos[static_cast<size_t>(d.name)].x);
    EXPECT_EQ(at.y, script.Char_Pos[static_cast<size_t>(d.name)].y);
}

TEST_F(PlayerSelection, TheStartButtonIsUsableOnlyAfterTheDraw) {
    // The checks fall at 2.9 s, 3.45 s and 3.6 s of one visit: shuffling, drawn but with no button
    // yet, and ready.
    open("PlayerSelection", 2.9);
    EXPECT_NE(require("RandomChar").getComponent<BlinkAnimation>(), nullptr) << "still shuffling";
    run(0.55);
    EXPECT_EQ(require("RandomChar").getComponent<BlinkAnimation>(), nullptr);
    // find gives null for an object under a hidden holder, so null here means not yet shown rather
    // than absent from the scene.
    EXPECT_EQ(e().find("Start"), nullptr) << "the holder is still hidden at 3.45 s";
    run(0.15);
    SceneObject& start = require("Start");
    EXPECT_TRUE(start.component<SpriteRenderer>().enabled());
    EXPECT_TRUE(start.component<Button>().enabled());
    auto& touch = start.component<BoxCollider>();
    EXPECT_TRUE(touch.enabled());
    EXPECT_FLOAT_EQ(touch.size.x, 3.08f);
    EXPECT_FLOAT_EQ(touch.size.y, 0.68f);

    tap("Store_Btn");
    EXPECT_TRUE(e().find("Store_Panel"));
    // The start reference stays good through the store's opening and closing because the scene is
    // not reloaded; it must not be used after the tap on Start.
    EXPECT_FALSE(start.component<Button>().enabled()) << "the start button waits while the store is open";
    tap("StoreBack");
    EXPECT_FALSE(e().find("Store_Panel"));
    EXPECT_TRUE(start.component<Button>().enabled());
    tap("Start");
    run(0.5);
    EXPECT_EQ(e().scenes().current(), "LevelSelection");
}

}  // namespace
