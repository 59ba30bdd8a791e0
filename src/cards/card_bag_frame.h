#pragma once

#include "ui/frame.h"
#include "ui/lists.h"

/// The framed box that the card bag's two tabs share.
struct CardBagFrame : Frame {
    NodeId root;
    NodeId cardTotalInfo;

    /// Fills the box with a paged list, and writes its length beside the bag's capacity. Returns the list.
    NodeId showList(size_t count, RowBuilder buildRow, std::function<void(int page)> onPage) const;
};

CardBagFrame createCardBagFrame(NodeId root, const FrameOptions& options);
