#pragma once
// The page fetches the game's files in packs, one per screen in the order
// the screens come, while the player plays; a screen opens once its pack and
// those before it are in. A theme's own art is a pack of its own, in a
// group named for the theme: a screen needs only the chosen group's packs.
// Off the web every file is there from the start.
#include <string>

namespace engine {

// Whether every file the scene needs is on the page's file system.
bool sceneFilesReady(const std::string& scene);
// How much of what the scene needs has arrived, 0 to 1.
float sceneFilesProgress(const std::string& scene);
// Whether the file is one of the page's that is still on its way (not
// missing: asked for again once it is there).
bool pageFileComing(const std::string& file);
// The player's choice among the groups (a theme): its packs come first and
// the screens after it wait for them alone.
void choosePageFileGroup(const std::string& group);

}  // namespace engine
