#pragma once
// The textures of one SDL_Renderer, keyed by sprite and decoded lazily with
// SDL_image from the sprite's file. A file that cannot be decoded is logged
// once and then draws nothing.
//
// The whole art pack decodes to far more than a phone (or a long soak) can
// hold, so the cache keeps a byte budget: past it, the textures drawn least
// recently are freed first, and decoded again when next drawn. The texture
// just asked for is always kept, however large.
#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace engine {
struct Sprite;
}

namespace engine::sdl {

class SpriteTextures {
public:
    static constexpr std::size_t kDefaultBudgetBytes = 48u << 20;

    explicit SpriteTextures(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudgetBytes)
        : renderer_(renderer), budget_(budgetBytes) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // nullptr when the sprite's file cannot be decoded. The texture stays
    // valid until the next call.
    SDL_Texture* get(const Sprite& sprite);

    std::size_t bytes() const { return bytes_; }           // held by the decoded textures
    std::size_t decodes() const { return decodes_; }       // files decoded so far
    std::size_t count() const { return entries_.size(); }  // sprites known, decoded or not

private:
    struct Entry {
        std::string file;  // guards against a new sprite at a freed sprite's address
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::list<const Sprite*>::iterator recent;
    };
    void forget(std::unordered_map<const Sprite*, Entry>::iterator it);
    void keepWithinBudget();

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::size_t decodes_ = 0;
    std::unordered_map<const Sprite*, Entry> entries_;
    std::list<const Sprite*> recent_;  // most recently drawn first
};

}  // namespace engine::sdl
