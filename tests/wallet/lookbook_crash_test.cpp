// A process playing contests is killed at arbitrary moments; after every
// reopen each paid contest has its look in the lookbook and no unpaid one
// has: the look and the reward are both there or both absent.
#include "engine/prefs.h"
#include "state/contest_reward.h"
#include "state/lookbook.h"
#include "state/stored_keys.h"
#include "support/kill_rounds.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

namespace {

using engine::SqlitePrefs;

constexpr int kRounds = 80;

[[noreturn]] void keepLooksForEver(const std::filesystem::path& file, int ackFd) {
    auto prefs = SqlitePrefs::open(file);
    if (!prefs) _exit(2);
    for (;;) {
        const int current = prefs->getInt(StoredKeys::ContestNo);
        if (current == 0 || prefs->getInt(StoredKeys::rewardPaidKey(current)) != 0) ContestReward::beginContest(*prefs);
        const int contest = prefs->getInt(StoredKeys::ContestNo);
        Lookbook::Look look;
        look.date = std::to_string(contest);
        ContestReward::payOnce(*prefs, {1, 0}, Lookbook::encode(look));
        if (write(ackFd, &contest, sizeof contest) != static_cast<ssize_t>(sizeof contest)) _exit(3);
    }
}

TEST(LookbookCrashSafety, AKilledResultsScreenLeavesLookAndRewardBothOrNeither) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "prefs.db";
    const int last = testing_support::killRepeatedly(
        kRounds, 3, 20270102, [&](int ackFd) { keepLooksForEver(file, ackFd); },
        [&](int acknowledged) {
            auto prefs = SqlitePrefs::open(file);
            EXPECT_TRUE(prefs);
            if (!prefs) return acknowledged;
            const int contest = prefs->getInt(StoredKeys::ContestNo);
            const auto looks = Lookbook::newestFirst(*prefs);
            int paid = 0;
            for (int n = contest; n >= 1; --n) paid += prefs->getInt(StoredKeys::rewardPaidKey(n)) != 0;
            EXPECT_EQ(prefs->getInt(StoredKeys::CoinsTotal), paid);
            EXPECT_EQ(static_cast<int>(looks.size()), std::min(paid, Lookbook::kKept));
            // Newest first, one for each paid contest, counting down from the newest paid.
            int expected = prefs->getInt(StoredKeys::rewardPaidKey(contest)) != 0 ? contest : contest - 1;
            for (const Lookbook::Look& look : looks) {
                EXPECT_EQ(look.date, std::to_string(expected)) << "a look without its reward, or the reverse";
                --expected;
            }
            return contest;
        });
    EXPECT_GT(last, kRounds / 2) << "the contests barely ran; the kills proved little";
}

}  // namespace
