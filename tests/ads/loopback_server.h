#pragma once
// Servers on 127.0.0.1 with an ephemeral port for the ad-id server tests.
// Each stops itself within a bounded time and on destruction.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

namespace adtest {

// A real HTTP server; the test installs the handler of the fetch script.
// With `selfSignedTls` it speaks https with a certificate nobody trusts.
class LoopbackHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    explicit LoopbackHttpServer(Handler fetchHandler, Handler pushHandler = nullptr, bool selfSignedTls = false);
    ~LoopbackHttpServer();
    std::string linkBase() const;  // http(s)://127.0.0.1:PORT/www/velmoraads/

private:
    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    int port_ = 0;
    std::thread thread_;
};

// A TCP peer that misbehaves below HTTP: it accepts and never says a word,
// or answers one byte at a time, slowly, forever (until it is stopped or
// `lifetimeSeconds` pass), inside the headers or inside a declared body.
class StallingServer {
public:
    enum class Mode { Silent, TrickleHeaders, TrickleBody };
    StallingServer(Mode mode, double lifetimeSeconds = 10.0);
    ~StallingServer();
    std::string linkBase() const;

private:
    void serve();
    Mode mode_;
    double lifetime_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace adtest
