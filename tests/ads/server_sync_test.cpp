// The ad-id server exchange against real servers on loopback, and the reply
// rules on their own.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/ad_config_fixture.h"
#include "ads/loopback_server.h"
#include "ads/server_communicator.h"
#include "ads/server_reply.h"
#include "ads/server_sync.h"
#include "support/log_capture.h"

using namespace VelmoraStudio;
using adtest::gameLikeConfiguration;

namespace {

// Checks how a server's reply changes the ad configuration, first through applyServerReply on
// literal texts, then through LoadIdsFromServer and SyncApp against a loopback server, with the
// parsing of typed server addresses in between. Each case starts from a new
// gameLikeConfiguration(), so nothing carries over from the reply before.
// ServerCommunicator::LINK_BASE is shared by the whole process: the sync tests point it at their
// own server before the call, and the address test puts the old value back. The server handlers
// store what arrived in locals captured by reference, and the expectations read them once the call
// has returned.
struct SwitchCase {
    const char* reply;
    const char* appVersion;
    // The value of stopShowingAds before the reply; it is also the result when the reply holds no
    // usable switch.
    bool configured;
    bool expected;
};

// A reply that affects this version, by naming it exactly or by a number of 0 or less, sets the
// switch to whether hide_ads is non-zero. For any other version the switch becomes the opposite:
// hide_ads "1" for "1.0.0" gives false on "1.1.0", and hide_ads "0" for "1.2" gives true on
// "1.0.0".
TEST(AdServerReply, RemoteSwitchFollowsTheVersionRule) {
    const SwitchCase cases[] = {
        {R"({})", "1.0.0", false, false},
        {R"({})", "1.0.0", true, true},
        {R"({"hide_ads":"1","serving_affected_version":"0"})", "1.0.0", false, true},
        {R"({"hide_ads":"0","serving_affected_version":"0"})", "1.0.0", true, false},
        {R"({"hide_ads":"1","serving_affected_version":"-2"})", "1.0.0", false, true},
        {R"({"hide_ads":"1","serving_affected_version":"1.0.0"})", "1.0.0", false, true},
        {R"({"hide_ads":"1","serving_affected_version":"1.0.0"})", "1.1.0", true, false},
        {R"({"hide_ads":"0","serving_affected_version":"1.2"})", "1.2", true, false},
        {R"({"hide_ads":"0","serving_affected_version":"1.2"})", "1.0.0", false, true},
        // A JSON number never names this version; it only counts as "every version" at 0 or less.
        {R"({"hide_ads":"1","serving_affected_version":1.2})", "1.2", true, false},
        {R"({"hide_ads":"1","serving_affected_version":0})", "1.2", false, true},
        {R"({"hide_ads":"7","serving_affected_version":"0"})", "1.0.0", false, true},
        // JSON integers mean what their decimal texts mean.
        {R"({"hide_ads":0,"serving_affected_version":0})", "1.0.0", true, false},
        {R"({"hide_ads":1,"serving_affected_version":0})", "1.0.0", false, true},
        {R"({"hide_ads":0,"serving_affected_version":"1.0.0"})", "1.0.0", false, false},
        {R"({"hide_ads":0,"serving_affected_version":"1.0.0"})", "2.0", false, true},
        {R"({"hide_ads":-3,"serving_affected_version":0})", "1.0.0", false, true},
        {R"({"hide_ads":18446744073709551615,"serving_affected_version":0})", "1.0.0", false, true},
        // Unusable switch values keep what the build configured.
        {R"({"hide_ads":"yes","serving_affected_version":"0"})", "1.0.0", false, false},
        {R"({"hide_ads":"1"})", "1.0.0", false, false},
        {R"({"hide_ads":"1","serving_affected_version":"soon"})", "1.0.0", true, true},
        {R"({"hide_ads":[1],"serving_affected_version":"0"})", "1.0.0", false, false},
        {R"({"hide_ads":1e40,"serving_affected_version":"0"})", "1.0.0", false, false},
        {R"({"hide_ads":"99999999999999999999","serving_affected_version":"0"})", "1.0.0", true, true},
    };
    testing_support::LogCapture log;
    for (const auto& c : cases) {
        auto config = gameLikeConfiguration();
        // The starting value is chosen so that keeping it differs from computing it. With the
        // version "soon", true must stay true; were "soon" taken for some other version, hide_ads
        // "1" would turn it to false.
        config.stopShowingAds = c.configured;
        applyServerReply(c.reply, config, c.appVersion);
        EXPECT_EQ(config.stopShowingAds, c.expected) << c.reply << " on version " << c.appVersion;
    }
}

// Replies whose shape is wrong change nothing they cannot read correctly.
TEST(AdServerReply, MalformedRepliesKeepTheConfiguration) {
    // A parser that went one call deeper for each bracket could use up the stack on this text,
    // which is also never closed.
    const std::string deep(100000, '[');
    const std::string longId(300, 'x');
    std::string manyScenes = R"({"scenes":[)";
    // Joins 65 empty scenes, with a comma before each but the first, so the list is valid JSON and
    // can be refused only for what it holds.
    for (int i = 0; i < 65; ++i) manyScenes += std::string(i ? "," : "") + "{}";
    manyScenes += "]}";
    // These are std::string and not C strings because the last reply holds a NUL byte, where a C
    // string would end. The part before it is a complete reply that would change the Admob app id
    // if it were read alone.
    const std::string cases[] = {
        "<html><body>Service Unavailable</body></html>",
        "[1,2,3]",
        "\"text\"",
        "{\"ids\":",
        deep,
        R"({"deep":)" + deep + "}",
        R"({"scenes":{"name":"MainMenu"}})",
        R"({"scenes":[{"name":"MainMenu"}, 3]})",
        R"({"scenes":[{"interstitial_sequence":"Admob"}]})",
        manyScenes,
        R"({"ids":[]})",
        R"({"ids":{"Admob":"ca-app-pub"}})",
        R"({"ids":{"Unity":{"app_id":12,"ad_unit_interstitial":true,"ad_unit_rewarded":{"a":1}}}})",
        R"({"ids":{"Facebook":{"app_id":")" + longId +
            R"(","ad_unit_banner":"a\u0001b","ad_unit_interstitial":7,"ad_unit_rewarded":[]}}})",
        // A sound reply with a NUL byte and more after it: refused like any other trailing bytes.
        std::string(R"({"hide_ads":"1","ids":{"Admob":{"app_id":"srv-admob-app"}}})") + std::string(1, '\0') +
            "\x01\x02 trailing",
    };
    testing_support::LogCapture log;
    for (const auto& reply : cases) {
        auto config = gameLikeConfiguration();
        // Without this, the line logged for an earlier reply would satisfy the check below.
        log.clear();
        applyServerReply(reply, config, "1.0.0");
        // Compares the whole configuration, so a reply that is applied in part fails too. Only the
        // first 120 characters are printed, since some replies are 100000 characters long.
        EXPECT_EQ(config, gameLikeConfiguration()) << reply.substr(0, 120);
        EXPECT_TRUE(log.hasContaining("ad-id server reply: ")) << "no log line for " << reply.substr(0, 120);
    }
}

// --ad-server takes what a person types for a server of their own: a
// bracketed IPv6 address, a scheme in capitals; nothing that is no address.
TEST(AdServerAddress, AcceptsLoopbackIPv6AndAnyCaseOfTheSchemeAndNothingElse) {
    const struct {
        const char* typed;
        const char* used;  // "" when refused
    } rows[] = {
        {"http://[::1]:18787/", "http://[::1]:18787/"},
        {"HTTP://127.0.0.1:8080/ads", "http://127.0.0.1:8080/ads/"},
        {"HtTpS://ads.example/", "https://ads.example:443/"},
        {"http://[::1]/", "http://[::1]:80/"},
        {"ftp://ads.example/", ""},
        {"http://[::1/", ""},
        {"http://[::g]:1/", ""},
        {"http://[::1]x:1/", ""},
        {"http://ads example/", ""},
    };
    const std::string kept = ServerCommunicator::LINK_BASE;
    testing_support::LogCapture log;
    for (const auto& row : rows) {
        // Every row starts from this marker, so a refused address is seen to leave the base alone
        // instead of clearing it or keeping the row before.
        ServerCommunicator::LINK_BASE = "http://before.example:80/";
        const bool taken = overrideLinkBase(row.typed);
        EXPECT_EQ(taken, *row.used != '\0') << row.typed;
        EXPECT_EQ(ServerCommunicator::LINK_BASE, *row.used ? row.used : "http://before.example:80/") << row.typed;
    }
    // This line is reached even when a row fails, because EXPECT reports and goes on where ASSERT
    // would leave the test.
    ServerCommunicator::LINK_BASE = kept;
}

// Every key of a well-formed reply, through a real request.
TEST(AdServerSync, FullReplyReplacesWhatItNames) {
    // Declared before the server so that they are destroyed after it; its handler writes to them
    // by reference.
    std::string seenBundle, seenPlatform, seenHead;
    adtest::LoopbackServer server([&](const adtest::HttpRequest& request, adtest::Peer& peer) {
        seenBundle = request.query("b_id");
        seenPlatform = request.query("platform");
        seenHead = request.head;
        peer.send(adtest::httpResponse(200, R"({
            "hide_ads": "1", "serving_affected_version": "0",
            "ad_show_mechanism": "roundrobin",
            "scenes": [
              {"name": "finalscene", "banner_ad": "Unity", "banner_ad_size": "LargeBanner",
               "banner_ad_position": "3", "interstitial_sequence": ["Unity", "Nope", "1"],
               "failover_interstitial": "unity", "rewarded_sequence": ["unity"], "failover_rewarded": "Bogus"},
              {"name": "Nope", "banner_ad_size": 42, "banner_ad_position": "Middle"}
            ],
            "ids": {
              "Admob": {"app_id": "srv-admob-app", "ad_unit_banner": "srv-banner",
                        "ad_unit_interstitial": "srv-inter"},
              "Chartboost": {"app_id": "srv-cb", "app_signature": "srv-sig"}
            }})"));
    });
    // Must come before LoadIdsFromServer, which has no address among its arguments.
    ServerCommunicator::LINK_BASE = server.linkBase();
    auto config = gameLikeConfiguration();
    // Query values are encoded: neither a parameter nor a header line can be slipped in.
    config.bundleIdentifier = "com.velmora.style duel&platform=Apple\r\nX-Injected: 1";
    LoadIdsFromServer(config, "1.0.0");

    // The server decodes the query back to the full text, line break and ampersand included, so
    // nothing was cut off or split on the way.
    EXPECT_EQ(seenBundle, "com.velmora.style duel&platform=Apple\r\nX-Injected: 1");
    // The raw request head must not hold the line break itself, or the rest of the bundle id would
    // be read as a header of its own.
    EXPECT_EQ(seenHead.find("\r\nX-Injected"), std::string::npos) << seenHead;
    EXPECT_EQ(seenPlatform, "Google");
    EXPECT_TRUE(config.stopShowingAds);
    EXPECT_EQ(config.adShowMechanism, AdShowMechanism::RoundRobin);
    // ASSERT, because the lines below index both scenes.
    ASSERT_EQ(config.scenes.size(), 2u);
    const Scene& a = config.scenes[0];
    EXPECT_EQ(a.name, SceneName::FinalScene);
    EXPECT_EQ(a.bannerAd, BannerAdNetwork::Admob);  // Unity is no banner network
    EXPECT_EQ(a.bannerAdSize, BannerAdSize::LargeBanner);
    EXPECT_EQ(a.bannerAdPosition, BannerAdPosition::Bottom);
    // A name that is not known keeps its place as Admob and is not dropped, so three entries sent
    // remain three.
    EXPECT_EQ(a.interstitialAdSequence,
              (std::vector{InterstitialAdNetwork::Unity, InterstitialAdNetwork::Admob, InterstitialAdNetwork::Admob}));
    // Names match in any case: "unity" here, and "finalscene" for the scene itself.
    EXPECT_EQ(a.failOverInterstitialAd, InterstitialAdNetwork::Unity);
    EXPECT_EQ(a.rewardedVideoAdSequence, std::vector{RewardedVideoAdNetwork::Unity});
    EXPECT_EQ(a.failOverRewardedAd, RewardedVideoAdNetwork::Admob);
    // The second scene has an unknown name and unusable values, and each falls back on its own:
    // MainMenu, StandardBanner, Top. Its sequences are empty although the configured MainMenu has
    // one, so the list is replaced and not merged scene by scene.
    const Scene& b = config.scenes[1];
    EXPECT_EQ(b.name, SceneName::MainMenu);
    EXPECT_EQ(b.bannerAd, BannerAdNetwork::Admob);
    EXPECT_EQ(b.bannerAdSize, BannerAdSize::StandardBanner);
    EXPECT_EQ(b.bannerAdPosition, BannerAdPosition::Top);
    EXPECT_TRUE(b.interstitialAdSequence.empty());
    EXPECT_TRUE(b.rewardedVideoAdSequence.empty());
    EXPECT_EQ(b.failOverInterstitialAd, InterstitialAdNetwork::Admob);

    const auto before = gameLikeConfiguration().adIds;
    EXPECT_EQ(config.adIds.admobAppId, "srv-admob-app");
    EXPECT_EQ(config.adIds.admobBannerId, "srv-banner");
    EXPECT_EQ(config.adIds.admobInterstitialId, "srv-inter");
    EXPECT_EQ(config.adIds.admobRewardedVideoId, "");  // missing inside a present member
    // The publisher id is the exception to the line above: it is absent from the Admob member too,
    // yet keeps its configured value.
    EXPECT_EQ(config.adIds.admobPublisherId, before.admobPublisherId);
    EXPECT_EQ(config.adIds.chartboostAppId, "srv-cb");
    EXPECT_EQ(config.adIds.chartboostAppSignature, "srv-sig");
    // Networks that the reply does not name keep all they had.
    EXPECT_EQ(config.adIds.unityAdsGameId, before.unityAdsGameId);
    EXPECT_EQ(config.adIds.facebookAppId, before.facebookAppId);
    EXPECT_EQ(config.adIds.applovinSdkKey, before.applovinSdkKey);
}

TEST(AdServerSync, PushSendsTheAppDataAsOneFormField) {
    std::string received;
    std::string target;
    adtest::LoopbackServer server([&](const adtest::HttpRequest& request, adtest::Peer& peer) {
        target = request.method + " " + request.target;
        received = request.formField("data");
        peer.send(adtest::httpResponse(200, "stored", "text/plain"));
    });
    ServerCommunicator::LINK_BASE = server.linkBase();
    auto config = gameLikeConfiguration();
    // The ampersand would end the form field early if the value were sent without encoding, and
    // the JSON read back would be cut short.
    config.appName = "Style Duel & Friends";
    EXPECT_EQ(SyncApp(config), "stored");
    EXPECT_EQ(target, "POST /www/velmoraads/api/push-app-data.php");
    // ordered_json keeps the keys in the order they were sent; plain json would sort them, and the
    // order check below would mean nothing.
    const auto doc = nlohmann::ordered_json::parse(received);
    std::vector<std::string> keys;
    for (const auto& [key, value] : doc.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"appName", "bundleIdentifier", "appleId", "platform", "adShowMechanism",
                                              "stopShowingAds", "useTestAds", "scenes", "settings", "adIds"}));
    EXPECT_EQ(doc["appName"], "Style Duel & Friends");
    EXPECT_EQ(doc["scenes"][0]["interstitialAdSequence"], nlohmann::json::array({"Admob", "Unity"}));
    EXPECT_EQ(doc["scenes"][0]["name"], "MainMenu");
    EXPECT_EQ(doc["adIds"].size(), 15u);
}

}  // namespace
