/*
 * Binds the sprite, sorting order and two flips as plain fields, while the colour goes through
 * setColor; the component is then registered.
 */
#include "engine/mesh_renderer.h"

#include "engine/binding.h"

namespace engine {

void MeshRenderer::describe(Binder<MeshRenderer>& b) {
    b.field("sprite", &MeshRenderer::sprite)
        .setter("color", &MeshRenderer::setColor)
        .field("sortingOrder", &MeshRenderer::sortingOrder)
        .field("flipX", &MeshRenderer::flipX)
        .field("flipY", &MeshRenderer::flipY);
}
REGISTER_COMPONENT(MeshRenderer)

}  // namespace engine
