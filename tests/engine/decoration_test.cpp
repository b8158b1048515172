// Decoration draws from a random stream of its own and can be turned down:
// particles and coin flights never take a gameplay draw, so showing less of
// them changes no contest; with reduced motion no particle is made and the
// coins still all arrive, sooner.
#include <gtest/gtest.h>

#include "engine/collect_items.h"
#include "engine/graphics.h"
#include "engine/particles.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

struct Decorated {
    TestEngine t;
    ParticleSystem* sparkles = nullptr;
    CollectItems* coins = nullptr;

    explicit Decorated(bool reducedMotion) {
        t->presentation().reducedMotion = reducedMotion;
        SceneObject& canvas = t->createObject("Canvas");
        canvas.addComponent<Canvas>();
        SceneObject& counter = t->createObject("Counter", &canvas);
        counter.setLocalPosition({-400, 850, 0});
        SceneObject& pool = t->createObject("CoinPool", &canvas);
        coins = &pool.addComponent<CollectItems>();
        coins->itemName = "coin";
        coins->destination = counter.handle();
        coins->setPoolSize(8);
        SceneObject& burst = t->createObject("Sparkles", &canvas);
        sparkles = &burst.addComponent<ParticleSystem>();
        sparkles->burst = 40;
        sparkles->rate = 30;
        sparkles->loop = true;
        t.frames(1);
    }
};

TEST(Decoration, ParticlesAndFlightsTakeNoGameplayDrawAndReducedMotionKeepsEveryArrival) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "motion on");
        Decorated d(reduced);
        d.sparkles->play();
        int arrived = 0;
        EXPECT_EQ(CollectItems::launch(*d.t, "coin", 8, {540, 960}, CollectStyle::BurstFirst, [&] { ++arrived; }), 8);
        d.t.run(0.5);
        if (reduced) EXPECT_EQ(d.sparkles->liveCount(), 0u) << "no particle is made";
        else EXPECT_GT(d.sparkles->liveCount(), 0u);
        // The flights take 0.35 s out and 0.55 s home: with reduced motion a
        // quarter of that, so all are home within half a second.
        if (reduced) EXPECT_EQ(arrived, 8);
        else EXPECT_EQ(arrived, 0);
        d.t.run(1.5);
        EXPECT_EQ(arrived, 8);
        // The gameplay stream is where a fresh one of the same seed is.
        Random fresh(1);
        EXPECT_EQ(d.t->random().next(), fresh.next());
    }
}

}  // namespace
