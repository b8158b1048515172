/*
 * Keeps the one shared contest record and two tables of member pointers into it. The tables hold
 * no values: a caller applies a pointer to the record to read or write that field, so code can go
 * through fields by name or as a group.
 */
#include "state/game_manager.h"

std::unique_ptr<GameManager> GameManager::instance;

GameManager& GameManager::Instance() {
    // The record lives on from the first call, so values stay until someone overwrites them;
    // nothing here resets them.
    if (!instance) instance = std::make_unique<GameManager>();
    return *instance;
}

const std::vector<std::pair<std::string_view, GameManager::Field>>& GameManager::fields() {
    using G = GameManager;
    // The variant tells text fields from the two int scores, so a caller must check which kind it
    // holds before using the pointer. A new member is not found by name until it is added here.
    static const std::vector<std::pair<std::string_view, Field>> table{
        {"SceneChange", &G::SceneChange},     {"UserName", &G::UserName},
        {"SkinTone", &G::SkinTone},           {"RandomChar", &G::RandomChar},
        {"RandomName", &G::RandomName},       {"Theme_Selection", &G::Theme_Selection},
        {"Dress_Save", &G::Dress_Save},       {"PromDress_Back", &G::PromDress_Back},
        {"Dress_Wing", &G::Dress_Wing},       {"Shoes_Save", &G::Shoes_Save},
        {"Bag_Save", &G::Bag_Save},           {"Bands_Save", &G::Bands_Save},
        {"Mask_Save", &G::Mask_Save},         {"Hair_Save", &G::Hair_Save},
        {"Lipstick_Save", &G::Lipstick_Save}, {"EyeShadow_Save", &G::EyeShadow_Save},
        {"BlushOn_Save", &G::BlushOn_Save},   {"Lense_Save", &G::Lense_Save},
        {"Mascara_Save", &G::Mascara_Save},   {"Eyebrow_Save", &G::Eyebrow_Save},
        {"Necklace_Save", &G::Necklace_Save}, {"Earing_Save", &G::Earing_Save},
        {"Char1_Score", &G::Char1_Score},     {"Char2_Score", &G::Char2_Score},
    };
    return table;
}

const std::vector<std::string GameManager::*>& GameManager::lookFields() {
    using G = GameManager;
    // A new look field must be added here as well as in fields(), as neither table is built from
    // the other.
    static const std::vector<std::string G::*> look{
        &G::Dress_Save,   &G::PromDress_Back, &G::Dress_Wing,    &G::Shoes_Save,     &G::Bag_Save,     &G::Bands_Save,
        &G::Mask_Save,    &G::Hair_Save,      &G::Lipstick_Save, &G::EyeShadow_Save, &G::BlushOn_Save, &G::Lense_Save,
        &G::Mascara_Save, &G::Eyebrow_Save,   &G::Necklace_Save, &G::Earing_Save,
    };
    return look;
}
