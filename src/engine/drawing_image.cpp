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
        if (d.size.x <= 0 || d.size.y <= 0) continue;
        const float l = d.center.x - d.size.x / 2, r = d.center.x + d.size.x / 2;
        const float b = d.center.y - d.size.y / 2, t = d.center.y + d.size.y / 2;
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
    const float k = std::min(rect.size.x / bounds_.size.x, rect.size.y / bounds_.size.y);
    out.items.reserve(out.items.size() + items_.size());
    if (windowed_) clip = clip ? rect.intersect(*clip) : rect;
    for (const DrawItem& item : items_) {
        DrawItem& d = out.items.emplace_back(item);
        d.center = {rect.center.x + (item.center.x - bounds_.center.x) * k,
                    rect.center.y + (item.center.y - bounds_.center.y) * k};
        d.size = {item.size.x * k, item.size.y * k};
        d.fontSize = item.fontSize * k;
        d.color.a *= color().a;
        // Each item's own clip was in the drawing's units; the screen's one counts here.
        d.clip = clip;
    }
}

}  // namespace engine
