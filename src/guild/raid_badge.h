#pragma once

#include <optional>

#include "host/bridge/types.h"

// The guild's badges of pending business: a raid stage to fight, loot to claim, an auction and the day's worship.
// The guild hall asks after each hall request, the game start once with the login flag.

/// Asks for the badges; `pushType` is 1 from the hall and the game start, 2 from the raid's screens.
void QZYWCountIcon_C2S(int pushType = 1, bool fromLogin = false);

/// The badge without a number, centred at the point or, without one, near the parent's top right corner.
NodeId QZCountWithoutNumber(NodeId parent, std::optional<Point> at = {});

/// The last reply's auction flag.
int auctionBadge();
/// Forgets it, as the raid's map goes.
void forgetAuctionBadge();

/// Registers the reply of the badge query.
void initRaidBadge();
