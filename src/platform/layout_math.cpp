/*
 * Works out where objects sit on the screen and in which order canvases are drawn. A UI object is
 * measured by its world matrix and mapped from canvas to screen, while a world object is projected
 * through the main camera. Without an enabled camera a world object has no screen position, though
 * a UI object still does.
 */
#include "platform/layout_math.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/widgets.h"

namespace engine {

Rect uiRect(const SceneObject& o) {
    Affine m = o.worldMatrix();
    Vec2 size = o.size();
    return {m.apply({0, 0}), {size.x * m.scaleX(), size.y * m.scaleY()}};
}

std::vector<SceneObject*> canvasesInDrawOrder(const Engine& engine) {
    std::vector<SceneObject*> out;
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        // An inactive object hides its whole subtree.
        if (!o.activeSelf()) return;
        if (o.getComponent<Canvas>()) {
            out.push_back(&o);
            return;  // nested canvases draw with their parent
        }
        for (auto& c : o.children()) collect(*c);
    };
    for (auto* root : engine.rootsInOrder()) collect(*root);
    // The sort is stable, so canvases of equal order keep tree order: orders 1, 0, 1 become 0, 1,
    // 1.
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
    Vec3 centre = o.position();
    if (auto* box = o.getComponent<BoxCollider>()) {
        // The collider's centre is local to the object.
        Vec2 c = o.worldMatrix().apply(box->center);
        centre = {c.x, c.y, centre.z};
    }
    Vec3 s = cam->worldToScreen(centre);
    return Vec2{s.x, s.y};
}

}  // namespace engine
