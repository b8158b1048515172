#pragma once
// Applies the ad-id server's reply to the ad configuration. The reply comes
// from outside: every value's type and range is checked before use, and what
// does not fit is skipped with one log line, never guessed at.
#include <string>
#include <string_view>

#include "ads/ads_configuration.h"

namespace VelmoraStudio {

inline constexpr size_t kMaxServerScenes = 64;
inline constexpr size_t kMaxServerSequence = 32;
inline constexpr size_t kMaxServerIdLength = 256;

// `appVersion` is the running app's version, which the remote ad switch can
// single out.
void applyServerReply(std::string_view reply, AdsConfiguration& config, std::string_view appVersion);

}  // namespace VelmoraStudio
