#pragma once

#include "campaign/result_record.h"

/// Builds the won or the lost panel of a result on the interface layer, and returns its root.
NodeId QZCreateInstanceRewardNew(const PveResult& result);

/// Lets the result screen's buttons be pressed, if it is open.
void enableResultButtons();

/// Replaces what a result panel shows by what the assist friend has brought.
void showAssistFriendView(NodeId panel, const PveResult& result);
