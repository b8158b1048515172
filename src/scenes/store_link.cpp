/*
 * Builds the links to the store and web pages and hands them to the app's URL opener. An address
 * from links.json or from a scene file must pass plainLink before it is returned. A failure is
 * logged where it is found and travels on as an empty optional, so callers can pass the result
 * straight to openLink, which turns it into a notice for the player.
 */
#include "scenes/store_link.h"

#include <filesystem>
#include <system_error>

#include "engine/data_json.h"
#include "engine/engine.h"
#include "engine/errors.h"
#include "engine/log.h"
#include "engine/screen_notice.h"

namespace {

constexpr std::uintmax_t kMaxFileBytes = 16 * 1024;
constexpr size_t kMaxLinkLength = 512;

// Letters, digits and the few marks a details link needs; anything else in
// the setting (spaces, quotes, control bytes) makes it unusable.
bool plainLink(const std::string& link) {
    // The prefix must stand at the very start, so a plain http address is refused; a link of
    // exactly 512 bytes still passes.
    if (link.rfind("https://", 0) != 0 || link.size() > kMaxLinkLength) return false;
    for (unsigned char c : link)
        if (!std::isalnum(c) && std::string_view("-._~:/?=&%").find(static_cast<char>(c)) == std::string_view::npos)
            return false;
    return true;
}

// Percent-encodes each byte outside the unreserved marks, so that a value holding & or = cannot
// end the id early or add another query value.
std::string queryValue(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits give the first hex digit and the low four the second: a slash,
            // byte 0x2F, gives 2 and 15, written %2F.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The setting `key` of links.json, checked; empty after one log line that
// names the page (`page`) left unopened.
std::optional<std::string> setting(engine::Engine& engine, const char* key, const std::string& page) {
    const std::string unopened = "; " + page + " is not opened";
    const auto file = engine.config().assetsDir / "config" / "links.json";
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // With the error code passed in, a missing file sets ec instead of throwing, and size means
    // nothing then, so ec is tested first.
    if (ec || size > kMaxFileBytes) {
        engine::Log::write("links.json: missing or larger than 16 KiB" + unopened);
        return std::nullopt;
    }
    try {
        const auto doc = engine::readDataJsonFile(file, kMaxFileBytes);
        // A document that is not an object is treated like one without the key, so both end in the
        // same log line.
        const auto it = doc.is_object() ? doc.find(key) : doc.end();
        if (it == doc.end() || !it->is_string() || !plainLink(it->get<std::string>())) {
            engine::Log::write(std::string("links.json: ") + key + " is not a plain https link" + unopened);
            return std::nullopt;
        }
        return it->get<std::string>();
    } catch (const engine::DataError& e) {
        // A file that cannot be read as data ends like a missing one: one log line and an empty
        // result.
        engine::Log::write(std::string(e.what()) + unopened);
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> checkedLink(const std::string& link, const std::string& page) {
    if (plainLink(link)) return link;
    engine::Log::write("link \"" + engine::printable(link, 80) + "\" is not a plain https link; " + page +
                       " is not opened");
    return std::nullopt;
}

std::optional<std::string> storePageLink(engine::Engine& engine) {
    auto base = setting(engine, "storeDetails", "the store page");
    if (!base) return std::nullopt;
    // A base without a query gets ?id=, while one that already holds something like ?hl=en gets
    // &id=, since a query has a single question mark at its start.
    const char joiner = base->find('?') == std::string::npos ? '?' : '&';
    return *base + joiner + "id=" + queryValue(engine.app().packageId);
}

std::optional<std::string> developerPageLink(engine::Engine& engine) {
    return setting(engine, "developerPage", "the developer page");
}

std::optional<std::string> privacyPolicyLink(engine::Engine& engine) {
    return setting(engine, "privacyPolicy", "the privacy policy");
}

void openLink(engine::Engine& engine, const std::optional<std::string>& link) {
    // The opener is not called without a link; an empty link and a refused one both lead to the
    // same notice.
    if (!link || !engine.app().openUrl(*link)) engine::showScreenNotice(engine, kPageNotOpened);
}
