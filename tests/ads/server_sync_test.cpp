// The ad-id server exchange against real servers on loopback, and the reply
// rules on their own.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/ad_config_fixture.h"
#include "support/log_capture.h"
#include "ads/loopback_server.h"
#include "ads/server_communicator.h"
#include "ads/server_reply.h"
#include "ads/server_sync.h"

using namespace VelmoraStudio;
using adtest::gameLikeConfiguration;

namespace {

struct SwitchCase {
    const char* reply;
    const char* appVersion;
    bool configured;
    bool expected;
};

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
        config.stopShowingAds = c.configured;
        applyServerReply(c.reply, config, c.appVersion);
        EXPECT_EQ(config.stopShowingAds, c.expected) << c.reply << " on version " << c.appVersion;
    }
}

// Replies whose shape is wrong change nothing they cannot read correctly.
TEST(AdServerReply, MalformedRepliesKeepTheConfiguration) {
    const std::string deep(100000, '[');
    const std::string longId(300, 'x');
    std::string manyScenes = R"({"scenes":[)";
    for (int i = 0; i < 65; ++i) manyScenes += std::string(i ? "," : "") + "{}";
    manyScenes += "]}";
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
    };
    testing_support::LogCapture log;
    for (const auto& reply : cases) {
        auto config = gameLikeConfiguration();
        log.clear();
        applyServerReply(reply, config, "1.0.0");
        EXPECT_EQ(config, gameLikeConfiguration()) << reply.substr(0, 120);
        EXPECT_TRUE(log.hasContaining("ad-id server reply: ")) << "no log line for " << reply.substr(0, 120);
    }
}

// Every key of a well-formed reply, through a real request.
TEST(AdServerSync, FullReplyReplacesWhatItNames) {
    std::string seenBundle, seenPlatform;
    adtest::LoopbackHttpServer server([&](const httplib::Request& req, httplib::Response& res) {
        seenBundle = req.get_param_value("b_id");
        seenPlatform = req.get_param_value("platform");
        res.set_content(R"({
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
            }})",
                        "application/json");
    });
    ServerCommunicator::LINK_BASE = server.linkBase();
    auto config = gameLikeConfiguration();
    config.bundleIdentifier = "com.velmora.style duel&platform=Apple";
    LoadIdsFromServer(config, "1.0.0");

    EXPECT_EQ(seenBundle, "com.velmora.style duel&platform=Apple");
    EXPECT_EQ(seenPlatform, "Google");
    EXPECT_TRUE(config.stopShowingAds);
    EXPECT_EQ(config.adShowMechanism, AdShowMechanism::RoundRobin);
    ASSERT_EQ(config.scenes.size(), 2u);
    const Scene& a = config.scenes[0];
    EXPECT_EQ(a.name, SceneName::FinalScene);
    EXPECT_EQ(a.bannerAd, BannerAdNetwork::Admob);  // Unity is no banner network
    EXPECT_EQ(a.bannerAdSize, BannerAdSize::LargeBanner);
    EXPECT_EQ(a.bannerAdPosition, BannerAdPosition::Bottom);
    EXPECT_EQ(a.interstitialAdSequence,
              (std::vector{InterstitialAdNetwork::Unity, InterstitialAdNetwork::Admob, InterstitialAdNetwork::Admob}));
    EXPECT_EQ(a.failOverInterstitialAd, InterstitialAdNetwork::Unity);
    EXPECT_EQ(a.rewardedVideoAdSequence, std::vector{RewardedVideoAdNetwork::Unity});
    EXPECT_EQ(a.failOverRewardedAd, RewardedVideoAdNetwork::Admob);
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
    EXPECT_EQ(config.adIds.admobPublisherId, before.admobPublisherId);
    EXPECT_EQ(config.adIds.chartboostAppId, "srv-cb");
    EXPECT_EQ(config.adIds.chartboostAppSignature, "srv-sig");
    EXPECT_EQ(config.adIds.unityAdsGameId, before.unityAdsGameId);
    EXPECT_EQ(config.adIds.facebookAppId, before.facebookAppId);
    EXPECT_EQ(config.adIds.applovinSdkKey, before.applovinSdkKey);
}

// Servers that fail, in every way that matters, leave the configuration as
// built, and none holds the caller past the deadline.
struct FailingServer {
    const char* name;
    std::function<std::shared_ptr<void>(std::string& linkBase)> start;
    const char* expectedLine;
};

void PrintTo(const FailingServer& server, std::ostream* os) { *os << server.name; }

std::shared_ptr<void> httpServer(std::string& linkBase, adtest::LoopbackHttpServer::Handler handler) {
    auto server = std::make_shared<adtest::LoopbackHttpServer>(std::move(handler));
    linkBase = server->linkBase();
    return server;
}

std::shared_ptr<void> stallingServer(std::string& linkBase, adtest::StallingServer::Mode mode) {
    auto server = std::make_shared<adtest::StallingServer>(mode);
    linkBase = server->linkBase();
    return server;
}

const FailingServer kFailingServers[] = {
    {"EmptyReply",
     [](std::string& base) {
         return httpServer(
             base, [](const httplib::Request&, httplib::Response& res) { res.set_content("", "application/json"); });
     },
     ""},
    {"Status500",
     [](std::string& base) {
         return httpServer(base, [](const httplib::Request&, httplib::Response& res) {
             res.status = 500;
             res.set_content(R"({"hide_ads":"1","serving_affected_version":"0"})", "application/json");
         });
     },
     "ERROR: Couldn't download the json. HTTP status 500"},
    {"Html",
     [](std::string& base) {
         return httpServer(base, [](const httplib::Request&, httplib::Response& res) {
             res.set_content("<!DOCTYPE html><html><body><h1>It works!</h1></body></html>", "text/html");
         });
     },
     "ad-id server reply: not valid JSON; configuration kept"},
    {"NeverAnswers", [](std::string& base) { return stallingServer(base, adtest::StallingServer::Mode::Silent); },
     "========== TIME OUT FETCHING JSON =========="},
    {"TricklesHeaders",
     [](std::string& base) { return stallingServer(base, adtest::StallingServer::Mode::TrickleHeaders); },
     "========== TIME OUT FETCHING JSON =========="},
    {"TricklesBody", [](std::string& base) { return stallingServer(base, adtest::StallingServer::Mode::TrickleBody); },
     "========== TIME OUT FETCHING JSON =========="},
    {"HugeBody",
     [](std::string& base) {
         return httpServer(base, [](const httplib::Request&, httplib::Response& res) {
             // 50 MB streamed without a declared length, so only the running count can stop it.
             res.set_chunked_content_provider("application/json", [](size_t offset, httplib::DataSink& sink) {
                 static const std::string chunk(64 * 1024, ' ');
                 if (offset >= 50u * 1024 * 1024) {
                     sink.done();
                     return true;
                 }
                 return sink.write(chunk.data(), chunk.size());
             });
         });
     },
     "ERROR: Couldn't download the json. response larger than 1048576 bytes"},
    {"HugeDeclaredBody",
     [](std::string& base) {
         return httpServer(base, [](const httplib::Request&, httplib::Response& res) {
             res.set_content(std::string(50u * 1024 * 1024, ' '), "application/json");
         });
     },
     "ERROR: Couldn't download the json. response larger than 1048576 bytes"},
    {"UntrustedCertificate",
     [](std::string& base) {
         // https is verified: a certificate no authority signed is refused before any data.
         auto server = std::make_shared<adtest::LoopbackHttpServer>(
             [](const httplib::Request&, httplib::Response& res) {
                 res.set_content(R"({"hide_ads":"1","serving_affected_version":"0"})", "application/json");
             },
             nullptr, true);
         base = server->linkBase();
         return std::shared_ptr<void>(server);
     },
     "ERROR: Couldn't download the json. SSLServerVerification"},
    {"NobodyListens",
     [](std::string& base) {
         // Bind a port, then free it, so the connection is refused.
         {
             adtest::StallingServer closed(adtest::StallingServer::Mode::Silent, 0);
             base = closed.linkBase();
         }
         return std::shared_ptr<void>();
     },
     "ERROR: Couldn't download the json. Connection"},
};

class AdServerFailure : public ::testing::TestWithParam<FailingServer> {};

TEST_P(AdServerFailure, KeepsTheConfigurationAndTheDeadline) {
    testing_support::LogCapture log;
    std::string linkBase;
    auto server = GetParam().start(linkBase);
    ServerCommunicator::LINK_BASE = linkBase;
    auto config = gameLikeConfiguration();
    const auto start = std::chrono::steady_clock::now();
    LoadIdsFromServer(config, "1.0.0");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took.count(), 4.5);
    EXPECT_EQ(config, gameLikeConfiguration());
    if (*GetParam().expectedLine) {
        EXPECT_TRUE(log.hasContaining(GetParam().expectedLine)) << GetParam().expectedLine;
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, AdServerFailure, ::testing::ValuesIn(kFailingServers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdServerSync, PushSendsTheAppDataAsOneFormField) {
    std::string received;
    adtest::LoopbackHttpServer server([](const httplib::Request&, httplib::Response&) {},
                                      [&](const httplib::Request& req, httplib::Response& res) {
                                          received = req.get_param_value("data");
                                          res.set_content("stored", "text/plain");
                                      });
    ServerCommunicator::LINK_BASE = server.linkBase();
    auto config = gameLikeConfiguration();
    config.appName = "Style Duel & Friends";
    EXPECT_EQ(SyncApp(config), "stored");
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
