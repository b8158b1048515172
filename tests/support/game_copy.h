#pragma once
// The game binary with its scenes, settings and art in a fresh folder that
// every user may enter. A run as another user reaches it wherever the
// checkout lives (a 0700 folder, /root), and a test may spoil one of its
// files without touching the build.
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace testing_support {

class GameCopy {
public:
    GameCopy();  // throws std::runtime_error when the copy cannot be made

    const std::filesystem::path& folder() const { return dir_.path(); }
    std::filesystem::path exe() const { return dir_ / "styleduel"; }
    // Makes the file at `relative` (e.g. "art/Sounds/BGSwish.wav") a copy of
    // its own, so that its mode or bytes may change; returns its path.
    std::filesystem::path own(const std::filesystem::path& relative) const;

private:
    TempDir dir_;
};

// How to run the game as a user that permission bits hold back: as root,
// `setpriv` to nobody; otherwise the current user, with no launcher.
std::vector<std::string> heldBackUserLauncher();

// Empty when a user that is not the owner can enter `folder` (every folder
// on the way has others' search bit); else a plain reason saying which one
// cannot be entered.
std::string whyOthersCannotEnter(const std::filesystem::path& folder);

}  // namespace testing_support
