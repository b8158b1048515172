#include "ads/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace adtest {

namespace {
// A throwaway key and a certificate for 127.0.0.1 signed by itself.
std::unique_ptr<httplib::Server> selfSignedServer() {
    EVP_PKEY* key = EVP_EC_gen("prime256v1");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert, key);
    X509_free(cert);
    EVP_PKEY_free(key);
    return server;
}
}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler fetchHandler, Handler pushHandler, bool selfSignedTls)
    : server_(selfSignedTls ? selfSignedServer() : std::make_unique<httplib::Server>()), tls_(selfSignedTls) {
    server_->Get("/www/velmoraads/api/fetch-app-data.php", std::move(fetchHandler));
    if (pushHandler) server_->Post("/www/velmoraads/api/push-app-data.php", std::move(pushHandler));
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("could not bind a loopback port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() before the loop runs would be lost, so wait until it does.
    for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
    server_->stop();
    thread_.join();
}

std::string LoopbackHttpServer::linkBase() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + "/www/velmoraads/";
}

StallingServer::StallingServer(Mode mode, double lifetimeSeconds) : mode_(mode), lifetime_(lifetimeSeconds) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 8) != 0)
        throw std::runtime_error("could not listen on loopback");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
}

StallingServer::~StallingServer() {
    stop_ = true;
    thread_.join();
    ::close(listenFd_);
}

std::string StallingServer::linkBase() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/www/velmoraads/";
}

void StallingServer::serve() {
    using Clock = std::chrono::steady_clock;
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(lifetime_));
    std::vector<int> peers;
    // Answers that would be valid if they ever finished.
    const std::string head = mode_ == Mode::TrickleHeaders
                                 ? "HTTP/1.1 200 OK\r\nX-Slow: "
                                 : "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n{\"ids\":\"";
    std::vector<size_t> sent;
    while (!stop_ && Clock::now() < end) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0) {
            const int peer = ::accept(listenFd_, nullptr, nullptr);
            if (peer >= 0) {
                peers.push_back(peer);
                sent.push_back(0);
            }
        }
        if (mode_ != Mode::Silent) {
            for (size_t i = 0; i < peers.size(); ++i) {
                const char c = sent[i] < head.size() ? head[sent[i]] : 'a';
                (void)::send(peers[i], &c, 1, MSG_NOSIGNAL);
                ++sent[i];
            }
        }
    }
    for (int peer : peers) ::close(peer);
}

}  // namespace adtest
