/*
 * Turns the bytes of each game connection into requests and sends the answers back in order.
 * receive() cuts whole frames from the unread bytes and queues them, answer() dispatches them
 * unless the gateway is stalled, and send() gathers the output that flush() hands to the link.
 * Staged faults act along this path: planned refusals in answer(), a drop after a given message in
 * send(), trickling in flush(). Connections are closed in several places, but they leave the list
 * only in accept() and makeRoom().
 */
#include "server/frame/game_gateway.h"

#include <algorithm>

#include "base/log.h"
#include "protocol/codec.h"
#include "protocol/messages/error.h"
#include "server/frame/dispatch.h"
#include "server/frame/world.h"

namespace server {
namespace {

// Reaching this makes accept() close a connection that has not signed in, or else turn the
// newcomer away.
constexpr size_t mostConnections = 256;
// Requests pile up while the gateway is stalled or a dropping connection still trickles out its
// last bytes; this bounds the queue.
constexpr size_t mostUnansweredRequests = 4096;
constexpr std::chrono::milliseconds trickleInterval{1};

} // namespace

GameGateway::GameGateway(Network& network, World& world, const StandInOptions& options)
    : network_(network), world_(world), recording_(options.recordRequests), idleTimeout_(options.idleTimeout),
      port_(network.listen(options.gamePort, [this](auto link) { accept(std::move(link)); })) {
    network.every(sweepInterval(idleTimeout_), [this] { closeQuiet(); });
}

// Players are matched by address, so several connections of one character each get the messages.
// Each has its own mirror, whose changes go first.
void GameGateway::tell(const Player& player, int now, const Outbox& messages) {
    for (Connection& connection : connections_) {
        if (connection.session.player != &player)
            continue;
        send(connection, connection.session.mirror->update(player, now, true));
        send(connection, messages);
    }
}

void GameGateway::sendToAll(std::string_view bytes) {
    for (Connection& connection : connections_)
        send(connection, {std::string(bytes)});
}

// Answers the requests that queued up during the stall, connection by connection.
void GameGateway::resume() {
    stalled_ = false;
    for (Connection& connection : connections_)
        answer(connection);
}

// The closed entries stay in the list until the next accept() clears them out.
void GameGateway::drop() {
    for (Connection& connection : connections_)
        connection.link->close();
}

// Zero ends trickling: releaseBytes() then flushes whatever is left, and keepTrickling() sets no
// timer.
void GameGateway::trickle(size_t bytesAtATime) {
    trickleBytes_ = bytesAtATime;
    releaseBytes();
    keepTrickling();
}

void GameGateway::releaseBytes() {
    for (Connection& connection : connections_)
        flush(connection, trickleBytes_ > 0 ? trickleBytes_ : std::string::npos);
}

// Copies the state instead of moving it, so play goes on undisturbed. The link pointer serves only
// to recognise the connection later, and the received messages are kept as a count.
void GameGateway::keepState() {
    Kept kept{.refusals = refusals_,
              .dropAfter = dropAfter_,
              .trickleBytes = trickleBytes_,
              .stalled = stalled_,
              .received = received.size()};
    for (const Connection& connection : connections_) {
        kept.connections.push_back(
            {connection.link.get(), connection.session, connection.unread, connection.unanswered, connection.unsent});
    }
    kept_ = std::move(kept);
}

// The gateway's own settings go back even when the result is false; the connections are restored
// only if the same ones are still live, in the same order. The kept state remains, so it can be
// restored again.
bool GameGateway::restoreState() {
    if (!kept_)
        return false;
    refusals_ = kept_->refusals;
    dropAfter_ = kept_->dropAfter;
    trickleBytes_ = kept_->trickleBytes;
    stalled_ = kept_->stalled;
    // The list is public and may have been shortened since, so the smaller size wins; a plain
    // resize could add blank entries.
    received.resize(std::min(received.size(), kept_->received));
    const bool same = std::ranges::equal(connections_, kept_->connections, [](const auto& live, const auto& kept) {
        return live.link.get() == kept.link && live.isLive();
    });
    if (!same)
        return false;
    auto kept = kept_->connections.begin();
    for (Connection& connection : connections_) {
        connection.session = kept->session;
        connection.unread = kept->unread;
        connection.unanswered = kept->unanswered;
        connection.unsent = kept->unsent;
        ++kept;
    }
    return true;
}

void GameGateway::accept(std::shared_ptr<Link> link) {
    // Closed connections are cleared first, so they do not count against the limit.
    connections_.remove_if([](const Connection& connection) { return !connection.link->isOpen(); });
    if (connections_.size() >= mostConnections && !makeRoom())
        return link->close();
    Connection& connection = connections_.emplace_back();
    connection.heardAt = std::chrono::steady_clock::now();
    // The callback holds a reference into the list. That works because std::list does not move its
    // elements and because an entry is removed only once its link is closed, after which no more
    // bytes are delivered.
    link->onBytes = [this, &connection](std::string_view bytes) { receive(connection, bytes); };
    connection.link = std::move(link);
}

bool GameGateway::makeRoom() {
    const auto quietest = std::ranges::min_element(connections_, [](const Connection& a, const Connection& b) {
        // Pairs compare the sign-in first and the time second, and false sorts before true. With a
        // signed-in connection heard at 1 and strangers heard at 3 and 5, the stranger at 3 is
        // chosen. A signed-in result therefore means that there are no strangers.
        return std::pair(a.isTrusted(), a.heardAt) < std::pair(b.isTrusted(), b.heardAt);
    });
    if (quietest == connections_.end() || quietest->isTrusted())
        return false;
    quietest->link->close();
    connections_.erase(quietest);
    return true;
}

// A half-sent request closes even a signed-in connection, while plain silence closes only those
// that have not signed in.
void GameGateway::closeQuiet() {
    const auto now = std::chrono::steady_clock::now();
    for (Connection& connection : connections_) {
        const bool halfSent = !connection.unread.empty() && now - connection.partSince > idleTimeout_;
        const bool silentStranger = !connection.isTrusted() && now - connection.heardAt > idleTimeout_;
        if (connection.link->isOpen() && (halfSent || silentStranger)) {
            logDebug("stand-in: closing a game connection that {}",
                     halfSent ? "left a request half-sent" : "stays silent");
            connection.link->close();
        }
    }
}

void GameGateway::receive(Connection& connection, std::string_view bytes) {
    // With nothing left over, these bytes begin a new request, so its clock starts here. Later
    // pieces leave the clock alone, so sending byte by byte does not extend the limit.
    if (connection.unread.empty())
        connection.partSince = std::chrono::steady_clock::now();
    connection.unread += bytes;
    while (connection.link->isOpen()) {
        const MessageFrame frame = pickFrame(connection.unread);
        if (frame.status == FrameStatus::Incomplete)
            return;
        // A wrong length leaves no way to find the next message; anything else in a frame is one message to skip.
        if (frame.status == FrameStatus::BadLength || connection.unanswered.size() >= mostUnansweredRequests) {
            logWarning("stand-in: closing a game connection that does not keep to the protocol");
            return connection.link->close();
        }
        // This view points into the unread bytes, so it must not be used after the erase below;
        // the recording takes its own copy.
        const std::string_view bytes = std::string_view(connection.unread).substr(0, frame.length);
        auto request = decodeMessage(bytes);
        if (!request)
            logWarning("stand-in: skipping message {}, which has an unknown id or fields that do not fit it",
                       frame.protId);
        if (recording_)
            received.push_back({frame.protId, std::string(bytes)});
        connection.unread.erase(0, frame.length);
        connection.heardAt = std::chrono::steady_clock::now();
        // Any bytes left over belong to the next request, whose time starts now.
        connection.partSince = connection.heardAt;
        // A message that could not be decoded is queued as an empty entry, which keeps its answer
        // in its place.
        connection.unanswered.push_back(std::move(request));
        answer(connection);
    }
}

void GameGateway::answer(Connection& connection) {
    // Checked afresh each round, because sending an answer can close the link or begin a drop.
    while (!stalled_ && connection.isLive() && !connection.unanswered.empty()) {
        const std::optional<AnyMessage> request = std::move(connection.unanswered.front());
        connection.unanswered.pop_front();
        ++world_.activity;
        // A skipped message is still answered, since the sender's timer waits for some reply.
        send(connection, request ? dispatch(world_, connection.session, *request, takeRefusal(request->protId()))
                                 : Outbox{encodeOrThrow(ErrorCodePush{.result = errcode::ZENRO_PROTISNOTLEGAL})});
    }
}

void GameGateway::send(Connection& connection, const Outbox& messages) {
    for (const std::string& message : messages) {
        if (!connection.isLive())
            break;
        connection.unsent += message;
        // An empty dropAfter_ equals no id. A match is used up by the first connection that sends
        // the message, and the messages after it are not queued there.
        if (dropAfter_ == pickFrame(message).protId) {
            dropAfter_.reset();
            connection.dropping = true;
        }
    }
    if (trickleBytes_ == 0)
        flush(connection, std::string::npos);
}

// Lengths beyond the end are cut to what is there, so npos means everything. With 10 bytes unsent
// and 4 at a time, the calls send 4, 4 and 2, and a dropping connection begins to close on the
// third.
void GameGateway::flush(Connection& connection, size_t mostBytes) {
    connection.link->send(std::string_view(connection.unsent).substr(0, mostBytes));
    connection.unsent.erase(0, mostBytes);
    if (connection.dropping && connection.unsent.empty())
        connection.link->closeWhenSent();
}

void GameGateway::keepTrickling() {
    // Without a network thread no timer is set, and releaseBytes() has to be called for each step.
    // The flag keeps repeated trickle() calls from starting a second chain of timers.
    if (trickleBytes_ == 0 || trickleTimerRuns_ || !network_.hasThread())
        return;
    trickleTimerRuns_ = true;
    network_.after(trickleInterval, [this] {
        // Cleared first, or the trickle() below could not set the next timer. It passes the
        // current amount, so a later change to zero ends the chain.
        trickleTimerRuns_ = false;
        trickle(trickleBytes_);
    });
}

// A refusal without a request id fits any request. Planned as code 5 for any and then code 7 for
// id 30, two requests with id 30 get 5 and then 7, since the earliest match is taken and removed.
std::optional<int> GameGateway::takeRefusal(int requestId) {
    const auto planned = std::ranges::find_if(
        refusals_, [&](const PlannedRefusal& refusal) { return refusal.requestId.value_or(requestId) == requestId; });
    if (planned == refusals_.end())
        return {};
    const int code = planned->code;
    refusals_.erase(planned);
    return code;
}

} // namespace server
