#include "host/platform/account_requests.h"

#include "base/game_state.h"
#include "base/log.h"
#include "host/bridge/http.h"
#include "host/platform/dialogs.h"

#include <deque>

namespace host::platform {

namespace {

struct PendingRequest {
    std::unique_ptr<HttpRequest> request;
    std::function<void(const HttpRequest&)> onOutcome;
};

/// Requests on their way cannot be copied, and so stay as they are when the game's states are put back.
struct PendingRequests : std::deque<PendingRequest> {
    PendingRequests() = default;
    PendingRequests(PendingRequests&&) = default;
    PendingRequests& operator=(PendingRequests&&) = default;
};

GameState<PendingRequests> pending;

} // namespace

void sendAccountRequest(const std::string& url, std::function<void(const HttpRequest&)> onOutcome) {
    pending->push_back({std::make_unique<HttpRequest>(url), std::move(onOutcome)});
}

void deliverAccountOutcomes() {
    // Requests that a handler starts wait for the next frame, even when they fail at once.
    for (size_t left = pending->size(); left > 0 && hasAccountRequests(); --left) {
        if (pending->front().request->state() == HttpRequest::State::Running)
            return;
        const PendingRequest finished = std::move(pending->front());
        pending->pop_front();
        finished.onOutcome(*finished.request);
    }
}

bool hasAccountRequests() {
    return !pending->empty();
}

} // namespace host::platform

namespace {

GameState<AccountHandlers> accountHandlers;

/// Whether the address is the base's own or lies under it, so that a request cannot leave the account server.
bool liesUnder(std::string_view url, std::string_view base) {
    if (base.empty() || !url.starts_with(base))
        return false;
    return url.size() == base.size() || url[base.size()] == '/' || url[base.size()] == '?';
}

void handleOutcome(const std::string& kind, const std::string& name, const host::HttpRequest& request) {
    const AccountHandlers handlers = *accountHandlers;
    if (request.state() == host::HttpRequest::State::Succeeded) {
        if (handlers.onReply)
            handlers.onReply(request.body(), kind);
        return;
    }
    logWarning("account request {} for \"{}\" failed: {}", kind, name, request.error());
    host::platform::stopBusyIndicator();
    // A busy server refuses with a 503, as the stand-in does an account that a flood of sign-ins holds up.
    constexpr long busy = 503;
    if (!handlers.onFailure || !handlers.onFailure(kind))
        host::platform::showNotice(request.refusalStatus() == busy ? "服务器繁忙，请稍后重试"
                                                                   : "网络连接失败，请稍后重试");
}

} // namespace

void setAccountHandlers(AccountHandlers handlers) {
    *accountHandlers = std::move(handlers);
}

void CQZLIRegister(const std::string& kind, const std::string& name, const std::string& psw, const std::string& base,
                   const std::string& url) {
    // Our host reaches the account server by the address alone; a channel kit that signs in by itself takes the
    // name and digest, which therefore travel with every request.
    static_cast<void>(psw);
    host::platform::sendAccountRequest(
        liesUnder(url, base) ? url : std::string(),
        [kind, name](const host::HttpRequest& request) { handleOutcome(kind, name, request); });
}

std::string escapeQueryValue(std::string_view text) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        if (unreserved.find(byte) != std::string_view::npos)
            escaped += byte;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}
