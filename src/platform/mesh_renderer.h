#pragma once
// A textured mesh drawn in the world. Here every mesh is a sprite quad, so
// it draws like a sprite renderer; the game only ever switches it on and off.
#include "platform/graphics.h"

namespace engine {

class MeshRenderer : public SpriteRenderer {
public:
    static void describe(Binder<MeshRenderer>& b);
};

} // namespace engine
