// What reading an ad-id server reply costs: a typical full reply, and a
// reply at the size cap that is refused for its nesting before any parse.
#include <string>

#include <benchmark/benchmark.h>

#include "ads/bounded_json.h"
#include "ads/server_communicator.h"
#include "ads/server_reply.h"
#include "engine/log.h"

using namespace VelmoraStudio;

namespace {

// Times two ways a server reply can go. One benchmark applies a well-formed reply of eight scenes
// to a new configuration on each pass; the other hands the JSON reader nothing but opening
// brackets. Both build their input before the timed loop, so only the handling is measured.
std::string typicalReply() {
    std::string scenes;
    // Only scene 0 goes without a leading comma, which keeps the joined array valid JSON.
    for (int i = 0; i < 8; ++i)
        scenes +=
            std::string(i ? "," : "") +
            R"({"name":"MainMenu","banner_ad":"Admob","banner_ad_size":"AdaptiveBanner","banner_ad_position":"Bottom",
                      "interstitial_sequence":["Admob","Unity"],"failover_interstitial":"Unity",
                      "rewarded_sequence":["Unity","Admob"],"failover_rewarded":"Admob"})";
    return R"({"hide_ads":"0","serving_affected_version":"1.2","ad_show_mechanism":"RoundRobin","scenes":[)" + scenes +
           R"(],"ids":{"Admob":{"app_id":"a","ad_unit_banner":"b","ad_unit_interstitial":"c","ad_unit_rewarded":"d"},
               "Unity":{"app_id":"1","ad_unit_interstitial":"i","ad_unit_rewarded":"r"}}})";
}

void BM_ApplyTypicalReply(benchmark::State& state) {
    engine::Log::setQuiet(true);
    const auto reply = typicalReply();
    for (auto _ : state) {
        // Declared inside the loop so no pass sees scenes left by the last; its construction and
        // destruction are therefore timed too.
        AdsConfiguration config;
        applyServerReply(reply, config, "1.0.0");
        benchmark::DoNotOptimize(config.scenes.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_ApplyTypicalReply);

void BM_RefuseDeepReplyAtTheCap(benchmark::State& state) {
    // Parentheses pick the count-and-character constructor: every byte opens another array and
    // none closes.
    const std::string reply(ServerCommunicator::MAX_REPLY_BYTES, '[');
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(parseBoundedJson(reply, &error));
    }
}
BENCHMARK(BM_RefuseDeepReplyAtTheCap);

}  // namespace

BENCHMARK_MAIN();
