// Frame time of a 1,500-sprite scene through each drawing backend (null,
// the offscreen software renderer, and the window when a display exists),
// against the bare SDL program drawing the same sprites with the same
// SDL_Renderer calls in the same run. The software renderer also draws the
// unscaled scene (upright 64x64 sprites at their own size), where SDL's
// scaling and turning no longer hide what the engine adds. An engine frame is what the game loop
// does: step, build the draw list, draw (and pump and present in a window).
// Ends with each backend's engine and bare figures and their ratio. For the
// window figures run it under a display, e.g. xvfb-run.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bare_sdl_scene.h"
#include "engine/backends.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/software_renderer.h"
#include "frame_difference.h"
#include "frame_times_reporter.h"
#include "render_bench_scene.h"

using namespace engine;

namespace {

std::filesystem::path gArt;  // the benchmark's own sprite files
bool gDisplay = false;

// The layout as engine objects: world sprites through the default camera,
// where one world unit is 100 canvas units.
EngineConfig benchConfig() {
    EngineConfig c;
    c.artDir = gArt;
    c.seed = 1;
    return c;
}

struct EngineScene {
    Engine engine{benchConfig()};

    explicit EngineScene(render_bench::Scene kind = render_bench::Scene::Mixed) {
        engine.createObject("Main Camera").addComponent<Camera>();
        auto& rig = engine.createObject("Rig");
        int i = 0;
        for (const auto& p : render_bench::layout(kind)) {
            auto& o = engine.createObject("Sprite_" + std::to_string(i++), &rig);
            auto& sr = o.addComponent<SpriteRenderer>();
            sr.sprite = engine.resources().sprite("Bench/" + render_bench::imageName(p.image));
            float scale = p.w / float(sr.sprite->width);
            o.setLocalPosition({p.x / 100, p.y / 100, 0});
            o.setLocalScale({scale, scale, 1});
            o.setLocalEuler({0, 0, p.rotation});
            sr.flipX = p.flipX;
            sr.setColor({p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f});
        }
        engine.step(kFixedStep);
    }
    void frame(Renderer& r) {
        engine.step(kFixedStep);
        r.draw(buildDrawList(engine));
    }
};

void countSprites(benchmark::State& state) { state.counters["sprites"] = render_bench::kSprites; }

void BM_NullEngine(benchmark::State& state) {
    EngineScene scene;
    NullRenderer r;
    for (auto _ : state) scene.frame(r);
    countSprites(state);
}

void BM_SoftwareEngine(benchmark::State& state, render_bench::Scene kind) {
    EngineScene scene(kind);
    auto r = sdl::SoftwareRenderer::create();
    for (auto _ : state) scene.frame(*r);
    countSprites(state);
}

void BM_SoftwareBareSdl(benchmark::State& state, render_bench::Scene kind) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        render_bench::BareSdlScene bare(renderer, gArt, kind);
        for (auto _ : state) {
            bare.draw(1080);
            SDL_RenderFlush(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    countSprites(state);
}

void BM_WindowEngine(benchmark::State& state) {
    EngineScene scene;
    auto window = openWindow(540, 960, "render benchmark");
    for (auto _ : state) {
        window->pumpEvents(scene.engine);
        scene.frame(window->renderer());
    }
    countSprites(state);
}

// The window the game opens, made directly: same size, flags and renderer.
void BM_WindowBareSdl(benchmark::State& state) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare SDL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    {
        render_bench::BareSdlScene bare(renderer, gArt);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        for (auto _ : state) {
            SDL_PumpEvents();
            bare.draw(w);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    countSprites(state);
}

// Share of pixels where the engine's offscreen frame and the bare one
// differ by more than rounding: shows both sides draw the same scene.
double differingPixels(render_bench::Scene kind) {
    EngineScene scene(kind);
    auto engineSide = sdl::SoftwareRenderer::create();
    scene.frame(*engineSide);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        render_bench::BareSdlScene bare(renderer, gArt, kind);
        bare.draw(1080);
        SDL_RenderFlush(renderer);
    }
    double share = bench_report::differingPixelShare(engineSide->surface(), *surface);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return share;
}

bool displayAvailable() {
    Log::setQuiet(true);
    bool ok = openWindow(540, 960, "probe") != nullptr;
    return ok;
}

// One line per backend: engine, bare SDL, ratio.
void printSummary(const bench_report::FrameTimes& ms) {
    std::printf("\n1,500 sprites, real time per frame (unscaled: the software renderer, 64x64 at own size):\n");
    if (auto it = ms.find("BM_NullEngine"); it != ms.end())
        std::printf("  null      engine %8.3f ms (step and draw list only)\n", it->second);
    for (std::string backend : {"Software", "Unscaled", "Window"})
        bench_report::printPair(ms, backend.c_str(), "BM_" + backend + "Engine", "BM_" + backend + "BareSdl",
                                backend == "Window" && !gDisplay ? " (no display)" : "");
}

}  // namespace

int main(int argc, char** argv) {
    Log::setQuiet(true);
    // Both sides draw unthrottled, so the figures are drawing time, not vsync.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    std::string pattern = (std::filesystem::temp_directory_path() / "styleduel-render-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    gArt = pattern;
    render_bench::writeImages(gArt);

    benchmark::Initialize(&argc, argv);
    // Software frames take most of a second: a few seconds each gives several.
    auto ms = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0); };
    ms(benchmark::RegisterBenchmark("BM_NullEngine", BM_NullEngine));
    using render_bench::Scene;
    ms(benchmark::RegisterBenchmark("BM_SoftwareEngine", BM_SoftwareEngine, Scene::Mixed));
    ms(benchmark::RegisterBenchmark("BM_SoftwareBareSdl", BM_SoftwareBareSdl, Scene::Mixed));
    ms(benchmark::RegisterBenchmark("BM_UnscaledEngine", BM_SoftwareEngine, Scene::Unscaled));
    ms(benchmark::RegisterBenchmark("BM_UnscaledBareSdl", BM_SoftwareBareSdl, Scene::Unscaled));
    gDisplay = displayAvailable();
    if (gDisplay) {
        ms(benchmark::RegisterBenchmark("BM_WindowEngine", BM_WindowEngine));
        ms(benchmark::RegisterBenchmark("BM_WindowBareSdl", BM_WindowBareSdl));
    }
    for (Scene kind : {Scene::Mixed, Scene::Unscaled})
        std::printf("%s scene: engine and bare SDL frames differ in %.3f%% of pixels\n", render_bench::sceneName(kind),
                    differingPixels(kind) * 100);
    bench_report::FrameTimesReporter reporter(printSummary);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(gArt);
    return 0;
}
