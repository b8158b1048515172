#include "platform/sdl/sprite_textures.h"

#include <SDL_image.h>

#include "platform/log.h"
#include "platform/resources.h"

namespace engine::sdl {

SpriteTextures::~SpriteTextures() {
    for (auto& [sprite, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SpriteTextures::get(const Sprite& sprite) {
    auto it = entries_.find(&sprite);
    if (it != entries_.end()) {
        if (it->second.file == sprite.file.native()) return it->second.texture;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
    }
    SDL_Texture* texture = IMG_LoadTexture(renderer_, sprite.file.c_str());
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
        Log::write("render: cannot decode sprite " + sprite.path + " (" + sprite.file.generic_string() +
                   "): " + IMG_GetError());
    }
    entries_.emplace(&sprite, Entry{sprite.file.native(), texture});
    return texture;
}

}  // namespace engine::sdl
