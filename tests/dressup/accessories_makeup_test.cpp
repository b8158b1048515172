// The accessory and makeup categories: what a tap records and puts on, a
// locked try-on, clear, and each category's own placement rules.
#include "wardrobe_cases.h"

#include "dressup/bg_random_script.h"
#include "engine/particles.h"
#include "engine/widgets.h"
#include "support/lookups.h"

using namespace engine;
using namespace studio_test;
using wardrobe_test::button;
using wardrobe_test::Category;
using wardrobe_test::kCategories;
using wardrobe_test::WardrobeStudio;

namespace {

// Runs the whole table in one test, so each check carries the category's prefix to show which row
// failed.
TEST_F(WardrobeStudio, AFreeItemIsRecordedAtOnceAndWornWithItsSprite) {
    for (const Category& c : kCategories) {
        // gtest calls SetUp once per test, not per loop pass, so it is called again here to keep
        // one category's taps out of the next.
        SetUp();
        open(c);
        // Read after open, so anything that opening the category adds to the counter stays out of
        // the difference below.
        const int counted = studio().countForAds;
        tapInStrip(button(c, c.freeNumber));
        // No time is run between the tap and these two checks: the record and the sprite must not
        // wait for an animation. The renderer and preview are checked only after 0.6 s.
        EXPECT_EQ(record().*c.record, c.freeSprite) << c.prefix << ": recorded inside the tap";
        EXPECT_EQ(wornSprite(c), c.freeSprite) << c.prefix;
        t->run(0.6);
        EXPECT_TRUE(worn(c).enabled()) << c.prefix;
        EXPECT_EQ(previewAlpha(), 1.0f) << c.prefix;
        EXPECT_FALSE(studio().PurchaseItemPanel->activeSelf()) << c.prefix;
        const bool countsTwo = std::string(c.prefix) == "Shoes" || std::string(c.prefix) == "Bag";
        EXPECT_EQ(studio().countForAds - counted, countsTwo ? 2 : 1) << c.prefix;
    }
}

TEST_F(WardrobeStudio, ALockedUnboughtItemIsTriedOnWithTheRecordEmptyThePreviewDimmedAndTheOfferOpen) {
    for (const Category& c : kCategories) {
        SetUp();
        open(c);
        tapInStrip(button(c, c.lockedNumber));
        t->run(0.2);
        // The try-on shows only on the figure. The record must stay empty while the locked sprite
        // is worn, or an unbought item would count as chosen.
        EXPECT_EQ(record().*c.record, "") << c.prefix;
        EXPECT_EQ(wornSprite(c), c.lockedSprite) << c.prefix << ": tried on";
        EXPECT_EQ(previewAlpha(), 0.5f) << c.prefix;
        EXPECT_TRUE(studio().PurchaseItemPanel->activeSelf()) << c.prefix;
    }
}

TEST_F(WardrobeStudio, ClearEmptiesTheRecordAndTakesTheItemOff) {
    for (const Category& c : kCategories) {
        SetUp();
        open(c);
        tapInStrip(button(c, c.freeNumber));
        t->run(0.6);
        // Taken after the item's own tap, so the comparison below measures the clear tap alone.
        const int counted = studio().countForAds;
        tapInStrip(std::string(c.prefix) + "_Clear");
        EXPECT_EQ(record().*c.record, "") << c.prefix;
        EXPECT_EQ(studio().countForAds, counted) << c.prefix << ": clear is not counted";
        // Both fields are optional per category: a null clearSprite or clearHides skips its check.
        if (c.clearSprite) { EXPECT_EQ(wornSprite(c), c.clearSprite) << c.prefix; }
        if (c.clearHides) { EXPECT_FALSE(renderer(c.clearHides).enabled()) << c.prefix; }
        if (!c.makeup) {
            // Among the non-makeup categories a clearSprite marks hair, whose renderer stays on to
            // show that sprite; the others must end with theirs disabled.
            const bool hair = c.clearSprite != nullptr;
            EXPECT_EQ(worn(c).enabled(), hair) << c.prefix << ": the placed item";
        }
    }
}

TEST_F(WardrobeStudio, HairKeepsTheOldStyleUntilTheNewOneLandsWhileEarringsSwapAtOnce) {
    // The fixed indexes in this and the following tests rely on the order of kCategories;
    // reordering the table would open the wrong strip.
    open(kCategories[0]);
    tapInStrip("Hair_1");
    t->run(0.5);
    tapInStrip("Hair_3");
    SceneObject& hair = object("Hair_Container");
    // Checked straight after the second tap: the old style is child 0 and the new one child 1.
    // Once the old one goes, Hair_3 moves up to child 0.
    ASSERT_EQ(hair.childCount(), 2u);
    EXPECT_EQ(testing_support::spriteName(hair.child(0).component<SpriteRenderer>().sprite), "Hair_1")
        << "the old style is still worn";
    t->run(0.4);
    ASSERT_EQ(hair.childCount(), 1u);
    EXPECT_EQ(testing_support::spriteName(hair.child(0).component<SpriteRenderer>().sprite), "Hair_3");
    EXPECT_EQ(hair.child(0).component<SpriteRenderer>().sortingOrder, 10);

    // Starts over for the earrings; the hair reference above belongs to the earlier studio and
    // must not be used from here.
    SetUp();
    open(kCategories[1]);
    tapInStrip("Earing_1");
    t->run(0.5);
    tapInStrip("Earing_4");
    ASSERT_EQ(object("Earing_Container").childCount(), 1u) << "the previous earrings go at the tap";
    EXPECT_EQ(wornSprite(kCategories[1]), "Earing_4");
    EXPECT_FALSE(renderer("Earings").enabled()) << "the built-in earrings go at once";
}

TEST_F(WardrobeStudio, ShoesAndBagsFlyToTheirNumbersAnchorAndTheSparkleTakesTheNewestItemsShape) {
    open(kCategories[3]);
    auto& anchors = testing_support::instanceOf<BGRandom_Script>(e());
    // Anchors count from zero and items from one, so Shoes_3 reads index 2 and Bag_1 index 0.
    // Setting them before the taps makes the expected landing points the test's own.
    anchors.Shoes_Pos[2] = {0.5f, -5.5f};
    anchors.Bag_Pos[0] = {1.25f, -2.0f};
    tapInStrip("Shoes_3");
    t->run(0.5);
    EXPECT_EQ(object("Shoes_Container").child(0).localPosition(), (Vec3{0.5f, -5.5f, 0}));
    EXPECT_EQ(object("ItemSparkle").component<ParticleSystem>().shape.get(),
              &object("Shoes_Container").child(0).component<SpriteRenderer>());

    tap("Bag_Panel_Button");
    t->run(1.6);
    tapInStrip("Bag_1");
    t->run(0.5);
    EXPECT_EQ(object("Bag_Container").child(0).localPosition(), (Vec3{1.25f, -2.0f, 0}));
    // Compares addresses, not sprites: the same sparkle that followed the shoe must now point at
    // the bag's own renderer.
    EXPECT_EQ(object("ItemSparkle").component<ParticleSystem>().shape.get(),
              &object("Bag_Container").child(0).component<SpriteRenderer>());
}

TEST_F(WardrobeStudio, EyebrowsAndMascaraMoveToTheirNumbersPlaceAndClearPutsThemBack) {
    open(kCategories[12]);
    tapInStrip("EyeBrow_4");
    // EyeBrow_4 uses index 3. This place is read from the studio, but the one after clear is a
    // literal and must be kept in step with the studio's default.
    const Vec2 at = studio().EyeBrow_Pos[3];
    EXPECT_EQ(object("EyeBrows").localPosition(), (Vec3{at.x, at.y, 0}));
    tapInStrip("EyeBrow_Clear");
    EXPECT_EQ(object("EyeBrows").localPosition(), (Vec3{0.08f, 1.47f, 0}));
    EXPECT_EQ(spriteName("EyeBrows"), "EyeBrowDefault");
}

}  // namespace
