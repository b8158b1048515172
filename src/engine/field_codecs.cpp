/*
 * Turns JSON values into typed fields and keeps the registry of component types. Each read checks
 * shape and range before it assigns, and reports trouble through ctx.fail with the place. The code
 * relies on that call not returning. References to objects are handed to ctx.deferObject with a
 * callback that fills the field.
 */
#include "engine/binding.h"

#include <cmath>
#include <cstdio>

#include "engine/scene_object.h"

namespace engine {

std::string jsonTypeName(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "a whole number";
        case nlohmann::json::value_t::number_float:
            return "a number";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

double boundedNumber(const nlohmann::json& j, LoadContext& ctx, const std::string& place) {
    if (!j.is_number()) ctx.fail(place, "expected a number, found " + jsonTypeName(j));
    const double v = j.get<double>();
    // isfinite is tested separately because a NaN compares false with the limit and would pass.
    // The limit itself is allowed.
    if (!std::isfinite(v) || std::fabs(v) > kLargestFieldNumber)
        ctx.fail(place, "number out of range (at most " + std::to_string(static_cast<long>(kLargestFieldNumber)) +
                            " either way)");
    return v;
}

namespace {
// out must have room for maxCount values. Entries beyond the list's length are left untouched, so
// the caller's starting values serve as defaults.
void readFloats(const nlohmann::json& j, float* out, size_t minCount, size_t maxCount, LoadContext& ctx,
                const std::string& place) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        ctx.fail(place, "expected a list of " + std::to_string(minCount) +
                            (maxCount > minCount ? " to " + std::to_string(maxCount) : "") + " numbers");
    for (size_t i = 0; i < j.size(); ++i) out[i] = static_cast<float>(boundedNumber(j[i], ctx, place));
}
}  // namespace

void FieldCodec<Vec2>::read(const nlohmann::json& j, Vec2& out, LoadContext& ctx, const std::string& place) {
    float v[2] = {0, 0};
    readFloats(j, v, 2, 2, ctx, place);
    out = {v[0], v[1]};
}

void FieldCodec<Vec3>::read(const nlohmann::json& j, Vec3& out, LoadContext& ctx, const std::string& place) {
    // A list of two such as [3, 4] gives (3, 4, 0), since z keeps its starting zero.
    float v[3] = {0, 0, 0};
    readFloats(j, v, 2, 3, ctx, place);
    out = {v[0], v[1], v[2]};
}

void FieldCodec<Color>::read(const nlohmann::json& j, Color& out, LoadContext& ctx, const std::string& place) {
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length is checked as well, because sscanf alone would accept a single digit in the
        // last pair and ignore text after it.
        bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                  (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
        if (!ok) ctx.fail(place, "expected a colour like \"#ff8800\" or \"#ff8800cc\", found \"" + s + "\"");
        // "#ff8800" reads as 255, 136, 0 with alpha left at 255, which gives about (1, 0.53, 0,
        // 1).
        out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return;
    }
    // List values are used as they are, not divided by 255; a list of three keeps alpha at 1.
    float v[4] = {1, 1, 1, 1};
    readFloats(j, v, 3, 4, ctx, place);
    out = {v[0], v[1], v[2], v[3]};
}

void FieldCodec<Handle<SceneObject>>::read(const nlohmann::json& j, Handle<SceneObject>& out, LoadContext& ctx,
                                           const std::string& place) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) ctx.fail(place, "expected an object path, found " + jsonTypeName(j));
    // The callback holds the field's address, so the field must not move or be freed before it has
    // run.
    auto* target = &out;
    ctx.deferObject(j.get<std::string>(), place, [target](SceneObject& o) { *target = o.handle(); });
}

// ---- the registry ----

ComponentRegistry& ComponentRegistry::global() {
    // Built on the first call, so even code running during static initialisation gets a ready
    // registry.
    static ComponentRegistry registry;
    return registry;
}

// Adding a name again replaces its earlier entry.
void ComponentRegistry::add(ComponentType type) {
    nameByType_[type.type] = type.name;
    std::string name = type.name;
    byName_[name] = std::move(type);
}

const ComponentType* ComponentRegistry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

// Matches the exact type only: a derived class that was not added is not found through its base.
const ComponentType* ComponentRegistry::find(std::type_index type) const {
    auto it = nameByType_.find(type);
    return it == nameByType_.end() ? nullptr : find(it->second);
}

// The pointer leads into fields, so it holds only while that list is unchanged.
const ComponentType::Field* ComponentType::field(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const ComponentType::Handler* ComponentType::handler(const std::string& n) const {
    for (auto& h : handlers)
        if (h.name == n) return &h;
    return nullptr;
}

}  // namespace engine
