// Every frame: the eyelid layering of both characters follows the frame the
// blink shows. A closed eye hides the open-eye layer and lifts the lashes
// above the lid; an open eye does the reverse.
#include "dressup/contest_controllers.h"
#include "dressup/dressup_script.h"
#include "engine/engine.h"
#include "engine/graphics.h"

using namespace engine;

namespace {

enum class Lid { Closed, Open, Other };

Lid lidOf(const SpriteRenderer& closedLayer) {
    if (dressup::closedEyes(closedLayer.sprite)) return Lid::Closed;
    return closedLayer.sprite && closedLayer.sprite->name == "EyeOpen" ? Lid::Open : Lid::Other;
}

SpriteRenderer* layer(SceneObject* o) { return o ? o->getComponent<SpriteRenderer>() : nullptr; }

}  // namespace

// Runs every frame, outside any handler: a rig that lacks a layer is left
// alone rather than ending the frame.
void DressUp_Script::eyelids(SceneObject* closedLayer, SceneObject* faceGroup, bool raised) {
    SpriteRenderer* lid = layer(closedLayer);
    SpriteRenderer* openEyes = layer(faceGroup ? faceGroup->childOrNull(7) : nullptr);
    SpriteRenderer* lashes = layer(faceGroup ? faceGroup->childOrNull(8) : nullptr);
    if (!lid || !openEyes || !lashes) return;
    const Lid state = lidOf(*lid);
    if (state == Lid::Other) return;
    const bool closed = state == Lid::Closed;
    lid->setEnabled(closed);
    openEyes->setEnabled(!closed);
    // A character the verdict brought forward has every order lifted.
    lashes->sortingOrder = (closed ? 9 : 3) + (raised ? kWinnerRaise : 0);
}

void DressUp_Script::update(float) {
    if (SceneObject* player = Char1_Body.get()) eyelids(player->childOrNull(11), player->childOrNull(9), checkChar1);
    if (SceneObject* opponent = Char2.get()) eyelids(opponent->childOrNull(8), opponent->childOrNull(6), checkChar2);
    checkTapCountAd();
}
