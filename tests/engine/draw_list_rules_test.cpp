// What the draw list promises: clip rects on images, canvases of order 0 over
// the world, mirrored sprites flipped, the world by sorting order then tree
// order with particles at their system's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/drawing_image.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "engine/widgets.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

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

TEST_F(DrawListRules, EachItemCarriesWhatItsObjectAsksFor) {
    auto& mirrored = worldSprite("Mirrored");
    mirrored.component<SpriteRenderer>().flipX = true;
    auto& view = t->createObject("View", &canvas);
    view.setSize({300, 200});
    view.addComponent<ScrollView>();
    uiImage("InView", view);
    uiImage("Free", canvas);

    DrawList list = buildDrawList(*t);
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
    ASSERT_TRUE(list.items[1].clip);
    EXPECT_FLOAT_EQ(list.items[1].clip->size.x, 300);
    EXPECT_FLOAT_EQ(list.items[1].clip->size.y, 200);
    // The world sprite is the one that is not canvas-sized.
    EXPECT_NE(list.items[0].size.x, 100);
}

TEST_F(DrawListRules, ASpriteUnderAMirroredParentFacesTheOtherWay) {
    // A parent with a negative x scale turns its world sprites round; a sprite
    // that is flipped itself turns back to face the original way.
    auto& mirroredParent = t->createObject("MirroredParent");
    mirroredParent.setLocalScale({-1, 1, 1});
    struct Row {
        const char* name;
        bool ownFlip;
        bool underMirror;
        bool shownFlipped;
    } rows[] = {
        {"Plain", false, false, false},
        {"Flipped", true, false, true},
        {"PlainUnderMirror", false, true, true},
        {"FlippedUnderMirror", true, true, false},
    };
    // Each row draws a sprite of its own name, so the list tells them apart.
    std::array<Sprite, std::size(rows)> sprites;
    for (size_t i = 0; i < std::size(rows); ++i) {
        sprites[i] = sprite;
        sprites[i].name = rows[i].name;
        auto& o = t->createObject(rows[i].name, rows[i].underMirror ? &mirroredParent : nullptr);
        auto& r = o.addComponent<SpriteRenderer>();
        r.sprite = &sprites[i];
        r.flipX = rows[i].ownFlip;
    }
    const DrawList list = buildDrawList(*t);
    ASSERT_EQ(list.items.size(), std::size(rows));
    for (const Row& row : rows) {
        const auto item = std::find_if(list.items.begin(), list.items.end(),
                                       [&](const DrawItem& d) { return d.sprite->name == row.name; });
        ASSERT_NE(item, list.items.end()) << row.name;
        EXPECT_EQ(item->flipX, row.shownFlipped) << row.name;
    }
}

TEST_F(DrawListRules, TheWorldDrawsBySortingOrderThenTreeOrderFrameAfterFrame) {
    // Each object draws a sprite of its own name, so the list reads as names.
    auto named = [](const char* name) {
        Sprite s;
        s.name = name;
        return s;
    };
    std::array<Sprite, 4> sprites{named("Front"), named("Back"), named("BacksChild"), named("Spark")};
    auto place = [&](SceneObject& o, Sprite& s, int order) {
        auto& r = o.addComponent<SpriteRenderer>();
        r.sprite = &s;
        r.sortingOrder = order;
    };
    place(t->createObject("Front"), sprites[0], 5);
    auto& back = t->createObject("Back");
    place(back, sprites[1], 0);
    place(t->createObject("BacksChild", &back), sprites[2], 5);
    auto& sparks = t->createObject("Sparks").addComponent<ParticleSystem>();
    sparks.sprite = &sprites[3];
    sparks.burst = 2;
    sparks.sortingOrder = 3;
    sparks.play();
    auto names = [&] {
        std::vector<std::string> out;
        for (const DrawItem& d : buildDrawList(*t).items) out.push_back(d.sprite->name);
        return out;
    };

    // Order 0, then the sparks at 3, then order 5 in tree order; the same on the next frame.
    const std::vector<std::string> all{"Back", "Spark", "Spark", "Front", "BacksChild"};
    EXPECT_EQ(names(), all);
    EXPECT_EQ(names(), all);
    // A frame with fewer items shows nothing of the one before.
    back.setActive(false);
    const std::vector<std::string> withoutBack{"Spark", "Spark", "Front"};
    EXPECT_EQ(names(), withoutBack);
}

// A world button's word: drawn among the world's sprites by its own order,
// where its object is, its box and font size in world units made canvas units
// (the camera shows 100 canvas units a world unit), growing with the text size.
TEST_F(DrawListRules, AWorldLabelSortsWithTheWorldAndSitsWhereItsObjectIs) {
    auto& button = worldSprite("Button");
    button.component<SpriteRenderer>().sortingOrder = 3;
    button.setLocalPosition({2, -1, 0});
    auto& word = t->createObject("Word", &button);
    word.setLocalScale({0.01f, 0.01f, 1});
    word.setSize({250, 80});
    auto& text = word.addComponent<Text>();
    text.text = "START";
    text.fontSize = 40;
    text.sortingOrder = 4;
    auto& over = worldSprite("Over");
    over.component<SpriteRenderer>().sortingOrder = 5;
    t->presentation().textStep = 2;

    const DrawList list = buildDrawList(*t);
    ASSERT_EQ(list.items.size(), 3u);
    const DrawItem& label = list.items[1];
    ASSERT_EQ(label.kind, DrawItem::Kind::Text);
    EXPECT_EQ(label.text, "START");
    EXPECT_NEAR(label.center.x, 200, 0.01);
    EXPECT_NEAR(label.center.y, -100, 0.01);
    EXPECT_NEAR(label.size.x, 250, 0.01);
    EXPECT_NEAR(label.size.y, 80, 0.01);
    EXPECT_NEAR(label.ownFontSize, 40, 0.01);
    EXPECT_NEAR(label.fontSize, 60, 0.01);
    EXPECT_EQ(list.items[2].sprite->name, "Square") << "the later order draws over the word";
}

// A drawing (a thumbnail, a card) is fitted whole into its object's rect,
// in proportion and centred, and clipped by the scroll view it lies in.
TEST_F(DrawListRules, ADrawingFillsItsRectInProportionAndIsClippedByItsView) {
    auto& view = t->createObject("View", &canvas);
    view.setSize({300, 200});
    view.addComponent<ScrollView>();
    auto& holder = t->createObject("Thumb", &view);
    holder.setLocalPosition({50, 0, 0});
    holder.setSize({100, 100});
    // Two squares side by side, 40 apart: a drawing 80 wide and 20 high, far from the origin.
    std::vector<DrawItem> items(2);
    for (int i = 0; i < 2; ++i) {
        items[i].sprite = &sprite;
        items[i].center = {1000.0f + 60 * i, 500};
        items[i].size = {20, 20};
        items[i].fontSize = 10;
    }
    holder.addComponent<DrawingImage>().setDrawing(items);

    const DrawList list = buildDrawList(*t);
    ASSERT_EQ(list.items.size(), 2u);
    // 80 wide fits 100 at 1.25: squares of 25, centres 75 apart about the holder's centre.
    const float expectedX[] = {50 - 37.5f, 50 + 37.5f};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(list.items[i].center.x, expectedX[i]);
        EXPECT_FLOAT_EQ(list.items[i].center.y, 0);
        EXPECT_FLOAT_EQ(list.items[i].size.x, 25);
        EXPECT_FLOAT_EQ(list.items[i].fontSize, 12.5f);
        ASSERT_TRUE(list.items[i].clip);
        EXPECT_FLOAT_EQ(list.items[i].clip->size.x, 300);
    }
    holder.component<DrawingImage>().setEnabled(false);
    EXPECT_TRUE(buildDrawList(*t).items.empty());
}

// A drawing made of clipped items (a face cut out of a whole figure, put on
// a card) is fitted by what shows of them, and each keeps its clip, moved
// and scaled with it, inside the view's.
TEST_F(DrawListRules, ADrawingKeepsTheClipsItsItemsCarry) {
    auto& view = t->createObject("View", &canvas);
    view.setSize({300, 200});
    view.addComponent<ScrollView>();
    auto& holder = t->createObject("Card", &view);
    holder.setLocalPosition({50, 0, 0});
    holder.setSize({100, 100});
    // A square of 40 of which only its top half shows.
    std::vector<DrawItem> items(1);
    items[0].sprite = &sprite;
    items[0].center = {1000, 500};
    items[0].size = {40, 40};
    items[0].clip = Rect{{1000, 510}, {40, 20}};
    holder.addComponent<DrawingImage>().setDrawing(items);

    const DrawList list = buildDrawList(*t);
    ASSERT_EQ(list.items.size(), 1u);
    // The half that shows, 40 x 20, fills the 100 x 100 rect at 2.5.
    const DrawItem& d = list.items[0];
    EXPECT_FLOAT_EQ(d.center.x, 50);
    EXPECT_FLOAT_EQ(d.center.y, -25);
    EXPECT_FLOAT_EQ(d.size.x, 100);
    ASSERT_TRUE(d.clip);
    EXPECT_FLOAT_EQ(d.clip->center.x, 50);
    EXPECT_FLOAT_EQ(d.clip->center.y, 0);
    EXPECT_FLOAT_EQ(d.clip->size.x, 100);
    EXPECT_FLOAT_EQ(d.clip->size.y, 50);
}

}  // namespace
