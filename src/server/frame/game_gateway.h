#pragma once

#include <deque>
#include <list>

#include "server/frame/network.h"
#include "server/frame/session.h"
#include "server/stand_in.h"

namespace server {

/// The game server's port: it cuts streams into requests, answers them in order, and stages the faults of tests.
/// The controls are described at StandIn.
class GameGateway {
public:
    GameGateway(Network& network, World& world, const StandInOptions& options);

    int port() const { return port_; }

    /// Sends a character's clients what changed outside any request, then the messages.
    void tell(const Player& player, int now, const Outbox& messages);
    void sendToAll(std::string_view bytes);

    void refuseNext(int code, std::optional<int> requestId) { refusals_.push_back({code, requestId}); }
    void forgetRefusals() { refusals_.clear(); }
    void stall() { stalled_ = true; }
    void resume();
    void drop();
    void dropAfter(int messageId) { dropAfter_ = messageId; }
    void trickle(size_t bytesAtATime);
    /// Lets the next trickled bytes go.
    void releaseBytes();

    /// See StandIn::keepState().
    void keepState();
    bool restoreState();

    std::vector<ReceivedMessage> received;

private:
    struct Connection {
        std::shared_ptr<Link> link;
        Session session;
        /// When the last whole request arrived, or the connection did.
        std::chrono::steady_clock::time_point heardAt;
        /// When the first byte of the request that is still half-sent arrived.
        std::chrono::steady_clock::time_point partSince;
        std::string unread;
        /// Empty for a message that was skipped: an unknown id, or fields that do not fit its frame.
        std::deque<std::optional<AnyMessage>> unanswered;
        std::string unsent;
        bool dropping = false;

        bool isLive() const { return link->isOpen() && !dropping; }
        /// Whether an account has signed in on it, with the signature key: a player's connection, quiet or not.
        bool isTrusted() const { return session.accountId != 0; }
    };

    struct PlannedRefusal {
        int code;
        std::optional<int> requestId;
    };

    void accept(std::shared_ptr<Link> link);
    /// Closes the stranger that has been silent longest, to make room; false when every connection is trusted.
    bool makeRoom();
    void closeQuiet();
    void receive(Connection& connection, std::string_view bytes);
    void answer(Connection& connection);
    void send(Connection& connection, const Outbox& messages);
    void flush(Connection& connection, size_t mostBytes);
    void keepTrickling();
    std::optional<int> takeRefusal(int requestId);

    Network& network_;
    World& world_;
    bool recording_;
    std::chrono::milliseconds idleTimeout_;
    int port_;
    std::list<Connection> connections_;
    std::vector<PlannedRefusal> refusals_;
    std::optional<int> dropAfter_;
    size_t trickleBytes_ = 0;
    bool trickleTimerRuns_ = false;
    bool stalled_ = false;

    /// What keepState() keeps of each connection, and of the gateway.
    struct KeptConnection {
        Link* link;
        Session session;
        std::string unread;
        std::deque<std::optional<AnyMessage>> unanswered;
        std::string unsent;
    };
    struct Kept {
        std::vector<KeptConnection> connections;
        std::vector<PlannedRefusal> refusals;
        std::optional<int> dropAfter;
        size_t trickleBytes = 0;
        bool stalled = false;
        size_t received = 0;
    };
    std::optional<Kept> kept_;
};

} // namespace server
