/*
 * Moves an object with the pointer by keeping the world-space gap between them that was measured
 * at the press. `DragBase` handles the pointer calls and fires the events, then calls a hook in
 * which `Drag` or `DragSelection` adds its own behaviour. Listeners therefore run before the
 * hooks.
 */
#include "uikit/drag.h"

#include <algorithm>

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/layout_math.h"

using engine::Vec3;

template <class C> void DragBase::describeFields(engine::Binder<C>& b) {
    b.template field<Vec3>("screenPoint", &C::screenPoint)
        .template field<Vec3>("offset", &C::offset)
        .template field<engine::Event>("ActionDownEvent", &C::ActionDownEvent)
        .template field<engine::Event>("ActionMoveEvent", &C::ActionMoveEvent)
        .template field<engine::Event>("ActionUpEvent", &C::ActionUpEvent)
        .template field<Vec3>("pos", &C::pos)
        .template field<bool>("flag", &C::flag);
}

void Drag::describe(engine::Binder<Drag>& b) { describeFields(b); }
REGISTER_COMPONENT(Drag)

void DragSelection::describe(engine::Binder<DragSelection>& b) { describeFields(b); }
REGISTER_COMPONENT(DragSelection)

void DragBase::start() { engine().input().setMultiTouch(false); }

bool DragBase::pointerWorld(Vec3& out) const {
    engine::Camera* camera = engine::mainCamera(engine());
    if (!camera) return false;
    engine::Vec2 p = engine().input().pointerPosition();
    // The pointer gives only x and y; the depth comes from `screenPoint.z`.
    out = camera->screenToWorld({p.x, p.y, screenPoint.z});
    return true;
}

void DragBase::onPointerDown() {
    Vec3 world;
    if (!pointerWorld(world)) return;
    // Keeps the grabbed spot under the finger: with the object at x 2 and the pointer at 1.5 the
    // offset is 0.5, so moving the pointer to 3 puts the object at 3.5.
    offset = object().position() - world;
    engine().input().setCursorVisible(true);
    ActionDownEvent.invoke();
    afterPress();
}

void DragBase::onPointerDrag() {
    Vec3 world;
    if (!pointerWorld(world)) return;
    object().setPosition(world + offset);
    ActionMoveEvent.invoke();
    afterMove();
}

void DragBase::onPointerUp() {
    engine().input().setCursorVisible(true);
    ActionUpEvent.invoke();
    afterRelease();
}

// Runs after `ActionDownEvent`, so a position set by a listener becomes the one to return to.
void Drag::afterPress() { pos = object().position(); }

void Drag::afterRelease() { object().setPosition(pos); }

void DragSelection::afterMove() {
    if (object().name() != "bg") return;
    // Limits the local x after the free move: 3 becomes 2.49 and -3 becomes -2.49.
    // `ActionMoveEvent` has already fired, so its listeners see the position before this limit.
    float x = std::clamp(object().localPosition().x, -kTrackHalfWidth, kTrackHalfWidth);
    object().setLocalPosition({x, kTrackY, 0});
}
