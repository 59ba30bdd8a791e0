#pragma once

#include <cstdint>

#include "protocol/messages/arena.h"

// The arena's own screens: the opponent list with its bars, and the exchange shop on its second tab.

namespace DuelSceneFunc {
/// Builds the arena screen from the state; nothing when it is the current screen already.
void enter();
/// Replaces the challenge count on the top bar.
void duelCount(int times);
/// Replaces the cooldown label with a countdown of `tims` seconds, light once it is under the limit.
void refreshTime(int64_t tims);
/// Replaces the list of opponents.
void createScorll();
/// The box that sells challenges, for a reply of offers.
void drawBuyBox(const ArenaPricesReply& reply);
/// The arena's frame with tab `ntype` current; returns the box that holds the rest.
NodeId drawBox(NodeId scene, int ntype);
} // namespace DuelSceneFunc

namespace DuelShopFunc {
/// Builds the shop from the state's rows; nothing when it is the current screen already.
void enter();
/// Applies a done exchange to the open shop; nothing when it is not open.
void exchangeOver(const ExchangeReply& reply);
bool isOpen();
} // namespace DuelShopFunc
