// The studio's store panel: opened behind the loading overlay, closed by its
// back button. Its packs are the store panel's own component.
#include "dressup/dressup_script.h"
#include "engine/audio.h"
#include "engine/binding.h"
#include "engine/engine.h"

using namespace engine;

void DressUp_Script::describeStore(Binder<DressUp_Script>& b) {
    b.handler("Store_Wait", &DressUp_Script::openStore).handler("StoreBack_Btn", &DressUp_Script::StoreBack_Btn);
}

// One opening at a time: the store button is free again a second before the
// panel opens, and a tap then would run the loading overlay over the store.
void DressUp_Script::openStore() {
    if (storeOpening_ || Store_Panel->activeSelf()) return;
    startRoutine(Store_Wait());
}

Routine DressUp_Script::Store_Wait() {
    storeOpening_ = true;
    co_await wait(0.05);

    startRoutine(Loading_fun());
    co_await wait(5);

    co_await wait(0.1);

    // An open purchase offer waits behind the store and comes back with it closed.
    offerBehindStore_ = PurchaseItemPanel->activeSelf();
    if (offerBehindStore_) PurchaseItemPanel->setActive(false);
    Store_Panel->setActive(true);
    storeOpening_ = false;
    startRoutine(AutoScrollStore(Scroll_Store, 0, 1, 0.7f));
}

void DressUp_Script::StoreBack_Btn() {
    engine::playSound(engine(), "PreviewBtnSound");
    Store_Panel->setActive(false);
    if (offerBehindStore_ && previewDimmed()) PurchaseItemPanel->setActive(true);
    offerBehindStore_ = false;
}
