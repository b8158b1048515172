#pragma once
// Scrolls a vertical scroll view continuously while one of its hold
// buttons (`ButtonScript`) is pressed, 0.003 of the list per frame, until
// the pointer is released.
#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class ScrollView;
}

class ScriptRectScroll : public engine::Component {
public:
    static constexpr float kPerFrame = 0.003f;

    engine::Handle<engine::ScrollView> scrollRect;  // the scroll view on this object
    bool mouseDown = false;
    bool buttonDown = false;
    bool buttonup = false;
    int VerticalMovement = 0;

    void start() override;
    void update(float dt) override;
    void ButtonDownIsPressed();
    void ButtonUpIsPressed();
    void ScrollDown();
    void ScrollUp();

    static void describe(engine::Binder<ScriptRectScroll>& b);

private:
    void scrollBy(float delta);
};
