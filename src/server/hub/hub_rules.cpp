#include "protocol/messages/character.h"
#include "protocol/messages/icon_push.h"
#include "server/features.h"

namespace server {
namespace {

BadgesPush listBadges(Context&, const BadgesRequest&) {
    return {};
}

ComeBackReply tellWhatIsLeft(Context& context, const ComeBackRequest&) {
    return {.energy = context.player.amount(rewardsType::energy), .arenafrequency = 0, .result = 0};
}

} // namespace

void addHubRules(Rules& rules) {
    rules.on(listBadges);
    rules.on(tellWhatIsLeft);
}

} // namespace server
