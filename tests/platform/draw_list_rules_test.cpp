// What the draw list promises: clip rects on images, canvases of order 0 over
// the world, mirrored sprites flipped.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/renderer.h"
#include "platform/widgets.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Builds a small scene through a test engine and checks the list that buildDrawList makes from it.
// The fixture creates the canvas object while its members are initialised, so `t` must stay
// declared above `canvas`, and SetUp then adds the canvas component and a camera. The helpers add
// world sprites or 100 by 100 images under a given parent, all pointing at the one shared sprite.
struct DrawListRules : ::testing::Test {
    TestEngine t;
    Sprite sprite{.name = "Square", .path = "Test/Square", .file = {}, .width = 64, .height = 64};
    SceneObject& canvas = t->createObject("Canvas");
    void SetUp() override {
        canvas.addComponent<Canvas>();
        t->createObject("MainCamera").addComponent<Camera>();
    }
    SceneObject& worldSprite(const char* name) {
        auto& o = t->createObject(name);
        o.addComponent<SpriteRenderer>().sprite = &sprite;
        return o;
    }
    SceneObject& uiImage(const char* name, SceneObject& parent) {
        auto& o = t->createObject(name, &parent);
        o.setSize({100, 100});
        o.addComponent<Image>().sprite = &sprite;
        return o;
    }
};

// The canvas exists before the world sprite, yet the sprite is expected first, so the order cannot
// come from creation. The scroll view has no image of its own and adds no item, which leaves
// three.
TEST_F(DrawListRules, EachItemCarriesWhatItsObjectAsksFor) {
    auto& mirrored = worldSprite("Mirrored");
    mirrored.component<SpriteRenderer>().flipX = true;
    auto& view = t->createObject("View", &canvas);
    view.setSize({300, 200});
    view.addComponent<ScrollView>();
    uiImage("InView", view);
    uiImage("Free", canvas);

    DrawList list = buildDrawList(*t);
    // Stops the test here on a wrong count, since the rows below index the list directly.
    ASSERT_EQ(list.items.size(), 3u);
    struct Row {
        const char* what;
        size_t index;  // back to front: the world first, then the order-0 canvas in tree order
        bool flipX;
        bool clipped;
    } rows[] = {
        {"the mirrored world sprite, under the canvas", 0, true, false},
        {"the image inside the scroll view, clipped to it", 1, false, true},
        {"the free image, not clipped", 2, false, false},
    };
    for (auto& row : rows) {
        const DrawItem& item = list.items[row.index];
        EXPECT_EQ(item.flipX, row.flipX) << row.what;
        EXPECT_EQ(item.clip.has_value(), row.clipped) << row.what;
    }
    // Must hold before the clip is dereferenced; the expected size is the view's 300 by 200, not
    // the image's 100 by 100.
    ASSERT_TRUE(list.items[1].clip);
    EXPECT_FLOAT_EQ(list.items[1].clip->size.x, 300);
    EXPECT_FLOAT_EQ(list.items[1].clip->size.y, 200);
    // The world sprite is the one that is not canvas-sized.
    EXPECT_NE(list.items[0].size.x, 100);
}

}  // namespace
