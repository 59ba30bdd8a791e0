#pragma once

#include <list>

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

    std::vector<AccountRequest> received;

private:
    class Http;

    struct Connection {
        std::shared_ptr<Link> link;
        std::string head;
    };

    void accept(std::shared_ptr<Link> link);
    void receive(Connection& connection, std::string_view bytes);

    std::unique_ptr<Http> http_;
    int port_;
    std::list<Connection> connections_;
    int failuresPlanned_ = 0;
};

} // namespace server
