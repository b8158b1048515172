// The back button (Escape) closes what is open first, then takes the screen's
// own way home, and does nothing where there is nothing to close.
#include <gtest/gtest.h>

#include <string>

#include "app/back_key.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/widgets.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

// Sends the back key through the app on a small hand-made canvas and reads from one string which
// buttons it tapped, in order. Each button appends its own name and a semicolon to that string, so
// an empty string means that nothing was tapped. SetUp must install the back key before any test
// presses it.
struct BackKey : ::testing::Test {
    TestEngine t;
    // Built from t, so it must stay declared after it: members are initialized in the order of
    // their declaration.
    SceneObject& canvas = t->createObject("Canvas");
    std::string tapped;

    void SetUp() override {
        canvas.addComponent<Canvas>();
        installBackKey(*t);
    }
    SceneObject& button(const std::string& name, Vec2 pos, SceneObject& parent) {
        auto& o = t->createObject(name, &parent);
        o.setLocalPosition({pos.x, pos.y, 0});
        o.setSize({160, 160});
        o.addComponent<Image>();
        o.addComponent<Button>().onClick.addListener([this, name] { tapped += name + ";"; }, o.token(), name);
        return o;
    }
    void back() {
        t->app().back();
        t.frames(1);
    }
};

TEST_F(BackKey, ClosesThePanelFirstThenGoesHomeAndOtherwiseDoesNothing) {
    button("HomeBtn", {-400, 800}, canvas);
    auto& panel = t->createObject("SettingsPanel", &canvas);
    panel.setSize({900, 900});
    panel.addComponent<Image>();
    button("SettingClose", {380, 380}, panel);

    back();
    EXPECT_EQ(tapped, "SettingClose;");
    // The listener only records the tap and closes nothing, so the test hides the panel itself
    // before the next press.
    panel.setActive(false);
    back();
    EXPECT_EQ(tapped, "SettingClose;HomeBtn;");

    t->find("HomeBtn")->setActive(false);
    LogCapture log;
    back();
    EXPECT_EQ(tapped, "SettingClose;HomeBtn;");
    EXPECT_TRUE(log.contains("back: nothing to close on this screen"));
    EXPECT_FALSE(t->quitRequested());
}

TEST_F(BackKey, AButtonAPlayerCouldNotTapIsPassedOver) {
    auto& popUp = button("OkBtn", {0, 0}, canvas);
    popUp.setLocalScale({0, 0, 1});  // a pop-up resting at scale 0
    auto& covered = button("HomeBtn", {-400, 800}, canvas);
    auto& cover = t->createObject("Cover", &canvas);  // later in tree order: on top
    cover.setLocalPosition(covered.localPosition());
    cover.setSize({400, 400});
    cover.addComponent<Image>();
    // Neither button qualifies, one having no size on screen and the other lying wholly under the
    // cover, so no name comes back.
    EXPECT_EQ(pressBack(*t), "");
    t.frames(1);
    EXPECT_EQ(tapped, "");
}

}  // namespace
