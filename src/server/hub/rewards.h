#pragma once

#include "protocol/messages/vip.h"
#include "server/model/economy.h"

namespace server {

/// Rolls a drop and grants it. Refuses when that would put a card into a full bag.
std::vector<Goods> claimDrop(Context& context, int dropId);

/// The diamonds recharged in all and the tiers that they let the player claim.
RechargeTiersReply rechargeTiersOf(const Player& player);

/// Whether a day of the login reward has not been claimed.
bool loginRewardWaits(const Player& player);

} // namespace server
