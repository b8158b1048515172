#pragma once
// A hold-to-scroll button: pressing it starts its `ScriptRectScroll`
// scrolling down or up until the pointer is released.
#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"

class ScriptRectScroll;

class ButtonScript : public engine::Component {
public:
    engine::Handle<ScriptRectScroll> scriptRectScroll;
    bool isDownButton = false;

    void onPointerDown() override;

    static void describe(engine::Binder<ButtonScript>& b);
};
