#pragma once
// The results screen on a headless engine, opened directly for a contest
// with given final scores, as the loading hub opens it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "state/contest_reward.h"
#include "state/game_manager.h"
#include "support/fresh_record.h"
#include "support/test_engine.h"

namespace results_test {

// Step 11 of the opening, when Home and Rate us appear, is 3.05 s in.
constexpr double kButtonsShownAt = 3.05;

struct Results : ::testing::Test {
    std::unique_ptr<testing_support::TestEngine> t;

    void SetUp() override {
        testing_support::freshGameManager();
        t = std::make_unique<testing_support::TestEngine>();
    }
    engine::Engine& e() { return **t; }
    GameManager& record() { return GameManager::Instance(); }

    // Opens the screen after a contest that ended mine : theirs and plays its
    // first frame; a new contest is numbered first unless `again` (the same
    // contest's screen opened a second time).
    void open(int mine, int theirs, bool again = false) {
        record().Char1_Score = mine;
        record().Char2_Score = theirs;
        if (!again) ContestReward::beginContest(e().prefs());
        ASSERT_TRUE(e().scenes().loadNow("ScreenShotScene"));
        t->frames(1);
    }
    void openAndSettle(int mine, int theirs, bool again = false) {
        open(mine, theirs, again);
        t->run(kButtonsShownAt + 0.1);
    }

    // Active or not: the screen shows some of its parts only later.
    engine::SceneObject& object(const std::string& name) {
        if (engine::SceneObject* o = e().findAny(name)) return *o;
        return e().require(name);
    }
    std::string text(const std::string& name) { return object(name).component<engine::Text>().text; }
    int number(const std::string& name) { return std::stoi(text(name)); }
    int coinsShown() { return number("RewardCoin_Text"); }
    int diamondsShown() { return number("RewardDiamond_Text"); }
    int coins() { return e().prefs().getInt("CoinsTotal"); }
    int diamonds() { return e().prefs().getInt("DiamondsTotal"); }
    std::string spriteOf(const std::string& name) {
        engine::SceneObject& o = object(name);
        const engine::Sprite* sprite = nullptr;
        if (auto* image = o.getComponent<engine::Image>()) sprite = image->sprite;
        else sprite = o.component<engine::SpriteRenderer>().sprite;
        return sprite ? sprite->name : "none";
    }
};

}  // namespace results_test
