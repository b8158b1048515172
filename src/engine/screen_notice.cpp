#include "engine/screen_notice.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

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

void hideScreenNotice(Engine& engine) {
    if (SceneObject* old = engine.findAny("ScreenNotice")) engine.destroy(*old);
}

void showScreenNotice(Engine& engine, const std::string& text, double seconds) {
    hideScreenNotice(engine);
    auto& root = engine.createObject("ScreenNotice");
    engine.markSurvivesLoads(root);
    root.addComponent<Canvas>().sortingOrder = 1000;  // over every screen
    root.addComponent<ExpiresAfter>().until = engine.clock().now + seconds;
    // A long notice (a refused file's reason, a file's name) is set smaller
    // and wraps: the panel grows by the lines it will take, so none runs out
    // of it and a name on a line of its own stays whole.
    constexpr float kWidth = 880, kLargeFont = 46, kSmallFont = 38, kCharacterWidth = 0.62f;
    const std::string_view shown(text);
    std::vector<std::size_t> lineLengths;
    for (std::size_t start = 0; start <= shown.size();) {
        std::size_t end = shown.find('\n', start);
        if (end == std::string_view::npos) end = shown.size();
        lineLengths.push_back(end - start);
        start = end + 1;
    }
    const std::size_t longest = *std::max_element(lineLengths.begin(), lineLengths.end());
    const float fontSize = float(longest) * kLargeFont * kCharacterWidth <= kWidth ? kLargeFont : kSmallFont;
    const float charactersPerLine = kWidth / (fontSize * kCharacterWidth);
    float lines = 0;
    for (std::size_t length : lineLengths) lines += std::max(1.0f, std::ceil(float(length) / charactersPerLine));
    const float height = std::clamp(lines * fontSize * 1.3f + 30, 150.0f, kCanvasHeight * 0.6f);
    auto& panel = engine.createObject("ScreenNoticePanel", &root);
    panel.setSize({kWidth + 40, height + 20});
    panel.addComponent<Image>().setColor({0.12f, 0.05f, 0.14f, 0.88f});
    auto& label = engine.createObject("ScreenNoticeText", &panel);
    label.setSize({kWidth, height});
    auto& t = label.addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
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
