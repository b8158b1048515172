// Moving around the studio: category icons open item strips, the mode icons
// switch between dress and makeup mode (with the face zoom), and preview
// moves every dressing control away until the back button brings them back.
// Every transition slides control groups to the world x or y of fixed
// anchor objects.
#include "dressup/dressup_script.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/widgets.h"

using namespace engine;

namespace {

// Runs the studio's screen changes as timed routines: a tap handler starts one, which slides the
// old controls out, waits, swaps what is active and slides the new controls in. Strip and mode
// changes call Check_Wait first, so an unbought try-on is not carried into the next strip or mode.
// The current mode is not kept as a value here: it shows in which side panel is active and in
// whether the body sits at the zoomed position, and the ways into and out of preview rely on
// these.
constexpr Vec3 kZoomedPosition{-1, -12.15f, 0};
constexpr Vec3 kZoomedScale{4.2227f, 4.2227f, 0};
constexpr Vec3 kNormalPosition{0, 0, 0};
constexpr Vec3 kNormalScale{1, 1, 0};

// With reduced motion a slide is a cut (engine/presentation.h).
void slideX(Engine& e, SceneObject& o, const DressUp_Script::Object& anchor, double seconds) {
    e.tweens().moveX(o, anchor->position().x, e.presentation().slide(seconds), kLinear);
}

void slideY(Engine& e, SceneObject& o, const DressUp_Script::Object& anchor, double seconds) {
    e.tweens().moveY(o, anchor->position().y, e.presentation().slide(seconds), kLinear);
}

void setIcon(SceneObject& icon, const char* spritePath) {
    icon.component<Image>().sprite = icon.engine().resources().sprite(spritePath);
}

// Makes all the icons plain, so the caller has to colour the chosen one afterwards; coloured
// earlier, it would be reset here.
void plainIcons(SceneObject& holder) {
    for (auto& icon : holder.children()) setIcon(*icon, "UI/CircleIcon");
}

// The bottom panel back in place, with every strip slid out and hidden.
void resetStrips(DressUp_Script& s) {
    // The mode change slid the whole panel down, so it is put back here with a duration of 0.
    // Hiding the strips below keeps the old mode's items from coming back with it.
    s.engine().tweens().moveY(*s.Panels_Bottom, s.DummyBP->position().y, 0);
    for (auto& strip : s.Panels_Bottom->children()) {
        slideY(s.engine(), *strip, s.OutDummyBP, 0.32);
        strip->setActive(false);
    }
}

// A mode's first strip, its side panel, the other mode's icon, the preview
// and the home button slide in.
void bringInMode(DressUp_Script& s, SceneObject& firstStrip, SceneObject& sidePanel, SceneObject& modeIcon) {
    Engine& e = s.engine();
    firstStrip.setActive(true);
    slideY(e, firstStrip, s.DummyBP, 0.32);
    slideX(e, sidePanel, s.DummySP, 0.32);
    slideX(e, modeIcon, s.MainIconDummy, 0.32);
    slideX(e, e.require("PreviewBtn"), s.InDummyPreview, 0.32);
    slideX(e, *s.HomeBtn, s.DummyBackBtnIn, 0.32);
}

// The limit applies to the squared distance, so points match when less than 0.00001 apart: an
// offset of 0.00002 on one axis gives 4e-10 and fails.
bool samePoint(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

}  // namespace

void DressUp_Script::MainPanel_Btn() {
    SceneObject* tapped = engine().input().lastTapped();
    if (!tapped) return;
    Object icon = tapped->handle();
    engine::playSound(engine(), "MainPanelSound");
    Check_Wait();
    if (SceneObject* holder = icon->parent()) plainIcons(*holder);
    // Every panel of the array goes out, the open one included, and the next loop brings the
    // chosen one back. An icon that matches no panel leaves them all hidden.
    for (auto& panel : MainPanel_Array) {
        slideY(engine(), *panel, OutDummyBP, 0.32);
        panel->setActive(false);
    }
    for (size_t i = 0; i < MainPanel_Array.size(); ++i) {
        SceneObject& panel = *MainPanel_Array[i];
        // A panel named "X" answers to the icon "X_Button", so renaming one means renaming the
        // other.
        if (icon->name() != panel.name() + "_Button") continue;
        // Scroll views pair with panels by index. The check allows a shorter list: a panel beyond
        // its end opens without the scroll.
        if (i < Main_Panelscroll.size()) startRoutine(AutoScroll(Main_Panelscroll[i], 1, 0, 0.8f));
        setIcon(*icon, "UI/CircleIconColored");
        panel.setActive(true);
        slideY(engine(), panel, DummyBP, 0.32);
    }
    countForAds += 1;
}

void DressUp_Script::MakeUpIcon_Btn() {
    Check_Wait();
    startRoutine(MakeupIcon_Wait());
}

void DressUp_Script::Char_Zoom() {
    engine().tweens().moveLocal(*Char1_Body, kZoomedPosition, slideTime(0.7), kLinear);
    engine().tweens().scale(*Char1_Body, kZoomedScale, slideTime(0.7), kLinear);
}

Routine DressUp_Script::MakeupIcon_Wait() {
    engine::playSound(engine(), "BtnSound1");
    slideY(engine(), *Panels_Bottom, OutDummyBP, 0.32);
    slideX(engine(), *Dress_UpPanel, OutDummySP, 0.32);
    slideX(engine(), engine().require("PreviewBtn"), DummyPreview, 0.32);
    slideX(engine(), *HomeBtn, OutDummyBack, 0.32);
    slideX(engine(), DresspMakeupBtn->child(0), OutMainIconDummy, 0.32);
    Char_Zoom();
    // Stays off throughout makeup mode; DressIcon_Wait turns it on again.
    engine().require("shadow").component<SpriteRenderer>().setEnabled(false);
    co_await wait(forShow(0.1));
    co_await Char1_Wait();
}

Routine DressUp_Script::Char1_Wait() {
    // With the 0.1 waited by MakeupIcon_Wait, a nominal 0.42 seconds pass after the 0.32 slides
    // start, so the dress panel has slid out before it is switched off.
    co_await wait(forShow(0.32));

    Dress_UpPanel->setActive(false);
    Make_UpPanel->setActive(true);
    SceneObject& icons = Make_UpPanel->child(0).child(0);
    plainIcons(icons);
    co_await wait(forShow(0.03));

    setIcon(icons.child(0), "UI/CircleIconColored");
    // Has to come before bringInMode: it deactivates every strip of the bottom panel, and run
    // later it would hide the first strip just opened.
    resetStrips(*this);
    co_await wait(forShow(0.05));

    bringInMode(*this, *Hair_Panel, *Make_UpPanel, DresspMakeupBtn->child(1));
    co_await wait(forShow(0.16));

    // Started and not awaited, so this routine ends while the list is still scrolling.
    startRoutine(VerticalAutoScroll(MU_Scroll1, 0, 1, 0.7f));
}

void DressUp_Script::DressUpIcon_Btn() {
    Check_Wait();
    startRoutine(DressIcon_Wait());
}

Routine DressUp_Script::DressIcon_Wait() {
    engine::playSound(engine(), "BtnSound1");
    co_await wait(forShow(0.2));

    slideY(engine(), *Panels_Bottom, OutDummyBP, 0.32);
    slideX(engine(), *Make_UpPanel, OutDummySP, 0.32);
    slideX(engine(), engine().require("PreviewBtn"), DummyPreview, 0.32);
    slideX(engine(), DresspMakeupBtn->child(1), OutMainIconDummy, 0.32);
    slideX(engine(), *HomeBtn, OutDummyBack, 0.32);
    // The zoom out outlasts the panel change: in nominal times the new controls start in after
    // 0.32 + 0.03 + 0.05 = 0.40 and land at 0.72, while the body moves until 0.85.
    engine().tweens().moveLocal(*Char1_Body, kNormalPosition, slideTime(0.85), kLinear);
    engine().tweens().scale(*Char1_Body, kNormalScale, slideTime(0.85), kLinear);
    engine().require("shadow").component<SpriteRenderer>().setEnabled(true);
    co_await wait(forShow(0.32));

    Make_UpPanel->setActive(false);
    Dress_UpPanel->setActive(true);
    SceneObject& icons = Dress_UpPanel->child(0);
    plainIcons(icons);
    co_await wait(forShow(0.03));

    setIcon(icons.child(0), "UI/CircleIconColored");
    resetStrips(*this);
    co_await wait(forShow(0.05));

    bringInMode(*this, *Dress_Panel, *Dress_UpPanel, DresspMakeupBtn->child(0));
}

void DressUp_Script::Preview_Btn() {
    // While an unbought item is tried on, the button brings its offer back up instead of opening
    // the preview.
    if (previewDimmed()) {
        popUpOffer();
        return;
    }
    startRoutine(Preview_Wait());
}

Routine DressUp_Script::Preview_Wait() {
    engine::playSound(engine(), "PreviewBtnSound");
    // Only a body resting at the zoomed position is zoomed out; in dress mode it already has its
    // normal place and size.
    if (samePoint(Char1_Body->localPosition(), kZoomedPosition)) {
        engine().tweens().moveLocal(*Char1_Body, kNormalPosition, slideTime(0.76), kLinear);
        engine().tweens().scale(*Char1_Body, kNormalScale, slideTime(0.76), kLinear);
    }
    // BackBtn_fun switches off the button that was tapped, so each preview has to switch the back
    // button on again or it could not be left a second time.
    BackBtn->component<Button>().interactable = true;
    CoinsBar->setActive(false);
    DiamondBar->setActive(false);
    slideY(engine(), *Panels_Bottom, OutDummyBP, 0.35);
    co_await wait(forShow(0.1));

    // The holder moves as a whole and its two panels keep their active state, which BackBtn_Wait
    // reads to restore the right view.
    slideX(engine(), *SidePanels, OutDummySP, 0.32);
    slideX(engine(), *DresspMakeupBtn, OutMainIconDummy, 0.32);
    // Anchor names differ in sense: DummyBG, DummySkinTone and DummyPreview are the places out of
    // the way, with an "In" twin for the return, while DummySP, DummyBP and MainIconDummy are the
    // places in use, with an "Out" twin.
    slideX(engine(), *BGBtn, DummyBG, 0.32);
    slideX(engine(), *SkinBGBtn, DummySkinTone, 0.4);
    slideX(engine(), *StoreOpenBtn, DummyStoreOut, 0.4);
    slideX(engine(), *SettingMov, DummySettingOut, 0.4);
    slideX(engine(), engine().require("PreviewBtn"), DummyPreview, 0.29);
    slideX(engine(), *HomeBtn, OutDummyBack, 0.3);
    // Just longer than the slowest slide above, 0.4, so the controls have left before the back
    // button comes in.
    co_await wait(forShow(0.42));

    slideX(engine(), *BackBtn, DummyBackBtn, 0.3);
    co_await wait(forShow(0.07));

    engine().tweens().scale(engine().require("SubmitObjects"), {1, 1, 0}, slideTime(0.4), eased(Ease::OutQuad));
    co_await wait(forShow(0.4));

    // The button gets its touch area only after the wait for its growth; BackBtn_Wait takes the
    // area away again.
    auto& collider = engine().require("SubmitBtn").component<BoxCollider>();
    collider.center = {0.01f, 0.01f};
    collider.size = {1.04f, 1.1f};
    co_await wait(forShow(0.1));
}

void DressUp_Script::BackBtn_fun() {
    // Keeps a second tap from starting another BackBtn_Wait while the first is running.
    if (SceneObject* tapped = engine().input().lastTapped())
        if (auto* button = tapped->getComponent<Button>()) button->interactable = false;
    startRoutine(BackBtn_Wait());
}

Routine DressUp_Script::BackBtn_Wait() {
    engine::playSound(engine(), "MainPanelSound");
    co_await wait(forShow(0.05));

    startRoutine(Loading_fun());
    // A plain wait that does not go through forShow like the others here. Loading_fun runs
    // alongside it, and nothing is moved back until the five seconds are over.
    co_await wait(5);

    // The first side panel being active stands for makeup mode, so the face zoom comes back; the
    // second stands for dress mode and the normal view.
    if (SidePanels->child(0).activeSelf()) {
        engine().tweens().moveLocal(*Char1_Body, kZoomedPosition, slideTime(0.63), kLinear);
        engine().tweens().scale(*Char1_Body, kZoomedScale, slideTime(0.63), kLinear);
    }
    if (SidePanels->child(1).activeSelf()) {
        engine().tweens().moveLocal(*Char1_Body, kNormalPosition, slideTime(0.76), kLinear);
        engine().tweens().scale(*Char1_Body, kNormalScale, slideTime(0.76), kLinear);
    }
    co_await wait(forShow(0.1));

    CoinsBar->setActive(true);
    DiamondBar->setActive(true);
    // The back and home buttons share this outer anchor but have separate places on screen,
    // DummyBackBtn and DummyBackBtnIn.
    slideX(engine(), *BackBtn, OutDummyBack, 0.3);
    co_await wait(forShow(0.07));

    engine().tweens().scale(engine().require("SubmitObjects"), {0, 0, 0}, slideTime(0.4), kLinear);
    co_await wait(forShow(0.4));

    auto& collider = engine().require("SubmitBtn").component<BoxCollider>();
    collider.center = {0, -0.6368956f};
    // A size of zero leaves no area to tap while the submit button is scaled to nothing.
    collider.size = {0, 0};
    co_await wait(forShow(0.06));

    // Same order as on the way into preview: the bottom panel moves first and the other controls
    // follow 0.1 later.
    slideY(engine(), *Panels_Bottom, DummyBP, 0.35);
    co_await wait(forShow(0.1));

    slideX(engine(), *SidePanels, DummySP, 0.45);
    slideX(engine(), *DresspMakeupBtn, MainIconDummy, 0.4);
    slideX(engine(), *BGBtn, InDummyBG, 0.4);
    slideX(engine(), *SkinBGBtn, InDummySkinTone, 0.4);
    slideX(engine(), *StoreOpenBtn, DummyStoreIn, 0.4);
    slideX(engine(), *SettingMov, DummySettingIn, 0.4);
    slideX(engine(), engine().require("PreviewBtn"), InDummyPreview, 0.25);
    slideX(engine(), *HomeBtn, DummyBackBtnIn, 0.26);
    co_await wait(forShow(0.44));
}
