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

private:
    uint64_t s_[4];
};

}  // namespace engine
