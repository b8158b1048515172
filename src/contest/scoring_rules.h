#pragma once
// The judges' rules. Each of the three stages gives both characters a
// score from 5 to 9, never the same, and never the draw that character got
// in that stage last contest. The three stage scores add up to a final
// score from 5 to 9 that always puts the winner of two stages ahead.
#include <string>
#include <string_view>

namespace engine {
class Random;
class Prefs;
}  // namespace engine

namespace scoring {

// A stage's raw draws run from the first to the last, both ends inclusive.
inline constexpr int kFirstDraw = 1;
inline constexpr int kLastDraw = 5;

// A stage's stored keys, holding last contest's raw draws (1 to 5).
struct StageKeys {
    std::string_view player;
    std::string_view opponent;
};

// Raw draws 1 to 5 of one stage, both stored before it returns.
struct StageDraw {
    int player = 0;
    int opponent = 0;
};
StageDraw drawStage(engine::Random& random, engine::Prefs& prefs, const StageKeys& keys);

// Draw 1 to 5 is stage score 5 to 9, which the judges' cards say.
int stageScore(int draw);

struct FinalScores {
    int player = 0;
    int opponent = 0;
};
// From the two running totals (15 to 27 each) and who won two stages.
FinalScores finalScores(int playerTotal, int opponentTotal, bool playerHoldsTwoStars);
// A final score as its badge says it: "7/10". The badge is the plate
// kScorePlate with these words as its label.
std::string finalScoreWords(int score);
inline constexpr const char* kScorePlate = "UI/ScorePlate";

}  // namespace scoring
