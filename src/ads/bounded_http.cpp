#include "ads/bounded_http.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "ads/ad_types.h"

namespace VelmoraStudio {
namespace {

using Clock = std::chrono::steady_clock;

// What the caller and the worker share. The worker may outlive the caller's
// wait (a name lookup cannot be interrupted), so it is reference-counted.
struct Exchange {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    HttpOutcome outcome;
    httplib::Client* client = nullptr;  // set while the request runs
    std::atomic<bool> abandoned{false};
};

HttpOutcome run(const BaseUrl& base, const HttpLimits& limits, httplib::Request request) {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(limits.deadlineSeconds));
    auto exchange = std::make_shared<Exchange>();
    const auto origin = base.origin();
    const auto cap = limits.maxBodyBytes;

    std::thread worker([exchange, origin, deadline, cap, request = std::move(request)]() mutable {
        HttpOutcome outcome;
        {
            httplib::Client client(origin);
            // The socket waits run a little past the deadline, so the caller's
            // deadline is always what ends a stalled request, and says so.
            const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()) +
                              std::chrono::milliseconds(500);
            client.set_connection_timeout(wait);
            client.set_read_timeout(wait);
            client.set_write_timeout(wait);
            client.set_keep_alive(false);
            client.set_follow_location(false);
            client.enable_server_certificate_verification(true);
            {
                std::lock_guard lock(exchange->mutex);
                exchange->client = &client;
            }
            std::string body;
            bool tooLarge = false;
            auto keepGoing = [&](size_t received) {
                if (received > cap) tooLarge = true;
                return !tooLarge && !exchange->abandoned && Clock::now() < deadline;
            };
            request.response_handler = [&](const httplib::Response& response) {
                // Refuse a declared oversize body before reading any of it.
                if (response.has_header("Content-Length")) {
                    const auto declared =
                        std::strtoull(response.get_header_value("Content-Length").c_str(), nullptr, 10);
                    if (!keepGoing(static_cast<size_t>(declared))) return false;
                }
                return keepGoing(0);
            };
            request.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
                if (!keepGoing(body.size() + length)) return false;
                body.append(data, length);
                return true;
            };
            request.progress = [&](uint64_t, uint64_t) { return keepGoing(body.size()); };
            auto result = client.send(request);
            {
                std::lock_guard lock(exchange->mutex);
                exchange->client = nullptr;
            }
            if (tooLarge) {
                outcome.kind = HttpOutcome::Kind::Failed;
                outcome.error = "response larger than " + std::to_string(cap) + " bytes";
            } else if (!result) {
                outcome.kind = Clock::now() >= deadline || exchange->abandoned ? HttpOutcome::Kind::TimedOut
                                                                               : HttpOutcome::Kind::Failed;
                outcome.error = outcome.kind == HttpOutcome::Kind::TimedOut ? "request timed out"
                                                                            : httplib::to_string(result.error());
            } else if (result->status < 200 || result->status >= 300) {
                outcome.kind = HttpOutcome::Kind::HttpError;
                outcome.status = result->status;
                outcome.error = "HTTP status " + std::to_string(result->status);
            } else {
                outcome.kind = HttpOutcome::Kind::Ok;
                outcome.status = result->status;
                outcome.body = std::move(body);
            }
        }
        std::lock_guard lock(exchange->mutex);
        exchange->outcome = std::move(outcome);
        exchange->done = true;
        exchange->finished.notify_all();
    });

    std::unique_lock lock(exchange->mutex);
    if (exchange->finished.wait_until(lock, deadline, [&] { return exchange->done; })) {
        lock.unlock();
        worker.join();
        return std::move(exchange->outcome);
    }
    // Past the deadline: shut the socket so a blocked read returns now. The
    // request may still be setting its socket up, so keep at it briefly.
    exchange->abandoned = true;
    const auto giveUp = Clock::now() + std::chrono::milliseconds(300);
    while (!exchange->done && Clock::now() < giveUp) {
        if (exchange->client) exchange->client->stop();
        exchange->finished.wait_for(lock, std::chrono::milliseconds(10), [&] { return exchange->done; });
    }
    const bool finished = exchange->done;
    lock.unlock();
    if (finished) worker.join();
    else worker.detach();
    HttpOutcome timedOut;
    timedOut.kind = HttpOutcome::Kind::TimedOut;
    timedOut.error = "request timed out";
    return timedOut;
}

}  // namespace

HttpOutcome boundedGet(const BaseUrl& base, const std::string& pathAndQuery, const HttpLimits& limits) {
    httplib::Request request;
    request.method = "GET";
    request.path = base.path + pathAndQuery;
    return run(base, limits, std::move(request));
}

HttpOutcome boundedPostForm(const BaseUrl& base, const std::string& path,
                            const std::vector<std::pair<std::string, std::string>>& fields, const HttpLimits& limits) {
    httplib::Request request;
    request.method = "POST";
    request.path = base.path + path;
    for (const auto& [name, value] : fields) {
        if (!request.body.empty()) request.body += '&';
        request.body += urlEncode(name) + "=" + urlEncode(value);
    }
    request.headers.emplace("Content-Type", "application/x-www-form-urlencoded");
    return run(base, limits, std::move(request));
}

}  // namespace VelmoraStudio
