// The results screen's run dies after each of its commits in turn: the
// contest's reward is then on disk whole (amounts shown again, both totals,
// paid mark) or not at all, and a visit after the restart pays it once.
#include "results_fixture.h"

#include "engine/prefs.h"
#include "state/stored_keys.h"
#include "support/store_that_dies.h"
#include "support/temp_dir.h"

using namespace engine;
using namespace results_test;

namespace {

// The contest's number is part of the key of its paid mark, so the seeded ContestNo and the key
// that read() asks for must both use this one.
constexpr int kContest = 6;
// The totals do not start at zero, so a reward that replaced a total instead of being added to it
// would show.
constexpr int kCoinsBefore = 1000, kDiamondsBefore = 10;

struct Stored {
    int coins, diamonds, paid, lastCoins, lastDiamonds;
};

// Opens the file anew once the engine is gone, so it sees what was really saved and not what a run
// still held in memory. If the file does not open, the failure is recorded and zeros come back,
// since a function with a result cannot use the fatal assertions.
Stored read(const std::filesystem::path& file) {
    auto prefs = SqlitePrefs::open(file);
    EXPECT_TRUE(prefs);
    if (!prefs) return {};
    return {prefs->getInt(StoredKeys::CoinsTotal), prefs->getInt(StoredKeys::DiamondsTotal),
            prefs->getInt(StoredKeys::rewardPaidKey(kContest)), prefs->getInt(StoredKeys::LastRewardCoins),
            prefs->getInt(StoredKeys::LastRewardDiamonds)};
}

struct ResultsKilled : Results {
    // The engine of a new process on the file, its writes cut after `writes`.
    void restartOn(const std::filesystem::path& file, int writes) {
        // The previous engine goes first, so that two of them do not have the file open at once.
        t->engine.reset();
        EngineConfig config;
        config.assetsDir = testing_support::sourceAssets();
        config.artDir = testing_support::buildArt();
        t->engine = std::make_unique<Engine>(
            config, std::make_unique<testing_support::StoreThatDies>(SqlitePrefs::open(file), writes));
        t->engine->scenes().readBuildOrder();
    }
};

TEST_F(ResultsKilled, AfterEveryCommitTheRewardIsWholeOrAbsentAndTheNextVisitPaysIt) {
    bool sawUnpaid = false, sawPaid = false;
    // Each round starts from a new file and allows one more write than the last, from none to six,
    // so the cut moves step by step through the screen's run.
    for (int writes = 0; writes <= 6; ++writes) {
        SCOPED_TRACE("dies after " + std::to_string(writes) + " writes");
        testing_support::TempDir dir;
        const auto file = dir / "prefs.db";
        {
            // Seeded through a store of its own that closes with this block, so these values do
            // not use up the writes allowed to the run under test.
            auto prefs = SqlitePrefs::open(file);
            ASSERT_TRUE(prefs);
            prefs->setMany({{StoredKeys::CoinsTotal, kCoinsBefore},
                            {StoredKeys::DiamondsTotal, kDiamondsBefore},
                            {StoredKeys::ContestNo, kContest}});
        }
        restartOn(file, writes);
        // Opened as a contest that is already numbered: numbering it here would move ContestNo on
        // from 6 and spend a write.
        openAndSettle(8, 6, /*again=*/true);
        t->engine.reset();

        const Stored killed = read(file);
        // The paid mark decides which picture the rest must fit. With it, 1000 coins and a last
        // reward of 600 must give 1600; without it, nothing may have moved.
        if (killed.paid == 0) {
            sawUnpaid = true;
            EXPECT_EQ(killed.coins, kCoinsBefore) << "coins without the paid mark";
            EXPECT_EQ(killed.diamonds, kDiamondsBefore) << "diamonds without the paid mark";
            EXPECT_EQ(killed.lastCoins, 0) << "amounts shown again for a contest that was never paid";
        } else {
            sawPaid = true;
            EXPECT_GE(killed.lastCoins, 550);
            EXPECT_LE(killed.lastCoins, 649);
            EXPECT_EQ(killed.coins, kCoinsBefore + killed.lastCoins);
            EXPECT_EQ(killed.diamonds, kDiamondsBefore + killed.lastDiamonds);
        }

        // A limit of 1000 writes is meant to be out of reach, so this visit runs to its end.
        restartOn(file, 1000);
        openAndSettle(8, 6, /*again=*/true);
        // Read before the engine is destroyed, because the label goes with it.
        const int shown = coinsShown();
        t->engine.reset();
        const Stored after = read(file);
        EXPECT_EQ(after.paid, 1);
        EXPECT_EQ(after.coins, kCoinsBefore + shown) << "paid twice, or not at all";
        if (killed.paid) { EXPECT_EQ(shown, killed.lastCoins) << "the second visit shows what was paid"; }
    }
    // Shows that the limits 0 to 6 fall on both sides of the payment. If they all fell on one
    // side, half of the checks above would not have run.
    EXPECT_TRUE(sawUnpaid && sawPaid) << "the deaths missed the payment's commit";
}

}  // namespace
