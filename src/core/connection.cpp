/*
 * Moves bytes between one socket and two buffers, and cuts the incoming stream into whole
 * messages. Bytes of an unfinished message wait for the next receive, and bytes the socket doesn't
 * take wait for the next flush.
 */
#include "core/connection.h"

#include <cstring>
#include <utility>

#include "base/log.h"
#include "host/bridge/sockets.h"
#include "protocol/registry.h"

void Connection::close() {
    // The member becomes -1 before the socket is closed, so a second call does nothing.
    if (fd_ != -1)
        CQZSocketClose(std::exchange(fd_, -1));
}

Connection::Receipt Connection::receive(const std::function<void(std::string_view)>& onMessage) {
    const int event = CQZNetCheckEventRecv(fd_);
    if (event == 0)
        return Receipt::Nothing;
    if (event != 1) {
        logWarning("{}", event < 0 ? "recv事件出错" : "recv事件逻辑错误");
        return Receipt::Error;
    }
    // New bytes go behind the unfinished message left by the last read.
    const int count = CQZSocketRecv(fd_, std::span(recvBuffer_).subspan(recvBufferLength_));
    if (count <= 0)
        return count < 0 ? Receipt::Error : Receipt::Nothing;
    recvBufferLength_ += static_cast<size_t>(count);
    return splitMessages(onMessage);
}

Connection::Receipt Connection::splitMessages(const std::function<void(std::string_view)>& onMessage) {
    // This view points into recvBuffer_, so the callee must not destroy the connection, even
    // though it may close it.
    std::string_view held(reinterpret_cast<const char*>(recvBuffer_.data()), recvBufferLength_);
    MessageFrame frame = QZProtPick(held);
    for (; frame.status == FrameStatus::Whole; frame = QZProtPick(held)) {
        onMessage(held.substr(0, frame.length));
        held.remove_prefix(frame.length);
    }
    // With 100 bytes held and a message of 60 handed on, the last 40 move to the front. The ranges
    // may overlap, hence memmove.
    std::memmove(recvBuffer_.data(), held.data(), held.size());
    recvBufferLength_ = held.size();
    if (frame.status == FrameStatus::BadLength) {
        logWarning("the server stated an impossible message length");
        return Receipt::Error;
    }
    return Receipt::Bytes;
}

bool Connection::send(std::string_view bytes) {
    sendBuffer_.insert(sendBuffer_.end(), bytes.begin(), bytes.end());
    return flush();
}

bool Connection::flush() {
    if (sendBuffer_.empty())
        return true;
    // The socket may take only part; the rest keeps its order.
    const int taken = CQZSocketSend(fd_, sendBuffer_);
    if (taken < 0)
        return false;
    sendBuffer_.erase(sendBuffer_.begin(), sendBuffer_.begin() + taken);
    return true;
}
