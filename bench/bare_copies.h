#pragma once
// The engine's draw list of a frame as a bare SDL program would hold it:
// each plain item (a whole sprite or an upright filled rectangle) becomes
// one bare_sdl::Copy of the same image file at the same output rect, with
// the same turn, flip, colour and alpha mod and clip rect, in the same
// order. Labels, partly filled images and turned rectangles are left out
// (a plain program draws them otherwise, and the engine's bare sides do
// not draw them at all).
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "bare_sdl_frame.h"
#include "engine/graphics.h"
#include "engine/renderer.h"
#include "engine/resources.h"

namespace bare_sdl {

// An item a plain program draws with one copy or one filled rectangle:
// not a label, not a partly filled image or rectangle, not a turned
// rectangle (those the engine draws as triangles).
inline bool plainCopy(const engine::DrawItem& d) {
    if (d.kind == engine::DrawItem::Kind::Text) return false;
    if (d.fillMethod != engine::FillMethod::None && d.fillAmount < 1) return false;
    return d.kind == engine::DrawItem::Kind::Sprite ? d.sprite != nullptr : d.rotation == 0;
}

// The frame's list without the items that are not plain copies.
inline engine::DrawList plainCopiesOf(engine::Engine& e) {
    engine::DrawList list = engine::buildDrawList(e);
    std::erase_if(list.items, [](const engine::DrawItem& d) { return !plainCopy(d); });
    return list;
}

inline SDL_Color bytesOf(engine::Color c) {
    auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// What the bare program would hold for a frame, item by item: whole images
// at their rects, less what lies wholly off the output or clipped away (the
// engine skips those too).
struct BareList {
    std::vector<Copy> copies;
    int sprites = 0, rects = 0;
    double megapixels = 0;
    double decodedMegabytes = 0;  // the frame's image files decoded at their own size, each once
    double drawnMegabytes = 0;    // the same at the largest size each is drawn, never above its own
    size_t images = 0;
};

// An output of `width` × `height` pixels showing the whole canvas (9:16, so
// canvas units scale evenly).
class CopiesOfDrawList {
public:
    explicit CopiesOfDrawList(float width = engine::kCanvasWidth, float height = engine::kCanvasHeight)
        : width_(width), height_(height), scale_(width / engine::kCanvasWidth) {}

    BareList operator()(const engine::DrawList& list) const {
        BareList out;
        std::map<const engine::Sprite*, std::pair<float, float>> drawnSizes;  // the largest each image is drawn
        for (const engine::DrawItem& d : list.items) {
            Copy c;
            if (d.clip) {
                c.clip = clipPixels(*d.clip);
                if (c.clip->w <= 0 || c.clip->h <= 0) continue;
            }
            float w = std::fabs(d.size.x) * scale_, h = std::fabs(d.size.y) * scale_;
            float cx = width_ / 2 + d.center.x * scale_, cy = height_ / 2 - d.center.y * scale_;
            float reach = std::fmod(d.rotation, 360.0f) != 0 ? std::hypot(w, h) / 2 : 0;
            float rx = reach > 0 ? reach : w / 2, ry = reach > 0 ? reach : h / 2;
            if (w <= 0 || h <= 0 || cx + rx < 0 || cx - rx > width_ || cy + ry < 0 || cy - ry > height_) continue;
            c.dst = {cx - w / 2, cy - h / 2, w, h};
            // An image at its own size is given its own size in whole pixels,
            // its corner at the nearest one (a tie up and left), as the engine does.
            if (d.sprite && std::fabs(w - d.sprite->width) < 1.0f / 64 && std::fabs(h - d.sprite->height) < 1.0f / 64 &&
                reach == 0) {
                auto nearest = [](float v) { return std::floor(v + 0.5f - 1.0f / 64); };
                c.dst = {nearest(c.dst.x), nearest(c.dst.y), float(d.sprite->width), float(d.sprite->height)};
            }
            c.angle = -d.rotation;
            c.flip = SDL_RendererFlip((d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0));
            c.color = bytesOf(d.color);
            if (d.sprite) {
                c.file = d.sprite->file.string();
                auto& [largestW, largestH] = drawnSizes[d.sprite];
                largestW = std::max(largestW, std::min(w, float(d.sprite->width)));
                largestH = std::max(largestH, std::min(h, float(d.sprite->height)));
            }
            (d.sprite ? out.sprites : out.rects) += 1;
            SDL_FRect on{std::max(0.0f, c.dst.x), std::max(0.0f, c.dst.y), 0, 0};
            on.w = std::min(width_, c.dst.x + c.dst.w) - on.x;
            on.h = std::min(height_, c.dst.y + c.dst.h) - on.y;
            out.megapixels += reach > 0 ? w * h / 1e6 : std::max(0.0f, on.w) * std::max(0.0f, on.h) / 1e6;
            out.copies.push_back(std::move(c));
        }
        out.images = drawnSizes.size();
        for (const auto& [sprite, drawn] : drawnSizes) {
            out.decodedMegabytes += sprite->width * sprite->height * 4 / 1e6;
            out.drawnMegabytes += std::ceil(drawn.first) * std::ceil(drawn.second) * 4 / 1e6;
        }
        return out;
    }

private:
    // A canvas rect in whole output pixels (both edges rounded), cut to the output.
    SDL_Rect clipPixels(const engine::Rect& r) const {
        auto px = [&](float canvasX) { return int(std::lround(width_ / 2 + canvasX * scale_)); };
        auto py = [&](float canvasY) { return int(std::lround(height_ / 2 - canvasY * scale_)); };
        int x0 = std::max(0, px(r.center.x - r.size.x / 2)), x1 = std::min(int(width_), px(r.center.x + r.size.x / 2));
        int y0 = std::max(0, py(r.center.y + r.size.y / 2)), y1 = std::min(int(height_), py(r.center.y - r.size.y / 2));
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    float width_, height_, scale_;
};

}  // namespace bare_sdl
