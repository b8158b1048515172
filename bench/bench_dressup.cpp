// The dress-up studio on the real scene file and art: the frame time in
// dress mode with a dress always in flight, and with an item of every
// category in flight at once, and the time from the load of
// "DressUpScene" to its first drawn frame; each on the null renderer and on
// the software renderer that screenshots use.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backends.h"
#include "engine/engine.h"
#include "engine/renderer.h"
#include "studio_bench_setup.h"

using namespace engine;

namespace {

enum class Backend { Null, Software };

std::unique_ptr<Renderer> makeRenderer(Backend backend) {
    if (backend == Backend::Null) return std::make_unique<NullRenderer>();
    return makeScreenshotRenderer();
}

// The renderer a benchmark draws with and a Wedding studio past its set-up;
// nothing, with the reason given to the benchmark, when either cannot be had.
struct OpenedStudio {
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Engine> engine;
};

std::optional<OpenedStudio> openStudio(benchmark::State& state) {
    const auto backend = static_cast<Backend>(state.range(0));
    state.SetLabel(backend == Backend::Null ? "null" : "software");
    auto renderer = makeRenderer(backend);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return std::nullopt;
    }
    auto engine = studio_bench::openStudio();
    if (!engine) {
        state.SkipWithError("DressUpScene did not load");
        return std::nullopt;
    }
    return OpenedStudio{std::move(renderer), std::move(engine)};
}

// Frames of the studio, with `taps(second)` every 16 frames, alternating.
void runFrames(benchmark::State& state, OpenedStudio& studio, const std::function<void(bool second)>& taps) {
    int frame = 0;
    bool second = false;
    for (auto _ : state) {
        if (frame++ % 16 == 0) taps(second = !second);
        studio.engine->step(kFixedStep);
        studio.renderer->draw(buildDrawList(*studio.engine));
    }
    state.counters["drawn"] = double(buildDrawList(*studio.engine).items.size());
}

// A new dress every 16 frames: each flight lasts 0.27 s, so one is always flying.
void BM_DressModeFrameWithADressFlying(benchmark::State& state) {
    auto studio = openStudio(state);
    if (!studio) return;
    Engine& engine = *studio->engine;
    runFrames(state, *studio, [&](bool second) {
        studio_bench::tapButton(engine, engine.require(second ? "WeddingDress_5" : "WeddingDress_6"));
    });
}
BENCHMARK(BM_DressModeFrameWithADressFlying)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A new item of every category every 16 frames: the flights last 0.27 s to
// 0.4 s, so an item of each is always on its way.
void BM_FrameWithEveryCategoryInFlight(benchmark::State& state) {
    auto studio = openStudio(state);
    if (!studio) return;
    Engine& engine = *studio->engine;
    auto buttons = studio_bench::everyCategoryButtons(engine);
    runFrames(state, *studio, [&](bool second) {
        for (auto& pair : buttons) studio_bench::tapButton(engine, *pair[second ? 1 : 0]);
    });
}
BENCHMARK(BM_FrameWithEveryCategoryInFlight)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadToFirstFrame(benchmark::State& state) {
    const auto backend = static_cast<Backend>(state.range(0));
    auto renderer = makeRenderer(backend);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    auto engine = studio_bench::makeEngine();
    // Warm the sprite cache once, as the versus intro's frames would.
    engine->scenes().loadNow("DressUpScene");
    engine->step(kFixedStep);
    for (auto _ : state) {
        engine->scenes().load("DressUpScene");
        engine->step(kFixedStep);  // the load lands at the end of this frame
        engine->step(kFixedStep);  // the studio's first frame: its set-up starts
        renderer->draw(buildDrawList(*engine));
    }
    state.SetLabel(backend == Backend::Null ? "null" : "software");
}
BENCHMARK(BM_LoadToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same with a cold sprite cache: the first contest after launch.
void BM_LoadToFirstFrameCold(benchmark::State& state) {
    const auto backend = static_cast<Backend>(state.range(0));
    auto renderer = makeRenderer(backend);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = studio_bench::makeEngine();
        state.ResumeTiming();
        engine->scenes().load("DressUpScene");
        engine->step(kFixedStep);
        engine->step(kFixedStep);
        renderer->draw(buildDrawList(*engine));
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetLabel(backend == Backend::Null ? "null" : "software");
}
BENCHMARK(BM_LoadToFirstFrameCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
