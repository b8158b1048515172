#pragma once
// The ad layer's settings files in assets/config/: ads.json (the facade's
// configuration, ids, server address, app-open and medium-rectangle
// settings) and ads-sdk.json (how the stand-in networks behave). Each is
// validated whole; a refused file gives one log line naming the file and the
// place, and the documented fallback.
#include <filesystem>
#include <optional>
#include <string>

#include "ads/ads_configuration.h"
#include "ads/networks/behaviour_profile.h"

namespace VelmoraStudio {

// The game addresses ad scenes 0 to 3.
inline constexpr size_t kGameAdScenes = 4;

std::optional<AdLayerSettings> readAdLayerSettings(const std::filesystem::path& file, std::string* error);
std::optional<adsdk::BehaviourProfile> readBehaviourProfile(const std::filesystem::path& file, std::string* error);

// The fallback of a refused ads.json shows no ads at all and asks no server.
AdLayerSettings adsOffSettings();
AdLayerSettings loadAdLayerSettings(const std::filesystem::path& file);
adsdk::BehaviourProfile loadBehaviourProfile(const std::filesystem::path& file);

}  // namespace VelmoraStudio
