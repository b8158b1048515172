// The flash deal: when it comes on screen, what a claim pays, and what the
// screens give back once it has gone.
#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/graphics.h"
#include "engine/widgets.h"
#include "frontend/flash_deal_offer.h"
#include "frontend_fixture.h"
#include "state/stored_keys.h"
#include "state/wallet.h"
#include "uikit/wallet_bar.h"

using namespace engine;
using namespace frontend_testing;

namespace {

// This is 20606 whole days plus 43200 seconds, so it falls at noon UTC, twelve hours away from
// either UTC midnight.
constexpr std::time_t kJune2Noon = 1780401600;
constexpr std::time_t kDay = 24 * 60 * 60;

struct FlashDeal : FrontendFixture, ::testing::Test {
    std::time_t now = kJune2Noon;
    void SetUp() override { pinClock(); }
    void pinClock() {
        e().app().setTimeSource([this] { return now; });
    }
    // Long enough for the menu's deal (after 2.6 s) to come on screen whole.
    bool shows(const std::string& screen) {
        open(screen, 3.2);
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
    EXPECT_EQ(require("FlashDealAmounts").component<Text>().text, "120000 coins + 180 gems") << "what a claim pays";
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

TEST_F(FlashDeal, AThemeScreenClaimShowsTheNewTotalsAndLeavesTheListWhereItWas) {
    contestFinished();
    ASSERT_TRUE(shows("LevelSelection"));
    tap("FlashDeal");
    EXPECT_EQ(require("CoinBar").child(1).component<Text>().text, "120K")
        << "the deal's 120,000 coins, cut to fit the bar";
    EXPECT_EQ(require("DiamondBar").child(1).component<Text>().text, "180");
    run(0.45);
    EXPECT_FALSE(e().find("DimScreen"));
    const float before = require("Panel").component<ScrollView>().verticalNormalizedPosition();
    EXPECT_EQ(before, 1.0f) << "scrolled into view under the deal";
    for (int i = 0; i < 90; ++i) {
        e().step(kFixedStep);
        ASSERT_EQ(require("Panel").component<ScrollView>().verticalNormalizedPosition(), before)
            << "no jump back " << i << " frames after the deal";
    }
}

// The deal's worth, written out: 120,000 coins and 180 diamonds, paid once
// however often the claim is tapped while the panel slides out, on both
// screens that offer it.
TEST_F(FlashDeal, ADoubleClaimOnEitherScreenPaysTheDealOnce) {
    contestFinished();
    struct Screen {
        const char* scene;
        bool showsBars;
    };
    int coins = 5, diamonds = 3;
    Wallet(e().prefs()).creditBoth(coins, diamonds);
    for (const Screen screen : {Screen{"MainMenu", false}, Screen{"LevelSelection", true}}) {
        SCOPED_TRACE(screen.scene);
        ASSERT_TRUE(shows(screen.scene));
        tap("FlashDeal");
        run(0.1);
        tap("FlashDeal");
        run(0.6);
        coins += 120000;
        diamonds += 180;
        EXPECT_EQ(e().prefs().getInt("CoinsTotal"), coins);
        EXPECT_EQ(e().prefs().getInt("DiamondsTotal"), diamonds);
        if (screen.showsBars) {
            EXPECT_EQ(require("CoinBar").child(1).component<Text>().text, walletLabel(coins));
            EXPECT_EQ(require("DiamondBar").child(1).component<Text>().text, walletLabel(diamonds));
        }
    }
}

// A panel the player opened before the deal's delay keeps the deal away:
// it never slides in over the panel, and the dimmer never leaves it bare.
TEST_F(FlashDeal, APanelOpenBeforeTheDelayKeepsTheDealFromSlidingOverIt) {
    struct Case {
        const char* scene;
        const char* openButton;
        const char* closeButton;
    };
    const Case cases[] = {
        {"MainMenu", "SettingBtn", "SettingClose"},
        {"LevelSelection", "SettingBtn", "SettingClose"},
        {"LevelSelection", "Store_Btn", "StoreBack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " / " + c.openButton);
        restart();
        pinClock();
        now += kDay * (&c - cases);  // a day of its own, so the deal is due
        contestFinished();
        open(c.scene, 0);
        // The panel opens as soon as its button is there (the menu's comes
        // 2.39 s in, just before the deal's delay of 2.6 s).
        for (int frame = 0; frame < 60 * 3 && !e().find(c.openButton); ++frame) run(kFixedStep);
        auto* offer = e().findInstance<FlashDealOffer>();
        ASSERT_TRUE(offer);
        ASSERT_FALSE(offer->showing()) << "the deal came before the panel's button";
        tap(c.openButton);
        for (int second = 0; second < 4; ++second) {
            run(1);
            EXPECT_FALSE(offer->showing()) << "the deal came over the open panel";
        }
        tap(c.closeButton);
        run(1.5);
        if (offer->showing()) {
            EXPECT_TRUE(e().find("DimScreen")) << "the deal shows without its dimmer";
        }
    }
}

// Only a contest that reached its results counts: one left in the studio
// by its home button is not finished and brings no deal.
TEST_F(FlashDeal, AFirstContestAbandonedInTheStudioBringsNoDeal) {
    const auto untilScene = [&](const char* scene) {
        for (int frame = 0; frame < 60 * 30 && e().scenes().current() != scene; ++frame) run(kFixedStep);
        return e().scenes().current() == scene;
    };
    open("MainMenu", 3);
    tap("PlayBtn");
    ASSERT_TRUE(untilScene("PlayerSelection"));
    run(4);
    tap("Start");
    ASSERT_TRUE(untilScene("LevelSelection"));
    run(2);
    tap("WeddingTheme");
    ASSERT_TRUE(untilScene("DressUpScene"));
    run(5);
    tap("HomeBtn");
    ASSERT_TRUE(untilScene("MainMenu"));
    run(4);
    EXPECT_EQ(e().prefs().getInt("ContestsFinished"), 0);
    auto* offer = e().findInstance<FlashDealOffer>();
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->showing());
}

TEST_F(FlashDeal, ClosingPaysNothing) {
    contestFinished();
    ASSERT_TRUE(shows("MainMenu"));
    tap("CrossBtn");
    // This tap comes after the close but before the half second has run, so a late claim must not
    // pay either.
    tap("FlashDeal");
    run(0.5);
    EXPECT_EQ(Wallet(e().prefs()).coins(), 0);
    EXPECT_TRUE(require("PlayBtn").component<Button>().enabled());
}

// PLAY can be tapped just before the deal comes in: a deal the screen took
// away before it was on screen whole is still due on the next visit.
TEST_F(FlashDeal, ADealCountsAsShownOnlyOnceItWasOnScreenWhole) {
    struct Case {
        const char* name;
        double playAt;  // seconds after the menu opened; 0: the deal is closed instead
        bool dueAgain;
    };
    const Case cases[] = {
        {"PLAY as the deal starts coming in", 2.55, true},
        {"PLAY a little earlier", 2.2, true},
        {"seen whole, then closed", 0, false},
    };
    for (const Case& c : cases) {
        now += kDay;  // each case on a day of its own: the store is shared
        restart();
        pinClock();
        contestFinished();
        if (c.playAt > 0) {
            open("MainMenu", c.playAt);
            tap("PlayBtn");
            run(1);
            ASSERT_EQ(e().scenes().current(), "PlayerSelection") << c.name;
        } else {
            open("MainMenu", 3.3);
            tap("CrossBtn");
            run(0.5);
        }
        EXPECT_EQ(shows("MainMenu"), c.dueAgain) << c.name;
    }
}

}  // namespace
