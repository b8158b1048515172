// Leaving the dressing: submit (with the check that a dress is worn, the
// countdown while the opponent is dressed, her reveal and the judges'
// arrival), the not-dressed pop-up, the next button after the verdict, the
// home button and rate-us.
#include <cmath>
#include <string>

#include "dressup/contest_controllers.h"
#include "dressup/dressup_script.h"
#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/widgets.h"
#include "scenes/store_link.h"
#include "state/game_manager.h"

using namespace engine;
using D = DressUp_Script;

void DressUp_Script::describeSubmission(Binder<DressUp_Script>& b) {
    b.handler("Submit_Btn", &D::Submit_Btn)
        .handler("Ok_Btn", &D::Ok_Btn)
        .handler("NextBtn_fun", &D::NextBtn_fun)
        .handler("Home_Btn", &D::Home_Btn)
        .handler("Rateus", &D::Rateus);
}

namespace dressup {

// Picks one of two camera set-ups by exact surface size. 1080 by 1920 is on the list and gets size
// 5.1 at height 0.39; 1080 by 2160 is not and gets the wider size 6 at height 1.04. A width up to
// 640 counts as close whatever the height.
CameraFraming judgingFraming(float width, float height) {
    const auto is = [&](float w, float h) { return width == w && height == h; };
    const bool close = width <= 640 || is(720, 1280) || is(1080, 1920) || is(1440, 2560) || is(1200, 1920);
    return close ? CameraFraming{5.1f, 0.39f} : CameraFraming{6, 1.04f};
}

}  // namespace dressup

namespace {

// Finds a component anywhere in the scene by its type and hands back a reference, so callers need
// no null check. When there is none it throws, with the given text naming what was looked for.
template <class T> T& sceneInstance(Engine& e, const char* what) {
    if (T* found = e.findInstance<T>()) return *found;
    throw MissingObject(what);
}

// Fades to full opacity from whatever the renderer has now, so a layer must start transparent for
// the fade to be seen. Objects without a sprite renderer are skipped.
void fadeIn(Engine& e, SceneObject& o, double seconds) {
    if (auto* renderer = o.getComponent<SpriteRenderer>()) e.tweens().fade(*renderer, 1, seconds, kLinear);
}

const char* const kCountdown[] = {"CountDown/four", "CountDown/three", "CountDown/two", "CountDown/one",
                                  "CountDown/zero"};
// Seconds each countdown picture stays up, paired by index with the names above. The loop runs
// over the names, so both lists must keep the same length. Together they last 5.48 seconds.
const double kCountdownWaits[] = {1.15, 1.15, 1.14, 1.14, 0.9};

}  // namespace

// A submission runs once: the loading overlay gives the button its taps back
// a second before the button hides, and a tap then would dress the opponent
// and judge a second time. Only the not-dressed refusal lets it start again.
void DressUp_Script::Submit_Btn() {
    if (submitting_) return;
    submitting_ = true;
    const double open = engine().clock().now - openedAt_;
    GameManager::Instance().Draws.submitted(static_cast<int>(std::lround(open / kFixedStep)),
                                            Make_UpPanel->activeInHierarchy());
    startRoutine(Submit_Wait());
}

Routine DressUp_Script::Submit_Wait() {
    engine().require("SubmitBtn").component<Button>().interactable = false;
    engine::playSound(engine(), "SubmitBtnSound");
    co_await wait(0.05);

    // The overlay shows an interstitial and gives the submit button its taps back.
    startRoutine(Loading_fun());
    co_await wait(5);

    engine().tweens().moveX(*BackBtn, OutDummyBack->position().x, slideTime(0.3), kLinear);
    SubmitBtnObject->setActive(false);
    co_await wait(forShow(0.35));

    if (GameManager::Instance().Dress_Save.empty()) {
        submitting_ = false;
        DimScreen->setActive(true);
        DimScreen->component<Image>().setEnabled(true);
        engine().tweens().scale(*PU_NotDressed, {1, 1, 1}, slideTime(0.95), eased(Ease::OutBack));
        co_return;
    }
    WhiteScreen->setActive(true);
    engine::playSound(engine(), "ScrnShift");
    co_await wait(forShow(0.1));

    const Screen& screen = engine().screen();
    const auto framing = dressup::judgingFraming(screen.surfaceWidth, screen.surfaceHeight);
    MainCamera->orthographicSize = framing.orthographicSize;
    SceneObject& camera = MainCamera->object();
    camera.setLocalPosition({camera.localPosition().x, framing.localY, camera.localPosition().z});
    // On the judging stage the player stands at the opponent's scale (the
    // scale of the opponent's holder), so both fit the closer view.
    SceneObject& body = engine().require("Body");
    if (SceneObject* stage = Char2->parent()) body.setLocalScale(stage->localScale());
    engine().tweens().moveLocal(body, {-1.23f, 0, 0}, slideTime(0.1), kLinear);
    co_await wait(forShow(0.1));

    engine().tweens().moveLocal(body, {-1.23f, -0.07f, 0}, slideTime(0.05), kLinear);
    co_await wait(forShow(0.27));

    // The white curtain rises off the stage; with reduced motion it fades.
    if (engine().presentation().reducedMotion)
        engine().tweens().fade(WhiteScreen->component<SpriteRenderer>(), 0, forShow(0.95), kLinear);
    else engine().tweens().moveLocal(*WhiteScreen, {0, 19, 0}, 0.95, kLinear);
    co_await wait(forShow(0.96));

    CountDownPU->setActive(true);
    co_await wait(forShow(1));

    OpponentLook& look = sceneInstance<OpponentLook>(engine(), "the opponent's look in the scene");
    look.RandomSkin_fun();
    look.RandomShoes_fun();
    look.RandomBagBandMask_fun();
    look.RandomHair_fun();
    look.RandomLipstick_fun();
    look.RandomEyeShadow_fun();
    look.RandomBlushOn_fun();
    look.RandomLense_fun();
    look.RandomMascara_fun();
    look.RandomEyeBrows_fun();
    look.RandomNecklace_fun();
    look.RandomEaring_fun();
    look.RandomDress_fun(GameManager::Instance().Theme_Selection);
    auto& digit = engine().require("Digit").component<SpriteRenderer>();
    for (size_t i = 0; i < std::size(kCountdown); ++i) {
        digit.sprite = engine().resources().sprite(kCountdown[i]);
        co_await wait(engine().presentation().step(kCountdownWaits[i]));
    }

    engine().tweens().scale(*CountDownPU, {0, 0, 0}, slideTime(0.6), kLinear);
    co_await wait(forShow(0.7));

    Char2->setActive(true);
    LightEffect->setActive(true);
    co_await wait(forShow(0.02));

    engine::playSound(engine(), "OpponentSound");
    engine().tweens().fade(LightEffect->component<SpriteRenderer>(), 0, forShow(2.4));
    SceneObject& opponent = *Char2;
    fadeIn(engine(), opponent.child(1), forShow(1.65));
    fadeIn(engine(), opponent, forShow(2));
    for (size_t i : {9, 0, 2}) fadeIn(engine(), opponent.child(i), forShow(2));
    for (auto& layer : opponent.child(6).children()) fadeIn(engine(), *layer, forShow(2));
    for (size_t i : {3, 4, 5, 7, 8}) fadeIn(engine(), opponent.child(i), forShow(2));
    co_await wait(forShow(2.42));

    engine::playSound(engine(), "JudgesSound");
    engine().tweens().moveLocal(*Judges, {-0.18f, -3.94f, 0}, slideTime(0.75), kLinear);
    co_await wait(forShow(0.76));

    Char1_ProgressBar->setActive(true);
    Char2_ProgressBar->setActive(true);
    sceneInstance<JudgingShow>(engine(), "the judging show in the scene").Scorefun();
}

void DressUp_Script::Ok_Btn() { startRoutine(OkBtn_Wait()); }

Routine DressUp_Script::OkBtn_Wait() {
    engine::playSound(engine(), "PreviewBtnSound");
    engine().tweens().scale(*PU_NotDressed, {0, 0, 0}, slideTime(0.5), kLinear);
    co_await wait(forShow(0.52));

    // The dim layer goes with its image shown again, as the settings panel
    // expects to find it when it next switches the layer on.
    DimScreen->setActive(false);
    SubmitBtnObject->setActive(true);
    engine().tweens().moveX(*BackBtn, DummyBackBtn->position().x, slideTime(0.3), kLinear);
    co_await wait(forShow(0.3));
}

void DressUp_Script::NextBtn_fun() { startRoutine(NextBtn_Wait()); }

Routine DressUp_Script::NextBtn_Wait() {
    engine::playSound(engine(), "PreviewBtnSound");
    co_await wait(0.15);

    // Set before the load, because the load itself names only the Loading scene and not the one to
    // follow.
    GameManager::Instance().SceneChange = "ScreenShotScene";
    engine().scenes().load("Loading");
}

void DressUp_Script::Home_Btn() {
    // Turns off the button just tapped, so it cannot start a second trip home during the
    // five-second wait. Without a known tap the trip still starts.
    if (SceneObject* tapped = engine().input().lastTapped())
        if (auto* button = tapped->getComponent<Button>()) button->interactable = false;
    startRoutine(HomeBtn_Wait());
}

Routine DressUp_Script::HomeBtn_Wait() {
    engine::playSound(engine(), "Btn3Sound");
    co_await wait(0.05);

    startRoutine(Loading_fun());
    co_await wait(5);

    engine().scenes().load("MainMenu");
}

void DressUp_Script::Rateus() {
    engine::playSound(engine(), "Btn3Sound");
    openLink(engine(), storePageLink(engine()));
}
