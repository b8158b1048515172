#include "ads/bounded_http.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <mutex>

#include "ads/ad_types.h"
#include "platform/log.h"

namespace VelmoraStudio {
namespace {

// What the transfer's callbacks share with the caller.
struct Transfer {
    explicit Transfer(const HttpLimits& l) : limits(l) {}
    const HttpLimits& limits;
    std::string body;
    size_t headerBytes = 0;
    bool headersEnded = false;
    bool headersTooLarge = false;
    bool bodyTooLarge = false;
};

size_t onHeader(char* line, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.headerBytes += size * count;
    transfer.headersEnded = size * count <= 2 && (*line == '\r' || *line == '\n');
    if (transfer.headerBytes > transfer.limits.maxHeaderBytes) {
        transfer.headersTooLarge = true;
        return 0;  // anything but the full count ends the transfer
    }
    return size * count;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    if (transfer.body.size() + length > transfer.limits.maxBodyBytes) {
        transfer.bodyTooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.body.append(data, length);
    return length;
}

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

HttpOutcome failed(HttpOutcome::Kind kind, std::string error) {
    HttpOutcome outcome;
    outcome.kind = kind;
    outcome.error = std::move(error);
    return outcome;
}

// One request on the calling thread: curl's overall time-out is the only wait.
HttpOutcome perform(const BaseUrl& base, const std::string& pathAndQuery, const std::string* formBody,
                    const HttpLimits& limits) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) return failed(HttpOutcome::Kind::Failed, "could not start a request");
    CURL* c = curl.get();
    Transfer transfer(limits);
    char errorText[CURL_ERROR_SIZE] = {};
    const std::string url = base.origin() + base.path + pathAndQuery;
    const auto deadlineMs = static_cast<long>(limits.deadlineSeconds * 1000.0);
    // Without the header curl would wait a second for a "100 Continue" on a
    // larger form; a plain request is all the server needs.
    std::unique_ptr<curl_slist, ListDeleter> headers(curl_slist_append(nullptr, "Expect:"));

    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, deadlineMs);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    if (formBody) {
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody->size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, formBody->c_str());
    }

    const CURLcode result = curl_easy_perform(c);
    if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED)
        return failed(HttpOutcome::Kind::Failed,
                      "response larger than " + std::to_string(limits.maxBodyBytes) + " bytes");
    // curl refuses a single header line past its own limit as "out of memory".
    if (transfer.headersTooLarge || (result == CURLE_OUT_OF_MEMORY && !transfer.headersEnded))
        return failed(HttpOutcome::Kind::Failed,
                      "response headers larger than " + std::to_string(limits.maxHeaderBytes) + " bytes");
    if (result == CURLE_OPERATION_TIMEDOUT) return failed(HttpOutcome::Kind::TimedOut, "request timed out");
    if (result != CURLE_OK) {
        std::string reason = *errorText ? errorText : curl_easy_strerror(result);
        return failed(HttpOutcome::Kind::Failed, engine::printable(reason));
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 300)
        return failed(HttpOutcome::Kind::HttpError, "HTTP status " + std::to_string(status));
    HttpOutcome outcome;
    outcome.kind = HttpOutcome::Kind::Ok;
    outcome.status = static_cast<int>(status);
    outcome.body = std::move(transfer.body);
    return outcome;
}

}  // namespace

HttpOutcome boundedGet(const BaseUrl& base, const std::string& pathAndQuery, const HttpLimits& limits) {
    return perform(base, pathAndQuery, nullptr, limits);
}

HttpOutcome boundedPostForm(const BaseUrl& base, const std::string& path,
                            const std::vector<std::pair<std::string, std::string>>& fields, const HttpLimits& limits) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += urlEncode(name) + "=" + urlEncode(value);
    }
    return perform(base, path, &body, limits);
}

}  // namespace VelmoraStudio
