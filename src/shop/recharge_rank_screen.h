#pragma once

#include <vector>

#include "protocol/messages/recharge_rewards.h"

// The recharge ranking's screens: its rewards and settlement countdown, and the two rank lists.

/// The rewards, their carousel and the countdown to settlement.
void QZCreateRechargeRankUI();
/// The top of the ranking.
void QZCreateRechargeRankListUI(const std::vector<ProtRechargeRank>& rankList);
/// The player's own place and those around it.
void QZCreateMyRechargeRankUI(const std::vector<ProtRechargeRank>& rankList);
