#pragma once
// Dragging a world sprite with the finger over its collider. `Drag` springs
// back to where the drag began; `DragSelection` stays where it is dropped
// and holds the background "bg" to its horizontal track.
#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"

// What both share: the fields, the press, the move and the release.
class DragBase : public engine::Component {
public:
    engine::Vec3 screenPoint;  // its depth places the pointer's world point
    engine::Vec3 offset;
    engine::Event ActionDownEvent, ActionMoveEvent, ActionUpEvent;
    engine::Vec3 pos;
    bool flag = true;

    void start() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

protected:
    virtual void afterPress() {}
    virtual void afterMove() {}
    virtual void afterRelease() {}
    template <class C> static void describeFields(engine::Binder<C>& b);

private:
    // False when there is no camera to place the pointer with.
    bool pointerWorld(engine::Vec3& out) const;
};

class Drag : public DragBase {
public:
    static void describe(engine::Binder<Drag>& b);

protected:
    void afterPress() override;
    void afterRelease() override;
};

class DragSelection : public DragBase {
public:
    static constexpr float kTrackY = 1.06f;
    static constexpr float kTrackHalfWidth = 2.49f;
    static void describe(engine::Binder<DragSelection>& b);

protected:
    void afterMove() override;
};
