// The web page has no HTTP client of its own here: the ad-id server fetch is
// off there, and every request comes back at once as not asked, with the
// reason the caller says in its plain line.
#ifdef __EMSCRIPTEN__
#include "ads/bounded_http.h"

namespace VelmoraStudio {

namespace {
HttpOutcome offInThePage() {
    HttpOutcome outcome;
    outcome.kind = HttpOutcome::Kind::NotAsked;
    outcome.error = "the ad-id server fetch is off in the web build";
    return outcome;
}
}  // namespace

HttpOutcome boundedGet(const BaseUrl&, const std::string&, const HttpLimits&) { return offInThePage(); }

HttpOutcome boundedPostForm(const BaseUrl&, const std::string&, const std::vector<std::pair<std::string, std::string>>&,
                            const HttpLimits&) {
    return offInThePage();
}

}  // namespace VelmoraStudio
#endif
