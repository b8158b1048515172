#pragma once
// The drawing orders that put the verdict's winner in front of the loser:
// every layer of the winner's rig gets an order above any of the loser's.
namespace engine {
class SceneObject;
}

namespace judging {

void raisePlayer(engine::SceneObject& playerRig);
void raiseOpponent(engine::SceneObject& opponentRig);

}  // namespace judging
