// The cross-promotion panel: which entry it shows, where its button leads,
// and how it shuffles.
#include <set>

#include <gtest/gtest.h>

#include "ads/cross_promotion_ad_handler.h"
#include "engine/engine.h"
#include "support/test_engine.h"

using namespace VelmoraStudio;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

// Each test builds a small scene as JSON text, loads it in a fresh engine and reads the panel back
// through its named text and button. The fixture's load writes the scene, starts the engine on
// that directory and runs one frame before a test looks. The settings text is pasted after the
// handler's last property, so it must begin with a comma.
std::string panelScene(const std::string& handlerSettings) {
    return R"({ "objects": [
      { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "PromoName", "components": [ { "type": "Text" } ] },
        { "name": "PromoIcon", "components": [ { "type": "Image" } ] },
        { "name": "PromoButton", "components": [ { "type": "Image" }, { "type": "Button" } ] } ] },
      { "name": "Promo", "components": [ { "type": "CrossPrromotionAdHandler",
          "ads": [ { "appName": "Cake Maker", "url": "https://example.invalid/cake" },
                   { "appName": "Nail Salon", "url": "https://example.invalid/nails" },
                   { "appName": "Pet Spa", "url": "https://example.invalid/pets" } ],
          "appNameText": "PromoName", "iconHolder": "PromoIcon", "urlOpenerBtn": "PromoButton")" +
           handlerSettings + R"( } ] } ] })";
}

struct CrossPromotionTest : ::testing::Test {
    void load(const std::string& settings) {
        testing_support::writeScene(dir, "Promo", panelScene(settings));
        t = std::make_unique<TestEngine>(dir.path());
        // A failed ASSERT leaves only load, not the test that called it.
        ASSERT_TRUE((*t)->scenes().loadNow("Promo"));
        t->frames(1);
    }
    std::string shownName() { return (*t)->require("PromoName").component<engine::Text>().text; }
    engine::Button& button() { return (*t)->require("PromoButton").component<engine::Button>(); }
    TempDir dir;
    // Declared after dir, so the engine is destroyed before the directory it was given.
    std::unique_ptr<TestEngine> t;
};

TEST_F(CrossPromotionTest, AFixedEntryShowsAndItsButtonOpensItsLink) {
    // With random choice and shuffling off, the index alone decides. It counts from zero, so 1 is
    // Nail Salon.
    load(R"(, "randomShow": false, "shuffleAds": false, "adIndexToShow": 1)");
    EXPECT_EQ(shownName(), "Nail Salon");
    button().onClick.invoke();
    EXPECT_EQ((*t)->app().openedUrls(), std::vector<std::string>{"https://example.invalid/nails"});
}

TEST_F(CrossPromotionTest, ShufflingKeepsOneLinkForTheEntryOnShow) {
    load(R"(, "shuffleIntervalInSec": 0.5)");
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        seen.insert(shownName());
        // Checked at every step, because a change of entry that left the old listener in place
        // would make one tap open several links.
        ASSERT_EQ(button().onClick.listenerCount(), 1u);
        t->run(0.5);
    }
    EXPECT_EQ(seen.size(), 3u);
    const auto name = shownName();
    button().onClick.invoke();
    // The entry on show is not known in advance, so the expected link is worked out from the name:
    // "Pet Spa" gives "pets".
    const std::string expected = name == "Cake Maker" ? "cake" : name == "Nail Salon" ? "nails" : "pets";
    EXPECT_EQ((*t)->app().openedUrls().back(), "https://example.invalid/" + expected);
}

TEST_F(CrossPromotionTest, AnIndexOutsideTheListShowsNothing) {
    testing_support::LogCapture log;
    // Three entries have the indices 0 to 2, so 3 is the first one outside.
    load(R"(, "randomShow": false, "shuffleAds": false, "adIndexToShow": 3)");
    EXPECT_EQ(shownName(), "");
    EXPECT_EQ(button().onClick.listenerCount(), 0u);
    EXPECT_TRUE(log.contains("CrossPrromotionAdHandler: ad index 3 is outside the 3 ads"));
}

TEST_F(CrossPromotionTest, AnEntryWithAnUnknownKeyRefusesTheScene) {
    // The entry says "link" where the handler's key is "url", and the message must name the
    // entry's index and the key.
    testing_support::writeScene(dir, "Promo", R"({ "objects": [ { "name": "Promo", "components": [
        { "type": "CrossPrromotionAdHandler", "ads": [ { "appName": "A", "link": "https://x" } ] } ] } ] })");
    t = std::make_unique<TestEngine>(dir.path());
    testing_support::LogCapture log;
    EXPECT_FALSE((*t)->scenes().loadNow("Promo"));
    EXPECT_TRUE(log.contains("ads[0].link: unknown key"));
}

}  // namespace
