// Locked items: marking bought and unlocked buttons when the studio opens,
// the purchase offer of a try-on and its buy and close buttons, taking an
// unbought try-on off when the player moves on, and the rewarded-video
// unlock.
#include <optional>
#include <string>

#include "ads/ad_requests.h"
#include "dressup/dress_themes.h"
#include "dressup/dressup_script.h"
#include "dressup/dressup_wardrobe.h"
#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/widgets.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"
#include "state/wallet.h"

using namespace engine;
using D = DressUp_Script;
using dressup::iconName;
using dressup::namePart;

namespace {

constexpr Vec3 kFullScale{1, 1, 1};

// A rewarded-video badge is a button of its own on the item button.
bool hasVideoBadge(const SceneObject& button) {
    const SceneObject* badge = button.childOrNull(1);
    return badge && badge->getComponent<Button>();
}

void hideBadge(SceneObject& button) {
    if (SceneObject* badge = button.childOrNull(1)) badge->setActive(false);
}

// The dress theme whose strip the wardrobe is; nothing for a category.
std::optional<DressTheme> dressThemeOf(Engine& engine, const Wardrobe& wardrobe) {
    const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(engine);
    for (const Theme& t : catalogue.themes())
        if (&t.dresses == &wardrobe) return dressTheme(catalogue, t.dresses.handler);
    return std::nullopt;
}

// Whether the dress of that sprite wears the theme's wings.
bool wingedDress(const DressTheme& theme, const std::string& spriteName) {
    const DressExtra& extra = theme.theme.extra;
    return extra.piece == DressExtra::Piece::Wings && extra.worn(dressup::numberOr0(namePart(spriteName, 2)));
}

}  // namespace

void DressUp_Script::describeLocks(Binder<DressUp_Script>& b) {
    b.handler("buy_item", &D::buy_item)
        .handler("CrossBtn_fun", &D::CrossBtn_fun)
        .handler("ShowRewardedVideo", &D::ShowRewardedVideo);
}

void DressUp_Script::AdsBuys_fun() {
    Prefs& prefs = engine().prefs();
    for (Objects* strip : {&WeddingDress_Panel1, &Beach_Panel1,   &Egypt_Panel,     &Prom_Panel1,     &halloween_Panel1,
                           &Office_Panel1,       &Casual_Panel1,  &Shoes_Panel1,    &Bags_Panel1,     &Mask_Panel1,
                           &Band_Panel1,         &Hair_Panel1,    &Lipstick_Panel1, &EyeShade_Panel1, &BlushOn_Panel1,
                           &Lense_Panel1,        &Mascara_Panel1, &EyeBrow_Panel1,  &Necklace_Panel1, &Earing_Panel1}) {
        for (Object& held : *strip) {
            SceneObject* button = held.get();
            if (!button) continue;
            if (prefs.getInt(StoredKeys::buyKey(button->name())) == 1) hideBadge(*button);
            if (!hasVideoBadge(*button)) continue;
            // A video item cannot be chosen until its video was watched.
            const bool unlocked = prefs.getInt(StoredKeys::videoUnlockKey(button->name())) == 1;
            if (unlocked) hideBadge(*button);
            if (auto* tap = button->getComponent<Button>()) tap->interactable = unlocked;
        }
    }
}

void DressUp_Script::recordOrTryOn(const Wardrobe& category, SceneObject& button, const std::string& worn) {
    std::string& field = GameManager::Instance().*category.record;
    if (dressup::lockedAndUnbought(engine().prefs(), category, button.name())) {
        dimPreview();
        field.clear();
        PurchaseItems_fun(button);
        return;
    }
    field = worn;
    endTryOn();
}

void DressUp_Script::popUpOffer() {
    engine::playSound(engine(), "PUSound");
    engine().tweens().scale(*PUItemObject, kFullScale, slideTime(0.6), eased(Ease::OutBack));
    if (!PurchaseItemPanel->activeSelf()) PurchaseItemPanel->setActive(true);
}

// The offer pops up with every try-on: once closed or cleaned up, its body
// would otherwise stay at nothing and the offer would be open but unseen.
void DressUp_Script::PurchaseItems_fun(SceneObject& click) {
    popUpOffer();
    fadePreview(0.5f);
    const Wardrobe* category = dressup::categoryOf(engine(), click.name());
    const std::optional<Price> price = category ? dressup::priceOf(*category, click.name()) : std::nullopt;
    if (!price) return;
    SceneObject& buy = PurchaseItemPanel->child(0);
    const bool coins = price->currency == Currency::Coins;
    buy.child(0).setActive(coins);
    buy.child(1).setActive(!coins);
    const std::string amount = std::to_string(price->amount);
    PurchaseItemPanel->child(1).component<Text>().text = "This item costs " + amount + (coins ? " coins." : " gems.");
    buy.child(2).component<Text>().text = amount;
}

void DressUp_Script::buy_item() {
    engine::playSound(engine(), "BuySound");
    SceneObject* button = Selected_Save.get();
    if (!button) return;
    const Wardrobe* category = dressup::categoryOf(engine(), button->name());
    const std::optional<Price> price = category ? dressup::priceOf(*category, button->name()) : std::nullopt;
    // Only the offer's item can be bought, and only once: a free item tapped
    // while the offer was open costs nothing.
    if (!category || !price || !dressup::lockedAndUnbought(engine().prefs(), *category, button->name())) return;

    // The balance is the stored total, whatever a bar's label shows; the
    // bars follow the debit by themselves.
    Wallet wallet(engine().prefs());
    if (wallet.total(price->currency) < price->amount) {
        if (!shortOfMoney_) startRoutine(NotEnough_Wait(price->currency));
        return;
    }

    restorePreview();
    if (PUItemObject->localScale() == kFullScale)
        engine().tweens().scale(*PUItemObject, {0, 0, 0}, slideTime(0.3), eased(Ease::Linear));
    if (!wallet.buyItem(button->name(), *price)) return;
    hideBadge(*button);
    PurchaseItemPanel->setActive(false);

    GameManager& record = GameManager::Instance();
    const std::string icon = iconName(*button);
    record.*category->record = icon;
    const std::optional<DressTheme> theme = dressThemeOf(engine(), *category);
    if (theme && wingedDress(*theme, icon)) {
        const Sprite* wings = engine().require("Wings_Halloween").component<SpriteRenderer>().sprite;
        record.Dress_Wing = wings ? wings->name : std::string();
    }
}

// Too little money: the offer says so for a moment, then the store opens over
// it, so the player can top up and come back to the same offer.
Routine DressUp_Script::NotEnough_Wait(Currency currency) {
    shortOfMoney_ = true;
    Text& message = PurchaseItemPanel->child(1).component<Text>();
    const std::string costs = message.text;
    const std::string shortOf = currency == Currency::Coins ? "Not enough coins" : "Not enough gems";
    const Object item = Selected_Save;
    message.text = shortOf;
    co_await wait(1);

    shortOfMoney_ = false;
    if (message.text != shortOf) co_return;  // another offer took the panel meanwhile
    message.text = costs;
    if (PurchaseItemPanel->activeSelf() && Selected_Save == item) openStore();
}

void DressUp_Script::CrossBtn_fun() {
    engine().tweens().scale(*PUItemObject, {0, 0, 0}, slideTime(0.6), eased(Ease::InBack));
    PurchaseItemPanel->setActive(false);
}

void DressUp_Script::takeOffTryOn(const Wardrobe& category, SceneObject& button) {
    GameManager& record = GameManager::Instance();
    if (const std::optional<DressTheme> theme = dressThemeOf(engine(), category)) {
        if (engine().require("Dress_Container").childCount() > 0) {
            placedDress(*theme)->component<SpriteRenderer>().sprite = engine().resources().sprite("DressDefault");
            record.Dress_Save.clear();
        }
        if (wingedDress(*theme, iconName(button))) {
            engine().require("Wings_Halloween").component<SpriteRenderer>().setEnabled(false);
            record.Dress_Wing.clear();
        }
        return;
    }
    if (const AccessoryKind* accessory = accessoryKind(category.record)) {
        if (accessoryPlaced(*accessory)) takeOffAccessory(*accessory);
        return;
    }
    if (const MakeupKind* makeup = makeupKind(category.record)) takeOffMakeup(*makeup);
}

void DressUp_Script::Check_Wait() {
    if (SceneObject* button = Selected_Save.get()) {
        const Wardrobe* category = dressup::categoryOf(engine(), button->name());
        if (category && dressup::lockedAndUnbought(engine().prefs(), *category, button->name()))
            takeOffTryOn(*category, *button);
    }
    endTryOn();
}

void DressUp_Script::endTryOn() {
    if (PurchaseItemPanel->activeSelf()) PurchaseItemPanel->setActive(false);
    restorePreview();
    if (PUItemObject->localScale() == kFullScale)
        engine().tweens().scale(*PUItemObject, {0, 0, 0}, slideTime(0.6), eased(Ease::OutBack));
}

void DressUp_Script::ShowRewardedVideo() {
    SceneObject* badge = engine().input().lastTapped();
    SceneObject* item = badge ? badge->parent() : nullptr;
    if (!item) return;
    // While a video plays its reward belongs to its own badge: a second
    // request could take over the network's reward callback.
    if (AdRequests::fullScreenAdShowing(engine())) return;
    obj12 = item->handle();
    // The reward goes to the item whose badge asked for it, stored even if
    // the studio has closed by the time the video ends.
    Engine& e = engine();
    const std::string itemName = item->name();
    Handle<DressUp_Script> self = handleAs<DressUp_Script>();
    Object forItem = obj12;
    AdRequests::showRewardedVideo(e, 0, [&e, itemName, self, forItem] {
        DressUp_Script* studio = self.get();
        if (!studio || !forItem) {
            e.prefs().setInt(StoredKeys::videoUnlockKey(itemName), 1);
            return;
        }
        studio->obj12 = forItem;
        studio->CompleteMethod();
    });
}

void DressUp_Script::CompleteMethod() {
    SceneObject* item = obj12.get();
    if (!item) return;
    engine().prefs().setInt(StoredKeys::videoUnlockKey(item->name()), 1);
    auto* tap = item->getComponent<Button>();
    if (tap) tap->interactable = true;
    hideBadge(*item);
    // The video was watched for this item: it is worn and recorded as if tapped.
    if (tap && item->activeInHierarchy()) {
        engine().input().setLastTapped(item);
        tap->onClick.invoke();
    }
}
