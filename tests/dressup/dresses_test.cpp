// The theme dresses: what a tap records and shows, locks, clear, and the
// Prom back piece and Halloween wings.
#include "studio_fixture.h"

#include "engine/particles.h"
#include "engine/widgets.h"
#include "state/wardrobe_catalogue.h"
#include "support/lookups.h"

using namespace engine;
using namespace studio_test;

namespace {

// Taps dress buttons in a theme's strip and compares two results: what the game record keeps and
// what the character shows. The record is read straight after a tap, while sprites, sparkle, wings
// and preview brightness are read after running the clock past the flight or fade. Tapped dresses
// become children of a single container, so its child count tells how many are flying or worn. The
// container and tap helpers serve all the tests, and the rest comes from the studio fixture, where
// a theme must be opened before its strip can be tapped.
struct Dresses : Studio {
    SceneObject& container() { return object("Dress_Container"); }
    void tapDress(const std::string& button) { tapInStrip(button); }
};

TEST_F(Dresses, AFreeDressIsRecordedAtOnceAndLandsOnTheCharacter) {
    openStudio("Wedding");
    tapDress("WeddingDress_3");
    // The button and the sprite are spelt differently: tapping "WeddingDress_3" records
    // "Wedding_Dress_3", the name of the sprite that is placed.
    EXPECT_EQ(record().Dress_Save, "Wedding_Dress_3") << "recorded inside the tap, before the flight";
    ASSERT_EQ(container().childCount(), 1u);
    SceneObject& dress = container().child(0);
    EXPECT_EQ(testing_support::spriteName(dress.component<SpriteRenderer>().sprite), "Wedding_Dress_3");
    EXPECT_TRUE(dress.component<SpriteRenderer>().enabled());
    EXPECT_EQ(testing_support::spriteName(object("WeddingDress_3").component<Image>().sprite), "BoxIconColored");
    EXPECT_EQ(studio().countForAds, 1);
    // 0.4 s outlasts the 0.29 s flight of this theme, so position and scale can be compared
    // exactly instead of within a tolerance.
    t->run(0.4);
    EXPECT_EQ(dress.localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(dress.localScale().x, 1.0f);
    EXPECT_EQ(dress.component<SpriteRenderer>().sortingOrder, 6);
    EXPECT_FALSE(renderer("Dress").enabled()) << "the built-in dress is hidden";
    EXPECT_TRUE(object("DressSparkle").component<ParticleSystem>().isPlaying());
}

TEST_F(Dresses, TheFirstDressHidesTheBuiltInDressAfterItsThemesFlightTime) {
    // Each theme's first free dress.
    const std::vector<std::pair<std::string, std::string>> firstFree{
        {"Wedding", "WeddingDress_3"}, {"Beach", "BeachDress_1"},         {"Egypt", "EgyptDress_1"},
        {"Prom", "PromDress_1"},       {"Halloween", "HalloweenDress_1"}, {"Office", "OfficeDress_1"},
        {"Casual", "CasualDress_1"},
    };
    for (auto& [theme, button] : firstFree) {
        // The previous theme's tap has hidden the built-in dress, so the fixture is set up again;
        // otherwise the check that it starts visible would fail.
        SetUp();
        openStudio(theme);
        ASSERT_TRUE(renderer("Dress").enabled()) << theme;
        tapDress(button);
        const double tapped = sinceOpened();
        // Millisecond frames: at 60 frames a second 0.29 s and 0.30 s fall on the same frame.
        constexpr double kMillisecond = 0.001;
        // Both readings are on the same clock, so the difference is the flight alone: tapped at
        // 1.000 and hidden at 1.290 gives 0.290.
        const double hidden = timeUntil([&] { return !renderer("Dress").enabled(); }, 1, kMillisecond) - tapped;
        const double expected = theme == "Halloween" || theme == "Office" || theme == "Casual" ? 0.30 : 0.29;
        // The 3 ms tolerance is well under the 10 ms between the two flight times, so a theme
        // using the other group's time fails.
        EXPECT_NEAR(hidden, expected, 3 * kMillisecond) << theme;
    }
}

TEST_F(Dresses, ALockedUnboughtDressIsOnlyTriedOnAndDimsThePreview) {
    openStudio("Wedding");
    tapDress("WeddingDress_7");
    EXPECT_EQ(record().Dress_Save, "");
    t->run(0.5);
    EXPECT_EQ(previewAlpha(), 0.5f);
    EXPECT_EQ(testing_support::spriteName(container().child(0).component<SpriteRenderer>().sprite), "Wedding_Dress_7")
        << "tried on";

    tapDress("WeddingDress_3");
    EXPECT_EQ(record().Dress_Save, "Wedding_Dress_3");
    t->run(0.5);
    EXPECT_EQ(previewAlpha(), 1.0f);
    EXPECT_EQ(container().childCount(), 1u);
}

// Every theme's lock list is the one the studio applies: its first locked
// dress is only tried on, its first free one is recorded.
TEST_F(Dresses, EveryThemesFirstLockedDressIsTriedOnAndItsFirstFreeOneRecorded) {
    const auto& themes = WardrobeCatalogue::of(e()).themes();
    ASSERT_EQ(themes.size(), WardrobeCatalogue::kThemes);
    // No new set-up between themes: the empty record expected after the locked tap also fails if
    // the previous theme's dress is still recorded.
    for (const Theme& theme : themes) {
        SCOPED_TRACE(theme.name);
        const Wardrobe& dresses = theme.dresses;
        ASSERT_FALSE(dresses.locks.empty());
        // Walks up from 1 past locked and video items: if 1 and 2 are such items and 3 is neither,
        // it stops at 3. The assertion after the loop rejects a number beyond the strip's last
        // dress.
        int firstFree = 1;
        while (dresses.lockOf(std::to_string(firstFree)) || dresses.isVideoItem(std::to_string(firstFree))) ++firstFree;
        ASSERT_LE(firstFree, dresses.count);
        const int firstLocked = dresses.locks.front().number;

        openStudio(theme.name);
        tapDress(dresses.buttonName(firstLocked));
        EXPECT_EQ(record().Dress_Save, "") << "locked " << firstLocked << " is only tried on";
        t->run(0.5);
        EXPECT_EQ(previewAlpha(), 0.5f);
        tapDress(dresses.buttonName(firstFree));
        // The expected record is the sprite prefix plus the number, so "Wedding_Dress_" and 3 make
        // "Wedding_Dress_3".
        EXPECT_EQ(record().Dress_Save, dresses.sprite + std::to_string(firstFree));
        t->run(0.5);
        EXPECT_EQ(previewAlpha(), 1.0f);
    }
}

TEST_F(Dresses, ABoughtLockedDressIsRecorded) {
    // The bought flag's key is the button's name plus "_buy", and 1 means bought. It is stored
    // before the studio opens.
    e().prefs().setInt("WeddingDress_7_buy", 1);
    openStudio("Wedding");
    tapDress("WeddingDress_7");
    EXPECT_EQ(record().Dress_Save, "Wedding_Dress_7");
    t->run(0.5);
    EXPECT_EQ(previewAlpha(), 1.0f);
}

TEST_F(Dresses, ClearEmptiesTheRecordAndShowsTheDefaultDress) {
    openStudio("Beach");
    tapDress("BeachDress_Clear");
    EXPECT_EQ(container().childCount(), 0u) << "nothing to clear yet";
    EXPECT_TRUE(renderer("Dress").enabled());

    tapDress("BeachDress_3");
    t->run(0.5);
    // Taken after the dress tap has been counted, so any difference later comes from the clear
    // button.
    const int counted = studio().countForAds;
    tapDress("BeachDress_Clear");
    EXPECT_EQ(record().Dress_Save, "");
    EXPECT_EQ(testing_support::spriteName(container().child(0).component<SpriteRenderer>().sprite), "DressDefault");
    EXPECT_FALSE(renderer("Dress").enabled()) << "a clear is not a return to the built-in dress";
    EXPECT_EQ(studio().countForAds, counted) << "a clear is not counted";
    // Walks the whole strip, so the frame of the dress worn before must have lost its highlight
    // and the clear button must not have gained one.
    for (auto& button : object("BeachDress_Clear").parent()->children())
        EXPECT_EQ(testing_support::spriteName(button->component<Image>().sprite), "BoxIcon") << button->name();
}

TEST_F(Dresses, TwoQuickTapsLeaveExactlyOneDressAndRecordTheNewest) {
    openStudio("Office");
    tapDress("OfficeDress_1");
    tapDress("OfficeDress_3");
    EXPECT_EQ(container().childCount(), 2u) << "both fly for a moment";
    t->run(0.6);
    ASSERT_EQ(container().childCount(), 1u);
    EXPECT_EQ(testing_support::spriteName(container().child(0).component<SpriteRenderer>().sprite), "Office_Dress_3");
    EXPECT_EQ(record().Dress_Save, "Office_Dress_3");
}

TEST_F(Dresses, CasualClearStopsTheSparkle) {
    openStudio("Casual");
    tapDress("CasualDress_1");
    // Casual's flight takes 0.30 s, so at 0.35 s the dress has landed and the sparkle is running;
    // without that the stop below would prove nothing.
    t->run(0.35);
    ASSERT_TRUE(object("DressSparkle").component<ParticleSystem>().isPlaying());
    tapDress("CasualDress_Clear");
    EXPECT_FALSE(object("DressSparkle").component<ParticleSystem>().isPlaying());
}

TEST_F(Dresses, PromDressEightShowsItsBackPieceAndOthersHideIt) {
    openStudio("Prom");
    tapDress("PromDress_8");
    t->run(0.4);
    EXPECT_TRUE(renderer("Prom_DressBack").enabled());
    EXPECT_EQ(record().PromDress_Back, "PromBack_Dress_8");
    EXPECT_EQ(record().Dress_Save, "Prom_Dress_8");

    tapDress("PromDress_3");
    t->run(0.4);
    EXPECT_FALSE(renderer("Prom_DressBack").enabled());
    EXPECT_EQ(record().PromDress_Back, "");

    // Dress 3 has just removed the back piece, so 8 is worn again to give the clear button
    // something to remove.
    tapDress("PromDress_8");
    t->run(0.4);
    tapDress("PromDress_Clear");
    EXPECT_FALSE(renderer("Prom_DressBack").enabled());
    EXPECT_EQ(record().PromDress_Back, "");
}

TEST_F(Dresses, HalloweenFourAndFiveGetWingsAndOthersHideThem) {
    openStudio("Halloween");
    struct Case {
        std::string button;
        bool wings;
        std::string dressSave;
    };
    // 5 is locked and not bought: the wings show while the dress is only tried on.
    for (const Case& c :
         {Case{"HalloweenDress_4", true, "Halloween_Dress_4"}, Case{"HalloweenDress_1", false, "Halloween_Dress_1"},
          Case{"HalloweenDress_5", true, ""}, Case{"HalloweenDress_2", false, "Halloween_Dress_2"}}) {
        // The cases share one studio and alternate between wings and none, so each wingless dress
        // has to remove the wings left by the one before it.
        tapDress(c.button);
        t->run(0.4);
        EXPECT_EQ(renderer("Wings_Halloween").enabled(), c.wings) << c.button;
        // "HalloweenDress_" is 15 characters long, so substr(15) leaves the number:
        // "HalloweenDress_4" gives "4" and the record "WingsHalloween_Dress_4".
        EXPECT_EQ(record().Dress_Wing, c.wings ? "WingsHalloween_Dress_" + c.button.substr(15) : "") << c.button;
        // For dress 5 the expected record is empty although dress 1 was recorded just before: a
        // try-on also drops the earlier dress from the record.
        EXPECT_EQ(record().Dress_Save, c.dressSave) << c.button;
    }
}

// Clear ends the try-on, wings or none: the preview is not left dimmed to
// bring back the offer of a dress no longer worn.
TEST_F(Dresses, ClearingAWinglessHalloweenTryOnUndimsThePreview) {
    openStudio("Halloween");
    tapDress("HalloweenDress_3");  // locked, no wings
    t->run(0.4);
    ASSERT_EQ(previewAlpha(), 0.5f);
    tapDress("HalloweenDress_Clear");
    // Time for the preview to fade back from 0.5 to 1.
    t->run(0.3);
    EXPECT_EQ(previewAlpha(), 1.0f);
    EXPECT_EQ(record().Dress_Save, "");

    // Dress 4 is free and winged, so this second clear covers the wings, which dress 3 could not.
    tapDress("HalloweenDress_4");
    t->run(0.4);
    tapDress("HalloweenDress_Clear");
    EXPECT_FALSE(renderer("Wings_Halloween").enabled());
    EXPECT_EQ(record().Dress_Wing, "");
}

}  // namespace
