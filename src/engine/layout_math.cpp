/*
 * Measures where objects lie, recomputing from the scene on each call. A UI object's world matrix
 * gives a canvas rect, which the screen maps to pixels; a world object goes through its collider
 * and the main camera. Canvas order comes from a tree walk followed by a sort.
 */
#include "engine/layout_math.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/widgets.h"

namespace engine {

Rect uiRect(const SceneObject& o) {
    Affine m = o.worldMatrix();
    Vec2 size = o.size();
    return {m.apply({0, 0}), {size.x * m.scaleX(), size.y * m.scaleY()}};
}

std::vector<SceneObject*> canvasesInDrawOrder(const Engine& engine) {
    std::vector<SceneObject*> out;
    // A std::function, because the lambda has to call itself; an inactive object ends the walk for
    // its whole subtree.
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        if (!o.activeSelf()) return;
        if (o.getComponent<Canvas>()) {
            out.push_back(&o);
            return;  // nested canvases draw with their parent
        }
        for (auto& c : o.children()) collect(*c);
    };
    for (auto* root : engine.rootsInOrder()) collect(*root);
    // Stability keeps tree order among equals: orders 0, 5, 0 come out as first, third, second.
    std::stable_sort(out.begin(), out.end(), [](SceneObject* a, SceneObject* b) {
        return a->getComponent<Canvas>()->sortingOrder < b->getComponent<Canvas>()->sortingOrder;
    });
    return out;
}

Camera* mainCamera(const Engine& engine) {
    for (auto* cam : engine.findAll<Camera>())
        if (cam->isActiveAndEnabled()) return cam;
    return nullptr;
}

std::optional<Vec2> screenCentre(const Engine& engine, const SceneObject& o) {
    if (o.isUi()) return engine.screen().canvasToScreen(uiRect(o).center);
    Camera* cam = mainCamera(engine);
    if (!cam) return std::nullopt;
    // Without a collider the object's own position stands in; with one, only x and y change and
    // the depth stays.
    Vec3 centre = o.position();
    if (auto* box = o.getComponent<BoxCollider>()) {
        Vec2 c = o.worldMatrix().apply(box->center);
        centre = {c.x, c.y, centre.z};
    }
    Vec3 s = cam->worldToScreen(centre);
    return Vec2{s.x, s.y};
}

std::optional<Rect> screenRect(const Engine& engine, const SceneObject& o) {
    const Screen& screen = engine.screen();
    Rect onScreen;
    if (o.isUi()) {
        const Rect r = uiRect(o);
        // The canvas spans 1080 by 1920 units, so a 540-unit width on a 720-pixel-wide screen
        // gives 540 / 1080 * 720 = 360 pixels.
        onScreen = {screen.canvasToScreen(r.center),
                    {std::fabs(r.size.x) / 1080.0f * screen.width, std::fabs(r.size.y) / 1920.0f * screen.height}};
    } else {
        Camera* cam = mainCamera(engine);
        auto* box = o.getComponent<BoxCollider>();
        if (!cam || !box) return std::nullopt;
        const Affine m = o.worldMatrix();
        const Vec2 c = m.apply(box->center);
        const Vec2 half{box->size.x * m.scaleX() / 2, box->size.y * m.scaleY() / 2};
        // Projecting two opposite corners gives both extent and centre; the absolute differences
        // keep the size non-negative whichever corner lands lower.
        const Vec3 low = cam->worldToScreen({c.x - half.x, c.y - half.y, 0});
        const Vec3 high = cam->worldToScreen({c.x + half.x, c.y + half.y, 0});
        onScreen = {{(low.x + high.x) / 2, (low.y + high.y) / 2},
                    {std::fabs(high.x - low.x), std::fabs(high.y - low.y)}};
    }
    return onScreen;
}

}  // namespace engine
