#include <gtest/gtest.h>

#include <SDL_image.h>

#include <string>

#include "backend_fixtures.h"
#include "engine/backends.h"
#include "engine/graphics.h"
#include "engine/sdl/rasterizer.h"
#include "engine/sdl/software_renderer.h"
#include "engine/sdl/viewport.h"
#include "support/test_engine.h"

using namespace engine;
using namespace backend_fixtures;
using engine::sdl::pixelAt;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

constexpr Color kBackground{0.2f, 0.2f, 0.2f, 1};
constexpr SDL_Color kBackgroundPixel{51, 51, 51, 255};

struct SoftwareRendererTest : ::testing::Test {
    TempDir dir;
    Sprite quadrants = makeQuadrants(dir.path());
    Sprite white = makeSprite(dir.path(), "White", 64, 64, {{{0, 0, 64, 64}, kWhite}});
    std::unique_ptr<sdl::SoftwareRenderer> renderer = sdl::SoftwareRenderer::create();

    DrawList list() const {
        DrawList l;
        l.clear = kBackground;
        return l;
    }
    static DrawItem sprite(const Sprite& s, Vec2 center, Vec2 size) {
        DrawItem d;
        d.sprite = &s;
        d.center = center;
        d.size = size;
        return d;
    }
    static DrawItem rect(Vec2 center, Vec2 size, Color color) {
        DrawItem d;
        d.kind = DrawItem::Kind::Rect;
        d.center = center;
        d.size = size;
        d.color = color;
        return d;
    }
    // Canvas units to surface pixels: the surface is the canvas at scale 1.
    SDL_Color at(Vec2 canvas) const { return pixelAt(renderer->surface(), int(canvas.x + 540), int(960 - canvas.y)); }
    // The centres of the four quadrants of a 400 x 400 item at the origin.
    std::array<SDL_Color, 4> quadrantPixels() const {
        return {at({-100, 100}), at({100, 100}), at({-100, -100}), at({100, -100})};
    }
    // Bounding box (surface pixels) of pixels brighter than the background.
    SDL_Rect brightBox() const {
        const SDL_Surface& s = renderer->surface();
        int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                if (pixelAt(s, x, y).r > 150) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
};

TEST_F(SoftwareRendererTest, ClearsToTheCameraBackgroundAndTintsSpritesByColourAndAlpha) {
    ASSERT_TRUE(renderer);
    auto l = list();
    DrawItem tinted = sprite(white, {-300, 0}, {200, 200});
    tinted.color = {1, 0.5f, 0, 1};
    DrawItem faded = sprite(white, {300, 0}, {200, 200});
    faded.color = {1, 1, 1, 0.5f};
    l.items = {tinted, faded};
    renderer->draw(l);
    EXPECT_TRUE(near(at({0, 600}), kBackgroundPixel));
    EXPECT_TRUE(near(at({-300, 0}), {255, 128, 0, 255})) << str(at({-300, 0}));
    // Half of white over the grey background.
    EXPECT_TRUE(near(at({300, 0}), {153, 153, 153, 255})) << str(at({300, 0}));
}

// A sprite at its own size whose size or corner comes out a hair off whole
// pixels (float error on the way through the transforms) still covers its
// own 64 x 64 pixels, not one column short or one pixel over.
TEST_F(SoftwareRendererTest, ASpriteAtItsOwnSizeCoversWholePixels) {
    for (float size : {64.0f, 63.99999f, 64.00001f}) {
        auto l = list();
        l.items = {sprite(white, {0, 0}, {size, size})};
        renderer->draw(l);
        SDL_Rect box = brightBox();
        EXPECT_EQ(box.x, 540 - 32) << size;
        EXPECT_EQ(box.y, 960 - 32) << size;
        EXPECT_EQ(box.w, 64) << size;
        EXPECT_EQ(box.h, 64) << size;
    }
}

// A picture covering the whole canvas covers every pixel of a surface of any
// size, the odd sizes of a page's canvas included: at 463 x 823 its corner
// came out a hair above the top, was floored a whole pixel up, and left the
// bottom row to the clear colour (a dark line under the results screen).
TEST_F(SoftwareRendererTest, APictureCoveringTheCanvasCoversEveryPixelAtAnySurfaceSize) {
    // A backdrop's size: its texture is made at the drawn size, which snapping keeps.
    const Sprite backdrop = makeSprite(dir.path(), "Backdrop", 1080, 1920, {{{0, 0, 1080, 1920}, kWhite}});
    const SDL_Point sizes[] = {{463, 823}, {824, 1464}, {618, 1098}, {412, 732}, {351, 624}, {1080, 1920}};
    for (const SDL_Point size : sizes) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surface);
        SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(sdlRenderer);
        {
            sdl::Rasterizer rasterizer(sdlRenderer);
            auto l = list();
            l.items = {sprite(backdrop, {0, 0}, {1080, 1920})};
            rasterizer.draw(l, sdl::letterbox(size.x, size.y));
        }
        int uncovered = 0, firstRow = -1;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (pixelAt(*surface, x, y).r < 150 && ++uncovered == 1) firstRow = y;
        EXPECT_EQ(uncovered, 0) << "first on row " << firstRow;
        SDL_DestroyRenderer(sdlRenderer);
        SDL_FreeSurface(surface);
    }
}

struct Orientation {
    const char* name;
    bool flipX, flipY;
    float rotation;
    std::array<SDL_Color, 4> expected;  // top left, top right, bottom left, bottom right
};

TEST_F(SoftwareRendererTest, FlipsAndRotatesAboutTheItemCentre) {
    const Orientation cases[] = {
        {"plain", false, false, 0, {kRed, kGreen, kBlue, kYellow}},
        {"flip x", true, false, 0, {kGreen, kRed, kYellow, kBlue}},
        {"flip y", false, true, 0, {kBlue, kYellow, kRed, kGreen}},
        {"both", true, true, 0, {kYellow, kBlue, kGreen, kRed}},
        {"quarter turn anticlockwise", false, false, 90, {kGreen, kYellow, kRed, kBlue}},
        {"half turn", false, false, 180, {kYellow, kBlue, kGreen, kRed}},
    };
    for (const auto& c : cases) {
        auto l = list();
        DrawItem d = sprite(quadrants, {0, 0}, {400, 400});
        d.flipX = c.flipX;
        d.flipY = c.flipY;
        d.rotation = c.rotation;
        l.items = {d};
        renderer->draw(l);
        auto got = quadrantPixels();
        for (int q = 0; q < 4; ++q)
            EXPECT_TRUE(near(got[q], c.expected[q])) << c.name << " quadrant " << q << " " << str(got[q]);
    }
}

// A picture that covers every pixel is copied without blending; turned, it
// still covers only its own square (SDL turns a copy through a surface
// with corners outside the picture), leaving what lies beside it showing.
TEST_F(SoftwareRendererTest, AnOpaquePictureTurnedLeavesWhatLiesBesideItShowing) {
    auto l = list();
    DrawItem turned = sprite(white, {0, 0}, {400, 400});
    turned.rotation = 45;
    l.items = {rect({0, 0}, {400, 400}, {1, 0, 0, 1}), turned};
    renderer->draw(l);
    EXPECT_TRUE(near(at({180, 180}), kRed)) << "outside the turned square: " << str(at({180, 180}));
    EXPECT_TRUE(near(at({0, 0}), kWhite)) << str(at({0, 0}));
}

// A picture mostly transparent is drawn from its shown part alone: it must
// land exactly where the whole picture would, however it is turned.
TEST_F(SoftwareRendererTest, APictureTrimmedToItsShownPartDrawsWhereTheWholeOneWould) {
    Sprite trimmed = makeSprite(dir.path(), "Corner", 64, 64, {{{6, 4, 20, 12}, kRed}});
    // The same, but one barely visible pixel in the far corner keeps it whole.
    Sprite whole =
        makeSprite(dir.path(), "CornerWhole", 64, 64, {{{6, 4, 20, 12}, kRed}, {{63, 63, 1, 1}, {0, 0, 0, 1}}});
    struct Turn {
        bool flipX, flipY;
        float rotation;
    };
    for (Turn t : {Turn{false, false, 0}, Turn{true, false, 0}, Turn{false, true, 0}, Turn{false, false, 90},
                   Turn{true, false, 30}}) {
        std::vector<SDL_Color> pixels[2];
        for (int i = 0; i < 2; ++i) {
            auto l = list();
            DrawItem d = sprite(i ? whole : trimmed, {30, -20}, {640, 640});
            d.flipX = t.flipX, d.flipY = t.flipY, d.rotation = t.rotation;
            l.items = {d};
            renderer->draw(l);
            for (int y = 560; y < 1360; y += 2)
                for (int x = 140; x < 940; x += 2) pixels[i].push_back(pixelAt(renderer->surface(), x, y));
        }
        int differ = 0, red = 0;
        for (std::size_t k = 0; k < pixels[0].size(); ++k) {
            red += pixels[1][k].r > 150;
            differ += !near(pixels[0][k], pixels[1][k], 40);
        }
        EXPECT_GT(red, 1000);
        EXPECT_LT(differ, red / 50) << "flip " << t.flipX << t.flipY << " turned " << t.rotation;
    }
}

struct FillCase {
    const char* name;
    FillMethod method;
    float amount;
    bool fromEnd;
    bool flipX;
    std::array<bool, 4> filled;  // top left, top right, bottom left, bottom right
};

// Both images and plain colour rects draw only their filled part.
TEST_F(SoftwareRendererTest, DrawsOnlyTheFilledPart) {
    const FillCase cases[] = {
        {"horizontal half", FillMethod::Horizontal, 0.5f, false, false, {true, false, true, false}},
        {"horizontal half from the right", FillMethod::Horizontal, 0.5f, true, false, {false, true, false, true}},
        {"horizontal half of a mirrored image", FillMethod::Horizontal, 0.5f, false, true, {true, false, true, false}},
        {"vertical half", FillMethod::Vertical, 0.5f, false, false, {false, false, true, true}},
        {"vertical half from the top", FillMethod::Vertical, 0.5f, true, false, {true, true, false, false}},
        {"radial quarter", FillMethod::Radial, 0.25f, false, false, {false, true, false, false}},
        {"radial three quarters", FillMethod::Radial, 0.75f, false, false, {false, true, true, true}},
        {"radial quarter anticlockwise", FillMethod::Radial, 0.25f, true, false, {true, false, false, false}},
        {"empty", FillMethod::Horizontal, 0, false, false, {false, false, false, false}},
        {"no fill method ignores the amount", FillMethod::None, 0, false, false, {true, true, true, true}},
    };
    for (const auto& c : cases) {
        for (bool asRect : {false, true}) {
            if (asRect && c.flipX) continue;
            auto l = list();
            DrawItem d = asRect ? rect({0, 0}, {400, 400}, {1, 1, 1, 1}) : sprite(quadrants, {0, 0}, {400, 400});
            d.fillMethod = c.method;
            d.fillAmount = c.amount;
            d.fillFromEnd = c.fromEnd;
            d.flipX = c.flipX;
            l.items = {d};
            renderer->draw(l);
            auto got = quadrantPixels();
            for (int q = 0; q < 4; ++q)
                EXPECT_EQ(!near(got[q], kBackgroundPixel), c.filled[q])
                    << c.name << (asRect ? " (rect)" : " (image)") << " quadrant " << q << " " << str(got[q]);
        }
    }
    // A mirrored image's left half shows the right half of the texture.
    auto l = list();
    DrawItem d = sprite(quadrants, {0, 0}, {400, 400});
    d.fillMethod = FillMethod::Horizontal;
    d.fillAmount = 0.5f;
    d.flipX = true;
    l.items = {d};
    renderer->draw(l);
    EXPECT_TRUE(near(quadrantPixels()[0], kGreen));
    EXPECT_TRUE(near(quadrantPixels()[2], kYellow));
}

TEST_F(SoftwareRendererTest, ClipRectsHideWhatLiesOutside) {
    auto l = list();
    DrawItem left = rect({0, 300}, {800, 400}, {1, 1, 1, 1});
    left.clip = Rect{{-200, 300}, {400, 400}};
    // An empty clip (a scroll view squeezed to nothing) hides everything:
    // SDL would read an empty clip rect as no clipping at all.
    DrawItem squeezed = sprite(quadrants, {0, -300}, {400, 400});
    squeezed.clip = Rect{{0, -300}, {0, 400}};
    DrawItem offCanvas = sprite(quadrants, {0, -700}, {400, 400});
    offCanvas.clip = Rect{{2000, 0}, {100, 100}};
    l.items = {left, squeezed, offCanvas};
    renderer->draw(l);
    EXPECT_TRUE(near(at({-200, 300}), kWhite));
    EXPECT_TRUE(near(at({200, 300}), kBackgroundPixel));
    EXPECT_TRUE(near(at({-100, -200}), kBackgroundPixel));
    EXPECT_TRUE(near(at({-100, -600}), kBackgroundPixel));
}

TEST_F(SoftwareRendererTest, LabelsSitInsideTheirRectByAlignment) {
    struct Case {
        TextAlign align;
        const char* name;
    };
    const Case cases[] = {{TextAlign::Left, "left"}, {TextAlign::Center, "centre"}, {TextAlign::Right, "right"}};
    for (auto c : cases) {
        auto l = list();
        DrawItem t;
        t.kind = DrawItem::Kind::Text;
        t.text = "Style 42";
        t.center = {0, 500};
        t.size = {800, 200};
        t.fontSize = 80;
        t.bold = true;
        t.align = c.align;
        l.items = {t};
        renderer->draw(l);
        SDL_Rect box = brightBox();
        ASSERT_GT(box.w, 150) << c.name << ": no text drawn";
        EXPECT_GT(box.h, 40) << c.name;
        EXPECT_LT(box.w, 800) << c.name;
        // The label's rect spans x 140..940 and y 360..560 on the surface.
        EXPECT_GE(box.y, 360) << c.name;
        EXPECT_LE(box.y + box.h, 560) << c.name;
        int expected = c.align == TextAlign::Left ? 140 : c.align == TextAlign::Right ? 940 - box.w : 540 - box.w / 2;
        EXPECT_NEAR(box.x, expected, 20) << c.name;
    }
}

TEST_F(SoftwareRendererTest, LongLabelsWrapInsideTheirWidthAndOutlinesDarkenAroundGlyphs) {
    auto l = list();
    DrawItem t;
    t.kind = DrawItem::Kind::Text;
    t.text = "Pick the dress that wins the crowd";
    t.center = {0, 0};
    t.size = {400, 600};
    t.fontSize = 60;
    t.outline = {0, 0, 0, 1};
    l.items = {t};
    renderer->draw(l);
    SDL_Rect box = brightBox();
    EXPECT_GE(box.x, 340);
    EXPECT_LE(box.x + box.w, 740);
    EXPECT_GT(box.h, 150) << "several lines";
    int dark = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) dark += pixelAt(renderer->surface(), x, y).r < 20 ? 1 : 0;
    EXPECT_GT(dark, 200);
}

// A larger text size: a label grows where its box has room, shrinks back
// toward its own size where it has not, and never below its own size (a box
// too small even for that shows the label as the normal size does).
TEST_F(SoftwareRendererTest, ALargerTextSizeGrowsALabelAsFarAsItsBoxAllowsAndNeverBelowItsOwnSize) {
    struct Case {
        const char* what;
        Vec2 box;
        float ownSize, askedSize;
        float least, most;  // of the drawn height over the height at its own size
    };
    const Case cases[] = {
        {"roomy box", {900, 300}, 60, 90, 1.4f, 1.6f},
        {"box a little taller than the label", {900, 84}, 60, 90, 1.05f, 1.25f},
        {"box as tall as the label", {900, 70}, 60, 90, 1.0f, 1.0f},
        {"narrow box, two words", {330, 140}, 60, 90, 1.0f, 2.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto draw = [&](float size) {
            auto l = list();
            DrawItem t;
            t.kind = DrawItem::Kind::Text;
            t.text = "Today only";
            t.center = {0, 0};
            t.size = c.box;
            t.ownFontSize = c.ownSize;
            t.fontSize = size;
            t.color = {1, 1, 1, 1};
            l.items = {t};
            renderer->draw(l);
            EXPECT_EQ(renderer->drawnLabels().size(), 1u);
            return renderer->drawnLabels().front().drawn;
        };
        const SDL_FRect own = draw(c.ownSize);
        const SDL_FRect larger = draw(c.askedSize);
        EXPECT_GE(larger.h / own.h, c.least);
        EXPECT_LE(larger.h / own.h, c.most);
        if (own.h <= c.box.y) {
            EXPECT_LE(larger.h, c.box.y + 0.5f) << "stays inside its box";
            EXPECT_LE(larger.w, c.box.x + 0.5f);
        }
    }
}

// A button's word keeps one line: wider than its box, it shrinks to the box
// (as far as minScale lets it) instead of breaking inside the word; a label
// that may not shrink (minScale 1) keeps its own size and wraps as before.
TEST_F(SoftwareRendererTest, AOneLineLabelShrinksBelowItsOwnSizeToItsBoxAndNoFurther) {
    struct Case {
        const char* what;
        bool wrap;
        float minScale;
        bool oneLine, insideBox;
    };
    const Case cases[] = {
        {"one line, may shrink to half", false, 0.5f, true, true},
        {"one line, may not shrink", false, 1.0f, true, false},
        {"wrapping, may not shrink", true, 1.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto l = list();
        DrawItem t;
        t.kind = DrawItem::Kind::Text;
        t.text = "LOOKBOOK";
        t.size = {260, 200};
        t.ownFontSize = t.fontSize = 60;
        t.color = {1, 1, 1, 1};
        t.wrap = c.wrap;
        t.minScale = c.minScale;
        l.items = {t};
        renderer->draw(l);
        ASSERT_EQ(renderer->drawnLabels().size(), 1u);
        const SDL_FRect drawn = renderer->drawnLabels().front().drawn;
        EXPECT_EQ(drawn.h < 60 * 1.6f, c.oneLine) << drawn.h;
        EXPECT_EQ(drawn.w <= 260.5f, c.insideBox) << drawn.w;
    }
}

// The outline is as thick as its share of the font size, and the shadow
// falls below the outlined glyphs.
TEST_F(SoftwareRendererTest, AThickerOutlineDarkensMoreAndAShadowShowsBelowTheLabel) {
    auto drawLabel = [&](float outlineWidth, Color shadow) {
        auto l = list();
        DrawItem t;
        t.kind = DrawItem::Kind::Text;
        t.text = "PLAY";
        t.center = {0, 0};
        t.size = {600, 300};
        t.ownFontSize = t.fontSize = 100;
        t.color = {1, 1, 1, 1};
        t.outline = {0, 0, 0.6f, 1};
        t.outlineWidth = outlineWidth;
        t.shadow = shadow;
        l.items = {t};
        renderer->draw(l);
    };
    auto count = [&](auto&& pick) {
        int n = 0;
        for (int y = 800; y < 1120; ++y)
            for (int x = 240; x < 840; ++x) n += pick(pixelAt(renderer->surface(), x, y)) ? 1 : 0;
        return n;
    };
    auto outlined = [](SDL_Color p) { return p.b > 100 && p.r < 40; };
    auto shadowed = [](SDL_Color p) { return p.r > 150 && p.g < 40 && p.b < 40; };
    drawLabel(0.05f, {});
    const int thin = count(outlined);
    drawLabel(0.12f, {});
    const int thick = count(outlined);
    EXPECT_GT(thick, thin * 3 / 2);
    EXPECT_EQ(count(shadowed), 0);
    drawLabel(0.12f, {1, 0, 0, 1});
    EXPECT_GT(count(shadowed), 200);
    EXPECT_NEAR(count(outlined), thick, thick / 20) << "the shadow lies under the outline, not over it";
    // Every shadow pixel lies lower than the top of the outline's ring.
    int highestShadow = 2000, highestOutline = 2000;
    for (int y = 800; y < 1120; ++y)
        for (int x = 240; x < 840; ++x) {
            const SDL_Color p = pixelAt(renderer->surface(), x, y);
            if (shadowed(p)) highestShadow = std::min(highestShadow, y);
            if (outlined(p)) highestOutline = std::min(highestOutline, y);
        }
    EXPECT_GT(highestShadow, highestOutline + 5);
}

TEST_F(SoftwareRendererTest, ScreenshotWritesThePngOfTheLastFrame) {
    LogCapture log;
    TempDir out;
    EXPECT_FALSE(renderer->screenshot(out.path() / "early.png"));
    EXPECT_TRUE(log.contains("nothing drawn yet"));
    auto l = list();
    l.items = {sprite(quadrants, {0, 0}, {400, 400})};
    renderer->draw(l);
    ASSERT_TRUE(renderer->screenshot(out.path() / "shot.png"));
    SDL_Surface* png = IMG_Load((out.path() / "shot.png").c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(argb->w, 1080);
    EXPECT_EQ(argb->h, 1920);
    EXPECT_TRUE(near(pixelAt(*argb, 440, 860), kRed));
    EXPECT_TRUE(near(pixelAt(*argb, 640, 1060), kYellow));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(png);
    EXPECT_FALSE(renderer->screenshot(out.path() / "no-such-folder" / "shot.png"));
    EXPECT_TRUE(log.contains("cannot write"));
}

TEST_F(SoftwareRendererTest, AnUndecodableSpriteIsLoggedOnceAndDrawsNothing) {
    LogCapture log;
    Sprite broken;
    broken.path = "Test/Broken";
    broken.file = dir.path() / "Broken.png";
    std::ofstream(broken.file) << "not a png";
    auto l = list();
    l.items = {sprite(broken, {0, 0}, {400, 400})};
    for (int i = 0; i < 3; ++i) renderer->draw(l);
    EXPECT_EQ(log.count("Test/Broken"), 1u);
    EXPECT_TRUE(near(at({0, 0}), kBackgroundPixel));
}

// A bad scale in a scene file must not turn into gigabytes of temporary
// surfaces (SDL scales and turns copies through one the size of the item).
TEST_F(SoftwareRendererTest, HugelyScaledItemsDrawOnlyWhatShows) {
    for (float size : {5000.0f, 60000.0f})
        for (float rotation : {0.0f, 30.0f}) {
            auto l = list();
            DrawItem d = sprite(quadrants, {0, 0}, {size, size});
            d.rotation = rotation;
            DrawItem label;
            label.kind = DrawItem::Kind::Text;
            label.text = "Huge";
            label.center = {0, -600};
            label.size = {size, 200};
            label.fontSize = 60;
            l.items = {d, label};
            renderer->draw(l);
            // Halfway round the red and the yellow quarter, far enough from
            // their edges that the magnified texels do not blend there.
            double mid = (135 + rotation) * 3.14159265 / 180;
            Vec2 red{float(500 * std::cos(mid)), float(500 * std::sin(mid))};
            Vec2 yellow{-red.x, -red.y};
            EXPECT_TRUE(near(at(red), kRed)) << size << " turned " << rotation << " " << str(at(red));
            EXPECT_TRUE(near(at(yellow), kYellow)) << size << " turned " << rotation << " " << str(at(yellow));
        }
    // A turned colour rect goes through geometry, cut to the viewport first.
    auto l = list();
    DrawItem r = rect({0, 0}, {60000, 60000}, {0, 1, 0, 1});
    r.rotation = 30;
    l.items = {r};
    renderer->draw(l);
    for (Vec2 p : {Vec2{-530, 950}, Vec2{0, 0}, Vec2{530, -950}}) EXPECT_TRUE(near(at(p), kGreen)) << str(at(p));
}

// Even the visible part of a few-pixel sprite blown up that far is too big
// to copy: it is skipped, with one log line.
TEST_F(SoftwareRendererTest, ASpriteTooLargeEvenWhenCroppedIsSkippedWithOneLogLine) {
    LogCapture log;
    Sprite tiny = makeSprite(dir.path(), "Tiny", 4, 4, {{{0, 0, 4, 4}, kWhite}});
    auto l = list();
    l.items = {sprite(tiny, {0, 0}, {200000, 200000})};
    renderer->draw(l);
    renderer->draw(l);
    EXPECT_EQ(log.count("too large to draw"), 1u);
    EXPECT_TRUE(near(at({0, 0}), kBackgroundPixel));
}

// A label whose text changes every frame (a running counter) must not
// keep a texture per value.
TEST(RasterizerLabels, TheLabelCacheStaysBounded) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        sdl::Rasterizer raster(renderer);
        DrawItem counter;
        counter.kind = DrawItem::Kind::Text;
        counter.fontSize = 40;
        DrawList l;
        for (int frame = 0; frame < 600; ++frame) {
            counter.text = std::to_string(frame);
            l.items = {counter};
            raster.draw(l, {0, 0, 540, 960});
        }
        EXPECT_LE(raster.cachedLabels(), 300u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(RasterizerSprites, WhatItsClipHidesWhollyIsNeverDecoded) {
    TempDir dir;
    Sprite s = makeSprite(dir.path(), "Item", 64, 64, {{{0, 0, 64, 64}, kWhite}});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        sdl::Rasterizer raster(renderer);
        DrawItem scrolledAway;  // a list item scrolled out of its view
        scrolledAway.sprite = &s;
        scrolledAway.center = {300, 0};
        scrolledAway.size = {64, 64};
        scrolledAway.clip = Rect{{0, 0}, {200, 200}};
        DrawList l;
        l.items = {scrolledAway};
        raster.draw(l, {0, 0, 1080, 1920});
        EXPECT_EQ(raster.spriteTextureBytes(), 0u);
        l.items[0].center = {90, 0};  // scrolled into view, partly
        raster.draw(l, {0, 0, 1080, 1920});
        EXPECT_EQ(raster.spriteTextureBytes(), 64u * 64 * 4);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(ScreenshotRendererFactory, WorksWithNoDisplay) {
    auto r = makeScreenshotRenderer();
    EXPECT_NE(dynamic_cast<sdl::SoftwareRenderer*>(r.get()), nullptr);
    EXPECT_FALSE(r->drawsEveryFrame());
}

}  // namespace
