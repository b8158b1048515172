/*
 * Runs the real scenes on an engine that moves only when a test steps it. restart builds the
 * engine over the stored preferences, open loads a scene and lets time pass, and tap presses at an
 * object's centre. A test therefore fixes how far a scene has got by the seconds it asks for.
 */
#include "frontend_fixture.h"
#include "support/fresh_record.h"

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/layout_math.h"
#include "engine/prefs.h"
#include "engine/widgets.h"
#include "state/game_manager.h"

using namespace engine;

namespace frontend_testing {

const SceneObject* scrollViewport(const SceneObject& o) {
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (p->getComponent<ScrollView>()) return p;
    return nullptr;
}

FrontendFixture::FrontendFixture() { restart(); }

FrontendFixture::~FrontendFixture() { testing_support::freshGameManager(); }

void FrontendFixture::restart() {
    // The old engine goes before the same prefs.db is opened again, so two engines never hold the
    // file together.
    game.reset();
    testing_support::freshGameManager();
    EngineConfig cfg;
    cfg.assetsDir = testing_support::sourceAssets();
    cfg.artDir = testing_support::buildArt();
    cfg.seed = seed++;
    game = std::make_unique<Engine>(cfg, openPrefs(dir / "prefs.db"));
    game->scenes().readBuildOrder();
}

void FrontendFixture::open(const std::string& scene, double seconds) {
    game->scenes().load(scene);
    run(seconds);
}

void FrontendFixture::run(double seconds) { testing_support::runGameTime(*game, seconds); }

void FrontendFixture::tap(const std::string& name) {
    auto centre = screenCentre(*game, game->require(name));
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_TRUE(centre) << name;
    game->input().pointerDown(*centre);
    game->step(kFixedStep);
    game->input().pointerUp(*centre);
    game->step(kFixedStep);
}

bool FrontendFixture::musicPlaying(const std::string& name) {
    SceneObject* o = game->find(name);
    return o && o->component<AudioSource>().isPlaying();
}

}  // namespace frontend_testing
