#pragma once
// Every accessory and makeup category of the studio with one free and one
// locked item, and a fixture that opens a category's strip.
#include "studio_fixture.h"

#include <string>

namespace wardrobe_test {

struct Category {
    const char* icon;
    bool makeup;
    const char* prefix;
    const char* freeSprite;  // the sprite of free item freeNumber
    int freeNumber;
    const char* lockedSprite;  // of locked item lockedNumber
    int lockedNumber;
    std::string GameManager::*record;
    const char* wornOn;       // accessories: the item container; makeup: the face layer
    const char* clearHides;   // the layer clear turns off; nullptr: none
    const char* clearSprite;  // the sprite clear puts on; nullptr: none
};

using G = GameManager;

inline const Category kCategories[] = {
    {"Hair_Panel_Button", true, "Hair", "Hair_1", 1, "Hair_2", 2, &G::Hair_Save, "Hair_Container", nullptr,
     "HairDefault"},
    {"Earing_Panel_Button", false, "Earing", "Earing_1", 1, "Earing_2", 2, &G::Earing_Save, "Earing_Container",
     "Earings", nullptr},
    {"Necklace_Panel_Button", false, "Necklace", "Necklace_6", 6, "Necklace_1", 1, &G::Necklace_Save,
     "Necklace_Container", "Necklace", nullptr},
    {"Shoes_Panel_Button", false, "Shoes", "Shoes_3", 3, "Shoes_1", 1, &G::Shoes_Save, "Shoes_Container", "Shoes",
     nullptr},
    {"Bag_Panel_Button", false, "Bag", "Bag_1", 1, "Bag_3", 3, &G::Bag_Save, "Bag_Container", "Bag", nullptr},
    {"Mask_Panel_Button", false, "Mask", "Mask_2", 2, "Mask_1", 1, &G::Mask_Save, "Mask_Container", "Mask", nullptr},
    {"Band_Panel_Button", false, "Band", "Band_3", 3, "Band_1", 1, &G::Bands_Save, "Band_Container", "Band", nullptr},
    {"Lipstick_Panel_Button", true, "Lipstick", "Lip_1", 1, "Lip_2", 2, &G::Lipstick_Save, "Lips", nullptr,
     "LipsDefault"},
    {"EyeShade_Panel_Button", true, "EyeShade", "EyeShadow_1", 1, "EyeShadow_2", 2, &G::EyeShadow_Save, "EyeShadow",
     "EyeShadow", "EyeShadow_1"},
    {"BlushOn_Panel_Button", true, "BlushOn", "BlushOn_1", 1, "BlushOn_2", 2, &G::BlushOn_Save, "BlushOn", "BlushOn",
     "BlushOn_1"},
    {"Lense_Panel_Button", true, "Lense", "Lense_1", 1, "Lense_2", 2, &G::Lense_Save, "Lense", nullptr, "Lense_5"},
    {"Mascara_Panel_Button", true, "Mascara", "Mascara_1", 1, "Mascara_2", 2, &G::Mascara_Save, "EyesFrontMascara",
     nullptr, "MascaraDefault"},
    {"EyeBrow_Panel_Button", true, "EyeBrow", "EyeBrow_1", 1, "EyeBrow_2", 2, &G::Eyebrow_Save, "EyeBrows", nullptr,
     "EyeBrowDefault"},
};

inline std::string button(const Category& c, int number) {
    return std::string(c.prefix) + "_" + std::to_string(number);
}

struct WardrobeStudio : studio_test::Studio {
    // The newest placed item of an accessory, or the face layer of makeup.
    engine::SpriteRenderer& worn(const Category& c) {
        engine::SceneObject& o = object(c.wornOn);
        if (o.getComponent<engine::SpriteRenderer>()) return o.component<engine::SpriteRenderer>();
        return o.child(o.childCount() - 1).component<engine::SpriteRenderer>();
    }
    std::string wornSprite(const Category& c) {
        const engine::Sprite* s = worn(c).sprite;
        return s ? s->name : "none";
    }
    void open(const Category& c) {
        openStudio("Wedding");
        openCategory(c.icon, c.makeup);
        ASSERT_NE(e().find(std::string(c.prefix) + "_Panel"), nullptr) << c.prefix;
    }
};

}  // namespace wardrobe_test
