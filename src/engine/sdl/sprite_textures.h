#pragma once
// The textures of one SDL_Renderer, keyed by sprite and decoded lazily with
// SDL_image from the sprite's file. A file that cannot be decoded, or whose
// picture is larger than any screen could need, is logged once and then
// draws nothing.
//
// A texture is made at the size its sprite is drawn, not at the size of its
// art: large art shown small (most of the studio, and everything in a
// window smaller than the canvas) costs only the pixels on screen, and the
// software renderer copies it without scaling. A sprite whose drawn size
// keeps changing (a pop-in, a pulse, particles) is held larger than drawn
// until it settles at one size again, so an animation never decodes it
// each frame.
//
// A picture drawn whole may also be trimmed to the part that is not fully
// transparent (a character's layers are full-body canvases, most of them a
// few percent covered): the texture then holds only that part, and says
// where it lies in the picture.
//
// The whole art pack decodes to far more than a phone (or a long soak) can
// hold, so the cache keeps a byte budget, set by the size of the output:
// at the end of each frame, the textures drawn least recently are freed
// until the rest fit, and decoded again when next drawn. What the frame
// just drawn used is always kept, however large, so a busy screen never
// decodes its own sprites twice.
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
    // The budget for an output of w × h pixels: the busiest screen (the
    // studio) draws about four outputs' worth of sprite pixels, and the
    // budget holds half as much again, so going back to a screen just
    // left rarely decodes anything.
    static std::size_t budgetFor(int w, int h);
    // Art larger than this a side is refused: no screen shows it, and its
    // decoded pixels alone would take gigabytes.
    static constexpr int kLargestSide = 8192;
    // Draws in a row at one smaller size before a full-size texture is made
    // again at that size.
    static constexpr int kSettleDraws = 30;

    explicit SpriteTextures(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudgetBytes)
        : renderer_(renderer), budget_(budgetBytes) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The part of the picture a texture holds, as fractions of its width
    // and height from the top left.
    struct Part {
        float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
        bool whole() const { return x0 == 0 && y0 == 0 && x1 == 1 && y1 == 1; }
    };
    struct Texture {
        SDL_Texture* texture = nullptr;
        Part part;
        // Every pixel fully covering: it may be copied without blending,
        // which a browser's software GL fills several times faster.
        bool opaque = false;
    };

    // The sprite's texture for drawing it `drawnW` × `drawnH` output pixels
    // large; no texture when its file cannot be decoded. The texture may be
    // larger than the drawn size (never smaller, unless the art is) and
    // stays valid until the next call. With `mayTrim`, it may hold only the
    // part of the picture that shows; without, it is always the whole.
    Texture get(const Sprite& sprite, float drawnW, float drawnH, bool mayTrim = false);
    // At the art's own size, whole.
    SDL_Texture* get(const Sprite& sprite);

    void setBudget(std::size_t bytes) { budget_ = bytes; }
    // Ends a frame: frees what the budget cannot hold, least recently drawn
    // first, but nothing the frame drew.
    void endFrame();

    std::size_t bytes() const { return bytes_; }           // held by the decoded textures
    std::size_t decodes() const { return decodes_; }       // files decoded so far
    std::size_t count() const { return entries_.size(); }  // sprites known, decoded or not

private:
    struct Size {
        int w = 0, h = 0;
        bool operator==(const Size&) const = default;
        bool fits(Size o) const { return o.w <= w && o.h <= h; }
    };
    struct Entry {
        std::string file;  // guards against a new sprite at a freed sprite's address
        SDL_Texture* texture = nullptr;
        Size made;  // the size of the whole picture the texture stands for
        Part part;
        bool opaque = false;
        bool keepWhole = false;  // drawn partly filled once: never trimmed
        std::size_t bytes = 0;
        int drawsSinceMade = 0;
        Size settling;          // a smaller size it has been drawn at
        int settlingDraws = 0;  // draws in a row at that size
        std::size_t lastFrame = 0;
        std::list<const Sprite*>::iterator recent;
    };
    using Entries = std::unordered_map<const Sprite*, Entry>;

    Size wanted(const Sprite& sprite, float drawnW, float drawnH) const;
    Size resizeFor(Entry& e, Size want, Size full);
    void make(const Sprite& sprite, Entry& e, Size size);
    SDL_Surface* decode(const Sprite& sprite, Entry& e, Size size);
    void forget(Entries::iterator it);

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::size_t decodes_ = 0;
    std::size_t frame_ = 0;
    Entries entries_;
    std::list<const Sprite*> recent_;  // most recently drawn first
};

}  // namespace engine::sdl
