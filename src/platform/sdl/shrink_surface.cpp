/*
 * Converts a surface to ARGB8888 and, when a smaller size is asked for, averages its pixels down
 * to it. Each output pixel is the area-weighted mean of the source pixels it covers, worked out
 * one axis at a time from precomputed weights. Sums are kept premultiplied and turned back into
 * plain colour only when written out. The source is left to the caller, who also owns the surface
 * returned.
 */
#include "platform/sdl/shrink_surface.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::sdl {

namespace {

// Which source pixels one output pixel covers along one axis, and how much
// of each: output pixel i spans [i·n/m, (i+1)·n/m) of the n source pixels.
struct Span {
    int first = 0;
    int count = 0;
    int weights = 0;  // index of the first weight
};

struct Coverage {
    std::vector<Span> spans;
    std::vector<float> weights;  // each span's weights sum to 1
};

// Shrinking 5 pixels to 2 gives a step of 2.5: output 0 takes pixels 0, 1, 2 at 0.4, 0.4, 0.2 and
// output 1 takes pixels 2, 3, 4 at 0.2, 0.4, 0.4. A pixel on a boundary is shared by both spans.
Coverage coverage(int sourceLength, int outputLength) {
    Coverage c;
    c.spans.reserve(outputLength);
    const double step = double(sourceLength) / outputLength;
    for (int i = 0; i < outputLength; ++i) {
        const double from = i * step, to = std::min(double(sourceLength), (i + 1) * step);
        Span s{int(from), 0, int(c.weights.size())};
        for (int p = s.first; p < sourceLength && p < to; ++p) {
            double covered = std::min(to, p + 1.0) - std::max(from, double(p));
            c.weights.push_back(float(covered / step));
            ++s.count;
        }
        c.spans.push_back(s);
    }
    return c;
}

// Colour premultiplied by alpha, so averaging weighs it by how opaque it is.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
    void add(const Premultiplied& p, float w) { r += p.r * w, g += p.g * w, b += p.b * w, a += p.a * w; }
};

Premultiplied premultiply(uint32_t argb) {
    float a = float(argb >> 24) / 255.0f;
    return {float((argb >> 16) & 0xff) * a, float((argb >> 8) & 0xff) * a, float(argb & 0xff) * a, a};
}

// Dividing by alpha undoes the weighting: opaque red averaged equally with a clear pixel sums to r
// 127.5, a 0.5, which gives red 255 at alpha 128, not a darkened red.
uint32_t unpremultiply(const Premultiplied& p) {
    auto byte = [](float v) { return uint32_t(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    // Nothing visible was summed, and the divisions below would be by zero.
    if (p.a <= 0) return 0;
    return byte(p.a * 255.0f) << 24 | byte(p.r / p.a) << 16 | byte(p.g / p.a) << 8 | byte(p.b / p.a);
}

}  // namespace

SDL_Surface* shrinkSurface(SDL_Surface* source, int w, int h) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    const int sw = argb->w, sh = argb->h;
    // Sizes are held between 1 and the source's own, so this never enlarges.
    w = std::clamp(w, 1, sw);
    h = std::clamp(h, 1, sh);
    if (w == sw && h == sh) return argb;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        SDL_FreeSurface(argb);
        return nullptr;
    }
    const Coverage across = coverage(sw, w), down = coverage(sh, h);
    // Across first, every source row into w columns; then down.
    std::vector<Premultiplied> rows(std::size_t(w) * sh);
    for (int y = 0; y < sh; ++y) {
        // Rows are stepped by pitch, which counts bytes and may include padding past the last
        // pixel.
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        Premultiplied* row = &rows[std::size_t(y) * w];
        for (int x = 0; x < w; ++x) {
            const Span& s = across.spans[x];
            for (int k = 0; k < s.count; ++k) row[x].add(premultiply(in[s.first + k]), across.weights[s.weights + k]);
        }
    }
    std::vector<Premultiplied> sum(w);
    for (int y = 0; y < h; ++y) {
        std::fill(sum.begin(), sum.end(), Premultiplied{});
        const Span& s = down.spans[y];
        for (int k = 0; k < s.count; ++k) {
            const Premultiplied* row = &rows[std::size_t(s.first + k) * w];
            const float weight = down.weights[s.weights + k];
            for (int x = 0; x < w; ++x) sum[x].add(row[x], weight);
        }
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) dst[x] = unpremultiply(sum[x]);
    }
    SDL_FreeSurface(argb);
    return out;
}

}  // namespace engine::sdl
