#include "engine/screen_notice.h"

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/prefs.h"

namespace engine {

namespace {

// Removes its object once its time is over.
class ExpiresAfter final : public Component {
public:
    double until = 0;
    void update(float) override {
        if (engine().clock().now >= until) engine().destroy(object());
    }
};

}  // namespace

void showScreenNotice(Engine& engine, const std::string& text, double seconds) {
    if (SceneObject* old = engine.findAny("ScreenNotice")) engine.destroy(*old);
    auto& root = engine.createObject("ScreenNotice");
    engine.markSurvivesLoads(root);
    root.addComponent<Canvas>().sortingOrder = 1000;  // over every screen
    root.addComponent<ExpiresAfter>().until = engine.clock().now + seconds;
    auto& panel = engine.createObject("ScreenNoticePanel", &root);
    panel.setSize({920, 170});
    panel.addComponent<Image>().setColor({0.12f, 0.05f, 0.14f, 0.88f});
    auto& label = engine.createObject("ScreenNoticeText", &panel);
    label.setSize({880, 150});
    auto& t = label.addComponent<Text>();
    t.text = text;
    t.fontSize = 46;
    t.setColor({1, 1, 1, 1});
}

void followSavingState(Engine& engine) {
    engine.addFrameHook([&engine, showing = false](double) mutable {
        const bool saving = engine.prefs().notSavingReason().empty();
        if (saving != showing) return;
        showing = !saving;
        if (saving) {
            if (SceneObject* shown = engine.findAny("SavingNotice")) engine.destroy(*shown);
            return;
        }
        auto& root = engine.createObject("SavingNotice");
        engine.markSurvivesLoads(root);
        root.addComponent<Canvas>().sortingOrder = 999;  // over every screen, under a passing notice
        auto& strip = engine.createObject("SavingNoticeStrip", &root);
        // A thin strip just above the bottom banner: clear of the buttons and
        // item strips every screen keeps above it.
        strip.setSize({620, 42});
        strip.setLocalPosition({0, -792, 0});
        // Seen, never in the way: taps go through to the screen below.
        auto& backing = strip.addComponent<Image>();
        backing.setColor({0.55f, 0.06f, 0.10f, 0.9f});
        backing.raycastTarget = false;
        auto& label = engine.createObject("SavingNoticeText", &strip);
        label.setSize({600, 40});
        auto& t = label.addComponent<Text>();
        t.text = kProgressNotSaved;
        t.fontSize = 30;
        t.setColor({1, 1, 1, 1});
    });
}

}  // namespace engine
