/*
 * Drives the versus intro and the studio for the tests through scene loading, stepped frames and
 * simulated pointer input. A test opens a contest first, which records the studio's opening time,
 * and later waits report their result relative to that time. Taps go through a hit test, so a
 * covered or disabled button fails the test instead of being pressed behind the player's back. The
 * ASSERT checks in these helpers end only the helper, so the calling test runs on after a failure.
 */
#include "studio_fixture.h"
#include "support/fresh_record.h"

#include "engine/input.h"
#include "engine/layout_math.h"
#include "engine/widgets.h"

using namespace engine;

namespace studio_test {

namespace {

// Walks up the parents from inner, so an object also counts as within itself.
bool within(const SceneObject& inner, const SceneObject& outer) {
    for (const SceneObject* o = &inner; o; o = o->parent())
        if (o == &outer) return true;
    return false;
}

}  // namespace

void Studio::SetUp() {
    t = std::make_unique<testing_support::TestEngine>(assets);
    testing_support::freshGameManager();
    record().RandomChar = "Opponent_4";
    record().RandomName = "Name3";
    e().prefs().setString("MusicState", "on");
    e().prefs().setString("SoundState", "on");
}

void Studio::openThroughIntro(const std::string& theme) {
    record().Theme_Selection = theme;
    ASSERT_TRUE(e().scenes().loadNow("VS_Scene"));
    // The intro is left to hand over to the studio by itself, with a limit of 600 frames so that a
    // stuck intro fails instead of hanging.
    for (int i = 0; i < 600 && e().scenes().current() != "DressUpScene"; ++i) t->frames(1);
    ASSERT_EQ(e().scenes().current(), "DressUpScene");
    t->frames(1);
    openedAt = e().clock().now;
}

void Studio::openStudio(const std::string& theme) {
    openThroughIntro(theme);
    t->run(2.2);
}

void Studio::tap(const std::string& name) {
    SceneObject* target = e().find(name);
    ASSERT_NE(target, nullptr) << name << " is not active";
    auto centre = screenCentre(e(), *target);
    ASSERT_TRUE(centre.has_value());
    Hit hit = e().input().hitTest(*centre);
    ASSERT_NE(hit.target, nullptr) << "the tap on " << name << " lands on nothing";
    // A hit counts in two cases: it lands on the target or something inside it, or the target is
    // itself a part of the button that was hit, such as its label or icon.
    const bool onTarget = within(*hit.target, *target) || (hit.button && within(*target, hit.button->object()));
    ASSERT_TRUE(onTarget) << "the tap on " << name << " lands on " << hit.target->path();
    if (hit.button) {
        ASSERT_TRUE(hit.button->tappable()) << name << " is not tappable";
    }
    // Press and release each get a frame of their own, so a tap costs two frames of game time.
    e().input().pointerDown(*centre);
    t->frames(1);
    e().input().pointerUp(*centre);
    t->frames(1);
}

void Studio::tapInStrip(const std::string& button) {
    scrollIntoView(button);
    tap(button);
}

void Studio::scrollIntoView(const std::string& button) {
    SceneObject& b = object(button);
    SceneObject& content = *b.parent();
    auto& view = content.parent()->component<ScrollView>();
    const bool across = view.horizontal;
    const float at = across ? b.localPosition().x : b.localPosition().y;
    const float range =
        across ? content.size().x - content.parent()->size().x : content.size().y - content.parent()->size().y;
    // Positions are measured from the content's centre, hence the added half range. With content
    // 1000 wide in a view of 400 the range is 600, and a button at 150 gives (150 + 300) / 600 =
    // 0.75. Buttons near the ends are clamped, and content that fits stays at 0.
    const float position = range > 0 ? clamp01((at + range / 2) / range) : 0;
    if (across) view.setHorizontalNormalizedPosition(position);
    else view.setVerticalNormalizedPosition(position);
}

void Studio::openCategory(const std::string& icon, bool makeup) {
    if (makeup) {
        tap("MakeUpIcon_Btn");
        t->run(2);  // past the side panel's scroll hint
    }
    if (makeup) tapInStrip(icon);
    else tap(icon);
    t->run(1.6);
}

double Studio::timeUntil(const std::function<bool()>& holds, double limit, double step) {
    const double end = e().clock().now + limit;
    // Game time stands still under a full-screen ad: one nobody closes ends the wait too.
    const double runEnd = e().clock().runNow + limit + 300;
    // The condition is tested before the first step, so one that already holds costs no frame.
    while (!holds()) {
        if (e().clock().now > end || e().clock().runNow > runEnd) return -1;
        e().step(step);
    }
    return sinceOpened();
}

std::string Studio::spriteName(const std::string& name) {
    const Sprite* s = renderer(name).sprite;
    return s ? s->name : "none";
}

}  // namespace studio_test
