#include "host/platform/http_request.h"

#include <algorithm>
#include <chrono>
#include <curl/curl.h>
#include <libssh2.h>

namespace host {

namespace {

constexpr long timeLimitMs = 15000;
constexpr long mostRedirects = 5;
constexpr size_t largestBody = 2 << 20;
constexpr int waitStepMs = 20;

int runningCount = 0;

/// Made on first use, as setting the library up would slow start-up. It lasts as long as the process, so requests
/// may be destroyed in any order.
CURLM* transfers() {
    static CURLM* const multi = [] {
        // cURL starts its SSH library, which would set up OpenSSL's engines and tables (1.5 MiB of their pages) for
        // transfers that the game never makes: it takes http and https alone. Started first without its crypto, the
        // library is left as it is when cURL starts it again.
        libssh2_init(LIBSSH2_INIT_NO_CRYPTO);
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

size_t appendToBody(char* bytes, size_t /*itemSize*/, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > largestBody)
        return 0;
    body.append(bytes, count);
    return count;
}

bool isOnThisMachine(std::string_view url) {
    url.remove_prefix(url.starts_with("https://") ? 8 : url.starts_with("http://") ? 7 : 0);
    return url.starts_with("127.0.0.1:") || url.starts_with("localhost:");
}

} // namespace

bool isWebAddress(std::string_view text) {
    return (text.starts_with("http://") || text.starts_with("https://")) &&
           std::ranges::none_of(text, [](unsigned char byte) { return byte <= ' '; });
}

HttpRequest::HttpRequest(const std::string& url) {
    CURLM* multi = transfers();
    transfer_ = isWebAddress(url) ? curl_easy_init() : nullptr;
    if (!transfer_) {
        state_ = State::Failed;
        error_ = "not an http(s) address";
        return;
    }
    curl_easy_setopt(transfer_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer_, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(transfer_, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(transfer_, CURLOPT_TIMEOUT_MS, timeLimitMs);
    curl_easy_setopt(transfer_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer_, CURLOPT_FAILONERROR, 1L);
    // Requests are rare, and an idle connection would only tie up the server.
    curl_easy_setopt(transfer_, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(transfer_, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(transfer_, CURLOPT_WRITEDATA, &body_);
    curl_easy_setopt(transfer_, CURLOPT_PRIVATE, this);
    if (isOnThisMachine(url))
        curl_easy_setopt(transfer_, CURLOPT_PROXY, "");
    curl_multi_add_handle(multi, transfer_);
    ++runningCount;
}

HttpRequest::~HttpRequest() {
    release();
}

void HttpRequest::release() {
    if (!transfer_)
        return;
    curl_multi_remove_handle(transfers(), transfer_);
    curl_easy_cleanup(transfer_);
    transfer_ = nullptr;
    --runningCount;
}

void HttpRequest::advanceAll() {
    if (!anyRunning())
        return;
    int unused = 0;
    curl_multi_perform(transfers(), &unused);
    while (const CURLMsg* finished = curl_multi_info_read(transfers(), &unused)) {
        HttpRequest* request = nullptr;
        curl_easy_getinfo(finished->easy_handle, CURLINFO_PRIVATE, &request);
        const CURLcode result = finished->data.result;
        request->state_ = result == CURLE_OK ? State::Succeeded : State::Failed;
        if (result != CURLE_OK)
            request->error_ = curl_easy_strerror(result);
        if (result == CURLE_HTTP_RETURNED_ERROR)
            curl_easy_getinfo(finished->easy_handle, CURLINFO_RESPONSE_CODE, &request->refusalStatus_);
        request->release();
    }
}

bool HttpRequest::anyRunning() {
    return runningCount > 0;
}

bool HttpRequest::waitForAll(int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (advanceAll(); anyRunning() && Clock::now() < end; advanceAll())
        curl_multi_poll(transfers(), nullptr, 0, waitStepMs, nullptr);
    return !anyRunning();
}

} // namespace host
