#include "engine/data_json.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <vector>

#include "engine/errors.h"
#include "engine/log.h"

namespace engine {
namespace {

using nlohmann::json;

// Thrown out of the parser at the second writing of a key.
struct DuplicateKey {
    std::string place;
};

// Follows the parser through the document, keeping the keys of each open
// object and the path to where it is, so a key written twice is named.
class KeyWatch {
public:
    bool operator()(int /*depth*/, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                enterValue();
                open_.push_back({event == json::parse_event_t::object_start, {}, {}, 0});
                break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                if (!open_.empty()) open_.pop_back();
                break;
            case json::parse_event_t::key: {
                Container& object = open_.back();
                object.key = parsed.get<std::string>();
                if (!object.keys.insert(object.key).second) throw DuplicateKey{placeNow()};
                break;
            }
            case json::parse_event_t::value:
                enterValue();
                break;
        }
        return true;
    }

private:
    struct Container {
        bool isObject;
        std::set<std::string> keys;
        std::string key;  // the key whose value is being read
        std::size_t elements;
    };

    void enterValue() {
        if (!open_.empty() && !open_.back().isObject) ++open_.back().elements;
    }

    std::string placeNow() const {
        std::string place = "$";
        // Appended piece by piece: GCC 12 at -O3 takes `"." + key` for an overlapping copy (-Wrestrict).
        for (const Container& c : open_) {
            if (c.isObject) {
                place += '.';
                place += c.key;
            } else {
                place += '[';
                place += std::to_string(c.elements - 1);
                place += ']';
            }
        }
        return place;
    }

    std::vector<Container> open_;
};

std::string lineAndColumn(std::string_view text, std::size_t byte) {
    // byte counts the offending character itself (it is 1-based).
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace

int jsonNestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) {
                    deepest = depth;
                    if (deepest > limit) return deepest;
                }
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

json parseDataJson(std::string_view text, const std::string& label, int maxDepth) {
    if (jsonNestingDepth(text, maxDepth) > maxDepth)
        throw DataError(label + ": nested deeper than " + std::to_string(maxDepth) + " levels");
    KeyWatch watch;
    try {
        return json::parse(text, std::ref(watch));
    } catch (const json::parse_error& e) {
        throw DataError(label + ":" + lineAndColumn(text, e.byte) + ": not valid JSON");
    } catch (const json::exception& e) {
        throw DataError(label + ": not valid JSON (" + printable(e.what(), 120) + ")");
    } catch (const DuplicateKey& d) {
        throw DataError(label + ": " + printable(d.place, 200) + ": key written twice");
    }
}

json readDataJsonFile(const std::filesystem::path& file, std::size_t maxBytes, int maxDepth) {
    const std::string label = printable(file.generic_string());
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw DataError(label + ": cannot be read (a folder)");
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(label + ": cannot be read" + (errno ? std::string(" (") + std::strerror(errno) + ")" : ""));
    std::string text;
    char chunk[64 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes) throw DataError(label + ": larger than " + std::to_string(maxBytes >> 10) + " KiB");
    }
    return parseDataJson(text, label, maxDepth);
}

}  // namespace engine
