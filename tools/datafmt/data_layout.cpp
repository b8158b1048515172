#include "data_layout.h"

#include <set>
#include <vector>

#include <nlohmann/json.hpp>

namespace datafmt {
namespace {

using Json = nlohmann::ordered_json;

bool isPlain(const Json& v) { return !v.is_object() && !v.is_array(); }

bool isPlainArray(const Json& v) {
    if (!v.is_array()) return false;
    for (auto& e : v)
        if (!isPlain(e)) return false;
    return true;
}

// An object of plain values and plain arrays: one line when it fits.
bool isFlatObject(const Json& v) {
    if (!v.is_object()) return false;
    for (auto& [key, member] : v.items())
        if (!isPlain(member) && !isPlainArray(member)) return false;
    return true;
}

// A container that may be written on one line: a plain array, a flat object,
// or an array of those (a component list such as [{ "type": "Canvas" }]).
bool isFlat(const Json& v) {
    if (isPlainArray(v) || isFlatObject(v)) return true;
    if (!v.is_array()) return false;
    for (auto& e : v)
        if (!isPlain(e) && !isPlainArray(e) && !isFlatObject(e)) return false;
    return true;
}

std::string scalar(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::strict); }

std::string oneLine(const Json& v) {
    if (isPlain(v)) return scalar(v);
    if (v.empty()) return v.is_object() ? "{}" : "[]";
    std::string out = v.is_object() ? "{ " : "[";
    bool first = true;
    for (auto& [key, member] : v.items()) {
        if (!first) out += ", ";
        first = false;
        if (v.is_object()) out += scalar(Json(key)) + ": ";
        out += oneLine(member);
    }
    out += v.is_object() ? " }" : "]";
    return out;
}

class Writer {
public:
    std::string text;

    // Writes `v` after `lead` (indent plus key) on the current line; `tail`
    // is what follows it on its last line (a comma or nothing).
    void value(const Json& v, int depth, const std::string& lead, std::string_view tail) {
        if (depth > kDeepestNesting)
            throw LayoutError("nested deeper than " + std::to_string(kDeepestNesting) + " levels");
        if (isPlain(v) || v.empty() || (isFlat(v) && fits(lead, oneLine(v), tail))) {
            line(lead + oneLine(v) + std::string(tail));
            return;
        }
        const std::string inner(2 * (depth + 1), ' ');
        if (isPlainArray(v)) {
            wrapped(v, lead, depth, tail);
            return;
        }
        line(lead + (v.is_object() ? "{" : "["));
        std::size_t left = v.size();
        for (auto& [key, member] : v.items()) {
            const std::string memberLead = v.is_object() ? inner + scalar(Json(key)) + ": " : inner;
            value(member, depth + 1, memberLead, --left ? "," : "");
        }
        line(std::string(2 * depth, ' ') + (v.is_object() ? "}" : "]") + std::string(tail));
    }

private:
    static bool fits(const std::string& lead, const std::string& body, std::string_view tail) {
        return lead.size() + body.size() + tail.size() <= kWidestLine;
    }

    void line(const std::string& s) { text += s + "\n"; }

    // A long run of plain values, packed into lines of at most the width
    // (a value longer than a line gets a line of its own).
    void wrapped(const Json& v, const std::string& lead, int depth, std::string_view tail) {
        const std::string inner(2 * (depth + 1), ' ');
        line(lead + "[");
        std::string current;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::string item = scalar(v[i]) + (i + 1 < v.size() ? "," : "");
            if (!current.empty() && inner.size() + current.size() + 1 + item.size() > kWidestLine) {
                line(inner + current);
                current.clear();
            }
            current += (current.empty() ? "" : " ") + item;
        }
        if (!current.empty()) line(inner + current);
        line(std::string(2 * depth, ' ') + "]" + std::string(tail));
    }
};

// Parses keeping member order; a key written twice in one object is refused,
// since keeping either copy would silently change what the game reads.
Json parseOrdered(std::string_view text, const std::string& label) {
    if (text.size() > kLargestFile)
        throw LayoutError(label + ": larger than " + std::to_string(kLargestFile) + " bytes");
    std::vector<std::set<std::string>> keys;
    std::string duplicate;
    auto watch = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        else if (event == Json::parse_event_t::object_end) keys.pop_back();
        else if (event == Json::parse_event_t::key && !keys.empty() &&
                 !keys.back().insert(parsed.get<std::string>()).second && duplicate.empty())
            duplicate = parsed.get<std::string>();
        return true;
    };
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end(), watch);
    } catch (const Json::exception& e) {
        throw LayoutError(label + ": not JSON: " + e.what());
    }
    if (!duplicate.empty())
        throw LayoutError(label + ": key " + Json(duplicate).dump() + " written twice in one object");
    return doc;
}

}  // namespace

std::string formatDataText(std::string_view json, const std::string& label) {
    Json doc = parseOrdered(json, label);
    Writer writer;
    try {
        writer.value(doc, 0, "", "");
    } catch (const Json::exception& e) {
        throw LayoutError(label + ": " + e.what());
    } catch (const LayoutError& e) {
        throw LayoutError(label + ": " + e.what());
    }
    return writer.text;
}

bool sameDocument(std::string_view a, std::string_view b) {
    try {
        return Json::parse(a) == Json::parse(b);
    } catch (const Json::exception&) {
        return false;
    }
}

}  // namespace datafmt
