#pragma once
// The theme screen: the seven themes in a list that scrolls itself into
// view, the wallet, store, settings, rate-us, home and the flash deal. A
// theme tap records the theme and leaves through the loading hub.
#include <optional>
#include <string>
#include <string_view>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

class WardrobeCatalogue;

namespace engine {
class ScrollView;
class SceneObject;
}  // namespace engine

class LevelSelection_Script : public engine::Component {
public:
    using Object = engine::Handle<engine::SceneObject>;
    Object CoinBar;
    Object DiamondBar;
    Object Panel;
    Object BtnUp;
    Object BtnDown;
    Object FlashDealPanel;
    Object DimScreen;
    Object Store_Panel;
    Object SettingsPanel;
    engine::Handle<engine::ScrollView> PanelScroll;
    Object OutDummy;

    void start() override;
    // From startPosition (below 0: where the list stands then) to
    // endPosition; ends at once when the player touches the list.
    engine::Routine AutoScroll(engine::Handle<engine::ScrollView> srollRect, float startPosition, float endPosition,
                               float duration);

    void ThemeFun();
    engine::Routine ThemeWait(Object tapped);
    void Home();
    engine::Routine Home_Btn();
    void Store_Btn();
    void StoreBack_Btn();
    void Rateus();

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

    // The theme a theme button's sprite stands for ("CasualTheme" ->
    // "Casual"), if it names one of the wardrobe's themes.
    static std::optional<std::string> themeOfButtonSprite(const WardrobeCatalogue& catalogue,
                                                          std::string_view spriteName);

    static void describe(engine::Binder<LevelSelection_Script>& b);

private:
    void lockScreen();
    void startListScroll(bool fromTheStart);
    engine::RoutineRef listScroll_;
};
