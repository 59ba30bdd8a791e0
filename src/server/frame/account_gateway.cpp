#include "server/frame/account_gateway.h"

#include <algorithm>
#include <future>
#include <tuple>

#include "base/log.h"
#include "base/numbers.h"
#include "server/account/account_requests.h"
#include "server/account/notice_page.h"
#include "server/frame/game_gateway.h"
#include "server/frame/http_head.h"
#include "server/frame/world.h"

namespace server {
namespace {

constexpr size_t mostConnections = 64;
/// One account (or name to create) may have so many requests waiting for their hashing: a player who taps twice is
/// answered twice, and a flood for one account holds a few places of the room and is refused beyond them, however
/// many addresses it comes from or shares with other players.
constexpr ptrdiff_t mostHashesPerAccount = 4;
constexpr size_t mostHeadBytes = 8192;
constexpr std::string_view endOfHead = "\r\n\r\n";

enum HttpStatus {
    Ok = 200,
    BadRequest = 400,
    NotFound = 404,
    MethodNotAllowed = 405,
    InternalError = 500,
    ServiceUnavailable = 503
};

void refuse(Link& link) {
    link.send(httpResponse(ServiceUnavailable));
    link.closeWhenSent();
}

/// Does a request's hashing; false when it failed.
bool hash(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        logError("stand-in: a password could not be hashed: {}", error.what());
        return false;
    }
}

} // namespace

/// Answers one request head; account requests share the game server's one thread, but not the hashing of passwords.
class AccountGateway::Http {
public:
    Http(World& world, GameGateway& game, const StandInOptions& options, std::vector<AccountRequest>* record)
        : world_(world), game_(game), gamePort_(options.gamePort), record_(record),
          cap_(options.accountsPerAddress, options.accountWindow) {}

    Response respondTo(std::string_view head, const std::string& address) {
        ++world_.activity;
        const auto request = parseHttpRequestHead(head);
        if (!request)
            return {httpResponse(BadRequest)};
        return guarded([&] { return route(*request, address); });
    }

    /// Gives the response once the work is done.
    std::string finish(const Response& response) {
        return guarded([&] { return Response{response.then()}; }).text;
    }

private:
    template <class Work>
    Response guarded(const Work& work) {
        try {
            return work();
        } catch (const std::exception& error) {
            logError("stand-in: an account request failed: {}", error.what());
            return {httpResponse(InternalError)};
        }
    }

    Response route(const HttpRequestHead& request, const std::string& address) {
        if (request.method != "GET")
            return {httpResponse(MethodNotAllowed)};
        if (isNoticePath(request.path))
            return {httpResponse(Ok, "text/html; charset=utf-8", noticePage())};
        if (!request.path.starts_with('/'))
            return {httpResponse(NotFound)};
        const AccountRequest parsed{request.path.substr(1), request.query};
        const auto paid = world_.rules.paymentHandlers.find(parsed.kind);
        if (paid != world_.rules.paymentHandlers.end())
            return {replyText(parsed, answerPayment(paid->second, parsed))};
        auto answer = answerAccountRequest(world_, parsed, gamePort_, {address, cap_});
        if (!answer)
            return {httpResponse(NotFound)};
        if (!answer->work)
            return {replyText(parsed, answer->text)};
        return {.work = std::move(answer->work),
                .then = [this, parsed, then = std::move(answer->then)] { return replyText(parsed, then()); },
                .turn = std::move(answer->turn)};
    }

    std::string replyText(const AccountRequest& request, const std::string& text) {
        if (record_)
            record_->push_back(request);
        return httpResponse(Ok, "text/plain; charset=utf-8", text);
    }

    /// A refusal undoes the payment's changes and answers its code.
    std::string answerPayment(const Rules::PaymentHandler& handler, const AccountRequest& payment) {
        const auto found = payment.query.find("charid");
        const auto charId = found == payment.query.end() ? std::nullopt : parseInt(found->second);
        Player* player = charId ? world_.findCharacter(*charId) : nullptr;
        if (!player)
            return "result=-1";
        Context context(world_, *player);
        std::string reply;
        try {
            world_.transact(context, [&](Context& paying) { reply = handler(paying, payment.query); });
        } catch (const Refusal& refusal) {
            return fmt::format("result={}", refusal.code);
        }
        game_.tell(context.player, context.now, context.outbox);
        return reply;
    }

    World& world_;
    GameGateway& game_;
    int gamePort_;
    std::vector<AccountRequest>* record_;
    CreationCap cap_;
};

AccountGateway::AccountGateway(Network& network, World& world, GameGateway& game, const StandInOptions& options)
    : network_(network),
      http_(std::make_unique<Http>(world, game, options, options.recordRequests ? &received : nullptr)),
      port_(network.listen(options.accountPort, [this](auto link) { accept(std::move(link)); })),
      requestTimeout_(options.idleTimeout) {
    network.every(sweepInterval(requestTimeout_), [this] { closeLate(); });
}

AccountGateway::~AccountGateway() {
    if (hashing_.valid())
        hashing_.wait();
}

void AccountGateway::accept(std::shared_ptr<Link> link) {
    connections_.remove_if([](const Connection& connection) { return !connection.link->isOpen(); });
    // A request on its way is never pushed out: when all have come whole, the newcomer is the one turned away.
    if (connections_.size() >= mostConnections && !evictIdlest())
        return refuse(*link);
    Connection& connection = connections_.emplace_back();
    connection.acceptedAt = connection.heardAt = std::chrono::steady_clock::now();
    connection.address = link->peer();
    link->onBytes = [this, &connection](std::string_view bytes) { receive(connection, bytes); };
    connection.link = std::move(link);
}

bool AccountGateway::evictIdlest() {
    const auto idleness = [](const Connection& connection) {
        return std::tuple(connection.complete, !connection.head.empty(), connection.heardAt);
    };
    const auto idlest = std::ranges::min_element(connections_, {}, idleness);
    if (idlest->complete)
        return false;
    idlest->link->close();
    connections_.erase(idlest);
    return true;
}

// A request comes whole at once, so one that is still unfinished after the timeout never will be. One that came whole
// waits only for the hashing queued ahead of it, which the caps above keep short.
void AccountGateway::closeLate() {
    const auto now = std::chrono::steady_clock::now();
    for (Connection& connection : connections_) {
        if (!connection.complete && connection.link->isOpen() && now - connection.acceptedAt > requestTimeout_) {
            logDebug("stand-in: closing an account connection whose request did not come in time");
            connection.link->close();
        }
    }
}

void AccountGateway::receive(Connection& connection, std::string_view bytes) {
    // One request a connection: what follows its head would only queue it again.
    if (connection.complete)
        return;
    connection.heardAt = std::chrono::steady_clock::now();
    connection.head += bytes;
    if (connection.head.size() > mostHeadBytes)
        return connection.link->close();
    if (connection.head.find(endOfHead) == std::string::npos)
        return;
    connection.complete = true;
    if (failuresPlanned_ > 0) {
        --failuresPlanned_;
        return connection.link->closeWhenSent();
    }
    if (busyRefusalsPlanned_ > 0) {
        --busyRefusalsPlanned_;
        return refuse(*connection.link);
    }
    Response response = http_->respondTo(connection.head, connection.address);
    // Polled, as in tests on simulated time, the stand-in has no thread of its own to keep free.
    if (response.work && !network_.hasThread())
        response = {hash(response.work) ? http_->finish(response) : httpResponse(InternalError)};
    if (!response.work) {
        connection.link->send(response.text);
        return connection.link->closeWhenSent();
    }
    awaitHashing(connection, std::move(response));
}

void AccountGateway::awaitHashing(const Connection& connection, Response response) {
    // Those whose connections have closed are let go, so that a flood of them cannot pile up here.
    for (auto waiting = awaitingHash_.begin(); waiting != awaitingHash_.end();) {
        const bool running = hashing_.valid() && waiting == hashed_;
        waiting = running || waiting->link->isOpen() ? std::next(waiting) : awaitingHash_.erase(waiting);
    }
    const auto turnOf = [](const Awaiting& waiting) -> const std::string& { return waiting.response.turn; };
    if (std::ranges::count(awaitingHash_, response.turn, turnOf) >= mostHashesPerAccount)
        return refuse(*connection.link);
    uint64_t& last = lastPlaces_[response.turn];
    last = std::max(last, startedPlace_) + 1;
    awaitingHash_.push_back({connection.link, std::move(response), last});
    hashNext();
}

void AccountGateway::hashNext() {
    if (hashing_.valid())
        return;
    std::erase_if(awaitingHash_, [](const Awaiting& waiting) { return !waiting.link->isOpen(); });
    if (awaitingHash_.empty())
        return;
    // One at a time, each account in its turn: a flood then waits on itself, another account for the hash under way
    // and one more of the flood's at most, and the game's requests on nothing.
    hashed_ = std::ranges::min_element(awaitingHash_, {}, &Awaiting::place);
    startedPlace_ = hashed_->place;
    std::erase_if(lastPlaces_, [this](const auto& turn) { return turn.second <= startedPlace_; });
    hashing_ = std::async(std::launch::async, [this, work = hashed_->response.work] {
        const bool done = hash(work);
        network_.post([this] { finishHashing(); });
        return done;
    });
}

void AccountGateway::finishHashing() {
    const bool hashed = hashing_.get();
    const Awaiting done = std::move(*hashed_);
    awaitingHash_.erase(hashed_);
    const std::string response = hashed ? http_->finish(done.response) : httpResponse(InternalError);
    if (done.link->isOpen()) {
        done.link->send(response);
        done.link->closeWhenSent();
    }
    hashNext();
}

} // namespace server
