#pragma once
// The dress-up studio as the studio benchmarks open it: the real scene file
// and art pack, a Wedding contest against the second opponent, and taps
// delivered the way the input system delivers them.
#include <array>
#include <memory>

#include "dressup/dressup_script.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "state/game_manager.h"

namespace studio_bench {

inline std::unique_ptr<engine::Engine> makeEngine() {
    engine::Log::setQuiet(true);
    engine::EngineConfig config;
    config.assetsDir = STYLEDUEL_DATA_DIR "/assets";
    config.artDir = STYLEDUEL_DATA_DIR "/art";
    config.seed = 1;
    auto e = std::make_unique<engine::Engine>(config);
    e->scenes().readBuildOrder();
    GameManager::Instance().Theme_Selection = "Wedding";
    GameManager::Instance().RandomChar = "Opponent_2";
    return e;
}

// Loads the studio and runs it past its set-up; nullptr when it does not load.
inline std::unique_ptr<engine::Engine> openStudio() {
    auto e = makeEngine();
    if (!e->scenes().loadNow("DressUpScene")) return nullptr;
    for (int i = 0; i < 150; ++i) e->step(engine::kFixedStep);
    return e;
}

// Taps a button the way the input system does.
inline void tapButton(engine::Engine& e, engine::SceneObject& button) {
    e.input().setLastTapped(&button);
    button.component<engine::Button>().onClick.invoke();
}

// Two free items of each category the studio's strips hold for a Wedding
// contest: the theme's dresses, the seven accessories and the six makeup kinds.
constexpr std::array<std::array<const char*, 2>, 14> kEveryCategory{{
    {"WeddingDress_3", "WeddingDress_6"},
    {"Hair_1", "Hair_3"},
    {"Earing_1", "Earing_6"},
    {"Necklace_3", "Necklace_6"},
    {"Shoes_3", "Shoes_4"},
    {"Bag_1", "Bag_2"},
    {"Mask_2", "Mask_2"},
    {"Band_3", "Band_5"},
    {"Lipstick_1", "Lipstick_5"},
    {"EyeShade_1", "EyeShade_3"},
    {"BlushOn_1", "BlushOn_6"},
    {"Lense_1", "Lense_4"},
    {"Mascara_1", "Mascara_4"},
    {"EyeBrow_1", "EyeBrow_4"},
}};

// The buttons of kEveryCategory, found with every strip shown for the
// moment (the strips not on screen are inactive); the dress strip is left
// showing, and the tap-count advertisement kept away, so the frames that
// follow are the studio's own.
inline std::vector<std::array<engine::Handle<engine::SceneObject>, 2>> everyCategoryButtons(engine::Engine& e) {
    auto& controller = *e.findInstance<DressUp_Script>();
    std::vector<std::array<engine::Handle<engine::SceneObject>, 2>> buttons;
    for (auto& panel : controller.MainPanel_Array) panel->setActive(true);
    for (auto& pair : kEveryCategory) buttons.push_back({e.require(pair[0]).handle(), e.require(pair[1]).handle()});
    for (auto& panel : controller.MainPanel_Array) panel->setActive(panel.get() == controller.Dress_Panel.get());
    controller.checkerForAds = true;
    return buttons;
}

}  // namespace studio_bench
