// The studio's frame on the software renderer at 1080x1920 against a bare
// SDL program drawing the same sprites in the same run. The studio is the
// real scene file and art pack, the character wearing a dress and an item
// of every category as a player would have her. The bare side's copies are
// made from the engine's own draw list of that frame: the same image files,
// the same destination rects, turns, flips, colour and alpha mods and clip
// rects, in the same order. The bare program comes twice: naive (each file
// loaded whole with IMG_LoadTexture and scaled at every copy) and fair (each
// file prepared as the engine prepares it, with SDL's own calls: shrunk at
// load to the size drawn and cut to its visible part); the goal is set
// against the fair one. Text is left out on both sides: the engine side draws the list
// without its labels, so both do sprite and rectangle copies only. An
// engine frame is what the game loop does: step, build the draw list, draw.
// Ends with the sprite count, the megapixels drawn, both sides, the ratio
// and the share of pixels where the two frames differ.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "bare_copies.h"
#include "bare_sdl_frame.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/resources.h"
#include "engine/sdl/software_renderer.h"
#include "frame_difference.h"
#include "frame_times_reporter.h"
#include "studio_bench_setup.h"

using namespace engine;

namespace {

constexpr float kWidth = kCanvasWidth, kHeight = kCanvasHeight;  // the software renderer draws at canvas size

// The studio with the character dressed: a dress and the first free item of
// every category worn, and every flight landed.
std::unique_ptr<Engine> dressedStudio() {
    auto e = studio_bench::openStudio();
    if (!e) return nullptr;
    for (auto& pair : studio_bench::everyCategoryButtons(*e)) studio_bench::tapButton(*e, *pair[0]);
    for (int i = 0; i < 120; ++i) e->step(kFixedStep);
    return e;
}

using bare_sdl::BareList;
using bare_sdl::bytesOf;
using bare_sdl::plainCopiesOf;

// The bare program's own output: the surface and software renderer it makes.
struct BareOutput {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, int(kWidth), int(kHeight), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~BareOutput() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

BareList gFrame;  // the dressed studio's frame, as the bare program holds it
SDL_Color gClear{};
int gLeftOut = 0, gLabels = 0;  // items of the frame neither side draws, of them labels

void BM_StudioEngine(benchmark::State& state) {
    auto e = dressedStudio();
    auto renderer = sdl::SoftwareRenderer::create();
    if (!e || !renderer) {
        state.SkipWithError("no studio or no software renderer");
        return;
    }
    // Its textures are made before timing, as the bare program loads its files first.
    renderer->draw(plainCopiesOf(*e));
    for (auto _ : state) {
        e->step(kFixedStep);
        renderer->draw(plainCopiesOf(*e));
    }
}

void drawBare(benchmark::State& state, bare_sdl::Images images) {
    BareOutput out;
    bare_sdl::Frame frame(out.renderer, gFrame.copies, gClear, images);
    for (auto _ : state) {
        frame.draw();
        SDL_RenderFlush(out.renderer);
    }
}
void BM_StudioBareSdl(benchmark::State& state) { drawBare(state, bare_sdl::Images::AsFiles); }
void BM_StudioBareSdlPrepared(benchmark::State& state) { drawBare(state, bare_sdl::Images::Prepared); }

// The engine's frame should cost at most this much more than the fair bare program's.
constexpr double kGoalAgainstFairSide = 1.1;

// The engine's first frame against a bare side's, pixel by pixel.
double differingPixels(Engine& e, bare_sdl::Images images) {
    auto engineSide = sdl::SoftwareRenderer::create();
    engineSide->draw(plainCopiesOf(e));
    BareOutput out;
    {
        bare_sdl::Frame frame(out.renderer, gFrame.copies, gClear, images);
        frame.draw();
        SDL_RenderFlush(out.renderer);
    }
    return bench_report::differingPixelShare(engineSide->surface(), *out.surface);
}

void printSummary(const bench_report::FrameTimes& ms) {
    std::printf("\nthe dressed studio, software renderer at 1080x1920, text left out on both sides:\n");
    std::printf("  %d sprites and %d rectangles, %.2f Mpx drawn; left out: %d labels and %d other items\n",
                gFrame.sprites, gFrame.rects, gFrame.megapixels, gLabels, gLeftOut - gLabels);
    std::printf("  its %zu images decode to %.1f MB at their own size, %.1f MB at the size they are drawn\n",
                gFrame.images, gFrame.decodedMegabytes, gFrame.drawnMegabytes);
    std::printf("  against the naive bare program (whole images, scaled at every copy):\n");
    bench_report::printPair(ms, "studio", "BM_StudioEngine", "BM_StudioBareSdl");
    std::printf("  against the fair bare program (images shrunk and trimmed at load, as the engine does):\n");
    bench_report::printPair(ms, "studio", "BM_StudioEngine", "BM_StudioBareSdlPrepared");
    auto e = ms.find("BM_StudioEngine"), fair = ms.find("BM_StudioBareSdlPrepared");
    if (e != ms.end() && fair != ms.end())
        std::printf("  goal: at most %.1fx the fair side: %s\n", kGoalAgainstFairSide,
                    e->second / fair->second <= kGoalAgainstFairSide ? "met" : "not met");
}

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    auto e = dressedStudio();
    if (!e) {
        std::fprintf(stderr, "bench_studio_frame: DressUpScene did not load\n");
        return 1;
    }
    DrawList whole = buildDrawList(*e);
    DrawList list = plainCopiesOf(*e);
    gLeftOut = int(whole.items.size() - list.items.size());
    gLabels = int(std::count_if(whole.items.begin(), whole.items.end(),
                                [](const DrawItem& d) { return d.kind == DrawItem::Kind::Text; }));
    gFrame = bare_sdl::CopiesOfDrawList()(list);
    gClear = bytesOf(list.clear);
    std::printf(
        "studio: the engine's frame differs from the naive bare one in %.3f%% of pixels, from the fair one in %.3f%%\n",
        differingPixels(*e, bare_sdl::Images::AsFiles) * 100, differingPixels(*e, bare_sdl::Images::Prepared) * 100);
    e.reset();
    auto ms = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0); };
    ms(benchmark::RegisterBenchmark("BM_StudioEngine", BM_StudioEngine));
    ms(benchmark::RegisterBenchmark("BM_StudioBareSdl", BM_StudioBareSdl));
    ms(benchmark::RegisterBenchmark("BM_StudioBareSdlPrepared", BM_StudioBareSdlPrepared));
    bench_report::FrameTimesReporter reporter(printSummary);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
