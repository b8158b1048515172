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
// Takes the notice showing away at once (a panel that opens over it).
void hideScreenNotice(Engine& engine);

// While the stored preferences are not reaching the disk a small strip says
// so over every screen, until saving works again: a player is never left to
// find out at the next start that coins were not kept.
inline constexpr const char* kProgressNotSaved = "Progress is not being saved";
void followSavingState(Engine& engine);

}  // namespace engine
