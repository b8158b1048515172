/*
 * Checks a parsed JSON object against a fixed list of keys once, on construction, and then copies
 * single fields out with type and range checks. A missing key leaves the caller's variable as it
 * was, so callers can fill in defaults first and read over them; a value that does not fit throws
 * JsonConfigError with the path of the place. The reader holds a reference to the JSON value, not
 * a copy, so that value must outlive it.
 */
#include "ads/strict_json_reader.h"

#include <algorithm>
#include <cmath>

#include "ads/bounded_json.h"

namespace VelmoraStudio {

StrictJsonObject::StrictJsonObject(const nlohmann::json& value, std::string path,
                                   std::initializer_list<std::string_view> allowedKeys)
    : value_(value), path_(std::move(path)) {
    if (!value_.is_object()) throw JsonConfigError(path_, "expected an object, found " + jsonTypeName(value_));
    for (const auto& [key, member] : value_.items()) {
        if (std::find(allowedKeys.begin(), allowedKeys.end(), key) == allowedKeys.end())
            throw JsonConfigError(pathOf(key), "unknown key");
    }
}

const nlohmann::json* StrictJsonObject::find(std::string_view key) const {
    const auto it = value_.find(key);
    return it == value_.end() ? nullptr : &*it;
}

void StrictJsonObject::read(std::string_view key, bool& out) const {
    const auto* v = find(key);
    if (!v) return;
    if (!v->is_boolean()) throw JsonConfigError(pathOf(key), "expected true or false, found " + jsonTypeName(*v));
    out = v->get<bool>();
}

void StrictJsonObject::read(std::string_view key, std::string& out) const {
    const auto* v = find(key);
    if (!v) return;
    if (!v->is_string()) throw JsonConfigError(pathOf(key), "expected a string, found " + jsonTypeName(*v));
    out = v->get<std::string>();
}

void StrictJsonObject::read(std::string_view key, int32_t& out, int64_t min, int64_t max) const {
    const auto* v = find(key);
    if (!v) return;
    // True for signed and unsigned integers alike: 3 passes, while 3.0 is parsed as a float and is
    // refused.
    if (!v->is_number_integer()) throw JsonConfigError(pathOf(key), "expected an integer, found " + jsonTypeName(*v));
    // An unsigned value above the signed range is out of range by definition.
    if (v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(max))
        throw JsonConfigError(pathOf(key), "out of range");
    // Comes after the unsigned check because a value above the int64 range would turn negative
    // here: 18446744073709551615 would read as -1 and could pass a range that allows -1.
    const auto n = v->get<int64_t>();
    if (n < min || n > max)
        throw JsonConfigError(pathOf(key), "out of range " + std::to_string(min) + ".." + std::to_string(max));
    out = static_cast<int32_t>(n);
}

void StrictJsonObject::read(std::string_view key, double& out, double min, double max) const {
    const auto* v = find(key);
    if (!v) return;
    if (!v->is_number()) throw JsonConfigError(pathOf(key), "expected a number, found " + jsonTypeName(*v));
    const auto d = v->get<double>();
    if (!std::isfinite(d) || d < min || d > max) throw JsonConfigError(pathOf(key), "out of range");
    out = d;
}

void StrictJsonObject::read(std::string_view key, float& out, double min, double max) const {
    // Starts from the current value, so that a missing key writes the same number back.
    double d = out;
    read(key, d, min, max);
    out = static_cast<float>(d);
}

void StrictJsonObject::read(std::string_view key, std::vector<std::string>& out) const {
    const auto* v = find(key);
    if (!v) return;
    if (!v->is_array()) throw JsonConfigError(pathOf(key), "expected an array of strings");
    // An array in the file replaces the defaults rather than adding to them; an empty one gives an
    // empty list.
    out.clear();
    for (size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_string())
            throw JsonConfigError(pathOf(key) + "[" + std::to_string(i) + "]", "expected a string");
        out.push_back((*v)[i].get<std::string>());
    }
}

}  // namespace VelmoraStudio
