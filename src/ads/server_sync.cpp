/*
 * Moves the ad configuration to and from the ad-id server. Inbound, a reply fetched by bundle
 * identifier and platform goes to applyServerReply, which edits the caller's record in place.
 * Outbound, the record becomes JSON text, is sent, and the reply is logged and returned. No state
 * is kept here, so each call works on the configuration as it stands at that moment.
 */
#include "ads/server_sync.h"

#include <nlohmann/json.hpp>

#include "ads/server_communicator.h"
#include "ads/server_reply.h"
#include "engine/log.h"

namespace VelmoraStudio {

void LoadIdsFromServer(AdsConfiguration& config, std::string_view appVersion) {
    const auto reply = ServerCommunicator::GetNetworkIdsJson(config.bundleIdentifier, enumName(config.platform));
    // An empty reply ends the exchange here, so config keeps the values it came with.
    if (reply.empty()) return;
    applyServerReply(reply, config, appVersion);
}

std::string GenerateAppDataJson(const AdsConfiguration& config) {
    using nlohmann::ordered_json;
    // Generic, so one lambda serves both the interstitial and the rewarded enum lists. Starting
    // from array() makes an empty sequence come out as [] rather than null.
    auto names = [](const auto& values) {
        ordered_json out = ordered_json::array();
        for (auto v : values) out.push_back(enumName(v));
        return out;
    };
    // ordered_json keeps insertion order, so the order of these assignments is the order of keys
    // in the text.
    ordered_json doc;
    doc["appName"] = config.appName;
    doc["bundleIdentifier"] = config.bundleIdentifier;
    doc["appleId"] = config.appleId;
    doc["platform"] = enumName(config.platform);
    doc["adShowMechanism"] = enumName(config.adShowMechanism);
    doc["stopShowingAds"] = config.stopShowingAds;
    doc["useTestAds"] = config.useTestAds;
    doc["scenes"] = ordered_json::array();
    for (const auto& s : config.scenes) {
        ordered_json scene;
        scene["name"] = enumName(s.name);
        scene["bannerAd"] = enumName(s.bannerAd);
        scene["bannerAdSize"] = enumName(s.bannerAdSize);
        scene["bannerAdPosition"] = enumName(s.bannerAdPosition);
        scene["interstitialAdSequence"] = names(s.interstitialAdSequence);
        scene["failOverInterstitialAd"] = enumName(s.failOverInterstitialAd);
        scene["rewardedVideoAdSequence"] = names(s.rewardedVideoAdSequence);
        scene["failOverRewardedAd"] = enumName(s.failOverRewardedAd);
        doc["scenes"].push_back(std::move(scene));
    }
    doc["settings"]["retryAfterFailingToLoadAd"] = config.settings.retryAfterFailingToLoadAd;
    doc["settings"]["maxRetryCount"] = config.settings.maxRetryCount;
    doc["settings"]["retryInterval"] = config.settings.retryInterval;
    doc["adIds"] = ordered_json::object();
    // Each entry pairs a key name with a pointer to member, so a new entry in adIdFields is
    // written without touching this loop.
    for (const auto& field : adIdFields()) doc["adIds"][std::string(field.name)] = config.adIds.*field.member;
    // Settings text is not guaranteed to be UTF-8; a bad byte must not throw.
    return doc.dump(4, ' ', false, ordered_json::error_handler_t::replace);
}

std::string SyncApp(const AdsConfiguration& config) {
    const auto reply = ServerCommunicator::SyncAppWithServer(GenerateAppDataJson(config));
    // The log gets a printable form; the caller gets the reply unchanged.
    engine::Log::write(engine::printable(reply, ServerCommunicator::MAX_LOGGED_REPLY_CHARS));
    return reply;
}

}  // namespace VelmoraStudio
