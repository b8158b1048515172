/*
 * Runs the theme screen: it scrolls the theme list into view, records the tapped theme, and opens
 * and closes the store, settings and flash-deal panels. Button handlers do their instant work and
 * hand anything that must wait to a routine. Leaving takes two steps, in this order: the target
 * scene's name goes into GameManager, then the Loading scene is loaded. Claiming and closing the
 * flash deal both go through the offer's take(), so one showing is answered once, and both let the
 * list scroll go on afterwards.
 */
#include "frontend/level_selection_script.h"

#include <algorithm>
#include <cctype>

#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "frontend/flash_deal_offer.h"
#include "scenes/bg_sound_script.h"
#include "scenes/settings_panel.h"
#include "scenes/sounds_on_off_script.h"
#include "scenes/store_link.h"
#include "state/economy.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"
#include "state/wallet.h"
#include "state/wardrobe_catalogue.h"

using namespace engine;

void LevelSelection_Script::describe(Binder<LevelSelection_Script>& b) {
    using L = LevelSelection_Script;
    b.field("CoinBar", &L::CoinBar)
        .field("DiamondBar", &L::DiamondBar)
        .field("Panel", &L::Panel)
        .field("BtnUp", &L::BtnUp)
        .field("BtnDown", &L::BtnDown)
        .field("FlashDealPanel", &L::FlashDealPanel)
        .field("DimScreen", &L::DimScreen)
        .field("Store_Panel", &L::Store_Panel)
        .field("SettingsPanel", &L::SettingsPanel)
        .field("PanelScroll", &L::PanelScroll)
        .field("OutDummy", &L::OutDummy)
        .handler("ThemeFun", &L::ThemeFun)
        .handler("Home", &L::Home)
        .handler("Store_Btn", &L::Store_Btn)
        .handler("StoreBack_Btn", &L::StoreBack_Btn)
        .handler("Rateus", &L::Rateus)
        .handler("FlashDeal", &L::FlashDeal)
        .handler("CrossBtn", &L::CrossBtn)
        .handler("SettingBtn", &L::SettingBtn)
        .handler("SettingClose_fun", &L::SettingClose_fun)
        .handler("VibrationSetting_fun", &L::VibrationSetting_fun)
        .handler("SoundsSetting_fun", &L::SoundsSetting_fun)
        .handler("MusicSetting_fun", &L::MusicSetting_fun);
}
REGISTER_COMPONENT(LevelSelection_Script)

namespace {
constexpr float kListScrollSeconds = 0.8f;
constexpr std::string_view kButtonSuffix = "Theme";
}  // namespace

std::optional<std::string> LevelSelection_Script::themeOfButtonSprite(const WardrobeCatalogue& catalogue,
                                                                      std::string_view spriteName) {
    // The size test also turns down a sprite named just "Theme", which would leave an empty theme
    // name to look up.
    if (spriteName.size() <= kButtonSuffix.size() || !spriteName.ends_with(kButtonSuffix)) return std::nullopt;
    const Theme* theme = catalogue.theme(spriteName.substr(0, spriteName.size() - kButtonSuffix.size()));
    if (!theme) return std::nullopt;
    return theme->name;
}

void LevelSelection_Script::start() {
    Engine& e = engine();
    e.input().setMultiTouch(false);
    SetValue_fun();
    if (auto* switches = e.findInstance<SoundsOnOff_Script>()) switches->Call_fun();
    startListScroll(true);
}

// The list scrolls itself into view once; after the flash deal it only
// goes on from where it stands, and never once the player has touched it.
void LevelSelection_Script::startListScroll(bool fromTheStart) {
    // The old scroll must end first, or two routines would write the list's position in the same
    // frames.
    listScroll_.stop();
    listScroll_ = startRoutine(AutoScroll(PanelScroll, fromTheStart ? 0.0f : -1.0f, 1, kListScrollSeconds));
}

Routine LevelSelection_Script::AutoScroll(Handle<ScrollView> srollRect, float startPosition, float endPosition,
                                          float duration) {
    // With reduced motion the list is shown where it ends, without gliding.
    const Presentation& shown = engine().presentation();
    co_await wait(shown.decorative(0.5));
    // A duration of 0 makes t jump to 1 on the first pass, so the loop places the list once and
    // ends.
    if (shown.reducedMotion) duration = 0;
    ScrollView& view = srollRect.require();
    // Read after the wait, so the scroll sets out from where the list stands by then.
    if (startPosition < 0) startPosition = view.verticalNormalizedPosition();
    float t = 0;
    Clock& clock = engine().clock();
    do {
        // Checked before each move, the first included: a touch during the opening wait leaves the
        // list where the player put it, even with reduced motion.
        if (view.touched()) co_return;
        // Frame time as a share of the duration: at 0.8 s a frame of 0.016 s adds 0.02. The last
        // step can pass 1, hence the clamp below.
        t = duration > 0 ? t + static_cast<float>(clock.deltaTime) / duration : 1;
        view.setVerticalNormalizedPosition(startPosition + std::clamp(t, 0.0f, 1.0f) * (endPosition - startPosition));
        if (t < 1) co_await nextFrame();
    } while (t < 1);
}

// ---- themes ----

void LevelSelection_Script::ThemeFun() {
    // Stays empty when the input has no last tapped object; ThemeWait then leaves the screen
    // without recording a theme.
    Object tapped;
    if (SceneObject* o = engine().input().lastTapped()) tapped = o->handle();
    startRoutine(ThemeWait(tapped));
}

// Keeps a second theme from being tapped, and the list from being dragged, while the screen is on
// its way out. It reaches only buttons directly under Panel's first child, and nothing in this
// class turns them on again.
void LevelSelection_Script::lockScreen() {
    for (auto& button : Panel->child(0).children())
        if (auto* b = button->getComponent<Button>()) b->setEnabled(false);
    Panel->component<ScrollView>().setEnabled(false);
    BtnUp->component<Button>().setEnabled(false);
    BtnDown->component<Button>().setEnabled(false);
}

Routine LevelSelection_Script::ThemeWait(Object tapped) {
    playSound(engine(), "ThemeSelectSound");
    lockScreen();
    const Image* image = tapped ? tapped->getComponent<Image>() : nullptr;
    // Without an image, a sprite or a known theme name, Theme_Selection keeps its earlier value
    // and the scene change still goes ahead.
    if (image && image->sprite)
        if (auto theme = themeOfButtonSprite(WardrobeCatalogue::of(engine()), image->sprite->name)) {
            GameManager::Instance().Theme_Selection = *theme;
            std::string lower = *theme;
            // The lambda takes unsigned char because std::tolower is undefined for negative values
            // other than EOF. The lower-case copy serves the log only.
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            Log::write(lower);
        }
    GameManager::Instance().SceneChange = "VS_Scene";
    co_await wait(0.1);
    engine().scenes().load("Loading");
}

void LevelSelection_Script::Home() { startRoutine(Home_Btn()); }

Routine LevelSelection_Script::Home_Btn() {
    GameManager::Instance().SceneChange = "Home";
    co_await wait(0.3);
    engine().scenes().load("Loading");
}

// ---- store and rate-us ----

void LevelSelection_Script::Store_Btn() {
    playSound(engine(), "StoreSound");
    // The store does not switch on DimScreen, so the flash-deal offer can learn that it is open
    // only through its otherPanels list.
    Store_Panel->setActive(true);
}

void LevelSelection_Script::StoreBack_Btn() {
    playSound(engine(), "PreviewBtnSound");
    Store_Panel->setActive(false);
}

void LevelSelection_Script::Rateus() {
    playSound(engine(), "Btn3Sound");
    openLink(engine(), storePageLink(engine()));
}

// ---- flash deal ----

void LevelSelection_Script::FlashDeal() {
    auto* offer = engine().findInstance<FlashDealOffer>();
    // take() is true once per showing, so a double tap pays once, and a claim after a close, or a
    // close after a claim, does nothing.
    if (offer && offer->take()) startRoutine(FlashDeal_Wait());
}

Routine LevelSelection_Script::FlashDeal_Wait() {
    const ContestReward::Reward deal = Economy::of(engine()).flashDeal;
    // Paid before the slide begins, so the reward does not depend on this routine living through
    // the wait.
    Wallet(engine().prefs()).creditBoth(deal.coins, deal.diamonds);
    engine().tweens().moveY(*FlashDealPanel, OutDummy->position().y, slideTime(0.42), eased(Ease::Linear));
    co_await wait(forShow(0.42));
    // The dimmer goes only after the panel has slid out. FlashDealOffer also reads it as the sign
    // that a panel is open.
    DimScreen->setActive(false);
    startListScroll(false);
}

void LevelSelection_Script::CrossBtn() {
    auto* offer = engine().findInstance<FlashDealOffer>();
    if (offer && offer->take()) startRoutine(ClossBtn_Wait());
}

// Same way out as a claim, but nothing is credited.
Routine LevelSelection_Script::ClossBtn_Wait() {
    playSound(engine(), "PanelBack");
    engine().tweens().moveY(*FlashDealPanel, OutDummy->position().y, slideTime(0.38), eased(Ease::Linear));
    co_await wait(forShow(0.385));
    DimScreen->setActive(false);
    startListScroll(false);
}

// ---- settings ----

void LevelSelection_Script::SettingBtn() { openSettingsPanel(engine(), *SettingsPanel, *DimScreen); }

void LevelSelection_Script::SettingClose_fun() { startRoutine(SettingClose_Wait()); }

Routine LevelSelection_Script::SettingClose_Wait() {
    closeSettingsPanel(engine(), *SettingsPanel);
    // Holds the dimmer until the closing time is over; unlike the flash deal, closing the settings
    // does not restart the list scroll.
    co_await wait(forShow(kPanelCloseSeconds));
    DimScreen->setActive(false);
}

void LevelSelection_Script::VibrationSetting_fun() {
    tapSwitch(engine(), *SettingsPanel, Setting::Vibration, kMenuMusic);
}
void LevelSelection_Script::SoundsSetting_fun() { tapSwitch(engine(), *SettingsPanel, Setting::Sound, kMenuMusic); }
void LevelSelection_Script::MusicSetting_fun() { tapSwitch(engine(), *SettingsPanel, Setting::Music, kMenuMusic); }
// Called from start(), so the switches are set before the player opens the panel.
void LevelSelection_Script::SetValue_fun() { showSwitches(engine(), *SettingsPanel); }
