/*
 * Sends one blocking GET or form POST through libcurl, with limits on time, header size and body
 * size. Both public functions go through perform(), which gets the function table from curl(),
 * sets the options, runs the transfer and turns the result into an HttpOutcome. During the
 * transfer onHeader and onBody count bytes in a shared Transfer and stop it at a limit, leaving a
 * flag that tells perform() the real cause. Failures come back as an outcome with a text.
 */
#include "ads/bounded_http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cctype>
#include <memory>
#include <mutex>

#include "ads/ad_types.h"
#include "ads/loopback_probe.h"
#include "engine/log.h"

namespace VelmoraStudio {
namespace {

// libcurl is opened at the first request rather than with the program: it
// brings TLS and a dozen more libraries, which the window's first frame
// would otherwise wait for.
constexpr const char* kCurlLibrary = "libcurl.so.4";

// The types come from curl's header through decltype, which needs no linking against the library;
// the addresses are filled in by bind().
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

template <class Function> bool bind(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(dlsym(library, name));
    return out != nullptr;
}

// The library, opened and started once; nullptr when it cannot be, with the
// reason in `why`.
const Curl* curl(std::string& why) {
    // Shared by all threads. call_once makes the others wait for the first, and a failure is kept
    // for the life of the process: later requests get the same reason without another attempt.
    static std::once_flag opened;
    static Curl api;
    static std::string failure;
    std::call_once(opened, [] {
        void* library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* reason = dlerror();
            failure = std::string("cannot load ") + kCurlLibrary + ": " + engine::printable(reason ? reason : "?");
            return;
        }
        // Filled locally and copied to api only after the start succeeded, so a half-bound table
        // is not handed out.
        Curl found;
        if (!(bind(library, "curl_global_init", found.globalInit) && bind(library, "curl_easy_init", found.easyInit) &&
              bind(library, "curl_easy_setopt", found.setopt) && bind(library, "curl_easy_perform", found.perform) &&
              bind(library, "curl_easy_getinfo", found.getinfo) &&
              bind(library, "curl_easy_strerror", found.strerror) &&
              bind(library, "curl_easy_cleanup", found.cleanup) &&
              bind(library, "curl_slist_append", found.slistAppend) &&
              bind(library, "curl_slist_free_all", found.slistFreeAll))) {
            failure = std::string(kCurlLibrary) + " lacks a function a request needs";
            return;
        }
        if (found.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            failure = std::string(kCurlLibrary) + " did not start";
            return;
        }
        api = found;
    });
    why = failure;
    return failure.empty() ? &api : nullptr;
}

// What the transfer's callbacks share with the caller.
struct Transfer {
    explicit Transfer(const HttpLimits& l) : limits(l) {}
    // A reference, so the caller's limits must outlive the transfer.
    const HttpLimits& limits;
    std::string body;
    size_t headerBytes = 0;
    bool headersEnded = false;
    bool headersTooLarge = false;
    bool bodyTooLarge = false;
};

// Called by curl once per header line. The blank line that ends a block is "\r\n" or "\n", at most
// 2 bytes. If another block follows, as after an interim response, its first line sets
// headersEnded back to false, while headerBytes keeps adding up.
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
    // Checked before appending, so body never exceeds the limit. With a limit of 1000 and 900
    // bytes held, a chunk of 100 fits, while one of 150 would make 1050 and ends the transfer with
    // none of it stored.
    if (transfer.body.size() + length > transfer.limits.maxBodyBytes) {
        transfer.bodyTooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.body.append(data, length);
    return length;
}

struct EasyDeleter {
    const Curl* api;
    void operator()(CURL* handle) const { api->cleanup(handle); }
};
struct ListDeleter {
    const Curl* api;
    void operator()(curl_slist* list) const { api->slistFreeAll(list); }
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
    // Comes before curl(), so a refused request does not load the library.
    if (auto refused = refusedOnLoopback(base)) return failed(HttpOutcome::Kind::Failed, *refused);
    std::string missing;
    const Curl* api = curl(missing);
    if (!api) return failed(HttpOutcome::Kind::Failed, missing);
    std::unique_ptr<CURL, EasyDeleter> handle(api->easyInit(), EasyDeleter{api});
    if (!handle) return failed(HttpOutcome::Kind::Failed, "could not start a request");
    CURL* c = handle.get();
    Transfer transfer(limits);
    char errorText[CURL_ERROR_SIZE] = {};
    // parseBaseUrl ends the path with a slash, so pathAndQuery should start without one: "/api/"
    // and "ids" give "/api/ids", but "/ids" would give "/api//ids".
    const std::string url = base.origin() + base.path + pathAndQuery;
    // The cast truncates: 2.5 s becomes 2500 ms. curl reads 0 as no time-out, so deadlineSeconds
    // must be at least 0.001.
    const auto deadlineMs = static_cast<long>(limits.deadlineSeconds * 1000.0);
    // Without the header curl would wait a second for a "100 Continue" on a
    // larger form; a plain request is all the server needs.
    std::unique_ptr<curl_slist, ListDeleter> headers(api->slistAppend(nullptr, "Expect:"), ListDeleter{api});

    api->setopt(c, CURLOPT_URL, url.c_str());
    api->setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed; its 3xx status ends as HttpError below.
    api->setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    api->setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    api->setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    api->setopt(c, CURLOPT_TIMEOUT_MS, deadlineMs);
    // Keeps curl from using signals for time-outs, which would disturb a program with several
    // threads.
    api->setopt(c, CURLOPT_NOSIGNAL, 1L);
    api->setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Lets curl stop at an announced length that is too large; a response without one is caught by
    // the count in onBody.
    api->setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    api->setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
    api->setopt(c, CURLOPT_HEADERDATA, &transfer);
    api->setopt(c, CURLOPT_WRITEFUNCTION, onBody);
    api->setopt(c, CURLOPT_WRITEDATA, &transfer);
    api->setopt(c, CURLOPT_ERRORBUFFER, errorText);
    api->setopt(c, CURLOPT_HTTPHEADER, headers.get());
    if (formBody) {
        api->setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody->size()));
        // curl keeps this pointer without copying, so the form must live until perform() returns.
        // Setting it also makes the request a POST.
        api->setopt(c, CURLOPT_POSTFIELDS, formBody->c_str());
    }

    const CURLcode result = api->perform(c);
    // The flags are tested before the general error, because a callback that stops the transfer
    // shows up in curl's result only as a write error.
    if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED)
        return failed(HttpOutcome::Kind::Failed,
                      "response larger than " + std::to_string(limits.maxBodyBytes) + " bytes");
    // curl refuses a single header line past its own limit as "out of memory".
    if (transfer.headersTooLarge || (result == CURLE_OUT_OF_MEMORY && !transfer.headersEnded))
        return failed(HttpOutcome::Kind::Failed,
                      "response headers larger than " + std::to_string(limits.maxHeaderBytes) + " bytes");
    if (result == CURLE_OPERATION_TIMEDOUT) return failed(HttpOutcome::Kind::TimedOut, "request timed out");
    if (result != CURLE_OK) {
        std::string reason = *errorText ? errorText : api->strerror(result);
        return failed(HttpOutcome::Kind::Failed, engine::printable(reason));
    }
    long status = 0;
    api->getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // 204 passes with an empty body, while 302 and 404 are errors whose status appears only in the
    // text.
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
    // The null form makes this a GET. The path and query are sent as given, so the caller encodes
    // them.
    return perform(base, pathAndQuery, nullptr, limits);
}

HttpOutcome boundedPostForm(const BaseUrl& base, const std::string& path,
                            const std::vector<std::pair<std::string, std::string>>& fields, const HttpLimits& limits) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Each pair adds at least "=", so an empty body means the first field. The pair "a b" and
        // "1&2" becomes "a%20b=1%262".
        if (!body.empty()) body += '&';
        body += urlEncode(name) + "=" + urlEncode(value);
    }
    // With no fields the body is empty but its pointer is not null, so the request is still a
    // POST.
    return perform(base, path, &body, limits);
}

}  // namespace VelmoraStudio
