#pragma once
// Handlers that take several arguments (or one that is not a whole number
// or a string), written in a scene file as a list in the order of the
// parameters:
//     { "component": "Helper", "handler": "PlaySound", "arg": ["BtnSound", 0.2] }
// A single argument may be written bare. The list is checked against the
// parameter types when the scene loads, so a call never sees a wrong one.
#include <climits>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/handle.h"

namespace engine {

class Component;
class SceneObject;

// The object named by path, in any state; an empty handle naming it when missing.
Handle<SceneObject> handlerArgObject(Component& c, const std::string& path);

template <class T, class Enable = void> struct HandlerArgCodec;

template <> struct HandlerArgCodec<int> {
    static constexpr const char* kind = "a whole number";
    static bool accepts(const nlohmann::json& j) {
        return j.is_number_integer() && j.get<long long>() >= INT_MIN && j.get<long long>() <= INT_MAX;
    }
    static int read(const nlohmann::json& j, Component&) { return j.get<int>(); }
};

template <class F> struct HandlerArgCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static constexpr const char* kind = "a number";
    static bool accepts(const nlohmann::json& j) { return j.is_number(); }
    static F read(const nlohmann::json& j, Component&) { return j.get<F>(); }
};

template <> struct HandlerArgCodec<bool> {
    static constexpr const char* kind = "true or false";
    static bool accepts(const nlohmann::json& j) { return j.is_boolean(); }
    static bool read(const nlohmann::json& j, Component&) { return j.get<bool>(); }
};

template <> struct HandlerArgCodec<std::string> {
    static constexpr const char* kind = "a string";
    static bool accepts(const nlohmann::json& j) { return j.is_string(); }
    static std::string read(const nlohmann::json& j, Component&) { return j.get<std::string>(); }
};

// An object by name or slash path, in any state (the handler may be the one
// that activates it), looked up when the handler runs. A missing one gives
// an empty handle, so using it ends the handler with one log line.
template <> struct HandlerArgCodec<Handle<SceneObject>> {
    static constexpr const char* kind = "an object name";
    static bool accepts(const nlohmann::json& j) { return j.is_string(); }
    static Handle<SceneObject> read(const nlohmann::json& j, Component& c) {
        return handlerArgObject(c, j.get<std::string>());
    }
};

// Enumerations by the names their enumEntries(E*) overload gives.
template <class E> struct HandlerArgCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr const char* kind = "a value name";
    static bool accepts(const nlohmann::json& j) {
        if (!j.is_string()) return false;
        for (auto& [n, v] : enumEntries(static_cast<E*>(nullptr)))
            if (n == j.get<std::string>()) return true;
        return false;
    }
    static E read(const nlohmann::json& j, Component&) {
        for (auto& [n, v] : enumEntries(static_cast<E*>(nullptr)))
            if (n == j.get<std::string>()) return v;
        return E{};
    }
};

template <class... A> struct HandlerArgs {
    // The argument as a list of exactly one entry per parameter.
    static nlohmann::json asList(const nlohmann::json& arg) {
        if (sizeof...(A) == 1 && !arg.is_array()) return nlohmann::json::array({arg});
        return arg;
    }

    // Empty when the argument fits the parameters, else what was expected.
    static std::string check(const nlohmann::json& arg) {
        nlohmann::json list = asList(arg);
        bool fits = list.is_array() && list.size() == sizeof...(A) && fitsAll(list, std::index_sequence_for<A...>{});
        if (fits) return "";
        std::string expected;
        ((expected += (expected.empty() ? "" : ", ") + std::string(HandlerArgCodec<A>::kind)), ...);
        return "expected the arguments [" + expected + "], found " + arg.dump();
    }

    template <class C, class Fn> static void call(C& c, Fn fn, const nlohmann::json& arg) {
        nlohmann::json list = asList(arg);
        callWith(c, fn, list, std::index_sequence_for<A...>{});
    }

private:
    template <size_t... I> static bool fitsAll(const nlohmann::json& list, std::index_sequence<I...>) {
        return (HandlerArgCodec<A>::accepts(list[I]) && ...);
    }
    template <class C, class Fn, size_t... I>
    static void callWith(C& c, Fn fn, const nlohmann::json& list, std::index_sequence<I...>) {
        (c.*fn)(HandlerArgCodec<A>::read(list[I], c)...);
    }
};

}  // namespace engine
