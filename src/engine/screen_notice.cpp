#include "engine/screen_notice.h"

#include "engine/engine.h"
#include "engine/graphics.h"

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

}  // namespace engine
