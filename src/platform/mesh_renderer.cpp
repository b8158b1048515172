/*
 * Registers MeshRenderer as a component and binds two members directly, while color and enabled go
 * through their setters.
 */
#include "platform/mesh_renderer.h"

#include "platform/binding.h"

namespace engine {

void MeshRenderer::describe(Binder<MeshRenderer>& b) {
    b.field<const Sprite*>("sprite", &MeshRenderer::sprite)
        .setter("color", &MeshRenderer::setColor)
        .field<int>("sortingOrder", &MeshRenderer::sortingOrder)
        .setter("enabled", &MeshRenderer::setEnabled);
}
REGISTER_COMPONENT(MeshRenderer)

} // namespace engine
