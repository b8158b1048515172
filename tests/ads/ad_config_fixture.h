#pragma once
// A configuration like the game's: four scenes addressed by index, both
// networks, every id set, so a test sees exactly what a reply changed.
#include "ads/ads_configuration.h"

namespace adtest {

inline VelmoraStudio::AdsConfiguration gameLikeConfiguration() {
    using namespace VelmoraStudio;
    AdsConfiguration c;
    c.appName = "Style Duel";
    c.bundleIdentifier = "com.velmora.styleduel";
    c.platform = Platform::Google;
    c.adShowMechanism = AdShowMechanism::Priority;
    c.stopShowingAds = false;
    c.useTestAds = true;
    for (auto name : {SceneName::MainMenu, SceneName::Selection, SceneName::Gameplay, SceneName::FinalScene}) {
        Scene s;
        s.name = name;
        s.bannerAd = BannerAdNetwork::Admob;
        s.interstitialAdSequence = {InterstitialAdNetwork::Admob, InterstitialAdNetwork::Unity};
        s.failOverInterstitialAd = InterstitialAdNetwork::Unity;
        s.rewardedVideoAdSequence = {RewardedVideoAdNetwork::Unity, RewardedVideoAdNetwork::Admob};
        s.failOverRewardedAd = RewardedVideoAdNetwork::Admob;
        c.scenes.push_back(s);
    }
    for (const auto& field : adIdFields()) c.adIds.*field.member = std::string("configured-") + std::string(field.name);
    return c;
}

}  // namespace adtest
