#pragma once
// A short notice over whatever is on screen ("This screen could not be
// opened"), gone again after a few seconds of game time. A new notice
// replaces the one showing.
#include <string>

namespace engine {

class Engine;

inline constexpr double kScreenNoticeSeconds = 3.0;
// What a person sees when the next screen's file cannot be loaded.
inline constexpr const char* kCannotOpenScreen = "This screen could not be opened";
void showScreenNotice(Engine& engine, const std::string& text, double seconds = kScreenNoticeSeconds);

}  // namespace engine
