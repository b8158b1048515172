/*
 * Implements a tree node that its parent owns through a unique_ptr, while the child keeps only a
 * raw pointer back. Path, world matrix, world position and effective activity are worked out by
 * walking that pointer on each call, so no cached value needs refreshing after a move. Reparenting
 * takes ownership from the old parent or the engine's roots before handing it on, and the back
 * pointer changes along with the owner.
 */
#include "engine/scene_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/graphics.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

bool SceneObject::activeInHierarchy() const {
    // One inactive ancestor makes the whole branch below it inactive; the destroyed mark is
    // checked on this object alone.
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return !destroyed();
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // Switching on under an inactive ancestor is not announced, and neither is switching off.
    if (active && activeInHierarchy()) engine_->objectActivated(*this);
}

Affine SceneObject::localMatrix() const {
    // A turn about y (or x) is drawn as the projected width (or height).
    constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
    // A y turn of 60 degrees halves the width, 90 brings it to about zero and 180 gives -1, a
    // mirror image.
    float sx = localScale_.x * std::cos(localEuler_.y * kDeg);
    float sy = localScale_.y * std::cos(localEuler_.x * kDeg);
    return Affine::trs({localPosition_.x, localPosition_.y}, localEuler_.z, {sx, sy});
}

Affine SceneObject::worldMatrix() const { return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix(); }

Vec3 SceneObject::position() const {
    if (!parent_) return localPosition_;
    Vec2 p = parent_->worldMatrix().apply({localPosition_.x, localPosition_.y});
    // Depth simply adds up along the parents; their scale and rotation do not affect it.
    return {p.x, p.y, parent_->position().z + localPosition_.z};
}

void SceneObject::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    Vec2 p = parent_->worldMatrix().inverse().apply({world.x, world.y});
    localPosition_ = {p.x, p.y, world.z - parent_->position().z};
}

SceneObject& SceneObject::child(size_t index) const {
    if (index >= children_.size()) throw MissingObject("child " + std::to_string(index) + " of '" + path() + "'");
    return *children_[index];
}

SceneObject* SceneObject::childOrNull(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

SceneObject* SceneObject::findDescendant(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        // A match below an earlier child wins over a later direct child.
        if (auto* d = c->findDescendant(name)) return d;
    }
    return nullptr;
}

size_t SceneObject::siblingIndex() const {
    // A root reports 0 whatever its place among the roots.
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return i;
    return 0;
}

SceneObject& SceneObject::addChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

std::unique_ptr<SceneObject> SceneObject::detachChild(SceneObject& child) {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return releaseChildAt(i);
    return nullptr;
}

std::unique_ptr<SceneObject> SceneObject::releaseChildAt(size_t index) {
    auto out = std::move(children_[index]);
    children_.erase(children_.begin() + static_cast<long>(index));
    out->parent_ = nullptr;
    return out;
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    // Read before detaching, which clears parent_ and would turn this into the local position.
    Vec3 world = position();
    std::unique_ptr<SceneObject> self = parent_ ? parent_->detachChild(*this) : engine_->takeRoot(*this);
    if (!self) return;
    if (newParent) {
        newParent->addChild(std::move(self));
    } else {
        engine_->mutableRoots().push_back(std::move(self));
    }
    // Only the position is kept; local rotation and scale now act under the new parent.
    if (keepWorldPosition) setPosition(world);
    if (activeInHierarchy()) engine_->objectActivated(*this);
}

Canvas* SceneObject::canvas() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (auto* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

bool SceneObject::isUi() const { return canvas() != nullptr; }

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    // Bound and stored first, so the engine is handed a component that already has its object and
    // owner.
    component->bind(*this);
    components_.push_back(std::move(component));
    Component& c = *components_.back();
    engine_->componentAttached(c);
    return c;
}

void SceneObject::markDestroyed() { lifetime_.end(); }

}  // namespace engine
