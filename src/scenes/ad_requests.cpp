#include "scenes/ad_requests.h"

// The ad layer answers these calls; until it is part of the build they ask
// for nothing, and the scene flow never waits on an ad either way.
namespace AdRequests {
void loadRewardedVideo(engine::Engine&) {}
void showAppOpenIfReady(engine::Engine&) {}
void showInterstitial(engine::Engine&, int) {}
void showMediumRectangle(engine::Engine&) {}
void destroyMediumRectangle(engine::Engine&) {}
} // namespace AdRequests
