#pragma once
// A textured mesh drawn in the world. Every mesh here is a sprite quad, so
// it draws like a sprite renderer; the game mostly switches it on and off.
#include "engine/graphics.h"

namespace engine {

class MeshRenderer final : public Graphic {
public:
    const Sprite* sprite = nullptr;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    static void describe(Binder<MeshRenderer>& b);
};

}  // namespace engine
