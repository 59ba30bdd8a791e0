/*
 * Runs sockets and timers on one asio loop, driven either by poll() or by a thread of its own.
 * acceptNext() wraps each new socket in a SocketLink, lets the owner set it up and then starts its
 * reads, which repeat until the link closes. The links have no locks, so other threads must reach
 * them through call() or post().
 */
#include "server/frame/network.h"

#include <array>
#include <future>
#include <list>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>

namespace server {
namespace {

using asio::ip::tcp;

constexpr size_t readSize = 4096;
// 8 MiB may wait behind the write in progress; a peer that reads too slowly for that is cut off.
constexpr size_t mostUnsentBytes = 8 << 20;
constexpr std::chrono::milliseconds acceptRetryDelay{100};

// Each pending read or write holds a shared pointer to the link, so it outlives its owner's
// reference until those operations finish.
class SocketLink final : public Link, public std::enable_shared_from_this<SocketLink> {
public:
    explicit SocketLink(tcp::socket socket) : socket_(std::move(socket)) {
        // Sends small messages at once instead of waiting to merge them; a failure to set this is
        // harmless and ignored.
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
    }

    void read() {
        socket_.async_read_some(asio::buffer(incoming_), [self = shared_from_this()](auto error, size_t count) {
            // The link may have been closed while the read was pending, and its owner must not
            // hear from it after that.
            if (!self->isOpen())
                return;
            // The peer may have ended only its own side, so answers already queued are still sent
            // before closing.
            if (error)
                return self->closeWhenSent();
            self->onBytes({self->incoming_.data(), count});
            // onBytes may have closed the link, so this is asked again before the next read.
            if (self->isOpen())
                self->read();
        });
    }

    void send(std::string_view bytes) override {
        if (!isOpen())
            return;
        queued_ += bytes;
        if (queued_.size() > mostUnsentBytes)
            return close();
        write();
    }

    void closeWhenSent() override {
        closing_ = true;
        write();
    }

    void close() override {
        asio::error_code ignored;
        socket_.close(ignored);
    }

    // Counts as closed from closeWhenSent() on, while the socket still sends: new sends are
    // ignored and arriving bytes are discarded.
    bool isOpen() const override { return socket_.is_open() && !closing_; }

    std::string peer() const override {
        asio::error_code error;
        const auto address = socket_.remote_endpoint(error).address();
        return error ? std::string() : address.to_string();
    }

private:
    // One write runs at a time, and its buffer must not change until it ends, so new bytes gather
    // in queued_. If B and C are sent while A is being written, they go out together in the next
    // write. Once both buffers are empty, a closing link closes.
    void write() {
        if (!writing_.empty())
            return;
        if (queued_.empty())
            return closing_ ? close() : void();
        writing_.swap(queued_);
        asio::async_write(socket_, asio::buffer(writing_), [self = shared_from_this()](auto error, size_t) {
            if (error)
                return self->close();
            self->writing_.clear();
            self->write();
        });
    }

    tcp::socket socket_;
    std::array<char, readSize> incoming_{};
    std::string queued_;
    std::string writing_;
    bool closing_ = false;
};

struct Listener {
    tcp::acceptor acceptor;
    Network::AcceptHandler onAccept;
};

void acceptNext(Network& network, Listener& listener) {
    listener.acceptor.async_accept([&](asio::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted)
            return;
        // Waits before trying again, so that a lasting error such as a lack of file descriptors
        // does not spin the loop.
        if (error)
            return network.after(acceptRetryDelay, [&] { acceptNext(network, listener); });
        const auto link = std::make_shared<SocketLink>(std::move(socket));
        // The owner sets onBytes here, so this must come before the first read.
        listener.onAccept(link);
        link->read();
        acceptNext(network, listener);
    });
}

} // namespace

// The loop comes first so that it is destroyed after the acceptors that use it. A list keeps each
// Listener in place for the pending accepts that refer to it.
struct Network::Loop {
    asio::io_context io{1};
    std::list<Listener> listeners;
    std::thread thread;
};

Network::Network() : loop_(std::make_unique<Loop>()) {}

Network::~Network() {
    stopThread();
}

// Listens on the loopback address only. Port 0 lets the system choose a free port, and the result
// is the port really in use.
int Network::listen(int port, AcceptHandler onAccept) {
    try {
        const tcp::endpoint address(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port));
        loop_->listeners.push_back({tcp::acceptor(loop_->io, address), std::move(onAccept)});
    } catch (const asio::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.what()));
    }
    Listener& listener = loop_->listeners.back();
    acceptNext(*this, listener);
    return listener.acceptor.local_endpoint().port();
}

void Network::after(std::chrono::milliseconds delay, std::function<void()> work) {
    auto timer = std::make_shared<asio::steady_timer>(loop_->io, delay);
    // The handler holds its own timer, which would otherwise be destroyed on return and cancel the
    // wait.
    timer->async_wait([timer, work = std::move(work)](asio::error_code error) {
        if (!error)
            work();
    });
}

// The next wait starts when the work is done, so slow work delays later rounds instead of
// overlapping them.
void Network::every(std::chrono::milliseconds interval, std::function<void()> work) {
    after(interval, [this, interval, work = std::move(work)] {
        work();
        every(interval, work);
    });
}

void Network::post(std::function<void()> work) {
    asio::post(loop_->io, std::move(work));
}

void Network::poll() {
    // Handlers may make further handlers ready, so it polls until a round runs none; it does not
    // wait for timers.
    while (loop_->io.poll() > 0) {
    }
}

void Network::startThread() {
    if (!hasThread())
        loop_->thread = std::thread([this] { loop_->io.run(); });
}

// Work in progress finishes, but handlers still waiting are not run. The loop's own thread must
// not call this, since a thread cannot join itself.
void Network::stopThread() {
    if (!hasThread())
        return;
    loop_->io.stop();
    loop_->thread.join();
}

bool Network::hasThread() const {
    return loop_->thread.joinable();
}

void Network::call(const std::function<void()>& work) {
    // On the loop's thread, posting and then waiting would wait for itself, so the work runs
    // directly.
    if (!hasThread() || loop_->io.get_executor().running_in_this_thread())
        return work();
    std::packaged_task<void()> task(work);
    auto done = task.get_future();
    asio::post(loop_->io, [task = std::move(task)]() mutable { task(); });
    // Blocks until the work is done and rethrows here whatever it threw.
    done.get();
}

} // namespace server
