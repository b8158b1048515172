// The start-up fetch against servers that misbehave on purpose, on loopback:
// whatever a server sends, the fetch ends within the deadline, costs a
// bounded amount of memory, leaves the configuration as built unless the
// reply means otherwise, and writes only short, printable log lines.
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "ads/ad_config_fixture.h"
#include "ads/loopback_server.h"
#include "ads/server_communicator.h"
#include "ads/server_sync.h"
#include "support/log_capture.h"
#include "support/run_game.h"
#include "support/temp_dir.h"

using namespace VelmoraStudio;
using adtest::HttpRequest;
using adtest::LoopbackServer;
using adtest::Peer;

namespace {

// 52,428,800 bytes, the same figure that the DeclaredBodyOf50MB row announces. It is far above the
// 16 MB of growth allowed, so a client that stored the flood would fail the memory check.
constexpr size_t kFlood = 50u * 1024 * 1024;
constexpr const char* kTimeOut = "========== TIME OUT FETCHING JSON ==========";
// The shared start of the download errors. The launch test also counts how often it appears in the
// game's output.
constexpr const char* kCouldNotDownload = "ERROR: Couldn't download the json. ";

// Resident memory of this process in kB, from /proc/self/status.
long statusKb(const char* key) {
    // A line reads like "VmRSS:     1234 kB". The key must include the colon, strtol skips the
    // blanks and stops before the unit, and -1 means that no line matched.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
    return -1;
}

// Starts a new peak: the kernel resets VmHWM to the current resident size.
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// 50 MB of spaces, gzip-compressed to a few tens of kB. One MiB is deflated
// once and its block repeated: each block starts from an empty dictionary, so
// the stream is valid, and building it costs a millisecond rather than
// compressing 50 MB in the server's reply time.
std::string gzipBomb() {
    constexpr int kMegabytes = 50;
    const std::string input(1 << 20, ' ');
    std::string block(compressBound(input.size()) + 64, '\0'), tail(64, '\0');
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    z.avail_in = static_cast<uInt>(input.size());
    z.next_out = reinterpret_cast<Bytef*>(block.data());
    z.avail_out = static_cast<uInt>(block.size());
    deflate(&z, Z_FULL_FLUSH);
    block.resize(block.size() - z.avail_out);
    z.next_out = reinterpret_cast<Bytef*>(tail.data());
    z.avail_out = static_cast<uInt>(tail.size());
    deflate(&z, Z_FINISH);
    tail.resize(tail.size() - z.avail_out);
    deflateEnd(&z);

    const uLong blockCrc = crc32(0, reinterpret_cast<const Bytef*>(input.data()), static_cast<uInt>(input.size()));
    uLong crc = 0;
    for (int i = 0; i < kMegabytes; ++i) crc = crc32_combine(crc, blockCrc, static_cast<z_off_t>(input.size()));
    std::string out("\x1f\x8b\x08\0\0\0\0\0\0\xff", 10);
    for (int i = 0; i < kMegabytes; ++i) out += block;
    out += tail;
    const uint32_t size = static_cast<uint32_t>(input.size() * kMegabytes);
    for (uint32_t v : {static_cast<uint32_t>(crc), size})
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    return out;
}

// What a server sends, given the request (the head is already read).
using Play = std::function<void(Peer&)>;

// Sends the head, then repeats floodUnit up to floodBytes, or stops after the head when that is 0.
// The flood is skipped if the head could not be sent. The texts are captured by value because the
// returned function outlives the arguments.
Play sends(std::string head, std::string floodUnit = "", size_t floodBytes = 0) {
    return [=](Peer& peer) {
        if (peer.send(head) && floodBytes) peer.flood(floodUnit, floodBytes);
    };
}
Play replies(std::string body, int status = 200) {
    return [=](Peer& peer) { peer.send(adtest::httpResponse(status, body)); };
}

// One misbehaving server and the log fragment that proves how the fetch ended. A null scheme uses
// the server's own address; the stalled handshake row sets "https" against a plain server that
// stays silent.
struct HostileServer {
    const char* name;
    Play play;
    const char* expectedLine;      // a fragment one log line must hold
    bool flood = false;            // sends far more than a reply: memory must stay bounded
    const char* scheme = nullptr;  // how the game addresses the server, when not as it speaks
    LoopbackServer::Transport transport = LoopbackServer::Transport::Plain;
};

void PrintTo(const HostileServer& server, std::ostream* os) { *os << server.name; }

// A valid reply that would switch ads off if it were applied. Rows that wrap it in a bad status,
// an oversized header or an untrusted certificate therefore show a changed configuration if the
// client uses it anyway.
const std::string kStopAds = R"({"hide_ads":"1","serving_affected_version":"0"})";
const std::string kChunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

// The limits in play are 16384 bytes of headers and 1048576 bytes of body. In StreamedBodyOf50MB
// each chunk is hex 10000, or 65536 bytes, so 16 chunks reach the body limit and the next one
// breaks it. In ChunkSizeThatLies hex 10 promises 16 bytes, which two units of "{}{}{}{}" fill,
// and more data arrives where the line end should be. HugeTexts stays under the body limit, so it
// tests how the log shortens long values.
const HostileServer kServers[] = {
    // Faults of the first client.
    {"StatusLineOf28KiB",
     sends("HTTP/1.1 200 " + std::string(28 * 1024, 'A') + "\r\nContent-Length: " + std::to_string(kStopAds.size()) +
           "\r\n\r\n" + kStopAds),
     "response headers larger than 16384 bytes"},
    {"StatusLineThatNeverEnds", sends("HTTP/1.1 200 ", "A", kFlood), "response headers larger than", true},
    {"HeaderLineThatNeverEnds", sends("HTTP/1.1 200 OK\r\nX-Long: ", "a", kFlood), "response headers larger than",
     true},
    {"ChunkSizeLineThatNeverEnds", sends(kChunked, "1", kFlood), kCouldNotDownload, true},
    {"EndlessHeaderLines", sends("HTTP/1.1 200 OK\r\n", "X-Pad: " + std::string(8192, 'a') + "\r\n", kFlood),
     "response headers larger than", true},
    {"TlsHandshakeThatNeverCompletes", [](Peer& peer) { peer.holdSilent(); }, kTimeOut, false, "https"},
    {"IntegerSwitchThatKeepsAds", replies(R"({"hide_ads":0,"serving_affected_version":0})"), "{\"hide_ads\":0"},
    {"ControlCharactersInTheBody", replies("{}\nscene: MainMenu\n\x1b[2J\x07"), "{}\\nscene: MainMenu\\n\\x1b[2J"},
    {"ControlCharactersInAnEnumText", replies(R"({"ad_show_mechanism":"\u001b[2J\nscene: MainMenu"})"),
     "\\x1b[2J\\nscene: MainMenu"},
    {"HugeTexts",
     replies(R"({"hide_ads":")" + std::string(300000, 'h') +
             R"(","serving_affected_version":"0","ad_show_mechanism":")" + std::string(300000, 'n') + R"("})"),
     "more bytes)", true},
    {"EmptyBody", replies(""), "ERROR: Couldn't download the json. empty reply"},
    // What the first client already survived.
    {"Silence", [](Peer& peer) { peer.holdSilent(); }, kTimeOut},
    {"TrickledHeaders", [](Peer& peer) { peer.trickle("HTTP/1.1 200 OK\r\nX-Slow: "); }, kTimeOut},
    {"TrickledBody", [](Peer& peer) { peer.trickle("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n{\"ids\":\""); },
     kTimeOut},
    {"StreamedBodyOf50MB", sends(kChunked, "10000\r\n" + std::string(0x10000, ' ') + "\r\n", kFlood),
     "response larger than 1048576 bytes", true},
    {"DeclaredBodyOf50MB", sends("HTTP/1.1 200 OK\r\nContent-Length: 52428800\r\n\r\n", " ", kFlood),
     "response larger than 1048576 bytes", true},
    {"ChunkSizeThatLies", sends(kChunked + "10\r\n", "{}{}{}{}", kFlood), kCouldNotDownload, true},
    {"GzipBomb",
     [](Peer& peer) {
         // Content-Length gives the compressed size, which is far below the body limit, so the
         // declared length gives no hint of the 50 MB inside.
         const auto bomb = gzipBomb();
         peer.send("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " + std::to_string(bomb.size()) +
                   "\r\n\r\n" + bomb);
     },
     "ad-id server reply: not valid JSON", true},
    {"JsonNested100kDeep", replies(std::string(100000, '[')), "ad-id server reply: "},
    {"HugeNumbers",
     replies(R"({"hide_ads":1e999999,"serving_affected_version":)" + std::string(400, '9') + R"(,"scenes":[{"name":-)" +
             std::string(400, '9') + "}]}"),
     "ad-id server reply: "},
    {"Status500", replies(kStopAds, 500), "ERROR: Couldn't download the json. HTTP status 500"},
    {"Html", replies("<!DOCTYPE html><html><body><h1>It works!</h1></body></html>"),
     "ad-id server reply: not valid JSON; configuration kept"},
    {"SelfSignedCertificate", replies(kStopAds), "ERROR: Couldn't download the json. SSL certificate problem", false,
     nullptr, LoopbackServer::Transport::SelfSignedTls},
};

class HostileFetch : public ::testing::Test {
protected:
    // Runs the start-up fetch against the server and checks what every row
    // must hold; returns the configuration it left.
    AdsConfiguration fetchFrom(const std::string& name, const std::string& linkBase, bool flood = false) {
        ServerCommunicator::LINK_BASE = linkBase;
        auto config = adtest::gameLikeConfiguration();
        resetPeakMemory();
        const long baselineKb = statusKb("VmRSS:");
        const auto start = std::chrono::steady_clock::now();
        LoadIdsFromServer(config, "1.0.0");
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        const long growthKb = statusKb("VmHWM:") - baselineKb;

        EXPECT_LE(took.count(), 4.5);
        if (flood) { EXPECT_LE(growthKb, 16 * 1024); }
        RecordProperty("wall_ms", static_cast<int>(took.count() * 1000));
        RecordProperty("peak_growth_kb", static_cast<int>(growthKb));
        std::printf("%s: %.3f s, peak memory +%ld kB\n", name.c_str(), took.count(), growthKb);
        for (const auto& line : log.lines()) {
            EXPECT_LE(line.size(), 512u) << line.substr(0, 200);
            for (unsigned char c : line) {
                EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "raw byte " << int(c) << " in: " << line.substr(0, 200);
                if (c < 0x20 || c >= 0x7f) break;
            }
            EXPECT_NE(line.rfind("scene: ", 0), 0u) << "a forged line: " << line;
        }
        return config;
    }
    testing_support::LogCapture log;
};

class HostileAdServer : public HostileFetch, public ::testing::WithParamInterface<HostileServer> {};

// The configuration must equal a freshly built one in each row, including the one with integer
// zeros, where the reply is well formed but asks for no change.
TEST_P(HostileAdServer, EndsInTimeWithinBoundedMemoryAndKeepsTheConfiguration) {
    const auto& row = GetParam();
    LoopbackServer server([&](const HttpRequest&, Peer& peer) { row.play(peer); }, row.transport);
    const auto config = fetchFrom(row.name, row.scheme ? server.linkBase(row.scheme) : server.linkBase(), row.flood);
    EXPECT_EQ(config, adtest::gameLikeConfiguration());
    std::string written;
    // Cuts each line to 200 characters, so that a failure caused by an overlong line does not
    // flood the test report as well.
    for (const auto& line : log.lines()) written += line.substr(0, 200) + "\n";
    EXPECT_TRUE(log.contains(row.expectedLine)) << "no line holds: " << row.expectedLine << "; the log:\n" << written;
}

INSTANTIATE_TEST_SUITE_P(Servers, HostileAdServer, ::testing::ValuesIn(kServers),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows that need a second server or a port with nobody behind it.
TEST_F(HostileFetch, ARedirectIsNotFollowed) {
    // This server would answer with the reply that turns ads off, so following the redirect would
    // show up in the configuration as well as in the request count. It is declared first because
    // the redirecting server's handler refers to it.
    LoopbackServer elsewhere(adtest::answering(kStopAds));
    LoopbackServer server([&](const HttpRequest&, Peer& peer) {
        peer.send(adtest::httpResponse(302, "", "text/plain",
                                       "Location: " + elsewhere.linkBase() + "api/fetch-app-data.php\r\n"));
    });
    EXPECT_EQ(fetchFrom("Redirect", server.linkBase()), adtest::gameLikeConfiguration());
    EXPECT_TRUE(log.contains("ERROR: Couldn't download the json. HTTP status 302"));
    EXPECT_EQ(elsewhere.requestsServed(), 0);
}

TEST_F(HostileFetch, NobodyListening) {
    // The port has no listener, so the connection itself fails and no HTTP exchange takes place.
    const auto base = "http://127.0.0.1:" + std::to_string(adtest::closedLoopbackPort()) + "/www/velmoraads/";
    EXPECT_EQ(fetchFrom("NobodyListening", base), adtest::gameLikeConfiguration());
    EXPECT_TRUE(log.contains("ERROR: Couldn't download the json. Failed to connect"));
}

}  // namespace

namespace {

// The game binary at its first launch, as a player starts it, with the worst
// of the servers above: it reaches the main menu and says once what failed.
class HostileServerAtLaunch : public ::testing::TestWithParam<HostileServer> {};

TEST_P(HostileServerAtLaunch, TheGameReachesTheMainMenu) {
    const auto& row = GetParam();
    LoopbackServer server([&](const HttpRequest&, Peer& peer) { row.play(peer); }, row.transport);
    testing_support::TempDir dir;
    // The preferences file lies in a new temporary directory, so the policy panel has not been
    // accepted yet and must be tapped away. The wait of 10 s is longer than the 4.5 s that the
    // fetch tests allow.
    const auto run = testing_support::runGameScript(
        dir.path(), R"(
wait 10
expect active PolicyPanel
tap Accept
until scene MainMenu within 30
)",
        dir.path() / "prefs.db", {"--ad-server", row.scheme ? server.linkBase(row.scheme) : server.linkBase()});
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
    EXPECT_NE(run.output.find(row.expectedLine), std::string::npos) << run.output.substr(0, 4000);
    size_t errors = 0;
    // Moving one character past each match lets the next search go on instead of finding the same
    // place again. The count must be 1 for the stalled handshake too, whose expected line is the
    // time-out text.
    for (size_t at = 0; (at = run.output.find(kCouldNotDownload, at)) != std::string::npos; ++at) ++errors;
    EXPECT_EQ(errors, 1u) << run.output.substr(0, 4000);
}

// Picks a row by name so that both suites share one definition. A misspelt name throws instead of
// quietly dropping a case, and the string_view makes the comparison go by text and not by pointer.
HostileServer named(std::string_view name) {
    for (const auto& server : kServers)
        if (server.name == name) return server;
    throw std::invalid_argument("no hostile server named " + std::string(name));
}

INSTANTIATE_TEST_SUITE_P(Servers, HostileServerAtLaunch,
                         ::testing::Values(named("StatusLineOf28KiB"), named("StatusLineThatNeverEnds"),
                                           named("EndlessHeaderLines"), named("TlsHandshakeThatNeverCompletes"),
                                           named("EmptyBody")),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
