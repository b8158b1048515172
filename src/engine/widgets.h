#pragma once
// Tappable and scrollable things: buttons, box colliders, scroll views and
// the layout group that lines up a strip's items.
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

template <class C> class Binder;
class SceneObject;

class Button final : public Component {
public:
    bool interactable = true;
    Event onClick;
    // Taps go to enabled, interactable buttons only.
    bool tappable() const { return enabled() && interactable; }
    static void describe(Binder<Button>& b);
};

// A hit area: on a world object in world units, on a UI object in canvas
// units; centred on the object unless center is set.
class BoxCollider final : public Component {
public:
    Vec2 center;
    Vec2 size{1, 1};
    static void describe(Binder<BoxCollider>& b);
};

// Clips its content to its own rect and scrolls it by dragging. Normalised
// positions run 0 (left / bottom) to 1 (right / top).
class ScrollView final : public Component {
public:
    Handle<SceneObject> content;
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of velocity kept after one second
    bool opensAtStart = false;        // shows the content's left / top end when it starts, whatever its size

    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);

    // Called by the input system while the pointer drags this view.
    void beginDrag();
    void dragBy(Vec2 canvasDelta, float dt);
    void endDrag();
    bool dragging() const { return dragging_; }
    // Whether a press has landed on the view or its content (or its step
    // buttons moved it): what scrolls by itself stops for good once touched.
    bool touched() const { return touched_; }
    void noteTouch() { touched_ = true; }
    // Scrolls (at once, as far as the content allows) so that a rect of the
    // content, in canvas units, lies inside the view; returns whether its
    // centre is inside the view then. It counts as a touch.
    bool bringIntoView(const Rect& canvasRect);
    // Whether bringIntoView could bring that rect's centre into the view.
    bool canBringIntoView(const Rect& canvasRect) const;

    void start() override;
    void update(float dt) override;
    static void describe(Binder<ScrollView>& b);

private:
    Vec2 scrollableRange() const;  // content size minus view size, at least 0
    // The content's local position that shows canvasRect, within the range.
    Vec3 positionShowing(const Rect& canvasRect) const;
    void clampContent();
    bool dragging_ = false;
    bool touched_ = false;
    Vec2 velocity_;
};

// An open panel that owns the input: while its object is active, a tap on
// anything drawn before it (the screen behind, the world) lands on nothing,
// even where the panel's art does not reach; only what it leaves tappable
// (the strip whose item an offer is about) still takes taps.
class ModalPanel final : public Component {
public:
    std::vector<Handle<SceneObject>> leavesTappable;
    // Whether o is inside one of the objects it leaves tappable.
    bool leaves(const SceneObject& o) const;
    static void describe(Binder<ModalPanel>& b);
};

enum class LayoutAxis { Horizontal, Vertical };
const std::vector<std::pair<std::string_view, LayoutAxis>>& enumEntries(LayoutAxis*);

// Lines up the active children (by their sizes) from the start edge and
// sizes this object to fit them, so a scroll view knows its content size.
class LayoutGroup final : public Component {
public:
    LayoutAxis axis = LayoutAxis::Horizontal;
    float spacing = 20;
    float padding = 20;
    int columns = 1;  // more than 1: a grid that grows along the other axis

    void apply();
    void start() override { apply(); }
    void update(float) override;
    static void describe(Binder<LayoutGroup>& b);

private:
    size_t lastSignature_ = size_t(-1);
};

}  // namespace engine
