#include "scenes/files_arriving.h"

#include <algorithm>

#include "engine/graphics.h"
#include "engine/page_files.h"

using namespace engine;

engine::Routine fillWhileFilesArrive(Image& bar, std::vector<std::string> scenes) {
    auto allReady = [&scenes] {
        return std::all_of(scenes.begin(), scenes.end(), [](const std::string& s) { return sceneFilesReady(s); });
    };
    while (!allReady()) {
        // The packs arrive in screen order, so the furthest screen's share is the whole wait's.
        float least = 1;
        for (const auto& s : scenes) least = std::min(least, sceneFilesProgress(s));
        bar.setFillAmount(least);
        co_await nextFrame();
    }
}
