#pragma once

#include "ui/frame.h"
#include "ui/picker.h"

/// The framed box that the card bag's two tabs share.
struct CardBagFrame : Frame {
    NodeId root;
    NodeId cardTotalInfo; ///< The label of the places taken, in the box's bottom right corner.

    /// Fills the box with a paged list, and writes the number of its entries beside the bag's capacity, looked up
    /// under the tab's context.
    Picker showList(PickerOptions options, std::string_view context = {}) const;
};

/// Draws the frame on a screen's root.
CardBagFrame createCardBagFrame(NodeId root, const FrameOptions& options);
