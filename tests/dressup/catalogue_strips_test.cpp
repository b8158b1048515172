// The studio's strips as the wardrobe catalogue makes them: every item with
// its badge and price, the lock arrays, and a price changed in the catalogue
// followed by the badge, the offer and the debit.
#include "studio_fixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/widgets.h"
#include "state/wardrobe_catalogue.h"
#include "support/temp_dir.h"

#include "support/lookups.h"

using namespace engine;
using namespace studio_test;

namespace {

struct CatalogueStrips : Studio {
    testing_support::TempDir dir;

    // The studio on a copy of the game's assets whose catalogue `change` edits.
    void useCatalogue(const std::function<void(nlohmann::json&)>& change) {
        const auto assets = dir / "assets";
        std::filesystem::copy(testing_support::sourceAssets(), assets, std::filesystem::copy_options::recursive);
        const auto file = assets / "config/wardrobe.json";
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
        change(doc);
        std::ofstream(file) << doc.dump(2);
        t = std::make_unique<testing_support::TestEngine>(assets);
        e().prefs().setString("SoundState", "on");
    }
    std::string text(const std::string& name) { return object(name).component<Text>().text; }
};

TEST_F(CatalogueStrips, APriceChangedInTheCatalogueIsWhatTheBadgeTheOfferAndTheDebitSay) {
    useCatalogue([](nlohmann::json& d) { d["themes"][0]["locks"]["coins"]["7"] = 137; });
    openStudio("Wedding");
    SceneObject& badge = testing_support::anyObject(e(), "WeddingDress_7").child(1);
    EXPECT_EQ(badge.name(), "WeddingDress_7_Coin");
    EXPECT_EQ(badge.child(0).component<Text>().text, "137");

    e().prefs().setInt("CoinsTotal", 200);
    tapInStrip("WeddingDress_7");
    t->run(0.7);
    ASSERT_TRUE(studio().PurchaseItemPanel->activeSelf());
    EXPECT_EQ(text("BuyPrice"), "137");
    EXPECT_EQ(studio().PurchaseItemPanel->child(1).component<Text>().text, "This item costs 137 coins.");
    tap("BuyBtn");
    EXPECT_EQ(e().prefs().getInt("CoinsTotal"), 63);
    EXPECT_EQ(e().prefs().getInt("WeddingDress_7_buy"), 1);
    EXPECT_EQ(object("CoinsBar").child(1).component<Text>().text, "63");
}

// Each strip holds items 1 to count after its clear button; the badge at
// child 1 is named after its button and carries the catalogue's price; the
// controller's lock array lists the strip's sold and video items.
TEST_F(CatalogueStrips, EveryStripIsTheCataloguesWardrobe) {
    openStudio("Prom");
    const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(e());
    ASSERT_NE(catalogue.theme("Wedding"), nullptr);
    ASSERT_NE(catalogue.theme("Halloween"), nullptr);
    ASSERT_NE(catalogue.wardrobe("Bag"), nullptr);
    std::vector<std::pair<const Wardrobe*, const DressUp_Script::Objects*>> wardrobes{
        {&catalogue.theme("Wedding")->dresses, &studio().WeddingDress_Panel1},
        {&catalogue.theme("Halloween")->dresses, &studio().halloween_Panel1},
    };
    for (const Wardrobe& w : catalogue.categories()) wardrobes.push_back({&w, nullptr});
    wardrobes.push_back({catalogue.wardrobe("Bag"), &studio().Bags_Panel1});
    for (const auto& [w, lockArray] : wardrobes) {
        SCOPED_TRACE(w->prefix);
        SceneObject* content = e().findAny(w->strip + "_Content");
        ASSERT_TRUE(content);
        ASSERT_EQ(content->childCount(), static_cast<size_t>(w->count) + 1);
        EXPECT_EQ(content->child(0).name(), w->prefix + "_Clear");
        std::vector<std::string> lockable;
        for (int n = 1; n <= w->count; ++n) {
            const SceneObject& button = content->child(static_cast<size_t>(n));
            ASSERT_EQ(button.name(), w->buttonName(n));
            const SceneObject* badge = button.childOrNull(1);
            const LockedItem* lock = w->lockOf(std::to_string(n));
            const bool video = w->isVideoItem(std::to_string(n));
            if (lock || video) lockable.push_back(button.name());
            if (!lock && !video) {
                EXPECT_FALSE(badge) << button.name();
                continue;
            }
            ASSERT_TRUE(badge) << button.name();
            if (video) {
                EXPECT_EQ(badge->name(), button.name() + "_Video");
                continue;
            }
            const bool coins = lock->price.currency == Currency::Coins;
            EXPECT_EQ(badge->name(), button.name() + (coins ? "_Coin" : "_Diamond"));
            EXPECT_EQ(badge->child(0).component<Text>().text, std::to_string(lock->price.amount));
        }
        if (!lockArray) continue;
        std::vector<std::string> held;
        for (const auto& o : *lockArray) held.push_back(o ? o->name() : "(none)");
        EXPECT_EQ(held, lockable);
    }
}

}  // namespace
