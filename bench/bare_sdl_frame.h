#pragma once
// The bare SDL program of the studio benchmark: a fixed list of copies, each
// an image file at a destination rect (with its turn, flip, colour and alpha
// mod and clip rect), drawn straight through one SDL_Renderer, with nothing
// of the engine in between. The files are loaded once each, either as a
// plain SDL program would (IMG_LoadTexture, the whole image, scaled at every
// copy) or prepared the way the engine prepares them, with SDL's own calls:
// shrunk at load to the largest size the frame draws them (linear
// stretch) and cut to the box of their visible pixels with a clear margin,
// each copy then drawing that part where the whole image would have gone.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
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
    std::optional<SDL_FPoint> pivot;  // the turn's centre inside dst; none: dst's centre
};

enum class Images { AsFiles, Prepared };

// An image prepared at load: its texture holds the visible part of the image
// shrunk to `size`; `part` is where that part lies in the shrunk image.
struct PreparedImage {
    SDL_Texture* texture = nullptr;
    SDL_Point size{};
    SDL_Rect part{};
};

// One frame's copies, or several frames of one screen drawn in turn, which
// share their images (each file loaded, or prepared at the largest size any
// of them draws it, once).
class Frame {
public:
    Frame(SDL_Renderer* renderer, std::vector<Copy> copies, SDL_Color clear, Images images = Images::AsFiles)
        : Frame(renderer, std::vector<std::vector<Copy>>{std::move(copies)}, clear, images) {}
    Frame(SDL_Renderer* renderer, std::vector<std::vector<Copy>> frames, SDL_Color clear,
          Images images = Images::AsFiles)
        : renderer_(renderer), clear_(clear) {
        for (auto& frame : frames) {
            copies_.insert(copies_.end(), std::make_move_iterator(frame.begin()), std::make_move_iterator(frame.end()));
            frameEnds_.push_back(copies_.size());
        }
        if (images == Images::Prepared) prepare();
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

    // Draws the frame-th frame (of those given; the first by default).
    void draw(size_t frame = 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        std::optional<SDL_Rect> clip;
        const size_t begin = frame == 0 ? 0 : frameEnds_.at(frame - 1), end = frameEnds_.at(frame);
        for (size_t i = begin; i < end; ++i) {
            const Copy& c = copies_[i];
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
            SDL_RenderCopyExF(renderer_, t, c.source ? &*c.source : nullptr, &c.dst, c.angle,
                              c.pivot ? &*c.pivot : nullptr, c.flip);
        }
    }

    size_t images() const { return textures_.size(); }
    size_t frames() const { return frameEnds_.size(); }

private:
    // The margin of clear pixels kept around an image's visible part, so
    // linear filtering at its edges reads transparency as the whole would.
    static constexpr int kClearMargin = 2;

    // Shrinks and trims every whole-image file once, and turns each copy of
    // it into a copy of its part (a copy of part of an image stays as it is).
    void prepare() {
        std::map<std::string, SDL_FPoint> largest;
        for (const Copy& c : copies_) {
            if (c.file.empty() || c.source) continue;
            auto& l = largest[c.file];
            l.x = std::max(l.x, std::fabs(c.dst.w));
            l.y = std::max(l.y, std::fabs(c.dst.h));
        }
        std::map<std::string, PreparedImage> prepared;
        for (const auto& [file, drawn] : largest) prepared[file] = load(file, drawn);
        for (Copy& c : copies_) {
            auto found = prepared.find(c.file);
            if (found == prepared.end() || c.source || !found->second.texture) continue;
            const PreparedImage& p = found->second;
            const float sx = c.dst.w / p.size.x, sy = c.dst.h / p.size.y;
            // A flip mirrors where the part lies inside the whole image's rect.
            const int x = (c.flip & SDL_FLIP_HORIZONTAL) ? p.size.x - p.part.x - p.part.w : p.part.x;
            const int y = (c.flip & SDL_FLIP_VERTICAL) ? p.size.y - p.part.y - p.part.h : p.part.y;
            const SDL_FRect whole = c.dst;
            c.dst = {whole.x + x * sx, whole.y + y * sy, p.part.w * sx, p.part.h * sy};
            c.pivot = SDL_FPoint{whole.x + whole.w / 2 - c.dst.x, whole.y + whole.h / 2 - c.dst.y};
            c.file = "prepared:" + c.file;
            textures_[c.file] = p.texture;
        }
    }

    PreparedImage load(const std::string& file, SDL_FPoint drawn) {
        PreparedImage out;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return out;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!argb) return out;
        const int w = std::clamp(int(std::ceil(drawn.x)), 1, argb->w),
                  h = std::clamp(int(std::ceil(drawn.y)), 1, argb->h);
        SDL_Surface* shrunk = argb;
        if (w != argb->w || h != argb->h) {
            shrunk = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_SoftStretchLinear(argb, nullptr, shrunk, nullptr);
            SDL_FreeSurface(argb);
        }
        out.size = {w, h};
        out.part = visiblePart(shrunk);
        SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, out.part.w, out.part.h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(shrunk, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(shrunk, &out.part, part, nullptr);
        SDL_FreeSurface(shrunk);
        out.texture = SDL_CreateTextureFromSurface(renderer_, part);
        SDL_FreeSurface(part);
        if (out.texture) {
            SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
        }
        return out;
    }

    // The box of pixels with any alpha, grown by the clear margin and cut to the image.
    static SDL_Rect visiblePart(SDL_Surface* s) {
        int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x)
                if (row[x] >> 24) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        }
        if (x1 < 0) return {0, 0, 1, 1};
        x0 = std::max(0, x0 - kClearMargin), y0 = std::max(0, y0 - kClearMargin);
        x1 = std::min(s->w - 1, x1 + kClearMargin), y1 = std::min(s->h - 1, y1 + kClearMargin);
        return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }

    static bool sameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
        if (!a || !b) return !a && !b;
        return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
    }

    SDL_Renderer* renderer_;
    std::vector<Copy> copies_;       // every frame's, one after another
    std::vector<size_t> frameEnds_;  // where each frame's copies end in copies_
    SDL_Color clear_;
    std::map<std::string, SDL_Texture*> textures_;
};

}  // namespace bare_sdl
