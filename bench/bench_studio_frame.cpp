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

// An item a plain program draws with one copy or one filled rectangle:
// not a label, not a partly filled image or rectangle, not a turned
// rectangle (those the engine draws as triangles).
bool plainCopy(const DrawItem& d) {
    if (d.kind == DrawItem::Kind::Text) return false;
    if (d.fillMethod != FillMethod::None && d.fillAmount < 1) return false;
    return d.kind == DrawItem::Kind::Sprite ? d.sprite != nullptr : d.rotation == 0;
}

// What both sides draw: the frame's list without the items that are not
// plain copies.
DrawList plainCopiesOf(Engine& e) {
    DrawList list = buildDrawList(e);
    std::erase_if(list.items, [](const DrawItem& d) { return !plainCopy(d); });
    return list;
}

SDL_Color bytesOf(Color c) {
    auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// A canvas rect in whole output pixels (both edges rounded), cut to the output.
SDL_Rect clipPixels(const Rect& r) {
    int x0 = std::max(0, int(std::lround(kWidth / 2 + r.center.x - r.size.x / 2)));
    int x1 = std::min(int(kWidth), int(std::lround(kWidth / 2 + r.center.x + r.size.x / 2)));
    int y0 = std::max(0, int(std::lround(kHeight / 2 - r.center.y - r.size.y / 2)));
    int y1 = std::min(int(kHeight), int(std::lround(kHeight / 2 - r.center.y + r.size.y / 2)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// What the bare program would hold for this frame, item by item: whole
// images at their rects, less what lies wholly off the output or clipped
// away (the engine skips those too).
struct BareList {
    std::vector<bare_sdl::Copy> copies;
    int sprites = 0, rects = 0;
    double megapixels = 0;
    double decodedMegabytes = 0;  // the frame's image files decoded at their own size, each once
    double drawnMegabytes = 0;    // the same at the largest size each is drawn, never above its own
    size_t images = 0;
};

BareList bareListOf(const DrawList& list) {
    BareList out;
    std::map<const Sprite*, std::pair<float, float>> drawnSizes;  // the largest each image is drawn
    for (const DrawItem& d : list.items) {
        bare_sdl::Copy c;
        if (d.clip) {
            c.clip = clipPixels(*d.clip);
            if (c.clip->w <= 0 || c.clip->h <= 0) continue;
        }
        float w = std::fabs(d.size.x), h = std::fabs(d.size.y);
        float cx = kWidth / 2 + d.center.x, cy = kHeight / 2 - d.center.y;
        float reach = std::fmod(d.rotation, 360.0f) != 0 ? std::hypot(w, h) / 2 : 0;
        float rx = reach > 0 ? reach : w / 2, ry = reach > 0 ? reach : h / 2;
        if (w <= 0 || h <= 0 || cx + rx < 0 || cx - rx > kWidth || cy + ry < 0 || cy - ry > kHeight) continue;
        c.dst = {cx - w / 2, cy - h / 2, w, h};
        // An image at its own size is given its own size in whole pixels.
        if (d.sprite && std::fabs(w - d.sprite->width) < 1.0f / 64 && std::fabs(h - d.sprite->height) < 1.0f / 64 &&
            reach == 0)
            c.dst = {std::floor(c.dst.x + 1.0f / 64), std::floor(c.dst.y + 1.0f / 64), float(d.sprite->width),
                     float(d.sprite->height)};
        c.angle = -d.rotation;
        c.flip = SDL_RendererFlip((d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0));
        c.color = bytesOf(d.color);
        if (d.sprite) {
            c.file = d.sprite->file.string();
            auto& [largestW, largestH] = drawnSizes[d.sprite];
            largestW = std::max(largestW, std::min(w, float(d.sprite->width)));
            largestH = std::max(largestH, std::min(h, float(d.sprite->height)));
        }
        (d.sprite ? out.sprites : out.rects) += 1;
        SDL_FRect on{std::max(0.0f, c.dst.x), std::max(0.0f, c.dst.y), 0, 0};
        on.w = std::min(kWidth, c.dst.x + c.dst.w) - on.x;
        on.h = std::min(kHeight, c.dst.y + c.dst.h) - on.y;
        out.megapixels += reach > 0 ? w * h / 1e6 : std::max(0.0f, on.w) * std::max(0.0f, on.h) / 1e6;
        out.copies.push_back(std::move(c));
    }
    out.images = drawnSizes.size();
    for (const auto& [sprite, drawn] : drawnSizes) {
        out.decodedMegabytes += sprite->width * sprite->height * 4 / 1e6;
        out.drawnMegabytes += std::ceil(drawn.first) * std::ceil(drawn.second) * 4 / 1e6;
    }
    return out;
}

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
    gFrame = bareListOf(list);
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
