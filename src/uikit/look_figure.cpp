/*
 * Dresses a copy of a rig by filling a temporary state record from the look and letting the copy's
 * layers rebuild themselves from it. `drawLook` builds on `dressedCopy`: it collects the draw
 * items and destroys the copy, while direct callers of `dressedCopy` own that last step.
 */
#include "uikit/look_figure.h"

#include "uikit/look_layer.h"
#include "engine/engine.h"
#include "engine/scene_object.h"
#include "state/game_manager.h"
#include "state/wardrobe_catalogue.h"

namespace LookFigure {

namespace {

void rebuildLayers(engine::SceneObject& o, const GameManager& record, const WardrobeCatalogue& catalogue) {
    // Handles an object's own layers before its children. The result of `rebuild` is ignored, so a
    // layer with nothing to show does not stop the rest.
    for (const auto& component : o.components())
        if (auto* layer = dynamic_cast<LookLayer*>(component.get())) layer->rebuild(record, catalogue);
    for (const auto& child : o.children()) rebuildLayers(*child, record, catalogue);
}

}  // namespace

engine::SceneObject& dressedCopy(engine::Engine& engine, const engine::SceneObject& rig, const Lookbook::Look& look) {
    engine::SceneObject& copy = engine.instantiate(rig);
    copy.setActive(true);
    // A local record keeps the player's own state untouched. It ends with this function, so layers
    // may read it only during `rebuild`.
    GameManager record;
    Lookbook::dress(look, record);
    rebuildLayers(copy, record, WardrobeCatalogue::of(engine));
    return copy;
}

std::vector<engine::DrawItem> drawLook(engine::Engine& engine, const engine::SceneObject& rig,
                                       const Lookbook::Look& look) {
    engine::SceneObject& copy = dressedCopy(engine, rig, look);
    // The items must be collected before the copy is destroyed, since they are built from its
    // objects.
    std::vector<engine::DrawItem> items = engine::buildObjectDrawList(engine, copy).items;
    engine.destroy(copy);
    return items;
}

}  // namespace LookFigure
