#include "platform/sdl/sprite_textures.h"

#include <SDL_image.h>

#include "platform/log.h"
#include "platform/resources.h"

namespace engine::sdl {

SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

void SpriteTextures::forget(std::unordered_map<const Sprite*, Entry>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    recent_.erase(it->second.recent);
    entries_.erase(it);
}

// Frees the least recently drawn textures until the rest fit, never the
// one drawn last. A sprite whose file would not decode keeps its entry (it
// costs nothing), so it is not decoded and logged again.
void SpriteTextures::keepWithinBudget() {
    auto at = recent_.end();
    while (bytes_ > budget_ && at != recent_.begin()) {
        --at;
        if (at == recent_.begin()) break;
        auto it = entries_.find(*at);
        if (it->second.bytes == 0) continue;
        const auto after = std::next(at);
        forget(it);
        at = after;
    }
}

SDL_Texture* SpriteTextures::get(const Sprite& sprite) {
    auto it = entries_.find(&sprite);
    if (it != entries_.end()) {
        if (it->second.file == sprite.file.native()) {
            recent_.splice(recent_.begin(), recent_, it->second.recent);
            return it->second.texture;
        }
        forget(it);
    }
    SDL_Texture* texture = IMG_LoadTexture(renderer_, sprite.file.c_str());
    ++decodes_;
    std::size_t size = 0;
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    } else {
        Log::write("render: cannot decode sprite " + printable(sprite.path) + " (" +
                   printable(sprite.file.generic_string()) + "): " + printable(IMG_GetError()));
    }
    recent_.push_front(&sprite);
    entries_.emplace(&sprite, Entry{sprite.file.native(), texture, size, recent_.begin()});
    bytes_ += size;
    keepWithinBudget();
    return texture;
}

}  // namespace engine::sdl
