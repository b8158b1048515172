// The judges' rules: stage draws that never tie or repeat, and a final
// score that always puts the winner of two stages strictly ahead.
#include <gtest/gtest.h>

#include <array>

#include "contest/scoring_rules.h"
#include "engine/prefs.h"
#include "engine/random.h"

using scoring::finalScores;

namespace {

// Checks the scoring functions from both ends: a few worked contests with known final scores, then
// every contest that can be played without a tied stage. The stage draws are tested apart from
// that, by 500 draws in a row on one in-memory store, because each draw depends on the one stored
// before it. The last test ties the two together by mapping draws of 1 to 5 onto the scores of 5
// to 9 that the contests use.
struct FinalCase {
    const char* what;
    std::array<std::array<int, 2>, 3> stages;  // player / opponent per stage
    int player, opponent;
};

bool playerWinsTwo(const FinalCase& c) {
    int wins = 0;
    for (auto& s : c.stages) wins += s[0] > s[1];
    return wins >= 2;
}

TEST(ScoringRules, FinalScoresOfTheKnownCases) {
    // In the first case the stages add up to 19 and 17, whose thirds rounded down are 6 and 5. The
    // opponent took two stages, so its 5 has to end at 7, one above the player.
    const FinalCase cases[] = {
        {"higher total, fewer stars: the two-star side is raised twice", {{{9, 5}, {5, 6}, {5, 6}}}, 6, 7},
        {"lower total, two stars: the player is raised by two", {{{6, 5}, {6, 5}, {5, 9}}}, 7, 6},
        {"two stars and ahead: nothing changes", {{{6, 5}, {7, 6}, {5, 6}}}, 6, 5},
        {"equal bases, player has the stars", {{{8, 7}, {8, 7}, {5, 8}}}, 8, 7},
        {"equal bases, opponent has the stars", {{{9, 5}, {6, 8}, {6, 9}}}, 7, 8},
    };
    for (const FinalCase& c : cases) {
        int total1 = 0, total2 = 0;
        for (auto& s : c.stages) {
            total1 += s[0];
            total2 += s[1];
        }
        const auto f = finalScores(total1, total2, playerWinsTwo(c));
        EXPECT_EQ(f.player, c.player) << c.what;
        EXPECT_EQ(f.opponent, c.opponent) << c.what;
    }
}

// Every possible contest: three stages, scores 5 to 9, no stage tied.
TEST(ScoringRules, EveryContestEndsWithTheTwoStageWinnerStrictlyAheadWithinFiveToNine) {
    int contests = 0;
    std::array<int, 6> s{};
    // The counter is read as six base-5 digits, lowest first, with the player at even places and
    // the opponent at odd ones. Code 7 gives 7, 6, 5, 5, 5, 5, which is skipped because its second
    // stage is tied.
    for (int code = 0; code < 5 * 5 * 5 * 5 * 5 * 5; ++code) {
        int rest = code;
        for (int& v : s) {
            v = 5 + rest % 5;
            rest /= 5;
        }
        if (s[0] == s[1] || s[2] == s[3] || s[4] == s[5]) continue;
        ++contests;
        const int wins = (s[0] > s[1]) + (s[2] > s[3]) + (s[4] > s[5]);
        const auto f = finalScores(s[0] + s[2] + s[4], s[1] + s[3] + s[5], wins >= 2);
        ASSERT_NE(f.player, f.opponent);
        ASSERT_EQ(f.player > f.opponent, wins >= 2)
            << "stages " << s[0] << "/" << s[1] << " " << s[2] << "/" << s[3] << " " << s[4] << "/" << s[5];
        ASSERT_TRUE(f.player >= 5 && f.player <= 9 && f.opponent >= 5 && f.opponent <= 9);
    }
    // A stage has 25 score pairs, 5 of them ties, which leaves 20; three stages make 8000. The
    // count shows that the skip above dropped nothing else.
    EXPECT_EQ(contests, 20 * 20 * 20);
}

TEST(ScoringRules, AStageDrawNeverTiesNorRepeatsEitherSidesLastDraw) {
    engine::MemoryPrefs prefs;
    engine::Random random(7);
    const scoring::StageKeys keys{"P", "O"};
    // A stored value outside 1..5 (a damaged file) excludes nothing.
    prefs.setInt("P", 99);
    prefs.setInt("O", -4);
    // They start at the stored out-of-range values, so the first pass has nothing to repeat.
    int previousPlayer = 99, previousOpponent = -4;
    std::array<int, 6> seen{};
    for (int i = 0; i < 500; ++i) {
        const auto d = scoring::drawStage(random, prefs, keys);
        ASSERT_NE(d.player, d.opponent);
        ASSERT_NE(d.player, previousPlayer);
        ASSERT_NE(d.opponent, previousOpponent);
        ASSERT_TRUE(d.player >= 1 && d.player <= 5 && d.opponent >= 1 && d.opponent <= 5);
        ASSERT_EQ(prefs.getInt("P"), d.player);
        ASSERT_EQ(prefs.getInt("O"), d.opponent);
        // Draws run from 1 to 5, so place 0 stays unused.
        ++seen[static_cast<size_t>(d.player)];
        previousPlayer = d.player;
        previousOpponent = d.opponent;
    }
    for (int v = 1; v <= 5; ++v) EXPECT_GT(seen[static_cast<size_t>(v)], 0) << "draw " << v << " never came";
}

TEST(ScoringRules, DrawsMapToScores) {
    for (int draw = 1; draw <= 5; ++draw) EXPECT_EQ(scoring::stageScore(draw), draw + 4);
}

}  // namespace
