// The flash deal: when it comes on screen, what a claim pays, and what the
// screens give back once it has gone.
#include <gtest/gtest.h>

#include "frontend/flash_deal_offer.h"
#include "frontend_fixture.h"
#include "engine/graphics.h"
#include "engine/widgets.h"
#include "state/stored_keys.h"
#include "state/wallet.h"

using namespace engine;
using namespace frontend_testing;

namespace {

constexpr std::time_t kJune2Noon = 1780401600;
constexpr std::time_t kDay = 24 * 60 * 60;

struct FlashDeal : FrontendFixture, ::testing::Test {
    std::time_t now = kJune2Noon;
    void SetUp() override { pinClock(); }
    void pinClock() {
        e().app().setTimeSource([this] { return now; });
    }
    bool shows(const std::string& screen) {
        open(screen, 3);
        auto* offer = e().findInstance<FlashDealOffer>();
        return offer && offer->showing();
    }
    void contestFinished() { e().prefs().setInt(StoredKeys::ContestsFinished, 1); }
};

TEST_F(FlashDeal, NeverBeforeTheFirstContestThenOncePerDayOnEachScreen) {
    EXPECT_FALSE(shows("MainMenu"));
    EXPECT_FALSE(shows("LevelSelection"));
    contestFinished();
    EXPECT_TRUE(shows("MainMenu"));
    EXPECT_TRUE(e().find("TodayOnly")) << "the panel says it is for today";
    EXPECT_FALSE(shows("MainMenu")) << "a second visit the same day";
    EXPECT_TRUE(shows("LevelSelection")) << "each screen has its own day";
    restart();
    pinClock();
    EXPECT_FALSE(shows("MainMenu")) << "the day is stored";
    now += kDay;
    EXPECT_TRUE(shows("MainMenu")) << "the next day";
}

TEST_F(FlashDeal, AMenuClaimPaysOnceAndGivesThePlayButtonBack) {
    contestFinished();
    Wallet(e().prefs()).creditCoins(5);
    ASSERT_TRUE(shows("MainMenu"));
    EXPECT_FALSE(require("PlayBtn").component<Button>().enabled()) << "the deal covers the play button";
    tap("FlashDeal");
    tap("FlashDeal");
    tap("CrossBtn");
    run(0.5);
    EXPECT_EQ(Wallet(e().prefs()).coins(), 5 + 120000);
    EXPECT_EQ(Wallet(e().prefs()).diamonds(), 180);
    EXPECT_FALSE(e().find("DimScreen"));
    SceneObject& play = require("PlayBtn");
    EXPECT_TRUE(play.component<Button>().enabled());
    auto& touch = play.component<BoxCollider>();
    EXPECT_TRUE(touch.enabled());
    EXPECT_FLOAT_EQ(touch.size.x, 1.02f);
    EXPECT_FLOAT_EQ(touch.size.y, 1.04f);
    tap("PlayBtn");
    run(0.5);
    EXPECT_EQ(e().scenes().current(), "PlayerSelection");
}

TEST_F(FlashDeal, AThemeScreenClaimShowsTheNewTotalsAndTheListScrollsAgain) {
    contestFinished();
    ASSERT_TRUE(shows("LevelSelection"));
    tap("FlashDeal");
    EXPECT_EQ(require("CoinBar").child(1).component<Text>().text, "120000");
    EXPECT_EQ(require("DiamondBar").child(1).component<Text>().text, "180");
    run(0.45);
    EXPECT_FALSE(e().find("DimScreen"));
    run(0.6);
    EXPECT_LT(require("Panel").component<ScrollView>().verticalNormalizedPosition(), 0.5f) << "scrolling again";
}

TEST_F(FlashDeal, ClosingPaysNothing) {
    contestFinished();
    ASSERT_TRUE(shows("MainMenu"));
    tap("CrossBtn");
    tap("FlashDeal");
    run(0.5);
    EXPECT_EQ(Wallet(e().prefs()).coins(), 0);
    EXPECT_TRUE(require("PlayBtn").component<Button>().enabled());
}

}  // namespace
