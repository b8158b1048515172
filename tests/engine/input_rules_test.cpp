// Who takes a tap: disabled buttons, press-and-release on different buttons,
// and the order of overlapping world colliders.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/layout_math.h"
#include "engine/widgets.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Each click adds the button's name and a semicolon to clicked, so one string shows which buttons
// fired, in what order and how often. The engine must be declared before canvas, whose initialiser
// already uses it.
struct InputRules : ::testing::Test {
    TestEngine t;
    SceneObject& canvas = t->createObject("Canvas");
    std::string clicked;

    void SetUp() override { canvas.addComponent<Canvas>(); }

    // The position is relative to the parent, or to the canvas when none is given. The listener
    // copies the name, since the argument may be gone by the time a click comes.
    SceneObject& uiButton(const std::string& name, Vec2 pos, SceneObject* parent = nullptr) {
        auto& o = t->createObject(name, parent ? parent : &canvas);
        o.setLocalPosition({pos.x, pos.y, 0});
        o.setSize({200, 100});
        o.addComponent<Image>();
        o.addComponent<Button>().onClick.addListener([this, name] { clicked += name + ";"; }, o.token(), name);
        return o;
    }
    // With no parent the object is a root outside the canvas, so its collider takes the hit
    // instead of a UI rect. The renderer is given no sprite and serves for its sorting order.
    SceneObject& worldButton(const std::string& name, Vec2 pos, int sortingOrder, SceneObject* parent = nullptr) {
        auto& o = t->createObject(name, parent);
        o.setLocalPosition({pos.x, pos.y, 0});
        o.addComponent<BoxCollider>().size = {2, 2};
        o.addComponent<SpriteRenderer>().sortingOrder = sortingOrder;
        o.addComponent<Button>().onClick.addListener([this, name] { clicked += name + ";"; }, o.token(), name);
        return o;
    }
    // Runs a frame after the event, so a press and its release fall in different frames.
    void press(Vec2 screen) {
        t->input().pointerDown(screen);
        t.frames(1);
    }
    void release(Vec2 screen) {
        t->input().pointerUp(screen);
        t.frames(1);
    }
    // Tests think in canvas points, while the input takes screen positions.
    Vec2 at(Vec2 canvasPoint) { return t->screen().canvasToScreen(canvasPoint); }
    void tapAt(Vec2 canvasPoint) {
        press(at(canvasPoint));
        release(at(canvasPoint));
    }
};

TEST_F(InputRules, ADisabledButtonNeverClicksThroughTheImageOfItsChild) {
    // The outer button shows that the disabled one still covers its children:
    // their taps do not pass through it to whatever holds it.
    auto& outer = uiButton("Outer", {0, 0});
    // With no area of its own, Outer could be clicked only by a tap handed up from something below
    // it.
    outer.setSize({0, 0});
    auto& parent = uiButton("Parent", {0, 0}, &outer);
    auto& child = t->createObject("Icon", &parent);
    child.setSize({200, 100});
    child.addComponent<Image>();
    // The first round switches the component off. The second switches it on again and clears
    // interactable instead, so each way of disabling is tried alone.
    for (bool viaEnabled : {true, false}) {
        if (viaEnabled) parent.component<Button>().setEnabled(false);
        else {
            parent.component<Button>().setEnabled(true);
            parent.component<Button>().interactable = false;
        }
        press(at({0, 0}));
        release(at({0, 0}));
    }
    // Checked once after both rounds, as nothing clears the string in between.
    EXPECT_EQ(clicked, "");
}

TEST_F(InputRules, ATapOnADisabledButtonReachesWhatLiesUnderIt) {
    // The upper button shows no tappable picture of its own: switched off,
    // it holds nothing, so the tap belongs to the button under it.
    uiButton("Under", {0, 0});
    auto& upper = uiButton("Upper", {0, 0});
    upper.component<Image>().raycastTarget = false;
    tapAt({0, 0});
    EXPECT_EQ(clicked, "Upper;") << "while on, the upper button takes the tap";
    clicked.clear();
    upper.component<Button>().setEnabled(false);
    tapAt({0, 0});
    EXPECT_EQ(clicked, "Under;");
    clicked.clear();
    // Switched on again first, so that only the object being inactive can explain the second
    // result.
    upper.component<Button>().setEnabled(true);
    upper.setActive(false);
    tapAt({0, 0});
    EXPECT_EQ(clicked, "Under;") << "an inactive button holds nothing either";
}

TEST_F(InputRules, PressOnOneButtonAndReleaseOverAnotherClicksNeither) {
    uiButton("A", {0, 300});
    uiButton("B", {0, -300});
    press(at({0, 300}));
    release(at({0, -300}));
    EXPECT_EQ(clicked, "");
    // A full tap on B afterwards shows that B works and that the mismatched pair left no press
    // behind.
    press(at({0, -300}));
    release(at({0, -300}));
    EXPECT_EQ(clicked, "B;");
}

TEST_F(InputRules, OverlappingWorldCollidersOfEqualOrderGoToTheLaterInTreeOrder) {
    t->createObject("MainCamera").addComponent<Camera>();
    worldButton("Earlier", {0, 0}, 3);
    auto& later = worldButton("Later", {0.5f, 0}, 3);
    // Created last but with a lower order: if tree order were compared before sorting order, this
    // one would win.
    worldButton("Below", {0.25f, 0}, 2);
    auto centre = screenCentre(*t, later);
    ASSERT_TRUE(centre);
    // Halfway between the centres of Earlier and Later, at world x 0.25. All three boxes, 2 wide,
    // cover it: Earlier from -1 to 1, Later from -0.5 to 1.5, Below from -0.75 to 1.25.
    Vec2 between{(centre->x + at({0, 0}).x) / 2, centre->y};
    press(between);
    release(between);
    EXPECT_EQ(clicked, "Later;");
}

TEST_F(InputRules, AColliderUnderACanvasTakesNoWorldHit) {
    t->createObject("MainCamera").addComponent<Camera>();
    auto& underCanvas = t->createObject("UnderCanvas", &canvas);
    // Large enough to lie under the tapped point, so a miss cannot be put down to aim.
    underCanvas.addComponent<BoxCollider>().size = {5000, 5000};
    underCanvas.addComponent<Button>().onClick.addListener([this] { clicked += "UnderCanvas;"; }, underCanvas.token(),
                                                           "UnderCanvas");
    underCanvas.setSize({0, 0});  // no UI rect: only a world hit could reach it
    press(at({300, 300}));
    release(at({300, 300}));
    EXPECT_EQ(clicked, "");
}

}  // namespace
