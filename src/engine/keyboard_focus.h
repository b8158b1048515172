#pragma once
// The whole game by keyboard: arrows and Tab / Shift+Tab move a focus ring
// over what a player can tap now (the tappables of engine/tappables.h, an
// open panel's alone while it owns the input), Enter or Space taps the one
// in the ring through the same path as a finger. A finger or a mouse press
// hides the ring; the next key shows it again where it was.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class Engine;
class SceneObject;
class Button;

// How far the ring reaches out past the area it surrounds, canvas units:
// what shows beside a focused button keeps this clear.
inline constexpr float kFocusRingReach = 27;

// Back is the device's back button (Escape): engine.app().back().
enum class NavKey { Next, Previous, Up, Down, Left, Right, Activate, Back };
// By the names scripts use: tab, shift+tab, up, down, left, right, enter,
// space, escape.
std::optional<NavKey> navKeyNamed(std::string_view name);

class KeyboardFocus {
public:
    explicit KeyboardFocus(Engine& engine) : engine_(engine) {}

    // A key pressed now. The first key after the ring was hidden only shows it.
    void press(NavKey key);
    // After each frame: drops a pointer's ring, finds a new place for the ring
    // when what it held went away or was covered (what it held before, else
    // the first thing on the screen), and moves the ring with it. On a new
    // screen the ring waits for a key.
    void frame();

    bool showing() const { return showing_; }
    // The button in the ring (nothing while hidden or when nothing is tappable).
    SceneObject* focused() const { return showing_ ? focused_.get() : nullptr; }

private:
    void focus(const Button& b);
    bool reachable(const SceneObject& o) const;
    void refocus();
    void placeRing();
    SceneObject& ring();

    Engine& engine_;
    Handle<SceneObject> focused_;
    std::vector<Handle<SceneObject>> earlier_;  // what the ring held before a panel took it, newest last
    Handle<SceneObject> ring_;
    std::string scene_;  // the screen the ring was shown on
    bool showing_ = false;
    bool awaitingKey_ = false;  // on a new screen, until the first key
    int pointerPresses_ = 0;
    int framesToRetry_ = 0;
};

}  // namespace engine
