/*
 * Runs a small HTTP/1.1 server on one background thread. The constructor opens the listening
 * socket and starts serve(), which takes connections one after another: accept, TLS handshake if
 * wanted, readRequest(), then the handler, with the Connection closing at the end of the pass.
 * Socket waits are short, and the send and receive loops ask the same predicate, stop flag plus
 * deadline, between them; that lets the destructor's join finish even when a client stalls.
 * Handlers run on the server thread and must not let an exception out, since that would end the
 * process.
 */
#include "ads/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <stdexcept>

namespace adtest {
namespace {

using Clock = std::chrono::steady_clock;
// Checked before each further read while the blank line is still missing, so the buffer can pass
// this limit by up to one 16 KiB read.
constexpr size_t kMaxRequestHead = 64 * 1024;
// Compared with the declared Content-Length, so a larger body is refused before waiting for the
// rest of it.
constexpr size_t kMaxRequestBody = 2 * 1024 * 1024;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A '%' without two hex digits after it is copied as it stands: "a%41+b" gives "aA b" (4 * 16 + 1
// = 65), while "100%" and "%zz" come back unchanged.
std::string percentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') out += ' ';
        else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else out += text[i];
    }
    return out;
}

// Splits at '&' and '=' before decoding, so an encoded separator stays inside its value: in
// "a=1&b=x%26y" the field b is "x&y". The first match wins. A missing field, an empty one and a
// name without '=' all give "".
std::string fieldOf(std::string_view pairs, std::string_view name) {
    while (!pairs.empty()) {
        const auto amp = pairs.find('&');
        const auto pair = pairs.substr(0, amp);
        const auto eq = pair.find('=');
        if (percentDecode(pair.substr(0, eq)) == name)
            return eq == std::string_view::npos ? "" : percentDecode(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        pairs.remove_prefix(amp + 1);
    }
    return "";
}

// A throwaway key and a certificate for 127.0.0.1 signed by itself.
SSL_CTX* selfSignedContext() {
    EVP_PKEY* key = EVP_EC_gen("prime256v1");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // Valid for 3600 seconds from now.
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, and the key that signs is the one in the certificate,
    // which makes it self-signed.
    X509_set_issuer_name(cert, name);
    // Signing comes last because the signature covers the fields set above; a later change would
    // invalidate it.
    X509_sign(cert, key, EVP_sha256());
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, cert);
    SSL_CTX_use_PrivateKey(context, key);
    // The context holds its own references to both, so the local ones are released here.
    X509_free(cert);
    EVP_PKEY_free(key);
    return context;
}

// Socket waits are short so that every loop looks at the stop flag often.
void setShortTimeouts(int fd) {
    // The second field is in microseconds, so this is 50 ms. An expired wait shows up as EAGAIN on
    // a plain socket and as a WANT_READ or WANT_WRITE result through OpenSSL.
    timeval tv{0, 50 * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Reads errno, so it has to be called straight after the failed socket call. An interrupted call
// counts as a retry too.
bool wouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

// Owns the socket and, for TLS, the SSL object; a null ssl_ means plain HTTP.
class Connection : public Peer {
public:
    Connection(int fd, SSL* ssl, std::function<bool()> serverRunning)
        : fd_(fd), ssl_(ssl), serverRunning_(std::move(serverRunning)) {}
    ~Connection() override {
        if (ssl_) {
            // The closing notice needs the descriptor still open. SSL_set_fd leaves ownership of
            // it with the caller, so SSL_free does not close it and the close below is needed.
            SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
        ::close(fd_);
    }

    bool alive() const override { return !broken_ && serverRunning_(); }

    bool handshake() {
        while (alive()) {
            const int r = SSL_accept(ssl_);
            if (r == 1) return true;
            const int e = SSL_get_error(ssl_, r);
            if (e != SSL_ERROR_WANT_READ && e != SSL_ERROR_WANT_WRITE) break;
        }
        return false;
    }

    // True once the whole text has been handed over; an empty text succeeds even on a broken
    // connection. Partial writes drop the sent prefix and go round again.
    bool send(std::string_view bytes) override {
        while (!bytes.empty() && alive()) {
            long n;
            if (ssl_) {
                n = SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size()));
                if (n <= 0) {
                    const int e = SSL_get_error(ssl_, static_cast<int>(n));
                    // OpenSSL wants an unfinished write repeated with the same data, which holds
                    // here because bytes has not moved.
                    if (e == SSL_ERROR_WANT_WRITE || e == SSL_ERROR_WANT_READ) continue;
                    broken_ = true;
                    break;
                }
            } else {
                // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a
                // SIGPIPE that would kill the test process.
                n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                if (n < 0) {
                    if (wouldBlock()) continue;
                    broken_ = true;
                    break;
                }
            }
            bytes.remove_prefix(static_cast<size_t>(n));
        }
        return bytes.empty();
    }

    // Some bytes, or an empty string once the client is gone.
    std::string receive() {
        char buffer[16 * 1024];
        while (alive()) {
            long n;
            if (ssl_) {
                n = SSL_read(ssl_, buffer, sizeof buffer);
                if (n <= 0) {
                    const int e = SSL_get_error(ssl_, static_cast<int>(n));
                    if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) continue;
                    broken_ = true;
                    break;
                }
            } else {
                n = ::recv(fd_, buffer, sizeof buffer, 0);
                if (n < 0 && wouldBlock()) continue;
                // Zero means the client closed its side. It sets no errno, which is why the retry
                // test above looks at negative results alone.
                if (n <= 0) {
                    broken_ = true;
                    break;
                }
            }
            return std::string(buffer, static_cast<size_t>(n));
        }
        return "";
    }

    std::optional<HttpRequest> readRequest() {
        std::string data;
        size_t headEnd;
        // Searches the whole buffer after each read, so a blank line split between two reads is
        // still found.
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (data.size() > kMaxRequestHead) return std::nullopt;
            const auto more = receive();
            if (more.empty()) return std::nullopt;
            data += more;
        }
        HttpRequest request;
        request.head = data.substr(0, headEnd);
        // The last read may have brought the start of the body along; skipping 4 steps over the
        // "\r\n\r\n".
        request.body = data.substr(headEnd + 4);
        const auto space = request.head.find(' ');
        const auto space2 = request.head.find(' ', space + 1);
        request.method = request.head.substr(0, space);
        // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 10 - 3 - 1 =
        // 6 characters from 4 on, "/a?b=1".
        request.target = request.head.substr(space + 1, space2 - space - 1);
        size_t length = 0;
        // The leading line break ties the match to the start of a header line, so
        // "X-Content-Length: " is not taken for it. Without a match the length stays 0 and no more
        // body is awaited.
        for (const char* key : {"\r\nContent-Length: ", "\r\ncontent-length: "})
            if (const auto at = request.head.find(key); at != std::string::npos)
                length = std::strtoull(request.head.c_str() + at + std::char_traits<char>::length(key), nullptr, 10);
        if (length > kMaxRequestBody) return std::nullopt;
        while (request.body.size() < length) {
            const auto more = receive();
            if (more.empty()) return std::nullopt;
            request.body += more;
        }
        return request;
    }

private:
    int fd_;
    SSL* ssl_;
    std::function<bool()> serverRunning_;
    // Set by a failed read or write and never cleared, so alive() stays false from then on.
    bool broken_ = false;
};

}  // namespace

// Keeps OpenSSL types out of the header. Freeing a null context does nothing.
struct LoopbackServer::Tls {
    SSL_CTX* context = nullptr;
    ~Tls() { SSL_CTX_free(context); }
};

std::string HttpRequest::query(std::string_view name) const {
    const auto mark = target.find('?');
    return mark == std::string::npos ? "" : fieldOf(std::string_view(target).substr(mark + 1), name);
}

std::string HttpRequest::formField(std::string_view name) const { return fieldOf(body, name); }

// The last piece is cut to fit: a unit of 1000 bytes and a total of 2500 send 1000, 1000 and 500.
// The unit must not be empty, as progress is counted by its size.
bool Peer::flood(std::string_view unit, size_t totalBytes) {
    for (size_t sent = 0; sent < totalBytes; sent += unit.size())
        if (!send(unit.substr(0, std::min(unit.size(), totalBytes - sent)))) return false;
    return true;
}

// Returns only when a write fails or the connection is no longer alive, so a handler cannot add
// anything to the reply after it.
void Peer::trickle(std::string_view text) {
    for (size_t i = 0; alive(); ++i) {
        if (!send(i < text.size() ? text.substr(i, 1) : std::string_view("a"))) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void Peer::holdSilent() {
    while (alive()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

std::string httpResponse(int status, std::string_view body, std::string_view contentType,
                         std::string_view extraHeaders) {
    // extraHeaders goes in unchanged, so each of its lines must bring its own "\r\n"; the one
    // appended after it then forms the blank line before the body.
    std::string out = "HTTP/1.1 " + std::to_string(status) + " Reply\r\nContent-Type: " + std::string(contentType) +
                      "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
                      std::string(extraHeaders) + "\r\n";
    out += body;
    return out;
}

LoopbackServer::LoopbackServer(Handler handler, Transport transport, double lifetimeSeconds)
    : handler_(std::move(handler)), lifetime_(lifetimeSeconds) {
    if (transport == Transport::SelfSignedTls) {
        tls_ = std::make_unique<Tls>();
        tls_->context = selfSignedContext();
    }
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the kernel choose a free one; getsockname below reads back
    // which.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 8) != 0)
        throw std::runtime_error("could not listen on loopback");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, when the members serve() uses are ready. The socket is already listening, so a
    // client may connect before the thread's first poll.
    thread_ = std::thread([this] { serve(); });
}

// The order matters: the flag ends the loops, the join waits for a running handler, and only then
// is the descriptor that serve() polls closed.
LoopbackServer::~LoopbackServer() {
    stop_ = true;
    thread_.join();
    ::close(listenFd_);
}

std::string LoopbackServer::linkBase() const { return linkBase(tls_ ? "https" : "http"); }

std::string LoopbackServer::linkBase(std::string_view scheme) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + "/www/velmoraads/";
}

void LoopbackServer::serve() {
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(lifetime_));
    // Captures the deadline by value, as each Connection keeps a copy of this predicate.
    auto running = [this, end] { return !stop_ && Clock::now() < end; };
    while (running()) {
        pollfd p{listenFd_, POLLIN, 0};
        // Wakes at least every 20 ms, so the stop flag is noticed without any client connecting.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        setShortTimeouts(fd);
        SSL* ssl = nullptr;
        if (tls_) {
            ssl = SSL_new(tls_->context);
            SSL_set_fd(ssl, fd);
        }
        // Takes over fd and ssl, so each way out of this pass below closes them.
        Connection connection(fd, ssl, running);
        if (ssl && !connection.handshake()) continue;
        const auto request = connection.readRequest();
        if (!request) continue;
        // Counted before the handler runs, so a client that has its reply is already included.
        // Failed handshakes and unreadable requests are not counted.
        ++requests_;
        handler_(*request, connection);
    }
}

LoopbackServer::Handler answering(std::string body, int status) {
    return [body = std::move(body), status](const HttpRequest&, Peer& peer) { peer.send(httpResponse(status, body)); };
}

// Binds to port 0 to learn a free number and closes the socket without listening, so a connection
// attempt there finds no listener.
int closedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace adtest
