#pragma once

#include <vector>

#include "cards/goods_detail.h"

struct CardInfoOptions {
    bool protect = false; ///< Offers the lock button of an owned card.
    std::optional<FriendCardInfo> friendInfo;
    std::vector<int> mask; ///< The overlays of the fragment that led here.
};

/// Opens the full-screen details of a card. A dynamic id that is not owned shows the bare template.
void QZCreateCardInfo(int TMId, int dID, const CardInfoOptions& options = {});
