#pragma once

#include "server/frame/context.h"
#include "server/frame/rules.h"

namespace server {

/// The goods type of the souls that the holy beasts are fed with; the secret area pays them out.
inline constexpr int beastSoulType = 29;

/// Gives the player a holy beast that the deep area unlocked, and tells the client; nothing for one already owned. The
/// rules call it when they hear that the deep area unlocked one.
void unlockBeast(Context& context, int beastId);

/// Notes that the player has cleared a floor of the daily area, for the first-clearing bonus of the growth rate.
void noteDailyFloorCleared(Context& context, int floor);

/// The beasts' growth rate in percent: 100, and what the boosts held and the first clearing add.
int beastGrowthPercent(const Player& player, int now);

void addBeastRules(Rules& rules);

} // namespace server
