/*
 * Makes the two blocking-style calls to the ad-id server and reduces each outcome to a string,
 * where empty means there is nothing to use. Both read LINK_BASE afresh through serverBase() and
 * share one set of limits, so an override applies to whatever request comes after it.
 */
#include "ads/server_communicator.h"

#include "ads/bounded_http.h"
#include "engine/log.h"

namespace VelmoraStudio {

std::string ServerCommunicator::LINK_BASE;

namespace {
// Each request gets 4 seconds and a reply of at most 1 << 20 = 1,048,576 bytes.
const HttpLimits kLimits{ServerCommunicator::SERVER_REQUEST_TIME_OUT, ServerCommunicator::MAX_REPLY_BYTES};

std::optional<BaseUrl> serverBase() {
    auto base = parseBaseUrl(ServerCommunicator::LINK_BASE);
    if (!base)
        engine::Log::write("ERROR: Couldn't download the json. Invalid server address \"" +
                           engine::printable(ServerCommunicator::LINK_BASE) + "\"");
    return base;
}
}  // namespace

bool overrideLinkBase(const std::string& url) {
    const auto base = parseBaseUrl(url);
    if (!base) {
        engine::Log::write("--ad-server: \"" + engine::printable(url) + "\" is not an http or https address; keeping " +
                           engine::printable(ServerCommunicator::LINK_BASE));
        return false;
    }
    // Only these four parsed parts are stored, and only after parsing succeeded, so a refused
    // address leaves LINK_BASE untouched.
    ServerCommunicator::LINK_BASE = base->scheme + "://" + base->host + ":" + std::to_string(base->port) + base->path;
    return true;
}

std::string ServerCommunicator::GetNetworkIdsJson(const std::string& bundleId, const std::string& platform) {
    const auto base = serverBase();
    if (!base) return "";
    // Both values are encoded so that a character such as & cannot start another query parameter.
    const auto outcome = boundedGet(
        *base, "api/fetch-app-data.php?b_id=" + urlEncode(bundleId) + "&platform=" + urlEncode(platform), kLimits);
    // This adds a log line only; the checks below still decide what is returned.
    if (outcome.kind == HttpOutcome::Kind::TimedOut) engine::Log::write("========== TIME OUT FETCHING JSON ==========");
    if (outcome.kind == HttpOutcome::Kind::NotAsked) {
        engine::Log::write("ad ids: not asked of the server (" + outcome.error + "); the built-in ids stay");
        return "";
    }
    if (!outcome.ok()) {
        engine::Log::write("ERROR: Couldn't download the json. " + outcome.error);
        return "";
    }
    // An empty body is logged as a failure, since the caller could not tell it from one anyway.
    if (outcome.body.empty()) {
        engine::Log::write("ERROR: Couldn't download the json. empty reply");
        return "";
    }
    engine::Log::write(engine::printable(outcome.body, MAX_LOGGED_REPLY_CHARS));
    return outcome.body;
}

std::string ServerCommunicator::SyncAppWithServer(const std::string& appDataJson) {
    const auto base = serverBase();
    if (!base) return "";
    const auto outcome = boundedPostForm(*base, "api/push-app-data.php", {{"data", appDataJson}}, kLimits);
    // Returns without a log line, unlike the fetch above.
    if (outcome.kind == HttpOutcome::Kind::NotAsked) return "";
    if (!outcome.ok()) {
        engine::Log::write("ERROR: Couldn't push the app data. " + outcome.error);
        return "";
    }
    return outcome.body;
}

}  // namespace VelmoraStudio
