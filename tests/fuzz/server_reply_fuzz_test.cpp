// A deterministic mutation fuzzer for the ad-id server reply reader: random
// edits of real replies and random JSON built from the reply's own words,
// for a bounded number of inputs and seconds. The reader must neither crash
// nor throw, and must never leave a value outside its range.
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/server_reply.h"
#include "platform/log.h"

using namespace VelmoraStudio;

namespace {

const std::vector<std::string> kSeeds = {
    R"({"hide_ads":"1","serving_affected_version":"0"})",
    R"({"hide_ads":"0","serving_affected_version":"1.0.0","ad_show_mechanism":"RoundRobin"})",
    R"({"scenes":[{"name":"MainMenu","banner_ad":"Admob","banner_ad_size":"AdaptiveBanner","banner_ad_position":"Bottom",
        "interstitial_sequence":["Admob","Unity"],"failover_interstitial":"Unity","rewarded_sequence":["Unity"],
        "failover_rewarded":"Admob"},{"name":"3"}]})",
    R"({"ids":{"Admob":{"app_id":"a","ad_unit_banner":"b","ad_unit_interstitial":"c","ad_unit_rewarded":"d"},
        "Unity":{"app_id":"1","ad_unit_interstitial":"i","ad_unit_rewarded":"r"},"Applovin":{"sdk_key":"k"},
        "Facebook":{"app_id":"f"},"Chartboost":{"app_id":"c","app_signature":"s"}}})",
};

const std::vector<std::string> kWords = {
    "{",
    "}",
    "[",
    "]",
    ",",
    ":",
    "\"",
    "\\",
    "\"hide_ads\"",
    "\"serving_affected_version\"",
    "\"ad_show_mechanism\"",
    "\"scenes\"",
    "\"ids\"",
    "\"name\"",
    "\"banner_ad\"",
    "\"interstitial_sequence\"",
    "\"rewarded_sequence\"",
    "\"failover_rewarded\"",
    "\"Admob\"",
    "\"Unity\"",
    "\"app_id\"",
    "null",
    "true",
    "false",
    "0",
    "-1",
    "1e400",
    "-0.0",
    "18446744073709551616",
    "9223372036854775808",
    "\"\\u0000\"",
    "\"\\ud800\"",
    "\"\xff\xfe\"",
    "\"2147483648\"",
    "\"-2147483649\"",
    "\"1.0.0\"",
    "\"roundrobin\"",
    "\"99\"",
    "\"+1\"",
    "\"\"",
};

class Mutator {
public:
    explicit Mutator(uint64_t seed) : rng_(seed) {}
    size_t below(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng_) : 0; }

    std::string mutate(std::string s) {
        const int edits = 1 + static_cast<int>(below(8));
        for (int e = 0; e < edits; ++e) {
            switch (below(6)) {
                case 0:
                    if (!s.empty()) s[below(s.size())] = static_cast<char>(below(256));
                    break;
                case 1:
                    s.insert(below(s.size() + 1), kWords[below(kWords.size())]);
                    break;
                case 2:
                    if (!s.empty()) {
                        auto at = below(s.size());
                        s.erase(at, below(s.size() - at) + 1);
                    }
                    break;
                case 3:
                    if (!s.empty()) {
                        auto at = below(s.size());
                        auto n = below(std::min<size_t>(64, s.size() - at)) + 1;
                        s.insert(below(s.size() + 1), s.substr(at, n));
                    }
                    break;
                case 4:
                    s.insert(below(s.size() + 1), std::string(below(80), below(2) ? '[' : '{'));
                    break;
                default:
                    s = kSeeds[below(kSeeds.size())].substr(0, below(s.size() + 1)) + s.substr(below(s.size() + 1));
                    break;
            }
        }
        return s;
    }

    // Random JSON from the reply's own words, so deep paths get reached.
    std::string generate(int depth = 0) {
        if (depth > 6) return kWords[21 + below(kWords.size() - 21)];
        switch (below(4)) {
            case 0: {
                std::string out = "{";
                for (size_t i = 0, n = below(5); i < n; ++i)
                    out += (i ? "," : "") + kWords[8 + below(13)] + ":" + generate(depth + 1);
                return out + "}";
            }
            case 1: {
                std::string out = "[";
                for (size_t i = 0, n = below(5); i < n; ++i) out += (i ? "," : "") + generate(depth + 1);
                return out + "]";
            }
            default:
                return kWords[16 + below(kWords.size() - 16)];
        }
    }

private:
    std::mt19937_64 rng_;
};

bool withinRanges(const AdsConfiguration& c) {
    auto in = [](auto v, int n) { return static_cast<int>(v) >= 0 && static_cast<int>(v) < n; };
    if (c.scenes.size() > kMaxServerScenes || !in(c.adShowMechanism, 2)) return false;
    for (const auto& s : c.scenes) {
        if (!in(s.name, 9) || !in(s.bannerAd, 4) || !in(s.bannerAdSize, 3) || !in(s.bannerAdPosition, 6) ||
            !in(s.failOverInterstitialAd, 6) || !in(s.failOverRewardedAd, 6))
            return false;
        if (s.interstitialAdSequence.size() > kMaxServerSequence ||
            s.rewardedVideoAdSequence.size() > kMaxServerSequence)
            return false;
        for (auto v : s.interstitialAdSequence)
            if (!in(v, 6)) return false;
        for (auto v : s.rewardedVideoAdSequence)
            if (!in(v, 6)) return false;
    }
    for (const auto& f : adIdFields())
        if ((c.adIds.*f.member).size() > kMaxServerIdLength) return false;
    return true;
}

long envOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v ? std::strtol(v, nullptr, 10) : fallback;
}

TEST(ServerReplyFuzz, NoInputCrashesOrEscapesItsRange) {
    const long iterations = envOr("STYLEDUEL_FUZZ_ITERATIONS", 2000000);
    const auto budget = std::chrono::seconds(envOr("STYLEDUEL_FUZZ_SECONDS", 20));
    const auto start = std::chrono::steady_clock::now();
    engine::Log::setQuiet(true);
    engine::Log::setSink(nullptr);
    Mutator mutator(20261223);
    std::vector<std::string> pool = kSeeds;
    long ran = 0;
    for (; ran < iterations && std::chrono::steady_clock::now() - start < budget; ++ran) {
        std::string input = ran % 3 == 0 ? mutator.generate() : mutator.mutate(pool[mutator.below(pool.size())]);
        AdsConfiguration config;
        config.scenes.resize(4);
        try {
            applyServerReply(input, config, "1.0.0");
        } catch (...) {
            engine::Log::setQuiet(false);
            FAIL() << "the reader threw on input: " << input.substr(0, 200);
        }
        ASSERT_TRUE(withinRanges(config)) << "out-of-range value after input: " << input.substr(0, 200);
        // Keep inputs that still read as a document, to grow from them.
        if (!input.empty() && input.size() < 4096 && input.front() == '{' && pool.size() < 512 &&
            mutator.below(16) == 0)
            pool.push_back(input);
    }
    engine::Log::setQuiet(false);
    RecordProperty("inputs", static_cast<int>(ran));
    EXPECT_GT(ran, 0);
}

}  // namespace
