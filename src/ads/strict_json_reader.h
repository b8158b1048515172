#pragma once
// Reads one JSON object of a settings file field by field and refuses what it
// does not expect: an unknown key, a wrong type, a number out of range or an
// enum name that is not one. Every refusal names the place as a JSON path.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/ad_types.h"

namespace VelmoraStudio {

struct JsonConfigError : std::runtime_error {
    JsonConfigError(std::string where, const std::string& what) : std::runtime_error(what), path(std::move(where)) {}
    std::string path;
};

class StrictJsonObject {
public:
    // Refuses anything but an object, and any key outside `allowedKeys`.
    StrictJsonObject(const nlohmann::json& value, std::string path,
                     std::initializer_list<std::string_view> allowedKeys);

    const std::string& path() const { return path_; }
    std::string pathOf(std::string_view key) const { return path_ + "." + std::string(key); }
    const nlohmann::json* find(std::string_view key) const;

    void read(std::string_view key, bool& out) const;
    void read(std::string_view key, std::string& out) const;
    void read(std::string_view key, int32_t& out, int64_t min, int64_t max) const;
    void read(std::string_view key, double& out, double min, double max) const;
    void read(std::string_view key, float& out, double min, double max) const;
    void read(std::string_view key, std::vector<std::string>& out) const;

    template <typename E> void readEnum(std::string_view key, E& out) const {
        if (const auto* v = find(key)) out = enumValue<E>(*v, pathOf(key));
    }
    template <typename E> void readEnumArray(std::string_view key, std::vector<E>& out) const {
        const auto* v = find(key);
        if (!v) return;
        if (!v->is_array()) throw JsonConfigError(pathOf(key), "expected an array");
        out.clear();
        for (size_t i = 0; i < v->size(); ++i)
            out.push_back(enumValue<E>((*v)[i], pathOf(key) + "[" + std::to_string(i) + "]"));
    }

    template <typename E> static E enumValue(const nlohmann::json& v, const std::string& where) {
        if (!v.is_string()) throw JsonConfigError(where, "expected a " + std::string(EnumNames<E>::type) + " name");
        const auto parsed = enumFromExactName<E>(v.get_ref<const std::string&>());
        if (!parsed)
            throw JsonConfigError(where,
                                  "\"" + v.get<std::string>() + "\" is not a valid " + std::string(EnumNames<E>::type));
        return *parsed;
    }

private:
    const nlohmann::json& value_;
    std::string path_;
};

}  // namespace VelmoraStudio
