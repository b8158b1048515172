// Distinct designs for a numbered family: every item is a combination of
// choices (a shape family, a size, a strap, an ornament ...), and no two
// items share a design, so a strip never repeats itself.
#pragma once

#include <array>
#include <cstddef>
#include <numeric>
#include <stdexcept>

namespace artpack {

template <std::size_t N> using Design = std::array<int, N>;

// The design of item n (1-based) of a family whose choice k runs over
// 0 .. sizes[k] - 1. Choice 0 (the shape family) runs round-robin, so every
// family gets its share; items of one shape family differ in every other
// choice, which needs each of those to have at least as many options as a
// shape family has items. Different shape families get their options in a
// shifted order, so the strip does not step through them in lockstep.
template <std::size_t N> Design<N> itemDesign(const Design<N>& sizes, int count, int n) {
    const int families = sizes[0];
    const int perFamily = (count + families - 1) / families;
    const int i = n - 1, family = i % families, k = i / families;
    Design<N> d;
    d[0] = family;
    for (std::size_t j = 1; j < N; ++j) {
        const int size = sizes[j];
        if (size < perFamily) throw std::logic_error("too few options for the family's items");
        int step = 1;
        for (int c : {3, 5, 7, 2})
            if (std::gcd(c, size) == 1) {
                step = c;
                break;
            }
        d[j] = (k * step + family * int(j + 1)) % size;
    }
    return d;
}

}  // namespace artpack
