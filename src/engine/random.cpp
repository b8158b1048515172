/*
 * Expands one 64-bit seed into four words of state and draws every number from that one stream.
 * Each draw is counted, so a saved state and a count bring the stream back to the same point.
 */
#include "engine/random.h"

namespace engine {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(uint64_t seed) {
    for (auto& s : s_) s = splitmix(seed);
    drawn_ = 0;
}

Random::State Random::state() const { return {{s_[0], s_[1], s_[2], s_[3]}}; }

// Replays the draws one by one: the time it takes grows with `steps`, and drawn() then equals
// `steps`.
void Random::restore(const State& from, uint64_t steps) {
    for (int i = 0; i < 4; ++i) s_[i] = from.words[i];
    drawn_ = 0;
    for (uint64_t i = 0; i < steps; ++i) next();
}

// xoshiro256**
uint64_t Random::next() {
    ++drawn_;
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

int Random::range(int low, int highExclusive) {
    if (highExclusive <= low) return low;
    // Widened before the subtraction, since INT_MAX - INT_MIN does not fit an int.
    uint64_t span = uint64_t(int64_t(highExclusive) - int64_t(low));
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    // A rejected number counts in drawn() too, so one call may move the stream on by several.
    do r = next();
    while (r >= limit);
    return int(int64_t(low) + int64_t(r % span));
}

float Random::range(float low, float high) {
    if (high <= low) return low;
    double u = double(next() >> 11) * (1.0 / 9007199254740991.0);  // [0, 1]
    return float(low + (high - low) * u);
}

}  // namespace engine
