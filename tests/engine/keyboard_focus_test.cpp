// The focus ring: what it walks (what a finger can reach now, in reading
// order), how keys move it, and that Enter taps through the pointer's path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/keyboard_focus.h"
#include "engine/layout_math.h"
#include "engine/widgets.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

struct KeyboardFocusTest : ::testing::Test {
    TestEngine t;
    SceneObject& canvas = t->createObject("Canvas");
    std::vector<std::string> clicked;

    void SetUp() override { canvas.addComponent<Canvas>(); }

    SceneObject& button(const std::string& name, Vec2 pos, SceneObject* parent = nullptr, Vec2 size = {200, 100}) {
        auto& o = t->createObject(name, parent ? parent : &canvas);
        o.setLocalPosition({pos.x, pos.y, 0});
        o.setSize(size);
        o.addComponent<Image>();
        o.addComponent<Button>().onClick.addListener([this, name] { clicked.push_back(name); }, o.token(), name);
        return o;
    }
    void press(NavKey key) {
        t->keyboard().press(key);
        t.frames(2);
    }
    std::string focused() {
        const SceneObject* o = t->keyboard().focused();
        return o ? o->name() : "none";
    }
};

// Rows from the top, each from the left; a small step in height stays in its
// row. The first key only shows the ring; Tab and Shift+Tab wrap around.
TEST_F(KeyboardFocusTest, TabWalksInReadingOrderAndWrapsBothWays) {
    button("C", {300, 500});
    button("A", {-300, 515});
    button("B", {0, 485});
    button("E", {-300, -500});
    button("D", {200, 0});
    EXPECT_EQ(focused(), "none");
    press(NavKey::Next);
    EXPECT_EQ(focused(), "A") << "the first key shows the ring on the first item";
    for (const char* next : {"B", "C", "D", "E", "A"}) {
        press(NavKey::Next);
        EXPECT_EQ(focused(), next);
    }
    for (const char* back : {"E", "D"}) {
        press(NavKey::Previous);
        EXPECT_EQ(focused(), back);
    }
}

TEST_F(KeyboardFocusTest, ArrowsGoToTheNearestTheWayTheyPointAndStopAtTheEdge) {
    // Two rows of three, the lower row shifted right a little.
    button("TopLeft", {-300, 300});
    button("TopMiddle", {0, 300});
    button("TopRight", {300, 300});
    button("BottomLeft", {-250, -300});
    button("BottomMiddle", {50, -300});
    button("BottomRight", {350, -300});
    struct Step {
        NavKey key;
        const char* then;
    };
    press(NavKey::Next);
    ASSERT_EQ(focused(), "TopLeft");
    const Step steps[] = {
        {NavKey::Left, "TopLeft"},      {NavKey::Up, "TopLeft"},        {NavKey::Right, "TopMiddle"},
        {NavKey::Down, "BottomMiddle"}, {NavKey::Right, "BottomRight"}, {NavKey::Right, "BottomRight"},
        {NavKey::Up, "TopRight"},       {NavKey::Left, "TopMiddle"},    {NavKey::Down, "BottomMiddle"},
        {NavKey::Left, "BottomLeft"},   {NavKey::Down, "BottomLeft"},   {NavKey::Up, "TopLeft"}};
    for (const Step& s : steps) {
        press(s.key);
        EXPECT_EQ(focused(), s.then);
    }
}

// Enter is a tap at the button through the input path (its handler runs, it
// is the object tapped last); a finger's press hides the ring, and the next
// key shows it where it was.
TEST_F(KeyboardFocusTest, EnterTapsLikeAFingerAndAPointerPressHidesTheRing) {
    button("First", {0, 300});
    SceneObject& second = button("Second", {0, 0});
    press(NavKey::Activate);
    EXPECT_TRUE(clicked.empty()) << "Enter on a hidden ring only shows it";
    press(NavKey::Next);
    ASSERT_EQ(focused(), "Second");
    press(NavKey::Activate);
    EXPECT_EQ(clicked, std::vector<std::string>{"Second"});
    EXPECT_EQ(t->input().lastTapped(), &second);
    EXPECT_TRUE(t->keyboard().showing()) << "the keyboard's own tap keeps the ring";
    const Vec2 away = t->screen().canvasToScreen({400, -800});
    t->input().pointerDown(away);
    t->input().pointerUp(away);
    t.frames(1);
    EXPECT_FALSE(t->keyboard().showing());
    EXPECT_EQ(focused(), "none");
    press(NavKey::Next);
    EXPECT_EQ(focused(), "Second") << "shown again where it was, not moved";
    press(NavKey::Activate);
    EXPECT_EQ(clicked.size(), 2u);
}

// An open panel keeps the ring to itself: a full-screen dimmer covers the
// screen, or a panel that owns the input where its art does not reach. When
// it closes, the ring goes back to what it held before.
TEST_F(KeyboardFocusTest, AnOpenPanelKeepsTheRingAndGivesItBackWhenItCloses) {
    for (bool dimmer : {true, false}) {
        const char* how = dimmer ? "dimmer" : "modal";
        auto& screen = t->createObject(how, &canvas);
        button("Play", {0, -400}, &screen);
        button("Settings", {300, 800}, &screen);
        auto& popup = t->createObject("Popup", &screen);
        popup.setSize(dimmer ? Vec2{1080, 1920} : Vec2{500, 400});
        popup.addComponent<Image>();
        if (!dimmer) popup.addComponent<ModalPanel>();
        auto& close = button("Close", {0, 0}, &popup);
        close.component<Button>().onClick.addListener([&popup] { popup.setActive(false); }, close.token(), "close");
        popup.setActive(false);
        t.frames(1);
        press(NavKey::Next);
        if (focused() != "Play") press(NavKey::Next);
        ASSERT_EQ(focused(), "Play") << how;
        popup.setActive(true);
        t.frames(10);
        EXPECT_EQ(focused(), "Close") << how;
        for (NavKey key : {NavKey::Next, NavKey::Up, NavKey::Right, NavKey::Previous}) {
            press(key);
            EXPECT_EQ(focused(), "Close") << how;
        }
        press(NavKey::Activate);
        t.frames(10);
        EXPECT_EQ(focused(), "Play") << how;
        screen.setActive(false);
        t.frames(1);
    }
}

// A strip longer than its view: the arrow walks onto the items scrolled out
// of it, each brought wholly into view so that Enter reaches it.
TEST_F(KeyboardFocusTest, MovingOntoAnItemScrolledOutOfItsStripScrollsItIntoView) {
    auto& view = t->createObject("Strip", &canvas);
    view.setSize({600, 200});
    view.addComponent<Image>();
    auto& content = t->createObject("Content", &view);
    auto& layout = content.addComponent<LayoutGroup>();
    layout.spacing = 20;
    layout.padding = 20;
    for (int i = 1; i <= 8; ++i) button("Item_" + std::to_string(i), {0, 0}, &content, {180, 160});
    auto& scroll = view.addComponent<ScrollView>();
    scroll.content = content.handle();
    scroll.opensAtStart = true;
    t.frames(2);
    const Rect strip = uiRect(view);
    press(NavKey::Next);
    ASSERT_EQ(focused(), "Item_1");
    for (int i = 2; i <= 8; ++i) {
        press(NavKey::Right);
        const std::string name = "Item_" + std::to_string(i);
        ASSERT_EQ(focused(), name);
        const Rect item = uiRect(t->require(name));
        EXPECT_GE(item.center.x - item.size.x / 2, strip.center.x - strip.size.x / 2 - 0.5f) << name;
        EXPECT_LE(item.center.x + item.size.x / 2, strip.center.x + strip.size.x / 2 + 0.5f) << name;
    }
    press(NavKey::Activate);
    EXPECT_EQ(clicked, std::vector<std::string>{"Item_8"});
    press(NavKey::Next);
    EXPECT_EQ(focused(), "Item_1") << "Tab wraps to the strip's start, scrolled back";
    press(NavKey::Activate);
    EXPECT_EQ(clicked.back(), "Item_1");
}

// The ring is drawn over everything around the area that takes the taps,
// and never takes one itself.
TEST_F(KeyboardFocusTest, TheRingSurroundsTheTapAreaAndTakesNoTap) {
    SceneObject& b = button("Play", {100, -200});
    auto& grown = t->createObject("PlayHitArea", &b);
    grown.setSize({300, 160});
    grown.addComponent<Image>().setColor({1, 1, 1, 0});
    press(NavKey::Next);
    SceneObject* ring = t->find("FocusRing");
    ASSERT_NE(ring, nullptr);
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (auto& bar : ring->children()) {
        const Rect r = uiRect(*bar);
        left = std::min(left, r.center.x - r.size.x / 2);
        right = std::max(right, r.center.x + r.size.x / 2);
        bottom = std::min(bottom, r.center.y - r.size.y / 2);
        top = std::max(top, r.center.y + r.size.y / 2);
    }
    // Outside the 300 x 160 hit area around (100, -200), not far from it.
    EXPECT_LT(left, -50);
    EXPECT_GT(left, -100);
    EXPECT_GT(right, 250);
    EXPECT_LT(right, 300);
    EXPECT_LT(bottom, -280);
    EXPECT_GT(top, -120);
    const Vec2 onTheRing = t->screen().canvasToScreen({left + 2, -200});
    EXPECT_EQ(t->input().hitTest(onTheRing).target, nullptr);
    const Vec2 inside = t->screen().canvasToScreen({-40, -200});
    EXPECT_EQ(t->input().hitTest(inside).button, &b.component<Button>());
}

}  // namespace
