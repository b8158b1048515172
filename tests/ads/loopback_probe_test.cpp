// A loopback ad server with nobody listening is found refused with a plain
// socket, before libcurl is opened; one that listens still gets the request.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ads/ad_config_fixture.h"
#include "ads/bounded_http.h"
#include "ads/loopback_probe.h"
#include "ads/loopback_server.h"

namespace {
using namespace VelmoraStudio;

bool curlIsMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libcurl") != std::string::npos) return true;
    return false;
}

BaseUrl base(const std::string& text) {
    auto parsed = parseBaseUrl(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(BaseUrl{});
}

TEST(LoopbackProbe, ARefusedLoopbackPortFailsWithoutOpeningLibcurl) {
    if (curlIsMapped()) GTEST_SKIP() << "an earlier test in this process opened libcurl (ctest runs each test alone)";
    const int port = adtest::closedLoopbackPort();
    const auto outcome = boundedGet(base("http://127.0.0.1:" + std::to_string(port) + "/www/"), "x", HttpLimits{});
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error, "Failed to connect to 127.0.0.1 port " + std::to_string(port) + ": connection refused");
    EXPECT_FALSE(curlIsMapped());
}

TEST(LoopbackProbe, OnlyARefusedLoopbackAddressIsAnswered) {
    adtest::LoopbackServer listening(adtest::answering("{}"));
    const std::string closed = std::to_string(adtest::closedLoopbackPort());
    struct Row {
        std::string url;
        bool refused;
    } rows[] = {
        {"http://127.0.0.1:" + closed + "/", true},
        {"https://127.3.4.5:" + closed + "/", true},
        {listening.linkBase(), false},
        {"http://192.0.2.1:" + closed + "/", false},  // not this machine: the request itself decides
        {"http://localhost:" + closed + "/", false},  // a name, not a number: left to the request
    };
    for (const auto& row : rows) EXPECT_EQ(refusedOnLoopback(base(row.url)).has_value(), row.refused) << row.url;
    // The probe of a listening port leaves the real request to be served.
    const auto outcome = boundedGet(base(listening.linkBase()), "api", HttpLimits{});
    EXPECT_TRUE(outcome.ok()) << outcome.error;
    EXPECT_EQ(listening.requestsServed(), 1);
}

}  // namespace
