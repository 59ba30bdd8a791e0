#pragma once

#include <vector>

#include "host/bridge/types.h"
#include "protocol/messages/maze.h"

/// The label pictures of the tower's two tabs.
inline constexpr const char* towerTabLabel = "newRes/nb/label/guoguanzhanjiang.png";
inline constexpr const char* floorListTabLabel = "newRes/nb/label/chengchiliebiao.png";

/// Builds the tower screen for the next floor, in place of whatever is shown. A reset of the climb opens it anew.
void QZCreatePveUI();

/// Leaves any of the tower's screens for the main menu.
void QZClosePve();

/// Builds the sweep screen from the floors swept so far, and steps the sweep if it still runs.
void QZCreateSaodangUI(const std::vector<ProtFloorRewards>& log, const SweepStateReply& info);

/// Builds the list of the floors that can be occupied.
void QZCreatePveRewardsListUI(const std::vector<ProtFloorOccupant>& occupyList);

/// Shows the next floor's enemies, what is special about them and the pass condition.
void QZPveLookStageInfo();

/// Heads a frame box with a floor's name and pass condition.
NodeId QZCreatePveHead(NodeId box, int floor);

/// Shows what the first clear of the next floor gives.
void QZClickPveBox();
