/*
 * Numbers contests and pays each number's reward at most once. beginContest stores the number, and
 * payOnce later builds the paid mark's key from it, so a contest must begin before its payment or
 * the reward is judged against the previous number. Payment, record and lookbook entry share one
 * preference change, and the last amounts are stored so that a later visit can show them again.
 */
#include "state/contest_reward.h"

#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

#include "engine/log.h"
#include "engine/random.h"
#include "state/lookbook.h"
#include "state/stored_keys.h"
#include "state/wallet.h"

namespace ContestReward {

// The + 1 takes the last amount in: 15 to 19 is asked for as range(15, 20). The last amount must
// stay below the largest int, or the sum overflows.
int draw(engine::Random& random, Range range) { return random.range(range.first, range.last + 1); }

namespace {

// The highest contest number with a paid mark, or 0.
int highestPaid(const engine::Prefs& prefs) {
    const std::string_view prefix = StoredKeys::RewardPaidPrefix;
    int highest = 0;
    for (const std::string& key : prefs.keysStartingWith(prefix)) {
        const std::string_view digits = std::string_view(key).substr(prefix.size());
        int n = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The whole rest of the key must be a number that fits an int: after the prefix, "12"
        // counts, while "12x", an empty rest or an overflowing number is passed over. Starting
        // from 0 also drops negative ones.
        if (ec == std::errc() && end == digits.data() + digits.size() && n > highest) highest = n;
    }
    return highest;
}

// The number of the contest that begins: one past the last, unless that one
// is damaged or already paid; then one past the highest paid contest, so a
// new contest never meets an old paid mark.
int nextContestNo(const engine::Prefs& prefs, const engine::PrefsChange& change) {
    const engine::PrefValue stored = change.lookup(StoredKeys::ContestNo);
    const int* last = std::get_if<int>(&stored);
    // The limit is tested before 1 is added, so the sum cannot overflow. A stored 7 gives 8 as
    // long as 8 has no paid mark.
    if (last && *last >= 0 && *last < std::numeric_limits<int>::max() &&
        change.getInt(StoredKeys::rewardPaidKey(*last + 1)) == 0)
        return *last + 1;
    const int highest = highestPaid(prefs);
    const std::string was = last ? std::to_string(*last)
                            : std::holds_alternative<std::string>(stored)
                                ? "the text \"" + engine::printable(std::get<std::string>(stored), 40) + "\""
                                : "absent";
    // No higher number exists, so the same one is returned; payOnce then pays nothing while its
    // mark is set.
    if (highest == std::numeric_limits<int>::max()) {
        engine::Log::write("contest number " + was + " cannot go on: a contest numbered 2147483647 is paid already");
        return highest;
    }
    // An absent number is normal on a first run and is not logged; without paid marks the
    // numbering starts at 1.
    if (last || !std::holds_alternative<std::monostate>(stored))
        engine::Log::write("contest number " + was + " is out of step with the paid contests; numbering goes on from " +
                           std::to_string(highest + 1));
    return highest + 1;
}

}  // namespace

void beginContest(engine::Prefs& prefs) {
    prefs.update([&prefs](engine::PrefsChange& change) {
        change.set(StoredKeys::ContestNo, nextContestNo(prefs, change));
        return true;
    });
}

// Amounts, totals and paid mark in one transaction: a kill leaves all of
// them or none, and an unpaid contest is paid on the next visit.
Payment payOnce(engine::Prefs& prefs, Reward reward, std::string_view lookEntry) {
    // An empty EntryOf tests false in the other overload, so no blank entry reaches the lookbook.
    if (lookEntry.empty()) return payOnce(prefs, reward, EntryOf());
    return payOnce(prefs, reward, [lookEntry](int, Reward) { return std::string(lookEntry); });
}

Payment payOnce(engine::Prefs& prefs, Reward reward, const EntryOf& lookEntry, const ContestRecord::Outcome* outcome) {
    Payment payment;
    prefs.update([&](engine::PrefsChange& change) {
        const std::string paidMark = StoredKeys::rewardPaidKey(change.getInt(StoredKeys::ContestNo));
        // On a later visit the reward passed in is ignored and the stored amounts are returned,
        // since the caller may have drawn different ones.
        if (change.getInt(paidMark) != 0) {
            payment = {{change.getInt(StoredKeys::LastRewardCoins), change.getInt(StoredKeys::LastRewardDiamonds)},
                       false};
            return false;
        }
        payment = {};
        // The paid mark goes in together with the amounts. If this fails, the payment stays at
        // zero with paidNow false, and nothing is counted or kept.
        if (!Wallet::payRewardIn(change, paidMark, reward.coins, reward.diamonds)) return false;
        change.set(StoredKeys::LastRewardCoins, reward.coins);
        change.set(StoredKeys::LastRewardDiamonds, reward.diamonds);
        if (outcome) ContestRecord::count(change, *outcome);
        if (lookEntry) {
            // Must come after payRewardIn, because the entry is to show the totals with this
            // reward included.
            const Reward walletAfter{change.getInt(StoredKeys::CoinsTotal), change.getInt(StoredKeys::DiamondsTotal)};
            change.append(Lookbook::kList, lookEntry(change.getInt(StoredKeys::ContestNo), walletAfter),
                          Lookbook::kKept);
        }
        payment = {reward, true};
        return true;
    });
    return payment;
}

}  // namespace ContestReward
