/*
 * Exercises Helper, whose methods mostly take an object's name, wait a given number of seconds and
 * then change one of its components. The fixture provides one helper and one object, Star, that
 * carries the components being changed. Tests schedule calls, advance the engine with run() or
 * frames(), and read the components directly. Lookup failures are read from the log, and the
 * shared Instance is followed through the creation and destruction of several helpers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/mesh_renderer.h"
#include "engine/particles.h"
#include "engine/widgets.h"
#include "uikit/drag.h"
#include "uikit/helper.h"
#include "uikit/marker_components.h"
#include "uikit_fixtures.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// Members are initialised in the order they are declared, and the later ones use the earlier ones:
// the engine creates the objects, and Star then creates its components. Reordering them would use
// references before they are bound.
struct HelperTest : ::testing::Test {
    TestEngine t;
    AudioClip oneSecond = uikit_test::clipOf(1.0);
    Helper& helper = t->createObject("Helper").addComponent<Helper>();
    // One object carrying everything the delayed actions touch.
    SceneObject& star = t->createObject("Star");
    SpriteRenderer& renderer = star.addComponent<SpriteRenderer>();
    BoxCollider& collider = star.addComponent<BoxCollider>();
    ParticleSystem& particles = star.addComponent<ParticleSystem>();
    AudioSource& sound = star.addComponent<AudioSource>();

    void SetUp() override {
        sound.clip = &oneSecond;
        // Turned off before the first frame, so particles seen playing later were started by a
        // test or by the helper.
        particles.playOnAwake = false;
        t.frames(1);
    }
};

TEST_F(HelperTest, PlaySoundLeavesAPlayingSoundAlone) {
    const struct {
        bool playingBefore;
        bool playingAt1_2s;
    } cases[] = {
        {true, false},  // kept playing from 0 s: ends at 1 s
        {false, true},  // started at 0.5 s: plays until 1.5 s
    };
    for (auto c : cases) {
        sound.stop();
        if (c.playingBefore) sound.play();
        helper.PlaySound("Star", 0.5f);
        t.run(0.5);
        EXPECT_TRUE(sound.isPlaying()) << "playing before: " << c.playingBefore;
        // This brings the time to 0.5 + 0.7 = 1.2 s, between the two possible ends: 1.0 s for a
        // sound left alone and 1.5 s for one started by the helper.
        t.run(0.7);
        EXPECT_EQ(sound.isPlaying(), c.playingAt1_2s) << "playing before: " << c.playingBefore;
    }
}

TEST_F(HelperTest, DelayedActionsOnOneObjectEachActAfterTheirOwnWait) {
    struct Case {
        const char* what;
        double wait;
        std::function<void()> schedule;
        std::function<bool()> done;
    };
    // Starts inactive so that switching it on can be observed. Unlike the other targets it is
    // passed as a handle, not by name.
    auto& other = t->createObject("Other");
    other.setActive(false);
    const std::vector<Case> cases{
        {"sorting order", 0.3, [&] { helper.SetSortingOrder("Star", 7, 0.3f); },
         [&] { return renderer.sortingOrder == 7; }},
        {"alpha", 0.45, [&] { helper.SetAlphaColor("Star", 0.45f, 0.25f); },
         [&] {
             // This call takes the wait before the value: 0.45 s, then alpha 0.25. The other
             // colour channels are expected to stay at 1.
             return renderer.color() == Color{1, 1, 1, 0.25f};
         }},
        {"collider off", 0.6, [&] { helper.enable_disable_collider("Star", false, 0.6f); },
         [&] { return !collider.enabled(); }},
        {"particles on", 0.2, [&] { helper.PlayParticle("Star", 0.2f); }, [&] { return particles.isPlaying(); }},
        {"sound on", 0.75, [&] { helper.PlaySound("Star", 0.75f); }, [&] { return sound.isPlaying(); }},
        {"scale marker", 0.9, [&] { helper.AddScaleBtn("Star", 0.9f); },
         [&] { return star.getComponent<ScaleBtnEffect>() != nullptr; }},
        {"draggable", 1.05, [&] { helper.AddDrag("Star", 1.05f); },
         [&] { return star.getComponent<Drag>() != nullptr; }},
        {"object on", 1.2, [&] { helper.enable_disable_objects(other.handle(), true, 1.2f); },
         [&] { return other.activeSelf(); }},
    };
    // All waits are started at the same moment on one helper. If one action replaced or cancelled
    // another, the lost one would keep its -1 below and fail.
    for (auto& c : cases) c.schedule();
    const double start = t->clock().now;
    std::vector<double> doneAt(cases.size(), -1);
    for (int frame = 0; frame < 120; ++frame) {
        t.frames(1);
        // Records just the first frame in which the effect is seen, as the conditions stay true
        // afterwards.
        for (size_t i = 0; i < cases.size(); ++i)
            if (doneAt[i] < 0 && cases[i].done()) doneAt[i] = t->clock().now - start;
    }
    // The tolerance is far below one frame, so an action must land on the very frame where its
    // wait ends. New waits therefore need to be whole numbers of frames, and the longest has to
    // fit in the 120 frames above.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_NEAR(doneAt[i], cases[i].wait, 1e-6) << cases[i].what;
}

TEST_F(HelperTest, StopsAfterTheirWaits) {
    sound.play();
    particles.play();
    helper.StopSound("Star", 0.4f);
    helper.StopParticle("Star", 0.2f);
    t.run(0.2);
    EXPECT_FALSE(particles.isPlaying());
    EXPECT_TRUE(sound.isPlaying());
    // The clip lasts 1 s, so silence at 0.4 s is the work of StopSound and not the natural end of
    // the sound.
    t.run(0.2);
    EXPECT_FALSE(sound.isPlaying());
}

TEST_F(HelperTest, ActionWhoseTargetHasGoneDoesNothing) {
    auto& doomed = t->createObject("Doomed");
    doomed.addComponent<SpriteRenderer>();
    auto& hidden = t->createObject("Hidden");
    auto& hiddenRenderer = hidden.addComponent<SpriteRenderer>();
    auto& lamp = t->createObject("Lamp");
    helper.SetSortingOrder("Doomed", 3, 0.5f);
    helper.SetSortingOrder("Hidden", 3, 0.5f);
    helper.SetSortingOrder("NeverWas", 3, 0.5f);
    helper.enable_disable_objects(lamp.handle(), false, 0.5f);
    helper.SetSortingOrder("Star", 9, 0.5f);  // the one that still finds its target
    t.run(0.2);
    t->destroy(doomed);
    t->destroy(lamp);
    hidden.setActive(false);
    // Capturing starts at 0.2 s, after the calls were made, so the messages counted below come
    // from the moment the waits end.
    LogCapture log;
    t.run(0.5);
    EXPECT_EQ(hiddenRenderer.sortingOrder, 0);
    EXPECT_EQ(renderer.sortingOrder, 9);
    // The four are Doomed and Lamp, both destroyed, Hidden, which is inactive when its wait ends,
    // and NeverWas, which was never created.
    EXPECT_EQ(log.count("missing object"), 4u);
}

TEST_F(HelperTest, PendingActionsEndWithTheHelper) {
    helper.SetSortingOrder("Star", 4, 0.5f);
    t.run(0.2);
    // Star is still alive with 0.3 s of the wait left, so an unchanged sorting order shows that
    // the wait belongs to the helper.
    t->destroy(helper.object());
    t.run(1);
    EXPECT_EQ(renderer.sortingOrder, 0);
}

TEST_F(HelperTest, ScalesAlwaysSetZToZero) {
    const struct {
        const char* what;
        std::function<void()> act;
        double after;
        Vec3 scale;
    } cases[] = {
        {"IndicationOn", [&] { helper.IndicationOn("Star"); }, 0, {1, 1, 0}},
        {"IndicationOff", [&] { helper.IndicationOff("Star"); }, 0, {0, 0, 0}},
        {"SetScale", [&] { helper.SetScale("Star", 2, 3, 0.4f, 0.1f); }, 0.5, {2, 3, 0}},
    };
    for (auto& c : cases) {
        // Starting from z 5 means that the zero afterwards must come from the call. The last case
        // needs 0.1 s of delay plus 0.4 s of scaling, hence its 0.5 s.
        star.setLocalScale({5, 5, 5});
        c.act();
        t.run(c.after);
        EXPECT_EQ(star.localScale(), c.scale) << c.what;
    }
}

TEST_F(HelperTest, SetScaleWaitsForItsDelayAndUsesTheDefaultEase) {
    star.setLocalScale({1, 1, 1});
    helper.SetScale("Star", 3, 3, 1, 0.5f);
    t.run(0.5);
    EXPECT_FLOAT_EQ(star.localScale().x, 1);
    t.run(0.5);
    // Now 0.5 s into a tween of 1 s from 1 to 3, so the expected scale is the start plus the span
    // of 2 times the ease at one half.
    EXPECT_NEAR(star.localScale().x, 1 + 2 * evaluate(kDefaultEase, 0.5f), 0.05f);
}

TEST_F(HelperTest, MovesTweenTheLocalPositionWithTheirEases) {
    const struct {
        const char* what;
        std::function<void()> act;
        Vec3 halfway, end;
    } cases[] = {
        {"MoveObjectX", [&] { helper.MoveObjectX("Star", 4, 1, 0.5f); }, {2, 1, 0}, {4, 1, 0}},
        {"MoveObjectY",
         [&] { helper.MoveObjectY("Star", 5, 1, 0.5f); },
         {0, 1 + 4 * evaluate(Ease::OutBack, 0.5f), 0},
         {0, 5, 0}},
        {"MoveObject", [&] { helper.MoveObject("Star", -2, 3, 1, 0.5f); }, {-1, 2, 0}, {-2, 3, 0}},
    };
    for (auto& c : cases) {
        // Each move starts at (0, 1, 0), so a one-axis move that disturbed the other axis would
        // show. MoveObjectX must keep y at 1 while x goes from 0 to 4.
        star.setLocalPosition({0, 1, 0});
        c.act();
        t.run(0.5);
        EXPECT_EQ(star.localPosition(), (Vec3{0, 1, 0})) << c.what << " moved during its delay";
        t.run(0.5);
        EXPECT_NEAR(star.localPosition().x, c.halfway.x, 0.05f) << c.what;
        EXPECT_NEAR(star.localPosition().y, c.halfway.y, 0.05f) << c.what;
        // Total time is 0.5 + 0.5 + 0.6 = 1.6 s, past the end at 1.5 s (delay 0.5 plus duration
        // 1), so the final position can be compared exactly.
        t.run(0.6);
        EXPECT_EQ(star.localPosition(), c.end) << c.what;
    }
}

TEST_F(HelperTest, SetParticlePositionCopiesTheWorldPosition) {
    auto& holder = t->createObject("Holder");
    holder.setLocalPosition({10, 10, 0});
    auto& spark = t->createObject("Spark", &holder);
    auto& anchor = t->createObject("Anchor");
    anchor.setLocalPosition({-1, 2, 0});
    helper.SetParticlePosition("Spark", "Anchor");
    EXPECT_EQ(spark.position(), (Vec3{-1, 2, 0}));
    // The parent sits at (10, 10), so world (-1, 2) becomes local (-1 - 10, 2 - 10) = (-11, -8).
    // Copying the local position instead would miss by the parent's offset.
    EXPECT_EQ(spark.localPosition(), (Vec3{-11, -8, 0}));
}

TEST_F(HelperTest, SetMeshRendererSwitchesIt) {
    auto& mesh = t->createObject("Label3D").addComponent<MeshRenderer>();
    helper.SetMeshRenderer("Label3D", false);
    EXPECT_FALSE(mesh.enabled());
    helper.SetMeshRenderer("Label3D", true);
    EXPECT_TRUE(mesh.enabled());
}

TEST_F(HelperTest, LinksAreLoggedAndOpened) {
    helper.RateLink = "https://store.example/details?id=app";
    helper.MoreGameLink = "https://store.example/developer?id=maker";
    helper.PolicyLink = "https://maker.example/privacy";
    LogCapture log;
    helper.CallBackRateLink();
    helper.CallBackMoreLink();
    helper.CallBackPolicyLink();
    EXPECT_EQ(t->app().openedUrls(),
              (std::vector<std::string>{helper.RateLink, helper.MoreGameLink, helper.PolicyLink}));
    for (auto* link : {&helper.RateLink, &helper.MoreGameLink, &helper.PolicyLink}) EXPECT_TRUE(log.contains(*link));
}

TEST_F(HelperTest, InstanceIsTheFirstToWakeUntilItGoes) {
    EXPECT_EQ(Helper::Instance.get(), &helper);
    auto& second = t->createObject("Second").addComponent<Helper>();
    EXPECT_EQ(Helper::Instance.get(), &helper);
    // The helper reference must not be used after this. The second helper has already woken and is
    // not promoted, so Instance is empty until the third one wakes and takes it.
    t->destroy(helper.object());
    EXPECT_EQ(Helper::Instance.get(), nullptr);
    EXPECT_FALSE(second.destroyed());  // later ones are not removed
    auto& third = t->createObject("Third").addComponent<Helper>();
    EXPECT_EQ(Helper::Instance.get(), &third);
}

}  // namespace
