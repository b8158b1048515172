#pragma once
// Her record of contests: counted as each contest is paid (in the same
// write), read back for the record screen. Counts stop at the largest whole
// number the store holds rather than wrapping.
#include <array>

namespace engine {
class Prefs;
class PrefsChange;
}  // namespace engine

namespace ContestRecord {

struct Outcome {
    bool won = false;
    bool stagesKnown = false;  // the stage scores were kept
    std::array<bool, 3> stagesWon{};
};

// Counts one contest into the change.
void count(engine::PrefsChange& change, const Outcome& outcome);

struct Totals {
    int played = 0;
    int won = 0;
    int lost = 0;
    int streak = 0;  // the winning streak she is on
    int longestStreak = 0;
    std::array<int, 3> stageWins{};  // dress, makeup, jewellery
};
Totals read(const engine::Prefs& prefs);

}  // namespace ContestRecord
