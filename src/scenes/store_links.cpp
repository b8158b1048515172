/*
 * Reads the page links from links.json as a set and opens the one a button asks for. Trouble with
 * the file or its JSON leaves the whole set empty, while a bad entry empties only its own link. An
 * empty string is the mark for "off", and the open functions do nothing on it. Each of them reads
 * the file afresh.
 */
#include "scenes/store_links.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "ads/bounded_json.h"
#include "platform/engine.h"
#include "platform/log.h"

using namespace engine;

namespace {

constexpr std::size_t kLongestLink = 512;
constexpr std::streamsize kLargestFile = 64 * 1024;

// Only plain web addresses go to the URL opener.
bool usableLink(const std::string& link) {
    if (link.size() > kLongestLink || link.rfind("https://", 0) != 0) return false;
    for (unsigned char c : link)
        if (c <= ' ' || c >= 0x7f) return false;
    return true;
}

std::string readLink(const nlohmann::json& doc, const char* key) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_string()) {
        Log::write(std::string("links.json: ") + key + " is missing or not text; that link is off");
        return "";
    }
    std::string link = it->get<std::string>();
    if (!usableLink(link)) {
        Log::write(std::string("links.json: ") + key +
                   " is not an https address of at most 512 plain characters; that link is off");
        return "";
    }
    return link;
}

// The package identifier is the build's own, but it still goes into a query
// value, so anything outside the unreserved set is percent-encoded.
std::string queryValue(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The two halves of the byte become two hex digits: '/' is 0x2F, so it comes out as
            // "%2F".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void open(Engine& engine, const std::string& link) {
    if (!link.empty()) engine.app().openUrl(link);
}

}  // namespace

StoreLinks readStoreLinks(Engine& engine) {
    StoreLinks links;
    const auto file = engine.config().assetsDir / "config" / "links.json";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // The size is known only after the text is copied, so the limit guards the parsing, not the
    // reading. Exactly 64 KiB still passes.
    if (!in || text.tellp() > kLargestFile) {
        Log::write("links.json: cannot be read or larger than 64 KiB; the links are off");
        return links;
    }
    std::string error;
    auto parsed = VelmoraStudio::parseBoundedJson(text.str(), &error);
    if (!parsed) {
        Log::write("links.json: " + error + "; the links are off");
        return links;
    }
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) {
        Log::write("links.json: expected an object; the links are off");
        return links;
    }
    links.storeAppDetails = readLink(doc, "storeAppDetails");
    links.developerPage = readLink(doc, "developerPage");
    links.privacyPolicy = readLink(doc, "privacyPolicy");
    return links;
}

void openRateUsPage(Engine& engine) {
    const StoreLinks links = readStoreLinks(engine);
    // Needed before the id is appended: an empty base plus the id would no longer be empty, and
    // open() would pass it on.
    if (links.storeAppDetails.empty()) return;
    // The id is joined with nothing in between, so the setting itself must end where the value
    // belongs, for instance in "?id=".
    open(engine, links.storeAppDetails + queryValue(engine.app().packageId));
}

void openDeveloperPage(Engine& engine) { open(engine, readStoreLinks(engine).developerPage); }

void openPrivacyPolicy(Engine& engine) { open(engine, readStoreLinks(engine).privacyPolicy); }
