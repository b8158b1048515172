/*
 * Turns bytes into a browser download, and brings a picked file in through a hidden input. Picking
 * is asynchronous: pickFile returns at once, the browser later writes the file and calls
 * styleduel_file_picked, and the result waits in one slot until takePickedFile empties it.
 */
#include "engine/page_transfer.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <utility>

namespace engine {

namespace {
// One slot for the process: a second pick that arrives before the first is taken replaces it, just
// as its bytes overwrite the same path.
std::optional<PickedFile>& picked() {
    static std::optional<PickedFile> file;
    return file;
}
}  // namespace

#ifdef __EMSCRIPTEN__

bool pageTransfers() { return true; }

bool offerDownload(const std::string& name, std::string_view bytes) {
    EM_ASM(
        {
            var blob = new Blob([HEAPU8.slice($1, $1 + $2)], {
                type:
                    "application/json"
            });
            var link = document.createElement("a");
            link.href = URL.createObjectURL(blob);
            link.download = UTF8ToString($0);
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(
                function() { URL.revokeObjectURL(link.href); }, 60000);
        },
        name.c_str(), bytes.data(), bytes.size());
    return true;
}

bool pickFile(const std::string& accept, std::size_t largest) {
    EM_ASM(
        {
            var input = document.createElement("input");
            input.type = "file";
            input.accept = UTF8ToString($0);
            input.style.display = "none";
            var most = $1;
            input.onchange = function() {
                var file = input.files && input.files[0];
                input.remove();
                if (!file) return;
                // With a limit of 1000 at most 1001 bytes are read, so a size of 1001 tells that
                // the file was too large.
                file.slice(0, most + 1).arrayBuffer().then(function(bytes) {
                    try {
                        // mkdir throws when the folder exists, as it does from the second pick on.
                        FS.mkdir("/picked");
                    } catch (e) {}
                    // This runs long after pickFile has returned; $2 still points at valid text
                    // because the path is a constant. The file is written before the game is told
                    // of it.
                    FS.writeFile(UTF8ToString($2), new Uint8Array(bytes));
                    Module.ccall("styleduel_file_picked", null, ["string"], [file.name]);
                });
            };
            // A picker closed without a file leaves no input behind.
            input.oncancel = function() { input.remove(); };
            document.body.appendChild(input);
            input.click();
        },
        accept.c_str(), static_cast<double>(largest), kPickedFilePath);
    // True means the picker was asked for, not that a file was chosen.
    return true;
}

extern "C" EMSCRIPTEN_KEEPALIVE void styleduel_file_picked(const char* name) { filePicked(name ? name : ""); }

#else

bool pageTransfers() { return false; }
bool offerDownload(const std::string&, std::string_view) { return false; }
bool pickFile(const std::string&, std::size_t) { return false; }

#endif

void filePicked(std::string name) { picked() = PickedFile{kPickedFilePath, std::move(name)}; }

std::optional<PickedFile> takePickedFile() { return std::exchange(picked(), std::nullopt); }

}  // namespace engine
