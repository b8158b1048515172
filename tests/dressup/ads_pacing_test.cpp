// The tap-count advertisement waits for an open purchase offer or store:
// its "Ad starting in 3" never comes up over them, and comes once they close.
#include <gtest/gtest.h>

#include <functional>

#include "ads/ad_layer.h"
#include "studio_fixture.h"

using namespace studio_test;

namespace {

struct TapCountAd : Studio {
    bool countingDown() { return studio().adLoading->activeSelf(); }
    // Counted taps on the category icons until `left` are left to the limit.
    void countUntilShort(int left) {
        for (int i = 0; studio().countForAds < studio().maxOfCount - left; ++i)
            tap(i % 2 ? "Shoes_Panel_Button" : "Bag_Panel_Button");
        t->run(0.5);
        ASSERT_FALSE(countingDown());
    }
};

TEST_F(TapCountAd, WaitsUntilTheOfferOrTheStoreHasClosed) {
    struct Case {
        const char* name;
        std::function<void(TapCountAd&)> openAndReachTheLimit;
        const char* close;
    };
    const Case cases[] = {
        {"a locked dress tried on as the last counted tap",
         [](TapCountAd& f) {
             f.countUntilShort(2);
             f.tap("Dress_Panel_Button");
             f.t->run(2);  // the strip comes in and its hint has run
             ASSERT_EQ(f.studio().countForAds, f.studio().maxOfCount - 1);
             f.tapInStrip("WeddingDress_1");
             ASSERT_TRUE(f.studio().PurchaseItemPanel->activeSelf());
         },
         "CrossBtn"},
        {"the store opened, the limit reached meanwhile",
         [](TapCountAd& f) {
             f.countUntilShort(1);
             f.tap("StoreOpenBtn");
             f.t->run(0.4);
             ASSERT_TRUE(f.studio().LoadingObj->activeSelf()) << "the store is on its way";
             f.studio().countForAds = f.studio().maxOfCount;  // as a counted tap would
             f.t->run(6);
             ASSERT_TRUE(f.studio().Store_Panel->activeSelf());
         },
         "StoreBack_Btn"},
    };
    for (const Case& c : cases) {
        SetUp();
        openStudio("Wedding");
        VelmoraStudio::ensureAdLayer(e());
        t->run(3);  // the interstitials load
        c.openAndReachTheLimit(*this);
        ASSERT_GE(studio().countForAds, studio().maxOfCount) << c.name;
        for (int i = 0; i < 180; ++i) {
            t->frames(1);
            ASSERT_FALSE(countingDown()) << c.name << ": the countdown came over the open panel";
        }
        tap(c.close);
        t->frames(2);
        EXPECT_TRUE(countingDown()) << c.name << ": the countdown once the panel closed";
    }
}

}  // namespace
