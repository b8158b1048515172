#pragma once
// Small sprite and sound files made on the spot, so the backend tests do
// not depend on what the art pack draws.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources.h"

namespace backend_fixtures {

struct Fill {
    SDL_Rect rect;
    SDL_Color color;
};

// Writes a PNG of the given size, transparent but for the filled rects.
inline engine::Sprite makeSprite(const std::filesystem::path& dir, const std::string& name, int w, int h,
                                 const std::vector<Fill>& fills) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    for (auto& f : fills) SDL_FillRect(s, &f.rect, SDL_MapRGBA(s->format, f.color.r, f.color.g, f.color.b, f.color.a));
    engine::Sprite sprite;
    sprite.name = name;
    sprite.path = "Test/" + name;
    sprite.file = dir / (name + ".png");
    sprite.width = w;
    sprite.height = h;
    IMG_SavePNG(s, sprite.file.c_str());
    SDL_FreeSurface(s);
    return sprite;
}

constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255},
    kWhite{255, 255, 255, 255};

// Red top left, green top right, blue bottom left, yellow bottom right.
inline engine::Sprite makeQuadrants(const std::filesystem::path& dir) {
    return makeSprite(
        dir, "Quadrants", 100, 100,
        {{{0, 0, 50, 50}, kRed}, {{50, 0, 50, 50}, kGreen}, {{0, 50, 50, 50}, kBlue}, {{50, 50, 50, 50}, kYellow}});
}

inline bool near(SDL_Color a, SDL_Color b, int tolerance = 10) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string str(SDL_Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// A 16-bit mono PCM WAV of a soft tone.
inline engine::AudioClip makeTone(const std::filesystem::path& dir, const std::string& name, double seconds) {
    const int rate = 22050;
    const int frames = int(seconds * rate);
    std::vector<int16_t> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) samples[size_t(i)] = int16_t(6000 * std::sin(i * 2 * 3.14159265 * 440 / rate));
    auto put32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    engine::AudioClip clip;
    clip.name = name;
    clip.path = "Sounds/" + name;
    clip.file = dir / (name + ".wav");
    clip.seconds = double(frames) / rate;
    std::ofstream o(clip.file, std::ios::binary);
    uint32_t bytes = uint32_t(frames * 2);
    o.write("RIFF", 4);
    put32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);
    put16(o, 1);
    put32(o, rate);
    put32(o, rate * 2);
    put16(o, 2);
    put16(o, 16);
    o.write("data", 4);
    put32(o, bytes);
    o.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(bytes));
    return clip;
}

// A key press as SDL delivers it to the window.
inline SDL_Event keyDown(Uint32 windowId, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = windowId;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

}  // namespace backend_fixtures
