/*
 * Turns a press into one call on the linked scroll, with `isDownButton` choosing the direction. A
 * press does nothing while the link is empty.
 */
#include "uikit/button_script.h"

#include "engine/binding.h"
#include "uikit/script_rect_scroll.h"

void ButtonScript::describe(engine::Binder<ButtonScript>& b) {
    b.field("scriptRectScroll", &ButtonScript::scriptRectScroll).field("isDownButton", &ButtonScript::isDownButton);
}
REGISTER_COMPONENT(ButtonScript)

void ButtonScript::onPointerDown() {
    ScriptRectScroll* scroll = scriptRectScroll.get();
    if (!scroll) return;
    if (isDownButton) scroll->ButtonDownIsPressed();
    else scroll->ButtonUpIsPressed();
}
