#pragma once

#include "cards/card_sale.h"
#include "host/bridge/types.h"

/// Lists what is about to be sold and asks to confirm it. Either button closes the box, which is returned.
NodeId createCardSaleBox(const SaleTotals& totals, Callback onConfirm);
