#pragma once
// A component of which the process keeps exactly one: the first instance to
// wake (or to be asked for) wins and survives scene loads; copies brought in
// by later scene loads remove themselves when they wake.
#include "engine/engine.h"

template <class T> class PersistentSingleton : public engine::Component {
public:
    // The one instance: the stored one, else one found in the loaded scenes,
    // else a new object carrying a new T.
    static T* Instance(engine::Engine& engine) {
        if (T* t = _instance.get()) return t;
        if (T* found = engine.findInstance<T>()) {
            _instance = found->template handleAs<T>();
            return found;
        }
        auto& holder = engine.createObject(engine::componentTypeName(typeid(T)));
        return &holder.addComponent<T>();
    }

    // Derived classes that wake call this first.
    void wake() override {
        if (!_instance) {
            _instance = this->template handleAs<T>();
            engine().markSurvivesLoads(object());
        } else if (_instance.get() != this) {
            engine().destroy(object());
        }
    }

protected:
    inline static engine::Handle<T> _instance;
};
