#pragma once

#include <functional>
#include <future>
#include <list>
#include <map>

#include "server/frame/network.h"
#include "server/stand_in.h"

namespace server {

class GameGateway;
class World;

/// The account and payment servers' port: one HTTP request per connection, of bounded size.
class AccountGateway {
public:
    AccountGateway(Network& network, World& world, GameGateway& game, const StandInOptions& options);
    ~AccountGateway();

    int port() const { return port_; }
    void failNextRequest() { ++failuresPlanned_; }
    void refuseNextRequestAsBusy() { ++busyRefusalsPlanned_; }

    std::vector<AccountRequest> received;

private:
    class Http;

    /// An HTTP response, or the work to do before `then` gives it, in the turn of the account that it concerns.
    struct Response {
        std::string text;
        std::function<void()> work;
        std::function<std::string()> then;
        std::string turn;
    };

    struct Awaiting {
        std::shared_ptr<Link> link;
        Response response;
        /// Its place in the order of hashing: one more than its turn's request before it, and at least one more than
        /// the request last started, so that each account waits for one hashing of every other account at most, beside
        /// the one under way.
        uint64_t place = 0;
    };

    struct Connection {
        std::shared_ptr<Link> link;
        std::chrono::steady_clock::time_point acceptedAt;
        /// When bytes last arrived, or the connection did.
        std::chrono::steady_clock::time_point heardAt;
        std::string head;
        std::string address;
        /// Once its head is whole, a connection is answered, or waits for its hashing, and is never pushed out.
        bool complete = false;
    };

    void accept(std::shared_ptr<Link> link);
    /// Closes the connection that is idle: silent longest, or else the one whose bytes stopped coming longest ago.
    /// False when every connection has brought its whole request, and none may go.
    bool evictIdlest();
    void closeLate();
    void receive(Connection& connection, std::string_view bytes);
    /// Queues the request for its hashing, or refuses it when its account has too many queued already.
    void awaitHashing(const Connection& connection, Response response);
    /// Starts the hashing of the waiting request whose place comes first, on a thread of its own, unless one runs.
    void hashNext();
    void finishHashing();

    Network& network_;
    std::unique_ptr<Http> http_;
    int port_;
    std::list<Connection> connections_;
    std::chrono::milliseconds requestTimeout_;
    int failuresPlanned_ = 0;
    int busyRefusalsPlanned_ = 0;
    /// In the order of their coming; the one being hashed is `hashed_`.
    std::list<Awaiting> awaitingHash_;
    std::list<Awaiting>::iterator hashed_;
    /// The place of the request last started, and the last place given to each turn that has one beyond it.
    uint64_t startedPlace_ = 0;
    std::map<std::string, uint64_t> lastPlaces_;
    /// True once the work has been done, false when it failed.
    std::future<bool> hashing_;
};

} // namespace server
