#pragma once
// The page fetches the game's files in packs, one per screen in the order
// the screens come, while the player plays; a screen opens once its pack and
// those before it are in. Off the web every file is there from the start.
#include <string>

namespace engine {

// Whether every file the scene needs is on the page's file system.
bool sceneFilesReady(const std::string& scene);
// How much of what the scene needs has arrived, 0 to 1.
float sceneFilesProgress(const std::string& scene);
// Whether every pack has arrived (a missing file is then missing for good).
bool pageFilesComplete();

}  // namespace engine
