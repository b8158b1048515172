#pragma once
// The versus card: one picture of a finished contest, drawn by the game's own
// renderer from the kept look (never a grab of the screen with its buttons):
// the player's character as she stood in the verdict beside the rival's
// portrait, the theme, each stage's scores with a star for its winner (when
// the look kept its draws), both final scores, the verdict, the reward and
// the date, under the game's title. 1080 x 1350, saved as a PNG under a new name.
#include <filesystem>
#include <string>

#include "engine/renderer.h"
#include "state/lookbook.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace VersusCard {

inline constexpr int kWidth = 1080;
inline constexpr int kHeight = 1350;

// The card's items in canvas units, the card centred on the canvas. The
// player's character is `character`'s sprites fitted into her half; with none
// her half holds only her score. The rival's face is drawn on `rivalRig` (an
// undressed LookFigure) from the look's kept draws, as she was shown in the
// contest; a look kept without them, or no rig, shows her icon.
engine::DrawList draw(engine::Engine& engine, const Lookbook::Look& look, engine::SceneObject* character,
                      const engine::SceneObject* rivalRig);

// The folder cards go to: XDG's pictures folder (user-dirs.dirs), else
// ~/Pictures; empty when there is no home folder.
std::filesystem::path picturesFolder();

struct Saved {
    bool ok = false;
    std::filesystem::path file;
    std::string message;  // the toast's one line, also logged
};

// Writes the card into `folder` under "StyleDuel-<date>-<time>.png" (with
// "-2", "-3", ... when taken); an existing file is never replaced.
Saved save(const engine::DrawList& card, const std::filesystem::path& folder);

}  // namespace VersusCard
