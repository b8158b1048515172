// Moving between strips, dress mode, makeup mode and preview.
#include "studio_fixture.h"

#include "engine/layout_math.h"
#include "engine/widgets.h"
#include "support/lookups.h"

using namespace engine;
using namespace studio_test;

namespace {

// Each helper reads the scene as it stands at the call and advances no time, so a test has to run
// the clock far enough before it asks where a slide or zoom ended.
struct Navigation : Studio {
    // Compares the body with the close-up pose, x -1, y -12.15 and x scale 4.2227, each within
    // 1e-4. A body still part-way through the zoom satisfies neither this nor normalPose().
    bool zoomed() {
        Vec3 p = studio().Char1_Body->localPosition(), s = studio().Char1_Body->localScale();
        return std::abs(p.x + 1) < 1e-4f && std::abs(p.y + 12.15f) < 1e-4f && std::abs(s.x - 4.2227f) < 1e-4f;
    }
    // Exact comparison: a zoom out has to finish on the rest pose itself, since stopping a hair
    // short of it would fail.
    bool normalPose() {
        Vec3 p = studio().Char1_Body->localPosition(), s = studio().Char1_Body->localScale();
        return p == Vec3{0, 0, 0} && s.x == 1 && s.y == 1;
    }
    // Reads the button's state from its collider: a width of 1 or less counts as switched off.
    bool submitTappable() { return object("SubmitBtn").component<BoxCollider>().size.x > 1; }
    std::string iconSprite(const std::string& name) {
        return testing_support::spriteName(object(name).component<Image>().sprite);
    }
    float x(const std::string& name) { return object(name).position().x; }
    float y(const std::string& name) { return object(name).position().y; }
};

TEST_F(Navigation, TheStudioOpensInDressModeWithTheDressStripIn) {
    openStudio("Wedding");
    EXPECT_TRUE(studio().SidePanels->child(1).activeSelf());
    EXPECT_FALSE(studio().SidePanels->child(0).activeSelf());
    EXPECT_TRUE(normalPose());
    EXPECT_EQ(y("Dress_Panel"), studio().DummyBP->position().y);
    EXPECT_EQ(iconSprite("Dress_Panel_Button"), "CircleIconColored");
}

TEST_F(Navigation, ACategoryIconOpensItsStripAndCountsATap) {
    openStudio("Wedding");
    tap("Shoes_Panel_Button");
    // One tap gives exactly 1, so opening the studio must not have counted anything itself. The
    // checks up to the run below hold straight after the tap; only the strip's height needs time
    // to settle.
    EXPECT_EQ(studio().countForAds, 1);
    EXPECT_TRUE(object("Shoes_Panel").activeSelf());
    EXPECT_EQ(e().find("Dress_Panel"), nullptr);
    EXPECT_EQ(iconSprite("Shoes_Panel_Button"), "CircleIconColored");
    EXPECT_EQ(iconSprite("Dress_Panel_Button"), "CircleIcon");
    t->run(0.4);
    EXPECT_EQ(y("Shoes_Panel"), studio().DummyBP->position().y);

    // The selected icon again: hidden and shown again, its hint restarting from the strip's right end.
    auto& strip = object("Shoes_Strip").component<ScrollView>();
    // 0.3 is neither end of the strip, so the reading above 0.9 further down can only come from
    // the hint starting over, and the final 0 only from it running to its end.
    strip.setHorizontalNormalizedPosition(0.3f);
    tap("Shoes_Panel_Button");
    EXPECT_EQ(studio().countForAds, 2);
    t->run(0.55);
    EXPECT_GT(strip.horizontalNormalizedPosition(), 0.9f);
    t->run(1);
    EXPECT_EQ(strip.horizontalNormalizedPosition(), 0.0f);
    EXPECT_EQ(y("Shoes_Panel"), studio().DummyBP->position().y);
}

TEST_F(Navigation, MakeupModeShowsHairFirstAndZoomsOnTheFace) {
    openStudio("Beach");
    // Opens a strip other than the default one, so the test shows both that makeup mode closes
    // whichever strip was open and that coming back selects Dress rather than Bag.
    tap("Bag_Panel_Button");
    tap("MakeUpIcon_Btn");
    t->run(2);
    EXPECT_TRUE(studio().SidePanels->child(0).activeSelf());
    EXPECT_FALSE(studio().SidePanels->child(1).activeSelf());
    EXPECT_TRUE(object("Hair_Panel").activeSelf());
    EXPECT_EQ(e().find("Bag_Panel"), nullptr);
    EXPECT_EQ(y("Hair_Panel"), studio().DummyBP->position().y);
    EXPECT_EQ(iconSprite("Hair_Panel_Button"), "CircleIconColored");
    EXPECT_EQ(x("Make_UpPanel"), studio().DummySP->position().x);
    EXPECT_EQ(x("DressUpIcon_Btn"), studio().MainIconDummy->position().x);
    EXPECT_TRUE(zoomed());
    EXPECT_FALSE(renderer("shadow").enabled());
    EXPECT_EQ(studio().MU_Scroll1->verticalNormalizedPosition(), 1.0f) << "the side panel's hint ran to the top";

    tap("DressUpIcon_Btn");
    t->run(1.5);
    EXPECT_TRUE(studio().SidePanels->child(1).activeSelf());
    EXPECT_TRUE(object("Dress_Panel").activeSelf());
    EXPECT_EQ(iconSprite("Dress_Panel_Button"), "CircleIconColored");
    EXPECT_TRUE(normalPose());
    EXPECT_TRUE(renderer("shadow").enabled());
}

TEST_F(Navigation, PreviewMovesTheControlsAwayAndFreesSubmitThenBackReturns) {
    openStudio("Prom");
    // Submit and Back both start switched off, which ties their later tappable state to the
    // preview.
    EXPECT_FALSE(submitTappable());
    EXPECT_FALSE(object("BackBtn").component<Button>().tappable());
    tap("PreviewBtn");
    t->run(1.2);
    EXPECT_EQ(e().find("CoinsBar"), nullptr);
    EXPECT_EQ(x("SidePanels"), studio().OutDummySP->position().x);
    EXPECT_EQ(y("Panels_Bottom"), studio().OutDummyBP->position().y);
    // Home and Back trade places: Home leaves for its outside marker while Back comes in to its
    // own. On return Home settles on DummyBackBtnIn, a different marker from the one Back used.
    EXPECT_EQ(x("HomeBtn"), studio().OutDummyBack->position().x);
    EXPECT_EQ(x("BackBtn"), studio().DummyBackBtn->position().x);
    EXPECT_EQ(object("SubmitObjects").localScale(), (Vec3{1, 1, 0}));
    EXPECT_TRUE(submitTappable());

    tap("BackBtn");
    EXPECT_FALSE(object("BackBtn").component<Button>().tappable()) << "no second tap while it runs";
    // The two runs bracket the return: 4.9 s after the tap the preview state must still hold, and
    // by 6.5 s in total everything must be back. A change to the overlay's length has to keep the
    // switch between those two times.
    t->run(4.9);
    EXPECT_TRUE(submitTappable()) << "the controls wait out the loading overlay";
    t->run(1.6);
    EXPECT_FALSE(submitTappable());
    EXPECT_TRUE(object("CoinsBar").activeSelf());
    EXPECT_EQ(x("SidePanels"), studio().DummySP->position().x);
    EXPECT_EQ(y("Panels_Bottom"), studio().DummyBP->position().y);
    EXPECT_EQ(x("HomeBtn"), studio().DummyBackBtnIn->position().x);
    EXPECT_TRUE(normalPose());
}

TEST_F(Navigation, PreviewFromMakeupModeUnzoomsAndBackZoomsAgain) {
    openStudio("Egypt");
    tap("MakeUpIcon_Btn");
    t->run(1.5);
    // Asserted first, because the normal pose checked after the preview would prove nothing if the
    // zoom had never happened.
    ASSERT_TRUE(zoomed());
    tap("PreviewBtn");
    t->run(1);
    EXPECT_TRUE(normalPose());
    tap("BackBtn");
    // The same 6.5 s that the plain return takes above (4.9 + 1.6), so the zoom is checked once
    // the controls are back.
    t->run(6.5);
    EXPECT_TRUE(zoomed()) << "the makeup side panel is still the active one";
}

TEST_F(Navigation, PreviewWhileTryingOnALockedItemOnlyBringsTheOfferBack) {
    openStudio("Wedding");
    object("Wedding_Strip").component<ScrollView>().setHorizontalNormalizedPosition(0.2f);
    tap("WeddingDress_7");
    t->run(0.5);
    // Closed, the offer leaves the try-on on and the preview dimmed.
    tap("CrossBtn");
    t->run(0.7);
    // Both conditions must hold before Preview is tapped. If the offer were still open here,
    // finding it active afterwards would not show that the tap had brought it back.
    ASSERT_EQ(previewAlpha(), 0.5f);
    ASSERT_FALSE(studio().PurchaseItemPanel->activeSelf());
    tap("PreviewBtn");
    t->run(1);
    EXPECT_TRUE(object("PurchaseItemPanel").activeSelf());
    EXPECT_EQ(studio().PUItemObject->localScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(object("CoinsBar").activeSelf()) << "the screen is unchanged";
    EXPECT_FALSE(submitTappable());
}

// A press on an item while its strip's scroll hint runs must be released on
// the same item: the finger on the strip stops the hint for good.
TEST_F(Navigation, AnItemTappedWhileItsStripsHintRunsIsTakenAndTheHintStops) {
    struct Case {
        const char* strip;
        double after;  // seconds from the icon's tap to the item's
    };
    const Case cases[] = {{"Shoes_Strip", 0.45}, {"Shoes_Strip", 0.6},    {"Shoes_Strip", 0.9},
                          {"Bag_Strip", 1.1},    {"Necklace_Strip", 0.7}, {"Earing_Strip", 1.2}};
    for (const Case& c : cases) {
        // A fresh studio for each case, so no scroll position or selected item carries over. It
        // also means that objects must be looked up again after this call.
        SetUp();
        openStudio("Wedding");
        // Takes the part before the underscore: "Earing_Strip" gives "Earing", and so the icon
        // "Earing_Panel_Button".
        const std::string category = std::string(c.strip).substr(0, std::string(c.strip).find('_'));
        tap(category + "_Panel_Button");
        // Stops one frame short of `after`, which is counted from tap to tap.
        t->run(c.after - kFrame);
        auto& view = object(c.strip).component<ScrollView>();
        // The tappable item nearest the middle of the strip as it is now.
        const Rect shown = uiRect(view.object());
        // Chosen at run time because the strip is moving, so which item lies under its middle
        // depends on the moment. Children without a tappable button and the "_Clear" entries are
        // passed over; on equal distances the earlier child stays.
        SceneObject* item = nullptr;
        for (auto& child : view.content->children()) {
            auto* button = child->getComponent<Button>();
            const Rect r = uiRect(*child);
            if (!button || !button->tappable() || child->name().ends_with("_Clear")) continue;
            if (!item || std::abs(r.center.x - shown.center.x) < std::abs(uiRect(*item).center.x - shown.center.x))
                item = child.get();
        }
        ASSERT_NE(item, nullptr) << c.strip;
        tap(item->name());
        EXPECT_EQ(studio().Selected_Save.get(), item) << c.strip << " at " << c.after << " s: " << item->name();
        // Taken after the tap, when the hint should have stopped. The exact comparison 1.5 s later
        // catches even a slow creep, as well as a hint that resumes.
        const float position = view.horizontalNormalizedPosition();
        t->run(1.5);
        EXPECT_EQ(view.horizontalNormalizedPosition(), position) << c.strip << " at " << c.after << " s";
    }
}

// Entering makeup mode highlights Hair, the first icon of the side panel; it
// stays wholly in view from the moment the panel is in, so a tap on it lands.
TEST_F(Navigation, TheHighlightedFirstMakeupIconStaysInViewAndTakesATap) {
    // The times run from shortly after the panel comes in until well after it has settled, so a
    // hint that pushes the icon out of view at some point between is noticed.
    for (double after : {0.9, 1.2, 1.5, 1.8, 3.0}) {
        SetUp();
        openStudio("Wedding");
        tap("MakeUpIcon_Btn");
        t->run(after);
        const Rect view = uiRect(studio().MU_Scroll1->object());
        const Rect hair = uiRect(object("Hair_Panel_Button"));
        // Centre plus half the height is the icon's top edge, which must lie between the view's
        // bottom and top. For a view centred on 0 and 8 high, an icon centred on 3 and 2 high has
        // its top at 4 and just passes.
        EXPECT_GE(hair.center.y + hair.size.y / 2, view.center.y - view.size.y / 2) << after;
        EXPECT_LE(hair.center.y + hair.size.y / 2, view.center.y + view.size.y / 2) << after << ": its top edge";
        // Hair is already selected on entry, so its strip being active would prove nothing. Moving
        // to Lipstick first means the tap on Hair has to land for the checks to pass.
        tap("Lipstick_Panel_Button");
        tap("Hair_Panel_Button");
        EXPECT_TRUE(object("Hair_Panel").activeSelf()) << after;
        EXPECT_EQ(iconSprite("Hair_Panel_Button"), "CircleIconColored") << after;
    }
}

}  // namespace
