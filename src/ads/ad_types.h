#pragma once
// The ad layer's value types. The enumeration names double as the texts the
// ad-id server and the configuration file use, so each enum carries its table.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VelmoraStudio {

enum class Platform : int32_t { Google = 0, Apple = 1 };
enum class AdShowMechanism : int32_t { Priority = 0, RoundRobin = 1 };
enum class SceneName : int32_t {
    Selection = 0,
    Gameplay = 1,
    Match3 = 2,
    FinalScene = 3,
    openad = 4,
    MainMenu = 5,
    ExtraScene1 = 6,
    ExtraScene2 = 7,
    ExtraScene3 = 8
};
enum class BannerAdNetwork : int32_t { None = 0, Admob = 1, Applovin = 2, Facebook = 3 };
enum class BannerAdSize : int32_t { StandardBanner = 0, AdaptiveBanner = 1, LargeBanner = 2 };
enum class BannerAdPosition : int32_t {
    Top = 0,
    TopLeft = 1,
    TopRight = 2,
    Bottom = 3,
    BottomLeft = 4,
    BottomRight = 5
};
enum class InterstitialAdNetwork : int32_t {
    None = 0,
    Admob = 1,
    Unity = 2,
    Chartboost = 3,
    Applovin = 4,
    Facebook = 5
};
enum class RewardedVideoAdNetwork : int32_t {
    None = 0,
    Admob = 1,
    Unity = 2,
    Chartboost = 3,
    Applovin = 4,
    Facebook = 5
};

// Names indexed by value; every enum above is dense from 0.
template <typename E> struct EnumNames;
template <> struct EnumNames<Platform> {
    static constexpr std::array<std::string_view, 2> names{"Google", "Apple"};
    static constexpr std::string_view type = "Platform";
};
template <> struct EnumNames<AdShowMechanism> {
    static constexpr std::array<std::string_view, 2> names{"Priority", "RoundRobin"};
    static constexpr std::string_view type = "AdShowMechanism";
};
template <> struct EnumNames<SceneName> {
    static constexpr std::array<std::string_view, 9> names{"Selection",   "Gameplay",    "Match3",
                                                           "FinalScene",  "openad",      "MainMenu",
                                                           "ExtraScene1", "ExtraScene2", "ExtraScene3"};
    static constexpr std::string_view type = "SceneName";
};
template <> struct EnumNames<BannerAdNetwork> {
    static constexpr std::array<std::string_view, 4> names{"None", "Admob", "Applovin", "Facebook"};
    static constexpr std::string_view type = "BannerAdNetwork";
};
template <> struct EnumNames<BannerAdSize> {
    static constexpr std::array<std::string_view, 3> names{"StandardBanner", "AdaptiveBanner", "LargeBanner"};
    static constexpr std::string_view type = "BannerAdSize";
};
template <> struct EnumNames<BannerAdPosition> {
    static constexpr std::array<std::string_view, 6> names{"Top",    "TopLeft",    "TopRight",
                                                           "Bottom", "BottomLeft", "BottomRight"};
    static constexpr std::string_view type = "BannerAdPosition";
};
template <> struct EnumNames<InterstitialAdNetwork> {
    static constexpr std::array<std::string_view, 6> names{"None",       "Admob",    "Unity",
                                                           "Chartboost", "Applovin", "Facebook"};
    static constexpr std::string_view type = "InterstitialAdNetwork";
};
template <> struct EnumNames<RewardedVideoAdNetwork> {
    static constexpr std::array<std::string_view, 6> names{"None",       "Admob",    "Unity",
                                                           "Chartboost", "Applovin", "Facebook"};
    static constexpr std::string_view type = "RewardedVideoAdNetwork";
};

// The name of a value; a value outside the table (only possible through a
// cast) prints as its number, as the log would show it.
template <typename E> std::string enumName(E value) {
    const auto& names = EnumNames<E>::names;
    const auto i = static_cast<int64_t>(value);
    if (i >= 0 && i < static_cast<int64_t>(names.size())) return std::string(names[static_cast<size_t>(i)]);
    return std::to_string(i);
}

// Exact-case lookup, used by the configuration file.
template <typename E> std::optional<E> enumFromExactName(std::string_view text) {
    const auto& names = EnumNames<E>::names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) return static_cast<E>(i);
    return std::nullopt;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b);
// Parses a whole decimal integer (optional sign); nothing else, no overflow.
std::optional<int64_t> parseDecimalInteger(std::string_view text);

// Lookup as the ad-id server writes enums: a name in any case, or the decimal
// number of a value. Numbers outside the enumeration are not values.
template <typename E> std::optional<E> enumFromServerText(std::string_view text) {
    const auto& names = EnumNames<E>::names;
    for (size_t i = 0; i < names.size(); ++i)
        if (equalsIgnoreCase(names[i], text)) return static_cast<E>(i);
    if (auto n = parseDecimalInteger(text); n && *n >= 0 && *n < static_cast<int64_t>(names.size()))
        return static_cast<E>(*n);
    return std::nullopt;
}

struct Scene {
    SceneName name = SceneName::Selection;
    BannerAdNetwork bannerAd = BannerAdNetwork::None;
    BannerAdSize bannerAdSize = BannerAdSize::StandardBanner;
    BannerAdPosition bannerAdPosition = BannerAdPosition::Top;
    std::vector<InterstitialAdNetwork> interstitialAdSequence;
    InterstitialAdNetwork failOverInterstitialAd = InterstitialAdNetwork::None;
    std::vector<RewardedVideoAdNetwork> rewardedVideoAdSequence;
    RewardedVideoAdNetwork failOverRewardedAd = RewardedVideoAdNetwork::None;
    bool operator==(const Scene&) const = default;
};

struct Settings {
    bool retryAfterFailingToLoadAd = false;
    int32_t maxRetryCount = 3;
    float retryInterval = 1.0f;
    bool operator==(const Settings&) const = default;
};

struct AdIds {
    std::string admobPublisherId;
    std::string admobAppId;
    std::string admobBannerId;
    std::string admobInterstitialId;
    std::string admobRewardedVideoId;
    std::string unityAdsGameId;
    std::string unityAdsInterstitialPlacementId;
    std::string unityAdsRewardedPlacementId;
    std::string chartboostAppId;
    std::string chartboostAppSignature;
    std::string applovinSdkKey;
    std::string facebookAppId;
    std::string facebookBannerId;
    std::string facebookInterstitialId;
    std::string facebookRewardedVideoId;
    bool operator==(const AdIds&) const = default;
};

// The fifteen id fields with their names, in declaration order, so the file
// reader, the server reader and the app-data writer walk one list.
struct AdIdField {
    std::string_view name;
    std::string AdIds::*member;
};
const std::array<AdIdField, 15>& adIdFields();

}  // namespace VelmoraStudio
