#pragma once
// A named node of the scene tree: active flag, transform, ordered children
// and components. A parent owns its children; the scene owns its roots.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class Component;
class Engine;
class Canvas;

class SceneObject {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Slash path from the root, for log lines and scripts.
    std::string path() const;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool destroyed() const { return !lifetime_.alive(); }

    // Transform. Positions are world units for world objects and canvas
    // units for UI objects; rotation is in degrees (z turns in the plane,
    // y and x flip about the vertical and horizontal axes).
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEuler() const { return localEuler_; }
    void setLocalEuler(Vec3 e) { localEuler_ = e; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 position() const;
    void setPosition(Vec3 world);
    Affine localMatrix() const;
    Affine worldMatrix() const;
    // UI rect size in canvas units (before scale); world objects ignore it.
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    // Child by index; a missing index throws MissingObject naming it.
    SceneObject& child(size_t index) const;
    SceneObject* childOrNull(size_t index) const;
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    SceneObject* findChild(std::string_view name) const;       // direct child, any state
    SceneObject* findDescendant(std::string_view name) const;  // depth first, any state
    size_t siblingIndex() const;
    // Moves this object under newParent (nullptr: to the scene roots),
    // optionally keeping its world position.
    void setParent(SceneObject* newParent, bool keepWorldPosition = false);
    SceneObject& addChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> detachChild(SceneObject& child);
    bool isUi() const;       // under a Canvas
    Canvas* canvas() const;  // the canvas it is drawn on, if any

    // Components.
    template <class T, class... Args> T& addComponent(Args&&... args);
    template <class T> T* getComponent() const;
    // The one component of a type; missing throws MissingObject.
    template <class T> T& component() const;
    template <class T> T* getComponentInChildren() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component& attach(std::unique_ptr<Component> component);

    Handle<SceneObject> handle() { return {this, lifetime_.token(), name_}; }
    std::weak_ptr<bool> token() const { return lifetime_.token(); }

    bool survivesLoads() const { return survivesLoads_; }
    void setSurvivesLoads(bool s) { survivesLoads_ = s; }

    // Engine internals.
    void markDestroyed();
    std::vector<std::unique_ptr<Component>>& mutableComponents() { return components_; }
    void setParentPointer(SceneObject* p) { parent_ = p; }
    std::unique_ptr<SceneObject> releaseChildAt(size_t index);

private:
    void onBecameActive();

    Engine* engine_;
    std::string name_;
    bool active_ = true;
    bool survivesLoads_ = false;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    Vec2 size_{100, 100};
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Lifetime lifetime_;
};

}  // namespace engine

#include "engine/component.h"

namespace engine {

template <class T, class... Args> T& SceneObject::addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
}

template <class T> T* SceneObject::getComponent() const {
    for (auto& c : components_) {
        if (c->destroyed()) continue;
        // A final type matches exactly: one pointer compare instead of a
        // cast (this runs for every object drawn or hit-tested). The game is
        // one executable, so each type has one type_info object.
        if constexpr (std::is_final_v<T>) {
            if (&typeid(*c) == &typeid(T)) return static_cast<T*>(c.get());
        } else if (auto* t = dynamic_cast<T*>(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T> T& SceneObject::component() const {
    if (T* t = getComponent<T>()) return *t;
    throw MissingObject("'" + path() + "' has no " + componentTypeName(typeid(T)));
}

template <class T> T* SceneObject::getComponentInChildren() const {
    if (T* t = getComponent<T>()) return t;
    for (auto& ch : children_)
        if (T* t = ch->getComponentInChildren<T>()) return t;
    return nullptr;
}

}  // namespace engine
