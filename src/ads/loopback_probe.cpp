/*
 * Tells whether a numeric loopback address refuses a TCP connection, using a plain non-blocking
 * socket. refusedOnLoopback() turns the host text into an IPv4 or IPv6 address and drops out for
 * names, other addresses and bad ports. refuses() then makes one connection attempt, and only a
 * definite refusal gives a reason string. Every other result, local errors included, gives
 * nothing.
 */
#include "ads/loopback_probe.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "ads/bounded_http.h"

namespace VelmoraStudio {
namespace {

// A refused loopback connection is reported within microseconds; a port that
// takes longer is left to the real request and its deadline.
constexpr int kProbeMilliseconds = 50;

// Owns one descriptor and closes it on every way out of the probe. Copying is disabled because two
// owners would close the same descriptor twice.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Whether a non-blocking connect to the address is refused.
bool refuses(const sockaddr* address, socklen_t length, int family) {
    Socket s(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (s.fd() < 0) return false;
    if (::connect(s.fd(), address, length) == 0) return false;
    if (errno == ECONNREFUSED) return true;
    // EINPROGRESS is the normal reply of a non-blocking connect that is still under way. Other
    // errors say nothing about a listener, so they do not count as a refusal.
    if (errno != EINPROGRESS) return false;
    pollfd p{s.fd(), POLLOUT, 0};
    if (::poll(&p, 1, kProbeMilliseconds) <= 0) return false;
    // Poll only reports that the attempt has finished. Whether it succeeded or failed has to be
    // read from SO_ERROR.
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(s.fd(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == ECONNREFUSED;
}

}  // namespace

std::optional<std::string> refusedOnLoopback(const BaseUrl& base) {
    std::string host = base.host;
    // inet_pton takes no brackets, so "[::1]" is cut to "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (base.port <= 0 || base.port > 65535) return std::nullopt;
    const auto port = htons(static_cast<uint16_t>(base.port));
    bool refused = false;
    sockaddr_in v4{};
    sockaddr_in6 v6{};
    if (::inet_pton(AF_INET, host.c_str(), &v4.sin_addr) == 1) {
        if ((ntohl(v4.sin_addr.s_addr) >> 24) != 127) return std::nullopt;
        v4.sin_family = AF_INET;
        v4.sin_port = port;
        refused = refuses(reinterpret_cast<const sockaddr*>(&v4), sizeof v4, AF_INET);
    } else if (::inet_pton(AF_INET6, host.c_str(), &v6.sin6_addr) == 1) {
        if (!IN6_IS_ADDR_LOOPBACK(&v6.sin6_addr)) return std::nullopt;
        v6.sin6_family = AF_INET6;
        v6.sin6_port = port;
        refused = refuses(reinterpret_cast<const sockaddr*>(&v6), sizeof v6, AF_INET6);
    }
    if (!refused) return std::nullopt;
    return "Failed to connect to " + host + " port " + std::to_string(base.port) + ": connection refused";
}

}  // namespace VelmoraStudio
