#pragma once
// Brings the flash-deal panel on screen: never before the player's first
// finished contest, then at most once per calendar day on each screen. The
// screen's controller takes the panel away again (claim or close); a
// showing pays out at most once (what it pays is the economy's flashDeal),
// and counts for the day only once the panel has been on screen whole (or
// answered).
#include <string>
#include <vector>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

class FlashDealOffer : public engine::Component {
public:
    engine::Handle<engine::SceneObject> panel;
    engine::Handle<engine::SceneObject> dim;
    engine::Handle<engine::SceneObject> onScreen;       // the panel's resting place
    engine::Handle<engine::SceneObject> blockedButton;  // optional: off while the panel shows
    // Panels of the screen that open without the dimmer (a store): while one
    // is open when the delay ends, the deal stays away, as under the dimmer.
    std::vector<engine::Handle<engine::SceneObject>> otherPanels;
    float delay = 1.5f;

    void start() override;
    bool showing() const { return showing_; }
    // Ends the showing; true only for the first call of a showing, so two
    // quick taps on the claim button pay once.
    bool take();

    // Today as yyyymmdd from the app services' local time.
    static int today(engine::Engine& engine);
    // Whether this screen may show the deal now.
    static bool due(engine::Engine& engine, const std::string& screen);
    static void describe(engine::Binder<FlashDealOffer>& b);

private:
    engine::Routine showWhenDue();
    void countShown();
    bool showing_ = false;
    bool counted_ = false;
};
