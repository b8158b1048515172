#include "contest/opponent_wardrobe.h"

#include <array>
#include <vector>

#include "dressup/dress_themes.h"

namespace opponent {

namespace D = StoredKeys::Draws;

const CategoryDraw& categoryDraw(Category category) {
    static const std::array<CategoryDraw, 13> table{{
        {D::RandomShoes, "ShoesFolder/Shoes_", "Shoes_Char2"},
        {D::RandomBag, "BagsFolder/Bag_", "Bag_Char2"},
        {D::RandomBand, "BandsFolder/Band_", "Band_Char2"},
        {D::RandomMask, "MaskFolder/Mask_", "Mask_Char2"},
        {D::RandomHair, "HairFolder/Hair_", "Hair_Char2"},
        {D::RandomLipstick, "LipsFolder/Lip_", "Lips_Char2"},
        {D::RandomEyeShadow, "EyeShadowFolder/EyeShadow_", "EyeShadow_Char2"},
        {D::RandomBlushOn, "BlushOnFolder/BlushOn_", "BlushOn_Char2"},
        {D::RandomLense, "LensesFolder/Lense_", "Lense_Char2"},
        {D::RandomMascara, "MascaraFolder/Mascara_", "EyesFrontMascara_Char2"},
        {D::RandomEyebrow, "EyeBrowsFolder/EyeBrow_", "EyeBrows_Char2"},
        {D::RandomNecklace, "NecklaceFolder/Necklace_", "Necklace_Char2"},
        {D::RandomEaring, "EaringFolder/Earing_", "Earings_Char2"},
    }};
    return table.at(static_cast<size_t>(category));
}

const StoredKeys::DrawRange& skinDraw() { return D::RandomSkin; }
std::string skinSprite(int n) { return "SkinFolder/Skin_" + std::to_string(n); }
std::string handSprite(int n) { return skinSprite(n) + "_Hand"; }
std::string closedEyesSprite(int n) { return skinSprite(n) + "_EyeClose"; }

const DressDraw* dressDraw(std::string_view theme) {
    // Built once from the studio's theme wardrobes and the stored draws, so
    // a theme's folder and key are each spelled in one place.
    static const std::vector<std::pair<std::string_view, DressDraw>> table = [] {
        std::vector<std::pair<std::string_view, DressDraw>> out;
        for (const auto& draw : D::Dress) {
            const DressTheme* wardrobe = dressTheme(draw.theme);
            if (!wardrobe) continue;
            DressDraw d{draw.range, std::string(wardrobe->folder) + std::string(draw.theme) + "_Dress_"};
            if (wardrobe->extra == DressTheme::Extra::PromBack) d.extra = DressDraw::Extra::PromBack;
            if (wardrobe->extra == DressTheme::Extra::HalloweenWings) d.extra = DressDraw::Extra::HalloweenWings;
            out.emplace_back(draw.theme, std::move(d));
        }
        return out;
    }();
    for (const auto& [name, draw] : table)
        if (name == theme) return &draw;
    return nullptr;
}

bool hasBackPiece(int promDress) { return promDress == 9; }
bool hasWings(int halloweenDress) { return halloweenDress == 5 || halloweenDress == 8; }
std::string wingsSprite(int halloweenDress) {
    return "HalloweenTheme_Dresses/WingsHalloween_Dress_" + std::to_string(halloweenDress);
}

}  // namespace opponent
