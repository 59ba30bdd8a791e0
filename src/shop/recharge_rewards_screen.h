#pragma once

/// The two recharge rewards, which share their screen.
enum class RechargeRewardKind { daily, total };

namespace RechargeRewardScreen {
/// Builds the screen of a reward from its model.
void enter(RechargeRewardKind kind);
/// Redraws the open screen's tiers.
void createScorll(RechargeRewardKind kind);
/// Redraws the open screen's countdown, total and tiers.
void createUpdate(RechargeRewardKind kind);
} // namespace RechargeRewardScreen
