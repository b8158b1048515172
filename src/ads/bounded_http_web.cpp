// The web page has no HTTP client of its own here: the ad-id server fetch is
// off there, and every request fails at once with one reason the caller logs.
#ifdef __EMSCRIPTEN__
#include "ads/bounded_http.h"

namespace VelmoraStudio {

namespace {
HttpOutcome offInThePage() {
    HttpOutcome outcome;
    outcome.kind = HttpOutcome::Kind::Failed;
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
