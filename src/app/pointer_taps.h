#pragma once
// A tap as a player makes it: the pointer pressed and released at an
// object's screen centre through the real input path. Scripts and the
// autoplay bot share it.
#include <string>

#include "engine/math.h"

class GameSession;

namespace engine {
class Engine;
}

struct TapPlan {
    std::string failure;  // empty when the tap would land on the object
    engine::Vec2 at;      // the screen point to press
};

// Where a tap on NAME goes, or why it would not land on it: missing or
// inactive, nothing on screen, covered by something else, not tappable.
TapPlan planTap(engine::Engine& engine, const std::string& name);

// For runs that play for the player (the bot, a replay): advances the game
// `seconds` in fixed steps, setting `ended` and stopping when the game asks
// to end; and taps NAME through the real input path a frame each way.
void playFrames(GameSession& session, double seconds, bool& ended);
bool tapAndPlay(GameSession& session, const std::string& name, bool& ended);
