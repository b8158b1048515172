/*
 * Wraps the game's bytes in a browser File and offers it through the share sheet when the page can
 * share that file, else through a link clicked by script. The script answers 2, 1 or 0, which
 * becomes the PageOffer; outside the web build the answer is None.
 */
#include "engine/page_download.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

PageOffer offerFromPage(const std::string& name, const std::string& bytes, const std::string& type) {
    const int offered = EM_ASM_INT(
        {
            try {
                var data = HEAPU8.slice($1, $1 + $2);
                var file = new File([data], UTF8ToString($0), {
                    type:
                        UTF8ToString($3)
                });
                // A phone's share sheet can save it to the photos or send it on.
                if (navigator.canShare && navigator.share && navigator.canShare({files : [file]})) {
                    // share() only returns a promise, so 2 means the sheet was asked for; a later
                    // refusal is just logged.
                    navigator.share({files : [file]}).catch(function(e) { console.log("card: share: " + e); });
                    return 2;
                }
                var url = URL.createObjectURL(file);
                var link = document.createElement("a");
                link.href = url;
                link.download = file.name;
                link.style.display = "none";
                document.body.appendChild(link);
                link.click();
                link.remove();
                // The click merely starts the download, so the URL stays valid for another minute.
                setTimeout(
                    function() { URL.revokeObjectURL(url); }, 60000);
                return 1;
            } catch (e) {
                console.log("card: cannot offer the file: " + e);
                return 0;
            }
        },
        name.c_str(), bytes.data(), static_cast<int>(bytes.size()), type.c_str());
    return offered == 2 ? PageOffer::ShareSheet : offered == 1 ? PageOffer::Download : PageOffer::None;
}

#else

PageOffer offerFromPage(const std::string&, const std::string&, const std::string&) { return PageOffer::None; }

#endif

}  // namespace engine
