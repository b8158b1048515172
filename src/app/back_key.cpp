#include "app/back_key.h"

#include <array>
#include <string>

#include "engine/engine.h"
#include "engine/layout_math.h"
#include "engine/log.h"
#include "engine/widgets.h"

namespace {

// Closes before screen actions: a full-screen ad once its close button shows
// (it covers everything else), the offer and the flash deal, the settings
// panel, the store (its back button is StoreBack on the player-selection and
// theme screens), the not-dressed pop-up, the results screen's "how judging
// works"; then the screens' home buttons.
constexpr std::array<std::string_view, 11> kBackTargets{
    "AdCloseButton",   "CrossBtn", "SettingClose", "StoreBack_Btn", "StoreBack", "OkBtn",
    "HowJudgingClose", "Home",     "HomeBtn",      "Home_Btn",      "BackBtn",
};

// Where a tap on o would land, when a player could tap it now.
std::optional<engine::Vec2> tappablePoint(engine::Engine& e, engine::SceneObject& o) {
    auto* button = o.getComponent<engine::Button>();
    if (!button || !button->isActiveAndEnabled() || !button->interactable) return std::nullopt;
    if (o.isUi()) {
        const engine::Rect r = engine::uiRect(o);
        if (r.size.x <= 0 || r.size.y <= 0) return std::nullopt;  // shrunk away: no pixel to tap
    }
    auto centre = engine::screenCentre(e, o);
    if (!centre || centre->x < 0 || centre->y < 0 || centre->x > e.screen().width || centre->y > e.screen().height)
        return std::nullopt;
    engine::Hit hit = e.input().hitTest(*centre);
    if (!hit.button || &hit.button->object() != &o) return std::nullopt;  // covered, or too small to hit
    return centre;
}

}  // namespace

std::span<const std::string_view> backTargets() { return kBackTargets; }

std::string_view pressBack(engine::Engine& e) {
    for (std::string_view name : kBackTargets) {
        engine::SceneObject* o = e.find(name);
        if (!o) continue;
        if (auto point = tappablePoint(e, *o)) {
            e.input().tapFromKeys(*point);  // a key's tap: the focus ring stays
            return name;
        }
    }
    engine::Log::write("back: nothing to close on this screen");
    return {};
}

void installBackKey(engine::Engine& e) {
    e.app().setBackHandler([&e] { pressBack(e); });
}
