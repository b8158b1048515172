#pragma once
// Where things are on screen, shared by drawing and hit testing so that
// what is seen is exactly what can be tapped.
#include <optional>
#include <vector>

#include "engine/math.h"

namespace engine {

class Engine;
class SceneObject;
class Camera;

// The rect of a UI object in canvas units (rotation ignored).
Rect uiRect(const SceneObject& o);
// Active top-level canvases: by sorting order, then tree order.
std::vector<SceneObject*> canvasesInDrawOrder(const Engine& engine);
// The main camera: the first active camera in tree order.
Camera* mainCamera(const Engine& engine);
// The screen rect of NAME's centre for taps: UI rect centre, or a world
// object's collider/sprite centre through the camera. Empty when unplaceable.
std::optional<Vec2> screenCentre(const Engine& engine, const SceneObject& o);
// Where the object is on the screen, in pixels (it may reach past the
// edges): a UI object by its rect, a world object by its collider through
// the camera. Nothing when it has no extent to measure (a world object
// without a collider, or no camera).
std::optional<Rect> screenRect(const Engine& engine, const SceneObject& o);

}  // namespace engine
