// A theme screen whose player takes a pack and claims the flash deal in turn
// is killed at arbitrary moments; after every reopen the wallet holds whole
// steps only: each pack's and each deal's coins together with its diamonds.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/engine.h"
#include "engine/layout_math.h"
#include "engine/prefs.h"
#include "engine/widgets.h"
#include "frontend/flash_deal_offer.h"
#include "state/stored_keys.h"
#include "state/wallet.h"
#include "support/fresh_record.h"
#include "support/kill_rounds.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace {

using namespace engine;

// Each kill restarts a game with its scene, so the rounds are fewer than in
// the wallet's own crash test; each comes right after an acknowledgement,
// when the next credit is being written. A round's first acknowledgement
// repeats the step its game found done.
constexpr int kPackAndDealSeries = 2;
constexpr int kPackAndDealKillsPerSeries = 40;
constexpr int kPackAndDealMostAcks = 6;

// Odd steps take the "MostPopular" pack (10,000 coins and 400 diamonds),
// even steps claim the flash deal (120,000 coins and 180 diamonds).
bool isDeal(int step) { return step % 2 == 0; }
long coinsAfterPacksAndDeals(int steps) { return (steps + 1) / 2 * 10000L + steps / 2 * 120000L; }
long diamondsAfter(int steps) { return (steps + 1) / 2 * 400L + steps / 2 * 180L; }

// The steps the coins account for, or -1 when no whole number of them does.
int stepsOf(long coins) {
    for (int n = 0; coinsAfterPacksAndDeals(n) <= coins; ++n)
        if (coinsAfterPacksAndDeals(n) == coins) return n;
    return -1;
}

void ack(int fd, int step) {
    if (write(fd, &step, sizeof step) != static_cast<ssize_t>(sizeof step)) _exit(3);
}

void frames(Engine& e, int count) {
    for (int i = 0; i < count; ++i) e.step(kFixedStep);
}

[[noreturn]] void takePacksAndDealsForEver(const std::filesystem::path& file, int ackFd) {
    testing_support::freshGameManager();
    EngineConfig cfg;
    cfg.assetsDir = testing_support::sourceAssets();
    cfg.artDir = testing_support::buildArt();
    auto prefs = openPrefs(file);
    if (!prefs) _exit(2);
    Engine e(cfg, std::move(prefs));
    e.scenes().readBuildOrder();
    // A new day for every deal, so the screen offers it each time; after a
    // restart, also a day other than the one of a deal shown but not claimed.
    std::time_t today = 1780401600;
    e.app().setTimeSource([&today] { return today; });
    const int done = stepsOf(Wallet(e.prefs()).coins());
    if (done < 0) _exit(4);
    e.scenes().load("LevelSelection");
    frames(e, 2);
    for (int step = done + 1;; ++step) {
        if (!isDeal(step)) {
            ack(ackFd, step - 1);
            e.findAny("MostPopular")->component<Button>().onClick.invoke();
            continue;
        }
        const int shownOn = e.prefs().getInt(StoredKeys::flashDealDayKey("LevelSelection"));
        do today += 24 * 60 * 60;
        while (FlashDealOffer::today(e) == shownOn);
        e.scenes().load("LevelSelection");
        auto* offer = static_cast<FlashDealOffer*>(nullptr);
        for (int frame = 0; frame < 60 * 5 && !(offer && offer->showing()); ++frame) {
            frames(e, 1);
            offer = e.findInstance<FlashDealOffer>();
        }
        if (!offer || !offer->showing()) _exit(6);
        frames(e, 40);  // the panel slides in
        const auto claim = screenCentre(e, e.require("FlashDeal"));
        if (!claim) _exit(7);
        e.input().pointerDown(*claim);
        frames(e, 1);
        ack(ackFd, step - 1);
        e.input().pointerUp(*claim);
        frames(e, 1);  // the claim pays on this frame
    }
}

TEST(MoneyCrashSafety, AKilledPackOrFlashDealClaimPaysBothCurrenciesOrNeither) {
    testing_support::TempDir dir;
    for (int series = 0; series < kPackAndDealSeries && !HasFailure(); ++series) {
        SCOPED_TRACE("series " + std::to_string(series));
        const auto file = dir.path() / ("prefs-" + std::to_string(series) + ".db");
        openPrefs(file)->setInt(StoredKeys::ContestsFinished, 1);
        const int steps = testing_support::killRepeatedly(
            kPackAndDealKillsPerSeries, kPackAndDealMostAcks, 20270102 + series,
            [&](int ackFd) { takePacksAndDealsForEver(file, ackFd); },
            [&](int acknowledged) {
                auto prefs = openPrefs(file);
                EXPECT_TRUE(prefs);
                if (!prefs) return acknowledged;
                Wallet wallet(*prefs);
                const int done = stepsOf(wallet.coins());
                EXPECT_GE(done, 0) << wallet.coins() << " coins are no whole number of packs and deals";
                if (done < 0) return acknowledged;
                EXPECT_EQ(wallet.diamonds(), diamondsAfter(done))
                    << "coins of " << done << " steps with the diamonds of another number";
                EXPECT_GE(done, acknowledged);
                EXPECT_LE(done, acknowledged + 1) << "only the step in flight may have landed unacknowledged";
                return done;
            });
        EXPECT_GT(steps, kPackAndDealKillsPerSeries) << "the game barely ran; the kills proved little";
    }
}

}  // namespace
