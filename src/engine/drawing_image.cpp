/*
 * Keeps a picture as draw items in their own units and fits it into a rect only when it is drawn.
 * Either setDrawing stores the items together with the box to be fitted: the extent of what shows,
 * or a window the caller chose. appendTo scales and moves copies, so the stored items stay as they
 * were and can be fitted again to another rect.
 */
#include "engine/drawing_image.h"

#include <algorithm>

#include "engine/binding.h"

namespace engine {

void DrawingImage::describe(Binder<DrawingImage>& b) {
    b.setter("color", &DrawingImage::setColor).field("sortingOrder", &DrawingImage::sortingOrder);
}
REGISTER_COMPONENT(DrawingImage)

void DrawingImage::setDrawing(std::vector<DrawItem> items) {
    items_ = std::move(items);
    float left = 0, right = 0, bottom = 0, top = 0;
    bool any = false;
    for (const DrawItem& d : items_) {
        // What shows of an item: a clip it carries cuts it (a face out of a figure).
        const Rect shown = d.clip ? Rect{d.center, d.size}.intersect(*d.clip) : Rect{d.center, d.size};
        // An item with nothing to show would still stretch the box to its centre.
        if (shown.size.x <= 0 || shown.size.y <= 0) continue;
        const float l = shown.center.x - shown.size.x / 2, r = shown.center.x + shown.size.x / 2;
        const float b = shown.center.y - shown.size.y / 2, t = shown.center.y + shown.size.y / 2;
        // The first visible item sets the edges outright. Merged with the starting zeros, items
        // spanning 100 to 140 would give a box from 0 to 140.
        left = any ? std::min(left, l) : l;
        right = any ? std::max(right, r) : r;
        bottom = any ? std::min(bottom, b) : b;
        top = any ? std::max(top, t) : t;
        any = true;
    }
    bounds_ = {{(left + right) / 2, (bottom + top) / 2}, {right - left, top - bottom}};
    windowed_ = false;
}

void DrawingImage::setDrawing(std::vector<DrawItem> items, Rect window) {
    items_ = std::move(items);
    bounds_ = window;
    windowed_ = true;
}

void DrawingImage::appendTo(DrawList& out, const Rect& rect, std::optional<Rect> clip) const {
    if (items_.empty() || bounds_.empty() || rect.empty() || color().a <= 0) return;
    // The smaller ratio keeps the whole box inside the rect: 200 by 100 into 100 by 100 gives 0.5,
    // drawn 100 by 50.
    const float k = std::min(rect.size.x / bounds_.size.x, rect.size.y / bounds_.size.y);
    out.items.reserve(out.items.size() + items_.size());
    // Items outside the window are still appended, so the rect has to cut them. Where the
    // proportions differ, some of the drawing beyond the window shows too.
    if (windowed_) clip = clip ? rect.intersect(*clip) : rect;
    auto placed = [&](Vec2 at) {
        return Vec2{rect.center.x + (at.x - bounds_.center.x) * k, rect.center.y + (at.y - bounds_.center.y) * k};
    };
    for (const DrawItem& item : items_) {
        DrawItem& d = out.items.emplace_back(item);
        d.center = placed(item.center);
        d.size = {item.size.x * k, item.size.y * k};
        d.fontSize = item.fontSize * k;
        // Only the alpha of this component's colour is applied; the items keep their own hues.
        d.color.a *= color().a;
        // An item's own clip, in the drawing's units, goes along into the screen's, within its clip.
        if (item.clip) {
            const Rect own{placed(item.clip->center), {item.clip->size.x * k, item.clip->size.y * k}};
            d.clip = clip ? own.intersect(*clip) : own;
        } else {
            d.clip = clip;
        }
    }
}

}  // namespace engine
