/*
 * Turns a press into motion that lasts over many frames. The two pressed handlers only set flags,
 * update() reads them each frame and calls the matching scroll method, and that method either
 * moves the view one step or, on the frame of release, clears the flags.
 */
#include "uikit/script_rect_scroll.h"

#include "engine/binding.h"
#include "engine/engine.h"
#include "engine/widgets.h"

void ScriptRectScroll::describe(engine::Binder<ScriptRectScroll>& b) {
    b.field("mouseDown", &ScriptRectScroll::mouseDown)
        .field("buttonDown", &ScriptRectScroll::buttonDown)
        .field("buttonup", &ScriptRectScroll::buttonup)
        .field("VerticalMovement", &ScriptRectScroll::VerticalMovement)
        .handler("ButtonDownIsPressed", &ScriptRectScroll::ButtonDownIsPressed)
        .handler("ButtonUpIsPressed", &ScriptRectScroll::ButtonUpIsPressed)
        .handler("ScrollDown", &ScriptRectScroll::ScrollDown)
        .handler("ScrollUp", &ScriptRectScroll::ScrollUp);
}
REGISTER_COMPONENT(ScriptRectScroll)

void ScriptRectScroll::start() {
    // Without a scroll view on the object the handle stays empty, and scrollBy then does nothing.
    if (auto* view = object().getComponent<engine::ScrollView>()) scrollRect = view->handleAs<engine::ScrollView>();
}

void ScriptRectScroll::update(float) {
    if (!mouseDown) return;
    if (buttonDown) ScrollDown();
    else if (buttonup) ScrollUp();
}

void ScriptRectScroll::ButtonDownIsPressed() {
    mouseDown = true;
    buttonDown = true;
}

void ScriptRectScroll::ButtonUpIsPressed() {
    mouseDown = true;
    buttonup = true;
}

void ScriptRectScroll::ScrollDown() {
    // The release is tested before the step, so the list does not move on that frame.
    if (engine().input().releasedThisFrame()) {
        mouseDown = false;
        buttonDown = false;
        return;
    }
    scrollBy(-kPerFrame);
}

void ScriptRectScroll::ScrollUp() {
    if (engine().input().releasedThisFrame()) {
        mouseDown = false;
        buttonup = false;
        return;
    }
    scrollBy(kPerFrame);
}

void ScriptRectScroll::scrollBy(float delta) {
    // One step down takes a position of 0.5 to 0.497.
    if (auto* view = scrollRect.get()) view->setVerticalNormalizedPosition(view->verticalNormalizedPosition() + delta);
}
