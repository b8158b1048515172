#include "contest/winner_layers.h"

#include <initializer_list>
#include <vector>

#include "platform/graphics.h"
#include "platform/scene_object.h"

using engine::SceneObject;

namespace judging {

namespace {

// A layer that is not there or draws nothing (an empty container, the
// particle holder) has no order to set.
void setOrder(SceneObject* o, int order) {
    if (!o) return;
    if (auto* renderer = o->getComponent<engine::SpriteRenderer>()) renderer->sortingOrder = order;
}

void setChildren(SceneObject& rig, std::initializer_list<size_t> children, int order) {
    for (size_t i : children) setOrder(rig.childOrNull(i), order);
}

void setEveryChildOf(SceneObject* holder, int order) {
    if (!holder) return;
    for (auto& child : holder->children()) setOrder(child.get(), order);
}

void setInOrder(SceneObject* holder, const std::vector<int>& orders) {
    if (!holder) return;
    for (size_t i = 0; i < orders.size(); ++i) setOrder(holder->childOrNull(i), orders[i]);
}

}  // namespace

void raisePlayer(SceneObject& rig) {
    setOrder(&rig, 16);
    setChildren(rig, {10, 12}, 16);
    setChildren(rig, {0, 2, 8}, 15);
    setChildren(rig, {1}, 23);
    setChildren(rig, {3}, 20);
    setChildren(rig, {4, 11}, 25);
    setEveryChildOf(rig.childOrNull(7), 23);
    setEveryChildOf(rig.childOrNull(5), 20);
    setEveryChildOf(rig.childOrNull(6), 25);
    SceneObject* face = rig.childOrNull(9);
    if (!face) return;
    const int containers[] = {28, 30, 24, 31, 29};
    for (size_t i = 0; i < std::size(containers); ++i) setEveryChildOf(face->childOrNull(13 + i), containers[i]);
    setInOrder(face, {28, 20, 20, 26, 21, 19, 22, 25, 20, 31, 29, 30, 24});
}

void raiseOpponent(SceneObject& rig) {
    setOrder(&rig, 16);
    setChildren(rig, {7, 9}, 16);
    setChildren(rig, {0, 2, 5}, 15);
    setChildren(rig, {1}, 23);
    setChildren(rig, {3}, 20);
    setChildren(rig, {4, 8}, 25);
    setInOrder(rig.childOrNull(6), {28, 20, 20, 26, 21, 19, 22, 25, 20, 31, 29, 29, 27});
}

}  // namespace judging
