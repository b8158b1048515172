// The tap-count advertisement: once the counted taps reach the drawn limit,
// a countdown overlay leads into an interstitial, and counting starts over.
#include <string>

#include "dressup/dressup_script.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/random.h"

using namespace engine;

void DressUp_Script::checkTapCountAd() {
    if (checkerForAds || countForAds != maxOfCount) return;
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
