/*
 * Holds the player at the policy panel until acceptance is stored, then fills a bar for show and
 * loads the scene at index 1. start and Accept meet in hidePanelAndFill, so a returning player
 * skips the panel and takes the same path from there.
 */
#include "scenes/splash_manager.h"

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "scenes/store_link.h"
#include "state/stored_keys.h"

using namespace engine;

void SplashManager::describe(Binder<SplashManager>& b) {
    b.field("loading", &SplashManager::loading)
        .field("policyPanel", &SplashManager::policyPanel)
        .field("url", &SplashManager::url)
        .handler("Accept", &SplashManager::Accept)
        .handler("Policy", &SplashManager::Policy);
}
REGISTER_COMPONENT(SplashManager)

void SplashManager::start() {
    // Without a stored 1 nothing starts here; the screen waits for Accept.
    if (engine().prefs().getInt(StoredKeys::accept) == 1) hidePanelAndFill();
}

void SplashManager::Accept() {
    engine().prefs().setInt(StoredKeys::accept, 1);
    if (engine().prefs().getInt(StoredKeys::accept) == 1) hidePanelAndFill();
}

// The privacy policy of links.json, unless the scene names a page of its own.
void SplashManager::Policy() {
    // A scene's own address that fails the check becomes an empty link, and openLink then shows
    // its notice.
    openLink(engine(), url.empty() ? privacyPolicyLink(engine()) : checkedLink(url, "the privacy policy"));
}

void SplashManager::hidePanelAndFill() {
    policyPanel->setActive(false);
    startRoutine(routine());
}

Routine SplashManager::routine() {
    auto& bar = loading->component<Image>();
    auto& rnd = engine().decorRandom();
    // The bar is clamped at 1, so it always ends exactly full.
    while (bar.fillAmount() != 1.0f) {
        co_await wait(rnd.range(0.05f, 0.5f));
        // From an empty bar this takes about 20 to 100 steps of 0.05 to 0.5 seconds each.
        bar.setFillAmount(bar.fillAmount() + rnd.range(0.01f, 0.05f));
    }
    engine().scenes().loadByIndexAsync(1);
}
