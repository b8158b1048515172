// Wear again: the studio of the next contest opens with a kept look on. The
// record the studio holds once the items have landed equals the kept look,
// field by field, for every category and every theme (free, bought and
// watched items alike); an item locked again since is left off, named in
// one line on screen, and opens no purchase offer; putting the look on
// counts no taps towards the tap-count advertisement.
#include <map>
#include <string>
#include <vector>

#include "engine/log.h"
#include "state/stored_keys.h"
#include "studio_fixture.h"
#include "support/log_capture.h"
#include "support/shipped_catalogue.h"

namespace {

using namespace studio_test;
using Fields = std::map<std::string, std::string, std::less<>>;

// Every wardrobe category with a free item of it (assets/config/wardrobe.json).
Fields accessoriesAndMakeup() {
    return {{"Shoes_Save", "Shoes_4"},     {"Bag_Save", "Bag_8"},      {"Necklace_Save", "Necklace_9"},
            {"Earing_Save", "Earing_6"},   {"Mask_Save", "Mask_2"},    {"Bands_Save", "Band_5"},
            {"Hair_Save", "Hair_11"},      {"Lipstick_Save", "Lip_5"}, {"EyeShadow_Save", "EyeShadow_6"},
            {"BlushOn_Save", "BlushOn_7"}, {"Lense_Save", "Lense_9"},  {"Mascara_Save", "Mascara_7"},
            {"Eyebrow_Save", "EyeBrow_4"}, {"SkinTone", "Skin_3"}};
}

struct WearAgain : Studio {
    // Opens the next contest's studio in that theme with the look waiting, and lets every item land.
    void wearAgain(const std::string& theme, const Fields& look) {
        record().WearAgain_Look = look;
        openThroughIntro(theme);
        t->run(3);
    }
    // The record's look fields and skin tone, as the lookbook keeps them.
    Fields worn() {
        Fields out;
        for (auto field : GameManager::lookFields())
            for (const auto& [name, member] : GameManager::fields())
                if (const auto* text = std::get_if<std::string GameManager::*>(&member); text && *text == field)
                    out[std::string(name)] = record().**text;
        out["SkinTone"] = record().SkinTone;
        return out;
    }
    // The kept look with every field the record has, empty where it wore nothing.
    Fields expected(const Fields& look) {
        Fields out = worn();
        for (auto& [name, value] : out) {
            auto it = look.find(name);
            value = it == look.end() ? std::string() : it->second;
        }
        return out;
    }
};

TEST_F(WearAgain, TheStudioOpensWithTheWholeLookOnInEveryTheme) {
    const struct {
        const char* theme;
        Fields dress;  // the dress and the piece it comes with, as a contest records them
    } themes[] = {
        {"Wedding", {{"Dress_Save", "Wedding_Dress_9"}}},
        {"Beach", {{"Dress_Save", "Beach_Dress_8"}}},
        {"Egypt", {{"Dress_Save", "Egypt_Dress_7"}}},
        {"Prom", {{"Dress_Save", "Prom_Dress_8"}, {"PromDress_Back", "PromBack_Dress_8"}}},
        {"Halloween", {{"Dress_Save", "Halloween_Dress_4"}, {"Dress_Wing", "WingsHalloween_Dress_4"}}},
        {"Office", {{"Dress_Save", "Office_Dress_14"}}},
        {"Casual", {{"Dress_Save", "Casual_Dress_13"}}},
    };
    for (const auto& row : themes) {
        SCOPED_TRACE(row.theme);
        SetUp();
        // A bought item and a watched video item are worn like free ones.
        e().prefs().setInt(StoredKeys::buyKey("Shoes_1"), 1);
        e().prefs().setInt(StoredKeys::videoUnlockKey("Hair_4"), 1);
        Fields look = accessoriesAndMakeup();
        look.insert(row.dress.begin(), row.dress.end());
        look["Shoes_Save"] = "Shoes_1";
        look["Hair_Save"] = "Hair_4";
        testing_support::LogCapture log;
        wearAgain(row.theme, look);
        EXPECT_EQ(worn(), expected(look));
        EXPECT_TRUE(record().WearAgain_Look.empty()) << "the look is dressed once, not again next contest";
        EXPECT_EQ(log.count("wear again: 0 items left off"), 1u);
        EXPECT_FALSE(e().findAny("ScreenNotice"));
        EXPECT_EQ(spriteName("bodyChar1"), "Skin_3");
    }
}

TEST_F(WearAgain, AnItemLockedAgainIsLeftOffWithOneLineAndCountsNoTaps) {
    Fields look = accessoriesAndMakeup();
    look["Dress_Save"] = "Beach_Dress_8";
    look["Shoes_Save"] = "Shoes_1";  // on the lock list and not bought
    look["Mask_Save"] = "Mask_5";    // a video item whose video was not watched
    look["Hair_Save"] = "Hair_99";   // no longer in the wardrobe
    wearAgain("Beach", look);

    Fields kept = look;
    for (const char* off : {"Shoes_Save", "Mask_Save", "Hair_Save"}) kept.erase(off);
    EXPECT_EQ(worn(), expected(kept));
    // Named as the catalogue names them, as the hover names do; one gone from the strip has no name.
    const std::string shoes = testing_support::shippedItemName("Shoes", 1);
    const std::string mask = testing_support::shippedItemName("Mask", 5);
    ASSERT_FALSE(shoes.empty() || mask.empty());
    EXPECT_EQ(studio().leftOffAgain(), (std::vector<std::string>{shoes, mask, "Hair 99"}));
    engine::SceneObject* line = e().findAny("ScreenNoticeText");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->component<engine::Text>().text, "Locked again, left off: " + shoes + ", " + mask + ", Hair 99");
    EXPECT_FALSE(studio().PurchaseItemPanel->activeInHierarchy()) << "a left-off item was offered";
    // Thirteen items went on at once; the tap-count advertisement still waits for the player's own taps.
    EXPECT_EQ(studio().countForAds, 0);
    EXPECT_FALSE(studio().adLoading->activeSelf());
    t->run(2);
    EXPECT_FALSE(studio().adLoading->activeSelf());
}

}  // namespace
