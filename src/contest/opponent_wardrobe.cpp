/*
 * Tells the code that dresses the opponent which numbers may be drawn for a piece, which sprite
 * path the number completes and which scene layer wears it. Categories and dresses are looked up
 * in the wardrobe catalogue, while skin and wings paths are built from fixed prefixes. Nothing is
 * drawn or changed here: callers draw the number and append it.
 */
#include "contest/opponent_wardrobe.h"

#include <array>

#include "engine/errors.h"
#include "state/game_manager.h"
#include "state/wardrobe_catalogue.h"

namespace opponent {

namespace D = StoredKeys::Draws;
using G = GameManager;

CategoryDraw categoryDraw(engine::Engine& engine, Category category) {
    // The record field ties each kind to its wardrobe in the catalogue.
    struct Layer {
        std::string GameManager::*record;
        std::string_view layer;
    };
    // Indexed by the value of Category, so the rows must keep the enum's order: Category::Hair is
    // 4 and finds the fifth row. A new category needs its row at the same place.
    static constexpr std::array<Layer, 13> kLayers{{
        {.record = &G::Shoes_Save, .layer = "Shoes_Char2"},
        {.record = &G::Bag_Save, .layer = "Bag_Char2"},
        {.record = &G::Bands_Save, .layer = "Band_Char2"},
        {.record = &G::Mask_Save, .layer = "Mask_Char2"},
        {.record = &G::Hair_Save, .layer = "Hair_Char2"},
        {.record = &G::Lipstick_Save, .layer = "Lips_Char2"},
        {.record = &G::EyeShadow_Save, .layer = "EyeShadow_Char2"},
        {.record = &G::BlushOn_Save, .layer = "BlushOn_Char2"},
        {.record = &G::Lense_Save, .layer = "Lense_Char2"},
        {.record = &G::Mascara_Save, .layer = "EyesFrontMascara_Char2"},
        {.record = &G::Eyebrow_Save, .layer = "EyeBrows_Char2"},
        {.record = &G::Necklace_Save, .layer = "Necklace_Char2"},
        {.record = &G::Earing_Save, .layer = "Earings_Char2"},
    }};
    const Layer& l = kLayers.at(static_cast<size_t>(category));
    // The first wardrobe tied to the same record field wins. The layer name can be returned as a
    // view because it points at a string literal.
    for (const Wardrobe& w : WardrobeCatalogue::of(engine).categories())
        if (w.record == l.record) return {w.draw.range(), w.folder + w.sprite, l.layer};
    throw engine::MissingObject("the wardrobe of the opponent's " + std::string(l.layer));
}

const StoredKeys::DrawRange& skinDraw() { return D::RandomSkin; }
std::string skinSprite(int n) { return "SkinFolder/Skin_" + std::to_string(n); }
std::string handSprite(int n) { return skinSprite(n) + "_Hand"; }
std::string closedEyesSprite(int n) { return skinSprite(n) + "_EyeClose"; }

std::optional<DressDraw> dressDraw(engine::Engine& engine, std::string_view theme) {
    const Theme* found = WardrobeCatalogue::of(engine).theme(theme);
    // An unknown theme is an ordinary result here, unlike a category without a wardrobe, which
    // throws.
    if (!found) return std::nullopt;
    return DressDraw{found->dresses.draw.range(), found->dresses.folder + found->dresses.sprite, found->extra};
}

std::string wingsSprite(int halloweenDress) {
    return "HalloweenTheme_Dresses/WingsHalloween_Dress_" + std::to_string(halloweenDress);
}

}  // namespace opponent
