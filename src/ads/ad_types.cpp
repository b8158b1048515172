/*
 * Turns the texts of the ad settings into values: caseless comparison and strict integer parsing
 * serve the enum lookup templates, and one table ties the text name of an ad id to its field.
 */
#include "ads/ad_types.h"

#include <charconv>

namespace VelmoraStudio {

// Folds only ASCII A to Z, so the result does not depend on the locale; other bytes must match
// exactly.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<int64_t> parseDecimalInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    // from_chars accepts a minus but no plus, hence the strip above. It stops at the first foreign
    // character, so "12a" leaves end short and is refused; overflow sets ec.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

const std::array<AdIdField, 15>& adIdFields() {
    // The size is fixed at 15: a missing row would still compile, as an empty name with a null
    // member.
    static const std::array<AdIdField, 15> fields{{
        {"admobPublisherId", &AdIds::admobPublisherId},
        {"admobAppId", &AdIds::admobAppId},
        {"admobBannerId", &AdIds::admobBannerId},
        {"admobInterstitialId", &AdIds::admobInterstitialId},
        {"admobRewardedVideoId", &AdIds::admobRewardedVideoId},
        {"unityAdsGameId", &AdIds::unityAdsGameId},
        {"unityAdsInterstitialPlacementId", &AdIds::unityAdsInterstitialPlacementId},
        {"unityAdsRewardedPlacementId", &AdIds::unityAdsRewardedPlacementId},
        {"chartboostAppId", &AdIds::chartboostAppId},
        {"chartboostAppSignature", &AdIds::chartboostAppSignature},
        {"applovinSdkKey", &AdIds::applovinSdkKey},
        {"facebookAppId", &AdIds::facebookAppId},
        {"facebookBannerId", &AdIds::facebookBannerId},
        {"facebookInterstitialId", &AdIds::facebookInterstitialId},
        {"facebookRewardedVideoId", &AdIds::facebookRewardedVideoId},
    }};
    return fields;
}

}  // namespace VelmoraStudio
