#pragma once
// HTTP requests to outside servers with a hard overall deadline and a size
// cap. The library's own time-outs bound each wait on the socket, not a whole
// request: a server that trickles bytes or sends a huge body would otherwise
// hold the caller for as long as it likes. The request runs on a worker
// thread; the caller waits for it until the deadline and then abandons it.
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
};

struct HttpOutcome {
    enum class Kind { Ok, HttpError, Failed, TimedOut };
    Kind kind = Kind::Failed;
    int status = 0;
    std::string body;
    std::string error;  // a one-line reason when not Ok
    bool ok() const { return kind == Kind::Ok; }
};

// GET of base.path + pathAndQuery. Returns within the deadline (plus the few
// milliseconds it takes to shut a socket down), whatever the server does.
HttpOutcome boundedGet(const BaseUrl& base, const std::string& pathAndQuery, const HttpLimits& limits);

// Form-encoded POST of the fields to base.path + path, under the same limits.
HttpOutcome boundedPostForm(const BaseUrl& base, const std::string& path,
                            const std::vector<std::pair<std::string, std::string>>& fields, const HttpLimits& limits);

}  // namespace VelmoraStudio
