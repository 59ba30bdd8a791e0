/*
 * Gives the game non-blocking TCP sockets under integer ids. Connecting goes on in small steps:
 * each check, receive or send first calls advance(), which takes up a finished name lookup, or
 * notes that a connect has ended and, if it failed, tries the next address. Only name lookups use
 * another thread. An id stays in the shared map until it is closed or its connect call fails, and
 * results follow one pattern: -1 for failure, 0 for nothing yet.
 */
#include "host/bridge/sockets.h"

#include "base/game_state.h"
#include "host/platform/platform.h"

#include <cerrno>
#include <future>
#include <map>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

constexpr int failure = -1;
constexpr int highestPort = 65535;

using AddressList = std::shared_ptr<addrinfo>;

AddressList resolve(const std::string& host, int port, int flags) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return nullptr;
    // The deleter frees the whole list, so pointers into it hold only while a copy of this pointer
    // lives.
    return {found, freeaddrinfo};
}

/// A name lookup cannot be cancelled, so it runs on a thread that nobody waits for.
std::future<AddressList> resolveInBackground(const std::string& host, int port) {
    // Unlike a future from std::async, this one does not block when destroyed, so a socket can be
    // closed in mid-lookup. The host is captured by copy because the thread may outlive the call.
    std::packaged_task<AddressList()> task([=] { return resolve(host, port, 0); });
    auto addresses = task.get_future();
    std::thread(std::move(task)).detach();
    return addresses;
}

bool wouldBlock() {
    return errno == EAGAIN || errno == EINTR;
}

/// One connection: looks its host up, then tries each of its addresses in turn.
class Socket {
public:
    enum class State { Failed = -1, Connecting = 0, Connected = 1 };

    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { closeDescriptor(); }

    /// False when the connect is refused at once.
    bool connectTo(const std::string& host, int port) {
        state_ = State::Connecting;
        if (AddressList numeric = resolve(host, port, AI_NUMERICHOST))
            tryAddresses(std::move(numeric));
        else
            lookup_ = resolveInBackground(host, port);
        return state_ != State::Failed;
    }

    State advance() {
        // get() leaves the future invalid, so the result is taken once. A failed lookup gives a
        // null list, which ends in Failed.
        if (lookup_.valid() && lookup_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            tryAddresses(lookup_.get());
        // A socket still waiting for its first lookup has descriptor -1, which poll() ignores, so
        // it simply stays Connecting.
        if (state_ == State::Connecting && hasEvent(POLLOUT))
            finishConnect();
        return state_;
    }

    /// An error or a hang-up counts as any event.
    bool hasEvent(short event) const {
        pollfd request{.fd = descriptor_, .events = event};
        return poll(&request, 1, 0) > 0;
    }

    int descriptor() const { return descriptor_; }

private:
    void tryAddresses(AddressList addresses) {
        addresses_ = std::move(addresses);
        untried_ = addresses_.get();
        tryNextAddress();
    }

    void tryNextAddress() {
        while (untried_) {
            // Steps on before the attempt, so that a failure later in finishConnect() resumes with
            // the following address.
            const addrinfo& address = *std::exchange(untried_, untried_->ai_next);
            closeDescriptor();
            descriptor_ = socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            // EINPROGRESS is the usual answer of a non-blocking connect. Even an immediate success
            // stays Connecting until advance() sees the socket writable.
            if (connect(descriptor_, address.ai_addr, address.ai_addrlen) == 0 || errno == EINPROGRESS)
                return;
        }
        closeDescriptor();
        state_ = State::Failed;
    }

    void finishConnect() {
        int error = 0;
        socklen_t size = sizeof error;
        // A failed connect also wakes poll(), so SO_ERROR has to tell it from a successful one.
        if (getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            tryNextAddress();
            return;
        }
        const int on = 1;
        setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        state_ = State::Connected;
    }

    void closeDescriptor() {
        if (descriptor_ >= 0)
            close(std::exchange(descriptor_, -1));
    }

    int descriptor_ = -1;
    State state_ = State::Failed;
    std::future<AddressList> lookup_;
    AddressList addresses_;
    const addrinfo* untried_ = nullptr;
};

/// Open sockets cannot be copied, and so stay as they are when the game's states are put back.
struct Sockets : std::map<int, Socket> {
    // std::map claims to be copyable whatever it holds. Declaring the moves removes the copy, so
    // type checks see the truth.
    Sockets() = default;
    Sockets(Sockets&&) = default;
    Sockets& operator=(Sockets&&) = default;
};

GameState<Sockets> sockets;
// Kept outside the game state, so putting that back does not make old ids come round again.
int lastId = 0;

Socket* findSocket(int id) {
    const auto found = sockets->find(id);
    return found == sockets->end() ? nullptr : &found->second;
}

// Null also while still connecting, so receiving or sending too early reports failure, not 0.
Socket* findConnected(int id) {
    Socket* socket = findSocket(id);
    return socket && socket->advance() == Socket::State::Connected ? socket : nullptr;
}

} // namespace

int CQZClientSockCreate() {
    return sockets->try_emplace(++lastId).first->first;
}

int CQZClientSockConnect(int socket, const std::string& address, int port) {
    Socket* found = findSocket(socket);
    if (found && !address.empty() && port > 0 && port <= highestPort && found->connectTo(address, port))
        return socket;
    // Any refusal, such as port 0 or 65536, also closes the socket, and its id is then unknown.
    CQZSocketClose(socket);
    return failure;
}

int CQZNetCheckEventConnect(int socket) {
    Socket* found = findSocket(socket);
    return found ? static_cast<int>(found->advance()) : failure;
}

int CQZNetCheckEventRecv(int socket) {
    const Socket* found = findConnected(socket);
    return found ? static_cast<int>(found->hasEvent(POLLIN)) : failure;
}

int CQZSocketRecv(int socket, std::span<uint8_t> room) {
    const Socket* found = findConnected(socket);
    if (!found)
        return failure;
    // recv() into no room could return 0, which below means that the peer has closed.
    if (room.empty())
        return 0;
    const ssize_t count = recv(found->descriptor(), room.data(), room.size(), 0);
    if (count > 0)
        return static_cast<int>(count);
    return count < 0 && wouldBlock() ? 0 : failure;
}

int CQZSocketSend(int socket, std::span<const uint8_t> bytes) {
    const Socket* found = findConnected(socket);
    if (!found)
        return failure;
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and by default end
    // the process. The count may fall short of the bytes given; the rest is the caller's to send.
    const ssize_t count = send(found->descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count >= 0)
        return static_cast<int>(count);
    return wouldBlock() ? 0 : failure;
}

void CQZSocketClose(int socket) {
    sockets->erase(socket);
}

bool host::platform::waitForSockets(int timeoutMs) {
    std::vector<pollfd> requests;
    for (const auto& [id, socket] : *sockets)
        requests.push_back({.fd = socket.descriptor(), .events = POLLIN});
    // Negative descriptors are ignored, so with no open connection this just sleeps. A hang-up or
    // an error also ends the wait with true. The leading :: picks the system's poll() over this
    // namespace's own.
    return ::poll(requests.data(), requests.size(), timeoutMs) > 0;
}
