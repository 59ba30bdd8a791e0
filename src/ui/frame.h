#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/placement.h"
#include "ui/shared_pictures.h"

struct FrameOptions {
    std::vector<std::string> tabs; ///< One label picture per tab.
    int current = 1;
    std::function<void(int tab)> onTab; ///< Gets the tab's number, from 1. The frame does not switch by itself.
    NodeHandler onBack;
    std::string_view picture = public_pic::view_box;
};

struct Frame {
    NodeId box;
    std::vector<NodeId> tabs; ///< Each tagged with its number.
    NodeId back;
};

namespace QZGuildPublicFunc {

/// The frame of most screens: a box standing on the bottom bar, with tabs and a back button along its top edge.
Frame drawBox(NodeId root, const FrameOptions& options);
/// The same frame: `drawBox` draws through it.
Frame drawNewBox(NodeId root, const FrameOptions& options);

} // namespace QZGuildPublicFunc

/// The frame's box alone.
NodeId QZCreateInstanceBg(NodeId root, std::string_view picture = public_pic::view_box);

/// One tab at its place on a box, for a screen that lays out its own.
NodeId _uiCreateTab(NodeId box, int number, std::string_view label, NodeHandler onTap);

/// The red back button at a box's top right.
NodeId _uiCreateBackButton(NodeId box, NodeHandler onTap);

/// Shows the tab of that number (from 1) as current and untouchable, and the others dimmed and touchable.
void QZSetActiveTab(const std::vector<NodeId>& tabs, int number);

/// Makes the tab of that number untouchable and the others touchable, leaving their look.
void QZSetNotEnableTab(const std::vector<NodeId>& tabs, int number);

/// The bar at the top of a box: kind 1 is c_ScorllTopH_1 high, any other c_ScorllTopH_2.
NodeId QZDrawScorllTopBar(NodeId box, int kind = 1);
