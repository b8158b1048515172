#pragma once
// The store's details page of this app, for the rate-us buttons. The link's
// base is a setting of the build (assets/config/links.json, "storeDetails");
// the app's package identifier goes after it as the "id" query value.
#include <optional>
#include <string>

namespace engine {
class Engine;
}

// Empty, after one log line, when the setting is missing or unusable.
std::optional<std::string> storePageLink(engine::Engine& engine);
