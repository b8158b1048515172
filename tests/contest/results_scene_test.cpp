// The results screen: the reward it pays and shows, paid once per contest;
// the remark; the look rebuilt from the record; what appears when.
#include "results_fixture.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <set>

#include "contest/screenshot_script.h"
#include "engine/collect_items.h"
#include "state/stored_keys.h"
#include "support/taps.h"
#include "support/temp_dir.h"
#include "uikit/wallet_bar.h"

using namespace engine;
using namespace results_test;
using testing_support::tapThroughInput;

namespace {

// The results controller's entry in the shipped scene file, read as plain JSON.
std::optional<nlohmann::json> shippedController(const nlohmann::json& node) {
    // Only an object can be asked for its type, since value() throws on anything else. The search
    // goes depth first through arrays and the values of objects and stops at the first match;
    // plain values end a branch with nullopt.
    if (node.is_object() && node.value("type", "") == "ScreenShot_Script") return node;
    if (node.is_structured())
        for (const auto& child : node)
            if (auto found = shippedController(child)) return found;
    return std::nullopt;
}

// A remark table's words as the screen shows them.
std::set<std::string> remarkTable(const char* field) {
    const auto scene = nlohmann::json::parse(
        testing_support::readFile(testing_support::sourceAssets() / "scenes/ScreenShotScene.json"));
    const auto controller = shippedController(scene);
    std::set<std::string> words;
    // A missing controller gives an empty set, as does a missing field. The test that uses these
    // tables requires three words in each, so it fails there instead of passing with nothing to
    // compare.
    if (!controller) return words;
    for (const auto& word : controller->value(field, nlohmann::json::array())) words.insert(word.get<std::string>());
    return words;
}

TEST_F(Results, AWinAndALossPayTheirRangesAndTheLabelsShowExactlyWhatWasCredited) {
    struct Case {
        int mine, theirs;
        ContestReward::Range coins;
        ContestReward::Range diamonds;
    };
    // A loss pays a fixed 6 diamonds, written as a range whose two ends are equal, so both
    // outcomes go through the same checks.
    const Case cases[] = {
        {8, 6, {550, 649}, {15, 19}},
        {5, 7, {300, 369}, {6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mine > c.theirs ? "win" : "loss");
        std::set<int> coinAmounts;
        // Each visit is numbered as a new contest and is therefore paid again. The totals are read
        // before it opens, so the differences below are this visit's reward alone.
        for (int visit = 0; visit < 40; ++visit) {
            const int coinsBefore = coins(), diamondsBefore = diamonds();
            openAndSettle(c.mine, c.theirs);
            EXPECT_GE(coinsShown(), c.coins.first);
            EXPECT_LE(coinsShown(), c.coins.last);
            EXPECT_GE(diamondsShown(), c.diamonds.first);
            EXPECT_LE(diamondsShown(), c.diamonds.last);
            EXPECT_EQ(coins() - coinsBefore, coinsShown());
            EXPECT_EQ(diamonds() - diamondsBefore, diamondsShown());
            coinAmounts.insert(coinsShown());
        }
        // Forty draws out of 100 possible amounts, or 70 for a loss, give far more than ten
        // different ones, while a fixed reward would give just one.
        EXPECT_GT(coinAmounts.size(), 10u) << "the coin reward is drawn, not fixed";
    }
}

// Every amount of each reward range is drawn over enough seeded draws, both
// ends included, and nothing outside it: a win 550 to 649 coins and 15 to 19
// diamonds, a loss 300 to 369 coins.
TEST_F(Results, EveryAmountOfEachRewardRangeIsDrawnAndNothingElse) {
    // Both ends are included, so 550 to 649 makes 100 amounts. Comparing whole sets catches an
    // amount that is missing as well as one outside the range.
    const auto amounts = [](int first, int last) {
        std::set<int> all;
        for (int n = first; n <= last; ++n) all.insert(n);
        return all;
    };
    open(9, 5);
    // This reference belongs to the scene just opened. After the second open() the controller is
    // looked up again instead of being reused.
    auto& results = *e().findInstance<ScreenShot_Script>();
    std::set<int> winCoins, winDiamonds, lossCoins;
    // With 100 equally likely amounts, a given one is missed by all 2000 draws about twice in a
    // billion runs, so a gap in the set points to the range and not to luck.
    for (int draw = 0; draw < 2000; ++draw) {
        results.Coins_fun();
        results.Diamonds_fun();
        winCoins.insert(results.CoinsWin);
        winDiamonds.insert(results.DiamondWin);
    }
    open(5, 9);
    for (int draw = 0; draw < 2000; ++draw) {
        e().findInstance<ScreenShot_Script>()->Coins_fun();
        lossCoins.insert(e().findInstance<ScreenShot_Script>()->CoinsLose);
    }
    EXPECT_EQ(winCoins, amounts(550, 649));
    EXPECT_EQ(winDiamonds, amounts(15, 19));
    EXPECT_EQ(lossCoins, amounts(300, 369));
}

TEST_F(Results, TheSameContestsScreenOpenedAgainPaysNothingAndShowsWhatItPaid) {
    openAndSettle(9, 5);
    const int paidCoins = coinsShown(), paidDiamonds = diamondsShown();
    const int coinsAfter = coins(), diamondsAfter = diamonds();
    // The screen is opened again twice for the same contest, once with a pause half a second in.
    // Both passes end after the buttons have appeared, at about 3.55 s and 3.15 s, so a late
    // payment would show in the totals.
    for (bool midway : {true, false}) {
        open(9, 5, /*again=*/true);
        t->run(midway ? 0.5 : kButtonsShownAt + 0.1);
        if (midway) t->run(kButtonsShownAt);
        EXPECT_EQ(coins(), coinsAfter);
        EXPECT_EQ(diamonds(), diamondsAfter);
        EXPECT_EQ(coinsShown(), paidCoins);
        EXPECT_EQ(diamondsShown(), paidDiamonds);
    }
    // Opened without the repeat flag, so the contest gets a new number and its reward is due.
    openAndSettle(9, 5);
    EXPECT_EQ(coins(), coinsAfter + coinsShown()) << "the next contest pays again";
}

TEST_F(Results, TheRemarkNeverRepeatsFromOneVisitToTheNextAndIsNeverTheFirstAfterInstall) {
    // -1 is not an index into the table, so the first visit cannot fail the comparison with the
    // one before.
    int previous = -1;
    for (int visit = 0; visit < 30; ++visit) {
        open(7, 6);
        const int remark = e().prefs().getInt(StoredKeys::RemarkNo);
        // An unset remark number reads as 0, just like a stored 0, so the first visit after an
        // install must avoid remark 0 as if it had been shown last.
        if (visit == 0) {
            EXPECT_NE(remark, 0);
        }
        EXPECT_NE(remark, previous);
        const auto scene = nlohmann::json::parse(
            testing_support::readFile(testing_support::sourceAssets() / "scenes/ScreenShotScene.json"));
        // A copy and not a reference: the controller found here is a temporary that is gone at the
        // end of this line.
        const auto praise = shippedController(scene)->at("Remarks_Array");
        // 7:6 is a win on every visit, so the stored number is an index into the praise table.
        EXPECT_EQ(text("Remarks"), praise.at(static_cast<size_t>(remark)).get<std::string>());
        previous = remark;
    }
}

// Praise after a win, kind words after a loss, over many seeded visits with
// the outcome changing between them: a remark from the other outcome's table
// (a "Stunning!" after a loss) is the fault.
TEST_F(Results, TheRemarkAlwaysComesFromTheTableOfTheVerdict) {
    const std::set<std::string> praise = remarkTable("Remarks_Array");
    const std::set<std::string> kind = remarkTable("LostRemarks_Array");
    ASSERT_EQ(praise.size(), 3u);
    ASSERT_EQ(kind.size(), 3u);
    // The tables must share no word, or a remark found in one would not prove which table it was
    // drawn from.
    for (const std::string& name : praise) EXPECT_FALSE(kind.count(name)) << name << " is in both tables";

    struct Finish {
        int mine, theirs;
    };
    const Finish finishes[] = {{9, 5}, {5, 9}, {6, 7}, {8, 6}, {7, 5}, {5, 8}, {6, 9}};
    for (uint64_t seed : {1u, 7u, 4242u, 90001u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Each seed gets a fresh record and a new engine, so its draws do not depend on the seeds
        // before it.
        testing_support::freshGameManager();
        t = std::make_unique<testing_support::TestEngine>(testing_support::sourceAssets(), seed);
        std::set<std::string> shownAfterWin, shownAfterLoss;
        for (int visit = 0; visit < 50; ++visit) {
            // Steps through the list three at a time. As 3 and 7 share no factor, any seven visits
            // in a row use every finish once, and wins mix with losses: seed 1 starts with 5:9,
            // 7:5, 9:5. None of the finishes is a draw, so the verdict is clear from the scores.
            const Finish& f = finishes[(visit * 3 + seed) % std::size(finishes)];
            open(f.mine, f.theirs);
            const std::string shown = text("Remarks");
            const bool won = f.mine > f.theirs;
            EXPECT_TRUE((won ? praise : kind).count(shown))
                << "visit " << visit << " " << f.mine << ":" << f.theirs << " showed " << shown;
            (won ? shownAfterWin : shownAfterLoss).insert(shown);
        }
        // The check inside the loop keeps wrong words out; this one and the next require that each
        // word of the right table has turned up.
        EXPECT_EQ(shownAfterWin, praise) << "every praise is drawn";
        EXPECT_EQ(shownAfterLoss, kind) << "every kind word is drawn";
    }
}

TEST_F(Results, TheScoreAppearsThenTheRewardThenTheCoinsFlyThenHomeAndRateUs) {
    open(6, 5);
    EXPECT_EQ(spriteOf("StyleScore"), "ScorePlate");
    // The plate shows the player's own score out of ten: 6 here, not the opponent's 5.
    EXPECT_EQ(object("StyleScore_Word").component<Text>().text, "6/10");
    EXPECT_FALSE(object("StyleScoreText").activeSelf());
    t->run(0.25);
    EXPECT_TRUE(object("StyleScoreText").activeSelf());
    EXPECT_FALSE(object("RewardCoin").activeSelf());
    t->run(0.4);
    for (const char* shown : {"YouEarnedText", "RewardText", "RewardCoin", "RewardDiamond"})
        EXPECT_TRUE(object(shown).activeSelf()) << shown;
    // Every coin is still in the pool, which proves that the flight begins after the reward is
    // shown. A fifth of a second later the pool is empty.
    EXPECT_EQ(object("CoinPool").component<CollectItems>().freeCount(),
              object("CoinPool").component<CollectItems>().poolSize());
    t->run(0.2);
    EXPECT_EQ(object("CoinPool").component<CollectItems>().freeCount(), 0) << "coins in flight";
    // 0.85 s have been played by now, so this stops 0.05 s before the buttons are due, and the
    // short run after the check carries it just past that moment.
    t->run(kButtonsShownAt - 0.85 - 0.05);
    EXPECT_FALSE(object("Home_Btn").activeSelf());
    t->run(0.1);
    EXPECT_TRUE(object("Home_Btn").activeSelf());
    EXPECT_TRUE(object("RateUs_Btn").activeSelf());
    // The bars show a formatted total, so the expected text is built with the same function.
    EXPECT_EQ(text("CoinBar_Text"), walletLabel(coins()));
    EXPECT_EQ(text("DiamondBar_Text"), walletLabel(diamonds()));
}

TEST_F(Results, HomeAndRateUsStayHiddenWhileTheStoreIsOpenAndReturnWhenItCloses) {
    open(5, 9);
    // One second in, the buttons are not due yet. The store opens now and stays open past their
    // moment, to about 4.05 s, so the opening has to notice it and hold them back.
    t->run(1);
    object("Store_Panel").setActive(true);
    t->run(kButtonsShownAt);
    EXPECT_FALSE(object("Home_Btn").activeSelf());
    EXPECT_FALSE(object("RateUs_Btn").activeSelf());
    // Closing the store is what brings the buttons back, since their own step in the opening has
    // already gone by.
    object("ScreenShot").component<ScreenShot_Script>().StoreBack_Btn();
    EXPECT_FALSE(object("Store_Panel").activeSelf());
    EXPECT_TRUE(object("Home_Btn").activeSelf());
    EXPECT_TRUE(object("RateUs_Btn").activeSelf());
}

TEST_F(Results, TheStoreOpensOverTheScreenItsPacksCreditAtOnceAndBothBarsFollow) {
    openAndSettle(8, 6);
    const int coinsBefore = coins(), diamondsBefore = diamonds();
    // An empty result means that the tap landed; otherwise the text says why it did not. Under the
    // open store a tap on Home must therefore give some text.
    ASSERT_EQ(tapThroughInput(e(), "StoreOpenBtn"), "");
    t->frames(2);
    EXPECT_TRUE(object("Store_Panel").activeInHierarchy());
    EXPECT_FALSE(object("Home_Btn").activeSelf());
    EXPECT_NE(tapThroughInput(e(), "Home_Btn"), "") << "Home is not tappable under the store";
    // One coin pack is tapped twice to show that the same pack can be bought again. MostPopular
    // gives both currencies, so the coins grow by 10000 + 140000 = 150000 and the diamonds by 400
    // + 350 = 750.
    for (const char* pack : {"MostPopular", "Coins_70000", "Coins_70000", "Diamonds_350"})
        ASSERT_EQ(tapThroughInput(e(), pack), "") << pack;
    EXPECT_EQ(coins(), coinsBefore + 10000 + 2 * 70000);
    EXPECT_EQ(diamonds(), diamondsBefore + 400 + 350);
    EXPECT_EQ(text("CoinBar_Text"), walletLabel(coins()));
    EXPECT_EQ(text("DiamondBar_Text"), walletLabel(diamonds()));
    ASSERT_EQ(tapThroughInput(e(), "StoreBack_Btn"), "");
    EXPECT_FALSE(object("Store_Panel").activeInHierarchy());
    EXPECT_TRUE(object("Home_Btn").activeSelf());
    EXPECT_TRUE(object("RateUs_Btn").activeSelf());
}

TEST_F(Results, HomeGoesThroughTheLoadingHubToPlayerSelectionAndRateUsOpensThisAppsStorePage) {
    openAndSettle(5, 6);
    ASSERT_EQ(tapThroughInput(e(), "RateUs_Btn"), "");
    t->run(0.4);
    // Fatal, because the next line reads the first entry; exactly one also means that a single tap
    // does not open the page twice.
    ASSERT_EQ(e().app().openedUrls().size(), 1u);
    EXPECT_EQ(e().app().openedUrls()[0], "https://store.example/details?id=" + e().app().packageId);
    ASSERT_EQ(tapThroughInput(e(), "Home_Btn"), "");
    t->run(0.5);
    // Home does not load the player scene directly. It leaves the destination in the record and
    // goes to the loading scene, which is still the current one half a second later.
    EXPECT_EQ(record().SceneChange, "PlayerScene");
    EXPECT_EQ(e().scenes().current(), "Loading");
}

}  // namespace
