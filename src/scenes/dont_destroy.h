#pragma once
#include "platform/binder_fwd.h"
#include "platform/component.h"

// Marks its object to survive scene loads.
class DontDestroy : public engine::Component {
public:
    void wake() override;
    static void describe(engine::Binder<DontDestroy>&) {}
};
