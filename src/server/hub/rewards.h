#pragma once

#include "protocol/messages/vip.h"
#include "server/model/economy.h"

namespace server {

/// Rolls a drop and grants it. Refuses when that would put a card into a full bag.
std::vector<Goods> claimDrop(Context& context, int dropId);

/// The diamonds recharged in all and the tiers that they let the player claim.
RechargeTiersReply rechargeTiersOf(const Player& player);

/// The VIP cards' awards that wait today. The client asks for them only at login, so a new day and a new card push
/// them.
VipRewardsReply vipRewardsOf(const Context& context);

/// Whether a day of the login reward has not been claimed.
bool loginRewardWaits(const Player& player);

} // namespace server
