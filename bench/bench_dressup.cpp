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

#include "dressup/dressup_script.h"
#include "platform/backends.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/widgets.h"
#include "state/game_manager.h"

using namespace engine;

namespace {

enum class Backend { Null, Software };

std::unique_ptr<Renderer> makeRenderer(Backend backend) {
    if (backend == Backend::Null) return std::make_unique<NullRenderer>();
    return makeScreenshotRenderer();
}

std::unique_ptr<Engine> makeEngine() {
    Log::setQuiet(true);
    EngineConfig config;
    config.assetsDir = STYLEDUEL_DATA_DIR "/assets";
    config.artDir = STYLEDUEL_DATA_DIR "/art";
    config.seed = 1;
    auto engine = std::make_unique<Engine>(config);
    engine->scenes().readBuildOrder();
    GameManager::Instance().Theme_Selection = "Wedding";
    GameManager::Instance().RandomChar = "Opponent_2";
    return engine;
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
    auto engine = makeEngine();
    if (!engine->scenes().loadNow("DressUpScene")) {
        state.SkipWithError("DressUpScene did not load");
        return std::nullopt;
    }
    for (int i = 0; i < 150; ++i) engine->step(kFixedStep);  // past the set-up
    return OpenedStudio{std::move(renderer), std::move(engine)};
}

// Taps a button the way the input system does.
void tapButton(Engine& engine, SceneObject& button) {
    engine.input().setLastTapped(&button);
    button.component<Button>().onClick.invoke();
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
    runFrames(state, *studio,
              [&](bool second) { tapButton(engine, engine.require(second ? "WeddingDress_5" : "WeddingDress_6")); });
}
BENCHMARK(BM_DressModeFrameWithADressFlying)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Two free items of each category the studio's strips hold for a Wedding
// contest: the theme's dresses, the seven accessories and the six makeup kinds.
constexpr std::array<std::array<const char*, 2>, 14> kEveryCategory{{
    {"WeddingDress_3", "WeddingDress_6"},
    {"Hair_1", "Hair_3"},
    {"Earing_1", "Earing_6"},
    {"Necklace_3", "Necklace_6"},
    {"Shoes_3", "Shoes_4"},
    {"Bag_1", "Bag_2"},
    {"Mask_2", "Mask_2"},
    {"Band_3", "Band_5"},
    {"Lipstick_1", "Lipstick_5"},
    {"EyeShade_1", "EyeShade_3"},
    {"BlushOn_1", "BlushOn_6"},
    {"Lense_1", "Lense_4"},
    {"Mascara_1", "Mascara_4"},
    {"EyeBrow_1", "EyeBrow_4"},
}};

// A new item of every category every 16 frames: the flights last 0.27 s to
// 0.4 s, so an item of each is always on its way.
void BM_FrameWithEveryCategoryInFlight(benchmark::State& state) {
    auto studio = openStudio(state);
    if (!studio) return;
    Engine& engine = *studio->engine;
    auto& controller = *engine.findInstance<DressUp_Script>();
    // The buttons of strips not on screen are found with their strip shown.
    std::vector<std::array<Handle<SceneObject>, 2>> buttons;
    for (auto& panel : controller.MainPanel_Array) panel->setActive(true);
    for (auto& pair : kEveryCategory)
        buttons.push_back({engine.require(pair[0]).handle(), engine.require(pair[1]).handle()});
    for (auto& panel : controller.MainPanel_Array) panel->setActive(panel.get() == controller.Dress_Panel.get());
    controller.checkerForAds = true;  // the tap-count advertisement stays away: the frame is the studio's own
    runFrames(state, *studio, [&](bool second) {
        for (auto& pair : buttons) tapButton(engine, *pair[second ? 1 : 0]);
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
    auto engine = makeEngine();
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
        auto engine = makeEngine();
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
