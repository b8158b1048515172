// The skin-tone button: steps the player's character through the tones and
// records the one on the body for the results screen.
#include <string>

#include "dressup/dressup_script.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "state/game_manager.h"
#include "uikit/blink_animation.h"

using namespace engine;

void DressUp_Script::SkinTone_Btn() {
    engine::playSound(engine(), "PanelSound2");
    const int count = static_cast<int>(SkinTone.size());
    auto& body = engine().require("bodyChar1").component<SpriteRenderer>();
    // Every tap shows a change: the tone the character already wears (the
    // first one, when the studio opens) is passed over.
    if (count > 1 && skintone_No >= 0 && skintone_No < count &&
        SkinTone[static_cast<size_t>(skintone_No)] == body.sprite)
        skintone_No = (skintone_No + 1) % count;
    if (skintone_No >= 0 && skintone_No < count) {
        const size_t i = static_cast<size_t>(skintone_No);
        body.sprite = SkinTone[i];
        const Sprite* closedEyes = i < EyeClose_SkinTone.size() ? EyeClose_SkinTone[i] : nullptr;
        if (i < Hand_SkinTone.size()) engine().require("Hand").component<SpriteRenderer>().sprite = Hand_SkinTone[i];
        auto& blinkLayer = engine().require("EyesClose");
        auto& blink = blinkLayer.component<BlinkAnimation>();
        if (!blink.animArray.empty()) blink.animArray[0] = closedEyes;
        if (dressup::closedEyes(Char1_Body->child(11).component<SpriteRenderer>().sprite))
            blinkLayer.component<SpriteRenderer>().sprite = closedEyes;
        // The tone just applied: the results screen loads its picture by this name.
        GameManager::Instance().SkinTone = body.sprite ? body.sprite->name : std::string();
        skintone_No = skintone_No + 1;
    }
    if (skintone_No == count) skintone_No = 0;
}
