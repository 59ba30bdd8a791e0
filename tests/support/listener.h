#pragma once

#include <netinet/in.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

/// A listening socket on a free loopback port, for a test that plays the other end itself.
class Listener {
public:
    Listener() {
        socklen_t size = sizeof address_;
        setPatience(listener_);
        if (bind(listener_, address(), size) != 0 || listen(listener_, backlog) != 0)
            throw std::runtime_error("cannot listen on the loopback");
        getsockname(listener_, address(), &size);
    }
    ~Listener() {
        for (const int waiting : waiting_)
            close(waiting);
        close(listener_);
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int port() const { return ntohs(address_.sin_port); }

    /// The next connection, for the caller to close.
    int accept() const {
        const int connection = ::accept(listener_, nullptr, nullptr);
        setPatience(connection);
        return connection;
    }

    /// Queues more connections than may wait, so that further connects stay pending.
    void fillBacklog() {
        while (waiting_.size() < 2 * backlog)
            connect(waiting_.emplace_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)), address(), sizeof address_);
    }

private:
    static constexpr int backlog = 4;

    /// A test that waits in vain fails in place of hanging.
    static void setPatience(int descriptor) {
        const timeval patience{.tv_sec = 10};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }

    sockaddr* address() { return reinterpret_cast<sockaddr*>(&address_); }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::vector<int> waiting_;
};
