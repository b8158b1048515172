#include "engine/data_json.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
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

// Builds the document from the parser's events, as the library's own
// builder does, and refuses a key written twice in one object, naming the
// path to it. The object itself tells whether a key is new: nothing else is
// kept per key.
class DocumentBuilder {
public:
    explicit DocumentBuilder(json& root) : root_(root) {}

    bool null() { return place(nullptr); }
    bool boolean(bool v) { return place(v); }
    bool number_integer(json::number_integer_t v) { return place(v); }
    bool number_unsigned(json::number_unsigned_t v) { return place(v); }
    bool number_float(json::number_float_t v, const json::string_t& /*text*/) { return place(v); }
    bool string(json::string_t& v) { return place(std::move(v)); }
    bool binary(json::binary_t& v) { return place(json::binary(std::move(v))); }

    bool start_object(std::size_t /*elements*/) { return open(json::object(), true); }
    bool start_array(std::size_t /*elements*/) { return open(json::array(), false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(json::string_t& k) {
        Open& object = open_.back();
        auto [member, isNew] = object.value->get_ref<json::object_t&>().emplace(std::move(k), nullptr);
        object.key = &member->first;
        if (!isNew) throw DuplicateKey{placeNow()};
        member_ = &member->second;
        return true;
    }

    // The library's own exception, of its own type, for the caller to tell apart.
    template <class Exception> bool parse_error(std::size_t /*at*/, const std::string& /*token*/, const Exception& e) {
        throw e;
    }

private:
    struct Open {
        json* value;
        bool isObject;
        const std::string* key = nullptr;  // the member being read
        std::size_t elements = 0;          // of an array, so far
    };

    // Where the next value goes: the root, the end of the open array, or
    // the member whose key came last.
    json* slot(json&& v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Open& in = open_.back();
        if (!in.isObject) {
            ++in.elements;
            auto& items = in.value->get_ref<json::array_t&>();
            items.push_back(std::move(v));
            return &items.back();
        }
        *member_ = std::move(v);
        return member_;
    }

    bool place(json&& v) {
        slot(std::move(v));
        return true;
    }

    bool open(json&& container, bool isObject) {
        open_.push_back({slot(std::move(container)), isObject});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::string placeNow() const {
        std::string place = "$";
        // Appended piece by piece: GCC 12 at -O3 takes `"." + key` for an overlapping copy (-Wrestrict).
        for (const Open& o : open_) {
            if (o.isObject) {
                place += '.';
                if (o.key) place += *o.key;
            } else {
                place += '[';
                place += std::to_string(o.elements - 1);
                place += ']';
            }
        }
        return place;
    }

    json& root_;
    std::vector<Open> open_;
    json* member_ = nullptr;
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
    try {
        json doc;
        DocumentBuilder builder(doc);
        json::sax_parse(text, &builder);
        return doc;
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
    if (!in)
        throw DataError(label + ": cannot be read" + (errno ? std::string(" (") + std::strerror(errno) + ")" : ""));
    std::string text;
    char chunk[64 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes) throw DataError(label + ": larger than " + std::to_string(maxBytes >> 10) + " KiB");
    }
    return parseDataJson(text, label, maxDepth);
}

}  // namespace engine
