#include "state/contest_reward.h"

#include <limits>
#include <string>

#include "engine/log.h"
#include "engine/random.h"
#include "state/stored_keys.h"
#include "state/wallet.h"

namespace ContestReward {

int draw(engine::Random& random, Range range) { return random.range(range.first, range.last + 1); }

void beginContest(engine::Prefs& prefs) {
    const int last = prefs.getInt(StoredKeys::ContestNo);
    const bool usable = last >= 0 && last < std::numeric_limits<int>::max();
    if (!usable)
        engine::Log::write("contest number " + std::to_string(last) + " is out of range; numbering starts again");
    prefs.setInt(StoredKeys::ContestNo, usable ? last + 1 : 1);
}

Payment payOnce(engine::Prefs& prefs, Reward reward) {
    const std::string paidMark = StoredKeys::rewardPaidKey(prefs.getInt(StoredKeys::ContestNo));
    const auto paid = [&prefs] {
        return Reward{prefs.getInt(StoredKeys::LastRewardCoins), prefs.getInt(StoredKeys::LastRewardDiamonds)};
    };
    if (prefs.getInt(paidMark) != 0) return {paid(), false};
    // The amounts go first: should the payment not follow (a kill), the next
    // visit finds the contest unpaid and pays it then.
    prefs.setMany({{StoredKeys::LastRewardCoins, reward.coins}, {StoredKeys::LastRewardDiamonds, reward.diamonds}});
    if (!Wallet(prefs).payRewardOnce(paidMark, reward.coins, reward.diamonds)) return {};
    return {reward, true};
}

}  // namespace ContestReward
