// The studio's copy of the settings panel: the same switches as the menus,
// acting on the studio's own music "BG_Sound1".
#include "dressup/dressup_script.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "scenes/settings_panel.h"

using namespace engine;
using D = DressUp_Script;

namespace {
// The three switch handlers below pass this one name to tapSwitch, and SceneStart_Wait fetches its
// music by the same name, so the two must be changed together.
constexpr const char* kStudioMusic = "BG_Sound1";
}

void DressUp_Script::describeSettings(Binder<DressUp_Script>& b) {
    b.handler("SettingBtn", &D::SettingBtn)
        .handler("SettingClose_fun", &D::SettingClose_fun)
        .handler("VibrationSetting_fun", &D::VibrationSetting_fun)
        .handler("SoundsSetting_fun", &D::SoundsSetting_fun)
        .handler("MusicSetting_fun", &D::MusicSetting_fun);
}

void DressUp_Script::SettingBtn() { openSettingsPanel(engine(), *SettingsPanel, *DimScreen); }

void DressUp_Script::SettingClose_fun() { startRoutine(SettingClose_Wait()); }

// The panel is told to close first, and the dim layer stays up for kPanelCloseSeconds, as adjusted
// by forShow. Switching it off at once would bare the studio while the panel still has its closing
// time to run.
Routine DressUp_Script::SettingClose_Wait() {
    closeSettingsPanel(engine(), *SettingsPanel);
    co_await wait(forShow(kPanelCloseSeconds));
    DimScreen->setActive(false);
}

void DressUp_Script::VibrationSetting_fun() { tapSwitch(engine(), *SettingsPanel, Setting::Vibration, kStudioMusic); }
void DressUp_Script::SoundsSetting_fun() { tapSwitch(engine(), *SettingsPanel, Setting::Sound, kStudioMusic); }
void DressUp_Script::MusicSetting_fun() { tapSwitch(engine(), *SettingsPanel, Setting::Music, kStudioMusic); }
// Not bound as a handler above: SceneStart_Wait calls it directly while the scene opens.
void DressUp_Script::SetValue_fun() { showSwitches(engine(), *SettingsPanel); }
