#pragma once
// The store and web pages the screens open. The addresses are settings of
// the build (assets/config/links.json): "storeDetails", the store's details
// page of this app, with the app's package identifier as its "id" query
// value; "developerPage", the maker's page in the store; "privacyPolicy".
#include <optional>
#include <string>

namespace engine {
class Engine;
}

// Each is empty, after one log line, when its setting is missing or unusable.
std::optional<std::string> storePageLink(engine::Engine& engine);
std::optional<std::string> developerPageLink(engine::Engine& engine);
std::optional<std::string> privacyPolicyLink(engine::Engine& engine);

// A link given by a scene file (the splash's own policy address): the same
// checks as the settings get, empty after one log line naming `page`.
std::optional<std::string> checkedLink(const std::string& link, const std::string& page);

// Opens the link through the app services' URL opener (never a shell), when
// there is one. When no browser takes it (none on the device, or no link),
// the player is told so on screen for a moment.
inline constexpr const char* kPageNotOpened = "No browser could open this page";
void openLink(engine::Engine& engine, const std::optional<std::string>& link);
