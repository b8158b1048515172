#pragma once
// An HTTP peer of our own on 127.0.0.1 with an ephemeral port, for the ad-id
// server tests: plain sockets (and OpenSSL for its https form), so a test can
// send exactly the bytes a hostile server would, well-formed or not. It serves
// one connection at a time and stops itself after its lifetime or on
// destruction, whatever the handler is doing.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace adtest {

struct HttpRequest {
    std::string method;
    std::string target;  // as sent, still percent-encoded
    std::string head;    // the request line and the headers, as sent
    std::string body;
    // The decoded value of a query parameter or of a form field of the body.
    std::string query(std::string_view name) const;
    std::string formField(std::string_view name) const;
};

// The connection a handler answers on. Every write fails once the client has
// gone, the server is stopping or its lifetime is over, so no loop in a
// handler outlives the test.
class Peer {
public:
    virtual ~Peer() = default;
    virtual bool send(std::string_view bytes) = 0;
    virtual bool alive() const = 0;
    // `unit` again and again up to `totalBytes`, or until a write fails.
    bool flood(std::string_view unit, size_t totalBytes);
    // `text` one byte every 50 ms, then 'a' the same way, until a write fails.
    void trickle(std::string_view text);
    // Says nothing until the client hangs up (or the server stops).
    void holdSilent();
};

// A whole response with a correct length and "Connection: close".
std::string httpResponse(int status, std::string_view body, std::string_view contentType = "application/json",
                         std::string_view extraHeaders = "");

class LoopbackServer {
public:
    using Handler = std::function<void(const HttpRequest&, Peer&)>;
    enum class Transport { Plain, SelfSignedTls };

    explicit LoopbackServer(Handler handler, Transport transport = Transport::Plain, double lifetimeSeconds = 20.0);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // scheme://127.0.0.1:PORT/www/velmoraads/ (https for the TLS form; a
    // plain server may be addressed as https to play one that never
    // completes a handshake).
    std::string linkBase() const;
    std::string linkBase(std::string_view scheme) const;
    int requestsServed() const { return requests_; }

private:
    struct Tls;
    void serve();
    Handler handler_;
    std::unique_ptr<Tls> tls_;
    double lifetime_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// A handler that answers every request with this body and status.
LoopbackServer::Handler answering(std::string body, int status = 200);

// A loopback port on which nothing listens.
int closedLoopbackPort();

}  // namespace adtest
