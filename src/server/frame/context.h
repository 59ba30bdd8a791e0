#pragma once

#include "server/frame/events.h"
#include "server/frame/exchange.h"
#include "server/model/player.h"

namespace server {

/// One request of a player who has logged in, and one transaction: when the handler returns, its changes are saved
/// and the client is told of those to the profile, cards, items, equipment and fragments, ahead of the reply.
class Context : public Exchange {
public:
    Context(World& theWorld, Player& thePlayer) : Exchange(theWorld), player(thePlayer) {}

    /// Tells the features that listen (Rules::onEvent).
    void raise(const GameEvent& event);

    /// A generated player or another character; null when the id names none.
    const Player* findPlayer(int charId);

    Player& player;
    /// Set it when the client applies this request's equipment changes from the reply, and a push would be early.
    bool replyCarriesEquipment = false;
};

} // namespace server
