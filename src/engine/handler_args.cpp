/*
 * Resolves a handler's object argument; a miss gives an empty handle labelled with the path.
 */
#include "engine/handler_args.h"

#include "engine/engine.h"

namespace engine {

Handle<SceneObject> handlerArgObject(Component& c, const std::string& path) {
    if (SceneObject* o = c.engine().findAny(path)) return o->handle();
    return Handle<SceneObject>(nullptr, {}, path);
}

}  // namespace engine
