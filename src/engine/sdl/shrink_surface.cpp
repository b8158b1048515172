#include "engine/sdl/shrink_surface.h"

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

// Where a 32-bit pixel with alpha keeps each channel.
struct Channels {
    int r, g, b, a;
    explicit Channels(const SDL_PixelFormat& f) : r(f.Rshift), g(f.Gshift), b(f.Bshift), a(f.Ashift) {}
    Premultiplied premultiply(uint32_t p) const {
        float alpha = float((p >> a) & 0xff) / 255.0f;
        return {float((p >> r) & 0xff) * alpha, float((p >> g) & 0xff) * alpha, float((p >> b) & 0xff) * alpha, alpha};
    }
};

bool readable(const SDL_PixelFormat& f) { return f.BytesPerPixel == 4 && f.Amask != 0; }

uint32_t unpremultiply(const Premultiplied& p) {
    auto byte = [](float v) { return uint32_t(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    if (p.a <= 0) return 0;
    return byte(p.a * 255.0f) << 24 | byte(p.r / p.a) << 16 | byte(p.g / p.a) << 8 | byte(p.b / p.a);
}

}  // namespace

SDL_Surface* shrinkSurface(SDL_Surface* source, int w, int h) {
    const int sw = source->w, sh = source->h;
    w = std::clamp(w, 1, std::max(1, sw));
    h = std::clamp(h, 1, std::max(1, sh));
    if ((w == sw && h == sh) || !readable(*source->format)) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb || (w == sw && h == sh)) return argb;
        SDL_Surface* out = shrinkSurface(argb, w, h);
        SDL_FreeSurface(argb);
        return out;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    if (SDL_MUSTLOCK(source)) SDL_LockSurface(source);
    const Channels channels(*source->format);
    const Coverage across = coverage(sw, w), down = coverage(sh, h);
    // Row by row: each source pixel a new pixel covers is added in by how
    // much of it the new pixel covers.
    std::vector<Premultiplied> sum(w);
    for (int y = 0; y < h; ++y) {
        std::fill(sum.begin(), sum.end(), Premultiplied{});
        const Span& rows = down.spans[y];
        for (int k = 0; k < rows.count; ++k) {
            const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source->pixels) +
                                                               std::size_t(rows.first + k) * source->pitch);
            const float rowWeight = down.weights[rows.weights + k];
            for (int x = 0; x < w; ++x) {
                const Span& s = across.spans[x];
                for (int i = 0; i < s.count; ++i)
                    sum[x].add(channels.premultiply(in[s.first + i]), rowWeight * across.weights[s.weights + i]);
            }
        }
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) dst[x] = unpremultiply(sum[x]);
    }
    if (SDL_MUSTLOCK(source)) SDL_UnlockSurface(source);
    return out;
}

}  // namespace engine::sdl
