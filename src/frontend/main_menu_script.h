#pragma once
// The main menu: the entrance (title, links, play button, settings box),
// the play button, the three links, the settings panel and the flash deal.
#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class SceneObject;
}

class MainMenu_Script : public engine::Component {
public:
    using Object = engine::Handle<engine::SceneObject>;
    Object RateUsBtn;
    Object PrivacyPolicyBtn;
    Object MoreGamesBtn;
    Object SettingBox;
    Object SoundsObject;
    Object DimScreen;
    Object SettingsPanel;
    Object DummyRateUs;
    Object DummyPrivacyPolicy;
    Object DummyMoreGames;
    Object OutDummy;
    Object FlashDealPanel;

    void start() override;
    engine::Routine Entrance_Wait();

    void Play_Btn();
    // The lookbook screen: every kept look, its card, Wear again.
    void Lookbook_Btn();
    void Record_Btn();
    engine::Routine Play_Wait();
    void Rateus();
    void privacyPolicy();
    void MoreGames();

    void FlashDeal();
    engine::Routine FlashDeal_Wait();
    void CrossBtn();
    engine::Routine ClossBtn_Wait();

    void SettingBtn();
    void SettingClose_fun();
    engine::Routine SettingClose_Wait();
    void VibrationSetting_fun();
    void SoundsSetting_fun();
    void MusicSetting_fun();
    void SetValue_fun();

    static void describe(engine::Binder<MainMenu_Script>& b);

private:
    void playSoundChild(size_t index);
    void setPlayButtonTappable(bool on);
    void playButtonUsableAgain();
};
