// The economy file: the shipped amounts as the game pays them, a changed copy
// paid through the real screens, and the refusal of a wrong file with one
// line naming file and place.
#include "state/economy.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/graphics.h"
#include "state/contest_reward.h"
#include "state/game_manager.h"
#include "support/fresh_record.h"
#include "support/taps.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace {

using nlohmann::json;
using testing_support::TempDir;

// Tests the economy data from both ends: values read straight from the shipped JSON, and amounts
// that reach the stored wallet after scenes have run. The refusal test damages the document once
// per table row, writes it to a temporary file and compares the whole error text. The screen test
// edits a copied assets folder before an engine is started on it, so the scenes pay from the
// edited file. The last test checks that one engine keeps handing back the same object.
std::filesystem::path shippedEconomy() { return testing_support::sourceAssets() / "config/economy.json"; }

TEST(Economy, TheShippedFilePaysTheGamesAmounts) {
    const Economy economy = Economy::read(shippedEconomy());
    ASSERT_EQ(economy.packs.size(), 15u);
    const Economy::Pack* steal = economy.pack("Stealdeal");
    ASSERT_NE(steal, nullptr);
    EXPECT_EQ(steal->coins, 3500);
    EXPECT_EQ(steal->diamonds, 100);
    EXPECT_EQ(economy.packs.front().name, "Coins_10000") << "the store's order";
    EXPECT_EQ(economy.pack("stealdeal"), nullptr) << "names match exactly";
    EXPECT_EQ(economy.flashDeal, (ContestReward::Reward{120000, 180}));
    EXPECT_EQ(economy.reward.coinsWin.first, 550);
    EXPECT_EQ(economy.reward.coinsWin.last, 649);
    EXPECT_EQ(economy.reward.coinsLose.first, 300);
    EXPECT_EQ(economy.reward.coinsLose.last, 369);
    EXPECT_EQ(economy.reward.diamondsWin.first, 15);
    EXPECT_EQ(economy.reward.diamondsWin.last, 19);
    EXPECT_EQ(economy.reward.diamondsLose, 6);
}

// One row: a name for the failure trace, an edit to a sound document, and the text that must
// follow the file name in the error.
struct BadEconomy {
    const char* name;
    std::function<void(json&)> change;
    const char* expected;  // what follows the file name
};

// The rows lean on the shipped order and amounts. Pack 0 is Coins_10000, so giving pack 1 that
// name makes a duplicate, blamed on the second. Pack 6 has to pay no coins, or zeroing its
// diamonds would still leave a valid pack. Reordering the shipped packs means revisiting these
// indexes.
const BadEconomy kBadEconomies[] = {
    {"misspelt key", [](json& d) { d["flashDeal"]["coin"] = 1; }, ": $.flashDeal.coin: unknown key"},
    {"amount as text", [](json& d) { d["packs"][2]["coins"] = "30000"; },
     ": $.packs[2].coins: expected a whole number, found a string"},
    {"negative amount", [](json& d) { d["packs"][0]["coins"] = -5; },
     ": $.packs[0].coins: expected a whole number from 0 to 1000000000"},
    {"pack that pays nothing", [](json& d) { d["packs"][6]["diamonds"] = 0; },
     ": $.packs[6].coins: a pack pays coins, diamonds or both"},
    {"two packs on one name", [](json& d) { d["packs"][1]["name"] = "Coins_10000"; },
     ": $.packs[1].name: \"Coins_10000\" is used twice"},
    {"name that is a path", [](json& d) { d["packs"][1]["name"] = "../Coins"; },
     ": $.packs[1].name: a pack name is one word, without \"/\" or \"$\""},
    {"range upside down",
     [](json& d) {
         // The braces become a two-element JSON array, first 649 and last 550, and the error
         // points at index 1, the last amount.
         d["contestReward"]["win"]["coins"] = {649, 550};
     },
     ": $.contestReward.win.coins[1]: the last amount is below the first"},
    {"range of one number", [](json& d) { d["contestReward"]["loss"]["coins"] = 300; },
     ": $.contestReward.loss.coins: expected [first, last]"},
    {"no packs", [](json& d) { d["packs"] = json::array(); }, ": $.packs: expected a list of 1 to 64 packs"},
    {"reward missing", [](json& d) { d["contestReward"].erase("loss"); }, ": $.contestReward.loss: missing"},
};

TEST(Economy, AWrongFileIsRefusedWithOneLineNamingFileAndPlace) {
    const json shipped = json::parse(testing_support::readFile(shippedEconomy()));
    for (const BadEconomy& c : kBadEconomies) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "economy.json";
        // Each row starts from the shipped document again, so one row's damage never reaches the
        // next.
        json doc = shipped;
        c.change(doc);
        testing_support::writeFile(file, doc.dump(2));
        try {
            Economy::read(file);
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& e) {
            // Equality rather than a search, so extra text or a second line in the message fails
            // too.
            EXPECT_EQ(std::string(e.what()), file.generic_string() + c.expected);
        }
    }
}

// A designer's change to the file is what the screens pay: a win's coin range
// and one pack, changed in a copy of the assets, through the real scenes.
TEST(Economy, AChangedFileIsWhatTheResultsScreenAndTheStorePay) {
    TempDir dir;
    const auto assets = dir / "assets";
    std::filesystem::copy(testing_support::sourceAssets(), assets, std::filesystem::copy_options::recursive);
    json doc = json::parse(testing_support::readFile(assets / "config/economy.json"));
    // Equal ends leave one possible amount, so the coin reward can be checked exactly.
    doc["contestReward"]["win"]["coins"] = {5000, 5000};
    for (json& pack : doc["packs"])
        if (pack["name"] == "Coins_20000") pack["coins"] = 777, pack["diamonds"] = 33;
    testing_support::writeFile(assets / "config/economy.json", doc.dump(2));

    testing_support::freshGameManager();
    testing_support::TestEngine t(assets);
    engine::Engine& e = *t;
    // 9 against 4 makes the contest a win, so the edited win range applies and not the loss range.
    GameManager::Instance().Char1_Score = 9;
    GameManager::Instance().Char2_Score = 4;
    ContestReward::beginContest(e.prefs());
    ASSERT_TRUE(e.scenes().loadNow("ScreenShotScene"));
    t.run(3.2);
    EXPECT_EQ(e.prefs().getInt("CoinsTotal"), 5000);
    EXPECT_EQ(e.require("RewardCoin_Text").component<engine::Text>().text, "5000");

    ASSERT_TRUE(e.scenes().loadNow("PlayerSelection"));
    t.run(3.7);
    ASSERT_EQ(testing_support::tapThroughInput(e, "Store_Btn"), "");
    t.run(0.5);
    ASSERT_EQ(testing_support::tapThroughInput(e, "Coins_20000"), "");
    EXPECT_EQ(e.prefs().getInt("CoinsTotal"), 5000 + 777);
    // The win's diamonds were left as a range, so the amount paid is read from LastRewardDiamonds:
    // a reward of 17 would make the total 17 + 33 = 50.
    EXPECT_EQ(e.prefs().getInt("DiamondsTotal"), e.prefs().getInt("LastRewardDiamonds") + 33);
}

TEST(Economy, IsKeptByTheEngineOfTheRun) {
    testing_support::TestEngine t;
    const Economy& first = Economy::of(*t);
    // Comparing addresses shows that the second call returns the same object, not another one with
    // equal values.
    EXPECT_EQ(&Economy::of(*t), &first);
}

}  // namespace
