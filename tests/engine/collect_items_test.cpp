// The collect-item effect: pooled copies fly from a screen point to their
// kind's destination, never more than the pool holds, and come back to the
// pool when they arrive.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/collect_items.h"
#include "engine/graphics.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// A canvas with a counter as the destination and a coin pool set off from the canvas centre. The
// raw pointers refer to objects that belong to t, so they are good only while this struct lives.
struct CollectScene {
    TestEngine t;
    CollectItems* pool = nullptr;
    SceneObject* counter = nullptr;

    explicit CollectScene(int poolSize) {
        SceneObject& canvas = t->createObject("Canvas");
        canvas.addComponent<Canvas>();
        counter = &t->createObject("Counter", &canvas);
        counter->setLocalPosition({-400, 850, 0});
        SceneObject& holder = t->createObject("CoinPool", &canvas);
        holder.setLocalPosition({30, -20, 0});  // the copies' space is the pool's, not the canvas's
        pool = &holder.addComponent<CollectItems>();
        pool->itemName = "coin";
        pool->destination = counter->handle();
        pool->setPoolSize(poolSize);
        t.frames(1);
    }
    // Copies are compared by local position, so the counter is put in the pool's space: (-400,
    // 850) less (30, -20) gives (-430, 870).
    Vec2 counterInPool() const { return counter->position().xy() - pool->object().position().xy(); }
};

bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

TEST(CollectItemsTest, EachStyleSendsTheFreeCopiesOnlyAndBringsThemAllToTheCounter) {
    for (CollectStyle style : {CollectStyle::BurstFirst, CollectStyle::JumpAwayFirst, CollectStyle::FlyAway}) {
        SCOPED_TRACE(static_cast<int>(style));
        CollectScene s(6);
        int arrived = 0;
        const Vec2 start{540, 960};  // the screen's centre: canvas (0, 0)
        // The request for 300 is cut to the six free copies, and the callback runs once for each
        // arrival, not once for each launch.
        EXPECT_EQ(CollectItems::launch(*s.t, "coin", 300, start, style, [&] { ++arrived; }), 6);
        EXPECT_EQ(s.pool->freeCount(), 0);
        // With no copy free the launch returns 0 and leaves the six in flight alone.
        EXPECT_EQ(CollectItems::launch(*s.t, "coin", 300, start, style), 0);

        s.t.run(0.2);
        int away = 0;
        for (auto& copy : s.pool->object().children()) {
            EXPECT_TRUE(copy->activeSelf());
            // The start point in the pool's space: canvas (0, 0) less the holder's (30, -20).
            away += !near(copy->localPosition().xy(), Vec2{-30, 20});
        }
        EXPECT_EQ(away, 6) << "every copy has left the start point";

        s.t.run(1.5);
        EXPECT_EQ(arrived, 6);
        EXPECT_EQ(s.pool->freeCount(), 6);
        // An arrived copy is free again but stays at the counter, which is why its place can still
        // be checked here.
        for (auto& copy : s.pool->object().children())
            EXPECT_TRUE(near(copy->localPosition().xy(), s.counterInPool())) << copy->name();
        EXPECT_EQ(CollectItems::launch(*s.t, "coin", 2, start, style), 2) << "arrived copies fly again";
    }
}

TEST(CollectItemsTest, AnUnknownKindSendsNothingWithOneLogLineAndThePoolHasABound) {
    CollectScene s(CollectItems::kMaxPoolSize + 1000);
    EXPECT_EQ(s.pool->poolCount(), CollectItems::kMaxPoolSize);
    // Capturing starts after the scene is built, so only lines logged by the launch are counted.
    LogCapture log;
    EXPECT_EQ(CollectItems::launch(*s.t, "ruby", 5, {0, 0}, CollectStyle::FlyAway), 0);
    EXPECT_EQ(log.lines().size(), 1u);
    // The unknown kind must not borrow copies from the coin pool.
    EXPECT_EQ(s.pool->freeCount(), CollectItems::kMaxPoolSize);
}

}  // namespace
