#include <algorithm>
#include <functional>

#include "engine/drawing_image.h"
#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/layout_math.h"
#include "engine/log.h"
#include "engine/mesh_renderer.h"
#include "engine/particles.h"
#include "engine/renderer.h"
#include "engine/widgets.h"

namespace engine {

namespace {

const Text* drawnText(const SceneObject& o) {
    const auto* t = o.getComponent<Text>();
    return t && t->enabled() && !t->text.empty() && t->color().a > 0 ? t : nullptr;
}

// A label's item but for where it goes; `unit` is canvas units per the
// label's own units (1 on a canvas, the camera's scale in the world).
DrawItem textItem(const Text& t, const Affine& m, float textScale, float unit = 1) {
    DrawItem d;
    d.kind = DrawItem::Kind::Text;
    d.rotation = m.rotationDegrees();
    d.color = t.color();
    d.text = t.text;
    d.ownFontSize = t.fontSize * m.scaleY() * unit;
    d.fontSize = d.ownFontSize * textScale;
    d.bold = t.bold;
    d.wrap = t.wrap;
    d.minScale = t.minScale;
    d.align = t.align;
    d.outline = t.outline;
    d.outlineWidth = t.outlineWidth;
    d.shadow = t.shadow;
    return d;
}

// Matrices are carried down the tree, so each object's is one multiply.
// textScale: the player's text size, applied to every label.
void addUi(SceneObject& o, const Affine& parent, std::optional<Rect> clip, float textScale, DrawList& out) {
    if (!o.activeSelf()) return;
    Affine m = parent * o.localMatrix();
    Rect r{m.apply({0, 0}), {o.size().x * m.scaleX(), o.size().y * m.scaleY()}};
    // A negative projected scale (a card turned past 90 degrees) shows mirrored.
    bool mirrorX = m.a * m.d - m.b * m.c < 0;
    // An image without a sprite is a plain colour rect (dimmers, flashes).
    if (auto* img = o.getComponent<Image>(); img && img->enabled() && img->color().a > 0) {
        DrawItem d;
        d.kind = img->sprite ? DrawItem::Kind::Sprite : DrawItem::Kind::Rect;
        d.sprite = img->sprite;
        d.center = r.center;
        d.size = r.size;
        if (img->sprite && img->preserveAspect && img->sprite->height > 0) {
            float aspect = float(img->sprite->width) / img->sprite->height;
            if (d.size.x / d.size.y > aspect) d.size.x = d.size.y * aspect;
            else d.size.y = d.size.x / aspect;
        }
        d.rotation = m.rotationDegrees();
        d.flipX = mirrorX;
        d.color = img->color();
        d.fillMethod = img->fillMethod;
        d.fillAmount = img->fillAmount();
        d.fillFromEnd = img->fillFromEnd;
        d.clip = clip;
        out.items.push_back(d);
    }
    if (const Text* t = drawnText(o)) {
        DrawItem& d = out.items.emplace_back(textItem(*t, m, textScale));
        d.center = r.center;
        d.size = r.size;
        d.clip = clip;
    }
    if (auto* drawing = o.getComponent<DrawingImage>(); drawing && drawing->enabled()) drawing->appendTo(out, r, clip);
    if (auto* p = o.getComponent<ParticleSystem>(); p && p->enabled()) p->appendDrawItems(out, nullptr, clip);
    std::optional<Rect> childClip = clip;
    // A switched-off view (mid-glide) still clips: only its dragging stops.
    if (o.getComponent<ScrollView>()) childClip = clip ? r.intersect(*clip) : r;
    for (auto& c : o.children()) addUi(*c, m, childClip, textScale, out);
}

Affine parentMatrix(const SceneObject& o) { return o.parent() ? o.parent()->worldMatrix() : Affine{}; }

// The world's items as they are found, in tree order, with the keys they
// are sorted by. Items stay where they were added and only the small keys
// move in the sort. Kept between frames (one per thread), so a warm frame
// reallocates nothing here.
struct WorldItems {
    struct Key {
        int order;
        size_t treeIndex;
        size_t slot;  // in items
    };
    DrawList items;
    std::vector<Key> keys;

    // Keys the items added since `first` with the order and tree index given.
    void keyFrom(size_t first, int order, size_t treeIndex) {
        for (size_t i = first; i < items.items.size(); ++i) keys.push_back({order, treeIndex, i});
    }
    void clear() {
        items.items.clear();
        keys.clear();
    }
    // Moves the items into out by sorting order, then tree order.
    void moveSortedInto(DrawList& out) {
        std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
            return a.order != b.order ? a.order < b.order : a.treeIndex < b.treeIndex;
        });
        out.items.reserve(out.items.size() + keys.size());
        for (const Key& k : keys) out.items.push_back(std::move(items.items[k.slot]));
    }
};

// A sprite quad of a sprite renderer or a mesh renderer.
// A world object's rect (its size in world units) in canvas units.
Rect worldRectOf(const SceneObject& o, const Affine& m, const Camera& cam) {
    const float k = cam.canvasUnitsPerWorldUnit();
    const Vec2 p = m.apply({0, 0});
    return {cam.worldToCanvas({p.x, p.y, 0}), {o.size().x * m.scaleX() * k, o.size().y * m.scaleY() * k}};
}

// A world object's caption, sorted with the world's sprites by its own order.
void addWorldText(const SceneObject& o, const Affine& m, const Camera& cam, float textScale, size_t index,
                  WorldItems& out) {
    const Text* t = drawnText(o);
    if (!t) return;
    DrawItem& d = out.items.items.emplace_back(textItem(*t, m, textScale, cam.canvasUnitsPerWorldUnit()));
    const Rect r = worldRectOf(o, m, cam);
    d.center = r.center;
    d.size = r.size;
    out.keyFrom(out.items.items.size() - 1, t->sortingOrder, index);
}

template <class R> void addQuad(const R* r, const Affine& m, const Camera& cam, size_t index, WorldItems& out) {
    if (!r || !r->enabled() || !r->sprite || r->color().a <= 0) return;
    float k = cam.canvasUnitsPerWorldUnit();
    DrawItem& d = out.items.items.emplace_back();
    d.sprite = r->sprite;
    Vec2 p = m.apply({0, 0});
    d.center = cam.worldToCanvas({p.x, p.y, 0});
    d.size = {r->sprite->worldWidth() * m.scaleX() * k, r->sprite->worldHeight() * m.scaleY() * k};
    d.rotation = m.rotationDegrees();
    bool mirror = m.a * m.d - m.b * m.c < 0;
    d.flipX = r->flipX != mirror;
    d.flipY = r->flipY;
    d.color = r->color();
    out.keyFrom(out.items.items.size() - 1, r->sortingOrder, index);
}

void addWorld(SceneObject& o, const Affine& parent, const Camera& cam, float textScale, WorldItems& out,
              size_t& index) {
    if (!o.activeSelf() || o.getComponent<Canvas>()) return;
    Affine m = parent * o.localMatrix();
    addQuad(o.getComponent<SpriteRenderer>(), m, cam, index, out);
    addQuad(o.getComponent<MeshRenderer>(), m, cam, index, out);
    if (auto* drawing = o.getComponent<DrawingImage>(); drawing && drawing->enabled()) {
        const size_t first = out.items.items.size();
        drawing->appendTo(out.items, worldRectOf(o, m, cam), std::nullopt);
        out.keyFrom(first, drawing->sortingOrder, index);
    }
    addWorldText(o, m, cam, textScale, index, out);
    if (auto* p = o.getComponent<ParticleSystem>(); p && p->enabled()) {
        size_t first = out.items.items.size();
        p->appendDrawItems(out.items, &cam, std::nullopt);
        out.keyFrom(first, p->sortingOrder, index);
    }
    ++index;
    for (auto& c : o.children()) addWorld(*c, m, cam, textScale, out, index);
}

}  // namespace

DrawList buildDrawList(Engine& engine) {
    DrawList list;
    list.items.reserve(2048);
    Camera* cam = mainCamera(engine);
    if (cam) list.clear = cam->background;
    auto canvases = canvasesInDrawOrder(engine);
    auto behind = std::partition_point(canvases.begin(), canvases.end(),
                                       [](SceneObject* c) { return c->getComponent<Canvas>()->sortingOrder < 0; });
    const Affine identity;
    const float textScale = engine.presentation().textScale();
    for (auto it = canvases.begin(); it != behind; ++it) addUi(**it, parentMatrix(**it), std::nullopt, textScale, list);
    if (cam) {
        thread_local WorldItems world;
        world.clear();  // also of what a build cut short by an exception left
        size_t index = 0;
        for (auto* r : engine.rootsInOrder()) addWorld(*r, identity, *cam, textScale, world, index);
        world.moveSortedInto(list);
    }
    for (auto it = behind; it != canvases.end(); ++it) addUi(**it, parentMatrix(**it), std::nullopt, textScale, list);
    return list;
}

DrawList buildObjectDrawList(Engine& engine, SceneObject& root) {
    DrawList list;
    Camera* cam = mainCamera(engine);
    if (!cam) return list;
    WorldItems world;
    size_t index = 0;
    addWorld(root, parentMatrix(root), *cam, engine.presentation().textScale(), world, index);
    world.moveSortedInto(list);
    return list;
}

bool NullRenderer::screenshot(const std::filesystem::path& file) {
    Log::write("screenshot: the null renderer draws nothing; " + file.generic_string() + " not written");
    return false;
}

}  // namespace engine
