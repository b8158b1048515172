#include "scenes/loading_script.h"

#include <array>

#include "ads/ad_requests.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/page_files.h"
#include "scenes/files_arriving.h"
#include "scenes/sounds_on_off_script.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"

using namespace engine;

std::optional<LoadingDestination> loadingDestination(std::string_view sceneChange) {
    static const std::array<std::pair<std::string_view, LoadingDestination>, 4> table{{
        {"Home", {0, "MainMenu", ""}},
        {"PlayerScene", {1, "PlayerSelection", ""}},
        {"VS_Scene", {2, "VS_Scene", "DressUpScene"}},
        {"ScreenShotScene", {3, "ScreenShotScene", ""}},
    }};
    for (auto& [code, destination] : table)
        if (code == sceneChange) return destination;
    return std::nullopt;
}

void Loading_Script::describe(Binder<Loading_Script>& b) {
    b.field("fillImage", &Loading_Script::fillImage).field("time", &Loading_Script::time);
}
REGISTER_COMPONENT(Loading_Script)

void Loading_Script::start() { startRoutine(routine()); }

Routine Loading_Script::routine() {
    AdRequests::showMediumRectangle(engine());
    engine().input().setMultiTouch(false);
    if (auto* switches = engine().findInstance<SoundsOnOff_Script>()) switches->Call_fun();
    engine().require("ObjBg").child(0).setActive(true);
    if (engine().prefs().getString(StoredKeys::MusicState) == "on") {
        auto& music = engine().require("BG_Sound").component<AudioSource>();
        if (!music.isPlaying()) music.play();
    }
    co_await wait(0.15);

    auto destination = loadingDestination(GameManager::Instance().SceneChange);
    // In the page the bar first shows the files still on their way.
    if (destination) {
        // The studio's art comes in a pack per theme: the chosen theme's is
        // fetched first, and the studio waits for that one alone.
        if (destination->opensNext == "DressUpScene") choosePageFileGroup(GameManager::Instance().Theme_Selection);
        std::vector<std::string> needed;
        needed.push_back(destination->scene);
        if (!destination->opensNext.empty()) needed.push_back(destination->opensNext);
        co_await fillWhileFilesArrive(*fillImage, std::move(needed));
    }
    engine().tweens().fill(*fillImage, 1, time);
    co_await wait(time + 0.2);

    // Every contest passes here on its way to the results screen; a replay
    // finishes no new one.
    if (destination && destination->scene == "ScreenShotScene" && !GameManager::Instance().Draws.replaying()) {
        Prefs& prefs = engine().prefs();
        prefs.setInt(StoredKeys::ContestsFinished, prefs.getInt(StoredKeys::ContestsFinished) + 1);
    }
    if (destination) AdRequests::showInterstitial(engine(), destination->adSceneIndex);
    co_await wait(0.2);

    // An unknown destination leaves the hub on screen with no banner.
    if (destination) engine().scenes().load(destination->scene);
    AdRequests::destroyMediumRectangle(engine());
}
