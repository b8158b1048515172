#pragma once
// Every key of the stored preferences, in one place: a key is spelled once,
// so two screens can never drift apart on one value. The constants carry the
// keys' own names, spelling included.
#include <array>
#include <string>
#include <string_view>

namespace StoredKeys {

// First-run and one-shot flags: 0, then 1 for good.
inline constexpr std::string_view StartVal = "StartVal";
inline constexpr std::string_view accept = "accept";

// Switch states, "on" or "off".
inline constexpr std::string_view MusicState = "MusicState";
inline constexpr std::string_view SoundState = "SoundState";
inline constexpr std::string_view VibrationState = "VibrationState";

// Switch toggle keys, 0 or 1. "Vibartion" is the key as stored on players'
// devices; renaming it would reset their switch.
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view Vibartion = "Vibartion";

// First-tap flags of the sound, vibration and music switches.
inline constexpr std::string_view CheckOnce = "CheckOnce";
inline constexpr std::string_view CheckOnce1 = "CheckOnce1";
inline constexpr std::string_view CheckOnce3 = "CheckOnce3";

// The wallet.
inline constexpr std::string_view CoinsTotal = "CoinsTotal";
inline constexpr std::string_view DiamondsTotal = "DiamondsTotal";

// Last values of the no-repeat draws (ranges in `Draws` below).
inline constexpr std::string_view IconPP = "IconPP";
inline constexpr std::string_view NamePP = "NamePP";
inline constexpr std::string_view RandomSkin = "RandomSkin";
inline constexpr std::string_view RWeddingDress = "RWeddingDress";
inline constexpr std::string_view RBeachDress = "RBeachDress";
inline constexpr std::string_view REgyptDress = "REgyptDress";
inline constexpr std::string_view RPromDress = "RPromDress";
inline constexpr std::string_view RHalloweenDress = "RHalloweenDress";
inline constexpr std::string_view ROfficeDress = "ROfficeDress";
inline constexpr std::string_view RCasualDress = "RCasualDress";
inline constexpr std::string_view Selection = "Selection";
inline constexpr std::string_view RandomShoes = "RandomShoes";
inline constexpr std::string_view RandomBag = "RandomBag";
inline constexpr std::string_view RandomBand = "RandomBand";
inline constexpr std::string_view RandomMask = "RandomMask";
inline constexpr std::string_view RandomHair = "RandomHair";
inline constexpr std::string_view RandomLipstick = "RandomLipstick";
inline constexpr std::string_view RandomEyeShadow = "RandomEyeShadow";
inline constexpr std::string_view RandomBlushOn = "RandomBlushOn";
inline constexpr std::string_view RandomLense = "RandomLense";
inline constexpr std::string_view RandomMascara = "RandomMascara";
inline constexpr std::string_view RandomEyebrow = "RandomEyebrow";
inline constexpr std::string_view RandomNecklace = "RandomNecklace";
inline constexpr std::string_view RandomEaring = "RandomEaring";
inline constexpr std::string_view RWeddingBG = "RWeddingBG";
inline constexpr std::string_view RBeachBG = "RBeachBG";
inline constexpr std::string_view REgyptBG = "REgyptBG";
inline constexpr std::string_view RPromBG = "RPromBG";
inline constexpr std::string_view RHalloweenBG = "RHalloweenBG";
inline constexpr std::string_view ROfficeBG = "ROfficeBG";
inline constexpr std::string_view RCasualBG = "RCasualBG";
inline constexpr std::string_view RemarkNo = "RemarkNo";

// The judging draws of the last contest (1 to 5); judging has its own rule
// for them, so they have no entry in `Draws`.
inline constexpr std::string_view DressUp_Score_Char1 = "DressUp_Score_Char1";
inline constexpr std::string_view DressUp_Score_Char2 = "DressUp_Score_Char2";
inline constexpr std::string_view Makeup_Score_Char1 = "Makeup_Score_Char1";
inline constexpr std::string_view Makeup_Score_Char2 = "Makeup_Score_Char2";
inline constexpr std::string_view Jewellery_Score_Char1 = "Jewellery_Score_Char1";
inline constexpr std::string_view Jewellery_Score_Char2 = "Jewellery_Score_Char2";

// An item button's bought flag ("Shoes_7" -> "Shoes_7_buy").
inline std::string buyKey(std::string_view buttonName) {
    std::string key(buttonName);
    key += "_buy";
    return key;
}

// An item button's rewarded-video unlock flag: the button name itself.
inline std::string videoUnlockKey(std::string_view buttonName) { return std::string(buttonName); }

// A no-repeat draw: the key holding the value drawn last and the range it is
// drawn from, both ends inclusive.
struct DrawRange {
    std::string_view key;
    int first;
    int last;
};

struct ThemeDraw {
    std::string_view theme;
    DrawRange range;
};

namespace Draws {
inline constexpr DrawRange IconPP{StoredKeys::IconPP, 0, 22};
inline constexpr DrawRange NamePP{StoredKeys::NamePP, 0, 10};
inline constexpr DrawRange RandomSkin{StoredKeys::RandomSkin, 1, 4};
inline constexpr DrawRange Selection{StoredKeys::Selection, 0, 2};
inline constexpr DrawRange RandomShoes{StoredKeys::RandomShoes, 1, 39};
inline constexpr DrawRange RandomBag{StoredKeys::RandomBag, 1, 39};
inline constexpr DrawRange RandomBand{StoredKeys::RandomBand, 1, 8};
inline constexpr DrawRange RandomMask{StoredKeys::RandomMask, 1, 5};
inline constexpr DrawRange RandomHair{StoredKeys::RandomHair, 1, 29};
inline constexpr DrawRange RandomLipstick{StoredKeys::RandomLipstick, 1, 6};
inline constexpr DrawRange RandomEyeShadow{StoredKeys::RandomEyeShadow, 1, 10};
inline constexpr DrawRange RandomBlushOn{StoredKeys::RandomBlushOn, 1, 12};
inline constexpr DrawRange RandomLense{StoredKeys::RandomLense, 1, 15};
inline constexpr DrawRange RandomMascara{StoredKeys::RandomMascara, 1, 14};
inline constexpr DrawRange RandomEyebrow{StoredKeys::RandomEyebrow, 1, 10};
inline constexpr DrawRange RandomNecklace{StoredKeys::RandomNecklace, 1, 43};
inline constexpr DrawRange RandomEaring{StoredKeys::RandomEaring, 1, 36};
inline constexpr DrawRange RemarkNo{StoredKeys::RemarkNo, 0, 2};

// Per theme, in the theme order Wedding, Beach, Egypt, Prom, Halloween,
// Office, Casual.
inline constexpr std::array<ThemeDraw, 7> Dress{{
    {"Wedding", {StoredKeys::RWeddingDress, 1, 28}},
    {"Beach", {StoredKeys::RBeachDress, 1, 19}},
    {"Egypt", {StoredKeys::REgyptDress, 1, 20}},
    {"Prom", {StoredKeys::RPromDress, 1, 29}},
    {"Halloween", {StoredKeys::RHalloweenDress, 1, 21}},
    {"Office", {StoredKeys::ROfficeDress, 1, 29}},
    {"Casual", {StoredKeys::RCasualDress, 1, 29}},
}};
inline constexpr std::array<ThemeDraw, 7> Background{{
    {"Wedding", {StoredKeys::RWeddingBG, 1, 9}},
    {"Beach", {StoredKeys::RBeachBG, 1, 6}},
    {"Egypt", {StoredKeys::REgyptBG, 1, 7}},
    {"Prom", {StoredKeys::RPromBG, 1, 10}},
    {"Halloween", {StoredKeys::RHalloweenBG, 1, 11}},
    {"Office", {StoredKeys::ROfficeBG, 1, 12}},
    {"Casual", {StoredKeys::RCasualBG, 1, 21}},
}};
}  // namespace Draws

}  // namespace StoredKeys
