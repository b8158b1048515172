/*
 * Prepares the first run and fills the bar before the main menu opens. start writes the defaults
 * before it calls Call_fun, because Call_fun reads the same keys and would find no states on a
 * first run. The routine then waits for the menu's files, runs the bar to its end and loads the
 * menu.
 */
#include "scenes/splash_loading_script.h"

#include "ads/ad_requests.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "scenes/files_arriving.h"
#include "scenes/sounds_on_off_script.h"
#include "state/stored_keys.h"

using namespace engine;

void SplashLoading_Script::describe(Binder<SplashLoading_Script>& b) {
    b.field("fillImage", &SplashLoading_Script::fillImage).field("time", &SplashLoading_Script::time);
}
REGISTER_COMPONENT(SplashLoading_Script)

void writeFirstRunDefaults(Engine& engine) {
    auto& p = engine.prefs();
    // Once StartVal is set, later starts leave the keys alone; otherwise they would undo the
    // player's own choices.
    if (p.getInt(StoredKeys::StartVal) != 0) return;
    // One transaction: "StartVal" says the defaults are in, so it must never
    // reach the disk without them.
    p.setMany({{StoredKeys::Sound, 1},
               {StoredKeys::Vibartion, 1},
               {StoredKeys::Music, 1},
               {StoredKeys::MusicState, "on"},
               {StoredKeys::SoundState, "on"},
               {StoredKeys::VibrationState, "on"},
               {StoredKeys::StartVal, 1}});
}

void SplashLoading_Script::start() {
    writeFirstRunDefaults(engine());
    if (auto* switches = engine().findInstance<SoundsOnOff_Script>()) switches->Call_fun();
    startRoutine(routine());
}

Routine SplashLoading_Script::routine() {
    engine().input().setMultiTouch(false);
    std::vector<std::string> next;
    next.push_back("MainMenu");
    co_await fillWhileFilesArrive(*fillImage, std::move(next));
    // The bar goes on from the share the files left it at. The two waits below add up to time +
    // 0.4 seconds, so with time at 3 the menu is loaded after 3.4 seconds, when the bar is already
    // full.
    engine().tweens().fill(*fillImage, 1, time);
    co_await wait(0.2);
    AdRequests::loadRewardedVideo(engine());
    co_await wait(time + 0.2);
    engine().scenes().load("MainMenu");
    AdRequests::showAppOpenIfReady(engine());
}
