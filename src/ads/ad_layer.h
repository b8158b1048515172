#pragma once
// The ad layer's three singletons, created together on first use: the
// facade, the app-open manager and the medium rectangle.
namespace engine {
class Engine;
}

namespace VelmoraStudio {
void ensureAdLayer(engine::Engine& engine);
}
