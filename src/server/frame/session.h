#pragma once

#include <optional>

#include "server/frame/exchange.h"
#include "server/model/client_mirror.h"

namespace server {

/// How far one game connection has come.
struct Session {
    /// The game server chosen at the gateway; 0 before.
    int serverNumber = 0;
    /// Whether a correctly signed version check has passed.
    bool verified = false;
    /// The signed-in account whose characters were listed; 0 before.
    int accountId = 0;
    int channelId = 0;
    /// The character in play, and what its client has been told.
    Player* player = nullptr;
    std::optional<ClientMirror> mirror;
};

/// A request that concerns the connection or the account, and needs no character.
class Visit : public Exchange {
public:
    Visit(World& theWorld, Session& theSession) : Exchange(theWorld), session(theSession) {}

    Session& session;
};

} // namespace server
