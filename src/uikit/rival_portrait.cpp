#include "uikit/rival_portrait.h"

#include "engine/drawing_image.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/layout_math.h"
#include "engine/scene_object.h"
#include "state/game_manager.h"
#include "state/rival_face.h"
#include "state/wardrobe_catalogue.h"
#include "uikit/look_figure.h"
#include "uikit/look_layer.h"

using namespace engine;

namespace RivalPortrait {

namespace {
// The part of her figure the portrait shows, about the face, in world units.
constexpr float kPortraitSide = 3.1f;
constexpr Vec2 kPortraitAboveFace{0, 0.25f};
void offUnlessWorn(SceneObject& o, const GameManager& worn, const WardrobeCatalogue& catalogue) {
    for (const auto& component : o.components())
        if (auto* layer = dynamic_cast<LookLayer*>(component.get()); layer && !layer->rebuild(worn, catalogue))
            if (auto* renderer = o.getComponent<SpriteRenderer>()) renderer->setEnabled(false);
    for (const auto& child : o.children()) offUnlessWorn(*child, worn, catalogue);
}

}  // namespace

std::optional<Picture> draw(Engine& e, const SceneObject& rig, const Lookbook::Look& face) {
    Camera* camera = mainCamera(e);
    if (!camera || face.fields.empty()) return std::nullopt;
    SceneObject& figure = LookFigure::dressedCopy(e, rig, face);
    // Only her face: a layer it does not name is off, whatever the rig wore
    // before (a screen may have dressed it as the player).
    GameManager worn;
    Lookbook::dress(face, worn);
    offUnlessWorn(figure, worn, WardrobeCatalogue::of(e));
    // Her face and shoulders: what the figure wears below them stays out of the picture.
    for (const auto& part : figure.children())
        if (part->name() != "Char1_Face") part->setActive(false);
    const SceneObject* head = figure.findDescendant("Char1_Face");
    const Vec3 at = head ? head->position() : figure.position();
    const Vec2 centre = camera->worldToCanvas({at.x + kPortraitAboveFace.x, at.y + kPortraitAboveFace.y, 0});
    const float side = kPortraitSide * camera->canvasUnitsPerWorldUnit();
    Picture picture{buildObjectDrawList(e, figure).items, Rect{centre, {side, side}}};
    e.destroy(figure);
    return picture;
}

bool show(Engine& e, const SceneObject& rig, SceneObject& target, const Lookbook::Look& face) {
    auto picture = draw(e, rig, face);
    if (!picture) return false;
    target.component<DrawingImage>().setDrawing(std::move(picture->items), picture->window);
    return true;
}

Lookbook::Look faceOfRecord(Engine& e) {
    Lookbook::Look face;
    for (auto& [field, value] : RivalFace::asLookFields(WardrobeCatalogue::of(e), GameManager::Instance()))
        face.fields[field] = value;
    return face;
}

Lookbook::Look faceOfLook(Engine& e, const Lookbook::Look& look) {
    Lookbook::Look face;
    if (look.tape)
        for (auto& [field, value] : RivalFace::asLookFields(WardrobeCatalogue::of(e), *look.tape))
            face.fields[field] = value;
    return face;
}

}  // namespace RivalPortrait
