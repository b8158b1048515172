#pragma once
#include "engine/binder_fwd.h"
#include "engine/component.h"

// Marks its object to survive scene loads.
class DontDestroy : public engine::Component {
public:
    void wake() override;
    static void describe(engine::Binder<DontDestroy>&) {}
};
