// The studio names the item under the pointer: a mouse resting over an item
// or a finger holding it shows the catalogue's name in a plate above it; a
// quick tap, or the pointer leaving for the background, shows none. At the
// largest text size the wardrobe's longest name stays inside the plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/keyboard_focus.h"
#include "engine/layout_math.h"
#include "engine/renderer.h"
#include "engine/sdl/software_renderer.h"
#include "studio_fixture.h"
#include "support/shipped_catalogue.h"

using namespace engine;
using namespace studio_test;

namespace {

// Moves a pointer, a held finger and the keyboard's ring over the wardrobe strip and checks the
// name plate that results. Expected names come from the shipped catalogue, so the tests follow its
// wording. Items are scrolled into view before their centre is taken, and a frame or two runs
// after an input so the plate can react. The helpers read the plate through its place in the
// object tree, which ties them to the order of its children. The last test draws the scene in
// software to measure the text as it lands on the surface.
struct ItemNames : Studio {
    bool shown() { return object("ItemNames").child(0).activeSelf(); }
    std::string shownName() { return object("ItemNames").child(0).child(0).component<Text>().text; }
    // An object without a screen centre yields the point (0, 0) instead of an error, so a missing
    // item shows up as a failed check on the plate.
    Vec2 centreOf(const std::string& name) { return screenCentre(e(), object(name)).value_or(Vec2{}); }
};

TEST_F(ItemNames, AHoverOrALongPressShowsTheItemsNameAboveItAndAQuickTapOrLeavingShowsNone) {
    openStudio("Wedding");
    const nlohmann::json wardrobe = testing_support::shippedWardrobeJson();
    std::string second;
    // Catalogue names count from 0 and buttons from 1, so names[1] belongs to WeddingDress_2. If
    // no theme matches, the name stays empty and the assertion below stops the test.
    for (const auto& theme : wardrobe["themes"])
        if (theme["name"] == "Wedding") second = theme["names"][1].get<std::string>();
    ASSERT_FALSE(second.empty());
    scrollIntoView("WeddingDress_2");
    t->frames(1);
    // Taken once, after the scroll has had a frame to settle; the later presses reuse this point,
    // so the strip must not be scrolled in between.
    const Vec2 item = centreOf("WeddingDress_2");
    Input& input = e().input();

    input.pointerMove(item);
    t->frames(2);
    ASSERT_TRUE(shown()) << "a resting mouse names the item";
    EXPECT_EQ(shownName(), second);
    const Rect plate = uiRect(object("ItemNameTip")), button = uiRect(object("WeddingDress_2"));
    // With y pointing up, the plate's lower edge has to be higher than the button's upper edge.
    EXPECT_GT(plate.center.y - plate.size.y / 2, button.center.y + button.size.y / 2) << "above the item";
    // The canvas is 1080 units wide with its origin in the middle, so -540 and 540 are the side
    // edges of the screen.
    EXPECT_GE(plate.center.x - plate.size.x / 2, -540);
    EXPECT_LE(plate.center.x + plate.size.x / 2, 540);

    input.pointerMove(e().screen().canvasToScreen({0, 450}));  // the stage's background
    t->frames(2);
    EXPECT_FALSE(shown());

    input.pointerDown(item);
    t->frames(1);
    input.pointerUp(item);
    t->frames(2);
    EXPECT_FALSE(shown()) << "a quick tap wears the item and names nothing";

    input.pointerDown(item);
    // The two runs of 0.3 s bracket the long-press delay: no name after about 0.3 s of holding, a
    // name by about 0.6 s.
    t->run(0.3);
    EXPECT_FALSE(shown()) << "not yet a long press";
    t->run(0.3);
    EXPECT_TRUE(shown()) << "a held finger names the item";
    EXPECT_EQ(shownName(), second);
    input.pointerUp(item);
    t->frames(2);
    EXPECT_FALSE(shown());
}

// The keyboard's ring names what it holds as the pointer does, clear of the
// ring, and each name shown goes to the screen reader once; a finger's press
// hides the ring and with it the name.
TEST_F(ItemNames, TheRingNamesTheItemItHoldsAboveTheRingAndTellsTheScreenReader) {
    openStudio("Wedding");
    std::vector<std::string> names;
    const nlohmann::json wardrobe = testing_support::shippedWardrobeJson();
    for (const auto& theme : wardrobe["themes"])
        if (theme["name"] == "Wedding") names = theme["names"].get<std::vector<std::string>>();
    ASSERT_GE(names.size(), 3u);
    auto press = [&](NavKey key) {
        e().keyboard().press(key);
        t->frames(2);
    };
    press(NavKey::Next);
    // The ring's path to the strip is not fixed here, so it is stepped until the dress is reached.
    // 200 presses bound the loop, and the null check comes before the name is read.
    for (int tabs = 0;
         tabs < 200 && (!e().keyboard().focused() || e().keyboard().focused()->name() != "WeddingDress_1"); ++tabs)
        press(NavKey::Next);
    ASSERT_NE(e().keyboard().focused(), nullptr);
    ASSERT_EQ(e().keyboard().focused()->name(), "WeddingDress_1");
    ASSERT_TRUE(shown()) << "the ring on an item names it";
    EXPECT_EQ(shownName(), names[0]);
    EXPECT_EQ(e().app().lastAnnounced(), names[0]);
    press(NavKey::Right);
    ASSERT_EQ(e().keyboard().focused()->name(), "WeddingDress_2");
    EXPECT_EQ(shownName(), names[1]);
    EXPECT_EQ(e().app().lastAnnounced(), names[1]);
    const Rect plate = uiRect(object("ItemNameTip")), button = uiRect(object("WeddingDress_2"));
    EXPECT_GT(plate.center.y - plate.size.y / 2, button.center.y + button.size.y / 2 + kFocusRingReach)
        << "above the ring around the item";

    // Overwrites the last announcement, so a name repeated in any of the next five frames would
    // show up in place of the empty text.
    e().app().announce("");
    t->frames(5);
    EXPECT_EQ(e().app().lastAnnounced(), "") << "a name still shown is told once";

    const Vec2 stage = e().screen().canvasToScreen({0, 450});
    e().input().pointerMove(stage);
    e().input().pointerDown(stage);
    t->frames(1);
    e().input().pointerUp(stage);
    t->frames(2);
    EXPECT_FALSE(e().keyboard().showing());
    EXPECT_FALSE(shown()) << "a finger's press hides the ring and its name";
    e().input().pointerMove(centreOf("WeddingDress_3"));
    t->frames(2);
    EXPECT_EQ(e().app().lastAnnounced(), names[2]) << "the pointer's name goes to the screen reader too";
}

TEST_F(ItemNames, AtTheLargestTextSizeTheLongestNameOfTheWardrobeStaysInsideThePlate) {
    openStudio("Wedding");
    std::string longest;
    const nlohmann::json wardrobe = testing_support::shippedWardrobeJson();
    for (const char* family : {"themes", "categories"})
        for (const auto& entry : wardrobe[family])
            for (const auto& name : entry["names"])
                if (name.get<std::string>().size() > longest.size()) longest = name.get<std::string>();
    e().presentation().textStep = 2;
    scrollIntoView("WeddingDress_2");
    t->frames(1);
    e().input().pointerMove(centreOf("WeddingDress_2"));
    t->frames(2);
    ASSERT_TRUE(shown());
    // Written straight into the label after the plate has appeared. No frame may run between this
    // and the draw, as the studio could put the hovered item's name back.
    object("ItemNameTip_Text").component<Text>().text = longest;
    auto renderer = sdl::SoftwareRenderer::create();
    ASSERT_TRUE(renderer);
    renderer->draw(buildDrawList(e()));
    const auto& drawn = renderer->drawnLabels();
    const auto label = std::find_if(drawn.begin(), drawn.end(), [&](const auto& l) { return l.text == longest; });
    ASSERT_NE(label, drawn.end());
    // The plate's pill on the 1080 x 1920 surface (centre origin, y up on the canvas).
    const Rect plate = uiRect(object("ItemNameTip"));
    // Converts to the surface, where x and y start at the top left. A plate centred at (0, 300)
    // and sized 400 by 100 gets left = 0 - 200 + 540 = 340 and top = 960 - 350 = 610.
    const float left = plate.center.x - plate.size.x / 2 + 540, top = 960 - (plate.center.y + plate.size.y / 2);
    EXPECT_GE(label->drawn.x, left + plate.size.y / 4) << "clear of the pill's round ends";
    EXPECT_LE(label->drawn.x + label->drawn.w, left + plate.size.x - plate.size.y / 4);
    EXPECT_GE(label->drawn.y, top);
    EXPECT_LE(label->drawn.y + label->drawn.h, top + plate.size.y);
    // The threshold is 34 * 1.5 = 51 pixels.
    EXPECT_GT(label->drawn.h, 34 * 1.5f) << "two lines, larger than the normal size's one";
}

}  // namespace
