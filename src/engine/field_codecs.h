#pragma once
// How each kind of field is read from a scene file. Every reader checks the
// JSON type and range and throws DataError naming the place on a mismatch.
#include <climits>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/errors.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class SceneObject;
class Component;
struct Sprite;
struct AudioClip;
class Resources;

// What a field reader may ask of the loader.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual const Sprite* sprite(const std::string& path) = 0;
    virtual const AudioClip* clip(const std::string& path) = 0;
    // References resolve once the whole tree exists; a missing one refuses the load.
    virtual void deferObject(const std::string& path, const std::string& place,
                             std::function<void(SceneObject&)> assign) = 0;
    // The same for a reference a scene file left out: the object of that
    // name when the scene has one, else nothing.
    virtual void deferOptionalObject(const std::string& name, std::function<void(SceneObject&)> assign) = 0;
    virtual void deferEvent(const nlohmann::json& entry, const std::string& place, Event& event) = 0;
    [[noreturn]] void fail(const std::string& place, const std::string& message) const {
        throw DataError(place + ": " + message);
    }
};

std::string jsonTypeName(const nlohmann::json& j);

// The bounds every field of a scene file is held to: no number the engine
// cannot compute with (no infinity, nothing that overflows a float or a
// pixel count) and no text longer than any label could show.
inline constexpr double kLargestFieldNumber = 1e6;
inline constexpr std::size_t kLongestFieldText = 4096;

// A number within +-kLargestFieldNumber, or a refusal naming the place.
double boundedNumber(const nlohmann::json& j, LoadContext& ctx, const std::string& place);

template <class T, class Enable = void> struct FieldCodec;

template <> struct FieldCodec<bool> {
    static void read(const nlohmann::json& j, bool& out, LoadContext& ctx, const std::string& place) {
        if (!j.is_boolean()) ctx.fail(place, "expected true or false, found " + jsonTypeName(j));
        out = j.get<bool>();
    }
};

template <> struct FieldCodec<int> {
    static void read(const nlohmann::json& j, int& out, LoadContext& ctx, const std::string& place) {
        if (!j.is_number_integer()) ctx.fail(place, "expected a whole number, found " + jsonTypeName(j));
        if (j.is_number_unsigned() ? j.get<unsigned long long>() > INT_MAX
                                   : j.get<long long>() < INT_MIN || j.get<long long>() > INT_MAX)
            ctx.fail(place, "number out of range");
        out = j.get<int>();
    }
};

template <> struct FieldCodec<float> {
    static void read(const nlohmann::json& j, float& out, LoadContext& ctx, const std::string& place) {
        out = static_cast<float>(boundedNumber(j, ctx, place));
    }
};

template <> struct FieldCodec<double> {
    static void read(const nlohmann::json& j, double& out, LoadContext& ctx, const std::string& place) {
        out = boundedNumber(j, ctx, place);
    }
};

template <> struct FieldCodec<std::string> {
    static void read(const nlohmann::json& j, std::string& out, LoadContext& ctx, const std::string& place) {
        if (!j.is_string()) ctx.fail(place, "expected a string, found " + jsonTypeName(j));
        if (j.get_ref<const std::string&>().size() > kLongestFieldText)
            ctx.fail(place, "text longer than " + std::to_string(kLongestFieldText) + " bytes");
        out = j.get<std::string>();
    }
};

template <> struct FieldCodec<Vec2> {
    static void read(const nlohmann::json& j, Vec2& out, LoadContext& ctx, const std::string& place);
};
template <> struct FieldCodec<Vec3> {
    static void read(const nlohmann::json& j, Vec3& out, LoadContext& ctx, const std::string& place);
};
template <> struct FieldCodec<Color> {
    static void read(const nlohmann::json& j, Color& out, LoadContext& ctx, const std::string& place);
};

template <> struct FieldCodec<const Sprite*> {
    static void read(const nlohmann::json& j, const Sprite*& out, LoadContext& ctx, const std::string& place) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.fail(place, "expected a sprite path, found " + jsonTypeName(j));
        out = ctx.sprite(j.get<std::string>());
    }
};

template <> struct FieldCodec<const AudioClip*> {
    static void read(const nlohmann::json& j, const AudioClip*& out, LoadContext& ctx, const std::string& place) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.fail(place, "expected a sound path, found " + jsonTypeName(j));
        out = ctx.clip(j.get<std::string>());
    }
};

template <> struct FieldCodec<Event> {
    static void read(const nlohmann::json& j, Event& out, LoadContext& ctx, const std::string& place) {
        if (j.is_array()) {
            for (size_t i = 0; i < j.size(); ++i) ctx.deferEvent(j[i], place + "[" + std::to_string(i) + "]", out);
        } else {
            ctx.deferEvent(j, place, out);
        }
    }
};

// A reference to a scene object, written as a slash path from a root
// ("Canvas/Panel/PlayBtn") or as a plain name (the first in tree order).
template <> struct FieldCodec<Handle<SceneObject>> {
    static void read(const nlohmann::json& j, Handle<SceneObject>& out, LoadContext& ctx, const std::string& place);
};

// A reference to the one component of a type on the named object.
template <class C> struct FieldCodec<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void read(const nlohmann::json& j, Handle<C>& out, LoadContext& ctx, const std::string& place);
};

template <class T> struct FieldCodec<std::vector<T>> {
    static void read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx, const std::string& place) {
        if (!j.is_array()) ctx.fail(place, "expected a list, found " + jsonTypeName(j));
        out.clear();
        out.resize(j.size());  // sized first: deferred references point into it
        for (size_t i = 0; i < j.size(); ++i)
            FieldCodec<T>::read(j[i], out[i], ctx, place + "[" + std::to_string(i) + "]");
    }
};

// Enumerations name their values through an enumEntries(E*) overload found
// by argument-dependent lookup, returning pairs of name and value.
template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void read(const nlohmann::json& j, E& out, LoadContext& ctx, const std::string& place) {
        if (!j.is_string()) ctx.fail(place, "expected a name, found " + jsonTypeName(j));
        auto name = j.get<std::string>();
        std::string known;
        for (auto& [n, v] : enumEntries(static_cast<E*>(nullptr))) {
            if (n == name) {
                out = v;
                return;
            }
            known += (known.empty() ? "" : ", ") + std::string(n);
        }
        ctx.fail(place, "unknown value '" + name + "' (expected one of: " + known + ")");
    }
};

}  // namespace engine
