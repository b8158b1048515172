// The window needs a display: these skip under SDL's dummy video driver and
// run for real under Xvfb (see xvfb.cmake).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>

#include <sys/stat.h>

#include "backend_fixtures.h"
#include "engine/backends.h"
#include "engine/graphics.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/software_renderer.h"
#include "engine/sdl/window_size_file.h"
#include "engine/widgets.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

using namespace engine;
using namespace backend_fixtures;
using testing_support::TempDir;
using testing_support::TestEngine;

namespace {

// A macro because GTEST_SKIP returns from the function it stands in, which has to be the test
// itself. It expands to several statements and declares var in the test's scope.
#define OPEN_WINDOW_OR_SKIP(var, w, h)                        \
    auto var = sdl::SdlWindow::open(w, h, "Style Duel test"); \
    if (!var) GTEST_SKIP() << "no display here (run under xvfb-run)"

// The position is in window pixels. Passing SDL_TOUCH_MOUSEID as which marks the event as SDL's
// mouse copy of a touch.
SDL_Event mouseButton(Uint32 type, Uint32 windowId, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = windowId;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Unlike the mouse, a finger's position is a fraction of the window, from 0 to 1.
SDL_Event finger(Uint32 type, Uint32 windowId, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.windowID = windowId;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event windowEvent(Uint32 windowId, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId;
    e.window.event = what;
    return e;
}

// Counts presses apart from the button's clicks, so a press delivered twice shows up even if it
// ends in one click.
struct PressCounter : Component {
    int presses = 0;
    void onPointerDown() override { ++presses; }
};

// Puts one button on a canvas, with the click listener and the press counter on the same object.
// The counter belongs to the engine's object, so the pointer is good only while t lives.
struct WindowInput : ::testing::Test {
    TestEngine t;
    int clicks = 0;
    PressCounter* presses = nullptr;

    void SetUp() override {
        auto& canvas = t->createObject("Canvas");
        canvas.addComponent<Canvas>();
        auto& b = t->createObject("PlayBtn", &canvas);
        b.setLocalPosition({300, -500, 0});
        b.setSize({100, 100});
        b.addComponent<Image>();
        b.addComponent<Button>().onClick.addListener([this] { ++clicks; }, b.token(), "PlayBtn");
        presses = &b.addComponent<PressCounter>();
    }
    // All events of one call are handled in a single pump, followed by one frame. A press and its
    // release go in separate calls so that a frame runs between them.
    void pump(sdl::SdlWindow& w, std::initializer_list<SDL_Event> events) {
        // SDL copies the event into its queue, so pushing the address of the loop variable is
        // enough.
        for (auto e : events) SDL_PushEvent(&e);
        EXPECT_TRUE(w.pumpEvents(*t));
        t.frames(1);
    }
};

// A window wider than 9:16 gets bars at the sides; a click and a touch on
// the button's window point reach it through the letterbox, and SDL's mouse
// copy of a touch does not count twice.
TEST_F(WindowInput, MouseAndTouchBecomeThePointerInViewportPixels) {
    OPEN_WINDOW_OR_SKIP(window, 800, 960);
    ASSERT_TRUE(window->pumpEvents(*t));
    EXPECT_EQ(window->viewport(), (sdl::PixelRect{130, 0, 540, 960}));
    // The app sees the viewport as its screen: 540 wide, not the window's 800.
    EXPECT_FLOAT_EQ(t->screen().width, 540);
    EXPECT_FLOAT_EQ(t->screen().height, 960);
    Uint32 id = SDL_GetWindowID(window->sdlWindow());
    // The button's centre: canvas (300, -500) at half scale, past a 130 px bar.
    const int x = 130 + 270 + 150, y = 480 + 250;
    pump(*window, {mouseButton(SDL_MOUSEBUTTONDOWN, id, x, y)});
    pump(*window, {mouseButton(SDL_MOUSEBUTTONUP, id, x, y)});
    EXPECT_EQ(clicks, 1);

    // The same point, (550, 730), as fractions: 550 / 800 = 0.6875 and 730 / 960, about 0.76.
    float fx = x / 800.0f, fy = y / 960.0f;
    // The touch and its mouse copy arrive in the same pump, so both are waiting when the pointer
    // is worked out.
    pump(*window,
         {finger(SDL_FINGERDOWN, id, 3, fx, fy), mouseButton(SDL_MOUSEBUTTONDOWN, id, x, y, SDL_TOUCH_MOUSEID)});
    // A second finger does not move the pointer off the button.
    pump(*window, {finger(SDL_FINGERDOWN, id, 4, 0.1f, 0.1f), finger(SDL_FINGERUP, id, 4, 0.1f, 0.1f)});
    pump(*window, {finger(SDL_FINGERUP, id, 3, fx, fy), mouseButton(SDL_MOUSEBUTTONUP, id, x, y, SDL_TOUCH_MOUSEID)});
    // One click from the mouse and one from the touch; a counted copy would make more.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(presses->presses, 2);

    // A click in the bar lands on nothing.
    pump(*window, {mouseButton(SDL_MOUSEBUTTONDOWN, id, 60, y)});
    pump(*window, {mouseButton(SDL_MOUSEBUTTONUP, id, 60, y)});
    EXPECT_EQ(clicks, 2);
}

TEST_F(WindowInput, FocusChangesReachTheAppAndClosingEndsTheLoop) {
    OPEN_WINDOW_OR_SKIP(window, 540, 960);
    ASSERT_TRUE(window->pumpEvents(*t));
    std::vector<bool> focus;
    t->app().addFocusListener([&](bool f) { focus.push_back(f); });
    Uint32 id = SDL_GetWindowID(window->sdlWindow());
    pump(*window, {windowEvent(id, SDL_WINDOWEVENT_FOCUS_LOST)});
    // Stops here if the listener was not called, as back() on an empty vector is undefined.
    ASSERT_FALSE(focus.empty());
    EXPECT_FALSE(focus.back());
    pump(*window, {windowEvent(id, SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_TRUE(focus.back());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Pushed by hand because pump expects the window to stay open.
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->pumpEvents(*t));
    // No quit event is left in the queue by now, so the window itself has to remember that it was
    // closed.
    EXPECT_FALSE(window->pumpEvents(*t)) << "stays closed";
}

// The window's own renderer (hardware where there is one) draws flips,
// rotation, fills and clips as the software renderer does.
TEST(WindowDrawing, TheWindowRendererDrawsWhatScreenshotsShow) {
    OPEN_WINDOW_OR_SKIP(window, 540, 960);
    TempDir dir;
    // The items below hold a pointer to this sprite, so it has to outlive the list.
    Sprite quadrants = makeQuadrants(dir.path());
    DrawList list;
    list.clear = {0.2f, 0.2f, 0.2f, 1};
    DrawItem turned;
    turned.sprite = &quadrants;
    // Each of the four items is 400 units wide and sits in the middle of its own quarter of the
    // canvas, so none overlaps another.
    turned.center = {-270, 480};
    turned.size = {400, 400};
    turned.rotation = 90;
    // Copied from the turned item, so the rotation has to be set back to 0, as for the radial one
    // below.
    DrawItem mirroredHalf = turned;
    mirroredHalf.center = {270, 480};
    mirroredHalf.rotation = 0;
    mirroredHalf.flipX = true;
    mirroredHalf.fillMethod = FillMethod::Horizontal;
    mirroredHalf.fillAmount = 0.5f;
    DrawItem radial = turned;
    radial.center = {-270, -480};
    radial.rotation = 0;
    radial.fillMethod = FillMethod::Radial;
    radial.fillAmount = 0.25f;
    DrawItem clipped;
    clipped.kind = DrawItem::Kind::Rect;
    clipped.center = {270, -480};
    clipped.size = {400, 400};
    clipped.color = {1, 1, 1, 1};
    clipped.clip = Rect{{170, -480}, {200, 400}};
    list.items = {turned, mirroredHalf, radial, clipped};

    sdl::Rasterizer raster(window->sdlRenderer());
    raster.draw(list, window->viewport());
    int w = 540, h = 960;
    std::vector<Uint32> pixels(size_t(w * h));
    // Read before anything is presented, because the back buffer's content is undefined after
    // that.
    ASSERT_EQ(SDL_RenderReadPixels(window->sdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4), 0)
        << SDL_GetError();
    auto offscreen = sdl::SoftwareRenderer::create();
    offscreen->draw(list);
    SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
    // Sample points in canvas units, around each item's quadrant centres.
    for (float cx : {-370.f, -170.f, 170.f, 370.f})
        for (float cy : {580.f, 380.f, -380.f, -580.f}) {
            Uint8 r, g, b, a;
            // The window shows the canvas at half scale and the software renderer at full scale,
            // both with y downwards. Canvas (-370, 580) is pixel (85, 190) in the window and (170,
            // 380) offscreen.
            SDL_GetRGBA(pixels[size_t(int(480 - cy / 2) * w + int(270 + cx / 2))], format, &r, &g, &b, &a);
            SDL_Color expected = sdl::pixelAt(offscreen->surface(), int(540 + cx), int(960 - cy));
            // The tolerance of 16 a channel leaves room for small differences in blending and
            // rounding between the two renderers.
            EXPECT_TRUE(near({r, g, b, a}, expected, 16))
                << "at " << cx << "," << cy << ": window " << str({r, g, b, a}) << " software " << str(expected);
        }
    SDL_FreeFormat(format);

    // Screenshots of the window come from the software renderer: the same PNG.
    window->renderer().draw(list);
    ASSERT_TRUE(window->renderer().screenshot(dir.path() / "window.png"));
    ASSERT_TRUE(offscreen->screenshot(dir.path() / "offscreen.png"));
    SDL_Surface* a = IMG_Load((dir.path() / "window.png").c_str());
    SDL_Surface* b = IMG_Load((dir.path() / "offscreen.png").c_str());
    ASSERT_TRUE(a && b);
    // Equal byte counts first, so that the comparison cannot read past the end of either picture.
    ASSERT_EQ(a->h * a->pitch, b->h * b->pitch);
    // Compared byte for byte, with no tolerance, since both pictures come from the software
    // renderer.
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, size_t(a->h * a->pitch)), 0);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
}

}  // namespace

namespace {

TEST(WindowKeys, FullScreenKeysSwitchAndEscapeIsTheBackButton) {
    OPEN_WINDOW_OR_SKIP(w, 270, 480);
    TestEngine t;
    int backs = 0;
    t->app().setBackHandler([&] { ++backs; });
    const Uint32 id = SDL_GetWindowID(w->sdlWindow());
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of SDL_WINDOW_FULLSCREEN, so a nonzero result
    // covers either kind of full screen.
    auto isFull = [&] { return (SDL_GetWindowFlags(w->sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    // F11 alone, then Alt with Enter. Each is pressed twice, on and off, so the second pair starts
    // from a normal window again.
    for (auto [key, mod] : {std::pair<SDL_Keycode, Uint16>{SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}}) {
        SDL_Event on = keyDown(id, key, mod), off = keyDown(id, key, mod);
        SDL_PushEvent(&on);
        w->pumpEvents(*t);
        EXPECT_TRUE(isFull());
        SDL_PushEvent(&off);
        w->pumpEvents(*t);
        EXPECT_FALSE(isFull());
    }
    SDL_Event escape = keyDown(id, SDLK_ESCAPE);
    SDL_PushEvent(&escape);
    EXPECT_TRUE(w->pumpEvents(*t)) << "Escape never closes the window";
    // No frame has run, so the back handler is called from within pumpEvents.
    EXPECT_EQ(backs, 1);
}

// Resizing an X window is asynchronous, so the test gives the size through
// the file and checks that the window opens at it and writes back the size
// it has when it closes; one window, as a busy X server may refuse a second.
TEST(WindowKeys, TheWindowReopensAtTheSizeItClosedWith) {
    TempDir dir;
    const auto sizeFile = dir / "window-size.txt";
    testing_support::writeFile(sizeFile, "360 640\n");
    // Kept outside the block, because the window is gone when the file is compared.
    int width = 0, height = 0;
    {
        // The size asked for differs from the one in the file, so 360 x 640 can only come from the
        // file.
        auto w = sdl::SdlWindow::open(270, 480, "Style Duel test", sizeFile);
        if (!w) GTEST_SKIP() << "no display here (run under xvfb-run)";
        SDL_GetWindowSize(w->sdlWindow(), &width, &height);
        EXPECT_EQ(width, 360);
        EXPECT_EQ(height, 640);
        // Emptied while the window is open, so the last check passes only if closing writes the
        // size again.
        testing_support::writeFile(sizeFile, "");
    }
    EXPECT_EQ(testing_support::readFile(sizeFile), std::to_string(width) + " " + std::to_string(height) + "\n");
}

TEST(WindowSizeFile, OnlyASizeAWindowCanHaveIsTaken) {
    TempDir dir;
    const auto file = dir / "window-size.txt";
    // Refused are a number too large for an int, a negative one, a size too small for a window,
    // and text without numbers. Words after two good numbers are ignored.
    const struct {
        const char* text;
        std::optional<std::pair<int, int>> size;
    } rows[] = {
        {"360 640\n", std::pair{360, 640}},
        {"99999999999 -3", std::nullopt},
        {"12 40", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"540 960 trailing", std::pair{540, 960}},
    };
    for (auto& row : rows) {
        testing_support::writeFile(file, row.text);
        EXPECT_EQ(sdl::SdlWindow::rememberedSize(file), row.size) << row.text;
    }
    // A file that is not there counts as no remembered size, just like an empty one.
    EXPECT_EQ(sdl::SdlWindow::rememberedSize(dir / "missing.txt"), std::nullopt);
}

// Whatever is at the file's name that is no small plain file is refused with
// one line, never followed, never waited on, never read whole.
TEST(WindowSizeFile, ALinkAPipeAFolderOrAHugeFileIsNoSize) {
    const struct {
        const char* name;
        const char* says;
        std::function<void(const std::filesystem::path&)> make;
    } rows[] = {
        {"link", "is a symbolic link",
         [](const std::filesystem::path& f) {
             testing_support::writeFile(f.parent_path() / "target.txt", "360 640\n");
             std::filesystem::create_symlink("target.txt", f);
         }},
        {"pipe", "is a named pipe", [](const std::filesystem::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
        {"folder", "is a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
        {"huge", "holds 10000000 bytes",
         [](const std::filesystem::path& f) {
             testing_support::writeFile(f, "360 640\n" + std::string(9999992, ' '));
         }},
        {"garbage", "holds \"\\x01\\x02",
         [](const std::filesystem::path& f) { testing_support::writeFile(f, "\x01\x02 640"); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        testing_support::LogCapture log;
        const auto file = dir / "window-size.txt";
        row.make(file);
        EXPECT_EQ(sdl::SdlWindow::rememberedSize(file), std::nullopt);
        const auto lines = log.take();
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_NE(lines[0].find(row.says), std::string::npos) << lines[0];
    }
}

// The size is written whole under a new name and renamed into place: a link
// there is replaced, and the file it pointed at keeps its bytes.
TEST(WindowSizeFile, IsWrittenInPlaceOfALinkNeverThroughIt) {
    TempDir dir;
    const auto file = dir / "window-size.txt";
    testing_support::writeFile(dir / "precious.txt", "keep me");
    std::filesystem::create_symlink("precious.txt", file);
    EXPECT_TRUE(sdl::writeWindowSize(file, {400, 700}));
    EXPECT_EQ(testing_support::readFile(dir / "precious.txt"), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(sdl::SdlWindow::rememberedSize(file), (std::pair{400, 700}));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 2u) << "a temporary file was left behind";
}

// A size no display here can show, remembered or asked for (the game's
// portrait size on a phone's small screen), opens within the display's
// usable area, still portrait.
TEST(WindowSizeFile, ASizeLargerThanTheDisplayOpensWithinIt) {
    struct Row {
        const char* remembered;  // the size file's text; empty: no size file
        int askedW, askedH;
    } rows[] = {{"16384 16384\n", 270, 480}, {"", 2160, 3840}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.remembered);
        TempDir dir;
        const auto sizeFile = dir / "window-size.txt";
        if (*row.remembered) {
            testing_support::writeFile(sizeFile, row.remembered);
        }
        auto w = sdl::SdlWindow::open(row.askedW, row.askedH, "Style Duel test", sizeFile);
        if (!w) GTEST_SKIP() << "no display here (run under xvfb-run)";
        SDL_Rect usable{};
        ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
        int width = 0, height = 0;
        SDL_GetWindowSize(w->sdlWindow(), &width, &height);
        EXPECT_LE(width, usable.w);
        EXPECT_LE(height, usable.h);
        if (!*row.remembered) {
            EXPECT_NEAR(double(height) / width, 16.0 / 9.0, 0.01) << width << "x" << height;
        }
    }
}

}  // namespace
