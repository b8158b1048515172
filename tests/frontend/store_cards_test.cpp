// A pack's card says what the pack pays: its title, its amounts, FREE, and the
// corner badge of the three offers, as labels on the store panel of every
// screen (so they follow the text size), made from the same economy entry
// that the tap credits.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "frontend_fixture.h"

using namespace engine;
using namespace frontend_testing;

namespace {

struct CardCase {
    const char* pack;
    const char* title;
    const char* amount;
    const char* badge;  // empty: the card has none
};

// The store's cards as players read them.
const CardCase kCards[] = {
    {"Coins_10000", "COINS", "10000", ""},
    {"Coins_20000", "COINS", "20000", ""},
    {"Coins_30000", "COINS", "30000", ""},
    {"Coins_40000", "COINS", "40000", ""},
    {"Coins_55000", "COINS", "55000", ""},
    {"Coins_70000", "COINS", "70000", ""},
    {"Diamonds_50", "GEMS", "50", ""},
    {"Diamonds_70", "GEMS", "70", ""},
    {"Diamonds_100", "GEMS", "100", ""},
    {"Diamonds_140", "GEMS", "140", ""},
    {"Diamonds_200", "GEMS", "200", ""},
    {"Diamonds_350", "GEMS", "350", ""},
    {"Stealdeal", "STEAL DEAL", "3500 + 100", "HOT"},
    {"BestValue", "BEST VALUE", "4300 + 120", "BEST"},
    {"MostPopular", "POPULAR", "10000 + 400", "TOP"},
};

struct StoreCards : FrontendFixture, ::testing::Test {
    std::string text(const std::string& name) {
        SceneObject* o = e().find(name);
        return o ? o->component<Text>().text : "(none)";
    }
};

TEST_F(StoreCards, EachCardSaysWhatItsPackPays) {
    open("PlayerSelection", 4);
    tap("Store_Btn");
    run(1);
    for (const CardCase& c : kCards) {
        SCOPED_TRACE(c.pack);
        const std::string pack = c.pack;
        EXPECT_EQ(text(pack + "_Title"), c.title);
        EXPECT_EQ(text(pack + "_Amount"), c.amount);
        EXPECT_EQ(text(pack + "_Free"), "FREE");
        EXPECT_EQ(text(pack + "_Badge"), *c.badge ? c.badge : "(none)");
    }
}

}  // namespace
