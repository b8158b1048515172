#pragma once
// HTTP requests to outside servers with one overall deadline (name lookup,
// connect, TLS handshake and transfer together) and caps on the size of the
// headers and the body, so a server that trickles, floods or never answers
// holds the caller no longer than the deadline and costs a bounded amount of
// memory. TLS peers are verified; redirects are not followed.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VelmoraStudio {

struct BaseUrl {
    std::string scheme;  // "http" or "https"
    std::string host;
    int port = 0;
    std::string path;  // starts and ends with '/'
    std::string origin() const;
};

// Accepts http and https addresses with a host, an optional port and a path;
// a missing trailing slash is added so that script names append cleanly.
std::optional<BaseUrl> parseBaseUrl(const std::string& url);

// Percent-encodes everything but the unreserved characters, for query values
// and form fields.
std::string urlEncode(const std::string& value);

struct HttpLimits {
    double deadlineSeconds = 4.0;
    size_t maxBodyBytes = 1 << 20;
    size_t maxHeaderBytes = 16 * 1024;  // the status line and every header line together
};

struct HttpOutcome {
    // NotAsked: this build has no way to ask (the page), so nothing was tried
    // and nothing went wrong.
    enum class Kind { Ok, HttpError, Failed, TimedOut, NotAsked };
    Kind kind = Kind::Failed;
    int status = 0;
    std::string body;
    std::string error;  // a one-line reason when not Ok, safe to log
    bool ok() const { return kind == Kind::Ok; }
};

// GET of base.path + pathAndQuery. Returns within the deadline (plus the few
// milliseconds it takes to close a socket), whatever the server does.
HttpOutcome boundedGet(const BaseUrl& base, const std::string& pathAndQuery, const HttpLimits& limits);

// Form-encoded POST of the fields to base.path + path, under the same limits.
HttpOutcome boundedPostForm(const BaseUrl& base, const std::string& path,
                            const std::vector<std::pair<std::string, std::string>>& fields, const HttpLimits& limits);

}  // namespace VelmoraStudio
