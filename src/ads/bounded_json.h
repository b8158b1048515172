#pragma once
// Reading JSON that comes from outside (the ad-id server, settings files):
// nesting is measured before any tree is built, since nlohmann's recursive
// destructor and dump overflow the stack on deeply nested input, and the
// parse never throws.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace VelmoraStudio {

inline constexpr int kMaxJsonDepth = 32;

// The parsed document, or nothing with a one-line reason in *error.
std::optional<nlohmann::json> parseBoundedJson(std::string_view text, std::string* error, int maxDepth = kMaxJsonDepth);

// A short description of a value's JSON type for error lines.
std::string jsonTypeName(const nlohmann::json& value);

}  // namespace VelmoraStudio
