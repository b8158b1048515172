/*
 * Brings the main menu in step by step and answers its buttons. start() launches Entrance_Wait, a
 * routine that alternates tweens and sounds with waits and ends by showing the settings box.
 * Handlers that need time hand over to a routine of their own, while the others act at once. The
 * flash deal and the settings panel share the dim screen and the Play button's touch: SettingBtn
 * switches that touch off, and closing either panel switches it on again.
 */
#include "frontend/main_menu_script.h"

#include "ads/ad_requests.h"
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
#include "uikit/tween_animation.h"

using namespace engine;

void MainMenu_Script::describe(Binder<MainMenu_Script>& b) {
    using M = MainMenu_Script;
    b.field("RateUsBtn", &M::RateUsBtn)
        .field("PrivacyPolicyBtn", &M::PrivacyPolicyBtn)
        .field("MoreGamesBtn", &M::MoreGamesBtn)
        .field("SettingBox", &M::SettingBox)
        .field("SoundsObject", &M::SoundsObject)
        .field("DimScreen", &M::DimScreen)
        .field("SettingsPanel", &M::SettingsPanel)
        .field("DummyRateUs", &M::DummyRateUs)
        .field("DummyPrivacyPolicy", &M::DummyPrivacyPolicy)
        .field("DummyMoreGames", &M::DummyMoreGames)
        .field("OutDummy", &M::OutDummy)
        .field("FlashDealPanel", &M::FlashDealPanel)
        .handler("Play_Btn", &M::Play_Btn)
        .handler("Lookbook_Btn", &M::Lookbook_Btn)
        .handler("Record_Btn", &M::Record_Btn)
        .handler("Rateus", &M::Rateus)
        .handler("privacyPolicy", &M::privacyPolicy)
        .handler("MoreGames", &M::MoreGames)
        .handler("FlashDeal", &M::FlashDeal)
        .handler("CrossBtn", &M::CrossBtn)
        .handler("SettingBtn", &M::SettingBtn)
        .handler("SettingClose_fun", &M::SettingClose_fun)
        .handler("VibrationSetting_fun", &M::VibrationSetting_fun)
        .handler("SoundsSetting_fun", &M::SoundsSetting_fun)
        .handler("MusicSetting_fun", &M::MusicSetting_fun);
}
REGISTER_COMPONENT(MainMenu_Script)

namespace {
constexpr Vec2 kPlayTouchCentre{0, 0};
constexpr Vec2 kPlayTouchSize{1.02f, 1.04f};
}  // namespace

void MainMenu_Script::start() { startRoutine(Entrance_Wait()); }

// The index is a child's place under SoundsObject; this class plays 2, 4 and 5, so reordering
// those children changes which sound is heard.
void MainMenu_Script::playSoundChild(size_t index) { SoundsObject->child(index).component<AudioSource>().play(); }

// Taking the waits as plain seconds, the title grows at 0.17, the links slide at 0.47, the three
// main buttons grow at 1.45, and the settings box shows at 2.39.
Routine MainMenu_Script::Entrance_Wait() {
    Engine& e = engine();
    AdRequests::showBanner(e, 0);
    e.input().setMultiTouch(false);
    if (SceneObject* background = e.find("ObjBg")) {
        Log::write("present");
        background->child(0).setActive(true);
    } else {
        Log::write("not present");
    }
    // The stored state must be exactly "on". play() on a source that already has a voice stops it
    // and starts over, so the isPlaying test lets a tune still running carry on unbroken.
    if (e.prefs().getString(StoredKeys::MusicState) == "on") {
        auto& music = e.require(kMenuMusic).component<AudioSource>();
        if (!music.isPlaying()) {
            music.play();
            Log::write("PlaySound");
        }
    }
    SetValue_fun();
    if (auto* switches = e.findInstance<SoundsOnOff_Script>()) switches->Call_fun();
    co_await wait(forShow(0.17));

    playSoundChild(4);
    e.tweens().scale(e.require("title"), {0.6f, 0.6f, 0}, slideTime(0.9), eased(Ease::OutExpo));
    co_await wait(forShow(0.3));

    // The pairs hold addresses of the handles, hence the double dereference below. A marker lends
    // only its x, so a button keeps its own height.
    const std::pair<Object*, Object*> links[] = {
        {&RateUsBtn, &DummyRateUs}, {&PrivacyPolicyBtn, &DummyPrivacyPolicy}, {&MoreGamesBtn, &DummyMoreGames}};
    for (auto [button, marker] : links)
        e.tweens().moveX(**button, (*marker)->position().x, slideTime(0.9), eased(Ease::InOutBack));
    co_await wait(forShow(0.2));

    playSoundChild(2);
    co_await wait(forShow(0.78));

    playSound(e, "Btn2Sound");
    e.tweens().scale(e.require("PlayBtn"), {1.5f, 1.5f, 0}, slideTime(0.85), eased(Ease::OutExpo));
    e.tweens().scale(e.require("LookbookBtn"), {1, 1, 0}, slideTime(0.85), eased(Ease::OutExpo));
    e.tweens().scale(e.require("RecordBtn"), {1, 1, 0}, slideTime(0.85), eased(Ease::OutExpo));
    // 0.87 outlasts the 0.85 growth, so PlayBtnID's animation begins after the scale tweens have
    // ended.
    co_await wait(forShow(0.87));

    TweenAnimation::play(e, "PlayBtnID");
    co_await wait(forShow(0.07));

    playSound(e, "PanelInSound");
    SettingBox->setActive(true);
}

void MainMenu_Script::Play_Btn() { startRoutine(Play_Wait()); }

// The cleared look also decides the route ahead: with it empty, player selection's start button
// leads to LevelSelection. The load waits 0.45 so that the button sound can be heard before the
// scene changes.
Routine MainMenu_Script::Play_Wait() {
    // A contest begun here is the player's own: no look from the lookbook waits for it.
    GameManager::Instance().WearAgain_Look.clear();
    playSound(engine(), "PlayBtnSound");
    co_await wait(0.45);
    engine().scenes().load("PlayerSelection");
}

void MainMenu_Script::Lookbook_Btn() {
    playSound(engine(), "Btn3Sound");
    engine().scenes().load("Lookbook");
}

void MainMenu_Script::Record_Btn() {
    playSound(engine(), "Btn3Sound");
    engine().scenes().load("Record");
}

void MainMenu_Script::Rateus() {
    playSound(engine(), "Btn3Sound");
    openLink(engine(), storePageLink(engine()));
}

void MainMenu_Script::privacyPolicy() {
    playSound(engine(), "Btn3Sound");
    openLink(engine(), privacyPolicyLink(engine()));
}

void MainMenu_Script::MoreGames() {
    playSound(engine(), "Btn3Sound");
    openLink(engine(), developerPageLink(engine()));
}

// ---- flash deal ----

void MainMenu_Script::FlashDeal() {
    // take() is the gate for both ways out of the offer: the routine, and with it the credit, runs
    // only if it returns true. CrossBtn asks the same, so a deal that take() refuses can be
    // neither credited nor dismissed here.
    auto* offer = engine().findInstance<FlashDealOffer>();
    if (offer && offer->take()) startRoutine(FlashDeal_Wait());
}

Routine MainMenu_Script::FlashDeal_Wait() {
    const ContestReward::Reward deal = Economy::of(engine()).flashDeal;
    // Credited ahead of the wait, so the coins and diamonds do not depend on the slide finishing.
    Wallet(engine().prefs()).creditBoth(deal.coins, deal.diamonds);
    DimScreen->setActive(false);
    engine().tweens().moveY(*FlashDealPanel, OutDummy->position().y, slideTime(0.42), eased(Ease::Linear));
    co_await wait(forShow(0.385));
    playButtonUsableAgain();
}

void MainMenu_Script::CrossBtn() {
    auto* offer = engine().findInstance<FlashDealOffer>();
    if (offer && offer->take()) startRoutine(ClossBtn_Wait());
}

Routine MainMenu_Script::ClossBtn_Wait() {
    playSoundChild(5);
    engine().tweens().moveY(*FlashDealPanel, OutDummy->position().y, slideTime(0.38), eased(Ease::Linear));
    DimScreen->setActive(false);
    // Just longer than the 0.38 slide, so Play comes back once the panel has reached OutDummy's
    // height.
    co_await wait(forShow(0.385));
    playButtonUsableAgain();
}

void MainMenu_Script::setPlayButtonTappable(bool on) {
    SceneObject& play = engine().require("PlayBtn");
    play.component<Button>().setEnabled(on);
    play.component<BoxCollider>().setEnabled(on);
}

// Besides switching Play on, this resets its touch box to the fixed centre and size, which closing
// the settings panel does not do.
void MainMenu_Script::playButtonUsableAgain() {
    setPlayButtonTappable(true);
    auto& touch = engine().require("PlayBtn").component<BoxCollider>();
    touch.center = kPlayTouchCentre;
    touch.size = kPlayTouchSize;
}

// ---- settings ----

void MainMenu_Script::SettingBtn() {
    setPlayButtonTappable(false);
    openSettingsPanel(engine(), *SettingsPanel, *DimScreen);
}

void MainMenu_Script::SettingClose_fun() { startRoutine(SettingClose_Wait()); }

// Play answers again as soon as the close begins, while the dim screen stays until the panel's
// closing time has passed.
Routine MainMenu_Script::SettingClose_Wait() {
    setPlayButtonTappable(true);
    closeSettingsPanel(engine(), *SettingsPanel);
    co_await wait(forShow(kPanelCloseSeconds));
    DimScreen->setActive(false);
}

void MainMenu_Script::VibrationSetting_fun() { tapSwitch(engine(), *SettingsPanel, Setting::Vibration, kMenuMusic); }
void MainMenu_Script::SoundsSetting_fun() { tapSwitch(engine(), *SettingsPanel, Setting::Sound, kMenuMusic); }
void MainMenu_Script::MusicSetting_fun() { tapSwitch(engine(), *SettingsPanel, Setting::Music, kMenuMusic); }
void MainMenu_Script::SetValue_fun() { showSwitches(engine(), *SettingsPanel); }
