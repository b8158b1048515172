/*
 * Turns queued pointer events into presses, drags, scrolls and button clicks, and holds typed text
 * for the field that asks for it. process drains the queue in order; down hit-tests once and
 * remembers the target, button and scroll view as handles, which move and up then use, so an
 * object destroyed in mid-press simply drops out. Hit testing tries the UI first and the world
 * only when the UI neither took nor swallowed the point. Text requests last one frame and must be
 * renewed.
 */
#include "engine/input.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/layout_math.h"
#include "engine/widgets.h"

namespace engine {

namespace {
constexpr float kDragThreshold = 24;  // canvas units before a press becomes a scroll

// The object a tap on target is for: itself or its nearest ancestor with a button.
Button* owningButton(SceneObject* target) {
    // The nearest button decides even when it is off: the search ends with null there and does not
    // go on to a button further up.
    for (SceneObject* o = target; o; o = o->parent())
        if (auto* b = o->getComponent<Button>()) return b->isActiveAndEnabled() ? b : nullptr;
    return nullptr;
}

ScrollView* owningScroll(SceneObject* target) {
    // Unlike owningButton, this passes over a scroll view that is off and keeps climbing.
    for (SceneObject* o = target; o; o = o->parent())
        if (auto* s = o->getComponent<ScrollView>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

}  // namespace

bool isRaycastTarget(const SceneObject& o) {
    if (auto* img = o.getComponent<Image>(); img && img->enabled() && img->raycastTarget) return true;
    if (auto* b = o.getComponent<Button>(); b && b->enabled()) return true;
    if (auto* box = o.getComponent<BoxCollider>(); box && box->enabled()) return true;
    return false;
}

void Input::setLastTapped(SceneObject* o) { lastTapped_ = o ? o->handle() : Handle<SceneObject>(); }

Hit Input::hitUi(Vec2 canvas) const {
    Hit best;
    // Later in draw order is on top, so the last match wins.
    std::function<void(SceneObject&, const Rect*)> visit = [&](SceneObject& o, const Rect* clip) {
        // Skips the whole subtree, so children of an inactive object are not tested.
        if (!o.activeSelf()) return;
        // An open panel that owns the input hides from taps all drawn before it.
        if (auto* modal = o.getComponent<ModalPanel>(); modal && modal->enabled()) {
            // An earlier hit survives only if the panel leaves it; swallowed then keeps hitTest
            // from falling through to the world.
            if (!best.target || !modal->leaves(*best.target)) best = {};
            best.swallowed = true;
        }
        Rect r = uiRect(o);
        if (isRaycastTarget(o) && r.contains(canvas) && (!clip || clip->contains(canvas))) best.target = &o;
        Rect childClip;
        const Rect* nextClip = clip;
        if (o.getComponent<ScrollView>()) {  // clips even while switched off
            // Nested scroll views clip to their common area. childClip lives in this call, which
            // outlasts the visits to the children that point to it.
            childClip = clip ? r.intersect(*clip) : r;
            nextClip = &childClip;
        }
        for (auto& c : o.children()) visit(*c, nextClip);
    };
    for (auto* canvasObject : canvasesInDrawOrder(engine_)) visit(*canvasObject, nullptr);
    return best;
}

Hit Input::hitWorld(Vec2 screen) const {
    Hit best;
    Camera* cam = mainCamera(engine_);
    if (!cam) return best;
    Vec3 w = cam->screenToWorld({screen.x, screen.y, 0});
    int bestOrder = 0;
    for (auto* box : engine_.findAll<BoxCollider>()) {
        SceneObject& o = box->object();
        if (!box->isActiveAndEnabled() || o.isUi()) continue;
        Affine m = o.worldMatrix();
        Rect r{m.apply(box->center), {box->size.x * m.scaleX(), box->size.y * m.scaleY()}};
        if (!r.contains({w.x, w.y})) continue;
        auto* sr = o.getComponent<SpriteRenderer>();
        int order = sr ? sr->sortingOrder : 0;
        // On equal orders the later box wins: orders 0, 2, 2 pick the third. The first box found
        // is taken even with a negative order.
        if (!best.target || order >= bestOrder) {
            best.target = &o;
            bestOrder = order;
        }
    }
    best.world = best.target != nullptr;
    return best;
}

Hit Input::hitTest(Vec2 screen) const {
    Hit hit = hitUi(engine_.screen().screenToCanvas(screen));
    if (!hit.target && !hit.swallowed) hit = hitWorld(screen);
    if (hit.target) {
        hit.button = owningButton(hit.target);
        if (!hit.world) hit.scroll = owningScroll(hit.target);
    }
    return hit;
}

namespace {
constexpr std::size_t kMostTyped = 256;
}

void Input::typeText(std::string_view utf8) {
    if (!textAsked()) return;
    // Keeps the total at 256 bytes: with 250 held, 6 more fit. The min stops the unsigned
    // subtraction from wrapping.
    typed_ += utf8.substr(0, kMostTyped - std::min(kMostTyped, typed_.size()));
}

std::string Input::takeTyped() { return std::exchange(typed_, {}); }

void Input::askForText(SceneObject* field) {
    // Asking without a field still enables typing but leaves any field already named in place.
    textAsked_ = true;
    if (field) textField_ = field->handle();
}

SceneObject* Input::textField() const {
    // Falls back to last frame's field, so the answer holds between process clearing the request
    // and the field asking again.
    return textField_ ? textField_.get() : textAskedLastFrame_ ? textFieldLastFrame_.get() : nullptr;
}

void Input::process(float dt) {
    // What was typed while no field asked for it reaches none.
    textAskedLastFrame_ = std::exchange(textAsked_, false);
    textFieldLastFrame_ = std::exchange(textField_, {});
    if (!textAskedLastFrame_) typed_.clear();
    // Cleared before the queue is drained, so it stays true only after a call that handled an Up.
    released_ = false;
    while (!queue_.empty()) {
        // Copied, since pop_front destroys the element.
        Event e = queue_.front();
        queue_.pop_front();
        switch (e.kind) {
            case Kind::Down:
                if (!e.fromKeys) ++pointerPresses_;
                down(e.screen);
                break;
            case Kind::Move:
                move(e.screen, dt);
                break;
            case Kind::Up:
                up(e.screen);
                break;
        }
    }
}

void Input::sendToTarget(void (*send)(Component&)) {
    SceneObject* t = pressedTarget_.get();
    if (!t) return;
    // A handler may add components to this object: walk by index over the
    // ones that were there when the event came.
    const size_t count = t->components().size();
    // The second test covers a handler that removes components.
    for (size_t i = 0; i < count && i < t->components().size(); ++i) {
        Component& c = *t->components()[i];
        if (c.isActiveAndEnabled()) send(c);
    }
}

void Input::down(Vec2 screen) {
    position_ = pressPosition_ = screen;
    held_ = true;
    hovering_ = false;
    scrolling_ = false;
    Hit hit = hitTest(screen);
    pressedTarget_ = hit.target ? hit.target->handle() : Handle<SceneObject>();
    // A button that is not tappable at press time is not remembered, so releasing on it cannot
    // click.
    pressedButton_ = hit.button && hit.button->tappable() ? hit.button->object().handle() : Handle<SceneObject>();
    pressedScroll_ = hit.scroll ? hit.scroll->object().handle() : Handle<SceneObject>();
    if (hit.scroll) hit.scroll->noteTouch();
    sendToTarget([](Component& c) { c.onPointerDown(); });
}

void Input::move(Vec2 screen, float dt) {
    Vec2 previous = position_;
    position_ = screen;
    hovering_ = !held_;
    if (!held_) return;
    if (auto* so = pressedScroll_.get()) {
        auto* sv = so->getComponent<ScrollView>();
        Vec2 from = engine_.screen().screenToCanvas(pressPosition_);
        Vec2 now = engine_.screen().screenToCanvas(screen);
        // Measured from the press point, not the last move: (15, 15) away is about 21 and still a
        // tap, (18, 18) is about 25 and scrolls.
        if (!scrolling_ && sv && std::hypot(now.x - from.x, now.y - from.y) > kDragThreshold) {
            scrolling_ = true;
            pressedButton_.reset();  // a drag is not a tap
            sv->beginDrag();
        }
        if (scrolling_ && sv) {
            // Scrolls by the latest step only; the distance covered before the threshold is not
            // made up.
            Vec2 a = engine_.screen().screenToCanvas(previous);
            sv->dragBy(now - a, dt);
        }
    }
    sendToTarget([](Component& c) { c.onPointerDrag(); });
}

void Input::up(Vec2 screen) {
    position_ = screen;
    held_ = false;
    hovering_ = false;
    released_ = true;
    if (scrolling_) {
        if (auto* so = pressedScroll_.get())
            if (auto* sv = so->getComponent<ScrollView>()) sv->endDrag();
    }
    sendToTarget([](Component& c) { c.onPointerUp(); });
    // Read after onPointerUp has run, so a button destroyed by that handler gives null and no
    // click.
    SceneObject* pressed = pressedButton_.get();
    if (!scrolling_ && pressed) {
        // Tested afresh: the release must land on the same button, still tappable, so sliding off
        // it cancels the tap.
        Hit hit = hitTest(screen);
        if (hit.button && &hit.button->object() == pressed && hit.button->tappable()) {
            ++clicks_;
            // Recorded before the handlers run, so they already see this tap.
            setLastTapped(pressed);
            hit.button->onClick.invoke();
        }
    }
    scrolling_ = false;
    pressedTarget_.reset();
    pressedButton_.reset();
    pressedScroll_.reset();
}

}  // namespace engine
