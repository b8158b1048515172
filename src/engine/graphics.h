#pragma once
// What is drawn: world sprites, UI images and text labels, the canvas they
// sit on and the camera that looks at the world.
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/resources.h"

namespace engine {

template <class C> class Binder;

// Anything with a colour and alpha; the enabled flag turns it on and off.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    void setAlpha(float a) { color_.a = a; }
    static void describe(Binder<Graphic>&) {}

protected:
    Color color_;
};

class SpriteRenderer final : public Graphic {
public:
    const Sprite* sprite = nullptr;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    static void describe(Binder<SpriteRenderer>& b);
};

enum class FillMethod { None, Horizontal, Vertical, Radial };
const std::vector<std::pair<std::string_view, FillMethod>>& enumEntries(FillMethod*);

class Image final : public Graphic {
public:
    const Sprite* sprite = nullptr;
    bool raycastTarget = true;  // blocks taps to what lies below
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::None;
    bool fillFromEnd = false;  // fill from right / top instead of left / bottom

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = clamp01(f); }
    static void describe(Binder<Image>& b);

private:
    float fillAmount_ = 1;
};

enum class TextAlign { Left, Center, Right };
const std::vector<std::pair<std::string_view, TextAlign>>& enumEntries(TextAlign*);

class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 48;
    bool bold = true;
    TextAlign align = TextAlign::Center;
    Color outline{0, 0, 0, 0};  // alpha 0: no outline
    // A label breaks into lines at its box's width; one that does not keeps
    // one line (a button's word) and shrinks to the box instead.
    bool wrap = true;
    // How far below its own size a label may shrink to fit its box (1: not at
    // all, it only grows with the text size and shrinks back to its own).
    float minScale = 1;
    float outlineWidth = 0.05f;  // in units of the drawn font size
    Color shadow{0, 0, 0, 0};    // a drop shadow under the label; alpha 0: none
    // A label on a world object (a world button's caption) is drawn among the
    // world's sprites by this order; its size and font size are world units.
    int sortingOrder = 0;
    static void describe(Binder<Text>& b);
};

// Marks a root whose subtree is UI, drawn on the 1080 x 1920 reference
// canvas. Canvases draw in order of sortingOrder, then tree order; one with
// a negative order is drawn behind the world.
class Canvas final : public Component {
public:
    int sortingOrder = 0;
    static void describe(Binder<Canvas>& b);
};

class Camera final : public Component {
public:
    float orthographicSize = 9.6f;  // half the view height in world units
    Color background{0.1f, 0.08f, 0.12f, 1};
    // The conversions use the engine's screen: pixels, origin bottom left.
    Vec3 worldToScreen(Vec3 world) const;
    Vec3 screenToWorld(Vec3 screen) const;
    // World point to canvas units (centre origin, y up) and back.
    Vec2 worldToCanvas(Vec3 world) const;
    Vec3 canvasToWorld(Vec2 canvas) const;
    float canvasUnitsPerWorldUnit() const;
    static void describe(Binder<Camera>& b);
};

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

}  // namespace engine
