// A contest's number never meets a paid mark: whatever ContestNo holds (a
// text, the largest number, a negative one, a number behind the paid ones),
// the next contest is numbered past the highest paid contest and pays.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/prefs.h"
#include "state/contest_reward.h"
#include "state/stored_keys.h"
#include "support/log_capture.h"

namespace {

struct NumberCase {
    const char* name;
    std::function<void(engine::Prefs&)> store;
    int paidUpTo;  // contests 1..paidUpTo hold a paid mark
    int expected;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }

const NumberCase kCases[] = {
    {"FreshStore", [](engine::Prefs&) {}, 0, 1},
    {"InStep", [](engine::Prefs& p) { p.setInt("ContestNo", 40); }, 40, 41},
    {"Text", [](engine::Prefs& p) { p.setString("ContestNo", "seven"); }, 40, 41},
    {"Largest", [](engine::Prefs& p) { p.setInt("ContestNo", 2147483647); }, 40, 41},
    {"Negative", [](engine::Prefs& p) { p.setInt("ContestNo", -3); }, 40, 41},
    {"BehindThePaid", [](engine::Prefs& p) { p.setInt("ContestNo", 12); }, 40, 41},
};

class ContestNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ContestNumbers, TheNextContestIsNumberedPastEveryPaidOneAndPays) {
    testing_support::LogCapture log;
    engine::MemoryPrefs prefs;
    for (int n = 1; n <= GetParam().paidUpTo; ++n) prefs.setInt("ResultPaid_" + std::to_string(n), 1);
    prefs.setInt("ResultPaid_x", 1);  // not a contest's mark
    GetParam().store(prefs);

    ContestReward::beginContest(prefs);
    EXPECT_EQ(prefs.getInt("ContestNo"), GetParam().expected);
    const ContestReward::Payment paid = ContestReward::payOnce(prefs, {600, 17});
    EXPECT_TRUE(paid.paidNow);
    EXPECT_EQ(prefs.getInt("CoinsTotal"), 600);
    EXPECT_EQ(prefs.getInt("DiamondsTotal"), 17);

    ContestReward::beginContest(prefs);
    EXPECT_EQ(prefs.getInt("ContestNo"), GetParam().expected + 1);
}

INSTANTIATE_TEST_SUITE_P(Stored, ContestNumbers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
