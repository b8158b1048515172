/*
 * Gives components their way to engine services through the object they sit on, and turns C++
 * types into readable names for messages. Apart from isActiveAndEnabled(), the methods that reach
 * the engine need object_ to be set.
 */
#include "engine/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/binding.h"
#include "engine/engine.h"

namespace engine {

// The registered name comes first. Otherwise the demangled name loses its namespaces,
// "engine::Image" becoming "Image"; if demangling fails the raw name is used.
std::string componentTypeName(const std::type_info& type) {
    if (auto* t = ComponentRegistry::global().find(std::type_index(type))) return t->name;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Engine& Component::engine() const { return object_->engine(); }

double Component::forShow(double seconds) const { return engine().presentation().decorative(seconds); }
double Component::slideTime(double seconds) const { return engine().presentation().slide(seconds); }

// object_ is tested before use, so a component not yet on an object counts as inactive.
bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed() && object_ && object_->activeInHierarchy();
}

RoutineRef Component::startRoutine(Routine routine) {
    return engine().routines().start(std::move(routine), routineLife_.token(),
                                     typeName() + " on '" + object_->name() + "'");
}

void Component::stopAllRoutines() {
    // Routines hold this token; renewing it orphans them.
    routineLife_.end();
    // A fresh token lets routines started afterwards run.
    routineLife_.renew();
}

}  // namespace engine
