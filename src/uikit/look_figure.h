#pragma once
// A kept look put back on a character: a fresh copy of a figure rig (the
// results screen's character, assets/parts/LookFigure.json) with every layer
// rebuilt from the look, for thumbnails and cards drawn by the game's own
// renderer. A fresh copy each time, since a layer whose field is empty keeps
// what the rig had.
#include <vector>

#include "engine/renderer.h"
#include "state/lookbook.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace LookFigure {

// An active copy of `rig` as a scene root, dressed in the look. The caller
// destroys it (Engine::destroy) once drawn.
engine::SceneObject& dressedCopy(engine::Engine& engine, const engine::SceneObject& rig, const Lookbook::Look& look);

// The sprites the look shows on the rig, as the frame would draw them.
std::vector<engine::DrawItem> drawLook(engine::Engine& engine, const engine::SceneObject& rig,
                                       const Lookbook::Look& look);

}  // namespace LookFigure
