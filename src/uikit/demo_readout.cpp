/*
 * Rebuilds the label text on each update from the prefix and whichever of the two handles is
 * filled. Object coordinates come before the scroll position when both are set, and with neither
 * the label shows the prefix alone.
 */
#include "uikit/demo_readout.h"

#include <cmath>
#include <cstdio>

#include "engine/binding.h"
#include "engine/graphics.h"
#include "engine/widgets.h"

namespace {
// Two decimals, without a "-0.00" for a value that rounds to zero.
std::string twoDecimals(float v) {
    // Without this, -0.004 would print as "-0.00"; it now prints as "0.00", while -0.006 still
    // prints as "-0.01".
    if (std::fabs(v) < 0.005f) v = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}
}  // namespace

void DemoReadout::describe(engine::Binder<DemoReadout>& b) {
    b.field("prefix", &DemoReadout::prefix).field("target", &DemoReadout::target).field("scroll", &DemoReadout::scroll);
}
REGISTER_COMPONENT(DemoReadout)

void DemoReadout::update(float) {
    auto* label = object().getComponent<engine::Text>();
    if (!label) return;
    std::string text = prefix;
    if (auto* o = target.get())
        text += " " + twoDecimals(o->localPosition().x) + " " + twoDecimals(o->localPosition().y);
    if (auto* view = scroll.get()) text += " " + twoDecimals(view->verticalNormalizedPosition());
    label->text = text;
}
