/*
 * Derives the judging sprites from UI sprites, so a change to a UI drawing carries over. A path
 * found in kCopies is drawn from its source and scaled by the row's factor; the score bar's fill
 * is placed on a wider canvas instead. An empty result means either an unknown path or a source
 * that could not be drawn.
 */
#include "judging_art.h"

#include <cmath>

#include "ui.h"

namespace artpack {

namespace {

struct Copy {
    std::string_view path;
    std::string_view source;  // a UI sprite drawn at the studio's size
    double factor;
};

constexpr Copy kCopies[] = {
    {"Judging/StageVS", "UI/Banner_VS", 0.5},          {"Judging/StageDressUp", "UI/Banner_DressUp", 0.5},
    {"Judging/StageMakeUp", "UI/Banner_MakeUp", 0.5},  {"Judging/StageJewellery", "UI/Banner_Jewellery", 0.5},
    {"Judging/StageWinner", "UI/Banner_Winner", 0.55}, {"Judging/StageLoser", "UI/Banner_Loser", 0.55},
    {"Judging/StageStarFull", "UI/StarFull", 0.5},     {"Judging/StageStarEmpty", "UI/StarEmpty", 0.5},
    {"Judging/StageStarFly", "UI/StarFly", 0.5},
};

Canvas scaledCopy(const Canvas& source, double factor) {
    // Rounds to the nearest pixel: a width of 101 at factor 0.5 gives 51.
    Canvas out(static_cast<int>(std::lround(source.width() * factor)),
               static_cast<int>(std::lround(source.height() * factor)));
    cairo_t* cr = out.cr();
    cairo_scale(cr, factor, factor);
    cairo_set_source_surface(cr, source.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    return out;
}

}  // namespace

std::optional<Canvas> drawJudgingSprite(std::string_view path) {
    for (const Copy& c : kCopies)
        if (c.path == path) {
            auto source = drawUiSprite(c.source);
            if (!source) return std::nullopt;
            return scaledCopy(*source, c.factor);
        }
    if (path == "Judging/StageScoreBarFill") {
        auto fill = drawUiSprite("UI/ScoreBarFill");
        if (!fill) return std::nullopt;
        // A fill 200 wide gives a canvas 400 wide with the picture starting at x = 200, so its
        // left edge lies on the centre and the left half stays unpainted.
        Canvas out(fill->width() * 2, fill->height());
        cairo_set_source_surface(out.cr(), fill->surface(), fill->width(), 0);
        cairo_paint(out.cr());
        return out;
    }
    return std::nullopt;
}

}  // namespace artpack
