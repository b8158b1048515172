// The ad-id server's address and the encoding of what is sent to it; the
// transport itself is bounded_http.cpp (the desktop) or bounded_http_web.cpp.
#include <cctype>
#include <string>

#include "ads/ad_types.h"
#include "ads/bounded_http.h"

namespace VelmoraStudio {

// The port is written even when it is the scheme's default.
std::string BaseUrl::origin() const { return scheme + "://" + host + ":" + std::to_string(port); }

// Splits the text into scheme, authority and path, returning nullopt at the first part that does
// not fit. The scheme must be lower case and sets the default port, 80 or 443.
std::optional<BaseUrl> parseBaseUrl(const std::string& url) {
    BaseUrl out;
    std::string rest;
    if (url.rfind("http://", 0) == 0) {
        out.scheme = "http";
        out.port = 80;
        rest = url.substr(7);
    } else if (url.rfind("https://", 0) == 0) {
        out.scheme = "https";
        out.port = 443;
        rest = url.substr(8);
    } else return std::nullopt;
    const auto slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    out.path = slash == std::string::npos ? "/" : rest.substr(slash);
    // Request paths are appended to this path, so a query or fragment here would swallow them.
    if (out.path.find_first_of("?#") != std::string::npos) return std::nullopt;
    for (unsigned char c : out.path)
        if (c <= 0x20 || c >= 0x7f) return std::nullopt;
    // Guarantees a joining slash: "/api" becomes "/api/".
    if (out.path.back() != '/') out.path += '/';
    if (const auto colon = authority.find(':'); colon != std::string::npos) {
        const auto port = parseDecimalInteger(authority.substr(colon + 1));
        // parseDecimalInteger accepts a leading plus, which a port may not have. It also refuses
        // empty text, so the index is valid once port is set.
        if (!port || *port < 1 || *port > 65535 || authority[colon + 1] == '+') return std::nullopt;
        out.port = static_cast<int>(*port);
        authority.resize(colon);
    }
    if (authority.empty()) return std::nullopt;
    // Also turns away user names with '@' and bracketed IPv6 addresses.
    for (char c : authority)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return std::nullopt;
    out.host = authority;
    return out;
}

// Works byte by byte: a space (0x20) becomes %20, and a two-byte UTF-8 letter becomes two escapes.
std::string urlEncode(const std::string& value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace VelmoraStudio
