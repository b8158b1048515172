#include "frontend/flash_deal_offer.h"

#include <ctime>

#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "state/stored_keys.h"

using namespace engine;

void FlashDealOffer::describe(Binder<FlashDealOffer>& b) {
    b.field("panel", &FlashDealOffer::panel)
        .field("dim", &FlashDealOffer::dim)
        .field("onScreen", &FlashDealOffer::onScreen)
        .field("blockedButton", &FlashDealOffer::blockedButton)
        .field("otherPanels", &FlashDealOffer::otherPanels)
        .field("delay", &FlashDealOffer::delay);
}
REGISTER_COMPONENT(FlashDealOffer)

namespace {

constexpr double kComingInSeconds = 0.5;

bool anyActive(const std::vector<Handle<SceneObject>>& objects) {
    for (const auto& o : objects)
        if (o && o->activeInHierarchy()) return true;
    return false;
}

// Switches both the button and its touch box, whichever of them the object has.
void setTappable(SceneObject& o, bool on) {
    if (auto* button = o.getComponent<Button>()) button->setEnabled(on);
    if (auto* box = o.getComponent<BoxCollider>()) box->setEnabled(on);
}

}  // namespace

int FlashDealOffer::today(Engine& engine) {
    const std::tm t = engine.app().localTime();
    // tm_year counts from 1900 and tm_mon from 0, so 125, 2 and 7 give 20250307.
    return (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday;
}

bool FlashDealOffer::due(Engine& engine, const std::string& screen) {
    Prefs& prefs = engine.prefs();
    if (prefs.getInt(StoredKeys::ContestsFinished) < 1) return false;
    // Any stored day other than today counts as due, a later one included.
    return prefs.getInt(StoredKeys::flashDealDayKey(screen)) != today(engine);
}

void FlashDealOffer::start() { startRoutine(showWhenDue()); }

bool FlashDealOffer::take() {
    if (!showing_) return false;
    showing_ = false;
    countShown();  // claimed or closed: the player has seen it
    return true;
}

// A showing uses up the day's deal only once the player has seen it: when it
// has come on screen whole, or when they answer it. A screen that leaves
// while the panel still comes in leaves the deal for the next visit.
void FlashDealOffer::countShown() {
    if (counted_) return;
    counted_ = true;
    const std::string screen = engine().scenes().current();
    engine().prefs().setInt(StoredKeys::flashDealDayKey(screen), today(engine()));
    Log::write("flash deal on " + screen);
}

Routine FlashDealOffer::showWhenDue() {
    co_await wait(delay);
    const std::string screen = engine().scenes().current();
    // Another panel is open (settings, store): the deal waits for another day's visit.
    if (!due(engine(), screen) || dim->activeSelf() || anyActive(otherPanels)) co_return;
    showing_ = true;
    if (blockedButton) setTappable(*blockedButton, false);
    dim->setActive(true);
    if (SceneObject* sound = engine().find("PanelInSound"))
        if (auto* source = sound->getComponent<AudioSource>()) source->play();
    engine().tweens().moveY(*panel, onScreen->position().y, slideTime(kComingInSeconds), eased(Ease::OutBack));
    co_await wait(forShow(kComingInSeconds));
    if (showing_) countShown();
}
