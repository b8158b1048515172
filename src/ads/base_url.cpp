// The ad-id server's address and the encoding of what is sent to it; the
// transport itself is bounded_http.cpp (the desktop) or bounded_http_web.cpp.
#include <cctype>
#include <string>
#include <string_view>

#include "ads/ad_types.h"
#include "ads/bounded_http.h"

namespace VelmoraStudio {

// The port is written even when it is the scheme's default.
std::string BaseUrl::origin() const { return scheme + "://" + host + ":" + std::to_string(port); }

namespace {

// "http://" or "https://" in any case, as schemes are.
bool startsWithScheme(const std::string& url, std::string_view scheme) {
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

// A bracketed IPv6 literal ("[::1]"): hex digits, colons and the dots of an
// embedded IPv4 address only.
bool ipv6Literal(std::string_view host) {
    if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
    for (char c : host.substr(1, host.size() - 2))
        if (!(std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.')) return false;
    return true;
}

}  // namespace

std::optional<BaseUrl> parseBaseUrl(const std::string& url) {
    BaseUrl out;
    std::string rest;
    if (startsWithScheme(url, "http://")) {
        out.scheme = "http";
        out.port = 80;
        rest = url.substr(7);
    } else if (startsWithScheme(url, "https://")) {
        out.scheme = "https";
        out.port = 443;
        rest = url.substr(8);
    } else return std::nullopt;
    const auto slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    out.path = slash == std::string::npos ? "/" : rest.substr(slash);
    if (out.path.find_first_of("?#") != std::string::npos) return std::nullopt;
    for (unsigned char c : out.path)
        if (c <= 0x20 || c >= 0x7f) return std::nullopt;
    if (out.path.back() != '/') out.path += '/';
    // The port's colon is the last one after an IPv6 literal's closing bracket.
    const auto hostEnd = authority.starts_with('[') ? authority.find(']') : 0;
    if (hostEnd == std::string::npos) return std::nullopt;
    if (const auto colon = authority.find(':', hostEnd); colon != std::string::npos) {
        const auto port = parseDecimalInteger(authority.substr(colon + 1));
        if (!port || *port < 1 || *port > 65535 || authority[colon + 1] == '+') return std::nullopt;
        out.port = static_cast<int>(*port);
        authority.resize(colon);
    }
    if (authority.empty()) return std::nullopt;
    if (authority.starts_with('[')) {
        if (!ipv6Literal(authority)) return std::nullopt;
    } else {
        for (char c : authority)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return std::nullopt;
    }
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
