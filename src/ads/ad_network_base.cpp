/*
 * Shared adapter behaviour: impressions are logged, a reward callback is used up when paid, and
 * failed loads are retried a bounded number of times.
 */
#include "ads/ad_network_base.h"

#include "engine/log.h"

namespace VelmoraStudio {

void AdNetworkBase::RecordImpression() { engine::Log::write("Recording ad impression for " + className()); }

void AdNetworkBase::payReward() {
    // Emptying the member before the call keeps any new callback the reward itself installs.
    auto reward = std::move(OnRewarded);
    OnRewarded = nullptr;
    if (reward) reward();
}

void AdNetworkBase::retryAfterFailure(int& counter, std::function<void()> reload) {
    if (!recheckAfterLoadFailed || counter >= maxRecheckCount) return;
    ++counter;
    hub_.post(recheckInterval, whileAlive([reload = std::move(reload)] { reload(); }));
}

}  // namespace VelmoraStudio
