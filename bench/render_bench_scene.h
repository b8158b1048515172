#pragma once
// The 1,500-sprite scenes both sides of the render benchmark draw: a few
// soft-edged sprite files and a fixed layout of where each copy goes, in
// canvas units (1080 x 1920, centre origin, y up). Depends on SDL only, so
// the bare SDL side stays free of the engine.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace render_bench {

constexpr int kSprites = 1500;
constexpr int kImageSizes[] = {64, 96, 112, 128, 160, 192, 224, 256};
constexpr int kImages = int(std::size(kImageSizes));

struct Placement {
    int image;
    float x, y;      // centre, canvas units
    float w, h;      // canvas units
    float rotation;  // degrees, counter-clockwise
    bool flipX;
    uint8_t r, g, b, a;
};

// Mixed: sizes from 32 to 384, a third turned, a quarter flipped, as rig
// layers and particles are; most time goes into SDL's scale and turn paths.
// Unscaled: every sprite the 64x64 image at its own size, upright and
// unflipped, so SDL can blit without scaling and engine-side costs show.
enum class Scene { Mixed, Unscaled };

inline const char* sceneName(Scene s) { return s == Scene::Mixed ? "mixed" : "unscaled"; }

inline std::string imageName(int i) { return "Sprite_" + std::to_string(i); }

// Writes the images as PNGs into dir/Bench/: discs with a soft rim and a
// highlight, so blending has real alpha to work on.
inline void writeImages(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "Bench");
    for (int i = 0; i < kImages; ++i) {
        int n = kImageSizes[i];
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n - 0.5f, dy = (y + 0.5f) / n - 0.5f;
                float d = std::sqrt(dx * dx + dy * dy) * 2;
                float alpha = std::clamp((1 - d) * 8, 0.0f, 1.0f);
                float light =
                    std::clamp(1.2f - std::sqrt((dx + 0.2f) * (dx + 0.2f) + (dy + 0.2f) * (dy + 0.2f)), 0.f, 1.f);
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
                row[x] = SDL_MapRGBA(s->format, Uint8(120 + 135 * light), Uint8(80 + 100 * light),
                                     Uint8(160 + 95 * light), Uint8(255 * alpha));
            }
        IMG_SavePNG(s, (dir / "Bench" / (imageName(i) + ".png")).c_str());
        SDL_FreeSurface(s);
    }
}

// The same layout every run: a small linear congruential generator rather
// than a library distribution whose output may change between versions.
inline std::vector<Placement> layout(Scene scene = Scene::Mixed) {
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / float(1 << 24);
    };
    std::vector<Placement> out;
    for (int i = 0; i < kSprites; ++i) {
        Placement p{};
        bool mixed = scene == Scene::Mixed;
        p.image = mixed ? i % kImages : 0;
        float scale = 0.5f + next();
        p.w = p.h = kImageSizes[p.image] * (mixed ? scale : 1.0f);
        p.x = next() * 1080 - 540;
        p.y = next() * 1920 - 960;
        float turn = i % 3 == 0 ? next() * 360 : 0;  // drawn either way: both scenes share one sequence
        p.rotation = mixed ? turn : 0;
        p.flipX = mixed && i % 4 == 0;
        p.r = Uint8(155 + next() * 100);
        p.g = Uint8(155 + next() * 100);
        p.b = Uint8(155 + next() * 100);
        p.a = Uint8(i % 5 == 0 ? 128 : 255);
        out.push_back(p);
    }
    return out;
}

}  // namespace render_bench
