/*
 * Keeps the preferences folder in step with the browser's IndexedDB through Emscripten's IDBFS.
 * Start-up mounts the folder and reads the store asynchronously, so callers poll
 * browserStorageReady() before using the files. Off the web the functions are stubs and storage is
 * ready at once.
 */
#include "engine/browser_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

// One flush at a time; a commit made during a flush asks for one more.
void startBrowserStorage() {
    EM_ASM(
        {
            var folder = UTF8ToString($0);
            Module.styleduelPrefsReady = false;
            try {
                // mkdir throws when the folder already exists, which is fine here.
                FS.mkdir(folder);
            } catch (e) {}
            FS.mount(IDBFS, {}, folder);
            Module.styleduelPersist = function() {
                // A running flush may have passed the changed file already. Three commits during
                // one flush set the same flag and cost one further flush.
                if (Module.styleduelSyncing) {
                    Module.styleduelSyncAgain = true;
                    return;
                }
                Module.styleduelSyncing = true;
                FS.syncfs(
                    false, function(err) {
                        if (err) console.log("prefs: cannot write the browser's store: " + err);
                        Module.styleduelSyncing = false;
                        if (Module.styleduelSyncAgain) {
                            Module.styleduelSyncAgain = false;
                            Module.styleduelPersist();
                        }
                    });
            };
            FS.syncfs(
                true, function(err) {
                    if (err) console.log("prefs: cannot read the browser's store: " + err);
                    // Set after a failed read too, so a caller waiting for readiness is not held
                    // for ever.
                    Module.styleduelPrefsReady = true;
                });
        },
        kBrowserPrefsFolder);
}

bool browserStorageReady() {
    return EM_ASM_INT({ return Module.styleduelPrefsReady ? 1 : 0; }) != 0;
}

void persistBrowserStorage() {
    EM_ASM({
        if (Module.styleduelPersist) Module.styleduelPersist();
    });
}

#else

void startBrowserStorage() {}
bool browserStorageReady() { return true; }
void persistBrowserStorage() {}

#endif

}  // namespace engine
