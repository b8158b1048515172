#pragma once
// The textures of one SDL_Renderer, keyed by sprite and decoded lazily with
// SDL_image from the sprite's file. A file that cannot be decoded is logged
// once and then draws nothing.
#include <SDL.h>

#include <string>
#include <unordered_map>

namespace engine {
struct Sprite;
}

namespace engine::sdl {

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // nullptr when the sprite's file cannot be decoded.
    SDL_Texture* get(const Sprite& sprite);

private:
    struct Entry {
        std::string file;  // guards against a new sprite at a freed sprite's address
        SDL_Texture* texture = nullptr;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, Entry> entries_;
};

}  // namespace engine::sdl
