/*
 * Checks how pointer events become clicks, drags and scrolling, for UI rects on a canvas and for
 * colliders seen through a camera. The tests build objects in a fresh engine, turn canvas points
 * into screen positions, send a press and a release with frames run between or after them, and
 * then read a click counter that the buttons share. UI targets are tried for the topmost one, for
 * empty rects and for clipping by a scroll view. One test leaves the pointer alone and checks only
 * how scroll positions map to the content's place, and the last lets handlers change the object
 * being pressed.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/layout_math.h"
#include "engine/widgets.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// The buttons add to one counter, so a test with several of them sees how many clicks came but not
// from which. The engine comes before canvas because canvas is created from it.
struct InputTest : ::testing::Test {
    TestEngine t;
    SceneObject& canvas = t->createObject("Canvas");
    int clicks = 0;

    void SetUp() override { canvas.addComponent<Canvas>(); }

    // The rect is 200 x 100 around its position, which is relative to the parent, or to the canvas
    // if none is given.
    SceneObject& button(const std::string& name, Vec2 pos, SceneObject* parent = nullptr) {
        auto& o = t->createObject(name, parent ? parent : &canvas);
        o.setLocalPosition({pos.x, pos.y, 0});
        o.setSize({200, 100});
        o.addComponent<Image>();
        o.addComponent<Button>().onClick.addListener([this] { ++clicks; }, o.token(), name);
        return o;
    }
    // Press and release go to the same point with a frame after each, which makes a plain tap with
    // no drag.
    void tapAt(Vec2 canvasPoint) {
        Vec2 s = t->screen().canvasToScreen(canvasPoint);
        t->input().pointerDown(s);
        t.frames(1);
        t->input().pointerUp(s);
        t.frames(1);
    }
};

TEST_F(InputTest, TapClicksTheButtonAndRemembersIt) {
    auto& b = button("PlayBtn", {0, -300});
    // Off the centre by 10 each way, still inside the rect's half size of 100 x 50.
    tapAt({10, -290});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(t->input().lastTapped(), &b);
}

TEST_F(InputTest, TheTopmostTargetTakesTheTap) {
    button("Under", {0, 0});
    auto& overlay = t->createObject("Overlay", &canvas);
    // The overlay has an Image but no Button: it takes the tap without clicking anything, and the
    // button below must not get it.
    overlay.setSize({1080, 1920});
    overlay.addComponent<Image>();  // a full-screen panel drawn later: on top
    tapAt({0, 0});
    EXPECT_EQ(clicks, 0);
    overlay.setActive(false);
    tapAt({0, 0});
    EXPECT_EQ(clicks, 1);
}

// A pop-up resting at scale 0 has an empty rect, which contains nothing, not
// even its own centre; the same for a button of no size.
TEST_F(InputTest, AnEmptyRectTakesNoTap) {
    auto& popUp = t->createObject("PopUp", &canvas);
    popUp.setLocalScale({0, 0, 1});
    // The button keeps its own size of 200 x 100, but its parent's zero scale shrinks the rect on
    // the canvas to nothing.
    button("OkBtn", {0, 0}, &popUp);
    tapAt({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(t->input().hitTest(t->screen().canvasToScreen({0, 0})).target);
    popUp.setLocalScale({1, 1, 1});
    tapAt({0, 0});
    EXPECT_EQ(clicks, 1);
    // One side of zero is enough to make the rect empty, even with a width of 200.
    button("Flat", {0, 400}).setSize({200, 0});
    tapAt({0, 400});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, DisabledOrNonInteractableButtonsIgnoreTaps) {
    auto& b = button("B", {0, 0});
    b.component<Button>().interactable = false;
    tapAt({0, 0});
    // Made interactable again before the component is switched off, so each tap meets just one
    // reason to be ignored.
    b.component<Button>().interactable = true;
    b.component<Button>().setEnabled(false);
    tapAt({0, 0});
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, ReleaseAwayFromTheButtonIsNoClick) {
    button("B", {0, 0});
    t->input().pointerDown(t->screen().canvasToScreen({0, 0}));
    t.frames(1);
    t->input().pointerUp(t->screen().canvasToScreen({400, 600}));
    t.frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, ScrollViewClipsTapsAndDragsInsteadOfClicking) {
    auto& view = t->createObject("View", &canvas);
    view.setSize({400, 200});
    view.addComponent<Image>();
    auto& content = t->createObject("Content", &view);
    auto& layout = content.addComponent<LayoutGroup>();
    auto& sv = view.addComponent<ScrollView>();
    sv.content = content.handle();
    for (int i = 0; i < 6; ++i) button("Item_" + std::to_string(i), {0, 0}, &content);
    // The items are all created at the same place. The layout has to spread them out before the
    // scroll position is set and Item_5's centre is read.
    layout.apply();
    sv.setHorizontalNormalizedPosition(0);
    // Item_5 lies right of the view: seen nowhere, tapped nowhere.
    Vec2 item5 = uiRect(*t->find("Item_5")).center;
    // The view is 400 wide about the origin, so its right edge is at 200.
    EXPECT_GT(item5.x, 200);
    tapAt(item5);
    EXPECT_EQ(clicks, 0);
    // Dragging left scrolls the strip and clicks nothing.
    Vec2 start = t->screen().canvasToScreen({0, 0});
    // Five moves of 40 take the pointer from 0 to -200, and the release comes at the last point,
    // so the whole drag is over before the next frame runs.
    t->input().pointerDown(start);
    for (int i = 1; i <= 5; ++i) t->input().pointerMove(t->screen().canvasToScreen({-40.0f * i, 0}));
    t->input().pointerUp(t->screen().canvasToScreen({-200, 0}));
    t.frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(sv.horizontalNormalizedPosition(), 0.05f);
}

TEST_F(InputTest, NormalisedPositionsMapToTheContentEdges) {
    auto& view = t->createObject("View", &canvas);
    view.setSize({400, 400});
    auto& content = t->createObject("Content", &view);
    content.setSize({1000, 1400});
    auto& sv = view.addComponent<ScrollView>();
    sv.content = content.handle();
    sv.vertical = true;
    sv.setHorizontalNormalizedPosition(0);
    // The content may shift by half the difference in width, (1000 - 400) / 2 = 300, to either
    // side. Upwards and downwards it is (1400 - 400) / 2 = 500.
    EXPECT_FLOAT_EQ(content.localPosition().x, 300);  // left edges meet
    sv.setHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content.localPosition().x, -300);
    sv.setVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content.localPosition().y, -500);  // top edges meet
    sv.setVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(sv.verticalNormalizedPosition(), 0.25f);
}

TEST_F(InputTest, WorldCollidersGetTapsThroughTheCameraWhenNoUiIsHit) {
    auto& cam = t->createObject("Main Camera");
    cam.addComponent<Camera>();
    auto& sprite = t->createObject("Body");
    // Away from the origin on both axes, so a mapping that dropped or swapped a coordinate would
    // show.
    sprite.setLocalPosition({2, 1, 0});
    auto& box = sprite.addComponent<BoxCollider>();
    box.size = {1, 1};
    sprite.addComponent<Button>().onClick.addListener([this] { ++clicks; }, sprite.token(), "Body");
    auto centre = screenCentre(*t, sprite);
    ASSERT_TRUE(centre);
    t->input().pointerDown(*centre);
    t.frames(1);
    t->input().pointerUp(*centre);
    t.frames(1);
    EXPECT_EQ(clicks, 1);
    // The way back: the screen point that hit the box must turn into the object's own world
    // position.
    Vec3 back = cam.component<Camera>().screenToWorld({centre->x, centre->y, 0});
    EXPECT_NEAR(back.x, 2, 1e-4);
    EXPECT_NEAR(back.y, 1, 1e-4);
}

// A press handler that adds components to the pressed object (a drag helper
// fitting itself on) must not upset the walk over that object's components.
struct Extra : Component {};
// Counts each kind of pointer call and adds 16 components within it, so that a walk holding on to
// places in a growing list would be likely to break.
struct GrowsOnPress : Component {
    int presses = 0, drags = 0, releases = 0;
    void grow() {
        for (int i = 0; i < 16; ++i) object().addComponent<Extra>();
    }
    void onPointerDown() override {
        ++presses;
        grow();
    }
    void onPointerDrag() override {
        ++drags;
        grow();
    }
    void onPointerUp() override {
        ++releases;
        grow();
    }
};

TEST_F(InputTest, PointerHandlersMayAddComponentsToThePressedObject) {
    auto& b = button("Grows", {0, 0});
    // This reference is read after 48 more components are added, so the test also needs a
    // component to stay where it is in memory while others join it.
    auto& grows = b.addComponent<GrowsOnPress>();
    Vec2 s = t->screen().canvasToScreen({0, 0});
    t->input().pointerDown(s);
    t.frames(1);
    // A move to the same point still counts as one drag call, yet goes nowhere, so the release
    // still clicks.
    t->input().pointerMove(s);
    t.frames(1);
    t->input().pointerUp(s);
    t.frames(1);
    EXPECT_EQ(grows.presses, 1);
    EXPECT_EQ(grows.drags, 1);
    EXPECT_EQ(grows.releases, 1);
    EXPECT_EQ(clicks, 1);
    // Image, Button and GrowsOnPress make 3, and three handler calls of 16 make 48. Any handler
    // run twice or left out would change the sum.
    EXPECT_EQ(b.components().size(), 3u + 48u);
}

}  // namespace
