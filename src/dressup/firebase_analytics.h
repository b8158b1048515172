#pragma once
// The analytics hook. The game reports when a theme's contest starts and
// ends; no analytics service is wired in, so the call does nothing.
#include <string_view>

namespace FirebaseAnalytics {
void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue);
}
