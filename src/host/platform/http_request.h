#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace host {

/// Whether a text is an http(s) address, free of blanks and control characters.
bool isWebAddress(std::string_view text);

/// One HTTP GET that runs without blocking. Destroying it cancels it.
class HttpRequest {
public:
    enum class State { Running, Succeeded, Failed };

    explicit HttpRequest(const std::string& url);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    State state() const { return state_; }
    const std::string& body() const { return body_; }
    /// Why it failed, in words that hold nothing of the address.
    const std::string& error() const { return error_; }
    /// The HTTP status of a reply that refused the request; 0 when none came.
    long refusalStatus() const { return refusalStatus_; }

    /// Moves every running request on.
    static void advanceAll();
    static bool anyRunning();
    /// False when some request still runs after the time.
    static bool waitForAll(int timeoutMs);

private:
    void release();

    void* transfer_ = nullptr;
    State state_ = State::Running;
    std::string body_;
    std::string error_;
    long refusalStatus_ = 0;
};

} // namespace host
