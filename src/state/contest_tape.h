#pragma once
// What a contest drew, kept so the contest can be played again exactly:
// where the random stream stood when the contest began (its seed) and every
// draw in order, each with its value and how many numbers the stream had
// given by then. A replay hands each draw its kept value instead of drawing
// and puts the stream where it stood, so everything drawn between (the
// particles, the fly effects) falls the same way too.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"

namespace ContestTape {

struct Draw {
    std::string what;  // the draw's stored key, or the reward's name
    int value = 0;
    uint64_t at = 0;       // numbers the stream had given since the seed, after this draw
    uint64_t decorAt = 0;  // the same for the decoration's stream
    friend bool operator==(const Draw&, const Draw&) = default;
};

struct Tape {
    engine::Random::State seed{};
    // The decoration's stream (particles, flights) as the contest began: a
    // replay puts it back too, so the verdict's confetti falls the same way.
    engine::Random::State decorSeed{};
    std::vector<Draw> draws;
    // Fixed steps (1/60 s) from the studio's opening to the submit tap: the
    // studio's timed pieces (the blinking eyes) stand as they stood when the
    // judging began only if the replay submits as long after. -1: unknown.
    int submitTick = -1;
    // Whether she submitted from the makeup mode (the studio's view then
    // differs: her shadow is off, the makeup strips are out).
    bool makeupAtSubmit = false;
    friend bool operator==(const Tape&, const Tape&) = default;
};

// The most draws a contest makes with room to spare; a kept tape with more is not ours.
inline constexpr std::size_t kMostDraws = 64;
inline constexpr std::size_t kLongestName = 64;

// The names of the draws that are not no-repeat draws with a stored key.
inline constexpr std::string_view kRewardCoins = "RewardCoins";
inline constexpr std::string_view kRewardDiamonds = "RewardDiamonds";

// The seed as 64 hex digits, and back (nothing for any other text).
std::string seedText(const engine::Random::State& seed);
std::optional<engine::Random::State> seedFrom(std::string_view text);

// The value a draw named `what` kept, if the tape holds one.
std::optional<int> valueOf(const Tape& tape, std::string_view what);

// The contest being played: recording while it is new, playing back in a replay.
class Deck {
public:
    // A new contest begins: draws are kept from here.
    void record(const engine::Random& random, const engine::Random& decor);
    // A replay begins: draws come from the tape.
    void play(Tape tape);
    // Nothing kept, nothing played.
    void stop();

    bool recording() const { return mode_ == Mode::Recording; }
    bool replaying() const { return mode_ == Mode::Playing; }
    const Tape& tape() const { return tape_; }

    // One draw: `draw()` in a new contest (kept with its value), the kept
    // value in a replay (the stream set where it stood after it; `draw` is
    // not called, so nothing it would store is stored). Outside a contest it
    // just draws.
    template <class DrawFn>
    int take(std::string_view what, engine::Random& random, engine::Random& decor, DrawFn&& draw) {
        if (mode_ == Mode::Playing) return played(what, random, decor);
        const int value = draw();
        keep(what, value, random, decor);
        return value;
    }
    // The same, for a draw that gives two values at once (a stage's pair).
    void keep(std::string_view what, int value, const engine::Random& random, const engine::Random& decor);
    // The submit tap, `tick` fixed steps after the studio opened: kept in a
    // new contest; in a replay, a different tick is a divergence.
    void submitted(int tick, bool inMakeup);
    int played(std::string_view what, engine::Random& random, engine::Random& decor);

    // Why the replay left its tape (a draw it did not keep, in another
    // order, or past its end); empty while it follows it.
    const std::string& divergence() const { return divergence_; }
    // Draws of the tape the replay has not asked for yet.
    std::size_t unplayed() const { return tape_.draws.size() - next_; }

private:
    enum class Mode { Off, Recording, Playing };
    Mode mode_ = Mode::Off;
    Tape tape_;
    uint64_t base_ = 0;
    uint64_t decorBase_ = 0;
    std::size_t next_ = 0;
    std::string divergence_;
};

}  // namespace ContestTape
