#pragma once
// Brings the verdict's winner in front of the loser by lifting every layer
// of the winner's rig (and every item placed on it) by the same step. The
// rig's own orders run from -10 to 14, so the body and everything on it end
// above the loser's layers, and the rig keeps its own layering: the open
// eyes stay under the lenses, the lashes over the lids. The step is the one
// the per-frame eyelid handling adds for a raised character.
#include "dressup/contest_controllers.h"

namespace engine {
class SceneObject;
}

namespace judging {

void raiseWinner(engine::SceneObject& rig);

}  // namespace judging
