/*
 * Drives the drag components with a simulated pointer in world coordinates, then checks where the
 * object went and which events fired. draggable() builds a sprite with a collider, attaches the
 * component under test and logs its down, move and up events into one shared list. dragAlong()
 * then presses, moves and releases, sampling the object's position along the way. The components
 * differ in what a release leaves behind: Drag goes back to its start, while DragSelection stays,
 * or is held to a track as a background.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets.h"
#include "uikit/drag.h"
#include "uikit_fixtures.h"

using namespace engine;
using testing_support::TestEngine;
using uikit_test::Pointer;

namespace {

struct DragTest : ::testing::Test {
    TestEngine t;
    Pointer pointer{t};
    std::vector<std::string> events;

    void SetUp() override { uikit_test::addCamera(*t); }

    template <class D> D& draggable(const std::string& name, Vec3 at) {
        auto& o = t->createObject(name);
        o.setLocalPosition(at);
        o.addComponent<SpriteRenderer>();
        // A 2 x 2 box reaches 1 unit to either side of the object. A grab at (1.5, 2.5) therefore
        // hits an object at (1, 2), while a press at (3, 3) misses one at the origin.
        o.addComponent<BoxCollider>().size = {2, 2};
        auto& d = o.addComponent<D>();
        d.ActionDownEvent.addListener([this] { events.push_back("down"); }, o.token(), "down");
        d.ActionMoveEvent.addListener([this] { events.push_back("move"); }, o.token(), "move");
        d.ActionUpEvent.addListener([this] { events.push_back("up"); }, o.token(), "up");
        // The component gets one frame to start before a test presses on it.
        t.frames(1);
        return d;
    }
    // Grabs at `grab`, moves the pointer through `path`, releases at its end.
    std::vector<Vec3> dragAlong(Vec3 grab, const std::vector<Vec3>& path, SceneObject& o) {
        // Positions are taken before the release, because Drag returns to its start then and the
        // end position alone would hide the path.
        std::vector<Vec3> during;
        pointer.pressWorld(grab);
        for (Vec3 p : path) {
            pointer.moveWorld(p);
            during.push_back(o.position());
        }
        // The path must hold at least one point, since back() on an empty vector is undefined.
        pointer.releaseWorld(path.back());
        return during;
    }
};

void expectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST_F(DragTest, DragFollowsThePointerKeepingTheGrabOffsetAndSpringsBack) {
    auto& d = draggable<Drag>("Cake", {1, 2, 0});
    // Hidden beforehand, so the visible cursor at the end has to come from the drag.
    t->input().setCursorVisible(false);
    // The grab is (0.5, 0.5) away from the object's centre and that offset is kept: a pointer at
    // (2, 2) puts the object at (1.5, 1.5).
    auto during = dragAlong({1.5f, 2.5f, 0}, {{2, 2, 0}, {4, -1, 0}, {-3, 0.5f, 0}}, d.object());
    expectNear(during[0], {1.5f, 1.5f, 0}, "first move");
    expectNear(during[1], {3.5f, -1.5f, 0}, "second move");
    expectNear(during[2], {-3.5f, 0, 0}, "third move");
    expectNear(d.object().position(), {1, 2, 0}, "after release");
    EXPECT_EQ(events, (std::vector<std::string>{"down", "move", "move", "move", "up"}));
    EXPECT_TRUE(t->input().cursorVisible());
}

TEST_F(DragTest, StartingADragTurnsMultiTouchOff) {
    t->input().setMultiTouch(true);
    // No press is made here: adding the component and running one frame is enough to turn multi
    // touch off.
    draggable<DragSelection>("Sticker", {0, 0, 0});
    EXPECT_FALSE(t->input().multiTouch());
}

TEST_F(DragTest, DragSelectionStaysWhereDropped) {
    auto& d = draggable<DragSelection>("Sticker", {0, 0, 0});
    dragAlong({0, 0, 0}, {{1, 1, 0}, {3, -4, 0}}, d.object());
    expectNear(d.object().position(), {3, -4, 0}, "dropped");
    EXPECT_EQ(events, (std::vector<std::string>{"down", "move", "move", "up"}));
}

TEST_F(DragTest, BackgroundIsHeldToItsTrack) {
    const struct {
        Vec3 to;
        float x;
    } cases[] = {
        {{1, 5, 0}, 1}, {{2.49f, -3, 0}, 2.49f}, {{9, 1.06f, 0}, 2.49f}, {{-2.2f, 0, 0}, -2.2f}, {{-12, -8, 0}, -2.49f},
    };
    auto& parent = t->createObject("Backgrounds");
    parent.setLocalPosition({0.5f, -0.25f, 0});  // the track is in the parent's space
    auto& d = draggable<DragSelection>("bg", {0, 0, 0});
    d.object().setParent(&parent);
    d.object().setLocalPosition({0, DragSelection::kTrackY, 0});
    for (auto c : cases) {
        // Grabbing at the object's own position makes the offset zero, so the target is the
        // pointer position itself. Targets are written in the parent's space and shifted to world
        // space for the pointer: x 9 ends at 2.49 and -12 at -2.49, while y stays on the track.
        Vec3 grab = d.object().position();
        dragAlong(grab, {c.to + parent.position()}, d.object());
        Vec3 local = d.object().localPosition();
        EXPECT_NEAR(local.x, c.x, 1e-4f) << "to x " << c.to.x;
        EXPECT_FLOAT_EQ(local.y, DragSelection::kTrackY);
        EXPECT_EQ(local.z, 0);
    }
}

TEST_F(DragTest, ListenersCanBeRemoved) {
    auto& d = draggable<Drag>("Cake", {0, 0, 0});
    auto owner = std::make_shared<bool>(true);
    int extra = 0;
    d.ActionUpEvent.addListener([&] { ++extra; }, owner, "extra");
    // Removal goes by owner. The logging listeners are registered under the object's token, so
    // they stay.
    d.ActionUpEvent.removeListeners(owner);
    dragAlong({0, 0, 0}, {{1, 0, 0}}, d.object());
    EXPECT_EQ(extra, 0);
    EXPECT_EQ(events.back(), "up");  // the scene's own listener is still there
}

TEST_F(DragTest, PressOutsideTheColliderDragsNothing) {
    auto& d = draggable<Drag>("Cake", {0, 0, 0});
    dragAlong({3, 3, 0}, {{5, 5, 0}}, d.object());
    expectNear(d.object().position(), {0, 0, 0}, "untouched");
    EXPECT_TRUE(events.empty());
}

}  // namespace
