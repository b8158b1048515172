// The lookbook screen with a full book of 200 looks, on the real scene file
// and art: a frame while the grid scrolls through it (thumbnails drawn as
// their cells come into view, a few a frame, and kept), on the null and the
// software renderer; and, for scale, what drawing every thumbnail at once
// costs, which the screen never does in one frame.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "contest/lookbook_screen.h"
#include "engine/backends.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/renderer.h"
#include "engine/widgets.h"
#include "state/lookbook.h"
#include "uikit/look_figure.h"

using namespace engine;

namespace {

Lookbook::Look keptLook(int i) {
    static const char* themes[] = {"Wedding", "Beach", "Egypt", "Prom", "Halloween", "Office", "Casual"};
    Lookbook::Look look;
    look.fields = {{"Theme_Selection", themes[i % 7]},
                   {"Hair_Save", "Hair_" + std::to_string(1 + i % 29)},
                   {"Shoes_Save", "Shoes_" + std::to_string(3 + i % 5)},
                   {"Lipstick_Save", "Lip_" + std::to_string(1 + i % 6)},
                   {"SkinTone", "Skin_" + std::to_string(1 + i % 4)},
                   {"RandomChar", "Opponent_" + std::to_string(1 + i % 20)}};
    look.playerScore = 5 + i % 5;
    look.rivalScore = 6;
    look.won = look.playerScore > look.rivalScore;
    look.date = "2027-01-02 08:00";
    return look;
}

std::unique_ptr<Engine> openFullLookbook() {
    Log::setQuiet(true);
    EngineConfig config;
    config.assetsDir = STYLEDUEL_DATA_DIR "/assets";
    config.artDir = STYLEDUEL_DATA_DIR "/art";
    auto e = std::make_unique<Engine>(config);
    e->scenes().readBuildOrder();
    e->prefs().update([](PrefsChange& change) {
        for (int i = 0; i < Lookbook::kKept; ++i)
            change.append(Lookbook::kList, Lookbook::encode(keptLook(i)), Lookbook::kKept);
        return true;
    });
    if (!e->scenes().loadNow("Lookbook")) return nullptr;
    e->step(kFixedStep);
    return e;
}

// The grid glides from top to bottom and back, 40 canvas units a frame.
void BM_FullLookbookFrameWhileScrolling(benchmark::State& state) {
    const bool software = state.range(0) == 1;
    state.SetLabel(software ? "software" : "null");
    std::unique_ptr<Renderer> renderer = software ? makeScreenshotRenderer() : std::make_unique<NullRenderer>();
    auto e = openFullLookbook();
    if (!renderer || !e) {
        state.SkipWithError(!renderer ? "no software renderer" : "Lookbook did not load");
        return;
    }
    auto& view = e->require("LookbookScroll").component<ScrollView>();
    float down = -1;
    for (auto _ : state) {
        view.dragBy({0, 40 * -down}, float(kFixedStep));
        const float at = view.verticalNormalizedPosition();
        if (at <= 0 || at >= 1) down = -down;
        e->step(kFixedStep);
        renderer->draw(buildDrawList(*e));
    }
    state.counters["drawn"] = double(buildDrawList(*e).items.size());
}
BENCHMARK(BM_FullLookbookFrameWhileScrolling)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every one of the 200 thumbnails drawn from its look in a row.
void BM_EveryThumbnailAtOnce(benchmark::State& state) {
    auto e = openFullLookbook();
    if (!e) {
        state.SkipWithError("Lookbook did not load");
        return;
    }
    const SceneObject* rig = e->findAny("LookFigure");
    const auto& looks = e->findInstance<Lookbook_Script>()->looks();
    for (auto _ : state) {
        size_t items = 0;
        for (const auto& look : looks) items += LookFigure::drawLook(*e, *rig, look).size();
        benchmark::DoNotOptimize(items);
        e->step(kFixedStep);  // frees the copies, as a frame would
    }
}
BENCHMARK(BM_EveryThumbnailAtOnce)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
