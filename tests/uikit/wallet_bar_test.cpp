// A wallet bar's label follows the stored total: at start and after every
// change, whoever makes it, and stops following when the bar goes.
#include "uikit/wallet_bar.h"

#include <gtest/gtest.h>

#include "engine/graphics.h"
#include "state/wallet.h"
#include "support/test_engine.h"

namespace {

using namespace engine;

Text& barWithLabel(Engine& e, const char* name, Currency currency) {
    SceneObject& bar = e.createObject(name);
    e.createObject("Icon", &bar);
    Text& label = e.createObject("Label", &bar).addComponent<Text>();
    label.text = "label text is never read";
    bar.addComponent<WalletBar>().currency = currency;
    return label;
}

TEST(WalletBar, TheLabelAtChildOneShowsTheStoredTotalAndFollowsEveryChange) {
    testing_support::TestEngine t;
    t->prefs().setInt("CoinsTotal", 120);
    Text& coins = barWithLabel(*t, "CoinsBar", Currency::Coins);
    Text& diamonds = barWithLabel(*t, "DiamondBar", Currency::Diamonds);
    t.frames(1);
    EXPECT_EQ(coins.text, "120");
    EXPECT_EQ(diamonds.text, "0");

    Wallet wallet(t->prefs());
    ASSERT_TRUE(wallet.buyItem("Bag_3", {Currency::Coins, 100}));
    EXPECT_EQ(coins.text, "20") << "at once, within the purchase";
    wallet.payRewardOnce("Paid", 5, 7);
    EXPECT_EQ(coins.text, "25");
    EXPECT_EQ(diamonds.text, "7");
    t->prefs().setInt("DiamondsTotal", 3);
    EXPECT_EQ(diamonds.text, "3");
}

TEST(WalletBar, ABarThatIsGoneNoLongerListens) {
    testing_support::TestEngine t;
    barWithLabel(*t, "CoinsBar", Currency::Coins);
    t.frames(1);
    t->destroy(*t->find("CoinsBar"));
    t.frames(1);
    Wallet(t->prefs()).credit(Currency::Coins, 5);  // would touch a freed label if it still listened
    EXPECT_EQ(t->prefs().getInt("CoinsTotal"), 5);
}

}  // namespace
