#pragma once
// The rival's portrait: her face drawn on a copy of a character rig dressed
// in her face's layers, seen through a square window about her head. Player
// selection, the versus intro, the studio's score bar and the versus card
// all show this one drawing, so she has one face wherever she is shown.
#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/renderer.h"
#include "state/lookbook.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace RivalPortrait {

struct Picture {
    std::vector<engine::DrawItem> items;
    engine::Rect window;  // the part of the items the portrait shows
};

// Her face on a copy of `rig` (any LookFigure); nothing without a camera or
// without a face to wear.
std::optional<Picture> draw(engine::Engine& engine, const engine::SceneObject& rig, const Lookbook::Look& face);

// The picture on `target`'s DrawingImage; false, the target left as it was,
// when there is none.
bool show(engine::Engine& engine, const engine::SceneObject& rig, engine::SceneObject& target,
          const Lookbook::Look& face);

// The face the record holds (drawn on player selection) as a look.
Lookbook::Look faceOfRecord(engine::Engine& engine);
// The face a kept contest's draws hold; no fields for a look kept without them.
Lookbook::Look faceOfLook(engine::Engine& engine, const Lookbook::Look& look);

}  // namespace RivalPortrait
