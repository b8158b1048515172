/*
 * Describes a component class to the rest of the engine through type-erased functions: how to
 * create it, copy it, fill its fields from JSON and call its handlers. registerComponent runs the
 * class's describe() with a Binder, which appends to a ComponentType, and then hands the finished
 * description to the global registry; REGISTER_COMPONENT does this during static initialisation.
 * The stored functions cast Component& to the class unchecked, so they may be given only a
 * component of the type they were described for. References to other objects are not resolved
 * while a field is read but left to callbacks on the LoadContext.
 */
#pragma once
// The binding list of a component type: its fields and handlers, declared
// once by name, which the scene loader uses to fill fields from a scene file
// and to wire button handlers.
//
//     void SplashManager::describe(Binder<SplashManager>& b) {
//         b.field("loading", &SplashManager::loading);
//         b.handler("Accept", &SplashManager::Accept);
//     }
//     REGISTER_COMPONENT(SplashManager)
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/field_codecs.h"
#include "engine/handler_args.h"
#include "engine/scene_object.h"

namespace engine {

class Component;

// Integers print exactly. Other numbers print through %g, which drops trailing zeros and keeps six
// significant digits: 0.35f gives "0.35" where std::to_string would give "0.350000".
template <class T> std::string numberText(T value) {
    if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    }
}

// A handler's argument as written in the scene file ("arg"), if any.
using HandlerArg = nlohmann::json;

struct ComponentType {
    std::string name;
    // type_index has no default constructor, so void fills the place until registerComponent sets
    // the real type.
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;  // empty: not copyable
    struct Field {
        std::string name;
        std::function<void(Component&, const nlohmann::json&, LoadContext&, const std::string& place)> read;
        // For a reference field a scene file leaves out: binds it to the
        // object of the field's own name, when there is one (and, for a
        // component reference, when that object has the component).
        std::function<void(Component&, LoadContext&)> bindByName = {};
    };
    struct Handler {
        std::string name;
        bool takesArg = false;
        std::function<void(Component&, const HandlerArg&)> call;
        // Checks the scene file's argument at load time: empty when it fits.
        std::function<std::string(const HandlerArg&)> checkArg = {};
    };
    std::vector<Field> fields;
    std::vector<Handler> handlers;
    const Field* field(const std::string& n) const;
    const Handler* handler(const std::string& n) const;
};

// Target exists only in the Handle specialisation, so code that uses it must stay inside an "if
// constexpr" on value.
template <class T> struct IsHandle : std::false_type {};
template <class X> struct IsHandle<Handle<X>> : std::true_type { using Target = X; };

// Holds a reference to the description it fills, so it must not outlive that ComponentType. The
// methods return the binder itself, which lets describe() chain its calls.
template <class C> class Binder {
public:
    explicit Binder(ComponentType& t) : type_(t) {}

    // The member pointer is captured by the stored function, so one description serves every
    // instance of C. The codec is chosen at compile time from the member's type.
    template <class T> Binder& field(std::string name, T C::*member) {
        ComponentType::Field f{
            name, [member](Component& c, const nlohmann::json& j, LoadContext& ctx, const std::string& place) {
                FieldCodec<T>::read(j, static_cast<C&>(c).*member, ctx, place);
            }};
        if constexpr (IsHandle<T>::value) {
            f.bindByName = [member, name](Component& c, LoadContext& ctx) {
                // This address inside the component is kept until the deferred lookup runs, so the
                // component must not be moved or destroyed before then.
                T* target = &(static_cast<C&>(c).*member);
                ctx.deferOptionalObject(name, [target](SceneObject& o) {
                    using Target = typename IsHandle<T>::Target;
                    // A handle to the object itself is taken directly. For a component reference
                    // the object is searched for that component, and the field keeps its earlier
                    // value when there is none.
                    if constexpr (std::is_same_v<Target, SceneObject>) *target = o.handle();
                    else if (Target* found = o.getComponent<Target>()) *target = found->template handleAs<Target>();
                });
            };
        }
        type_.fields.push_back(std::move(f));
        return *this;
    }
    // A number held to [lowest, highest] at load.
    template <class T>
    requires std::is_arithmetic_v<T> Binder& field(std::string name, T C::*member, T lowest, T highest) {
        // T is deduced from the member and from both limits, so they must agree: a float member
        // needs limits such as 0.0f and 1.0f, not 0 and 1.
        type_.fields.push_back({std::move(name), [member, lowest, highest](Component& c, const nlohmann::json& j,
                                                                           LoadContext& ctx, const std::string& place) {
                                    T value{};
                                    // Read into a local first, so the limits are checked before
                                    // the member is written. Both limits are themselves allowed.
                                    FieldCodec<T>::read(j, value, ctx, place);
                                    if (value < lowest || value > highest)
                                        ctx.fail(place, "out of range (" + numberText(lowest) + " to " +
                                                            numberText(highest) + ")");
                                    static_cast<C&>(c).*member = value;
                                }});
        return *this;
    }
    // A setting applied through a setter (for values with invariants).
    template <class T, class Base>
    requires std::is_base_of_v<Base, C> Binder& setter(std::string name, void (Base::*set)(T)) {
        using V = std::remove_cvref_t<T>;
        // Base is deduced apart from C because a pointer to an inherited method has the base
        // class's type. The double cast goes down to C and then up to that base.
        type_.fields.push_back(
            {std::move(name), [set](Component& c, const nlohmann::json& j, LoadContext& ctx, const std::string& place) {
                 V value{};
                 FieldCodec<V>::read(j, value, ctx, place);
                 (static_cast<Base&>(static_cast<C&>(c)).*set)(value);
             }});
        return *this;
    }
    Binder& handler(std::string name, void (C::*fn)()) {
        type_.handlers.push_back(
            {std::move(name), false, [fn](Component& c, const HandlerArg&) { (static_cast<C&>(c).*fn)(); }});
        return *this;
    }
    // No checkArg is stored here, so a missing or non-integer argument is not reported through the
    // handler: it arrives as 0.
    Binder& handler(std::string name, void (C::*fn)(int)) {
        type_.handlers.push_back({std::move(name), true, [fn](Component& c, const HandlerArg& a) {
                                      (static_cast<C&>(c).*fn)(a.is_number_integer() ? a.get<int>() : 0);
                                  }});
        return *this;
    }
    // As with the int form, an argument of the wrong type is not reported here but arrives as an
    // empty string.
    Binder& handler(std::string name, void (C::*fn)(const std::string&)) {
        type_.handlers.push_back({std::move(name), true, [fn](Component& c, const HandlerArg& a) {
                                      (static_cast<C&>(c).*fn)(a.is_string() ? a.get<std::string>() : std::string());
                                  }});
        return *this;
    }

    // Any other parameter list, from a list argument (handler_args.h).
    // Overloads under one name are told apart by their arguments.
    template <class... A> Binder& handler(std::string name, void (C::*fn)(A...)) {
        using Args = HandlerArgs<std::remove_cvref_t<A>...>;
        ComponentType::Handler h{name, true,
                                 [fn](Component& c, const HandlerArg& a) { Args::call(static_cast<C&>(c), fn, a); },
                                 &Args::check};
        // Only handlers with a checkArg can merge, since the choice between overloads is made by
        // asking which one accepts the argument. A plain, int or string handler of the same name
        // keeps its own entry.
        for (auto& existing : type_.handlers) {
            if (existing.name != name || !existing.checkArg) continue;
            // Copied by value, because the two functions of the existing entry are replaced below;
            // a reference would make them call themselves. With a third overload this copy is
            // already the merged pair, so the choices form a chain.
            ComponentType::Handler first = existing;
            existing.checkArg = [first, h](const HandlerArg& a) {
                if (first.checkArg(a).empty()) return std::string();
                // The argument fits when either overload takes it. When neither does, both reasons
                // are joined with "; or ".
                auto why = h.checkArg(a);
                return why.empty() ? why : first.checkArg(a) + "; or " + why;
            };
            // The overload declared first wins when both accept the argument. The later one is
            // called in every other case, so arguments are expected to have passed checkArg at
            // load.
            existing.call = [first, h](Component& c, const HandlerArg& a) {
                (first.checkArg(a).empty() ? first.call : h.call)(c, a);
            };
            return *this;
        }
        type_.handlers.push_back(std::move(h));
        return *this;
    }

private:
    ComponentType& type_;
};

// Descriptions are kept under their registered name, and a second map leads from the C++ type to
// that name, which may differ from the class name when REGISTER_COMPONENT_NAMED is used.
class ComponentRegistry {
public:
    static ComponentRegistry& global();
    void add(ComponentType type);
    const ComponentType* find(const std::string& name) const;
    const ComponentType* find(std::type_index type) const;

private:
    std::map<std::string, ComponentType> byName_;
    std::map<std::type_index, std::string> nameByType_;
};

// The return value carries no information; it gives the macro something to initialise a constant
// with, which is what makes this run at start-up.
template <class C> bool registerComponent(const char* name) {
    ComponentType t;
    t.name = name;
    t.type = typeid(C);
    t.create = [] { return std::unique_ptr<Component>(std::make_unique<C>()); };
    // Without a copy constructor clone stays empty. A class with one decides itself what a copy
    // shares, as CollectItems does by leaving out its pool.
    if constexpr (std::is_copy_constructible_v<C>)
        t.clone = [](const Component& c) {
            return std::unique_ptr<Component>(std::make_unique<C>(static_cast<const C&>(c)));
        };
    // The binder writes into t, so describe() must finish before t is moved into the registry.
    Binder<C> b(t);
    C::describe(b);
    ComponentRegistry::global().add(std::move(t));
    return true;
}

// Two levels are needed because ## does not expand its operands: the outer macro lets __COUNTER__
// become a number first, giving a name such as kRegistered_0.
#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers a component type under its class name (the name scene files use).
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_NAMED(Type, #Type)
// The counter keeps the names apart when one source file registers several components, and the
// unnamed namespace keeps them apart between source files.
#define REGISTER_COMPONENT_NAMED(Type, Name)                                                                        \
    namespace {                                                                                                     \
    [[maybe_unused]] const bool ENGINE_CONCAT(kRegistered_, __COUNTER__) = ::engine::registerComponent<Type>(Name); \
    }

// Null clears the handle at once. A string is a path whose lookup is deferred, so the reference
// does not depend on the target having been read already.
template <class C>
void FieldCodec<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>>::read(const nlohmann::json& j,
                                                                                    Handle<C>& out, LoadContext& ctx,
                                                                                    const std::string& place) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) ctx.fail(place, "expected an object path, found " + jsonTypeName(j));
    // The callback keeps this address and a reference to ctx, so both the component and the load
    // context must still be there when it runs.
    auto* target = &out;
    ctx.deferObject(j.get<std::string>(), place, [target, &ctx, place](SceneObject& o) {
        C* c = o.getComponent<C>();
        if (!c) ctx.fail(place, "'" + o.path() + "' has no " + componentTypeName(typeid(C)));
        *target = c->template handleAs<C>();
    });
}

}  // namespace engine
