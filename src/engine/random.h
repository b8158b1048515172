#pragma once
// The one random source of the process, seeded once. The distributions are
// our own so a seed gives the same game on every standard library.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0) { reseed(seed); }
    void reseed(uint64_t seed);
    // Whole number in [low, highExclusive); returns low when the range is empty.
    int range(int low, int highExclusive);
    // Float in [low, high], both ends inclusive.
    float range(float low, float high);
    double unit();  // [0, 1)
    uint64_t next();

    // Where the stream stands: its state and how many numbers it gave since
    // that state was set, so a stretch of play can be drawn again exactly.
    struct State {
        uint64_t words[4];
        friend bool operator==(const State&, const State&) = default;
    };
    State state() const;
    uint64_t drawn() const { return drawn_; }
    // Puts the stream back at `from`, then `steps` numbers on.
    void restore(const State& from, uint64_t steps);

private:
    uint64_t s_[4];
    uint64_t drawn_ = 0;
};

}  // namespace engine
