#pragma once
// The two requests to the ad-id server: fetch this app's ad configuration,
// and push the app's own configuration.
#include <string>

namespace VelmoraStudio {

class ServerCommunicator {
public:
    // The server's base address, ending in "www/velmoraads/"; a setting of the
    // build that `--ad-server` can replace for a run.
    static std::string LINK_BASE;
    static constexpr double SERVER_REQUEST_TIME_OUT = 4.0;
    // A configuration is a few kilobytes; anything near this is not one.
    static constexpr size_t MAX_REPLY_BYTES = 1 << 20;
    // The start of a reply is enough for the log to tell which reply it was.
    static constexpr size_t MAX_LOGGED_REPLY_CHARS = 300;

    // The reply text, or an empty string after a failure or the deadline.
    static std::string GetNetworkIdsJson(const std::string& bundleId, const std::string& platform);
    static std::string SyncAppWithServer(const std::string& appDataJson);
};

// Points the ad layer at another server for this run (`--ad-server URL`).
// Anything but an http or https address is refused with a log line and the
// configured server is kept.
bool overrideLinkBase(const std::string& url);

}  // namespace VelmoraStudio
