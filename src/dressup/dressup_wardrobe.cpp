#include "dressup/dressup_wardrobe.h"

#include "dressup/dress_themes.h"
#include "dressup/dressup_script.h"
#include "platform/graphics.h"
#include "platform/prefs.h"
#include "platform/scene_object.h"
#include "state/stored_keys.h"

namespace {

using G = GameManager;

std::vector<WardrobeCategory> buildCategories() {
    std::vector<WardrobeCategory> all;
    for (const DressTheme& t : dressThemes()) all.push_back({t.prefix, t.folder, t.locks, &G::Dress_Save});
    const std::vector<WardrobeCategory> items{
        {"Hair", "HairFolder/", {2, 5, 6, 7, 10, 13, 15, 17, 18, 19, 21, 23, 26, 27}, &G::Hair_Save},
        {"Earing",
         "EaringFolder/",
         {2, 3, 5, 7, 10, 12, 13, 15, 16, 18, 19, 23, 24, 26, 27, 29, 31, 32, 33, 38},
         &G::Earing_Save},
        {"Necklace",
         "NecklaceFolder/",
         {1, 2, 4, 5, 7, 10, 11, 12, 14, 17, 20, 22, 23, 26, 27, 29, 30, 33, 36, 37, 39, 41, 42, 45},
         &G::Necklace_Save},
        {"Shoes", "ShoesFolder/", {1, 2, 6, 7, 8, 12, 15, 16, 18, 22, 24, 25, 29, 30, 35, 36, 38}, &G::Shoes_Save},
        {"Bag",
         "BagsFolder/",
         {3, 4, 5, 7, 11, 12, 13, 16, 18, 20, 22, 23, 24, 25, 28, 29, 30, 32, 35, 39, 40, 41, 42},
         &G::Bag_Save},
        {"Mask", "MaskFolder/", {1, 3, 4}, &G::Mask_Save},
        {"Band", "BandsFolder/", {1, 2, 4, 6, 7}, &G::Bands_Save},
        {"Lipstick", "LipsFolder/", {2, 3, 4}, &G::Lipstick_Save},
        {"EyeShade", "EyeShadowFolder/", {2, 4, 5, 8, 9, 11}, &G::EyeShadow_Save},
        {"BlushOn", "BlushOnFolder/", {2, 3, 4, 5, 8, 9, 12}, &G::BlushOn_Save},
        {"Lense", "LensesFolder/", {2, 3, 6, 7, 8, 10, 11, 14, 16, 17}, &G::Lense_Save},
        {"Mascara", "MascaraFolder/", {2, 3, 5, 6, 8, 10, 11, 14}, &G::Mascara_Save},
        {"EyeBrow", "EyeBrowsFolder/", {2, 3, 6, 8, 9, 10}, &G::Eyebrow_Save},
    };
    all.insert(all.end(), items.begin(), items.end());
    return all;
}

}  // namespace

namespace dressup {

const WardrobeCategory* categoryOf(std::string_view buttonName) {
    static const std::vector<WardrobeCategory> categories = buildCategories();
    const std::string prefix = namePart(buttonName, 0);
    for (const WardrobeCategory& c : categories)
        if (c.prefix == prefix) return &c;
    return nullptr;
}

bool lockedAndUnbought(const engine::Prefs& prefs, const WardrobeCategory& category, std::string_view buttonName) {
    return inLockList(category.locks, namePart(buttonName, 1)) && prefs.getInt(StoredKeys::buyKey(buttonName)) != 1;
}

// Read from the item's price badge (child 1): its sprite names the currency
// and its label (child 0) the price.
std::optional<ItemPrice> priceOf(const engine::SceneObject& button) {
    const engine::SceneObject* badge = button.childOrNull(1);
    const auto* image = badge ? badge->getComponent<engine::Image>() : nullptr;
    const engine::SceneObject* label = badge ? badge->childOrNull(0) : nullptr;
    const auto* text = label ? label->getComponent<engine::Text>() : nullptr;
    if (!image || !image->sprite || !text) return std::nullopt;
    const int amount = numberOr0(text->text);
    if (image->sprite->name == "Coin") return ItemPrice{true, amount};
    if (image->sprite->name == "Diamond") return ItemPrice{false, amount};
    return std::nullopt;
}

}  // namespace dressup
