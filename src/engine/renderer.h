#pragma once
// The drawing seam. The engine turns the scene into a list of draw items in
// canvas units (1080 x 1920, centre origin, y up), back to front; a backend
// rasterises them. Backends: the SDL window, the software surface used for
// screenshots in every mode, and a null one for the fastest tests.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

struct Sprite;
class Engine;
class SceneObject;
enum class FillMethod;
enum class TextAlign;

struct DrawItem {
    enum class Kind { Sprite, Text, Rect } kind = Kind::Sprite;
    const Sprite* sprite = nullptr;
    Vec2 center;         // canvas units
    Vec2 size;           // canvas units, after scale and flip projection
    float rotation = 0;  // degrees, counter-clockwise
    bool flipX = false;
    bool flipY = false;
    Color color;
    FillMethod fillMethod{};
    float fillAmount = 1;
    bool fillFromEnd = false;
    std::optional<Rect> clip;  // canvas units
    // Text
    std::string text;
    float fontSize = 0;  // as the player's text size asks
    // The label's own size: a box too small for fontSize shrinks the label
    // toward this, never below it.
    float ownFontSize = 0;
    bool bold = false;
    bool wrap = true;    // else one line, shrunk to the box
    float minScale = 1;  // of ownFontSize: how far a label shrinks to fit its box
    TextAlign align{};
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0.05f;  // in units of the drawn font size
    Color shadow{0, 0, 0, 0};
};

struct DrawList {
    Color clear{0, 0, 0, 1};
    std::vector<DrawItem> items;
};

// Builds what the current frame shows: canvases behind the world, world
// sprites by sorting order then tree order, then the other canvases.
DrawList buildDrawList(Engine& engine);
// The world sprites of one object and everything under it, as the frame
// would draw them (a character drawn again elsewhere, on a card).
DrawList buildObjectDrawList(Engine& engine, SceneObject& root);

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void draw(const DrawList& list) = 0;
    // Writes a PNG of the last frame drawn; false (with a log line) if it cannot.
    virtual bool screenshot(const std::filesystem::path& file) = 0;
    // Whether drawing every frame is wanted (windows) or only for screenshots.
    virtual bool drawsEveryFrame() const = 0;
};

class NullRenderer final : public Renderer {
public:
    void draw(const DrawList& list) override { lastItemCount = list.items.size(); }
    bool screenshot(const std::filesystem::path& file) override;
    bool drawsEveryFrame() const override { return false; }
    size_t lastItemCount = 0;
};

}  // namespace engine
