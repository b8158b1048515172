// The studio's look codes: a look's code, typed into another studio of the
// theme, dresses the same look through the item buttons as taps would; a
// locked item comes on as a try-on with its offer; another theme's or a
// damaged code says so in one line and changes nothing.
#include <map>
#include <string>

#include "engine/input.h"
#include "state/stored_keys.h"
#include "studio_fixture.h"
#include "support/shipped_catalogue.h"

namespace {

using namespace studio_test;
using Fields = std::map<std::string, std::string, std::less<>>;

struct LookCodes : Studio {
    std::string shownCode() {
        tap("CodeBtn");
        return object("LookCodeText").component<engine::Text>().text;
    }
    // Types the code and taps Wear, then lets the items land.
    void typeAndWear(const std::string& code, double seconds = 3) {
        e().input().typeText(code);
        t->frames(1);
        tap("LookCodeWear");
        t->run(seconds);
    }
    Fields worn() {
        Fields out;
        for (auto field : GameManager::lookFields())
            for (const auto& [name, member] : GameManager::fields())
                if (const auto* text = std::get_if<std::string GameManager::*>(&member); text && *text == field)
                    out[std::string(name)] = record().**text;
        return out;
    }
    std::string notice() {
        engine::SceneObject* line = e().findAny("ScreenNoticeText");
        return line ? line->component<engine::Text>().text : "";
    }
};

TEST_F(LookCodes, ALooksCodeDressesTheSameLookInAnotherStudio) {
    e().prefs().setInt(StoredKeys::buyKey("Shoes_1"), 1);  // bought: worn and recorded like a free item
    record().WearAgain_Look = {{"Dress_Save", "Prom_Dress_8"},  {"Shoes_Save", "Shoes_1"}, {"Bag_Save", "Bag_8"},
                               {"Necklace_Save", "Necklace_9"}, {"Hair_Save", "Hair_11"},  {"Lipstick_Save", "Lip_5"},
                               {"Eyebrow_Save", "EyeBrow_4"}};
    openThroughIntro("Prom");
    t->run(3);
    const Fields look = worn();
    ASSERT_EQ(look.at("Hair_Save"), "Hair_11");
    const std::string code = shownCode();
    ASSERT_GE(code.size(), 12u);

    SetUp();
    e().prefs().setInt(StoredKeys::buyKey("Shoes_1"), 1);
    openStudio("Prom");
    tapInStrip("PromDress_3");  // something else on first, which the code's look replaces
    shownCode();
    typeAndWear(code);
    EXPECT_FALSE(e().find("LookCode")) << "the panel closes once the look is on";
    EXPECT_EQ(worn(), look);
}

TEST_F(LookCodes, ALockedItemComesOnAsATryOnWithItsOffer) {
    record().WearAgain_Look = {{"Dress_Save", "Prom_Dress_8"}, {"Shoes_Save", "Shoes_1"}};
    e().prefs().setInt(StoredKeys::buyKey("Shoes_1"), 1);
    openThroughIntro("Prom");
    t->run(3);
    const std::string code = shownCode();

    SetUp();  // a player who has not bought the shoes
    openStudio("Prom");
    shownCode();
    typeAndWear(code);
    EXPECT_EQ(record().Dress_Save, "Prom_Dress_8");
    EXPECT_EQ(record().Shoes_Save, "") << "a try-on is not recorded";
    EXPECT_TRUE(studio().PurchaseItemPanel->activeInHierarchy()) << "the try-on's offer shows";
}

TEST_F(LookCodes, AnUnwatchedVideoItemIsLeftOffAndNamedAsTheCatalogueNamesIt) {
    record().WearAgain_Look = {{"Dress_Save", "Prom_Dress_8"}, {"Mask_Save", "Mask_5"}};
    e().prefs().setInt(StoredKeys::videoUnlockKey("Mask_5"), 1);
    openThroughIntro("Prom");
    t->run(3);
    ASSERT_EQ(record().Mask_Save, "Mask_5");
    const std::string code = shownCode();

    SetUp();  // a player who has not watched the mask's video
    openStudio("Prom");
    shownCode();
    typeAndWear(code, 1);  // the line is still up
    EXPECT_EQ(record().Dress_Save, "Prom_Dress_8");
    EXPECT_EQ(record().Mask_Save, "");
    const std::string mask = testing_support::shippedItemName("Mask", 5);
    ASSERT_FALSE(mask.empty());
    EXPECT_EQ(notice(), "Not unlocked yet, left off: " + mask);
}

TEST_F(LookCodes, AnotherThemesOrADamagedCodeSaysSoAndChangesNothing) {
    record().WearAgain_Look = {{"Dress_Save", "Beach_Dress_8"}, {"Bag_Save", "Bag_8"}};
    openThroughIntro("Beach");
    t->run(3);
    std::string beach = shownCode();
    std::erase(beach, ' ');

    SetUp();
    openStudio("Prom");
    tapInStrip("PromDress_3");
    const Fields before = worn();
    std::string changed = beach;
    changed[4] = changed[4] == 'A' ? 'B' : 'A';
    const struct {
        std::string typed;
        const char* says;
    } cases[] = {
        {beach, "This code is a look for the Beach theme"},  {changed, "This look code is mistyped or damaged"},
        {beach.substr(1), "characters; this one has"},       {"", "Type a look code first"},
        {std::string(200, '7'), "characters; this one has"},
    };
    for (const auto& c : cases) {
        shownCode();
        typeAndWear(c.typed, 0.5);
        EXPECT_NE(notice().find(c.says), std::string::npos) << c.typed << ": " << notice();
        EXPECT_TRUE(e().find("LookCode")) << "the panel stays open";
        EXPECT_EQ(worn(), before) << c.typed;
        tap("LookCodeClose");
    }
}

// A phone's page puts its own text entry over the field the game names, and
// takes it (and the keyboard) away once no field asks.
TEST_F(LookCodes, TheOpenPanelNamesItsEntryFieldUntilItCloses) {
    openStudio("Prom");
    tap("CodeBtn");
    t->frames(1);
    const engine::SceneObject* field = e().input().textField();
    ASSERT_NE(field, nullptr) << "the open panel names no field";
    EXPECT_EQ(field->name(), "LookCodeEntry");
    tap("LookCodeClose");
    t->frames(2);
    EXPECT_EQ(e().input().textField(), nullptr);
    EXPECT_FALSE(e().input().textAsked());
}

}  // namespace
