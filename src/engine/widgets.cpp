/*
 * Scrolls content inside a view, lines up items in rows or grids, and tells which objects an open
 * panel leaves tappable. Scrolling rests on one range per axis, the amount by which the scaled
 * content exceeds the view: local position 0 centres the content, and it may move half the range
 * either way. Drags move it and leave a velocity, which the per-frame update spends once the drag
 * has ended. A layout group resizes its own object, so it must run before a scroll view measures
 * that object as content.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/binding.h"
#include "engine/layout_math.h"
#include "engine/scene_object.h"

namespace engine {

void Button::describe(Binder<Button>& b) {
    b.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
}
REGISTER_COMPONENT(Button)

void BoxCollider::describe(Binder<BoxCollider>& b) {
    b.field("center", &BoxCollider::center).field("size", &BoxCollider::size);
}
REGISTER_COMPONENT(BoxCollider)

void ModalPanel::describe(Binder<ModalPanel>& b) { b.field("leavesTappable", &ModalPanel::leavesTappable); }

// Climbs from o through its parents for each kept object, so o counts when it is that object or
// lies at any depth below it. Handles that give null are skipped.
bool ModalPanel::leaves(const SceneObject& o) const {
    for (const auto& kept : leavesTappable)
        if (const SceneObject* k = kept.get())
            for (const SceneObject* p = &o; p; p = p->parent())
                if (p == k) return true;
    return false;
}
REGISTER_COMPONENT(ModalPanel)

// ---- ScrollView ----

void ScrollView::describe(Binder<ScrollView>& b) {
    b.field("content", &ScrollView::content)
        .field("horizontal", &ScrollView::horizontal)
        .field("vertical", &ScrollView::vertical)
        .field("inertia", &ScrollView::inertia)
        .field("decelerationRate", &ScrollView::decelerationRate)
        .field("opensAtStart", &ScrollView::opensAtStart);
}
REGISTER_COMPONENT(ScrollView)

void ScrollView::start() {
    if (!opensAtStart) return;
    SceneObject* c = content.get();
    if (!c) return;
    // The content's own layout decides its size, and so where its start is.
    if (auto* layout = c->getComponent<LayoutGroup>()) layout->apply();
    if (horizontal) setHorizontalNormalizedPosition(0);
    if (vertical) setVerticalNormalizedPosition(1);
}

// Counts the content's local scale: content 1000 wide at scale 0.9 in a view 600 wide gives 300.
// Content that fits gives 0, so callers must check before dividing by it.
Vec2 ScrollView::scrollableRange() const {
    auto* c = content.get();
    if (!c) return {};
    Vec2 view = object().size();
    Vec2 sc{c->localScale().x, c->localScale().y};
    return {std::max(0.0f, c->size().x * sc.x - view.x), std::max(0.0f, c->size().y * sc.y - view.y)};
}

float ScrollView::horizontalNormalizedPosition() const {
    auto* c = content.get();
    Vec2 range = scrollableRange();
    if (!c || range.x <= 0) return 0;
    // 0: content's left edge on the view's left edge; 1: right edges meet.
    return clamp01((range.x / 2 - c->localPosition().x) / range.x);
}

void ScrollView::setHorizontalNormalizedPosition(float v) {
    auto* c = content.get();
    if (!c) return;
    Vec2 range = scrollableRange();
    Vec3 p = c->localPosition();
    // The inverse of the getter: with a range of 400, v = 0.25 gives 200 - 100 = 100. With no
    // range the content goes to 0, its centred place.
    p.x = range.x / 2 - clamp01(v) * range.x;
    c->setLocalPosition(p);
}

float ScrollView::verticalNormalizedPosition() const {
    auto* c = content.get();
    Vec2 range = scrollableRange();
    if (!c || range.y <= 0) return 1;
    // 1: content's top edge on the view's top edge; 0: bottom edges meet.
    return clamp01((range.y / 2 - c->localPosition().y) / range.y);
}

void ScrollView::setVerticalNormalizedPosition(float v) {
    auto* c = content.get();
    if (!c) return;
    Vec2 range = scrollableRange();
    Vec3 p = c->localPosition();
    p.y = range.y / 2 - clamp01(v) * range.y;
    c->setLocalPosition(p);
}

void ScrollView::clampContent() {
    auto* c = content.get();
    if (!c) return;
    Vec2 range = scrollableRange();
    Vec3 p = c->localPosition();
    // Both axes are clamped, even one that does not scroll, so content that fits is pulled back to
    // the centre on that axis.
    p.x = std::clamp(p.x, -range.x / 2, range.x / 2);
    p.y = std::clamp(p.y, -range.y / 2, range.y / 2);
    c->setLocalPosition(p);
}

// The item's rect must be measured with the content where it stands now, because the shift is
// added to the current position. An axis that does not scroll keeps its coordinate.
Vec3 ScrollView::positionShowing(const Rect& item) const {
    const SceneObject* c = content.get();
    if (!c) return {};
    Vec3 p = c->localPosition();
    const Rect view = uiRect(object());
    const Vec2 size = object().size();
    const Vec2 range = scrollableRange();
    // One axis: the shift in canvas units that puts [low, high] inside
    // [viewLow, viewHigh] (centred when it is larger), then in the
    // content's own units, within the range.
    auto along = [](float at, float low, float high, float viewLow, float viewHigh, float scale, float limit) {
        // Example: view 0 to 600, item 650 to 750, scale 0.5, limit 400, at = 100. The shift is
        // 600 - 750 = -150, locally -300, and 100 - 300 = -200 is just within the range.
        float shift = 0;
        if (high - low > viewHigh - viewLow) shift = (viewLow + viewHigh) / 2 - (low + high) / 2;
        else if (low < viewLow) shift = viewLow - low;
        else if (high > viewHigh) shift = viewHigh - high;
        const float local = scale != 0 ? shift / scale : 0;
        return std::clamp(at + local, -limit / 2, limit / 2);
    };
    const float sx = size.x != 0 ? view.size.x / size.x : 0, sy = size.y != 0 ? view.size.y / size.y : 0;
    const float halfX = std::fabs(item.size.x) / 2, halfY = std::fabs(item.size.y) / 2;
    const float viewHalfX = std::fabs(view.size.x) / 2, viewHalfY = std::fabs(view.size.y) / 2;
    if (horizontal)
        p.x = along(p.x, item.center.x - halfX, item.center.x + halfX, view.center.x - viewHalfX,
                    view.center.x + viewHalfX, sx, range.x);
    if (vertical)
        p.y = along(p.y, item.center.y - halfY, item.center.y + halfY, view.center.y - viewHalfY,
                    view.center.y + viewHalfY, sy, range.y);
    return p;
}

// Moves nothing: the content's planned move, turned back into canvas units, is added to the item's
// present centre, and that point is tested against the view.
bool ScrollView::canBringIntoView(const Rect& item) const {
    const SceneObject* c = content.get();
    if (!c) return false;
    const Vec3 from = c->localPosition(), to = positionShowing(item);
    const Rect view = uiRect(object());
    const Vec2 size = object().size();
    const float sx = size.x != 0 ? view.size.x / size.x : 0, sy = size.y != 0 ? view.size.y / size.y : 0;
    return view.contains({item.center.x + (to.x - from.x) * sx, item.center.y + (to.y - from.y) * sy});
}

bool ScrollView::bringIntoView(const Rect& item) {
    SceneObject* c = content.get();
    if (!c) return false;
    // Asked before the move, since both helpers measure from the content's current position;
    // afterwards the same rect would be out of date and its shift would be added twice.
    const bool reachable = canBringIntoView(item);
    c->setLocalPosition(positionShowing(item));
    // A glide still under way would carry the item off again.
    velocity_ = {};
    touched_ = true;
    return reachable;
}

void ScrollView::beginDrag() {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::dragBy(Vec2 delta, float dt) {
    auto* c = content.get();
    if (!c || !enabled()) return;
    Vec3 p = c->localPosition();
    if (horizontal) p.x += delta.x;
    if (vertical) p.y += delta.y;
    c->setLocalPosition(p);
    clampContent();
    // Taken from the drag itself, not from the clamped move: 30 units in 0.02 s give 1500 per
    // second. When dt is 0 the previous velocity stands.
    if (dt > 0) velocity_ = {horizontal ? delta.x / dt : 0, vertical ? delta.y / dt : 0};
}

void ScrollView::endDrag() { dragging_ = false; }

void ScrollView::update(float dt) {
    if (dragging_ || !inertia || dt <= 0) return;
    if (std::fabs(velocity_.x) < 1 && std::fabs(velocity_.y) < 1) {
        velocity_ = {};
        return;
    }
    auto* c = content.get();
    if (!c) return;
    Vec3 p = c->localPosition();
    p.x += velocity_.x * dt;
    p.y += velocity_.y * dt;
    c->setLocalPosition(p);
    clampContent();
    // The power of dt makes the slowdown independent of the frame rate: at 0.135, half a second
    // keeps about 0.37 of the velocity, in one step or in many.
    float keep = std::pow(decelerationRate, dt);
    velocity_ = velocity_ * keep;
}

// ---- LayoutGroup ----

const std::vector<std::pair<std::string_view, LayoutAxis>>& enumEntries(LayoutAxis*) {
    static const std::vector<std::pair<std::string_view, LayoutAxis>> e{{"horizontal", LayoutAxis::Horizontal},
                                                                        {"vertical", LayoutAxis::Vertical}};
    return e;
}

void LayoutGroup::describe(Binder<LayoutGroup>& b) {
    b.field("axis", &LayoutGroup::axis)
        .field("spacing", &LayoutGroup::spacing)
        .field("padding", &LayoutGroup::padding)
        .field("columns", &LayoutGroup::columns);
}
REGISTER_COMPONENT(LayoutGroup)

void LayoutGroup::update(float) {
    // Sums up the number of children and which are active, in order: active then inactive gives 1
    // * 31 + 2 = 33, the reverse 63. A child that only changes size goes unnoticed, so call
    // apply() after that. The formula must match the one in apply(), or the layout would be redone
    // on each update.
    size_t signature = 0;
    for (auto& ch : object().children()) signature = signature * 31 + (ch->activeSelf() ? 1 : 2);
    if (signature != lastSignature_) apply();
}

void LayoutGroup::apply() {
    std::vector<SceneObject*> items;
    size_t signature = 0;
    for (auto& ch : object().children()) {
        signature = signature * 31 + (ch->activeSelf() ? 1 : 2);
        if (ch->activeSelf()) items.push_back(ch.get());
    }
    lastSignature_ = signature;
    // At least 1, as the divisions below need.
    const int cols = std::max(1, columns);
    const bool horiz = axis == LayoutAxis::Horizontal;
    // Cell = the largest item; items are centred in their cells.
    Vec2 cell{};
    for (auto* it : items) {
        cell.x = std::max(cell.x, it->size().x * std::fabs(it->localScale().x));
        cell.y = std::max(cell.y, it->size().y * std::fabs(it->localScale().y));
    }
    const size_t n = items.size();
    // Rounds up so that a part-filled line counts: 7 items in 3 columns give (7 + 2) / 3 = 3
    // lines.
    const size_t lines = (n + cols - 1) / cols;  // along the main axis
    Vec2 total;
    if (horiz) {
        total.x = padding * 2 + lines * cell.x + (lines > 0 ? (lines - 1) * spacing : 0);
        // Across the lines the object keeps at least its present size; only the main axis shrinks
        // to fit.
        total.y = std::max(object().size().y, padding * 2 + cols * cell.y + (cols - 1) * spacing);
    } else {
        total.y = padding * 2 + lines * cell.y + (lines > 0 ? (lines - 1) * spacing : 0);
        total.x = std::max(object().size().x, padding * 2 + cols * cell.x + (cols - 1) * spacing);
    }
    object().setSize(total);
    for (size_t i = 0; i < n; ++i) {
        size_t line = i / cols, across = i % cols;
        Vec3 p = items[i]->localPosition();
        if (horiz) {
            // Example: 5 items in one column setting, cell 100, spacing and padding 20, total 620.
            // The first centre is -310 + 20 + 50 = -240, the next -120, the last 240.
            p.x = -total.x / 2 + padding + cell.x / 2 + line * (cell.x + spacing);
            // Centred on 0 with the first item on top: 3 columns with a step of 120 give 120, 0
            // and -120.
            p.y = (cols - 1) * (cell.y + spacing) / 2 - across * (cell.y + spacing);
        } else {
            p.y = total.y / 2 - padding - cell.y / 2 - line * (cell.y + spacing);
            p.x = -(cols - 1) * (cell.x + spacing) / 2 + across * (cell.x + spacing);
        }
        items[i]->setLocalPosition(p);
    }
}

}  // namespace engine
