// Deterministic randomness: every drawing seeds its own generator from its
// resource path, so the output never depends on thread scheduling.
#pragma once

#include <cstdint>
#include <string_view>

namespace artpack {

class Rng {
public:
    explicit Rng(std::string_view seed) {
        std::uint64_t h = 1469598103934665603ull;
        for (unsigned char c : seed) h = (h ^ c) * 1099511628211ull;
        state_ = h;
    }
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    double uniform() { return (next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(double p) { return uniform() < p; }
    template <class T, std::size_t N> const T& pick(const T (&items)[N]) { return items[below(static_cast<int>(N))]; }

private:
    std::uint64_t state_;
};

}  // namespace artpack
