#include "engine/sdl/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sdl/clip_triangles.h"
#include "engine/sdl/fill_geometry.h"

namespace engine::sdl {

namespace {

// Past this many pixels a side, SDL's temporary surface for one copy would
// take hundreds of megabytes.
constexpr float kLargestCopy = 8192;

Uint8 toByte(float v) { return Uint8(std::lround(clamp01(v) * 255.0f)); }

SDL_Color toSdl(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

SDL_RendererFlip flipOf(bool x, bool y) {
    return SDL_RendererFlip((x ? SDL_FLIP_HORIZONTAL : 0) | (y ? SDL_FLIP_VERTICAL : 0));
}

TextTextures::Align alignOf(TextAlign a) {
    switch (a) {
        case TextAlign::Left:
            return TextTextures::Align::Left;
        case TextAlign::Right:
            return TextTextures::Align::Right;
        default:
            return TextTextures::Align::Center;
    }
}

// How far (in pixels) a drawn position may stray from a whole pixel and
// still count as on it: float error.
constexpr float kWholePixelSlack = 1.0f / 64;

// SDL's software renderer truncates a float rect to whole pixels, so a
// sprite at its own size whose width comes out a hair short (63.99999)
// would take the scaled copy and draw a pixel narrow. A rect within half a
// pixel of the texels it shows (the textures are made at the drawn size,
// rounded) goes to SDL in whole pixels, which lets it copy without scaling.
// Its corner goes to the nearest whole pixel (a tie up and left): floored,
// a corner a hair above the top (-0.06) moved a whole pixel up and left the
// last row bare.
void snapOwnSize(const SDL_Rect& src, SDL_FRect& dst) {
    if (std::fabs(dst.w - float(src.w)) > 0.5f || std::fabs(dst.h - float(src.h)) > 0.5f) return;
    auto nearest = [](float v) { return std::floor(v + 0.5f - kWholePixelSlack); };
    dst = {nearest(dst.x), nearest(dst.y), float(src.w), float(src.h)};
}

PixelRect intersect(PixelRect a, PixelRect b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The screen's background picture: one of the first items, a plain picture
// that covers the whole canvas, unturned and unclipped.
const DrawItem* backdropOf(const DrawList& list) {
    constexpr std::size_t kLookedAt = 4;
    for (std::size_t i = 0; i < list.items.size() && i < kLookedAt; ++i) {
        const DrawItem& item = list.items[i];
        const bool covers = std::abs(item.center.x) + kCanvasWidth / 2 <= item.size.x / 2 + 1 &&
                            std::abs(item.center.y) + kCanvasHeight / 2 <= item.size.y / 2 + 1;
        if (item.kind == DrawItem::Kind::Sprite && item.sprite && item.rotation == 0 && !item.clip && covers &&
            item.fillAmount >= 1 && item.color.a >= 1)
            return &item;
    }
    return nullptr;
}

}  // namespace

Rasterizer::Rasterizer(SDL_Renderer* renderer) : renderer_(renderer), sprites_(renderer), texts_(renderer) {}

void Rasterizer::draw(const DrawList& list, PixelRect viewport) {
    if (viewport.w != viewport_.w || viewport.h != viewport_.h)
        sprites_.setBudget(SpriteTextures::budgetFor(viewport.w, viewport.h));
    viewport_ = viewport;
    mapping_ = CanvasMapping(viewport);
    drawnLabels_.clear();
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_Color bg = toSdl(list.clear);
    // In a page the canvas is the 9:16 picture and the page around it shows
    // the screen's background (one draw fewer of the whole screen per
    // frame); a desktop window clears its letterbox bars to black first.
    if (pageBackdrop_) {
        const DrawItem* backdrop = backdropOf(list);
        pageBackdrop_->show(backdrop ? backdrop->sprite : nullptr, bg);
    }
    bool bars = viewport != PixelRect{0, 0, outW, outH} && !pageBackdrop_;
    if (bars) SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    else SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect vp{viewport.x, viewport.y, viewport.w, viewport.h};
    SDL_RenderSetViewport(renderer_, &vp);
    if (bars) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(renderer_, nullptr);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (const DrawItem& item : list.items) {
        if (!setClip(item.clip)) continue;
        switch (item.kind) {
            case DrawItem::Kind::Sprite:
                drawSprite(item);
                break;
            case DrawItem::Kind::Rect:
                drawRect(item);
                break;
            case DrawItem::Kind::Text:
                drawText(item);
                break;
        }
    }
    texts_.endFrame();
    sprites_.endFrame();
}

// SDL turns clipping off for an empty clip rect, so an item clipped away
// entirely is skipped instead (false).
bool Rasterizer::setClip(const std::optional<Rect>& clip) {
    if (!clip) {
        if (clip_) SDL_RenderSetClipRect(renderer_, nullptr);
        clip_.reset();
        return true;
    }
    PixelRect p = intersect(mapping_.toPixels(*clip), {0, 0, viewport_.w, viewport_.h});
    if (p.w <= 0 || p.h <= 0) return false;
    if (clip_ != p) {
        SDL_Rect r{p.x, p.y, p.w, p.h};
        SDL_RenderSetClipRect(renderer_, &r);
        clip_ = p;
    }
    return true;
}

Rasterizer::Frame Rasterizer::frameOf(const DrawItem& item) const {
    return {mapping_.toPixels(item.center),
            std::fabs(item.size.x) * mapping_.scale,
            std::fabs(item.size.y) * mapping_.scale,
            item.rotation,
            item.flipX,
            item.flipY};
}

// Outside the viewport, or outside the clip rect (the hidden part of a
// scrolled list): nothing of it would show, so its texture is not made.
bool Rasterizer::outOfSight(const Frame& f) const {
    // A turned item stays within the circle through its corners.
    float rx = f.w * 0.5f, ry = f.h * 0.5f;
    if (std::fmod(f.rotation, 360.0f) != 0) rx = ry = std::hypot(rx, ry);
    const PixelRect seen = clip_.value_or(PixelRect{0, 0, viewport_.w, viewport_.h});
    return f.center.x + rx < float(seen.x) || f.center.x - rx > float(seen.x + seen.w) ||
           f.center.y + ry < float(seen.y) || f.center.y - ry > float(seen.y + seen.h);
}

void Rasterizer::drawSprite(const DrawItem& item) {
    if (!item.sprite) return;
    Frame f = frameOf(item);
    if (f.w <= 0 || f.h <= 0 || outOfSight(f)) return;
    const bool radial = item.fillMethod == FillMethod::Radial && item.fillAmount < 1;
    auto span =
        radial ? std::optional<FillSpan>(FillSpan{}) : linearFill(item.fillMethod, item.fillAmount, item.fillFromEnd);
    if (!span) return;
    // Only a sprite drawn whole may come as its shown part alone.
    const bool whole = !radial && span->x0 == 0 && span->x1 == 1 && span->y0 == 0 && span->y1 == 1;
    const auto [texture, part, opaque] = sprites_.get(*item.sprite, f.w, f.h, whole);
    if (!texture) return;
    SDL_Color c = toSdl(item.color);
    // A picture covering every pixel, drawn unfaded, replaces what is under
    // it: copied without blending, which software GL fills much faster.
    const bool covers = opaque && c.a == 255 && !radial;
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (radial) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        drawFan(texture, radialFillFan(item.fillAmount, item.fillFromEnd), f, c);
        return;
    }
    if (!part.whole()) f = partOf(f, part);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // The source rect in texture pixels (y down); a flipped image shows its
    // far side first, so the span mirrors there.
    float u0 = item.flipX ? 1 - span->x1 : span->x0, u1 = item.flipX ? 1 - span->x0 : span->x1;
    float v0 = item.flipY ? span->y0 : 1 - span->y1, v1 = item.flipY ? span->y1 : 1 - span->y0;
    SDL_Rect src{int(std::lround(u0 * tw)), int(std::lround(v0 * th)), 0, 0};
    src.w = int(std::lround(u1 * tw)) - src.x;
    src.h = int(std::lround(v1 * th)) - src.y;
    // SDL scales and turns a copy through a temporary surface the size of
    // the item: of a hugely scaled one (a bad scale) only what can show is
    // copied.
    if (std::max(f.w, f.h) > 2.0f * std::max(viewport_.w, viewport_.h) && !cropToViewport(f, tw, th, src)) return;
    if (src.w <= 0 || src.h <= 0) return;
    // The drawn part covers the same fraction of the item as the whole
    // texture pixels taken from the source do of the texture.
    float su0 = float(src.x) / tw, su1 = float(src.x + src.w) / tw;
    float sv0 = float(src.y) / th, sv1 = float(src.y + src.h) / th;
    float x0 = item.flipX ? 1 - su1 : su0, x1 = item.flipX ? 1 - su0 : su1;
    float y0 = item.flipY ? sv0 : 1 - sv1, y1 = item.flipY ? sv1 : 1 - sv0;
    float left = f.center.x - f.w * 0.5f, top = f.center.y - f.h * 0.5f;
    SDL_FRect dst{left + x0 * f.w, top + (1 - y1) * f.h, (x1 - x0) * f.w, (y1 - y0) * f.h};
    if (std::fmod(item.rotation, 360.0f) == 0) snapOwnSize(src, dst);
    SDL_FPoint pivot{f.center.x - dst.x, f.center.y - dst.y};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, -item.rotation, &pivot, flipOf(item.flipX, item.flipY));
}

// The frame of the part of the picture a trimmed texture holds: the same
// turn and flips, moved within the item to where that part lies.
Rasterizer::Frame Rasterizer::partOf(const Frame& f, const SpriteTextures::Part& part) {
    // The part's centre across the item (0 left, 1 right) and up it (0 at
    // the bottom); a flipped picture shows its far side first.
    const float across = f.flipX ? 1 - (part.x0 + part.x1) / 2 : (part.x0 + part.x1) / 2;
    const float up = f.flipY ? (part.y0 + part.y1) / 2 : 1 - (part.y0 + part.y1) / 2;
    const float ox = (across - 0.5f) * f.w, oy = (up - 0.5f) * f.h;
    const double rad = f.rotation * std::numbers::pi / 180.0;
    const float cs = float(std::cos(rad)), sn = float(std::sin(rad));
    Frame p = f;
    p.center = {f.center.x + ox * cs - oy * sn, f.center.y - (ox * sn + oy * cs)};
    p.w = (part.x1 - part.x0) * f.w;
    p.h = (part.y1 - part.y0) * f.h;
    return p;
}

// Narrows src to the texels whose pixels can land in the viewport, one
// texel wider all round so filtering at the edge is unchanged; false (with
// one log line) when even that is too large to copy.
bool Rasterizer::cropToViewport(const Frame& f, int tw, int th, SDL_Rect& src) {
    double rad = f.rotation * std::numbers::pi / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    double u0 = 1, u1 = 0, v0 = 1, v1 = 0;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{float(viewport_.w), 0}, Vec2{0, float(viewport_.h)},
                        Vec2{float(viewport_.w), float(viewport_.h)}}) {
        // Into the item's unturned frame (y up), then texture units (y down).
        double dx = corner.x - f.center.x, dy = f.center.y - corner.y;
        double lx = dx * cs + dy * sn, ly = -dx * sn + dy * cs;
        double u = lx / f.w + 0.5, v = 0.5 - ly / f.h;
        if (f.flipX) u = 1 - u;
        if (f.flipY) v = 1 - v;
        u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
    }
    auto first = [](double t, int n) { return int(std::floor(std::clamp(t, 0.0, 1.0) * n)) - 1; };
    auto last = [](double t, int n) { return int(std::ceil(std::clamp(t, 0.0, 1.0) * n)) + 1; };
    int x0 = std::max(src.x, first(u0, tw)), x1 = std::min(src.x + src.w, last(u1, tw));
    int y0 = std::max(src.y, first(v0, th)), y1 = std::min(src.y + src.h, last(v1, th));
    src = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    float copied = std::max(src.w * f.w / tw, src.h * f.h / th);
    if (copied <= kLargestCopy) return true;
    if (!warnedHuge_)
        Log::write("render: a sprite scaled to " + std::to_string(int(std::max(f.w, f.h))) +
                   " px is too large to draw; skipped");
    warnedHuge_ = true;
    return false;
}

void Rasterizer::drawRect(const DrawItem& item) {
    Frame f = frameOf(item);
    if (f.w <= 0 || f.h <= 0 || outOfSight(f)) return;
    SDL_Color c = toSdl(item.color);
    if (item.fillMethod == FillMethod::Radial && item.fillAmount < 1) {
        drawFan(nullptr, radialFillFan(item.fillAmount, item.fillFromEnd), f, c);
        return;
    }
    auto span = linearFill(item.fillMethod, item.fillAmount, item.fillFromEnd);
    if (!span) return;
    if (item.rotation != 0) {
        drawFan(nullptr, spanFan(*span), f, c);
        return;
    }
    float left = f.center.x - f.w * 0.5f, top = f.center.y - f.h * 0.5f;
    SDL_FRect r{left + span->x0 * f.w, top + (1 - span->y1) * f.h, (span->x1 - span->x0) * f.w,
                (span->y1 - span->y0) * f.h};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
}

void Rasterizer::drawFan(SDL_Texture* texture, const std::vector<Vec2>& fan, const Frame& f, SDL_Color color) {
    if (fan.size() < 3) return;
    double rad = f.rotation * std::numbers::pi / 180.0;
    float cs = float(std::cos(rad)), sn = float(std::sin(rad));
    corners_.clear();
    for (Vec2 p : fan) {
        float lx = (p.x - 0.5f) * f.w, ly = (p.y - 0.5f) * f.h;
        SDL_Vertex v;
        v.position = {f.center.x + lx * cs - ly * sn, f.center.y - (lx * sn + ly * cs)};
        v.color = color;
        v.tex_coord = {f.flipX ? 1 - p.x : p.x, f.flipY ? p.y : 1 - p.y};
        corners_.push_back(v);
    }
    vertices_.clear();
    for (size_t i = 1; i + 1 < corners_.size(); ++i)
        clipTriangle(corners_[0], corners_[i], corners_[i + 1], 0, 0, float(viewport_.w), float(viewport_.h),
                     vertices_);
    if (!vertices_.empty()) SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

// A label larger than its own size (a larger text step) that does not fit
// its box takes the largest size between its own and the asked one that
// does; at its own size it stays as it was drawn before, unless it may
// shrink below it (minScale), down to that share of its own size.
const TextTextures::Label* Rasterizer::fittedLabel(const DrawItem& item, const Frame& f, int wrap) {
    const int asked = int(std::lround(item.fontSize * mapping_.scale));
    const float own = (item.ownFontSize > 0 ? std::min(item.ownFontSize, item.fontSize) : item.fontSize) *
                      std::clamp(item.minScale, 0.1f, 1.0f);
    const int smallest = std::max(1, int(std::lround(own * mapping_.scale)));
    const auto align = alignOf(item.align);
    const auto* label = texts_.get(item.text, asked, item.bold, wrap, align);
    auto fits = [&f](const TextTextures::Label* l) { return !l || (l->w <= f.w + 0.5f && l->h <= f.h + 0.5f); };
    if (asked <= smallest || f.w < 1 || f.h < 1 || fits(label)) return label;
    int low = smallest, high = asked - 1;  // the answer lies in [low, high]; low is taken when none fits
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (fits(texts_.get(item.text, mid, item.bold, wrap, align))) low = mid;
        else high = mid - 1;
    }
    return texts_.get(item.text, low, item.bold, wrap, align);
}

void Rasterizer::drawText(const DrawItem& item) {
    const int askedSize = int(std::lround(item.fontSize * mapping_.scale));
    if (askedSize < 1) return;
    Frame f = frameOf(item);
    // The label texture is as wide as the wrap width: a vast rect (a bad
    // scale) must not make a vast texture.
    int wrap = f.w >= 1 && item.wrap ? int(std::lround(std::min(f.w, 2.0f * std::max(viewport_.w, viewport_.h)))) : 0;
    const auto* label = fittedLabel(item, f, wrap);
    if (!label) return;
    const int pixelSize = label->pixelSize;
    float x = f.center.x - label->w * 0.5f;
    if (f.w >= 1 && item.align == TextAlign::Left) x = f.center.x - f.w * 0.5f;
    if (f.w >= 1 && item.align == TextAlign::Right) x = f.center.x + f.w * 0.5f - label->w;
    SDL_FRect dst{x, f.center.y - label->h * 0.5f, float(label->w), float(label->h)};
    SDL_FPoint pivot{f.center.x - dst.x, f.center.y - dst.y};
    SDL_Color c = toSdl(item.color);
    // The outline is the label itself in the outline colour, stamped around
    // the glyphs; the shadow is one stamp below the outline, once, so a
    // see-through shadow does not darken where stamps would meet. Both fade
    // with the label.
    const float ring = item.outline.a > 0 ? std::max(1.0f, std::round(pixelSize * item.outlineWidth)) : 0;
    auto stamp = [&](Color colour, float dx, float dy) {
        SDL_Color o = toSdl(colour);
        SDL_SetTextureColorMod(label->texture, o.r, o.g, o.b);
        SDL_SetTextureAlphaMod(label->texture, toByte(colour.a * item.color.a));
        SDL_FRect r{dst.x + dx, dst.y + dy, dst.w, dst.h};
        SDL_FPoint p{pivot.x - dx, pivot.y - dy};
        SDL_RenderCopyExF(renderer_, label->texture, nullptr, &r, -item.rotation, &p, SDL_FLIP_NONE);
    };
    if (item.shadow.a > 0) stamp(item.shadow, 0, ring + std::max(1.0f, std::round(pixelSize * 0.035f)));
    if (ring > 0) {
        static constexpr int dirs[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        for (auto& d : dirs) stamp(item.outline, d[0] * ring, d[1] * ring);
    }
    SDL_SetTextureColorMod(label->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(label->texture, c.a);
    SDL_RenderCopyExF(renderer_, label->texture, nullptr, &dst, -item.rotation, &pivot, SDL_FLIP_NONE);
    drawnLabels_.push_back(
        {item.text, {dst.x, dst.y, dst.w, dst.h}, {f.center.x - f.w / 2, f.center.y - f.h / 2, f.w, f.h}});
}

}  // namespace engine::sdl
