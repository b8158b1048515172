#include "engine/page_text_entry.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cmath>

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

// Whole points, so a field at rest is not placed again every frame.
struct Placed {
    int left, top, width, height;
    friend bool operator==(const Placed&, const Placed&) = default;
};

}  // namespace

void placePageTextEntry(const std::optional<Rect>& windowRect) {
    // The page's entry (web/text_entry.js) is moved only when the field is.
    static std::optional<Placed> placed;
    std::optional<Placed> next;
    if (windowRect && !windowRect->empty()) {
        const Rect& r = *windowRect;
        next = Placed{static_cast<int>(std::lround(r.center.x - r.size.x * 0.5f)),
                      static_cast<int>(std::lround(r.center.y - r.size.y * 0.5f)),
                      static_cast<int>(std::lround(r.size.x)), static_cast<int>(std::lround(r.size.y))};
    }
    if (next == placed) return;
    const bool shownBefore = placed.has_value();
    placed = next;
    if (!next) {
        EM_ASM({
            if (Module.styleduelTextEntryGone) Module.styleduelTextEntryGone();
        });
        return;
    }
    EM_ASM(
        {
            if (Module.styleduelTextEntryAt) Module.styleduelTextEntryAt($0, $1, $2, $3, $4);
        },
        next->left, next->top, next->width, next->height, shownBefore ? 0 : 1);
}

#else

void placePageTextEntry(const std::optional<Rect>&) {}

#endif

}  // namespace engine
