// The tap-count advertisement: once the counted taps reach the drawn limit,
// a countdown overlay leads into an interstitial, and counting starts over.
// It never starts over an open purchase offer or store (nor while the store
// is on its way): it waits until they have closed.
#include <string>

#include "dressup/dressup_script.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/random.h"

using namespace engine;

namespace {
bool open(const Handle<SceneObject>& panel) { return panel && panel->activeInHierarchy(); }
}  // namespace

void DressUp_Script::checkTapCountAd() {
    // At or past the limit: two counted taps may come in one frame.
    if (checkerForAds || wearingAgain_ || countForAds < maxOfCount) return;
    if (storeOpening_ || open(PurchaseItemPanel) || open(Store_Panel)) return;
    startRoutine(playAd());
    checkerForAds = true;
}

Routine DressUp_Script::playAd() {
    adLoading->setActive(true);
    for (char digit : {'3', '2', '1', '0'}) {
        co_await wait(0.8);
        adText->text.assign(1, digit);
    }
    co_await wait(0.3);

    showInterstitial(1);
    co_await wait(0.3);

    adLoading->setActive(false);
    co_await wait(0.1);

    // Taps made during the countdown are dropped with the count.
    adText->text.assign(1, '3');
    countForAds = 0;
    drawTapCountLimit();
    checkerForAds = false;
}

void DressUp_Script::drawTapCountLimit() { maxOfCount = engine().random().range(8, 12); }
