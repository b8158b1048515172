#include "platform/sdl/sprite_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/sdl/shrink_surface.h"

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
    SDL_Surface* decoded = IMG_Load(sprite.file.c_str());
    // Shrunk, or at its own size converted to the renderer's own pixel
    // order, which the software renderer copies fastest.
    SDL_Surface* surface = decoded ? shrinkSurface(decoded, size.w, size.h) : nullptr;
    if (decoded) SDL_FreeSurface(decoded);
    if (surface) {
        e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (!e.texture) {
        Log::write("render: cannot decode sprite " + printable(sprite.path) + " (" +
                   printable(sprite.file.generic_string()) + "): " + printable(IMG_GetError()));
        return;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    int w = 0, h = 0;
    SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
    e.made = {w, h};
    e.bytes = std::size_t(w) * std::size_t(h) * 4;
    bytes_ += e.bytes;
}

SDL_Texture* SpriteTextures::get(const Sprite& sprite) {
    return get(sprite, float(sprite.width), float(sprite.height));
}

SDL_Texture* SpriteTextures::get(const Sprite& sprite, float drawnW, float drawnH) {
    const Size full{sprite.width, sprite.height};
    const Size want = wanted(sprite, drawnW, drawnH);
    auto it = entries_.find(&sprite);
    if (it != entries_.end() && it->second.file != sprite.file.native()) {
        forget(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        recent_.push_front(&sprite);
        it = entries_.emplace(&sprite, Entry{sprite.file.native(), nullptr, {}, 0, 0, {}, 0, frame_, recent_.begin()})
                 .first;
        make(sprite, it->second, want);
    } else {
        recent_.splice(recent_.begin(), recent_, it->second.recent);
        Entry& e = it->second;
        // A file that would not decode is not tried again.
        if (e.texture) {
            Size size = resizeFor(e, want, full);
            if (!(size == e.made)) make(sprite, e, size);
        }
    }
    it->second.lastFrame = frame_;
    return it->second.texture;
}

}  // namespace engine::sdl
