/*
 * Hands a request's events to the listening hooks, and finds characters by id.
 */
#include "server/frame/context.h"

#include "server/frame/world.h"
#include "server/model/generated_players.h"

namespace server {

// Hooks run in turn before this returns; one that throws keeps the later ones from running.
void Context::raise(const GameEvent& event) {
    for (const auto& hook : world.rules.eventHooks)
        hook(*this, event);
}

const Player* Context::findPlayer(int charId) {
    return isGeneratedPlayer(charId) ? &generatedPlayer(world, charId) : world.findCharacter(charId);
}

} // namespace server
