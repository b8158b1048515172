#pragma once
// A UI picture made of draw items rather than one sprite: a character drawn
// again as a thumbnail, a whole card shown on screen. The items keep their
// own units; the frame fits them, in proportion, into this object's rect,
// centred, and clips them as it clips the object's other graphics. Outside a
// canvas it is a world picture: its size is in world units, and it sorts
// among the sprites by its own sorting order.
#include <optional>
#include <vector>

#include "engine/graphics.h"
#include "engine/renderer.h"

namespace engine {

class DrawingImage final : public Graphic {
public:
    int sortingOrder = 0;  // in the world only

    // Items with no size are left out of the fitting box but kept.
    void setDrawing(std::vector<DrawItem> items);
    // Shows only this part of the drawing (its own units), filling the rect and
    // cut at the rect's edges: a face out of a whole figure.
    void setDrawing(std::vector<DrawItem> items, Rect window);
    void clearDrawing() { items_.clear(); }
    bool hasDrawing() const { return !items_.empty(); }
    const std::vector<DrawItem>& drawing() const { return items_; }

    // The items fitted into `rect` (canvas units), each clipped by `clip`.
    void appendTo(DrawList& out, const Rect& rect, std::optional<Rect> clip) const;

    static void describe(Binder<DrawingImage>& b);

private:
    std::vector<DrawItem> items_;
    Rect bounds_;
    bool windowed_ = false;
};

}  // namespace engine
