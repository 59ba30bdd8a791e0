#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

/// One accepted TCP connection.
class Link {
public:
    virtual ~Link() = default;

    /// Queues bytes. A peer that lets megabytes pile up unread is cut off.
    virtual void send(std::string_view bytes) = 0;
    /// Stops reading, and closes once the queued bytes are out.
    virtual void closeWhenSent() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    /// The peer's address, as text.
    virtual std::string peer() const = 0;

    /// Gets what arrives while the link is open.
    std::function<void(std::string_view)> onBytes;
};

/// How often to look for connections that have outstayed a timeout: each goes within a sixtieth of it, a second of a
/// minute.
constexpr std::chrono::milliseconds sweepInterval(std::chrono::milliseconds timeout) {
    return std::max(timeout / 60, std::chrono::milliseconds{1});
}

/// The sockets and the one thread on which all of the server's work happens.
class Network {
public:
    using AcceptHandler = std::function<void(std::shared_ptr<Link>)>;

    Network();
    ~Network();

    /// Listens on loopback and gives the port; 0 takes any. Throws std::runtime_error when the port is taken.
    int listen(int port, AcceptHandler onAccept);
    /// Calls `work` later, on the serving thread.
    void after(std::chrono::milliseconds delay, std::function<void()> work);
    /// Calls `work` after each interval, on the serving thread, for as long as the network lives.
    void every(std::chrono::milliseconds interval, std::function<void()> work);
    /// Has the serving thread call `work` soon; from any thread.
    void post(std::function<void()> work);

    /// Does the work that is ready, without waiting.
    void poll();
    void startThread();
    void stopThread();
    bool hasThread() const;
    /// Runs `work` on the serving thread and waits for it; what it throws is thrown here.
    void call(const std::function<void()>& work);

private:
    struct Loop;
    std::unique_ptr<Loop> loop_;
};

} // namespace server
