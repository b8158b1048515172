#pragma once
// Share of pixels where two frames of the same size differ by more than
// rounding in any colour channel: shows two sides of a benchmark drew the
// same picture.
#include <SDL.h>

#include <cstdlib>

namespace bench_report {

inline double differingPixelShare(const SDL_Surface& a, const SDL_Surface& b) {
    long differ = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            auto at = [x, y](const SDL_Surface& s) {
                Uint32 v = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x];
                SDL_Color c{};
                SDL_GetRGBA(v, s.format, &c.r, &c.g, &c.b, &c.a);
                return c;
            };
            SDL_Color p = at(a), q = at(b);
            differ += (std::abs(p.r - q.r) > 2 || std::abs(p.g - q.g) > 2 || std::abs(p.b - q.b) > 2) ? 1 : 0;
        }
    return double(differ) / (double(a.w) * a.h);
}

}  // namespace bench_report
