/*
 * Lifts a rig's sprite layers by kWinnerRaise, child by child; calling it twice lifts them twice.
 */
#include "contest/winner_layers.h"

#include "engine/graphics.h"
#include "engine/scene_object.h"

namespace judging {

void raiseWinner(engine::SceneObject& rig) {
    if (auto* renderer = rig.getComponent<engine::SpriteRenderer>()) renderer->sortingOrder += ::kWinnerRaise;
    for (auto& child : rig.children()) raiseWinner(*child);
}

}  // namespace judging
