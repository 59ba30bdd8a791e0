#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/bridge/types.h"
#include "protocol/messages/maze.h"

// The scrolling log of the sweep screen, and under its last entry the label of the floor being swept.

/// "第N层正在扫荡中" for the floor being swept.
std::string QZGetPveSaodangStr(int floor);
/// So many full stops.
std::string QZGetPointStr(int count);

/// Binds the callbacks of the sequences that scroll the log.
void bindSweepLogCallbacks();

/// Fills a panel with the floors swept so far, scrolled to the end. `sweeping` is the floor under way, if any.
void createSweepLog(NodeId panel, const std::vector<ProtFloorRewards>& entries, std::optional<int> sweeping);

/// Appends a swept floor and scrolls it into sight; leaves room for the next unless it is the last.
void QZPveSaodangAddRewards(const ProtFloorRewards& entry, bool isLast);

/// A frame of the floor label, whose dots move on once a second.
void animateSweepLabel(int floor, int64_t sysTick);

void hideSweepLabel();
