/*
 * Asks the page's loader object about scenes and files, and passes it the chosen group. Each call
 * first checks that the object exists, so until then nothing is ready or coming, progress is 0 and
 * a choice of group is dropped.
 */
#include "engine/page_files.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

// The packs are fetched by the page's loader (web/pack_loader.js); before it
// has read its index nothing is known to be ready.
bool sceneFilesReady(const std::string& scene) {
    return EM_ASM_INT({ return Module.styleduelFiles && Module.styleduelFiles.sceneReady(UTF8ToString($0)) ? 1 : 0; },
                      scene.c_str()) != 0;
}

float sceneFilesProgress(const std::string& scene) {
    return static_cast<float>(EM_ASM_DOUBLE(
        { return Module.styleduelFiles ? Module.styleduelFiles.sceneProgress(UTF8ToString($0)) : 0; }, scene.c_str()));
}

bool pageFileComing(const std::string& file) {
    return EM_ASM_INT({ return Module.styleduelFiles && Module.styleduelFiles.coming(UTF8ToString($0)) ? 1 : 0; },
                      file.c_str()) != 0;
}

void choosePageFileGroup(const std::string& group) {
    EM_ASM({ if (Module.styleduelFiles) Module.styleduelFiles.chooseGroup(UTF8ToString($0)); }, group.c_str());
}

#else

// Without a page, scenes are ready and complete at once, so a caller waiting on either goes
// straight on.
bool sceneFilesReady(const std::string&) { return true; }
float sceneFilesProgress(const std::string&) { return 1; }
bool pageFileComing(const std::string&) { return false; }
void choosePageFileGroup(const std::string&) {}

#endif

}  // namespace engine
