/*
 * Registers the marker components by type; ChestItem alone binds a field, mAni, and the arrow and
 * button markers bind none.
 */
#include "uikit/marker_components.h"

#include "engine/binding.h"

REGISTER_COMPONENT(RightArrow)
REGISTER_COMPONENT(LeftArrowEffect)
REGISTER_COMPONENT(DownArrowEffect)
REGISTER_COMPONENT(DownArrowEffect1)
REGISTER_COMPONENT(ScaleBtnEffect)

void ChestItem::describe(engine::Binder<ChestItem>& b) { b.field("mAni", &ChestItem::mAni); }
REGISTER_COMPONENT(ChestItem)
