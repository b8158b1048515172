#pragma once
// The scene chain's requests to the ad layer, one function each, so the
// screens of the chain never depend on how ads are served.
#include <functional>

namespace engine {
class Engine;
}

namespace AdRequests {
void loadRewardedVideo(engine::Engine& engine);
void showAppOpenIfReady(engine::Engine& engine);
void showInterstitial(engine::Engine& engine, int adSceneIndex);
// onRewarded runs once, only when the video was watched to its end.
void showRewardedVideo(engine::Engine& engine, int adSceneIndex, std::function<void()> onRewarded);
// Whether an interstitial or a rewarded video is on screen now.
bool fullScreenAdShowing(engine::Engine& engine);
void showBanner(engine::Engine& engine, int adSceneIndex);
void showMediumRectangle(engine::Engine& engine);
void destroyMediumRectangle(engine::Engine& engine);
}  // namespace AdRequests
