// Per-frame cost of the engine on a scene the size of the dress-up studio:
// 1,500 objects, 200 running tweens and 100 waiting routines, drawn by the
// null renderer.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/renderer.h"

using namespace engine;

namespace {

// Builds one large scene, then measures frames of it with and without drawing, so the gap between
// the two benchmarks is the cost of building the draw list and handing it to the null renderer.
// The scene's constructor creates the objects, starts the routines and takes a first step, all
// before the timed loop. Inside the loop the tweens are topped up before every step, so the load
// does not fade as they finish.
struct Waiter : Component {
    Routine loop() {
        for (;;) co_await wait(1000);  // stays waiting: checked every frame
    }
};

struct StudioSizedScene {
    Engine engine{EngineConfig{"assets", STYLEDUEL_DATA_DIR "/art", 1, {}}};
    std::vector<SceneObject*> movers;

    StudioSizedScene() {
        Log::setQuiet(true);
        auto& cam = engine.createObject("Main Camera");
        cam.addComponent<Camera>();
        auto& canvas = engine.createObject("Canvas");
        canvas.addComponent<Canvas>();
        const Sprite* icon = engine.resources().sprite("UI/BoxIcon");
        // 20 strips of 50 buttons with an icon each on the canvas, 500 world sprites.
        int made = 2;
        // Each strip adds its panel and 24 buttons with an icon each, 1 + 24 * 2 = 49 objects, so
        // the count goes from 2 to 982 and the layer loop below adds 518 more.
        for (int strip = 0; strip < 20; ++strip) {
            auto& panel = engine.createObject("Strip_" + std::to_string(strip), &canvas);
            ++made;
            for (int i = 0; i < 24 && made < 1000; ++i) {
                auto& b = engine.createObject("Item_" + std::to_string(i), &panel);
                b.setLocalPosition({float(i * 200 - 2400), float(strip * 10), 0});
                b.addComponent<Image>().sprite = icon;
                auto& iconObj = engine.createObject("Icon", &b);
                iconObj.addComponent<Image>().sprite = icon;
                made += 2;
                movers.push_back(&b);
            }
        }
        auto& rig = engine.createObject("Rig");
        for (; made < 1500; ++made) {
            auto& layer = engine.createObject("Layer_" + std::to_string(made), &rig);
            auto& sr = layer.addComponent<SpriteRenderer>();
            sr.sprite = icon;
            sr.sortingOrder = made % 12;
            if (made % 5 == 0) layer.addComponent<Waiter>();
        }
        int routines = 0;
        // The multiples of five from 985 to 1495 give 103 waiters; the first 100 found get a
        // routine and the other three stay idle.
        for (auto* w : engine.findAll<Waiter>())
            if (routines++ < 100) w->startRoutine(w->loop());
        engine.step(kFixedStep);
    }

    // Fills only the gap: with 197 tweens still active it adds new ones until the count is back at
    // 200, and with 200 or more it does nothing. The first call does the whole fill, inside the
    // timed loop.
    void keepTweensRunning() {
        while (engine.tweens().activeCount() < 200) {
            auto* o = movers[engine.random().range(0, int(movers.size()))];
            engine.tweens().moveLocalY(*o, engine.random().range(-50.0f, 50.0f), 10.0);
        }
    }
};

void BM_FrameStep(benchmark::State& state) {
    StudioSizedScene scene;
    NullRenderer renderer;
    for (auto _ : state) {
        scene.keepTweensRunning();
        scene.engine.step(kFixedStep);
        renderer.draw(buildDrawList(scene.engine));
    }
    state.counters["objects"] = 1500;
    state.counters["tweens"] = double(scene.engine.tweens().activeCount());
    state.counters["routines"] = double(scene.engine.routines().activeCount());
    state.counters["drawn"] = double(renderer.lastItemCount);
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

void BM_FrameStepWithoutDrawing(benchmark::State& state) {
    StudioSizedScene scene;
    for (auto _ : state) {
        scene.keepTweensRunning();
        scene.engine.step(kFixedStep);
    }
}
BENCHMARK(BM_FrameStepWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
