#pragma once
// The bare SDL program of the studio benchmark: a fixed list of copies, each
// an image file at a destination rect (with its turn, flip, colour and alpha
// mod and clip rect), drawn straight through one SDL_Renderer. The files are
// loaded with IMG_LoadTexture once each, as a plain SDL program would, and
// nothing of the engine sits in between.
#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bare_sdl {

struct Copy {
    std::string file;                // empty: a filled rectangle
    std::optional<SDL_Rect> source;  // part of the image; none: the whole image
    SDL_FRect dst{};
    double angle = 0;  // degrees, clockwise, around the rect's centre
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
    std::optional<SDL_Rect> clip;
};

class Frame {
public:
    Frame(SDL_Renderer* renderer, std::vector<Copy> copies, SDL_Color clear)
        : renderer_(renderer), copies_(std::move(copies)), clear_(clear) {
        for (const Copy& c : copies_) {
            if (c.file.empty() || textures_.count(c.file)) continue;
            SDL_Texture* t = IMG_LoadTexture(renderer, c.file.c_str());
            if (t) {
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            }
            textures_[c.file] = t;
        }
    }
    ~Frame() {
        for (auto& [file, t] : textures_)
            if (t) SDL_DestroyTexture(t);
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    void draw() {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        std::optional<SDL_Rect> clip;
        for (const Copy& c : copies_) {
            if (!sameClip(c.clip, clip)) SDL_RenderSetClipRect(renderer_, c.clip ? &*c.clip : nullptr);
            clip = c.clip;
            if (c.file.empty()) {
                SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer_, &c.dst);
                continue;
            }
            SDL_Texture* t = textures_[c.file];
            if (!t) continue;
            SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(t, c.color.a);
            SDL_RenderCopyExF(renderer_, t, c.source ? &*c.source : nullptr, &c.dst, c.angle, nullptr, c.flip);
        }
    }

    size_t images() const { return textures_.size(); }

private:
    static bool sameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
        if (!a || !b) return !a && !b;
        return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
    }

    SDL_Renderer* renderer_;
    std::vector<Copy> copies_;
    SDL_Color clear_;
    std::map<std::string, SDL_Texture*> textures_;
};

}  // namespace bare_sdl
