// The one list of every resource the pack provides, built from this table and
// the game's data (game_data.h): the generator draws what it names, writes it
// to art/manifest.txt, and the artpack tests check the build's art folder
// against it. Header-only so the tests need no cairo.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game_data.h"
#include "rig_layout.h"

namespace artpack {

// What a resource is, which fixes its file type and (for most) its size.
enum class Form {
    Rig,   // full-body character canvas, rig::kCanvasWidth x rig::kCanvasHeight
    Lips,  // small face sprites placed by anchor (rig_layout.h)
    Brow,
    Mascara,
    Shoes,
    Bag,
    Icon,    // item button icon, rig::kIconSize square
    Screen,  // full-screen 1080 x 1920
    Sprite,  // any other picture; its drawer picks the size
    Sound,   // 16-bit PCM mono 44.1 kHz effect
    Music,   // the same format, a seamless loop
};

struct Resource {
    std::string path;  // resource path without extension
    Form form;
};

// A numbered family: prefix + n for n = 1 .. count.
struct Family {
    std::string prefix;
    int count;
    Form form;
    bool wardrobe;  // wardrobe items also get an icon at "Icons/" + path
};

// Where each of the catalogue's families goes in the pack, and the form its
// pictures take; its folder, prefix and count are the catalogue's. The order
// is the pack's (manifest, contact sheet), whatever order the catalogue keeps.
struct CatalogueSlot {
    FamilyKind kind;
    std::string_view key;  // the theme's name or the category's button prefix
    Form form;
};

inline constexpr CatalogueSlot kCatalogueSlots[] = {
    {FamilyKind::Dresses, "Wedding", Form::Rig},
    {FamilyKind::Dresses, "Beach", Form::Rig},
    {FamilyKind::Dresses, "Egypt", Form::Rig},
    {FamilyKind::Dresses, "Prom", Form::Rig},
    {FamilyKind::Dresses, "Halloween", Form::Rig},
    {FamilyKind::Dresses, "Office", Form::Rig},
    {FamilyKind::Dresses, "Casual", Form::Rig},
    {FamilyKind::Category, "Hair", Form::Rig},
    {FamilyKind::Category, "Earing", Form::Rig},
    {FamilyKind::Category, "Necklace", Form::Rig},
    {FamilyKind::Category, "Shoes", Form::Shoes},
    {FamilyKind::Category, "Bag", Form::Bag},
    {FamilyKind::Category, "Mask", Form::Rig},
    {FamilyKind::Category, "Band", Form::Rig},
    {FamilyKind::Category, "Lipstick", Form::Lips},
    {FamilyKind::Category, "EyeShade", Form::Rig},
    {FamilyKind::Category, "BlushOn", Form::Rig},
    {FamilyKind::Category, "Lense", Form::Rig},
    {FamilyKind::Category, "Mascara", Form::Mascara},
    {FamilyKind::Category, "EyeBrow", Form::Brow},
    {FamilyKind::Backgrounds, "Wedding", Form::Screen},
    {FamilyKind::Backgrounds, "Beach", Form::Screen},
    {FamilyKind::Backgrounds, "Egypt", Form::Screen},
    {FamilyKind::Backgrounds, "Prom", Form::Screen},
    {FamilyKind::Backgrounds, "Halloween", Form::Screen},
    {FamilyKind::Backgrounds, "Office", Form::Screen},
    {FamilyKind::Backgrounds, "Casual", Form::Screen},
};

// The slot of a catalogue family; nullptr when the pack has no drawer for it.
inline const CatalogueSlot* slotOf(const CatalogueFamily& f) {
    for (const CatalogueSlot& s : kCatalogueSlots)
        if (s.kind == f.kind && s.key == f.key) return &s;
    return nullptr;
}

// Numbered families that are no wardrobe's.
inline const Family kOtherFamilies[] = {
    {"RandomChar/Opponent_", 23, Form::Sprite, false},
    {"Names_Char/Name", 11, Form::Sprite, false},
    {"Particles/Streamer_", 4, Form::Sprite, false},
    {"Bowl/Bowl_", 6, Form::Sprite, false},
};

// Every numbered family: the catalogue's in slot order, then the others.
// Throws std::runtime_error for a slot the catalogue lacks or a family of
// the catalogue no slot holds, naming it.
inline std::vector<Family> allFamilies(const GameData& data) {
    for (const CatalogueFamily& f : data.families)
        if (!slotOf(f))
            throw std::runtime_error("no drawer for the catalogue's family " + f.key + " (" + f.prefix + ")");
    std::vector<Family> out;
    for (const CatalogueSlot& s : kCatalogueSlots) {
        const CatalogueFamily* f = data.family(s.kind, s.key);
        if (!f) throw std::runtime_error("the catalogue has no family " + std::string(s.key));
        out.push_back({f->prefix, f->count, s.form, s.kind != FamilyKind::Backgrounds});
    }
    for (const Family& f : kOtherFamilies) out.push_back(f);
    return out;
}

struct Single {
    std::string_view path;
    Form form;
};

inline constexpr Single kSingles[] = {
    // Character rig: four skin tones, their hands and closed eyes, the open eyes.
    {"SkinFolder/Skin_1", Form::Rig},
    {"SkinFolder/Skin_2", Form::Rig},
    {"SkinFolder/Skin_3", Form::Rig},
    {"SkinFolder/Skin_4", Form::Rig},
    {"SkinFolder/Skin_1_Hand", Form::Rig},
    {"SkinFolder/Skin_2_Hand", Form::Rig},
    {"SkinFolder/Skin_3_Hand", Form::Rig},
    {"SkinFolder/Skin_4_Hand", Form::Rig},
    {"SkinFolder/Skin_1_EyeClose", Form::Rig},
    {"SkinFolder/Skin_2_EyeClose", Form::Rig},
    {"SkinFolder/Skin_3_EyeClose", Form::Rig},
    {"SkinFolder/Skin_4_EyeClose", Form::Rig},
    {"SkinFolder/EyeOpen", Form::Rig},
    {"SSSKins/Skin_1", Form::Rig},
    {"SSSKins/Skin_2", Form::Rig},
    {"SSSKins/Skin_3", Form::Rig},
    {"SSSKins/Skin_4", Form::Rig},
    {"DressDefault", Form::Rig},
    {"HairDefault", Form::Rig},
    {"LipsDefault", Form::Lips},
    {"EyeBrowDefault", Form::Brow},
    {"MascaraDefault", Form::Mascara},
    {"UI/Shadow", Form::Sprite},
    // Dress extras: wings of Halloween dresses 4, 5 and 8, back pieces of Prom 8 and 9.
    {"HalloweenTheme_Dresses/WingsHalloween_Dress_4", Form::Rig},
    {"HalloweenTheme_Dresses/WingsHalloween_Dress_5", Form::Rig},
    {"HalloweenTheme_Dresses/WingsHalloween_Dress_8", Form::Rig},
    {"PromNightTheme_Dresses/PromBack_Dress_8", Form::Rig},
    {"PromNightTheme_Dresses/PromBack_Dress_9", Form::Rig},
    {"Icons/clear", Form::Icon},
    // Theme buttons (named after their theme; the versus intro says the theme in a label).
    {"ThemeButtons/WeddingTheme", Form::Sprite},
    {"ThemeButtons/BeachTheme", Form::Sprite},
    {"ThemeButtons/EgyptTheme", Form::Sprite},
    {"ThemeButtons/PromTheme", Form::Sprite},
    {"ThemeButtons/HalloweenTheme", Form::Sprite},
    {"ThemeButtons/OfficeTheme", Form::Sprite},
    {"ThemeButtons/CasualTheme", Form::Sprite},
    // The countdown and the final scores' plate (the scores themselves are labels).
    {"CountDown/four", Form::Sprite},
    {"CountDown/three", Form::Sprite},
    {"CountDown/two", Form::Sprite},
    {"CountDown/one", Form::Sprite},
    {"CountDown/zero", Form::Sprite},
    {"UI/ScorePlate", Form::Sprite},
    // Highlight frames, currency, badges.
    {"UI/BoxIcon", Form::Sprite},
    {"UI/BoxIconColored", Form::Sprite},
    {"UI/CircleIcon", Form::Sprite},
    {"UI/CircleIconColored", Form::Sprite},
    {"UI/PortraitWindow", Form::Sprite},
    {"UI/Coin", Form::Sprite},
    {"UI/Diamond", Form::Sprite},
    {"UI/PriceTag", Form::Sprite},
    {"UI/Lock", Form::Sprite},
    {"UI/VideoBadge", Form::Sprite},
    {"UI/Tag_Coins", Form::Sprite},
    {"UI/Tag_Gems", Form::Sprite},
    // Category icons of the side panels.
    {"CategoryIcons/Cat_Dress", Form::Sprite},
    {"CategoryIcons/Cat_Hair", Form::Sprite},
    {"CategoryIcons/Cat_Earing", Form::Sprite},
    {"CategoryIcons/Cat_Necklace", Form::Sprite},
    {"CategoryIcons/Cat_Shoes", Form::Sprite},
    {"CategoryIcons/Cat_Bag", Form::Sprite},
    {"CategoryIcons/Cat_Mask", Form::Sprite},
    {"CategoryIcons/Cat_Band", Form::Sprite},
    {"CategoryIcons/Cat_Lipstick", Form::Sprite},
    {"CategoryIcons/Cat_EyeShadow", Form::Sprite},
    {"CategoryIcons/Cat_BlushOn", Form::Sprite},
    {"CategoryIcons/Cat_Lense", Form::Sprite},
    {"CategoryIcons/Cat_Mascara", Form::Sprite},
    {"CategoryIcons/Cat_EyeBrow", Form::Sprite},
    // Word buttons' plates (300 x 120; the word is the scene's label) and round icon buttons.
    {"UI/Plate_Pink", Form::Sprite},
    {"UI/Plate_Green", Form::Sprite},
    {"UI/Plate_Violet", Form::Sprite},
    {"UI/Plate_Gold", Form::Sprite},
    {"UI/Plate_Blue", Form::Sprite},
    {"UI/Plate_Teal", Form::Sprite},
    {"UI/Btn_Home", Form::Sprite},
    {"UI/Btn_Back", Form::Sprite},
    {"UI/Btn_Settings", Form::Sprite},
    {"UI/Btn_Store", Form::Sprite},
    {"UI/Btn_Preview", Form::Sprite},
    {"UI/Btn_Close", Form::Sprite},
    {"UI/Btn_Help", Form::Sprite},
    {"UI/Btn_SkinTone", Form::Sprite},
    {"UI/Btn_Background", Form::Sprite},
    {"UI/Btn_Makeup", Form::Sprite},
    {"UI/Btn_Dress", Form::Sprite},
    {"UI/Btn_ArrowUp", Form::Sprite},
    {"UI/Btn_ArrowDown", Form::Sprite},
    {"UI/Btn_ArrowLeft", Form::Sprite},
    {"UI/Btn_ArrowRight", Form::Sprite},
    // Panels and overlays.
    {"UI/Panel_Settings", Form::Sprite},
    {"UI/Panel_Store", Form::Sprite},
    {"UI/Panel_Purchase", Form::Sprite},
    {"UI/Panel_Restore", Form::Sprite},
    {"UI/Panel_LookCode", Form::Sprite},
    {"UI/Panel_NotDressed", Form::Sprite},
    {"UI/Panel_Privacy", Form::Sprite},
    {"UI/Panel_FlashDeal", Form::Sprite},
    {"UI/Panel_CountDown", Form::Sprite},
    {"UI/Panel_AdLoading", Form::Sprite},
    {"UI/Panel_Loading", Form::Sprite},
    {"UI/Panel_Bottom", Form::Sprite},
    {"UI/Panel_Side", Form::Sprite},
    {"UI/Panel_NamePlate", Form::Sprite},
    {"UI/Panel_Generic", Form::Sprite},
    {"UI/Panel_HowJudging", Form::Sprite},
    {"UI/DimScreen", Form::Sprite},
    {"UI/WhiteScreen", Form::Sprite},
    {"UI/LightEffect", Form::Sprite},
    // Bars: wallet, loading progress, judging score bars.
    {"UI/Bar_Coin", Form::Sprite},
    {"UI/Bar_Diamond", Form::Sprite},
    {"UI/ProgressFrame", Form::Sprite},
    {"UI/ProgressFill", Form::Sprite},
    {"UI/ScoreBarFrame", Form::Sprite},
    {"UI/ScoreBarFill", Form::Sprite},
    // Settings rows and switch knobs.
    {"UI/Row_Vibration", Form::Sprite},
    {"UI/Row_Sound", Form::Sprite},
    {"UI/Row_Music", Form::Sprite},
    {"UI/Row_TextSize", Form::Sprite},
    {"UI/Row_Motion", Form::Sprite},
    {"UI/SwitchTrack", Form::Sprite},
    {"UI/Knob_On", Form::Sprite},
    {"UI/Knob_Off", Form::Sprite},
    // Judging: stars, score cards, banners, judges.
    {"UI/StarEmpty", Form::Sprite},
    {"UI/StarFull", Form::Sprite},
    {"UI/StarFly", Form::Sprite},
    {"UI/CardBack", Form::Sprite},
    {"UI/CardFace", Form::Sprite},
    {"UI/Banner_VS", Form::Sprite},
    {"UI/Banner_DressUp", Form::Sprite},
    {"UI/Banner_MakeUp", Form::Sprite},
    {"UI/Banner_Jewellery", Form::Sprite},
    {"UI/Banner_Winner", Form::Sprite},
    {"UI/Banner_Loser", Form::Sprite},
    {"UI/Banner_StyleScore", Form::Sprite},
    {"UI/Banner_Reward", Form::Sprite},
    {"UI/Judges", Form::Sprite},
    {"UI/SpeechBubble", Form::Sprite},
    {"UI/SpeechBubbleTail", Form::Sprite},
    // The judging show's close stage view (judging_art.cpp).
    {"Judging/StageVS", Form::Sprite},
    {"Judging/StageDressUp", Form::Sprite},
    {"Judging/StageMakeUp", Form::Sprite},
    {"Judging/StageJewellery", Form::Sprite},
    {"Judging/StageWinner", Form::Sprite},
    {"Judging/StageLoser", Form::Sprite},
    {"Judging/StageStarFull", Form::Sprite},
    {"Judging/StageStarEmpty", Form::Sprite},
    {"Judging/StageStarFly", Form::Sprite},
    {"Judging/StageScoreBarFill", Form::Sprite},
    // Versus intro.
    {"UI/VS_PartUp", Form::Screen},
    {"UI/VS_PartDown", Form::Screen},
    {"UI/VS_Line", Form::Sprite},
    {"UI/VS_Text", Form::Sprite},
    {"UI/VS_Bar", Form::Sprite},
    {"UI/PlayerPortrait", Form::Sprite},
    // Splash, logo, title and screen backgrounds.
    {"UI/SplashBG", Form::Screen},
    {"UI/Logo", Form::Sprite},
    {"UI/Title", Form::Sprite},
    {"UI/MenuBG", Form::Screen},
    {"UI/SelectionBG", Form::Screen},
    {"UI/ThemeBG", Form::Screen},
    {"UI/LoadingBG", Form::Screen},
    {"UI/ResultsBG", Form::Screen},
    {"UI/StudioBG", Form::Screen},
};

// Drawn after the store's pack tiles, which are the economy's.
inline constexpr Single kLateSingles[] = {
    // Particles and the decorative animations.
    {"Particles/Sparkle", Form::Sprite},
    {"Particles/Petal", Form::Sprite},
    {"Particles/Star", Form::Sprite},
    {"Particles/CoinParticle", Form::Sprite},
    {"Particles/DiamondParticle", Form::Sprite},
    {"Particles/Glow", Form::Sprite},
    {"Bowl/DepthMask", Form::Sprite},
    // Sound effects: one per sound object of the scenes.
    {"Sounds/BGSound", Form::Sound},
    {"Sounds/BGSwish", Form::Sound},
    {"Sounds/Btn2Sound", Form::Sound},
    {"Sounds/Btn3Sound", Form::Sound},
    {"Sounds/BtnSound", Form::Sound},
    {"Sounds/BtnSound1", Form::Sound},
    {"Sounds/BuySound", Form::Sound},
    {"Sounds/CardMov", Form::Sound},
    {"Sounds/CharInSound", Form::Sound},
    {"Sounds/CoinsSound", Form::Sound},
    {"Sounds/CrossSoundSetting", Form::Sound},
    {"Sounds/DressShine", Form::Sound},
    {"Sounds/HairSound", Form::Sound},
    {"Sounds/ImpactSound", Form::Sound},
    {"Sounds/JudgesSound", Form::Sound},
    {"Sounds/LoseSound", Form::Sound},
    {"Sounds/MainPanelSound", Form::Sound},
    {"Sounds/ObjectPaste", Form::Sound},
    {"Sounds/OnOffSound", Form::Sound},
    {"Sounds/OpponentSound", Form::Sound},
    {"Sounds/PUSound", Form::Sound},
    {"Sounds/PanelBack", Form::Sound},
    {"Sounds/PanelInSound", Form::Sound},
    {"Sounds/PanelSound1", Form::Sound},
    {"Sounds/PanelSound2", Form::Sound},
    {"Sounds/PlayBtnSound", Form::Sound},
    {"Sounds/PlayerStop", Form::Sound},
    {"Sounds/PreviewBtnSound", Form::Sound},
    {"Sounds/ScrnShift", Form::Sound},
    {"Sounds/StarAdd", Form::Sound},
    {"Sounds/StarCollect", Form::Sound},
    {"Sounds/StartBtnSound", Form::Sound},
    {"Sounds/StoreSound", Form::Sound},
    {"Sounds/SubmitBtnSound", Form::Sound},
    {"Sounds/SwishSound", Form::Sound},
    {"Sounds/ThemeSelectSound", Form::Sound},
    {"Sounds/VsImpactSound", Form::Sound},
    {"Sounds/WinSound", Form::Sound},
    {"Sounds/eatingsound", Form::Sound},
    {"Sounds/effect_button", Form::Sound},
    {"Sounds/Shuffle", Form::Sound},
    {"Sounds/CountDownTick", Form::Sound},
    {"Sounds/MenuTitleSound", Form::Sound},
    {"Sounds/MenuSlideSound", Form::Sound},
    {"Sounds/MenuCloseSound", Form::Sound},
    {"Sounds/MenuMusic", Form::Music},
    {"Sounds/StudioMusic", Form::Music},
};

inline const char* fileExtension(Form form) { return form == Form::Sound || form == Form::Music ? ".wav" : ".png"; }

// How many pixels of the file make one pixel of the world sprite, and the
// mark the file's name carries for it ("@3x"; none at 1).
inline int detailOf(Form form) {
    return form == Form::Lips || form == Form::Brow || form == Form::Mascara ? rig::kFaceDetail : 1;
}
inline std::string fileNameOf(std::string_view path, Form form) {
    std::string name(path);
    if (detailOf(form) > 1) name += "@" + std::to_string(detailOf(form)) + "x";
    return name + fileExtension(form);
}

// Width and height of a picture of this form; 0 when its drawer decides.
struct Size {
    int width;
    int height;
};
inline Size fixedSize(Form form) {
    switch (form) {
        case Form::Rig:
            return {rig::kCanvasWidth, rig::kCanvasHeight};
        case Form::Lips:
            return {rig::kLipsW, rig::kLipsH};
        case Form::Brow:
            return {rig::kBrowW, rig::kBrowH};
        case Form::Mascara:
            return {rig::kMascaraW, rig::kMascaraH};
        case Form::Shoes:
            return {rig::kShoesW, rig::kShoesH};
        case Form::Bag:
            return {rig::kBagW, rig::kBagH};
        case Form::Icon:
            return {rig::kIconSize, rig::kIconSize};
        case Form::Screen:
            return {1080, 1920};
        default:
            return {0, 0};
    }
}

inline constexpr std::string_view kIconFolder = "Icons/";

// The desktop icon, one square picture per size ("AppIcon/StyleDuel_128"); the
// install copies each into the icon theme's folder of its size.
inline constexpr std::string_view kAppIconPrefix = "AppIcon/StyleDuel_";
inline constexpr int kAppIconSizes[] = {48, 64, 128, 256, 512};

inline constexpr std::string_view kStoreFolder = "Store/";

// Every resource, in a stable order: families (each item followed by nothing,
// icons come after all families), then singles with the store's pack tiles.
inline std::vector<Resource> allResources(const GameData& data) {
    std::vector<Resource> out;
    const std::vector<Family> families = allFamilies(data);
    for (const Family& f : families)
        for (int n = 1; n <= f.count; ++n) out.push_back({f.prefix + std::to_string(n), f.form});
    for (const Family& f : families) {
        if (!f.wardrobe) continue;
        for (int n = 1; n <= f.count; ++n)
            out.push_back({std::string(kIconFolder) + f.prefix + std::to_string(n), Form::Icon});
    }
    for (const Single& s : kSingles) out.push_back({std::string(s.path), s.form});
    for (const StorePack& p : data.packs) out.push_back({std::string(kStoreFolder) + p.name, Form::Sprite});
    for (const Single& s : kLateSingles) out.push_back({std::string(s.path), s.form});
    for (int size : kAppIconSizes) out.push_back({std::string(kAppIconPrefix) + std::to_string(size), Form::Sprite});
    return out;
}

// The name the game sees: the last part of the path.
inline std::string_view spriteName(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace artpack
