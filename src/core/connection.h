#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "protocol/codec.h"

/// One socket to the game server, with its buffers. It closes its socket exactly once.
class Connection {
public:
    enum class Receipt { Nothing, Bytes, Error };

    /// Takes over a socket whose connect has begun.
    explicit Connection(int fd) : fd_(fd) {}
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// -1 once closed.
    int fd() const { return fd_; }
    void close();

    /// Reads the socket once and hands on every whole message. The callee may send, and may close this connection.
    Receipt receive(const std::function<void(std::string_view message)>& onMessage);

    /// Puts the bytes behind those still pending, then flushes.
    bool send(std::string_view bytes);
    /// Sends what the socket takes of the pending bytes. False on a socket error.
    bool flush();

private:
    Receipt splitMessages(const std::function<void(std::string_view)>& onMessage);

    int fd_;
    std::array<uint8_t, maxMessageSize> recvBuffer_;
    size_t recvBufferLength_ = 0;
    /// It grows while the socket takes nothing; the reply timer puts an end to that.
    std::vector<uint8_t> sendBuffer_;
};
