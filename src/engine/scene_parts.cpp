#include "engine/scene_parts.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/errors.h"
#include "engine/field_codecs.h"
#include "engine/log.h"

namespace engine {

using nlohmann::json;

namespace {

const char* const kUseKeys[] = {"part", "with"};
const char* const kPartKeys[] = {"params", "templates", "objects"};
// What the copies of all parts together may come to, in JSON values and in
// bytes of text: a file whose parts use each other (or a long value) many
// times over is refused, not expanded.
constexpr long kMostPartValues = 500'000;
constexpr long kMostPartText = 16L << 20;
constexpr std::size_t kLongestPartName = 64;

bool oneOf(const std::string& key, const auto& keys) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

[[noreturn]] void refuse(const std::string& label, const std::string& place, const std::string& message) {
    throw DataError(label + ": " + place + ": " + message);
}

struct CopyBudget {
    long values = kMostPartValues;
    long text = kMostPartText;
};

// One use of a part: its per-use values put in place of "${key}".
class PerUseValues {
public:
    PerUseValues(const std::map<std::string, json>& values, std::string label, CopyBudget& budget)
        : values_(values), label_(std::move(label)), budget_(budget) {}

    // The copy of one value (a template of the part) with this use's values in place.
    json value(const json& j, const std::string& place) { return copy(j, place); }

    // The copy of one entry of a list; none when its "if" names a per-use
    // value that is off.
    std::optional<json> entry(const json& j, const std::string& place) {
        if (j.is_object())
            if (auto cond = j.find("if"); cond != j.end() && cond->is_string())
                if (auto on = holds(cond->get<std::string>()); on && !*on) return std::nullopt;
        return copy(j, place);
    }

    // The copy of a list, leaving out the entries entry() leaves out.
    json list(const json& entries, const std::string& place) {
        json out = json::array();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (auto copied = entry(entries[i], place + "[" + std::to_string(i) + "]"))
                out.push_back(std::move(*copied));
        return out;
    }

private:
    // Counts one copied value (and its text) against what all parts may make.
    void spend(const json& j, const std::string& place) {
        if (--budget_.values < 0)
            refuse(label_, place, "the parts' copies come to more than " + std::to_string(kMostPartValues) + " values");
        if (j.is_string() && (budget_.text -= static_cast<long>(j.get_ref<const std::string&>().size())) < 0)
            refuse(label_, place,
                   "the parts' copies come to more than " + std::to_string(kMostPartText >> 20) + " MB of text");
    }

    // A per-use value put in place whole: every value in it counts.
    json spent(const json& v, const std::string& place) {
        spend(v, place);
        if (v.is_structured())
            for (auto& e : v) spent(e, place);
        return v;
    }

    json copy(const json& j, const std::string& place) {
        if (j.is_string()) {
            if (const json* whole = wholeValue(j)) return spent(*whole, place);
            json out = text(j.get_ref<const std::string&>(), place);
            spend(out, place);
            return out;
        }
        spend(j, place);
        if (j.is_array()) return list(j, place);
        if (!j.is_object()) return j;
        json out = json::object();
        for (auto& [key, value] : j.items()) {
            if (key == "if" && value.is_string() && holds(value.get<std::string>())) continue;  // settled here
            if (const json* whole = wholeValue(value); whole && whole->is_null()) continue;     // left out
            out[key] = copy(value, place + "." + key);
        }
        return out;
    }

    // The per-use value a string that is exactly "${key}" stands for.
    const json* wholeValue(const json& j) const {
        if (!j.is_string()) return nullptr;
        const std::string& s = j.get_ref<const std::string&>();
        if (s.size() < 4 || !s.starts_with("${") || s.back() != '}') return nullptr;
        auto it = values_.find(s.substr(2, s.size() - 3));
        return it == values_.end() ? nullptr : &it->second;
    }

    // A string with the per-use values that stand inside it put in.
    std::string text(const std::string& s, const std::string& place) {
        if (s.find("${") == std::string::npos) return s;
        std::string out = s;
        for (auto& [key, value] : values_) {
            const std::string token = "${" + key + "}";
            if (out.find(token) == std::string::npos) continue;
            if (!value.is_string() && !value.is_number())
                refuse(label_, place, "per-use key '" + key + "' is not text, so it cannot stand inside a string");
            const std::string shown = value.is_string() ? value.get<std::string>() : value.dump();
            for (auto at = out.find(token); at != std::string::npos; at = out.find(token, at + shown.size())) {
                out.replace(at, token.size(), shown);
                if (out.size() > kLongestFieldText)
                    refuse(label_, place, "a string grows past " + std::to_string(kLongestFieldText) + " characters");
            }
        }
        return out;
    }

    // Whether an "if" on a per-use value holds ("key" or "!key"); empty when
    // it names no per-use value (it is then a template's, left to the loader).
    std::optional<bool> holds(std::string condition) const {
        const bool negate = condition.starts_with('!');
        if (negate) condition.erase(0, 1);
        auto it = values_.find(condition);
        if (it == values_.end()) return std::nullopt;
        const json& v = it->second;
        const bool on = v == true || v == 1 || v == "1" || v == "true";
        return negate ? !on : on;
    }

    const std::map<std::string, json>& values_;
    std::string label_;
    CopyBudget& budget_;
};

class Expander {
public:
    explicit Expander(const PartFinder& find) : find_(find) {}

    json run(const json& doc, const std::string& label) {
        if (!doc.is_object()) return doc;  // the loader says what is wrong with it
        json out = json::object();
        for (auto& [key, value] : doc.items()) {
            if (key == "objects" && value.is_array()) {
                out[key] = list(value, label, "objects");
            } else if (key == "templates" && value.is_object()) {
                out[key] = json::object();
                for (auto& [name, body] : value.items()) out[key][name] = object(body, label, "templates." + name);
            } else {
                out[key] = value;
            }
        }
        if (!partTemplates_.empty()) {
            if (!out.contains("templates")) out["templates"] = json::object();
            if (!out["templates"].is_object()) return out;
            for (auto& [name, given] : partTemplates_) {
                auto& [body, from] = given;
                if (out["templates"].contains(name) && out["templates"][name] != body)
                    refuse(from, "templates." + name, "the scene " + label + " has another template of this name");
                out["templates"][name] = body;
            }
        }
        return out;
    }

private:
    // A children or objects list with each part use replaced by the part's objects.
    json list(const json& entries, const std::string& label, const std::string& place) {
        json out = json::array();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string at = place + "[" + std::to_string(i) + "]";
            const json& e = entries[i];
            if (e.is_object() && e.contains("part")) {
                for (auto& made : use(e, label, at)) out.push_back(std::move(made));
            } else {
                out.push_back(object(e, label, at));
            }
        }
        return out;
    }

    // An object with the part uses in its children list replaced (each level
    // copies only its own members, so a deep tree is not copied over and over).
    json object(const json& o, const std::string& label, const std::string& place) {
        if (o.is_object() && o.contains(kPartOriginKey))
            refuse(label, place, std::string("unknown key '") + kPartOriginKey + "'");
        if (!o.is_object() || !o.contains("children") || !o["children"].is_array()) return o;
        json out = json::object();
        for (auto& [key, value] : o.items())
            out[key] = key == "children" ? list(value, label, place + ".children") : value;
        return out;
    }

    json use(const json& u, const std::string& label, const std::string& place) {
        for (auto& [key, value] : u.items())
            if (!oneOf(key, kUseKeys)) refuse(label, place, "unknown key '" + printable(key, 40) + "' in a part use");
        if (!u["part"].is_string() || u["part"].get_ref<const std::string&>().empty())
            refuse(label, place + ".part", "expected a part name");
        const std::string name = u["part"].get<std::string>();
        if (std::find(using_.begin(), using_.end(), name) != using_.end())
            refuse(label, place + ".part",
                   "part '" + printable(name, 40) + "' uses itself" +
                       (using_.back() == name ? "" : " (through '" + printable(using_.back(), 40) + "')"));
        if (using_.size() >= static_cast<std::size_t>(kDeepestPartNesting))
            refuse(label, place + ".part", "parts nested deeper than " + std::to_string(kDeepestPartNesting));
        PartFile part;
        try {
            part = find_ ? find_(name) : PartFile{};
        } catch (const DataError& e) {
            refuse(label, place + ".part", e.what());
        }
        if (!part.doc)
            refuse(label, place + ".part",
                   "no part '" + printable(name, 40) + "' (parts/" + printable(name, 40) + ".json)");
        const json& doc = *part.doc;
        if (!doc.is_object()) refuse(part.label, "top level", "expected an object");
        for (auto& [key, value] : doc.items())
            if (!oneOf(key, kPartKeys)) refuse(part.label, "top level", "unknown key '" + printable(key, 40) + "'");
        if (!doc.contains("objects") || !doc["objects"].is_array() || doc["objects"].empty())
            refuse(part.label, "top level", "'objects' must be a list of at least one object");
        const std::map<std::string, json> values = perUseValues(u, doc, label, place, part.label);

        using_.push_back(name);
        PerUseValues perUse(values, part.label, budget_);
        if (doc.contains("templates")) {
            if (!doc["templates"].is_object()) refuse(part.label, "templates", "expected an object");
            // A part's templates take its per-use values too; two uses that
            // would make different templates of one name are refused below.
            for (auto& [tname, body] : doc["templates"].items()) {
                json expanded = object(perUse.value(body, "templates." + tname), part.label, "templates." + tname);
                if (auto had = partTemplates_.find(tname); had != partTemplates_.end() && had->second.first != expanded)
                    refuse(part.label, "templates." + tname,
                           "another use of a part (" + had->second.second + ") makes another template of this name");
                partTemplates_[tname] = {std::move(expanded), part.label};
            }
        }
        // Each object the part makes says where in the part it is written, so
        // the loader's refusals name the part file (and this use).
        json made = json::array();
        const json& objects = doc["objects"];
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const std::string at = "objects[" + std::to_string(i) + "]";
            std::optional<json> e = perUse.entry(objects[i], at);
            if (!e) continue;
            if (e->is_object() && e->contains("part")) {
                for (auto& inner : use(*e, part.label, at)) made.push_back(std::move(inner));
                continue;
            }
            json o = object(*e, part.label, at);
            if (o.is_object())
                o[kPartOriginKey] = {{"file", part.label + " (used at " + label + ": " + place + ")"}, {"place", at}};
            made.push_back(std::move(o));
        }
        using_.pop_back();
        return made;
    }

    // The part's "params" with what this use gives "with" over them.
    static std::map<std::string, json> perUseValues(const json& u, const json& doc, const std::string& label,
                                                    const std::string& place, const std::string& partLabel) {
        std::map<std::string, json> values;
        if (doc.contains("params")) {
            if (!doc["params"].is_object()) refuse(partLabel, "params", "expected an object");
            for (auto& [key, value] : doc["params"].items()) values[key] = value;
        }
        if (!u.contains("with")) return values;
        if (!u["with"].is_object()) refuse(label, place + ".with", "expected an object");
        for (auto& [key, value] : u["with"].items()) {
            if (!values.count(key))
                refuse(label, place + ".with." + printable(key, 40),
                       "part '" + printable(u["part"].get<std::string>(), 40) + "' has no per-use key '" +
                           printable(key, 40) + "'");
            values[key] = value;
        }
        return values;
    }

    const PartFinder& find_;
    std::vector<std::string> using_;                                     // the parts being expanded, outermost first
    std::map<std::string, std::pair<json, std::string>> partTemplates_;  // name -> body, the part that gave it
    CopyBudget budget_;
};

bool plainName(const std::string& name) {
    if (name.empty() || name.size() > kLongestPartName) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace

PartFile findPartIn(const std::filesystem::path& folder, const std::string& name, const DataFileReader& read) {
    if (!plainName(name)) throw DataError("'" + printable(name, 40) + "' is not a part name");
    const std::filesystem::path file = folder / (name + ".json");
    PartFile part{printable(file.generic_string()), nullptr};
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(file, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found) return part;
    if (status.type() != std::filesystem::file_type::regular) throw DataError(part.label + ": not a plain file");
    part.doc = read(file);
    return part;
}

json expandParts(const json& doc, const std::string& label, const PartFinder& find) {
    return Expander(find).run(doc, label);
}

}  // namespace engine
