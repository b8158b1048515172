// A deterministic fuzzer for the ad-id server reply reader, over a fixed
// number of inputs so every machine runs the same cases: random edits of
// real replies and random JSON built from the reply's own words, which must
// neither crash the reader nor leave a value outside its range; and random
// well-formed replies whose meaning is known, whose applied configuration
// must be exactly the one they mean.
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/server_reply.h"
#include "engine/log.h"
#include "fuzz/env_number.h"

using namespace VelmoraStudio;

namespace {

// Two tests feed reply text to applyServerReply and inspect the AdsConfiguration it changes. In
// the first, Mutator either edits an entry of a pool that starts as these seeds or joins entries
// of kWords, and withinRanges then judges the result. In the second, MeaningfulReply writes a
// reply and updates an expected configuration in the same step, and the two configurations are
// compared whole. Each input starts from a fresh configuration, but the random generator runs on
// from one input to the next, so adding, removing or reordering a draw changes the inputs that
// follow it.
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

// The order matters, because Mutator::generate picks by index: 0 to 7 are bare punctuation, 8 to
// 20 are quoted words usable as object keys, and 21 onwards are plain values. A new entry must go
// inside its own group, and the offsets 8, 13, 16 and 21 in generate must follow when a group
// grows or shrinks.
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
    // Gives 0 to n - 1, and 0 for n = 0, where n - 1 would wrap round to the largest size_t.
    size_t below(size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng_) : 0; }

    // Applies one to eight edits in a row, each to the result of the last. The text may become
    // empty on the way, so the cases that need an existing byte test for that, while the inserting
    // cases use size() + 1 to allow the end as a position.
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
                        // Removes at least one byte and at most everything from `at` to the end:
                        // with 10 bytes and at = 7, one to three go.
                        s.erase(at, below(s.size() - at) + 1);
                    }
                    break;
                case 3:
                    if (!s.empty()) {
                        auto at = below(s.size());
                        auto n = below(std::min<size_t>(64, s.size() - at)) + 1;
                        // substr makes a copy first, so inserting a piece of the text into itself
                        // is well defined. The piece is 1 to 64 bytes long.
                        s.insert(below(s.size() + 1), s.substr(at, n));
                    }
                    break;
                case 4:
                    // A run of up to 79 unclosed brackets, which asks the parser for deep nesting.
                    s.insert(below(s.size() + 1), std::string(below(80), below(2) ? '[' : '{'));
                    break;
                default:
                    // Joins the head of a seed to a tail of the current text. Both cuts may fall
                    // at size(), which substr accepts as an empty tail, and a head length beyond
                    // the seed's end is clamped to the whole seed.
                    s = kSeeds[below(kSeeds.size())].substr(0, below(s.size() + 1)) + s.substr(below(s.size() + 1));
                    break;
            }
        }
        return s;
    }

    // Random JSON from the reply's own words, so deep paths get reached.
    std::string generate(int depth = 0) {
        // Containers can open at depths 0 to 6, and below that only plain values from index 21 on
        // are given. Half of the draws open a container with two children on average, so this
        // limit is what bounds the recursion.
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
                // Starts at 16 rather than 21, so words such as "Admob" and "app_id" also turn up
                // as values.
                return kWords[16 + below(kWords.size() - 16)];
        }
    }

private:
    std::mt19937_64 rng_;
};

// Each number passed to `in` is one past the highest enum value accepted, so 9 allows scene names
// 0 to 8. These are literals, so an enum that gains a value needs its number raised here, or a
// correct reply using it would fail the test.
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
    // Goes through the id table by member pointer, so an id added to adIdFields is checked without
    // a change here.
    for (const auto& f : adIdFields())
        if ((c.adIds.*f.member).size() > kMaxServerIdLength) return false;
    return true;
}

// Silences the log for a run of many inputs.
struct QuietLog {
    QuietLog() {
        engine::Log::setQuiet(true);
        engine::Log::setSink(nullptr);
    }
    // Runs on the early returns of FAIL and ASSERT too, so a failed test does not leave later ones
    // quiet.
    ~QuietLog() { engine::Log::setQuiet(false); }
};

TEST(ServerReplyFuzz, NoInputCrashesOrEscapesItsRange) {
    const long inputs = envOr("STYLEDUEL_FUZZ_INPUTS", 200000);
    QuietLog quiet;
    Mutator mutator(20261223);
    // Grows from the four seeds to at most 512 entries. An input joins with a chance of 1 in 16 if
    // it is under 4096 bytes and its first byte is '{'; it need not parse. The size limit stops
    // repeated insertions from building ever longer texts.
    std::vector<std::string> pool = kSeeds;
    for (long ran = 0; ran < inputs; ++ran) {
        // Inputs 0, 3, 6 and so on are generated from words; the other two thirds are edits of a
        // pool entry.
        std::string input = ran % 3 == 0 ? mutator.generate() : mutator.mutate(pool[mutator.below(pool.size())]);
        AdsConfiguration config;
        // Gives the reader existing scenes to keep or replace, as an empty table would not.
        config.scenes.resize(4);
        try {
            applyServerReply(input, config, "1.0.0");
        } catch (...) {
            FAIL() << "the reader threw on input: " << input.substr(0, 200);
        }
        ASSERT_TRUE(withinRanges(config)) << "out-of-range value after input: " << input.substr(0, 200);
        // Keep inputs that still read as a document, to grow from them.
        if (!input.empty() && input.size() < 4096 && input.front() == '{' && pool.size() < 512 &&
            mutator.below(16) == 0)
            pool.push_back(input);
    }
}

// Well-formed replies drawn at random together with the configuration they
// mean, worked out here from the reply rules rather than by the reader.
class MeaningfulReply {
public:
    static constexpr const char* kAppVersion = "1.0.0";

    // Keeps a reference, so the caller's generator must outlive this object.
    explicit MeaningfulReply(std::mt19937_64& rng) : rng_(rng) {}

    // Fills `reply` and changes `expected` (the configuration before) into
    // the configuration after.
    void draw(nlohmann::json& reply, AdsConfiguration& expected) {
        // Each top-level part is then drawn with a chance of one half. A part left out leaves
        // `expected` untouched, which states the rule that a missing key keeps the earlier
        // setting.
        reply = nlohmann::json::object();
        if (chance(2)) drawSwitch(reply, expected);
        if (chance(2)) reply["ad_show_mechanism"] = enumValue(expected.adShowMechanism, AdShowMechanism::Priority);
        if (chance(2)) {
            // A scenes list replaces the old table instead of merging with it, so a drawn list of
            // zero scenes means an empty table.
            expected.scenes.clear();
            reply["scenes"] = nlohmann::json::array();
            for (size_t i = 0, n = below(5); i < n; ++i) reply["scenes"].push_back(drawScene(expected.scenes));
        }
        if (chance(2)) drawIds(reply["ids"], expected.adIds);
    }

private:
    // n must be at least 1, as there is no case for zero here.
    size_t below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
    bool chance(size_t oneIn) { return below(oneIn) == 0; }

    // hide_ads and serving_affected_version, as texts or as JSON integers.
    void drawSwitch(nlohmann::json& reply, AdsConfiguration& expected) {
        const int64_t hideValues[] = {0, 1, 7, -2};
        const int64_t h = hideValues[below(4)];
        reply["hide_ads"] = chance(2) ? nlohmann::json(std::to_string(h)) : nlohmann::json(h);
        struct Version {
            nlohmann::json value;
            bool applies;
        };
        const Version versions[] = {{"0", true},         {0, true},      {"-1", true}, {-4, true},
                                    {kAppVersion, true}, {"2.5", false}, {3, false},   {"1.0", false}};
        const auto& v = versions[below(std::size(versions))];
        reply["serving_affected_version"] = v.value;
        // When the version does not apply, the switch means its opposite. hide_ads 7 with version
        // "0" stops ads, hide_ads 1 with "2.5" shows them, and hide_ads 0 with "1.0" stops them,
        // since "1.0" does not count as "1.0.0".
        expected.stopShowingAds = v.applies ? h != 0 : h == 0;
    }

    // An enum as the server may write it, setting `field` to what it means:
    // a name in any case, its number as text or as an integer, or something
    // that names no value (which means `fallback`).
    template <typename E> nlohmann::json enumValue(E& field, E fallback) {
        // Relies on the enum's values running from 0 in the order of its names table, because
        // index i serves as both the name's place and the value.
        const auto& names = EnumNames<E>::names;
        const size_t i = below(names.size());
        field = static_cast<E>(i);
        switch (below(5)) {
            case 0:
                return std::string(names[i]);
            case 1: {
                std::string shouted(names[i]);
                // The cast to unsigned char is needed because toupper is undefined for negative
                // char values.
                for (auto& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                return shouted;
            }
            case 2:
                return std::to_string(i);
            case 3:
                return i;
            default: {
                // Overrides the value set above. 99 and -1 lie outside the enums, and "1.0" must
                // not be read as the number 1.
                field = fallback;
                const nlohmann::json nothing[] = {"Nope", "", "99", "-1", 99, -1, "1.0", true};
                return nothing[below(std::size(nothing))];
            }
        }
    }

    // An entry that names no value stays in the list as Admob and is not dropped: ["Nope",
    // "Unity"] means Admob, then Unity. The list is sized first, to 0 to 3 entries, so that
    // enumValue can write each one in place.
    template <typename E> nlohmann::json enumSequence(std::vector<E>& out) {
        nlohmann::json list = nlohmann::json::array();
        out.resize(below(4));
        for (auto& item : out) list.push_back(enumValue(item, E::Admob));
        return list;
    }

    nlohmann::json drawScene(std::vector<Scene>& table) {
        // What a scene object means when a key is missing.
        Scene s;
        // Banner size, banner position and both sequences are not set here, so a missing key
        // leaves them as a new Scene has them.
        s.name = SceneName::MainMenu;
        s.bannerAd = BannerAdNetwork::Admob;
        s.failOverInterstitialAd = InterstitialAdNetwork::Admob;
        s.failOverRewardedAd = RewardedVideoAdNetwork::Admob;
        nlohmann::json scene = nlohmann::json::object();
        if (!chance(4)) scene["name"] = enumValue(s.name, SceneName::MainMenu);
        if (chance(2)) scene["banner_ad"] = enumValue(s.bannerAd, BannerAdNetwork::Admob);
        if (chance(2)) scene["banner_ad_size"] = enumValue(s.bannerAdSize, BannerAdSize::StandardBanner);
        if (chance(2)) scene["banner_ad_position"] = enumValue(s.bannerAdPosition, BannerAdPosition::Top);
        if (chance(2)) scene["interstitial_sequence"] = enumSequence(s.interstitialAdSequence);
        if (chance(2))
            scene["failover_interstitial"] = enumValue(s.failOverInterstitialAd, InterstitialAdNetwork::Admob);
        if (chance(2)) scene["rewarded_sequence"] = enumSequence(s.rewardedVideoAdSequence);
        if (chance(2)) scene["failover_rewarded"] = enumValue(s.failOverRewardedAd, RewardedVideoAdNetwork::Admob);
        // Scenes are added in reply order without a look at their names, so two with the same name
        // are both expected in the table.
        table.push_back(s);
        return scene;
    }

    // A present network replaces all of its ids: a missing or null key empties one.
    void drawIds(nlohmann::json& ids, AdIds& expected) {
        struct Key {
            const char* network;
            const char* key;
            std::string AdIds::*field;
        };
        // Ties each reply key to the field it fills. A key that the reader learns must be added
        // here to be covered.
        const Key keys[] = {
            {"Admob", "app_id", &AdIds::admobAppId},
            {"Admob", "ad_unit_banner", &AdIds::admobBannerId},
            {"Admob", "ad_unit_interstitial", &AdIds::admobInterstitialId},
            {"Admob", "ad_unit_rewarded", &AdIds::admobRewardedVideoId},
            {"Unity", "app_id", &AdIds::unityAdsGameId},
            {"Unity", "ad_unit_interstitial", &AdIds::unityAdsInterstitialPlacementId},
            {"Unity", "ad_unit_rewarded", &AdIds::unityAdsRewardedPlacementId},
            {"Applovin", "sdk_key", &AdIds::applovinSdkKey},
            {"Facebook", "app_id", &AdIds::facebookAppId},
            {"Facebook", "ad_unit_banner", &AdIds::facebookBannerId},
            {"Facebook", "ad_unit_interstitial", &AdIds::facebookInterstitialId},
            {"Facebook", "ad_unit_rewarded", &AdIds::facebookRewardedVideoId},
            {"Chartboost", "app_id", &AdIds::chartboostAppId},
            {"Chartboost", "app_signature", &AdIds::chartboostAppSignature},
        };
        ids = nlohmann::json::object();
        for (const char* network : {"Admob", "Unity", "Applovin", "Facebook", "Chartboost"}) {
            // A network left out keeps its earlier ids, unlike one that is present but has no
            // keys.
            if (chance(2)) continue;
            ids[network] = nlohmann::json::object();
            for (const auto& k : keys) {
                // The string_view makes this compare the text; two plain char pointers would
                // compare addresses.
                if (std::string_view(k.network) != network) continue;
                switch (below(3)) {
                    case 0:
                        expected.*k.field = "";
                        break;
                    case 1:
                        ids[network][k.key] = nullptr;
                        expected.*k.field = "";
                        break;
                    default:
                        // The value names its network and key, as in "Admob-app_id-417", so an id
                        // stored in the wrong field shows up in the comparison.
                        expected.*k.field = std::string(network) + "-" + k.key + "-" + std::to_string(below(1000));
                        ids[network][k.key] = expected.*k.field;
                }
            }
        }
    }

    std::mt19937_64& rng_;
};

// The "built-" texts differ from both an emptied id and a drawn one, so a wrongly kept or wrongly
// cleared id is noticed.
AdsConfiguration configuredBefore() {
    AdsConfiguration c;
    c.scenes.resize(4);
    c.stopShowingAds = false;
    for (const auto& field : adIdFields()) c.adIds.*field.member = "built-" + std::string(field.name);
    return c;
}

TEST(ServerReplyFuzz, RepliesOfKnownMeaningApplyExactlyThatMeaning) {
    // Whole-number division: the default gives 20000 replies, and a setting below 10 gives none.
    const long inputs = envOr("STYLEDUEL_FUZZ_INPUTS", 200000) / 10;
    QuietLog quiet;
    std::mt19937_64 rng(20261224);
    MeaningfulReply generator(rng);
    for (long ran = 0; ran < inputs; ++ran) {
        auto expected = configuredBefore();
        // Alternates the starting state, so a reply without the switch must preserve true as well
        // as false.
        expected.stopShowingAds = ran % 2 == 1;
        // Must be copied before draw, which changes `expected` into the outcome.
        auto applied = expected;
        nlohmann::json reply;
        generator.draw(reply, expected);
        const auto text = reply.dump();
        applyServerReply(text, applied, MeaningfulReply::kAppVersion);
        ASSERT_EQ(applied, expected) << "the reply " << text.substr(0, 400) << " was applied wrongly";
    }
}

}  // namespace
