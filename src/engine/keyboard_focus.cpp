#include "engine/keyboard_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/arrow_neighbour.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/tappables.h"
#include "engine/widgets.h"

namespace engine {

namespace {

constexpr size_t kRemembered = 8;
// While nothing can hold the ring (a loading veil over the screen), the
// search waits this many frames between looks.
constexpr int kRetryFrames = 6;
// Over everything, ads and notices included: the ring shows what Enter taps.
constexpr int kRingOrder = 2000;
// Dark, light, dark: seen on the palest and the darkest backgrounds alike.
constexpr float kBand = 7;    // canvas units per band (3.5 px at 540 x 960)
constexpr float kMargin = 6;  // between the tap area and the ring
static_assert(kMargin + 3 * kBand == kFocusRingReach);
const Color kDark{0.10f, 0.05f, 0.16f, 1};
const Color kLight{1.0f, 0.93f, 0.45f, 1};

// The nearest scroll view around o.
ScrollView* listAround(const SceneObject& o) {
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (auto* view = p->getComponent<ScrollView>()) return view;
    return nullptr;
}

// The item an arrow reaches from `from` (engine/arrow_neighbour.h).
const Tappable* towards(const std::vector<Tappable>& items, const Tappable& from, NavKey key) {
    std::vector<Rect> boxes;
    boxes.reserve(items.size());
    for (const Tappable& t : items) boxes.push_back(t.area);
    const Arrow arrow = key == NavKey::Up     ? Arrow::Up
                        : key == NavKey::Down ? Arrow::Down
                        : key == NavKey::Left ? Arrow::Left
                                              : Arrow::Right;
    const auto next = arrowNeighbour(boxes, size_t(&from - items.data()), arrow);
    return next ? &items[*next] : nullptr;
}

}  // namespace

std::optional<NavKey> navKeyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, NavKey> kNames[] = {
        {"tab", NavKey::Next},       {"shift+tab", NavKey::Previous}, {"up", NavKey::Up},
        {"down", NavKey::Down},      {"left", NavKey::Left},          {"right", NavKey::Right},
        {"enter", NavKey::Activate}, {"space", NavKey::Activate},     {"escape", NavKey::Back},
    };
    for (const auto& [n, key] : kNames)
        if (n == name) return key;
    return std::nullopt;
}

bool KeyboardFocus::reachable(const SceneObject& o) const {
    auto* b = o.getComponent<Button>();
    return b && tapPointOf(engine_, *b).has_value();
}

void KeyboardFocus::focus(const Button& b) {
    focused_ = b.object().handle();
    // In a list that scrolls: brought wholly into view, so Enter can tap it.
    if (ScrollView* list = listAround(b.object()); list && list->isActiveAndEnabled())
        if (const auto area = tapArea(engine_, b)) list->bringIntoView(*area);
    Log::write("focus: " + b.object().name());
}

void KeyboardFocus::press(NavKey key) {
    if (key == NavKey::Back) {  // the ring stays as it is; frame() follows what back closed
        engine_.app().back();
        return;
    }
    std::vector<Tappable> items = tappablesNow(engine_, true);
    const SceneObject* now = focused_.get();
    auto at = std::find_if(items.begin(), items.end(),
                           [now](const Tappable& t) { return now && &t.button->object() == now; });
    if (!showing_ || at == items.end()) {
        // Shown again where it was, or on the first thing to tap.
        showing_ = true;
        pointerPresses_ = engine_.input().pointerPresses();
        scene_ = engine_.scenes().current();
        awaitingKey_ = false;
        if (at == items.end()) refocus();
        else focus(*at->button);
        placeRing();
        return;
    }
    const Tappable* next = nullptr;
    const long index = at - items.begin(), count = static_cast<long>(items.size());
    switch (key) {
        case NavKey::Next:
            next = &items[size_t((index + 1) % count)];
            break;
        case NavKey::Previous:
            next = &items[size_t((index + count - 1) % count)];
            break;
        case NavKey::Activate:
            if (at->list) at->list->bringIntoView(at->area);  // scrolled away since: back first
            if (const auto point = tapPointOf(engine_, *at->button))
                engine_.input().tapFromKeys(engine_.screen().canvasToScreen(*point));
            return;
        default:
            next = towards(items, *at, key);
            break;
    }
    if (next) focus(*next->button);
    placeRing();
}

void KeyboardFocus::refocus() {
    if (SceneObject* lost = focused_.get()) {
        earlier_.push_back(lost->handle());
        if (earlier_.size() > kRemembered) earlier_.erase(earlier_.begin());
    }
    focused_.reset();
    // Back to what the ring held before a panel took it, once it can be
    // tapped again; else the first thing on the screen.
    for (auto it = earlier_.rbegin(); it != earlier_.rend(); ++it)
        if (SceneObject* o = it->get(); o && reachable(*o)) {
            focus(*o->getComponent<Button>());
            earlier_.erase(std::next(it).base(), earlier_.end());
            return;
        }
    std::erase_if(earlier_, [](const Handle<SceneObject>& h) { return !h.get(); });
    const std::vector<Tappable> items = tappablesNow(engine_);
    if (!items.empty()) focus(*items.front().button);
}

void KeyboardFocus::frame() {
    if (!showing_) return;
    if (engine_.input().pointerPresses() != pointerPresses_) {
        showing_ = false;
        placeRing();
        return;
    }
    // A new screen waits for a key: its buttons are still on their way in.
    if (engine_.scenes().current() != scene_) {
        scene_ = engine_.scenes().current();
        awaitingKey_ = false;
        focused_.reset();
        earlier_.clear();
        awaitingKey_ = true;
    }
    if (awaitingKey_) {
        placeRing();
        return;
    }
    const SceneObject* held = focused_.get();
    if (!held || !reachable(*held)) {
        if (framesToRetry_ > 0) {
            --framesToRetry_;
        } else {
            refocus();
            if (!focused_.get()) framesToRetry_ = kRetryFrames;
        }
    }
    placeRing();
}

SceneObject& KeyboardFocus::ring() {
    if (SceneObject* r = ring_.get()) return *r;
    SceneObject& root = engine_.createObject("FocusRing");
    engine_.markSurvivesLoads(root);
    root.addComponent<Canvas>().sortingOrder = kRingOrder;
    // Four sides of three bands each, outermost first; never in a tap's way.
    for (int band = 0; band < 3; ++band)
        for (int side = 0; side < 4; ++side) {
            SceneObject& bar = engine_.createObject("FocusRingBar", &root);
            auto& image = bar.addComponent<Image>();
            image.setColor(band == 1 ? kLight : kDark);
            image.raycastTarget = false;
        }
    ring_ = root.handle();
    return root;
}

void KeyboardFocus::placeRing() {
    const SceneObject* held = focused_.get();
    const Button* b = held ? held->getComponent<Button>() : nullptr;
    const auto area = showing_ && b ? tapArea(engine_, *b) : std::nullopt;
    if (!area) {
        if (SceneObject* r = ring_.get()) r->setActive(false);
        return;
    }
    SceneObject& r = ring();
    r.setActive(true);
    // Kept on the canvas, so a ring around a full-width button still shows.
    const float limitX = 540 - 3 * kBand, limitY = 960 - 3 * kBand;
    const float left = std::max(-limitX, area->center.x - std::fabs(area->size.x) / 2 - kMargin);
    const float right = std::min(limitX, area->center.x + std::fabs(area->size.x) / 2 + kMargin);
    const float bottom = std::max(-limitY, area->center.y - std::fabs(area->size.y) / 2 - kMargin);
    const float top = std::min(limitY, area->center.y + std::fabs(area->size.y) / 2 + kMargin);
    for (int band = 0; band < 3; ++band) {
        // Band 0 outermost.
        const float out = float(3 - band) * kBand;
        const float l = left - out, rt = right + out, bt = bottom - out, tp = top + out;
        const float w = rt - l, h = tp - bt;
        const Rect sides[4] = {
            {{(l + rt) / 2, tp - kBand / 2}, {w, kBand}},               // top
            {{(l + rt) / 2, bt + kBand / 2}, {w, kBand}},               // bottom
            {{l + kBand / 2, (bt + tp) / 2}, {kBand, h - 2 * kBand}},   // left
            {{rt - kBand / 2, (bt + tp) / 2}, {kBand, h - 2 * kBand}},  // right
        };
        for (int side = 0; side < 4; ++side) {
            SceneObject& bar = r.child(size_t(band * 4 + side));
            bar.setLocalPosition({sides[side].center.x, sides[side].center.y, 0});
            bar.setSize(sides[side].size);
        }
    }
}

}  // namespace engine
