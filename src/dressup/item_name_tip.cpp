#include "dressup/item_name_tip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/keyboard_focus.h"
#include "engine/layout_math.h"
#include "engine/widgets.h"
#include "state/wardrobe_catalogue.h"

using namespace engine;

namespace {
constexpr float kGap = 16;     // canvas units between the button's top and the plate
constexpr float kMargin = 12;  // the plate keeps this far from the screen's sides
}  // namespace

void ItemNameTip::describe(Binder<ItemNameTip>& b) {
    b.field("tip", &ItemNameTip::tip).field("label", &ItemNameTip::label);
}
REGISTER_COMPONENT(ItemNameTip)

ItemNameTip::Named ItemNameTip::named(float dt) {
    Input& input = engine().input();
    held_ = input.pointerHeld() && !input.draggingContent() ? held_ + dt : 0;
    if (input.hovering() || held_ >= kHoldSeconds) {
        const Hit hit = input.hitTest(input.pointerPosition());
        if (hit.button && !hit.world) return {&hit.button->object(), false};
    }
    return {engine().keyboard().focused(), true};
}

void ItemNameTip::update(float dt) {
    SceneObject* plate = tip.get();
    SceneObject* text = label.get();
    if (!plate || !text) return;
    Named at = named(dt);
    const WardrobeCatalogue& catalogue = WardrobeCatalogue::of(engine());
    std::string_view name = at.button ? catalogue.itemName(at.button->name()) : std::string_view();
    // A badge on an item (its video button) names the item it sits on.
    if (name.empty() && at.button && at.button->parent()) {
        name = catalogue.itemName(at.button->parent()->name());
        if (!name.empty()) at.button = at.button->parent();
    }
    if (name.empty()) {
        plate->setActive(false);
        said_.clear();
        return;
    }
    text->component<Text>().text = std::string(name);
    if (said_ != name) {
        said_ = name;
        engine().app().announce(said_);
    }
    // Above the button (and the ring around it), kept on screen; the
    // plate's parent sits at the canvas centre.
    const Rect over = uiRect(*at.button);
    const float half = plate->size().x / 2;
    const float x = std::clamp(over.center.x, -kCanvasWidth / 2 + half + kMargin, kCanvasWidth / 2 - half - kMargin);
    const float gap = kGap + (at.byRing ? kFocusRingReach : 0);
    const float y = over.center.y + std::fabs(over.size.y) / 2 + gap + plate->size().y / 2;
    plate->setLocalPosition({x, y, 0});
    plate->setActive(true);
}
