/*
 * Binds the fields of the drawable components and the camera to their scene file names, and
 * converts points between world, canvas and screen. The enumEntries tables supply the names that
 * FieldCodec and HandlerArgCodec match enumeration values against. The camera conversions share
 * one scale, canvasUnitsPerWorldUnit; worldToScreen and screenToWorld go by way of the canvas and
 * leave the pixel step to the engine's screen.
 */
#include "engine/graphics.h"

#include "engine/binding.h"
#include "engine/engine.h"

namespace engine {

void SpriteRenderer::describe(Binder<SpriteRenderer>& b) {
    b.field("sprite", &SpriteRenderer::sprite)
        .setter("color", &SpriteRenderer::setColor)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY);
}
REGISTER_COMPONENT(SpriteRenderer)

const std::vector<std::pair<std::string_view, FillMethod>>& enumEntries(FillMethod*) {
    // Static because callers get a reference and loop over it after this function has returned.
    static const std::vector<std::pair<std::string_view, FillMethod>> e{{"none", FillMethod::None},
                                                                        {"horizontal", FillMethod::Horizontal},
                                                                        {"vertical", FillMethod::Vertical},
                                                                        {"radial", FillMethod::Radial}};
    return e;
}

void Image::describe(Binder<Image>& b) {
    // Colour and fill amount go through setters because their members are not public;
    // setFillAmount also clamps, so 1.5 is stored as 1.
    b.field("sprite", &Image::sprite)
        .setter("color", &Image::setColor)
        .field("raycastTarget", &Image::raycastTarget)
        .field("preserveAspect", &Image::preserveAspect)
        .field("fillMethod", &Image::fillMethod)
        .field("fillFromEnd", &Image::fillFromEnd)
        .setter("fillAmount", &Image::setFillAmount);
}
REGISTER_COMPONENT(Image)

const std::vector<std::pair<std::string_view, TextAlign>>& enumEntries(TextAlign*) {
    static const std::vector<std::pair<std::string_view, TextAlign>> e{
        {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
    return e;
}

void Text::describe(Binder<Text>& b) {
    b.field("text", &Text::text)
        .setter("color", &Text::setColor)
        .field("fontSize", &Text::fontSize, 0.0f, 1000.0f)
        .field("bold", &Text::bold)
        .field("align", &Text::align)
        .field("outline", &Text::outline)
        .field("wrap", &Text::wrap)
        .field("minScale", &Text::minScale, 0.1f, 1.0f)
        .field("outlineWidth", &Text::outlineWidth, 0.0f, 0.5f)
        .field("shadow", &Text::shadow)
        .field("sortingOrder", &Text::sortingOrder);
}
REGISTER_COMPONENT(Text)

void Canvas::describe(Binder<Canvas>& b) { b.field("sortingOrder", &Canvas::sortingOrder); }
REGISTER_COMPONENT(Canvas)

void Camera::describe(Binder<Camera>& b) {
    b.field("orthographicSize", &Camera::orthographicSize).field("background", &Camera::background);
}
REGISTER_COMPONENT(Camera)

float Camera::canvasUnitsPerWorldUnit() const {
    // Half the canvas height over half the view height: 960 / 9.6 = 100 units. The fallback of 1
    // keeps canvasToWorld from dividing by zero.
    return orthographicSize > 0 ? (kCanvasHeight / 2) / orthographicSize : 1;
}

Vec2 Camera::worldToCanvas(Vec3 world) const {
    Vec3 cam = object().position();
    float k = canvasUnitsPerWorldUnit();
    // With the camera at x 2 and a scale of 100, world x 5 gives canvas x 300.
    return {(world.x - cam.x) * k, (world.y - cam.y) * k};
}

Vec3 Camera::canvasToWorld(Vec2 canvas) const {
    Vec3 cam = object().position();
    float k = canvasUnitsPerWorldUnit();
    return {cam.x + canvas.x / k, cam.y + canvas.y / k, 0};
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    Vec2 s = engine().screen().canvasToScreen(worldToCanvas(world));
    // z carries the depth relative to the camera, which screenToWorld adds back.
    return {s.x, s.y, world.z - object().position().z};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
    Vec3 w = canvasToWorld(engine().screen().screenToCanvas({screen.x, screen.y}));
    // Replaces the zero z that canvasToWorld returns.
    w.z = object().position().z + screen.z;
    return w;
}

}  // namespace engine
