#pragma once
// The reward of a contest, paid once. Each contest is numbered as it begins;
// the results screen pays the reward of that number in the same write that
// marks it paid, so a second visit of the results screen pays nothing, and a
// kill at any moment leaves the wallet either before or after the whole
// payment.
#include <functional>
#include <string>
#include <string_view>

#include "engine/prefs.h"
#include "state/contest_record.h"

namespace engine {
class Random;
}

namespace ContestReward {

// Both ends inclusive.
struct Range {
    int first;
    int last;
};

// The amounts themselves are the economy's (state/economy.h).

struct Reward {
    int coins = 0;
    int diamonds = 0;
    friend bool operator==(Reward, Reward) = default;
};

// A uniform draw from the range.
int draw(engine::Random& random, Range range);

// Numbers the contest that begins now.
void beginContest(engine::Prefs& prefs);

struct Payment {
    Reward reward;         // what the current contest paid
    bool paidNow = false;  // false: paid on an earlier visit, nothing credited now
};

// Pays `reward` for the current contest unless it was paid already, and
// returns what the contest paid. A payment made now also keeps `lookEntry`
// (when given) in the lookbook, in the same transaction.
Payment payOnce(engine::Prefs& prefs, Reward reward, std::string_view lookEntry = {});
// The same, with the entry made inside the transaction from the contest's
// number and the wallet's totals once the reward is in.
// A contest paid now is also counted into her record when its outcome is given.
using EntryOf = std::function<std::string(int contestNo, Reward walletAfter)>;
Payment payOnce(engine::Prefs& prefs, Reward reward, const EntryOf& lookEntry,
                const ContestRecord::Outcome* outcome = nullptr);

}  // namespace ContestReward
