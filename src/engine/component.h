#pragma once
// Behaviour attached to a scene object. Lifecycle: wake (once, when the
// object is first active), start (before its first update), update every
// frame while active and enabled, destroy.
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {

class SceneObject;
class Engine;

std::string componentTypeName(const std::type_info& type);

class Component {
public:
    Component() = default;
    // Copies (for cloning an object) keep the settings, not the life.
    Component(const Component& o) : enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void wake() {}
    virtual void start() {}
    // This base update does nothing and notes that it ran: the engine then
    // stops calling update on a component whose type has none of its own
    // (so an update of a type's own never calls it).
    virtual void update(float /*dt*/) { updatesNothing = true; }
    virtual void onDestroy() {}
    // Pointer events over this object's collider (world) or rect (UI).
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}

    SceneObject& object() const { return *object_; }
    Engine& engine() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool destroyed() const { return !lifetime_.alive(); }
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    std::string typeName() const { return componentTypeName(typeid(*this)); }

    // Durations as this player sees them (engine/presentation.h): waits and
    // fades there only for show, and slides, which reduced motion cuts.
    double forShow(double seconds) const;
    double slideTime(double seconds) const;

    // Starts a timed routine owned by this component: its first step runs
    // at once, inside this call; it stops when the component is destroyed.
    RoutineRef startRoutine(Routine routine);
    void stopAllRoutines();

    template <class T> Handle<T> handleAs() { return {static_cast<T*>(this), lifetime_.token(), typeName()}; }
    std::weak_ptr<bool> token() const { return lifetime_.token(); }

    // Engine internals.
    void bind(SceneObject& owner) { object_ = &owner; }
    void markDestroyed() {
        lifetime_.end();
        routineLife_.end();
    }
    bool woken = false;
    bool started = false;
    bool updateFailureLogged = false;
    bool updatesNothing = false;
    uint64_t creationOrder = 0;  // from 1, once the engine lists it

private:
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    Lifetime lifetime_;
    Lifetime routineLife_;  // what its routines hold on to
};

}  // namespace engine
