#pragma once

#include "protocol/messages/arena.h"

// The arena's own screens: the opponent list with its bars, and the exchange shop on its second tab.

namespace DuelSceneFunc {
/// Builds the arena screen from the state; nothing when it is the current screen already.
void enter();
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
