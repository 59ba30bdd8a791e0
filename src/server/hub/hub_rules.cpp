/*
 * Answers the come-back request with the player's present energy and an arena frequency that is
 * fixed at 0.
 */
#include "protocol/messages/character.h"
#include "server/features.h"

namespace server {
namespace {

ComeBackReply tellWhatIsLeft(Context& context, const ComeBackRequest&) {
    return {.energy = context.player.amount(rewardsType::energy), .arenafrequency = 0, .result = 0};
}

} // namespace

void addHubRules(Rules& rules) {
    rules.on(tellWhatIsLeft);
}

} // namespace server
