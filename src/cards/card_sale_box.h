#pragma once

#include "cards/card_sale.h"
#include "host/bridge/types.h"

/// Lists what is about to be sold and asks to confirm it. Returns the box, which only cancelling closes.
NodeId QZCreatePublicSellBox(const SaleTotals& totals, Callback onConfirm, int summaryStyle = 3);
