#include "engine/sdl/sprite_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sdl/image_library.h"
#include "engine/sdl/shrink_surface.h"

namespace engine::sdl {

SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

void SpriteTextures::forget(Entries::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    recent_.erase(it->second.recent);
    entries_.erase(it);
}

std::size_t SpriteTextures::budgetFor(int w, int h) {
    constexpr std::size_t kOutputsOfSprites = 6, kBytesPerPixel = 4, kLeast = 8u << 20;
    return std::max(kLeast,
                    kOutputsOfSprites * kBytesPerPixel * std::size_t(std::max(0, w)) * std::size_t(std::max(0, h)));
}

// A sprite whose file would not decode keeps its entry (it costs nothing),
// so it is not decoded and logged again.
void SpriteTextures::endFrame() {
    auto at = recent_.end();
    while (bytes_ > budget_ && at != recent_.begin()) {
        --at;
        auto it = entries_.find(*at);
        if (it->second.lastFrame == frame_) break;  // the rest were drawn this frame
        if (it->second.bytes == 0) continue;
        const auto after = std::next(at);
        forget(it);
        at = after;
    }
    ++frame_;
}

// The drawn size in whole pixels, never past the art's own.
SpriteTextures::Size SpriteTextures::wanted(const Sprite& sprite, float drawnW, float drawnH) const {
    auto side = [](float drawn, int own) {
        if (!(drawn < float(own))) return own;
        return std::clamp(int(std::lround(drawn)), 1, own);
    };
    return {side(drawnW, sprite.width), side(drawnH, sprite.height)};
}

// The size to make the texture at now, or its present size to keep it.
SpriteTextures::Size SpriteTextures::resizeFor(Entry& e, Size want, Size full) {
    ++e.drawsSinceMade;
    if (want == e.made) {
        e.settlingDraws = 0;
        return e.made;
    }
    if (!e.made.fits(want)) {
        // Drawn larger: a texture that was steady is remade at the new size;
        // one still changing at twice it (at most the art's own), so a
        // growing sprite is decoded a handful of times, not every frame.
        if (e.drawsSinceMade > kSettleDraws) return want;
        return {std::min(full.w, 2 * want.w), std::min(full.h, 2 * want.h)};
    }
    if (want == e.settling) {
        if (++e.settlingDraws >= kSettleDraws) return want;
    } else {
        e.settling = want;
        e.settlingDraws = 1;
    }
    return e.made;
}

namespace {

// The bounding box of the pixels with any alpha and a little around it, or
// the whole surface when there is none. The surface is 32-bit with alpha.
SDL_Rect shownPart(const SDL_Surface& s) {
    const Uint32 alpha = s.format->Amask;
    int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
    for (int y = 0; y < s.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + std::size_t(y) * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if (row[x] & alpha) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = y;
            }
    }
    if (x1 < 0) return {0, 0, s.w, s.h};
    // A clear margin, so a filtered edge fades out as the whole picture's does.
    constexpr int kMargin = 2;
    x0 = std::max(0, x0 - kMargin), y0 = std::max(0, y0 - kMargin);
    x1 = std::min(s.w - 1, x1 + kMargin), y1 = std::min(s.h - 1, y1 + kMargin);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Whether every pixel covers fully (a picture without alpha does).
bool fullyOpaque(const SDL_Surface& s) {
    const Uint32 alpha = s.format->Amask;
    if (alpha == 0) return true;
    for (int y = 0; y < s.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + std::size_t(y) * s.pitch);
        for (int x = 0; x < s.w; ++x)
            if ((row[x] & alpha) != alpha) return false;
    }
    return true;
}

// Trimming pays only when it leaves out much of the picture.
constexpr double kTrimWhenShownAtMost = 0.75;

}  // namespace

// The picture shrunk to `size` (the size of the whole), or to its shown
// part at that scale; e.part says which it is.
SDL_Surface* SpriteTextures::decode(const Sprite& sprite, Entry& e, Size size) {
    e.part = {};
    e.opaque = false;
    std::string why;
    const ImageLibrary* image = imageLibrary(why);
    if (!image) {
        SDL_SetError("%s", why.c_str());
        return nullptr;
    }
    SDL_Surface* decoded = image->Load(sprite.file.c_str());
    if (!decoded) return nullptr;
    if (!SDL_HasColorKey(decoded))
        e.opaque = decoded->format->BytesPerPixel == 4 ? fullyOpaque(*decoded) : decoded->format->Amask == 0;
    SDL_Surface* out = nullptr;
    const bool readable = decoded->format->BytesPerPixel == 4 && decoded->format->Amask != 0;
    const SDL_Rect shown = readable && !e.keepWhole ? shownPart(*decoded) : SDL_Rect{0, 0, decoded->w, decoded->h};
    if (double(shown.w) * shown.h <= kTrimWhenShownAtMost * double(decoded->w) * decoded->h) {
        // A view of the shown part, sharing the decoded pixels.
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<Uint8*>(decoded->pixels) + std::size_t(shown.y) * decoded->pitch + std::size_t(shown.x) * 4,
            shown.w, shown.h, 32, decoded->pitch, decoded->format->format);
        if (view) {
            const int w = std::max(1, int(std::lround(double(size.w) * shown.w / decoded->w)));
            const int h = std::max(1, int(std::lround(double(size.h) * shown.h / decoded->h)));
            out = shrinkSurface(view, w, h);
            SDL_FreeSurface(view);
            e.part = {float(shown.x) / decoded->w, float(shown.y) / decoded->h, float(shown.x + shown.w) / decoded->w,
                      float(shown.y + shown.h) / decoded->h};
        }
    } else {
        // Shrunk, or at its own size converted to the renderer's own pixel
        // order, which the software renderer copies fastest.
        out = shrinkSurface(decoded, size.w, size.h);
    }
    SDL_FreeSurface(decoded);
    return out;
}

void SpriteTextures::make(const Sprite& sprite, Entry& e, Size size) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    bytes_ -= e.bytes;
    e.texture = nullptr;
    e.bytes = 0;
    e.made = size;
    e.drawsSinceMade = 0;
    e.settlingDraws = 0;
    ++decodes_;
    if (sprite.width > kLargestSide || sprite.height > kLargestSide) {
        Log::write("render: sprite " + printable(sprite.path) + " is " + std::to_string(sprite.width) + " x " +
                   std::to_string(sprite.height) + " pixels, more than " + std::to_string(kLargestSide) +
                   " a side: not drawn");
        return;
    }
    if (SDL_Surface* surface = decode(sprite, e, size)) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (!e.texture) {
        Log::write("render: cannot decode sprite " + printable(sprite.path) + " (" +
                   printable(sprite.file.generic_string()) + "): " + printable(SDL_GetError()));
        return;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    int w = 0, h = 0;
    SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
    e.bytes = std::size_t(w) * std::size_t(h) * 4;
    bytes_ += e.bytes;
}

SDL_Texture* SpriteTextures::get(const Sprite& sprite) {
    return get(sprite, float(sprite.width), float(sprite.height)).texture;
}

SpriteTextures::Texture SpriteTextures::get(const Sprite& sprite, float drawnW, float drawnH, bool mayTrim) {
    const Size full{sprite.width, sprite.height};
    const Size want = wanted(sprite, drawnW, drawnH);
    auto it = entries_.find(&sprite);
    if (it != entries_.end() && it->second.file != sprite.file.native()) {
        forget(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        recent_.push_front(&sprite);
        Entry fresh;
        fresh.file = sprite.file.native();
        fresh.keepWhole = !mayTrim;
        fresh.lastFrame = frame_;
        fresh.recent = recent_.begin();
        it = entries_.emplace(&sprite, std::move(fresh)).first;
        make(sprite, it->second, want);
    } else {
        recent_.splice(recent_.begin(), recent_, it->second.recent);
        Entry& e = it->second;
        // A file that would not decode is not tried again.
        if (e.texture) {
            const bool untrim = !mayTrim && !e.part.whole();
            if (!mayTrim) e.keepWhole = true;
            Size size = resizeFor(e, want, full);
            if (untrim || !(size == e.made)) make(sprite, e, size);
        }
    }
    it->second.lastFrame = frame_;
    return {it->second.texture, it->second.part, it->second.opaque};
}

}  // namespace engine::sdl
