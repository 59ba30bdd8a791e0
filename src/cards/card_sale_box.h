#pragma once

#include "cards/card_sale.h"
#include "ui/picker.h"

// What the sales of cards, of fragments and of equipment show alike.

/// The line of the confirm bar; empty while nothing is ticked.
std::vector<SummaryPiece> saleBarLine(const SaleTotals& totals);

/// Lists what is about to be sold between a title and a summary, and asks to confirm it. Returns the box, which only
/// cancelling closes.
NodeId createSaleBox(const SaleTotals& totals, std::string_view titlePicture, const TextPiece& summary,
                     Callback onConfirm);

/// That box in the words of a sale of cards.
NodeId QZCreatePublicSellBox(const SaleTotals& totals, Callback onConfirm, int summaryStyle = 3);
