#pragma once

#include <optional>
#include <vector>

#include "core/popup_queue.h"
#include "protocol/messages/shop.h"

/// Opens the reveal of a draw when the pop-up queue comes to it; closing it frees the queue.
void QZShowShopDrawCardEffectDeque(PopupKey key, const std::vector<ProtDrawnGoods>& cards, int giftId);

/// Binds the callbacks that the reveal's sequences name.
void loadDrawReveal();

/// One card of a reveal.
struct DrawEntry {
    int itemId = 0;
    int cardDynamicId = -1;
};

/// The cards of a draw, each record `count` times, in list order.
std::vector<DrawEntry> expandDraw(const std::vector<ProtDrawnGoods>& cards);
/// The first entry of seven stars or more, card, item or equipment alike.
std::optional<int> firstSevenStarCard(const std::vector<DrawEntry>& entries);
