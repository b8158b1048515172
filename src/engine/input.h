#pragma once
// Mouse and touch as one pointer. A tap goes to the topmost active, enabled
// button under the pointer: UI first (canvases in order, later drawn on
// top, scroll views clipping their content), then world colliders through
// the camera. A click fires on release over the same button; dragging a
// scroll view's content scrolls it instead.
#include <deque>
#include <string>
#include <string_view>

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class Engine;
class SceneObject;
class Component;
class Button;
class ScrollView;

// Whether a tap over o stops at o (an enabled raycast image, button or
// collider) rather than passing to what lies below.
bool isRaycastTarget(const SceneObject& o);

struct Hit {
    SceneObject* target = nullptr;  // the raycast target or collider object hit
    Button* button = nullptr;       // the button that would get the tap, if any
    ScrollView* scroll = nullptr;   // the scroll view whose content was hit
    bool world = false;
    bool swallowed = false;  // an open panel that owns the input took it from what lies below
};

class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

    // Pointer events in screen pixels (origin bottom left), handled at the
    // start of the next frame.
    void pointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen, false}); }
    void pointerMove(Vec2 screen) { queue_.push_back({Kind::Move, screen, false}); }
    void pointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen, false}); }
    // A tap the keyboard makes (Enter on the focus ring): the same press and
    // release, not counted among the pointer's own presses.
    void tapFromKeys(Vec2 screen) {
        queue_.push_back({Kind::Down, screen, true});
        queue_.push_back({Kind::Up, screen, true});
    }
    void process(float dt);
    // How many presses a finger or the mouse has made so far.
    int pointerPresses() const { return pointerPresses_; }

    Hit hitTest(Vec2 screen) const;
    Vec2 pointerPosition() const { return position_; }
    bool pointerHeld() const { return held_; }
    // A mouse moved with no button held rests over what it points at; a
    // finger never hovers (it moves only while pressed), and a press or a
    // release ends the hover.
    bool hovering() const { return hovering_; }
    // Whether the press now held drags a scroll view's content.
    bool draggingContent() const { return held_ && scrolling_; }
    // Whether the pointer was released in the current frame's input.
    bool releasedThisFrame() const { return released_; }
    SceneObject* lastTapped() const { return lastTapped_.get(); }
    void setLastTapped(SceneObject* o);
    void setMultiTouch(bool on) { multiTouch_ = on; }
    bool multiTouch() const { return multiTouch_; }
    bool cursorVisible() const { return cursorVisible_; }
    void setCursorVisible(bool v) { cursorVisible_ = v; }
    int clicks() const { return clicks_; }

    // Typed text (UTF-8, Backspace as '\b') for a field that takes it: a
    // field asks each frame it takes text, and the window sends what is typed
    // (its text input, started while asked) only then. Kept to a line's worth.
    // The field names where its text shows, so that a phone's page can put
    // its own text entry over it for a finger to tap.
    void typeText(std::string_view utf8);
    void askForText(SceneObject* field = nullptr);
    bool textAsked() const { return textAsked_ || textAskedLastFrame_; }
    // The field that asked this frame or the last, if it named one.
    SceneObject* textField() const;
    std::string takeTyped();

private:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        Vec2 screen;
        bool fromKeys;
    };
    void down(Vec2 screen);
    void move(Vec2 screen, float dt);
    void up(Vec2 screen);
    Hit hitUi(Vec2 canvas) const;
    Hit hitWorld(Vec2 screen) const;
    void sendToTarget(void (*send)(Component&));

    Engine& engine_;
    std::deque<Event> queue_;
    Vec2 position_;
    Vec2 pressPosition_;
    bool held_ = false;
    bool hovering_ = false;
    bool released_ = false;
    bool scrolling_ = false;
    Handle<SceneObject> pressedTarget_;
    Handle<SceneObject> pressedButton_;
    Handle<SceneObject> pressedScroll_;
    Handle<SceneObject> lastTapped_;
    bool multiTouch_ = true;
    bool cursorVisible_ = true;
    int clicks_ = 0;
    int pointerPresses_ = 0;
    std::string typed_;
    bool textAsked_ = false;
    bool textAskedLastFrame_ = false;
    Handle<SceneObject> textField_, textFieldLastFrame_;
};

}  // namespace engine
