/*
 * Finds the buttons a tap can reach by asking the input's hit test, not by geometry alone. For
 * each active, tappable button, tappablesNow measures a box with tapArea and looks for a working
 * point with tapPointOf; one that no point reaches may still be listed if a list can scroll it
 * into view. Boxes and points are in canvas units, 1080 by 1920, and each point is turned into
 * screen units just before its hit test. Nothing is kept between calls, so a result describes only
 * the scene as it stood.
 */
#include "engine/tappables.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/layout_math.h"
#include "engine/widgets.h"

namespace engine {

namespace {

constexpr Rect kCanvas{{0, 0}, {1080, 1920}};

bool isWithin(const SceneObject& inner, const SceneObject& outer) {
    for (const SceneObject* o = &inner; o; o = o->parent())
        if (o == &outer) return true;
    return false;
}

// The nearest list around o that scrolls, if any.
ScrollView* enclosingList(const SceneObject& o) {
    // Starts at the parent, so a ScrollView on o itself does not count. The nearest one decides:
    // if it is inactive the answer is null, even when an active one lies further out.
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (auto* view = p->getComponent<ScrollView>()) return view->isActiveAndEnabled() ? view : nullptr;
    return nullptr;
}

// Whether the list takes taps where the item would come into it: no panel
// or pop-up covers that part of it.
bool listTakesTapsNear(Engine& e, const ScrollView& view, Vec2 item) {
    const Rect r = uiRect(view.object());
    // Stays one unit inside the edges, so the probe lands in the list and not on its border. A
    // list centred at y 900 and 600 high probes an item at y 200 at 900 - 299 = 601. Lists no more
    // than 2 units wide or high are refused, which also keeps the clamp bounds in order.
    const float halfX = std::fabs(r.size.x) / 2 - 1, halfY = std::fabs(r.size.y) / 2 - 1;
    if (halfX <= 0 || halfY <= 0) return false;
    const Vec2 p{std::clamp(item.x, r.center.x - halfX, r.center.x + halfX),
                 std::clamp(item.y, r.center.y - halfY, r.center.y + halfY)};
    if (!kCanvas.contains(p)) return false;
    const Hit hit = e.input().hitTest(e.screen().canvasToScreen(p));
    return hit.target && isWithin(*hit.target, view.object());
}

}  // namespace

std::optional<Rect> tapArea(const Engine& e, const Button& b) {
    const SceneObject& o = b.object();
    if (!o.isUi()) {
        const auto r = screenRect(e, o);
        if (!r) return std::nullopt;
        const Screen& s = e.screen();
        if (s.width <= 0 || s.height <= 0) return std::nullopt;
        // The size is scaled by canvas over screen: 54 pixels on a screen 540 wide become 108
        // units.
        return Rect{s.screenToCanvas(r->center), {r->size.x / s.width * 1080, r->size.y / s.height * 1920}};
    }
    Rect box = uiRect(o);
    // Widens box to the union of both rects; fabs lets a rect of negative size count by its
    // extent. A box from -50 to 50 joined with one from 40 to 80 gets centre 15 and width 130.
    auto grow = [&box](const Rect& r) {
        const float left = std::min(box.center.x - std::fabs(box.size.x) / 2, r.center.x - std::fabs(r.size.x) / 2);
        const float right = std::max(box.center.x + std::fabs(box.size.x) / 2, r.center.x + std::fabs(r.size.x) / 2);
        const float bottom = std::min(box.center.y - std::fabs(box.size.y) / 2, r.center.y - std::fabs(r.size.y) / 2);
        const float top = std::max(box.center.y + std::fabs(box.size.y) / 2, r.center.y + std::fabs(r.size.y) / 2);
        box = {{(left + right) / 2, (bottom + top) / 2}, {right - left, top - bottom}};
    };
    std::function<void(const SceneObject&)> visit = [&](const SceneObject& child) {
        // An inactive child or a nested button ends the walk for its whole subtree. A child that
        // merely stops no taps adds nothing itself, but its own children are still visited.
        if (!child.activeSelf() || child.getComponent<Button>()) return;
        if (isRaycastTarget(child)) grow(uiRect(child));
        for (auto& c : child.children()) visit(*c);
    };
    for (auto& c : o.children()) visit(*c);
    return box;
}

bool takesTapAt(Engine& e, const Button& b, Vec2 canvas) {
    const Hit hit = e.input().hitTest(e.screen().canvasToScreen(canvas));
    return hit.button == &b && hit.target && isWithin(*hit.target, b.object());
}

std::optional<Vec2> tapPointOf(Engine& e, const Button& b) {
    if (!b.isActiveAndEnabled() || !b.tappable()) return std::nullopt;
    if (const auto area = tapArea(e, b); area && kCanvas.contains(area->center) && takesTapAt(e, b, area->center))
        return area->center;
    if (const auto art = screenCentre(e, b.object())) {
        const Vec2 c = e.screen().screenToCanvas(*art);
        if (kCanvas.contains(c) && takesTapAt(e, b, c)) return c;
    }
    return std::nullopt;
}

std::vector<Tappable> tappablesNow(Engine& e, bool scrolledOut) {
    std::vector<Tappable> out;
    for (Button* b : e.findAll<Button>()) {
        if (!b->isActiveAndEnabled() || !b->tappable()) continue;
        const auto area = tapArea(e, *b);
        if (!area) continue;
        if (const auto at = tapPointOf(e, *b)) {
            out.push_back({b, *area, *at, nullptr});
            continue;
        }
        if (!scrolledOut) continue;
        ScrollView* list = enclosingList(b->object());
        // The item's present centre is recorded although it takes no tap yet; the list pointer
        // tells the caller to scroll first.
        if (list && list->canBringIntoView(*area) && listTakesTapsNear(e, *list, area->center))
            out.push_back({b, *area, area->center, list});
    }
    sortInReadingOrder(out);
    return out;
}

void sortInReadingOrder(std::vector<Tappable>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const Tappable& a, const Tappable& b) { return a.area.center.y > b.area.center.y; });
    // Rows from the top; each row's first item decides who shares it.
    for (size_t start = 0; start < items.size();) {
        // Distance is measured from the row's first item, not from the previous one, so a row
        // cannot creep downwards. With a first item at y 1000 and 100 high, one at 960 joins (40 <
        // 50) and one at 940 starts the next row.
        const float top = items[start].area.center.y;
        const float reach = std::fabs(items[start].area.size.y) / 2;
        // Starting one past the first item keeps the loop moving even when that item has no
        // height.
        size_t end = start + 1;
        while (end < items.size() && top - items[end].area.center.y < reach) ++end;
        std::stable_sort(items.begin() + long(start), items.begin() + long(end),
                         [](const Tappable& a, const Tappable& b) { return a.area.center.x < b.area.center.x; });
        start = end;
    }
}

}  // namespace engine
