#pragma once
// Small helpers shared by the UI kit tests: stand-in sprites and sounds, a
// world camera, and the pointer driven through the real input path.
#include <string>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/layout_math.h"
#include "support/test_engine.h"

namespace uikit_test {

inline engine::Sprite namedSprite(const std::string& name) {
    engine::Sprite s;
    s.name = name;
    return s;
}

inline engine::AudioClip clipOf(double seconds) {
    engine::AudioClip c;
    c.name = "clip";
    c.seconds = seconds;
    return c;
}

// The main camera, looking at the world from z = -10.
inline engine::Camera& addCamera(engine::Engine& e) {
    auto& o = e.createObject("Main Camera");
    o.setLocalPosition({0, 0, -10});
    return o.addComponent<engine::Camera>();
}

// The pointer, one frame per event, in world units or canvas units.
struct Pointer {
    testing_support::TestEngine& t;
    engine::Vec2 screenOfWorld(engine::Vec3 w) {
        engine::Vec3 s = engine::mainCamera(*t)->worldToScreen(w);
        return {s.x, s.y};
    }
    void pressWorld(engine::Vec3 w) {
        t->input().pointerDown(screenOfWorld(w));
        t.frames(1);
    }
    void moveWorld(engine::Vec3 w) {
        t->input().pointerMove(screenOfWorld(w));
        t.frames(1);
    }
    void releaseWorld(engine::Vec3 w) {
        t->input().pointerUp(screenOfWorld(w));
        t.frames(1);
    }
    void pressCanvas(engine::Vec2 c) {
        t->input().pointerDown(t->screen().canvasToScreen(c));
        t.frames(1);
    }
    void releaseCanvas(engine::Vec2 c) {
        t->input().pointerUp(t->screen().canvasToScreen(c));
        t.frames(1);
    }
};

}  // namespace uikit_test
