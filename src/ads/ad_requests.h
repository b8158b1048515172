#pragma once
// The scene chain's requests to the ad layer, one function each, so the
// screens of the chain never depend on how ads are served.
namespace engine {
class Engine;
}

namespace AdRequests {
void loadRewardedVideo(engine::Engine& engine);
void showAppOpenIfReady(engine::Engine& engine);
void showInterstitial(engine::Engine& engine, int adSceneIndex);
void showMediumRectangle(engine::Engine& engine);
void destroyMediumRectangle(engine::Engine& engine);
}  // namespace AdRequests
