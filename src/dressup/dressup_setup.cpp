// Scene start, the loading overlay and the scroll hints of the dress-up
// controller, and its binding list.
#include <cctype>
#include <string>

#include "ads/ad_requests.h"
#include "dressup/bg_random_script.h"
#include "dressup/dress_themes.h"
#include "dressup/dressup_script.h"
#include "dressup/firebase_analytics.h"
#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "scenes/sounds_on_off_script.h"
#include "state/game_manager.h"
#include "state/stored_keys.h"
#include "state/wardrobe_catalogue.h"
#include "uikit/rival_portrait.h"

using namespace engine;
using D = DressUp_Script;

// Pairs text names with member pointers. The text is separate from the C++ name, so renaming a
// member does not rename its binding, and the spelling has to be kept exactly, including uneven
// capitals such as CasualDress_obj beside PromDress_Obj. The list is cut into groups that all add
// to the same binder.
void DressUp_Script::describe(Binder<DressUp_Script>& b) {
    b.field("countForAds", &D::countForAds)
        .field("maxOfCount", &D::maxOfCount)
        .field("checkerForAds", &D::checkerForAds)
        .field("adText", &D::adText)
        .field("adLoading", &D::adLoading);
    b.field("DimScreen", &D::DimScreen)
        .field("DS", &D::DS)
        .field("SettingsPanel", &D::SettingsPanel)
        .field("PU_NotDressed", &D::PU_NotDressed)
        .field("SubmitBtnObject", &D::SubmitBtnObject)
        .field("CountDownPU", &D::CountDownPU)
        .field("Store_Panel", &D::Store_Panel)
        .field("PurchaseItemPanel", &D::PurchaseItemPanel)
        .field("PUItemObject", &D::PUItemObject)
        .field("LoadingObj", &D::LoadingObj)
        .field("BarLoading", &D::BarLoading)
        .field("Judges", &D::Judges)
        .field("WhiteScreen", &D::WhiteScreen)
        .field("LightEffect", &D::LightEffect)
        .field("Particles", &D::Particles)
        .field("Scroll_Store", &D::Scroll_Store);
    b.field("MainCamera", &D::MainCamera)
        .field("screenPoint", &D::screenPoint)
        .field("curScreenPoint", &D::curScreenPoint)
        .field("offset", &D::offset);
    b.field("Main_Panelscroll", &D::Main_Panelscroll)
        .field("Make_UpPanel", &D::Make_UpPanel)
        .field("Dress_UpPanel", &D::Dress_UpPanel)
        .field("Hair_Panel", &D::Hair_Panel)
        .field("Dress_Panel", &D::Dress_Panel)
        .field("SidePanels", &D::SidePanels)
        .field("Panels_Bottom", &D::Panels_Bottom)
        .field("MainPanel_Array", &D::MainPanel_Array)
        .field("MU_Scroll1", &D::MU_Scroll1);
    b.field("Char2", &D::Char2)
        .field("Char1_Body", &D::Char1_Body)
        .field("Char1_Star", &D::Char1_Star)
        .field("Char2_Star", &D::Char2_Star)
        .field("Card_Char1", &D::Card_Char1)
        .field("Card_Char2", &D::Card_Char2)
        .field("Char1_ProgressBar", &D::Char1_ProgressBar)
        .field("Char2_ProgressBar", &D::Char2_ProgressBar)
        .field("checkChar1", &D::checkChar1)
        .field("checkChar2", &D::checkChar2);
    b.field("DresspMakeupBtn", &D::DresspMakeupBtn)
        .field("SkinBGBtn", &D::SkinBGBtn)
        .field("BGBtn", &D::BGBtn)
        .field("BackBtn", &D::BackBtn)
        .field("CoinsBar", &D::CoinsBar)
        .field("DiamondBar", &D::DiamondBar)
        .field("NextBtn", &D::NextBtn)
        .field("StoreOpenBtn", &D::StoreOpenBtn)
        .field("BtnPreview", &D::BtnPreview)
        .field("SettingMov", &D::SettingMov)
        .field("HomeBtn", &D::HomeBtn);
    b.field("Dress_Instantiate", &D::Dress_Instantiate)
        .field("Hair_Instantiate", &D::Hair_Instantiate)
        .field("Earing_Instantiate", &D::Earing_Instantiate)
        .field("Necklace_Instantiate", &D::Necklace_Instantiate)
        .field("Shoes_Instantiate", &D::Shoes_Instantiate)
        .field("Bag_Instantiate", &D::Bag_Instantiate)
        .field("Mask_Instantiate", &D::Mask_Instantiate)
        .field("Band_Instantiate", &D::Band_Instantiate);
    b.field("WeddingDress_Obj", &D::WeddingDress_Obj)
        .field("BeachDress_Obj", &D::BeachDress_Obj)
        .field("EgyptDress_Obj", &D::EgyptDress_Obj)
        .field("PromDress_Obj", &D::PromDress_Obj)
        .field("HalloweenDress_Obj", &D::HalloweenDress_Obj)
        .field("OfficeDress_Obj", &D::OfficeDress_Obj)
        .field("CasualDress_obj", &D::CasualDress_obj)
        .field("Hair_Obj", &D::Hair_Obj)
        .field("Earing_Obj", &D::Earing_Obj)
        .field("Necklace_Obj", &D::Necklace_Obj)
        .field("Shoes_Obj", &D::Shoes_Obj)
        .field("Bag_Obj", &D::Bag_Obj)
        .field("Mask_Obj", &D::Mask_Obj)
        .field("Band_Obj", &D::Band_Obj);
    b.field("Lipstick_Pos", &D::Lipstick_Pos)
        .field("EyeBrow_Pos", &D::EyeBrow_Pos)
        .field("Mascara_Pos", &D::Mascara_Pos);
    b.field("SkinTone", &D::SkinTone)
        .field("Hand_SkinTone", &D::Hand_SkinTone)
        .field("EyeClose_SkinTone", &D::EyeClose_SkinTone)
        .field("skintone_No", &D::skintone_No);
    b.field("WeddingDress_Panel1", &D::WeddingDress_Panel1)
        .field("Beach_Panel1", &D::Beach_Panel1)
        .field("Egypt_Panel", &D::Egypt_Panel)
        .field("Prom_Panel1", &D::Prom_Panel1)
        .field("halloween_Panel1", &D::halloween_Panel1)
        .field("Office_Panel1", &D::Office_Panel1)
        .field("Casual_Panel1", &D::Casual_Panel1)
        .field("Shoes_Panel1", &D::Shoes_Panel1)
        .field("Bags_Panel1", &D::Bags_Panel1)
        .field("Mask_Panel1", &D::Mask_Panel1)
        .field("Band_Panel1", &D::Band_Panel1)
        .field("Hair_Panel1", &D::Hair_Panel1)
        .field("Lipstick_Panel1", &D::Lipstick_Panel1)
        .field("EyeShade_Panel1", &D::EyeShade_Panel1)
        .field("BlushOn_Panel1", &D::BlushOn_Panel1)
        .field("Lense_Panel1", &D::Lense_Panel1)
        .field("Mascara_Panel1", &D::Mascara_Panel1)
        .field("EyeBrow_Panel1", &D::EyeBrow_Panel1)
        .field("Necklace_Panel1", &D::Necklace_Panel1)
        .field("Earing_Panel1", &D::Earing_Panel1);
    b.field("Back", &D::Back).field("Wings", &D::Wings);
    b.field("Char1_DressScore", &D::Char1_DressScore)
        .field("Char2_DressScore", &D::Char2_DressScore)
        .field("Char1_MakeupScore", &D::Char1_MakeupScore)
        .field("Char2_MakeupScore", &D::Char2_MakeupScore)
        .field("Char1_JewelleryScore", &D::Char1_JewelleryScore)
        .field("Char2_JewelleryScore", &D::Char2_JewelleryScore)
        .field("TotalScore_Char1", &D::TotalScore_Char1)
        .field("TotalScore_Char2", &D::TotalScore_Char2)
        .field("Char1_BarScale", &D::Char1_BarScale)
        .field("Char2_BarScale", &D::Char2_BarScale);
    b.field("DummySP", &D::DummySP)
        .field("DummyBP", &D::DummyBP)
        .field("OutDummySP", &D::OutDummySP)
        .field("OutDummyBP", &D::OutDummyBP)
        .field("MainIconDummy", &D::MainIconDummy)
        .field("OutMainIconDummy", &D::OutMainIconDummy)
        .field("DummyPreview", &D::DummyPreview)
        .field("DummyBG", &D::DummyBG)
        .field("DummySkinTone", &D::DummySkinTone)
        .field("InDummyPreview", &D::InDummyPreview)
        .field("InDummyBG", &D::InDummyBG)
        .field("InDummySkinTone", &D::InDummySkinTone)
        .field("DummyBackBtn", &D::DummyBackBtn)
        .field("OutDummyBack", &D::OutDummyBack)
        .field("DummyStoreIn", &D::DummyStoreIn)
        .field("DummyStoreOut", &D::DummyStoreOut)
        .field("DummySettingIn", &D::DummySettingIn)
        .field("DummySettingOut", &D::DummySettingOut)
        .field("DummyBackBtnIn", &D::DummyBackBtnIn);
    b.field("Selected_Save", &D::Selected_Save).field("obj12", &D::obj12);

    b.handler("Wedding_Dresses_Btn", &D::Wedding_Dresses_Btn)
        .handler("Beach_Dresses_Btn", &D::Beach_Dresses_Btn)
        .handler("Egypt_Dresses_Btn", &D::Egypt_Dresses_Btn)
        .handler("Prom_Dresses_Btn", &D::Prom_Dresses_Btn)
        .handler("Halloween_Dresses_Btn", &D::Halloween_Dresses_Btn)
        .handler("Office_Dresses_Btn", &D::Office_Dresses_Btn)
        .handler("Casual_Dresses_Btn", &D::Casual_Dresses_Btn)
        .handler("SkinTone_Btn", &D::SkinTone_Btn)
        .handler("MainPanel_Btn", &D::MainPanel_Btn)
        .handler("MakeUpIcon_Btn", &D::MakeUpIcon_Btn)
        .handler("DressUpIcon_Btn", &D::DressUpIcon_Btn)
        .handler("Preview_Btn", &D::Preview_Btn)
        .handler("BackBtn_fun", &D::BackBtn_fun);
    // Handlers for the other areas are bound by these functions, some of them defined beside the
    // code they bind. A new function of this kind has to be called here, or its names never reach
    // the binder.
    describeAccessories(b);
    describeMakeup(b);
    describeLocks(b);
    // This binds the name "Store_Wait" to openStore, not to the routine called Store_Wait, so a
    // tap passes the check for a store already open or opening.
    describeStore(b);
    describeSubmission(b);
    describeSettings(b);
}
REGISTER_COMPONENT(DressUp_Script)

void DressUp_Script::start() {
    // Submit_Btn subtracts this from the clock to learn how long the studio was open. Opened at 12
    // and submitted at 42, it gets 30 seconds, which it divides by kFixedStep and rounds to whole
    // steps.
    openedAt_ = engine().clock().now;
    startRoutine(SceneStart_Wait());
}

// Prepares what depends on the chosen theme: the dress strip, the background button with a first
// random background, and the start event. A theme the catalogue knows must have its pieces in the
// scene, and a missing strip, chooser or handler set throws.
void DressUp_Script::setUpTheme() {
    const std::string& name = GameManager::Instance().Theme_Selection;
    const Theme* theme = WardrobeCatalogue::of(engine()).theme(name);
    // A name the catalogue does not know is not an error. No strip is shown, BGBtn gets no
    // listener and no start event is logged, but SceneStart_Wait carries on with its remaining
    // steps.
    if (!theme) return;

    SceneObject* strip = Dress_Panel->findChild(theme->dresses.strip);
    if (!strip) throw MissingObject(theme->dresses.strip + " under Dress_Panel");
    // Slot 0 must exist before it is written. A list that already has entries keeps its size, and
    // only its first entry is replaced by the theme's strip.
    if (Main_Panelscroll.empty()) Main_Panelscroll.resize(1);
    Main_Panelscroll[0] = strip->component<ScrollView>().handleAs<ScrollView>();
    strip->setActive(true);

    auto* found = engine().findInstance<BGRandom_Script>();
    if (!found) throw MissingObject("BGRandom_Script in the scene");
    auto& chooser = *found;
    // The theme's handler name selects a pair of member pointers, one for the button and one for
    // the random choice, so both act on the backgrounds of the same theme.
    const BGRandom_Script::ThemeOps* ops = BGRandom_Script::opsOf(theme->dresses.handler);
    if (!ops) throw MissingObject("the background handlers of " + printable(theme->dresses.handler, 60));
    const BGRandom_Script::ThemeOps& backgrounds = *ops;
    Handle<BGRandom_Script> chooserHandle = chooser.handleAs<BGRandom_Script>();
    auto button = backgrounds.button;
    // The handle and the member pointer are captured by value because the locals they come from
    // are gone by the time of a tap. The chooser is resolved through its handle on each tap
    // instead of being held as a reference.
    BGBtn->component<Button>().onClick.addListener([chooserHandle, button] { (chooserHandle.require().*button)(); },
                                                   chooser.token(),
                                                   "BGRandom_Script." + std::string(backgrounds.buttonName));
    (chooser.*(backgrounds.random))();

    std::string event;
    // tolower is only defined for values that fit an unsigned char (or EOF), so a negative char
    // has to be converted first. A name such as "Beach" would become "beach_start".
    for (char c : name) event += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    event += "_start";
    FirebaseAnalytics::LogEvent(event, event, "started");
}

// The score bar shows the face she was introduced with; without one (a
// studio opened on its own) her icon.
void DressUp_Script::showRivalOnScoreBar() {
    Engine& e = engine();
    // The layout matters here: the portrait must be the first child of the bar, and it carries the
    // icon's SpriteRenderer itself.
    SceneObject& portrait = Char2_ProgressBar->child(0);
    auto& icon = portrait.component<SpriteRenderer>();
    // The icon is set before the face is tried, so each early return below leaves a usable
    // picture.
    icon.sprite = e.resources().sprite("RandomChar/" + GameManager::Instance().RandomChar);
    SceneObject* rig = e.findAny("RivalFigure");
    SceneObject* face = portrait.findChild("Char2_ProgressBar_Face");
    // The order of the tests counts: rig and face are dereferenced only once both are known to
    // exist. If show reports failure, the face is not activated and the icon stays.
    if (!rig || !face || !RivalPortrait::show(e, *rig, *face, RivalPortrait::faceOfRecord(e))) return;
    face->setActive(true);
    // Only the renderer is disabled. The face was found under the portrait, so deactivating the
    // portrait object would hide the face along with the icon.
    icon.setEnabled(false);
}

// Runs the opening as one timed sequence. Its waits add up to 1.95 seconds before forShow adjusts
// them: 0.05, 0.25, 1, 0.05, 0.55 and 0.05. The setup calls come before the first wait, so they
// are done in one go, ahead of the intro's slides.
Routine DressUp_Script::SceneStart_Wait() {
    drawTapCountLimit();
    engine().input().setMultiTouch(false);
    DS->setActive(true);
    SetValue_fun();
    AdsBuys_fun();
    showRivalOnScoreBar();
    setUpTheme();
    WearAgain_fun();
    co_await wait(forShow(0.05));

    co_await wait(forShow(0.25));

    // The versus intro hands over its layout; a studio opened without it
    // (straight from a script or a test) still has to become usable.
    Handle<SceneObject> container;
    // The handle is kept across several waits and stays empty when there is no such object, so it
    // is tested again before each later use.
    if (SceneObject* found = engine().find("ContainerVsScene")) container = found->handle();
    // Its parts are found by name: the layout (title, "VS", names) is drawn
    // after the two halves so that it stays readable on top of them.
    auto part = [&](const char* name) -> SceneObject& {
        // The lambda goes through container without testing it, so it may only be called inside a
        // check that container is set. A layout that is there but lacks a part throws, with the
        // part's name in the message.
        SceneObject* found = container->findChild(name);
        if (!found) throw MissingObject(std::string("ContainerVsScene/") + name);
        return *found;
    };
    if (container) {
        part("Object_Cont").setActive(false);
        // The first child of each half is moved, not the half itself. The upper one goes up and
        // left, the lower one down and right, so the two part diagonally.
        engine().tweens().moveLocal(part("PartUp_Objects").child(0), {-8.717f, 13.076f, 0}, slideTime(1.55),
                                    eased(Ease::OutQuart));
        engine().tweens().moveLocal(part("PartDown_Objects").child(0), {8.7f, -13.11f, 0}, slideTime(1.55),
                                    eased(Ease::OutQuart));
    }
    co_await wait(forShow(1));

    // Without the menu music object (a studio opened directly) there is
    // nothing to stop.
    if (SceneObject* menuMusic = engine().find("BG_Sound")) {
        // Menu music that is not playing is left as it is; its object is switched off only when a
        // playing source was stopped.
        auto* source = menuMusic->getComponent<AudioSource>();
        if (source && source->isPlaying()) {
            source->stop();
            menuMusic->setActive(false);
        }
    }
    co_await wait(forShow(0.05));

    // Unlike the menu music, the studio's own is fetched with require, and there is no branch for
    // a scene without it.
    auto& studioMusic = engine().require("BG_Sound1").component<AudioSource>();
    // Only the exact stored text "on" starts the music. The isPlaying test keeps a track that is
    // already running from being started again.
    if (engine().prefs().getString(StoredKeys::MusicState) == "on" && !studioMusic.isPlaying()) studioMusic.play();
    if (auto* switches = engine().findInstance<SoundsOnOff_Script>()) switches->Call_fun();
    co_await wait(forShow(0.55));

    DS->setActive(false);
    // The slides take 1.55 seconds, and the waits since they began come to 1 + 0.05 + 0.55 = 1.6,
    // so with unadjusted times the halves have finished moving when they are hidden. Lengthening a
    // slide means lengthening these waits too.
    if (container)
        for (const char* name : {"Object_Cont", "PartUp_Objects", "PartDown_Objects"}) part(name).setActive(false);
    co_await wait(forShow(0.05));

    // By now the parts are hidden, so removing the layout changes nothing on screen.
    if (container) engine().destroy(*container);
}

// Shared by the store, submit and home buttons, which start it and then wait 5 seconds on their
// own. Its waits add up to 0.25 + 1.5 + 2 + 0.25 + 0.05 = 4.05 seconds, so it is finished before
// they go on. Nothing else ties the two together: if this routine grows past 5 seconds, callers
// will act while the overlay is still up.
Routine DressUp_Script::Loading_fun() {
    co_await wait(0.25);

    LoadingObj->setActive(true);
    // The banner belongs to the overlay: it is requested once the overlay is shown and destroyed
    // right after the overlay is hidden.
    showMediumRectangleBanner();
    auto& bar = BarLoading->component<Image>();
    engine().tweens().fill(bar, 0.5f, 1.5, eased(Ease::Linear));
    // This wait equals the length of the fill above, so the second fill takes over at one half
    // instead of competing with the first for the same bar.
    co_await wait(1.5);

    engine().tweens().fill(BarLoading->component<Image>(), 1, 2, eased(Ease::Linear));
    co_await wait(2);

    // Asked for when the bar is full, 3.75 seconds in. The overlay stays up for another quarter of
    // a second after the request.
    showInterstitial(3);
    co_await wait(0.25);

    LoadingObj->setActive(false);
    destroyMediumRectangleBanner();
    co_await wait(0.05);

    // Each run makes the button tappable, whichever button started it; Submit_Wait is what
    // disables it. During a submission, a tap in the time left before the button hides is turned
    // away by submitting_ in Submit_Btn.
    engine().require("SubmitBtn").component<Button>().interactable = true;
    // Empties the bar with no running time, so the next overlay starts filling from zero.
    engine().tweens().fill(BarLoading->component<Image>(), 0, 0);
}

namespace {

// Whether the player's finger is on the view. A press must find on release
// the item it landed on, so a hint never moves a list under the finger.
bool touched(Engine& engine, const Handle<ScrollView>& view) {
    Input& input = engine.input();
    // The cheap tests come first, so the hit test runs only while a pointer is down and the view
    // exists. Comparing with this very view means a finger on another list does not end the hint.
    return input.pointerHeld() && view && input.hitTest(input.pointerPosition()).scroll == view.get();
}

// The shared body of the three scroll hints: after half a second, run the
// position from start to end over duration, landing exactly on end (with
// reduced motion sooner, and at once). The player touching the list ends it
// for good, before or while it runs.
Routine scrollHint(Engine& engine, Handle<ScrollView> view, float start, float end, float duration, bool horizontal) {
    // The adjusted duration may come out as zero, which the step below allows for.
    duration = static_cast<float>(engine.presentation().slide(duration));
    // The delay is polled frame by frame instead of being one wait, so a touch during it is
    // noticed. The small tolerance keeps a rounding error in the clock from costing an extra
    // frame.
    for (const double until = engine.clock().now + engine.presentation().decorative(0.5);
         engine.clock().now + 1e-6 < until;) {
        if (touched(engine, view)) co_return;
        co_await nextFrame();
    }
    float t = 0;
    while (true) {
        // Checked before the position is written, so in the frame where a touch is seen the list
        // is not moved again.
        if (touched(engine, view)) co_return;
        // t is the share of the way covered. With a duration of 0.7 and frames of 0.02 seconds,
        // each frame adds about 0.029, so the run takes about 35 frames. A duration of zero adds 1
        // at once, which finishes in one pass and avoids dividing by zero.
        t += duration > 0 ? static_cast<float>(engine.clock().deltaTime) / duration : 1.0f;
        // The last step usually overshoots, for example to 1.01. Clamping keeps the list from
        // going past end.
        const float value = lerp(start, end, clamp01(t));
        if (horizontal) view->setHorizontalNormalizedPosition(value);
        else view->setVerticalNormalizedPosition(value);
        // Tested after the write, so the final position is set before the loop ends.
        if (t >= 1) break;
        co_await nextFrame();
    }
}

}  // namespace

// Has no co_await of its own: it hands back the routine made by scrollHint, and the caller starts
// that. The last argument picks the horizontal axis.
Routine DressUp_Script::AutoScroll(Handle<ScrollView> view, float start, float end, float duration) {
    return scrollHint(engine(), view, start, end, duration, true);
}

// Store_Wait starts this as soon as the panel is shown, running from 0 to 1 in 0.7 seconds.
Routine DressUp_Script::AutoScrollStore(Handle<ScrollView> view, float start, float end, float duration) {
    return scrollHint(engine(), view, start, end, duration, false);
}

// Does the same as AutoScrollStore, so a change to vertical hints belongs in scrollHint, where
// both pick it up.
Routine DressUp_Script::VerticalAutoScroll(Handle<ScrollView> view, float start, float end, float duration) {
    return scrollHint(engine(), view, start, end, duration, false);
}

// The ad layer's three calls from the studio go through the scene chain's
// ad requests, so the studio never depends on how ads are served.
void DressUp_Script::showInterstitial(int adSceneIndex) { AdRequests::showInterstitial(engine(), adSceneIndex); }
// Loading_fun pairs this call with the one below, once each per run.
void DressUp_Script::showMediumRectangleBanner() { AdRequests::showMediumRectangle(engine()); }
void DressUp_Script::destroyMediumRectangleBanner() { AdRequests::destroyMediumRectangle(engine()); }
