// The fifteen currency packs: each credits its own amounts every time it is
// taken and the screen's bars show the stored totals afterwards, on any
// screen that carries the store component.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/scene_manager.h"
#include "engine/widgets.h"
#include "state/wallet.h"
#include "support/test_engine.h"
#include "uikit/wallet_bar.h"

using namespace engine;
using namespace testing_support;

namespace {

// Builds a small screen with two wallet bars and a store panel, takes currency packs from it, and
// checks both the stored totals and the labels. The pack buttons are generated from the economy
// file copied out of the assets, while kPacks states the expected amounts by hand, so each list
// checks the other. A take invokes the button's click directly, without a hit test; the click
// passes the pack's name to the store component, and the wallet and the bars are read afterwards.
struct PackCase {
    const char* button;
    int coins;
    int diamonds;
};

// The price list as players see it in the store.
const PackCase kPacks[] = {
    {"Coins_10000", 10000, 0}, {"Coins_20000", 20000, 0}, {"Coins_30000", 30000, 0},   {"Coins_40000", 40000, 0},
    {"Coins_55000", 55000, 0}, {"Coins_70000", 70000, 0}, {"Diamonds_50", 0, 50},      {"Diamonds_70", 0, 70},
    {"Diamonds_100", 0, 100},  {"Diamonds_140", 0, 140},  {"Diamonds_200", 0, 200},    {"Diamonds_350", 0, 350},
    {"Stealdeal", 3500, 100},  {"BestValue", 4300, 120},  {"MostPopular", 10000, 400},
};

// A screen of its own with two wallet bars and a store panel, as any screen has them.
std::string storeScreen() {
    // label() reads child 1 of a bar, so Icon has to stay ahead of Label. The label starts as
    // "stale", which can't be mistaken for a total if a bar is not refreshed.
    auto bar = [](const char* name, const char* currency) {
        return R"({ "name": ")" + std::string(name) + R"(", "components": [ { "type": "Image" },
                 { "type": "WalletBar", "currency": ")" +
               currency + R"(" } ], "children": [
                 { "name": "Icon", "components": [ { "type": "Image" } ] },
                 { "name": "Label", "components": [ { "type": "Text", "text": "stale" } ] } ] })";
    };
    // The pack buttons come from the economy, as on every screen's store panel.
    return R"({ "templates": { "Pack": { "name": "${pack}", "size": [100, 100], "components": [ { "type": "Image" },
                 { "type": "Button", "onClick": { "component": "StoreScript", "handler": "TakePack", "arg": "${pack}" } } ] } },
               "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [ )" +
           bar("CoinBar", "Coins") + "," + bar("DiamondBar", "Diamonds") +
           R"(, { "name": "Store", "components": [ { "type": "StoreScript" } ],
               "children": [ { "use": "Pack", "from": "economy:packs" } ] } ] } ] })";
}

struct StorePanel : ::testing::Test {
    TempDir dir;
    // Declared after dir, so it is destroyed first and the engine is gone before the directory
    // object it works from.
    std::unique_ptr<TestEngine> t;
    void SetUp() override {
        std::filesystem::create_directories(dir / "config");
        // The economy file has to be in place before the scene loads, because the store panel
        // makes its buttons from the "economy:packs" entry.
        std::filesystem::copy_file(sourceAssets() / "config/economy.json", dir / "config/economy.json");
        t = std::make_unique<TestEngine>(writeScene(dir, "StoreScreen", storeScreen()));
        ASSERT_TRUE((*t)->scenes().loadNow("StoreScreen"));
        t->frames(1);
    }
    Engine& e() { return **t; }
    void take(const char* pack) { e().require(pack).component<Button>().onClick.invoke(); }
    std::string label(const char* bar) { return e().require(bar).child(1).component<Text>().text; }
};

TEST_F(StorePanel, EveryPackCreditsItsAmountsEachTimeAndTheBarsShowTheStoredTotals) {
    Wallet wallet(e().prefs());
    ASSERT_EQ(e().require("Store").childCount(), std::size(kPacks)) << "the panel shows every pack and no other";
    for (const PackCase& pack : kPacks) {
        SCOPED_TRACE(pack.button);
        // All packs pay into one wallet, so the starting totals are read again for each pack.
        // Taking Coins_10000 twice must give the start plus 10000, then the start plus 20000.
        const int coins = wallet.coins(), diamonds = wallet.diamonds();
        for (int time = 1; time <= 2; ++time) {
            take(pack.button);
            EXPECT_EQ(wallet.coins(), coins + time * pack.coins);
            EXPECT_EQ(wallet.diamonds(), diamonds + time * pack.diamonds);
        }
        // Only the bar of a currency the pack pays is compared. The expected text goes through
        // walletLabel, so this ties the bar to the stored total; the next test pins the digits
        // themselves.
        if (pack.coins) { EXPECT_EQ(label("CoinBar"), walletLabel(wallet.coins())); }
        if (pack.diamonds) { EXPECT_EQ(label("DiamondBar"), walletLabel(wallet.diamonds())); }
    }
}

TEST_F(StorePanel, AStaleLabelNeverFeedsTheTotal) {
    // The stored 25 and the label's 9999999 disagree on purpose: 25 + 10000 gives 10025, while a
    // total built from the label would come to 10009999.
    e().prefs().setInt("CoinsTotal", 25);
    e().require("CoinBar").child(1).component<Text>().text = "9999999";
    take("MostPopular");
    EXPECT_EQ(e().prefs().getInt("CoinsTotal"), 10025);
    EXPECT_EQ(label("CoinBar"), "10025");
    EXPECT_EQ(label("DiamondBar"), "400");
}

}  // namespace
