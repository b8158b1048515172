// Locked items: buying one, taking an unbought try-on off when the player
// moves on, rewarded-video unlocks, the tap-count advertisement, the
// dimmed-preview marker, and where the offer and strips sit on screen.
#include "wardrobe_cases.h"

#include "ads/ad_layer.h"
#include "ads/networks/ad_sdk_hub.h"
#include "ads/velmora_ads.h"
#include "engine/audio.h"
#include "engine/layout_math.h"
#include "engine/tappables.h"
#include "engine/widgets.h"
#include "state/stored_keys.h"
#include "support/log_capture.h"
#include "support/lookups.h"

#include <set>
#include <stdexcept>

using namespace engine;
using namespace studio_test;
using wardrobe_test::button;
using wardrobe_test::Category;
using wardrobe_test::kCategories;

namespace {

using G = GameManager;

// One item of a wardrobe, with the strip it is found on.
struct Item {
    const char* icon;  // nullptr: the theme's dresses, open at the start
    bool makeup;
    std::string button;
    const char* sprite;
    std::string GameManager::*record;
};

// Carries the category's record field along as a member pointer, so loops over categories can read
// the right field through record().*.
Item lockedItemOf(const Category& c) { return {c.icon, c.makeup, button(c, c.lockedNumber), c.lockedSprite, c.record}; }

struct Locks : wardrobe_test::WardrobeStudio {
    void openItem(const Item& item) {
        openStudio("Wedding");
        // A null icon means the item is a dress, whose strip is already open when the studio
        // starts.
        if (item.icon) openCategory(item.icon, item.makeup);
    }
    // An item button's badge is its second child, and the price label is the badge's first child;
    // the helpers below rely on that order.
    SceneObject& badge(const std::string& itemButton) { return object(itemButton).child(1); }
    int badgePrice(const std::string& itemButton) {
        // A label that is not a number makes stoi throw, so the test fails instead of carrying on
        // with a wrong price.
        return std::stoi(badge(itemButton).child(0).component<Text>().text);
    }
    bool badgeInCoins(const std::string& itemButton) {
        return testing_support::spriteName(badge(itemButton).component<Image>().sprite) == "Coin";
    }
    const char* totalKey(bool coins) { return coins ? "CoinsTotal" : "DiamondsTotal"; }
    // Reads what the player sees in the bar, as distinct from the stored total under totalKey.
    std::string barLabel(bool coins) {
        return object(coins ? "CoinsBar" : "DiamondBar").child(1).component<Text>().text;
    }
    bool offerOpen() { return studio().PurchaseItemPanel->activeSelf(); }
};

// The rows mix both currencies and both modes. The lipstick row matters because its button,
// "Lipstick_4", and its recorded sprite, "Lip_4", do not share a name.
const Item kSold[] = {
    {nullptr, false, "WeddingDress_1", "Wedding_Dress_1", &G::Dress_Save},
    {nullptr, false, "WeddingDress_4", "Wedding_Dress_4", &G::Dress_Save},
    {"Hair_Panel_Button", true, "Hair_6", "Hair_6", &G::Hair_Save},
    {"Shoes_Panel_Button", false, "Shoes_1", "Shoes_1", &G::Shoes_Save},
    {"Lipstick_Panel_Button", true, "Lipstick_4", "Lip_4", &G::Lipstick_Save},
};

TEST_F(Locks, BuyingWithExactlyThePriceLeavesNothingAndRecordsTheItem) {
    for (const Item& item : kSold) {
        SetUp();
        openItem(item);
        // Currency and price are read up front, because the badge that shows them is hidden once
        // the item is bought.
        const bool coins = badgeInCoins(item.button);
        const int price = badgePrice(item.button);
        // The exact price is the lower limit of what must be accepted; one less is refused in a
        // later test.
        e().prefs().setInt(totalKey(coins), price);
        tapInStrip(item.button);
        t->run(0.7);  // the offer pops up
        ASSERT_TRUE(offerOpen()) << item.button;
        EXPECT_EQ(object("BuyPrice").component<Text>().text, std::to_string(price)) << item.button;
        EXPECT_EQ(object(coins ? "BuyCoinIcon" : "BuyDiamondIcon").activeSelf(), true) << item.button;
        tap("BuyBtn");
        EXPECT_EQ(e().prefs().getInt(totalKey(coins)), 0) << item.button;
        EXPECT_EQ(barLabel(coins), "0") << item.button;
        EXPECT_EQ(e().prefs().getInt(StoredKeys::buyKey(item.button)), 1) << item.button;
        EXPECT_EQ(record().*item.record, item.sprite) << item.button;
        EXPECT_FALSE(badge(item.button).activeSelf()) << item.button;
        EXPECT_FALSE(offerOpen()) << item.button;
        t->run(0.2);
        EXPECT_EQ(previewAlpha(), 1.0f) << item.button;
    }
}

// The shipped prices, written out: what the badge and the offer say, and
// what BUY takes from a wallet that holds both currencies.
TEST_F(Locks, EachOfferNamesItsOwnCurrencyAndPriceAndBuyTakesExactlyThat) {
    struct Offer {
        Item item;
        bool inCoins;
        int price;
    };
    const Offer offers[] = {
        {kSold[0], true, 500}, {kSold[1], false, 20}, {kSold[2], false, 20},
        {kSold[3], true, 500}, {kSold[4], false, 10},
    };
    // Both totals exceed the dearest offer and differ from each other, so a charge to the wrong
    // currency shows. A 500-coin dress leaves 99500 coins and 1000 gems; a 20-gem hair leaves
    // 100000 and 980.
    constexpr int kCoins = 100000, kDiamonds = 1000;
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.item.button);
        SetUp();
        openItem(offer.item);
        e().prefs().setInt("CoinsTotal", kCoins);
        e().prefs().setInt("DiamondsTotal", kDiamonds);
        EXPECT_EQ(badgeInCoins(offer.item.button), offer.inCoins);
        EXPECT_EQ(badgePrice(offer.item.button), offer.price);
        tapInStrip(offer.item.button);
        t->run(0.7);
        ASSERT_TRUE(offerOpen());
        EXPECT_EQ(object("BuyPrice").component<Text>().text, std::to_string(offer.price));
        EXPECT_EQ(studio().PurchaseItemPanel->child(1).component<Text>().text,
                  "This item costs " + std::to_string(offer.price) + (offer.inCoins ? " coins." : " gems."));
        EXPECT_TRUE(object(offer.inCoins ? "BuyCoinIcon" : "BuyDiamondIcon").activeSelf());
        // The other currency's icon must exist and be switched off, so a scene that lacks the icon
        // altogether fails as well.
        const SceneObject* otherIcon = e().findAny(offer.inCoins ? "BuyDiamondIcon" : "BuyCoinIcon");
        EXPECT_TRUE(otherIcon && !otherIcon->activeSelf());
        tap("BuyBtn");
        EXPECT_EQ(e().prefs().getInt("CoinsTotal"), kCoins - (offer.inCoins ? offer.price : 0));
        EXPECT_EQ(e().prefs().getInt("DiamondsTotal"), kDiamonds - (offer.inCoins ? 0 : offer.price));
    }
}

// Only a bought flag of exactly 1 releases an item: any other number (a
// damaged store) leaves the badge, the lock and the offer.
TEST_F(Locks, ADamagedBoughtFlagLeavesTheItemLocked) {
    for (const Item& item : kSold)
        for (int damaged : {2, -1, 7}) {
            SCOPED_TRACE(item.button + " holding " + std::to_string(damaged));
            SetUp();
            // Stored before the studio opens, so the badge is set up with the damaged number
            // already in place.
            e().prefs().setInt(item.button + "_buy", damaged);
            openItem(item);
            EXPECT_TRUE(badge(item.button).activeSelf());
            tapInStrip(item.button);
            t->run(0.7);
            EXPECT_TRUE(offerOpen());
            EXPECT_EQ(record().*item.record, "") << "worn as if bought";
        }
}

// Too little money charges nothing; the offer says so for a moment with its
// sound, then the store opens, and the offer waits behind it until it closes.
TEST_F(Locks, TooLittleMoneyChargesNothingSaysSoAndOpensTheStoreBeforeTheOffer) {
    for (const Item& item : kSold) {
        SetUp();
        openItem(item);
        const bool coins = badgeInCoins(item.button);
        // One below the price is the closest refusal: with a 500-coin item the wallet holds 499.
        e().prefs().setInt(totalKey(coins), badgePrice(item.button) - 1);
        tapInStrip(item.button);
        t->run(0.7);
        // Keeps the offer's own sentence, so it can be compared after the refusal message has come
        // and gone.
        const std::string costs = object("PurchaseMessage").component<Text>().text;
        tap("BuyBtn");
        EXPECT_TRUE(object("BuySound").component<AudioSource>().isPlaying()) << item.button;
        EXPECT_EQ(object("PurchaseMessage").component<Text>().text, coins ? "Not enough coins" : "Not enough gems")
            << item.button;
        tap("BuyBtn");  // a second try in that moment changes nothing more
        EXPECT_EQ(e().prefs().getInt(totalKey(coins)), badgePrice(item.button) - 1) << item.button;
        EXPECT_EQ(e().prefs().getInt(StoredKeys::buyKey(item.button)), 0) << item.button;
        EXPECT_EQ(record().*item.record, "") << item.button;
        EXPECT_TRUE(offerOpen()) << item.button;
        EXPECT_TRUE(badge(item.button).activeSelf()) << item.button;

        // By 1.5 s the message has returned to the price sentence and the loading screen is up;
        // the longer run after it lets the store replace that screen.
        t->run(1.5);
        EXPECT_EQ(object("PurchaseMessage").component<Text>().text, costs) << item.button;
        EXPECT_TRUE(studio().LoadingObj->activeSelf()) << item.button << ": the store is on its way";
        t->run(5);
        EXPECT_TRUE(studio().Store_Panel->activeSelf()) << item.button;
        EXPECT_FALSE(offerOpen()) << item.button << ": not drawn over the store";
        tap("StoreBack_Btn");
        EXPECT_TRUE(offerOpen()) << item.button << ": back once the store is closed";
        // Checked again after the visit to the store, so a late charge anywhere on that path would
        // be caught.
        EXPECT_EQ(e().prefs().getInt(totalKey(coins)), badgePrice(item.button) - 1) << item.button;
    }
}

TEST_F(Locks, TheBalanceIsTheStoredTotalWhateverTheBarShows) {
    openItem(kSold[0]);
    const int price = badgePrice("WeddingDress_1");
    // The stored total is one short while the label claims far more, so a purchase here would mean
    // that the label had been read.
    e().prefs().setInt("CoinsTotal", price - 1);
    object("CoinsBar").child(1).component<Text>().text = "999999";
    tapInStrip("WeddingDress_1");
    t->run(0.7);
    tap("BuyBtn");
    EXPECT_EQ(e().prefs().getInt("WeddingDress_1_buy"), 0) << "a stale label buys nothing";

    // The offer is still open from the refused try. With the stored total raised to price + 5, the
    // next tap pays and leaves 5, whatever text the label holds.
    e().prefs().setInt("CoinsTotal", price + 5);
    object("CoinsBar").child(1).component<Text>().text = "not a number";
    tap("BuyBtn");
    EXPECT_EQ(e().prefs().getInt("WeddingDress_1_buy"), 1);
    EXPECT_EQ(e().prefs().getInt("CoinsTotal"), 5);
    EXPECT_EQ(barLabel(true), "5");
}

// The open offer owns the input, for a finger and the keyboard alike: the
// studio's own buttons around it (category icons, background, skin tone,
// preview, mode switch, store, settings) take no tap and no focus until it
// closes; its own buttons and the strip of the item it offers still do.
TEST_F(Locks, TheOpenOfferOwnsTheScreenButItsStrip) {
    openStudio("Wedding");
    const char* around[] = {"Dress_Panel_Button", "BGBtn",        "SkinBGBtn", "PreviewBtn",
                            "MakeUpIcon_Btn",     "StoreOpenBtn", "SettingMov"};
    auto reachable = [this](const std::string& name) {
        // tapPointOf yields a point where a tap would reach the button, or nothing when there is
        // none, as when something covers it.
        return tapPointOf(e(), object(name).component<Button>()).has_value();
    };
    // Checked before the offer opens, so a button out of reach later is blocked by the offer and
    // not by the scene.
    for (const char* name : around) ASSERT_TRUE(reachable(name)) << name << " before the offer";
    tapInStrip("WeddingDress_7");
    t->run(0.7);
    ASSERT_TRUE(offerOpen());
    std::set<std::string> focusable;
    for (const Tappable& item : tappablesNow(e(), true)) focusable.insert(item.button->object().name());
    for (const char* name : around) {
        EXPECT_FALSE(reachable(name)) << name << " takes taps behind the open offer";
        EXPECT_FALSE(focusable.count(name)) << name << " takes the focus behind the open offer";
    }
    for (const char* name : {"BuyBtn", "CrossBtn", "WeddingDress_3"})
        EXPECT_TRUE(focusable.count(name)) << name << " cannot be reached with the offer open";
    // A press on the background button where the panel's art does not reach
    // lands on nothing, and the character behind is out of reach too.
    const Vec2 bg = *screenCentre(e(), object("BGBtn"));
    // Nothing at all may be hit at the background button, whereas over the character the next
    // check rules out a button alone.
    EXPECT_EQ(e().input().hitTest(bg).target, nullptr);
    EXPECT_EQ(e().input().hitTest(e().screen().canvasToScreen({0, 200})).button, nullptr);
    e().input().pointerDown(bg);
    t->frames(1);
    e().input().pointerUp(bg);
    // A full second passes after the press, so a delayed reaction of the background button would
    // also show in the two checks below.
    t->run(1);
    EXPECT_TRUE(offerOpen());
    EXPECT_EQ(previewAlpha(), 0.5f);
    tap("CrossBtn");
    t->run(0.7);
    for (const char* name : around) EXPECT_TRUE(reachable(name)) << name << " after the offer closed";
}

TEST_F(Locks, OnlyTheOffersItemCanBeBoughtAndOnlyOnce) {
    openItem(kSold[0]);
    e().prefs().setInt("CoinsTotal", 100000);
    tapInStrip("WeddingDress_7");
    // The free dress is tapped before the locked one's offer has had time to pop up, so the 0.7 s
    // below also proves that the pending offer is dropped.
    tapInStrip("WeddingDress_3");
    t->run(0.7);
    EXPECT_FALSE(offerOpen()) << "the free item ended the try-on";
    studio().buy_item();  // as if the offer's BUY were reached all the same
    EXPECT_EQ(e().prefs().getInt("CoinsTotal"), 100000) << "a free item costs nothing";
    EXPECT_EQ(e().prefs().getInt("WeddingDress_3_buy"), 0);
    EXPECT_EQ(record().Dress_Save, "Wedding_Dress_3");

    tapInStrip("WeddingDress_7");
    t->run(0.7);
    tap("BuyBtn");
    const int afterOne = e().prefs().getInt("CoinsTotal");
    // Shows that the first purchase did cost coins; otherwise the equal totals below would also
    // hold if nothing had ever been charged.
    EXPECT_LT(afterOne, 100000);
    studio().buy_item();
    EXPECT_EQ(e().prefs().getInt("CoinsTotal"), afterOne) << "never paid twice";
}

// How the player leaves a strip: another category icon, or the mode switch.
enum class Leave { ByIcon, ByModeSwitch };

// Picks a button that leads away from the item's strip. The mode switch goes to the opposite mode;
// the icon route stays in the same mode and depends on the item.
void leave(Locks& s, const Item& item, Leave how) {
    if (how == Leave::ByModeSwitch) {
        s.tap(item.makeup ? "DressUpIcon_Btn" : "MakeUpIcon_Btn");
        return;
    }
    // Dress-up items leave through the dress icon. For a dress this is its own category's icon,
    // and the tests expect that tap to end the try-on too.
    if (!item.makeup) {
        s.tap("Dress_Panel_Button");
        return;
    }
    // Hair would only reopen its own strip through the hair icon, so it leaves for lipstick and
    // the other make-up items leave for hair. rfind with position 0 tests whether the name starts
    // with "Hair".
    const bool hair = item.button.rfind("Hair", 0) == 0;
    s.tapInStrip(hair ? "Lipstick_Panel_Button" : "Hair_Panel_Button");
}

TEST_F(Locks, LeavingAStripTakesAnUnboughtTryOnOffForEveryCategory) {
    for (Leave how : {Leave::ByIcon, Leave::ByModeSwitch}) {
        for (const Category& c : kCategories) {
            const Item item = lockedItemOf(c);
            SetUp();
            openItem(item);
            tapInStrip(item.button);
            t->run(0.5);
            // The open offer owns the screen: it is closed first, the try-on stays on.
            tap("CrossBtn");
            // The closing panel still blocks the category icons for a moment, so the test waits
            // before it leaves the strip.
            t->run(0.7);
            leave(*this, item, how);
            t->run(0.2);
            const std::string where = item.button + (how == Leave::ByIcon ? " by icon" : " by mode");
            EXPECT_EQ(record().*c.record, "") << where;
            EXPECT_FALSE(offerOpen()) << where;
            EXPECT_EQ(previewAlpha(), 1.0f) << where;
            // What "taken off" looks like depends on the category: a default sprite comes back, a
            // named renderer is hidden, or, for dress-up items without a default sprite, the
            // placed item's own renderer is switched off.
            if (c.clearSprite) {
                EXPECT_EQ(wornSprite(c), c.clearSprite) << where;
            }
            if (c.clearHides) {
                EXPECT_FALSE(renderer(c.clearHides).enabled()) << where;
            }
            if (!c.makeup && !c.clearSprite) {
                EXPECT_FALSE(worn(c).enabled()) << where << ": the placed item";
            }
        }
    }
}

TEST_F(Locks, LeavingTakesALockedDressOffAndHalloweenFiveItsWingsToo) {
    for (Leave how : {Leave::ByIcon, Leave::ByModeSwitch}) {
        for (const char* theme : {"Wedding", "Halloween"}) {
            SetUp();
            openStudio(theme);
            // Builds "WeddingDress_7" or "HalloweenDress_5". Wrapping the literal in std::string
            // compares the text; two plain char pointers would compare addresses.
            const std::string dress = std::string(theme) + (theme == std::string("Wedding") ? "Dress_7" : "Dress_5");
            tapInStrip(dress);
            t->run(0.5);
            tap("CrossBtn");  // the open offer owns the screen; the try-on stays on
            t->run(0.7);
            // leave() reads just the mode flag and the button name, so the sprite can stay empty.
            leave(*this, {nullptr, false, dress, "", &G::Dress_Save}, how);
            t->run(0.2);
            EXPECT_EQ(record().Dress_Save, "") << dress;
            SceneObject& container = object("Dress_Container");
            EXPECT_EQ(testing_support::spriteName(
                          container.child(container.childCount() - 1).component<SpriteRenderer>().sprite),
                      "DressDefault")
                << dress;
            // Run for both themes: Halloween has to remove wings it showed, while for Wedding they
            // must simply not appear.
            EXPECT_FALSE(renderer("Wings_Halloween").enabled()) << dress;
            EXPECT_EQ(record().Dress_Wing, "") << dress;
        }
    }
}

TEST_F(Locks, LeavingKeepsAFreeOrBoughtItemOn) {
    for (const Category& c : kCategories) {
        for (bool bought : {false, true}) {
            SetUp();
            const Item locked = lockedItemOf(c);
            openItem(locked);
            // Written after the strip has opened, so the purchase has to be noticed at or after
            // the tap and not just when the studio loads.
            if (bought) e().prefs().setInt(StoredKeys::buyKey(locked.button), 1);
            // The unbought pass uses the category's free item and the bought pass its locked one,
            // so both ways of owning an item are covered.
            const std::string item = bought ? locked.button : button(c, c.freeNumber);
            const std::string sprite = bought ? c.lockedSprite : c.freeSprite;
            tapInStrip(item);
            t->run(0.5);
            leave(*this, locked, Leave::ByIcon);
            t->run(0.2);
            EXPECT_EQ(record().*c.record, sprite) << item;
            EXPECT_EQ(wornSprite(c), sprite) << item;
        }
    }
}

// A rewarded video of the stand-in networks, ready to show and ended by the test.
struct Rewarded : Locks {
    // Valid once the ad layer exists, so tests call readyVideos first.
    adsdk::AdSdkHub& hub() { return *VelmoraStudio::VelmoraAds::Instance(e())->hub(); }
    void readyVideos(double showFailureRate = 0) {
        VelmoraStudio::ensureAdLayer(e());
        adsdk::BehaviourProfile profile;
        // With a person as viewer the video stays up until the test calls choose, which lets a
        // test act while it is playing.
        profile.viewer = adsdk::ViewerAction::Person;
        // Both networks get the same rate, so with 1.0 the show fails whichever of them is asked.
        profile.admob.showFailureRate = profile.unity.showFailureRate = showFailureRate;
        hub().setProfile(profile);
        // Requested after the profile is set, so loading already runs under it; the 3 s that
        // follow give the networks time to have a video ready.
        VelmoraStudio::VelmoraAds::Instance(e())->LoadRewardedVideo();
        t->run(3);
    }
    void tapBadge(const std::string& item) {
        // The item is scrolled into view, and its badge, named after it with "_Video" added, comes
        // along.
        scrollIntoView(item);
        tap(item + "_Video");
    }
    // The studio's own button of a hair item, shown or not.
    SceneObject& hairItem(const std::string& item) {
        for (auto& held : studio().Hair_Panel1)
            if (held->name() == item) return *held;
        throw std::runtime_error(item + " is no lockable hair item");
    }
    bool tappable(const std::string& item) { return hairItem(item).component<Button>().tappable(); }
};

TEST_F(Rewarded, AVideoWatchedToTheEndUnlocksItsItemForGoodAndNothingElseDoes) {
    struct Ending {
        const char* name;
        bool showFails;
        adsdk::ViewerChoice choice;
        bool unlocks;
    };
    const Ending endings[] = {
        {"watched", false, adsdk::ViewerChoice::WatchToEnd, true},
        {"closed early", false, adsdk::ViewerChoice::CloseEarly, false},
        {"skipped", false, adsdk::ViewerChoice::Skip, false},
        {"failed to show", true, adsdk::ViewerChoice::WatchToEnd, false},
    };
    for (const Ending& ending : endings) {
        SetUp();
        openItem({"Hair_Panel_Button", true, "Hair_4", "Hair_4", &G::Hair_Save});
        readyVideos(ending.showFails ? 1.0 : 0.0);
        EXPECT_FALSE(tappable("Hair_4")) << "a video item cannot be chosen before its video";
        tapBadge("Hair_4");
        // In the failing case no video is on screen to end, so this choice must not unlock
        // anything.
        hub().choose(ending.choice);
        t->run(1);
        // A video unlock is stored under the item's bare name, "Hair_4", and not under the "_buy"
        // key used for purchases.
        EXPECT_EQ(e().prefs().getInt("Hair_4"), ending.unlocks ? 1 : 0) << ending.name;
        EXPECT_EQ(tappable("Hair_4"), ending.unlocks) << ending.name;
        EXPECT_EQ(hairItem("Hair_4").child(1).activeSelf(), !ending.unlocks) << ending.name;

        // The next visit of the studio shows the same.
        openStudio("Wedding");
        // The studio was reopened without a new set-up, so the lock state now has to come from
        // what was stored.
        EXPECT_EQ(tappable("Hair_4"), ending.unlocks) << ending.name;
        EXPECT_EQ(hairItem("Hair_4").child(1).activeSelf(), !ending.unlocks) << ending.name;
    }
}

// The item's picture starts the same video as its badge; a video watched to
// the end leaves the item worn and recorded, one closed early leaves nothing.
TEST_F(Rewarded, ThePictureOrTheBadgeStartsTheVideoAndAWatchedItemIsWorn) {
    struct Case {
        const char* tapped;
        adsdk::ViewerChoice choice;
        bool worn;
    };
    const Case cases[] = {{"Hair_4", adsdk::ViewerChoice::WatchToEnd, true},
                          {"Hair_4_Video", adsdk::ViewerChoice::WatchToEnd, true},
                          {"Hair_4", adsdk::ViewerChoice::CloseEarly, false}};
    for (const Case& c : cases) {
        SetUp();
        openItem({"Hair_Panel_Button", true, "Hair_4", "Hair_4", &G::Hair_Save});
        readyVideos();
        scrollIntoView("Hair_4");
        tap(c.tapped);
        // Confirms that the tap itself started the video, before the choice below ends it.
        ASSERT_TRUE(hub().fullScreen().has_value()) << c.tapped << ": the video is showing";
        hub().choose(c.choice);
        t->run(1);
        EXPECT_EQ(e().prefs().getInt("Hair_4"), c.worn ? 1 : 0) << c.tapped;
        EXPECT_EQ(record().Hair_Save, c.worn ? "Hair_4" : "") << c.tapped;
        SceneObject& placed = object("Hair_Container");
        // The count is tested first because an empty container has no last child; for the video
        // closed early, that is a valid outcome and means nothing is worn.
        const bool onHead = placed.childCount() > 0 &&
                            placed.child(placed.childCount() - 1).component<SpriteRenderer>().sprite->name == "Hair_4";
        EXPECT_EQ(onHead, c.worn) << c.tapped;
    }
}

TEST_F(Rewarded, ASecondBadgeTappedWhileAVideoPlaysDoesNotTakeItsReward) {
    openItem({"Hair_Panel_Button", true, "Hair_4", "Hair_4", &G::Hair_Save});
    readyVideos();
    tapBadge("Hair_4");
    ASSERT_TRUE(hub().fullScreen().has_value());
    // The video's overlay covers the studio; a second request can still
    // come, as from a badge's handler reached some other way.
    e().input().setLastTapped(&object("Hair_12_Video"));
    // The call takes no item: the last tapped button set above is what makes this a request for
    // Hair_12. The reward must still go to the item whose video is playing.
    studio().ShowRewardedVideo();
    hub().choose(adsdk::ViewerChoice::WatchToEnd);
    t->run(1);
    EXPECT_EQ(e().prefs().getInt("Hair_4"), 1);
    EXPECT_EQ(e().prefs().getInt("Hair_12"), 0);
    EXPECT_TRUE(tappable("Hair_4"));
    EXPECT_FALSE(tappable("Hair_12"));
}

// A request that comes while a video plays is turned away before it reaches
// any network: the video another network holds ready is not used up by a
// show that cannot happen, and serves the next badge at once.
TEST_F(Rewarded, ARequestWhileAVideoPlaysLeavesTheOtherNetworksVideoForTheNextBadge) {
    openItem({"Hair_Panel_Button", true, "Hair_4", "Hair_4", &G::Hair_Save});
    readyVideos();
    tapBadge("Hair_4");
    ASSERT_TRUE(hub().fullScreen().has_value());
    // Copied out now, because the full-screen entry is gone once the video has ended.
    const std::string firstNetwork = hub().fullScreen()->network;
    e().input().setLastTapped(&object("Hair_12_Video"));
    studio().ShowRewardedVideo();
    t->frames(2);
    hub().choose(adsdk::ViewerChoice::WatchToEnd);
    // Just two frames pass, not the 3 s given for loading, so the next badge has to be served from
    // a video that was already held.
    t->frames(2);
    ASSERT_FALSE(hub().fullScreen().has_value());
    EXPECT_EQ(e().prefs().getInt("Hair_4"), 1);

    tapBadge("Hair_12");
    ASSERT_TRUE(hub().fullScreen().has_value()) << "no video was left to serve";
    EXPECT_NE(hub().fullScreen()->network, firstNetwork) << "served by the network that held one ready";
    hub().choose(adsdk::ViewerChoice::WatchToEnd);
    t->run(1);
    EXPECT_EQ(e().prefs().getInt("Hair_12"), 1);
}

TEST_F(Locks, TheTapCountAdvertisementCountsDownShowsTheInterstitialAndStartsOver) {
    openStudio("Wedding");
    VelmoraStudio::ensureAdLayer(e());
    t->run(3);  // the interstitials load
    testing_support::LogCapture log;
    // The limit varies between 8 and 11, so the test reads the current one instead of assuming a
    // number.
    const int limit = studio().maxOfCount;
    ASSERT_GE(limit, 8);
    ASSERT_LE(limit, 11);
    for (int i = 0; studio().countForAds < limit; ++i) {
        ASSERT_FALSE(studio().adLoading->activeSelf()) << "not before the count is reached";
        // Alternates between bag (even i) and shoes (odd i), so each tap goes to a strip other
        // than the one just opened.
        tap(i % 2 ? "Shoes_Panel_Button" : "Bag_Panel_Button");
    }
    ASSERT_TRUE(studio().adLoading->activeSelf());
    EXPECT_TRUE(studio().checkerForAds);
    for (const char* digit : {"3", "2", "1", "0"}) {
        // The digit is read after 0.8, 1.6, 2.4 and 3.2 s, which must find 3, 2, 1 and 0 in turn;
        // a noticeably faster or slower countdown shows the wrong digit.
        t->run(0.8);
        EXPECT_EQ(studio().adText->text, digit);
    }
    EXPECT_FALSE(log.contains("at scene index 1"));
    // About 3.55 s after the countdown began the interstitial is due; 0.6 s later the overlay must
    // be gone and its text back at "3".
    t->run(0.35);
    EXPECT_TRUE(log.contains("Showing interstitial ad")) << "the interstitial of ad scene 1";
    EXPECT_TRUE(log.contains("at scene index 1"));
    t->run(0.6);
    EXPECT_FALSE(studio().adLoading->activeSelf());
    EXPECT_EQ(studio().adText->text, "3");
    EXPECT_EQ(studio().countForAds, 0);
    EXPECT_FALSE(studio().checkerForAds);
    // The limit for the next round may be a new number, so its range is checked and not its value.
    EXPECT_GE(studio().maxOfCount, 8);
    EXPECT_LE(studio().maxOfCount, 11);
}

// A free item recorded while the fade of a locked try-on is still running
// leaves the preview undimmed, in every category.
TEST_F(Locks, AFreeItemJustAfterALockedTryOnUndimsThePreview) {
    // The dress pair is written by hand because the categories do not include dresses; its sprite
    // stays empty as this test does not read it.
    std::vector<std::pair<Item, std::string>> pairs{
        {{nullptr, false, "WeddingDress_7", "", &G::Dress_Save}, "WeddingDress_5"}};
    for (const Category& c : kCategories) pairs.push_back({lockedItemOf(c), button(c, c.freeNumber)});
    for (const auto& [locked, free] : pairs) {
        SetUp();
        openItem(locked);
        tapInStrip(locked.button);
        // An alpha above 0.5 proves that the free item is tapped during the fade. Once the fade
        // had finished, the test would miss the case it is for.
        ASSERT_GT(previewAlpha(), 0.5f) << locked.button << ": the fade is still running";
        tapInStrip(free);
        ASSERT_NE(record().*locked.record, "") << free;
        // Long enough for the locked item's fade to have reached 0.5 if the free item had not
        // stopped it.
        t->run(0.3);
        EXPECT_EQ(previewAlpha(), 1.0f) << free;
        tap("PreviewBtn");
        t->run(1);
        // The preview button brings back the offer while the preview is dimmed and otherwise opens
        // preview mode, where the coin bar is hidden. The bar therefore tells which of the two
        // happened.
        EXPECT_FALSE(studio().CoinsBar->activeSelf()) << free << ": preview mode opens, not the offer";
    }
}

// A try-on ends with a free item of its strip or the strip's clear button,
// and its offer goes with it: not left open over the free item, nor brought
// back by the preview button, nor carried into preview mode.
TEST_F(Locks, AFreeItemOrClearOnTheSameStripClosesTheTryOnsOffer) {
    std::vector<std::pair<Item, std::string>> strips{
        {{nullptr, false, "WeddingDress_7", "", &G::Dress_Save}, "WeddingDress"}};
    for (const Category& c : kCategories) strips.push_back({lockedItemOf(c), c.prefix});
    for (const auto& [locked, prefix] : strips) {
        // Stays null for the dresses, as they have no category row; the free item is then
        // WeddingDress_3.
        const Category* category = nullptr;
        for (const Category& c : kCategories)
            if (prefix == c.prefix) category = &c;
        const std::string free = category ? button(*category, category->freeNumber) : "WeddingDress_3";
        // Each strip is run twice from a new set-up, once ended by its free item and once by its
        // clear button, such as "WeddingDress_Clear".
        for (const std::string& ending : {free, prefix + "_Clear"}) {
            SetUp();
            openItem(locked);
            tapInStrip(locked.button);
            t->run(0.7);
            ASSERT_TRUE(offerOpen()) << locked.button;
            tapInStrip(ending);
            t->run(0.7);
            EXPECT_FALSE(offerOpen()) << locked.button << " then " << ending;
            EXPECT_EQ(previewAlpha(), 1.0f) << locked.button << " then " << ending;
            tap("PreviewBtn");
            t->run(1.5);
            EXPECT_FALSE(offerOpen()) << locked.button << " then " << ending << ": preview";
            EXPECT_FALSE(studio().CoinsBar->activeSelf()) << locked.button << " then " << ending << ": preview mode";
        }
    }
}

// Two boxes overlap when, on both axes, twice the distance between centres is less than the sum of
// the sizes. With centres 100 apart and widths 80 and 120, 200 < 200 is false, so boxes that
// merely touch count as clear.
bool overlaps(const Rect& a, const Rect& b) {
    return std::abs(a.center.x - b.center.x) * 2 < a.size.x + b.size.x &&
           std::abs(a.center.y - b.center.y) * 2 < a.size.y + b.size.y;
}

TEST_F(Locks, TheOffersPriceSitsBesideItsIconClearOfTheBuyLabel) {
    openStudio("Wedding");
    tapInStrip("WeddingDress_1");
    t->run(0.7);
    const Rect buy = uiRect(object("BuyBtn"));
    const Rect price = uiRect(object("BuyPrice"));
    const Rect icon = uiRect(object("BuyCoinIcon"));
    EXPECT_FALSE(overlaps(price, buy)) << "the price is not written over BUY";
    EXPECT_FALSE(overlaps(icon, buy));
    EXPECT_FALSE(overlaps(price, icon));
    EXPECT_NEAR(price.center.y, icon.center.y, 1) << "side by side";
    EXPECT_FALSE(overlaps(price, uiRect(object("PurchaseMessage"))));
}

TEST_F(Locks, StripsBadgesAndPopUpsStayClearOfTheBannerBand) {
    const auto band = adsdk::bannerRect(adsdk::BannerSize::Standard, adsdk::BannerPosition::Bottom);
    // The band's y is measured down from the top of the 1920-high surface, so a band starting at
    // 1770 has its top at 960 - 1770 = -810 on the canvas. Whatever must stay clear needs its
    // lower edge at or above that.
    const float bannerTop = 960.0f - static_cast<float>(band.y);  // canvas units from the centre, y up
    auto bottomOf = [](const Rect& r) { return r.center.y - r.size.y / 2; };
    openStudio("Wedding");
    for (const char* shown : {"Dress_Panel", "Wedding_Strip", "WeddingDress_1", "WeddingDress_1_Coin"})
        EXPECT_GE(bottomOf(uiRect(object(shown))), bannerTop) << shown;
    tapInStrip("WeddingDress_1");
    t->run(0.7);
    for (const char* shown : {"PurchaseItemPanel", "BuyBtn", "CrossBtn"})
        EXPECT_GE(bottomOf(uiRect(object(shown))), bannerTop) << shown;
    // Switched on directly, since this test is about where the store's list sits and not about the
    // loading that leads to it.
    studio().Store_Panel->setActive(true);
    EXPECT_GE(bottomOf(uiRect(object("Scroll_Store"))), bannerTop);
}

}  // namespace
