#include "contest/opponent_wardrobe.h"

#include <array>

#include "dressup/dress_themes.h"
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
    static constexpr std::array<Layer, 13> kLayers{{
        {&G::Shoes_Save, "Shoes_Char2"},
        {&G::Bag_Save, "Bag_Char2"},
        {&G::Bands_Save, "Band_Char2"},
        {&G::Mask_Save, "Mask_Char2"},
        {&G::Hair_Save, "Hair_Char2"},
        {&G::Lipstick_Save, "Lips_Char2"},
        {&G::EyeShadow_Save, "EyeShadow_Char2"},
        {&G::BlushOn_Save, "BlushOn_Char2"},
        {&G::Lense_Save, "Lense_Char2"},
        {&G::Mascara_Save, "EyesFrontMascara_Char2"},
        {&G::Eyebrow_Save, "EyeBrows_Char2"},
        {&G::Necklace_Save, "Necklace_Char2"},
        {&G::Earing_Save, "Earings_Char2"},
    }};
    const Layer& l = kLayers.at(static_cast<size_t>(category));
    for (const Wardrobe& w : WardrobeCatalogue::of(engine).categories())
        if (w.record == l.record) return {w.draw.range(), w.folder + w.sprite, l.layer};
    throw engine::MissingObject("the wardrobe of the opponent's " + std::string(l.layer));
}

const StoredKeys::DrawRange& skinDraw() { return D::RandomSkin; }
std::string skinSprite(int n) { return "SkinFolder/Skin_" + std::to_string(n); }
std::string handSprite(int n) { return skinSprite(n) + "_Hand"; }
std::string closedEyesSprite(int n) { return skinSprite(n) + "_EyeClose"; }

std::optional<DressDraw> dressDraw(engine::Engine& engine, std::string_view theme) {
    const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(engine);
    const Theme* found = catalogue.theme(theme);
    if (!found) return std::nullopt;
    DressDraw d{found->dresses.draw.range(), found->dresses.folder + found->dresses.sprite};
    const DressTheme arrival = dressTheme(catalogue, found->index);
    if (arrival.extra == DressTheme::Extra::PromBack) d.extra = DressDraw::Extra::PromBack;
    if (arrival.extra == DressTheme::Extra::HalloweenWings) d.extra = DressDraw::Extra::HalloweenWings;
    return d;
}

bool hasBackPiece(int promDress) { return promDress == 9; }
bool hasWings(int halloweenDress) { return halloweenDress == 5 || halloweenDress == 8; }
std::string wingsSprite(int halloweenDress) {
    return "HalloweenTheme_Dresses/WingsHalloween_Dress_" + std::to_string(halloweenDress);
}

}  // namespace opponent
