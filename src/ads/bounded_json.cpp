#include "ads/bounded_json.h"

#include "engine/data_json.h"

namespace VelmoraStudio {

std::optional<nlohmann::json> parseBoundedJson(std::string_view text, std::string* error, int maxDepth) {
    if (engine::jsonNestingDepth(text, maxDepth) > maxDepth) {
        if (error) *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    // The reader takes a NUL byte for the end of the text, so what followed
    // it would go unread: such a reply is refused whole, as other bytes are.
    if (text.find('\0') != std::string_view::npos) {
        if (error) *error = "not valid JSON (a NUL byte in it)";
        return std::nullopt;
    }
    auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return doc;
}

std::string jsonTypeName(const nlohmann::json& value) {
    // is_number_integer() also holds for unsigned values; type_name() would call either kind just
    // "number".
    if (value.is_number_integer()) return "integer";
    if (value.is_number_float()) return "number";
    return value.type_name();
}

}  // namespace VelmoraStudio
