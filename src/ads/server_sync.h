#pragma once
// The ad layer's two exchanges with the ad-id server, on the configuration
// record: fetch-and-apply at start-up, and the push of the app's own data.
#include <string>
#include <string_view>

#include "ads/ads_configuration.h"

namespace VelmoraStudio {

// Blocks for at most the server time-out; an unusable or missing reply
// leaves the configuration as it was.
void LoadIdsFromServer(AdsConfiguration& config, std::string_view appVersion);
std::string GenerateAppDataJson(const AdsConfiguration& config);
std::string SyncApp(const AdsConfiguration& config);

}  // namespace VelmoraStudio
