#pragma once

#include "server/model/economy.h"

namespace server {

/// Rolls a drop and grants it. Refuses when that would put a card into a full bag.
std::vector<Goods> claimDrop(Context& context, int dropId);

/// Whether a day of the login reward has not been claimed.
bool loginRewardWaits(const Player& player);

} // namespace server
