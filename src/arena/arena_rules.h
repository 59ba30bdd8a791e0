#pragma once

#include <string>
#include <vector>

#include "arena/arena_model.h"
#include "data/tables/duel.h"

// The arena's fixed rules, read from its tables, and its texts.

/// The stars and magatama of an opponent of that power; none when the player has no power.
OpponentRating DuelDataGetRoleStarAndReward(int64_t mypower, int64_t enemypower);

/// The opponents of a list, rated against the power of the latest state reply.
std::vector<DuelOpponent> DuelDataGetRoleList(const std::vector<ProtArenaOpponent>& list);

/// The shop rows for the player's level, in list order, with the counts given.
std::vector<DuelShopRow> DuelDataGetShopList(const std::vector<ProtExchangeCount>& counts);

/// The diamonds that clear the refresh cooldown.
int DuelDataGetRefreshPrice();

/// Above this cooldown, in seconds, a refresh asks to be paid for.
int64_t DuelDataGetRefreshTimeLimit();

namespace DuelString {
std::string levelOf(int level);
std::string winReward();
std::string cooldown();
std::string buysLeft();
std::string buy();
std::string times();
std::string needs();
std::string diamonds();
std::string payForCooldown(int price);
std::string askToBuy();
} // namespace DuelString
