/*
 * Draws the stage results and turns the contest totals into final marks. drawStage() reads and
 * rewrites the stored last draws, while the other functions only compute from their arguments.
 */
#include "contest/scoring_rules.h"

#include <array>

#include "engine/prefs.h"
#include "engine/random.h"
#include "state/stored_keys.h"

namespace scoring {

StageDraw drawStage(engine::Random& random, engine::Prefs& prefs, const StageKeys& keys) {
    const int lastPlayer = prefs.getInt(keys.player);
    const int lastOpponent = prefs.getInt(keys.opponent);
    StageDraw d;
    // Some pair always passes (five values, at most three excluded for
    // either side), so the loop ends whatever was stored.
    do {
        // Both numbers are redrawn on each try, player first, so a rejected pair uses up two more
        // values of the stream.
        d.player = random.range(kFirstDraw, kLastDraw + 1);
        d.opponent = random.range(kFirstDraw, kLastDraw + 1);
    } while (d.player == lastPlayer || d.opponent == lastOpponent || d.player == d.opponent);
    prefs.setInt(keys.player, d.player);
    prefs.setInt(keys.opponent, d.opponent);
    return d;
}

int stageScore(int draw) { return StoredKeys::stageScoreOfDraw(draw); }

FinalScores finalScores(int playerTotal, int opponentTotal, bool playerHoldsTwoStars) {
    // Integer division drops the rest: 25 gives 250 / 30 = 8 and 19 gives 6. The steps below never
    // leave the two marks equal.
    int divide_ScoreChar1 = playerTotal * 10 / 30;
    int divide_ScoreChar2 = opponentTotal * 10 / 30;
    auto raiseTwoStarHolder = [&] { ++(playerHoldsTwoStars ? divide_ScoreChar1 : divide_ScoreChar2); };
    if (divide_ScoreChar1 == divide_ScoreChar2) {
        raiseTwoStarHolder();
    } else if (divide_ScoreChar1 > divide_ScoreChar2) {
        if (!playerHoldsTwoStars) {
            // Totals 25 and 22 give 8 and 7; the opponent goes to 8, ties, and ends at 9.
            divide_ScoreChar2 += 1;
            if (divide_ScoreChar1 == divide_ScoreChar2) raiseTwoStarHolder();
        }
    } else if (playerHoldsTwoStars) {
        // Totals 19 and 25 give 6 and 8; the player goes to 8, ties, and ends at 9.
        divide_ScoreChar1 += 2;
        if (divide_ScoreChar1 == divide_ScoreChar2) raiseTwoStarHolder();
    }
    return {divide_ScoreChar1, divide_ScoreChar2};
}

std::string finalScoreWords(int score) { return std::to_string(score) + "/10"; }

}  // namespace scoring
