/*
 * Runs decorative components in a live TestEngine and reads the resulting transforms. The tilt
 * test adds its components through a table of callbacks and compares the z angle after one frame
 * with the angle two seconds later. The mask test builds a sound source and a parented mask by
 * name, steps one frame, calls AddMask and then finds the new copy by searching the scene for
 * sprite renderers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio.h"
#include "uikit/final_scene.h"
#include "uikit/tilt_effects.h"
#include "uikit_fixtures.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

TEST(TiltTest, EachTiltsItsObjectOnceAtStart) {
    TestEngine t;
    const struct {
        const char* what;
        std::function<void(SceneObject&)> add;
        float z;
    } cases[] = {
        {"ButtonEffect", [](SceneObject& o) { o.addComponent<ButtonEffect>(); }, 15},
        {"Rotation", [](SceneObject& o) { o.addComponent<Rotation>(); }, 15},
        {"Rotstion", [](SceneObject& o) { o.addComponent<Rotstion>().rotationvalue = 12; }, -2},
    };
    for (auto& c : cases) {
        auto& o = t->createObject(c.what);
        // The 10 degree start separates adding to the angle from setting it: 10 + 5 = 15, and with
        // rotationvalue 12, 10 - 12 = -2.
        o.setLocalEuler({0, 0, 10});
        c.add(o);
        t.frames(1);
        EXPECT_FLOAT_EQ(o.localEuler().z, c.z) << c.what;
        t.run(2);
        EXPECT_FLOAT_EQ(o.localEuler().z, c.z) << c.what << " moved again";
    }
}

TEST(FinalSceneTest, AddMaskStampsACopyWhereAskedWithTheEatingSound) {
    TestEngine t;
    AudioClip crunch = uikit_test::clipOf(0.5);
    auto& sound = t->createObject("eatingsound").addComponent<AudioSource>();
    sound.clip = &crunch;
    auto& holder = t->createObject("Cake");
    // The offset parent and the 30 degree tilt would show up in a copy that kept either of them.
    holder.setLocalPosition({3, 3, 0});
    auto& mask = t->createObject("DepthMask", &holder);
    mask.setLocalEuler({0, 0, 30});
    mask.addComponent<SpriteRenderer>();
    auto& scene = t->createObject("Final").addComponent<FinalScene>();
    t.frames(1);
    LogCapture log;
    scene.AddMask(-1.5f, 2);
    EXPECT_TRUE(log.contains("Rect Start"));
    EXPECT_TRUE(sound.isPlaying());
    auto masks = t->findAll<SpriteRenderer>();
    ASSERT_EQ(masks.size(), 2u);
    SceneObject& copy = masks[1]->object();
    // Two renderers are the original and its copy, so this confirms that index 1 is the copy.
    EXPECT_NE(&copy, &mask);
    EXPECT_EQ(copy.name(), "DepthMask(Clone)");
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.position(), (Vec3{-1.5f, 2, 0}));
    EXPECT_EQ(copy.localEuler(), (Vec3{0, 0, 0}));
    EXPECT_EQ(mask.localEuler(), (Vec3{0, 0, 30}));  // the original stays
}

}  // namespace
